// Drop lines and the work arrays of the category body.
#include "charts/category/drop_lines_internal.h"

#include "charts/category/category_body_internal.h"
#include "charts/category/category_codes_internal.h"
#include "draw_fixture.h"
#include "model/current_matrix.h"

namespace charts::category::testing {
namespace {

class DropLinesTest : public CategoryDrawTest {};

TEST_F(DropLinesTest, OneSortedLinePerCategoryOfTheScaleAxisLines) {
    Load(Table({{"a", kCodeLine, {5, 2, kMissing}},
                {"b", kCodeLine, {1, kMissing, 4}},
                {"c", kCodeLine, {3, kMissing, 6}},
                {"right", kCodeLine, {100, 100, 100}, 17}}));
    Compute(render::ChartType::Line);
    B().dropLinesShown = 1;
    B().dropLineState = render::kStateToDraw;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_NE(B().dropLineKey, 0);
    const std::vector<std::string> lines = Geometry(WithoutHandles(DumpOf(B().dropLineKey)), "polyline");
    ASSERT_EQ(lines.size(), 2u);  // the second category has one value only
    const double z = DepthOf(kOrderDropLines);
    EXPECT_EQ(Points(lines[0]), (std::vector<std::vector<double>>{{0, 1, z}, {0, 3, z}, {0, 5, z}}));
    EXPECT_EQ(Points(lines[1]), (std::vector<std::vector<double>>{{2, 4, z}, {2, 6, z}}));
    EXPECT_NE(DumpOf(B().dropLineKey).find("modelling matrix"), std::string::npos);
}

TEST_F(DropLinesTest, LogarithmicAxisLeavesOutValuesAtOrBelowZero) {
    Load(Table({{"a", kCodeLine, {10, 0}}, {"b", kCodeLine, {100, 10}}, {"c", kCodeLine, {1000, 100}}}));
    Compute(render::ChartType::Line);
    Scale().scaletype = 2;
    Scale().smin = 1;
    Scale().smax = 1000;
    B().dropLinesShown = 1;
    B().dropLineState = render::kStateToDraw;
    DrawAgain();
    const std::vector<std::string> lines = Geometry(WithoutHandles(DumpOf(B().dropLineKey)), "polyline");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Points(lines[0]).size(), 3u);
    EXPECT_EQ(Points(lines[0])[2][1], 3);
    EXPECT_EQ(Points(lines[1]).size(), 2u);
    EXPECT_EQ(Points(lines[1])[0][1], 1);
}

TEST_F(DropLinesTest, HiddenDropLinesLeaveNoSegment) {
    Load(Table({{"a", kCodeLine, {5, 2}}, {"b", kCodeLine, {1, 3}}}));
    Draw(render::ChartType::Line);
    EXPECT_EQ(B().dropLinesShown, 0);
    EXPECT_EQ(B().dropLineKey, 0);
}

// A chart without categories draws its frame and axes and no data: the drop lines have nothing
// to drop and give no error.
TEST_F(DropLinesTest, NoCategoriesDrawNoDropLinesAndNoError) {
    Load(Table({{"a", kCodeLine, {1, 2}}, {"b", kCodeLine, {3, 4}}}));
    model::DmClearYList();  // every category taken out of the chart
    Compute(render::ChartType::Line);
    ASSERT_EQ(B().categoryCount, 0);
    B().dropLinesShown = 1;
    B().dropLineState = render::kStateToDraw;
    H().errorCode = 0;
    DrawAgain();
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(B().dropLineKey, 0);
    EXPECT_NE(Scale().axlsid, 0);  // the value axis is drawn
    EXPECT_EQ(Pop(0).linsid, 0);   // no data
}

class CategoryBodyTest : public CategoryDrawTest {};

// The per-category work arrays: 16250 categories fit in 65000 bytes, 16251 end the draw with error 9.
TEST_F(CategoryBodyTest, WorkArraysOfMoreThan16250CategoriesEndTheDrawWithError9) {
    Load(Table({{"a", kCodeBar, {1, 2, 3}}}));
    Compute(render::ChartType::Bars);
    B().categoryCount = 16250;
    DrawAgain();
    EXPECT_EQ(H().errorCode, 0);
    B().categoryCount = 16251;
    B().bodyState1 = render::kStateToDraw;
    DrawAgain();
    EXPECT_EQ(H().errorCode, kErrorNoMemory);
}

TEST_F(CategoryBodyTest, AnErrorAlreadyInTheHeaderDrawsNothing) {
    Load(Table({{"a", kCodeBar, {1, 2, 3}}}));
    Compute(render::ChartType::Bars);
    DrawPassWorkRec work{};
    H().errorCode = 13;
    PopDrawBody(C(), work);
    EXPECT_EQ(H().errorCode, 13);
    EXPECT_EQ(*Pop(0).brsgpt, 0);
}

}  // namespace
}  // namespace charts::category::testing
