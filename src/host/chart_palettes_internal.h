// The palettes of the chart windows: one table for the process, each palette acting on the
// active chart window.
#pragma once

#include "dialogs/palette_table.h"

namespace host {

// The process's palette table.
dialogs::PaletteTable& ChartPaletteTable();
// The palette of the resource id when it is open, else null.
controls::Dialog* OpenPalette(int16_t resourceId);
// Every palette object destroyed and the table cleared (the last chart window closed, or the
// application closes).
void CloseAllPalettes();
// Copies the open colour palette's 16 colours into `colors`; nothing when it is not open.
void CopyPaletteColorTable(int32_t* colors);

}  // namespace host
