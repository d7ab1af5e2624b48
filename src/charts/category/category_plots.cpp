// Plot objects of the category family.
#include "charts/category/category_plots_internal.h"

#include "charts/category/work_arrays_internal.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart.h"
#include "scene/leaf_element.h"

namespace charts::category {

using render::CategoryTypeBlockRec;
using scene::ChartElement;

// "Too many value labels: the chart cannot show them."
inline constexpr int32_t kTooManyLabelsMessage = 7148;

// Null when the element has no context or the context has no type block. The accessors of the
// plots test for it and fall back to a neutral value or do nothing.
render::CategoryTypeBlockRec* GetTypeBlock(const ChartElement& element) {
    render::ChartContextRec* c = element.GetContext();
    return c && c->typeBlock ? &c->typeBlock->category : nullptr;
}

namespace {

// The state field passed in names the part that the value belongs to; it becomes 3 only on a real
// change, so equal values cost no rebuild mark.
void StoreMarked(CategoryTypeBlockRec* b, int32_t CategoryTypeBlockRec::*field,
                 int32_t CategoryTypeBlockRec::*state, int32_t value) {
    if (!b || b->*field == value) return;
    b->*field = value;
    b->*state = 3;
}

}  // namespace

// ---- CategoryPlotBase

CategoryPlotBase::~CategoryPlotBase() {
    // The plot owns its series elements: each is taken off the list before it is deleted, so the
    // list does not keep a pointer to a dead element.
    SeriesElementIter it(series_);
    while (!it.AtEnd()) delete static_cast<ChartElement*>(it.Remove());
}

StyledPlotElement* CategoryPlotBase::SeriesAt(int32_t i) const {
    // The cast is unchecked and relies on series_ holding nothing but StyledPlotElement objects.
    return static_cast<StyledPlotElement*>(series_.At(i));
}

void CategoryPlotBase::GetChildren(scene::ElementPtrList& list) {
    SeriesElementIter it(series_);
    for (ChartElement* e = it.First(); e; e = it.Next()) list.Add(e);
}

void CategoryPlotBase::CyclePatterns() {
    // The position in the list is the style number, so the first series gets style 0 and the order
    // of creation decides the look.
    for (int32_t n = 0; n < SeriesCount(); ++n) SeriesAt(n)->SetMonochromeStyle(n);
}

void CategoryPlotBase::CycleColors() {
    for (int32_t n = 0; n < SeriesCount(); ++n) SeriesAt(n)->SetColorStyle(n);
}

int16_t CategoryPlotBase::SetInterpolationAll(int16_t choice) {
    for (int32_t n = 0; n < SeriesCount(); ++n) SeriesAt(n)->SetInterpolation(choice);
    return 1;
}

void CategoryPlotBase::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    // The base handles the defaults first, and the series then get their numbered styles, in
    // colour or in monochrome.
    CompositeElement::ApplyStyleDefaults(defaults);
    if (defaults.useColours != 0)
        CycleColors();
    else
        CyclePatterns();
}

void CategoryPlotBase::ExportSeriesStyles(model::SeriesStyleList& list) {
    for (int32_t n = 0; n < SeriesCount(); ++n) {
        auto* record = new model::SeriesStyleRec;
        if (!record) return;
        SeriesAt(n)->GetStyleRecords(*record);
        model::SeriesStyleListIter it(list);
        // Moving to the last record before inserting appends the new one, so the records stand in
        // series order. ImportSeriesStyles depends on that order.
        it.Last();
        it.InsertAfter(record);
    }
}

void CategoryPlotBase::ImportSeriesStyles(model::SeriesStyleList& list) {
    model::SeriesStyleListIter it(list);
    int32_t n = 0;
    // Records and series are paired by position until one of them runs out: with 3 records and 5
    // series, the last two series keep their styles.
    for (model::SeriesStyleRec* r = it.First(); r && n < SeriesCount(); r = it.Next(), ++n)
        SeriesAt(n)->ApplyStyleRecords(*r, 0);
}

// ---- SeriesPlotBase

int32_t SeriesPlotBase::GetBarMargin() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->barMargin : 0;
}

int32_t SeriesPlotBase::GetInterBarSpace() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->interBarSpace : 0;
}

int32_t SeriesPlotBase::GetInterGroupSpace() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->interGroupSpace : 0;
}

void SeriesPlotBase::SetBarMargin(int32_t v) {
    // The three spacings share one state, so changing any of them marks the bar spacing as a
    // whole.
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::barMargin, &CategoryTypeBlockRec::spacingState, v);
}

void SeriesPlotBase::SetInterBarSpace(int32_t v) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::interBarSpace, &CategoryTypeBlockRec::spacingState, v);
}

void SeriesPlotBase::SetInterGroupSpace(int32_t v) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::interGroupSpace, &CategoryTypeBlockRec::spacingState, v);
}

int16_t SeriesPlotBase::EditSpacing() {
    scene::SpacingDialogRequest request(GetChartWindow(), GetBarMargin(), GetInterBarSpace(), GetInterGroupSpace(),
                                        IsClustered());
    // An answer other than 1 leaves before anything is stored or marked as changed, yet still
    // returns 1.
    if (scene::RunDialog(request) != 1) return 1;
    SetRootChanged();
    SetBarMargin(request.barMargin);
    SetInterBarSpace(request.interBarSpace);
    SetInterGroupSpace(request.interGroupSpace);
    RedrawRoot();
    return 1;
}

// ---- LabeledPlotBase

LabeledPlotBase::LabeledPlotBase(ChartElement* parent) : SeriesPlotBase(parent) {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b) return;
    // Text and box have separate states, bodyState2 and bodyState3. SetLabelFlag marks the first
    // and SetLabelMode the second, so those pairs must stay matched.
    labelText_ = new scene::TextElement(&b->bodyKey1, &b->barLabelTextStyle, &b->bodyState2, this);
    labelBox_ = new scene::FillElement(&b->bodyKey2, &b->bodyStyle, &b->bodyState3, this);
    shadow_ = new scene::FillElement(&b->bodyKey4, &b->bodyStyle2, &b->barEffectState, this);
}

LabeledPlotBase::~LabeledPlotBase() {
    delete labelText_;
    delete labelBox_;
    delete shadow_;
}

void LabeledPlotBase::GetChildren(scene::ElementPtrList& list) {
    list.Add(labelText_);
    list.Add(labelBox_);
    list.Add(shadow_);
    CategoryPlotBase::GetChildren(list);
}

int16_t LabeledPlotBase::GetBarEffect() {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    // -1 says that the choice does not apply, because there is no type block or no bars. It
    // differs from 0, which is a real choice.
    if (!b || GetClusterSize() == 0) return -1;
    switch (b->barEffect) {
    case 1: return 0;
    case 2: return 2;
    default: return 1;  // 3, the drop shadow, and anything unknown
    }
}

int16_t LabeledPlotBase::SetBarEffect(int16_t choice) {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b) return 0;
    if (choice == GetBarEffect()) return 1;
    // This table is the inverse of the switch in GetBarEffect: choice 1 is stored as 3 and read
    // back as 1, choice 2 is stored as 2. Change both together.
    static const int32_t kStored[3] = {1, 3, 2};
    if (choice >= 0 && choice <= 2) b->barEffect = kStored[choice];
    b->barEffectState = 3;
    b->barEffectFollowState = 3;
    return 1;
}

int16_t LabeledPlotBase::GetBarLabelStyle() {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b || GetClusterSize() == 0) return -1;
    // The first field decides whether there are labels at all; the second only chooses between
    // styles 1 and 2.
    if (b->valuesInBars1 != 1) return 0;
    return b->valuesInBars2 == 1 ? 2 : 1;
}

int16_t LabeledPlotBase::SetBarLabelStyle(int16_t choice) {
    if (!GetTypeBlock(*this)) return 0;
    // Switching labels off skips the limit, so it works however many bars there are.
    if (choice != 0) {
        scene::Chart* chart = GetRootChart();
        // The cast on the first factor makes the whole product 64-bit, so large counts cannot wrap
        // and slip under the limit. 50 categories with 4 bars each and one label per bar give 200.
        // A product equal to the limit is already refused.
        const int64_t labels = static_cast<int64_t>(chart ? chart->GetCategoryCount() : 0) * GetClusterSize() *
                               LabelsPerBar();
        if (labels >= kMaxValueLabels) {
            render::WinShowMessage(GetChartWindow(), kTooManyLabelsMessage);
            return 0;
        }
    }
    switch (choice) {
    case 0: SetLabelMode(0); SetLabelFlag(0); break;
    case 1: SetLabelMode(0); SetLabelFlag(1); break;
    case 2: SetLabelMode(1); SetLabelFlag(1); break;
    default: break;
    }
    return 1;
}

int32_t LabeledPlotBase::GetBarDepth() {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->barDepth : -1;
}

int16_t LabeledPlotBase::SetBarDepth(int32_t depth) {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b) return 0;
    // Only barDepth is compared, since the side depth is written together with it and follows the
    // same value.
    if (depth == b->barDepth) return 1;
    b->barDepth = b->barDepthSide = depth;
    b->barDepthState = 3;
    return 1;
}

int32_t LabeledPlotBase::GetLabelMode() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->valuesInBars2 : 0;
}

void LabeledPlotBase::SetLabelMode(int32_t mode) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::valuesInBars2, &CategoryTypeBlockRec::bodyState3, mode);
}

int32_t LabeledPlotBase::GetLabelFlag() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->valuesInBars1 : 0;
}

void LabeledPlotBase::SetLabelFlag(int32_t flag) {
    StoreMarked(GetTypeBlock(*this), &CategoryTypeBlockRec::valuesInBars1, &CategoryTypeBlockRec::bodyState2, flag);
}

// ---- the plots of the paired-line, range-bar and I-beam charts

Type3Plot::Type3Plot(ChartElement* parent) : CategoryPlotBase(parent) {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    // A missing type block is passed on as a count of 0.
    ForEachShownPopulation(b ? b->popAllocCount : 0, [this](render::PopulationRec& p) {
        AddSeries(new FilledMarkedSeriesElement(this, &p, &p.qlnmrkon));
    });
}

Type9Plot::Type9Plot(ChartElement* parent) : LabeledPlotBase(parent) {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    ForEachShownPopulation(b ? b->popAllocCount : 0,
                           [this](render::PopulationRec& p) { AddSeries(new BarSeriesElement(this, &p)); });
}

// Here the groups form the cluster, not the bar series, so the label limit and the tests for
// missing bars in the base class work with the group count.
int32_t Type9Plot::GetClusterSize() {
    scene::Chart* chart = GetRootChart();
    return chart ? chart->GetGroupCount() : 0;
}

Type2425Plot::Type2425Plot(ChartElement* parent) : SeriesPlotBase(parent) {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    ForEachShownPopulation(b ? b->popCount : 0, [this](render::PopulationRec& p) {
        AddSeries(new LineSeriesElement2425(this, &p));
        // A population can bring two elements: three populations of which one has org_id3 at 0 or
        // above give four series. A series index is therefore not a population index.
        if (p.org_id3 >= 0) AddSeries(new MarkedSeriesElement(this, &p, &p.qlnmrkon));
    });
}

int16_t Type2425Plot::Edit() {
    scene::Chart* chart = GetRootChart();
    return chart ? chart->EditVariables() : 0;
}

int16_t Type2425Plot::IsClustered() {
    scene::Chart* chart = GetRootChart();
    return chart && chart->GetGroupCount() >= 2 ? 1 : 0;
}

// Each kind has its own counter, so a beam and the marks that go with it can share a style number.
// The kinds beam, marked, beam, marked get 0, 0, 1, 1, where the base class would give 0, 1, 2, 3.
void Type2425Plot::Cycle(bool colour) {
    int32_t beams = 0, marks = 0;
    for (int32_t i = 0; i < SeriesCount(); ++i) {
        StyledPlotElement* e = SeriesAt(i);
        int32_t* counter = e->GetSeriesKind() == kSeriesIBeam ? &beams
                         : e->GetSeriesKind() == kSeriesMarked ? &marks : nullptr;
        // An element of another kind keeps its style and uses up no number.
        if (!counter) continue;
        if (colour)
            e->SetColorStyle((*counter)++);
        else
            e->SetMonochromeStyle((*counter)++);
    }
}

void Type2425Plot::CyclePatterns() { Cycle(false); }
void Type2425Plot::CycleColors() { Cycle(true); }

}  // namespace charts::category
