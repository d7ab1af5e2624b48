// The chart-type numbers, their names and the rows of traits.
#include "render/chart_type.h"

#include <gtest/gtest.h>

#include <sstream>

namespace render {
namespace {

// Checks the chart-type numbers from outside: conversion to and from numbers, the names, the
// components, and the row of traits that TraitsOf gives for each type. Most tests walk n from 0 to
// kChartTypeCount - 1 and compare a row with a rule written out here as lists of type numbers, so
// a new or changed type must be entered in both places. The last test covers the step before that,
// from a host chart kind to a type. The tests share no state and can run in any order.
TEST(ChartType, OnlyTheNumbersZeroToTwentySevenAreTypes) {
    for (int32_t n = 0; n < kChartTypeCount; ++n) {
        const std::optional<ChartType> type = ChartTypeFromInt(n);
        ASSERT_TRUE(type.has_value()) << n;
        EXPECT_EQ(ChartTypeToInt(*type), n);
        EXPECT_EQ(TraitsOf(*type).type, *type);
    }
    // 28 is the first number past the last type, and -1 the last one before the first; the
    // extremes check that no number wraps into the range.
    for (int32_t n : {-1, 28, 1000, INT32_MIN, INT32_MAX}) EXPECT_FALSE(ChartTypeFromInt(n).has_value()) << n;
}

TEST(ChartType, NamesAndPrinting) {
    EXPECT_STREQ(ChartTypeName(ChartType::Line), "line");
    EXPECT_STREQ(ChartTypeName(ChartType::Type25), "range");
    // A type without a name of its own gets its number in the text, while Type25 above has a name
    // although its enumerator is only a number.
    EXPECT_STREQ(ChartTypeName(ChartType::Type10), "chart type 10");
    std::ostringstream out;
    out << ChartType::Bars3d;
    EXPECT_EQ(out.str(), "20 (3-D bar)");
}

TEST(ChartType, ComponentsByTypeAndNoneOutsideOneToTen) {
    struct Case { int32_t component; ChartType type; bool has; };
    // 0 and 11 lie just outside the component numbers 1 to 10 and must give false even for a type
    // that has components. Inside the range the answer depends on the type: Histogram has 4 but
    // not 3.
    const Case cases[] = {{0, ChartType::PairedLines, false}, {11, ChartType::PairedLines, false},
                          {-5, ChartType::Line, false},       {4, ChartType::Histogram, true},
                          {3, ChartType::Histogram, false},   {5, ChartType::ScatterMatrix, true},
                          {7, ChartType::ScatterMatrix, false}, {10, ChartType::Bars3d, true},
                          {6, ChartType::Bars3d, false},      {1, ChartType::Type15, false},
                          {1, ChartType::Scatter3d, true},    {5, ChartType::Mixed, true},
                          {5, ChartType::Boxplot, false}};
    for (const Case& c : cases) EXPECT_EQ(ChartTypeHasComponent(c.type, c.component), c.has) << c.component << ", " << c.type;
}

TEST(ChartType, BlocksAndDerivedAxes) {
    // The category block (record 108) serves types 0 to 9 and 23 to 26; the derived right axis
    // follows it for the line, area, bar and mixed charts only.
    for (int32_t n = 0; n < kChartTypeCount; ++n) {
        // The optional may be read without a check, because the first test shows that numbers
        // below kChartTypeCount convert.
        const ChartType t = *ChartTypeFromInt(n);
        EXPECT_EQ(HasCategoryBlock(t), n <= 9 || (n >= 23 && n <= 26)) << t;
        // These types are a subset of those with a category block: 8, for example, has the block
        // but is no category line type.
        EXPECT_EQ(IsCategoryLineType(t), n == 0 || n == 1 || n == 5 || n == 6 || n == 7 || n == 26) << t;
    }
    EXPECT_EQ(TraitsOf(ChartType::Scatter3d).typeBlockTag, 113);
    // A tag of 0 is what a type without a type block of its own holds.
    EXPECT_EQ(TraitsOf(ChartType::Type10).typeBlockTag, 0);
}

// The type numbers a list names, as a test of one type.
bool In(std::initializer_list<int32_t> numbers, ChartType type) {
    // Compares by number, so the lists below can name types that have no descriptive enumerator;
    // an empty list gives false.
    for (int32_t n : numbers)
        if (n == ChartTypeToInt(type)) return true;
    return false;
}

// Every group of types that a step treats alike, as the type numbers the step lists.
TEST(ChartType, EveryRowHoldsTheGroupsItsTypeBelongsTo) {
    for (int32_t n = 0; n < kChartTypeCount; ++n) {
        const ChartType t = *ChartTypeFromInt(n);
        const ChartTypeTraits& r = TraitsOf(t);
        // Type 26 stands apart because its bar layout depends on its series, while the listed
        // types have bars in any case.
        const BarLayout bars = n == 26 ? BarLayout::WhenBarSeries
                               : In({6, 7, 8, 9, 10, 11, 20, 23, 24, 25}, t) ? BarLayout::Bars
                                                                             : BarLayout::None;
        EXPECT_EQ(r.barLayout, bars) << t;
        EXPECT_EQ(r.labelsBetweenBars, In({6, 7, 8, 9, 10, 11}, t)) << t;
        EXPECT_EQ(r.wideMargins, In({6, 7, 8, 10, 11, 13}, t)) << t;
        EXPECT_EQ(r.secondAxisMode, In({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 26}, t) ? 2 : 1) << t;
        EXPECT_EQ(r.categoryItems, In({0, 1, 3, 6, 7, 9, 11, 23, 24, 25, 26}, t)) << t;
        EXPECT_EQ(r.stacking, In({1, 7, 26}, t)) << t;
        EXPECT_EQ(r.categoryLine, In({0, 1, 5, 6, 7, 26}, t)) << t;
        EXPECT_EQ(r.centredTitles, In({8, 12, 13}, t)) << t;
        EXPECT_EQ(r.rotatedLegend, In({16, 17}, t)) << t;
        EXPECT_EQ(r.percentBars, In({7, 26}, t)) << t;
        EXPECT_EQ(r.dropLines, In({0, 26}, t)) << t;
        EXPECT_EQ(r.scatterFits, In({14, 22, 27}, t)) << t;
        // Types 6 and 7 do two things for a single category, type 23 only the first of them, so
        // one flag could not hold the rule.
        const SingleCategoryRule single = In({6, 7}, t) ? SingleCategoryRule::SkipsFittingAndLowersRow
                                          : n == 23     ? SingleCategoryRule::SkipsFitting
                                                        : SingleCategoryRule::None;
        EXPECT_EQ(r.singleCategory, single) << t;
        const RangeLayout ranges = n == 3 ? RangeLayout::Band : n == 9 ? RangeLayout::Bars
                                   : n == 23 ? RangeLayout::Boxes : In({24, 25}, t) ? RangeLayout::IBeams
                                                                                   : RangeLayout::None;
        EXPECT_EQ(r.ranges, ranges) << t;
        // Types 24 and 25 are in the same groups throughout this test except here, so this field
        // is what tells their rows apart.
        const LegendEntries legend = In({9, 23}, t) ? LegendEntries::Groups : n == 24 ? LegendEntries::GroupPairs
                                     : n == 25 ? LegendEntries::GroupPairsOfTemplate : LegendEntries::Variables;
        EXPECT_EQ(r.legendEntries, legend) << t;
        const AnnotationAnchor anchor = n == 14 ? AnnotationAnchor::Scatter : n == 11 ? AnnotationAnchor::Histogram
                                                                                       : AnnotationAnchor::Category;
        EXPECT_EQ(r.annotationAnchor, anchor) << t;
        // DerivedAxis goes to the same six types as categoryLine above; the two lists must change
        // together.
        const BlockAxes axes = In({0, 1, 5, 6, 7, 26}, t) ? BlockAxes::DerivedAxis : n == 11 ? BlockAxes::IntervalAxis
                               : n == 20 ? BlockAxes::Bars3dAxes : n == 27 ? BlockAxes::Scatter3dAxes : BlockAxes::None;
        EXPECT_EQ(r.blockAxes, axes) << t;
        // The lists do not overlap, so the order of the conditions has no effect. Types 8, 12, 13,
        // 15 to 19 and 21 are in none of them and must have no axis layout.
        const AxisLayout layout = In({2, 4}, t) ? AxisLayout::CategoryAndRightScale
                                  : n == 10 ? AxisLayout::FromMiddle : n == 11 ? AxisLayout::Interval
                                  : n == 14 ? AxisLayout::ScatterPair : n == 22 ? AxisLayout::Panels
                                  : n == 20 ? AxisLayout::Bars3d : n == 27 ? AxisLayout::Scatter3d
                                  : In({0, 1, 3, 5, 6, 7, 9, 23, 24, 25, 26}, t) ? AxisLayout::Category
                                                                                 : AxisLayout::None;
        EXPECT_EQ(r.axisLayout, layout) << t;
        // Type 2 shares its axis layout with type 4 but has no linked second axis.
        EXPECT_EQ(r.linkedSecondAxis, n == 4) << t;
    }
}

// The table of default margins: left, right, bottom, top by type.
TEST(ChartType, DefaultMarginsFollowTheirTable) {
    for (int32_t n = 0; n < kChartTypeCount; ++n) {
        const ChartType t = *ChartTypeFromInt(n);
        // Starts from the common margins, and at most one of the lines below replaces them, since
        // no type is in two lists. Type 6 keeps 2200 on all sides; type 4 gets 3450 on the right.
        PlotMargins want{2200, 2200, 2200, 2200};
        if (In({8, 12, 13, 18, 19}, t)) want = {0, 0, 0, 0};
        if (In({16, 17, 21}, t)) want = {350, 2600, 750, 2200};
        if (n == 20) want = {350, 350, 750, 2200};
        if (In({2, 4}, t)) want = {2200, 3450, 2200, 2200};
        if (n == 10) want = {2200, 2200, 2200, 2500};
        const PlotMargins& m = TraitsOf(t).defaultMargins;
        // The sides are compared one by one, so a failure shows which margin differs.
        EXPECT_EQ(m.left, want.left) << t;
        EXPECT_EQ(m.right, want.right) << t;
        EXPECT_EQ(m.bottom, want.bottom) << t;
        EXPECT_EQ(m.top, want.top) << t;
    }
}

// The table of chart creation: the type each host chart kind makes; other kinds a scatterplot.
TEST(ChartType, HostKindsMakeTheTypesOfTheirTable) {
    // Indexed by the host kind itself. Entry 0 only fills the place, as the loop starts at 1.
    // Several kinds can share a type: 2 and 7 both make type 6.
    const int32_t typeOfKind[20] = {14, 12, 6, 0, 14, 11, 23, 6, 25, 26, 7, 9, 3, 1, 22, 24, 20, 14, 14, 27};
    for (int32_t kind = 1; kind < 20; ++kind)
        EXPECT_EQ(ChartTypeToInt(ChartTypeOfHostKind(kind)), typeOfKind[kind]) << "kind " << kind;
    // 0 and 20 are the nearest kinds on either side of the table, and the extremes must not be
    // used as an index.
    for (int32_t kind : {0, -1, 20, 31, 32, 1000, INT32_MIN, INT32_MAX})
        EXPECT_EQ(ChartTypeOfHostKind(kind), ChartType::Scatterplot) << "kind " << kind;
}

}  // namespace
}  // namespace render
