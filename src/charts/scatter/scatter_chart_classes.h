// The registration of the histogram (type 11), the scatterplot (type 14) and the scatterplot
// matrix (type 22) with the chart factory's table of classes; the engine calls it at start-up.
#pragma once

namespace charts::scatter {

void RegisterScatterChartClasses();

}  // namespace charts::scatter
