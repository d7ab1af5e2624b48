// The scene's requests for the chart-part dialogs (titles, footnotes, legend, annotations,
// reference lines, axes, plot options, the gallery), answered by their dialogs.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_base.h"
#include "scene/dialog_runner.h"

namespace dialogs {

// Runs the dialog of the request and, after result 1 (and 2 for the gallery), fills the
// request from the dialog's read-back; answers the result, or -1 when the request is not one of
// these dialogs. A cancelled run leaves the request as it was.
int16_t RunObjectDialog(scene::DialogRequest& request, toolkit::WindowBase* parent);

}  // namespace dialogs
