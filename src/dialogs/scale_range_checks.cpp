// The scale dialogs' range checks.
#include "dialogs/scale_range_checks_internal.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/toolkit/mdi_manager.h"
#include "render/axis_scaling.h"

namespace dialogs {

namespace {

// Judges a typed axis range and accepts it, refuses it with a message, or offers a corrected one.
// The verdict codes come from the render functions and go back to the dialog, which picks the
// field to select from them. An answer of 0 means the values in v can be used, possibly after a
// correction; with any other answer v is unchanged.
constexpr int16_t kRangeMessage = 7101, kIncrementMessage = 7102, kMinorAboveMessage = 7103,
                  kMultipleMessage = 7104, kRangeAfterTypeMessage = 7105, kRangeStepsMessage = 7106,
                  kLogDataMessage = 7107, kLogTypedMessage = 7108, kMinorCountMessage = 7112;
// The answer of a confirmation that accepts the offered correction.
constexpr int16_t kAcceptCorrection = 5;

// Every answer except 5 counts as declining. An empty argument is passed as null.
bool Accepts(int16_t id, const std::string& argument = {}) {
    return toolkit::ManagerQuestion(id, argument.empty() ? nullptr : argument.c_str()) == kAcceptCorrection;
}

}  // namespace

// Truncates towards zero, so a span of 10 with increment 3 gives 3. A zero increment gives
// infinity, held at 32767, or NaN for a zero span, which must be caught first because it passes
// both limit tests and cannot be cast.
int16_t ScaleStepCount(double span, double increment) {
    const double n = std::trunc(span / increment);
    if (std::isnan(n)) return 0;
    if (n > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
    if (n < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
    return static_cast<int16_t>(n);
}

int16_t CheckLinearScale(ScaleRangeValues& v, float dataMin, float dataMax, bool typeChanged,
                         int16_t stepsAfterTypeChange) {
    const int16_t code = render::ScaleCheckLinear(render::FloatRange{v.minimum, v.maximum}, v.major, v.minor);
    switch (code) {
    case 0: return 0;
    case 1: toolkit::ManagerMessageBox(kRangeMessage, 0, nullptr); return code;
    case 2: toolkit::ManagerMessageBox(kIncrementMessage, 0, nullptr); return code;
    case 3: toolkit::ManagerMessageBox(kMinorAboveMessage, 0, nullptr); return code;
    case 4: toolkit::ManagerMessageBox(kMultipleMessage, 0, nullptr); return code;
    case 8: toolkit::ManagerMessageBox(kMinorCountMessage, 0, nullptr); return code;
    case 5: {
        // The number shown in the question is also the one used for the new range: 0 to 10 with
        // major 2 offers 5 steps. The range is then built around the data, not around the typed
        // limits.
        const int16_t n = typeChanged ? stepsAfterTypeChange
                                      : ScaleStepCount(static_cast<double>(v.maximum) - v.minimum, v.major);
        if (!Accepts(typeChanged ? kRangeAfterTypeMessage : kRangeStepsMessage, std::to_string(n)))
            return kScaleCorrectionDeclined;
        render::FloatRange nice{};
        const float step = render::ScaleNiceRangeN(&nice, dataMin, dataMax, n);
        v.minimum = nice.lo;
        v.maximum = nice.hi;
        // Equal increments, so the new major step carries no finer minor division over from the
        // old range.
        v.major = v.minor = step;
        return 0;
    }
    default: return code;
    }
}

int16_t CheckLogScale(ScaleRangeValues& v, float dataMin, float dataMax, bool typeChanged) {
    const int16_t code = render::ScaleCheckLog(render::FloatRange{v.minimum, v.maximum});
    if (code == 0) return 0;
    if (code == 1) {
        toolkit::ManagerMessageBox(kRangeMessage, 0, nullptr);
        return code;
    }
    render::FloatRange rounded{};
    // Code 7 keeps the user's own limits and rounds those, but only while the scale type is
    // unchanged. After a change of type, or for other codes, the data range is rounded instead.
    if (code == 7 && !typeChanged) {
        if (!Accepts(kLogTypedMessage)) return kScaleCorrectionDeclined;
        render::ScaleRoundLeadingDigit(&rounded, v.minimum, v.maximum);
    } else {
        if (!Accepts(kLogDataMessage)) return kScaleCorrectionDeclined;
        render::ScaleRoundLeadingDigit(&rounded, dataMin, dataMax);
    }
    v.minimum = rounded.lo;
    v.maximum = rounded.hi;
    return 0;
}

}  // namespace dialogs
