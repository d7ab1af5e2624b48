// The boxplot's plot elements.
#include "charts/category/boxplot_plot_internal.h"

#include "charts/category/category_plots_internal.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart.h"
#include "scene/leaf_element.h"
#include "scene/range_dialog_requests.h"
#include "scene/text_element.h"

namespace charts::category {

using render::CategoryTypeBlockRec;
using scene::SelectionGroup;

namespace {

// Builds the selectable elements of a boxplot over the records of the category type block, and
// reads and changes the block's flags, spacings and styles through them. The elements hold
// pointers into the population table and the block, so those must outlive the plot. A setter
// stores a value and marks the matching state, and the drawing is renewed by a later redraw, which
// the dialogs request themselves. Style lists and fill cycles go through the boxes in population
// order, which ties list entry i to box i.
void DeleteGroup(SelectionGroup*& group) {
    if (!group) return;
    group->DeleteMembers();
    delete group;
    group = nullptr;
}

// Stores a changed value and marks its part for recompute.
void StoreMarked(CategoryTypeBlockRec* b, int32_t CategoryTypeBlockRec::*field, int32_t CategoryTypeBlockRec::*state,
                 int32_t value) {
    // An equal value returns without marking the part, so confirming a dialog with no changes
    // triggers no recompute through these setters.
    if (!b || b->*field == value) return;
    b->*field = value;
    b->*state = 3;
}

// A missing type block reads as 0, so flags appear off and spacings appear as zero.
int32_t Read(const CategoryTypeBlockRec* b, int32_t CategoryTypeBlockRec::*field) { return b ? b->*field : 0; }

constexpr int16_t kFirstCycleColour = 2, kLastColour = 15;

}  // namespace

// ---- one box

BoxplotBox::BoxplotBox(scene::ChartElement* plot, render::PopulationRec* p) : CompositeElement(plot), population_(p) {
    // Without a population or a type block no groups are made, which is why the style methods test
    // each group before using it.
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!p || !b) return;
    box_ = new SelectionGroup(this);
    if (box_) {
        box_->Add(new scene::FillElement(p->brsgpt, p->bratpt, &b->bodyState1, this));
        // This second fill shares the style record and the state of the first, so both segments
        // keep the same look when the box is restyled.
        box_->Add(new scene::FillElement(&p->lgasid, p->bratpt, &b->bodyState1, this));
    }
    median_ = new SelectionGroup(this);
    // Segment and style are the pair that PopBuildBoxes uses for the median; the whisker below
    // takes brtspt and brtapt in the same way.
    if (median_) median_->Add(new scene::LineElement(p->brsspt, p->brsapt, &b->bodyState5, this));
    whisker_ = new SelectionGroup(this);
    if (whisker_) whisker_->Add(new scene::LineElement(p->brtspt, p->brtapt, &b->bodyState6, this));
}

BoxplotBox::~BoxplotBox() {
    // DeleteGroup removes the members before the group itself, so the elements made in the
    // constructor go with it.
    DeleteGroup(box_);
    DeleteGroup(median_);
    DeleteGroup(whisker_);
}

void BoxplotBox::GetChildren(scene::ElementPtrList& list) {
    list.Add(box_);
    list.Add(whisker_);
    list.Add(median_);
}

// A part whose group is missing keeps what the caller's record already held.
void BoxplotBox::GetStyles(scene::BoxStyleRec& out) {
    if (box_) box_->GetStyle(out.box);
    if (whisker_) whisker_->GetStyle(out.whisker);
    if (median_) median_->GetStyle(out.median);
}

void BoxplotBox::SetStyles(const scene::BoxStyleRec& styles) {
    if (box_) box_->SetStyle(styles.box);
    if (whisker_) whisker_->SetStyle(styles.whisker);
    if (median_) median_->SetStyle(styles.median);
}

// ---- the plot

BoxplotPlot::BoxplotPlot(scene::ChartElement* chart) : CompositeElement(chart) {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b) return;
    extremes_ = new SelectionGroup(this);
    outliers_ = new SelectionGroup(this);
    // Counts only when the table exists; otherwise the groups are still made, but without markers,
    // and there are no boxes.
    const int32_t count = b->popTable ? b->popAllocCount : 0;
    for (int32_t i = 0; i < count; ++i) {
        // The markers of all populations go into one group for each kind. Restyling a group thus
        // reaches every population, including the first one, whose markers are the ones drawn.
        render::PopulationRec& p = b->popTable[i];
        if (extremes_)
            extremes_->Add(new scene::MarkerElement(&p.mrksid, p.lnmapt, &b->plotPartState5, &p.mrktyp, &p.mrksize,
                                                    &b->plotPartState3, &p.qlnmrkon, this));
        if (outliers_)
            outliers_->Add(new scene::MarkerElement(&p.pmksid, p.pmkatpt, &b->plotPartState5, &p.pmrktyp, &p.pmrksize,
                                                    &b->plotPartState3, &p.qlnmrkon, this));
    }
    labels_ = new SelectionGroup(this);
    // One text element serves all outlier and extreme labels, because they share a single segment
    // and style.
    if (labels_) labels_->Add(new scene::TextElement(&b->bodyKey1, &b->barLabelTextStyle, &b->bodyState2, this));
    counts_ = new SelectionGroup(this);
    if (counts_) counts_->Add(new scene::TextElement(&b->labelColumnKey, &b->labelColumnStyle, &b->bodyState4, this));
    // One box per population, in table order; the style lists and both cycles depend on this
    // order.
    for (int32_t i = 0; i < count; ++i) boxes_.Add(new BoxplotBox(this, &b->popTable[i]));
}

BoxplotPlot::~BoxplotPlot() { DestroyMembers(); }

void BoxplotPlot::DestroyMembers() {
    DeleteGroup(extremes_);
    DeleteGroup(outliers_);
    DeleteGroup(labels_);
    DeleteGroup(counts_);
    // The list does not delete its boxes by itself here: each is taken off and then deleted. The
    // cast relies on the constructor adding nothing but BoxplotBox objects to this list.
    scene::ElementPtrListIter it(boxes_);
    while (!it.AtEnd()) delete static_cast<BoxplotBox*>(it.Remove());
}

void BoxplotPlot::GetChildren(scene::ElementPtrList& list) {
    list.Add(extremes_);
    list.Add(outliers_);
    list.Add(labels_);
    list.Add(counts_);
    for (int32_t i = 0; i < BoxCount(); ++i) list.Add(BoxAt(i));
}

// ---- flags and spacings

int16_t BoxplotPlot::GetOutliersShown() const {
    return static_cast<int16_t>(Read(GetTypeBlock(*this), &CategoryTypeBlockRec::outliersShown));
}
void BoxplotPlot::SetOutliersShown(int16_t flag) {
    // Each show flag has a state of its own, so switching the outliers marks them without marking
    // the extremes.
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::outliersShown, &CategoryTypeBlockRec::outliersState, flag);
}
int16_t BoxplotPlot::GetExtremesShown() const {
    return static_cast<int16_t>(Read(GetTypeBlock(*this), &CategoryTypeBlockRec::extremesShown));
}
void BoxplotPlot::SetExtremesShown(int16_t flag) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::extremesShown, &CategoryTypeBlockRec::extremesState, flag);
}
int16_t BoxplotPlot::GetOutlierLabelsShown() const {
    // The flag is kept in valuesInBars1, the field DrawRecord tests before it writes a label, so
    // it governs the labels of outliers and extremes alike.
    return static_cast<int16_t>(Read(GetTypeBlock(*this), &CategoryTypeBlockRec::valuesInBars1));
}
void BoxplotPlot::SetOutlierLabelsShown(int16_t flag) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::valuesInBars1, &CategoryTypeBlockRec::bodyState2, flag);
}
int16_t BoxplotPlot::GetCategoryCountsShown() const {
    return static_cast<int16_t>(Read(GetTypeBlock(*this), &CategoryTypeBlockRec::labelColumnFlag));
}
void BoxplotPlot::SetCategoryCountsShown(int16_t flag) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::labelColumnFlag, &CategoryTypeBlockRec::bodyState4, flag);
}
int32_t BoxplotPlot::GetBarMargin() const { return Read(GetTypeBlock(*this), &CategoryTypeBlockRec::barMargin); }
void BoxplotPlot::SetBarMargin(int32_t v) {
    // The three spacings share one state, since a change to one of them moves the boxes as a
    // whole.
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::barMargin, &CategoryTypeBlockRec::spacingState, v);
}
int32_t BoxplotPlot::GetInterBarSpace() const { return Read(GetTypeBlock(*this), &CategoryTypeBlockRec::interBarSpace); }
void BoxplotPlot::SetInterBarSpace(int32_t v) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::interBarSpace, &CategoryTypeBlockRec::spacingState, v);
}
int32_t BoxplotPlot::GetInterGroupSpace() const {
    return Read(GetTypeBlock(*this), &CategoryTypeBlockRec::interGroupSpace);
}
void BoxplotPlot::SetInterGroupSpace(int32_t v) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::interGroupSpace, &CategoryTypeBlockRec::spacingState, v);
}

// ---- dialogs

int16_t BoxplotPlot::EditPlotOptions() {
    int16_t flags = 0;
    // Only the exact value 1 ticks an option, which is why flags are brought to 0 or 1 before they
    // are stored.
    if (GetOutliersShown() == 1) flags |= scene::kBoxplotOutliers;
    if (GetExtremesShown() == 1) flags |= scene::kBoxplotExtremes;
    if (GetOutlierLabelsShown() == 1) flags |= scene::kBoxplotOutlierLabels;
    if (GetCategoryCountsShown() == 1) flags |= scene::kBoxplotCategoryCounts;
    scene::Chart* chart = GetRootChart();
    // The last argument is 1 only for a chart that exists and has orientation 0.
    scene::BoxplotOptionsDialogRequest request(GetChartWindow(), flags, chart && chart->GetOrientation() == 0 ? 1 : 0);
    // Any result other than 1 leaves the flags alone and requests no redraw, yet the method still
    // returns 1.
    if (scene::RunDialog(request) != 1) return 1;
    SetRootChanged();
    // Reduces a mask bit of any size to 1 or 0, the form in which the flags are stored and
    // compared.
    const auto bit = [&](int16_t b) { return static_cast<int16_t>((request.flags & b) != 0 ? 1 : 0); };
    SetOutliersShown(bit(scene::kBoxplotOutliers));
    SetExtremesShown(bit(scene::kBoxplotExtremes));
    SetOutlierLabelsShown(bit(scene::kBoxplotOutlierLabels));
    SetCategoryCountsShown(bit(scene::kBoxplotCategoryCounts));
    // Called once after all four setters, so the redraw sees the complete set of choices.
    RedrawRoot();
    return 1;
}

int16_t BoxplotPlot::EditSpacing() {
    scene::Chart* chart = GetRootChart();
    // The request starts with the current spacings, so fields the user does not touch come back
    // unchanged. The last argument is 1 only with two or more groups, when there is a space
    // between groups to set.
    scene::SpacingDialogRequest request(GetChartWindow(), GetBarMargin(), GetInterBarSpace(), GetInterGroupSpace(),
                                        chart && chart->GetGroupCountB() >= 2 ? 1 : 0);
    if (scene::RunDialog(request) != 1) return 1;
    SetRootChanged();
    SetBarMargin(request.barMargin);
    SetInterBarSpace(request.interBarSpace);
    SetInterGroupSpace(request.interGroupSpace);
    RedrawRoot();
    return 1;
}

void BoxplotPlot::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    // The base class applies the defaults first; the cycle that follows then gives each box its
    // own fill, which the opposite order could overwrite.
    CompositeElement::ApplyStyleDefaults(defaults);
    if (defaults.useColours != 0)
        CycleColors();
    else
        CyclePatterns();
}

// ---- style lists

void BoxplotPlot::GetBoxStyles(scene::BoxStyleList& list) {
    for (int32_t i = 0; i < BoxCount(); ++i) {
        auto* record = new scene::BoxStyleRec;
        if (!record) return;
        BoxAt(i)->GetStyles(*record);
        // A fresh iterator moved to the end on each pass makes the new record the last one, so
        // entries follow box order behind whatever the list already held.
        scene::BoxStyleIter it(list);
        it.Last();
        // The list takes the record over only when the insertion succeeds; otherwise it is still
        // owned here and must be deleted.
        if (it.InsertAfter(record) != util::kListDone) delete record;
    }
}

void BoxplotPlot::SetBoxStyles(scene::BoxStyleList& list) {
    scene::BoxStyleIter it(list);
    int32_t i = 0;
    // Stops at the shorter of list and boxes: three records for five boxes leave the last two as
    // they were.
    for (scene::BoxStyleRec* r = it.First(); r && i < BoxCount(); r = it.Next(), ++i) BoxAt(i)->SetStyles(*r);
}

template <class Get>
void BoxplotPlot::AppendStyles(model::StyleRecList& list, Get get) {
    for (int32_t i = 0; i < BoxCount(); ++i) {
        auto* record = new model::StyleRec;
        if (!record) return;
        // A box without the group still adds a record with its initial values, so that later
        // entries keep the index of their box.
        if (SelectionGroup* group = get(*BoxAt(i))) group->GetStyle(*record);
        model::StyleRecIter it(list);
        it.Last();
        if (it.InsertAfter(record) != util::kListDone) delete record;
    }
}

template <class Set>
void BoxplotPlot::ApplyStyles(model::StyleRecList& list, Set get) {
    model::StyleRecIter it(list);
    int32_t i = 0;
    // A record whose box lacks the group is used up all the same, which keeps the following
    // records on their own boxes.
    for (model::StyleRec* r = it.First(); r && i < BoxCount(); r = it.Next(), ++i)
        if (SelectionGroup* group = get(*BoxAt(i))) group->SetStyle(*r);
}

void BoxplotPlot::GetBoxFillStyles(model::StyleRecList& list) {
    // The small functions passed here pick the group, so one pair of templates serves boxes,
    // whiskers and medians.
    AppendStyles(list, [](BoxplotBox& b) { return b.GetBoxGroup(); });
}
void BoxplotPlot::GetWhiskerStyles(model::StyleRecList& list) {
    AppendStyles(list, [](BoxplotBox& b) { return b.GetWhiskerGroup(); });
}
void BoxplotPlot::GetMedianStyles(model::StyleRecList& list) {
    AppendStyles(list, [](BoxplotBox& b) { return b.GetMedianGroup(); });
}
void BoxplotPlot::SetBoxFillStyles(model::StyleRecList& list) {
    ApplyStyles(list, [](BoxplotBox& b) { return b.GetBoxGroup(); });
}
void BoxplotPlot::SetWhiskerStyles(model::StyleRecList& list) {
    ApplyStyles(list, [](BoxplotBox& b) { return b.GetWhiskerGroup(); });
}
void BoxplotPlot::SetMedianStyles(model::StyleRecList& list) {
    ApplyStyles(list, [](BoxplotBox& b) { return b.GetMedianGroup(); });
}

// ---- cycles

void BoxplotPlot::CyclePatterns() {
    int32_t n = 0;
    for (int32_t i = 0; i < BoxCount(); ++i, ++n) {
        // The two tests work in sequence and step over patterns 0 and 1. Box 0 goes from 0 through
        // 1 to pattern 2, boxes 1 to 5 get 3 to 7, and box 6 goes from 8 to 10, which is pattern 2
        // again.
        if (n % 8 == 0) ++n;
        if (n % 8 == 1) ++n;
        SelectionGroup* group = BoxAt(i)->GetBoxGroup();
        if (!group) continue;
        model::StyleRec style;
        // The current style is read first so that only colour, border and pattern change and the
        // other fields go back as they were.
        group->GetStyle(style);
        style.color = 1;
        style.borderColor = 0;
        style.fillPattern = static_cast<int16_t>(n % 8);
        group->SetStyle(style);
    }
}

void BoxplotPlot::CycleColors() {
    int32_t r = 0;
    int32_t i = 0;
    // The first round starts at colour 2 and later rounds at 1, so the first round serves 14 boxes
    // and each later full round 15.
    for (int16_t first = kFirstCycleColour; i < BoxCount(); first = 1, ++r) {
        // Pattern 1 is skipped. Boxes 0 to 13 have pattern 0 with colours 2 to 15, box 14 has
        // pattern 2 with colour 1, and box 29 has pattern 3 with colour 1.
        if (r % 8 == 1) ++r;
        const int16_t pattern = static_cast<int16_t>(r % 8);
        // The box index advances in this inner loop, so both loops must test it. A box without a
        // group still uses up its colour, and the boxes after it keep theirs.
        for (int16_t colour = first; colour <= kLastColour && i < BoxCount(); ++colour, ++i) {
            SelectionGroup* group = BoxAt(i)->GetBoxGroup();
            if (!group) continue;
            model::StyleRec style;
            group->GetStyle(style);
            style.color = colour;
            style.borderColor = 1;
            style.fillPattern = pattern;
            group->SetStyle(style);
        }
    }
}

}  // namespace charts::category
