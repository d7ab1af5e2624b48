// Dialog choices written into and read from the fields of style items and text styles, through
// the code conversion tables.
#pragma once

#include <cstdint>

#include "render/style_records.h"

namespace render {

// The fill pattern field: choices 0 and 1 exchanged, 2 to 7 unchanged; an unknown choice stores 0.
void FillPatternToStored(StyleItemRec& item, int16_t choice);
int16_t FillPatternFromStored(const StyleItemRec& item);
// The line pattern field; the changed flag is set to 1 on every write.
void LineStyleToStored(int32_t* changed, StyleItemRec& item, int16_t choice);
int16_t LineStyleFromStored(const StyleItemRec& item);
// The weight field (choices 0..3 store 1..4); the changed flag is set to 1 on every write.
void LineWeightToStored(int32_t* changed, StyleItemRec& item, int16_t choice);
int16_t LineWeightFromStored(const StyleItemRec& item);
// The justification field of a text style (choice 0 left, 1 right, 2 and 3 centred).
void JustifyToStored(TextStyleRec& style, const int16_t* choice);
int16_t JustifyFromStored(const TextStyleRec& style);

}  // namespace render
