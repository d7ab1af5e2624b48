// The default colour table, the custom colours and the colour chooser.
#include "host/color_tables_internal.h"

#include <cstring>
#include <new>

#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/options.h"
#include "platform/toolkit/resource_strings.h"
#include "util/colour.h"

namespace host {

namespace {

// Keeps the 16-entry default colour table in a process-wide cache, filled from the settings at the
// first load and replaced by a save, and runs the colour chooser, whose 16 custom colours are read
// from the settings again at each use. Both sets share one key numbering and one text form and
// differ by their section. Colours are held as 0xRRGGBB, so red and blue are swapped on the way
// into the chooser and swapped back on the way out.
constexpr uint32_t kChooserFlags = win::CC_RGBINIT | win::CC_SHOWHELP | win::CC_ENABLEHOOK;
constexpr int32_t kChooserTitle = 7065;
constexpr int32_t kChooserOk = 7066;
constexpr int32_t kChooserHelpTopic = 7103;
constexpr uint16_t kHelpCommand = 5400;

struct ColorTables {
    ColorTableRec defaults;  // all black until read
    bool loaded = false;
};

ColorTables& T() {
    static ColorTables t;
    return t;
}

int32_t ReadColor(int16_t section, int16_t key, const char* fallback) {
    char text[50] = {};
    hostsvc::OptionGetText(section, key, text, sizeof text, fallback);
    util::Colour c;
    c.Parse(text);
    return c.Value();
}

void WriteColor(int16_t section, int16_t key, int32_t value) {
    char text[25];
    util::Colour::FromValue(value).Format(text, sizeof text);
    hostsvc::OptionSetText(section, key, text);
}

// Engine colour (0xRRGGBB) and the dialog's (0xBBGGRR).
uint32_t ToDialog(int32_t c) {
    // The swap is its own inverse, which is why FromDialog can use it too: 0x112233 becomes
    // 0x332211, and a second pass restores it. Bits above the low 24 are dropped.
    return ((c >> 16) & 0xFF) | (c & 0xFF00) | ((c & 0xFF) << 16);
}
int32_t FromDialog(uint32_t c) { return static_cast<int32_t>(ToDialog(static_cast<int32_t>(c))); }

}  // namespace

// Maps the 16 indexes one to one onto keys 145 to 160, though not in order: 0 gives 145, 1 gives
// 154, 2 to 9 give 146 to 153, and 10 to 15 give 155 to 160. Colours already in the settings are
// found by these keys, so changing a branch would mix them up.
int16_t ColorTableKey(int index) {
    if (index == 0) return 145;
    if (index == 1) return 154;
    if (index <= 9) return static_cast<int16_t>(144 + index);
    return static_cast<int16_t>(145 + index);
}

ColorTableRec* ColorTableLoad(ColorTableRec* table) {
    if (!T().loaded) {
        for (int i = 0; i < 16; ++i) T().defaults.colors[i] = ReadColor(kColorTableSection, ColorTableKey(i), "");
        T().loaded = true;
    }
    if (table == nullptr) table = new (std::nothrow) ColorTableRec;
    if (table != nullptr) *table = T().defaults;
    return table;
}

void ColorTableGetDefault(ColorTableRec* table) {
    // Null is stopped here because ColorTableLoad would answer it with a newly allocated table,
    // and the result is dropped.
    if (table != nullptr) ColorTableLoad(table);
}

void ColorTableCopy(ColorTableRec* target, const ColorTableRec& source) {
    if (target != nullptr) *target = source;
}

ColorTableRec* ColorTableCopyNew(ColorTableRec* target, const ColorTableRec& source) {
    if (target == nullptr) target = new (std::nothrow) ColorTableRec;
    if (target != nullptr) *target = source;
    return target;
}

void ColorTableSave(const ColorTableRec& table) {
    T().defaults = table;
    // Matters when a save comes before the first load, which would otherwise read the settings
    // over this copy.
    T().loaded = true;
    for (int i = 0; i < 16; ++i) WriteColor(kColorTableSection, ColorTableKey(i), table.colors[i]);
}

void LoadCustomColors(int32_t colors[16]) {
    for (int i = 0; i < 16; ++i) colors[i] = ReadColor(kCustomColorSection, ColorTableKey(i), "255 255 255");
}

int16_t ColorDialogHook(win::ColorDialogRec* dialog, uint16_t message, uint16_t wParam, int32_t) {
    if (message == win::WM_INITDIALOG && dialog != nullptr) {
        dialog->title = toolkit::ResStringText(kChooserTitle);
        dialog->okText = toolkit::ResStringText(kChooserOk);
        return 1;
    }
    if (message == win::WM_COMMAND && (wParam == win::kColorHelpButton || wParam == kHelpCommand)) {
        hostsvc::ShowHelp(1, kChooserHelpTopic);
        return 1;
    }
    return 0;
}

int16_t ChooseChartColor(int32_t window, int32_t* color) {
    if (color == nullptr) return 0;
    int32_t custom[16];
    LoadCustomColors(custom);
    uint32_t dialogCustom[16];
    for (int i = 0; i < 16; ++i) dialogCustom[i] = ToDialog(custom[i]);
    win::CHOOSECOLOR cc;
    cc.hwndOwner = window;
    cc.rgbResult = ToDialog(*color);
    cc.lpCustColors = dialogCustom;
    cc.Flags = kChooserFlags;
    cc.lpfnHook = &ColorDialogHook;
    // The chooser edits the local dialogCustom array, so a cancel drops changed custom colours
    // along with the choice.
    if (win::ChooseColor(&cc) == 0) return 0;
    *color = FromDialog(cc.rgbResult);
    for (int i = 0; i < 16; ++i) {
        int32_t chosen = FromDialog(dialogCustom[i]);
        // The array custom still holds what was read before the dialog, so entries left alone are
        // not written, and a missing one shown as white stays missing.
        if (chosen == custom[i]) continue;
        WriteColor(kCustomColorSection, ColorTableKey(i), chosen);
    }
    return 1;
}

void ResetColorTablesForTesting() { T() = ColorTables{}; }

}  // namespace host
