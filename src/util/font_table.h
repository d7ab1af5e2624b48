// The font table of a chart: entries on the engine pool, ids in the order of appending.
#pragma once

#include <cstdint>

#include "util/font_entry.h"

namespace util {

// The head of a table: the first entry and the count of entries appended since it was cleared.
// The entries are blocks of the pool "KQ", linked through their link fields.
struct FontTableHead {
    FontEntryRec* first = nullptr;
    int32_t count = 0;
};

// Gives the entry the next id (the count, which grows by 1; written into the caller's entry),
// lets FontEntryResolveFace fill its actual face, and links a copy of it behind the last entry.
// Without memory nothing is linked (the count has grown all the same).
void FontTableAppend(FontTableHead* table, FontEntryRec* entry);
// Releases every entry; the first-entry pointer becomes null and the count stays.
void FontTableFree(FontTableHead* table);
// Found (1): the entry of that id is copied out. Not found (0): out gets empty face names,
// charset-and-pitch 0 and the id asked for. Copies carry a null link.
int16_t FontTableFindById(const FontTableHead* table, FontEntryRec* out, int32_t id);
// The first entry whose face name equals the given entry's (exactly) is copied over the given
// entry (answer 1); 0 when there is none.
int16_t FontTableFindByName(const FontTableHead* table, FontEntryRec* entry);
// Clears the destination (null pointer, count 0; its old entries are not released, since a
// copied record still shares them) and appends a copy of every source entry, in order, so the
// copies get the ids 0, 1, 2, ... A table copied onto itself stays as it is.
void FontTableCopy(FontTableHead* destination, const FontTableHead* source);

}  // namespace util
