// A fixed-size set of bits in 16-bit words.
#pragma once

#include <cstdint>

#include "util/toolkit_new.h"

namespace util {

// The most bits a set holds (its word array is one block of at most 65535 bytes).
inline constexpr int32_t kBitSetMaxBits = 524272;

// Bit n is bit (n mod 16) of word n / 16. A set keeps its size for life. A count below 0 or above
// kBitSetMaxBits, or words that cannot be allocated, give a set of 0 bits, which answers 0 to
// every Test and ignores every Set. Indexes outside the set read 0 and change nothing.
class BitSet : public ToolkitAllocated {
public:
    // Every bit 1 when `fill` is non-zero, else 0.
    BitSet(int32_t bits, int16_t fill);
    // Same size and bits (0 bits when there is no memory).
    BitSet(const BitSet& source);
    BitSet& operator=(const BitSet&) = delete;
    ~BitSet();

    // Allocates cleared words for that count (releasing any it had) and keeps the count.
    void Init(int32_t bits);
    int32_t Size() const { return bits_; }
    int16_t Test(int32_t index) const;
    void Set(int32_t index, int16_t value);
    void SetAll(int16_t value);
    // Bits 0 to min(sizes) - 1 take the source's bits / the AND / the OR; the others keep theirs.
    void CopyBits(const BitSet& source);
    void And(const BitSet& other);
    void Or(const BitSet& other);
    // 1 when the bits agree up to the larger size, a bit past a set's size counting as 0.
    int16_t Equals(const BitSet& other) const;

    const uint16_t* Words() const { return words_; }

private:
    int32_t bits_ = 0;
    uint16_t* words_ = nullptr;
};

}  // namespace util
