// The histogram's intervals, counts, moments, curve points, positions and label texts.
#include "charts/scatter/hist_intervals_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/current_matrix.h"
#include "render/axis_label_fit.h"
#include "render/number_format.h"
#include "util/memory.h"

namespace charts::scatter {

namespace {

// Turns the values of one variable into what the histogram draws. HistChooseIntervals picks round
// ends and a width, HistCountIntervals adds case weights to the intervals, HistRecomputeMoments
// supplies mean and deviation, and the placing and label functions work from the resulting ends,
// width or bounds. Intervals are either equal, described by lowend, highend and width in the axis
// record, or stored as low and high pairs in the type block's bounds. Functions that walk the
// cases move the shared cursors of the current matrix, so they reset them first.
constexpr double kDistinctTolerance = 1e-7;
constexpr int16_t kCaseError = 5;
// Ends a case walk normally, while kCaseError makes the walking function answer an error.
constexpr int16_t kEndOfCases = 7;

// The single interval around v: a fifth of v wide, 1 for v = 0.
void SingleInterval(float v, float* lowEnd, float* highEnd, float* width, int32_t* count) {
    double h = 0.2 * v;
    // Zero has no fifth to take. For 10 the interval is 9 to 11, for -10 it is -11 to -9, and for
    // 0 it is -0.5 to 0.5; the absolute value below keeps the low end first for negative values.
    if (h == 0) h = 1.0;
    *lowEnd = static_cast<float>(v - std::fabs(h) * 0.5);
    *highEnd = static_cast<float>(v + std::fabs(h) * 0.5);
    *width = static_cast<float>(std::fabs(h));
    *count = 1;
}

// The value formatted with the axis record's settings, right-aligned in width characters.
std::string Formatted(double value, int32_t width, const HistAxisRec& a) {
    std::string field(static_cast<size_t>(width), ' ');
    int32_t status = 0;
    const int32_t format = a.thousandssep == 2 ? render::kNumberFormatThousands : render::kNumberFormatPlain;
    // A scale factor of 0 counts as unset and is replaced by 1.
    const double factor = a.scalefactor != 0 ? a.scalefactor : 1.0;
    render::NumberFormatEngine(&value, field.data(), width, std::max(a.decimals, 0), a.leadch, a.trailch, format,
                               factor, &status);
    return field;
}

// The number without the field's leading blanks.
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Writes a label slot, left-aligned: a midpoint (formatted in 20 characters) or a range "low -
// high" of two numbers formatted in 8 characters each.
void WriteSlot(char* slot, const HistAxisRec& a, bool ends, double low, double high) {
    // The slot is fixed in width and has no terminator of its own, so the blanks written first pad
    // a shorter text.
    std::memset(slot, ' ', kIntervalLabelWidth);
    std::string text;
    if (!ends) {
        text = Trimmed(Formatted((low + high) / 2, kIntervalLabelWidth, a));
    } else {
        text = Trimmed(Formatted(low, 8, a)) + " - ";
        // The second number is added only if a full 8-character field still fits. With a
        // 20-character slot, a low end of 8 characters and the dash take 11, leaving 9.
        if (kIntervalLabelWidth - static_cast<int32_t>(text.size()) >= 8) text += Trimmed(Formatted(high, 8, a));
    }
    std::memcpy(slot, text.data(), std::min<size_t>(text.size(), kIntervalLabelWidth));
}

// Clears the label block to blanks and answers the number of slots it holds.
int32_t BlankLabels(HistAxisRec& a) {
    // The block must have one byte more than its slots need, since a terminator is written behind
    // the last one.
    if (!a.labtext || a.labcount <= 0) return 0;
    std::memset(a.labtext, ' ', static_cast<size_t>(a.labcount) * kIntervalLabelWidth);
    a.labtext[static_cast<size_t>(a.labcount) * kIntervalLabelWidth] = '\0';
    return a.labcount;
}

// The float arguments are widened before the subtraction, so the width is not rounded to a float.
double Span(double a, double b) { return b - a; }

}  // namespace

// Answers the first row the matrix delivers, or variable 0 if there is no row but at least one
// variable; -1 means there is none. The cursors are reset again after the look, so the next reader
// starts from the beginning.
int32_t HistVariable() {
    model::DmResetRowColumnLayerCursors();
    const int32_t row = model::DmNextRow();
    model::DmResetRowColumnLayerCursors();
    if (row >= 0) return row;
    return model::DmVariableCount() > 0 ? 0 : -1;
}

// Answers -1 and leaves the outputs alone when there are no values. Otherwise it estimates a
// count, rounds the width to a power of two times a power of ten, and lets the final count follow
// from that. For 100 values from 3 to 70 the estimate is 18 and the raw width 3.72; the step
// becomes 5 and the result is 14 intervals from 2.5 to 72.5.
int32_t HistChooseIntervals(int32_t n, int32_t maxCount, double low, double high, float* lowEnd, float* highEnd,
                            float* width, int32_t* count) {
    if (n < 1) return -1;
    const float v = static_cast<float>(low);
    if (n <= 1) {
        SingleInterval(v, lowEnd, highEnd, width, count);
        return 0;
    }
    // The two formulas meet at the switch: 50 and 51 values both give 14. The logarithm needs n
    // above 24, which this branch guarantees.
    int32_t k = n <= 50 ? static_cast<int32_t>(2 * std::sqrt(static_cast<double>(n)))
                        : static_cast<int32_t>(10 * std::log10(static_cast<double>(n - 24)));
    k = std::max(1, std::min(k, maxCount));
    const double w = (high - low) / k;
    // Written as a negation so that a NaN width also ends in the single interval, as do equal or
    // nearly equal values.
    if (!(w >= 1e-8)) {
        SingleInterval(v, lowEnd, highEnd, width, count);
        return 0;
    }
    // Picks the power of ten near w, then the power of two that brings it closest. For w = 3.72, e
    // is 1 and p is -1, so the step is 10 / 2 = 5; for w = 0.03, e is -1 and p is -2, so it is
    // 0.025.
    const double e = w >= 1 ? std::trunc(std::log10(w) + 0.65) : -std::trunc(std::fabs(std::log10(w)) - 0.35);
    const double p = std::round(std::log(w / std::pow(10.0, e)) / std::log(2.0));
    const double step = std::pow(2.0, p) * std::pow(10.0, e);
    // The half step puts the multiples of the step at the interval midpoints and keeps the lowest
    // and highest values inside the ends.
    const float a = static_cast<float>(std::round(low / step) - 0.5);
    const float b = static_cast<float>(std::round(high / step) + 0.5);
    const double intervals = std::trunc(static_cast<double>(b) - a);
    // Far from 0 against their spread, a and b as floats can fall together.
    if (!(intervals >= 1)) {
        SingleInterval(v, lowEnd, highEnd, width, count);
        return 0;
    }
    *lowEnd = static_cast<float>(a * step);
    *highEnd = static_cast<float>(b * step);
    *width = static_cast<float>(step);
    *count = static_cast<int32_t>(intervals);
    return 0;
}

int32_t HistIntervalLabelDecimals(double low, double high, int32_t count) {
    const double w = std::max(1e-8, (high - low) / std::max(count, 1));
    double e = std::trunc(std::log10(w) + 0.5);
    if (w < 1) e -= 1;
    return static_cast<int32_t>(std::max(0.0, -e)) + 1;
}

// Scans the whole table because HistDistinctAdd does not leave it sorted. Differences are taken in
// double, and one of exactly the tolerance still matches.
bool HistDistinctContains(float value, int32_t count, const float* table) {
    for (int32_t i = 0; i < count; ++i)
        if (std::fabs(static_cast<double>(table[i]) - value) <= kDistinctTolerance) return true;
    return false;
}

bool HistDistinctIndex::Contains(float value) const {
    // The first entry not below value - tolerance is the only one that can lie within reach.
    const double low = static_cast<double>(value) - kDistinctTolerance;
    // Rounding the limit to float can land just below it, so the loop steps over entries that are
    // still too low. Rounding up skips nothing, as no float lies between the limit and the rounded
    // value.
    auto at = values_.lower_bound(static_cast<float>(low));
    while (at != values_.end() && static_cast<double>(*at) < low) ++at;
    return at != values_.end() && std::fabs(static_cast<double>(*at) - value) <= kDistinctTolerance;
}

// Answers 1 without a change when the table is full, otherwise 0. It does not look for duplicates;
// the caller must do that first.
int32_t HistDistinctAdd(float value, int32_t capacity, int32_t* count, float* table) {
    if (*count >= capacity) return 1;
    int32_t i = (*count)++;
    table[i] = value;
    if (*count <= 2) return 0;
    // A new value climbs past entries that are not larger, halving the index each time. Adding 3,
    // 5, 4 and 7 gives 3, 5, 4 and then 7, 3, 4, 5, so the order depends on arrival.
    while (i != 0 && !(table[i / 2] > table[i])) {
        std::swap(table[i / 2], table[i]);
        i /= 2;
    }
    return 0;
}

void HistSortValues(float* values, int32_t count) {
    // Three passes of an 11-bit radix sort over keys that order as the floats do.
    if (count < 2) return;
    // Inverting all bits of a negative makes larger magnitudes sort lower, and setting the top bit
    // of the others puts them after the negatives. Thus -1 becomes 0x407FFFFF and 1 becomes
    // 0xBF800000.
    auto key = [](float v) {
        uint32_t u = 0;
        std::memcpy(&u, &v, sizeof u);
        return u & 0x80000000u ? ~u : u | 0x80000000u;
    };
    std::vector<uint32_t> keys(static_cast<size_t>(count)), other(keys.size());
    for (int32_t i = 0; i < count; ++i) keys[static_cast<size_t>(i)] = key(values[i]);
    for (int shift = 0; shift < 32; shift += 11) {
        size_t offsets[2049] = {};
        // Counts are kept one place higher, so after the running sum each entry holds the first
        // position of its digit.
        for (uint32_t k : keys) ++offsets[((k >> shift) & 2047u) + 1];
        for (size_t d = 1; d <= 2048; ++d) offsets[d] += offsets[d - 1];
        // Keys with equal digits keep their order, which the later passes rely on to preserve the
        // work of the earlier ones.
        for (uint32_t k : keys) other[offsets[(k >> shift) & 2047u]++] = k;
        keys.swap(other);
    }
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t k = keys[static_cast<size_t>(i)];
        // Undoes the key: a set top bit marks a value that was not negative.
        const uint32_t u = k & 0x80000000u ? k & 0x7FFFFFFFu : ~k;
        std::memcpy(&values[i], &u, sizeof u);
    }
}

// The input must be sorted. A result of -1 means this shortcut cannot decide and the table is
// untouched; otherwise the number of entries is returned. The values 1, 1, 2, 3 give 3 entries,
// stored as 3, 1, 2.
int32_t HistDistinctOfSorted(const float* sorted, int32_t count, int32_t capacity, float* table) {
    // Unless two different values lie within the tolerance, a value is in the table exactly when
    // an equal one came before it: the walk keeps the first of each value until the table is full.
    for (int32_t i = 1; i < count; ++i)
        if (!(sorted[i] == sorted[i - 1]) &&
            std::fabs(static_cast<double>(sorted[i]) - sorted[i - 1]) <= kDistinctTolerance)
            return -1;
    int32_t distinct = 0;
    for (int32_t i = 0; i < count && distinct < capacity; ++i)
        if (i == 0 || !(sorted[i] == sorted[i - 1])) HistDistinctAdd(sorted[i], capacity, &distinct, table);
    return distinct;
}

// Sums run over differences from the first used value, which keeps them small for data far from 0.
// With unit weights, 2, 4 and 6 give differences 0, 2 and 4, sums 6 and 20, mean 2 + 6 / 3 = 4 and
// deviation sqrt((20 - 12) / 2) = 2. The mean is missing without any weight, and the deviation is
// missing unless the weights exceed 1.
HistMoments HistMomentsOf(const double* x, const double* w, int32_t count, double missing) {
    HistMoments m;
    bool first = true;
    double shift = 0, s1 = 0, s2 = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (model::DmValueMissing(x[i], missing) || !(w[i] > 0)) continue;
        if (first) shift = x[i], first = false;
        const double d = x[i] - shift;
        s1 += w[i] * d, s2 += w[i] * d * d, m.n += w[i];
    }
    m.mean = m.n > 0 ? shift + s1 / m.n : missing;
    if (m.n > 0 && std::fabs(m.mean) < 1e-8) m.mean = 0;
    // Rounding can push the difference slightly below 0, so its absolute value goes to the root.
    m.sd = m.n > 1 ? std::sqrt(std::fabs(s2 - s1 * s1 / m.n) / (m.n - 1)) : missing;
    return m;
}

// The mark holds the weighting plus 1, so 0 means nothing fresh and moments of another weighting
// do not match. It is cleared at once and can save just one walk. After a -1 the case total is 0,
// while mean and deviation keep their former values.
int32_t HistRecomputeMoments(HistTypeBlockRec& b, double missing) {
    // The data pass just now computed them from the same cases with the same weights.
    const bool fresh = b.momentsFresh == b.caseWeighting + 1;
    b.momentsFresh = 0;
    if (fresh) return 0;
    b.caseTotal = 0;
    const int32_t variable = HistVariable();
    if (variable < 0) return -1;
    std::vector<double> x, w;
    model::DmResetCaseCursor();
    for (;;) {
        double v = 0;
        const int16_t s = model::DmNextCaseValue(variable, &v);
        if (s == kEndOfCases) break;
        if (s == kCaseError) return -1;
        x.push_back(v);
        // The weight belongs to the case just read, so it must be asked for before the cursor
        // moves on.
        w.push_back(model::DataCaseWeight(b.caseWeighting));
    }
    const HistMoments m = HistMomentsOf(x.data(), w.data(), static_cast<int32_t>(x.size()), missing);
    b.caseTotal = static_cast<float>(m.n);
    b.mean = m.mean;
    b.stdDev = m.sd;
    return 0;
}

namespace {

// The equal interval (0 to n - 1) that the value falls into, a value on the high end into the
// last; -1 for a value outside the intervals. The quotient is truncated toward zero, and a
// value at the high end whose quotient reaches n + 1 still belongs to the last interval.
inline int32_t EqualInterval(float x, const HistAxisRec& a, int32_t n) {
    const float q = static_cast<float>(x - a.lowend) / a.width;
    // The test also turns away NaN and keeps the conversion to an integer in range.
    if (!(q > -1 && q < static_cast<double>(n) + 1)) return -1;
    int32_t k = static_cast<int32_t>(q);
    // With five intervals of width 10 from 0, the value 50 has quotient 5 and is moved to interval
    // 4; otherwise it would be left out.
    if (x == a.highend && k > 0) k -= 1;
    return k < n ? k : -1;
}

// Adds the weight of the value to its interval's count: the stored interval that holds it, or the
// equal interval it falls into. False when the equal intervals have no width.
inline bool CountValue(float* counts, float x, float w, const HistTypeBlockRec& b, const HistAxisRec& a, bool stored) {
    const int32_t n = b.intervalCount;
    if (stored) {
        // Stored intervals include their low bound but not their high one: with 0 to 10 and 10 to
        // 20, the value 10 counts in the second.
        for (int32_t i = 0; i < n; ++i)
            if (b.bounds[2 * i] <= x && x < b.bounds[2 * i + 1]) counts[i] += w;
        return true;
    }
    if (!(a.width > 0)) return false;
    const int32_t k = EqualInterval(x, a, n);
    if (k >= 0) counts[k] += w;
    return true;
}

}  // namespace

// The counts array must hold intervalCount entries and is cleared first. After an error it may
// hold a partial count. Stored mode without bounds succeeds with zeros.
int32_t HistCountIntervals(float* counts, double missing, int32_t density, const HistTypeBlockRec& b,
                           const HistAxisRec& a) {
    const int32_t n = b.intervalCount;
    std::fill(counts, counts + std::max(n, 0), 0.0f);
    const int32_t variable = HistVariable();
    if (variable < 0) return kHistErrorData;
    const bool stored = a.intervalmode == kIntervalsStored;
    if (stored && !b.bounds) return 0;
    // With weighting codes up to 1 each sorted value counts as one case, so the matrix need not be
    // read again. There is no test for missing values on this path: the array must hold valid ones
    // only.
    if (b.sortedValues && b.caseWeighting <= 1 && !stored) {
        if (b.sortedCount > 0 && !(a.width > 0)) return kHistErrorData;
        for (int32_t i = 0; i < b.sortedCount; ++i) {
            const int32_t k = EqualInterval(b.sortedValues[i], a, n);
            if (k >= 0) counts[k] += 1.0f;
        }
    } else if (b.sortedValues && b.caseWeighting <= 1) {
        for (int32_t i = 0; i < b.sortedCount; ++i) CountValue(counts, b.sortedValues[i], 1.0f, b, a, true);
    } else {
        model::DmResetCaseCursor();
        for (;;) {
            double value = 0;
            const int16_t s = model::DmNextCaseValue(variable, &value);
            if (s == kEndOfCases) break;
            if (s == kCaseError) return kHistErrorData;
            const double w = model::DataCaseWeight(b.caseWeighting);
            if (!(w > 0) || model::DmValueMissing(value, missing)) continue;
            if (!CountValue(counts, static_cast<float>(value), static_cast<float>(w), b, a, stored)) return kHistErrorData;
        }
    }
    if (!density) return 0;
    for (int32_t i = 0; i < n; ++i) {
        // Density divides by the interval's own width, so 12 cases in a width of 5 become 2.4. An
        // interval without width keeps its plain count.
        const double width = stored ? Span(b.bounds[2 * i], b.bounds[2 * i + 1]) : a.width;
        if (width > 0) counts[i] = static_cast<float>(counts[i] / width);
    }
    return 0;
}

void HistNormalCurvePoints(double* x, double* y, double mean, double sd, double n, double scale) {
    static constexpr double kZ[kCurvePoints] = {-3.5,   -3.0, -2.625, -2.375, -2.1875, -2.0625, -1.875, -1.5,
                                                -1.0,   -0.5, -0.1875, 0.0,   0.1875,  0.5,     1.0,    1.5,
                                                1.875,  2.0625, 2.1875, 2.375, 2.625,  3.0,     3.5};
    static constexpr double kH[kCurvePoints] = {
        0.00048849, 0.0024026,  0.00645992, 0.01202988, 0.01827552, 0.0238552,  0.03461788, 0.06559047,
        0.12097779, 0.17466617, 0.19573,    0.19895246, 0.19573,    0.17466617, 0.12097779, 0.06559047,
        0.03461788, 0.0238552,  0.01827552, 0.01202988, 0.00645992, 0.0024026,  0.00048849};
    for (int32_t i = 0; i < kCurvePoints; ++i) {
        // The two tables belong together index by index. For mean 50 and deviation 10 the points
        // run from 15 to 85 with the middle one at 50; a deviation of 0 puts them all at the mean.
        x[i] = mean + kZ[i] * sd;
        y[i] = kH[i] * n * scale;
    }
}

// Zero, negative and NaN margins become 0. The cap of 0.99 leaves some length for the bars.
double HistBarMargin(const HistTypeBlockRec& b) {
    const double m = b.barMargin;
    if (!(m > 0)) return 0;
    return std::min(m, 0.99);
}

void HistPlaceIntervalsEvenly(const HistTypeBlockRec& b, const PlotLayoutRec& l, int32_t* count, int32_t direction,
                              float* positions) {
    const int32_t n = *count;
    if (n < 1 || !positions) return;
    const double a = direction == 1 ? l.plotX0 : l.plotY0, e0 = direction == 1 ? l.plotX1 : l.plotY1;
    // Half the margin goes to each end and the rest is shared equally, with positions at the slot
    // centers. On 0 to 100 with margin 0.2 and four intervals, d is 10, e is 20 and the positions
    // are 20, 40, 60 and 80.
    const double length = e0 - a, d = length * HistBarMargin(b) / 2, e = (length - 2 * d) / n;
    for (int32_t i = 0; i < n; ++i) positions[i] = static_cast<float>(a + d + e / 2 + i * e);
}

void HistPlaceIntervalsByMidpoints(const HistTypeBlockRec& b, const HistAxisRec& axis, const PlotLayoutRec& l,
                                   int32_t* count, int32_t direction, float* positions) {
    const int32_t n = std::min(*count, b.boundsCapacity);
    if (n < 1 || !positions || !b.bounds) return;
    const double a = direction == 1 ? l.plotX0 : l.plotY0, e0 = direction == 1 ? l.plotX1 : l.plotY1;
    const double length = e0 - a, f = length * HistBarMargin(b) / 2, extent = length - 2 * f;
    const double span = static_cast<double>(axis.highend) - axis.lowend;
    auto ratio = [&](int32_t i) {
        const double mid = (static_cast<double>(b.bounds[2 * i]) + b.bounds[2 * i + 1]) / 2;
        // Without a span the interval goes to the middle instead of dividing by 0.
        return span != 0 ? (mid - axis.lowend) / span : 0.5;
    };
    for (int32_t i = 0; i < n; ++i) {
        // In the vertical direction the intervals are taken from the last to the first and
        // mirrored, so positions still ascend. Bounds 0 to 10 and 10 to 30 have ratios 1/6 and
        // 2/3, which become 1/3 and 5/6.
        const double r = direction == 1 ? ratio(i) : 1 - ratio(n - 1 - i);
        positions[i] = static_cast<float>(a + f + r * extent);
    }
}

void HistIntervalLabelTexts(const HistTypeBlockRec& b, HistAxisRec& a) {
    const int32_t n = BlankLabels(a);
    const bool ends = b.labelPosition == 1;
    for (int32_t i = 1; i <= n; ++i) {
        const double low = (i - 1) * static_cast<double>(a.width) + a.lowend;
        // The last interval takes the stored high end, so rounding in the multiplied width does
        // not show in its label.
        const double high = i == n ? a.highend : i * static_cast<double>(a.width) + a.lowend;
        WriteSlot(a.labtext + static_cast<size_t>(i - 1) * kIntervalLabelWidth, a, ends, low, high);
    }
}

void HistStoredIntervalLabelTexts(const HistTypeBlockRec& b, HistAxisRec& a) {
    // Slots beyond the stored bounds stay blank.
    const int32_t n = std::min(BlankLabels(a), b.bounds ? b.boundsCapacity : 0);
    const bool ends = b.labelPosition == 1;
    for (int32_t i = 0; i < n; ++i) {
        double high = b.bounds[2 * i + 1];
        // In range labels the high end drops by one unit of the last decimal, so neighbours do not
        // show the same number: 10 to 20 with one decimal and factor 1 reads 10.0 - 19.9.
        // Midpoints use the full bound.
        if (ends && a.decimals > 0) high -= a.scalefactor * std::pow(10.0, -a.decimals);
        WriteSlot(a.labtext + static_cast<size_t>(i) * kIntervalLabelWidth, a, ends, b.bounds[2 * i],
                  ends ? high : b.bounds[2 * i + 1]);
    }
}

// The caller owns the returned block, which is null if the allocation fails. Dropped labels become
// blank slots, so slot i still belongs to interval i: step 3 over seven labels keeps 0, 3 and 6.
char* HistThinnedLabels(const char* labels, int32_t count, int32_t step) {
    const size_t bytes = static_cast<size_t>(std::max(count, 0)) * kIntervalLabelWidth + 1;
    char* out = static_cast<char*>(util::MemAlloc(bytes));
    if (!out) return nullptr;
    std::memset(out, ' ', bytes - 1);
    out[bytes - 1] = '\0';
    step = std::max(step, 1);
    for (int32_t i = 0; labels && i < count; i += step)
        std::memcpy(out + static_cast<size_t>(i) * kIntervalLabelWidth, labels + static_cast<size_t>(i) * kIntervalLabelWidth,
                    kIntervalLabelWidth);
    return out;
}

void HistThinLabels(HistAxisRec& a, int32_t count) {
    const int32_t step = std::max(a.labelstep, 1);
    const int32_t thinned = render::CategoryLabelStep(count, step);
    // If the step already suits the count, the tick placement stays as chosen. Otherwise the wider
    // step is stored along with code 4, which SetTickPlacement uses for off.
    if (thinned == step) return;
    a.labelstep = thinned;
    a.tickplacement = 4;
}

}  // namespace charts::scatter
