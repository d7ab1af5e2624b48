// The growable string.
#include "util/dyn_string.h"

#include <cstring>

namespace util {

namespace {
// Keeps a NUL-terminated text in one heap buffer that is replaced when it becomes too small. The
// storing forms all end in Assign or Append, which get their room from Reserve before they write,
// so a failed allocation leaves the old text intact. Capacity counts bytes with the terminator and
// length counts characters, so capacity must stay above length whenever a buffer exists.
constexpr uint32_t kGrowth = 10;
}  // namespace

DynString::DynString(const char* text) { Assign(text); }

DynString::DynString(const DynString& other) : ToolkitAllocated() { AssignString(other); }

DynString& DynString::operator=(const DynString& other) {
    // Assigning a string to itself is harmless: its own text already fits, so Reserve keeps the
    // buffer and memmove copies it onto itself.
    AssignString(other);
    return *this;
}

DynString::~DynString() { ToolkitDelete(buffer_); }

int16_t DynString::Reserve(uint32_t length) {
    // The comparison is strict to leave a byte for the terminator: length 5 allocates 15 bytes,
    // which then serve texts of up to 14 characters. Length 0 needs no buffer, so buffer_ may
    // still be null after success.
    if (capacity_ > length || length == 0) return kDynStringDone;
    if (length > kDynStringMaxLength) return kDynStringNoMemory;
    uint32_t capacity = length + kGrowth;
    auto* buffer = static_cast<char*>(ToolkitNew(capacity));
    if (!buffer) return kDynStringNoMemory;
    if (buffer_)
        std::memcpy(buffer, buffer_, length_ + 1);
    else
        buffer[0] = '\0';
    ToolkitDelete(buffer_);
    buffer_ = buffer;
    capacity_ = capacity;
    return kDynStringDone;
}

int16_t DynString::Assign(const char* text) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > kDynStringMaxLength) return kDynStringNoMemory;
    // A text inside the own buffer is never longer than the capacity, so it is not moved.
    if (Reserve(static_cast<uint32_t>(n)) != kDynStringDone) return kDynStringNoMemory;
    if (n != 0)
        std::memmove(buffer_, text, n + 1);
    else if (buffer_)
        buffer_[0] = '\0';
    length_ = static_cast<uint32_t>(n);
    return kDynStringDone;
}

int16_t DynString::AssignString(const DynString& other) { return Assign(other.buffer_); }

int16_t DynString::AssignChar(char c) {
    const char text[2] = {c, '\0'};
    return Assign(text);
}

int16_t DynString::Append(const char* text) {
    if (length_ == 0) return Assign(text);
    size_t add = text ? std::strlen(text) : 0;
    // Subtracting from the limit, which length_ never exceeds, avoids an overflow that adding the
    // two lengths could cause.
    if (add > kDynStringMaxLength - length_) return kDynStringNoMemory;
    // The text may lie in the own buffer, which Reserve may replace: keep its offset.
    bool own = text && buffer_ && text >= buffer_ && text < buffer_ + capacity_;
    size_t offset = own ? static_cast<size_t>(text - buffer_) : 0;
    uint32_t n = length_ + static_cast<uint32_t>(add);
    if (Reserve(n) != kDynStringDone) return kDynStringNoMemory;
    if (own) text = buffer_ + offset;
    if (add != 0) std::memmove(buffer_ + length_, text, add);
    // The terminator is written separately because appending the own text overwrites the old one:
    // "ab" appended to itself puts its copy at offset 2 and the NUL at 4.
    buffer_[n] = '\0';
    length_ = n;
    return kDynStringDone;
}

int16_t DynString::AppendString(const DynString& other) { return Append(other.buffer_); }

int16_t DynString::AppendChar(char c) {
    const char text[2] = {c, '\0'};
    return Append(text);
}

int16_t DynString::EqualsCStr(const char* text) const {
    if (!text) return !buffer_ || buffer_[0] == '\0' ? 1 : 0;
    if (!buffer_) return text[0] == '\0' ? 1 : 0;
    return std::strcmp(buffer_, text) == 0 ? 1 : 0;
}

int16_t DynString::Equals(const DynString& other) const { return EqualsCStr(other.buffer_); }

int16_t DynString::EqualsChar(char c) const {
    const char text[2] = {c, '\0'};
    return EqualsCStr(text);
}

}  // namespace util
