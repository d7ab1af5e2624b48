// Forward and backward lookups of the code tables, the run-on tables included.
#include "util/code_tables.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace util;

struct TableCase {
    const char* name;
    const CodePair* table;
    std::vector<std::pair<int16_t, int16_t>> forward;    // choice -> stored
    int16_t forwardFallback;
    std::vector<std::pair<int16_t, int16_t>> backward;   // stored -> choice
    int16_t backwardFallback;
};

std::vector<TableCase> Cases() {
    return {
        {"series kind", kSeriesKindCodes, {{0, 23}, {1, 21}, {2, 22}, {3, -1}}, 23,
         {{23, 0}, {21, 1}, {22, 2}, {-1, 3}}, 0},
        {"series mode", kSeriesModeCodes, {{0, 16}, {1, 17}}, 16, {{16, 0}, {17, 1}, {0, 0}}, 0},
        {"fill pattern", kFillPatternCodes,
         {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, 0,
         {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, 1},
        {"label orientation", kLabelOrientCodes,
         {{0, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 1}, {6, 2}}, 4,
         {{4, 0}, {1, 1}, {2, 2}, {3, 3}, {5, 4}}, 0},
        {"axis label orientation", kAxisLabelOrientCodes,
         {{0, 4}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 1}, {6, 2}}, 4, {{4, 0}, {1, 5}, {2, 6}}, 0},
        {"thousands separator", kThousandsSepCodes, {{0, 1}, {1, 2}}, 1, {{1, 0}, {2, 1}}, 0},
        {"justification", kJustifyCodes, {{0, 3}, {1, 2}, {2, 1}, {3, 1}, {4, 3}}, 3,
         {{3, 0}, {1, 2}, {2, 1}}, 0},
        {"axis justification", kAxisJustifyCodes, {{0, 3}, {1, 2}, {2, 1}, {3, 1}, {4, 3}}, 1,
         {{1, 3}, {3, 4}, {2, 4}}, 3},
        {"axis option", kAxisOptionCodes, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, 1,
         {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, 0},
        {"line weight", kLineWeightCodes, {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, 1,
         {{1, 0}, {2, 1}, {3, 2}, {4, 3}}, 0},
        {"line style", kLineStyleCodes, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0,
         {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0},
        {"interpolation", kInterpolationCodes,
         {{0, 8}, {1, 6}, {2, 12}, {3, 7}, {4, 13}, {5, 10}, {6, 9}, {7, 11}, {8, 2}, {9, 3}, {10, 4}}, 8,
         {{8, 0}, {6, 1}, {12, 2}, {7, 3}, {13, 4}, {10, 5}, {9, 6}, {11, 7}, {2, 8}, {3, 9}, {4, 10}}, 0},
        {"marker size", kMarkerSizeCodes, {{0, 75}, {1, 100}, {2, 150}, {3, 200}}, 75,
         {{75, 0}, {100, 1}, {150, 2}, {200, 3}}, 0},
    };
}

TEST(CodeTables, ForwardAndBackwardLookupsOfEveryTable) {
    for (const TableCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (auto [choice, stored] : c.forward) EXPECT_EQ(CodeToStored(c.table, choice), stored) << choice;
        for (auto [stored, choice] : c.backward) EXPECT_EQ(CodeFromStored(c.table, stored), choice) << stored;
        EXPECT_EQ(CodeToStored(c.table, 99), c.forwardFallback);
        EXPECT_EQ(CodeFromStored(c.table, 999), c.backwardFallback);
    }
}

TEST(CodeTables, LookupsRunOnIntoTheNextTable) {
    // Series kind 7 is not in its table: the walk passes {3, -1} into the series mode table,
    // finds nothing there either, and falls back to the series kind table's first code.
    EXPECT_EQ(CodeToStored(kSeriesKindCodes, 7), 23);
    // Series kind's end pair {3, -1} stops a backward walk: a series mode code is not found.
    EXPECT_EQ(CodeFromStored(kSeriesKindCodes, 17), 0);
    // The axis option table has no end pair: choices 2 and 3 come from the line weight table.
    EXPECT_EQ(AxisOptionToStored(2), 3);
    EXPECT_EQ(AxisOptionToStored(3), 4);
    EXPECT_EQ(AxisOptionFromStored(4), 3);
    // The tables stand in their block without gaps.
    EXPECT_EQ(kSeriesKindCodes + 4, kSeriesModeCodes);
    EXPECT_EQ(kAxisOptionCodes + 2, kLineWeightCodes);
}

TEST(CodeTables, AccessorsWidenAndReadLowBits) {
    EXPECT_EQ(SeriesKindToStored(3), -1);              // sign-extended
    EXPECT_EQ(SeriesKindFromStored(0x10000 + 21), 1);  // high bits ignored
    EXPECT_EQ(SeriesKindFromStored(-1), 3);
    EXPECT_EQ(LabelOrientToStored(5), 1);
    EXPECT_EQ(LabelOrientFromStored(5), 4);
    int32_t out = 0;
    LabelOrientToStoredOut(4, &out);
    EXPECT_EQ(out, 5);
    ThousandsSepToStoredOut(1, &out);
    EXPECT_EQ(out, 2);
    EXPECT_EQ(InterpolationToStored(4), 13);
    EXPECT_EQ(MarkerSizeFromStored(150), 2);
    EXPECT_EQ(MarkerSymbolToStored(-3), -3);
    EXPECT_EQ(MarkerSymbolFromStored(0x20005), 5);
    EXPECT_EQ(CodeAlwaysOne(-77), 1);
}

TEST(CodeTables, AxisObjectChoosesTheAxisTables) {
    int axis = 0;
    EXPECT_EQ(AxisLabelOrientToStored(3, &axis), 4);
    EXPECT_EQ(AxisLabelOrientToStored(3, nullptr), 3);
    EXPECT_EQ(AxisLabelOrientFromStored(1, &axis), 5);
    EXPECT_EQ(AxisLabelOrientFromStored(1, nullptr), 1);
    EXPECT_EQ(AxisJustifyToStored(7, &axis), 1);
    EXPECT_EQ(AxisJustifyToStored(7, nullptr), 3);
    EXPECT_EQ(AxisJustifyFromStored(3, &axis), 4);
    EXPECT_EQ(AxisJustifyFromStored(3, nullptr), 0);
    EXPECT_EQ(JustifyCodeToStored(1), 2);
    EXPECT_EQ(JustifyCodeFromStored(2), 1);
}

}  // namespace
