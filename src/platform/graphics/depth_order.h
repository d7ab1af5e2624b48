// The drawing order of items by depth, for hidden surfaces. Internal to
// platform/graphics.
#pragma once

#include <cstddef>
#include <vector>

namespace gfx::detail {

// The places 0..n-1 of `depths` ordered from the furthest (largest depth) to
// the nearest, equal depths in their own order; a NaN depth counts as the
// furthest of all (with infinity), and -0 equals 0.
void OrderFurthestFirst(const std::vector<double>& depths, std::vector<size_t>* order);

}  // namespace gfx::detail
