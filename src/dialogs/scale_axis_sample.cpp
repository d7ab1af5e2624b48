// The scale axis dialog's sample.
#include "dialogs/scale_axis_sample.h"

#include <cmath>

#include "dialogs/scale_axis_dialog.h"

namespace dialogs {

namespace {

// Runs the scale axis dialog from a row of 16-bit integers and reports the edited record as named
// integers. Fractions travel as hundredths, so 250 goes in as 2.5 and comes out as 250.
// ScaleAxisSample supplies the names and starting values, and RunScaleAxis picks them up purely by
// position, so the two must keep the same order.
float FromHundredths(int16_t v) { return static_cast<float>(v) / 100.0f; }
// Rounds instead of truncating, since a float can lie just below its decimal value: 0.29 times 100
// comes to about 28.999999 and must give 29.
int32_t ToHundredths(float v) { return static_cast<int32_t>(std::lround(static_cast<double>(v) * 100.0)); }

// Needs at least sixteen values, as the indexes are not checked. The null derived record makes the
// dialog hide its derived scale controls.
SampleRun RunScaleAxis(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::ScaleAxisDialogRec r;
    r.scaleType = v[0];
    r.chartOption = v[1];
    r.axisLineShown = v[2];
    r.scaleMin = FromHundredths(v[3]);
    r.scaleMax = FromHundredths(v[4]);
    r.dataMin = FromHundredths(v[5]);
    r.dataMax = FromHundredths(v[6]);
    r.majorIncrement = FromHundredths(v[7]);
    r.minorIncrement = FromHundredths(v[8]);
    r.flags = v[9];
    r.originApplies = v[10];
    r.originShown = v[11];
    r.originValue = FromHundredths(v[12]);
    r.thousandsSep = v[13];
    r.decimals = v[14];
    r.orientationWord = v[15];
    ScaleAxisDialog d(parent, r, nullptr);
    SampleRun run;
    run.made = d.Run() != 0;
    run.result = d.Result();
    // Any result but 1 leaves values empty, as only an accepted dialog holds a checked range to
    // read back.
    if (run.result != 1) return run;
    d.ReadBack(&r);
    run.values = {{"axisLineShown", r.axisLineShown},
                  {"titleJustify", r.titleJustify},
                  {"scaleMin100", ToHundredths(r.scaleMin)},
                  {"scaleMax100", ToHundredths(r.scaleMax)},
                  {"major100", ToHundredths(r.majorIncrement)},
                  {"minor100", ToHundredths(r.minorIncrement)},
                  {"scaleType", r.scaleType},
                  {"flags", r.flags},
                  {"originShown", r.originShown},
                  {"origin100", ToHundredths(r.originValue)},
                  {"thousandsSep", r.thousandsSep},
                  {"labelOrientation", r.labelOrientation},
                  {"scaleFactor100", ToHundredths(r.scaleFactor)},
                  {"leadingChar", r.leadingChar},
                  {"trailingChar", r.trailingChar},
                  {"decimals", r.decimals}};
    return run;
}

}  // namespace

// The starting values pass as a range of 0 to 10 around data from 0.5 to 9.5, with increments 2
// and 1. Flag 4 is set, so Validate keeps the minor increment instead of replacing it with the
// major one.
DialogSample ScaleAxisSample() {
    return {7115,
            "scale axis",
            {{"scaleType", 0},
             {"logRefused", 0},
             {"axisLineShown", 1},
             {"scaleMin100", 0},
             {"scaleMax100", 1000},
             {"dataMin100", 50},
             {"dataMax100", 950},
             {"major100", 200},
             {"minor100", 100},
             {"flags", 1 | 4 | 16},
             {"originAvailable", 1},
             {"originShown", 0},
             {"origin100", 500},
             {"thousandsSep", 0},
             {"decimals", 0},
             {"axisKind", 0}},
            &RunScaleAxis};
}

}  // namespace dialogs
