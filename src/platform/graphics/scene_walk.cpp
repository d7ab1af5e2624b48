// The scene of a driver: windows of drawable entries in drawing order.
#include "platform/graphics/scene_walk_internal.h"

#include "platform/graphics/depth_order_internal.h"

#include <algorithm>

namespace gfx::detail {
namespace {

constexpr int kMaxIncludeDepth = 16;

// At least as many entries as the window of `segment` can take: every item of the geometry below
// it, and a place for each segment (a sub-window's entry). Reserved up front, a window's entries
// are written once into memory of their own, not copied from one doubled block to the next.
size_t EntriesAtMost(const Segment& segment, int includeDepth) {
    size_t n = segment.subitems.size();
    for (const auto& g : segment.geometry) n += static_cast<size_t>(std::max(g->count, 1));
    for (const SubItem& item : segment.subitems) {
        if (item.child) {
            n += EntriesAtMost(*item.child, includeDepth);
            continue;
        }
        const Segment* included = FindSegment(item.includeTarget);
        if (included != nullptr && includeDepth < kMaxIncludeDepth) n += EntriesAtMost(*included, includeDepth + 1);
    }
    return n;
}

// Puts the entry at order[k].place at place k, in place: one cycle of the permutation after
// another, each entry moved once.
void Permute(const std::vector<DepthItem>& order, SceneEntry* entries) {
    std::vector<bool> placed(order.size());
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start]) continue;
        const SceneEntry first = entries[start];
        size_t at = start;
        while (order[at].place != start) {
            entries[at] = entries[order[at].place];
            placed[at] = true;
            at = order[at].place;
        }
        entries[at] = first;
        placed[at] = true;
    }
}

}  // namespace

double PointsDepth(const EffectiveState& s, const Point* points, size_t count) {
    if (count == 0) return 0;
    double sum = 0;
    for (const Point* p = points; p != points + count; ++p) sum += ProjectDepth(s, {p->x, p->y, p->z});
    return sum / static_cast<double>(count);
}

Scene::Scene(const Segment& driver, const DeviceInfo& device) : device_(device) {
    std::vector<EffectiveState> chain;
    StateChain(driver.owner, device, &chain);
    // The states above the driver stay alive for the parent links.
    for (const EffectiveState& s : chain) {
        states_.push_back(s);
        if (states_.size() > 1) states_.back().parent = &states_[states_.size() - 2];
    }
    scopes_.emplace_back();
    SceneScope* root = &scopes_.back();
    root->entries.reserve(EntriesAtMost(driver, 0));
    Walk(driver, states_.back(), root, 0);
    for (SceneScope& scope : scopes_) SortHiddenSurfaceRuns(&scope);
}

void Scene::Walk(const Segment& segment, const EffectiveState& parent, SceneScope* scope, int includeDepth) {
    states_.push_back(parent);
    EffectiveState& state = states_.back();
    state.parent = &parent;
    ApplyLocal(state, segment, device_);
    SceneScope* target = scope;
    if (scope->state == nullptr) {
        // The driver's own window.
        scope->state = &state;
        scope->rect = state.window;
    } else if (state.opensWindow) {
        scopes_.emplace_back();
        target = &scopes_.back();
        target->state = &state;
        target->rect = state.window;
        target->subWindow = true;
        target->entries.reserve(EntriesAtMost(segment, includeDepth));
        SceneEntry entry;
        entry.window = target;
        entry.state = &state;
        scope->entries.push_back(entry);
    }
    for (const auto& g : segment.geometry) {
        SceneEntry entry;
        entry.geometry = g.get();
        entry.state = &state;
        if (!state.hiddenSurfaces) {
            target->entries.push_back(entry);
            continue;
        }
        const size_t per = g->PointsPerItem();
        for (int32_t i = 0; i < g->count; ++i) {
            if (g->count > 1) entry.item = i;
            entry.depth = PointsDepth(state, g->ItemPoints(i), per);
            target->entries.push_back(entry);
        }
    }
    for (const SubItem& item : segment.subitems) {
        if (item.child) {
            Walk(*item.child, state, target, includeDepth);
            continue;
        }
        const Segment* included = FindSegment(item.includeTarget);
        if (included != nullptr && includeDepth < kMaxIncludeDepth) Walk(*included, state, target, includeDepth + 1);
    }
}

void Scene::SortHiddenSurfaceRuns(SceneScope* scope) {
    auto& entries = scope->entries;
    auto sorted = [](const SceneEntry& e) { return e.geometry != nullptr && e.state->hiddenSurfaces; };
    std::vector<DepthItem> order;
    size_t i = 0;
    while (i < entries.size()) {
        if (!sorted(entries[i])) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < entries.size() && sorted(entries[j])) ++j;
        // Furthest first, equal depths in tree order (an item without a depth counts as the
        // furthest).
        order.clear();
        order.reserve(j - i);
        for (size_t k = i; k < j; ++k) order.push_back(DepthItemOf(entries[k].depth, k - i));
        OrderFurthestFirst(&order);
        Permute(order, entries.data() + i);
        i = j;
    }
}

}  // namespace gfx::detail
