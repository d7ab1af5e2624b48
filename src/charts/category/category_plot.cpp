// The category plot.
#include "charts/category/category_plot_internal.h"

#include <cstring>

#include "charts/category/category_chart.h"
#include "render/chart_errors.h"
#include "scene/category_dialog_requests.h"
#include "scene/chart.h"

namespace charts::category {

using render::CategoryTypeBlockRec;

namespace {

// Any nonzero field reads as 1, and a plot without a type block reads as 0, so the getters below
// need no null test of their own.
int16_t Flag(const CategoryTypeBlockRec* b, int32_t CategoryTypeBlockRec::*field) {
    return b && b->*field != 0 ? 1 : 0;
}

// The state goes to 3 only when the value really changes. Storing the same value again leaves the
// state alone, which lets the options dialog write back all its answers without marking untouched
// parts.
void Store(CategoryTypeBlockRec* b, int32_t CategoryTypeBlockRec::*field, int32_t CategoryTypeBlockRec::*state,
           int32_t value) {
    if (!b || b->*field == value) return;
    b->*field = value;
    b->*state = 3;
}

}  // namespace

CategoryPlot::CategoryPlot(CategoryChart* chart) : LabeledPlotBase(chart), chart_(chart) { CreateParts(); }

// The series elements are not released here: the base class owns their list and deletes them in
// its own destructor, which runs after this one.
CategoryPlot::~CategoryPlot() { DestroyParts(); }

void CategoryPlot::CreateParts() {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    // Without a type block the four part pointers keep their null defaults and no series is added.
    if (!b) return;
    // The elements are given addresses inside the type block, not copies, so a setter that changes
    // a state field there changes the one the element was built on.
    dropLines_ = new scene::LineElement(&b->dropLineKey, &b->dropLineStyle, &b->dropLineState, this);
    projectionLine_ =
        new PlotLineElement(&b->projectionLineKey, &b->projectionLineStyle, &b->plotPartState7, this);
    // Line and face are two views of one origin: they have separate keys but share one style and
    // one state, so a change of the origin marks both.
    originLine_ = new scene::LineElement(&b->plotKey1, &b->originStyle, &b->originState, this);
    originFace_ = new scene::FillElement(&b->plotKey2, &b->originStyle, &b->originState, this);
    ForEachShownPopulation(b->popCount, [this](render::PopulationRec& p) {
        // The drawing type picks the element class. A population of another type gets no element,
        // so the number of series can be smaller than the number of shown populations.
        switch (p.dtype) {
        case 1:
        case 5: AddSeries(new LineSeriesElement(this, &p)); break;
        case 3: AddSeries(new AreaSeriesElement(this, &p)); break;
        case 6:
        case 7: AddSeries(new BarSeriesElement(this, &p)); break;
        default: break;
        }
    });
}

void CategoryPlot::DestroyParts() {
    delete dropLines_;
    delete projectionLine_;
    delete originLine_;
    delete originFace_;
    dropLines_ = nullptr;
    projectionLine_ = nullptr;
    originLine_ = nullptr;
    originFace_ = nullptr;
}

void CategoryPlot::GetChildren(scene::ElementPtrList& list) {
    list.Add(dropLines_);
    list.Add(projectionLine_);
    list.Add(originLine_);
    list.Add(originFace_);
    LabeledPlotBase::GetChildren(list);
}

// Stacking wins over the count: three bar series stand side by side when unstacked and give 1, but
// give 0 once they are stacked.
int16_t CategoryPlot::IsClustered() {
    if (IsStacked()) return 0;
    return GetClusterSize() > 1 ? 1 : 0;
}

// Zero means that there are no bars, and the bar effect and bar label getters of LabeledPlotBase
// then answer -1.
int32_t CategoryPlot::GetClusterSize() {
    scene::Chart* chart = GetRootChart();
    return chart ? chart->CountBarSeries() : 0;
}

int16_t CategoryPlot::IsStacked() const { return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::stackedFlag); }

void CategoryPlot::SetStacked(int16_t flag) {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    // An unchanged flag returns before the origin line is touched, so confirming the present
    // choice does not switch the line off.
    if (!b || b->stackedFlag == flag) return;
    if (scene::Chart* chart = GetRootChart()) chart->SetOriginLine(0, 0.0f);
    b->stackedFlag = flag;
    b->blockState = 3;
}

int16_t CategoryPlot::IsScaledToPercent() const {
    return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::scaleToPercent);
}
void CategoryPlot::SetScaleToPercent(int16_t flag) {
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::scaleToPercent, &CategoryTypeBlockRec::percentState, flag);
}
int16_t CategoryPlot::IsPercentMirror() const { return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::percentFlag2); }
void CategoryPlot::SetPercentMirror(int16_t flag) {
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::percentFlag2, &CategoryTypeBlockRec::percentState2, flag);
}
int16_t CategoryPlot::IsDropLineShown() const {
    return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::dropLinesShown);
}
void CategoryPlot::ShowDropLine(int16_t flag) {
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::dropLinesShown, &CategoryTypeBlockRec::dropLineState, flag);
}
int16_t CategoryPlot::IsProjectionOn() const { return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::projectionOn); }
// The projection switch, its line and its start share one state, so a change to one of them marks
// the projection part as a whole.
void CategoryPlot::SetProjectionOn(int16_t flag) {
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::projectionOn, &CategoryTypeBlockRec::plotPartState7, flag);
}
int16_t CategoryPlot::IsProjectionLineShown() const {
    return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::projectionLineShown);
}
void CategoryPlot::SetProjectionLineShown(int16_t flag) {
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::projectionLineShown, &CategoryTypeBlockRec::plotPartState7,
          flag);
}

int32_t CategoryPlot::GetProjectionStart() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    if (!b) return 0;
    // An explicit start, 0 included, takes precedence; the search below runs for negative values
    // only.
    if (b->projectionStart >= 0) return b->projectionStart;
    scene::Chart* chart = GetRootChart();
    if (!chart) return 0;
    scene::DataItemList selected, rest;
    chart->SplitCategories(selected, rest);
    scene::DataItemListIter it(selected);
    const scene::DataItemRec* last = it.Last();
    // The id is copied out before the lists are cleared, because last points at an item of the
    // selected list.
    const int32_t id = last ? last->id : 0;
    selected.Clear();
    rest.Clear();
    return id;
}

void CategoryPlot::SetProjectionStart(int32_t id) {
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::projectionStart, &CategoryTypeBlockRec::plotPartState7, id);
}

int16_t CategoryPlot::IsOriginLineShown() const { return Flag(GetTypeBlock(*this), &CategoryTypeBlockRec::originShown); }
void CategoryPlot::ShowOriginLine(int16_t flag) {
    // The flag is reduced to 0 or 1 before it is compared, so 5 after 1 counts as no change.
    Store(GetTypeBlock(*this), &CategoryTypeBlockRec::originShown, &CategoryTypeBlockRec::originState, flag ? 1 : 0);
}

float CategoryPlot::GetOriginValue() const {
    const CategoryTypeBlockRec* b = GetTypeBlock(*this);
    return b ? b->originValue : 0.0f;
}

void CategoryPlot::SetOriginValue(float value) {
    CategoryTypeBlockRec* b = GetTypeBlock(*this);
    // The bytes are compared, not the numbers: a NaN equals the same NaN and is not marked again,
    // while 0.0 and -0.0 count as different.
    if (!b || std::memcmp(&b->originValue, &value, sizeof value) == 0) return;
    b->originValue = value;
    b->originState = 3;
}

void CategoryPlot::RestoreSeriesLines(int16_t kind) {
    for (int32_t n = 0; n < SeriesCount(); ++n) {
        StyledPlotElement* e = SeriesAt(n);
        if (e->GetSeriesKind() != kind) continue;
        if (e->GetInterpolation() == 0) e->SetInterpolation(1);
        // I-beam series lose their markers even when their interpolation was not 0 and needed no
        // repair.
        if (kind == kSeriesIBeam) e->SetMarkersShown(0);
    }
}

int16_t CategoryPlot::EditOptions() {
    scene::Chart* chart = GetRootChart();
    if (!chart) return 1;
    const int32_t bars = chart->CountBarSeries(), lines = chart->CountLineSeries(), areas = chart->CountAreaSeries();
    scene::DataItemList categories, rest;
    chart->SplitCategories(categories, rest);
    rest.SetKinds(3);
    {
        // Each left-out category is unlinked from its list as it moves, so that one list owns it.
        scene::DataItemListIter it(rest);
        while (!it.AtEnd()) categories.Append(it.Remove());
    }
    scene::PlotOptionsDialogRequest request(GetChartWindow(), categories);
    // From here on the categories are taken from the request, whose list also goes to the stacking
    // check.
    categories.Clear();
    // Mode 2 stands for stacking with either percent option and mode 1 for plain stacking. One bar
    // series alone leaves the request's own default.
    if (IsStacked() && bars > 1) request.stackMode = IsScaledToPercent() || IsPercentMirror() ? 2 : 1;
    request.percentMirror = IsPercentMirror();
    request.dropLines = IsDropLineShown();
    request.projectionOn = IsProjectionOn();
    request.projectionLine = IsProjectionLineShown();
    request.projectionStart = GetProjectionStart();
    request.barSeries = bars;
    request.lineSeries = lines;
    request.areaSeries = areas;
    request.stacking = request.stackMode >= 1 ? 1 : 0;  // the answers start as the options stand
    request.percent = request.stackMode == 2 ? 1 : 0;
    if (scene::RunDialog(request) != 1) return 1;
    // Percent implies stacking: with percent set the mode is 2 whatever the stacking answer says.
    const int16_t stackMode = request.percent ? 2 : request.stacking;
    if (stackMode == 1 || stackMode == 2) {
        scene::DataItemList series, others;
        chart->SplitSeries(series, others);
        int32_t error = 0;
        // The check comes before the first setter, so a refused choice leaves the plot's options
        // as they were. A single series has nothing to stack on and is not checked.
        if (series.Count() > 1) error = chart_->CheckSelection(series, request.categories, 1);
        series.Clear();
        others.Clear();
        if (error != 0) {
            render::ChartShowErrorMessage(GetChartWindow(), error);
            return 0;
        }
    }
    SetStacked(stackMode != 0 ? 1 : 0);
    SetScaleToPercent(stackMode == 2 ? 1 : 0);
    SetRootChanged();
    ShowDropLine(request.dropLines);
    SetPercentMirror(request.percent);
    SetScaleToPercent(request.percent);
    SetProjectionStart(request.projectionStart);
    SetProjectionLineShown(request.projectionLine);
    SetProjectionOn(request.projectionOn);
    // One redraw follows the last setter, so the chart is not drawn with half of the answers in
    // place.
    RedrawRoot();
    return 1;
}

}  // namespace charts::category
