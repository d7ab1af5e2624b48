// The scale axes on their records.
#include "scene/scale_axis.h"

#include <cstring>

#include "scene/leaf_element.h"
#include "scene/ref_lines.h"
#include "scene/text_element.h"
#include "util/element_texts.h"
#include "util/memory.h"

namespace scene {

namespace {

using F = render::ScaleAxisFields;

// Marks stored in the record's state cells. Each cell receives just one of the two values from the
// setters here, so one setter can't lower the mark another has left.
constexpr int32_t kRedraw = 1;
constexpr int32_t kRecompute = 3;

// Turns a nonzero flag, negative ones included, into 1, so flags are compared as 0 or 1 and a cell
// holding 5 equals a request for 1.
int16_t Normal(int32_t flag) { return flag != 0 ? 1 : 0; }
// With a NaN on either side both tests fail and the values count as equal, so the setters then
// leave the cell alone.
bool SameFloat(float a, float b) { return !(a < b) && !(a > b); }
char Blank(char c) { return c == '\0' ? ' ' : c; }

// Deleting null does nothing, so parts that were never created need no test.
template <class T>
void DeleteOwned(T*& part) {
    delete part;
    part = nullptr;
}

}  // namespace

// No parts are made here; the derived constructors call CreateParts.
ScaleFieldsAxis::ScaleFieldsAxis(ChartElement* parent, int16_t kind, int16_t is3d, const Cells& cells)
    : Axis(parent, kind, is3d), fields_(cells.fields), cells_(cells) {}

// Deletes the parts, including the second line, which GetChildren leaves out. The record is not
// released: the axis only points into it.
ScaleFieldsAxis::~ScaleFieldsAxis() {
    DeleteOwned(axisLine_);
    DeleteOwned(secondLine_);
    DeleteOwned(majorGrid_);
    DeleteOwned(minorGrid_);
    DeleteOwned(majorTicks_);
    DeleteOwned(minorTicks_);
    DeleteOwned(title_);
    DeleteOwned(labels_);
    DeleteOwned(refLines_);
}

// The parts are given addresses of the record's own key, style and state cells, so the record must
// stay in place as long as the axis lives. Without a record no parts are made.
void ScaleFieldsAxis::CreateParts(bool textIn3d) {
    F* f = fields_;
    if (!f) return;
    auto line = [this](int32_t* key, render::StyleItemRec* style, int32_t* state) {
        return new LineElement(key, style, state, this);
    };
    // The return type is spelled out because the two branches return different pointer types.
    auto text = [this, textIn3d](int32_t* key, render::TextStyleRec* style, int32_t* state) -> TextElement* {
        if (textIn3d) return new TextElement3d(key, style, state, this);
        return new TextElement(key, style, state, this);
    };
    axisLine_ = line(&f->axlsid, &f->axlstyle, &f->axlstate);
    majorGrid_ = line(&f->gridsid, &f->gridstyle, &f->gridstate);
    minorGrid_ = line(&f->mingridsid, &f->mingridstyle, &f->mingridstate);
    majorTicks_ = line(&f->ticksid, &f->tickstyle, &f->tickstate);
    minorTicks_ = line(&f->minticksid, &f->mintickstyle, &f->mintickstate);
    title_ = text(&f->ttlsid, &f->ttlstyle, &f->ttlstate);
    labels_ = text(&f->labsid, &f->labstyle, &f->labstate);
    // Reads the list head and count as they are now. Lines added later have to go through
    // RefLineList, which keeps items and elements in step.
    refLines_ = new RefLineList(f->refhead, f->refcount, this);
}

void ScaleFieldsAxis::GetChildren(ElementPtrList& list) {
    list.Add(minorGrid_);
    list.Add(majorGrid_);
    list.Add(minorTicks_);
    list.Add(majorTicks_);
    list.Add(title_);
    list.Add(labels_);
    list.Add(axisLine_);
    list.Add(refLines_);
}

// Shared by the Show functions. `get` points to a virtual function, so a derived class's override
// is the one compared. ShowMajorGrid(5) on a hidden grid stores 1 and marks the grid for drawing;
// a second call changes nothing.
void ScaleFieldsAxis::SetFlagCell(int32_t F::*cell, int32_t F::*state, int16_t flag,
                                  int16_t (ScaleFieldsAxis::*get)()) {
    const int16_t v = Normal(flag);
    if (!fields_ || (this->*get)() == v) return;
    fields_->*cell = v;
    fields_->*state = kRedraw;
}

// The float counterpart of SetFlagCell, with the mark passed in. SetScaleMax(100) on a maximum of
// 80 stores 100 and sets `rangestate` to 3; repeating it leaves both alone, so no needless
// recompute is asked for.
void ScaleFieldsAxis::SetFloatCell(float F::*cell, float (ScaleFieldsAxis::*get)(), float value, int32_t F::*state,
                                   int32_t stateValue) {
    if (!fields_ || SameFloat(value, (this->*get)())) return;
    fields_->*cell = value;
    fields_->*state = stateValue;
}

// ---- title

void ScaleFieldsAxis::GetTitleText(char* buffer) {
    // The buffer needs room for kAxisTitleMax + 1 characters. The length is bounded, so a stored
    // text without an end mark in that range is still cut and terminated. No record or no text
    // gives an empty string.
    const char* text = fields_ ? fields_->ttltext : nullptr;
    const size_t n = text ? strnlen(text, kAxisTitleMax) : 0;
    if (n) std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

int16_t ScaleFieldsAxis::SetTitleText(const char* text) {
    if (!fields_) return 0;
    char cut[kAxisTitleMax + 1];
    // Cut before comparing, so an 80-character text whose first 72 match the current title counts
    // as unchanged. The copy also means `text` may point into the old title, which is freed below.
    util::StrCopyOrDefault(cut, sizeof cut, text);
    char current[kAxisTitleField];
    GetTitleText(current);
    if (std::strcmp(cut, current) == 0) return 0;
    util::MemFree(fields_->ttltext);
    // Allocates the full title size whatever the text's length. If that fails, the title is left
    // without text and a shown title gets length 0.
    fields_->ttltext = static_cast<char*>(util::MemAlloc(kAxisTitleMax + 1));
    if (fields_->ttltext) std::memcpy(fields_->ttltext, cut, std::strlen(cut) + 1);
    // A negative length means hidden, and a new text must not bring the title back. Setting
    // "Sales" on a shown title stores 5; on a hidden one the length stays -1 until ShowTitle(1)
    // works out the 5.
    if (fields_->ttllen >= 0) fields_->ttllen = fields_->ttltext ? static_cast<int32_t>(std::strlen(cut)) : 0;
    fields_->ttlstate = kRedraw;
    return 1;
}

int32_t ScaleFieldsAxis::GetTitleJustify() { return fields_ ? fields_->ttlstyle.justification : 0; }

// The code is stored as given, without a range check.
void ScaleFieldsAxis::SetTitleJustify(int32_t code) {
    if (!fields_ || GetTitleJustify() == code) return;
    fields_->ttlstyle.justification = code;
    fields_->ttlstate = kRedraw;
}

// There is no separate flag: the length field carries the state. Hiding keeps the text, so showing
// it again can measure it.
void ScaleFieldsAxis::ShowTitle(int16_t flag) {
    const int16_t v = Normal(flag);
    if (!fields_ || IsTitleShown() == v) return;
    char current[kAxisTitleField];
    GetTitleText(current);
    fields_->ttllen = v ? static_cast<int32_t>(std::strlen(current)) : -1;
    fields_->ttlstate = kRedraw;
}

// A title shown without text has length 0 and still counts as shown. Without a record the answer
// is 1, while the other shown flags answer 0.
int16_t ScaleFieldsAxis::IsTitleShown() { return fields_ && fields_->ttllen < 0 ? 0 : 1; }

// ---- scale

float ScaleFieldsAxis::GetMajorIncrement() { return fields_ ? fields_->sinc : 0.0f; }
// Both increments, the maximum, the minimum and the scale type mark the same `rangestate`, so
// changing several of them before the next pass still leaves a single mark.
void ScaleFieldsAxis::SetMajorIncrement(float v) {
    SetFloatCell(&F::sinc, &ScaleFieldsAxis::GetMajorIncrement, v, &F::rangestate, kRecompute);
}
float ScaleFieldsAxis::GetMinorIncrement() { return fields_ ? fields_->sminor : 0.0f; }
void ScaleFieldsAxis::SetMinorIncrement(float v) {
    SetFloatCell(&F::sminor, &ScaleFieldsAxis::GetMinorIncrement, v, &F::rangestate, kRecompute);
}
float ScaleFieldsAxis::GetScaleMax() { return fields_ ? fields_->smax : 0.0f; }
void ScaleFieldsAxis::SetScaleMax(float v) {
    SetFloatCell(&F::smax, &ScaleFieldsAxis::GetScaleMax, v, &F::rangestate, kRecompute);
}
float ScaleFieldsAxis::GetScaleMin() { return fields_ ? fields_->smin : 0.0f; }
void ScaleFieldsAxis::SetScaleMin(float v) {
    SetFloatCell(&F::smin, &ScaleFieldsAxis::GetScaleMin, v, &F::rangestate, kRecompute);
}
// Without a record the factor is 1, which leaves values as they are when multiplied; the other
// scale getters fall back to 0.
float ScaleFieldsAxis::GetScaleFactor() { return fields_ ? fields_->scalefactor : 1.0f; }
// Marks the tick values, not the range.
void ScaleFieldsAxis::SetScaleFactor(float v) {
    SetFloatCell(&F::scalefactor, &ScaleFieldsAxis::GetScaleFactor, v, &F::tickvalstate, kRecompute);
}
// Read through the cells because the two record kinds keep the data limits in different fields.
// This class has no setters for them.
float ScaleFieldsAxis::GetDataMax() { return cells_.dataMax ? *cells_.dataMax : 0.0f; }
float ScaleFieldsAxis::GetDataMin() { return cells_.dataMin ? *cells_.dataMin : 0.0f; }

int32_t ScaleFieldsAxis::GetScaleType() { return fields_ ? fields_->scaletype : 0; }
void ScaleFieldsAxis::SetScaleType(int32_t code) {
    if (!fields_ || GetScaleType() == code) return;
    fields_->scaletype = code;
    fields_->rangestate = kRecompute;
}

// ---- number format

int32_t ScaleFieldsAxis::GetThousandsSep() { return fields_ ? fields_->labfmt2 : 0; }
// A new separator changes the labels' text, so the label values are recomputed, not just drawn
// again.
void ScaleFieldsAxis::SetThousandsSep(int32_t code) {
    if (!fields_ || GetThousandsSep() == code) return;
    fields_->labfmt2 = code;
    fields_->labvalstate = kRecompute;
}
int32_t ScaleFieldsAxis::GetLabelOrientation() { return fields_ ? fields_->laborient : 0; }
// Turning the labels leaves their text alone, so drawing them again is enough.
void ScaleFieldsAxis::SetLabelOrientation(int32_t code) {
    if (!fields_ || GetLabelOrientation() == code) return;
    fields_->laborient = code;
    fields_->labstate = kRedraw;
}
char ScaleFieldsAxis::GetLeadingChar() { return cells_.leadingChar ? *cells_.leadingChar : '\0'; }
void ScaleFieldsAxis::SetLeadingChar(char c) {
    // Converted before comparing: '\0' on a cell that already holds a blank changes nothing, while
    // on a cell still holding '\0' it stores the blank.
    const char v = Blank(c);
    if (!cells_.leadingChar || GetLeadingChar() == v) return;
    *cells_.leadingChar = v;
    if (fields_) fields_->labvalstate = kRecompute;
}
char ScaleFieldsAxis::GetTrailingChar() { return cells_.trailingChar ? *cells_.trailingChar : '\0'; }
void ScaleFieldsAxis::SetTrailingChar(char c) {
    const char v = Blank(c);
    if (!cells_.trailingChar || GetTrailingChar() == v) return;
    *cells_.trailingChar = v;
    if (fields_) fields_->labvalstate = kRecompute;
}
int32_t ScaleFieldsAxis::GetDecimalPlaces() { return fields_ ? fields_->labfmt1 : 0; }
// Together with the separator this makes up the number format, `labfmt1` for the places and
// `labfmt2` for the separator; both mark the label values.
void ScaleFieldsAxis::SetDecimalPlaces(int32_t places) {
    if (!fields_ || GetDecimalPlaces() == places) return;
    fields_->labfmt1 = places;
    fields_->labvalstate = kRecompute;
}

// ---- shown flags

int16_t ScaleFieldsAxis::IsMajorGridShown() { return fields_ ? Normal(fields_->qgrid) : 0; }
void ScaleFieldsAxis::ShowMajorGrid(int16_t f) {
    SetFlagCell(&F::qgrid, &F::gridstate, f, &ScaleFieldsAxis::IsMajorGridShown);
}
int16_t ScaleFieldsAxis::IsMajorTicksShown() { return fields_ ? Normal(fields_->qticks) : 0; }
void ScaleFieldsAxis::ShowMajorTicks(int16_t f) {
    SetFlagCell(&F::qticks, &F::tickstate, f, &ScaleFieldsAxis::IsMajorTicksShown);
}
int16_t ScaleFieldsAxis::IsMinorTicksShown() { return fields_ ? Normal(fields_->qminticks) : 0; }
void ScaleFieldsAxis::ShowMinorTicks(int16_t f) {
    SetFlagCell(&F::qminticks, &F::mintickstate, f, &ScaleFieldsAxis::IsMinorTicksShown);
}
int16_t ScaleFieldsAxis::IsMinorGridShown() { return fields_ ? Normal(fields_->qmingrid) : 0; }
void ScaleFieldsAxis::ShowMinorGrid(int16_t f) {
    SetFlagCell(&F::qmingrid, &F::mingridstate, f, &ScaleFieldsAxis::IsMinorGridShown);
}
int16_t ScaleFieldsAxis::IsAxisLineShown() { return fields_ ? Normal(fields_->qaxline) : 0; }
// ScaleAxis's second line shares this state cell, so the mark covers both lines.
void ScaleFieldsAxis::ShowAxisLine(int16_t f) {
    SetFlagCell(&F::qaxline, &F::axlstate, f, &ScaleFieldsAxis::IsAxisLineShown);
}
int16_t ScaleFieldsAxis::IsLabelsShown() { return fields_ ? Normal(fields_->qlabels) : 0; }
// Marks `labstate` rather than `labvalstate`: showing or hiding leaves the label values as they
// are.
void ScaleFieldsAxis::ShowLabels(int16_t f) {
    SetFlagCell(&F::qlabels, &F::labstate, f, &ScaleFieldsAxis::IsLabelsShown);
}

// ---- the single reference line

void ScaleFieldsAxis::SetSingleRefValue(float value) {
    if (!fields_) return;
    // Switched on before the values are compared, so setting a hidden line to the value it already
    // has still shows it.
    fields_->refflag = 1;
    fields_->refstate = kRedraw;
    if (SameFloat(value, GetSingleRefValue())) return;
    fields_->manualvalue = value;
}
float ScaleFieldsAxis::GetSingleRefValue() { return fields_ ? fields_->manualvalue : 0.0f; }
// Only exactly 1 counts as shown here, unlike the flags read through Normal.
int16_t ScaleFieldsAxis::IsSingleRefShown() { return fields_ && fields_->refflag == 1 ? 1 : 0; }
// Hiding keeps `manualvalue`, so the line comes back where it was.
void ScaleFieldsAxis::ShowSingleRef(int16_t flag) {
    const int16_t v = Normal(flag);
    if (!fields_ || IsSingleRefShown() == v) return;
    fields_->refflag = v;
    fields_->refstate = kRedraw;
}

// ---- ScaleAxis

namespace {

// A null record leaves every pointer null, and the getters then answer with their defaults.
ScaleFieldsAxis::Cells CellsOf(render::ScaleAxisRec* r) {
    ScaleFieldsAxis::Cells c;
    if (!r) return c;
    c.fields = r;
    c.leadingChar = &r->leadch;
    c.trailingChar = &r->trailch;
    c.dataMin = &r->datamin;
    c.dataMax = &r->datamax;
    return c;
}

ScaleFieldsAxis::Cells CellsOf(render::HorizAxisRec* r) {
    ScaleFieldsAxis::Cells c;
    if (!r) return c;
    c.fields = r;
    c.leadingChar = &r->leadch;
    c.trailingChar = &r->trailch;
    // This record has no named data limits: they sit in `hextra`, minimum at 0 and maximum at 1.
    c.dataMin = &r->hextra[0];
    c.dataMax = &r->hextra[1];
    return c;
}

}  // namespace

ScaleAxis::ScaleAxis(ChartElement* parent, render::ScaleAxisRec* record, int16_t kind, int16_t is3d)
    : ScaleFieldsAxis(parent, kind, is3d, CellsOf(record)), record_(record) {
    if (!record_) return;
    // The title and labels become 3-D texts only when `is3d` is exactly 1.
    CreateParts(is3d == 1);
    // The second axis line shares the axis line's style and state; it is not a child.
    secondLine_ = new LineElement(&record_->key3d1, &record_->axlstyle, &record_->axlstate, this);
}

ScaleAxis::~ScaleAxis() = default;

int32_t ScaleAxis::IsSecondLineShown() { return record_ ? record_->qaxline2 : 0; }

// Compares the raw value, not 0 or 1, so going from 1 to 2 counts as a change. The mark goes to
// the axis line's state, which the second line shares.
void ScaleAxis::ShowSecondLine(int32_t value) {
    if (!record_ || IsSecondLineShown() == value) return;
    record_->qaxline2 = value;
    record_->axlstate = kRedraw;
}

namespace {

// The chart's EditAxis, unless the chart handed the call back to the axis.
int16_t ChartEditAxis(ChartElement& axis, bool& editing) {
    // The chart may answer by calling this axis's EditAxis again. `editing` is then still set, so
    // the inner call returns 0 and the two don't call each other without end.
    ChartElement* root = axis.GetRoot();
    if (!root || editing) return 0;
    editing = true;
    const int16_t answer = root->EditAxis();
    editing = false;
    return answer;
}

}  // namespace

int16_t ScaleAxisKind1::EditAxis() { return ChartEditAxis(*this, editing_); }

// ---- ScaleAxis2

ScaleAxis2::ScaleAxis2(ChartElement* parent, render::HorizAxisRec* record, int16_t kind, int16_t is3d)
    : ScaleFieldsAxis(parent, kind, is3d, CellsOf(record)), record_(record) {
    // The title and labels are plain texts here whatever `is3d` says, and no second axis line is
    // made. With a null record CreateParts returns at once.
    CreateParts(false);
}

ScaleAxis2::~ScaleAxis2() = default;

// Unlike the base class, this doesn't switch the line on; ShowSingleRef does that. An equal value
// leaves the state cell untouched.
void ScaleAxis2::SetSingleRefValue(float value) {
    if (!record_ || SameFloat(value, GetSingleRefValue())) return;
    record_->manualvalue = value;
    record_->refstate = kRedraw;
}

// The guard flag belongs to each axis, so one axis being edited doesn't block another.
int16_t ScaleAxis2Kind1::EditAxis() { return ChartEditAxis(*this, editing_); }

}  // namespace scene
