// The palettes' host and its defaults.
#include "dialogs/palette_host.h"

#include "render/style_apply.h"

namespace dialogs {

namespace {
// Passes the palettes' requests to function pointers that SetPaletteHost copies in as a whole, so
// a later call replaces every entry. Each wrapper tests its pointer first and falls back to a
// fixed default when it is null.
PaletteHost host;
}  // namespace

void SetPaletteHost(const PaletteHost& h) { host = h; }
const PaletteHost& GetPaletteHost() { return host; }

void DlgPaletteClosed(int16_t resourceId) {
    if (host.paletteClosed) host.paletteClosed(resourceId);
}

int16_t CheckResourcesForPalette() { return host.checkResources ? host.checkResources() : 1; }

int16_t ChooseChartColor(toolkit::WindowId parent, int32_t* color) {
    // A null colour gives the same 0 as a cancelled chooser, so callers need one test.
    return host.chooseColor && color ? host.chooseColor(parent, color) : 0;
}

void ColorTableGetDefault(ColorTableRec* table) {
    if (!table) return;
    if (host.defaultColorTable) {
        host.defaultColorTable(table);
        return;
    }
    for (int i = 0; i < 16; ++i) table->colors[i] = render::kDefaultColorTable[i];
}

void ColorTableSave(const ColorTableRec& table) {
    if (host.saveColorTable) host.saveColorTable(table);
}

FontListNodeRec* GetFontList(int16_t printer) { return host.getFontList ? host.getFontList(printer) : nullptr; }

void FreeFontList(FontListNodeRec* list) {
    // A null list is not passed on, so the hook need not expect one.
    if (host.freeFontList && list) host.freeFontList(list);
}

bool PrinterAvailable() { return host.printerAvailable && host.printerAvailable(); }

}  // namespace dialogs
