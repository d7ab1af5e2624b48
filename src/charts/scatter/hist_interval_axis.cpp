// The histogram's interval axis element: parts, getters and setters over the axis record and the
// type block, its dialogs and its exchange record.
#include <cmath>
#include <cstring>

#include "charts/scatter/hist_plot_internal.h"
#include "render/style_codes.h"
#include "scene/axis.h"
#include "scene/chart.h"
#include "scene/leaf_element.h"
#include "scene/ref_lines.h"
#include "scene/scatter_dialog_requests.h"
#include "scene/text_element.h"
#include "util/code_tables.h"
#include "util/memory.h"

namespace charts::scatter {

using render::HistAxisRec;
using render::HistTypeBlockRec;

namespace {

// Settings live in the axis record and the type block, not in this element: getters read them
// there and setters write them back. Except for the fixed count choice, a setter that changes a
// value also marks a matching state, which tells the later passes what to recompute or just draw.
// The line, title and label parts built in the constructor point into the same axis record, so
// they share those states with the setters. EditAxis carries the settings through a dialog and
// redraws, and GetRecord copies them out. Without a record, getters answer defaults and setters do
// nothing.
constexpr size_t kTitleMax = 72;

// Writing an equal value leaves the state alone, so setting what is already there costs no
// recompute. The state is replaced by stateValue, not combined with what it held. A null record is
// ignored, which lets callers pass AxisRecord() or TypeBlock() untested.
template <class Rec, class T>
void SetCell(Rec* r, T Rec::*cell, T value, int32_t Rec::*state, int32_t stateValue) {
    if (!r || r->*cell == value) return;
    r->*cell = value;
    r->*state = stateValue;
}

}  // namespace

// Each part gets the addresses of its own style and state cells in the axis record, so the record
// must stay in place for as long as this element lives. Without a record no parts are made, which
// is why later methods test the part pointers.
HistIntervalAxis::HistIntervalAxis(scene::ChartElement* parent) : HistElement(parent) {
    HistAxisRec* a = AxisRecord();
    if (!a) return;
    refLines_ = new scene::RefLineList(a->refhead, a->refcount, this);
    axisLine_ = new scene::LineElement(&a->axlsid, &a->axlstyle, &a->axlstate, this);
    grid_ = new scene::LineElement(&a->gridsid, &a->gridstyle, &a->gridstate, this);
    ticks_ = new scene::LineElement(&a->ticksid, &a->tickstyle, &a->tickstate, this);
    title_ = new scene::TextElement(&a->ttlsid, &a->ttlstyle, &a->ttlstate, this);
    labels_ = new scene::TextElement(&a->labsid, &a->labstyle, &a->labstate, this);
    // The access objects wrap the parts for the attribute set. Lines have no text side and pass
    // null as the second argument; the title and the labels pass themselves for both.
    tickAccess_ = scene::ElementAttrAccess(ticks_, nullptr);
    gridAccess_ = scene::ElementAttrAccess(grid_, nullptr);
    axisLineAccess_ = scene::ElementAttrAccess(axisLine_, nullptr);
    titleAccess_ = scene::ElementAttrAccess(title_, title_);
    labelAccess_ = scene::ElementAttrAccess(labels_, labels_);
}

// The parts belong to this element; the record cells they point to do not and are left alone. The
// access objects are members and go with the element.
HistIntervalAxis::~HistIntervalAxis() {
    delete refLines_;
    delete axisLine_;
    delete grid_;
    delete ticks_;
    delete title_;
    delete labels_;
}

void HistIntervalAxis::GetChildren(scene::ElementPtrList& list) {
    list.Add(labels_);
    list.Add(grid_);
    list.Add(ticks_);
    list.Add(refLines_);
    list.Add(axisLine_);
    list.Add(title_);
}

// ---- getters and setters

int32_t HistIntervalAxis::GetIntervalCount() { return TypeBlock() ? TypeBlock()->intervalCount : 0; }
// The count lies in the type block and has its own state there, apart from the range state that
// the two ends share.
void HistIntervalAxis::SetIntervalCount(int32_t n) {
    SetCell(TypeBlock(), &HistTypeBlockRec::intervalCount, n, &HistTypeBlockRec::countState, render::kStateRecompute);
}
float HistIntervalAxis::GetLowEnd() { return AxisRecord() ? AxisRecord()->lowend : 0.0f; }
void HistIntervalAxis::SetLowEnd(float v) {
    SetCell(AxisRecord(), &HistAxisRec::lowend, v, &HistAxisRec::rangestate, render::kStateRecompute);
}
float HistIntervalAxis::GetHighEnd() { return AxisRecord() ? AxisRecord()->highend : 0.0f; }
void HistIntervalAxis::SetHighEnd(float v) {
    SetCell(AxisRecord(), &HistAxisRec::highend, v, &HistAxisRec::rangestate, render::kStateRecompute);
}
// The stored code runs the other way round: labelPosition 1 means labels that show the interval
// ends, so it answers 0. Other codes, and a missing type block, answer 1 for midpoints.
int16_t HistIntervalAxis::GetLabelMidpoint() { return TypeBlock() && TypeBlock()->labelPosition == 1 ? 0 : 1; }
void HistIntervalAxis::SetLabelMidpoint(int16_t midpoint) {
    SetCell(TypeBlock(), &HistTypeBlockRec::labelPosition, midpoint ? 0 : 1, &HistTypeBlockRec::labelState,
            render::kStateRecompute);
}
int32_t HistIntervalAxis::GetIntervalMode() { return AxisRecord() ? AxisRecord()->intervalmode : 0; }
void HistIntervalAxis::SetIntervalMode(int32_t mode) {
    SetCell(AxisRecord(), &HistAxisRec::intervalmode, mode, &HistAxisRec::modestate, render::kStateRecompute);
}
int16_t HistIntervalAxis::GetFixedCountChoice() {
    return TypeBlock() ? static_cast<int16_t>(TypeBlock()->fixedCountChoice) : 0;
}
// No state is marked here, so a change of this choice alone asks for neither a recompute nor a
// redraw.
void HistIntervalAxis::SetFixedCountChoice(int16_t choice) {
    if (HistTypeBlockRec* b = TypeBlock()) b->fixedCountChoice = choice ? 1 : 0;
}

// The buffer must hold kTitleMax + 1 characters, 73 with the terminator. A longer stored title is
// cut, and a missing record or title gives an empty string.
void HistIntervalAxis::GetTitle(char* buffer) {
    buffer[0] = '\0';
    const HistAxisRec* a = AxisRecord();
    if (!a || !a->titletext) return;
    const size_t n = std::min(std::strlen(a->titletext), kTitleMax);
    std::memcpy(buffer, a->titletext, n);
    buffer[n] = '\0';
}

// A null text counts as an empty title. Text beyond 72 characters is dropped before the
// comparison, so setting the same 80-character title twice changes nothing the second time.
void HistIntervalAxis::SetTitle(const char* text) {
    HistAxisRec* a = AxisRecord();
    if (!a) return;
    const size_t n = text ? std::min(std::strlen(text), kTitleMax) : 0;
    char old[kTitleMax + 1];
    GetTitle(old);
    if (std::strlen(old) == n && (n == 0 || std::memcmp(old, text, n) == 0)) return;
    // The block is allocated once at full size, so a later, longer title can be copied into it
    // without another allocation. If the allocation fails, the length and state stay as they were.
    if (!a->titletext) {
        a->titletext = static_cast<char*>(util::MemAlloc(kTitleMax + 1));
        if (!a->titletext) return;
    }
    if (n) std::memcpy(a->titletext, text, n);
    a->titletext[n] = '\0';
    // The stored length leaves out the terminator.
    a->ttllen = static_cast<int32_t>(n);
    a->ttlstate = render::kStateRecompute;
}

int16_t HistIntervalAxis::GetTitleJustification() { return AxisRecord() ? render::JustifyFromStored(AxisRecord()->ttlstyle) : 0; }
void HistIntervalAxis::SetTitleJustification(int16_t choice) {
    HistAxisRec* a = AxisRecord();
    // The comparison is made in the dialog's choice numbers, since the style holds a translated
    // code.
    if (!a || choice == GetTitleJustification()) return;
    render::JustifyToStored(a->ttlstyle, &choice);
    a->ttlstate = render::kStateRecompute;
}
int16_t HistIntervalAxis::GetLabelOrientation() {
    return AxisRecord() ? util::LabelOrientFromStored(AxisRecord()->laborient) : 0;
}
void HistIntervalAxis::SetLabelOrientation(int32_t choice) {
    HistAxisRec* a = AxisRecord();
    if (!a || choice == GetLabelOrientation()) return;
    a->laborient = util::LabelOrientToStored(static_cast<int16_t>(choice));
    a->orientstate = render::kStateRecompute;
}
int16_t HistIntervalAxis::GetShowTicks() { return AxisRecord() ? static_cast<int16_t>(AxisRecord()->qticks) : 0; }
// Any nonzero flag is stored as 1 before the comparison, so passing 5 while ticks are shown is no
// change.
void HistIntervalAxis::SetShowTicks(int16_t f) {
    SetCell(AxisRecord(), &HistAxisRec::qticks, f ? 1 : 0, &HistAxisRec::tickstate, render::kStateRecompute);
}
int16_t HistIntervalAxis::GetShowGrid() { return AxisRecord() ? static_cast<int16_t>(AxisRecord()->qgrid) : 0; }
void HistIntervalAxis::SetShowGrid(int16_t f) {
    SetCell(AxisRecord(), &HistAxisRec::qgrid, f ? 1 : 0, &HistAxisRec::gridstate, render::kStateRecompute);
}
int16_t HistIntervalAxis::GetShowLabels() { return AxisRecord() ? static_cast<int16_t>(AxisRecord()->qlabels) : 0; }
void HistIntervalAxis::SetShowLabels(int16_t f) {
    SetCell(AxisRecord(), &HistAxisRec::qlabels, f ? 1 : 0, &HistAxisRec::labstate, render::kStateRecompute);
}
// Writes the same cell as SetShowLabels but asks just for drawing, not for a recompute. EditAxis
// uses this one.
void HistIntervalAxis::SetShowLabelsRedraw(int16_t f) {
    SetCell(AxisRecord(), &HistAxisRec::qlabels, f ? 1 : 0, &HistAxisRec::labstate, render::kStateToDraw);
}
int16_t HistIntervalAxis::GetThousandsSeparator() {
    return AxisRecord() ? util::ThousandsSepFromStored(AxisRecord()->thousandssep) : 0;
}
// The choice is reduced to 0 or 1 and translated first, so the comparison is between stored codes.
// The state is shared with the decimal places, as both affect the number format.
void HistIntervalAxis::SetThousandsSeparator(int32_t choice) {
    SetCell(AxisRecord(), &HistAxisRec::thousandssep, util::ThousandsSepToStored(choice ? 1 : 0),
            &HistAxisRec::formatstate, render::kStateRecompute);
}
float HistIntervalAxis::GetScaleFactor() { return AxisRecord() ? AxisRecord()->scalefactor : 0.0f; }
void HistIntervalAxis::SetScaleFactor(float v) {
    SetCell(AxisRecord(), &HistAxisRec::scalefactor, v, &HistAxisRec::factorstate, render::kStateRecompute);
}
int32_t HistIntervalAxis::GetDecimalPlaces() { return AxisRecord() ? AxisRecord()->decimals : 0; }
void HistIntervalAxis::SetDecimalPlaces(int32_t n) {
    SetCell(AxisRecord(), &HistAxisRec::decimals, n, &HistAxisRec::formatstate, render::kStateRecompute);
}
int16_t HistIntervalAxis::GetShowAxisLine() { return AxisRecord() ? static_cast<int16_t>(AxisRecord()->qaxline) : 0; }
void HistIntervalAxis::SetShowAxisLine(int16_t f) {
    SetCell(AxisRecord(), &HistAxisRec::qaxline, f ? 1 : 0, &HistAxisRec::axlstate, render::kStateRecompute);
}
float HistIntervalAxis::GetOldReferenceValue() { return AxisRecord() ? AxisRecord()->refvalue : 0.0f; }
// Setting a new value also switches the line on through refflag. An equal value returns early and
// leaves that flag as it is. The line takes no part in the counts, so drawing is enough.
void HistIntervalAxis::SetOldReferenceValue(float v) {
    HistAxisRec* a = AxisRecord();
    if (!a || a->refvalue == v) return;
    a->refvalue = v;
    a->refflag = 1;
    a->refstate = render::kStateToDraw;
}
int16_t HistIntervalAxis::GetShowOldReferenceLine() {
    return AxisRecord() ? static_cast<int16_t>(AxisRecord()->refflag) : 0;
}
int16_t HistIntervalAxis::GetTickPlacement() { return AxisRecord() && AxisRecord()->tickplacement == 2 ? 1 : 0; }
// On is stored as 2 and off as 4; the getter reads codes other than 2 as off. HistThinLabels
// writes the same 4 when it changes the label step.
void HistIntervalAxis::SetTickPlacement(int16_t on) {
    SetCell(AxisRecord(), &HistAxisRec::tickplacement, on ? 2 : 4, &HistAxisRec::tickplacestate,
            render::kStateRecompute);
}
int32_t HistIntervalAxis::GetLabelStep() { return AxisRecord() ? AxisRecord()->labelstep : 0; }
void HistIntervalAxis::SetLabelStep(int32_t step) {
    SetCell(AxisRecord(), &HistAxisRec::labelstep, step, &HistAxisRec::axislabstate, render::kStateRecompute);
}
float HistIntervalAxis::GetDataMinimum() { return AxisRecord() ? AxisRecord()->datamin : 0.0f; }
float HistIntervalAxis::GetDataMaximum() { return AxisRecord() ? AxisRecord()->datamax : 0.0f; }
int16_t HistIntervalAxis::GetLabelMode() { return AxisRecord() && AxisRecord()->labelmode == 2 ? 1 : 0; }
// Uses the codes 2 and 4 like the tick placement, but marks the label state.
void HistIntervalAxis::SetLabelMode(int16_t on) {
    SetCell(AxisRecord(), &HistAxisRec::labelmode, on ? 2 : 4, &HistAxisRec::labstate, render::kStateRecompute);
}
int16_t HistIntervalAxis::GetLabelValue() {
    return AxisRecord() ? static_cast<int16_t>(AxisRecord()->labelvalue) : 0;
}
void HistIntervalAxis::SetLabelValue(int16_t v) {
    SetCell(AxisRecord(), &HistAxisRec::labelvalue, static_cast<int32_t>(v), &HistAxisRec::labstate,
            render::kStateRecompute);
}

// ---- parts for the attribute set

model::AttrStyleElement* HistIntervalAxis::GetTickLine() { return ticks_ ? &tickAccess_ : nullptr; }
// The pointer leads to a member of this element, so it must not be used after the element is gone.
model::AttrStyleElement* HistIntervalAxis::GetGridLine() { return grid_ ? &gridAccess_ : nullptr; }
model::AttrStyleElement* HistIntervalAxis::GetAxisLine() { return axisLine_ ? &axisLineAccess_ : nullptr; }
model::AttrTextElement* HistIntervalAxis::GetTitleText() { return title_ ? &titleAccess_ : nullptr; }
model::AttrStyleElement* HistIntervalAxis::GetLabelText() { return labels_ ? &labelAccess_ : nullptr; }

void HistIntervalAxis::ExportRefLines(model::RefLineRecList& list) {
    if (refLines_) refLines_->ExportRecords(list);
}

// The head and count are passed by address because the list of records hangs directly on the axis
// record.
void HistIntervalAxis::WriteRefLineItems(model::RefLineRecList& list) {
    HistAxisRec* a = AxisRecord();
    if (refLines_ && a) refLines_->WriteAxisItems(list, &a->refhead, &a->refcount);
}

void HistIntervalAxis::GetRecord(scene::ScaleAxisExchangeRec& out) {
    // The shown flag is written after GetStyle, so it holds even if the style call fills the whole
    // structure. A missing part still gets its flag.
    auto style = [](scene::ChartElement* e, scene::StyleRec& s, int16_t shown) {
        if (e) e->GetStyle(s);
        s.callerWord = shown;
    };
    style(axisLine_, out.axisLine, GetShowAxisLine());
    out.axisLinePresent = 1;
    // The title has no show flag in the axis record, so it is reported as shown even when its text
    // is empty.
    style(title_, out.title, 1);
    out.title.callerCode = GetTitleJustification();
    style(ticks_, out.majorTicks, GetShowTicks());
    style(grid_, out.majorGrid, GetShowGrid());
    style(labels_, out.labels, GetShowLabels());
    // This axis has no minor ticks or grid to report. Fields not assigned in this method keep what
    // the caller put there.
    out.minorPresent = 0;
    out.scalePresent = 1;
    out.scaleType = 0;
    out.labelOrientation = GetLabelOrientation();
    out.thousandsSep = GetThousandsSeparator();
    out.decimals = static_cast<int16_t>(GetDecimalPlaces());
    out.leadingChar = ' ';
    out.trailingChar = ' ';
    out.scaleFactor = GetScaleFactor();
    out.refLinePresent = 1;
}

// ---- dialogs

int16_t HistIntervalAxis::EditAxis() {
    scene::IntervalAxisDialogRequest r(GetChartWindow());
    const int32_t mode = GetIntervalMode();
    // Mode 3 takes precedence over the fixed count choice. In other modes a choice of 1 gives 1
    // and anything else gives 2; the branches after the dialog undo this mapping.
    r.intervalChoice = mode == 3 ? 0 : GetFixedCountChoice() == 1 ? 1 : 2;
    r.automaticFlag = GetFixedCountChoice();
    r.showAxisLine = GetShowAxisLine();
    GetTitle(r.title);
    r.titleJustify = GetTitleJustification();
    r.intervalCount = GetIntervalCount();
    r.lowEnd = GetLowEnd();
    r.highEnd = GetHighEnd();
    r.dataMin = GetDataMinimum();
    r.dataMax = GetDataMaximum();
    // Bit 1 is ticks, 2 is grid and 16 is labels: ticks and labels without a grid give 17. The
    // same bits are taken apart again after the dialog.
    r.flags = static_cast<int16_t>((GetShowTicks() ? 1 : 0) | (GetShowGrid() ? 2 : 0) | (GetShowLabels() ? 16 : 0));
    r.labelOrientation = GetLabelOrientation();
    r.thousandsSep = GetThousandsSeparator();
    r.labelsAtMidpoints = GetLabelMidpoint();
    r.scaleFactor = GetScaleFactor();
    r.decimals = GetDecimalPlaces();
    r.labelStep = GetLabelStep();
    r.tickPlacementOn = GetTickPlacement();
    // Leaving the dialog without accepting it also answers 1, so the caller cannot tell the two
    // outcomes apart. Nothing has been written to the records at this point.
    if (scene::RunDialog(r) != 1) return 1;
    SetRootChanged();
    SetTickPlacement(r.tickPlacementOn);
    SetLabelStep(r.labelStep);
    SetShowAxisLine(r.showAxisLine);
    // SetTitle measures the text with strlen, so the buffer is closed at its last place first.
    r.title[scene::kAxisTitleMax] = '\0';
    SetTitle(r.title);
    SetTitleJustification(r.titleJustify);
    SetShowGrid((r.flags & 2) != 0);
    SetShowTicks((r.flags & 1) != 0);
    SetShowLabelsRedraw((r.flags & 16) != 0);
    SetHighEnd(r.highEnd);
    SetLowEnd(r.lowEnd);
    SetLabelMidpoint(r.labelsAtMidpoints);
    // Choice 0 means mode 3 and hands back the dialog's automatic flag. Choices 1 and 2 both mean
    // mode 1 and differ in the fixed count choice, 1 or 0. The count is written in both branches;
    // if it is unchanged, no count state is marked.
    if (r.intervalChoice == 0) {
        SetIntervalMode(3);
        SetIntervalCount(r.intervalCount);
        SetFixedCountChoice(r.automaticFlag);
    } else {
        SetIntervalMode(1);
        SetFixedCountChoice(r.intervalChoice == 1 ? 1 : 0);
        SetIntervalCount(r.intervalCount);
    }
    scene::Chart* chart = GetRootChart();
    // The settings written so far are drawn before the orientation and number format change; those
    // mark their own states for the redraw at the end.
    if (chart) chart->Draw();
    SetLabelOrientation(r.labelOrientation);
    SetThousandsSeparator(r.thousandsSep);
    SetScaleFactor(r.scaleFactor);
    SetDecimalPlaces(r.decimals);
    RedrawRoot();
    return 1;
}

int16_t HistIntervalAxis::EditReferenceLines() {
    HistAxisRec* a = AxisRecord();
    if (!refLines_ || !a) return 1;
    scene::RefLineStateList saved;
    refLines_->SaveRecords(saved);
    scene::Chart* chart = GetRootChart();
    // The index of the selected line lets the dialog open on it; without a chart it is 0.
    const int16_t selected = chart ? refLines_->IndexOf(chart->GetSelected()) : 0;
    scene::RefLineDialogRequest r(GetChartWindow(), saved, selected, GetLowEnd(), GetHighEnd(), 1);
    // The working copy is released before the dialog runs, so the request must not refer to it
    // from here on. The edited lines come back in r.lines.
    scene::FreeRecords(saved);
    if (scene::RunDialog(r) != 1) return 1;
    SetRootChanged();
    refLines_->RestoreRecords(r.lines, &a->refhead, &a->refcount);
    RedrawRoot();
    return 1;
}

}  // namespace charts::scatter
