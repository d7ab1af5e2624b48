// The start-up and clean-up of the custom controls, called by the engine's start and stop.
#pragma once

namespace controls {

// Registers the controls' window classes and starts the host's dialog services; nothing yet.
void ControlsStartUp();
// Releases what the start-up made; nothing yet.
void ControlsCleanUp();

}  // namespace controls
