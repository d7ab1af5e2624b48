// The type changes between the 3-D bars and the other chart classes of the category family:
// from the 3-D bars into a category chart or a pie (the bars' conversion hooks), and from a
// category chart into the 3-D bars (the category charts' conversion targets).
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace scene {
class Chart;
}

namespace charts::threed {

class Bar3dChart;

// A category chart of the chart kind on the bars' window, name and matrix: for subtypes 0, 4 and
// 7 the series selection keeps its first series and the user chooses the variables; otherwise
// the selection is applied and built (drop lines for subtype 6). The bars' attributes are carried
// over. Null when refused or cancelled (the new chart deleted).
scene::Chart* Bar3dToCategory(Bar3dChart& from, render::ChartType kind, int16_t subtype);
// A pie of the subtype from the first selected series, after its variables dialog; null when
// cancelled.
scene::Chart* Bar3dToPie(Bar3dChart& from, int16_t subtype);
// A paired-line chart (type 3) whose two layer groups are the first and the second chosen series,
// after its variables dialog 7148; null when cancelled (the selection comes back).
scene::Chart* Bar3dToType3(Bar3dChart& from);
// A 3-D bar chart of the subtype over the matrix of the handle (0: the current one), not built.
scene::Chart* Bar3dConversionTargetMake(int16_t subtype, int32_t window, const char* name, int32_t matrix);
// Bar3dChart::CheckData of the chart; 0 for a chart that is not one of the 3-D bars.
int16_t Bar3dConversionTargetCheckData(scene::Chart& chart);

// Fills the bars' conversion hooks and the category charts' 3-D bar targets.
void InstallBar3dConversions();

}  // namespace charts::threed
