// Face resolution and the default chart font.
#include "render/chart_fonts.h"

#include <cstring>

#include "util/settings.h"

namespace render {

void FontEntryResolveFace(util::FontEntryRec* entry) {
    if (!entry) return;
    // The display draws the requested face under its own name.
    std::memcpy(entry->actualFace, entry->faceName, sizeof entry->actualFace);
    entry->actualFace[sizeof entry->actualFace - 1] = '\0';
}

void FontTableFindOrAddDefault(util::FontTableHead* table) {
    if (!table) return;
    util::FontEntryRec entry{};
    util::OptionGetFontDefaults(&entry);
    if (util::FontTableFindByName(table, &entry)) return;
    util::FontTableAppend(table, &entry);
}

}  // namespace render
