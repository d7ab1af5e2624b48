// The series data step of the category draw pass.
#include "charts/category/series_data_internal.h"

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "model/current_matrix.h"

namespace charts::category {

namespace {

// The value at the next category of the cursor; false when it counts as missing.
bool NextValue(const model::DmVariableReader& series, double missing, int32_t scaleType, double* v) {
    // Each call moves the shared category cursor on by one, even when the value is missing.
    // Callers must reset the cursor first and call exactly once per category, or values and
    // categories drift apart.
    int32_t category = model::DmNextCategory();
    if (category == -1) return false;
    *v = PopReadValue(series, category);
    if (*v == missing) return false;
    // On scale type 2 zero and negative values count as missing, so they leave gaps like absent
    // data.
    return !(scaleType == 2 && *v <= 0);
}

// Fills three parallel arrays at one common index; both value arrays get the same number. The
// caller provides the room: a projected series may need one entry more than there are categories,
// because its joining point is written twice.
class PointWriter {
public:
    PointWriter(float* positions, float* values, float* secondValues)
        : positions_(positions), values_(values), secondValues_(secondValues) {}
    void Append(double x, double y) {
        positions_[n_] = static_cast<float>(x);
        values_[n_] = secondValues_[n_] = static_cast<float>(y);
        ++n_;
    }
    void FillPositions(int32_t upTo) {
        for (; n_ < upTo; ++n_) positions_[n_] = kPositionFiller;
    }

private:
    float* positions_;
    float* values_;
    float* secondValues_;
    int32_t n_ = 0;
};

}  // namespace

// A first pass over the data counts the missing categories, so the array can be sized for the
// worst case of two floats for each. With nothing missing the cell stays null, which PopAddGap
// takes as "record nothing". The cursor is reset again for the next reader.
void PopAllocGaps(float** cell, int32_t series, int32_t n, double missing, int32_t scaleType) {
    *cell = nullptr;
    int32_t missingCount = 0;
    model::DmResetCategoryCursor();
    const model::DmVariableReader reader(series);
    double v;
    for (int32_t i = 0; i < n; ++i)
        if (!NextValue(reader, missing, scaleType, &v)) ++missingCount;
    model::DmResetCategoryCursor();
    if (missingCount > 0) *cell = PopAllocArray<float>(2 * static_cast<int64_t>(missingCount), 4);
}

void PopAddGap(float* gaps, int32_t* gapCount, int32_t i) {
    if (!gaps) return;
    int32_t& g = *gapCount;
    float start = static_cast<float>(i - 0.5), end = static_cast<float>(i + 0.5);
    // Neighbouring gaps are merged: if categories 3 and 4 are missing, 2.5 to 3.5 is stored first
    // and its end then moves to 4.5. `gapCount` counts floats, so this single gap leaves it at 2.
    if (g > 0 && gaps[g - 1] == start) {
        gaps[g - 1] = end;
        return;
    }
    gaps[g] = start;
    gaps[g + 1] = end;
    g += 2;
}

void PopPrepareSeriesData(const render::CategoryTypeBlockRec& block, const DrawPassWorkRec& work, int32_t series,
                          float* positions, float* values, float* secondValues, int32_t, int32_t,
                          int32_t* pointCount, int32_t* fromStart, int32_t s, int32_t dtype, int32_t* gapCount,
                          float** gapCell, int32_t scaleType) {
    const int32_t n = block.categoryCount;
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    *pointCount = *fromStart = 0;
    float* gaps = nullptr;
    if (gapCell) {
        *gapCount = 0;
        *gapCell = nullptr;
        // Only lines and projected series record gaps; for other kinds the cell stays null.
        if (dtype == kDtypeLine || dtype == kDtypeProjected) PopAllocGaps(gapCell, series, n, missing, scaleType);
        gaps = *gapCell;
    }
    PointWriter out(positions, values, secondValues);
    model::DmResetCategoryCursor();
    // Decided by whether the draw pass has projected series at all, not by this series' own
    // display type.
    const bool projected = work.counts.projected > 0;
    const model::DmVariableReader reader(series);
    for (int32_t i = 0; i < n; ++i) {
        double v = 0;
        bool present = NextValue(reader, missing, scaleType, &v);
        if (projected) {
            if (!present) {
                // Until the projected part has its first real value, each missing category from s
                // - 1 on writes a marker point that neither count includes.
                if (i >= s - 1 && *fromStart == 0) out.Append(kPositionMissingAtStart, 0);
                if (gapCell) PopAddGap(gaps, gapCount, i);
                continue;
            }
            out.Append(i, v);
            if (i < s) ++*pointCount;
            if (i >= s - 1) ++*fromStart;
            // The last observed category ends one part and begins the other. With n = 5, s = 3 and
            // nothing missing, the positions are 0, 1, 2, 2, 3, 4, `pointCount` is 3 and
            // `fromStart` is 3.
            if (i == s - 1) out.Append(i, v);
            continue;
        }
        if (present) {
            out.Append(i, v);
            ++*pointCount;
        } else if (dtype == kDtypeLine && gapCell) {
            PopAddGap(gaps, gapCount, i);
        } else if (dtype == kDtypeArea) {
            // An area needs a point at every category, so a missing value drops to zero and still
            // counts.
            out.Append(i, 0);
            ++*pointCount;
        } else if (dtype == kDtypeStacked) {
            // The negative position marks the point as missing while keeping its category:
            // category 0 becomes -1 and category 2 becomes -3. Without the added 1, category 0
            // could not be told from a real point.
            out.Append(-(i + 1), 0);
            ++*pointCount;
        }
    }
    // A line with 5 categories and 2 missing has 3 points; positions 3 and 4 get the filler so
    // that no stale numbers remain there. The value arrays are left alone.
    if (!projected && *pointCount < n) out.FillPositions(n);
}

}  // namespace charts::category
