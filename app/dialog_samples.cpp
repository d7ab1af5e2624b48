// The sample openings of the dialogs.
#include "dialog_samples.h"

#include <array>

#include "dialogs/bar3d_options_dialog.h"
#include "dialogs/bar3d_spacing_dialog.h"
#include "palette_samples.h"
#include "object_dialog_samples.h"
#include "scale_axis_sample.h"
#include "dialogs/scatter3d_options_dialog.h"
#include "variable_selector_samples.h"

namespace app {

using namespace dialogs;

namespace {

// Holds the table of dialogs that can be opened on their own, and the runners that open some of
// them. A caller finds an entry by resource id, then calls its run function with one value for
// each opening, in the table's order. The runner builds the dialog from those values and hands it
// to RunSample, whose callback reads the results back only after result 1.
SampleRun RunScatter3dOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    // The values are taken by position without a bounds check, so v needs all six openings of
    // entry 7166, from flags at v[0] to spikeType at v[5].
    Scatter3dOptionsDialog d(parent, v[0], v[1], v[2], v[3], v[4], v[5]);
    return RunSample(d, [&](SampleRun& run) {
        run.values = {{"flags", d.Flags()}, {"cubeType", d.GetCubeRadio()}, {"spikeType", d.GetSpikeValue()}};
    });
}

SampleRun RunBar3dSpacing(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    Bar3dSpacingDialog d(parent, {v[0], v[1], v[2], v[3], v[4]});
    return RunSample(d, [&](SampleRun& run) {
        // GetValue counts from 1 but v from 0: the opening value5, 25 in the sample, enters as
        // v[4] and is read back with i = 5 under the same name.
        for (int16_t i = 1; i <= 5; ++i) run.values.push_back({"value" + std::to_string(i), d.GetValue(i)});
    });
}

SampleRun RunBar3dOptions(toolkit::WindowBase* parent, const std::vector<int16_t>& v) {
    Bar3dOptionsDialog d(parent, v[0]);
    return RunSample(d, [&](SampleRun& run) { run.values = {{"value", d.GetValue()}}; });
}

}  // namespace

const std::vector<DialogSample>& DialogSamples() {
    // Built once, on the first call, and const afterwards, so references and pointers into the
    // list stay valid until the program ends.
    static const std::vector<DialogSample> samples = [] {
        std::vector<DialogSample> list = {
        {7126, "3-D bar options", {{"value", 1}}, &RunBar3dOptions},
        {7166,
         "3-D scatterplot options",
         {{"flags", 3},
          {"subgroupsAvailable", 1},
          {"labelsAvailable", 1},
          {"weightingAvailable", 0},
          {"cubeType", 1},
          {"spikeType", 1}},
         &RunScatter3dOptions},
        {7182,
         "3-D bar spacing",
         {{"value1", 10}, {"value2", 10}, {"value3", 10}, {"value4", 10}, {"value5", 25}},
         &RunBar3dSpacing},
        ScaleAxisSample(),
        DerivedScaleSample(),
        {7138, "Variables", {}, &RunType24Sample},
        {7139, "3-D bar series and categories", {}, &RunBar3dSample},
        {7140, "Histogram variable", {}, &RunHistVariablesSample},
        {7141, "Series and categories", {}, &RunCategoryVariablesSample},
        {7142, "I-beam variables and categories", {}, &RunType25Sample},
        {7143, "Scatterplot variables", {}, &RunScatterVariablesSample},
        {7144, "Scatterplot variable pairs", {}, &RunPairListSample},
        {7145, "Scatterplot matrix variables", {}, &RunSmatrixSample},
        {7146, "3-D scatterplot variables", {}, &RunScatter3dVariablesSample},
        {7147, "Variables and categories", {}, &RunVariableListSample},
        {7148, "Variable pair and categories", {}, &RunType3Sample},
        {7149, "Range bar variables and categories", {}, &RunType9Sample},
        PaletteSampleOf(7100), PaletteSampleOf(7101), PaletteSampleOf(7102), PaletteSampleOf(7104),
        PaletteSampleOf(7105), PaletteSampleOf(7106), PaletteSampleOf(7107), PaletteSampleOf(7108),
        PaletteSampleOf(7109),
        };
        // Added while the list is still being built, so a lookup finds these entries like the ones
        // above.
        AppendObjectDialogSamples(&list);
        return list;
    }();
    return samples;
}

// Searches in list order, so the first entry wins if an id occurs twice. The pointer refers into
// the static list and must not be freed.
const DialogSample* FindDialogSample(int32_t resourceId) {
    for (const DialogSample& s : DialogSamples())
        if (s.resourceId == resourceId) return &s;
    return nullptr;
}

}  // namespace app
