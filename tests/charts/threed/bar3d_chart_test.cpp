// The 3-D bar chart class: building and drawing, the rotation protocol and its view, label
// steps, spacing, style cycles, the data check, the cube type and the conversions' seam.
#include <gtest/gtest.h>

#include <cstring>

#include "bar3d_fixture.h"
#include "charts/threed/bar3d_chart.h"
#include "platform/graphics/attributes.h"

namespace charts::threed::testing {
namespace {

// Checks the 3-D bar chart class by the visibility strings of its segments, its option and type
// records, and its return values. Make() loads a table, builds the chart, stores the view as
// angles and as a matrix, and draws; the rotation tests start from that state. A turn runs from
// BeginRotation to EndRotation, while storing a new view is left to Rotate. Label steps, spacing
// and style cycles are tried on bare records. The constant is the visibility of a segment with
// everything hidden.
const std::string kAllOff = "edges=off,faces=off,lines=off,markers=off,text=off,windows=off";

class Bar3dChartTest : public Bar3dFixture {
protected:
    // The chart goes before the fixture takes down its surroundings; deleting a null pointer does
    // nothing, so a test that never called Make() may end here too. The hooks are not tied to one
    // chart and would otherwise stay in force for the next test.
    void TearDown() override {
        delete bars;
        SetBar3dConversionHooks({});
        Bar3dFixture::TearDown();
    }
    // Loads the table and builds and draws a chart of it at the default view.
    void Make(const std::vector<std::vector<double>>& rows) {
        Load(rows);
        // The pointer is overwritten, so a test that calls Make() twice has to delete the first
        // chart itself.
        bars = scene::MakeChart<Bar3dChart>(int16_t(0), int32_t(kWindow), "bars");
        ASSERT_NE(bars, nullptr);
        bars->Build();
        render::ChartOptionsRec& o = *bars->GetContext()->options;
        o.viewAngleX = 15, o.viewAngleY = 135, o.viewAngleZ = 0;
        // The turn about y stands first and the tilt about x second; swapping the factors would
        // give another view. The matrix must agree with the three angles above and be in place
        // before Draw, as the view decides which axis sides are shown.
        const gfx::Matrix4 m = gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0),
                                                         gfx::ComputeRotationMatrix(15, 0, 0));
        for (int i = 0; i < 16; ++i) o.viewMatrix[i] = static_cast<float>(m[size_t(i)]);
        bars->Draw();
        ASSERT_EQ(bars->GetContext()->header->errorCode, 0);
    }
    render::ChartContextRec& C() { return *bars->GetContext(); }
    Bar3dChart* bars = nullptr;
};

TEST_F(Bar3dChartTest, BuildAndDrawPutTheBarsIntoTheTurningBlock) {
    Make({{1, 2, 3}, {4, kMissing, 6}});
    const render::Bar3dTypeBlockRec& b = bars->Block();
    // One key per series, that is, per column: two rows of three values give 3, and the missing
    // value takes none away.
    ASSERT_EQ(b.frontBack.keyCount, 3);
    EXPECT_NE(gfx::FullPathOf(b.frontBack.keys[0]).find("plot/Block3d"), std::string::npos)
        << gfx::FullPathOf(b.frontBack.keys[0]);
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(b.sides.keys[2])), "faces=on");
    EXPECT_EQ(bars->GetFamily(), 0);
    EXPECT_EQ(bars->GetSubfamily(), 3);
}

TEST_F(Bar3dChartTest, WhileTurningTheBarsAreEdgesAndTheAxesHideAtRestAllComesBack) {
    Make({{1, 2}, {3, 4}});
    const std::string before = gfx::DumpTree("/driver/image/w", {false});
    bars->BeginRotation();
    const render::Bar3dTypeBlockRec& b = bars->Block();
    // The whole string is compared: only faces are switched off on the bar segments themselves, so
    // edges can still show.
    for (const render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides})
        for (int32_t i = 0; i < g->keyCount; ++i) EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(g->keys[i])), "faces=off");
    for (const render::CategoryAxisRec* a : {C().categoryAxis8, C().categoryAxis9})
        for (const char* side : {"Front", "Back"}) {
            EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(a->labsid) + "/" + side), kAllOff);
            EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(a->ticksid) + "/" + side), kAllOff);
        }
    // The floor rectangle stays.
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(C().scaleAxis->key3d1)),
              "edges=off,faces=off,lines=on,markers=off,text=off,windows=off");
    // The current view is handed back, so the chart comes to rest where it started.
    int16_t angles[3] = {15, 135, 0};
    float matrix[16];
    std::memcpy(matrix, C().options->viewMatrix, sizeof matrix);
    bars->EndRotation(angles, matrix);
    for (const render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides})
        for (int32_t i = 0; i < g->keyCount; ++i) EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(g->keys[i])), "faces=on");
    EXPECT_NE(gfx::ShowVisibilityOf(gfx::FullPathOf(C().categoryAxis8->labsid) + "/Back").find("text=on"),
              std::string::npos);
    EXPECT_NE(gfx::DumpTree("/driver/image/w", {false}), "");
    (void)before;
}

TEST_F(Bar3dChartTest, AtTheDefaultViewTheFloorAxesMeetAtTheNearestCorner) {
    Make({{1, 2}, {3, 4}});
    // Seen from (15, 135, 0) the floor corner nearest the viewer is (x0, y0, z1): the series axis on
    // the floor edge at z1 and the category axis on the edge at x0, both "Back".
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(C().categoryAxis8->labsid) + "/Back"), "text=on");
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(C().categoryAxis9->labsid) + "/Back"), "text=on");
    // The same labels exist on both sides of the floor, and the side not in use is hidden
    // completely.
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(C().categoryAxis9->labsid) + "/Front"), kAllOff);
}

TEST_F(Bar3dChartTest, EndingARotationAloneLeavesTheStoredViewAlone) {
    Make({{1, 2}});
    float stored[16];
    std::memcpy(stored, C().options->viewMatrix, sizeof stored);
    const int16_t angles[3] = {40, 10, 0};
    float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // EndRotation gets 40 degrees, yet the options keep 15 and the old matrix; it takes Rotate to
    // store the angles. A caller that wants to keep the new view needs both.
    bars->EndRotation(angles, matrix);
    EXPECT_EQ(std::memcmp(stored, C().options->viewMatrix, sizeof stored), 0);
    EXPECT_EQ(C().options->viewAngleX, 15);
    bars->Rotate(angles, matrix);
    EXPECT_EQ(C().options->viewAngleX, 40);
}

TEST_F(Bar3dChartTest, LabelStepsThinCrowdedAxes) {
    render::CategoryAxisRec a{};
    a.labevery = 1, a.tickmode = 2;
    // Twenty labels still fit at step 1 and leave tickmode alone; at 25 every second label is kept
    // and tickmode goes from 2 to 4. The exact limit between them is not pinned here.
    Bar3dSetLabelStep(a, 20);
    EXPECT_EQ(a.labevery, 1);
    EXPECT_EQ(a.tickmode, 2);
    Bar3dSetLabelStep(a, 25);
    EXPECT_EQ(a.labevery, 2);
    EXPECT_EQ(a.tickmode, 4);
}

TEST_F(Bar3dChartTest, ConversionsGoThroughTheirHooks) {
    Make({{1, 2}});
    // Asking for the chart's own type returns the same chart; other types need a hook and give
    // null without one.
    EXPECT_EQ(bars->ChangeType(0, 3), bars);
    EXPECT_EQ(bars->ChangeType(1, 0), nullptr);
    EXPECT_EQ(bars->ChangeType(0, 9), nullptr);  // no category classes: no chart
    // Static, so that the hook can write them without a capture.
    static int16_t kind = -1, subtype = -1;
    Bar3dConversionHooks hooks;
    hooks.toCategory = [](Bar3dChart& from, int16_t k, int16_t s) -> scene::Chart* {
        kind = k, subtype = s;
        // Returning the source chart creates nothing that the test would have to delete.
        return &from;
    };
    SetBar3dConversionHooks(hooks);
    bars->ChangeType(0, 9);
    // The hook receives a kind derived from the subtype: 9 arrives as kind 26, and 6 as kind 0
    // with the subtype passed along.
    EXPECT_EQ(kind, 26);
    bars->ChangeType(0, 6);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(subtype, 6);
    EXPECT_EQ(Bar3dKindOfSubtype(3), 6);
}

TEST_F(Bar3dChartTest, TranspositionNeedsTwoSeriesAndACategory) {
    Make({{1}, {2}});
    EXPECT_EQ(bars->CanTranspose(), 0);
    // Cleared as well as deleted, so that TearDown can't delete the chart twice if the next Make()
    // stops early.
    delete bars;
    bars = nullptr;
    Make({{1, 2}});
    EXPECT_EQ(bars->CanTranspose(), 1);
}

TEST_F(Bar3dChartTest, SpacingInWholePercent) {
    render::Bar3dTypeBlockRec b{};
    // The percentage is rounded to the nearest whole number, not cut off: 25.49 gives 25, but 99.9
    // gives 100.
    for (const auto& [f, v] : {std::pair{0.25f, 25}, std::pair{0.2549f, 25}, std::pair{0.999f, 100}}) {
        b.gapFraction = f;
        EXPECT_EQ(Bar3dGetSpacing(b, 5), v) << f;
    }
    // The selector chooses both the field and the state raised: 5 sets the gap fraction and
    // dataState, 2 sets spacing[1] and setupState.
    Bar3dSetSpacing(b, 5, 25);
    EXPECT_FLOAT_EQ(b.gapFraction, 0.25f);
    EXPECT_EQ(b.dataState, 1);
    Bar3dSetSpacing(b, 2, 10);
    EXPECT_FLOAT_EQ(b.spacing[1], 0.1f);
    EXPECT_EQ(b.setupState, 1);
}

// The cycles' patterns 0 (solid) and 1 (hollow) are stored as 1 and 0.
TEST_F(Bar3dChartTest, StyleCyclesOverTheFaces) {
    std::vector<render::StyleItemRec> styles(30);
    render::Bar3dTypeBlockRec b{};
    b.frontBack.styles = styles.data(), b.frontBack.styleCount = 10;
    Bar3dCyclePatterns(b);
    // Seven patterns repeat, so the eighth style, index 7, starts again at 1.
    const int32_t patterns[10] = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(styles[size_t(i)].fillPattern, patterns[i]) << i;
    // 29 styles cover two full runs: indexes 0 to 13 take colours 2 to 15, then 14 to 28 take
    // colours 1 to 15 with pattern 2, which tells repeated colours apart.
    b.frontBack.styleCount = 29;
    Bar3dCycleColors(b);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(styles[size_t(i)].fillColor, i + 2) << i;
    for (int i = 14; i < 29; ++i) {
        EXPECT_EQ(styles[size_t(i)].fillColor, i - 13) << i;
        EXPECT_EQ(styles[size_t(i)].fillPattern, 2) << i;
    }
    // The record only borrows the vector's storage, so the pointer is taken back.
    b.frontBack.styles = nullptr;
}

TEST_F(Bar3dChartTest, ASelectionWithoutAValueIsRefused) {
    Make({{1, kMissing}});
    // A single value is enough to pass, even with a missing one beside it.
    EXPECT_EQ(bars->CheckData(), 1);
    // Only the data is replaced; the check takes no chart and judges the current selection.
    Load({{kMissing, kMissing}});
    EXPECT_EQ(Bar3dCheckSelection(), kBar3dNoUsableData);
}

TEST_F(Bar3dChartTest, TheCubeTypeEditMarksTheChartChanged) {
    Make({{1, 2}});
    // Building may have marked the chart, so the mark is cleared to show that SetCubeType sets it.
    bars->ClearChanged();
    EXPECT_EQ(bars->GetCubeType(), 1);
    bars->SetCubeType(0);
    EXPECT_EQ(bars->GetCubeType(), 0);
    EXPECT_EQ(bars->IsModified(), 1);
}

TEST_F(Bar3dChartTest, TheOriginLineRaisesTheSetUp) {
    Make({{-1, 2}});
    bars->SetOriginLine(1, 0.5f);
    int16_t flag = 0;
    float value = 0;
    EXPECT_EQ(bars->GetOriginLine(&flag, &value), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // The setter stores the line and raises the state without drawing, so the flag is still up
    // here.
    EXPECT_EQ(bars->Block().setupState, 1);
}

}  // namespace
}  // namespace charts::threed::testing
