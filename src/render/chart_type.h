// The numbered chart types and what each type's charts are made of: one row of traits a type.
// The header's 32-bit chart-type field crosses into the engine through ChartTypeFromInt; code
// above it asks the traits instead of comparing numbers: a group of types that one step treats
// alike is a column of the row, and a new type is one row plus its family's code.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

namespace render {

// The chart types 0..27. The engine builds sixteen of them; the others keep their numbers
// (a file or a template may name them) and the rows of the tables that number them.
enum class ChartType : int32_t {
    Line = 0,
    Area = 1,
    Type2 = 2,
    PairedLines = 3,      // two lines with a band between them
    Type4 = 4,
    ProjectedLine = 5,    // line with a projection
    Bars = 6,             // bars side by side
    StackedBars = 7,
    Type8 = 8,
    RangeBars = 9,
    Type10 = 10,          // axes that run from the middle to both sides
    Histogram = 11,       // histogram with a normal curve
    Pie = 12,
    Type13 = 13,
    Scatterplot = 14,
    Type15 = 15,
    Type16 = 16,
    Type17 = 17,
    Type18 = 18,
    Type19 = 19,
    Bars3d = 20,
    Type21 = 21,
    ScatterMatrix = 22,
    Boxplot = 23,
    Type24 = 24,          // I-beam range chart with category counts
    Type25 = 25,          // I-beam range chart of three layer lists
    Mixed = 26,           // mixed series of lines, areas and bars
    Scatter3d = 27,
};
inline constexpr int32_t kChartTypeCount = 28;
inline constexpr int32_t kComponentCount = 10;

// The chart type of a stored number; none for a number outside 0..27.
std::optional<ChartType> ChartTypeFromInt(int32_t value);
constexpr int32_t ChartTypeToInt(ChartType type) { return static_cast<int32_t>(type); }

// The depth order of the plot: hidden surfaces off, sorted by depth, or the 3-D view's
// (off outside and on in its inner plot segment). None: the plot is not assembled.
enum class HiddenSurfaceMode : int8_t { None, Off, ZSort, View3d };

// How the plot segment gathers and orders the chart's parts.
enum class PlotAssembly : int8_t { None, Lines, Bars, Histogram, Pie, Scatter, Bars3d, Scatter3d };

// The legend parts moved into the legend column: the populations', the histogram's, the
// scatter subgroups', or none.
enum class LegendParts : int8_t { None, Populations, Histogram, Subgroups };

// The tick strips beside the plot: none, the scale and category (or interval) axes', or the
// scatterplot's two scale axes'.
enum class TickStrips : int8_t { None, ScaleAndCategory, ScaleAndHoriz };

// Whether the category axis and the slot positions treat the type as a bar chart: never,
// always, or (the mixed chart) when its category block holds bar series.
enum class BarLayout : int8_t { None, Bars, WhenBarSeries };

// Where a category chart's legend entries come from: one a variable; one a layer group with the
// group's label; two a group with its labels; two a group with the template's entries.
enum class LegendEntries : int8_t { Variables, Groups, GroupPairs, GroupPairsOfTemplate };

// How a free text is anchored to its data point: along the category axis, the histogram's
// interval axis, or the scatterplot's two scale axes.
enum class AnnotationAnchor : int8_t { Category, Histogram, Scatter };

// The axis records a chart file keeps after the type block: none, the histogram's interval
// axis, the category charts' derived right axis, the 3-D bars' scale and two category axes,
// or the 3-D scatterplot's three scale axes.
enum class BlockAxes : int8_t { None, IntervalAxis, DerivedAxis, Bars3dAxes, Scatter3dAxes };

// How a range chart lays its layers out: none, a band between paired lines, range bars, boxes,
// or I-beams (two legend entries a group).
enum class RangeLayout : int8_t { None, Band, Bars, Boxes, IBeams };

// What a bar chart with a single category (while its block's single-category flag is set) does
// to its category labels: nothing, skip their fitting, or also lower their row under the plot.
enum class SingleCategoryRule : int8_t { None, SkipsFitting, SkipsFittingAndLowersRow };

// The axes a type draws its data against: none; the category and scale axes (types 2 and 4 with a
// scale axis of their own on the right; type 10's run from the middle to both sides); the
// histogram's interval axis; the scatterplot's two scale axes; the scatterplot matrix's panel
// axes; the 3-D bars' two category axes and value axis; the 3-D scatterplot's three scale axes.
enum class AxisLayout : int8_t {
    None, Category, CategoryAndRightScale, FromMiddle, Interval, ScatterPair, Panels, Bars3d, Scatter3d
};

// The default margins around the plot, in layout units.
struct PlotMargins {
    float left, right, bottom, top;
};

// Bit n set: host chart kind n (1..31) makes charts of the type.
using HostKinds = uint32_t;

struct ChartTypeTraits {
    ChartType type;
    const char* name;             // the short name the stand-in prints
    uint16_t components;          // bit n set: the type has component n (1..10)
    // The category charts proper (line, area, bar and mixed), built by the category chart class:
    // a derived right axis follows their block.
    bool categoryLine;
    int32_t typeBlockTag;         // the chart-file record of the type's block; 0 for none
    HiddenSurfaceMode hiddenSurfaces;
    PlotAssembly assembly;
    LegendParts legendParts;
    TickStrips tickStrips;
    BarLayout barLayout;
    bool labelsBetweenBars;       // the bar charts whose category labels stand between the bars
    bool wideMargins;             // the scale range is padded by 0.1 instead of 0.05
    int8_t secondAxisMode;        // the second axis's drawing mode: 2 the category charts', 1 the others'
    bool categoryItems;           // item 100 titles the scale axis; attribute records go to populations
    bool stacking;                // the series stack: each category's values add up
    PlotMargins defaultMargins;
    HostKinds hostKinds;
    LegendEntries legendEntries;
    AnnotationAnchor annotationAnchor;
    bool centredTitles;           // the title block's five lines are centred
    bool rotatedLegend;           // the legend entries take rotation mode 2
    BlockAxes blockAxes;
    RangeLayout ranges;
    bool percentBars;             // stacked bars that can scale to percent: the slots on the ends widen
    bool dropLines;               // the lines can drop lines to the axis: the slots inside move in
    SingleCategoryRule singleCategory;
    bool scatterFits;             // the fitted lines' R-square text takes room in the right column
    AxisLayout axisLayout;
    bool linkedSecondAxis;        // the second axis follows the scale axis's recompute states
};

const ChartTypeTraits& TraitsOf(ChartType type);

inline const char* ChartTypeName(ChartType type) { return TraitsOf(type).name; }
// Whether the type has the component (1..10); false for any other component number.
bool ChartTypeHasComponent(ChartType type, int32_t component);
// Whether the type's block has the category layout (chart-file record 108).
bool HasCategoryBlock(ChartType type);
inline bool IsCategoryLineType(ChartType type) { return TraitsOf(type).categoryLine; }

// The type that host chart kind `kind` makes; a kind no row names makes a scatterplot.
ChartType ChartTypeOfHostKind(int32_t kind);

// "6 (bar)": the number and the short name, for messages and test output.
std::ostream& operator<<(std::ostream& out, ChartType type);

}  // namespace render
