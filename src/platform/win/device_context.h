// Device contexts of the screen and the printer: their capabilities, the printer escapes, and the
// enumeration of their fonts over the graphics layer's font families.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win/system_metrics.h"

namespace win {

// The GetDeviceCaps indexes.
inline constexpr int16_t HORZSIZE = 4;
inline constexpr int16_t VERTSIZE = 6;

// The desktop window's context (the screen); release it with ReleaseDC.
int32_t GetDC(int32_t window);
void ReleaseDC(int32_t window, int32_t dc);
// The screen's capabilities come from the system metrics; a printer context's from the printing
// module's printer; 0 for an unknown context or index.
int16_t GetDeviceCaps(int32_t dc, int16_t index);
// The printer escapes (NEWFRAME 1, NEXTBAND 3, STARTDOC 10, ENDDOC 11, SETCOPYCOUNT 17) on a
// printer context; 0 on any other.
int16_t Escape(int32_t dc, int16_t escape, const void* in, void* out);

// One font as the enumeration hands it: the face (at most 31 characters, terminated), the
// character set and the pitch-and-family byte.
inline constexpr uint8_t ANSI_CHARSET = 0;
inline constexpr uint8_t FIXED_PITCH = 1;
inline constexpr uint8_t VARIABLE_PITCH = 2;
inline constexpr uint8_t FF_ROMAN = 0x10;
inline constexpr uint8_t FF_SWISS = 0x20;
inline constexpr uint8_t FF_MODERN = 0x30;
struct LOGFONT {
    char lfFaceName[32] = {};
    uint8_t lfCharSet = ANSI_CHARSET;
    uint8_t lfPitchAndFamily = 0;
};
inline constexpr int16_t TRUETYPE_FONTTYPE = 4;
// Answers 0 to stop the enumeration.
using FontEnumProc = int16_t (*)(const LOGFONT* font, const void* textMetric, int16_t fontType, void* data);

// A font family as the graphics layer lists it.
struct FontFamily {
    std::string face;
    uint8_t charset = ANSI_CHARSET;
    uint8_t pitchAndFamily = VARIABLE_PITCH | FF_SWISS;
};
// The families of the installed fonts; the graphics layer installs it (without it there are no
// fonts). Tests install a fixed list.
using FontFamilyLister = std::vector<FontFamily> (*)();
void SetFontFamilyLister(FontFamilyLister lister);

// Calls the procedure for every font of the context (all of them for a null face, else those of
// that face) until it answers 0; answers the last answer, 0 for an unknown context or no fonts.
// The face is cut to 31 characters.
int16_t EnumFonts(int32_t dc, const char* face, FontEnumProc proc, void* data);

}  // namespace win
