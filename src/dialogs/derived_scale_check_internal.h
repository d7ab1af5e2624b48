// The span test of a derived scale (derived value = a x axis value + b, a = derived unit / axis
// unit): over the axis range it may need at most 3000 major and 3000 minor intervals.
#pragma once

#include <cstdint>

#include "scene/dialog_records.h"

namespace dialogs {

inline constexpr double kDerivedIntervalsMax = 3000.0;
// "The derived scale would need more than 3000 intervals."
inline constexpr int16_t kDerivedSpanMessage = 7208;

// The span of the derived scale over min..max: (a x max + b) - (a x min + b).
double DerivedScaleSpan(const scene::DerivedScaleRec& rec, double axisMin, double axisMax);
// 1 when the span, by its size, needs at most 3000 intervals of each increment. A unit or an
// increment of 0, or a result that is not finite, fails.
int16_t DerivedScaleCheck(const scene::DerivedScaleRec& rec, double axisMin, double axisMax, float major,
                          float minor);
// The check against the record's own increments and range.
int16_t DerivedScaleCheck(const scene::DerivedScaleRec& rec);

}  // namespace dialogs
