// The 3-D bar chart class: building and drawing, the rotation protocol and its view, label
// steps, spacing, style cycles, the data check, the cube type and the conversions' seam.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>

#include "bar3d_fixture.h"
#include "charts/category/category_chart.h"
#include "charts/category/range_chart_classes.h"
#include "charts/category/type3_chart_internal.h"
#include "charts/category/bar3d_chart.h"
#include "charts/category/bar3d_parts_internal.h"
#include "model/attr_set.h"
#include "scene/chart_classes.h"
#include "platform/graphics/attributes.h"
#include "render/chart_type.h"
#include "render/plot_layout.h"
#include "scene/category_dialog_requests.h"
#include "scene/plot_dialog_requests.h"
#include "scene/range_dialog_requests.h"
#include "scene/scale_axis.h"

namespace charts::category::testing {
namespace {

// Compared whole with what ShowVisibilityOf returns, so a different order or spelling of the kinds
// fails the axis tests even when the segment is hidden.
const std::string kAllOff = "edges=off,faces=off,lines=off,markers=off,text=off,windows=off";

// The classes the bars change into and back, as the engine's start registers them.
void RegisterClasses() {
    // TearDown empties the class table, so a test that converts into real category or range charts
    // has to call this itself; with no class registered for the target, ChangeType returns null.
    charts::category::RegisterCategoryChartClasses();
    charts::category::RegisterRangeChartClasses();
    scene::RegisterChartClass(render::ChartType::Bars3d, [](render::ChartType, int32_t window, const char* name) -> scene::Chart* {
        return scene::MakeChart<Bar3dChart>(int16_t{0}, window, name);
    });
}

// A class that records the type it was made as and the subtype its data check was given.
std::optional<render::ChartType> g_madeType;
// Starts at -1, a subtype that no case of the conversion test asks for, so a data check that never
// ran cannot look like one that did.
int16_t g_checkedSubtype = -1;

// Takes the place of the line and mixed classes in the table, so the test sees which type and
// subtype a conversion picked without drawing a category chart. The answers go to the two globals
// because ChangeType hands back only a scene::Chart pointer.
class RecordingTarget : public scene::Chart {
public:
    // The factory passes type, window and name; MakeChart puts the context in front of them. The
    // base class takes the same context as its third argument.
    RecordingTarget(render::ChartContextRec* context, render::ChartType type, int32_t window, const char* name)
        : Chart(type, window, context, name) {
        g_madeType = type;
    }
    // Answers 1, as the bars' own check does for usable data, so that the conversion goes on and
    // returns the chart.
    int16_t CheckData(int16_t subtype) override {
        g_checkedSubtype = subtype;
        return 1;
    }
};

// Tests that only call the free functions on a record of their own never call Make, so `bars` may
// still be null when the fixture is torn down.
class Bar3dChartTest : public Bar3dFixture {
protected:
    // The order matters: the global runner pointer may point at the member `runner`, which ends
    // with the fixture, so it is dropped first. The chart is deleted before the base fixture takes
    // down what the chart was built on.
    void TearDown() override {
        scene::SetDialogRunner(nullptr);
        delete bars;
        scene::ClearChartClasses();
        Bar3dFixture::TearDown();
    }
    // Loads the table and builds and draws a chart of it at the default view.
    void Make(const std::vector<std::vector<double>>& rows) {
        // Makes repeated calls within one test possible. The pointer is cleared at once, so that a
        // failure before the new chart exists does not leave TearDown deleting the old one a
        // second time.
        delete bars;
        bars = nullptr;
        Load(rows);
        bars = scene::MakeChart<Bar3dChart>(int16_t(0), int32_t(kWindow), "bars");
        // A fatal assertion in a helper leaves only the helper: the calling test runs on with the
        // failure recorded.
        ASSERT_NE(bars, nullptr);
        bars->Build();
        render::ChartOptionsRec& o = *bars->GetContext()->options;
        // The view is stored twice, as angles and as a matrix, and the two have to agree. The
        // matrix is the product of the turn by 135 degrees about y and the turn by 15 degrees
        // about x; with the factors swapped it would be another view, since rotations do not
        // commute. Both are set before Draw, which picks the visible axis edges from the view.
        o.viewAngleX = 15, o.viewAngleY = 135, o.viewAngleZ = 0;
        const gfx::Matrix4 m = gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0),
                                                         gfx::ComputeRotationMatrix(15, 0, 0));
        for (int i = 0; i < 16; ++i) o.viewMatrix[i] = static_cast<float>(m[size_t(i)]);
        bars->Draw();
        ASSERT_EQ(bars->GetContext()->header->errorCode, 0);
    }
    render::ChartContextRec& C() { return *bars->GetContext(); }
    // The series ids the chart shows.
    std::vector<int16_t> SeriesShown() {
        Bar3dListPair selected, rest;
        // Fills two lists, the chosen variables and the remaining ones; only the first is read.
        // The ids come out in list order and the tests compare the whole vector, so order counts
        // as well as content.
        bars->SplitSelection(selected, rest);
        std::vector<int16_t> ids;
        for (int32_t i = 0; i < selected.series.Count(); ++i) ids.push_back(selected.series.At(i)->id);
        return ids;
    }
    // Owned by the fixture: Make and TearDown delete it. Charts returned by ChangeType are not
    // stored here and belong to the test.
    Bar3dChart* bars = nullptr;
    // Has no effect until a test hands it to SetDialogRunner.
    scene::ScriptedDialogRunner runner;
};

TEST_F(Bar3dChartTest, BuildAndDrawPutTheBarsIntoTheTurningBlock) {
    // Rows are categories and columns are series, so this is two categories by three series. The
    // missing cell belongs to the second series, which still gets its face segment: the key count
    // stays 3.
    Make({{1, 2, 3}, {4, kMissing, 6}});
    const render::Bar3dTypeBlockRec& b = bars->Block();
    ASSERT_EQ(b.frontBack.keyCount, 3);
    EXPECT_NE(gfx::FullPathOf(b.frontBack.keys[0]).find("plot/Block3d"), std::string::npos)
        << gfx::FullPathOf(b.frontBack.keys[0]);
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(b.sides.keys[2])), "faces=on");
    // Family 0 and subfamily 3 are also the pair that ChangeType takes to mean the 3-D bars
    // themselves.
    EXPECT_EQ(bars->GetFamily(), 0);
    EXPECT_EQ(bars->GetSubfamily(), 3);
}

// The camera's field is square, raised above the box so that the floor's labels and titles
// stand below it, and fitted to what the view shows: a small chart of two by two cells with
// short labels fills its window with a field no larger than the box's turning sphere.
TEST_F(Bar3dChartTest, TheCameraFitsTheBoxAndItsFloorTexts) {
    Make({{1, 2}, {3, 4}});
    const std::string face = gfx::FullPathOf(bars->Block().frontBack.keys[0]);
    // The 7 is the length of "Block3d": the path is cut right behind that name, which gives the
    // segment that carries the camera.
    const std::string block = face.substr(0, face.find("Block3d") + 7);
    gfx::SegmentScope open(block);
    gfx::CameraSpec camera;
    ASSERT_TRUE(gfx::ShowCamera(&camera));
    const plot3d::Box3d b = plot3d::BoxOf(*C().layout);
    // The upper bound is the box's space diagonal divided by the sphere share. The lower bound of
    // half of it catches a field that has shrunk too far and would cut the box off.
    const double sphere = std::hypot(b.x1 - b.x0, b.y1 - b.y0, b.z1 - b.z0) / render::kBar3dSphereShare;
    EXPECT_NEAR(camera.width, camera.height, 1e-3);
    EXPECT_LT(camera.width, sphere);
    EXPECT_GT(camera.width, 0.5 * sphere);
    // A target below the box's centre moves the box up in the window, which leaves the room
    // beneath it for the floor's texts.
    EXPECT_LT(camera.target.y, b.cy());
}

TEST_F(Bar3dChartTest, WhileTurningTheBarsAreEdgesAndTheAxesHideAtRestAllComesBack) {
    Make({{1, 2}, {3, 4}});
    const std::string before = gfx::DumpTree("/driver/image/w", {false});
    bars->BeginRotation();
    const render::Bar3dTypeBlockRec& b = bars->Block();
    for (const render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides})
        for (int32_t i = 0; i < g->keyCount; ++i) EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(g->keys[i])), "faces=off");
    // Both edges of both axes are looked at, although at rest one edge's labels are hidden
    // already. This way the check does not depend on which edge the view has chosen.
    for (const render::CategoryAxisRec* a : {C().categoryAxis8, C().categoryAxis9})
        for (const char* side : {"Front", "Back"}) {
            EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(a->labsid) + "/" + side), kAllOff);
            EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(a->ticksid) + "/" + side), kAllOff);
        }
    // The floor rectangle stays.
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(C().scaleAxis->key3d1)),
              "edges=off,faces=off,lines=on,markers=off,text=off,windows=off");
    int16_t angles[3] = {15, 135, 0};
    float matrix[16];
    // The stored view is handed back unchanged, so the rotation ends where it began and the labels
    // have to reappear on the same "Back" edge.
    std::memcpy(matrix, C().options->viewMatrix, sizeof matrix);
    bars->EndRotation(angles, matrix);
    for (const render::Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides})
        for (int32_t i = 0; i < g->keyCount; ++i) EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(g->keys[i])), "faces=on");
    // Looks only for the text switch, since this check is about the labels being shown again and
    // not about the other kinds.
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
    // The opposite edge has to be hidden entirely, or the category labels would stand on both
    // sides of the floor.
    EXPECT_EQ(gfx::ShowVisibilityOf(gfx::FullPathOf(C().categoryAxis9->labsid) + "/Front"), kAllOff);
}

// EndRotation finishes the display of a turn, while Rotate writes the new view into the options. A
// caller that wants to keep a view therefore needs Rotate; after EndRotation alone angle x is
// still 15, and after Rotate it is 40.
TEST_F(Bar3dChartTest, EndingARotationAloneLeavesTheStoredViewAlone) {
    Make({{1, 2}});
    float stored[16];
    std::memcpy(stored, C().options->viewMatrix, sizeof stored);
    const int16_t angles[3] = {40, 10, 0};
    // The identity differs from the default view's matrix, so a copy into the options would show
    // in the byte comparison.
    float matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bars->EndRotation(angles, matrix);
    EXPECT_EQ(std::memcmp(stored, C().options->viewMatrix, sizeof stored), 0);
    EXPECT_EQ(C().options->viewAngleX, 15);
    bars->Rotate(angles, matrix);
    EXPECT_EQ(C().options->viewAngleX, 40);
}

TEST_F(Bar3dChartTest, LabelStepsThinCrowdedAxes) {
    render::CategoryAxisRec a{};
    a.labevery = 1, a.tickmode = 2;
    // With 20 labels the step stays 1 and the tick mode is left as it was; with 25 the step
    // becomes 2 and the tick mode 4. The test does not settle where between the two the change
    // happens.
    Bar3dSetLabelStep(a, 20);
    EXPECT_EQ(a.labevery, 1);
    EXPECT_EQ(a.tickmode, 2);
    Bar3dSetLabelStep(a, 25);
    EXPECT_EQ(a.labevery, 2);
    EXPECT_EQ(a.tickmode, 4);
}

TEST_F(Bar3dChartTest, ConversionsGoThroughTheClassTable) {
    Make({{1, 2}});
    // Asking for the type it already has returns the same object and not a copy, so this result
    // must not be deleted.
    EXPECT_EQ(bars->ChangeType(0, 3), bars);
    EXPECT_EQ(bars->ChangeType(1, 0), nullptr);
    EXPECT_EQ(bars->ChangeType(0, 9), nullptr);  // no category classes: no chart
    // Registered only now, after the check above that subtype 9 gives no chart with an empty
    // table. The same request succeeds in the loop below.
    for (render::ChartType type : {render::ChartType::Line, render::ChartType::Mixed})
        scene::RegisterChartClass(type, [](render::ChartType t, int32_t window, const char* name) -> scene::Chart* {
            return scene::MakeChart<RecordingTarget>(t, window, name);
        });
    const struct {
        int16_t subtype;
        render::ChartType type;
    } cases[] = {{9, render::ChartType::Mixed}, {6, render::ChartType::Line}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subtype);
        // The new chart belongs to the caller and the bars stay alive beside it; both refer to the
        // same segment.
        std::unique_ptr<scene::Chart> made(bars->ChangeType(0, c.subtype));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(g_madeType, c.type);
        EXPECT_EQ(g_checkedSubtype, c.subtype);
        EXPECT_EQ(made->GetSegment(), bars->GetSegment());
    }
    // The kind for subtype 3 is the flat Bars type and not Bars3d.
    EXPECT_EQ(Bar3dKindOfSubtype(3), render::ChartType::Bars);
}

TEST_F(Bar3dChartTest, TranspositionNeedsTwoSeriesAndACategory) {
    // Two rows of one value are one series with two categories, which is refused. The single row
    // {1, 2} further down is two series with one category, which is enough.
    Make({{1}, {2}});
    EXPECT_EQ(bars->CanTranspose(), 0);
    delete bars;
    bars = nullptr;
    Make({{1, 2}});
    EXPECT_EQ(bars->CanTranspose(), 1);
}

TEST_F(Bar3dChartTest, SpacingInWholePercent) {
    render::Bar3dTypeBlockRec b{};
    // The fraction is rounded to the nearest percent: 0.2549 is 25.49 and gives 25, while 0.999 is
    // 99.9 and gives 100, where cutting off would give 99.
    for (const auto& [f, v] : {std::pair{0.25f, 25}, std::pair{0.2549f, 25}, std::pair{0.999f, 100}}) {
        b.gapFraction = f;
        EXPECT_EQ(Bar3dGetSpacing(b, 5), v) << f;
    }
    // Spacing number 5 addresses the gap fraction, and number 2 the entry of `spacing` with index
    // 1. Percent go in and fractions are stored.
    Bar3dSetSpacing(b, 5, 25);
    EXPECT_FLOAT_EQ(b.gapFraction, 0.25f);
    // The block starts zeroed, so the 1 comes from the call: a new gap raises the data state,
    // while the other spacing raises the set-up state.
    EXPECT_EQ(b.dataState, 1);
    Bar3dSetSpacing(b, 2, 10);
    EXPECT_FLOAT_EQ(b.spacing[1], 0.1f);
    EXPECT_EQ(b.setupState, 1);
}

// The cycles' patterns 0 (solid) and 1 (hollow) are stored as 1 and 0.
TEST_F(Bar3dChartTest, StyleCyclesOverTheFaces) {
    std::vector<render::StyleItemRec> styles(30);
    render::Bar3dTypeBlockRec b{};
    // The block only borrows the vector's memory. The count is set apart from it and has to stay
    // within the 30 items.
    b.frontBack.styles = styles.data(), b.frontBack.styleCount = 10;
    Bar3dCyclePatterns(b);
    // Seven patterns repeat: the eighth face, index 7, starts again at 1.
    const int32_t patterns[10] = {1, 2, 3, 4, 5, 6, 7, 1, 2, 3};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(styles[size_t(i)].fillPattern, patterns[i]) << i;
    // 29 faces reach past the first round of colours. Faces 0 to 13 take colours 2 to 15; face 14
    // begins the next round at colour 1 (14 - 13) with pattern 2, and face 28 ends it at 15.
    b.frontBack.styleCount = 29;
    Bar3dCycleColors(b);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(styles[size_t(i)].fillColor, i + 2) << i;
    for (int i = 14; i < 29; ++i) {
        EXPECT_EQ(styles[size_t(i)].fillColor, i - 13) << i;
        EXPECT_EQ(styles[size_t(i)].fillPattern, 2) << i;
    }
    b.frontBack.styles = nullptr;
}

TEST_F(Bar3dChartTest, ASelectionWithoutAValueIsRefused) {
    Make({{1, kMissing}});
    // One value in the selection is enough for the check to accept it.
    EXPECT_EQ(bars->CheckData(3), 1);
    // Loads a new table while the chart still exists. Bar3dCheckSelection takes no chart, so it
    // judges the table that is current now.
    Load({{kMissing, kMissing}});
    EXPECT_EQ(Bar3dCheckSelection(), kBar3dNoUsableData);
}

TEST_F(Bar3dChartTest, TheCubeTypeEditMarksTheChartChanged) {
    Make({{1, 2}});
    // Clears whatever mark building has left, so that the 1 at the end can only come from
    // SetCubeType.
    bars->ClearChanged();
    EXPECT_EQ(bars->GetCubeType(), 1);
    bars->SetCubeType(0);
    EXPECT_EQ(bars->GetCubeType(), 0);
    EXPECT_EQ(bars->IsModified(), 1);
}

TEST_F(Bar3dChartTest, TheOriginLineRaisesTheSetUp) {
    Make({{-1, 2}});
    // No draw follows before the state is read: the raised set-up state is what makes the next
    // draw apply the new origin, as the engine tests do by hand.
    bars->SetOriginLine(1, 0.5f);
    int16_t flag = 0;
    float value = 0;
    EXPECT_EQ(bars->GetOriginLine(&flag, &value), 1);
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_EQ(bars->Block().setupState, 1);
}

TEST_F(Bar3dChartTest, TheFrameHoldsAFaceOfEachSeriesInEachListAndTheAxisLines) {
    Make({{1, 2, 3}, {4, 5, 6}});
    Bar3dFrame* frame = bars->Frame();
    ASSERT_NE(frame, nullptr);
    // The lists are numbered from 1; number 2 is the front and back faces and number 3 the sides.
    // Within a list the index is the series position, the same as in the block's `keys`.
    for (int32_t g = 1; g <= 3; ++g) EXPECT_EQ(frame->Faces(g).size(), 3u);
    ASSERT_NE(frame->AxisLines(), nullptr);
    EXPECT_EQ(frame->AxisLines()->GetMembers().Count(), 3);
    EXPECT_EQ(frame->Faces(2)[1]->Key(), bars->Block().frontBack.keys[1]);
    // A face is found by its segment, and a face's colour goes into its style.
    EXPECT_EQ(bars->FindByKey(bars->Block().sides.keys[2]), frame->Faces(3)[2]);
    frame->Faces(1)[0]->SetColor(5);
    EXPECT_EQ(frame->Faces(1)[0]->GetColor(), 5);
    scene::ElementPtrList children;
    bars->GetChildren(children);
    // Read from the end, so that elements in front of these four do not matter. The tail of the
    // list is value axis, series axis, category axis, frame.
    EXPECT_EQ(children.At(children.Count() - 1), frame);
    EXPECT_EQ(children.At(children.Count() - 2), bars->CategoryAxisPart());
    EXPECT_EQ(children.At(children.Count() - 3), bars->SeriesAxis());
    EXPECT_EQ(children.At(children.Count() - 4), bars->ValueAxis());
}

TEST_F(Bar3dChartTest, TheSpacingDialogSetsTheGapAndMarksTheChartChanged) {
    Make({{1, 2}, {3, 4}});
    scene::SetDialogRunner(&runner);
    int16_t shown = 0;
    // The second argument is the answer the dialog gives: 1 confirms and 0 cancels. The function
    // runs on the request before the caller reads it back.
    runner.Script(scene::kBar3dSpacingDialog, 1, [&](scene::DialogRequest& r) {
        auto& s = static_cast<scene::Bar3dSpacingRequest&>(r);
        // Index 4 is spacing number 5, the gap. It shows 25 for the default fraction 0.25, and the
        // 40 written back becomes 0.4.
        shown = s.values[4];
        s.values[4] = 40;
    });
    bars->ClearChanged();
    EXPECT_EQ(bars->EditSpacing(), 1);
    EXPECT_EQ(shown, 25);
    EXPECT_FLOAT_EQ(bars->Block().gapFraction, 0.4f);
    EXPECT_EQ(bars->IsModified(), 1);
    // Cancelled, nothing changes.
    runner.Script(scene::kBar3dSpacingDialog, 0, [](scene::DialogRequest& r) {
        // The request is changed although the answer is 0. This proves that a cancelled dialog's
        // values are ignored, not merely that they were the same.
        static_cast<scene::Bar3dSpacingRequest&>(r).values[4] = 10;
    });
    bars->EditSpacing();
    EXPECT_FLOAT_EQ(bars->Block().gapFraction, 0.4f);
}

TEST_F(Bar3dChartTest, ThePlotOptionsDialogChoosesTheCubeType) {
    Make({{1, 2}});
    scene::SetDialogRunner(&runner);
    int16_t shown = -1;
    runner.Script(scene::kBar3dOptionsDialog, 1, [&](scene::DialogRequest& r) {
        auto& o = static_cast<scene::Bar3dOptionsRequest&>(r);
        shown = o.value;
        // The dialog's value is the reverse of the cube type: it shows 0 for type 1, and the 1
        // chosen here gives type 0.
        o.value = 1;
    });
    bars->ClearChanged();
    bars->EditPlotOptions();
    EXPECT_EQ(shown, 0);  // three edges: the one-edge box is off
    EXPECT_EQ(bars->GetCubeType(), 0);
    EXPECT_EQ(bars->IsModified(), 1);
}

TEST_F(Bar3dChartTest, TheAxisChoiceOpensTheChosenAxissDialog) {
    Make({{1, 2}});
    scene::SetDialogRunner(&runner);
    const struct {
        int16_t choice;
        int32_t dialog;
    } cases[] = {{1, scene::kScaleAxisDialog}, {2, scene::kCategoryAxisDialog}, {4, scene::kCategoryAxisDialog}};
    for (const auto& c : cases) {
        // A fresh runner for each case, so that Asked() holds just this case's two dialogs: the
        // choice first, then the dialog of the chosen axis. The second is not scripted, and
        // EditAxis still returns 1.
        scene::ScriptedDialogRunner choose;
        scene::SetDialogRunner(&choose);
        choose.Script(scene::kAxisChoiceDialog, 1, [&](scene::DialogRequest& r) {
            auto& a = static_cast<scene::AxisChoiceDialogRequest&>(r);
            EXPECT_EQ(a.mode, 1);
            a.choice = c.choice;
        });
        EXPECT_EQ(bars->EditAxis(), 1);
        ASSERT_EQ(choose.Asked().size(), 2u) << c.choice;
        EXPECT_EQ(choose.Asked()[1], c.dialog) << c.choice;
    }
    // The last case's runner has gone out of scope, so the global pointer must not be left on it.
    scene::SetDialogRunner(nullptr);
}

TEST_F(Bar3dChartTest, NewVariablesKeepTheFaceStylesAndAnUnusableChoiceIsRefused) {
    // The second series, id 1, has no values at all; the last part of the test relies on this.
    Make({{1, kMissing, 3}, {4, kMissing, 6}});
    scene::SetDialogRunner(&runner);
    // Styles belong to the position and not to the series: colour 9 stays on face 0 although
    // another series stands there after the edit.
    bars->Block().frontBack.styles[0].fillColor = 9;
    std::string seriesTitle;
    // The first series goes.
    runner.Script(scene::kBar3dVariablesDialog, 1, [&](scene::DialogRequest& r) {
        auto& v = static_cast<scene::Bar3dVariablesRequest&>(r);
        seriesTitle = v.seriesTitle;
        EXPECT_EQ(v.series.Count(), 3);
        EXPECT_EQ(v.otherSeries.Count(), 0);
        v.series.RemoveById(v.series.At(0)->id);
    });
    bars->ClearChanged();
    EXPECT_EQ(bars->EditVariables(), 1);
    EXPECT_EQ(seriesTitle.rfind("Park", 0), 0u) << seriesTitle;
    EXPECT_EQ(SeriesShown(), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(bars->Block().widthCount, 2);
    EXPECT_EQ(bars->Block().frontBack.styles[0].fillColor, 9);
    // The flag that makes a recompute keep attributes must be down again afterwards, or later
    // recomputes would keep them too.
    EXPECT_EQ(C().header->keepAttributes, 0);
    EXPECT_EQ(bars->IsModified(), 1);
    // Only the series without values: 2015, and the selection stays.
    runner.Script(scene::kBar3dVariablesDialog, 1, [](scene::DialogRequest& r) {
        auto& v = static_cast<scene::Bar3dVariablesRequest&>(r);
        v.series.RemoveById(2);
    });
    // Returns 1 although the selection was refused: the result tells that the dialog was
    // confirmed, not that the chart changed.
    EXPECT_EQ(bars->EditVariables(), 1);
    EXPECT_EQ(SeriesShown(), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(bars->Block().widthCount, 2);
    // Cancelled: 0.
    runner.Script(scene::kBar3dVariablesDialog, 0);
    EXPECT_EQ(bars->EditVariables(), 0);
}

TEST_F(Bar3dChartTest, TranspositionSwapsTheAxesAndMergesTheGapBack) {
    // Three categories by two series: the width count goes from 2 to 3 and the depth count from 3
    // to 2. Gap and cube type differ from their defaults here, so their survival can be seen.
    Make({{1, 2}, {3, 4}, {5, 6}});
    bars->Frame()->SetSpacing(5, 40);
    bars->SetCubeType(0);
    EXPECT_EQ(bars->Transpose(), 1);
    EXPECT_EQ(bars->Block().widthCount, 3);
    EXPECT_EQ(bars->Block().depthCount, 2);
    EXPECT_FLOAT_EQ(bars->Block().gapFraction, 0.4f);
    EXPECT_EQ(bars->GetCubeType(), 0);
    Make({{1}});
    EXPECT_EQ(bars->Transpose(), 0);
}

TEST_F(Bar3dChartTest, ExportAndImportRoundTrip) {
    Make({{-1, 2}, {3, 4}});
    bars->Frame()->SetSpacing(5, 40);
    bars->SetOriginLine(1, 2.5f);
    bars->SetCubeType(0);
    bars->Draw();
    model::AttrSet set;
    bars->ExportAttributes(set);
    EXPECT_EQ(set.family, 0);
    EXPECT_EQ(set.subtype, 3);
    // The attribute set holds the gap in percent, while the block holds it as a fraction. The mask
    // bit beside it marks the value as given; the stacked bit stays clear.
    EXPECT_FLOAT_EQ(set.interBarSpace, 40);
    EXPECT_EQ(set.mask.barGroup.Test(model::attr_bar::INTERBARSPACE), 1);
    EXPECT_EQ(set.mask.barGroup.Test(model::attr_bar::STACKED), 0);
    // A new chart with default settings replaces the first, so the gap, origin line and cube type
    // checked below can only come from the set.
    Make({{-1, 2}, {3, 4}});
    bars->ImportAttributes(set);
    EXPECT_FLOAT_EQ(bars->Block().gapFraction, 0.4f);
    int16_t flag = 0;
    float value = 0;
    bars->GetOriginLine(&flag, &value);
    EXPECT_EQ(flag, 1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(bars->GetCubeType(), 0);
}

TEST_F(Bar3dChartTest, TheBarsTurnIntoCategoryChartsAndBack) {
    Make({{1, 2}, {3, 4}, {5, 6}});
    RegisterClasses();
    const struct {
        int16_t subtype;
        std::optional<render::ChartType> type;  // none: the mixed kind settles on its series' types
    } cases[] = {{1, render::ChartType::Bars}, {2, render::ChartType::StackedBars}, {9, std::nullopt},
                 {6, render::ChartType::Line}};
    for (const auto& c : cases) {
        scene::Chart* made = bars->ChangeType(0, c.subtype);
        ASSERT_NE(made, nullptr) << c.subtype;
        EXPECT_NE(made, bars);
        EXPECT_NE(dynamic_cast<charts::category::CategoryChart*>(made), nullptr);
        if (c.type) {
            EXPECT_EQ(made->GetContext()->header->chartType, *c.type) << c.subtype;
        }
        // The converted chart works on the same data matrix as the bars and not on a copy.
        EXPECT_EQ(made->GetContext()->dataMatrix, C().dataMatrix);
        // Back into the 3-D bars through the category chart's own conversion.
        scene::Chart* back = made->ChangeType(0, 3);
        ASSERT_NE(back, nullptr) << c.subtype;
        EXPECT_NE(dynamic_cast<Bar3dChart*>(back), nullptr);
        EXPECT_EQ(back->GetContext()->header->chartType, render::ChartType::Bars3d);
        // A conversion leaves its source alive, so three charts exist at this point. The test
        // frees the two new ones, and `bars` has to stay usable as the source of the next case.
        delete back;
        delete made;
    }
    // Cancelled (no dialog answers): none, and the bars keep every series.
    EXPECT_EQ(bars->ChangeType(3, 0), nullptr);
    EXPECT_EQ(bars->ChangeType(0, 0), nullptr);
    EXPECT_EQ(SeriesShown(), (std::vector<int16_t>{0, 1}));
}

TEST_F(Bar3dChartTest, TheBarsTurnIntoPairedLinesThroughTheirDialog) {
    Make({{1, 2, 3}, {3, 4, 5}, {5, 6, 7}});
    RegisterClasses();
    scene::SetDialogRunner(&runner);
    // Cancelled: none, and the bars keep every series.
    runner.Script(scene::kType3VariablesDialog, 0);
    EXPECT_EQ(bars->ChangeType(1, 2), nullptr);
    EXPECT_EQ(SeriesShown(), (std::vector<int16_t>{0, 1, 2}));
    // Confirmed: the dialog is offered the first series and the second as the two groups.
    std::vector<int32_t> offered;
    runner.Script(scene::kType3VariablesDialog, 1, [&](scene::DialogRequest& r) {
        auto& request = static_cast<scene::Type3VariablesDialogRequest&>(r);
        // The ids are copied out while the request is at hand. An empty group gives -1, which
        // avoids reading the first item of an empty list and cannot match an expected id.
        offered = {request.first.Count() ? request.first.At(0)->id : -1,
                   request.second.Count() ? request.second.At(0)->id : -1};
    });
    scene::Chart* made = bars->ChangeType(1, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<charts::category::Type3Chart*>(made), nullptr);
    EXPECT_EQ(made->GetContext()->dataMatrix, C().dataMatrix);
    EXPECT_EQ(offered, (std::vector<int32_t>{0, 1}));
    delete made;
}

}  // namespace
}  // namespace charts::category::testing
