// The index sort: a permutation of 1..n that puts float keys in ascending order.
#pragma once

#include <cstdint>

namespace render {

// Fills indexes[0 .. n-1] with 1..n and sorts it so that keys[indexes[i] - 1] ascend; equal keys
// keep ascending index order, so the result equals a stable ascending sort by key. A key that is
// not a number sorts after every number. Nothing for n <= 0 or a null array.
void SortIndexByKeys(int32_t n, const float* keys, int32_t* indexes);

}  // namespace render
