// The interval axis dialog 7132 with its intervals (7136) and label format (7133) dialogs, by the
// scripted user, and through the runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/interval_axis_dialog.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/scatter_dialog_requests.h"

namespace {

// Checks the axis dialog 7132 and the two dialogs it opens, mostly by entering values that must be
// refused. Scripts are queued per dialog id: the outer script clicks the button that opens the
// inner dialog, the inner script plays, and then the outer one goes on. Refusals are seen through
// the recorded message ids and through the "selected" lines that this helper picks from the host
// trace. Both records are cleared between cases that compare them.
std::vector<std::string> Selected() {
    std::vector<std::string> selected;
    for (const std::string& l : hostsvc::TraceLines())
        if (l.rfind("selected", 0) == 0) selected.push_back(l);
    return selected;
}

class IntervalAxis : public support::ShippedDialogTest {
protected:
    // Opens 7132 on an axis 0 to 10 of `count` intervals, in custom mode by count, and runs the
    // intervals dialog with the script (then OK of both when it closes).
    std::unique_ptr<dialogs::IntervalAxisDialog> RunIntervals(const std::string& script, int32_t count = 5,
                                                              const char* axisScript = "click 132\nclick 1\n") {
        dialogs::IntervalAxisValues v;
        v.mode = dialogs::kIntervalsByCount;
        v.count = count;
        v.end = 10.0f;
        v.dataMin = 0.5f;
        v.dataMax = 9.5f;
        // Both scripts are queued before Run because 7136 opens in the middle of the script of
        // 7132. The outer "click 1" waits until the inner dialog has closed.
        Script(7132, axisScript);
        Script(7136, script);
        auto d = std::make_unique<dialogs::IntervalAxisDialog>(nullptr, v);
        d->Run();
        // The dialog outlives its run so that the tests can read the values it ended with.
        return d;
    }
};

TEST_F(IntervalAxis, AWidthThatDoesNotFitAsksToMoveTheEnd) {
    // Answer 5 accepts moving the end. Width 3 does not divide 0 to 10, so the count is rounded up
    // to 4 and the end becomes 4 * 3 = 12.
    messages_.answer = 5;
    auto d = RunIntervals("click 302\ntype 303 \"3\"\nclick 1\n");
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7110});
    EXPECT_EQ(d->Mode(), dialogs::kIntervalsByWidth);
    EXPECT_EQ(d->Count(), 4);
    EXPECT_FLOAT_EQ(d->End(), 12.0f);
    // Another answer keeps the intervals dialog open; its cancel leaves the axis as it was.
    messages_.messages.clear();
    messages_.answer = 0;
    auto kept = RunIntervals("click 302\ntype 303 \"3\"\nclick 1\nclick 2\n");
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7110});
    EXPECT_EQ(kept->Mode(), dialogs::kIntervalsByCount);
    EXPECT_EQ(kept->Count(), 5);
    EXPECT_FLOAT_EQ(kept->End(), 10.0f);
}

TEST_F(IntervalAxis, TheIntervalChecksGiveTheirMessagesAndSelectTheirFields) {
    // Each script tries OK, is refused, and then cancels. Width 0.01 would need 10 / 0.01 = 1000
    // intervals, so it gets the message of a bad count but selects the width field 303. Typing 10
    // into 311 makes the start equal to the end.
    const struct {
        const char* script;
        int32_t message;
        const char* selected;
    } cases[] = {
        {"type 301 \"0\"\nclick 1\nclick 2\n", 7109, "selected 301"},
        {"type 301 \"100\"\nclick 1\nclick 2\n", 7109, "selected 301"},
        {"click 302\ntype 303 \"0\"\nclick 1\nclick 2\n", 7125, "selected 303"},
        {"click 302\ntype 303 \"0.01\"\nclick 1\nclick 2\n", 7109, "selected 303"},
        {"type 311 \"10\"\nclick 1\nclick 2\n", 7101, "selected 311"},
        {"type 313 \"\"\nclick 1\nclick 2\n", 7171, "selected 313"},
    };
    for (const auto& c : cases) {
        messages_.messages.clear();
        // Without this, the last selected line could come from an earlier case.
        hostsvc::ClearTrace();
        auto d = RunIntervals(c.script);
        EXPECT_EQ(MessageIds(), std::vector<int32_t>{c.message}) << c.script;
        // Must stop here when the list is empty, since back() needs an element.
        ASSERT_FALSE(Selected().empty()) << c.script;
        EXPECT_EQ(Selected().back(), c.selected) << c.script;
        // The refused value was cancelled, so the axis keeps its five intervals.
        EXPECT_EQ(d->Count(), 5) << c.script;
        // Drops actions a failed case left behind, so they cannot play in the next one.
        toolkit::ClearDialogScripts();
    }
}

TEST_F(IntervalAxis, ACountOfZeroOpensWithoutAWidth) {
    // The peek records 7136, the first dialog to reach its last action, and its taken flag then
    // ignores the last click of 7132. A count of 0 gives no width to divide out, so field 303 is
    // empty.
    support::DialogPeek peek{303, 301};
    RunIntervals("click 2\n", 0);
    ASSERT_TRUE(peek.taken);
    EXPECT_EQ(peek.texts[0], "");
    EXPECT_EQ(peek.texts[1], "0");
    toolkit::ClearDialogScripts();
    // The newer peek takes over the hook. Four intervals over 0 to 10 are 2.5 wide.
    support::DialogPeek shown{303};
    RunIntervals("click 2\n", 4);
    EXPECT_EQ(shown.texts[0], "2.5");
}

TEST_F(IntervalAxis, TheLabelFormatShowsItsSampleAndChecksItsFields) {
    dialogs::IntervalAxisValues labelsShown;
    labelsShown.flags = 16;
    // The first two arguments are the thousands separator and the decimals. The third chooses a
    // single value instead of a range.
    EXPECT_EQ(dialogs::IntervalLabelSample(1, 2, 0), "1,234.00 - 1,234.00");
    EXPECT_EQ(dialogs::IntervalLabelSample(0, 0, 1), "1234");
    support::DialogPeek peek{222};
    Script(7132, "click 141\nclick 1\n");
    // The sample in 222 is read just before OK, so it must follow the fields while they are
    // edited.
    Script(7133, "click 221\ntype 220 \"2\"\nclick 211\nclick 210\nclick 1\n");
    dialogs::IntervalAxisDialog d(nullptr, labelsShown);
    d.Run();
    EXPECT_EQ(peek.texts[0], "1,234.00 - 1,234.00");
    EXPECT_EQ(d.Labels().thousands, 1);
    EXPECT_EQ(d.Labels().decimals, 2);
    EXPECT_EQ(d.Labels().labelStep, 1);

    // Twenty decimals and a zero in 231 are refused. Field 202 is filled after clicking 201, and
    // it refuses both 1 and an empty text, with different messages.
    const struct {
        const char* script;
        int32_t message;
    } cases[] = {
        {"type 220 \"20\"\nclick 1\nclick 2\n", 7127},
        {"type 231 \"0\"\nclick 1\nclick 2\n", 7126},
        {"click 201\ntype 202 \"1\"\nclick 1\nclick 2\n", 7167},
        {"click 201\ntype 202 \"\"\nclick 1\nclick 2\n", 7171},
    };
    for (const auto& c : cases) {
        messages_.messages.clear();
        Script(7132, "click 141\nclick 1\n");
        Script(7133, c.script);
        dialogs::IntervalAxisDialog again(nullptr, labelsShown);
        again.Run();
        EXPECT_EQ(MessageIds(), std::vector<int32_t>{c.message}) << c.script;
        // Typing 20 must not leave a trace after the cancel: the decimals are still 0.
        EXPECT_EQ(again.Labels().decimals, 0) << c.script;
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(IntervalAxis, TheRunnerHandsTheAxisBackOnlyOnOk) {
    dialogs::InstallDialogRunner();
    // One request goes through three runs, so each run starts from what the one before left.
    scene::IntervalAxisDialogRequest r(0);
    r.intervalChoice = 0;
    r.automaticFlag = 1;  // the custom mode kept is by width
    r.intervalCount = 5;
    r.highEnd = 10.0f;
    r.flags = 1;
    r.labelStep = 3;
    Script(7132, "click 131\nclick 121\ntype 110 \"Income\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(r), 1);
    EXPECT_EQ(r.intervalChoice, 1);
    // The click on 121 adds bit 2, and bit 1, set by the caller, must survive.
    EXPECT_EQ(r.flags, 1 | 2);
    EXPECT_STREQ(r.title, "Income");
    // This run does not open the label dialog, so the step must come back as it went in.
    EXPECT_EQ(r.labelStep, 3);
    Script(7132, "click 130\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(r), 0);
    EXPECT_EQ(r.intervalChoice, 1);
    Script(7132, "click 130\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(r), 1);
    EXPECT_EQ(r.intervalChoice, 0);
    // The kept custom mode survives the time spent on the other choice: going back with 130 finds
    // it still by width.
    EXPECT_EQ(r.automaticFlag, 1);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
