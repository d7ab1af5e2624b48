// The fixed-size bit set.
#include "util/bit_set.h"

#include "util/block_limit.h"

#include <algorithm>
#include <cstring>

namespace util {

namespace {
// Keeps a fixed number of bits in 16-bit words; the operations that combine or compare two sets go
// bit by bit through Test and Set and so rely on their range checks. Init sets a non-zero size
// only once the words exist, so an index below bits_ always has a word behind it. This helper
// rounds up: 17 bits take (17 + 15) / 16 = 2 words.
size_t WordCount(int32_t bits) { return (static_cast<size_t>(bits) + 15) / 16; }
}  // namespace

BitSet::BitSet(int32_t bits, int16_t fill) {
    Init(bits);
    if (fill) SetAll(1);
}

BitSet::BitSet(const BitSet& source) : ToolkitAllocated() {
    Init(source.bits_);
    // An empty source or a failed allocation leaves words_ null, with nothing to copy.
    if (words_) std::memcpy(words_, source.words_, WordCount(bits_) * sizeof(uint16_t));
}

BitSet::~BitSet() { ToolkitDelete(words_); }

void BitSet::Init(int32_t bits) {
    ToolkitDelete(words_);
    words_ = nullptr;
    bits_ = 0;
    // The fields are already reset here, so each early return below leaves a valid set of 0 bits.
    if (bits <= 0 || bits > kBitSetMaxBits) return;
    size_t words = WordCount(bits);
    // The largest permitted count, 524272 bits, makes 32767 words or 65534 bytes, just inside this
    // limit.
    if (!FitsInBlock(static_cast<int64_t>(words), sizeof(uint16_t), kBlockLimitMax)) return;
    words_ = static_cast<uint16_t*>(ToolkitNew(words * sizeof(uint16_t)));
    if (!words_) return;
    std::memset(words_, 0, words * sizeof(uint16_t));
    bits_ = bits;
}

int16_t BitSet::Test(int32_t index) const {
    if (index < 0 || index >= bits_) return 0;
    return (words_[index / 16] >> (index % 16)) & 1u;
}

void BitSet::Set(int32_t index, int16_t value) {
    if (index < 0 || index >= bits_) return;
    const uint16_t mask = static_cast<uint16_t>(1u << (index % 16));
    if (value)
        words_[index / 16] |= mask;
    else
        words_[index / 16] &= static_cast<uint16_t>(~mask);
}

void BitSet::SetAll(int16_t value) {
    for (int32_t i = 0; i < bits_; ++i) Set(i, value);
}

void BitSet::CopyBits(const BitSet& source) {
    int32_t n = std::min(bits_, source.bits_);
    for (int32_t i = 0; i < n; ++i) Set(i, source.Test(i));
}

void BitSet::And(const BitSet& other) {
    int32_t n = std::min(bits_, other.bits_);
    for (int32_t i = 0; i < n; ++i) Set(i, static_cast<int16_t>(Test(i) & other.Test(i)));
}

void BitSet::Or(const BitSet& other) {
    int32_t n = std::min(bits_, other.bits_);
    for (int32_t i = 0; i < n; ++i) Set(i, static_cast<int16_t>(Test(i) | other.Test(i)));
}

int16_t BitSet::Equals(const BitSet& other) const {
    int32_t n = std::max(bits_, other.bits_);
    for (int32_t i = 0; i < n; ++i)
        if (Test(i) != other.Test(i)) return 0;
    return 1;
}

}  // namespace util
