// Tests of the axis scaling rules and of the scaling dump.
#include "render/axis_scaling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/data_matrix.h"
#include "model/data_template.h"
#include "render/scale_dump_folder.h"

namespace render {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The ends and the step are floats because ScaleNiceRange returns them so, though it takes the
// data as doubles.
struct NiceCase {
    double min, max;
    float lo, hi, step;
    int32_t decimals;
};

TEST(ScaleNiceRange, RangesOfTheRules) {
    // Ends move outward to multiples of the step: 12..58 by 10 becomes 10..60. Equal ends open by
    // three steps each way, so 3 by 0.2 gives 2.4..3.6 and 1000 by 2 gives 994..1006. The decimals
    // are those the step needs, two for 0.02.
    const NiceCase cases[] = {
        {0, 100, 0, 100, 20, 0},      {0, 4, 0, 4, 1, 0},         {0, 17, 0, 20, 10, 0},
        {12, 58, 10, 60, 10, 0},      {-7, 13, -10, 20, 10, 0},   {0.013, 0.087, 0, 0.1f, 0.02f, 2},
        {3, 3, 2.4f, 3.6f, 0.2f, 1},  {0, 0, -0.6f, 0.6f, 0.2f, 1}, {1000, 1000, 994, 1006, 2, 0},
        // step0 of 0.5 takes the multiplier 5, 50 the next power of ten.
        {0, 2.5, 0, 2.5f, 0.5f, 1},   {0, 250, 0, 300, 100, 0},
    };
    for (const NiceCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        float lo, hi, step;
        int32_t decimals;
        ScaleNiceRange(c.min, c.max, &lo, &hi, &step, &decimals);
        EXPECT_FLOAT_EQ(lo, c.lo);
        EXPECT_FLOAT_EQ(hi, c.hi);
        EXPECT_FLOAT_EQ(step, c.step);
        EXPECT_EQ(decimals, c.decimals);
    }
}

TEST(ScaleNiceRange, NeverCutsTheDataAndRefusesUnusableRanges) {
    float lo, hi, step;
    int32_t decimals;
    // The range must still cover the data after the ends are narrowed to float, even where the
    // data stops just short of a round 100.
    ScaleNiceRange(-0.3, 99.99999, &lo, &hi, &step, &decimals);
    EXPECT_LE(lo, -0.3f);
    EXPECT_GE(hi, 99.99999f);

    // Reversed, NaN and infinite ends are refused. The last pair is finite, but its difference of
    // 3.4e308 overflows a double. Each gives the same 0..1 by 1.
    const double bad[][2] = {{10, 0}, {kNaN, 1}, {0, kInf}, {-kInf, kInf}, {-1.7e308, 1.7e308}};
    for (const auto& b : bad) {
        ScaleNiceRange(b[0], b[1], &lo, &hi, &step, &decimals);
        EXPECT_EQ(lo, 0.0f);
        EXPECT_EQ(hi, 1.0f);
        EXPECT_EQ(step, 1.0f);
        EXPECT_EQ(decimals, 0);
    }
}

TEST(ScalePadRange, MarginsOfTheRules) {
    struct {
        render::ChartType type;
        double lo, hi, outLo, outHi;
    } cases[] = {
        {render::ChartType::Line, 0, 10, 0, 10.526316},          {render::ChartType::Bars, 2, 10, 1.058824, 10.470588},
        {render::ChartType::Line, -5, 5, -5.555556, 5.555556},   {render::ChartType::Line, 5, 5, 2.5, 7.5},
        {render::ChartType::Line, 0, 0, 0, 1},                   {render::ChartType::Line, -10, 0, -10.526316, 0},
        {render::ChartType::Line, -10, -2, -10.444444, -1.555556}, {render::ChartType::StackedBars, -10, -2, -10.470588, -1.058824},
        {render::ChartType::Line, 2, 10, 1.555556, 10.444444},   {render::ChartType::Type13, 0.1, 10, 0, 10.526316},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << c.lo << ".." << c.hi);
        double lo = c.lo, hi = c.hi;
        ScalePadRange(c.type, &lo, &hi);
        EXPECT_NEAR(lo, c.outLo, 1e-6);
        EXPECT_NEAR(hi, c.outHi, 1e-6);
    }
}

// Steps are counted from the fixed end, and the free end goes one step past the data when it would
// land on it. So 0..100 with the minimum fixed ends at 120, and 3..17 with the maximum fixed
// starts at 1, not 3. With both fixed the increment is a quarter of the range, 10 / 4 = 2.5.
// Unusable or empty ranges give 0..1 by 1, even with fixed ends.
TEST(ScaleWithFixedEnds, EachCaseAndTheFallback) {
    struct {
        double min, max;
        int32_t minFixed, maxFixed;
        float lo, hi, inc;
    } cases[] = {
        {0, 17, 0, 0, 0, 20, 10},     {0, 17, 1, 0, 0, 20, 10},    {0, 100, 1, 0, 0, 120, 20},
        {3, 17, 0, 1, 1, 17, 2},    {0, 100, 0, 1, -20, 100, 20}, {0, 10, 1, 1, 0, 10, 2.5f},
        {10, 0, 0, 0, 0, 1, 1},       {10, 0, 1, 1, 0, 1, 1},      {5, 5, 1, 1, 0, 1, 1},
        {kNaN, 5, 1, 0, 0, 1, 1},     {0, kInf, 0, 1, 0, 1, 1},    {-kInf, 0, 0, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " fixed " << c.minFixed << c.maxFixed);
        float lo, hi, inc;
        ScaleWithFixedEnds(c.min, c.max, c.minFixed, c.maxFixed, &lo, &hi, &inc);
        EXPECT_FLOAT_EQ(lo, c.lo);
        EXPECT_FLOAT_EQ(hi, c.hi);
        EXPECT_FLOAT_EQ(inc, c.inc);
    }
}

// The sign does not matter, and 0.1f counts as one decimal though its value as a double has a
// longer tail. Very small values are not capped: 1e-300 asks for 300. Zero, NaN and infinity give
// 0.
TEST(ScaleDecimalsOf, DecimalsOfTheRules) {
    const struct {
        double x;
        int32_t decimals;
    } cases[] = {
        {0, 0}, {100, 0}, {0.25, 2}, {0.105, 1}, {0.005, 3}, {12.5, 1}, {-0.25, 2}, {2.5, 1},
        {0.1f, 1}, {1e-300, 300}, {1e-60, 60}, {kNaN, 0}, {kInf, 0}, {1e300, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(ScaleDecimalsOf(c.x), c.decimals);
    }
}

// The increment is not the only source: 0.5 needs one decimal, but the end 10.25 raises the answer
// to two.
TEST(ScaleDefaultDecimals, IncrementAndEnds) {
    EXPECT_EQ(ScaleDefaultDecimals(0, 100, 20), 0);
    EXPECT_EQ(ScaleDefaultDecimals(0, 10, 2.5), 1);
    EXPECT_EQ(ScaleDefaultDecimals(0, 1, 0.25), 2);
    EXPECT_EQ(ScaleDefaultDecimals(0, 1000, 250), 0);       // increments above 10 show no decimals
    EXPECT_EQ(ScaleDefaultDecimals(10.25, 11.5, 0.5), 2);   // the ends' fractions count
    EXPECT_EQ(ScaleDefaultDecimals(0, 12.25, 5), 2);        // ends a decade apart: the larger end
}

// Each end comes back as a value and as a digit with a power of ten: 0.495 goes down to 0.4, which
// is 4 and -1, and 80.8 goes up to 90, which is 9 and 1. Ends already on such a value stay. A
// range that is reversed, not finite or not above zero is replaced by 1..10.
TEST(ScaleLogDecades, SnapsOutwardAndReplacesUnusableRanges) {
    const struct {
        float lo, hi, outLo, outHi;
        int32_t loM, loE, hiM, hiE;
    } cases[] = {
        {0.495f, 80.8f, 0.4f, 90, 4, -1, 9, 1}, {1, 100, 1, 100, 1, 0, 1, 2},
        {1, 1000, 1, 1000, 1, 0, 1, 3},         {25, 25, 20, 30, 2, 1, 3, 1},
        {0, 50, 1, 10, 1, 0, 1, 1},             {-3, 50, 1, 10, 1, 0, 1, 1},
        {NAN, 50, 1, 10, 1, 0, 1, 1},           {5, INFINITY, 1, 10, 1, 0, 1, 1},
        {50, 5, 1, 10, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        float lo = c.lo, hi = c.hi;
        int32_t loM, loE, hiM, hiE;
        ScaleLogDecades(&lo, &hi, &loM, &loE, &hiM, &hiE);
        EXPECT_FLOAT_EQ(lo, c.outLo);
        EXPECT_FLOAT_EQ(hi, c.outHi);
        EXPECT_EQ(loM, c.loM);
        EXPECT_EQ(loE, c.loE);
        EXPECT_EQ(hiM, c.hiM);
        EXPECT_EQ(hiE, c.hiE);
    }
}

TEST(ScaleLogDecades, WholeFloatRangeEnds) {
    // 3e38 must stay on the digit 3, because 4e38 is beyond the largest float. The lower end
    // rounds to 1e-38, below the smallest normal float, so the digits and exponents are checked
    // rather than the values.
    float lo = 1.2e-38f, hi = 3e38f;
    int32_t loM, loE, hiM, hiE;
    ScaleLogDecades(&lo, &hi, &loM, &loE, &hiM, &hiE);
    EXPECT_EQ(loM, 1);
    EXPECT_EQ(loE, -38);
    EXPECT_EQ(hiM, 3);
    EXPECT_EQ(hiE, 38);
}

TEST(ScalePowerOfTen, ProductsAndLimits) {
    EXPECT_DOUBLE_EQ(ScalePowerOfTen(5, -1), 0.5);
    EXPECT_DOUBLE_EQ(ScalePowerOfTen(3, 2), 300);
    EXPECT_DOUBLE_EQ(ScalePowerOfTen(7, 0), 7);
    EXPECT_DOUBLE_EQ(ScalePowerOfTen(0, 5), 0);
    // Huge exponents must end in infinity or exactly 0.
    EXPECT_TRUE(std::isinf(ScalePowerOfTen(1, 2000000000)));
    EXPECT_EQ(ScalePowerOfTen(1, -2000000000), 0.0);
}

// Up to 27 ticks, which is three decades of nine, each digit has a label. From 28 only 1 to 5 keep
// theirs, and from 60 only 1 and 5.
TEST(ScaleLogTickLabelled, ThinningByTickCount) {
    for (int32_t m = 1; m <= 9; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(ScaleLogTickLabelled(m, 27), 1);
        EXPECT_EQ(ScaleLogTickLabelled(m, 28), m <= 5 ? 1 : 0);
        EXPECT_EQ(ScaleLogTickLabelled(m, 59), m <= 5 ? 1 : 0);
        EXPECT_EQ(ScaleLogTickLabelled(m, 60), m == 1 || m == 5 ? 1 : 0);
    }
}

// A given range is filled and returned itself. With null a new one is made on the heap, and the
// caller must delete it.
TEST(FloatRangeInit, FillsOrCreates) {
    FloatRange given{};
    EXPECT_EQ(FloatRangeInit(&given, 1, 2), &given);
    EXPECT_EQ(given.hi, 2.0f);
    FloatRange* made = FloatRangeInit(nullptr, -1, 3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->lo, -1.0f);
    delete made;
}

TEST(ScaleCheckLinear, FirstFailingRule) {
    const struct {
        float lo, hi, major, minor;
        int16_t code;
    } cases[] = {
        {0, 10, 3, 1, 5},      {0, 10, 2, 0.002f, 8}, {0, 10, 2, 0.3f, 4}, {0, 10, 2, 0.5f, 0},
        {10, 10, 2, 1, 1},     {10, 0, 2, 1, 1},      {0, 10, 0, 1, 2},    {0, 10, 2, -1, 2},
        {0, 10, 1, 2, 3},      {0, 10, 2, 0.004f, 0}, {0, 10, 0.1f, 0.01f, 0}, {0, 30, 0.1f, 0.01f, 8}, {NAN, 10, 2, 1, 1},
        {0, 10, 1e-30f, 1e-30f, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " by " << c.major << "/" << c.minor);
        EXPECT_EQ(ScaleCheckLinear(FloatRange{c.lo, c.hi}, c.major, c.minor), c.code);
    }
}

// 1 is a range that does not rise or is not finite, 6 a lower end not above zero, and 7 an end
// that is not one digit times a power of ten: 1.5 and 95 fail, 0.4 and 90 pass.
TEST(ScaleCheckLog, FirstFailingRule) {
    const struct {
        float lo, hi;
        int16_t code;
    } cases[] = {
        {1, 100, 0}, {2, 90, 0}, {0.4f, 90, 0}, {1, 1, 1}, {10, 1, 1}, {0, 10, 6}, {-1, 10, 6},
        {1.5f, 100, 7}, {1, 95, 7}, {NAN, 10, 1}, {1, INFINITY, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        EXPECT_EQ(ScaleCheckLog(FloatRange{c.lo, c.hi}), c.code);
    }
}

// The step is the return value and the range goes to out. Counts of 0 and 50 give the same result
// as 10, reversed ends are swapped, and 0..0 opens to a width of 1. NaN gives 0..1 in ten steps.
TEST(ScaleNiceRangeN, RoundsToStepMultiples) {
    const struct {
        float lo, hi;
        int16_t n;
        float outLo, outHi, step;
    } cases[] = {
        {0, 10, 5, 0, 10, 2},        {0.3f, 9.7f, 10, 0, 10, 1},  {0.3f, 9.7f, 0, 0, 10, 1},
        {0.3f, 9.7f, 50, 0, 10, 1},  {0, 0, 10, -0.5f, 0.5f, 0.1f}, {9.7f, 0.3f, 10, 0, 10, 1},
        {NAN, 3, 10, 0, 1, 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " n " << c.n);
        FloatRange out{};
        EXPECT_FLOAT_EQ(ScaleNiceRangeN(&out, c.lo, c.hi, c.n), c.step);
        EXPECT_FLOAT_EQ(out.lo, c.outLo);
        EXPECT_FLOAT_EQ(out.hi, c.outHi);
    }
}

// Unlike ScaleLogDecades, an end already on a leading digit still moves one digit outward: 0.5 to
// 0.4, 80 to 90. The fallback 0.9..20 is 1..10 moved the same way.
TEST(ScaleRoundLeadingDigit, RoundsOutward) {
    const struct {
        float lo, hi, outLo, outHi;
    } cases[] = {
        {0.5f, 80, 0.4f, 90}, {0, 50, 5, 60}, {-5, -1, 0.9f, 20}, {NAN, 10, 0.9f, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        FloatRange out{};
        ScaleRoundLeadingDigit(&out, c.lo, c.hi);
        EXPECT_FLOAT_EQ(out.lo, c.outLo);
        EXPECT_FLOAT_EQ(out.hi, c.outHi);
    }
}

TEST(ScaleDump, BlocksAppendedExactly) {
    render_test::ScaleDumpFolder folder(true);
    float lo, hi, inc;
    // The calls append to one dump, so their order is the order of the blocks. For 0.25 the
    // logarithm first suggests 1 decimal, and the printed form then raises it to 2; 100 stops
    // after the logarithm.
    ScaleWithFixedEnds(0, 10, 1, 1, &lo, &hi, &inc);
    EXPECT_EQ(ScaleDecimalsOf(0.25), 2);
    EXPECT_EQ(ScaleDecimalsOf(100), 0);
    EXPECT_EQ(folder.Dump(),
              " ---- scale dump -------\n"
              " in_min = 0.000000 \n"
              " in_max = 10.000000 \n"
              " qmin = 1 \n"
              " qmax = 1 \n"
              " case switch: ninputs = 3 \n"
              " out_min = 0.000000 \n"
              " out_max = 10.000000 \n"
              " out_inc = 2.500000 \n"
              " ---- decimals dump -------\n"
              " val = 0.250000 \n"
              " logval = -0.602060 \n"
              " ndec = 1 \n"
              " ---- for val != val -------\n"
              " form=%25.5f\tbuf=                  0.25000\n"
              " decimals = 2 \n"
              " final ndec = 2 \n"
              " ---- decimals dump -------\n"
              " val = 100.000000 \n"
              " logval = 2.000000 \n"
              " ndec = 0 \n");
}

TEST(ScaleDump, DefaultDecimalsBlock) {
    render_test::ScaleDumpFolder folder(true);
    EXPECT_EQ(ScaleDefaultDecimals(0, 100, 20), 0);  // an increment above 10 asks no decimals
    // The megs are base-10 logarithms, 2 for 100, with 0 standing in for the end at zero. The
    // exact match also shows that no decimals block is written here.
    EXPECT_EQ(folder.Dump(),
              " ---- default decimals -------\n"
              " maxval=100.000000, minval=0.000000 \n"
              " maxmeg=2.000000, minmeg=0.000000 \n"
              " incval=20.000000, decimals=0 \n");
}

// Switching the dump off must leave the results alone and create no file.
TEST(ScaleDump, NothingWrittenWhenSwitchedOff) {
    render_test::ScaleDumpFolder folder(false);
    float lo, hi, inc;
    ScaleWithFixedEnds(0, 10, 0, 0, &lo, &hi, &inc);
    EXPECT_EQ(ScaleDefaultDecimals(0, 1, 0.25), 2);
    EXPECT_FALSE(folder.DumpExists());
}

}  // namespace
}  // namespace render

namespace render {
namespace {

// The template is shared by the process, so it is freed after each test, including the one that
// never creates it.
class ScaleFromBoundsTest : public testing::Test {
protected:
    void TearDown() override { model::DtFree(); }
};

TEST_F(ScaleFromBoundsTest, AutomaticWithoutATemplate) {
    float lo, hi, inc;
    // The result 1 means that neither end was fixed.
    EXPECT_EQ(ScaleFromBounds(model::kAxisY, 12, 58, &lo, &hi, &inc), 1);
    EXPECT_FLOAT_EQ(lo, 10);
    EXPECT_FLOAT_EQ(hi, 60);
    EXPECT_FLOAT_EQ(inc, 10);
}

TEST_F(ScaleFromBoundsTest, TemplateItemsOfTheAxis) {
    ASSERT_EQ(model::DtCreate(), model::kStatusDone);
    float lo, hi, inc;
    // Boundaries replace the data ends but leave the scale automatic.
    model::DtSetMaxLowerBoundary(model::kAxisY, 20);
    // 20 replaces the data's 12, so the range scaled is 20..58.
    EXPECT_EQ(ScaleFromBounds(model::kAxisY, 12, 58, &lo, &hi, &inc), 1);
    EXPECT_FLOAT_EQ(lo, 20);
    EXPECT_FLOAT_EQ(hi, 60);
    // Items of another axis do not count.
    model::DtSetScaleMax(model::kAxisX, 500);
    EXPECT_EQ(ScaleFromBounds(model::kAxisY, 12, 58, &lo, &hi, &inc), 1);
    // A scale maximum fixes the upper end.
    model::DtSetScaleMax(model::kAxisY, 100);
    // Counting down from 100 by 20 lands on the boundary 20, and the free end goes one step
    // further to 0.
    EXPECT_EQ(ScaleFromBounds(model::kAxisY, 12, 58, &lo, &hi, &inc), 0);
    EXPECT_FLOAT_EQ(hi, 100);
    EXPECT_FLOAT_EQ(inc, 20);
    EXPECT_FLOAT_EQ(lo, 0);
    // Both ends fixed: a quarter of the range.
    model::DtSetScaleMin(model::kAxisY, 0);
    // The fixed minimum 0 takes the place of the boundary 20 set earlier, so the increment is 100
    // / 4.
    EXPECT_EQ(ScaleFromBounds(model::kAxisY, 12, 58, &lo, &hi, &inc), 0);
    EXPECT_FLOAT_EQ(lo, 0);
    EXPECT_FLOAT_EQ(inc, 25);
}

TEST_F(ScaleFromBoundsTest, DumpBlockBeforeTheScaleBlock) {
    render_test::ScaleDumpFolder folder(true);
    ASSERT_EQ(model::DtCreate(), model::kStatusDone);
    model::DtSetScaleMax(model::kAxisY, 50);
    float lo, hi, inc;
    // The maximum of 50 replaces the observed 17 before scaling, which is why in_max is 50.
    // Counting down by 10 reaches the data end at 0 and goes one step past it, to -10.
    EXPECT_EQ(ScaleFromBounds(model::kAxisY, 0, 17, &lo, &hi, &inc), 0);
    EXPECT_EQ(folder.Dump(),
              " ---- dit_get*bounds -------\n"
              " minobs=0.000000, maxobs=17.000000 \n"
              " locmin=0.000000, locmax=50.000000 \n"
              " qmax=1, qmin=0 \n"
              " ---- scale dump -------\n"
              " in_min = 0.000000 \n"
              " in_max = 50.000000 \n"
              " qmin = 0 \n"
              " qmax = 1 \n"
              " case switch: ninputs = 2 \n"
              " out_min = -10.000000 \n"
              " out_max = 50.000000 \n"
              " out_inc = 10.000000 \n");
}

}  // namespace
}  // namespace render
