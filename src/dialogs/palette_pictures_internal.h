// The pictures on the palettes' radio buttons, drawn by the graphics layer from the engine's own
// codes: the fill patterns, line styles and weights, marker symbols and sizes, bar effects and
// bar label styles. Each button's picture lands in its window's picture buffer; its text stays
// the button's name.
#pragma once

#include <cstdint>

#include "controls/dialog.h"

namespace dialogs {

enum class PaletteGlyph { FillPattern, LineStyle, LineWeight, MarkerSymbol, MarkerSize, BarEffect, BarLabel };

// Draws the picture of the value on the control window.
void PaintPaletteButton(toolkit::WindowId control, PaletteGlyph glyph, int16_t value);
// Buttons first .. first + count - 1 of the dialog show the values 0 .. count - 1.
void PaintPaletteButtons(const controls::Dialog& dialog, int16_t first, int16_t count, PaletteGlyph glyph);

}  // namespace dialogs
