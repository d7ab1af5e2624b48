// The range checks of the scale dialogs (7115 and the matrix's 7135) with their messages and
// offered corrections: a range not a whole number of increments offers the data's nice range
// (7105 after a change of scale type, 7106 otherwise, with the step count), a logarithmic range
// off the leading digits offers the rounded range of the data (7107) or of the typed range (7108).
#pragma once

#include <cstdint>

namespace dialogs {

struct ScaleRangeValues {
    float minimum = 0.0f, maximum = 0.0f;
    float major = 0.0f, minor = 0.0f;  // linear only
};

// A correction the user declined: the dialog stays open.
inline constexpr int16_t kScaleCorrectionDeclined = -1;

// Runs the linear check (messages 7101 to 7104, 7112; the offer 7105 with `stepsAfterTypeChange`
// steps, or 7106 with the whole part of the span over the major increment) and answers 0 when the
// values are accepted (perhaps corrected), the check's failing code, or kScaleCorrectionDeclined.
int16_t CheckLinearScale(ScaleRangeValues& v, float dataMin, float dataMax, bool typeChanged,
                         int16_t stepsAfterTypeChange);
// The logarithmic check: 7101, or the offers 7107 / 7108.
int16_t CheckLogScale(ScaleRangeValues& v, float dataMin, float dataMax, bool typeChanged);

// The step count for ScaleNiceRangeN: the whole part of span / increment, worked out in double
// and clamped to 16 bits before narrowing (0 for no number).
int16_t ScaleStepCount(double span, double increment);

}  // namespace dialogs
