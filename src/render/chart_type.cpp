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

constexpr int32_t kCategoryBlockTag = 108;

// A set of components as bits 1..10.
constexpr uint16_t Components(std::initializer_list<int> components) {
    uint16_t bits = 0;
    for (int c : components) bits = static_cast<uint16_t>(bits | (1u << c));
    return bits;
}

// Components: 1 frame, 2 titles, 3 category axis, 4 scale axis, 5 second axis, 6 legend,
// 7 annotations, 8 to 10 the 3-D axes. Block tags: 106 histogram, 107 scatterplot, 108 category,
// 110 scatterplot matrix, 113 3-D scatterplot, 117 pie, 119 3-D bars.
constexpr ChartTypeTraits kTraits[kChartTypeCount] = {
    {C::Line, "line", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory},
    {C::Area, "area", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory},
    {C::Type2, "chart type 2", Components({1, 2, 3, 4, 5, 6, 7}), false, 108,
     H::None, A::None, L::None, T::ScaleAndCategory},
    {C::PairedLines, "paired-line", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory},
    {C::Type4, "chart type 4", Components({1, 2, 3, 4, 5, 6, 7}), false, 108,
     H::None, A::None, L::None, T::None},
    {C::ProjectedLine, "projected-line", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory},
    {C::Bars, "bar", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory},
    {C::StackedBars, "stacked-bar", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory},
    {C::Type8, "chart type 8", Components({1, 2, 6}), false, 108,
     H::None, A::None, L::None, T::None},
    {C::RangeBars, "range-bar", Components({1, 2, 3, 4, 5, 6, 7}), false, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory},
    {C::Type10, "chart type 10", Components({1, 2, 3, 4, 6}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Histogram, "histogram", Components({1, 2, 4, 6, 7}), false, 106,
     H::ZSort, A::Histogram, L::Histogram, T::ScaleAndCategory},
    {C::Pie, "pie", Components({1, 2}), false, 117,
     H::Off, A::Pie, L::None, T::None},
    {C::Type13, "chart type 13", Components({1, 2}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Scatterplot, "scatterplot", Components({1, 2, 4, 5, 6, 7}), false, 107,
     H::Off, A::Scatter, L::Subgroups, T::ScaleAndHoriz},
    {C::Type15, "chart type 15", Components({}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Type16, "chart type 16", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Type17, "chart type 17", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Type18, "chart type 18", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Type19, "chart type 19", Components({1}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::Bars3d, "3-D bar", Components({1, 2, 8, 9, 10}), false, 119,
     H::View3d, A::Bars3d, L::None, T::None},
    {C::Type21, "chart type 21", Components({1, 2, 6}), false, 0,
     H::None, A::None, L::None, T::None},
    {C::ScatterMatrix, "scatterplot-matrix", Components({1, 2, 4, 5, 6}), false, 110,
     H::None, A::None, L::None, T::None},
    {C::Boxplot, "boxplot", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::Populations, T::ScaleAndCategory},
    {C::Type24, "range", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::None, T::ScaleAndCategory},
    {C::Type25, "range", Components({1, 2, 3, 4, 6, 7}), false, 108,
     H::Off, A::Lines, L::None, T::ScaleAndCategory},
    {C::Mixed, "mixed", Components({1, 2, 3, 4, 5, 6, 7}), true, 108,
     H::ZSort, A::Bars, L::Populations, T::ScaleAndCategory},
    {C::Scatter3d, "3-D scatterplot", Components({1, 2, 6}), false, 113,
     H::View3d, A::Scatter3d, L::Subgroups, T::None},
};

// Every row stands at its own type's number.
constexpr bool RowsInOrder() {
    for (int32_t i = 0; i < kChartTypeCount; ++i)
        if (ChartTypeToInt(kTraits[i].type) != i) return false;
    return true;
}
static_assert(RowsInOrder() && std::size(kTraits) == kChartTypeCount);

}  // namespace

std::optional<ChartType> ChartTypeFromInt(int32_t value) {
    if (value < 0 || value >= kChartTypeCount) return std::nullopt;
    return static_cast<ChartType>(value);
}

const ChartTypeTraits& TraitsOf(ChartType type) { return kTraits[ChartTypeToInt(type)]; }

bool ChartTypeHasComponent(ChartType type, int32_t component) {
    if (component < 1 || component > kComponentCount) return false;
    return (TraitsOf(type).components >> component & 1u) != 0;
}

bool HasCategoryBlock(ChartType type) { return TraitsOf(type).typeBlockTag == kCategoryBlockTag; }

std::ostream& operator<<(std::ostream& out, ChartType type) {
    return out << ChartTypeToInt(type) << " (" << ChartTypeName(type) << ")";
}

}  // namespace render
