// The font lists of the screen and the printer: face names sorted byte by byte (upper case
// before lower case), each face once, with the font's character set and pitch.
#pragma once

#include <cstdint>

#include "dialogs/palette_host.h"
#include "platform/win/device_context.h"

namespace host {

using dialogs::FontListNodeRec;

// The faces of the screen (printer 0) or the current printer (not 0); null when there is no
// device context or no font. The caller frees the list with FreeKQFontList.
FontListNodeRec* GetKQFontList(int16_t printer);
void FreeKQFontList(FontListNodeRec* list);

// The enumeration callback: inserts the font's face into the sorted list whose head `data`
// points at, unless a node of the same face (exactly, over 32 bytes) is there. The face is cut to
// 31 characters and always terminated. A node that cannot be allocated is skipped. Answers 1.
int16_t KqFontCallback(const win::LOGFONT* font, const void* textMetric, int16_t fontType, void* data);

}  // namespace host
