// Fills the palettes' host interface with the engine's colour chooser, default colour table,
// font lists and printer test.
#pragma once

namespace host {

// Installs them, keeping the entries that the chart windows fill (the palette table's closing
// mark, the resource check).
void InstallPaletteHostServices();

}  // namespace host
