// 32-bit bit operations on longs passed by pointer.
#pragma once

#include <cstdint>

namespace util {

// 32-bit bit operations on longs read through pointers; the shift count is the low byte of its
// operand. ShiftRight32 is arithmetic and shifts by 31 for counts of 32 or more; ShiftLeft32
// gives 0 for counts of 32 or more.
int32_t BitAnd32(const int32_t* a, const int32_t* b);
int32_t BitOr32(const int32_t* a, const int32_t* b);
int32_t BitXor32(const int32_t* a, const int32_t* b);
int32_t ShiftRight32(const int32_t* value, const int32_t* count);
int32_t ShiftLeft32(const int32_t* value, const int32_t* count);

}  // namespace util
