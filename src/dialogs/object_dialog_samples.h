// The sample openings of the chart-part dialogs for `chartengine dialog ID`.
#pragma once

#include <vector>

#include "dialogs/dialog_samples.h"

namespace dialogs {

// Appends the samples of the titles, footnotes, legend, annotation, reference-line, axis,
// plot-option and gallery dialogs.
void AppendObjectDialogSamples(std::vector<DialogSample>* samples);

}  // namespace dialogs
