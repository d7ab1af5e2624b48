// The bound properties: change detection and the record's change mark.
#include "util/bound_property.h"

#include "util/code_tables.h"
#include "util/memory.h"

#include <algorithm>
#include <cstring>

namespace util {

// Gives typed access to values that live in a record owned elsewhere, and flags that record when a
// write changes one. The numeric setters share one path: convert if needed, leave on a null or
// equal cell, store, then Notify, so setting an equal value never triggers a redraw or recompute.
// The text property also replaces the allocated text and keeps its length cell in step.
BoundProperty::~BoundProperty() = default;

void BoundProperty::Notify() {
    if (changeCell_) *changeCell_ = changeValue_;
}

BoundFlag::~BoundFlag() = default;

void BoundFlag::Set(int32_t value) {
    int32_t v = value != 0 ? 1 : 0;
    // The raw cell is compared, so a cell holding 2 is rewritten to 1 and notified although Get
    // already answered 1.
    if (!cell_ || *cell_ == v) return;
    *cell_ = v;
    Notify();
}

int16_t BoundFlag::Get() const { return cell_ && *cell_ != 0 ? 1 : 0; }

BoundDouble::~BoundDouble() = default;

void BoundDouble::Set(double value) {
    if (!cell_ || *cell_ == value) return;
    *cell_ = value;
    Notify();
}

double BoundDouble::Get() const { return cell_ ? *cell_ : 0.0; }

BoundLong::~BoundLong() = default;

void BoundLong::Set(int32_t value) {
    if (!cell_ || *cell_ == value) return;
    *cell_ = value;
    Notify();
}

int32_t BoundLong::Get() const { return cell_ ? *cell_ : 0; }

BoundInt::~BoundInt() = default;

void BoundInt::Set(int16_t value) {
    // Converting first means the comparison is between stored codes: dialog values 1 and 5 both
    // give code 1, so switching between them changes nothing and Get answers 1.
    int32_t code = LabelOrientToStored(value);
    if (!cell_ || *cell_ == code) return;
    *cell_ = code;
    Notify();
}

int16_t BoundInt::Get() const {
    // A null cell looks up code 0, which has no pair, and so gets the first pair's value, 0.
    return LabelOrientFromStored(cell_ ? *cell_ : 0);
}

BoundString::~BoundString() = default;

void BoundString::Set(const char* text) {
    if (!textCell_) return;
    if (*textCell_ && text && std::strcmp(*textCell_, text) == 0) return;
    MemFree(*textCell_);
    *textCell_ = nullptr;
    size_t n = text ? std::strlen(text) : 0;
    char* copy = n <= kBoundStringMaxLength ? static_cast<char*>(MemAlloc(n + 1)) : nullptr;
    if (copy) {
        if (n) std::memcpy(copy, text, n);
        copy[n] = '\0';
        *textCell_ = copy;
        // A length cell at -1 stays at -1: storing a text does not mark it as set, SetPresent
        // does.
        if (IsSet()) *lengthCell_ = static_cast<int32_t>(n);
    } else if (lengthCell_) {
        *lengthCell_ = -1;
    }
    Notify();
}

int16_t BoundString::IsSet() const { return lengthCell_ && *lengthCell_ >= 0 ? 1 : 0; }

void BoundString::SetPresent(int16_t flag) {
    int16_t want = flag != 0 ? 1 : 0;
    if (!lengthCell_ || want == IsSet()) return;
    // The length is measured afresh because it was not kept while the text was marked not set.
    const char* text = textCell_ ? *textCell_ : nullptr;
    *lengthCell_ = want ? static_cast<int32_t>(text ? std::strlen(text) : 0) : -1;
}

void BoundString::Get(char* buffer, size_t bufferSize) const {
    if (!buffer || bufferSize == 0) return;
    const char* text = textCell_ && *textCell_ ? *textCell_ : "";
    size_t n = std::min(std::strlen(text), bufferSize - 1);
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

char* BoundString::Raw() const { return textCell_ ? *textCell_ : nullptr; }

}  // namespace util
