// The window drivers' part of the update. Internal to platform/graphics.
#pragma once

#include "platform/graphics/driver_state.h"
#include "platform/graphics/segment_store.h"

namespace gfx::detail {

// Binds every driver segment whose options name an existing toolkit window (at its client size)
// and marks the bindings of the others for pruning.
void SyncWindowBindings();
// Draws the driver's tree into its window's picture buffer.
bool RenderWindowDriver(const Segment& segment, DriverBinding& binding);

}  // namespace gfx::detail
