// The controls' start-up and clean-up: empty until the custom controls exist.
#include "controls/controls_lifecycle.h"

namespace controls {

void ControlsStartUp() {}
void ControlsCleanUp() {}

}  // namespace controls
