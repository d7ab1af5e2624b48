// The 3-D scatterplot (chart type 27) as a conversion target of the histogram, the scatterplot
// and the scatterplot matrix, made through the chart-class table.
#pragma once

#include <cstdint>

namespace scene {
class Chart;
}

namespace charts::scatter {

// A new 3-D scatterplot on the chart's window, name and data matrix after the user confirmed its
// variables in its dialog (it is then built); null (the made chart deleted) when the type has no
// class, the chart could not be made or its dialog was cancelled.
scene::Chart* MakeScatter3dFor(const scene::Chart& from);

}  // namespace charts::scatter
