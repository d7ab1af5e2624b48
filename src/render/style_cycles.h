// The default style cycles that give each series of a chart its own look, in colour mode
// (application option 131 non-zero: the colour varies) or monochrome mode (patterns vary).
#pragma once

#include <cstdint>

#include "render/style_records.h"

namespace render {

// The colour index that the colour cycles hand series i (0-based): 2, 3, ... 15, then 1 and 2
// again, every 16. Index 0 is the background's, so where the cycle would come to 0 it hands
// out 1 (black): no series of a default cycle is drawn in the background colour.
int32_t DefaultCycleColor(int32_t i);

// Each fills items[0..n-1]; nothing for n of 0 or less or a null array. The mode comes from
// application option 131.
void AssignFillStyles(int32_t n, StyleItemRec* items);
void AssignFillStylesFwd(int32_t n, StyleItemRec* items);
void AssignLineStyles(int32_t n, StyleItemRec* items);
void AssignSolidStyles(int32_t n, StyleItemRec* items);

// The same cycles with the mode given.
void AssignFillStylesInMode(int32_t n, StyleItemRec* items, bool colorMode);
void AssignLineStylesInMode(int32_t n, StyleItemRec* items, bool colorMode);
void AssignSolidStylesInMode(int32_t n, StyleItemRec* items, bool colorMode);

}  // namespace render
