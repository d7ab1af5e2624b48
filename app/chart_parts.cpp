// The parts of a chart by name, as the pick prints them.
#include "chart_parts.h"

#include "scene/chart.h"
#include "scene/composite_element.h"

namespace app {

namespace {

// The element's class with its number among the parent's parts of that class when there are
// several ("ScatterSubgroupElement 2").
std::string NumberedName(scene::ChartElement* e) {
    const std::string name = e->ClassName();
    auto* parent = dynamic_cast<scene::CompositeElement*>(e->GetParent());
    if (!parent) return name;
    int32_t position = 0, same = 0;
    scene::ElementPtrList children;
    parent->GetChildren(children);
    scene::ElementPtrListIter it(children);
    for (scene::ChartElement* child = it.First(); child; child = it.Next()) {
        if (child->ClassName() != name) continue;
        ++same;
        if (child == e) position = same;
    }
    return same > 1 && position > 0 ? name + " " + std::to_string(position) : name;
}

// The chain of parts from the chart down to the element ("ScatterPlot > ScatterSubgroupElement 2
// > MarkerElement").
std::string PartChain(const scene::Chart& chart, scene::ChartElement* e) {
    std::string chain;
    for (scene::ChartElement* at = e; at && at != &chart; at = at->GetParent())
        chain = chain.empty() ? NumberedName(at) : NumberedName(at) + " > " + chain;
    return chain;
}

}  // namespace

std::string DescribePart(scene::Chart& chart, scene::ChartElement* e) {
    const scene::PartName named = chart.NamePart(*e);
    if (!named.owner) return PartChain(chart, e);
    std::string text = named.owner;
    if (named.number) text += " " + std::to_string(named.number);
    if (!named.part.empty()) text += " " + named.part;
    return text;
}

}  // namespace app
