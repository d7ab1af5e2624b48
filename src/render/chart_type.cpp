// The table of chart-type traits.
#include "render/chart_type.h"

#include <initializer_list>
#include <iterator>
#include <ostream>

namespace render {

namespace {

using H = HiddenSurfaceMode;
using A = PlotAssembly;
using L = LegendParts;
using T = TickStrips;
using C = ChartType;
using B = BarLayout;
using E = LegendEntries;
using N = AnnotationAnchor;
using X = BlockAxes;
using R = RangeLayout;
using S = SingleCategoryRule;
using Y = AxisLayout;

// HasCategoryBlock compares a row's block tag with this number. The rows of kTraits write 108 out
// as a literal, so a change here must be made in the rows too.
constexpr int32_t kCategoryBlockTag = 108;

// The margins of most types, and those of the types that differ.
constexpr PlotMargins kMargins{2200, 2200, 2200, 2200};
// The four numbers fill PlotMargins in its order: left, right, bottom, top. Charts without axes
// such as the pie take these zeros.
constexpr PlotMargins kNoMargins{0, 0, 0, 0};
// Only the right margin grows, from 2200 to 3450. The two rows that use it, types 2 and 4, are the
// ones with the CategoryAndRightScale layout.
constexpr PlotMargins kRightWideMargins{2200, 3450, 2200, 2200};
// Only the top margin differs here, 2500 instead of 2200; the row of type 10 is its one user.
constexpr PlotMargins kTopWideMargins{2200, 2200, 2200, 2500};
// Left 350, right 2600, bottom 750, top 2200. Types 16, 17 and 21 use it, and all three have the
// legend component.
constexpr PlotMargins kLegendSideMargins{350, 2600, 750, 2200};
// Left and right are both 350 here, so it differs from kLegendSideMargins in the right margin
// alone.
constexpr PlotMargins kBars3dMargins{350, 350, 750, 2200};

// The host chart kinds that make a type, as bits.
constexpr HostKinds Kinds(std::initializer_list<int> kinds) {
    // An empty list leaves 0, which marks a type that no host kind can make. Kinds({2, 7}) gives 4
    // + 128 = 132.
    HostKinds bits = 0;
    // A kind must stay below 32, the width of the mask. The table is constexpr, so a shift by a
    // negative or larger number stops the build instead of giving a wrong bit.
    for (int k : kinds) bits |= 1u << k;
    return bits;
}

// A set of components as bits 1..10.
constexpr uint16_t Components(std::initializer_list<int> components) {
    // Bit 0 stays clear because components count from 1. Components({1, 2, 6}) gives 2 + 4 + 64 =
    // 70, and component 10 gives 1024, which still fits 16 bits.
    uint16_t bits = 0;
    // The OR is computed in a wider type, so the cast narrows it back. It would silently drop a
    // component number of 16 or more.
    for (int c : components) bits = static_cast<uint16_t>(bits | (1u << c));
    return bits;
}

// Components: 1 frame, 2 titles, 3 category axis, 4 scale axis, 5 second axis, 6 legend,
// 7 annotations, 8 to 10 the 3-D axes. Block tags: 106 histogram, 107 scatterplot, 108 category,
// 110 scatterplot matrix, 113 3-D scatterplot, 117 pie, 119 3-D bars. Each row reads:
//   type, name, components, category chart proper, block tag,
//   depth order, plot assembly, legend parts, tick strips,
//   bar layout, labels between bars, wide margins, second-axis mode, category items, stacking,
//   default margins, host kinds, legend entries, annotation anchor, centred titles, rotated
//   legend, axes after the block,
//   range layout, percent bars, drop lines, single-category rule, scatter fits,
//   axis layout, linked second axis.
constexpr ChartTypeTraits kTraits[kChartTypeCount] = {
    {C::Line, "line", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory,
     B::None, false, false, 2, true, false,
     kMargins, Kinds({3}), E::Variables, N::Category, false, false, X::DerivedAxis,
     R::None, false, true, S::None, false,
     Y::Category, false},
    {C::Area, "area", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory,
     B::None, false, false, 2, true, true,
     kMargins, Kinds({13}), E::Variables, N::Category, false, false, X::DerivedAxis,
     R::None, false, false, S::None, false,
     Y::Category, false},
    {C::Type2, "chart type 2", Components({1, 2, 3, 4, 5, 6, 7}), false, 108,
     H::None, A::None, L::None, T::ScaleAndCategory,
     B::None, false, false, 2, false, false,
     kRightWideMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::CategoryAndRightScale, false},
    {C::PairedLines, "paired-line", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory,
     B::None, false, false, 2, true, false,
     kMargins, Kinds({12}), E::Variables, N::Category, false, false, X::None,
     R::Band, false, false, S::None, false,
     Y::Category, false},
    {C::Type4, "chart type 4", Components({1, 2, 3, 4, 5, 6, 7}), false, 108,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 2, false, false,
     kRightWideMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::CategoryAndRightScale, true},
    {C::ProjectedLine, "projected-line", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory,
     B::None, false, false, 2, false, false,
     kMargins, Kinds({}), E::Variables, N::Category, false, false, X::DerivedAxis,
     R::None, false, false, S::None, false,
     Y::Category, false},
    {C::Bars, "bar", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory,
     B::Bars, true, true, 2, true, false,
     kMargins, Kinds({2, 7}), E::Variables, N::Category, false, false, X::DerivedAxis,
     R::None, false, false, S::SkipsFittingAndLowersRow, false,
     Y::Category, false},
    {C::StackedBars, "stacked-bar", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory,
     B::Bars, true, true, 2, true, true,
     kMargins, Kinds({10}), E::Variables, N::Category, false, false, X::DerivedAxis,
     R::None, true, false, S::SkipsFittingAndLowersRow, false,
     Y::Category, false},
    {C::Type8, "chart type 8", Components({1, 2, 6}), false, 108,
     H::None, A::None, L::None, T::None,
     B::Bars, true, true, 2, false, false,
     kNoMargins, Kinds({}), E::Variables, N::Category, true, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::RangeBars, "range-bar", Components({1, 2, 3, 4, 5, 6, 7}), false, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory,
     B::Bars, true, false, 2, true, false,
     kMargins, Kinds({11}), E::Groups, N::Category, false, false, X::None,
     R::Bars, false, false, S::None, false,
     Y::Category, false},
    {C::Type10, "chart type 10", Components({1, 2, 3, 4, 6}), false, 0,
     H::None, A::None, L::None, T::None,
     B::Bars, true, true, 1, false, false,
     kTopWideMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::FromMiddle, false},
    {C::Histogram, "histogram", Components({1, 2, 4, 6, 7}), false, 106,
     H::ZSort, A::Histogram, L::Histogram, T::ScaleAndCategory,
     B::Bars, true, true, 1, true, false,
     kMargins, Kinds({5}), E::Variables, N::Histogram, false, false, X::IntervalAxis,
     R::None, false, false, S::None, false,
     Y::Interval, false},
    {C::Pie, "pie", Components({1, 2}), false, 117,
     H::Off, A::Pie, L::None, T::None,
     B::None, false, false, 1, false, false,
     kNoMargins, Kinds({1}), E::Variables, N::Category, true, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Type13, "chart type 13", Components({1, 2}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, true, 1, false, false,
     kNoMargins, Kinds({}), E::Variables, N::Category, true, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Scatterplot, "scatterplot", Components({1, 2, 4, 5, 6, 7}), false, 107,
     H::Off, A::Scatter, L::Subgroups, T::ScaleAndHoriz,
     B::None, false, false, 1, false, false,
     kMargins, Kinds({4, 17, 18}), E::Variables, N::Scatter, false, false, X::None,
     R::None, false, false, S::None, true,
     Y::ScatterPair, false},
    {C::Type15, "chart type 15", Components({}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Type16, "chart type 16", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kLegendSideMargins, Kinds({}), E::Variables, N::Category, false, true, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Type17, "chart type 17", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kLegendSideMargins, Kinds({}), E::Variables, N::Category, false, true, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Type18, "chart type 18", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kNoMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Type19, "chart type 19", Components({1}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kNoMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::Bars3d, "3-D bar", Components({1, 2, 8, 9, 10}), false, 119,
     H::View3d, A::Bars3d, L::None, T::None,
     B::Bars, false, false, 1, false, false,
     kBars3dMargins, Kinds({16}), E::Variables, N::Category, false, false, X::Bars3dAxes,
     R::None, false, false, S::None, false,
     Y::Bars3d, false},
    {C::Type21, "chart type 21", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kLegendSideMargins, Kinds({}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, false,
     Y::None, false},
    {C::ScatterMatrix, "scatterplot-matrix", Components({1, 2, 4, 5, 6}), false, 110,
     H::None, A::None, L::None, T::None,
     B::None, false, false, 1, false, false,
     kMargins, Kinds({14}), E::Variables, N::Category, false, false, X::None,
     R::None, false, false, S::None, true,
     Y::Panels, false},
    {C::Boxplot, "boxplot", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory,
     B::Bars, false, false, 1, true, false,
     kMargins, Kinds({6}), E::Groups, N::Category, false, false, X::None,
     R::Boxes, false, false, S::SkipsFitting, false,
     Y::Category, false},
    {C::Type24, "range", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::None, T::ScaleAndCategory,
     B::Bars, false, false, 1, true, false,
     kMargins, Kinds({15}), E::GroupPairs, N::Category, false, false, X::None,
     R::IBeams, false, false, S::None, false,
     Y::Category, false},
    {C::Type25, "range", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::None, T::ScaleAndCategory,
     B::Bars, false, false, 1, true, false,
     kMargins, Kinds({8}), E::GroupPairsOfTemplate, N::Category, false, false, X::None,
     R::IBeams, false, false, S::None, false,
     Y::Category, false},
    {C::Mixed, "mixed", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory,
     B::WhenBarSeries, false, false, 2, true, true,
     kMargins, Kinds({9}), E::Variables, N::Category, false, false, X::DerivedAxis,
     R::None, true, true, S::None, false,
     Y::Category, false},
    {C::Scatter3d, "3-D scatterplot", Components({1, 2, 6}), false, 113,
     H::View3d, A::Scatter3d, L::Subgroups, T::None,
     B::None, false, false, 1, false, false,
     kMargins, Kinds({19}), E::Variables, N::Category, false, false, X::Scatter3dAxes,
     R::None, false, false, S::None, true,
     Y::Scatter3d, false},
};

// Every row stands at its own type's number.
constexpr bool RowsInOrder() {
    // TraitsOf uses the type's number as an index and does no search, so a row out of place would
    // give one type another's traits. A missing last row is caught as well: it would be
    // zero-filled, its type would read as Line (0), and 0 differs from its index.
    for (int32_t i = 0; i < kChartTypeCount; ++i)
        if (ChartTypeToInt(kTraits[i].type) != i) return false;
    return true;
}
// The check runs at compile time, so swapping two rows or raising kChartTypeCount without adding a
// row breaks the build.
static_assert(RowsInOrder() && std::size(kTraits) == kChartTypeCount);

// No host kind makes two types.
constexpr bool HostKindsApart() {
    // Collects the kinds claimed by the rows already visited.
    HostKinds seen = 0;
    for (const ChartTypeTraits& row : kTraits) {
        // A shared bit means that an earlier row claimed the same kind. If the boxplot row also
        // listed kind 2, bit 2 would already be set by the bar row and the AND would give 4.
        if ((seen & row.hostKinds) != 0) return false;
        // The row's own bits are added only after the test; added before it, they would make every
        // row with a host kind collide with itself.
        seen |= row.hostKinds;
    }
    return true;
}
// ChartTypeOfHostKind returns the first row that matches. With no kind claimed twice, its answer
// does not depend on the order of the rows.
static_assert(HostKindsApart());

}  // namespace

// This is the gate for numbers read from outside: TraitsOf does not check its index, so a stored
// number must pass here before it is used as a type.
std::optional<ChartType> ChartTypeFromInt(int32_t value) {
    // The test must come before the cast, since the enum has a fixed underlying type and the cast
    // would accept any 32-bit number. 27 passes as Scatter3d; 28 and -1 give nullopt.
    if (value < 0 || value >= kChartTypeCount) return std::nullopt;
    return static_cast<ChartType>(value);
}

// Answers a reference into the constant table, so it stays valid for the whole run and nobody
// frees it. The type must be one of 0..27.
const ChartTypeTraits& TraitsOf(ChartType type) { return kTraits[ChartTypeToInt(type)]; }

// The passes call this for each component number they visit, so the components column alone
// decides which steps a type runs.
bool ChartTypeHasComponent(ChartType type, int32_t component) {
    // Rejecting numbers outside 1..10 first keeps the shift below within range; a negative shift
    // count would be undefined.
    if (component < 1 || component > kComponentCount) return false;
    // The shift binds tighter than the AND, so the component's bit moves to bit 0 and is then
    // masked. The pie's set {1, 2} is 6: for component 2, 6 >> 2 is 1 and the answer is true; for
    // component 6 it is 0 and false.
    return (TraitsOf(type).components >> component & 1u) != 0;
}

// Scans the rows in type order and tests the kind's bit in each. Kind 7 is found in the bar row,
// kind 10 in the stacked-bar row.
ChartType ChartTypeOfHostKind(int32_t kind) {
    // Kinds outside 1..31 skip the scan, because a shift by 32 or more, or by a negative count, is
    // undefined for the 32-bit mask.
    if (kind >= 1 && kind < 32)
        for (const ChartTypeTraits& row : kTraits)
            if ((row.hostKinds >> kind & 1u) != 0) return row.type;
    // Reached for kinds out of range and for those no row claims, such as 20. A caller cannot tell
    // this fallback from kinds 4, 17 and 18, which make scatterplots by their row.
    return ChartType::Scatterplot;
}

// This is wider than IsCategoryLineType: boxplots and range bars carry tag 108 although their
// categoryLine is false. Type 10 has a category axis component but tag 0, so it answers false.
bool HasCategoryBlock(ChartType type) { return TraitsOf(type).typeBlockTag == kCategoryBlockTag; }

// The number is printed along with the name because names can repeat: types 24 and 25 are both
// "range" and differ only as "24 (range)" and "25 (range)".
std::ostream& operator<<(std::ostream& out, ChartType type) {
    // ChartTypeName looks the name up in the table, so the type must be in 0..27 here as well.
    return out << ChartTypeToInt(type) << " (" << ChartTypeName(type) << ")";
}

}  // namespace render
