// The class names of scene elements.
#include "scene/element_names.h"

#include "scene/annotations.h"
#include "scene/axis_pair_node.h"
#include "scene/category_axis.h"
#include "scene/chart.h"
#include "scene/legend.h"
#include "scene/ref_lines.h"
#include "scene/scale_axis.h"
#include "scene/leaf_element.h"
#include "scene/text_element.h"
#include "scene/title_block.h"

namespace scene {

namespace {

// ElementClassName tries one class after another through this cast and returns the name of the
// first match. Since dynamic_cast also succeeds for base classes, a derived class has to be tested
// before its bases: FrameElement comes before WindowElement, or a frame would be reported as a
// window.
template <class T>
bool Is(const ChartElement& e) {
    return dynamic_cast<const T*>(&e) != nullptr;
}

}  // namespace

// The names are string literals, so the result stays valid for the whole run and must not be
// freed.
const char* ElementClassName(const ChartElement& e) {
    if (Is<TextElement3d>(e)) return "TextElement3d";
    if (Is<TextElement>(e)) return "TextElement";
    if (Is<FrameElement>(e)) return "FrameElement";
    if (Is<RefLineLine>(e)) return "RefLineLine";
    if (Is<WindowElement>(e)) return "WindowElement";
    if (Is<MarkerElement>(e)) return "MarkerElement";
    if (Is<FillElement>(e)) return "FillElement";
    if (Is<LineElement>(e)) return "LineElement";
    if (Is<LeafElement>(e)) return "LeafElement";
    if (Is<TitleBlock>(e)) return "TitleBlock";
    if (Is<ScaleAxisKind1>(e)) return "ScaleAxisKind1";
    if (Is<ScaleAxis>(e)) return "ScaleAxis";
    if (Is<ScaleAxis2Kind1>(e)) return "ScaleAxis2Kind1";
    if (Is<ScaleAxis2>(e)) return "ScaleAxis2";
    if (Is<Axis>(e)) return "Axis";
    if (Is<CategoryAxis>(e)) return "CategoryAxis";
    if (Is<AxisPairNode>(e)) return "AxisPairNode";
    if (Is<RefLineList>(e)) return "RefLineList";
    if (Is<RefLine>(e)) return "RefLine";
    if (Is<Legend>(e)) return "Legend";
    if (Is<AnnotationList>(e)) return "AnnotationList";
    if (Is<Annotation>(e)) return "Annotation";
    if (Is<FootnoteBlock>(e)) return "FootnoteBlock";
    if (Is<SelectionGroup>(e)) return "SelectionGroup";
    if (Is<LineMarkerStyle>(e)) return "LineMarkerStyle";
    if (Is<Chart>(e)) return "Chart";
    // Reached only when no test above matched; a new class derived from this one needs its own
    // test higher up to be named.
    if (Is<CompositeElement>(e)) return "CompositeElement";
    return "ChartElement";
}

}  // namespace scene
