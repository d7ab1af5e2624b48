// The scene of a driver: its segment tree walked into windows (scopes) of
// drawable entries in drawing order, for rendering and picking alike.
// Internal to platform/graphics.
//
// Within a window, with hidden surfaces off, geometry is drawn in tree order
// (a segment's geometry, then its sub-segments and includes in their order);
// where hidden surfaces are on, each run of such geometry is sorted by depth,
// the furthest first. A sub-window is drawn at its place in that order, over
// what came before it.
#pragma once

#include "platform/graphics/scene_state_internal.h"

#include <deque>
#include <vector>

namespace gfx::detail {

struct SceneScope;

struct SceneEntry {
    const Geometry* geometry = nullptr;  // a geometry, or
    SceneScope* window = nullptr;        // a sub-window
    const EffectiveState* state = nullptr;
    double depth = 0;
    // One item of the geometry's run (where hidden surfaces sort each item by its own depth),
    // or -1 for all its items in their order.
    int32_t item = -1;

    // The items the entry draws: [first, end).
    int32_t first() const { return item < 0 ? 0 : item; }
    int32_t end() const { return item < 0 ? geometry->count : item + 1; }
};

struct SceneScope {
    const EffectiveState* state = nullptr;  // of the segment that opens the window
    DeviceRect rect;
    bool subWindow = false;  // false for the driver's own window
    std::vector<SceneEntry> entries;
};

class Scene {
public:
    // The scene of the tree below (and including) `driver`, on `device`.
    Scene(const Segment& driver, const DeviceInfo& device);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const SceneScope& root() const { return scopes_.front(); }
    const DeviceInfo& device() const { return device_; }

private:
    void Walk(const Segment& segment, const EffectiveState& parent, SceneScope* scope, int includeDepth);
    static void SortHiddenSurfaceRuns(SceneScope* scope);

    DeviceInfo device_;
    std::deque<EffectiveState> states_;
    std::deque<SceneScope> scopes_;
};

// The depth of points: their mean depth.
double PointsDepth(const EffectiveState& s, const Point* points, size_t count);

}  // namespace gfx::detail
