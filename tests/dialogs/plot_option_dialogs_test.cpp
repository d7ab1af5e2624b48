// The spacing dialogs (7180, 7181) by the scripted user and through the runner, and the flag
// option dialogs (7122, 7123, 7127).
#include <gtest/gtest.h>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/flag_option_dialogs.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/spacing_dialogs.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/category_dialog_requests.h"
#include "scene/range_dialog_requests.h"
#include "scene/scatter_dialog_requests.h"

namespace {

// Plays scripted input into the spacing and flag option dialogs and checks what they leave behind.
// A script is queued under a resource id before the dialog with that id runs; afterwards a test
// compares the result, the message ids and the traced field selections. Some tests build the
// dialog directly, others install the dialog runner, hand a request to scene::RunDialog and read
// the request's fields back. Script failures, messages and trace lines outlive a single run, so a
// test that runs several dialogs clears whatever it is going to count.
class BarSpacing : public support::ShippedDialogTest {
protected:
    // Keeps the trace order and matches the prefix only, so a check that selected two fields gives
    // two lines and fails the one-line comparison.
    std::vector<std::string> Selected() const {
        std::vector<std::string> lines;
        for (const std::string& l : hostsvc::TraceLines())
            if (l.rfind("selected", 0) == 0) lines.push_back(l);
        return lines;
    }
};

// The limits are tried from both sides: field 100 takes 99 and refuses 100, while 101 and 102 take
// 100 and refuse 101. A refused script needs the extra "click 2", since the dialog is still open
// after OK; that is why its result is 0.
TEST_F(BarSpacing, TheChecksRefuseOutOfRangeValuesAndSelectTheirField) {
    const struct {
        int32_t resource;
        const char* script;
        int16_t result;
        std::vector<int32_t> messages;
        const char* selected;
    } cases[] = {
        {7180, "type 100 \"100\"\nclick 1\nclick 2\n", 0, {7113}, "selected 100"},
        {7180, "type 100 \"99\"\ntype 101 \"100\"\ntype 102 \"100\"\nclick 1\n", 1, {}, nullptr},
        {7180, "type 101 \"101\"\nclick 1\nclick 2\n", 0, {7114}, "selected 101"},
        {7180, "type 102 \"101\"\nclick 1\nclick 2\n", 0, {7115}, "selected 102"},
        // Beyond the 16-bit range a typed value reads as the nearest end, which is refused.
        {7180, "type 100 \"65537\"\nclick 1\nclick 2\n", 0, {7113}, "selected 100"},
        {7180, "type 101 \"\"\nclick 1\nclick 2\n", 0, {7171}, "selected 101"},
        {7181, "type 200 \"100\"\nclick 1\nclick 2\n", 0, {7113}, "selected 200"},
        {7181, "type 200 \"99\"\nclick 1\n", 1, {}, nullptr},
        {7181, "type 200 \"\"\nclick 1\nclick 2\n", 0, {7171}, "selected 200"},
    };
    for (const auto& c : cases) {
        // Without this the ids and selections of earlier cases would be compared again.
        messages_.messages.clear();
        hostsvc::ClearTrace();
        Script(c.resource, c.script);
        // Held by the base class because the resource picks the type; 7181 has a single value,
        // 7180 three and the flag that makes field 102 usable.
        std::unique_ptr<controls::Dialog> d;
        if (c.resource == 7180)
            d = std::make_unique<dialogs::SpacingDialog>(nullptr, 10, 10, 10, 1);
        else
            d = std::make_unique<dialogs::HistSpacingDialog>(nullptr, 10);
        d->Run();
        EXPECT_EQ(d->Result(), c.result) << c.script;
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
        if (c.selected) {
            EXPECT_EQ(Selected(), std::vector<std::string>{c.selected}) << c.script;
        }
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

// With 0 as the last argument field 102 is disabled, so typing into it counts as one script
// failure.
TEST_F(BarSpacing, TheGroupSpaceIsOnlyForClusteredBarsAndTheRunnerWritesBack) {
    Script(7180, "type 102 \"5\"\nclick 1\n");
    dialogs::SpacingDialog single(nullptr, 10, 10, 10, 0);
    single.Run();
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);  // field 102 is disabled
    // Drops the expected failure too; otherwise the final check for no failures could not hold.
    toolkit::ClearDialogScripts();

    dialogs::InstallDialogRunner();
    // The script types into 100 and 102 only, so 10, 20, 30 becomes 15, 20, 40: the untouched
    // middle value has to come back as it went in.
    scene::SpacingDialogRequest request(0, 10, 20, 30, 1);
    Script(7180, "type 100 \"15\"\ntype 102 \"40\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_EQ(request.barMargin, 15);
    EXPECT_EQ(request.interBarSpace, 20);
    EXPECT_EQ(request.interGroupSpace, 40);
    scene::SpacingDialogRequest cancelled(0, 10, 20, 30, 1);
    Script(7180, "type 100 \"15\"\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    EXPECT_EQ(cancelled.barMargin, 10);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace

namespace {

using FlagOptions = support::ShippedDialogTest;

// The flags start at 4. In the first run box 102 is disabled, yet Flag(4) still answers 1, so
// disabling must not clear the bit.
TEST_F(FlagOptions, ABoxplotWithoutOutliersOrExtremesDisablesTheBitFourBoxAndKeepsItsBit) {
    Script(7123, "click 1\n");
    support::DialogPeek peek{102};
    dialogs::BoxplotOptionsDialog d(nullptr, 4, 1, 1, 1);
    d.Run();
    EXPECT_FALSE(peek.enabled[0]);
    EXPECT_EQ(d.Flag(4), 1);
    // Showing the outliers enables it again; the bits come back as toggled.
    Script(7123, "click 100\nclick 102\nclick 103\nclick 1\n");
    dialogs::BoxplotOptionsDialog again(nullptr, 4, 1, 1, 1);
    again.Run();
    // From 4, box 100 adds 1, box 102 takes 4 away and box 103 adds 8, which gives 9. Box 100 has
    // to come first, as it enables 102.
    EXPECT_EQ(again.Flags(), 1 | 8);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(FlagOptions, TheCallersEnablingHoldsForTheHistogramAndTheTypeTwentyFourChart) {
    Script(7122, "click 102\nclick 1\n");
    dialogs::HistOptionsDialog hist(nullptr, 2, 0, 1);
    hist.Run();
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);  // box 102 is disabled
    toolkit::ClearDialogScripts();
    Script(7127, "click 100\nclick 1\n");
    // Bit 8 is set on entry, so one click on box 100 clears it.
    dialogs::Type24OptionsDialog t24(nullptr, 8);
    t24.Run();
    EXPECT_EQ(t24.GetFlag(8), 0);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace

namespace {

TEST_F(FlagOptions, TheRunnerAnswersTheFlagAndHistogramSpacingRequests) {
    dialogs::InstallDialogRunner();
    scene::BoxplotOptionsDialogRequest box(0, 1, 1);
    Script(7123, "click 101\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(box), 1);
    EXPECT_EQ(box.flags, 1 | 2);
    // Box 100 is clicked before Cancel, so flags still being 0 shows that the toggle was not
    // written back.
    scene::HistOptionsDialogRequest hist(0);
    Script(7122, "click 100\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(hist), 0);
    EXPECT_EQ(hist.flags, 0);
    scene::Type24OptionsDialogRequest t24(0, 0);
    Script(7127, "click 100\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(t24), 1);
    EXPECT_EQ(t24.flags, 8);
    scene::HistSpacingDialogRequest spacing(0, 10);
    Script(7181, "type 200 \"25\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(spacing), 1);
    EXPECT_EQ(spacing.barMargin, 25);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
