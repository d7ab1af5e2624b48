// The scene's requests for the variable selectors, answered by their dialogs.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_base.h"
#include "scene/dialog_runner.h"

namespace dialogs {

// Runs the selector of the request and fills the request from the dialog after OK; answers the
// result, or -1 when the request is not one of the selectors.
int16_t RunVariableSelector(scene::DialogRequest& request, toolkit::WindowBase* parent);

}  // namespace dialogs
