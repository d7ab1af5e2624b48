// The scale of a 3-D axis: linear labels, the reset, the cascade of recompute marks and the
// refresh of the prepare pass.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "box_fixture.h"
#include "render/axis_label_fit.h"
#include "util/memory.h"

namespace charts::plot3d {
namespace {

using render::kStateDrawn;
using render::kStateRecompute;
using render::kStateToDraw;

class AxisScale : public testing::BoxTest {
protected:
    render::ScaleAxisRec& a = axis(0);
    render::ChartHeaderRec& header = *context().header;
    void Range(float lo, float hi, float inc) {
        Plot3dAxisReset(a);
        Plot3dAxisSetDefaults(a);
        a.axpos3d = 1;
        a.smin = lo, a.smax = hi, a.sinc = inc, a.sminor = inc;
        header.errorCode = 0;
        Plot3dAxisBuildLabels(a, header);
    }
    std::string Label(int i) const { return render::LabelFieldText(a.labtext, a.labcount, i); }
};

TEST_F(AxisScale, LinearLabelsFromMinimumByIncrement) {
    Range(0, 10, 2);
    ASSERT_EQ(a.labcount, 6);
    EXPECT_EQ(a.labbytes, 121);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Label(i), std::to_string(2 * i));
        EXPECT_NE(a.labtext[20 * i], ' ') << "label " << i << " starts at offset " << 20 * i + 1;
    }
    Range(0, 9, 2);  // not a whole number of increments: the last label lies beyond the maximum
    ASSERT_EQ(a.labcount, 6);
    EXPECT_EQ(Label(5), "10");
}

TEST_F(AxisScale, CountOutsideOneBlockGivesErrorNineAndNoLabels) {
    Range(0, 3248, 1);
    EXPECT_EQ(header.errorCode, 0);
    EXPECT_EQ(a.labcount, 3249);
    EXPECT_EQ(Label(3248), "3248");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float huge = std::numeric_limits<float>::max();
    struct Case {
        float lo, hi, inc;
    };
    for (const Case& c : {Case{0, 3249, 1}, Case{0, 10, 0}, Case{0, 10, -2}, Case{0, nan, 1}, Case{-huge, huge, 1e-30f},
                          Case{10, 0, 1}}) {
        Range(0, 10, 2);
        ASSERT_EQ(a.labcount, 6);
        a.smin = c.lo, a.smax = c.hi, a.sinc = c.inc;
        Plot3dAxisBuildLabels(a, header);
        EXPECT_EQ(header.errorCode, 9) << c.lo << ".." << c.hi << " by " << c.inc;
        EXPECT_EQ(a.labtext, nullptr);
        EXPECT_EQ(a.labcount, 0);
        EXPECT_EQ(a.labbytes, 0);
    }
}

TEST_F(AxisScale, ResetReleasesTextsAndKeepsPlacementFields) {
    Range(0, 10, 2);
    a.ttltext = static_cast<char*>(util::MemAlloc(8));
    a.ttllen = 7;
    a.axpos3d = 3, a.qaxline2 = 2, a.key3d1 = 41, a.key3d2 = 42, a.leadch = '$', a.labfmt2 = 2;
    a.ticksid = 7;
    Plot3dAxisReset(a);  // the sanitizer build finds a block left behind
    EXPECT_EQ(a.ttltext, nullptr);
    EXPECT_EQ(a.labtext, nullptr);
    EXPECT_EQ(a.ttllen, 0);
    EXPECT_EQ(a.ticksid, 0);
    EXPECT_EQ(a.qlabels, 1);
    EXPECT_EQ(a.scalefactor, 1.0f);
    EXPECT_EQ(a.labstate, kStateToDraw);
    EXPECT_EQ(a.axpos3d, 3);
    EXPECT_EQ(a.qaxline2, 2);
    EXPECT_EQ(a.key3d1, 41);
    EXPECT_EQ(a.key3d2, 42);
    EXPECT_EQ(a.leadch, '$');
    EXPECT_EQ(a.labfmt2, 2);
}

// Every state of the record, as the refresh leaves them.
struct States {
    int32_t range, type, lab, grid, tick, mingrid, mintick, factor, format, ref;
    bool operator==(const States&) const = default;
};
States StatesOf(const render::ScaleAxisRec& a) {
    return {a.rangestate, a.typestate, a.labstate, a.gridstate, a.tickstate, a.mingridstate, a.mintickstate,
            a.tickvalstate, a.labvalstate, a.refstate};
}
void SetAll(render::ScaleAxisRec& a, int32_t s) {
    a.rangestate = a.typestate = a.labstate = a.gridstate = a.tickstate = a.mingridstate = a.mintickstate = s;
    a.tickvalstate = a.labvalstate = a.refstate = a.labcontent = s;
}

TEST_F(AxisScale, RefreshRecomputesOnlyWhatIsMarked) {
    Range(0, 10, 2);
    int32_t status = 0;

    // Only the scale factor: labels rebuilt with the factor, the range left alone.
    SetAll(a, kStateDrawn);
    a.tickvalstate = kStateRecompute;
    a.scalefactor = 2;
    a.smin = 5, a.smax = 5;  // a range that validation would replace
    Plot3dAxisRefresh(a, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(StatesOf(a), (States{2, 2, 1, 2, 2, 2, 2, 1, 2, 2}));
    EXPECT_EQ(a.smin, 5);
    EXPECT_EQ(a.smax, 5);

    // Only the scale: the range validated, grids and ticks to draw, labels rebuilt, the
    // reference line too.
    Range(0, 10, 2);
    SetAll(a, kStateDrawn);
    a.typestate = kStateRecompute;
    a.datamin = 0, a.datamax = 10;
    Plot3dAxisRefresh(a, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(StatesOf(a), (States{1, 1, 1, 1, 1, 1, 1, 2, 2, 1}));
    EXPECT_EQ(a.labcount, 6);

    // Nothing marked: nothing changes.
    for (int32_t s : {kStateToDraw, kStateDrawn}) {
        SetAll(a, s);
        const States before = StatesOf(a);
        const float lo = a.smin, hi = a.smax;
        char* labels = a.labtext;
        Plot3dAxisRefresh(a, &status);
        EXPECT_EQ(StatesOf(a), before);
        EXPECT_EQ(a.labtext, labels);
        EXPECT_EQ(a.smin, lo);
        EXPECT_EQ(a.smax, hi);
    }
}

TEST_F(AxisScale, CascadeSpreadsInOrder) {
    SetAll(a, kStateDrawn);
    a.typestate = kStateRecompute;
    Plot3dAxisCascade(a);
    EXPECT_EQ(a.rangestate, kStateRecompute);
    EXPECT_EQ(a.mintickstate, kStateRecompute);
    EXPECT_EQ(a.labstate, kStateRecompute);  // through the axis state
    EXPECT_EQ(a.refstate, kStateRecompute);
    SetAll(a, kStateDrawn);
    a.labvalstate = kStateRecompute;
    Plot3dAxisCascade(a);
    EXPECT_EQ(a.labstate, kStateRecompute);
    EXPECT_EQ(a.gridstate, kStateDrawn);
    EXPECT_EQ(a.refstate, kStateDrawn);
}

}  // namespace
}  // namespace charts::plot3d
