// The palette table and the opening of a palette.
#include "dialogs/palette_table.h"

#include "dialogs/palette_host.h"

namespace dialogs {

namespace {

// Keeps one slot per palette id and opens palettes through it. Open brings a live palette forward,
// or deletes the old object and runs a new one; MarkClosed clears only the flag, so the object
// waits for the next Open or CloseAll.
int IndexOf(int16_t resourceId) {
    for (int i = 0; i < 9; ++i)
        if (kPaletteIds[i] == resourceId) return i;
    return -1;
}

}  // namespace

PaletteEntry* PaletteTable::Find(int16_t resourceId) {
    const int i = IndexOf(resourceId);
    return i < 0 ? nullptr : &entries_[i];
}

controls::Dialog* PaletteTable::Open(int16_t resourceId, const std::function<controls::Dialog*()>& make) {
    const int i = IndexOf(resourceId);
    if (i < 0 || opening_[i]) return nullptr;
    PaletteEntry& e = entries_[i];
    if (e.open && e.palette) {
        e.palette->BringToFront();
        return e.palette;
    }
    // Set before the delete and make(), so a nested Open for this id answers null.
    opening_[i] = true;
    delete e.palette;
    e.palette = nullptr;
    e.open = 0;
    if (CheckResourcesForPalette()) {
        e.palette = make();
        if (e.palette && e.palette->Run() != 0) e.open = 1;
    }
    opening_[i] = false;
    return e.open ? e.palette : nullptr;
}

void PaletteTable::MarkClosed(int16_t resourceId) {
    if (PaletteEntry* e = Find(resourceId)) e->open = 0;
}

void PaletteTable::CloseAll() {
    for (PaletteEntry& e : entries_) {
        controls::Dialog* palette = e.palette;
        // Cleared before the delete, so a MarkClosed during destruction finds an empty entry.
        e = PaletteEntry{};
        delete palette;
    }
}

}  // namespace dialogs
