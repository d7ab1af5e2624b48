// The start-up and clean-up of the custom controls, called by the engine's start and stop.
#pragma once

namespace controls {

// Registers the window classes "AxisControl", "BmpButton" and "PatButton" (again: nothing).
void ControlsStartUp();
// The axis control's clean-up and the bitmap button's (the grey pattern goes).
void ControlsCleanUp();

}  // namespace controls
