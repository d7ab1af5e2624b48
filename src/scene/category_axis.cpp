// The category axis.
#include "scene/category_axis.h"

#include <algorithm>
#include <cstring>

#include "model/attr_records.h"
#include "render/axis_label_fit.h"
#include "render/chart_context.h"
#include "scene/annotations.h"
#include "scene/chart.h"
#include "scene/dialog_runner.h"
#include "scene/ref_lines.h"
#include "util/block_limit.h"
#include "util/code_tables.h"
#include "util/element_texts.h"
#include "util/memory.h"

namespace scene {

namespace {

// A parent that answers no context but is itself a chart is asked again through its Chart
// interface. Null at any step gives a null record, which the constructor accepts and answers by
// creating no parts.
render::CategoryAxisRec* RecordOf(ChartElement* parent) {
    if (!parent) return nullptr;
    render::ChartContextRec* context = parent->GetContext();
    if (!context)
        if (Chart* chart = dynamic_cast<Chart*>(parent)) context = chart->GetContext();
    return context ? context->categoryAxis : nullptr;
}

// Turns a member pointer into the address of that cell. A null record gives a null cell, because
// the constructor's initialiser list binds the properties before its body can test the record.
template <class T>
T* Cell(render::CategoryAxisRec* r, T render::CategoryAxisRec::*member) {
    return r ? &(r->*member) : nullptr;
}

// The answer is reduced to 1 instead of the bit's own value: flags 18 with bit 16 give 1, not 16.
int16_t Bit(int16_t flags, int16_t bit) { return (flags & bit) != 0 ? 1 : 0; }

// Without the element the record keeps the style it already holds.
void StyleOf(ChartElement* element, StyleRec& out) {
    if (element) element->GetStyle(out);
}

void ApplyStyle(ChartElement* element, const StyleRec& style) {
    if (element) element->SetStyle(style);
}

// Takes the pointer by reference so that the member itself becomes null and cannot be used or
// deleted a second time.
template <class T>
void DeleteOwned(T*& part) {
    delete part;
    part = nullptr;
}

}  // namespace

// The flat axis finds its record through the parent and has axis number 0; the 3-D variant is
// handed its record instead.
CategoryAxis::CategoryAxis(ChartElement* parent) : CategoryAxis(parent, RecordOf(parent), 0, 0) {}

CategoryAxis* CategoryAxis::CategoryAxisOnRecord(ChartElement* parent, render::CategoryAxisRec* record,
                                                 int16_t axisNumber) {
    return new CategoryAxis(parent, record, 1, axisNumber);
}

// Each property is bound to a value cell and a state cell inside the record, so the record must
// outlive the axis. The labels flag and the label interval share one state cell, labstate, while
// the label orientation has its own, labredraw.
CategoryAxis::CategoryAxis(ChartElement* parent, render::CategoryAxisRec* r, int16_t is3d, int16_t axisNumber)
    : CompositeElement(parent),
      record_(r),
      labelsShown_(Cell(r, &render::CategoryAxisRec::qlabels), Cell(r, &render::CategoryAxisRec::labstate), 3),
      axisLineShown_(Cell(r, &render::CategoryAxisRec::qaxline), Cell(r, &render::CategoryAxisRec::axlstate), 1),
      ticksShown_(Cell(r, &render::CategoryAxisRec::qticks), Cell(r, &render::CategoryAxisRec::tickstate), 1),
      gridShown_(Cell(r, &render::CategoryAxisRec::qgrid), Cell(r, &render::CategoryAxisRec::gridstate), 1),
      titleText_(Cell(r, &render::CategoryAxisRec::ttltext), Cell(r, &render::CategoryAxisRec::ttlstate),
                 Cell(r, &render::CategoryAxisRec::ttllen), 3),
      labelOrientation_(Cell(r, &render::CategoryAxisRec::laborient), Cell(r, &render::CategoryAxisRec::labredraw), 1),
      labelInterval_(Cell(r, &render::CategoryAxisRec::labevery), Cell(r, &render::CategoryAxisRec::labstate), 1),
      is3d_(is3d),
      axisNumber_(axisNumber) {
    // Without a record the six parts stay null, which is why the other methods test a part or the
    // record before using it.
    if (!r) return;
    // Both text classes are bound to the same kind of cells; only the class differs between the
    // flat and the 3-D axis.
    auto text = [this, is3d](int32_t* key, render::TextStyleRec* style, int32_t* state) -> TextElement* {
        if (is3d == 1) return new TextElement3d(key, style, state, this);
        return new TextElement(key, style, state, this);
    };
    labels_ = text(&r->labsid, &r->labstyle, &r->labstate);
    title_ = text(&r->ttlsid, &r->ttlstyle, &r->ttlstate);
    axisLine_ = new LineElement(&r->axlsid, &r->axlstyle, &r->axlstate, this);
    grid_ = new LineElement(&r->gridsid, &r->gridstyle, &r->gridstate, this);
    ticks_ = new LineElement(&r->ticksid, &r->tickstyle, &r->tickstate, this);
    refLines_ = new RefLineList(r->refhead, r->refcount, this);
}

// The axis owns its six parts but not the record, which is left alone here.
CategoryAxis::~CategoryAxis() {
    DeleteOwned(labels_);
    DeleteOwned(title_);
    DeleteOwned(axisLine_);
    DeleteOwned(grid_);
    DeleteOwned(ticks_);
    DeleteOwned(refLines_);
}

void CategoryAxis::GetChildren(ElementPtrList& list) {
    list.Add(labels_);
    list.Add(title_);
    list.Add(axisLine_);
    list.Add(grid_);
    list.Add(ticks_);
    list.Add(refLines_);
}

// The root chart serves as the data source, so an axis outside a chart has none.
DataSource* CategoryAxis::Source() const { return GetRootChart(); }

// Valid ids run from 0 to labfullcount - 1. The address of the cell is returned, not its text, so
// that SetLabelTexts can replace the pointer stored in the table.
char** CategoryAxis::LabelCell(int32_t id) const {
    if (!record_ || !record_->labfull || id < 0 || id >= record_->labfullcount) return nullptr;
    return &record_->labfull[id];
}

// SplitCategories also gives the categories not shown; they are dropped here. Without a source the
// list stays as it was passed in.
void CategoryAxis::ShownItems(DataItemList& shown) {
    DataSource* source = Source();
    if (!source) return;
    DataItemList rest;
    source->SplitCategories(shown, rest);
}

// The copies belong to the caller, who frees them with model::AttrStringFree as EditAxis does.
void CategoryAxis::GetLabelTexts(util::StringList& out) {
    DataItemList shown;
    ShownItems(shown);
    util::StringListIter to(out);
    DataItemListIter it(shown);
    for (DataItemRec* item = it.First(); item; item = it.Next()) {
        char** cell = LabelCell(item->id);
        char* copy = model::AttrStringCopy(cell ? *cell : nullptr, kCategoryLabelMax);
        if (!copy) continue;
        // Moving to the end before each insertion keeps the texts in the order of the shown
        // categories.
        to.Last();
        // A copy the list did not take has no other owner, so it is freed at once.
        if (to.InsertAfter(copy) != util::kListDone) model::AttrStringFree(copy);
    }
}

// Texts and shown categories are paired by position, and the shorter of the two ends the work:
// three texts for five categories change at most the first three labels.
void CategoryAxis::SetLabelTexts(util::StringList& texts) {
    if (!record_) return;
    DataItemList shown;
    ShownItems(shown);
    DataItemListIter it(shown);
    const util::ListNodeRec* node = texts.FirstNode();
    for (DataItemRec* item = it.First(); item && node; item = it.Next(), node = node->next) {
        const char* text = static_cast<const char*>(node->element);
        char** cell = LabelCell(item->id);
        // A skipped pair still uses up its text, because the loop advances both sides; the later
        // pairs stay aligned.
        if (!cell || !text) continue;
        // An equal text leaves labstate untouched as well, so unchanged labels do not mark the
        // record.
        if (*cell && std::strcmp(*cell, text) == 0) continue;
        const size_t n = std::strlen(text);
        // The terminating NUL counts towards the block limit. A text over it leaves the old label
        // in place.
        if (static_cast<int64_t>(n) + 1 > util::kBlockLimit) continue;
        char* copy = static_cast<char*>(util::MemAlloc(n + 1));
        if (!copy) continue;
        std::memcpy(copy, text, n + 1);
        // The old label is freed only once its replacement is complete, so a failed allocation
        // loses nothing.
        util::MemFree(*cell);
        *cell = copy;
        record_->labstate = 3;
    }
}

int16_t CategoryAxis::IsLabelModeOn() const { return record_ && record_->tickmode == kLabelModeOn ? 1 : 0; }

void CategoryAxis::SetLabelMode(int16_t flag) {
    const int16_t on = flag != 0 ? 1 : 0;
    // Every mode other than kLabelModeOn counts as off. Switching off a record whose tickmode is
    // neither of the two constants therefore leaves that value as it is.
    if (!record_ || IsLabelModeOn() == on) return;
    record_->tickmode = on ? kLabelModeOn : kLabelModeOff;
    record_->tickcontent = 3;
}

// Fills the request from the record, runs the dialog and writes the answers back only after OK.
int16_t CategoryAxis::EditAxis() {
    util::StringList labels;
    GetLabelTexts(labels);
    CategoryAxisDialogRequest request(GetChartWindow(), labels, is3d_ == 1);
    // The request must already hold its own copies here, since the originals are freed before the
    // dialog runs.
    labels.ForEach(&model::AttrStringFree);
    titleText_.Get(request.title, kAxisTitleMax + 1);
    request.mainFlag = axisLineShown_.Get();
    const int16_t justify = title_ ? title_->GetJustify() : 0;
    // Only the 3-D axis translates the justification; the same function translates the answer back
    // after OK.
    request.titleJustify = is3d_ == 1 ? util::AxisJustifyFromStored(justify, this) : justify;
    request.labelInterval = labelInterval_.Get();
    // Packs three flags into one word: ticks and labels shown without the grid give 1 + 16 = 17.
    // The Bit calls below unpack the same values, so both places must change together.
    request.flags = static_cast<int16_t>((ticksShown_.Get() ? 1 : 0) | (gridShown_.Get() ? 2 : 0) |
                                         (labelsShown_.Get() ? 16 : 0));
    request.labelOrientation = labelOrientation_.Get();
    request.is3d = is3d_;
    Chart* chart = GetRootChart();
    // An axis without a root chart counts as not turned.
    request.notTurned = chart && chart->GetOrientation() != 0 ? 0 : 1;
    request.labelModeOn = IsLabelModeOn();
    request.axisNumber = axisNumber_;
    // Up to here nothing has been written to the record, so leaving on any other answer changes
    // nothing.
    if (RunDialog(request) != 1) return 1;
    SetRootChanged();
    SetLabelTexts(request.labels);
    axisLineShown_.Set(request.mainFlag);
    char title[kAxisTitleMax + 1], current[kAxisTitleMax + 1];
    util::StrCopyOrDefault(title, sizeof title, request.title);
    titleText_.Get(current, sizeof current);
    if (std::strcmp(title, current) != 0) titleText_.Set(title);  // a longer title comes back cut
    if (title_)
        title_->SetJustify(is3d_ == 1 ? util::AxisJustifyFromStored(request.titleJustify, this) : request.titleJustify);
    labelInterval_.Set(request.labelInterval);
    ticksShown_.Set(Bit(request.flags, 1));
    gridShown_.Set(Bit(request.flags, 2));
    labelsShown_.Set(Bit(request.flags, 16));
    labelOrientation_.Set(request.labelOrientation);
    SetLabelMode(request.labelModeOn);
    RedrawRoot();
    return 1;
}

// The dialog works on saved copies of the lines; the live list changes only after OK.
int16_t CategoryAxis::EditReferenceLines() {
    if (!refLines_ || !record_) return 1;
    RefLineStateList saved;
    refLines_->SaveRecords(saved);
    // Lets the dialog start from the reference line now selected in the chart.
    const int16_t position = refLines_->IndexOf(GetRootSelected());
    CategoryRefLineDialogRequest request(GetChartWindow(), saved, position);
    FreeRecords(saved);
    if (Chart* chart = GetRootChart()) ListCategoriesForDialog(*chart, request.categories);
    if (RunDialog(request) == 1) {
        SetRootChanged();
        // The addresses of the record's head and count go along, so that the call can update the
        // record together with the list.
        refLines_->RestoreRecords(request.lines, &record_->refhead, &record_->refcount);
        RedrawRoot();
    }
    return 1;
}

// The shown flags of the labels and the axis line are not set here.
void CategoryAxis::ApplyStyleDefaults(const StyleDefaultsRec& defaults) {
    CompositeElement::ApplyStyleDefaults(defaults);
    gridShown_.Set(util::ElemFlagBit1(defaults));
    ticksShown_.Set(util::ElemFlagBit3(defaults));
}

void CategoryAxis::RefreshLabels() {
    if (!record_) return;
    DataSource* source = Source();
    const int32_t count = source ? source->GetCategoryCount() : 0;
    // A stored interval below 1 counts as 1. With 0 stored and a computed step of 1 the method
    // returns early and the 0 stays.
    const int32_t every = std::max(labelInterval_.Get(), 1);
    const int32_t step = render::CategoryLabelStep(count, every);
    if (step == every) return;
    labelInterval_.Set(step);
    SetLabelMode(0);
}

// Each shown flag is written after GetStyle has filled the same style record, so whatever the
// style call left in the caller word is replaced.
void CategoryAxis::GetRecord(CategoryAxisExchangeRec& r) {
    StyleOf(labels_, r.labels);
    r.labels.callerWord = labelsShown_.Get();
    r.labelOrientation = labelOrientation_.Get();
    StyleOf(axisLine_, r.axisLine);
    r.axisLine.callerWord = axisLineShown_.Get();
    StyleOf(title_, r.title);
    StyleOf(ticks_, r.ticks);
    r.ticks.callerWord = ticksShown_.Get();
    StyleOf(grid_, r.grid);
    r.grid.callerWord = gridShown_.Get();
    StyleOf(refLines_, r.refLine);
    r.refLine.callerWord = 0;
    r.refCategoryLabel[0] = '\0';
    r.labelModeOn = IsLabelModeOn();
    r.labelInterval = labelInterval_.Get();
}

// The counterpart of GetRecord. The title's caller word, the reference line's caller word and its
// category label are not read.
void CategoryAxis::SetRecord(const CategoryAxisExchangeRec& r) {
    ApplyStyle(labels_, r.labels);
    labelsShown_.Set(r.labels.callerWord);
    labelOrientation_.Set(r.labelOrientation);
    ApplyStyle(axisLine_, r.axisLine);
    axisLineShown_.Set(r.axisLine.callerWord);
    ApplyStyle(title_, r.title);
    ApplyStyle(ticks_, r.ticks);
    ticksShown_.Set(r.ticks.callerWord);
    ApplyStyle(grid_, r.grid);
    gridShown_.Set(r.grid.callerWord);
    SetLabelMode(r.labelModeOn);
    labelInterval_.Set(r.labelInterval);
    ApplyStyle(refLines_, r.refLine);
}

void CategoryAxis::ExportRefLines(model::RefLineRecList& out) {
    if (refLines_) refLines_->ExportRecords(out);
}

// Needs the record as well as the list, because the record's head and count are passed on for
// writing.
void CategoryAxis::ImportRefLines(model::RefLineRecList& records) {
    if (refLines_ && record_) refLines_->WriteAxisItems(records, &record_->refhead, &record_->refcount);
}

void CategoryAxis::ListAllCategories(DataItemList& out) {
    if (DataSource* source = Source()) source->ListAllCategories(out);
}

}  // namespace scene
