// The histogram's arithmetic: the interval rule, label decimals and texts, counting, moments,
// the normal curve's points, the statistics texts and the thinning of labels.
//
// Moments are checked against the definitions of R's mean(x) and sd(x) (N - 1), and for
// frequency weights sqrt(sum(w (x - m)^2) / (sum(w) - 1)) with m = weighted.mean(x, w): the
// reference values were computed with Python's statistics module and exact fractions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charts/scatter/hist_driver_internal.h"
#include "charts/scatter/hist_intervals_internal.h"
#include "charts/scatter/hist_records.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "util/memory.h"

namespace charts::scatter {
namespace {

// One call of the interval rule: the number of distinct values and their range go in, the axis
// ends, the width and the interval count come out.
struct RuleCase {
    const char* name;
    int32_t n;
    double low, high;
    float lowEnd, highEnd, width;
    int32_t count;
};

TEST(HistChooseIntervals, ExamplesAndEdges) {
    // In every case the ends span exactly count widths: (102.5 + 2.5) / 5 = 21, (11 - 1) / 2 = 5
    // and (1.25 + 0.25) / 0.5 = 3. The last case is the extreme one: floats near 1e9 are 64 apart,
    // so its spread of 1e-6 vanishes and one broad interval remains.
    const RuleCase cases[] = {
        {"100 values 0..100", 100, 0, 100, -2.5f, 102.5f, 5, 21},
        {"10 values 1..10", 10, 1, 10, 1, 11, 2, 5},
        {"0 and 1", 2, 0, 1, -0.25f, 1.25f, 0.5f, 3},
        {"all 5", 1, 5, 6, 4.5f, 5.5f, 1, 1},
        {"all 0", 1, 0, 1, -0.5f, 0.5f, 1, 1},
        {"far from 0, no spread as floats", 30, 1e9, 1e9 + 1e-6, 1e9 - 1e8, 1e9 + 1e8, 2e8, 1},
    };
    for (const RuleCase& t : cases) {
        float lo = 0, hi = 0, w = 0;
        int32_t count = 0;
        // The ASSERT stops at a refused case, where the outputs would mean nothing. The 25 is the
        // upper limit for the number of intervals aimed at.
        ASSERT_EQ(HistChooseIntervals(t.n, 25, t.low, t.high, &lo, &hi, &w, &count), 0) << t.name;
        EXPECT_FLOAT_EQ(lo, t.lowEnd) << t.name;
        EXPECT_FLOAT_EQ(hi, t.highEnd) << t.name;
        EXPECT_FLOAT_EQ(w, t.width) << t.name;
        EXPECT_EQ(count, t.count) << t.name;
    }
    // More than 1000 distinct values count as 1000: k = trunc(10 log10 976) = 29, capped at 25.
    float lo = 0, hi = 0, w = 0;
    int32_t count = 0;
    ASSERT_EQ(HistChooseIntervals(1000, 25, 0, 1000, &lo, &hi, &w, &count), 0);
    EXPECT_FLOAT_EQ(w, 50);  // 1000 / 25 = 40: e 1, p round(log2 4) = 2, 4 x 10
    // Without any distinct value there is nothing to divide, and the rule answers -1.
    EXPECT_EQ(HistChooseIntervals(0, 25, 0, 1, &lo, &hi, &w, &count), -1);
}

TEST(HistIntervalLabelDecimals, ByWidth) {
    // The arguments are the two ends and the interval count, from which the width follows. With a
    // width of 0.5 the first midpoint is 0.25, which needs both decimals; with a width of 2 it is
    // 1.
    EXPECT_EQ(HistIntervalLabelDecimals(0, 5, 10), 2);    // 0.5
    EXPECT_EQ(HistIntervalLabelDecimals(0, 10, 5), 1);    // 2
    EXPECT_EQ(HistIntervalLabelDecimals(0, 2500, 10), 1); // 250
    EXPECT_EQ(HistIntervalLabelDecimals(0, 10, 20), 2);   // fixed count: 20 intervals over 0..10
}

TEST(HistDistinctTable, KeepsEveryValueAndRefusesWhenFull) {
    std::vector<float> table(8);
    int32_t count = 0;
    // Eight values for eight places, deliberately unsorted, so that the table is full at the end
    // and neither order nor position can help the search.
    for (float v : {5.0f, 1.0f, 9.0f, 3.0f, 7.0f, 2.0f, 8.0f, 4.0f}) {
        ASSERT_FALSE(HistDistinctContains(v, count, table.data()));
        EXPECT_EQ(HistDistinctAdd(v, 8, &count, table.data()), 0);
    }
    for (float v : {5.0f, 1.0f, 9.0f, 3.0f, 7.0f, 2.0f, 8.0f, 4.0f}) EXPECT_TRUE(HistDistinctContains(v, count, table.data())) << v;
    // As a float this literal is 5 itself, floats near 5 being about 5e-7 apart.
    EXPECT_TRUE(HistDistinctContains(5.00000001f, count, table.data()));
    // A full table answers 1 and leaves the count at 8; the new value is dropped and no old one
    // gives way.
    EXPECT_EQ(HistDistinctAdd(6.0f, 8, &count, table.data()), 1);
    EXPECT_EQ(count, 8);
}

// The sorted index answers as the linear search does, values within the tolerance (near zero,
// where floats lie closer than it) and across the table's capacity included.
TEST(HistDistinctTable, IndexAnswersAsTheLinearSearch) {
    std::vector<float> table(64);
    int32_t count = 0;
    HistDistinctIndex index;
    uint32_t seed = 7;
    for (int i = 0; i < 5000; ++i) {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every run and
        // platform.
        seed = seed * 1664525u + 1013904223u;
        // The shift leaves 12 bits, 0 to 4095. The remainder and the subtraction turn them into
        // steps from -100 to 99.
        const int32_t step = static_cast<int32_t>(seed >> 20) % 200 - 100;
        // Odd rounds stay within 4e-6 of zero in steps of 4e-8, where the tolerance joins
        // neighbours. Even rounds go in quarters from -25 to 24.75, where it does not.
        const float v = i % 2 ? static_cast<float>(step) * 4e-8f : static_cast<float>(step) * 0.25f;
        const bool seen = HistDistinctContains(v, count, table.data());
        ASSERT_EQ(index.Contains(v), seen) << v;
        // The index takes a value only when the table did. Once the table is full both stay as
        // they are and can still be compared.
        if (!seen && HistDistinctAdd(v, 64, &count, table.data()) == 0) index.Add(v);
    }
    // The table did fill up, so the later rounds have tested the behaviour beyond its capacity.
    EXPECT_EQ(count, 64);
}

// The count from the sorted values is the count of the table walk in the cases' order, wherever
// no two different values lie within the tolerance: equal values, -0 and +0, NaNs and more
// distinct values than the table holds; -1 where the tolerance joins different values.
TEST(HistDistinctTable, SortedValuesCountAsTheWalk) {
    // The reference count: each value in its given order is searched and added if new. A full
    // table refuses more, so the count stops at the capacity.
    auto walk = [](const std::vector<float>& values, int32_t capacity) {
        std::vector<float> table(static_cast<size_t>(capacity));
        int32_t count = 0;
        for (float v : values)
            if (!HistDistinctContains(v, count, table.data())) HistDistinctAdd(v, capacity, &count, table.data());
        return count;
    };
    // The values are passed by copy because they are sorted in place, and walk has to see the
    // original order.
    auto sorted = [](std::vector<float> values, int32_t capacity) {
        HistSortValues(values.data(), static_cast<int32_t>(values.size()));
        // Pairs with a NaN are exempt, since a NaN compares false with everything and the order
        // test would fail for it.
        for (size_t i = 1; i < values.size(); ++i)
            EXPECT_TRUE(std::isnan(values[i]) || std::isnan(values[i - 1]) || values[i - 1] <= values[i]) << i;
        std::vector<float> table(static_cast<size_t>(capacity));
        return HistDistinctOfSorted(values.data(), static_cast<int32_t>(values.size()), capacity, table.data());
    };
    std::vector<float> many;
    uint32_t seed = 11;
    for (int i = 0; i < 20000; ++i) {
        // The shift leaves 20 bits, which become multiples of 0.125 from -65536 to just below
        // 65536. Floats hold them exactly, and they lie too far apart for the tolerance to join
        // any two.
        seed = seed * 1664525u + 1013904223u;
        many.push_back(static_cast<float>(static_cast<int32_t>(seed >> 12) - (1 << 19)) * 0.125f);
    }
    const float nan = std::nanf("");
    const std::vector<std::vector<float>> cases = {
        {3, 1, 2, 3, 1, -5, -5, 1e30f, -1e30f},
        {0.0f, -0.0f, 0.0f, 2},
        {nan, 1, nan, 1},
        many,
        {many.begin(), many.begin() + 50},
    };
    // Capacity 4 makes the table overflow even in the first list, which has six different values;
    // 1000 overflows only with the long one.
    for (const std::vector<float>& c : cases)
        for (int32_t capacity : {4, 1000}) EXPECT_EQ(sorted(c, capacity), walk(c, capacity)) << c.size() << " " << capacity;
    // 0.50000003 is the next float above 0.5, so the two differ and yet lie within the tolerance.
    // The count would then depend on the order of the cases, and -1 says that it cannot be taken
    // from sorted values.
    EXPECT_EQ(sorted({0.5f, 0.50000003f, 1}, 1000), -1);
}

TEST(HistMoments, AgainstReference) {
    const double missing = -99;
    // The -99 in the sixth place is missing, so six of the seven cases count: 29.4 / 6 = 4.9.
    const std::vector<double> x = {2.5, 3.1, 4.7, 5.0, 6.2, -99, 7.9};
    const std::vector<double> ones(x.size(), 1.0);
    HistMoments m = HistMomentsOf(x.data(), ones.data(), 7, missing);
    EXPECT_DOUBLE_EQ(m.n, 6);
    EXPECT_NEAR(m.mean, 4.9, 1e-12);                 // mean(c(2.5, 3.1, 4.7, 5.0, 6.2, 7.9))
    EXPECT_NEAR(m.sd, 1.986957473123167, 1e-12);     // sd(...)
    // The missing case loses its weight of 5 and the value 4.7 has weight 0, which leaves 1 + 2 +
    // 3 + 1 + 2 = 9. The weighted sum is 45.7, and 45.7 / 9 gives the mean.
    const std::vector<double> w = {1, 2, 0, 3, 1, 5, 2};
    m = HistMomentsOf(x.data(), w.data(), 7, missing);
    EXPECT_DOUBLE_EQ(m.n, 9);
    EXPECT_NEAR(m.mean, 5.077777777777778, 1e-12);
    EXPECT_NEAR(m.sd, 1.9898352807316602, 1e-12);
    // 1e9 plus a small spread: the sums about the first value keep every digit.
    std::vector<double> big;
    // Doubles near 1e9 are about 1.2e-7 apart, so the inputs are already rounded. That is why the
    // tolerance here is 1e-6 and not 1e-12.
    for (double v : {0.1, 0.2, 0.4, 0.3, 0.5}) big.push_back(1e9 + v);
    const std::vector<double> five(5, 1.0);
    m = HistMomentsOf(big.data(), five.data(), 5, missing);
    EXPECT_NEAR(m.mean, 1e9 + 0.3, 1e-6);
    EXPECT_NEAR(m.sd, 0.15811388300841897, 1e-6);    // sd(1e9 + c(.1, .2, .4, .3, .5))
    // One case: no deviation.
    m = HistMomentsOf(x.data(), ones.data(), 1, missing);
    // With one case N - 1 is 0. The deviation is then the missing value itself, which callers have
    // to test for before they use it.
    EXPECT_EQ(m.sd, missing);
}

TEST(HistNormalCurvePoints, TheTableAgainstTheNormalDensity) {
    const double mean = 50, sd = 8, n = 120, width = 5;
    double x[kCurvePoints], y[kCurvePoints];
    // The last argument is the interval width in half deviations: 5 / 4 = 1.25. It scales the
    // curve to the height of the bars.
    HistNormalCurvePoints(x, y, mean, sd, n, width / (0.5 * sd));
    // The height at the mean is 120 x 5 / (8 x 2.5066), about 29.9. The tolerance is one percent
    // of it at every point, about 0.3, also in the tails where the curve itself is lower than
    // that.
    const double peak = n * width / (sd * std::sqrt(2 * M_PI));
    for (int32_t i = 0; i < kCurvePoints; ++i) {
        // The deviation from the mean is worked back from the returned x, so the check makes no
        // assumption about how the points are spaced.
        const double z = (x[i] - mean) / sd;
        const double density = n * width * std::exp(-z * z / 2) / (sd * std::sqrt(2 * M_PI));
        EXPECT_NEAR(y[i], density, 0.01 * peak) << i;
    }
    // The curve starts 3.5 deviations below the mean: 50 - 28 = 22.
    EXPECT_DOUBLE_EQ(x[0], mean - 3.5 * sd);
    // The exact check of one table entry: 0.19895246 x 600 / 4, about 29.84.
    EXPECT_DOUBLE_EQ(y[11], 0.19895246 * n * width / (0.5 * sd));
}

// Counting and moments read the current matrix. Load therefore makes one from plain values, while
// block and axis, all zero at the start, are filled in by each test.
class HistMatrix : public ::testing::Test {
protected:
    void TearDown() override { model::DmReleaseCurrent(); }
    void Load(const std::vector<double>& values, const std::vector<double>& weights = {}) {
        model::DmReleaseCurrent();
        model::DataMatrix* m = model::DataMatrix::Create(static_cast<int32_t>(values.size()), 1);
        ASSERT_NE(m, nullptr);
        m->systemMissing = -99;
        for (size_t r = 0; r < values.size(); ++r) {
            double v = values[r];
            ASSERT_EQ(model::DataMatrix::SetValue(m, &v, model::kDataTypeNumeric, static_cast<int32_t>(r), 0),
                      model::kStatusDone);
        }
        if (!weights.empty()) {
            // Room for the weights has to be made before the first one is set.
            ASSERT_EQ(model::DataMatrix::AllocCaseWeights(m), model::kStatusDone);
            for (size_t r = 0; r < weights.size(); ++r)
                model::DataMatrix::SetCaseWeight(m, static_cast<int32_t>(r), weights[r]);
            // Mode 2 makes the functions use the weights. Load does not set it back, so it also
            // holds for later loads in the same test that bring no weights.
            block.caseWeighting = 2;
        }
        model::DataMatrix::AddXVariable(m, 0);
        model::DmSetCurrentMatrix(m);
    }
    std::vector<float> Count(int32_t density = 0) {
        // The size comes from the block, so a test has to set intervalCount before it calls this.
        std::vector<float> counts(static_cast<size_t>(block.intervalCount));
        EXPECT_EQ(HistCountIntervals(counts.data(), -99, density, block, axis), 0);
        return counts;
    }
    HistTypeBlockRec block{};
    HistAxisRec axis{};
};

TEST_F(HistMatrix, CountsPlaceTheMaximumInTheLastIntervalAndSkipWeightZero) {
    Load({0, 1, 2.5, 5, 9.99, 10, -99, 10});
    axis.intervalmode = kIntervalsFixedCount;
    axis.lowend = 0, axis.highend = 10, axis.width = 2.5f;
    block.intervalCount = 4;
    // An interval takes its low end and not its high one, so 2.5 goes to the second and 5 to the
    // third. Only the last takes both: 9.99 and the two 10s make 3.
    EXPECT_EQ(Count(), (std::vector<float>{2, 1, 1, 3}));
    // With density on, each count is divided by the width: 2 / 2.5 = 0.8 and 3 / 2.5 = 1.2.
    EXPECT_EQ(Count(1), (std::vector<float>{0.8f, 0.4f, 0.4f, 1.2f}));
    Load({0, 1, 2.5, 5, 9.99, 10, -99, 10}, {1, 0, 2, 1, 1, 1, 1, 0.5});
    // The weights are summed instead: the value 1 has weight 0 and adds nothing, 2.5 adds 2, and
    // the last interval gets 1 + 1 + 0.5.
    EXPECT_EQ(Count(), (std::vector<float>{1, 2, 1, 2.5f}));
    // A value far outside the axis is not counted.
    Load({1e30f, -1e30f, 3});
    // The limit is the axis end itself: a value of exactly 10 is drawn into the last interval, but
    // 1e30 is not. Only the 3 is left, in the second.
    EXPECT_EQ(Count(), (std::vector<float>{0, 1, 0, 0}));
}

TEST_F(HistMatrix, StoredIntervalsCountEveryIntervalHoldingTheValue) {
    Load({1, 2, 3, 4, 5});
    // Pairs of low and high end, which may overlap: 0 to 2.5, 2 to 4 and 4 to 6. The value 2 falls
    // into the first two, so five values give counts that add up to 6; 4 belongs to the third
    // alone, as a high end is excluded.
    std::vector<float> bounds = {0, 2.5f, 2, 4, 4, 6};
    block.bounds = bounds.data();
    block.boundsCapacity = block.intervalCount = 3;
    axis.intervalmode = kIntervalsStored;
    EXPECT_EQ(Count(), (std::vector<float>{2, 2, 2}));
    // Each count is divided by the width of its own interval: 2 / 2.5 = 0.8, then 2 / 2 = 1 twice.
    EXPECT_EQ(Count(1), (std::vector<float>{0.8f, 1, 1}));
    // The bounds belong to the local vector, so the block must let go of them before the vector is
    // destroyed.
    block.bounds = nullptr;
}

TEST_F(HistMatrix, RecomputedMomentsSkipWeightZero) {
    Load({2.5, 3.1, 4.7, 5.0, 6.2, -99, 7.9}, {1, 2, 0, 3, 1, 5, 2});
    // The values and weights are those of the weighted moments test above, so this shows that the
    // totals stored in the block agree with the direct calculation.
    ASSERT_EQ(HistRecomputeMoments(block, -99), 0);
    EXPECT_FLOAT_EQ(block.caseTotal, 9);
    EXPECT_NEAR(block.mean, 5.077777777777778, 1e-12);
}

// The label slots as texts without their trailing blanks.
std::vector<std::string> Slots(const HistAxisRec& a, const char* texts = nullptr) {
    // All labels share one buffer without separators: label i begins at i times the label width
    // and is filled up with blanks. Another buffer of the same layout, such as the thinned one,
    // can be passed instead.
    const char* t = texts ? texts : a.labtext;
    std::vector<std::string> out;
    for (int32_t i = 0; i < a.labcount; ++i) {
        std::string s(t + i * kIntervalLabelWidth, kIntervalLabelWidth);
        // In a slot of blanks nothing is found, and npos + 1 wraps to 0, so the whole text is
        // erased and an empty one remains.
        s.erase(s.find_last_not_of(' ') + 1);
        out.push_back(s);
    }
    return out;
}

class HistLabels : public ::testing::Test {
protected:
    void SetUp() override {
        // The defaults come first because they fill the whole record; the ends, width and label
        // count set next would otherwise be lost.
        HistAxisDefaults(axis, 0);
        axis.lowend = 0, axis.highend = 10, axis.width = 2;
        block.intervalCount = axis.labcount = 5;
        // Five slots and one byte for the closing zero. The memory comes from MemAlloc because
        // HistFreeAxisItems gives it back.
        axis.labtext = static_cast<char*>(util::MemAlloc(5 * kIntervalLabelWidth + 1));
    }
    void TearDown() override { HistFreeAxisItems(axis); }
    HistTypeBlockRec block{};
    HistAxisRec axis{};
};

TEST_F(HistLabels, MidpointsAndEnds) {
    HistIntervalLabelTexts(block, axis);
    // Position 0 labels each interval with its middle: (0 + 2) / 2 = 1.0.
    EXPECT_EQ(Slots(axis), (std::vector<std::string>{"1.0", "3.0", "5.0", "7.0", "9.0"}));
    // Position 1 writes both ends instead.
    block.labelPosition = 1;
    axis.decimals = 0;
    HistIntervalLabelTexts(block, axis);
    EXPECT_EQ(Slots(axis), (std::vector<std::string>{"0 - 2", "2 - 4", "4 - 6", "6 - 8", "8 - 10"}));
    axis.decimals = 1;
    axis.highend = 10.5f;  // the last high end is the axis end
    HistIntervalLabelTexts(block, axis);
    EXPECT_EQ(Slots(axis).front(), "0.0 - 2.0");
    // Counting widths would end the last interval at 8 + 2 = 10, but the label shows the axis end
    // of 10.5.
    EXPECT_EQ(Slots(axis).back(), "8.0 - 10.5");
}

TEST_F(HistLabels, StoredIntervalsEndBelowTheirHighEnd) {
    std::vector<float> bounds = {0, 2, 2, 5, 5, 6, 6, 8, 8, 10};
    block.bounds = bounds.data();
    block.boundsCapacity = 5;
    HistStoredIntervalLabelTexts(block, axis);
    // The middle is taken from the true bounds of the second interval: (2 + 5) / 2 = 3.5.
    EXPECT_EQ(Slots(axis)[1], "3.5");
    block.labelPosition = 1;
    HistStoredIntervalLabelTexts(block, axis);
    // The high end is excluded from a stored interval, so its label stops one step of the last
    // decimal earlier: 5 - 0.1 = 4.9.
    EXPECT_EQ(Slots(axis)[1], "2.0 - 4.9");
    block.bounds = nullptr;
}

TEST_F(HistLabels, StepAndThinning) {
    HistIntervalLabelTexts(block, axis);
    char* thinned = HistThinnedLabels(axis.labtext, 5, 3);
    ASSERT_NE(thinned, nullptr);
    // With a step of 3 labels 0 and 3 keep their text. The others become blanks but keep their
    // slots, so the positions of the rest do not shift.
    EXPECT_EQ(Slots(axis, thinned), (std::vector<std::string>{"1.0", "", "", "7.0", ""}));
    // The thinned labels are a buffer of their own, which the caller has to free.
    util::MemFree(thinned);
    const struct {
        int32_t count, step, placement;
    } cases[] = {{45, 3, 4}, {21, 2, 4}, {20, 1, 2}};
    // These are the limits around 20 labels, checked on the record alone without a chart: 21
    // already doubles the step and sets the placement to 4, while 20 changes nothing.
    for (const auto& t : cases) {
        HistAxisRec a{};
        a.labelstep = 1, a.tickplacement = 2;
        HistThinLabels(a, t.count);
        EXPECT_EQ(a.labelstep, t.step) << t.count;
        EXPECT_EQ(a.tickplacement, t.placement) << t.count;
    }
}

using render::kStateDrawn;
using render::kStateRecompute;
using render::kStateToDraw;

// The states one record raises in another, in the prepare pass's order: a mode change reaches
// the plot, the range, the frequency axis and the labels; a drawn block rescales.
TEST(HistStates, ThePreparePassRaisesAlongItsChain) {
    HistTypeBlockRec b{};
    HistAxisRec a{};
    render::ScaleAxisRec s{};
    render::ChartOptionsRec o{};
    // This is the only state raised. Everything expected below has to follow from it, some of it
    // over several links, which works only if the pass visits the parts in order.
    a.modestate = kStateRecompute;
    HistPrepareStatesFromParts(b, a, s, o);
    EXPECT_EQ(b.plotState, kStateRecompute);
    EXPECT_EQ(a.rangestate, kStateRecompute);
    EXPECT_EQ(s.rangestate, kStateRecompute);
    EXPECT_EQ(a.labstate, kStateRecompute);
    // The bar state is not part of this chain and stays at 0.
    EXPECT_EQ(b.barState, 0);
    HistTypeBlockRec drawn{};
    HistAxisRec quiet{};
    render::ScaleAxisRec scale{};
    drawn.blockState = kStateToDraw;
    o.frameState = kStateRecompute;
    HistPrepareStatesFromParts(drawn, quiet, scale, o);
    EXPECT_EQ(drawn.scaleState, kStateRecompute);
    EXPECT_EQ(drawn.statsState, kStateRecompute);
    EXPECT_EQ(scale.rangestate, kStateRecompute);
    EXPECT_EQ(drawn.barState, kStateRecompute);
    // The chain runs one way: rescaling the block and the frequency axis does not reach back to
    // the range of the interval axis.
    EXPECT_EQ(quiet.rangestate, 0);
}

// The draw pass: what each state redraws.
TEST(HistStates, TheDrawPassRedrawsWhatLiesOnAChangedPart) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*set)(HistTypeBlockRec&, render::ChartHeaderRec&, render::ScaleAxisRec&);
        bool bars, curve, labels, stats, axis;
    };
    const Case cases[] = {
        {"chart", [](HistTypeBlockRec&, render::ChartHeaderRec& h, render::ScaleAxisRec&) { h.chartState = 1; },
         true, true, true, false, false},
        {"layout", [](HistTypeBlockRec&, render::ChartHeaderRec& h, render::ScaleAxisRec&) { h.layoutState = 1; },
         true, true, true, true, false},
        {"plot", [](HistTypeBlockRec& b, render::ChartHeaderRec&, render::ScaleAxisRec&) { b.plotState = 1; },
         false, true, true, false, false},
        {"margin", [](HistTypeBlockRec& b, render::ChartHeaderRec&, render::ScaleAxisRec&) { b.marginState = 1; },
         true, true, true, false, true},
        {"frequency axis", [](HistTypeBlockRec&, render::ChartHeaderRec&, render::ScaleAxisRec& s) { s.rangestate = 1; },
         true, true, true, false, false},
        {"curve redraw", [](HistTypeBlockRec& b, render::ChartHeaderRec&, render::ScaleAxisRec&) { b.curveRedrawState = 1; },
         false, true, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HistTypeBlockRec b{};
        render::ChartHeaderRec h{};
        render::ScaleAxisRec s{};
        HistAxisRec a{};
        // Every state starts as drawn, so one that reads to-draw afterwards was raised by the
        // pass. The change under test comes after this loop, which would otherwise wipe it out.
        for (int32_t* state : {&b.barState, &b.curveState, &b.barLabelState, &b.labelBoxState, &b.statsState,
                               &a.labstate, &a.gridstate, &a.tickstate, &a.refstate})
            *state = kStateDrawn;
        k.set(b, h, s);
        HistDrawStatesFromParts(b, h, s, a);
        // Both sides are compared as booleans, so a part redrawn without need fails just like one
        // that was forgotten. A changed plot, for example, must leave the bar state alone here.
        EXPECT_EQ(b.barState == kStateToDraw, k.bars);
        EXPECT_EQ(b.curveState == kStateToDraw, k.curve);
        // Labels and their boxes have to be raised together, as do the grid and reference lines
        // further down.
        EXPECT_EQ(b.barLabelState == kStateToDraw && b.labelBoxState == kStateToDraw, k.labels);
        EXPECT_EQ(b.statsState == kStateToDraw, k.stats);
        EXPECT_EQ(a.gridstate == kStateToDraw && a.refstate == kStateToDraw, k.axis);
    }
}

}  // namespace
}  // namespace charts::scatter
