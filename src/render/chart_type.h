// The numbered chart types and what each type's charts are made of: one row of traits a type.
// The header's 32-bit chart-type field crosses into the engine through ChartTypeFromInt; code
// above it asks the traits (or switches over the type) instead of comparing numbers.
#pragma once

#include <cstdint>
#include <initializer_list>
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

struct ChartTypeTraits {
    ChartType type;
    const char* name;             // the short name the stand-in prints
    uint16_t components;          // bit n set: the type has component n (1..10)
    bool categoryLine;            // line, area, bar and mixed charts: a derived right axis follows the block
    int32_t typeBlockTag;         // the chart-file record of the type's block; 0 for none
    HiddenSurfaceMode hiddenSurfaces;
    PlotAssembly assembly;
    LegendParts legendParts;
    TickStrips tickStrips;
};

const ChartTypeTraits& TraitsOf(ChartType type);

inline const char* ChartTypeName(ChartType type) { return TraitsOf(type).name; }
// Whether the type has the component (1..10); false for any other component number.
bool ChartTypeHasComponent(ChartType type, int32_t component);
// Whether the type's block has the category layout (chart-file record 108).
bool HasCategoryBlock(ChartType type);
inline bool IsCategoryLineType(ChartType type) { return TraitsOf(type).categoryLine; }

// A set of chart types written by name: a group of types that one step treats alike.
class ChartTypeSet {
public:
    constexpr ChartTypeSet(std::initializer_list<ChartType> types) {
        for (ChartType t : types) bits_ |= 1u << ChartTypeToInt(t);
    }
    constexpr bool Has(ChartType type) const { return (bits_ >> ChartTypeToInt(type) & 1u) != 0; }

private:
    uint32_t bits_ = 0;
};

// "6 (bar)": the number and the short name, for messages and test output.
std::ostream& operator<<(std::ostream& out, ChartType type);

}  // namespace render
