// The chart classes of the layer-group charts in the table of chart classes: the paired lines (3),
// the range bars (9), the boxplot (23) and the I-beam charts (24, 25). The engine calls this once
// at start-up; it also makes these classes the category chart's conversion targets of gallery
// family 1.
#pragma once

#include <cstdint>

namespace render {
struct ChartContextRec;
}
namespace scene {
class Chart;
}

namespace charts::category {

void RegisterRangeChartClasses();

}  // namespace charts::category
