// Selection at a window point: what the user picks on a driver's picture.
//
// The hits come front to back as the picture shows them: within a window,
// the items drawn last first (with hidden surfaces on, that is the nearest
// depth first); the hits inside a sub-window come at the sub-window's place
// in the drawing order, followed by the sub-window itself, so that nested
// windows answer innermost first. Items merely near the point (within the
// driver option "selection proximity", in centimetres, 0.05 by default) follow
// the items under it, nearest first. Only visible items whose selectability
// holds the action are hit ("!" in the selectability also hits invisible
// ones); what lies outside a window is clipped away.
#pragma once

#include "platform/graphics/graphics_types.h"

#include <string_view>
#include <vector>

namespace gfx {

struct SelectionHit {
    Key element = kNoKey;  // the geometry item, or the sub-window's segment
    Key segment = kNoKey;  // the segment that holds it
    int32_t offset1 = -1;  // the nearest vertex (or edge start) of a line or polygon
    int32_t offset2 = -1;  // the vertex after it
    double distance = 0;   // device units from the point; 0 for a hit under it
};

// Picks on the driver segment `driverPath` at (x, y) in its -1..1 window for
// the action ("v", "^" or "*"); only hits inside the segment `startPath`
// count ("" the open segment). Answers the number of hits; above 0 the first
// is current.
int32_t ComputeSelection(std::string_view driverPath, std::string_view startPath, std::string_view action, double x,
                         double y);
// The current hit: its key and two offsets; false when there is none.
bool ShowSelection(Key* key, int32_t* offset1, int32_t* offset2);
// The segment of the current hit, 0 when there is none.
Key ShowSelectionSegment();
// Makes the next hit current; false when there is no more.
bool FindNextSelection();
// Every hit of the last computation, in order.
std::vector<SelectionHit> ShowSelectionList();

}  // namespace gfx
