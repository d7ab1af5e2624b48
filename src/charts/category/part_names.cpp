// The names the category charts, their plots and the 3-D bars give their parts in reports.
#include "charts/category/bar3d_chart.h"
#include "charts/category/bar3d_parts_internal.h"
#include "charts/category/boxplot_chart_internal.h"
#include "charts/category/boxplot_plot_internal.h"
#include "charts/category/category_axis_chart_internal.h"
#include "charts/category/category_chart.h"
#include "charts/category/category_plot_internal.h"
#include "charts/category/series_elements_internal.h"
#include "scene/annotations.h"
#include "scene/category_axis.h"
#include "scene/leaf_element.h"
#include "scene/legend.h"
#include "scene/part_names.h"
#include "scene/scale_axis.h"
#include "scene/text_element.h"

namespace charts::category {

using scene::NamedElement;
using scene::NameAmong;
using scene::PartName;

namespace {

// A part within one of an owner's numbered children (a series, a box): the child's own name for
// it, else the child itself, with the child's number.
PartName NumberedChildPart(const scene::ChartElement& child, int32_t number, const scene::ChartElement& part) {
    PartName named = child.NamePart(part);
    if (!named.owner) named.owner = child.ClassName();
    named.number = number;
    return named;
}

}  // namespace

// The frames, then the axes, the legend and the annotations, each naming all that is within it.
PartName CategoryAxisChart::NamePart(const scene::ChartElement& part) const {
    if (PartName named = Chart::NamePart(part); named.owner) return named;
    const NamedElement frames[] = {{GetInnerFrame(), "inner frame"}, {GetOuterFrame(), "outer frame"}};
    if (const char* name = NameAmong(frames, part)) return {part.ClassName(), 0, name};
    const scene::ChartElement* const owners[] = {scaleAxis_, categoryAxis_, legend_, annotations_};
    for (const scene::ChartElement* owner : owners)
        if (owner && part.IsWithin(owner)) return owner->NamePart(part);
    return {};
}

PartName CategoryChart::NamePart(const scene::ChartElement& part) const {
    if (PartName named = CategoryAxisChart::NamePart(part); named.owner) return named;
    if (plot_ && part.IsWithin(plot_)) return plot_->NamePart(part);
    return {};
}

PartName BoxplotChart::NamePart(const scene::ChartElement& part) const {
    if (PartName named = CategoryAxisChart::NamePart(part); named.owner) return named;
    const BoxplotPlot* plot = GetPlot();
    if (plot && part.IsWithin(plot)) return plot->NamePart(part);
    return {};
}

// The plot's own parts, a series by its number ("BarSeriesElement 1 bar group"), else "plot".
PartName CategoryPlot::NamePart(const scene::ChartElement& part) const {
    const NamedElement own[] = {{originLine_, "origin line"},       {originFace_, "origin face"},
                                {dropLines_, "drop lines"},         {projectionLine_, "projection line"},
                                {GetValueLabelText(), "value labels"}, {GetValueLabelBox(), "value label box"},
                                {GetDropShadow(), "drop shadow"}};
    if (const char* name = NameAmong(own, part)) return {ClassName(), 0, name};
    for (int32_t i = 0; i < SeriesCount(); ++i) {
        const StyledPlotElement* series = SeriesAt(i);
        if (part.IsWithin(series)) return NumberedChildPart(*series, i + 1, part);
    }
    return {ClassName(), 0, "plot"};
}

PartName BarSeriesElement::NamePart(const scene::ChartElement& part) const {
    const NamedElement parts[] = {{bars_, "bar group"}, {side_, "side face"}, {top_, "top face"}};
    if (const char* name = NameAmong(parts, part)) return {ClassName(), 0, name};
    return {};
}

// The plot's own groups (each naming all within it), a box by its number, else "plot".
PartName BoxplotPlot::NamePart(const scene::ChartElement& part) const {
    const NamedElement own[] = {{extremes_, "extreme markers"},
                                {outliers_, "outlier markers"},
                                {labels_, "outlier labels"},
                                {counts_, "category counts"}};
    for (const NamedElement& n : own)
        if (n.element && part.IsWithin(n.element)) return {ClassName(), 0, n.name};
    for (int32_t i = 0; i < BoxCount(); ++i) {
        const BoxplotBox* box = BoxAt(i);
        if (part.IsWithin(box)) return NumberedChildPart(*box, i + 1, part);
    }
    return {ClassName(), 0, "plot"};
}

PartName BoxplotBox::NamePart(const scene::ChartElement& part) const {
    const NamedElement parts[] = {{box_, "box group"}, {median_, "median group"}, {whisker_, "whisker group"}};
    if (const char* name = NameAmong(parts, part)) return {ClassName(), 0, name};
    return {};
}

}  // namespace charts::category

namespace charts::category {

using scene::PartName;

PartName Bar3dChart::NamePart(const scene::ChartElement& part) const {
    if (PartName named = Chart::NamePart(part); named.owner) return named;
    if (frame_ && part.IsWithin(frame_)) return frame_->NamePart(part);
    return {};
}

// Only its own children: the axis lines' group and each face ("side faces 2").
PartName Bar3dFrame::NamePart(const scene::ChartElement& part) const {
    static const char* const kGroups[3] = {"top faces", "front faces", "side faces"};
    if (part.GetParent() != this) return {};
    if (part.IsWithin(axisLines_)) return {ClassName(), 0, "axis lines"};
    for (int32_t group = 0; group < 3; ++group)
        for (size_t i = 0; i < faces_[group].size(); ++i)
            if (faces_[group][i] == &part) return {ClassName(), 0, std::string(kGroups[group]) + " " + std::to_string(i + 1)};
    return {};
}

}  // namespace charts::category
