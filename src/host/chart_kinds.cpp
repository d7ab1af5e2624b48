// The chart type of a host chart kind.
#include "host/chart_kinds.h"

namespace host {

namespace {

using render::ChartType;

// Maps a host data set's chart kind to a chart type through a fixed table, with one fallback type
// for kinds the table lacks.
struct KindType {
    int32_t kind;
    ChartType type;
};
// Several kinds share a type (2 and 7 give Bars; 4, 17 and 18 give Scatterplot), so a type cannot
// be turned back into its kind.
constexpr KindType kKindTypes[] = {
    {1, ChartType::Pie},         {2, ChartType::Bars},         {3, ChartType::Line},      {4, ChartType::Scatterplot},
    {5, ChartType::Histogram},   {6, ChartType::Boxplot},      {7, ChartType::Bars},      {8, ChartType::Type25},
    {9, ChartType::Mixed},       {10, ChartType::StackedBars}, {11, ChartType::RangeBars}, {12, ChartType::PairedLines},
    {13, ChartType::Area},       {14, ChartType::ScatterMatrix}, {15, ChartType::Type24}, {16, ChartType::Bars3d},
    {17, ChartType::Scatterplot}, {18, ChartType::Scatterplot}, {19, ChartType::Scatter3d}};
constexpr ChartType kUnknownKindType = ChartType::Scatterplot;

}  // namespace

// Kind 16 gives Bars3d; 0 or 20 matches no row and falls through to the scatterplot.
ChartType ChartTypeOfKind(int32_t kind) {
    for (const KindType& k : kKindTypes)
        if (k.kind == kind) return k.type;
    return kUnknownKindType;
}

}  // namespace host
