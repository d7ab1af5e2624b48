// The palette table: one entry for each of the nine palettes, {open, the palette object made at
// the last opening}, in the order 7101, 7102, 7104, 7105, 7106, 7109, 7107, 7100, 7108, and the
// opening that the chart windows' palette commands run. An object may outlive its window: it
// stays until the palette opens again or the table is closed.
#pragma once

#include <cstdint>
#include <functional>

#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kPaletteIds[9] = {7101, 7102, 7104, 7105, 7106, 7109, 7107, 7100, 7108};

struct PaletteEntry {
    int16_t open = 0;
    controls::Dialog* palette = nullptr;
};

class PaletteTable {
public:
    PaletteTable() = default;
    ~PaletteTable() { CloseAll(); }
    PaletteTable(const PaletteTable&) = delete;
    PaletteTable& operator=(const PaletteTable&) = delete;

    // Null for an id that is no palette.
    PaletteEntry* Find(int16_t resourceId);
    // Opens the palette: a second opening while one is being handled does nothing; an open
    // palette comes to the front; otherwise the object of an earlier opening is deleted, the free
    // resources are checked (message 7180 when too few), `make` constructs the palette with the
    // active window's values and it runs modeless. The entry is marked open only when the run
    // answers a window, so a palette that aborted while it was made can open again. Answers the
    // palette when it is open afterwards.
    controls::Dialog* Open(int16_t resourceId, const std::function<controls::Dialog*()>& make);
    // DlgPaletteClosed: the entry's open flag is cleared (the object stays).
    void MarkClosed(int16_t resourceId);
    // ClosePalettes: every object deleted (closing the windows still open), the table cleared.
    void CloseAll();

private:
    PaletteEntry entries_[9];
    bool opening_[9] = {};
};

}  // namespace dialogs
