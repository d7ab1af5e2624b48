// The parts of a category chart by name.
#include "chart_parts.h"

#include "charts/category/boxplot_chart.h"
#include "charts/category/boxplot_plot.h"
#include "charts/category/category_chart.h"
#include "charts/category/category_plot.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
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

}  // namespace

std::string DescribePart(charts::category::CategoryAxisChart& chart, scene::ChartElement* e) {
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
    return leaf + " part";
}

}  // namespace app
