// The dialogs the stand-in host can open on their own (`chartengine dialog ID`): for each its
// resource id, the opening values by the names of the constructor's arguments with sample
// defaults, and a run that answers the result and the values read back.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/toolkit/window_base.h"

namespace app {

struct SampleOpening {
    const char* name;
    int16_t value;  // the sample value
};

struct SampleRun {
    int16_t result = 0;
    bool made = false;  // false when the dialog could not be made
    std::vector<std::pair<std::string, int32_t>> values;  // read back after result 1
    std::vector<std::pair<std::string, std::string>> texts;  // texts read back, printed after the values
};
// Runs a made dialog and answers its result; `read` fills the run after result 1.
template <class D, class Read>
SampleRun RunSample(D& d, Read read) {
    SampleRun run;
    run.made = d.Run() != 0;
    run.result = d.Result();
    if (run.result == 1) read(run);
    return run;
}

struct DialogSample {
    int32_t resourceId;
    const char* title;
    std::vector<SampleOpening> openings;
    // Runs the dialog modally over the parent with the opening values (in the order above).
    SampleRun (*run)(toolkit::WindowBase* parent, const std::vector<int16_t>& values);
};

const std::vector<DialogSample>& DialogSamples();
// Null for an id without a sample.
const DialogSample* FindDialogSample(int32_t resourceId);

}  // namespace app
