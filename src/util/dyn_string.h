// A growable character string in the toolkit's memory.
#pragma once

#include <cstdint>

#include "util/toolkit_new.h"

namespace util {

// Status of the operations that store text.
inline constexpr int16_t kDynStringDone = 0;
inline constexpr int16_t kDynStringNoMemory = 1;

// Holds at most this many characters (one buffer of at most 65535 bytes, 10 more than the text).
inline constexpr uint32_t kDynStringMaxLength = 65525;

// A string grows in one step to the length it needs plus 10 bytes and never shrinks. Every
// storing operation answers kDynStringNoMemory, leaving the old text, when the buffer cannot be
// had: no memory, or a text longer than kDynStringMaxLength. A null text counts as empty; the
// one-character forms take a NUL character as the empty text.
class DynString : public ToolkitAllocated {
public:
    DynString() = default;
    explicit DynString(const char* text);
    // On no memory the copy is empty.
    DynString(const DynString& other);
    DynString& operator=(const DynString& other);
    ~DynString();

    // The buffer itself; null while no text was ever stored.
    const char* GetText() const { return buffer_; }
    uint32_t Capacity() const { return capacity_; }
    uint32_t Length() const { return length_; }

    // Makes room for a text of `length` characters.
    int16_t Reserve(uint32_t length);
    int16_t Assign(const char* text);
    int16_t AssignString(const DynString& other);
    int16_t AssignChar(char c);
    int16_t Append(const char* text);
    int16_t AppendString(const DynString& other);
    int16_t AppendChar(char c);

    // 1 when the texts are equal; a string without a buffer equals the empty and the null text.
    // The length takes no part.
    int16_t EqualsCStr(const char* text) const;
    int16_t Equals(const DynString& other) const;
    int16_t EqualsChar(char c) const;

private:
    uint32_t capacity_ = 0;
    uint32_t length_ = 0;
    char* buffer_ = nullptr;
};

}  // namespace util
