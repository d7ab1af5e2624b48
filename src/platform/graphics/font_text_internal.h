// Text as glyphs: UTF-8 clean-up, laying a string out with a font, and the
// measurement that every canvas shares. Internal to platform/graphics.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <cairo.h>

#include <string>
#include <string_view>

namespace gfx {

// `text` with every byte sequence that is not UTF-8 (overlong forms,
// surrogates and values above U+10FFFF included) replaced by U+FFFD.
std::string ValidUtf8(std::string_view text);

// Draws `utf8` with its baseline start at the current user-space origin of
// `cr` in `font`; nothing for an unusable size or an empty text.
void ShowTextAtOrigin(cairo_t* cr, std::string_view utf8, const FontSpec& font);

}  // namespace gfx
