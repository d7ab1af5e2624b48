// The scale axis dialog's sample.
#include "scale_axis_sample.h"

#include <cmath>
#include <cstdio>

#include "dialogs/derived_scale_dialog.h"
#include "dialogs/scale_axis_dialog.h"

namespace app {

using namespace dialogs;

namespace {

// Opens two axis dialogs on records filled from a flat list of 16-bit integers and reports what
// the records hold afterwards. Each sample pairs its named opening values with a run function that
// reads them by position, so the order of the names and the indices in the function must agree.
// Real numbers travel as hundredths, which limits an opening value to -327.68 to 327.67. The run
// function fills a record, builds the dialog on it and hands RunSample a callback that copies the
// dialog's state back into the same record before reporting it.
float FromHundredths(int16_t v) { return static_cast<float>(v) / 100.0f; }
// Rounds instead of truncating because most hundredths have no exact float: 2.54f times 100 is
// about 253.999996, which a plain cast would turn into 253. The result is 32-bit, so a value read
// back may exceed the 16-bit range of the opening values.
int32_t ToHundredths(float v) { return static_cast<int32_t>(std::lround(static_cast<double>(v) * 100.0)); }

// Reads v[0] to v[15] without a length check, so the list needs at least sixteen entries in the
// order of ScaleAxisSample. Some entries go by another name there: "logRefused" fills chartOption,
// "originAvailable" originApplies and "axisKind" orientationWord.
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
    return RunSample(d, [&](SampleRun& run) {
        // Must come before the values are gathered; otherwise the report would repeat the opening
        // values in r.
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
        run.texts = {{"title", r.title}};
    });
}

// Double counterpart of FromHundredths, for the record's double fields: 254 becomes the double
// nearest 2.54, where a detour through float would give about 2.53999996.
double HundredthsToDouble(int16_t v) { return static_cast<double>(v) / 100.0; }
// Doubles need the rounding too: 0.29 * 100.0 falls just below 29 and would truncate to 28.
int32_t DoubleToHundredths(double v) { return static_cast<int32_t>(std::lround(v * 100.0)); }

// Needs at least twelve entries, in the order of DerivedScaleSample. That order is not the one
// RunScaleAxis uses: here the flags are v[7] and the scale type v[8].
SampleRun RunDerivedScale(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    scene::DerivedScaleRec r;
    r.axisLineShown = v[0];
    // The title is fixed here because the opening list carries only integers; the size argument
    // keeps the text and its terminator within the array.
    std::snprintf(r.title, sizeof r.title, "%s", "Inches");
    r.valueUnit = HundredthsToDouble(v[1]);
    r.valuePoint = HundredthsToDouble(v[2]);
    r.derivedUnit = HundredthsToDouble(v[3]);
    r.derivedPoint = HundredthsToDouble(v[4]);
    // The increments are floats, unlike the units and points above, and so take the float
    // conversion both here and in the read-back.
    r.majorIncrement = FromHundredths(v[5]);
    r.minorIncrement = FromHundredths(v[6]);
    r.flags = v[7];
    r.scaleType = v[8];
    r.axisMin = HundredthsToDouble(v[9]);
    r.axisMax = HundredthsToDouble(v[10]);
    r.decimals = v[11];
    DerivedScaleDialog d(parent, r);
    return RunSample(d, [&](SampleRun& run) {
        d.ReadBack(&r);
        // The scale type and the axis ends go into the dialog but are not reported.
        run.values = {{"axisLineShown", r.axisLineShown},
                      {"titleJustify", r.titleJustify},
                      {"major100", ToHundredths(r.majorIncrement)},
                      {"minor100", ToHundredths(r.minorIncrement)},
                      {"axisUnit100", DoubleToHundredths(r.valueUnit)},
                      {"axisPoint100", DoubleToHundredths(r.valuePoint)},
                      {"derivedUnit100", DoubleToHundredths(r.derivedUnit)},
                      {"derivedPoint100", DoubleToHundredths(r.derivedPoint)},
                      {"flags", r.flags},
                      {"thousandsSep", r.thousandsSep},
                      {"labelOrientation", r.labelOrientation},
                      {"scaleFactor100", ToHundredths(r.scaleFactor)},
                      {"decimals", r.decimals},
                      {"leadingChar", r.leadingChar},
                      {"trailingChar", r.trailingChar}};
        run.texts = {{"title", r.title}};
    });
}

}  // namespace

// The position of each pair is the index RunScaleAxis reads, so inserting or moving one means
// renumbering there. The flags 1 | 4 | 16 make 21.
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

}  // namespace app

namespace app {

// Twelve pairs in the index order of RunDerivedScale. The axis end 10000 stands for 100.00 and
// still fits 16 bits.
DialogSample DerivedScaleSample() {
    return {7114,
            "derived scale",
            {{"axisLineShown", 1},
             {"axisUnit100", 100},
             {"axisPoint100", 0},
             {"derivedUnit100", 254},
             {"derivedPoint100", 0},
             {"major100", 1000},
             {"minor100", 500},
             {"flags", 1 | 16},
             {"scaleType", 0},
             {"axisMin100", 0},
             {"axisMax100", 10000},
             {"decimals", 0}},
            &RunDerivedScale};
}

}  // namespace app
