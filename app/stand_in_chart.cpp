// The stand-in host's chart.
#include "stand_in_chart.h"

#include "chart_render.h"
#include "charts/category/pass_driver.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
#include "scene/element_names.h"
#include "scene/legend.h"
#include "scene/ref_lines.h"
#include "scene/scale_axis.h"
#include "scene/text_element.h"
#include "scene/title_block.h"

namespace app {

// Provides a chart on the fixed render window that owns a value axis, a category axis, a legend
// and an annotation list beside the parts of its base class. CreateParts builds these from the
// context, and the edit methods and DescribePart then work on them. Drawing goes through the
// context and the category passes instead of the part objects. The context comes from the caller;
// the destructor releases its arrays but does not delete the context itself.
StandInChart::StandInChart(render::ChartContextRec* context, int16_t type)
    : Chart(type, kRenderWindowId, context, "pick") {}

// The parts go first, while the context's arrays still exist.
StandInChart::~StandInChart() {
    DestroyOwnParts();
    if (render::ChartContextRec* c = GetContext()) ReleaseChartArrays(*c);
}

// Runs from the destructor and at the start of each CreateParts, so it has to cope with parts not
// yet made as well as with existing ones.
void StandInChart::DestroyOwnParts() {
    DeletePart(valueAxis_);
    DeletePart(categoryAxis_);
    DeletePart(legend_);
    DeletePart(annotations_);
}

void StandInChart::CreateParts() {
    Chart::CreateParts();
    // Drops the parts of an earlier call, so that building again replaces them instead of leaking
    // them.
    DestroyOwnParts();
    render::ChartContextRec* c = GetContext();
    // Without a context the chart keeps only its base parts, since the value axis is built on the
    // context's scaleAxis record.
    if (!c) return;
    valueAxis_ = new scene::ScaleAxis(this, c->scaleAxis, 0, 0);
    categoryAxis_ = new scene::CategoryAxis(this);
    legend_ = new scene::Legend(this);
    annotations_ = new scene::AnnotationList(this);
}

// The base parts come first in the list. A new part made in CreateParts needs an entry here and in
// DestroyOwnParts, or it is neither listed nor deleted.
void StandInChart::GetChildren(scene::ElementPtrList& list) {
    Chart::GetChildren(list);
    list.Add(valueAxis_);
    list.Add(categoryAxis_);
    list.Add(legend_);
    list.Add(annotations_);
}

void StandInChart::Draw() {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    render::SegOpenChart(kRenderWindowId);
    charts::category::PassCategoryPrepareDraw(*c);
    render::SegFinishChart(*c);
}

// Opens the dialog at the index of the selected element and passes the value axis's range, or 0 to
// 0 when there is no axis. Returns 0 without opening anything when there is no annotation list.
int16_t StandInChart::EditAnnotations() {
    if (!annotations_) return 0;
    const float low = valueAxis_ ? valueAxis_->GetScaleMin() : 0.0f;
    const float high = valueAxis_ ? valueAxis_->GetScaleMax() : 0.0f;
    return annotations_->RunDialog(annotations_->IndexOf(GetSelected()), low, high);
}

int16_t StandInChart::EditLegend() { return legend_ ? legend_->EditLegend() : 0; }

namespace {

struct Named {
    const scene::ChartElement* element;
    const char* name;
};

// Compares by identity and returns the first match. Entries with a null element are skipped, so an
// absent part can never match. The names are string literals and outlive the caller's table.
const char* Find(const Named* parts, size_t n, const scene::ChartElement* e) {
    for (size_t i = 0; i < n; ++i)
        if (parts[i].element && parts[i].element == e) return parts[i].name;
    return nullptr;
}

// Tries the axis's single elements first; what matches none is a reference line if it lies within
// that list, and otherwise just "part".
std::string AxisPart(scene::Axis& axis, scene::ChartElement* e) {
    const Named parts[] = {{axis.GetLabelElement(), "labels"},         {axis.GetTitleElement(), "title"},
                           {axis.GetAxisLineElement(), "axis line"},   {axis.GetMajorGridElement(), "major grid"},
                           {axis.GetMinorGridElement(), "minor grid"}, {axis.GetMajorTickElement(), "major ticks"},
                           {axis.GetMinorTickElement(), "minor ticks"}};
    if (const char* name = Find(parts, std::size(parts), e)) return name;
    return e->IsWithin(axis.GetRefLineList()) ? "reference line" : "part";
}

std::string CategoryAxisPart(scene::CategoryAxis& axis, scene::ChartElement* e) {
    const Named parts[] = {{axis.GetLabelElement(), "labels"},      {axis.GetTitleElement(), "title"},
                           {axis.GetAxisLineElement(), "axis line"}, {axis.GetGridElement(), "grid lines"},
                           {axis.GetTickElement(), "tick marks"}};
    if (const char* name = Find(parts, std::size(parts), e)) return name;
    return e->IsWithin(axis.GetRefLineList()) ? "reference line" : "part";
}

}  // namespace

// Goes from exact matches to containment: title and footnote lines, the frames, then the axes,
// legend and annotations, with the class name plus "part" as the last resort. The element must not
// be null, as its class name is taken at once.
std::string DescribePart(StandInChart& chart, scene::ChartElement* e) {
    static const char* const kTitleLines[3] = {"title 1", "title 2", "subtitle"};
    static const char* const kFootnoteLines[2] = {"footnote 1", "footnote 2"};
    const std::string leaf = scene::ElementClassName(*e);
    if (scene::TitleBlock* t = chart.GetTitleBlock())
        for (int i = 0; i < 3; ++i)
            if (t->Line(i) == e) return leaf + " " + kTitleLines[i];
    if (scene::FootnoteBlock* f = chart.GetFootnoteBlock())
        for (int i = 0; i < 2; ++i)
            if (f->Line(i) == e) return leaf + " " + kFootnoteLines[i];
    if (e == chart.GetInnerFrame()) return leaf + " inner frame";
    if (e == chart.GetOuterFrame()) return leaf + " outer frame";
    // The prefix is the axis's class name, not the element's own, so a grid or tick is described
    // as belonging to its axis.
    if (scene::ScaleAxis* axis = chart.GetValueAxis(); axis && e->IsWithin(axis))
        return std::string(scene::ElementClassName(*axis)) + " " + AxisPart(*axis, e);
    if (scene::CategoryAxis* axis = chart.GetCategoryAxis(); axis && e->IsWithin(axis))
        return std::string("CategoryAxis ") + CategoryAxisPart(*axis, e);
    if (scene::Legend* legend = chart.GetLegend(); legend && e->IsWithin(legend))
        return std::string("Legend ") + (e == legend->GetTitleElement() ? "title" : "items");
    if (scene::AnnotationList* list = chart.GetAnnotations(); list && e->IsWithin(list)) {
        // Finds the annotation that the element belongs to, so its frame can be told from the
        // rest; anything but the frame counts as "text".
        scene::Annotation* a = list->At(list->IndexOf(e));
        return std::string("Annotation ") + (a && e == a->GetFrameElement() ? "frame" : "text");
    }
    return leaf + " part";
}

}  // namespace app
