// The engine's start and stop: the two exported calls of the host, and the graphics start-up
// and shut-down they share with the error frames.
#pragma once

#include <cstdint>

namespace host {

// Starts the engine: the user's number characters, the controls, the aspect ratio, the picture
// setting of VOZAVER.INI ("msw/vorn51" when missing), the graphics with the engine's memory hooks
// and the window table; installs the engine's services (InstallEngineServices). A
// call made while another runs only counts. When the picture setting can be neither read nor
// written the engine stays not ready.
int16_t _INIT_GRAPHICS();
// Stops the engine once per load: the graphics, the carousel, every window object in the table
// (unless the host said the application is closing: then they are forgotten), the controls.
int16_t _CLEANUP_GRAPHICS();

void HoopsStartEngine();
void HoopsStopEngine();
// Stops the graphics after an error caught by an entry's frame.
void GraphicsShutDownOnError();

}  // namespace host
