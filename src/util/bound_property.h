// Properties bound to one value cell of an engine record, marking the record when they change.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/block_limit.h"
#include "util/toolkit_new.h"

namespace util {

// A property points into a record: a value cell and the record's change cell. Setting a value
// that differs writes the cell and then writes the change value (1 draw again, 3 compute again)
// into the change cell. Copies share the cells. Destroying a property leaves the cells alone.
// Null cells are tolerated: reads answer 0 (or the empty text), writes and Notify do nothing.
class BoundProperty : public ToolkitAllocated {
public:
    BoundProperty(int32_t* changeCell, int32_t changeValue)
        : changeCell_(changeCell), changeValue_(changeValue) {}
    BoundProperty(const BoundProperty& source) = default;
    BoundProperty& operator=(const BoundProperty& source) = default;
    virtual ~BoundProperty();

    // Writes the change value into the change cell.
    void Notify();

    int32_t* ChangeCell() const { return changeCell_; }
    int32_t ChangeValue() const { return changeValue_; }

private:
    int32_t* changeCell_;
    int32_t changeValue_;
};

// A 32-bit cell holding 0 or 1.
class BoundFlag : public BoundProperty {
public:
    BoundFlag(int32_t* cell, int32_t* changeCell, int32_t changeValue)
        : BoundProperty(changeCell, changeValue), cell_(cell) {}
    BoundFlag(const BoundFlag& source) = default;
    BoundFlag& operator=(const BoundFlag& source) = default;
    ~BoundFlag() override;

    // Stores 1 for any non-zero value, 0 for 0.
    void Set(int32_t value);
    int16_t Get() const;

private:
    int32_t* cell_;
};

// A 64-bit double cell, compared exactly (no tolerance).
class BoundDouble : public BoundProperty {
public:
    BoundDouble(double* cell, int32_t* changeCell, int32_t changeValue)
        : BoundProperty(changeCell, changeValue), cell_(cell) {}
    BoundDouble(const BoundDouble& source) = default;
    BoundDouble& operator=(const BoundDouble& source) = default;
    ~BoundDouble() override;

    void Set(double value);
    double Get() const;

private:
    double* cell_;
};

// A 32-bit long cell.
class BoundLong : public BoundProperty {
public:
    BoundLong(int32_t* cell, int32_t* changeCell, int32_t changeValue)
        : BoundProperty(changeCell, changeValue), cell_(cell) {}
    BoundLong(const BoundLong& source) = default;
    BoundLong& operator=(const BoundLong& source) = default;
    ~BoundLong() override;

    void Set(int32_t value);
    int32_t Get() const;

private:
    int32_t* cell_;
};

// A 32-bit cell holding a stored label-orientation code; the property speaks dialog values.
class BoundInt : public BoundProperty {
public:
    BoundInt(int32_t* cell, int32_t* changeCell, int32_t changeValue)
        : BoundProperty(changeCell, changeValue), cell_(cell) {}
    BoundInt(const BoundInt& source) = default;
    BoundInt& operator=(const BoundInt& source) = default;
    ~BoundInt() override;

    // Stores LabelOrientToStored of the dialog value.
    void Set(int16_t value);
    // LabelOrientFromStored of the cell's low 16 bits.
    int16_t Get() const;

private:
    int32_t* cell_;
};

// The longest text a BoundString stores (its block, NUL included, is at most 65000 bytes).
inline constexpr size_t kBoundStringMaxLength = 64999;
static_assert(kBoundStringMaxLength + 1 == kBlockLimit);

// A text cell (a NUL-terminated text on the pool "KQ", or null) and a length cell (-1 while the
// text is not set, else its length). The property releases the text it replaces.
class BoundString : public BoundProperty {
public:
    BoundString(char** textCell, int32_t* changeCell, int32_t* lengthCell, int32_t changeValue)
        : BoundProperty(changeCell, changeValue), textCell_(textCell), lengthCell_(lengthCell) {}
    BoundString(const BoundString& source) = default;
    BoundString& operator=(const BoundString& source) = default;
    ~BoundString() override;

    // Stores a copy of the text (a null text stores the empty text) unless the cell holds an
    // equal one. When the copy cannot be stored (too long, no memory) the text cell becomes null
    // and the length cell -1. Every store is notified.
    void Set(const char* text);
    // 1 when the length cell is 0 or more.
    int16_t IsSet() const;
    // Marks the text set (length cell = its length) or not set (-1); no notification.
    void SetPresent(int16_t flag);
    // Copies the text, cut to bufferSize - 1 characters, with its NUL into the buffer; the empty
    // text when there is none; nothing when the buffer is null or bufferSize is 0.
    void Get(char* buffer, size_t bufferSize) const;
    // The text cell's pointer itself.
    char* Raw() const;

private:
    char** textCell_;
    int32_t* lengthCell_;
};

}  // namespace util
