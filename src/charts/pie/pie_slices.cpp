// Reading, excluding, grouping and ordering the slices of a pie.
#include "charts/pie/pie_slices_internal.h"

#include <cmath>
#include <vector>

#include "charts/pie/pie_label_texts_internal.h"
#include "model/current_matrix.h"
#include "render/chart_context.h"
#include "util/block_limit.h"

namespace charts::pie {

namespace {

// Turns the current matrix into the lists and shares a pie is drawn from. Values are read first,
// noting missing and zero cases and the sign; then the exclusions are listed, and regrouping
// splits the remaining slices into kept and combined ones. Storing that split rebuilds the visible
// list, shares, label texts and draw order, each from the one before. Errors travel through an
// error cell that must be 0 on entry, as later steps are skipped when it is not.
constexpr int16_t kReadValue = 6;
constexpr int16_t kReadEnd = 7;
// The size counted per element against the block limit, for the int32_t lists and the float arrays
// alike.
constexpr int32_t kLongBytes = 4;

// 1 for every slice index that is a selected category, in the category cursor's order.
std::vector<int32_t> SelectedCategories(int32_t sliceCount) {
    std::vector<int32_t> order;
    const int32_t n = model::DmCategoryCount();
    // The cursor belongs to the model, so calling this loses any category walk in progress.
    model::DmResetCategoryCursor();
    for (int32_t k = 0; k < n && k < sliceCount; ++k) {
        const int32_t c = model::DmNextCategory();
        // The cursor may end before the count is reached; indexes outside the slice range are
        // passed over.
        if (c == -1) break;
        if (c >= 0 && c < sliceCount) order.push_back(c);
    }
    return order;
}

std::vector<uint8_t> CategoryFlags(int32_t sliceCount) {
    std::vector<uint8_t> flags(sliceCount > 0 ? sliceCount : 0, 0);
    for (int32_t c : SelectedCategories(sliceCount)) flags[c] = 1;
    return flags;
}

// A new array holding the first n entries of the list; null for n of 0. False without memory.
bool CopyList(const int32_t* list, int32_t n, int32_t** cell) {
    // The old array goes first, so list must not point into the cell being filled. An empty list
    // leaves null and still succeeds, which means null alone is no sign of failure.
    PieFreeCell(*cell);
    if (n <= 0) return true;
    *cell = PieAllocArray<int32_t>(n, kLongBytes);
    if (!*cell) return false;
    for (int32_t i = 0; i < n; ++i) (*cell)[i] = list[i];
    return true;
}

// A null list counts as empty, whatever n says.
int32_t CountIn(const int32_t* list, int32_t n, int32_t value) {
    int32_t k = 0;
    for (int32_t i = 0; list && i < n; ++i) k += list[i] == value;
    return k;
}

}  // namespace

void PieReadSlices(PieTypeBlockRec& b, int32_t* error) {
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    const int32_t n = model::DmCaseCountB();
    if (n <= 0) {
        *error = kPieErrorNoData;
        return;
    }
    // Each case enters at most one of the two lists, once, so n entries are enough for either.
    int32_t* missingTemp = PieAllocArray<int32_t>(n, kLongBytes);
    int32_t* zeroTemp = PieAllocArray<int32_t>(n, kLongBytes);
    PieFreeCell(b.slice_values);
    b.slice_count = n;
    b.slice_values = PieAllocArray<float>(n, kLongBytes);
    // Frees whatever has been allocated so far, which lets one test cover all three allocations.
    // slice_count keeps its new value although slice_values is gone.
    auto fail = [&](int32_t code) {
        PieFreeCell(missingTemp);
        PieFreeCell(zeroTemp);
        PieFreeCell(b.slice_values);
        *error = code;
    };
    if (!missingTemp || !zeroTemp || !b.slice_values) return fail(kPieErrorNoMemory);
    const std::vector<uint8_t> shown = CategoryFlags(n);
    model::DmResetCaseCursor();
    model::DmResetRowColumnLayerCursors();
    // A pie shows one series, so only the first one is read.
    const int32_t series = model::DmNextSeries();
    if (series == -1) return fail(kPieErrorNoData);
    int32_t missingCount = 0, zeroCount = 0;
    bool positive = false, negative = false;
    for (int32_t i = 0; i < n; ++i) {
        double v = 0;
        const int16_t status = model::DmNextCaseValue(series, &v);
        // Cases after an early end keep the 0 from the allocation. They are not in the zero list,
        // but PieValueIsExcluded drops them by value.
        if (status == kReadEnd) break;
        if (status != kReadValue) return fail(kPieErrorNoMemory);
        // The missing code is compared as a double, before narrowing. A value too large for a
        // float, such as 1e300, is treated as missing too.
        if (v == missing || !std::isfinite(static_cast<float>(v))) {
            missingTemp[missingCount++] = i;
            continue;
        }
        b.slice_values[i] = static_cast<float>(v);
        if (v == 0) {
            zeroTemp[zeroCount++] = i;
        } else if (shown[i]) {
            // Only selected categories decide the sign, so a hidden negative slice does not make
            // the signs mixed.
            positive = positive || v > 0;
            negative = negative || v < 0;
        }
    }
    render::PieGroupingRec& g = b.grouping;
    const bool copied = CopyList(missingTemp, missingCount, &g.missing_list) && CopyList(zeroTemp, zeroCount, &g.zero_list);
    g.missing_count = g.missing_list ? missingCount : 0;
    g.zero_count = g.zero_list ? zeroCount : 0;
    PieFreeCell(missingTemp);
    PieFreeCell(zeroTemp);
    if (!copied) {
        *error = kPieErrorNoMemory;
        return;
    }
    b.mixed_signs = positive && negative ? 1 : 0;
    g.sign_mode = 1;
    g.negative_only = 0;
    // Sign mode 2 keeps negative values. With mixed signs the mode stays 1, under which negatives
    // are excluded.
    if (negative && !positive) {
        g.negative_only = 1;
        g.sign_mode = 2;
    }
}

void PieBuildExclusions(PieTypeBlockRec& b, int32_t* error) {
    render::PieGroupingRec& g = b.grouping;
    const std::vector<uint8_t> shown = CategoryFlags(b.slice_count);
    int32_t categories = 0;
    for (uint8_t f : shown) categories += f;
    // An upper limit: with 5 slices, 3 selected, 1 missing and 1 zero it is 4, but a missing slice
    // that is also unselected is added once, leaving 3 entries.
    const int32_t capacity = b.slice_count - categories + g.missing_count + g.zero_count;
    PieFreeCell(g.excluded_list);
    g.excluded_count = 0;
    if (capacity <= 0) return;
    g.excluded_list = PieAllocArray<int32_t>(capacity, kLongBytes);
    if (!g.excluded_list) {
        *error = kPieErrorNoMemory;
        return;
    }
    auto add = [&](int32_t i) {
        if (g.excluded_count < capacity) g.excluded_list[g.excluded_count++] = i;
    };
    for (int32_t i = 0; i < b.slice_count; ++i) {
        if (!shown[i]) {
            add(i);
            continue;
        }
        for (int32_t k = CountIn(g.missing_list, g.missing_count, i) + CountIn(g.zero_list, g.zero_count, i); k > 0; --k)
            add(i);
    }
}

// Returns 1 for anything that cannot be drawn: an index out of range, zero, the wrong sign, an
// unknown sign mode or a listed exclusion. Writing the sign tests as negated comparisons makes
// them reject NaN as well.
int32_t PieValueIsExcluded(int32_t slice, int32_t signMode, int32_t excludedCount, const float* values,
                           int32_t valueCount, const int32_t* excluded) {
    if (!values || slice < 0 || slice >= valueCount) return 1;
    const float v = values[slice];
    if (v == 0) return 1;
    if (signMode == 1 && !(v > 0)) return 1;
    if (signMode == 2 && !(v < 0)) return 1;
    if (signMode != 1 && signMode != 2) return 1;
    return CountIn(excluded, excludedCount, slice) > 0 ? 1 : 0;
}

// Null arrays sum to 0, but the list entries are not range-checked and must be valid slice
// indexes.
double PieSumValues(const float* values, const int32_t* list, int32_t count) {
    double sum = 0;
    for (int32_t i = 0; values && list && i < count; ++i) sum += values[list[i]];
    return sum;
}

// The two new lists belong to the caller, who passes them on to PieStoreGrouping. Either may be
// null when its count is 0, and both are null after an error.
void PieGroupSlices(PieTypeBlockRec& b, int32_t* keptCount, int32_t** kept, int32_t* groupedCount,
                    int32_t** grouped, int32_t* error) {
    *keptCount = *groupedCount = 0;
    *kept = *grouped = nullptr;
    const int32_t n = b.slice_count;
    std::vector<int32_t> all, big, small;
    if (!util::FitsInBlock(n, kLongBytes)) {
        *error = kPieErrorNoMemory;
        return;
    }
    const render::PieGroupingRec& g = b.grouping;
    for (int32_t i = 0; i < n; ++i)
        if (!PieValueIsExcluded(i, g.sign_mode, g.excluded_count, b.slice_values, n, g.excluded_list))
            all.push_back(i);
    // Counts every slice that is not excluded, before grouping; the grouping record's own
    // kept_count leaves out the combined ones.
    b.kept_count = static_cast<int32_t>(all.size());
    // At 0 no slice is small, because the values left share one sign and each share is positive.
    const double threshold = b.group_small == 1 ? b.group_threshold : 0;
    const double total = PieSumValues(b.slice_values, all.data(), b.kept_count);
    // For an all-negative pie the quotient is still positive: -3 of -10 is 0.3. A share equal to
    // the threshold stays a slice of its own.
    for (int32_t i : all) (total != 0 && b.slice_values[i] / total >= threshold ? big : small).push_back(i);
    // Combining needs at least two small slices. With a threshold of 0.05, values 50, 45, 3, 2
    // combine the last two, while 60, 37, 3 stay as they are.
    const std::vector<int32_t>& own = small.size() >= 2 ? big : all;
    const std::vector<int32_t> none;
    const std::vector<int32_t>& combined = small.size() >= 2 ? small : none;
    const int32_t ownCount = static_cast<int32_t>(own.size()), combinedCount = static_cast<int32_t>(combined.size());
    if (!CopyList(own.data(), ownCount, kept) || !CopyList(combined.data(), combinedCount, grouped)) {
        PieFreeCell(*kept);
        PieFreeCell(*grouped);
        *error = kPieErrorNoMemory;
        return;
    }
    *keptCount = ownCount;
    *groupedCount = combinedCount;
}

// A real copy is needed because PieFreeArrays frees grouped_list and other_list separately. The
// count stays 0 if the copy fails.
void PieCopyOtherList(PieTypeBlockRec& b, int32_t* error) {
    render::PieGroupingRec& g = b.grouping;
    g.other_count = 0;
    if (!CopyList(g.grouped_list, g.grouped_count, &g.other_list)) {
        *error = kPieErrorNoMemory;
        return;
    }
    g.other_count = g.grouped_count;
}

void PieBuildVisibleList(PieTypeBlockRec& b, int32_t* error) {
    render::PieDrawListRec& d = b.draw_list;
    const render::PieGroupingRec& g = b.grouping;
    const bool combined = g.other_count > 0;
    d.visible_count = 0;
    PieFreeCell(d.visible_slices);
    const int32_t count = g.kept_count + (combined ? 1 : 0);
    if (count == 0) return;
    d.visible_slices = PieAllocArray<int32_t>(count, kLongBytes);
    if (!d.visible_slices) {
        *error = kPieErrorNoMemory;
        return;
    }
    int32_t k = 0;
    const int32_t own = count - (combined ? 1 : 0);
    // Walking the categories gives the slices in the cursor's order, not in index order.
    for (int32_t c : SelectedCategories(b.slice_count))
        if (k < own && CountIn(g.kept_list, g.kept_count, c) > 0) d.visible_slices[k++] = c;
    // The combined slice is stored as slice_count, one past the last real index, and comes last.
    if (combined) d.visible_slices[k++] = b.slice_count;
    d.visible_count = k;
}

void PieComputeShares(PieTypeBlockRec& b, int32_t* error) {
    const render::PieDrawListRec& d = b.draw_list;
    PieFreeCell(b.visible_values);
    PieFreeCell(b.slice_shares);
    b.share_count = d.visible_count;
    if (b.share_count == 0) return;
    b.visible_values = PieAllocArray<float>(b.share_count, kLongBytes);
    b.slice_shares = PieAllocArray<float>(b.share_count, kLongBytes);
    // Also catches a missing visible list or value array, not just failed allocations.
    if (!b.visible_values || !b.slice_shares || !d.visible_slices || !b.slice_values) {
        PieFreeCell(b.visible_values);
        PieFreeCell(b.slice_shares);
        b.share_count = 0;
        *error = kPieErrorNoData;
        return;
    }
    const render::PieGroupingRec& g = b.grouping;
    double total = 0;
    for (int32_t k = 0; k < b.share_count; ++k) {
        const int32_t s = d.visible_slices[k];
        // The combined index must be recognised before indexing, since slice_values has no entry
        // for it.
        const double v = s == b.slice_count ? PieSumValues(b.slice_values, g.other_list, g.other_count)
                                            : b.slice_values[s];
        b.visible_values[k] = static_cast<float>(v);
        total += v;
    }
    // Values -3 and -1 total -4 and give shares of 0.75 and 0.25, so shares are positive in an
    // all-negative pie too.
    for (int32_t k = 0; k < b.share_count; ++k)
        b.slice_shares[k] = total != 0 ? static_cast<float>(b.visible_values[k] / total) : 0.0f;
}

void PieBuildDrawOrder(PieTypeBlockRec& b, int32_t* error) {
    render::PieDrawListRec& d = b.draw_list;
    PieFreeCell(d.draw_order);
    d.draw_count = 0;
    if (d.visible_count == 0) return;
    d.draw_order = PieAllocArray<int32_t>(d.visible_count, kLongBytes);
    if (!d.draw_order) {
        *error = kPieErrorNoMemory;
        return;
    }
    // Entries are positions in the visible list, not slice indexes, and start in that list's
    // order.
    for (int32_t i = 0; i < d.visible_count; ++i) d.draw_order[i] = i;
    d.draw_count = d.visible_count;
}

// Takes ownership of kept and grouped and frees the lists stored before, so neither may be an
// array the block already holds.
void PieStoreGrouping(PieTypeBlockRec& b, int32_t keptCount, int32_t* kept, int32_t groupedCount, int32_t* grouped,
                      int32_t* error) {
    render::PieGroupingRec& g = b.grouping;
    PieFreeCell(g.kept_list);
    PieFreeCell(g.grouped_list);
    g.kept_list = kept;
    g.kept_count = keptCount;
    g.grouped_list = grouped;
    g.grouped_count = groupedCount;
    // The order is fixed: the visible list needs the other list for its combined entry, the shares
    // need the visible list, and the draw order needs its count.
    PieCopyOtherList(b, error);
    if (*error == 0) PieBuildVisibleList(b, error);
    if (*error == 0) PieComputeShares(b, error);
    if (*error == 0) PieFormatSliceLabel(b, error);
    if (*error == 0) PieBuildDrawOrder(b, error);
}

// Needs the values, sign mode and exclusions to be in place already. If grouping fails, the
// block's earlier lists are left untouched.
void PieRegroup(PieTypeBlockRec& b, int32_t* error) {
    int32_t keptCount = 0, groupedCount = 0;
    int32_t *kept = nullptr, *grouped = nullptr;
    PieGroupSlices(b, &keptCount, &kept, &groupedCount, &grouped, error);
    if (*error != 0) return;
    PieStoreGrouping(b, keptCount, kept, groupedCount, grouped, error);
    // Set even when storing failed, because the lists may have been replaced in part by then.
    b.draw_list.draw_list_state = render::kStateToDraw;
}

}  // namespace charts::pie
