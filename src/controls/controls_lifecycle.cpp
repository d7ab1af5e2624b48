// The controls' start-up and clean-up: the three window classes.
#include "controls/controls_lifecycle.h"

#include "controls/axis_control.h"
#include "controls/bmp_button.h"
#include "controls/pat_button.h"

namespace controls {

void ControlsStartUp() {
    AxisControlRegister();
    _INITBITMAPBUTTON();
    PatButtonRegister();
}

void ControlsCleanUp() {
    AxisControlCleanup();
    _CLEANUPBITMAPBUTTON();
}

}  // namespace controls
