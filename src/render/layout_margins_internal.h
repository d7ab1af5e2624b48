// The default margins of the plot area, by chart type.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace render {

// Stores the left, right, bottom and top margins (layout units) of the chart type; a type outside
// the table (negative or above 27 included) gets 2200 on every side.
void LayoutDefaultMargins(float* left, float* right, float* bottom, float* top, ChartType chartType);

}  // namespace render
