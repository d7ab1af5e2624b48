// Key tables and 32-bit bit operations.
#include "util/bit_ops_internal.h"
#include "util/key_lookup_internal.h"

#include <gtest/gtest.h>

namespace {

using namespace util;

// Keys stand without separators, so an entry is found by its offset alone: SHOWLEGE at 0, BARMARGI
// at 8, AXISLINE at 16.
const char kTable[] = "SHOWLEGEBARMARGIAXISLINE";  // three 8-character keys

TEST(KeyLookup, EightAndThreeCharacterKeys) {
    EXPECT_EQ(KeyCompare8("BARMARGI", "BARMARGI"), 0);
    EXPECT_EQ(KeyCompare8("BARMARGA", "BARMARGI"), -1);
    EXPECT_EQ(KeyCompare8("\xC8" "ARMARGI", "BARMARGI"), 1);  // unsigned
    // Results count from 1, which leaves 0 for "not found". With a count of 2 the third key is out
    // of reach.
    EXPECT_EQ(KeyFind8("AXISLINE", kTable, 3), 3);
    EXPECT_EQ(KeyFind8("AXISLINE", kTable, 2), 0);
    int32_t found = -1;
    EXPECT_EQ(KeyLookup8("BARMARGI", kTable, 3, &found), 1);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(KeyLookup8("NOSUCHKY", kTable, 3, &found), 0);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(KeyEqual3("BARx", "BARy"), 1);
    // Three-character keys are still looked up in steps of 8: AXI is the start of the entry at
    // offset 16, the third.
    EXPECT_EQ(KeyFind3("AXI", kTable, 3), 3);
    EXPECT_EQ(KeyLookup3("SHO", kTable, 3, &found), 1);
    EXPECT_EQ(found, 1);
}

TEST(KeyLookup, StridedEntries) {
    struct Entry {
        char key[12];
        int32_t value;
    };
    const Entry table[] = {{"ALPHA", 1}, {"BETA", 2}, {"BETTER", 3}};
    // The stride of 4 passed below means 4 units of 4 bytes, so the entry size has to be 16.
    static_assert(sizeof(Entry) == 16);
    EXPECT_EQ(KeyFindN("BETTER", table, 6, 4, 3), 3);
    // Only three characters are compared, so BET already matches BETA, and the first match wins
    // over BETTER.
    EXPECT_EQ(KeyFindN("BETxx", table, 3, 4, 3), 2);
    EXPECT_EQ(KeyFindN("GAMMA", table, 5, 4, 3), 0);
    EXPECT_EQ(KeyFindN("ALPHA", table, 5, 0, 3), 0);  // no stride, no entries
}

TEST(BitOps, LogicAndShifts) {
    int32_t a = 0x0F0F00FF, b = 0x00FF0F0F;
    EXPECT_EQ(BitAnd32(&a, &b), 0x000F000F);
    EXPECT_EQ(BitOr32(&a, &b), 0x0FFF0FFF);
    EXPECT_EQ(BitXor32(&a, &b), 0x0FF00FF0);
    struct Case {
        int32_t value, count, right, left;
    };
    // C++ leaves shifts by 32 or more undefined, so the functions must settle them: a left shift
    // gives 0 and a right shift gives only copies of the sign, -1 for -8. 0x104 counts as 4, so
    // 0x40 becomes 4 or 0x400.
    for (const Case& c : {Case{-8, 40, -1, 0}, Case{1, 32, 0, 0}, Case{-8, 1, -4, -16}, Case{1, 31, 0, INT32_MIN},
                          Case{0x40, 0x104, 4, 0x400},  // the low byte of the count only
                          Case{INT32_MAX, 255, 0, 0}}) {
        EXPECT_EQ(ShiftRight32(&c.value, &c.count), c.right) << c.value << " >> " << c.count;
        EXPECT_EQ(ShiftLeft32(&c.value, &c.count), c.left) << c.value << " << " << c.count;
    }
}

}  // namespace
