// The palette openers, the active window's values shown in the open palettes, and the table.
#include "host/chart_palettes_internal.h"

#include <algorithm>

#include "dialogs/palette_buttons.h"
#include "dialogs/palette_color_text.h"
#include "dialogs/palette_host.h"
#include "dialogs/palette_rotation.h"
#include "host/chart_tool_bar.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/view_state_fields_internal.h"

namespace host {

namespace {

// Connects the chart windows to one shared set of palettes. A window keeps its selection's state
// in viewState_; ShowSelectionState stores it, then updates the window's menus and tool bar and,
// when the palettes are this window's to use, the open palettes. Openers build a palette from that
// stored state and register it in ChartPaletteTable, where later updates find it by resource id. A
// palette that is not open is skipped, so its next opening takes its values from viewState_
// instead.
constexpr int16_t kFillId = 7101, kColorId = 7102, kLineId = 7104, kMarkerId = 7105, kBarStyleId = 7106,
                  kInterpolationId = 7107, kTextId = 7108, kBarLabelId = 7109, kRotationId = 7100;
constexpr int16_t kMainControl = 1, kMarkerPartsControl = 140, kLinePartsControl = 120;
constexpr int32_t kCommandExplode = 3310, kCommandOrientation = 3309, kCommandLineOption = 3313;

// Packs two 16-bit values into one argument. Pair(3, 2) is 131075, 2 in the upper half and 3 in
// the lower. The uint16_t cast stops a negative low value from spreading its sign over the upper
// half: Pair(-1, 2) is 0x0002FFFF.
int32_t Pair(int16_t low, int16_t high) {
    return static_cast<int32_t>(static_cast<uint16_t>(low)) | (static_cast<int32_t>(high) << 16);
}

// A dynamic_cast of null is null, so callers need one test for both a closed palette and a palette
// of another class.
template <typename T>
T* Opened(int16_t id) {
    return dynamic_cast<T*>(OpenPalette(id));
}

// The pointer must lead to at least 16 colours; no length is passed or checked.
dialogs::ColorTableRec TableOf(const int32_t* colors) {
    dialogs::ColorTableRec t;
    std::copy(colors, colors + 16, t.colors);
    return t;
}

// Takes exactly 16 floats in their stored order, without transposing.
gfx::Matrix4 MatrixOf(const float* m) {
    gfx::Matrix4 out{};
    std::copy(m, m + 16, out.begin());
    return out;
}

// The border colour a palette shows: -1 when the selection has none.
int16_t Border(const util::ViewStateRec& s) {
    return (s.flags & kStateBorderColor) ? s.values[kBorderColor] : static_cast<int16_t>(-1);
}

// Control 1 of each open palette by its bit, and the extra controls of the marker and
// interpolation palettes.
void EnableByFlags(uint16_t flags) {
    struct Bit {
        int16_t id;
        uint16_t mask;
    };
    // The colour palette has two bits in its mask, and either one enables it. The rotation dialog
    // is left out because its control follows is3d_, not the selection.
    static constexpr Bit kBits[] = {{kFillId, kStateFillPattern},       {kColorId, kStateFaceColor | kStateBorderColor},
                                    {kMarkerId, kStateMarker},          {kLineId, kStateLineStyle},
                                    {kBarStyleId, kStateBarStyle},      {kBarLabelId, kStateBarLabel},
                                    {kInterpolationId, kStateInterpolation}, {kTextId, kStateFont}};
    // A missing bit disables the control rather than leaving it as it was, so a selection without
    // markers turns the marker palette's main control off.
    for (const Bit& b : kBits)
        if (controls::Dialog* p = OpenPalette(b.id)) p->EnableControl(kMainControl, (flags & b.mask) ? 1 : 0);
    if (controls::Dialog* p = OpenPalette(kMarkerId))
        p->EnableControl(kMarkerPartsControl, (flags & kStateMarkerParts) ? 1 : 0);
    if (controls::Dialog* p = OpenPalette(kInterpolationId))
        p->EnableControl(kLinePartsControl, (flags & kStateLineParts) ? 1 : 0);
}

// The selection's values in the open palettes whose bit the selection has.
void ShowInPalettes(const util::ViewStateRec& s) {
    const uint16_t f = s.flags;
    if (auto* p = Opened<dialogs::FillPatternPalette>(kFillId); p && (f & kStateFillPattern))
        p->SetPattern(s.values[kFillPattern]);
    // Either colour bit refreshes both colours; Border supplies -1 when the border bit is missing.
    if (auto* p = Opened<dialogs::ColorPalette>(kColorId); p && (f & (kStateFaceColor | kStateBorderColor))) {
        p->SetFaceColor(s.values[kFaceColor]);
        p->SetBorderColor(Border(s));
    }
    if (auto* p = Opened<dialogs::MarkerPalette>(kMarkerId); p && (f & kStateMarker)) {
        p->SetSymbol(s.values[kMarkerSymbol]);
        p->SetSize(s.values[kMarkerSize]);
    }
    if (auto* p = Opened<dialogs::LineStylePalette>(kLineId); p && (f & kStateLineStyle)) {
        p->SetStyle(s.values[kLineStyle]);
        p->SetWeight(s.values[kLineWeight]);
    }
    if (auto* p = Opened<dialogs::BarStylePalette>(kBarStyleId); p && (f & kStateBarStyle)) {
        p->SetBarEffect(s.values[kBarEffect]);
        p->SetBarDepth(s.values[kBarDepth]);
    }
    if (auto* p = Opened<dialogs::BarLabelPalette>(kBarLabelId); p && (f & kStateBarLabel))
        p->SetLabelStyle(s.values[kBarLabelStyle]);
    if (auto* p = Opened<dialogs::InterpolationPalette>(kInterpolationId); p && (f & kStateInterpolation)) {
        p->SetInterpolation(s.values[kInterpolation]);
        p->SetMarkersShown(s.values[kMarkersShown]);
    }
    if (auto* p = Opened<dialogs::FontPalette>(kTextId); p && (f & kStateFont)) {
        p->SetFaceName(s.faceName, s.further[kFontFaceValue]);
        p->SetPointSize(s.further[kFontPointSize]);
    }
}

// A plain function, since the palette host stores a function pointer; it reaches the table through
// its accessor.
void MarkPaletteClosed(int16_t resourceId) { ChartPaletteTable().MarkClosed(resourceId); }

}  // namespace

dialogs::PaletteTable& ChartPaletteTable() {
    // Never destroyed at exit: the palettes go before the toolkit, when the last window closes.
    static auto* table = new dialogs::PaletteTable;
    // The palettes report their closing to this table (also after a host was installed anew).
    if (!dialogs::GetPaletteHost().paletteClosed) {
        // The host record is copied, given this one callback and set again, which keeps its other
        // entries. A callback that is already there is left alone.
        dialogs::PaletteHost h = dialogs::GetPaletteHost();
        h.paletteClosed = &MarkPaletteClosed;
        dialogs::SetPaletteHost(h);
    }
    return *table;
}

// Null both for an id without an entry and for an entry that is not open; the open flag is tested
// before the stored pointer is handed out.
controls::Dialog* OpenPalette(int16_t resourceId) {
    dialogs::PaletteEntry* e = ChartPaletteTable().Find(resourceId);
    return e && e->open ? e->palette : nullptr;
}

void CloseAllPalettes() { ChartPaletteTable().CloseAll(); }

// The table is shared between chart windows, so this closes the palettes for the others too.
void ChartWindow::ClosePalettes() { CloseAllPalettes(); }

void ChartWindow::EnablePalettes(int16_t flag) {
    for (int16_t id : dialogs::kPaletteIds)
        if (controls::Dialog* p = OpenPalette(id)) p->Enable(flag);
}

void ChartWindow::ShowSelectionState(const util::ViewStateRec& state) {
    // Stored before anything else, so that palettes opened later start from this selection even
    // when this window is not the active one. ShowInOpenPalettes passes viewState_ itself, which
    // makes this a harmless self-assignment.
    viewState_ = state;
    const util::ViewStateRec& s = viewState_;
    const uint16_t f = s.flags;
    // The palettes act on the active window: another window's selection only is kept for later.
    const ChartWindow* active = ActiveChartWindow();
    // With no active window at all, this window may use the palettes as well.
    const bool showInPalettes = active == this || active == nullptr;
    if (showInPalettes) ShowInPalettes(s);
    const bool explode = (f & kStateExplode) != 0;
    EnableMenuItem(kCommandExplode, explode);
    if (toolBar_) toolBar_->EnableExplode(explode ? 1 : 0);
    // Without the explode bit exploded_ keeps its last value, but the menu mark is still cleared
    // because it needs both.
    if (explode) {
        exploded_ = s.further[kExplodeValue];
        if (toolBar_) toolBar_->ShowExplode(exploded_);
    }
    CheckMenuItem(kCommandExplode, explode && exploded_ != 0);
    // Orientation is left as it stands when the selection lacks the bit; the line option below has
    // no such bit and is set on each call.
    if (f & kStateOrientation) {
        EnableMenuItem(kCommandOrientation, s.further[kOrientationEnable] != 0);
        if (toolBar_) toolBar_->EnableOrientation(s.further[kOrientationEnable] != 0 ? 1 : 0);
    }
    EnableMenuItem(kCommandLineOption, s.further[kLineOptionEnable] != 0);
    CheckMenuItem(kCommandLineOption, s.further[kLineOptionCheck] != 0);
    if (toolBar_) {
        toolBar_->EnableLineOption(s.further[kLineOptionEnable] != 0 ? 1 : 0);
        toolBar_->ShowLineOption(s.further[kLineOptionCheck] != 0 ? 1 : 0);
    }
    if (showInPalettes) EnableByFlags(f);
}

// When the colour palette is closed the caller's array stays untouched, so it must already hold
// usable colours. Otherwise 16 entries are overwritten.
void CopyPaletteColorTable(int32_t* colors) {
    auto* p = Opened<dialogs::ColorPalette>(kColorId);
    if (!p) return;
    dialogs::ColorTableRec table;
    p->CopyColorTable(&table);
    std::copy(table.colors, table.colors + 16, colors);
}

// Replays the stored selection, then hands over what belongs to the window rather than the
// selection: colour table, printer fonts and 3-D view. These last three go out without the
// active-window test that ShowSelectionState makes.
void ChartWindow::ShowInOpenPalettes() {
    ShowSelectionState(viewState_);
    if (auto* p = Opened<dialogs::ColorPalette>(kColorId)) p->SetColorTable(TableOf(colors_));
    if (auto* p = Opened<dialogs::FontPalette>(kTextId)) p->SetPrinterFonts(printerFonts_);
    if (auto* p = Opened<dialogs::RotationDialog>(kRotationId)) {
        p->EnableControl(kMainControl, is3d_);
        // For a flat chart the dialog keeps the angles it showed before and just has its main
        // control disabled.
        if (is3d_) {
            p->SetView(angleY_, angleX_, angleZ_, MatrixOf(viewMatrix_));
            p->SetSpin(axisUpdate_);
        }
    }
}

// Enabling comes after opening because EnableByFlags finds palettes through the table; a palette
// not yet entered there would be missed. The call also refreshes the controls of other palettes
// already open.
void ChartWindow::OpenPaletteWith(int16_t resourceId, const std::function<controls::Dialog*()>& make) {
    ChartPaletteTable().Open(resourceId, make);
    EnableByFlags(viewState_.flags);
}

void ChartWindow::OpenFillPatternPalette() {
    OpenPaletteWith(kFillId, [&] { return new dialogs::FillPatternPalette(viewState_.values[kFillPattern]); });
}

void ChartWindow::OpenColorPalette() {
    // The palette gets its own copy of the window's 16 colours; CopyPaletteColorTable is the way
    // to read its table back.
    OpenPaletteWith(kColorId, [&] {
        return new dialogs::ColorPalette(TableOf(colors_), viewState_.values[kFaceColor], Border(viewState_));
    });
}

void ChartWindow::OpenMarkerPalette() {
    // Symbol goes in the lower half and size in the upper, the layout the line style,
    // interpolation and font openers use for their pairs too.
    OpenPaletteWith(kMarkerId, [&] {
        return new dialogs::MarkerPalette(Pair(viewState_.values[kMarkerSymbol], viewState_.values[kMarkerSize]));
    });
}

void ChartWindow::OpenLineStylePalette() {
    OpenPaletteWith(kLineId, [&] {
        return new dialogs::LineStylePalette(Pair(viewState_.values[kLineStyle], viewState_.values[kLineWeight]));
    });
}

void ChartWindow::OpenBarStylePalette() {
    OpenPaletteWith(kBarStyleId,
                    [&] { return new dialogs::BarStylePalette(viewState_.values[kBarEffect], viewState_.values[kBarDepth]); });
}

void ChartWindow::OpenBarLabelPalette() {
    OpenPaletteWith(kBarLabelId, [&] { return new dialogs::BarLabelPalette(viewState_.values[kBarLabelStyle]); });
}

void ChartWindow::OpenInterpolationPalette() {
    OpenPaletteWith(kInterpolationId, [&] {
        return new dialogs::InterpolationPalette(
            Pair(viewState_.values[kInterpolation], viewState_.values[kMarkersShown]));
    });
}

void ChartWindow::OpenFontPalette() {
    if (!view_) return;  // the text palette needs a chart to act on
    OpenPaletteWith(kTextId, [&] {
        return new dialogs::FontPalette(viewState_.faceName,
                                        Pair(viewState_.further[kFontFaceValue], viewState_.further[kFontPointSize]),
                                        printerFonts_);
    });
}

// Opens through the table directly, since no selection flag governs this dialog. The spin mode is
// set before the dialog is handed over, so it starts in the window's current rotation mode.
void ChartWindow::OpenRotationDialog() {
    ChartPaletteTable().Open(kRotationId, [&] {
        auto* d = new dialogs::RotationDialog(angleY_, angleX_, angleZ_, MatrixOf(viewMatrix_), axisUpdate_);
        d->SetSpinMode(rotationMode_);
        return d;
    });
    // Looked up again by id, as the maker's pointer is not kept here; a flat chart gets the dialog
    // with its main control disabled.
    if (controls::Dialog* p = OpenPalette(kRotationId)) p->EnableControl(kMainControl, is3d_);
}

}  // namespace host
