// Installs the rendering core into the hooks that lower folders call upwards.
#pragma once

namespace render {

// Error reports and face resolution of the foundation; the colour-map writer and the driver
// path that the attribute set uses. Safe to call more than once.
void InstallRenderHooks();

}  // namespace render
