// The palettes' colour, font and printer services.
#include "host/palette_host_install_internal.h"

#include "host/color_tables_internal.h"
#include "host/font_list.h"
#include "platform/hostsvc/printing.h"

namespace host {

namespace {

// Connects the palettes to the engine by pointing six entries of their host table at engine
// functions, with one adapter for the colour chooser's parent and one that turns a device context
// into a yes or no.
int16_t Choose(toolkit::WindowId parent, int32_t* color) {
    return ChooseChartColor(static_cast<int32_t>(parent), color);
}

bool PrinterThere() {
    int32_t dc = hostsvc::PrintGetPrinterDC();
    if (dc == 0) return false;
    // The context was fetched just as a test, so it is given back before answering.
    hostsvc::PrintDeleteDC(dc);
    return true;
}

}  // namespace

void InstallPaletteHostServices() {
    dialogs::PaletteHost h = dialogs::GetPaletteHost();
    h.chooseColor = &Choose;
    h.defaultColorTable = &ColorTableGetDefault;
    h.saveColorTable = &ColorTableSave;
    h.getFontList = &GetKQFontList;
    h.freeFontList = &FreeKQFontList;
    h.printerAvailable = &PrinterThere;
    dialogs::SetPaletteHost(h);
}

}  // namespace host
