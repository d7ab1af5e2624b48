// The scatterplot matrix's axis groups, axis pairs, names and separators.
#include "charts/scatter/smatrix_axes_internal.h"

#include "scene/axis.h"
#include "scene/axis_pair_node.h"
#include "scene/chart.h"
#include "scene/leaf_element.h"
#include "scene/scale_axis.h"
#include "scene/text_element.h"

namespace charts::scatter {

// ---- axis groups

SmatrixAxisGroup::SmatrixAxisGroup(scene::ChartElement* parent)
    : CompositeElement(parent), gridGroup_(this), tickGroup_(this), titleGroup_(this), axisLineGroup_(this),
      labelGroup_(this), gridAccess_(&gridGroup_, nullptr), tickAccess_(&tickGroup_, nullptr),
      titleAccess_(&titleGroup_, nullptr), axisLineAccess_(&axisLineGroup_, nullptr),
      labelAccess_(&labelGroup_, nullptr) {}

// A selection inside this group is dropped first, since the chart would otherwise keep pointing at
// an element about to be destroyed.
SmatrixAxisGroup::~SmatrixAxisGroup() {
    if (scene::Chart* chart = GetRootChart(); chart && chart->GetSelected() && chart->GetSelected()->IsWithin(this))
        chart->Select(nullptr);
    // The group owns its axes. The five part groups are members, so they are destroyed only after
    // this body has deleted the axes whose parts they were given.
    for (scene::Axis* a : axes_) delete a;
}

// A null record adds no axis, so the list can be shorter than the record array it was filled from.
void SmatrixAxisGroup::AddXAxis(render::ScaleAxisRec* record) {
    if (record) AddAxisParts(new scene::ScaleAxisKind1(this, record));
}

void SmatrixAxisGroup::AddYAxis(render::HorizAxisRec* record) {
    if (record) AddAxisParts(new scene::ScaleAxis2Kind1(this, record));
}

// Takes ownership of the axis and sorts its parts into the five part groups by kind. This is what
// lets one title or grid style be handled for a whole direction of the matrix.
void SmatrixAxisGroup::AddAxisParts(scene::Axis* axis) {
    if (!axis) return;
    axes_.push_back(axis);
    titleGroup_.Add(axis->GetTitleElement());
    axisLineGroup_.Add(axis->GetAxisLineElement());
    gridGroup_.Add(axis->GetMajorGridElement());
    tickGroup_.Add(axis->GetMajorTickElement());
    labelGroup_.Add(axis->GetLabelElement());
}

int16_t SmatrixAxisGroup::Edit() {
    scene::Chart* chart = GetRootChart();
    return chart ? chart->EditAxis() : 0;
}

// The grid flag is read once and copied into the lambda, so every axis gets the same value
// whatever its own state was.
void SmatrixAxisGroup::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    const int16_t grid = util::ElemFlagBit0(defaults);
    ForEachAxis([grid](scene::Axis& a) {
        a.ShowMajorGrid(grid);
        a.ShowMajorTicks(0);
    });
}

void SmatrixAxisGroup::GetChildren(scene::ElementPtrList& list) {
    list.Add(&axisLineGroup_);
    list.Add(&titleGroup_);
    list.Add(&labelGroup_);
    list.Add(&gridGroup_);
    list.Add(&tickGroup_);
}

// With no axes the answer is 0. Otherwise the first axis speaks for all, so a group whose axes
// differ reports only the first one's state; the setter below makes them equal again. The other
// getter and setter pairs work the same way.
int16_t SmatrixAxisGroup::GetShowGrid() { return axes_.empty() ? 0 : axes_.front()->IsMajorGridShown(); }
void SmatrixAxisGroup::SetShowGrid(int16_t f) {
    ForEachAxis([f](scene::Axis& a) { a.ShowMajorGrid(f); });
}
int16_t SmatrixAxisGroup::GetShowTicks() { return axes_.empty() ? 0 : axes_.front()->IsMajorTicksShown(); }
void SmatrixAxisGroup::SetShowTicks(int16_t f) {
    ForEachAxis([f](scene::Axis& a) { a.ShowMajorTicks(f); });
}
int16_t SmatrixAxisGroup::GetShowTitle() { return axes_.empty() ? 0 : axes_.front()->IsTitleShown(); }
void SmatrixAxisGroup::SetShowTitle(int16_t f) {
    ForEachAxis([f](scene::Axis& a) { a.ShowTitle(f); });
}
int16_t SmatrixAxisGroup::GetShowAxisLine() { return axes_.empty() ? 0 : axes_.front()->IsAxisLineShown(); }
void SmatrixAxisGroup::SetShowAxisLine(int16_t f) {
    ForEachAxis([f](scene::Axis& a) { a.ShowAxisLine(f); });
}
int16_t SmatrixAxisGroup::GetShowLabels() { return axes_.empty() ? 0 : axes_.front()->IsLabelsShown(); }
void SmatrixAxisGroup::SetShowLabels(int16_t f) {
    ForEachAxis([f](scene::Axis& a) { a.ShowLabels(f); });
}

// Styles come from the part groups, while each callerWord carries the matching show flag, read
// from the first axis. The title is exported with its style alone.
void SmatrixAxisGroup::ExportStyles(scene::ScaleAxisExchangeRec& out) {
    titleGroup_.GetStyle(out.title);
    tickGroup_.GetStyle(out.majorTicks);
    out.majorTicks.callerWord = GetShowTicks();
    gridGroup_.GetStyle(out.majorGrid);
    out.majorGrid.callerWord = GetShowGrid();
    labelGroup_.GetStyle(out.labels);
    out.labels.callerWord = GetShowLabels();
    axisLineGroup_.GetStyle(out.axisLine);
    out.axisLine.callerWord = GetShowAxisLine();
    out.axisLinePresent = 1;
    // The group has no minor parts, scale or reference line to offer, so these are marked absent
    // for the reader of the record.
    out.minorPresent = out.scalePresent = out.refLinePresent = 0;
}

// ---- the axes element

SmatrixAxes::SmatrixAxes(scene::ChartElement* parent) : CompositeElement(parent), xGroup_(this), yGroup_(this) {
    render::ChartContextRec* c = GetContext();
    // Without a type block the element stays empty: no axes, names or pairs, and the separators
    // and name group keep their null defaults.
    if (!c || !c->typeBlock) return;
    render::SmatrixTypeBlockRec& t = c->typeBlock->smatrix;
    // The separators are drawn with the axis-line style of the first axis of each direction.
    if (t.xAxes && t.xCount > 0 && t.xAxes[0])
        hSeparator_ = new scene::LineElement(&t.hSepKey, &t.xAxes[0]->axlstyle, &t.xAxes[0]->axlstate, this);
    if (t.yAxes && t.yCount > 0 && t.yAxes[0])
        vSeparator_ = new scene::LineElement(&t.vSepKey, &t.yAxes[0]->axlstyle, &t.yAxes[0]->axlstate, this);
    scene::ElementPtrList nameList;
    // All names share one style and one state record, so a restyling reaches the whole diagonal,
    // while each has its own segment key. Without a key array no name is made.
    for (int32_t i = 0; t.nameKeys && i < t.yCount; ++i) {
        auto* name = new scene::TextElement(&t.nameKeys[i], &t.nameStyle, &t.nameState, this);
        if (!name) break;
        names_.push_back(name);
        nameList.Add(name);
    }
    // The axis groups must be filled before the pairs are made, because the pairs are built from
    // their axis lists.
    for (int32_t i = 0; t.xAxes && i < t.xCount; ++i) xGroup_.AddXAxis(t.xAxes[i]);
    for (int32_t i = 0; t.yAxes && i < t.yCount; ++i) yGroup_.AddYAxis(t.yAxes[i]);
    const std::vector<scene::Axis*>& xs = xGroup_.Axes();
    const std::vector<scene::Axis*>& ys = yGroup_.Axes();
    // Pair i joins column axis i with row axis i, which show the same variable. The shorter list
    // sets the number of pairs.
    for (size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
        // The pair gets the address of the name cell and not the string itself, or null when the
        // type block has no name for this index.
        char** nameCell = t.xNames && static_cast<int32_t>(i) < t.xCount ? &t.xNames[i] : nullptr;
        auto* pair = new scene::AxisPairNode(this, xs[i], ys[i], nameCell);
        if (!pair) break;
        pairs_.push_back(pair);
    }
    nameGroup_ = new scene::SelectionGroup(this, nameList);
}

SmatrixAxes::~SmatrixAxes() {
    // Clears a selection within the axes before any part is deleted, so that the chart is not left
    // holding a dead element.
    if (scene::Chart* chart = GetRootChart(); chart && chart->GetSelected() && chart->GetSelected()->IsWithin(this))
        chart->Select(nullptr);
    // The pairs go first, while their axes still exist: the axes belong to xGroup_ and yGroup_,
    // which are destroyed after this body. The name group and the separators may still be null,
    // which delete accepts.
    for (scene::AxisPairNode* p : pairs_) delete p;
    for (scene::TextElement* n : names_) delete n;
    delete nameGroup_;
    delete hSeparator_;
    delete vSeparator_;
}

int16_t SmatrixAxes::Edit() {
    scene::Chart* chart = GetRootChart();
    return chart ? chart->EditAxis() : 0;
}

void SmatrixAxes::GetChildren(scene::ElementPtrList& list) {
    list.Add(&xGroup_);
    list.Add(&yGroup_);
    list.Add(hSeparator_);
    list.Add(vSeparator_);
    list.Add(nameGroup_);
}

}  // namespace charts::scatter
