// The derived scale's span test.
#include "dialogs/derived_scale_check_internal.h"

#include <cmath>

namespace dialogs {

// Measures an axis range on the derived scale and tells whether both increments cut it into few
// enough intervals. The record overload passes its own range and increments to the full one.
double DerivedScaleSpan(const scene::DerivedScaleRec& rec, double axisMin, double axisMax) {
    const double a = rec.derivedUnit / rec.valueUnit;
    const double b = rec.derivedPoint - a * rec.valuePoint;
    return (a * axisMax + b) - (a * axisMin + b);
}

int16_t DerivedScaleCheck(const scene::DerivedScaleRec& rec, double axisMin, double axisMax, float major,
                          float minor) {
    if (rec.valueUnit == 0.0 || rec.derivedUnit == 0.0 || major == 0.0f || minor == 0.0f) return 0;
    const double span = std::fabs(DerivedScaleSpan(rec, axisMin, axisMax));
    // With units 1 and 2 and an axis from 0 to 100 the span is 200, so a major of 10 gives 20
    // intervals, while a minor of 0.05 gives 4000 and fails.
    const double majors = span / major, minors = span / minor;
    if (!std::isfinite(majors) || !std::isfinite(minors)) return 0;
    return std::fabs(majors) <= kDerivedIntervalsMax && std::fabs(minors) <= kDerivedIntervalsMax ? 1 : 0;
}

int16_t DerivedScaleCheck(const scene::DerivedScaleRec& rec) {
    return DerivedScaleCheck(rec, rec.axisMin, rec.axisMax, rec.majorIncrement, rec.minorIncrement);
}

}  // namespace dialogs
