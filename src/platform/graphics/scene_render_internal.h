// Drawing a scene onto a canvas. Internal to platform/graphics.
#pragma once

#include "platform/graphics/scene_walk_internal.h"

namespace gfx::detail {

// Draws every window of the scene in drawing order; with `band`, only what
// falls inside it (device units).
void RenderScene(const Scene& scene, Canvas& canvas, const DeviceRect* band);

}  // namespace gfx::detail
