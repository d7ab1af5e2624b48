// The category plot options (7124) with the projection dialog (7160), by the scripted user and
// through the runner.
#include <gtest/gtest.h>

#include <cstdio>

#include "controls/dialog_fixture.h"
#include "dialog_items.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/plot_options_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/category_dialog_requests.h"

namespace {

// Runs the category plot options dialog with varying series counts, stacking values and projection
// starts, and checks which controls it enables and what it reads back. The fixture supplies three
// categories that the dialogs choose from. A test queues its scripts first, creates a peek if it
// needs control states, and only then runs the dialog. Where the projection dialog comes up inside
// the options dialog, both scripts are queued beforehand. The last test sends the same choices
// through the runner and reads them from the request.
class PlotOptions : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        // Gives the ids 20, 21 and 22, so list index 2 in a script stands for category 22.
        support::AppendCategories(categories_, 3, 20);
    }
    scene::DataItemList categories_;
};

// Two bar series are needed for 100, 102 and 110, and two line series for 120 and 121. The counts
// are not added together: one bar and one line enable nothing, and the area counts tried here
// change nothing.
TEST_F(PlotOptions, TheSeriesCountsDecideWhatIsOffered) {
    const struct {
        int32_t bars, lines, areas;
        std::vector<bool> enabled;  // 100, 102, 110, 120, 121
    } cases[] = {
        {1, 1, 0, {false, false, false, false, false}},  // one bar and one line series: neither
        {2, 0, 0, {true, true, true, false, false}},
        {0, 2, 0, {false, false, false, true, true}},
        {0, 0, 1, {false, false, false, false, false}},
        {3, 0, 2, {true, true, true, false, false}},
    };
    for (const auto& c : cases) {
        Script(7124, "click 1\n");
        // The results follow the order of the ids given here, which is the order of the expected
        // vectors.
        support::DialogPeek peek{100, 102, 110, 120, 121};
        dialogs::CategoryPlotOptionsDialog d(nullptr, 0, 0, 0, 0, 0, categories_, 20, c.bars, c.lines, c.areas);
        d.Run();
        EXPECT_EQ(peek.enabled, c.enabled) << c.bars << c.lines << c.areas;
    }
}

// Stacked and percent are two controls but one stored number: both on reads back as 2, and opening
// with 2 sets Stacking and Percent to 1 each. While percent is on, 100 and 102 are disabled.
TEST_F(PlotOptions, StackedWithPercentReadsBackTwoAndPercentLocksTheStacking) {
    Script(7124, "click 102\nclick 110\nclick 1\n");
    support::DialogPeek peek{100, 102};
    dialogs::CategoryPlotOptionsDialog d(nullptr, 0, 0, 0, 0, 0, categories_, 20, 3, 0, 0);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_EQ(d.StackingResult(), 2);
    EXPECT_EQ(peek.enabled, (std::vector<bool>{false, false}));
    // Opening with stacking 2 shows stacked in percent.
    Script(7124, "click 1\n");
    dialogs::CategoryPlotOptionsDialog again(nullptr, 2, 0, 0, 0, 0, categories_, 20, 3, 0, 0);
    again.Run();
    EXPECT_EQ(again.Stacking(), 1);
    EXPECT_EQ(again.Percent(), 1);
}

// Answer 6 keeps the projection dialog open, so its script goes on to "click 2" and the start
// stays 20 although index 2 was picked. With answer 1 the same choice is taken and the start
// becomes 22.
TEST_F(PlotOptions, AProjectionStartTheChartDoesNotShowAsksAndYesKeepsItOpen) {
    messages_.answer = 6;
    Script(7124, "click 121\nclick 122\nclick 1\n");
    Script(7160, "select 201 2\nclick 202\nclick 1\nclick 2\n");
    dialogs::CategoryPlotOptionsDialog d(nullptr, 0, 0, 0, 0, 0, categories_, 20, 0, 2, 0);
    d.Run();
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7120});
    EXPECT_EQ(d.StartCategory(), 20);  // the projection dialog was cancelled
    // Cancelling the inner dialog undoes only its own choices; the projection switched on in the
    // outer one stays on.
    EXPECT_EQ(d.ProjectionOn(), 1);
    messages_.answer = 1;
    Script(7124, "click 121\nclick 122\nclick 1\n");
    Script(7160, "select 201 2\nclick 202\nclick 1\n");
    dialogs::CategoryPlotOptionsDialog kept(nullptr, 0, 0, 0, 0, 0, categories_, 20, 0, 2, 0);
    kept.Run();
    EXPECT_EQ(kept.StartCategory(), 22);
    EXPECT_EQ(kept.StartLineShown(), 1);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(PlotOptions, TheRunnerAnswersTheOptions) {
    dialogs::InstallDialogRunner();
    // Two line series are needed for box 120 to be clickable. The script leaves the projection
    // alone, so start 21 has to pass through unchanged.
    scene::PlotOptionsDialogRequest request(0, categories_);
    request.barSeries = 0;
    request.lineSeries = 2;
    request.projectionStart = 21;
    Script(7124, "click 120\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_EQ(request.dropLines, 1);
    EXPECT_EQ(request.projectionStart, 21);
    EXPECT_EQ(request.stacking, 0);
    scene::PlotOptionsDialogRequest cancelled(0, categories_);
    cancelled.lineSeries = 2;
    Script(7124, "click 120\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    EXPECT_EQ(cancelled.dropLines, 0);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
