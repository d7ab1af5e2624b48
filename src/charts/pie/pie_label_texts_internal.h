// The pie's label texts: the slice names (label group A) with the slices' default fill styles,
// and the value and percent texts (label group C). Slot arrays hold 20-character blank-padded
// slots and a NUL, at most 65000 bytes.
#pragma once

#include <cstdint>

#include "charts/pie/pie_records_internal.h"

namespace charts::pie {

// Slice names from the case labels (a case without a label keeps its slot), the combined
// slice's name from resource string 7209, then the styles. Code 9 when the arrays cannot be had.
void PieBuildSliceNames(PieTypeBlockRec& block, int32_t colourMode, int32_t* error);
// slice_styles anew with style_count items of the default fill cycle; a fill colour 0 (the
// background) becomes 1. Code 9 without the array.
void PieAssignSliceStyles(PieTypeBlockRec& block, int32_t colourMode, int32_t* error);
// value_texts for label_kind: one slot per visible entry (code 10 without the array). Kind 3
// writes the value, " / ", the percent and "% ", cut to the slot.
void PieFormatSliceLabel(PieTypeBlockRec& block, int32_t* error);
// The text of one visible entry as PieFormatSliceLabel writes it into a 20-character slot.
void PieFormatEntryText(const PieTypeBlockRec& block, double value, double share, char* slot);

}  // namespace charts::pie
