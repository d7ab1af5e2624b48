// The pie's type changes into the category family: a category chart of the pie's data, or a
// range chart whose groups are dealt from its series. Filled into the pie's conversion slots; the
// pie carries its attributes over itself.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace charts::pie {
class PieChart;
}
namespace scene {
class Chart;
}

namespace charts::category {

// A category chart of the chart type on the pie's window, name and matrix: variants 0, 4 and 7
// apply the selection without a dialog and build, the others ask for their variables; variant 6
// turns the drop lines on. Null when refused (the new chart deleted).
scene::Chart* PieToCategory(pie::PieChart& from, render::ChartType chartType, int16_t variant);
// Under a saver of the pie's data selection: variants 0 and 1 a range-bar chart (the series dealt
// into groups of 2, each group keeping its first series), 2 a paired-line chart (the first series
// the first group, the second empty), 3 and 6 an I-beam chart (groups of 3); the new chart asks
// for its variables. Null when refused: the selection comes back.
scene::Chart* PieToRange(pie::PieChart& from, int16_t variant);

// Fills the pie's conversion slots with these two.
void InstallPieConversionSlots();

}  // namespace charts::category
