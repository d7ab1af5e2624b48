// The font table of a chart: entries on the engine pool, ids in the order of appending.
#include "util/font_table.h"

#include <cstring>
#include <new>

#include "util/hooks.h"
#include "util/memory.h"

namespace util {

namespace {
// Keeps fonts in a singly linked list of separately allocated copies, each new one hung at the
// tail. Lookups copy a match out with its link cleared rather than handing back a pointer into the
// list. Copying a table runs through the same append, so ids are given anew.
FontEntryRec Unlinked(const FontEntryRec& entry) {
    FontEntryRec copy = entry;
    copy.link = nullptr;
    return copy;
}
}  // namespace

void FontTableAppend(FontTableHead* table, FontEntryRec* entry) {
    if (!table || !entry) return;
    // Written into the caller's entry, which thus learns its id; the stored copy is taken only
    // after this and the face step, so it carries the results of both.
    entry->fontId = table->count++;
    FontEntryResolveFace(entry);
    void* block = MemAlloc(sizeof(FontEntryRec));
    if (!block) return;
    FontEntryRec* added = new (block) FontEntryRec(Unlinked(*entry));
    FontEntryRec** tail = &table->first;
    while (*tail) tail = &(*tail)->link;
    *tail = added;
}

void FontTableFree(FontTableHead* table) {
    if (!table) return;
    for (FontEntryRec* e = table->first; e;) {
        // Read before the block is released, since the link lies inside it.
        FontEntryRec* next = e->link;
        MemFree(e);
        e = next;
    }
    // The count stays, so entries appended later go on from the old numbering.
    table->first = nullptr;
}

int16_t FontTableFindById(const FontTableHead* table, FontEntryRec* out, int32_t id) {
    if (!out) return 0;
    for (const FontEntryRec* e = table ? table->first : nullptr; e; e = e->link) {
        if (e->fontId != id) continue;
        *out = Unlinked(*e);
        return 1;
    }
    // A miss still fills the caller's entry: empty names, and the id that was asked for.
    out->link = nullptr;
    out->faceName[0] = '\0';
    out->actualFace[0] = '\0';
    out->charsetPitch = 0;
    out->fontId = id;
    return 0;
}

int16_t FontTableFindByName(const FontTableHead* table, FontEntryRec* entry) {
    if (!entry) return 0;
    for (const FontEntryRec* e = table ? table->first : nullptr; e; e = e->link) {
        // Case matters, and the first match in list order wins.
        if (std::strncmp(e->faceName, entry->faceName, sizeof entry->faceName) != 0) continue;
        *entry = Unlinked(*e);
        return 1;
    }
    return 0;
}

void FontTableCopy(FontTableHead* destination, const FontTableHead* source) {
    // Copying a table onto itself must stop here, as the reset below would empty the source.
    if (!destination || destination == source) return;
    destination->first = nullptr;
    destination->count = 0;
    for (const FontEntryRec* e = source ? source->first : nullptr; e; e = e->link) {
        FontEntryRec copy = Unlinked(*e);
        // Source ids 0, 2 and 5 become 0, 1 and 2.
        FontTableAppend(destination, &copy);
    }
}

}  // namespace util
