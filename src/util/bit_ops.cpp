// 32-bit bit operations on longs passed by pointer.
#include "util/bit_ops_internal.h"

namespace util {

namespace {
// Works on plain 32-bit values read through the pointers. Both shifts first pass their count
// through this helper, so a count of -1 acts as 255 and one of 256 as 0.
uint32_t ShiftCount(const int32_t* count) { return static_cast<uint32_t>(*count) & 0xFFu; }
}  // namespace

int32_t BitAnd32(const int32_t* a, const int32_t* b) { return *a & *b; }
int32_t BitOr32(const int32_t* a, const int32_t* b) { return *a | *b; }
int32_t BitXor32(const int32_t* a, const int32_t* b) { return *a ^ *b; }

int32_t ShiftRight32(const int32_t* value, const int32_t* count) {
    uint32_t n = ShiftCount(count);
    return *value >> (n >= 32 ? 31 : n);
}

int32_t ShiftLeft32(const int32_t* value, const int32_t* count) {
    uint32_t n = ShiftCount(count);
    // Shifting the unsigned form drops bits pushed past the top without signed overflow.
    return n >= 32 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(*value) << n);
}

}  // namespace util
