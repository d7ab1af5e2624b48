// The 3-D bars' series axis and frame.
#include "charts/category/bar3d_parts_internal.h"

#include "charts/category/bar3d_chart.h"
#include "scene/chart.h"
#include "scene/plot_dialog_requests.h"

namespace charts::category {

namespace {

// Puts selectable scene elements over the render records of a 3-D bar chart. The frame's
// constructor gives each line and fill element the addresses of keys, styles and states inside
// those records. Spacing calls go straight to the chart's type block. The two dialogs work on a
// request filled from the chart, and write it back and redraw only once the dialog is accepted.
constexpr int32_t kSpacingCount = 5;

}  // namespace

Bar3dLabelList::Bar3dLabelList(scene::ChartElement* parent, render::CategoryAxisRec* record)
    : CategoryAxis(parent, record, 1, 1) {}

// SplitSeries also fills a second list, which is dropped here. Without a root chart the caller's
// list stays as it came.
void Bar3dLabelList::ShownItems(scene::DataItemList& shown) {
    scene::Chart* chart = GetRootChart();
    if (!chart) return;
    scene::DataItemList rest;
    chart->SplitSeries(shown, rest);
}

Bar3dFrame::Bar3dFrame(Bar3dChart& chart) : CompositeElement(&chart), chart_(chart) {
    render::ChartContextRec& c = *chart.GetContext();
    // The lines belong to the frame (a member asks its parent for what it lacks), the group only
    // picks and styles them as one.
    axisLines_ = new scene::SelectionGroup(this);
    if (render::ScaleAxisRec* v = c.scaleAxis) {
        axisLines_->Add(new scene::LineElement(&v->axlsid, &v->axlstyle, &v->axlstate, this));
        // The floor axes bring only their own line key; style and state are the value axis's, so
        // the lines share one look. Without a value axis the group stays empty.
        for (render::CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9})
            if (a) axisLines_->Add(new scene::LineElement(&a->axlsid, &v->axlstyle, &v->axlstate, this));
    }
    render::Bar3dTypeBlockRec& b = chart.Block();
    render::Bar3dFaceGroupRec* groups[3] = {&b.bottomTop, &b.frontBack, &b.sides};
    // The bottom/top key count sets the length of all three lists. A group with fewer keys or
    // styles gets null pointers instead of fewer elements, so an index means the same series in
    // each list: with counts 4 and 3, element 3 of the shorter group has a null key.
    for (int32_t i = 0; i < b.bottomTop.keyCount; ++i) {
        for (int g = 0; g < 3; ++g) {
            render::Bar3dFaceGroupRec& f = *groups[g];
            int32_t* key = f.keys && i < f.keyCount ? &f.keys[i] : nullptr;
            render::StyleItemRec* style = f.styles && i < f.styleCount ? &f.styles[i] : nullptr;
            faces_[g].push_back(new scene::FillElement(key, style, &f.state, this));
        }
    }
}

Bar3dFrame::~Bar3dFrame() {
    // The group must still exist to delete its lines, so it goes after them.
    if (axisLines_) axisLines_->DeleteMembers();
    delete axisLines_;
    for (auto& list : faces_)
        for (scene::FillElement* face : list) delete face;
}

const std::vector<scene::FillElement*>& Bar3dFrame::Faces(int32_t group) const {
    // Groups count from 1, so 3 gives list 2; a number outside 1 to 3 falls back to the first
    // list.
    return faces_[group >= 1 && group <= 3 ? group - 1 : 0];
}

void Bar3dFrame::GetChildren(scene::ElementPtrList& list) {
    list.Add(axisLines_);
    for (const auto& faces : faces_)
        for (scene::FillElement* face : faces) list.Add(face);
}

int32_t Bar3dFrame::GetSpacing(int32_t index) const { return Bar3dGetSpacing(chart_.Block(), index); }

void Bar3dFrame::SetSpacing(int32_t index, int32_t value) { Bar3dSetSpacing(chart_.Block(), index, value); }

void Bar3dFrame::GetAxisLineStyle(scene::StyleRec& out) {
    if (axisLines_) axisLines_->GetStyle(out);
}

void Bar3dFrame::SetAxisLineStyle(const scene::StyleRec& style) {
    if (axisLines_) axisLines_->SetStyle(style);
}

int16_t Bar3dFrame::EditPlotOptions() {
    scene::Bar3dOptionsRequest request(GetChartWindow());
    // The dialog value is the inverse of the cube type: type 0 shows as 1 and is stored back as 0.
    request.value = chart_.GetCubeType() == 0 ? 1 : 0;
    if (scene::RunDialog(request) == 0) return 1;
    // The cube-type edit marks the chart changed (SetCubeType), so that it is kept on closing.
    chart_.SetCubeType(request.value == 1 ? 0 : 1);
    RedrawRoot();
    return 1;
}

int16_t Bar3dFrame::EditSpacing() {
    scene::Bar3dSpacingRequest request(GetChartWindow());
    // Request slots count from 0 and spacing values from 1, so slot 4 carries value 5, the gap.
    for (int32_t i = 0; i < kSpacingCount; ++i) request.values[size_t(i)] = static_cast<int16_t>(GetSpacing(i + 1));
    if (scene::RunDialog(request) != 1) return 1;
    chart_.SetChanged();
    for (int32_t i = 0; i < kSpacingCount; ++i) SetSpacing(i + 1, request.values[size_t(i)]);
    RedrawRoot();
    return 1;
}

void Bar3dFrame::ApplyStyleDefaults(const scene::StyleDefaultsRec& defaults) {
    if (defaults.useColours != 0)
        Bar3dCycleColors(chart_.Block());
    else
        Bar3dCyclePatterns(chart_.Block());
}

}  // namespace charts::category
