// One-line accessors of the window side on plain values.
#pragma once

#include <cstdint>
#include <cstring>

#include "util/c_number_internal.h"

namespace util {

// atol of a text (C locale), cut to 16 bits; 0 for a null text.
inline int16_t AsciiToInt(const char* text) { return static_cast<int16_t>(AtolC(text)); }

// The first 16-bit field of a record.
inline int16_t ShortValue(const void* record) {
    int16_t v;
    std::memcpy(&v, record, sizeof v);
    return v;
}

// Its pointer argument unchanged.
inline void* PassFarPtr(void* pointer) { return pointer; }

}  // namespace util
