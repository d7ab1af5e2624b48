// The sample openings of the chart-part dialogs for `chartengine dialog ID`.
#pragma once

#include <vector>

#include "dialog_samples.h"

namespace app {

// Appends the samples of the titles, footnotes, legend, annotation, reference-line, axis,
// plot-option and gallery dialogs.
void AppendObjectDialogSamples(std::vector<DialogSample>* samples);

}  // namespace app
