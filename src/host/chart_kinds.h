// The chart type of a host data set: the data template's chart kind mapped to the chart type
// whose class the factory constructs.
#pragma once

#include <cstdint>

#include "render/chart_type.h"

namespace host {

// Kinds 1 to 19 by the table of chart creation; any other kind is a scatterplot (14).
render::ChartType ChartTypeOfKind(int32_t kind);

}  // namespace host
