// Numbers read from texts in the C locale, whatever locale the process runs in.
#pragma once

#include <cstdint>

namespace util {

// atof and atol in the C locale: leading blanks skipped, as much of a number as there is read,
// 0 when there is none (or a null text). Values beyond the range saturate.
double AtofC(const char* text);
int64_t AtolC(const char* text);

}  // namespace util
