// Tests of the scale axis preparation: state propagation, range validation,
// increments, the derived axis and the small helpers.
#include "render/scale_axis_prepare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "render/chart_context.h"
#include "util/memory.h"

namespace render {
namespace {

// Checks how a changed scale axis is made ready for drawing: its range is validated, increments
// are repaired, labels are built, and the change is passed on to grids, reference lines,
// annotations and linked axes. State 3 asks for recomputation, and preparation turns it into 1,
// which asks for drawing. The fixture wires one context to its own records with the axis states at
// 1, so a test marks with 3 only what it wants to change. The tests without the fixture call the
// validation and mapping helpers directly, with inputs that reach their fallback rules.
class PrepareTest : public testing::Test {
protected:
    PrepareTest() {
        context_.header = &header_;
        context_.scaleAxis = &scale_;
        context_.horizAxis = &horiz_;
        context_.categoryAxis = &category_;
        context_.annotations = &annotations_;
        annotations_.items = items_;
        // The two records have different types, so both are cast to their shared base to fit one
        // initializer list.
        for (ScaleAxisFields* a : {static_cast<ScaleAxisFields*>(&scale_), static_cast<ScaleAxisFields*>(&horiz_)}) {
            a->scaletype = 1;
            a->scalefactor = 1;
            a->labfmt2 = 1;
            a->qticks = 1;
            a->typestate = a->rangestate = a->labstate = a->tickstate = a->gridstate = 1;
            a->mintickstate = a->mingridstate = a->tickvalstate = a->labvalstate = a->refstate = 1;
        }
        scale_.leadch = scale_.trailch = horiz_.leadch = horiz_.trailch = ' ';
    }
    ~PrepareTest() override {
        // Preparing an axis leaves its label text on the heap, and the records here are plain
        // members, so the fixture has to free it.
        util::MemFree(scale_.labtext);
        util::MemFree(horiz_.labtext);
    }
    ChartContextRec context_{};
    ChartHeaderRec header_{};
    ScaleAxisRec scale_{};
    HorizAxisRec horiz_{};
    CategoryAxisRec category_{};
    AnnotationsRec annotations_{};
    AnnotationItemRec items_[kAnnotationCount]{};
};

TEST_F(PrepareTest, TypeChangeRebuildsEverything) {
    header_.chartType = render::ChartType::Type4;
    // Only the type is marked, which shows that a type change alone pulls the range, labels, ticks
    // and grids along.
    scale_.typestate = 3;
    scale_.datamin = 12;
    scale_.datamax = 58;
    int32_t error = 0;
    EXPECT_EQ(ScaleAxisPrepare(context_, &error), 0);
    EXPECT_EQ(scale_.typestate, 1);
    EXPECT_EQ(scale_.rangestate, 1);
    EXPECT_FLOAT_EQ(scale_.smin, 10);  // the empty range 0..0 became the nice range of the data
    EXPECT_FLOAT_EQ(scale_.smax, 60);
    EXPECT_FLOAT_EQ(scale_.sinc, 10);
    // The data 12 to 58 widens to 10 to 60, and steps of 10 give the six labels 10, 20, 30, 40, 50
    // and 60.
    EXPECT_EQ(scale_.labcount, 6);
    EXPECT_EQ(scale_.labstate, 1);
    EXPECT_EQ(scale_.tickstate, 1);
    EXPECT_EQ(scale_.mingridstate, 1);
    EXPECT_EQ(category_.refstate, 1);
    EXPECT_EQ(scale_.refstate, 1);
    EXPECT_EQ(items_[7].textState, 3);   // annotations marked for recomputation
    EXPECT_EQ(items_[7].frameState, 3);
    EXPECT_EQ(horiz_.typestate, 3);      // chart type 4 links the horizontal axis
    // The linked axis is only marked with 3 here; its own prepare call does the recomputing.
    EXPECT_EQ(horiz_.rangestate, 3);
}

TEST_F(PrepareTest, OnlyLabelValuesChanged) {
    scale_.smin = 0;
    scale_.smax = 1;
    scale_.sinc = 0.25f;
    // Two decimals let the quarter steps 0.25 and 0.75 appear in full.
    scale_.labfmt1 = 2;
    scale_.labvalstate = 3;
    int32_t error = 0;
    EXPECT_EQ(ScaleAxisPrepare(context_, &error), 0);
    EXPECT_EQ(scale_.labcount, 5);
    EXPECT_EQ(scale_.labvalstate, 1);
    EXPECT_EQ(items_[0].textState, 0);  // the range did not change
    EXPECT_EQ(horiz_.typestate, 1);
}

TEST_F(PrepareTest, LabelFailureIsReported) {
    scale_.smin = 0;
    scale_.smax = 100;
    // This asks for 100001 labels, more than can be built, so the call returns 1900, puts 9 into
    // the error cell and leaves no labels.
    scale_.sinc = 0.001f;
    scale_.labstate = 3;
    int32_t error = 0;
    EXPECT_EQ(ScaleAxisPrepare(context_, &error), 1900);
    EXPECT_EQ(error, 9);
    EXPECT_EQ(scale_.labcount, 0);
    // The horizontal axis does nothing once the error cell is set.
    horiz_.labstate = 3;
    EXPECT_EQ(HorizAxisPrepare(context_, render::ChartType::Scatterplot, &error), 9);
    EXPECT_EQ(horiz_.labstate, 3);
}

TEST_F(PrepareTest, HorizontalAxisUsesItsOwnDataPair) {
    horiz_.rangestate = 3;
    // The record's ordinary data limits stay at 0, so a range of 0 to 4 can only come from this
    // pair.
    horiz_.hextra[0] = 0;
    horiz_.hextra[1] = 4;
    int32_t error = 0;
    EXPECT_EQ(HorizAxisPrepare(context_, render::ChartType::Scatterplot, &error), 0);
    EXPECT_FLOAT_EQ(horiz_.smax, 4);
    EXPECT_FLOAT_EQ(horiz_.sinc, 1);
    EXPECT_EQ(horiz_.labcount, 5);
    EXPECT_EQ(scale_.refstate, 1);
}

TEST(ScaleValidateAxis, LogarithmicRanges) {
    // Each row holds the range given, the data limits and the range expected. An unusable range is
    // rebuilt from the data, with each end moved one leading digit outward: 0.5 becomes 0.4 and 80
    // becomes 90. With only the maximum positive, lo is a tenth of the old hi, 50 giving 5; a
    // tenth of 5000 would exceed 90, so a tenth of 80 is used instead.
    const struct {
        float smin, smax;
        double dmin, dmax;
        float lo, hi;
    } cases[] = {
        {0, 0, 0.5, 80, 0.4f, 90},     // the rule's example
        {-5, 100, 0.5, 80, 0.4f, 90},
        {1, 100, 0.5, 80, 1, 100},     // a valid range stays
        {0, 50, -3, 80, 5, 90},        // only the maximum positive: lo from the old hi
        {0, 5000, -3, 80, 8, 90},      // ... unless that lies above the new hi
        {0, 0, -3, -1, 1, 10},         // no positive data
        {NAN, NAN, NAN, NAN, 1, 10},
    };
    // Ordered comparisons with NaN are false, so the last row has to end at the same 1 to 10 as a
    // range without positive data.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.smin << ".." << c.smax << " data " << c.dmin << ".." << c.dmax);
        int32_t rangestate = 3, scaletype = 2;
        float smin = c.smin, smax = c.smax, sinc = 1, sminor = 1;
        // The maximum is passed ahead of the minimum, so take care with the order when adding
        // calls. Both ends, the increments and the state are rewritten in place.
        ScaleValidateAxis(render::ChartType::Line, &rangestate, &scaletype, &smax, &smin, &sinc, &sminor, c.dmin, c.dmax, 1, 1);
        EXPECT_EQ(rangestate, 1);
        EXPECT_FLOAT_EQ(smin, c.lo);
        EXPECT_FLOAT_EQ(smax, c.hi);
    }
}

TEST(ScaleValidateAxis, LinearRanges) {
    int32_t rangestate = 3, scaletype = 1;
    // Equal ends make an empty range, which the data limits 0 and 100 replace.
    float smin = 5, smax = 5, sinc = 7, sminor = 0;
    // Major ticks not shown: the increment stays; minor shown: increments made consistent.
    ScaleValidateAxis(render::ChartType::Line, &rangestate, &scaletype, &smax, &smin, &sinc, &sminor, 0, 100, 0, 1);
    EXPECT_FLOAT_EQ(smin, 0);
    EXPECT_FLOAT_EQ(smax, 100);
    EXPECT_FLOAT_EQ(sinc, 100);   // 7 does not divide 100
    // A minor increment of 0 falls back to the major one, and only after that has itself been
    // repaired to 100.
    EXPECT_FLOAT_EQ(sminor, 100);
    smin = 0;
    smax = std::numeric_limits<float>::infinity();
    // The major ticks count as shown this time, so besides replacing the infinite end with 4 the
    // call picks a new increment of 1.
    ScaleValidateAxis(render::ChartType::Line, &rangestate, &scaletype, &smax, &smin, &sinc, &sminor, 0, 4, 1, 0);
    EXPECT_FLOAT_EQ(smax, 4);
    EXPECT_FLOAT_EQ(sinc, 1);
}

TEST(ScaleFixIncrement, Rules) {
    // On the range 0 to 10 a major increment must fit the range a whole number of times, and a
    // minor one must fit the major. Otherwise the major becomes the whole range, as 3 becomes 10,
    // and the minor becomes the major, as 0.3 becomes 2. Too fine a division is replaced as well:
    // 0.002 would cut 2 into 1000 steps.
    const struct {
        float major, minor, outMajor, outMinor;
        int32_t changed;
    } cases[] = {
        {3, 1, 10, 1, 1},  {2, 0.5f, 2, 0.5f, 0}, {2, 0.3f, 2, 2, 1},   {0, 1, 10, 1, 1},
        {20, 1, 10, 1, 1}, {2, 3, 2, 2, 1},       {2, 0.002f, 2, 2, 1}, {0.001f, 0.001f, 10, 10, 1},
        {NAN, NAN, 10, 10, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "/" << c.minor);
        float lo = 0, hi = 10, major = c.major, minor = c.minor;
        int32_t changed = 0;
        ScaleFixIncrement(1, &lo, &hi, &major, &minor, &changed);
        EXPECT_FLOAT_EQ(major, c.outMajor);
        EXPECT_FLOAT_EQ(minor, c.outMinor);
        EXPECT_EQ(changed, c.changed);
    }
    float lo = 1, hi = 100, major = 3, minor = 7;
    int32_t changed = 0;
    ScaleFixIncrement(2, &lo, &hi, &major, &minor, &changed);  // logarithmic: untouched
    EXPECT_EQ(major, 3.0f);
    EXPECT_EQ(changed, 0);
}

TEST(ScaleLogSnapRange, ReportsMovesAndSeparatesEqualEnds) {
    // Equal ends are pushed one leading digit apart, so 20 becomes 10 and 30.
    float lo = 20, hi = 20;
    int32_t changed = 0;
    ScaleLogSnapRange(&lo, &hi, &changed);
    EXPECT_FLOAT_EQ(lo, 10);
    EXPECT_FLOAT_EQ(hi, 30);
    lo = 1, hi = 1, changed = 0;
    ScaleLogSnapRange(&lo, &hi, &changed);
    EXPECT_FLOAT_EQ(lo, 0.1f);  // 1 - 1 is not positive: a decade below
    EXPECT_FLOAT_EQ(hi, 2);
    lo = 1.0002f, hi = 99.99f, changed = 0;
    ScaleLogSnapRange(&lo, &hi, &changed);
    EXPECT_EQ(changed, 0);  // within the tolerance
    // An end must be a single digit times a power of ten; 1.5 is not, so it is moved and reported.
    lo = 1.5f, hi = 100, changed = 0;
    ScaleLogSnapRange(&lo, &hi, &changed);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(ScaleLogRangeIsValid(1, 100), 1);
    EXPECT_EQ(ScaleLogRangeIsValid(1.5f, 100), 0);
    EXPECT_EQ(ScaleLogRangeIsValid(0, 100), 0);
    EXPECT_EQ(ScaleLogRangeIsValid(100, 1), 0);
}

TEST(ScaleAxisMapRange, TicksOfTheDerivedAxis) {
    // With derived[0] at 1, a main value v maps to (v - derived[2]) * derived[1] + derived[3]. In
    // the second row 50 becomes (50 - 0) * 1 + 5 = 55.
    const struct {
        double derived[4];
        float sinc;
        double a, b, smin, smax, tickLow, tickHigh;
    } cases[] = {
        {{1, 2, 0, 0}, 20, 0, 50, 0, 100, 0, 100},
        {{1, 1, 0, 5}, 20, 0, 50, 5, 55, 5, 45},
        {{1, 1, 10, 0}, 20, 20, 70, 10, 60, 20, 60},        // range above the derived point
        {{1, 1, 100, 0}, 20, 20, 70, -80, -30, -80, -40},   // range below it
        {{1, 1, 10, 0}, 100, 20, 70, 10, 60, 10, 60},       // no tick inside
        {{0, 1, 0, 0}, 10, 0, 50, 0, 50, 0, 50},            // no unit: one to one
        {{1, 1, 0, 0}, 0, 0, 50, 0, 50, 0, 50},             // no increment
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.derived[0] << " " << c.derived[1] << " " << c.derived[2] << " "
                                        << c.derived[3]);
        ScaleAxisRec d{};
        d.scaletype = 1;
        d.sinc = c.sinc;
        for (int i = 0; i < 4; ++i) d.derived[i] = c.derived[i];
        double lo = 0, hi = 0;
        ScaleAxisMapRange(&d, c.a, c.b, &lo, &hi);
        EXPECT_FLOAT_EQ(d.smin, c.smin);
        EXPECT_FLOAT_EQ(d.smax, c.smax);
        // Ticks lie at derived[3] plus whole multiples of sinc, and the first and last inside the
        // range are returned: from 5 to 55 by 20 they are 5, 25 and 45. Without such ticks the
        // range's own ends come back.
        EXPECT_DOUBLE_EQ(lo, c.tickLow);
        EXPECT_DOUBLE_EQ(hi, c.tickHigh);
    }
}

TEST(ScaleAxisPrepareCategory, DerivedAxisFromTheMainOne) {
    ScaleAxisRec main{}, d{};
    main.scaletype = 1;
    main.smin = 0;
    main.smax = 50;
    main.rangestate = 3;
    d.derived[0] = 1;
    d.derived[1] = 2;
    d.sinc = 20;
    d.scalefactor = 1;
    d.labfmt2 = 1;
    d.leadch = d.trailch = ' ';
    // The derived axis acts on its own states, so the mark on the main axis has to be copied
    // across before the prepare call.
    ScaleAxisCopyRecomputeStates(&d, &main);
    EXPECT_EQ(d.rangestate, 3);
    double lo = 0, hi = 0;
    EXPECT_EQ(ScaleAxisPrepareCategory(&d, &main, &lo, &hi), 0);
    EXPECT_EQ(d.rangestate, 1);
    EXPECT_EQ(d.labstate, 1);
    EXPECT_EQ(d.ttlstate, 1);
    // The factor of 2 maps the main maximum of 50 to 100.
    EXPECT_FLOAT_EQ(d.smax, 100);
    EXPECT_EQ(d.labcount, 6);  // 0, 20, .., 100 on the tick range
    // Logarithmic main axis: the derived labels map each decade value.
    main.scaletype = 2;
    main.smin = 1;
    main.smax = 10;
    // The type is marked on the derived axis itself, and preparing it takes over the main axis's
    // logarithmic type.
    d.typestate = 3;
    EXPECT_EQ(ScaleAxisPrepareCategory(&d, &main, &lo, &hi), 0);
    EXPECT_EQ(d.scaletype, 2);
    // The range 1 to 10 has ten ticks, 1 to 9 and 10, each with a derived label.
    EXPECT_EQ(d.labcount, 10);
    // This record belongs to no fixture, so its label text is released by hand.
    util::MemFree(d.labtext);
}

TEST(ScaleHelpers, SmallOperations) {
    int32_t a = 3, b = 2, c = 3, d = 0;
    PartStatesToDraw4(&a, &b, &c, &d);
    EXPECT_EQ(a + b + c + d, 4);
    // All four cells may be null, in which case there is nothing to write.
    AxisLabelStatesToDraw(nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ScaleDoubleLess(1, 2), 1);
    EXPECT_EQ(ScaleDoubleLess(2, 2), 0);
    const double x[] = {1, 2, 3}, y[] = {4, 5, 6};
    double r = -1;
    VecDot(x, y, &r, 0);
    // A length of 0 leaves the result as it was instead of setting it to 0, so callers must give
    // it a starting value.
    EXPECT_EQ(r, -1);
    VecDot(x, y, &r, 3);
    // The sum is 1 * 4 + 2 * 5 + 3 * 6 = 32, without the earlier -1 mixed in.
    EXPECT_EQ(r, 32);
}

}  // namespace
}  // namespace render
