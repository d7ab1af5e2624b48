// The classes of the scale-variable family made for one another's conversions: each on the
// converting chart's segment, name and data matrix, without parts until it is built. Null when
// it cannot be made.
#pragma once

#include <cstdint>

namespace scene {
class Chart;
}

namespace charts::scatter {

inline constexpr int16_t kHistogramFamily = 4;

scene::Chart* NewHistogramChartFor(scene::Chart& from);
scene::Chart* NewScatterChartFor(scene::Chart& from);
scene::Chart* NewMatrixChartFor(scene::Chart& from);

}  // namespace charts::scatter
