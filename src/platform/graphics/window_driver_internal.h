// The window drivers' part of the update. Internal to platform/graphics.
#pragma once

#include "platform/graphics/driver_state_internal.h"
#include "platform/graphics/scene_state_internal.h"
#include "platform/graphics/segment_store_internal.h"

namespace gfx::detail {

// Binds every driver segment whose options name an existing toolkit window (at its client size)
// and marks the bindings of the others for pruning.
void SyncWindowBindings();
// The device of a segment whose driver options name an existing toolkit window, at the window's
// client size as it is now (a query between a resize and the next update sees the new size);
// false for any other segment.
bool LiveWindowDevice(const Segment& segment, DeviceInfo* device);
// Draws the driver's tree into its window's picture buffer.
bool RenderWindowDriver(const Segment& segment, DriverBinding& binding);

}  // namespace gfx::detail
