// Whether a drawn chart is a picture: the error that stopped it, for every command that writes,
// prints or hands over a chart's picture.
#pragma once

#include <cstdint>

namespace scene {
class Chart;
}

namespace host {

// The chart error that keeps the chart from being a picture: its header's error code, or the
// notice of a pie of mixed signs or of nothing to draw (the pie reports those as notices); 0 when
// the chart drew. A null chart, or one without its context, gives -1.
int32_t ChartFailure(const scene::Chart* chart);

}  // namespace host
