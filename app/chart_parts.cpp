// The parts of a chart by name.
#include "chart_parts.h"


#include "charts/category/boxplot_chart.h"
#include "charts/category/boxplot_plot.h"
#include "charts/category/category_chart.h"
#include "charts/category/category_plot.h"
#include "charts/category/category_plots.h"
#include "charts/pie/pie_plot.h"
#include "charts/scatter/hist_plot.h"
#include "charts/scatter/scatter_plot.h"
#include "charts/scatter/smatrix_axes.h"
#include "charts/category/bar3d_parts.h"
#include "charts/scatter/scatter3d_chart.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
#include "scene/chart.h"
#include "scene/composite_element.h"
#include "scene/element_names.h"
#include "scene/legend.h"
#include "scene/ref_lines.h"
#include "scene/scale_axis.h"
#include "scene/text_element.h"
#include "scene/title_block.h"

namespace app {

namespace {

struct Named {
    const scene::ChartElement* element;
    const char* name;
};

const char* Find(const Named* parts, size_t n, const scene::ChartElement* e) {
    for (size_t i = 0; i < n; ++i)
        if (parts[i].element && parts[i].element == e) return parts[i].name;
    return nullptr;
}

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

// A series element by its part ("BarSeriesElement bar group"), or the plot's own parts.
std::string PlotPart(charts::category::CategoryPlot& plot, scene::ChartElement* e) {
    const Named own[] = {{plot.GetOriginLine(), "origin line"},          {plot.GetOriginFace(), "origin face"},
                         {plot.GetDropLines(), "drop lines"},            {plot.GetProjectionLine(), "projection line"},
                         {plot.GetValueLabelText(), "value labels"},     {plot.GetValueLabelBox(), "value label box"},
                         {plot.GetDropShadow(), "drop shadow"}};
    if (const char* name = Find(own, std::size(own), e)) return std::string("CategoryPlot ") + name;
    for (int32_t i = 0; i < plot.SeriesCount(); ++i) {
        charts::category::StyledPlotElement* series = plot.SeriesAt(i);
        if (!e->IsWithin(series)) continue;
        static const char* const kClasses[6] = {"LineSeriesElement",         "BarSeriesElement",
                                                "LineSeriesElement2425",     "FilledMarkedSeriesElement",
                                                "MarkedSeriesElement",       "AreaSeriesElement"};
        const int16_t kind = series->GetSeriesKind();
        const std::string name =
            std::string(kind >= 0 && kind < 6 ? kClasses[kind] : "StyledPlotElement") + " " + std::to_string(i + 1);
        if (auto* bars = dynamic_cast<charts::category::BarSeriesElement*>(series)) {
            const Named parts[] = {{bars->GetBarGroup(), "bar group"}, {bars->GetSideFace(), "side face"},
                                   {bars->GetTopFace(), "top face"}};
            if (const char* part = Find(parts, std::size(parts), e)) return name + " " + part;
        }
        return name;
    }
    return "CategoryPlot plot";
}

// A box's group ("BoxplotBox 2 median group"), or the plot's own groups.
std::string BoxplotPart(charts::category::BoxplotPlot& plot, scene::ChartElement* e) {
    const Named own[] = {{plot.GetExtremeMarkers(), "extreme markers"}, {plot.GetOutlierMarkers(), "outlier markers"},
                         {plot.GetOutlierLabelText(), "outlier labels"}, {plot.GetCountText(), "category counts"}};
    for (const Named& n : own)
        if (n.element && e->IsWithin(n.element)) return std::string("BoxplotPlot ") + n.name;
    for (int32_t i = 0; i < plot.BoxCount(); ++i) {
        charts::category::BoxplotBox* box = plot.BoxAt(i);
        if (!e->IsWithin(box)) continue;
        const Named parts[] = {{box->GetBoxGroup(), "box group"}, {box->GetMedianGroup(), "median group"},
                               {box->GetWhiskerGroup(), "whisker group"}};
        const std::string name = "BoxplotBox " + std::to_string(i + 1);
        if (const char* part = Find(parts, std::size(parts), e)) return name + " " + part;
        return name;
    }
    return "BoxplotPlot plot";
}

template <class T>
bool Is(const scene::ChartElement& e) {
    return dynamic_cast<const T*>(&e) != nullptr;
}

// The class of an element, the chart families' own classes included.
const char* ClassName(const scene::ChartElement& e) {
    using namespace charts;
    if (Is<category::BarSeriesElement>(e)) return "BarSeriesElement";
    if (Is<category::LineSeriesElement2425>(e)) return "LineSeriesElement2425";
    if (Is<category::LineSeriesElement>(e)) return "LineSeriesElement";
    if (Is<category::FilledMarkedSeriesElement>(e)) return "FilledMarkedSeriesElement";
    if (Is<category::MarkedSeriesElement>(e)) return "MarkedSeriesElement";
    if (Is<category::AreaSeriesElement>(e)) return "AreaSeriesElement";
    if (Is<category::Type3Plot>(e)) return "Type3Plot";
    if (Is<category::Type9Plot>(e)) return "Type9Plot";
    if (Is<category::Type2425Plot>(e)) return "Type2425Plot";
    if (Is<category::CategoryPlot>(e)) return "CategoryPlot";
    if (Is<category::BoxplotBox>(e)) return "BoxplotBox";
    if (Is<category::BoxplotPlot>(e)) return "BoxplotPlot";
    if (Is<pie::PieSector>(e)) return "PieSector";
    if (Is<pie::PiePlot>(e)) return "PiePlot";
    if (Is<scatter::ScatterSubgroupElement>(e)) return "ScatterSubgroupElement";
    if (Is<scatter::ScatterPlot>(e)) return "ScatterPlot";
    if (Is<scatter::HistBarsElement>(e)) return "HistBarsElement";
    if (Is<scatter::HistIntervalAxis>(e)) return "HistIntervalAxis";
    if (Is<scatter::HistPlot>(e)) return "HistPlot";
    if (Is<scatter::SmatrixAxisGroup>(e)) return "SmatrixAxisGroup";
    if (Is<scatter::SmatrixAxes>(e)) return "SmatrixAxes";
    if (Is<threed::Bar3dLabelList>(e)) return "Bar3dLabelList";
    if (Is<threed::Bar3dFrame>(e)) return "Bar3dFrame";
    if (Is<threed::Scatter3dGroup>(e)) return "Scatter3dGroup";
    if (Is<threed::Scatter3dPlot>(e)) return "Scatter3dPlot";
    return scene::ElementClassName(e);
}

// The element's class with its number among the parent's parts of that class when there are
// several ("ScatterSubgroupElement 2").
std::string NumberedName(scene::ChartElement* e) {
    const std::string name = ClassName(*e);
    auto* parent = dynamic_cast<scene::CompositeElement*>(e->GetParent());
    if (!parent) return name;
    int32_t position = 0, same = 0;
    scene::ElementPtrList children;
    parent->GetChildren(children);
    scene::ElementPtrListIter it(children);
    for (scene::ChartElement* child = it.First(); child; child = it.Next()) {
        if (ClassName(*child) != name) continue;
        ++same;
        if (child == e) position = same;
    }
    return same > 1 && position > 0 ? name + " " + std::to_string(position) : name;
}

// A face of the 3-D bars ("Bar3dFrame side faces 2"): its group and series.
std::string Bar3dFacePart(charts::threed::Bar3dFrame& frame, scene::ChartElement* e) {
    static const char* const kGroups[3] = {"top faces", "front faces", "side faces"};
    if (e->IsWithin(frame.AxisLines())) return "Bar3dFrame axis lines";
    for (int32_t group = 1; group <= 3; ++group) {
        const std::vector<scene::FillElement*>& faces = frame.Faces(group);
        for (size_t i = 0; i < faces.size(); ++i)
            if (faces[i] == e) return std::string("Bar3dFrame ") + kGroups[group - 1] + " " + std::to_string(i + 1);
    }
    return "";
}

// The chain of parts from the chart down to the element ("ScatterPlot > ScatterSubgroupElement 2
// > MarkerElement").
std::string PartChain(const scene::Chart& chart, scene::ChartElement* e) {
    if (auto* frame = dynamic_cast<charts::threed::Bar3dFrame*>(e->GetParent()))
        if (std::string face = Bar3dFacePart(*frame, e); !face.empty()) return face;
    std::string chain;
    for (scene::ChartElement* at = e; at && at != &chart; at = at->GetParent())
        chain = chain.empty() ? NumberedName(at) : NumberedName(at) + " > " + chain;
    return chain;
}

// Title and footnote lines, which every chart has.
const char* TitleLineName(const scene::Chart& chart, const scene::ChartElement* e) {
    static const char* const kTitleLines[3] = {"title 1", "title 2", "subtitle"};
    static const char* const kFootnoteLines[2] = {"footnote 1", "footnote 2"};
    if (scene::TitleBlock* t = chart.GetTitleBlock())
        for (int i = 0; i < 3; ++i)
            if (t->Line(i) == e) return kTitleLines[i];
    if (scene::FootnoteBlock* f = chart.GetFootnoteBlock())
        for (int i = 0; i < 2; ++i)
            if (f->Line(i) == e) return kFootnoteLines[i];
    return nullptr;
}

}  // namespace

std::string DescribePart(charts::category::CategoryAxisChart& chart, scene::ChartElement* e) {
    const std::string leaf = scene::ElementClassName(*e);
    if (const char* line = TitleLineName(chart, e)) return leaf + " " + line;
    if (e == chart.GetInnerFrame()) return leaf + " inner frame";
    if (e == chart.GetOuterFrame()) return leaf + " outer frame";
    if (scene::ScaleAxis* axis = chart.GetScaleAxis(); axis && e->IsWithin(axis))
        return std::string(scene::ElementClassName(*axis)) + " " + AxisPart(*axis, e);
    if (scene::CategoryAxis* axis = chart.GetCategoryAxis(); axis && e->IsWithin(axis))
        return std::string("CategoryAxis ") + CategoryAxisPart(*axis, e);
    if (scene::Legend* legend = chart.GetLegend(); legend && e->IsWithin(legend))
        return std::string("Legend ") + (e == legend->GetTitleElement() ? "title" : "items");
    if (scene::AnnotationList* list = chart.GetAnnotations(); list && e->IsWithin(list)) {
        scene::Annotation* a = list->At(list->IndexOf(e));
        return std::string("Annotation ") + (a && e == a->GetFrameElement() ? "frame" : "text");
    }
    if (auto* category = dynamic_cast<charts::category::CategoryChart*>(&chart))
        if (charts::category::CategoryPlot* plot = category->GetPlot(); plot && e->IsWithin(plot))
            return PlotPart(*plot, e);
    if (auto* boxplot = dynamic_cast<charts::category::BoxplotChart*>(&chart))
        if (charts::category::BoxplotPlot* plot = boxplot->GetPlot(); plot && e->IsWithin(plot))
            return BoxplotPart(*plot, e);
    return PartChain(chart, e);
}

std::string DescribePart(scene::Chart& chart, scene::ChartElement* e) {
    if (auto* axisChart = dynamic_cast<charts::category::CategoryAxisChart*>(&chart)) return DescribePart(*axisChart, e);
    if (const char* line = TitleLineName(chart, e)) return std::string(scene::ElementClassName(*e)) + " " + line;
    return PartChain(chart, e);
}

}  // namespace app
