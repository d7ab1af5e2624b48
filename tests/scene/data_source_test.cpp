// The data-source lists on a small matrix: series, groups of layers, categories and names.
#include "scene/data_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "util/code_tables.h"

namespace scene {
namespace {

// A matrix of 4 cases (rows "Q1".."Q4") and 6 variables (columns "s0".."s5"), current.
class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        matrix = model::DataMatrix::Create(4, 6);
        ASSERT_NE(matrix, nullptr);
        // The row labels get their storage here, before the first one is set below.
        model::DataMatrix::AllocRowLabels(matrix);
        for (int c = 0; c < 6; ++c) model::DataMatrix::SetColumnLabel(matrix, ("s" + std::to_string(c)).c_str(), c);
        for (int r = 0; r < 4; ++r) model::DataMatrix::SetRowLabel(matrix, ("Q" + std::to_string(r + 1)).c_str(), r);
        // A value tells its own place, row times ten plus column: row 2, column 1 holds 21.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 6; ++c) model::DataMatrix::SetNumericValue(matrix, r * 10 + c, r, c);
        // The Dm functions used by the tests work on the current matrix, so this one must be
        // current before they are called.
        model::DmSetCurrentMatrix(matrix);
        handle = model::DmGetCurrentMatrixHandle();
    }
    void TearDown() override {
        // Release acts on whatever is current, so the fixture's matrix is made current again
        // first.
        model::DmSetCurrentMatrix(matrix);
        model::DmReleaseCurrent();
    }
    static std::vector<int16_t> Ids(const DataItemList& list) {
        std::vector<int16_t> ids;
        for (const util::ListNodeRec* n = list.FirstNode(); n; n = n->next)
            ids.push_back(static_cast<const DataItemRec*>(n->element)->id);
        return ids;
    }
    // The z variables of the matrix, in order.
    static std::vector<int32_t> ZList() {
        std::vector<int32_t> z;
        // The cursor belongs to the model and keeps its place between calls, so a walk has to
        // start with a reset.
        model::DmResetLayerCursor();
        // Only -1 ends the list. The loop must not stop at just any negative value, because -2 is
        // a real entry that marks a gap.
        for (int32_t v = model::DmNextZ(); v != -1; v = model::DmNextZ()) z.push_back(v);
        return z;
    }

    model::DataMatrix* matrix = nullptr;
    int32_t handle = 0;
};

TEST_F(DataSourceTest, SixSeriesInGroupsOfTwoAndBack) {
    MatrixDataSource source(handle);
    source.SelectAllVariablesAsSeries(1);
    EXPECT_EQ(source.CountSeries(), 6);
    EXPECT_EQ(source.CountLineSeries(), 6);
    // Groups of two make (0,1), (2,3) and (4,5): three groups with two layers each. The flat list
    // of variables stays as it was.
    source.SeriesToGroups(2);
    EXPECT_EQ(ZList(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(source.GetLayerCount(), 2);
    EXPECT_EQ(source.GetGroupCount(), 3);
    DataItemListList layers;
    DataItemList rest;
    source.SplitLayerGroups(layers, rest);
    ASSERT_EQ(layers.Count(), 2);
    // A layer collects the members at one position across the groups, so the first layer is 0, 2,
    // 4 and the second 1, 3, 5.
    EXPECT_EQ(Ids(*layers.At(0)), (std::vector<int16_t>{0, 2, 4}));
    EXPECT_EQ(Ids(*layers.At(1)), (std::vector<int16_t>{1, 3, 5}));
    // Undoing the groups gives back the six single series in their old order.
    source.GroupsToSeries();
    DataItemList selected, others;
    source.SplitSeries(selected, others);
    EXPECT_EQ(Ids(selected), (std::vector<int16_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(DataSourceTest, AGapIsThePlaceholderAndIsStoredBackAsMinusTwo) {
    MatrixDataSource source(handle);
    model::DmSetSeriesPerGroup(2);
    // In twos this reads (0, gap) and (2, 3), so the first layer is 0, 2 and the second is gap, 3.
    for (int32_t v : {0, -2, 2, 3}) model::DmAddGroupVariable(v);
    DataItemListList layers;
    DataItemList rest;
    source.SplitLayerGroups(layers, rest);
    ASSERT_EQ(layers.Count(), 2);
    // Gaps are recognised by the address of one shared placeholder item, not by an id.
    EXPECT_EQ(layers.At(1)->At(0), DataItemPlaceholder());
    // Variables that no group mentions, in matrix order; the gap adds nothing here.
    EXPECT_EQ(Ids(rest), (std::vector<int16_t>{1, 4, 5}));
    source.SetLayerGroups(layers);
    // Storing weaves the layers together again group by group, and the placeholder turns back into
    // -2.
    EXPECT_EQ(ZList(), (std::vector<int32_t>{0, -2, 2, 3}));
    EXPECT_EQ(source.LayerGroupsEqual(layers), 1);
}

TEST_F(DataSourceTest, EmptyCountsChangeNothing) {
    MatrixDataSource source(handle);
    source.SelectAllVariablesAsSeries(0);
    source.SeriesToGroups(0);
    // A negative group size is ignored just like zero, so the list of z variables stays empty.
    source.SeriesToGroups(-3);
    EXPECT_TRUE(ZList().empty());
    EXPECT_EQ(source.CountBarSeries(), 6);
    DataItemListList layers;
    DataItemList rest;
    source.SplitLayerGroups(layers, rest);  // layers off
    EXPECT_EQ(layers.Count(), 0);
    double value = 7;
    // Cases run from 0 to 3, so -1 and 4 lie just outside at either end and answer 0.
    EXPECT_EQ(source.GetCaseValue(1, -1, &value), 0);
    EXPECT_EQ(source.GetCaseValue(1, 4, &value), 0);
    // The variable comes first and the case second: case 2 of variable 1 is 2 * 10 + 1 = 21.
    EXPECT_EQ(source.GetCaseValue(1, 2, &value), 1);
    EXPECT_DOUBLE_EQ(value, 21);
}

TEST_F(DataSourceTest, LabelsAreComparedUpperCased) {
    MatrixDataSource source(handle);
    EXPECT_EQ(source.FindCaseByLabel("Q3"), 2);
    // The text passed in is not raised to upper case, so a caller has to do that first or the case
    // is not found. A hit answers the index counted from 0.
    EXPECT_EQ(source.FindCaseByLabel("q3"), -1);
    char label[DataItemRec::kNameField];
    source.GetValueLabel(0, label);
    EXPECT_STREQ(label, "Q1");
}

TEST_F(DataSourceTest, ALongNameKeepsSeventyOneCharacters) {
    const std::string name(100, 'v');
    model::DataMatrix::SetColumnLabel(matrix, name.c_str(), 0);
    MatrixDataSource source(handle);
    DataItemRec* item = source.NewVariableItem(0);
    ASSERT_NE(item, nullptr);
    // The 100 characters are cut to 71 without an error, and the item belongs to the caller.
    EXPECT_EQ(std::string(item->name), name.substr(0, 71));
    delete item;
    // An item's id is a 16-bit number, at most 32767, so 40000 cannot be held and no item is made.
    EXPECT_EQ(source.NewVariableItem(40000), nullptr);
}

TEST_F(DataSourceTest, CategoriesSplitIntoSelectedAndRest) {
    MatrixDataSource source(handle);
    DataItemList chosen;
    // Chosen out of matrix order on purpose, to show that the order of choice is kept.
    chosen.Append(source.NewCategoryItem(2));
    chosen.Append(source.NewCategoryItem(0));
    source.SetCategorySelection(chosen);
    DataItemList selected, rest;
    source.SplitCategories(selected, rest);
    EXPECT_EQ(Ids(selected), (std::vector<int16_t>{2, 0}));
    // What was not chosen follows in matrix order.
    EXPECT_EQ(Ids(rest), (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(source.CategoryOrderEquals(chosen), 1);
    EXPECT_EQ(source.IsCategorySelected(3), 0);
}

// The categories kept again and the series counted by kind are the ones the split lists give,
// in their order, an entry outside the items' ids left out.
TEST_F(DataSourceTest, KeptCategoriesAndCountedSeriesAreTheListedOnes) {
    MatrixDataSource source(handle);
    const auto categoryList = [] {
        std::vector<int32_t> ids;
        model::DmResetCategoryCursor();
        for (int32_t i = model::DmNextCategory(); i != -1; i = model::DmNextCategory()) ids.push_back(i);
        return ids;
    };
    const auto setCategories = [] {
        model::DmClearCategoryList();
        // The raw list holds an id too large for an item and a repeated one, the two cases in
        // which both ways of keeping categories could differ.
        for (const int32_t i : {3, 40000, 1, 3}) model::DmAddCategoryVariable(i);
    };
    setCategories();
    DataItemList selected, rest;
    source.SplitCategories(selected, rest);
    // The long way: split into lists, then store the selected one back.
    source.SetCategorySelection(selected);
    const std::vector<int32_t> listed = categoryList();
    // The long way has replaced the raw list, so it is filled again to give the short way the same
    // start.
    setCategories();
    source.KeepSelectedCategories();
    EXPECT_EQ(categoryList(), listed);
    // 40000 is dropped, while the repeated 3 stays and the order holds.
    EXPECT_EQ(listed, (std::vector<int32_t>{3, 1, 3}));

    source.SelectAllVariablesAsSeries(1);
    // Kinds are stored in another form, so they are converted first. Variable 1 becomes kind 0 and
    // variable 4 kind 2; the other four stay at kind 1, which gives the counts 1, 4, 1.
    model::DmSetVariableDisplayType(1, static_cast<int16_t>(util::SeriesKindToStored(0)));
    model::DmSetVariableDisplayType(4, static_cast<int16_t>(util::SeriesKindToStored(2)));
    DataItemList series, others;
    source.SplitSeries(series, others);
    std::vector<int32_t> byKind(3);
    for (const util::ListNodeRec* n = series.FirstNode(); n; n = n->next)
        ++byKind.at(static_cast<size_t>(static_cast<const DataItemRec*>(n->element)->kind));
    EXPECT_EQ(byKind, (std::vector<int32_t>{1, 4, 1}));
    EXPECT_EQ(source.CountSeries(), 6);
    // Bars are kind 0, lines kind 1 and areas kind 2, and each count must match what the split
    // list shows.
    EXPECT_EQ(source.CountBarSeries(), byKind[0]);
    EXPECT_EQ(source.CountLineSeries(), byKind[1]);
    EXPECT_EQ(source.CountAreaSeries(), byKind[2]);
}

TEST(MatrixDataSource, HandleZeroAnswersZero) {
    // Outside the fixture, so this test makes no matrix: handle 0 is accepted and handed back as
    // it is.
    MatrixDataSource source(0);
    EXPECT_EQ(source.GetMatrixHandle(), 0);
}

}  // namespace
}  // namespace scene
