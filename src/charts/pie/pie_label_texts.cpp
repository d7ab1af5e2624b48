// Slice names, default slice styles and the value and percent texts of a pie.
#include "charts/pie/pie_label_texts_internal.h"

#include <algorithm>
#include <cstring>

#include "model/current_matrix.h"
#include "platform/toolkit/resource_strings.h"
#include "render/number_format.h"
#include "render/style_cycles.h"
#include "util/label_array.h"
#include "util/memory.h"

namespace charts::pie {

namespace {

// Turns a pie's data into fixed-width label texts that live in arrays of the type block.
// PieBuildSliceNames makes room for the slices plus the combined slice, fills the names, then has
// PieAssignSliceStyles rebuild the fill styles, which needs style_count to be set beforehand.
// PieFormatSliceLabel works on the visible entries instead and passes each value and share to
// PieFormatEntryText, which composes the text on a wider work line and copies its start into the
// slot. Failures are reported through the error cell, which is left untouched on success.
constexpr int32_t kStyleBytes = 20;
constexpr int32_t kScientificLength = 11;  // a value text this long is shortened at its "E"
constexpr int32_t kExponentMove = 8;
constexpr int32_t kValueWithPercentAt = 12;
// Wide enough for two 20-character number fields and both separators, so a text is composed whole
// before it is cut.
constexpr int32_t kWorkWidth = 64;

void PutSlot(char* slots, int32_t index, const char* text, size_t length) {
    char* slot = slots + static_cast<size_t>(index) * kSlotWidth;
    // Blanks first, so a shorter text is padded; a longer one is cut and the slot gets no NUL
    // here.
    std::memset(slot, ' ', kSlotWidth);
    std::memcpy(slot, text, std::min<size_t>(length, kSlotWidth));
}

// Formats the number at the 1-based position of the work line; answers the position after it.
int32_t FormatAt(double value, int32_t decimals, int32_t format, char* line, int32_t at) {
    int32_t next = at, status = 0;
    render::NumberFormatField(&value, line, at, kSlotWidth, &next, decimals, " ", " ", format, 1.0, &status);
    // The upper limit 64 - 20 = 44 leaves room for another full number field from the answered
    // position.
    return std::clamp(next, at, kWorkWidth - kSlotWidth);
}

void Append(char* line, int32_t* at, const char* text) {
    const int32_t n = static_cast<int32_t>(std::strlen(text));
    // A text that would not fit whole is dropped and the position stays as it was.
    if (*at - 1 + n > kWorkWidth) return;
    std::memcpy(line + *at - 1, text, n);
    *at += n;
}

// The value's text from its "E" on moves 8 places to the left, never before the text's start;
// answers the position after the moved text.
int32_t ShortenExponent(char* line, int32_t end) {
    // Digits before the "E" are overwritten, not rounded. For "1.2345678901E+15" the length is 16
    // and the "E" is at offset 12; it moves to offset 4, giving "1.23E+15" and the answer 9.
    const int32_t length = end - 1;
    const char* e = static_cast<const char*>(std::memchr(line, 'E', length));
    if (!e) return end;
    const int32_t from = static_cast<int32_t>(e - line);
    const int32_t to = std::max(from - kExponentMove, 0);
    std::memmove(line + to, line + from, length - from);
    const int32_t newLength = to + (length - from);
    std::memset(line + newLength, ' ', length - newLength);
    return newLength + 1;
}

}  // namespace

void PieFormatEntryText(const PieTypeBlockRec& b, double value, double share, char* slot) {
    char line[kWorkWidth + 1];
    std::memset(line, ' ', kWorkWidth);
    line[kWorkWidth] = '\0';
    // The percent follows the value's decimals only as far as none or one.
    const int32_t percentDecimals = b.label_decimals != 0 ? 1 : 0;
    const double percent = share * 100.0;
    int32_t at = 1;
    switch (b.label_kind) {
        case kLabelValue: at = FormatAt(value, b.label_decimals, b.number_format, line, at); break;
        case kLabelPercent:
            at = FormatAt(percent, percentDecimals, b.number_format, line, at);
            Append(line, &at, "%");
            break;
        case kLabelValueAndPercent: {
            at = FormatAt(value, b.label_decimals, b.number_format, line, at);
            // A long value puts the separator at position 13 or later: the shortened "1.23E+15"
            // ends at 9, so blanks fill the gap. Shorter values get it directly behind them.
            if (at - 1 >= kScientificLength) at = std::max(ShortenExponent(line, at), 1 + kValueWithPercentAt);
            Append(line, &at, " / ");
            at = FormatAt(percent, percentDecimals, b.number_format, line, at);
            Append(line, &at, "% ");
            break;
        }
        default: break;
    }
    // Only the first 20 characters survive, without a NUL; a label kind with no case leaves the
    // slot blank.
    std::memcpy(slot, line, kSlotWidth);
}

void PieAssignSliceStyles(PieTypeBlockRec& b, int32_t /*colourMode*/, int32_t* error) {
    PieFreeCell(b.slice_styles);
    b.slice_styles = PieAllocArray<render::StyleItemRec>(b.style_count, kStyleBytes);
    if (!b.slice_styles) {
        *error = kPieErrorNoMemory;
        return;
    }
    render::AssignFillStyles(b.style_count, b.slice_styles);
    for (int32_t i = 0; i < b.style_count; ++i)
        if (b.slice_styles[i].fillColor == 0) b.slice_styles[i].fillColor = 1;
}

void PieBuildSliceNames(PieTypeBlockRec& b, int32_t colourMode, int32_t* error) {
    const int32_t slots = b.slice_count + 1;
    // The arrays are kept while their size still matches, so a slice without a label keeps its
    // earlier name.
    if (b.style_count != slots || !b.slice_names || !b.label_b_texts || !b.slice_styles) {
        int32_t size = 0, status = 0, statusB = 0;
        util::LabelArrayAlloc(&b.slice_names, &size, slots, kSlotWidth, &status);
        util::LabelArrayAlloc(&b.label_b_texts, &size, slots, kSlotWidth, &statusB);
        PieFreeCell(b.slice_styles);
        if (status == 0 && statusB == 0) b.slice_styles = PieAllocArray<render::StyleItemRec>(slots, kStyleBytes);
        // Also reached when a label array failed, since the styles were freed above and not
        // allocated again. All three arrays and their counts are cleared together.
        if (!b.slice_styles) {
            PieFreeCell(b.slice_names);
            PieFreeCell(b.label_b_texts);
            b.name_count = b.label_b_count = b.style_count = 0;
            *error = kPieErrorNoMemory;
            return;
        }
        b.style_count = slots;
    }
    for (int32_t i = 0; i < b.slice_count; ++i) {
        char* label = model::DmGetValueLabelConverted(i);
        if (!label) continue;
        PutSlot(b.slice_names, i, label, std::strlen(label));
        // The converted label belongs to this loop and must be freed after copying.
        util::MemFree(label);
    }
    const std::string combined = toolkit::ResStringText(kPieCombinedNameString);
    PutSlot(b.slice_names, b.slice_count, combined.data(), combined.size());
    b.name_count = b.label_b_count = slots;
    // Runs even when the arrays were kept, so every call resets the slice styles to the defaults.
    PieAssignSliceStyles(b, colourMode, error);
}

void PieFormatSliceLabel(PieTypeBlockRec& b, int32_t* error) {
    int32_t size = 0, status = 0;
    util::LabelArrayAlloc(&b.value_texts, &size, b.share_count, kSlotWidth, &status);
    if (status != 0) {
        *error = kPieErrorNoData;
        return;
    }
    // Missing input is not an error here: the texts stay unfilled and the error cell unchanged.
    if (b.share_count <= 0 || !b.value_texts || !b.visible_values || !b.slice_shares) return;
    for (int32_t k = 0; k < b.share_count; ++k)
        PieFormatEntryText(b, b.visible_values[k], b.slice_shares[k], b.value_texts + static_cast<size_t>(k) * kSlotWidth);
}

}  // namespace charts::pie
