// Conversion between the choices that dialogs show and the codes that engine records store.
#pragma once

#include <cstdint>

namespace util {

// One pair of a code table: the dialog's choice and the code a record stores for it.
struct CodePair {
    int16_t value;
    int16_t stored;
};

// The tables lie one after the other in one constant block, in this order, each normally ended
// by {-1, -1}. The series kind table (ended by {3, -1}) and the axis option table (no end pair)
// let a forward lookup run on into the table that follows.
extern const CodePair* const kSeriesKindCodes;
extern const CodePair* const kSeriesModeCodes;
extern const CodePair* const kFillPatternCodes;
extern const CodePair* const kLabelOrientCodes;
extern const CodePair* const kAxisLabelOrientCodes;
extern const CodePair* const kThousandsSepCodes;
extern const CodePair* const kJustifyCodes;
extern const CodePair* const kAxisJustifyCodes;
extern const CodePair* const kAxisOptionCodes;
extern const CodePair* const kLineWeightCodes;
extern const CodePair* const kLineStyleCodes;
extern const CodePair* const kInterpolationCodes;
extern const CodePair* const kMarkerSizeCodes;

// Forward: the stored code of the first pair whose value equals the given one, walking until a
// pair with a negative value; the first pair's code when none matches.
int16_t CodeToStored(const CodePair* table, int16_t value);
// Backward: the value of the first pair whose stored code equals the given one, walking until a
// pair with a negative stored code; the first pair's value when none matches.
int16_t CodeFromStored(const CodePair* table, int16_t stored);

// Accessors on plain values. A ...ToStored answers the code sign-extended to 32 bits; a
// ...FromStored reads the low 16 bits of the stored code it is given.
int32_t SeriesKindToStored(int16_t choice);
int16_t SeriesKindFromStored(int32_t code);
int32_t SeriesModeToStored(int16_t choice);
int16_t SeriesModeFromStored(int32_t code);
int32_t LabelOrientToStored(int16_t choice);
int16_t LabelOrientFromStored(int32_t code);
void LabelOrientToStoredOut(int16_t choice, int32_t* result);
// With an axis object (any non-null pointer) the axis tables apply, without one the plain ones.
int32_t AxisLabelOrientToStored(int16_t choice, const void* axis);
int16_t AxisLabelOrientFromStored(int32_t code, const void* axis);
int32_t ThousandsSepToStored(int16_t choice);
int16_t ThousandsSepFromStored(int32_t code);
void ThousandsSepToStoredOut(int16_t choice, int32_t* result);
int32_t AxisOptionToStored(int16_t choice);
int16_t AxisOptionFromStored(int32_t code);
int32_t JustifyCodeToStored(int16_t choice);
int16_t JustifyCodeFromStored(int32_t code);
int32_t AxisJustifyToStored(int16_t choice, const void* axis);
int16_t AxisJustifyFromStored(int32_t code, const void* axis);
int32_t InterpolationToStored(int16_t choice);
int16_t InterpolationFromStored(int32_t code);
int32_t MarkerSymbolToStored(int16_t choice);   // the value unchanged
int16_t MarkerSymbolFromStored(int32_t code);   // the low 16 bits unchanged
int32_t CodeAlwaysOne(int32_t value);           // 1 for any value
int32_t MarkerSizeToStored(int16_t choice);
int16_t MarkerSizeFromStored(int32_t code);

}  // namespace util
