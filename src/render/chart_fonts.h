// The font services of the rendering core: the face the display gives for a font entry, and the
// application's default chart font in a chart's font table.
#pragma once

#include "util/font_table.h"

namespace render {

// Fills the entry's actual face with the face the display substitutes for its requested face
// (FontTableAppend calls it for every entry it adds).
void FontEntryResolveFace(util::FontEntryRec* entry);

// Makes sure the application's default chart font (options 130 and 165) is in the table:
// appended when no entry has its face name.
void FontTableFindOrAddDefault(util::FontTableHead* table);

}  // namespace render
