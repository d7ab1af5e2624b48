// The sample opening of the scale axis dialog for `chartengine dialog 7115`.
#pragma once

#include "dialog_samples.h"

namespace app {

// A scale axis 0 to 10 over data 0.5 to 9.5, major 2, minor 1. Real values open and come back
// in hundredths (the names end in "100"); the read-back follows the opener's write-back order.
DialogSample ScaleAxisSample();
// The derived scale of an axis 0 to 100: axis unit 1, derived unit 2.54, both points 0, major
// 10, minor 5; reals in hundredths as above.
DialogSample DerivedScaleSample();

}  // namespace app
