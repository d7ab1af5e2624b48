// The chart window's menus: the menu rules on made-up facts and on real charts, the gallery,
// rotation mode and its angles.
#include <cmath>
#include <cstring>

#include "chart_window_fixture.h"
#include "host/chart_menu_rules_internal.h"
#include "host/rotation_angles_internal.h"
#include "platform/graphics/matrix4.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/window_model.h"
#include "scene/dialog_runner.h"
#include "scene/gallery_dialog_requests.h"
#include "support/host_data_writer.h"

namespace {

using hosttest::ChartWindowTest;

bool EnabledIn(const host::MenuState& s, int32_t id) {
    const host::MenuItemState* item = host::FindItemState(s.items, id);
    return item && item->setEnabled && item->enabled;
}

// The item of the window's menu bar (the window-model dump shows the same).
const toolkit::MenuItem* Item(host::ChartWindow& w, int32_t id) {
    toolkit::WindowState* state = toolkit::FindWindow(w.GetXvtWindow());
    return state ? toolkit::FindMenuItem(state->menu, id) : nullptr;
}

TEST(ChartMenuRules, GalleryAndChartItemsFollowFamilySubtypeAndData) {
    host::MenuFacts f;
    f.family = 2;
    f.variableCount = 2;
    host::MenuState s = host::ComputeMenuState(f);
    EXPECT_TRUE(EnabledIn(s, 3407));
    EXPECT_TRUE(EnabledIn(s, 3408));
    for (int32_t id = 3401; id <= 3406; ++id) EXPECT_FALSE(EnabledIn(s, id)) << id;
    f.variableCount = 1;
    EXPECT_FALSE(EnabledIn(host::ComputeMenuState(f), 3407));

    f = {};
    f.family = 1;
    f.subtype = 5;
    f.variableCount = 4;
    s = host::ComputeMenuState(f);
    for (int32_t id = 3401; id <= 3408; ++id) EXPECT_FALSE(EnabledIn(s, id)) << id;
    EXPECT_FALSE(EnabledIn(s, 3205));
    EXPECT_TRUE(EnabledIn(s, 3102));

    // Family 0: plot options need a line series, two area series or two bar series.
    f = {};
    f.barSeries = 1;
    f.variableCount = 1;
    s = host::ComputeMenuState(f);
    EXPECT_FALSE(EnabledIn(s, 3102));
    EXPECT_TRUE(EnabledIn(s, 3104));
    EXPECT_FALSE(EnabledIn(s, 3404));
    EXPECT_FALSE(EnabledIn(s, 3406));
    EXPECT_TRUE(EnabledIn(s, 3401));
    f.barSeries = 2;
    EXPECT_TRUE(EnabledIn(host::ComputeMenuState(f), 3102));
    f = {};
    f.lineSeries = 1;
    s = host::ComputeMenuState(f);
    EXPECT_FALSE(EnabledIn(s, 3104));
    EXPECT_TRUE(EnabledIn(s, 3102));

    // 3309 only when the orientation can be set (answer 0) and the chart is flat.
    f = {};
    f.canSetOrientation = 1;
    EXPECT_FALSE(EnabledIn(host::ComputeMenuState(f), 3309));
    f.canSetOrientation = 0;
    EXPECT_TRUE(EnabledIn(host::ComputeMenuState(f), 3309));
    f.subtype = 3;
    s = host::ComputeMenuState(f);
    EXPECT_EQ(s.is3d, 1);
    EXPECT_FALSE(EnabledIn(s, 3309));
    EXPECT_TRUE(EnabledIn(s, 3312));
    EXPECT_FALSE(EnabledIn(s, 3107));
    EXPECT_FALSE(EnabledIn(s, 3108));
    // The histogram (family 4) has no turned drawing: no orientation command.
    f = {};
    f.family = 4;
    s = host::ComputeMenuState(f);
    EXPECT_FALSE(EnabledIn(s, 3309));
    EXPECT_FALSE(s.orientationButton);
}

TEST(ChartMenuRules, RotationModeDisablesTheEditingItemsAndChecks3312) {
    const auto on = host::RotationModeMenuState(true);
    for (int32_t id : {3401, 3408, 3102, 3107, 3112, 3205, 3206, 3301, 3307, 3309, 3311, 3313}) {
        const host::MenuItemState* item = host::FindItemState(on, id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_FALSE(item->enabled) << id;
    }
    EXPECT_EQ(host::FindItemState(on, 3308), nullptr);
    const host::MenuItemState* check = host::FindItemState(on, 3312);
    ASSERT_TRUE(check && check->setChecked);
    EXPECT_TRUE(check->checked);
    EXPECT_FALSE(host::FindItemState(host::RotationModeMenuState(false), 3312)->checked);
}

TEST(RotationAngles, StepsWrapAndResetGivesTheStandardView) {
    host::RotationAngles v;
    const gfx::Matrix4 id = gfx::IdentityMatrix();
    std::copy(id.begin(), id.end(), v.matrix);
    host::StepRotation(v, 0, -5, 0);
    EXPECT_EQ(v.y, 355);
    host::StepRotation(v, 0, 5, 0);
    EXPECT_EQ(v.y, 0);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(v.matrix[i], id[i], 1e-5) << i;
    host::StepRotation(v, 725, 0, -725);
    EXPECT_EQ(v.x, 5);
    EXPECT_EQ(v.z, 355);

    host::ResetRotationAngles(v);
    EXPECT_EQ(v.x, 15);
    EXPECT_EQ(v.y, 135);
    EXPECT_EQ(v.z, 0);
    const gfx::Matrix4 want =
        gfx::ComputeMatrixProduct(gfx::ComputeRotationMatrix(0, 135, 0), gfx::ComputeRotationMatrix(15, 0, 0));
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(v.matrix[i], want[i]) << i;
}

// The window's menu bar read from the shipped menus (the window-model dump shows the same).
class ChartMenusTest : public ChartWindowTest {
protected:
    void SetUp() override {
        ChartWindowTest::SetUp();
        ASSERT_GE(toolkit::LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 1);
    }
};

TEST_F(ChartMenusTest, TheWindowsMenuItemsFollowItsChartAndRotationMode) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::ChartView& v = *w->View();
    ASSERT_EQ(v.Family(), 0);
    ASSERT_NE(Item(*w, 3104), nullptr);
    // The sample's bar chart: three bar series, three variables.
    ASSERT_GE(v.CountBarSeries(), 2);
    EXPECT_TRUE(Item(*w, 3104)->enabled);
    EXPECT_TRUE(Item(*w, 3102)->enabled);
    EXPECT_EQ(Item(*w, 3404)->enabled, v.VariableCount() > 1);
    EXPECT_EQ(Item(*w, 3312)->enabled, w->Is3d() != 0);

    w->OnCommand(host::kCommandRotationMode);
    EXPECT_EQ(w->RotationMode(), 1);
    EXPECT_TRUE(Item(*w, 3312)->checked);
    for (int32_t id : {3401, 3102, 3205, 3301, 3313}) EXPECT_FALSE(Item(*w, id)->enabled) << id;
    w->OnCommand(host::kCommandRotationMode);
    EXPECT_EQ(w->RotationMode(), 0);
    EXPECT_FALSE(Item(*w, 3312)->checked);
    EXPECT_TRUE(Item(*w, 3401)->enabled);
    EXPECT_TRUE(Item(*w, 3102)->enabled);
}

namespace rec = support::rec;

// A bar chart of `series` series over four quarters.
support::DataSet Bars(int32_t id, int32_t series) {
    support::DataSet d{id, {rec::DataSetTitle("Bars " + std::to_string(series)), rec::ChartKind(2),
                            rec::SeriesCount(series), rec::RowCount(4), rec::SystemMissing(-99), rec::XScaleSetting(0)}};
    for (int32_t s = 1; s <= series; ++s) {
        d.records.push_back(rec::ColumnLabel(s, "Series " + std::to_string(s)));
        d.records.push_back(rec::SeriesDescriptor(s, 1));
    }
    for (int32_t q = 1; q <= 4; ++q) {
        d.records.push_back(rec::RowLabel(q, "Q" + std::to_string(q)));
        for (int32_t s = 1; s <= series; ++s) d.records.push_back(rec::Cell(q, s, 10.0 * q + s));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// Lowest, highest and mean of two classes (gallery family 1, subtype 4) in one subject only.
support::DataSet OneSubjectScores(int32_t id) {
    support::DataSet d{id, {rec::DataSetTitle("One subject"), rec::ChartKind(15), rec::SeriesCount(2),
                            rec::GroupedLayout(1), rec::ValuesPerSeries(3), rec::RowCount(1), rec::SystemMissing(-99),
                            rec::XScaleSetting(0)}};
    const char* members[] = {"lowest", "highest", "mean"};
    for (int32_t g = 1; g <= 2; ++g) {
        d.records.push_back(rec::ColumnLabel(g, "Class " + std::to_string(g)));
        for (int32_t m = 1; m <= 3; ++m) d.records.push_back(rec::MemberLabel(g, m, members[m - 1]));
    }
    d.records.push_back(rec::RowLabel(1, "Maths"));
    d.records.push_back(rec::Values(1, 1, {38, 92, 68}));
    d.records.push_back(rec::Values(1, 2, {44, 97, 72}));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// The menu state the window's chart gives, read from its menu bar: a table over the sample's
// charts of every family and two made-up bar charts.
TEST_F(ChartMenusTest, RealChartsOfEveryFamilySetTheirMenuItems) {
    support::HostDataFile file;
    file.AddDataSet(Bars(1, 1)).AddDataSet(Bars(2, 2));
    const std::vector<std::string> bars = support::ListedSources(scratch_.File("bars.hdf"), file.Build());
    ASSERT_EQ(bars.size(), 2u);
    struct Case {
        std::string source;
        int16_t family, subtype;
        std::vector<int32_t> enabled, disabled;
    };
    const Case cases[] = {
        // Three bar series: plot options and bar items.
        {sources_[0], 0, 1, {3102, 3104, 3401, 3404, 3406}, {3407, 3408}},
        // Lines only: no bar items.
        {sources_[1], 0, 5, {3102, 3401}, {3104}},
        // One bar series (one variable): no plot options, no mixed or family-1 gallery; two: both.
        {bars[0], 0, 0, {3104, 3401, 3402}, {3102, 3404, 3406}},
        {bars[1], 0, 1, {3102, 3104, 3404, 3406}, {}},
        // Family 2 with two variables: only its own gallery and the histogram's.
        {sources_[2], 2, 0, {3407, 3408}, {3401, 3402, 3403, 3404, 3405, 3406}},
        // The boxplot (family 1, subtype 5): no gallery at all and no 3205.
        {sources_[11], 1, 5, {3102}, {3205, 3401, 3402, 3403, 3404, 3405, 3406, 3407, 3408}},
    };
    for (const Case& k : cases) {
        host::ChartWindow* w = Open(k.source, "T");
        ASSERT_TRUE(w && w->View()) << k.source;
        EXPECT_EQ(w->Family(), k.family) << k.source;
        EXPECT_EQ(w->Subtype(), k.subtype) << k.source;
        for (int32_t id : k.enabled) {
            ASSERT_NE(Item(*w, id), nullptr) << id;
            EXPECT_TRUE(Item(*w, id)->enabled) << k.source << " " << id;
        }
        for (int32_t id : k.disabled) EXPECT_FALSE(Item(*w, id)->enabled) << k.source << " " << id;
        w->Close();
    }
}

// The gallery converts the chart in place; the window takes the chart's new gallery subtype, and
// the next gallery preselects it.
TEST_F(ChartWindowTest, AGalleryChoiceInPlaceGivesTheWindowTheNewSubtype) {
    host::ChartWindow* w = Open(sources_[0], "T");
    ASSERT_TRUE(w && w->View());
    ASSERT_EQ(w->Subtype(), 1);
    scene::ScriptedDialogRunner runner;
    int32_t preselected = -1;
    runner.Script(scene::kGalleryCategory2Dialog, 1, [&](scene::DialogRequest& r) {
        auto& g = static_cast<scene::GalleryDialogRequest&>(r);
        preselected = g.preselected;
        g.subtype = 5;
    });
    scene::SetDialogRunner(&runner);
    w->OnCommand(3402);
    EXPECT_EQ(preselected, 4);
    EXPECT_EQ(w->Family(), 0);
    EXPECT_EQ(w->Subtype(), 5);
    EXPECT_EQ(w->View()->Subtype(), 5);
    EXPECT_EQ(w->View()->CountLineSeries(), 3);
    w->OnCommand(3402);
    scene::SetDialogRunner(nullptr);
    EXPECT_EQ(preselected, 5);
}

// A family-1 subtype-4 chart of one category may not change its type: message 7212, nothing
// changes; with more categories the question 7213 decides.
TEST_F(ChartWindowTest, AOneCategoryRangeChartRefusesAnotherTypeWith7212) {
    support::HostDataFile file;
    file.AddDataSet(OneSubjectScores(1));
    const std::vector<std::string> one = support::ListedSources(scratch_.File("one.hdf"), file.Build());
    ASSERT_EQ(one.size(), 1u);
    host::ChartWindow* w = Open(one[0], "T");
    ASSERT_TRUE(w && w->View());
    ASSERT_EQ(w->Family(), 1);
    ASSERT_EQ(w->Subtype(), 4);
    ASSERT_EQ(w->View()->CategoryCount(), 1);
    scene::ScriptedDialogRunner runner;
    runner.Script(scene::kGalleryCategoryDialog, 1,
                  [](scene::DialogRequest& r) { static_cast<scene::GalleryDialogRequest&>(r).subtype = 1; });
    scene::SetDialogRunner(&runner);
    w->OnCommand(3401);
    scene::SetDialogRunner(nullptr);
    ASSERT_FALSE(messages_.messages.empty());
    EXPECT_EQ(messages_.messages.back().id, host::kMessageTooFewCategories);
    EXPECT_EQ(w->Family(), 1);
    EXPECT_EQ(w->Subtype(), 4);
    EXPECT_EQ(w->View()->Family(), 1);

    // The sample's scores by subject have five categories: only answer 5 to 7213 goes on.
    host::ChartWindow* five = Open(sources_[7], "Five");
    ASSERT_TRUE(five && five->View());
    ASSERT_EQ(five->Subtype(), 4);
    EXPECT_EQ(five->CheckTypeAllowed(), 1);
    scene::SetDialogRunner(&runner);
    messages_.answer = 1;
    five->OnCommand(3401);
    EXPECT_EQ(messages_.messages.back().id, host::kQuestionConvertType);
    EXPECT_EQ(five->Family(), 1);
    scene::SetDialogRunner(nullptr);
}

TEST_F(ChartWindowTest, LeavingRotationModeWithoutKeepingRestoresTheSavedView) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    const int16_t x = w->AngleX(), y = w->AngleY(), z = w->AngleZ();
    float matrix[16];
    std::memcpy(matrix, w->ViewMatrix(), sizeof matrix);

    w->EnterRotationMode();
    w->OnCommand(host::kCommandRotateY);
    w->OnCommand(host::kCommandRotateX);
    w->OnCommand(host::kCommandRotateZ);
    EXPECT_EQ(w->AngleY(), (y + 5) % 360);
    EXPECT_EQ(w->AngleX(), (x + 5) % 360);
    EXPECT_EQ(w->AngleZ(), (z + 5) % 360);
    w->LeaveRotationMode(0);
    EXPECT_EQ(w->AngleX(), x);
    EXPECT_EQ(w->AngleY(), y);
    EXPECT_EQ(w->AngleZ(), z);
    EXPECT_EQ(std::memcmp(matrix, w->ViewMatrix(), sizeof matrix), 0);

    // Outside rotation mode the arrow commands turn nothing; the reset event gives the standard view.
    w->OnCommand(host::kCommandRotateY);
    EXPECT_EQ(w->AngleY(), y);
    Send(*w, controls::kEventResetRotation, nullptr, 0);
    EXPECT_EQ(w->AngleX(), 15);
    EXPECT_EQ(w->AngleY(), 135);
    EXPECT_EQ(w->AngleZ(), 0);
}

// While the chart turns its axes follow every step (flag 1); a save then writes the flag the chart
// had before rotation mode began, and the chart keeps turning with 1.
TEST_F(ChartWindowTest, ASaveInRotationModeWritesTheAxisUpdateFlagOfItsStart) {
    host::ChartWindow* w = Open(sources_[17], "Turning");
    ASSERT_TRUE(w && w->View());
    ASSERT_EQ(w->Is3d(), 1);
    // The rotation dialog's message sets the flag to 0 (the angles as they are).
    uint8_t rotation[controls::kRotationEventLength] = {};
    const int16_t words[4] = {w->AngleX(), w->AngleY(), w->AngleZ(), 0};
    std::memcpy(rotation, words, sizeof words);
    std::memcpy(rotation + 10, w->ViewMatrix(), 64);
    if (w->AxisUpdate() != 0) Send(*w, controls::kEventRotation, rotation, sizeof rotation);
    ASSERT_EQ(w->AxisUpdate(), 0);
    ASSERT_EQ(w->View()->GetAxisUpdateFlag(), 0);

    w->EnterRotationMode();
    ASSERT_EQ(w->AxisUpdate(), 1);
    const std::string saved = scratch_.File("turning.cht");
    ASSERT_EQ(w->Save(saved.c_str()), 1);
    EXPECT_EQ(w->View()->GetAxisUpdateFlag(), 1);
    w->LeaveRotationMode(1);
    EXPECT_EQ(w->AxisUpdate(), 0);

    host::ChartWindow* back = Open(saved, "Back");
    ASSERT_TRUE(back && back->View());
    EXPECT_EQ(back->AxisUpdate(), 0);
}

TEST_F(ChartWindowTest, TheGallerysNewWindowButtonOpensAnUntitledDerivedWindow) {
    host::ChartWindow* w = Open(sources_[0], "First");
    ASSERT_TRUE(w && w->View());
    scene::ScriptedDialogRunner runner;
    runner.Script(scene::kGalleryCategoryDialog, scene::kGalleryNewWindow,
                  [](scene::DialogRequest& r) { static_cast<scene::GalleryDialogRequest&>(r).subtype = 1; });
    scene::SetDialogRunner(&runner);
    const int16_t before = host::ChartWindowCount();
    w->OnCommand(3401);
    toolkit::DispatchPendingEvents();
    scene::SetDialogRunner(nullptr);
    ASSERT_EQ(host::ChartWindowCount(), before + 1);
    host::ChartWindow* made = host::ActiveChartWindow();
    ASSERT_TRUE(made && made != w && made->View());
    EXPECT_EQ(made->Untitled(), 1);
    EXPECT_EQ(made->Tag()[0], '@');
    EXPECT_EQ(made->View()->Family(), 0);

    const std::string title = toolkit::GetWindowTitle(made->GetXvtWindow());
    EXPECT_NE(title.find_first_of("0123456789"), std::string::npos) << title;
}

}  // namespace

namespace {

// Each Gallery item opens the gallery its text names: the menu's text, the dialog the window runs
// for it (a scripted Cancel taken by that resource id) and that dialog's title.
using GalleryItemsTest = hosttest::ResourceChartWindowTest;

TEST_F(GalleryItemsTest, EachGalleryItemOpensTheDialogItNames) {
    ASSERT_GE(toolkit::LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 1);
    struct Gallery {
        int32_t command, dialog;
        const char* item;
        const char* title;
    };
    const Gallery kGalleries[] = {
        {3401, 7150, "Bars...", "Bar Charts"},    {3402, 7155, "Lines...", "Line Charts"},
        {3403, 7156, "Areas...", "Area Charts"},  {3404, 7157, "Mixed charts...", "Mixed Charts"},
        {3405, 7153, "Pies...", "Pie Charts"},    {3406, 7151, "Ranges...", "Range Charts"},
        {3407, 7152, "Scatterplots...", "Scatterplots"}, {3408, 7154, "Histograms...", "Histograms"},
    };
    host::ChartWindow* w = Open(sources_[0], "T");
    ASSERT_TRUE(w && w->View());
    for (const Gallery& g : kGalleries) {
        SCOPED_TRACE(g.command);
        int32_t dialog = 0;
        int16_t family = 0;
        ASSERT_TRUE(scene::GalleryOfCommand(g.command, &dialog, &family));
        EXPECT_EQ(dialog, g.dialog);
        const toolkit::MenuItem* item = Item(*w, g.command);
        ASSERT_NE(item, nullptr);
        std::string text = item->text;
        std::erase(text, '&');
        EXPECT_EQ(text, g.item);
        toolkit::DialogTemplate t;
        std::string error;
        ASSERT_TRUE(toolkit::LoadDialogTemplate(g.dialog, &t, &error)) << error;
        EXPECT_EQ(t.title, g.title);
        toolkit::ScriptDialog(g.dialog, {{toolkit::UserAction::Verb::Click, 2, "", {}}});
        w->OnCommand(g.command);
        EXPECT_EQ(toolkit::PendingScriptRuns(), 0) << "dialog " << g.dialog << " did not run";
        toolkit::ClearDialogScripts();
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
