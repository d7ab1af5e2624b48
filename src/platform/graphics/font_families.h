// The installed font families as the Windows layer enumerates them (face, character set, pitch
// and family), and the installation of that list into it.
#pragma once

#include <vector>

#include "platform/win/device_context.h"

namespace gfx {

// Every family fontconfig knows, once each (its first name), in fontconfig's order; a
// monospaced family is FIXED_PITCH | FF_MODERN, others VARIABLE_PITCH with FF_ROMAN or FF_SWISS
// by whether "Serif" is in the name.
std::vector<win::FontFamily> ListFontFamilies();
// Makes win::EnumFonts list these families.
void InstallWinFontFamilies();

}  // namespace gfx
