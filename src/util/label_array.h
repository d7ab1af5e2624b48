// Blocks of blank-filled label fields on the engine pool.
#pragma once

#include <cstdint>

namespace util {

// The status of a block that cannot be had (too large, or no memory).
inline constexpr int32_t kLabelArrayRefused = 1900;

// Releases the block the cell holds (cell and size become 0), then, when n and w are both above
// 0, allocates n fields of w characters and a NUL: n x w blanks and the NUL, size n x w + 1.
// A block above 65000 bytes, or no memory, leaves the cell null and sets status 1900; otherwise
// status is 0.
void LabelArrayAlloc(char** cell, int32_t* size, int32_t n, int32_t w, int32_t* status);

}  // namespace util
