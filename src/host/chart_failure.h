// Whether a drawn chart is a picture: the error that stopped it, for every command that writes,
// prints or hands over a chart's picture.
#pragma once

#include <cstdint>
#include <string>

namespace scene {
class Chart;
}

namespace host {

// The chart error that keeps the chart from being a picture: its header's error code, or the
// notice of a pie of mixed signs or of nothing to draw (the pie reports those as notices); 0 when
// the chart drew. A null chart, or one without its context, gives -1.
int32_t ChartFailure(const scene::Chart* chart);

// For a chart that failed: the first value of its data that no axis can hold, in words ("a value
// is too large to draw: 1e+300 in series 1, category 1"; a point chart names the case and the
// variable); empty when every value fits (beyond about 3e37, or nearer 0 than 1e-38 and not 0,
// does not; missing values and the system-missing value are left out).
std::string ValueBeyondTheAxes(const scene::Chart* chart);

}  // namespace host
