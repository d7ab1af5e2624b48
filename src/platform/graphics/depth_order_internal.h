// The drawing order of items by depth, for hidden surfaces. Internal to
// platform/graphics.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx::detail {

// An item's place and its depth as a key whose unsigned order runs from the
// furthest (largest depth) to the nearest; a NaN depth counts as the furthest
// of all (with infinity), and -0 equals 0.
struct DepthItem {
    uint64_t key;
    size_t place;
};
DepthItem DepthItemOf(double depth, size_t place);

// Sorts the items by key, equal keys in their order.
void OrderFurthestFirst(std::vector<DepthItem>* items);

}  // namespace gfx::detail
