// The current-matrix access layer: counts, walks by series, category, layer and case,
// the outlier walk, labels and the data functions built on it.
#include "model/current_matrix.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matrix_fixture.h"

namespace {

using namespace model;
using model_test::CurrentMatrix;
using model_test::SetNumber;
using model_test::Take;

// A 5-row, 4-column matrix with cell (r, c) = 10r + c.
DataMatrix* Grid() {
    // With fewer than 10 columns, the last digit of a cell is its column and the rest its row: 42
    // is row 4, column 2. Later tests read positions straight off the values.
    DataMatrix* m = DataMatrix::Create(5, 4);
    for (int32_t r = 0; r < 5; ++r)
        for (int32_t c = 0; c < 4; ++c) SetNumber(m, r, c, r * 10.0 + c);
    return m;
}

TEST(CurrentMatrix, NothingCurrent) {
    // Puts the layer in its empty state. The calls below must then answer with a neutral result:
    // -1 for counts and cursors, an end code for walks, null for a name, 1.0 for a weight and 0
    // for matching rows.
    DmSetCurrentMatrix(nullptr);
    double v = 0;
    EXPECT_EQ(DmCaseCount(), -1);
    EXPECT_EQ(DmSeriesCount(), -1);
    EXPECT_EQ(DmTotalDimensionCount(), -1);
    EXPECT_EQ(DmNextX(), -1);
    EXPECT_EQ(DmFirstLayer(), -1);
    EXPECT_EQ(DmNextCaseValue(0, &v), kEndOfCases);
    EXPECT_EQ(DmNextCasePair(0, &v, 1, &v), kEndOfCases);
    // With no matrix there is nothing to write, so null output pointers are accepted here.
    EXPECT_EQ(DmNextOutlier(nullptr, nullptr, nullptr, nullptr, nullptr), kEndOfOutliers);
    EXPECT_EQ(DmGetVariableName(0), nullptr);
    EXPECT_EQ(DmIsTransposed(), -1);
    EXPECT_EQ(DmGetCaseCursor(), -1);
    EXPECT_EQ(DataCaseWeight(2), 1.0);
    EXPECT_EQ(DataCountMatchingRows(kDisplayTypeBar), 0);
    // These return nothing to check; the test only asks that they come back with no matrix set.
    DmResetCaseCursor();
    DmClearSeriesList();
    DmReleaseCurrent();
}

TEST(CurrentMatrix, CaseDataHasNoSeriesOrCategories) {
    CurrentMatrix current(Grid());
    DmAddXVariable(1);
    DmAddYVariable(0);
    EXPECT_EQ(DmSeriesCount(), 1);
    EXPECT_EQ(DmCategoryCount(), 1);
    EXPECT_EQ(DmVariableCountChecked(), 4);
    // A control variable turns the matrix into case data. The series, category and checked
    // variable counts then give -1, though the X and Y lists are still filled, while the unchecked
    // DmVariableCount goes on answering 4.
    ASSERT_EQ(DataMatrix::SetControlVariable(DmGetCurrentMatrix(), 0), kStatusDone);
    EXPECT_EQ(DmSeriesCount(), -1);
    EXPECT_EQ(DmCategoryCount(), -1);
    EXPECT_EQ(DmVariableCountChecked(), -1);
    EXPECT_EQ(DmVariableCount(), 4);
    EXPECT_EQ(DmTotalDimensionCount(), 2);
}

TEST(CurrentMatrix, WalksStopAtTheEndWithoutMovingTheCursor) {
    CurrentMatrix current(Grid());
    for (int32_t v : {2, 0, 3}) DmAddXVariable(v);
    DmResetSeriesCursor();
    // DmNextSeries, DmNextX and DmNextRow advance one shared cursor over the X list, so the three
    // different calls return its entries 2, 0 and 3 in turn. Mixing them in nested loops would
    // skip entries.
    EXPECT_EQ(DmNextSeries(), 2);
    EXPECT_EQ(DmNextX(), 0);
    EXPECT_EQ(DmNextRow(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(DmNextX(), -1);
    // The cursor rests at the list length however often the end is hit. That is why an entry added
    // afterwards is the next one returned.
    EXPECT_EQ(DmGetCurrentMatrix()->xCursor, 3);
    DmAddXVariable(1);  // the walk goes on from where it stopped
    EXPECT_EQ(DmNextX(), 1);
}

TEST(CurrentMatrix, TransposedSeriesAreTheYList) {
    CurrentMatrix current(Grid());
    DmAddXVariable(1);
    DmAddYVariable(3);
    DmAddYVariable(4);
    ASSERT_EQ(DmSetTransposeStatus(kTransposed), kStatusDone);
    EXPECT_EQ(DmIsTransposed(), kTransposed);
    // Transposing swaps the roles of the lists: the two Y entries become the series and the single
    // X entry the category. The lists themselves stay as they were filled.
    EXPECT_EQ(DmSeriesCount(), 2);
    EXPECT_EQ(DmCategoryCount(), 1);
    EXPECT_EQ(DmNextSeries(), 3);
    // The reset must act on the Y cursor here, since that is the one the series walk moved; 3 is
    // therefore returned a second time.
    DmResetSeriesCursor();
    EXPECT_EQ(DmGetCurrentMatrix()->yCursor, 0);
    EXPECT_EQ(DmNextSeries(), 3);
    EXPECT_EQ(DmNextSeries(), 4);
    EXPECT_EQ(DmNextSeries(), -1);
    EXPECT_EQ(DmNextCategory(), 1);
    double v = 0;
    // The arguments are case, then variable. Transposed, the case picks the column and the
    // variable the row, so (2, 4) reads 10 * 4 + 2 = 42.
    ASSERT_EQ(DmGetValue(2, 4, &v), kStatusDone);  // row 4, column 2
    EXPECT_EQ(v, 42.0);
    // Cases are counted along the 4 columns now, not the 5 rows.
    EXPECT_EQ(DmCaseCount(), 4);
    // Adding to and clearing the series list follow the transpose status as well: the Y list grows
    // to 3 and is then emptied, and the X list keeps its one entry.
    DmAddSeriesVariable(0);
    EXPECT_EQ(DataMatrix::YVariableCount(DmGetCurrentMatrix()), 3);
    DmClearSeriesList();
    EXPECT_EQ(DataMatrix::YVariableCount(DmGetCurrentMatrix()), 0);
    EXPECT_EQ(DataMatrix::XVariableCount(DmGetCurrentMatrix()), 1);
}

TEST(CurrentMatrix, LayersByGroup) {
    CurrentMatrix current(Grid());
    // The group size has to be set before any group variable can be added.
    EXPECT_EQ(DmAddGroupVariable(0), kStatusRefused);  // no groups yet
    ASSERT_EQ(DmSetSeriesPerGroup(3), kStatusDone);
    // Six variables at 3 a group make two groups, 10 to 12 and 13 to 15.
    for (int32_t v = 10; v < 16; ++v) ASSERT_EQ(DmAddGroupVariable(v), kStatusDone);
    EXPECT_EQ(DmGroupCount(), 2);
    EXPECT_EQ(DmCellCount(), 2);
    EXPECT_EQ(DmGetSeriesPerGroup(), 3);
    DmResetLayerCursor();
    // Each call returns the first variable of a group and moves on to the next group, so the
    // answers are 10, 13 and then -1, with the variables in between passed over.
    EXPECT_EQ(DmFirstLayer(), 10);
    EXPECT_EQ(DmFirstLayer(), 13);
    EXPECT_EQ(DmFirstLayer(), -1);
    // This reset covers the layer cursor too, so the walk by single layers starts again at 10.
    DmResetRowColumnLayerCursors();
    EXPECT_EQ(DmNextLayer(), 10);
    // Clearing drops the group size along with the entries; it must be set again before new group
    // variables are added.
    DmClearGroups();
    EXPECT_EQ(DmGetSeriesPerGroup(), -1);
    EXPECT_EQ(DmNextZ(), -1);
}

TEST(CurrentMatrix, CaseWalks) {
    CurrentMatrix current(Grid());
    double a = 0, b = 0, c = 0;
    DmResetCaseCursor();
    ASSERT_EQ(DmNextCaseValue(2, &a), kStatusDone);
    EXPECT_EQ(a, 2.0);
    // The cursor is shared by the different case readers: the single value took case 0, so this
    // reads case 1, and 10 + 11 + 13 = 34.
    ASSERT_EQ(DmNextCaseTriple(0, &a, 1, &b, 3, &c), kStatusDone);
    EXPECT_EQ(a + b + c, 10.0 + 11.0 + 13.0);
    // Column 9 does not exist. The call is refused and the cursor stays at 2, so the case is not
    // lost to the next reader.
    EXPECT_EQ(DmNextCaseTriple(0, &a, 9, &b, 3, &c), kStatusRefused);
    EXPECT_EQ(DmGetCaseCursor(), 2);
    // DmNextCaseValues is given no length, so the array needs room for one value per column.
    double row[4];
    ASSERT_EQ(DmNextCaseValues(row), kStatusDone);
    EXPECT_EQ(row[3], 23.0);
    EXPECT_EQ(DmNextCaseValue(0, &a), kStatusDone);
    // The second call reads case 4, the last one, hence 40.0. The cursor then stands at 5, the row
    // count, and a further call leaves it there.
    EXPECT_EQ(DmNextCaseValue(0, &a), kStatusDone);
    EXPECT_EQ(a, 40.0);
    EXPECT_EQ(DmNextCaseValue(0, &a), kEndOfCases);
    EXPECT_EQ(DmGetCaseCursor(), 5);
}

TEST(CurrentMatrix, CasePairsByPhysicalColumn) {
    CurrentMatrix current(Grid());
    double a = 0, b = 0;
    // The outputs follow the order of the arguments, not of the columns: a gets column 3 and b
    // column 0.
    ASSERT_EQ(DmNextCasePair(3, &a, 0, &b), kStatusDone);
    EXPECT_EQ(a, 3.0);
    EXPECT_EQ(b, 0.0);
    // Unlike DmNextCaseTriple, a bad column here gives the end code and not a refusal, so a loop
    // cannot tell it from the real end. The cursor does not move.
    EXPECT_EQ(DmNextCasePair(-1, &a, 0, &b), kEndOfCases);  // a column outside the matrix
    EXPECT_EQ(DmNextCasePair(0, &a, 4, &b), kEndOfCases);
    EXPECT_EQ(DmGetCaseCursor(), 1);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(DmNextCasePair(0, &a, 1, &b), kStatusDone);
    EXPECT_EQ(DmNextCasePair(0, &a, 1, &b), kEndOfCases);
}

// A walk over many blocks of rows reads every pair, whichever pair of columns it takes, wherever
// the cursor was set back to and whatever was stored since the last read.
TEST(CurrentMatrix, CasePairsAcrossBlocksAndChangingPairs) {
    // Three full blocks and a partly filled fourth: 3 * 128 + 7 = 391 rows.
    constexpr int32_t kRows = 3 * kValuesPerBlock + 7;
    DataMatrix* m = DataMatrix::Create(kRows, 3);
    CurrentMatrix current(m);
    for (int32_t r = 0; r < kRows; ++r)
        for (int32_t c = 0; c < 3; ++c) SetNumber(m, r, c, r * 10.0 + c);
    double a = 0, b = 0;
    int32_t wrong = 0;
    for (int32_t r = 0; r < kRows; ++r) {
        // Row 0 reads columns 2 and 0, row 1 columns 0 and 1, row 3 columns 2 and 1, and row 5
        // column 0 twice. A reader that keeps the blocks of the previous pair would return values
        // of the wrong column.
        const int32_t c1 = r % 3 == 0 ? 2 : 0, c2 = r % 5 == 0 ? 0 : 1;  // the pair changes now and then
        wrong += DmNextCasePair(c1, &a, c2, &b) != kStatusDone || a != r * 10.0 + c1 || b != r * 10.0 + c2;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(DmNextCasePair(0, &a, 1, &b), kEndOfCases);
    EXPECT_EQ(DmGetCaseCursor(), kRows);

    DmResetCaseCursor();
    ASSERT_EQ(DmNextCasePair(0, &a, 1, &b), kStatusDone);
    // Case 1 lies in the block that the read of case 0 has just used. The next read must give -5
    // and not the 11 that stood there, so a reader may not keep copied values across a store.
    SetNumber(m, 1, 1, -5);  // stored after the block was read
    // An output that is not wanted may be null; the case is still read and the cursor advances.
    ASSERT_EQ(DmNextCasePair(0, nullptr, 1, &b), kStatusDone);
    EXPECT_EQ(b, -5.0);
    EXPECT_EQ(DmNextCasePair(0, &a, 3, &b), kEndOfCases);  // a column outside the matrix, inside the run's rows
    EXPECT_EQ(DmGetCaseCursor(), 2);
}

// A walk over a list of many blocks reads every slot, also after the list was walked, cleared
// and filled again (a slot of its last block read first), and when the cursor goes back.
TEST(CurrentMatrix, WalksOverManyBlocksOfAList) {
    constexpr int32_t kEntries = 3 * kVarListBlockSlots + 9;
    CurrentMatrix current(DataMatrix::Create(kEntries, 2));
    // The second filling shifts each slot by 5, modulo kEntries, so no slot holds what it held
    // before: slot 0 goes from 0 to 5. A stale block from the first filling would show up as a
    // wrong entry.
    const auto entry = [](int32_t i, int32_t offset) { return (i * 7 + offset) % kEntries; };
    for (const int32_t offset : {0, 5}) {
        DmClearYList();
        for (int32_t i = 0; i < kEntries - offset; ++i) ASSERT_EQ(DmAddYVariable(entry(i, offset)), kStatusDone);
        // Reading the last slot directly puts the list's latest access in its last block. The walk
        // that follows has to find its way back to the first one.
        const int32_t last = kEntries - offset - 1;  // read first, in the last block
        EXPECT_EQ(DataMatrix::GetYVariable(DmGetCurrentMatrix(), last), entry(last, offset));
        // The second pass starts with the cursor at the end of the list, so the reset itself must
        // send the walk back over several blocks.
        for (int pass = 0; pass < 2; ++pass) {
            DmResetCategoryCursor();
            int32_t wrong = 0;
            for (int32_t i = 0; i < kEntries - offset; ++i) wrong += DmNextCategory() != entry(i, offset);
            EXPECT_EQ(wrong, 0) << "offset " << offset << ", pass " << pass;
            EXPECT_EQ(DmNextCategory(), -1);
        }
    }
}

// A variable's reader answers what DmGetValue answers, cell by cell, in any order of cases, for
// numeric and character columns, variables and cases outside the matrix, either transpose status,
// and sees a value stored after it read the value's block.
TEST(CurrentMatrix, VariableReaderReadsWhatGetValueReads) {
    constexpr int32_t kRows = 2 * kValuesPerBlock + 5;
    DataMatrix* m = DataMatrix::Create(kRows, 3);
    CurrentMatrix current(m);
    for (int32_t r = 0; r < kRows; ++r)
        for (int32_t c = 0; c < 3; ++c) SetNumber(m, r, c, r * 10.0 + c);
    // Two cases outside the rows come first, then an upward run by 3 and a downward run by 50, so
    // one reader has to change blocks in both directions.
    std::vector<int32_t> cases = {-1, kRows, 0};
    for (int32_t r = 0; r < kRows; r += 3) cases.push_back(r);
    for (int32_t r = kRows - 1; r >= 0; r -= 50) cases.push_back(r);
    const auto compare = [&](const char* setting) {
        // Runs over -1 to 4 and then jumps from 4 straight to kRows. With 3 columns, 3 and 4 are
        // already outside; transposed they are rows and lie inside, while -1 and kRows are outside
        // either way.
        for (int32_t variable = -1; variable <= kRows; variable += variable < 4 ? 1 : kRows - 4) {
            // A new reader is made for each setting and variable, after the transpose status or
            // data type was changed.
            const DmVariableReader reader(variable);
            int32_t wrong = 0;
            for (const int32_t at : cases) {
                // Both outputs start from the same value, so the comparison also covers failed
                // reads: the status must agree, and so must whatever was left in the output.
                double expected = -7, read = -7;
                wrong += DmGetValue(at, variable, &expected) != reader.Get(at, &read) || expected != read;
            }
            EXPECT_EQ(wrong, 0) << setting << ", variable " << variable;
        }
    };
    compare("numeric columns");
    ASSERT_EQ(DataMatrix::SetTransposeStatus(m, kTransposed), kStatusDone);
    compare("transposed");
    ASSERT_EQ(DataMatrix::SetTransposeStatus(m, kNotTransposed), kStatusDone);
    ASSERT_EQ(DataMatrix::SetColumnDataType(m, 2, kDataTypeCharacter), kStatusDone);
    compare("a character column");

    const DmVariableReader reader(1);
    double v = 0;
    ASSERT_EQ(reader.Get(kRows - 1, &v), kStatusDone);
    // Rows 260 and 259 both lie in the third block (256 and up), so the block is already known to
    // the reader when the value changes.
    SetNumber(m, kRows - 2, 1, -5);
    ASSERT_EQ(reader.Get(kRows - 2, &v), kStatusDone);
    EXPECT_EQ(v, -5.0);
    EXPECT_EQ(reader.Get(0, nullptr), kStatusRefused);
}

TEST(CurrentMatrix, FindCaseByKeyNeedsAControlVariable) {
    DataMatrix* m = DataMatrix::Create(5, 3);
    CurrentMatrix current(m);
    // Key 1 stands in cases 0, 2 and 4, whose column 1 holds 0, 200 and 400; b therefore tells
    // which case was found.
    const double keys[] = {1, 2, 1, 3, 1};
    for (int32_t r = 0; r < 5; ++r) {
        SetNumber(m, r, 0, r * 1.5);
        SetNumber(m, r, 1, r * 100.0);
        SetNumber(m, r, 2, keys[r]);
    }
    double a = 0, b = 0, c = -1;
    EXPECT_EQ(DmFindCaseByKey(1, 0, &a, 1, &b, -1, &c), kEndOfCases);  // no control variable
    ASSERT_EQ(DataMatrix::SetControlVariable(m, 2), kStatusDone);
    // A third column of -1 means that no third value is wanted, so c keeps its -1.
    ASSERT_EQ(DmFindCaseByKey(1, 0, &a, 1, &b, -1, &c), kStatusDone);
    EXPECT_EQ(b, 0.0);
    EXPECT_EQ(c, -1.0);
    // The search goes on from the cursor, passes case 1 with its key 2 and stops at case 2. The
    // third column is the control variable itself, so c returns the key.
    ASSERT_EQ(DmFindCaseByKey(1, 0, &a, 1, &b, 2, &c), kStatusDone);
    EXPECT_EQ(b, 200.0);
    EXPECT_EQ(c, 1.0);
    // The cursor stands one past the match, which is what lets repeated calls with the same key
    // list all its cases.
    EXPECT_EQ(DmGetCaseCursor(), 3);
    // A bad column ends the call without using up the match in case 4, which the next call still
    // finds.
    EXPECT_EQ(DmFindCaseByKey(1, 0, &a, 7, &b, -1, &c), kEndOfCases);
    ASSERT_EQ(DmFindCaseByKey(1, 0, &a, 1, &b, -1, &c), kStatusDone);
    EXPECT_EQ(b, 400.0);
    EXPECT_EQ(DmFindCaseByKey(1, 0, &a, 1, &b, -1, &c), kEndOfCases);
}

TEST(CurrentMatrix, CaseWithLabel) {
    DataMatrix* m = DataMatrix::Create(2, 3);
    CurrentMatrix current(m);
    DataMatrix::SetColumnDataType(m, 2, kDataTypeCharacter);
    DataMatrix::SetValue(m, "A name of twenty-five chr", kDataTypeCharacter, 0, 2);
    SetNumber(m, 0, 0, 1.0);
    SetNumber(m, 0, 1, 2.0);
    char label[kLabelBufferSize];
    double a = 0, b = 0, c = 0;
    // Labels need the name status at 2. The refusal leaves the cursor at 0, so no case is skipped
    // once the status is set.
    EXPECT_EQ(DmNextCaseWithLabel(label, 0, &a, 1, &b, -1, &c), kStatusRefused);  // name status not 2
    EXPECT_EQ(DmGetCaseCursor(), 0);
    DataMatrix::SetNameVariable(m, 2);
    DataMatrix::SetNameStatus(m, 2);
    ASSERT_EQ(DmNextCaseWithLabel(label, 0, &a, 1, &b, -1, &c), kStatusDone);
    // The label is cut to 20 characters, and the buffer needs one more for the terminator.
    EXPECT_STREQ(label, "A name of twenty-fiv");
    EXPECT_EQ(b, 2.0);
    ASSERT_EQ(DmNextCaseWithLabel(label, 0, &a, 1, &b, -1, &c), kStatusDone);
    // Case 1 was given no name. The buffer is emptied, so the label of the case before does not
    // linger.
    EXPECT_STREQ(label, "");
    EXPECT_EQ(DmNextCaseWithLabel(label, 0, &a, 1, &b, -1, &c), kEndOfCases);
}

TEST(CurrentMatrix, OutlierWalkEndsWithTen) {
    DataMatrix* m = DataMatrix::Create(2, 2);
    CurrentMatrix current(m);
    for (int32_t i = 0; i < 3; ++i) DataMatrix::AddOutlier(m, i, 0, 1, i, "o");
    // Room is made ahead of need: three records, 16 slots.
    EXPECT_EQ(m->outlierCapacity, 16);
    int32_t catnum = 0, grpnum = 0;
    int16_t outflg = 0;
    double value = 0;
    char label[kLabelBufferSize];
    // The outlier walk is started by the value cursor's reset, not by the case cursor's.
    DmResetValueCursor();
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(DmNextOutlier(&catnum, &grpnum, &outflg, &value, label), kStatusDone);
        EXPECT_EQ(catnum, i);
    }
    EXPECT_EQ(DmNextOutlier(&catnum, &grpnum, &outflg, &value, label), kEndOfOutliers);
    // After the outlier walk has reached the end, the value record walk has nothing left to return
    // either.
    EXPECT_EQ(DmNextValueRecord(&catnum, &grpnum, &outflg, &value, label), kEndOfOutliers);
    EXPECT_EQ(DmOutlierCount(), 3);
    // The records were added with flag 1 and count as outliers; extremes are counted apart from
    // them.
    EXPECT_EQ(DmExtremeCount(), 0);
}

TEST(CurrentMatrix, NamesLabelsAndTitles) {
    DataMatrix* m = DataMatrix::Create(3, 3);
    CurrentMatrix current(m);
    DataMatrix::SetLabel(m, "height", 1, kKindColumn);
    DataMatrix::SetLabel(m, "case two", 2, kKindRow);
    DataMatrix::SetTitle(m, "variables", kKindColumn);
    DataMatrix::SetTitle(m, "cases", kKindRow);
    // Untransposed, variable names come from the column labels and case labels from the row
    // labels, each found by its own index.
    EXPECT_EQ(Take(DmGetVariableName(1)), "height");
    EXPECT_EQ(Take(DmGetVariableNameConverted(1)), "height");
    EXPECT_EQ(Take(DmGetCaseLabel(2)), "case two");
    EXPECT_EQ(Take(DmGetValueLabelConverted(2)), "case two");
    // The titles go crosswise: the row title is the one stored for columns, and the raw column
    // title is the one stored for rows.
    EXPECT_EQ(Take(DmGetRowTitle()), "variables");
    EXPECT_EQ(Take(DmGetColumnTitleRaw()), "cases");
    EXPECT_EQ(DmVariableHasNoName(0), 1);
    EXPECT_EQ(DmFreeVariableName(1), 0);
}

TEST(CurrentMatrix, RoleStatuses) {
    DataMatrix* m = DataMatrix::Create(3, 3);
    CurrentMatrix current(m);
    // Status 2 needs a control variable and is refused without one, while status 1 is accepted.
    // The same call succeeds below, once column 1 has the role.
    EXPECT_EQ(DmSetControlVariableStatus(2), kStatusRefused);  // no control variable
    EXPECT_EQ(DmSetControlVariableStatus(1), kStatusDone);
    EXPECT_EQ(DmSetNameVariableStatus(3), kStatusRefused);
    DataMatrix::SetControlVariable(m, 1);
    EXPECT_EQ(DmSetControlVariableStatus(2), kStatusDone);
    EXPECT_EQ(DmGetControlVariableStatus(), 2);
    EXPECT_EQ(DmGetControlVariable(), 1);
}

TEST(CurrentMatrix, CaseWeightOfTheCaseReadLast) {
    DataMatrix* m = Grid();
    CurrentMatrix current(m);
    DataMatrix::SetCaseWeight(m, 4, 2.5);
    double v = 0;
    DmResetCaseCursor();
    // Five reads leave the cursor at 5. The weight belongs to the case read last, which is cursor
    // - 1 = 4, the one given 2.5.
    for (int i = 0; i < 5; ++i) DmNextCaseValue(0, &v);
    EXPECT_EQ(DataCaseWeight(2), 2.5);
    // Of the three arguments tried, only 2 gives the stored weight; 1 and 0 give the neutral 1.0,
    // and so does 2 once the matrix is transposed.
    EXPECT_EQ(DataCaseWeight(1), 1.0);
    EXPECT_EQ(DataCaseWeight(0), 1.0);
    DmSetTransposeStatus(kTransposed);
    EXPECT_EQ(DataCaseWeight(2), 1.0);
}

TEST(CurrentMatrix, ColumnRangesAndBadColumns) {
    DataMatrix* m = DataMatrix::Create(3, 3);
    CurrentMatrix current(m);
    // Set before any value is stored: the range widens at store time, so a later change would not
    // take an earlier -7.0 out of it.
    m->systemMissing = -7.0;
    SetNumber(m, 0, 0, -7.0);
    SetNumber(m, 0, 1, 4.0);
    SetNumber(m, 1, 1, -2.0);
    // With no valid value the column's range is still unassigned, and the system-missing value is
    // returned in place of DBL_MAX.
    EXPECT_EQ(DmColumnMinimum(0), -7.0);  // every value missing
    EXPECT_EQ(DmColumnMaximum(0), -7.0);
    double max = 0, min = 0;
    // The maximum comes first in the argument list; swapped pointers would compile without
    // complaint.
    DataColumnMinMax(1, &max, &min);
    EXPECT_EQ(max, 4.0);
    EXPECT_EQ(min, -2.0);
    // One below, one just past and one far past the 3 columns; all of them answer with the
    // system-missing value.
    for (int32_t col : {-1, 3, 1000}) {
        EXPECT_EQ(DmColumnMinimum(col), -7.0) << col;
        EXPECT_EQ(DmColumnMaximum(col), -7.0) << col;
    }
}

TEST(CurrentMatrix, CountMatchingRowsBySeriesDisplayType) {
    DataMatrix* m = Grid();
    CurrentMatrix current(m);
    for (int32_t v : {0, 1, 3}) DmAddSeriesVariable(v);
    DmSetVariableDisplayType(1, kDisplayTypeLine);
    DmSetVariableDisplayType(3, kDisplayTypeLine);
    EXPECT_EQ(DmGetVariableDisplayType(1), kDisplayTypeLine);
    EXPECT_EQ(DataCountMatchingRows(kDisplayTypeLine), 2);
    // Columns 0 and 2 both have the default bar type, but column 2 is not in the series list, so
    // the count is 1.
    EXPECT_EQ(DataCountMatchingRows(kDisplayTypeBar), 1);
    // Counting walks the series list with the shared cursor and leaves it at the end, so a caller
    // in the middle of a series walk loses its place. The second count was still right, so each
    // count starts from the first entry itself.
    EXPECT_EQ(m->xCursor, 3);
}

TEST(CurrentMatrix, CopyOfTheCurrentMatrix) {
    CurrentMatrix current(Grid());
    DmAddXVariable(2);
    DataMatrix* copy = DmCopyCurrent();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(DataMatrix::GetXVariable(copy, 0), 2);
    // The copy did not become the current matrix, and the test has to destroy it itself.
    DataMatrix::Destroy(copy);
}

}  // namespace
