// The type changes of the 3-D bars into the other chart classes: a category chart, a pie or a
// paired-line chart, each made through the chart-class table on the bars' window, name and data
// matrix. A refused or cancelled change deletes the new chart and puts the bars' series
// selection back.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace scene {
class Chart;
}

namespace charts::category {

class Bar3dChart;

// A category chart of the chart kind: for subtypes 0, 4 and 7 the series selection keeps its
// first series and the user chooses the variables; otherwise the selection is applied and built
// (drop lines for subtype 6). The bars' attributes are carried over.
scene::Chart* Bar3dToCategory(Bar3dChart& from, render::ChartType kind, int16_t subtype);
// A pie of the subtype from the first selected series, after its variables dialog.
scene::Chart* Bar3dToPie(Bar3dChart& from, int16_t subtype);
// A paired-line chart (type 3) whose two layer groups are the first and the second chosen series,
// after its variables dialog 7148.
scene::Chart* Bar3dToType3(Bar3dChart& from);

}  // namespace charts::category
