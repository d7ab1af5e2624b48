// The engine's services: every hook and registration through which a lower folder calls a
// higher one, installed together by the engine's start.
#pragma once

namespace host {

// Installs the render, 3-D and histogram hooks, the dialog runner, the window, font, palette and
// carousel services, the chart creation and the chart families, the category passes' matrix
// selection, the conversions between category charts, pies and 3-D bars, and the chart-file save.
// Each call installs the same again; a test then replaces only what it fakes.
void InstallEngineServices();

}  // namespace host
