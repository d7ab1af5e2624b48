// The column store: block chains, running minimum and maximum, cell weights, strings, copy.
#include "model/column_store_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "matrix_fixture.h"
#include "util/memory.h"

namespace {

using namespace model;
using model_test::Take;

// Walks the next pointers to the null that ends a chain; a null head counts as 0 blocks.
int BlockCount(const ValueBlockRec* block) {
    int n = 0;
    for (; block; block = block->next) ++n;
    return n;
}

// Owns one column store for the length of a test. The store is a bare array of ColumnRec, so the
// column count is kept beside it and handed back to ColumnStoreFree. The pointer may be null when
// creation was refused, and the destructor then passes that null on.
struct Store {
    Store(int32_t rows, int32_t columns) : rows(rows), columns(columns), store(ColumnStoreCreate(rows, columns)) {}
    ~Store() { ColumnStoreFree(store, columns); }
    int32_t rows, columns;
    ColumnRec* store;
};

TEST(ColumnStore, ValueBlocksFollowTheRowCount) {
    struct Case {
        int32_t rows;
        // The block count is rows / 128 + 1, so an exact multiple gets one block more: 127 / 128 +
        // 1 = 1, 128 / 128 + 1 = 2, 300 / 128 + 1 = 3.
        int blocks;
    } cases[] = {{1, 1}, {127, 1}, {128, 2}, {300, 3}};
    for (const Case& c : cases) {
        Store s(c.rows, 2);
        ASSERT_NE(s.store, nullptr);
        EXPECT_EQ(BlockCount(s.store[1].values), c.blocks) << c.rows << " rows";
        EXPECT_EQ(s.store[1].valueCapacity, c.blocks * kValuesPerBlock);
    }
}

TEST(ColumnStore, Row299Of300LiesInTheThirdBlockAtSlot43) {
    Store s(300, 1);
    // Row 299 is 2 * 128 + 43, hence two next pointers and slot 43. The last argument is the
    // system-missing value, which 42.5 must differ from to count in the range.
    ColumnSetValue(s.store, 299, 0, 42.5, -99.0);
    const ValueBlockRec* third = s.store[0].values->next->next;
    EXPECT_EQ(third->values[43], 42.5);
    EXPECT_EQ(third->next, nullptr);
    EXPECT_EQ(ColumnGetValue(s.store, 299, 0), 42.5);
    // A row past the chain reads 0.0 and is never written.
    ColumnSetValue(s.store, 500, 0, 7.0, -99.0);
    // Three blocks hold 3 * 128 = 384 rows, so row 500 has no slot; the write is dropped instead
    // of lengthening the chain.
    EXPECT_EQ(ColumnGetValue(s.store, 500, 0), 0.0);
}

TEST(ColumnStore, DefaultsOfAColumn) {
    Store s(3, 1);
    const ColumnRec& c = s.store[0];
    EXPECT_EQ(c.name, nullptr);
    EXPECT_EQ(c.dataType, kDataTypeNumeric);
    EXPECT_EQ(c.displayType, kDisplayTypeBar);
    EXPECT_EQ(c.axisFlag, kAxisFlagFirst);
    // The range starts inverted, minimum above maximum, so the first stored value replaces both
    // ends without a separate "assigned" flag.
    EXPECT_EQ(c.minimum, DBL_MAX);
    EXPECT_EQ(c.maximum, -DBL_MAX);
    // Weight and string blocks are not allocated with the column; both capacities stay 0 until a
    // first weight or string is set.
    EXPECT_EQ(c.cellWeightCapacity, 0);
    EXPECT_EQ(c.stringCapacity, 0);
}

TEST(ColumnStore, ColumnArrayLimit) {
    Store fits(1, 1300);
    EXPECT_NE(fits.store, nullptr);
    // One column past the limit gives a null store, as does a count of 0. The fixture's destructor
    // still runs for it, so ColumnStoreFree has to accept null.
    Store over(1, 1301);
    EXPECT_EQ(over.store, nullptr);
    EXPECT_EQ(ColumnStoreCreate(1, 0), nullptr);
}

// The widest column array is larger natively than the old 16-bit block, and still one tracked
// block of the engine pool.
TEST(ColumnStore, TheWidestColumnArrayIsTracked) {
    setenv(util::kTrackMemVariable, "1", 1);
    util::MemResetForTesting();
    {
        // The inner scope destroys the store before the live blocks are read again, so the 0 below
        // shows that the array and its 1300 value blocks were given back.
        Store s(1, 1300);
        ASSERT_NE(s.store, nullptr);
        // 65535 is the largest size a 16-bit count can hold; 1300 columns exceed it once a
        // ColumnRec takes 51 bytes or more (1300 * 51 = 66300).
        EXPECT_GT(1300 * sizeof(ColumnRec), 65535u);
        EXPECT_EQ(util::MemLiveBlocks(), 1 + 1300);  // the array and one value block a column
        EXPECT_EQ(util::MemLiveBytes(), 1300 * (sizeof(ColumnRec) + sizeof(ValueBlockRec)));
    }
    EXPECT_EQ(util::MemLiveBlocks(), 0);
    util::MemResetForTesting();
    unsetenv(util::kTrackMemVariable);
}

// Each chain remembers where its last access ended; every order of access must still find the
// row's own block: forward, backward, strides across blocks, and rows past the chain in between.
TEST(ColumnStore, EveryOrderOfAccessFindsTheRowsBlock) {
    constexpr int32_t kRows = 1000;
    Store s(kRows, 2);
    ASSERT_NE(s.store, nullptr);
    // Rows stay below 10000, so a value names both its row and its column, and a read from the
    // wrong block or column cannot match by chance.
    auto value = [](int32_t r, int16_t c) { return r + 10000.0 * c; };
    for (int32_t r = 0; r < kRows; ++r) ColumnSetValue(s.store, r, 0, value(r, 0), -1.0);
    // Column 1 is filled from the last row down, while column 0 was filled upward, so the writes
    // meet the remembered position from both directions too.
    for (int32_t r = kRows - 1; r >= 0; --r) {
        ColumnSetValue(s.store, r, 1, value(r, 1), -1.0);
        // Quarters are exact in binary, which lets the weights be compared with ==.
        ASSERT_EQ(ColumnSetCellWeight(s.store, kRows, r, 1, r / 4.0), kStatusDone);
        ASSERT_EQ(ColumnSetString(s.store, kRows, r, 1, std::to_string(r).c_str()), kStatusDone);
    }
    struct Order { const char* name; std::vector<int32_t> rows; };
    std::vector<Order> orders = {{"forward", {}}, {"backward", {}}, {"stride", {}}, {"far and near", {}}};
    for (int32_t r = 0; r < kRows; ++r) {
        orders[0].rows.push_back(r);
        orders[1].rows.push_back(kRows - 1 - r);
        // A step of 129 is one block and one slot, so successive rows lie in different blocks. 129
        // and 1000 share no factor, so the stride visits each of the 1000 rows once.
        orders[2].rows.push_back(r * 129 % kRows);
        // Even steps count up from 0 and odd steps count down from 999: 0, 999, 1, 998, and so on
        // to 499, 500. Each row comes up once, with the longest jumps first.
        orders[3].rows.push_back(r % 2 ? kRows - 1 - r / 2 : r / 2);
    }
    for (const Order& o : orders) {
        SCOPED_TRACE(o.name);
        for (int32_t r : o.rows) {
            for (int16_t c : {0, 1}) ASSERT_EQ(ColumnGetValue(s.store, r, c), value(r, c)) << r;
            ASSERT_EQ(ColumnGetCellWeight(s.store, r, 1), r / 4.0) << r;
            ASSERT_EQ(Take(ColumnGetString(s.store, r, 1)), std::to_string(r)) << r;
        }
        // A row past the chain reads neutral and leaves the next access unharmed.
        EXPECT_EQ(ColumnGetValue(s.store, 5000, 0), 0.0);
        // Neutral differs by kind: 0.0 for a value, 1.0 for a weight and no string for a string.
        EXPECT_EQ(ColumnGetCellWeight(s.store, 5000, 1), 1.0);
        EXPECT_EQ(Take(ColumnGetString(s.store, 5000, 1)), "<null>");
        // Row 130 is slot 2 of the second block, so the walk has to recover from the read past the
        // end.
        EXPECT_EQ(ColumnGetValue(s.store, 130, 0), 130.0);
    }
}

// The search finds what a row-by-row walk with ColumnGetValue finds, across block ends, from any
// start, and past the chain, whose rows read 0.0.
TEST(ColumnStore, FindValueAgreesWithReadingEveryRow) {
    constexpr int32_t kRows = 300;  // three blocks, the last one partly used
    Store s(kRows, 1);
    ASSERT_NE(s.store, nullptr);
    // Rows with r % 7 == 3 hold 2.0 and the others 0 to 4. The next line puts 9.0 in row 299
    // alone, so the search has frequent values and one that is found only at the very end.
    for (int32_t r = 0; r < kRows; ++r) ColumnSetValue(s.store, r, 0, r % 7 == 3 ? 2.0 : r % 5, -99.0);
    ColumnSetValue(s.store, 299, 0, 9.0, -99.0);
    // The reference answer: a negative start counts as 0, the end row is excluded, and -1 means
    // not found.
    auto walk = [&](int32_t from, int32_t end, double v) {
        for (int32_t r = std::max(from, 0); r < end; ++r)
            if (ColumnGetValue(s.store, r, 0) == v) return r;
        return -1;
    };
    // 6.0 is stored nowhere. The end 520 lies past the 384 slots, so 0.0 can also be found in rows
    // that have no block.
    for (double v : {0.0, 2.0, 4.0, 9.0, 6.0})
        for (int32_t from : {-1, 0, 1, 127, 128, 129, 255, 256, 299, 300})
            for (int32_t end : {0, 128, 299, kRows, 520})
                ASSERT_EQ(ColumnFindValue(s.store, 0, from, end, v), walk(from, end, v))
                    << v << " from " << from << " to " << end;
    EXPECT_EQ(ColumnFindValue(s.store, 0, 300, 520, 0.0), 300);  // an unused slot of the last block
    EXPECT_EQ(ColumnFindValue(s.store, 0, 390, 520, 0.0), 390);  // past the chain's three blocks
    EXPECT_EQ(ColumnFindValue(s.store, 0, 390, 520, 9.0), -1);
}

// A copy walks its own chains: reading it after the source is gone touches none of the source's.
TEST(ColumnStore, ACopyKeepsNoTraceOfTheSourcesWalks) {
    // On the heap, so that the source can be destroyed before the target is read. The loop leaves
    // its remembered positions deep in its chains; a copy that took them over would read freed
    // blocks.
    auto* source = new Store(300, 1);
    for (int32_t r = 0; r < 300; ++r) {
        ColumnSetValue(source->store, r, 0, r * 2.0, -1.0);
        ASSERT_EQ(ColumnSetCellWeight(source->store, 300, r, 0, 3.0), kStatusDone);
        ASSERT_EQ(ColumnSetString(source->store, 300, r, 0, "s"), kStatusDone);
    }
    Store target(300, 1);
    ASSERT_TRUE(ColumnStoreCopy(source->store, target.store, 1, 300, -1.0));
    delete source;
    // Going down in steps of 7 crosses the block ends of all three chains backward.
    for (int32_t r = 299; r >= 0; r -= 7) {
        EXPECT_EQ(ColumnGetValue(target.store, r, 0), r * 2.0);
        EXPECT_EQ(ColumnGetCellWeight(target.store, r, 0), 3.0);
        EXPECT_EQ(Take(ColumnGetString(target.store, r, 0)), "s");
    }
}

TEST(ColumnStore, MinimumAndMaximumOnlyWiden) {
    Store s(4, 1);
    ColumnSetValue(s.store, 0, 0, 5.0, -1.0);
    // Overwriting 5.0 with 3.0 lowers the minimum but keeps the maximum at 5.0: the range covers
    // what was ever stored in the column, not what it holds now.
    ColumnSetValue(s.store, 0, 0, 3.0, -1.0);
    EXPECT_EQ(s.store[0].minimum, 3.0);
    EXPECT_EQ(s.store[0].maximum, 5.0);
    EXPECT_EQ(ColumnGetValue(s.store, 0, 0), 3.0);
    ColumnSetValue(s.store, 1, 0, -1.0, -1.0);  // system-missing takes no part
    EXPECT_EQ(s.store[0].minimum, 3.0);
}

TEST(ColumnStore, SystemMissingAloneLeavesTheRangeUnassigned) {
    Store s(2, 1);
    // The value equals the system-missing argument, so the range keeps its inverted starting ends.
    ColumnSetValue(s.store, 0, 0, 9.0, 9.0);
    EXPECT_EQ(s.store[0].minimum, DBL_MAX);
    EXPECT_EQ(s.store[0].maximum, -DBL_MAX);
}

TEST(ColumnStore, CellWeights) {
    Store s(20, 2);
    EXPECT_EQ(ColumnGetCellWeight(s.store, 5, 0), 1.0);
    EXPECT_FALSE(ColumnStoreHasCellWeights(s.store, 2));
    EXPECT_EQ(ColumnSetCellWeight(s.store, 20, 17, 1, 2.5), kStatusDone);
    EXPECT_EQ(s.store[1].cellWeightCapacity, 32);  // 20 / 16 + 1 blocks
    EXPECT_EQ(s.store[1].cellWeights->next->next, nullptr);
    EXPECT_EQ(ColumnGetCellWeight(s.store, 17, 1), 2.5);
    // Unset slots hold weight 1.0 in both blocks, even row 31, which is past the 20 rows but
    // within the 32 slots.
    for (int32_t r : {0, 16, 18, 31}) EXPECT_EQ(ColumnGetCellWeight(s.store, r, 1), 1.0) << r;
    EXPECT_TRUE(ColumnStoreHasCellWeights(s.store, 2));
    // Row 40 needs a third block. The chain is sized from the row count, not from the row written,
    // so the call is refused.
    EXPECT_EQ(ColumnSetCellWeight(s.store, 20, 40, 1, 2.0), kStatusRefused);  // past the blocks
}

TEST(ColumnStore, Strings) {
    Store s(40, 1);
    EXPECT_EQ(Take(ColumnGetString(s.store, 3, 0)), "<null>");
    // Storing null still allocates the string blocks, yet the row reads as if it had never been
    // set.
    EXPECT_EQ(ColumnSetString(s.store, 40, 3, 0, nullptr), kStatusDone);
    EXPECT_EQ(s.store[0].stringCapacity, 64);  // 40 / 32 + 1 blocks
    EXPECT_EQ(Take(ColumnGetString(s.store, 3, 0)), "<null>");
    EXPECT_EQ(ColumnSetString(s.store, 40, 35, 0, "thirty-five"), kStatusDone);
    EXPECT_EQ(ColumnSetString(s.store, 40, 35, 0, "replaced"), kStatusDone);
    EXPECT_EQ(Take(ColumnGetString(s.store, 35, 0)), "replaced");
}

TEST(ColumnStore, NamesAreCopiedWithinTheLimit) {
    Store s(1, 1);
    EXPECT_EQ(ColumnSetName(s.store, 0, "first"), kStatusDone);
    EXPECT_EQ(ColumnSetName(s.store, 0, nullptr), kStatusRefused);
    // The longest name accepted has 64999 characters, or 65000 with its terminator. A refused call
    // leaves the earlier name in place.
    EXPECT_EQ(ColumnSetName(s.store, 0, std::string(65000, 'n').c_str()), kStatusRefused);
    EXPECT_STREQ(s.store[0].name, "first");
    EXPECT_EQ(ColumnSetName(s.store, 0, std::string(64999, 'n').c_str()), kStatusDone);
}

TEST(ColumnStore, CopyTakesEverythingAndRefusesANullStore) {
    Store from(130, 2), to(130, 2);
    ColumnSetName(from.store, 0, "height");
    ColumnSetDataType(from.store, 1, kDataTypeCharacter);
    ColumnSetDisplayType(from.store, 0, kDisplayTypeLine);
    ColumnSetValue(from.store, 129, 0, 8.0, 0.0);
    ColumnSetCellWeight(from.store, 130, 129, 0, 3.0);
    ColumnSetString(from.store, 130, 100, 1, "hundred");
    ASSERT_TRUE(ColumnStoreCopy(from.store, to.store, 2, 130, 0.0));
    EXPECT_STREQ(to.store[0].name, "height");
    // The copy has its own name buffer, so that either store can be freed without the other losing
    // its name.
    EXPECT_NE(to.store[0].name, from.store[0].name);
    EXPECT_EQ(to.store[0].displayType, kDisplayTypeLine);
    EXPECT_EQ(to.store[1].dataType, kDataTypeCharacter);
    EXPECT_EQ(ColumnGetValue(to.store, 129, 0), 8.0);
    EXPECT_EQ(to.store[0].maximum, 8.0);
    EXPECT_EQ(ColumnGetCellWeight(to.store, 129, 0), 3.0);
    EXPECT_EQ(Take(ColumnGetString(to.store, 100, 1)), "hundred");

    EXPECT_FALSE(ColumnStoreCopy(nullptr, to.store, 2, 130, 0.0));
    EXPECT_FALSE(ColumnStoreCopy(from.store, nullptr, 2, 130, 0.0));
    // Zero columns is a successful copy of nothing, unlike a null store on either side, which
    // fails.
    EXPECT_TRUE(ColumnStoreCopy(from.store, to.store, 0, 130, 0.0));
}

}  // namespace
