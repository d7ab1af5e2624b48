// The chart view's attribute application, chart commands, conversion, rotation and selection
// state.
#include <algorithm>
#include <cstring>

#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/picture_output.h"
#include "host/view_state_fields_internal.h"
#include "render/chart_context.h"
#include "render/text_options.h"
#include "scene/busy_guard.h"
#include "scene/chart.h"
#include "util/font_entry.h"

namespace host {

namespace {

// Carries palette edits, menu commands, type changes and rotation to the chart a view holds, and
// reports the selection's attributes back to the owner window. A palette edit is checked first,
// made under a BusyGuard and marked with Changed before it is shown. Redraw draws the chart anew
// and reports, while UpdateDisplay only updates the window unless told to report. Reports go
// through UpdateState, which fills state_ from the chart and hands it to owner_. While rotating_
// is set, between BeginRotation and EndRotation, those reports carry no flags and new colour
// tables are refused.
constexpr int16_t kFamilyScatter = 2, kSubtype3d = 3;

bool Is3dScatter(const scene::Chart& chart) {
    return chart.GetFamily() == kFamilyScatter && chart.GetSubfamily() == kSubtype3d;
}

}  // namespace

void ChartView::Changed() {
    if (chart_) chart_->SetChanged();
}

// Sets the pattern through the chart, which passes it to its selection. AcceptsEdits must be false
// for a view without a chart, since chart_ is used below with no further test; the other Apply
// methods that call it rely on the same.
void ChartView::ApplyFillPattern(int16_t pattern) {
    if (!AcceptsEdits()) return;
    {
        // The inner block ends the guard before UpdateDisplay runs, so the window update happens
        // outside the busy span.
        scene::BusyGuard busy;
        chart_->SetFillPattern(pattern);
        Changed();
        chart_->SetSelected(1);
    }
    // The 0 leaves out UpdateState: the palette that sent the value gets no report of it back.
    UpdateDisplay(0);
}

void ChartView::ApplyColors(int16_t color, int16_t border) {
    if (!AcceptsEdits()) return;
    {
        scene::BusyGuard busy;
        chart_->SetColor(color);
        chart_->SetBorderColor(border);
        chart_->SetSelected(1);
        Changed();
    }
    UpdateDisplay(0);
}

void ChartView::ApplyLineStyle(int16_t style, int16_t weight) {
    if (!AcceptsEdits()) return;
    {
        scene::BusyGuard busy;
        chart_->SetLineStyle(style);
        chart_->SetLineWeight(weight);
        chart_->SetSelected(1);
        Changed();
    }
    UpdateDisplay(0);
}

// Sets symbol and size together. With `all` the selected element spreads them over all its
// markers; without it the chart's own setters act. With `all` and no selection neither branch sets
// a value.
void ChartView::ApplyMarker(int16_t symbol, int16_t size, bool all) {
    if (!AcceptsEdits()) return;
    {
        scene::BusyGuard busy;
        scene::ChartElement* selected = chart_->GetSelected();
        if (all && selected) {
            selected->SetMarkerSymbolAll(symbol);
            selected->SetMarkerSizeAll(size);
        } else if (!all) {
            chart_->SetMarkerSymbol(symbol);
            chart_->SetMarkerSize(size);
        }
        Changed();
    }
    UpdateDisplay(0);
}

void ChartView::ApplyMarkerSymbol(int16_t symbol, bool all) {
    if (!AcceptsEdits()) return;
    {
        scene::BusyGuard busy;
        scene::ChartElement* selected = chart_->GetSelected();
        if (all && selected) selected->SetMarkerSymbolAll(symbol);
        if (!all) chart_->SetMarkerSymbol(symbol);
        Changed();
    }
    UpdateDisplay(0);
}

void ChartView::ApplyMarkerSize(int16_t size, bool all) {
    if (!AcceptsEdits()) return;
    {
        scene::BusyGuard busy;
        scene::ChartElement* selected = chart_->GetSelected();
        if (all && selected) selected->SetMarkerSizeAll(size);
        if (!all) chart_->SetMarkerSize(size);
        Changed();
    }
    UpdateDisplay(0);
}

// Sets just those of the three values that differ from the chart's, and draws only if a setter
// reports success. The effect setter counts any nonzero answer as a change, the other two only an
// answer of 1.
void ChartView::ApplyBarStyle(int16_t effect, int16_t labelStyle, int16_t depth) {
    if (!AcceptsEdits()) return;
    scene::BusyGuard busy;
    bool changed = false;
    // The setter stands left of `||` so that it runs whatever `changed` holds; `changed || Set...`
    // would skip the later setters once one had succeeded.
    if (effect != chart_->GetBarEffect()) changed = chart_->SetBarEffect(effect) != 0 || changed;
    if (labelStyle != chart_->GetBarLabelStyle()) changed = chart_->SetBarLabelStyle(labelStyle) == 1 || changed;
    if (depth != chart_->GetBarDepth()) changed = chart_->SetBarDepth(static_cast<int32_t>(depth)) == 1 || changed;
    if (!changed) return;
    Changed();
    Redraw();
}

// Mode 1 applies both values to the whole selected element, any other mode goes through the
// chart's setters. The second path ends in the view's Redraw and so reports to the owner; the
// first uses the chart's Redraw and does not.
void ChartView::ApplyInterpolation(int16_t interpolation, int16_t markersShown, int16_t mode) {
    if (!AcceptsEdits()) return;
    scene::BusyGuard busy;
    scene::ChartElement* selected = chart_->GetSelected();
    if (mode == 1) {
        if (selected) {
            selected->SetInterpolationAll(interpolation);
            selected->SetMarkersShownAll(markersShown);
        }
        // No UpdateState follows on this path, so the two values are put into state_ by hand. This
        // happens even when nothing is selected.
        state_.values[kInterpolation] = interpolation;
        state_.values[kMarkersShown] = markersShown;
        Changed();
        chart_->Redraw();
        return;
    }
    chart_->SetInterpolation(interpolation);
    chart_->SetMarkersShown(markersShown);
    state_.values[kMarkersShown] = markersShown;
    Changed();
    Redraw();
}

// Registers the face with the chart and applies the resulting font id and the size. A null face
// leaves the entry's name as the entry was constructed.
void ChartView::ApplyFont(const char* face, int16_t fontWord, int16_t textSize) {
    if (!AcceptsEdits()) return;
    scene::BusyGuard busy;
    util::FontEntryRec entry;
    // The face is bounded to the 32 characters its field holds, with its NUL.
    if (face) std::strncpy(entry.faceName, face, kFaceNameMax);
    entry.faceName[kFaceNameMax] = '\0';
    // The cast keeps the 16 bits and only changes how they are read: a fontWord of -222 is stored
    // as 65314.
    entry.charsetPitch = static_cast<uint16_t>(fontWord);
    // Registration has to come first, because SetFont takes the id it returns and not a name.
    const int32_t id = chart_->RegisterFont(entry);
    chart_->SetFont(id);
    chart_->SetTextSize(textSize);
    Changed();
    chart_->Redraw();
    chart_->SetSelected(1);
    UpdateState();
}

// `colors` must hold at least 16 entries. This method makes its own test instead of calling
// AcceptsEdits, and drops the table while the chart is being rotated.
void ChartView::ApplyColorTable(const int32_t* colors) {
    if (!chart_ || rotating_ || !colors) return;
    scene::BusyGuard busy;
    SetColorMap(colors);
    // The table is kept in two places, the view's colour map and the chart's options, from which
    // GetColorTable reads it back. A chart without a context gets the first only.
    if (render::ChartContextRec* c = chart_->GetContext()) std::copy(colors, colors + 16, c->options->colorTable);
    Changed();
    UpdateDisplay(0);
}

// The palette's way to turn the chart: unlike Rotate it sets the axis flag before turning,
// selects, and reports the state to the owner. Neither method calls the chart's Draw itself.
void ChartView::ApplyRotation(const int16_t* angles, const float* matrix, int16_t axisUpdate) {
    if (!AcceptsEdits()) return;
    {
        scene::BusyGuard busy;
        chart_->SetAxisUpdateFlag(axisUpdate);
        chart_->Rotate(angles, matrix);
        Changed();
        chart_->SetSelected(1);
    }
    UpdateState();
    ViewWinUpdate(GetXvtWindow());
}

// Runs one menu command on the chart. The Edit commands from 3102 to 3110 are followed only by a
// state report, so any drawing or change mark for them is not made here.
void ChartView::DoCommand(int32_t id) {
    if (!chart_) return;
    switch (id) {
        case 3102: chart_->EditPlotOptions(); UpdateState(); break;
        case 3103: chart_->EditAxis(); UpdateState(); break;
        case 3104: chart_->EditSpacing(); UpdateState(); break;
        case 3105: chart_->EditTitles(); UpdateState(); break;
        case 3106: chart_->EditFootnotes(); UpdateState(); break;
        case 3107: chart_->EditLegend(); UpdateState(); break;
        case 3108: chart_->EditAnnotations(); UpdateState(); break;
        case 3110: chart_->EditReferenceLines(); UpdateState(); break;
        case 3111:
            chart_->ToggleOuterFrame();
            Changed();
            chart_->SetSelected(1);
            // The menu's check mark is read back from the chart after the toggle, so it follows
            // the chart's real state and not an assumed flip.
            if (owner_) owner_->CheckMenuItem(3111, chart_->IsOuterFrameShown() != 0);
            Redraw();
            break;
        case 3112:
            chart_->ToggleInnerFrame();
            Changed();
            chart_->SetSelected(1);
            if (owner_) owner_->CheckMenuItem(3112, chart_->IsInnerFrameShown() != 0);
            Redraw();
            break;
        case 3113:
            chart_->ToggleOptionFlag();
            Changed();
            if (owner_) owner_->CheckMenuItem(3113, chart_->GetOptionFlag() != 0);
            Redraw();
            break;
        case 3114:
        case 4006: chart_->SetChangedFlag(); Redraw(); break;
        case 3205:
            if (chart_->EditVariables() == 1) UpdateDisplay(0);
            break;
        case 3206: chart_->Transpose(); break;
        default: break;
    }
    // The cached type is compared with the chart's after the switch, whatever the command was, so
    // a command that changes the type needs no menu code of its own.
    if (!chart_ || (chart_->GetFamily() == family_ && chart_->GetSubfamily() == subtype_)) return;
    family_ = chart_->GetFamily();
    subtype_ = chart_->GetSubfamily();
    if (owner_) owner_->UpdateMenus(family_, subtype_);
}

// Answers 0 only when the conversion gives no chart, and then the old chart and cached type stay
// as they were. A view with no chart answers 1 without storing the type.
int16_t ChartView::SetChartType(int16_t family, int16_t subtype) {
    if (chart_) {
        scene::Chart* converted = chart_->ConvertTo(family, subtype);
        if (!converted) return 0;
        scene::BusyGuard busy;
        family_ = family;
        subtype_ = subtype;
        converted->SetChanged();
        // The same pointer means the chart was converted in place. Its type is read back because
        // it may differ from the one asked for, and the menus follow the real one.
        if (converted == chart_) {
            family_ = chart_->GetFamily();
            subtype_ = chart_->GetSubfamily();
            if (owner_) owner_->UpdateMenus(family_, subtype_);
        } else {
            // The old chart must go before chart_ is overwritten; the other order would lose it
            // and destroy the converted one.
            DestroyChart();
            chart_ = converted;
        }
        chart_->Draw();
    }
    ViewWinUpdate(GetXvtWindow());
    UpdateState();
    return 1;
}

void ChartView::Rotate(const int16_t* angles, const float* matrix) {
    if (!chart_ || !owner_) return;
    chart_->Rotate(angles, matrix);
    Changed();
    ViewWinUpdate(GetXvtWindow());
}

// Without a chart all three angles and all 16 matrix entries are zero, so the matrix is not an
// identity and callers must not use it as one.
void ChartView::GetView3d(int16_t angles[3], float matrix[16]) const {
    if (!chart_) {
        std::fill(angles, angles + 3, int16_t{0});
        std::fill(matrix, matrix + 16, 0.0f);
        return;
    }
    chart_->GetView(angles, matrix);
}

void ChartView::BeginRotation() {
    if (!chart_) return;
    chart_->BeginRotation();
    // Set before UpdateState, so the report that follows already has its flags cleared.
    rotating_ = 1;
    UpdateState();
}

void ChartView::EndRotation(const int16_t* angles, const float* matrix) {
    // Cleared before the chart test, so a view whose chart is gone does not stay in rotation, and
    // before UpdateState, so the selection is reported in full again.
    rotating_ = 0;
    if (!chart_) return;
    chart_->EndRotation(angles, matrix);
    Changed();
    ViewWinUpdate(GetXvtWindow());
    UpdateState();
}

void ChartView::ExplodeSelected(int16_t value) {
    if (!chart_) return;
    chart_->ExplodeSelected(value);
    UpdateState();
}

void ChartView::SetOrientation(int16_t value) {
    if (!chart_) return;
    chart_->SetOrientation(value);
    Changed();
    chart_->Redraw();
}

void ChartView::SetLineOption(int16_t value) {
    if (!chart_ || value == chart_->GetLineOption()) return;
    chart_->SetLineOption(value);
    UpdateState();
    Redraw();
}

void ChartView::SetAxisUpdateFlag(int16_t value) {
    if (chart_) chart_->SetAxisUpdateFlag(value);
}

int16_t ChartView::GetOrientation() const { return chart_ && owner_ ? chart_->GetOrientation() : 0; }
int16_t ChartView::GetAxisUpdateFlag() const { return chart_ ? chart_->GetAxisUpdateFlag() : 0; }
int16_t ChartView::CanTranspose() const { return chart_ ? chart_->CanTranspose() : 0; }
int16_t ChartView::IsInnerFrameShown() const { return chart_ ? chart_->IsInnerFrameShown() : 0; }
int16_t ChartView::IsOuterFrameShown() const { return chart_ ? chart_->IsOuterFrameShown() : 0; }
int16_t ChartView::GetOptionFlag() const { return chart_ ? chart_->GetOptionFlag() : 0; }
int16_t ChartView::CanSetOrientation() const { return chart_ ? chart_->IsOrientationFixed() : 0; }
int16_t ChartView::CanSetLineOption() const { return chart_ ? chart_->CanSetLineOption() : 0; }
int16_t ChartView::GetLineOption() const { return chart_ ? chart_->GetLineOption() : 0; }
int32_t ChartView::VariableCount() const { return chart_ ? chart_->GetVariableCount() : 0; }
int32_t ChartView::CategoryCount() const { return chart_ ? chart_->GetCategoryCount() : 0; }
int32_t ChartView::CountBarSeries() const { return chart_ ? chart_->CountBarSeries() : 0; }
int32_t ChartView::CountLineSeries() const { return chart_ ? chart_->CountLineSeries() : 0; }
int32_t ChartView::CountAreaSeries() const { return chart_ ? chart_->CountAreaSeries() : 0; }
// Adds bar, line and area series only: 2 bars, 1 line and no area give 3. Each count is 0 without
// a chart.
int32_t ChartView::CountSeries() const { return CountBarSeries() + CountLineSeries() + CountAreaSeries(); }

void ChartView::GetColorTable(int32_t* out) const {
    // `out` is left untouched when there is no chart or context, so a caller keeps the colours it
    // had. Otherwise it must have room for 16 entries.
    if (!chart_ || !chart_->GetContext() || !out) return;
    const int32_t* table = chart_->GetContext()->options->colorTable;
    std::copy(table, table + 16, out);
}

void ChartView::Redraw() {
    if (!chart_) return;
    chart_->Draw();
    chart_->SetSelected(1);
    ViewWinUpdate(GetXvtWindow());
    UpdateState();
}

void ChartView::UpdateDisplay(int16_t report) {
    ViewWinUpdate(GetXvtWindow());
    if (report) UpdateState();
}

// Needs both an owner and a chart. During rotation only the flags are cleared; the values in
// state_ remain from the last report.
void ChartView::UpdateState() {
    if (!owner_ || !chart_) return;
    if (rotating_) {
        state_.flags = 0;
    } else {
        FillSelectionState(state_, *chart_);
        if (Is3dScatter(*chart_)) state_.flags |= kStateMarkerParts;
    }
    owner_->ShowSelectionState(state_);
}

// Resets the flags but not the values: where the chart answers a negative number, meaning no
// value, the old one stays in the record. Readers must therefore test the flag before they use a
// value that has one.
void ChartView::FillSelectionState(util::ViewStateRec& s, scene::Chart& chart) {
    s.flags = Is3dScatter(chart) ? kState3dScatter : 0;
    // Zero counts as a value: pattern 0 is stored and flagged, while -1 leaves both the value and
    // the flag alone.
    const auto take = [&s](int16_t value, int index, uint16_t flag) {
        if (value < 0) return;
        s.values[index] = value;
        s.flags |= flag;
    };
    take(chart.GetFillPattern(), kFillPattern, kStateFillPattern);
    take(chart.GetBorderColor(), kBorderColor, kStateBorderColor);
    take(chart.GetColor(), kFaceColor, kStateFaceColor);
    const int16_t shown = chart.GetMarkersShown();
    if (shown >= 0) s.values[kMarkersShown] = shown;
    const int16_t symbol = chart.GetMarkerSymbol(), size = chart.GetMarkerSize();
    // Markers are flagged only when they are shown: symbol 3 and size 10 with shown 0 set no flag,
    // though the shown value itself was stored above.
    if (symbol >= 0 && size >= 0 && shown > 0) {
        s.values[kMarkerSymbol] = symbol;
        s.values[kMarkerSize] = size;
        s.flags |= kStateMarker;
    }
    const int16_t style = chart.GetLineStyle(), weight = chart.GetLineWeight();
    // Style and weight travel as a pair, so one negative answer leaves out both.
    if (style >= 0 && weight >= 0) {
        s.values[kLineStyle] = style;
        s.values[kLineWeight] = weight;
        s.flags |= kStateLineStyle;
    }
    take(chart.GetBarEffect(), kBarEffect, kStateBarStyle);
    take(chart.GetBarLabelStyle(), kBarLabelStyle, kStateBarLabel);
    const int16_t interpolation = chart.GetInterpolation();
    if (interpolation >= 0) {
        s.flags |= kStateInterpolation;
        // The interpolation flag is already set here; the value is stored only if the chart has
        // line parts, and otherwise the old one stays.
        if (chart.HasLineParts()) {
            s.values[kInterpolation] = interpolation;
            s.flags |= kStateLineParts;
        }
    }
    s.values[kBarDepth] = static_cast<int16_t>(chart.GetBarDepth());
    if (chart.HasMarkerParts() == 1) s.flags |= kStateMarkerParts;
    const int32_t font = chart.GetFont();
    if (font >= 0) {
        util::FontEntryRec entry;
        chart.GetFontEntry(entry, font);
        // Copies the whole field, so the entry's name must be at least as long; the NUL set next
        // ends a name that fills it.
        std::memcpy(s.faceName, entry.faceName, sizeof s.faceName);
        s.faceName[kFaceNameMax] = '\0';
        // A text in the chart's default font, whose entry names no face, shows the face it is
        // drawn in: the text palette then applies a new size without asking for a face.
        if (s.faceName[0] == '\0')
            render::kBuiltInFace.copy(s.faceName, std::min<size_t>(render::kBuiltInFace.size(), kFaceNameMax));
        const int16_t textSize = chart.GetTextSize();
        if (textSize >= 0) s.further[kFontPointSize] = textSize;
        s.flags |= kStateFont;
    }
    if (chart.IsSelectedSector()) {
        s.flags |= kStateExplode;
        s.further[kExplodeValue] = chart.IsExploded();
    }
    if (chart.HasOrientationCommand()) {
        s.flags |= kStateOrientation;
        // Inverted on purpose of the field: a fixed orientation gives enable 0, a free one gives
        // 1.
        s.further[kOrientationEnable] = chart.IsOrientationFixed() ? 0 : 1;
    }
    s.further[kLineOptionEnable] = chart.CanSetLineOption();
    s.further[kLineOptionCheck] = chart.GetLineOption();
}

}  // namespace host
