// Elements that contain other elements: the recursive forms of the tree-wide operations.
#include "scene/composite_element.h"

namespace scene {

void CompositeElement::EraseSegment() {
    ForEachChild([](ChartElement& c) { c.EraseSegment(); });
}

// Each child searches its own subtree through the same virtual call, so the search is depth first
// and stops at the first owner found. The composite itself is not tested here.
ChartElement* CompositeElement::FindByKey(int32_t key) {
    // The temporary list owns no element, so its destruction on return leaves the children alive.
    ElementPtrList children;
    GetChildren(children);
    ElementPtrListIter it(children);
    for (ChartElement* child = it.First(); child; child = it.Next())
        if (ChartElement* owner = child->FindByKey(key)) return owner;
    return nullptr;
}

// Answers 1 whatever the children answered, even when there are none.
int16_t CompositeElement::SetMarkerSymbolAll(int16_t code) {
    ForEachChild([code](ChartElement& c) { c.SetMarkerSymbolAll(code); });
    return 1;
}

int16_t CompositeElement::SetMarkerSizeAll(int16_t code) {
    ForEachChild([code](ChartElement& c) { c.SetMarkerSizeAll(code); });
    return 1;
}

int16_t CompositeElement::SetMarkersShownAll(int16_t flag) {
    // One child answering 1 is enough, but later children are still called; with no children the
    // answer stays 0.
    int16_t any = 0;
    ForEachChild([flag, &any](ChartElement& c) {
        if (c.SetMarkersShownAll(flag) == 1) any = 1;
    });
    return any;
}

void CompositeElement::RemapFont(const ChartHeaderExchangeRec& record) {
    ForEachChild([&record](ChartElement& c) { c.RemapFont(record); });
}

void CompositeElement::ApplyStyleDefaults(const StyleDefaultsRec& defaults) {
    ForEachChild([&defaults](ChartElement& c) { c.ApplyStyleDefaults(defaults); });
}

void CompositeElement::CopySegmentTo(const char* path) {
    ForEachChild([path](ChartElement& c) { c.CopySegmentTo(path); });
}

void CompositeElement::SetMonochrome() {
    ForEachChild([](ChartElement& c) { c.SetMonochrome(); });
}

// Leaves the list empty, so unless a class overrides this, FindByKey above finds nothing and
// answers null.
void CompositeElement::GetChildren(ElementPtrList& /*list*/) {}

}  // namespace scene
