// Work arrays of the category draw pass.
#include "charts/category/work_arrays_internal.h"

#include <cstring>
#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "model/current_matrix.h"
#include "render/number_format.h"

namespace charts::category {

namespace {

// An array of n floats; for n of 0 none, which is no failure.
bool Floats(int32_t n, float** out) {
    *out = n > 0 ? PopAllocArray<float>(n, 4) : nullptr;
    // A negative n also yields null but counts as a failure, unlike 0.
    return n == 0 || *out;
}

}  // namespace

int32_t PopAllocLabelArrays(const int32_t* n, char** text, float** a1, float** a2, float** a3, float** a4) {
    *text = nullptr;
    *a1 = *a2 = *a3 = *a4 = nullptr;
    // Too many labels is no error: 2500 gives answer 0 with null arrays, so callers must test the
    // text pointer as well as the answer.
    if (*n <= 0 || *n >= kMaxValueLabels) return 0;
    int64_t size = static_cast<int64_t>(*n) * kLabelWidth + 1;
    *text = PopAllocArray<char>(size, 1);
    if (*text) std::memset(*text, ' ', static_cast<size_t>(size - 1));
    // The chain stops at the first failure, and the cells after it are still null from the start,
    // so the release below can take them all. Passing a4 twice is harmless because a released cell
    // is cleared.
    if (*text && Floats(*n, a1) && Floats(*n, a2) && Floats(*n, a3) && Floats(*n, a4)) return 0;
    PopFreeCell(*text);
    PopFreeWorkArrays(a1, a2, a3, a4, a4);
    return 1;
}

int32_t PopAllocRangeArrays(int32_t n, float* (&arrays)[5], float** outliers, float** extremes) {
    for (float*& a : arrays) a = nullptr;
    *outliers = *extremes = nullptr;
    int32_t o = model::DmOutlierCount(), x = model::DmExtremeCount();
    // An n of 0 fails here, unlike in the label arrays, while zero outliers or extremes is
    // accepted.
    bool ok = n > 0 && o >= 0 && x >= 0;
    for (int k = 0; ok && k < 5; ++k) ok = Floats(n, &arrays[k]);
    if (ok && Floats(o, outliers) && Floats(x, extremes)) return 0;
    PopFreeWorkArrays(&arrays[0], &arrays[1], &arrays[2], &arrays[3], &arrays[4]);
    PopFreeWorkArrays(outliers, extremes, outliers, outliers, outliers);
    return 1;
}

void PopFreeWorkArrays(float** a, float** b, float** c, float** d, float** e) {
    for (float** cell : {a, b, c, d, e})
        if (cell) PopFreeCell(*cell);
}

void PopFormatValueLabel(double value, char* text, int32_t i, int32_t count) {
    if (!text || i < 0 || i >= count) return;
    char field[kLabelWidth + 1];
    std::memset(field, ' ', kLabelWidth);
    field[kLabelWidth] = '\0';
    render::NumberFormatDigits(&value, field, 1, kLabelWidth, 0, 0.0);
    int32_t skip = 0;
    while (skip < kLabelWidth && field[skip] == ' ') ++skip;
    // No terminator is written and the rest of the slot keeps its blanks. If the field is 18
    // blanks and then 42, two bytes go to offset 60 for label 3.
    std::memcpy(text + static_cast<size_t>(i) * kLabelWidth, field + skip, static_cast<size_t>(kLabelWidth - skip));
}

}  // namespace charts::category
