// Leaf elements: restyling, the handle highlight and the handle size step.
#include "scene/leaf_element.h"

#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/option_string.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "render/style_apply.h"
#include "util/settings.h"

namespace scene {

namespace {

// Works on one element's drawn segment, reached through the key that Key() reads from a cell.
// IsKey rejects 0 and -1, which makes it both the guard before a segment is opened and the end of
// the climb from owner to owner in FindByKey and WindowColourAround. The gfx calls after a
// SegmentScope act on the segment it opened, so their order matters. HighlightHandles sets the
// visibility and colour of the handles, while SizeHandles separately sets marker sizes in the same
// subtree.
bool IsKey(int32_t key) { return key != 0 && key != -1; }

// Whether one item of a visibility string has the value "on".
bool HasItemOn(const std::string& options) {
    for (const std::string& item : gfx::SplitTopLevel(options, ',')) {
        std::string value;
        if (gfx::ParseStringField(item, '=', -1, &value) && gfx::EqualsNoCase(value, "on")) return true;
    }
    return false;
}

// The window colour index of the nearest segment at or above the key that sets a window; 0 when
// none does.
int32_t WindowColourAround(int32_t key) {
    for (int32_t k = key; IsKey(k); k = gfx::OwnerOf(k)) {
        gfx::SegmentScope open(k);
        if (!gfx::IsSetLocally("windows")) continue;
        int32_t index = 0;
        // A failed query gives 0, the same answer as finding no window at all.
        if (!gfx::ShowNetColorIndex("windows", &index)) index = 0;
        return index;
    }
    return 0;
}

// The size setting of a weight choice.
float HandleSizeOfWeight(int16_t weight) {
    // Any weight other than 0, 1 or 2 takes the last setting, a negative one included.
    switch (weight) {
        case 0: return util::EnvFloatSetting("m1", 2.0f);
        case 1: return util::EnvFloatSetting("m2", 4.0f);
        case 2: return util::EnvFloatSetting("m3", 7.0f);
        default: return util::EnvFloatSetting("m4", 10.0f);
    }
}

}  // namespace

void LeafElement::EraseSegment() {
    if (!keyCell_ || *keyCell_ == 0) return;
    gfx::DeleteByKey(*keyCell_);
    *keyCell_ = 0;
}

ChartElement* LeafElement::FindByKey(int32_t key) {
    const int32_t own = Key();
    if (own == 0) return nullptr;
    for (int32_t k = key; IsKey(k); k = gfx::OwnerOf(k))
        if (k == own) return this;
    return nullptr;
}

int16_t LeafElement::SetSelected(int16_t flag) { return HighlightHandles(flag); }

void LeafElement::CopySegmentTo(const char* path) {
    if (!IsKey(Key())) return;
    const std::string full = gfx::FullPathOf(Key());
    if (path && *path) {
        gfx::SegmentScope target{std::string_view(path)};
        gfx::MoveSegment(full, "./*");
        return;
    }
    gfx::MoveSegment(full, "./*");
}

void LeafElement::Restyle() const {
    if (!style_ || !IsKey(Key())) return;
    gfx::SegmentScope open(Key());
    render::StyleApply(*style_);
}

int16_t LeafElement::HighlightHandles(int16_t flag) const {
    const int32_t key = Key();
    if (!IsKey(key)) return 0;
    int16_t answer = 0;
    gfx::SegmentScope element(key);
    gfx::BeginSegmentSearch(".../markers");
    std::string path;
    while (gfx::FindSegmentMatch(&path)) {
        answer = 1;
        // The answer is already 1 here, so a matching segment counts even when nothing in its net
        // visibility is on and it is left alone.
        if (!HasItemOn(gfx::ShowNetVisibilityOf(path))) continue;
        const int32_t windowIndex = WindowColourAround(key);
        gfx::SegmentScope handles{std::string_view(path)};
        // The handles never get the window's own index: window 1 gives 0, while 0 or 5 gives 1.
        gfx::SetColorByIndex("geometry", windowIndex == 1 ? 0 : 1);
        gfx::SetVisibility(flag == 1 ? "markers=on" : "markers=off");
    }
    gfx::EndSegmentSearch();
    return answer;
}

void LeafElement::SizeHandles(float factor) {
    if (!IsKey(Key())) return;
    // With the default settings, weight 2 and factor 0.25 give 0.25 * 7 = 1.75.
    const float size = factor * HandleSizeOfWeight(GetLineWeight());
    std::vector<std::string> pending{gfx::FullPathOf(Key())};
    while (!pending.empty()) {
        const std::string path = pending.back();
        pending.pop_back();
        gfx::SegmentScope open{std::string_view(path)};
        if (gfx::IsSetLocally("marker size")) gfx::SetMarkerSize(size);
        // The children are collected and the search ended before the next segment opens, so
        // searches of different levels never nest.
        gfx::BeginSegmentSearch("*");
        std::string child;
        while (gfx::FindSegmentMatch(&child)) pending.push_back(child);
        gfx::EndSegmentSearch();
    }
}

}  // namespace scene
