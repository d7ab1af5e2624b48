// The bit set: bounds, cleared words, and the operations over sets of two sizes.
#include "util/bit_set.h"

#include "platform/toolkit/memory.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

using util::BitSet;

// Checks a bit set by building small sets with With and comparing them through Equals, or bit by
// bit through Test. With starts from a cleared set, and a listed bit outside the size would be
// dropped without notice, since Set ignores it. One test switches object allocation off for a
// moment and has to switch it on again for the tests after it.
BitSet With(int32_t size, std::initializer_list<int32_t> bits) {
    BitSet s(size, 0);
    for (int32_t b : bits) s.Set(b, 1);
    return s;
}

TEST(BitSet, StartsClearedOrFilled) {
    BitSet clear(40, 0);
    BitSet full(40, 1);
    EXPECT_EQ(clear.Size(), 40);
    for (int32_t i = 0; i < 40; ++i) {
        EXPECT_EQ(clear.Test(i), 0) << i;
        EXPECT_EQ(full.Test(i), 1) << i;
    }
    // Starting filled makes the zeros below proof that Init cleared the words and did not keep the
    // old ones.
    BitSet reused(40, 1);
    reused.Init(20);     // Init clears the new words
    EXPECT_EQ(reused.Size(), 20);
    for (int32_t i = 0; i < 20; ++i) EXPECT_EQ(reused.Test(i), 0) << i;
}

TEST(BitSet, OutsideTheSetReadsZeroAndChangesNothing) {
    // With 17 bits, bit 17 is outside the set but in the same word as bit 16. Without a bounds
    // check, Words()[1] would read 3 instead of 1.
    BitSet s(17, 0);
    s.Set(16, 1);
    s.Set(17, 1);
    s.Set(-1, 1);
    EXPECT_EQ(s.Test(16), 1);
    EXPECT_EQ(s.Test(17), 0);
    EXPECT_EQ(s.Test(-1), 0);
    EXPECT_EQ(s.Words()[1], 1u);   // bit 16 is bit 0 of word 1
    BitSet empty(0, 1);
    empty.Set(0, 1);
    EXPECT_EQ(empty.Size(), 0);
    EXPECT_EQ(empty.Test(0), 0);
    s.Set(16, 0);
    EXPECT_EQ(s.Test(16), 0);
}

TEST(BitSet, SizesOutsideTheBlockGiveAnEmptySet) {
    for (int32_t bits : {-5, util::kBitSetMaxBits + 1, INT32_MAX}) {
        BitSet s(bits, 1);
        EXPECT_EQ(s.Size(), 0) << bits;
    }
    BitSet largest(util::kBitSetMaxBits, 1);
    EXPECT_EQ(largest.Size(), util::kBitSetMaxBits);
    EXPECT_EQ(largest.Test(util::kBitSetMaxBits - 1), 1);
    // The setting is global: 0 makes the next object allocation fail, and -1 ends that before
    // anything else allocates.
    toolkit::SetObjectAllocFailAfter(0);
    BitSet none(10, 1);
    toolkit::SetObjectAllocFailAfter(-1);
    EXPECT_EQ(none.Size(), 0);
}

TEST(BitSet, EqualsCountsBitsPastASizeAsZero) {
    BitSet small = With(5, {0, 2, 3});
    BitSet large = With(20, {0, 2, 3});
    EXPECT_EQ(small.Equals(large), 1);
    EXPECT_EQ(large.Equals(small), 1);
    large.Set(17, 1);
    EXPECT_EQ(small.Equals(large), 0);
    EXPECT_EQ(large.Equals(small), 0);
}

TEST(BitSet, OperationsTouchOnlyTheCommonBits) {
    BitSet large = With(20, {0, 1, 4, 5, 10, 19});
    BitSet small = With(5, {1, 2, 4});
    // Bit 0 goes because small has it clear. Bits 5, 10 and 19 lie past small's five bits and
    // stay, where a plain And with zeros would clear them.
    large.And(small);
    EXPECT_EQ(large.Equals(With(20, {1, 4, 5, 10, 19})), 1);
    large.Or(With(5, {0, 3}));
    EXPECT_EQ(large.Equals(With(20, {0, 1, 3, 4, 5, 10, 19})), 1);
    BitSet copy = With(8, {7});
    copy.CopyBits(small);              // bits 0-4 from small, 5-7 kept
    EXPECT_EQ(copy.Equals(With(8, {1, 2, 4, 7})), 1);
    // Bit 29 has no place in small and is skipped, while bits 1, 2 and 4 are overwritten with
    // zeros.
    small.CopyBits(With(30, {0, 29}));
    EXPECT_EQ(small.Equals(With(5, {0})), 1);
    large.SetAll(0);
    EXPECT_EQ(large.Equals(BitSet(1, 0)), 1);
}

TEST(BitSet, CopyConstructionKeepsSizeAndBits) {
    BitSet a = With(33, {0, 32});
    BitSet b(a);
    EXPECT_EQ(b.Size(), 33);
    EXPECT_EQ(b.Equals(a), 1);
    EXPECT_NE(b.Words(), a.Words());
}

}  // namespace
