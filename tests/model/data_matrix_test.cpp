// The data matrix: creation, transposition, labels, lists, groups, outliers, control
// categories, case weights and the deep copy.
#include "model/data_matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "matrix_fixture.h"
#include "platform/hostsvc/heap.h"

namespace {

using namespace model;
using model_test::SetNumber;
using model_test::Take;

// Tests the data matrix through its static functions and, where a getter would hide the state,
// through its fields. Make wraps each new matrix in a unique_ptr whose deleter calls
// DataMatrix::Destroy, so a matrix is released even when an ASSERT leaves a test early. The cases
// run from creation, transposition and labels over the block-wise lists and tables to the deep
// copy, for which Filled prepares the source. The last part makes heap allocations fail on
// purpose. That setting belongs to the heap and not to a matrix, so each use has to be switched
// off again with -1.
struct MatrixDeleter {
    void operator()(DataMatrix* m) const { DataMatrix::Destroy(m); }
};
using Matrix = std::unique_ptr<DataMatrix, MatrixDeleter>;

// A refused Create gives an empty pointer, for which unique_ptr does not call the deleter, so
// tests can compare the result with nullptr.
Matrix Make(int32_t rows, int32_t columns) { return Matrix(DataMatrix::Create(rows, columns)); }

TEST(DataMatrix, CreateRefusesEmptyAndOverwideShapes) {
    EXPECT_EQ(Make(0, 5), nullptr);
    EXPECT_EQ(Make(5, 0), nullptr);
    // 1300 columns is the widest shape accepted, and one more is refused.
    EXPECT_NE(Make(1, 1300), nullptr);
    EXPECT_EQ(Make(1, 1301), nullptr);
}

TEST(DataMatrix, Defaults) {
    Matrix m = Make(3, 2);
    EXPECT_EQ(m->transposeStatus, kNotTransposed);
    // The x list has room for 128 entries before anything is added, and its unused slots read as
    // -1.
    EXPECT_EQ(m->xCapacity, 128);
    EXPECT_EQ(DataMatrix::GetXVariable(m.get(), 0), -1);
    EXPECT_EQ(m->controlVariable, -1);
    EXPECT_EQ(m->controlStatus, 1);
    EXPECT_EQ(m->nameStatus, 1);
    EXPECT_EQ(m->missingIndex, -1);
    // The count is 0 and not -1 because the control status starts at 1; with status 0 the same
    // call answers -1.
    EXPECT_EQ(DataMatrix::GetControlCategoryCount(m.get()), 0);
    EXPECT_EQ(DataMatrix::GetSeriesPerGroup(m.get()), -1);
}

TEST(DataMatrix, TransposingNeedsNumericColumns) {
    Matrix m = Make(4, 3);
    ASSERT_EQ(DataMatrix::SetColumnDataType(m.get(), 2, kDataTypeCharacter), kStatusDone);
    // One character column is enough to move the status to kHeldUntransposed, and transposing is
    // refused as long as it lasts.
    EXPECT_EQ(m->transposeStatus, kHeldUntransposed);
    EXPECT_EQ(DataMatrix::SetTransposeStatus(m.get(), kTransposed), kStatusRefused);
    EXPECT_EQ(m->transposeStatus, kHeldUntransposed);
    // The refusal must leave no trace: the row arrays that transposing needs are not allocated.
    EXPECT_EQ(m->rowDisplayTypes, nullptr);

    // Making the column numeric again lifts the hold, so the same request now succeeds.
    ASSERT_EQ(DataMatrix::SetColumnDataType(m.get(), 2, kDataTypeNumeric), kStatusDone);
    ASSERT_EQ(DataMatrix::SetTransposeStatus(m.get(), kTransposed), kStatusDone);
    // Transposing gives each of the four rows a display type and an axis flag, because rows now
    // play the part of variables.
    for (int32_t r = 0; r < 4; ++r) {
        EXPECT_EQ(m->rowDisplayTypes[r], kDisplayTypeBar);
        EXPECT_EQ(m->rowAxisFlags[r], kAxisFlagFirst);
    }
    // A transposed matrix takes no data-type change.
    EXPECT_EQ(DataMatrix::SetColumnDataType(m.get(), 0, kDataTypeCharacter), kStatusRefused);
    // The column reader answers -1 on a transposed matrix, while the variable reader reports
    // numeric, the only type a transposed matrix can have.
    EXPECT_EQ(DataMatrix::GetColumnDataType(m.get(), 0), -1);
    EXPECT_EQ(DataMatrix::GetVariableDataType(m.get(), 0), kDataTypeNumeric);
}

// Asking for the status already in force succeeds without work, so the row arrays stay null. An
// unknown status and a null matrix are refused.
TEST(DataMatrix, SettingTheCurrentTransposeStatusAllocatesNothing) {
    Matrix m = Make(4, 3);
    EXPECT_EQ(DataMatrix::SetTransposeStatus(m.get(), kNotTransposed), kStatusDone);
    EXPECT_EQ(m->rowDisplayTypes, nullptr);
    EXPECT_EQ(m->rowAxisFlags, nullptr);
    EXPECT_EQ(DataMatrix::SetTransposeStatus(m.get(), 4), kStatusRefused);
    EXPECT_EQ(DataMatrix::SetTransposeStatus(nullptr, kTransposed), kStatusRefused);
}

// Variables are columns and cases are rows until the matrix is transposed, then the two swap. The
// stored cells do not move; only the meaning of the indexes changes.
TEST(DataMatrix, OrientationAwareReaders) {
    Matrix m = Make(3, 4);
    DataMatrix::SetLabel(m.get(), "column 2", 2, kKindColumn);
    DataMatrix::SetLabel(m.get(), "row 2", 2, kKindRow);
    DataMatrix::SetTitle(m.get(), "columns", kKindColumn);
    DataMatrix::SetTitle(m.get(), "rows", kKindRow);
    SetNumber(m.get(), 1, 2, 12.0);
    double v = 0;
    EXPECT_EQ(Take(DataMatrix::GetVariableName(m.get(), 2)), "column 2");
    EXPECT_EQ(Take(DataMatrix::GetCaseLabel(m.get(), 2)), "row 2");
    EXPECT_EQ(Take(DataMatrix::GetVariableTitle(m.get())), "columns");
    // The case comes first and the variable second. Untransposed, case 1 and variable 2 are row 1
    // and column 2.
    ASSERT_EQ(DataMatrix::GetCaseValue(m.get(), &v, 1, 2), kStatusDone);
    EXPECT_EQ(v, 12.0);
    EXPECT_EQ(DataMatrix::VariableCount(m.get()), 4);

    ASSERT_EQ(DataMatrix::SetTransposeStatus(m.get(), kTransposed), kStatusDone);
    EXPECT_EQ(Take(DataMatrix::GetVariableName(m.get(), 2)), "row 2");
    EXPECT_EQ(Take(DataMatrix::GetCaseLabel(m.get(), 2)), "column 2");
    EXPECT_EQ(Take(DataMatrix::GetVariableTitle(m.get())), "rows");
    EXPECT_EQ(Take(DataMatrix::GetCaseTitle(m.get())), "columns");
    // The same cell as before, now reached as case 2 and variable 1, since the case index selects
    // the column.
    ASSERT_EQ(DataMatrix::GetCaseValue(m.get(), &v, 2, 1), kStatusDone);
    EXPECT_EQ(v, 12.0);
    // With 3 rows and 4 columns, the 4 variables and 3 cases become 3 variables and 4 cases.
    EXPECT_EQ(DataMatrix::VariableCount(m.get()), 3);
    EXPECT_EQ(DataMatrix::CaseCount(m.get()), 4);
    // The orientation-aware setters swap too.
    ASSERT_EQ(DataMatrix::SetVariableDisplayType(m.get(), 1, kDisplayTypeLine), kStatusDone);
    EXPECT_EQ(m->rowDisplayTypes[1], kDisplayTypeLine);
    EXPECT_EQ(DataMatrix::GetVariableDisplayType(m.get(), 1), kDisplayTypeLine);
}

TEST(DataMatrix, CharacterColumns) {
    Matrix m = Make(3, 2);
    ASSERT_EQ(DataMatrix::SetColumnDataType(m.get(), 1, kDataTypeCharacter), kStatusDone);
    double x = 1.0;
    // The type passed in must match the type of the column; a number for a text column and text
    // for a number column are both refused.
    EXPECT_EQ(DataMatrix::SetValue(m.get(), &x, kDataTypeNumeric, 0, 1), kStatusRefused);
    EXPECT_EQ(DataMatrix::SetValue(m.get(), "text", kDataTypeCharacter, 0, 0), kStatusRefused);
    ASSERT_EQ(DataMatrix::SetValue(m.get(), "Ann", kDataTypeCharacter, 2, 1), kStatusDone);
    EXPECT_EQ(Take(DataMatrix::GetString(m.get(), 2, 1)), "Ann");
    EXPECT_EQ(Take(DataMatrix::GetCaseString(m.get(), 2, 1)), "Ann");
    // Reading text from a numeric column gives no string, which Take shows as "<null>".
    EXPECT_EQ(Take(DataMatrix::GetString(m.get(), 2, 0)), "<null>");
    double out = 0;
    EXPECT_EQ(DataMatrix::GetValue(m.get(), &out, 2, 1), kStatusRefused);
    // Row 3 is one past the last of three rows.
    EXPECT_EQ(DataMatrix::GetValue(m.get(), &out, 3, 0), kStatusRefused);
}

TEST(DataMatrix, TitlesUpToTheBlockLimit) {
    Matrix m = Make(1, 1);
    // With its terminating zero the longer string needs 65001 bytes and the shorter one exactly
    // 65000, which is the most a title may take.
    std::string fits(64999, 't'), over(65000, 't');
    EXPECT_EQ(DataMatrix::SetTitle(m.get(), fits.c_str(), kKindRow), kStatusDone);
    EXPECT_EQ(DataMatrix::SetTitle(m.get(), over.c_str(), kKindRow), kStatusRefused);
    // The refused title has not replaced the one stored before it.
    EXPECT_EQ(Take(DataMatrix::GetTitle(m.get(), kKindRow)).size(), 64999u);
    EXPECT_EQ(DataMatrix::SetTitle(m.get(), "x", 3), kStatusRefused);
    EXPECT_EQ(DataMatrix::SetTitle(m.get(), nullptr, kKindColumn), kStatusRefused);
}

// Row labels are allocated as a whole by the first SetLabel for a row, so 16250 rows is a limit on
// labels and not on the matrix: one with 16251 rows can be created but not labelled.
TEST(DataMatrix, RowLabelsAllocateOnFirstUseWithinTheLimit) {
    Matrix m = Make(16250, 1);
    EXPECT_EQ(DataMatrix::SetLabel(m.get(), "last", 16249, kKindRow), kStatusDone);
    EXPECT_EQ(m->rowLabelStatus, 2);
    // Setting the last label allocated the others too, and they read as not set.
    EXPECT_EQ(Take(DataMatrix::GetLabel(m.get(), 0, kKindRow)), "<null>");
    EXPECT_EQ(DataMatrix::SetLabel(m.get(), "out", 16250, kKindRow), kStatusRefused);

    Matrix big = Make(16251, 1);
    EXPECT_EQ(DataMatrix::SetLabel(big.get(), "first", 0, kKindRow), kStatusRefused);
    // The status tells the outcomes apart: 2 once labels exist, 1 after a refused allocation.
    EXPECT_EQ(big->rowLabelStatus, 1);
}

TEST(DataMatrix, VariableListsGrowByBlocks) {
    Matrix m = Make(2, 2);
    // The list grows by blocks of 128, so the 129th entry forces a second block and the capacity
    // becomes 256.
    for (int32_t v = 0; v < 129; ++v) ASSERT_EQ(DataMatrix::AddXVariable(m.get(), v), kStatusDone);
    EXPECT_EQ(m->xCapacity, 256);
    EXPECT_NE(m->xList.next, nullptr);
    EXPECT_EQ(DataMatrix::GetXVariable(m.get(), 128), 128);
    // Slot 200 lies within the capacity but is unused, and slot 256 lies beyond it. Both read as
    // -1, so a reader cannot tell the two cases apart.
    EXPECT_EQ(DataMatrix::GetXVariable(m.get(), 200), -1);
    EXPECT_EQ(DataMatrix::GetXVariable(m.get(), 256), -1);
    EXPECT_EQ(DataMatrix::XVariableCount(m.get()), 129);

    EXPECT_EQ(DataMatrix::AddXVariable(m.get(), -2), kStatusRefused);
    EXPECT_EQ(DataMatrix::AddYVariable(m.get(), -1), kStatusRefused);
    // Only the z list takes -2, which marks a slot of a group as deliberately empty. In the x list
    // the same value is refused.
    EXPECT_EQ(DataMatrix::AddZVariable(m.get(), -2), kStatusDone);
    EXPECT_EQ(DataMatrix::SetXVariable(m.get(), 300, 1), kStatusRefused);

    // Clearing drops the added block and goes back to the first one, with its slots unset again.
    DataMatrix::ClearXVariables(m.get());
    EXPECT_EQ(m->xCapacity, 128);
    EXPECT_EQ(m->xList.next, nullptr);
    EXPECT_EQ(DataMatrix::XVariableCount(m.get()), 0);
    EXPECT_EQ(DataMatrix::GetXVariable(m.get(), 0), -1);
    EXPECT_EQ(DataMatrix::XVariableCount(nullptr), -1);
}

TEST(DataMatrix, GroupCounts) {
    Matrix m = Make(2, 8);
    for (int32_t v = 0; v < 5; ++v) DataMatrix::AddZVariable(m.get(), v);
    EXPECT_EQ(DataMatrix::GroupCount(m.get()), -1);  // group flag off
    DataMatrix::SetGroupFlag(m.get(), 1);
    DataMatrix::SetSeriesPerGroup(m.get(), 3);
    // Five variables at three per group need two groups, the second only partly filled.
    EXPECT_EQ(DataMatrix::GroupCount(m.get()), 2);
    // Group 1 covers slots 3 to 5. Slot 5 still holds -1, and only -2 is left out of the count.
    EXPECT_EQ(DataMatrix::GroupVariableCount(m.get(), 1), 3);  // the unused sixth slot counts
    // Keeps the first two slots of group 1 and fills the rest with -2: 1 * 3 + 2 makes slot 5 the
    // first one filled, and slot 4 keeps its variable.
    ASSERT_EQ(DataMatrix::PadGroupVariables(m.get(), 1, 2), kStatusDone);
    EXPECT_EQ(DataMatrix::GetZVariable(m.get(), 5), -2);
    EXPECT_EQ(DataMatrix::GetZVariable(m.get(), 4), 4);
    // Padding writes beyond the used part of the list without raising the count, so the number of
    // groups is not affected.
    EXPECT_EQ(DataMatrix::ZVariableCount(m.get()), 5);
    EXPECT_EQ(DataMatrix::GroupVariableCount(m.get(), 1), 2);
    EXPECT_EQ(DataMatrix::GroupVariableCount(m.get(), 2), -1);
    EXPECT_EQ(DataMatrix::SetSeriesPerGroup(m.get(), -1), kStatusRefused);
    // Zero is accepted as a value, unlike -1, but no groups can be formed with it and the count
    // answers -1.
    DataMatrix::SetSeriesPerGroup(m.get(), 0);
    EXPECT_EQ(DataMatrix::GroupCount(m.get()), -1);
}

TEST(DataMatrix, GroupTable) {
    Matrix m = Make(2, 2);
    EXPECT_EQ(DataMatrix::AllocGroups(m.get(), 6500), kStatusDone);
    EXPECT_EQ(DataMatrix::AllocGroups(m.get(), 6501), kStatusRefused);
    // A new allocation replaces the table, so the size of 6500 is gone and slot 2 is refused
    // below.
    ASSERT_EQ(DataMatrix::AllocGroups(m.get(), 2), kStatusDone);
    EXPECT_EQ(DataMatrix::SetGroupEntry(m.get(), 0, 7, "seven"), kStatusRefused);  // flag off
    DataMatrix::SetGroupFlag(m.get(), 1);
    EXPECT_EQ(DataMatrix::SetGroupEntry(m.get(), 1, 7, "seven"), kStatusDone);
    EXPECT_EQ(DataMatrix::SetGroupEntry(m.get(), 2, 8, "eight"), kStatusRefused);
    // Labels are looked up by group number and not by slot: the entry sits in slot 1 and is found
    // as 7.
    EXPECT_EQ(Take(DataMatrix::GetGroupLabel(m.get(), 7)), "seven");
    EXPECT_EQ(Take(DataMatrix::GetGroupLabel(m.get(), 8)), "<null>");
    DataMatrix::FreeGroups(m.get());
    EXPECT_EQ(m->groupCount, 0);
    EXPECT_EQ(Take(DataMatrix::GetGroupLabel(m.get(), 7)), "<null>");
}

TEST(DataMatrix, OutliersChainBlocksAndCountExtremesApart) {
    Matrix m = Make(2, 2);
    // Seventeen entries are one more than a block of 16 holds. Those at 0, 4, 8, 12 and 16 are
    // extremes, which makes 5 extremes and 12 others.
    for (int32_t i = 0; i < 17; ++i)
        ASSERT_EQ(DataMatrix::AddOutlier(m.get(), i, 0, i % 4 == 0 ? kOutlierExtreme : 1, i * 1.5, nullptr),
                  kStatusDone);
    EXPECT_EQ(m->outlierCapacity, 32);
    EXPECT_NE(m->outlierBlocks->next, nullptr);
    EXPECT_EQ(DataMatrix::ExtremeCount(m.get()), 5);
    EXPECT_EQ(DataMatrix::OutlierCount(m.get()), 12);
    int32_t catnum = 0, grpnum = 0;
    int16_t outflg = 0;
    double value = 0;
    // Starts as "x" so that the empty string expected later shows that GetOutlier wrote to the
    // buffer.
    char label[kLabelBufferSize] = "x";
    ASSERT_EQ(DataMatrix::GetOutlier(m.get(), 16, &catnum, &grpnum, &outflg, &value, label), kStatusDone);
    EXPECT_EQ(catnum, 16);
    EXPECT_EQ(outflg, kOutlierExtreme);
    EXPECT_EQ(value, 24.0);
    EXPECT_STREQ(label, "");
    // An unused slot of the block reads as unset; past the capacity nothing is read.
    ASSERT_EQ(DataMatrix::GetOutlier(m.get(), 20, &catnum, &grpnum, &outflg, &value, label), kStatusDone);
    EXPECT_EQ(catnum, -1);
    EXPECT_EQ(DataMatrix::GetOutlier(m.get(), 32, &catnum, &grpnum, &outflg, &value, label), kStatusRefused);
}

// Twenty characters are stored in full and the twenty-first is dropped without a refusal. The
// calls also show that GetOutlier accepts null for values the caller does not want.
TEST(DataMatrix, OutlierLabelsAreCutAtTwentyCharacters) {
    Matrix m = Make(1, 1);
    DataMatrix::AddOutlier(m.get(), 0, 0, 1, 0.0, "12345678901234567890");
    DataMatrix::AddOutlier(m.get(), 0, 0, 1, 0.0, "123456789012345678901");
    char label[kLabelBufferSize];
    DataMatrix::GetOutlier(m.get(), 0, nullptr, nullptr, nullptr, nullptr, label);
    EXPECT_STREQ(label, "12345678901234567890");
    DataMatrix::GetOutlier(m.get(), 1, nullptr, nullptr, nullptr, nullptr, label);
    EXPECT_STREQ(label, "12345678901234567890");
}

TEST(DataMatrix, CaseWeightsRefuseATransposedMatrix) {
    Matrix m = Make(130, 2);
    EXPECT_EQ(DataMatrix::SetCaseWeightStatus(m.get(), 2), kStatusRefused);  // no weights yet
    // The first weight allocates blocks for all 130 rows: one block of 128 is too small, so the
    // capacity is 256. Rows without a weight of their own read as 1.0.
    ASSERT_EQ(DataMatrix::SetCaseWeight(m.get(), 129, 4.0), kStatusDone);
    EXPECT_EQ(m->caseWeightCapacity, 256);
    EXPECT_EQ(DataMatrix::GetCaseWeightStatus(m.get()), 2);
    double w = 0;
    ASSERT_EQ(DataMatrix::GetCaseWeight(m.get(), 0, &w), kStatusDone);
    EXPECT_EQ(w, 1.0);
    ASSERT_EQ(DataMatrix::GetCaseWeight(m.get(), 129, &w), kStatusDone);
    EXPECT_EQ(w, 4.0);
    // Row 130 would fit into the allocated blocks, but the limit is the number of rows and not the
    // capacity.
    EXPECT_EQ(DataMatrix::GetCaseWeight(m.get(), 130, &w), kStatusRefused);
    EXPECT_EQ(DataMatrix::SetCaseWeightStatus(m.get(), 0), kStatusRefused);
    EXPECT_EQ(DataMatrix::SetCaseWeightStatus(m.get(), 4), kStatusDone);
    ASSERT_EQ(DataMatrix::SetTransposeStatus(m.get(), kTransposed), kStatusDone);
    // Weights belong to the rows, and once the rows are variables they can be neither read nor
    // set. They are still kept, as the copy test further down shows.
    EXPECT_EQ(DataMatrix::GetCaseWeight(m.get(), 129, &w), kStatusRefused);
    EXPECT_EQ(DataMatrix::SetCaseWeight(m.get(), 1, 2.0), kStatusRefused);
}

// Case weights set row by row read back in any order, and again after a copy.
TEST(DataMatrix, CaseWeightsInEveryOrder) {
    // At 128 weights a block, 700 rows need six blocks, so reading has to cross several block
    // borders.
    constexpr int32_t kRows = 700;
    Matrix m = Make(kRows, 1);
    for (int32_t r = 0; r < kRows; ++r) ASSERT_EQ(DataMatrix::SetCaseWeight(m.get(), r, r + 0.5), kStatusDone);
    Matrix copy(DataMatrix::Copy(m.get()));
    ASSERT_NE(copy, nullptr);
    for (const DataMatrix* matrix : {m.get(), copy.get()}) {
        for (int32_t i = 0; i < kRows; ++i) {
            // Jumps back and forth between blocks: the first rows read are 0, 698, 262, 696 and
            // 524. A reader that remembers its last position must cope with steps in both
            // directions.
            int32_t r = i % 2 ? kRows - 1 - i : i * 131 % kRows;
            double w = 0;
            ASSERT_EQ(DataMatrix::GetCaseWeight(matrix, r, &w), kStatusDone);
            ASSERT_EQ(w, r + 0.5) << r;
        }
    }
}

TEST(DataMatrix, ControlCategories) {
    Matrix m = Make(2, 3);
    DataMatrix::SetControlCategoryCount(m.get(), 3);
    EXPECT_EQ(DataMatrix::SetControlCategory(m.get(), 3, 9.0, "three"), kStatusRefused);
    ASSERT_EQ(DataMatrix::SetControlCategory(m.get(), 1, 9.0, "one"), kStatusDone);
    // Each category starts with its own index as value, so setting category 1 leaves 0 and 2 on
    // either side.
    EXPECT_EQ(m->categoryValues[0], 0.0);
    EXPECT_EQ(m->categoryValues[1], 9.0);
    EXPECT_EQ(m->categoryValues[2], 2.0);
    EXPECT_EQ(Take(DataMatrix::GetControlCategoryLabel(m.get(), 1)), "one");
    EXPECT_EQ(Take(DataMatrix::GetControlCategoryLabel(m.get(), 2)), "<null>");
    // The arrays are sized by the count, which then stays.
    EXPECT_EQ(DataMatrix::SetControlCategoryCount(m.get(), 5), kStatusRefused);
    ASSERT_EQ(DataMatrix::SetControlStatus(m.get(), 0), kStatusDone);
    // Status 0 switches the categories off: the count answers -1, setting is refused and labels
    // read as not set, even though category 1 was filled before.
    EXPECT_EQ(DataMatrix::GetControlCategoryCount(m.get()), -1);
    EXPECT_EQ(DataMatrix::SetControlCategory(m.get(), 0, 1.0, "zero"), kStatusRefused);
    EXPECT_EQ(Take(DataMatrix::GetControlCategoryLabel(m.get(), 1)), "<null>");
}

// 8125 values of 8 bytes make 65000 bytes and 8126 make 65008. The limit shows at the first
// SetControlCategory, which allocates the arrays, and not when the count is given.
TEST(DataMatrix, ControlCategoryArraysWithinTheLimit) {
    Matrix m = Make(1, 1);
    DataMatrix::SetControlCategoryCount(m.get(), 8126);
    EXPECT_EQ(DataMatrix::SetControlCategory(m.get(), 0, 1.0, "a"), kStatusRefused);
    Matrix n = Make(1, 1);
    DataMatrix::SetControlCategoryCount(n.get(), 8125);
    EXPECT_EQ(DataMatrix::SetControlCategory(n.get(), 8124, 1.0, "a"), kStatusDone);
}

TEST(DataMatrix, ControlAndNameVariables) {
    Matrix m = Make(2, 3);
    EXPECT_EQ(DataMatrix::SetControlVariable(m.get(), 3), kStatusRefused);
    ASSERT_EQ(DataMatrix::SetControlVariable(m.get(), 2), kStatusDone);
    // Choosing a control variable resets the control status to 0, whereas choosing a name variable
    // leaves the name status at 2. Callers that want another control status must set it
    // afterwards.
    EXPECT_EQ(m->controlStatus, 0);
    DataMatrix::SetNameStatus(m.get(), 2);
    ASSERT_EQ(DataMatrix::SetNameVariable(m.get(), 1), kStatusDone);
    EXPECT_EQ(m->nameStatus, 2);
    EXPECT_EQ(DataMatrix::SetNameStatus(m.get(), 3), kStatusRefused);
}

// A matrix with something in every part, for the copy.
Matrix Filled() {
    Matrix m = Make(3, 3);
    DataMatrix* p = m.get();
    p->systemMissing = -9.0;
    DataMatrix::SetTitle(p, "cols", kKindColumn);
    DataMatrix::SetLabel(p, "row one", 1, kKindRow);
    DataMatrix::SetLabel(p, "col two", 2, kKindColumn);
    DataMatrix::SetCaseWeight(p, 2, 3.5);
    DataMatrix::SetCaseWeightLabel(p, "weight");
    DataMatrix::SetCellWeight(p, 0.5, 1, 1);
    // Each cell holds ten times its row plus its column, so a value copied to the wrong place
    // shows; cell (2, 1) holds 21.
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 3; ++c) SetNumber(p, r, c, r * 10.0 + c);
    DataMatrix::AddXVariable(p, 2);
    DataMatrix::AddYVariable(p, 0);
    // The flag comes before SetGroupEntry, which needs it, and the series count comes before the
    // padding, which finds its slots by it.
    DataMatrix::SetGroupFlag(p, 1);
    DataMatrix::SetSeriesPerGroup(p, 3);
    DataMatrix::AddZVariable(p, 0);
    DataMatrix::AddZVariable(p, 1);
    DataMatrix::PadGroupVariables(p, 0, 2);  // slot 2 becomes -2 beyond zCount
    DataMatrix::AllocGroups(p, 1);
    DataMatrix::SetGroupEntry(p, 0, 4, "group four");
    DataMatrix::AddOutlier(p, 1, 4, 2, 99.0, "far out");
    DataMatrix::SetControlCategoryCount(p, 2);
    DataMatrix::SetControlCategory(p, 1, 5.0, "five");
    DataMatrix::SetDisplayType(p, 0, kDisplayTypeArea, kKindRow);
    // Given a value other than the default, so that the copy test can tell that this field is left
    // behind.
    m->missingIndex = 3;
    return m;
}

TEST(DataMatrix, CopyIsDeepAndKeepsTheZListSlotBySlot) {
    Matrix from = Filled();
    Matrix copy(DataMatrix::Copy(from.get()));
    ASSERT_NE(copy, nullptr);
    DataMatrix* c = copy.get();
    EXPECT_EQ(c->systemMissing, -9.0);
    EXPECT_EQ(Take(DataMatrix::GetTitle(c, kKindColumn)), "cols");
    EXPECT_EQ(Take(DataMatrix::GetLabel(c, 1, kKindRow)), "row one");
    EXPECT_EQ(Take(DataMatrix::GetLabel(c, 2, kKindColumn)), "col two");
    double v = 0;
    DataMatrix::GetCaseWeight(c, 2, &v);
    EXPECT_EQ(v, 3.5);
    EXPECT_EQ(Take(DataMatrix::GetCaseWeightLabel(c)), "weight");
    DataMatrix::GetCellWeight(c, &v, 1, 1);
    EXPECT_EQ(v, 0.5);
    DataMatrix::GetValue(c, &v, 2, 1);
    EXPECT_EQ(v, 21.0);
    EXPECT_EQ(DataMatrix::GetXVariable(c, 0), 2);
    EXPECT_EQ(DataMatrix::GetYVariable(c, 0), 0);
    EXPECT_EQ(DataMatrix::ZVariableCount(c), 2);
    // Slot 2 lies past the count of 2, so a copy that stopped at the count would lose the -2, and
    // group 0 would seem to have three variables.
    EXPECT_EQ(DataMatrix::GetZVariable(c, 2), -2);
    EXPECT_EQ(DataMatrix::GroupVariableCount(c, 0), 2);
    EXPECT_EQ(Take(DataMatrix::GetGroupLabel(c, 4)), "group four");
    EXPECT_EQ(DataMatrix::ExtremeCount(c), 1);
    EXPECT_EQ(Take(DataMatrix::GetControlCategoryLabel(c, 1)), "five");
    EXPECT_EQ(c->categoryValues[1], 5.0);
    EXPECT_EQ(DataMatrix::GetDisplayType(c, 0, kKindRow), kDisplayTypeArea);
    EXPECT_EQ(c->missingIndex, -1);  // not copied
    // The title text matched above, but it must be a separate block: both matrices are destroyed
    // at the end of the test and each releases its own.
    EXPECT_NE(c->columnTitle, from->columnTitle);
}

// GetCaseWeight and SetCaseWeight both refuse a transposed matrix, so a copy made through them
// would lose the weights. To read them back, the copy has to be turned to the untransposed state
// first.
TEST(DataMatrix, CopyOfATransposedMatrixKeepsItsCaseWeights) {
    Matrix from = Make(2, 2);
    DataMatrix::SetCaseWeight(from.get(), 1, 6.0);
    ASSERT_EQ(DataMatrix::SetTransposeStatus(from.get(), kTransposed), kStatusDone);
    Matrix copy(DataMatrix::Copy(from.get()));
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(DataMatrix::SetTransposeStatus(copy.get(), kNotTransposed), kStatusDone);
    double w = 0;
    ASSERT_EQ(DataMatrix::GetCaseWeight(copy.get(), 1, &w), kStatusDone);
    EXPECT_EQ(w, 6.0);
}

// Counts the blocks in use in pool "KQ". The tests compare it before and after a failure, so
// blocks of matrices that stay alive cancel out.
int32_t LiveKqBlocks() { return hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("KQ")); }

// Every allocation of a deep copy may fail: the copy is then null and leaves no block.
TEST(DataMatrix, CopyUnderEachAllocationFailureLeavesNothingBehind) {
    Matrix from = Filled();
    int32_t before = LiveKqBlocks();
    bool succeeded = false;
    // Lets n allocations succeed and fails from the next one on, so each round gets one allocation
    // further until a copy succeeds. The bound of 200 only ends the loop if that does not happen,
    // and the check after the loop then reports it.
    for (int32_t n = 0; n < 200 && !succeeded; ++n) {
        hostsvc::HeapSetAllocFailAfter(n);
        DataMatrix* copy = DataMatrix::Copy(from.get());
        // Switched off at once, before Destroy and the messages of the test framework run.
        hostsvc::HeapSetAllocFailAfter(-1);
        succeeded = copy != nullptr;
        // Takes null in the failing rounds. In the round that succeeds it releases the copy, so
        // the same block count must hold there too.
        DataMatrix::Destroy(copy);
        EXPECT_EQ(LiveKqBlocks(), before) << "failing after " << n << " allocations";
    }
    EXPECT_TRUE(succeeded);
}

TEST(DataMatrix, FailedMultiBlockAllocationsKeepTheMatrixConsistent) {
    Matrix m = Make(300, 2);
    int32_t before = LiveKqBlocks();
    // 300 rows at 128 a block need three blocks, and two of them are granted. The two must be
    // given back, and pointer, capacity and status must look as if nothing had been tried.
    hostsvc::HeapSetAllocFailAfter(2);  // the third of three case-weight blocks fails
    EXPECT_EQ(DataMatrix::SetCaseWeight(m.get(), 5, 2.0), kStatusRefused);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(m->caseWeights, nullptr);
    EXPECT_EQ(m->caseWeightCapacity, 0);
    EXPECT_EQ(m->caseWeightStatus, 0);
    EXPECT_EQ(LiveKqBlocks(), before);

    // At 16 rows a block, 300 rows take 19 blocks, so the failure falls in the middle of the chain
    // and ten blocks have to be released.
    hostsvc::HeapSetAllocFailAfter(10);  // 300 rows take 19 cell-weight blocks
    EXPECT_EQ(DataMatrix::SetCellWeight(m.get(), 2.0, 5, 1), kStatusRefused);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(m->columnStore[1].cellWeights, nullptr);
    EXPECT_EQ(m->columnStore[1].cellWeightCapacity, 0);
    EXPECT_EQ(LiveKqBlocks(), before);

    DataMatrix::SetTitle(m.get(), "kept", kKindRow);
    // The failure lasts until it is switched off, so it hits both the title and the outlier below.
    hostsvc::HeapSetAllocFailAfter(0);
    EXPECT_EQ(DataMatrix::SetTitle(m.get(), "lost", kKindRow), kStatusRefused);
    EXPECT_EQ(DataMatrix::AddOutlier(m.get(), 0, 0, 1, 1.0, nullptr), kStatusRefused);
    hostsvc::HeapSetAllocFailAfter(-1);
    // The new title must be allocated before the old one is released; the other way round, a
    // failure would leave no title.
    EXPECT_EQ(Take(DataMatrix::GetTitle(m.get(), kKindRow)), "kept");
    EXPECT_EQ(m->outlierEntryCount, 0);

    // Fails the first, second and third allocation of Create in turn; each time the answer must be
    // null and not a half-built matrix.
    for (int32_t n = 0; n < 3; ++n) {
        hostsvc::HeapSetAllocFailAfter(n);
        EXPECT_EQ(DataMatrix::Create(300, 2), nullptr) << n;
        hostsvc::HeapSetAllocFailAfter(-1);
    }
}

// A null matrix is answered according to the kind of result: refused for a status, -1 for a count
// and null for a pointer. Dump returns 0, and Destroy does nothing.
TEST(DataMatrix, NullMatrixAnswers) {
    double v = 0;
    EXPECT_EQ(DataMatrix::GetValue(nullptr, &v, 0, 0), kStatusRefused);
    EXPECT_EQ(DataMatrix::GetTransposeStatus(nullptr), -1);
    EXPECT_EQ(DataMatrix::OutlierCount(nullptr), -1);
    EXPECT_EQ(DataMatrix::GetLabel(nullptr, 0, kKindColumn), nullptr);
    EXPECT_EQ(DataMatrix::Copy(nullptr), nullptr);
    EXPECT_EQ(DataMatrix::Dump(nullptr), 0);
    DataMatrix::Destroy(nullptr);
}

}  // namespace
