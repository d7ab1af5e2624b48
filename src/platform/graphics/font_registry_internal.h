// The process-wide font set-up of the drivers: face names resolved through
// fontconfig, Cairo faces over FreeType, and the one set of font options that
// both measuring and drawing use. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <cairo.h>

#include <string>
#include <string_view>

namespace gfx {

// Starts fontconfig once for the process (later calls answer the first one's result): false
// when it could not load its configuration.
bool StartFontconfig();

// The installed family that draws `requested` (a face name or a
// comma-separated list of them): generic families map to the DejaVu families,
// and a name that no installed font carries gives "DejaVu Sans".
std::string ResolveFontFamily(std::string_view requested);

// The Cairo face for the resolved family with the font's weight and slant,
// made once and kept for the life of the process (never null; a face in error
// when no font file can be found at all, which draws nothing).
cairo_font_face_t* FontFaceFor(const FontSpec& font);

// The font options every canvas and every measurement uses: grey
// anti-aliasing, no hinting and unhinted metrics, so that advances scale
// linearly and do not depend on the surface or its transform.
const cairo_font_options_t* SharedFontOptions();

// The em size that draws `font`: its size clamped to at most 100000 device
// units, or 0 when the size is not positive and finite (nothing is drawn).
double UsableFontSize(const FontSpec& font);

// Applies the face, size and options of `font` to a drawing context. Answers
// false (and changes nothing) when the size is not usable.
bool ApplyFont(cairo_t* cr, const FontSpec& font);

}  // namespace gfx
