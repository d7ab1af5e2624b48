// Code-table accessors on style items and text styles.
#include "render/style_codes.h"

#include "util/code_tables.h"

namespace render {

namespace {
// Moves dialog choices into single fields of style records and back, leaving the other fields
// alone. Readers of item fields look up only the low 16 bits, taken as signed: a stored 0x00010002
// is looked up as 2, and 0xFFFF as -1.
int16_t LowBits(int32_t code) { return static_cast<int16_t>(static_cast<uint32_t>(code) & 0xFFFFu); }
}  // namespace

void FillPatternToStored(StyleItemRec& item, int16_t choice) {
    item.fillPattern = util::CodeToStored(util::kFillPatternCodes, choice);
}

int16_t FillPatternFromStored(const StyleItemRec& item) {
    return util::CodeFromStored(util::kFillPatternCodes, LowBits(item.fillPattern));
}

void LineStyleToStored(int32_t* changed, StyleItemRec& item, int16_t choice) {
    item.linePattern = util::CodeToStored(util::kLineStyleCodes, choice);
    // A caller that does not track changes may pass null.
    if (changed) *changed = 1;
}

int16_t LineStyleFromStored(const StyleItemRec& item) {
    return util::CodeFromStored(util::kLineStyleCodes, LowBits(item.linePattern));
}

void LineWeightToStored(int32_t* changed, StyleItemRec& item, int16_t choice) {
    item.weight = util::CodeToStored(util::kLineWeightCodes, choice);
    if (changed) *changed = 1;
}

int16_t LineWeightFromStored(const StyleItemRec& item) {
    return util::CodeFromStored(util::kLineWeightCodes, LowBits(item.weight));
}

void JustifyToStored(TextStyleRec& style, const int16_t* choice) {
    // The choice is read through the pointer unchecked, so it must not be null.
    style.justification = util::JustifyCodeToStored(*choice);
}

// Unlike the item fields, the whole 32-bit value goes to the lookup.
int16_t JustifyFromStored(const TextStyleRec& style) { return util::JustifyCodeFromStored(style.justification); }

}  // namespace render
