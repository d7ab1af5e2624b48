// Conversion between the choices that dialogs show and the codes that engine records store.
#include "util/code_tables.h"

namespace util {

namespace {

// Every table of the module in one block: lookups of the series kind and the axis option tables
// run on into the table behind them, so the order and the absence of gaps matter.
constexpr CodePair kBlock[] = {
    // series kind (0)
    {0, 23}, {1, 21}, {2, 22}, {3, -1},
    // series mode (4)
    {0, 16}, {1, 17}, {0, 0}, {-1, -1},
    // fill pattern (8)
    {1, 0}, {0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {7, 7}, {6, 6}, {-1, -1},
    // label orientation (17)
    {0, 4}, {1, 1}, {2, 2}, {3, 3}, {5, 1}, {6, 2}, {4, 5}, {-1, -1},
    // axis label orientation (25)
    {0, 4}, {5, 1}, {6, 2}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {-1, -1},
    // thousands separator (33)
    {0, 1}, {1, 2}, {-1, -1},
    // justification (36)
    {0, 3}, {2, 1}, {1, 2}, {3, 1}, {4, 3}, {4, 2}, {-1, -1},
    // axis justification (43)
    {3, 1}, {4, 3}, {4, 2}, {0, 3}, {2, 1}, {1, 2}, {-1, -1},
    // axis option (50), running on into the line weights
    {0, 1}, {1, 2},
    // line weight (52)
    {0, 1}, {1, 2}, {2, 3}, {3, 4}, {-1, -1},
    // line style (57)
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {-1, -1},
    // interpolation (62)
    {0, 8}, {1, 6}, {2, 12}, {4, 13}, {3, 7}, {5, 10}, {7, 11}, {6, 9}, {8, 2}, {9, 3}, {10, 4}, {-1, -1},
    // marker size (74)
    {0, 75}, {1, 100}, {2, 150}, {3, 200}, {-1, -1},
};
// The pointers below use hand-counted indexes, so adding or removing a pair moves every later
// table. This count stops the build when the total changes, but not when pairs are merely moved;
// the indexes must then be checked by hand.
static_assert(sizeof(kBlock) / sizeof(kBlock[0]) == 79);
// Index 3 has a negative code but the value 3, so it ends a backward walk and not a forward one.
// Choice 3 therefore stores -1, while choice 4 walks on to the end pair at index 7, finds nothing
// and stores the first code, 23.
static_assert(kBlock[3].stored == -1 && kBlock[7].value == -1 && kBlock[73].value == -1);

}  // namespace

const CodePair* const kSeriesKindCodes = &kBlock[0];
const CodePair* const kSeriesModeCodes = &kBlock[4];
// The first pair is also the default, so its position matters: an unknown choice such as 9 stores
// 0, and an unknown code such as 9 reads as choice 1.
const CodePair* const kFillPatternCodes = &kBlock[8];
const CodePair* const kLabelOrientCodes = &kBlock[17];
const CodePair* const kAxisLabelOrientCodes = &kBlock[25];
const CodePair* const kThousandsSepCodes = &kBlock[33];
const CodePair* const kJustifyCodes = &kBlock[36];
const CodePair* const kAxisJustifyCodes = &kBlock[43];
// With no end pair of its own, this table continues through the line weights in both directions:
// choice 2 stores 3, and code 4 reads as choice 3. Placing another table between the two would
// change these results.
const CodePair* const kAxisOptionCodes = &kBlock[50];
const CodePair* const kLineWeightCodes = &kBlock[52];
const CodePair* const kLineStyleCodes = &kBlock[57];
const CodePair* const kInterpolationCodes = &kBlock[62];
const CodePair* const kMarkerSizeCodes = &kBlock[74];

int16_t CodeToStored(const CodePair* table, int16_t value) {
    const CodePair* p = table;
    while (p->value >= 0 && p->value != value) ++p;
    // The walk stops on a match or on the end pair, and this test tells them apart. A value of -1
    // matches the end pair itself and gives -1, whereas -2 matches nothing and gives the first
    // pair's code.
    return p->value == value ? p->stored : table->stored;
}

int16_t CodeFromStored(const CodePair* table, int16_t stored) {
    const CodePair* p = table;
    while (p->stored >= 0 && p->stored != stored) ++p;
    // Where several pairs share a code the earliest wins, so pair order decides what a dialog
    // shows: code 1 reads as 1 in the plain orientation table but as 5 in the axis table, which
    // lists {5, 1} ahead of {1, 1}.
    return p->stored == stored ? p->value : table->value;
}

namespace {
int32_t Forward(const CodePair* table, int16_t choice) { return CodeToStored(table, choice); }
int16_t Backward(const CodePair* table, int32_t code) {
    return CodeFromStored(table, static_cast<int16_t>(static_cast<uint32_t>(code) & 0xFFFFu));
}
}  // namespace

int32_t SeriesKindToStored(int16_t choice) { return Forward(kSeriesKindCodes, choice); }
int16_t SeriesKindFromStored(int32_t code) { return Backward(kSeriesKindCodes, code); }
int32_t SeriesModeToStored(int16_t choice) { return Forward(kSeriesModeCodes, choice); }
// Codes 16 and 0 both read as choice 0, but that choice is stored as 16, so a 0 does not survive a
// round trip.
int16_t SeriesModeFromStored(int32_t code) { return Backward(kSeriesModeCodes, code); }
int32_t LabelOrientToStored(int16_t choice) { return Forward(kLabelOrientCodes, choice); }
int16_t LabelOrientFromStored(int32_t code) { return Backward(kLabelOrientCodes, code); }
// The result pointer is written without a check and must not be null.
void LabelOrientToStoredOut(int16_t choice, int32_t* result) { *result = LabelOrientToStored(choice); }

int32_t AxisLabelOrientToStored(int16_t choice, const void* axis) {
    // The pointer only selects the table and is never dereferenced. Choice 4 stores 4 with an axis
    // and 5 without one.
    return Forward(axis ? kAxisLabelOrientCodes : kLabelOrientCodes, choice);
}
int16_t AxisLabelOrientFromStored(int32_t code, const void* axis) {
    return Backward(axis ? kAxisLabelOrientCodes : kLabelOrientCodes, code);
}

int32_t ThousandsSepToStored(int16_t choice) { return Forward(kThousandsSepCodes, choice); }
int16_t ThousandsSepFromStored(int32_t code) { return Backward(kThousandsSepCodes, code); }
void ThousandsSepToStoredOut(int16_t choice, int32_t* result) { *result = ThousandsSepToStored(choice); }
int32_t AxisOptionToStored(int16_t choice) { return Forward(kAxisOptionCodes, choice); }
int16_t AxisOptionFromStored(int32_t code) { return Backward(kAxisOptionCodes, code); }
int32_t JustifyCodeToStored(int16_t choice) { return Forward(kJustifyCodes, choice); }
int16_t JustifyCodeFromStored(int32_t code) { return Backward(kJustifyCodes, code); }

int32_t AxisJustifyToStored(int16_t choice, const void* axis) {
    return Forward(axis ? kAxisJustifyCodes : kJustifyCodes, choice);
}
int16_t AxisJustifyFromStored(int32_t code, const void* axis) {
    // The axis table holds the same pairs in another order, which changes only the reading: code 3
    // gives choice 4 with an axis and 0 without. Writing choice 4 gives 3 in both tables, as {4,
    // 3} precedes {4, 2}.
    return Backward(axis ? kAxisJustifyCodes : kJustifyCodes, code);
}

// Choices run from 0 to 10; a larger one such as 11 falls back to the first pair and stores 8.
int32_t InterpolationToStored(int16_t choice) { return Forward(kInterpolationCodes, choice); }
int16_t InterpolationFromStored(int32_t code) { return Backward(kInterpolationCodes, code); }
int32_t MarkerSymbolToStored(int16_t choice) { return choice; }
int16_t MarkerSymbolFromStored(int32_t code) { return static_cast<int16_t>(static_cast<uint32_t>(code) & 0xFFFFu); }
int32_t CodeAlwaysOne(int32_t) { return 1; }
int32_t MarkerSizeToStored(int16_t choice) { return Forward(kMarkerSizeCodes, choice); }
// Codes must match exactly, with no rounding to the nearest size: 150 reads as choice 2, but 140
// has no pair and reads as choice 0.
int16_t MarkerSizeFromStored(int32_t code) { return Backward(kMarkerSizeCodes, code); }

}  // namespace util
