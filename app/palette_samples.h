// The palettes as the stand-in host opens them on their own (`chartengine dialog 7101`): modeless
// through a palette table of their own, with sample opening values, run by the script (or on the
// screen) and left when the script ends. Their events go to the active chart window's receiver.
#pragma once

#include <cstdint>

#include "dialog_samples.h"

namespace app {

// The sample of a palette's resource id (7100 to 7109).
DialogSample PaletteSampleOf(int16_t resourceId);

}  // namespace app
