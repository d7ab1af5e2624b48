// The pie options (7125) with its slice names (7128) and label format (7129) dialogs, by the
// scripted user and through the runner.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/pie_options_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/dialog_runner.h"

namespace {

// Runs the pie options dialog 7125 under scripts and checks its messages, its result and the
// values it holds at the end. The fixture keeps the last dialog alive after it has ended, so a
// test can query it. Buttons 120 and 121 open the nested dialogs 7128 and 7129, which play scripts
// of their own; those have to be registered before the outer dialog runs. The last test covers the
// same dialog through the runner, where the request receives the options.
class PieOptions : public support::ShippedDialogTest {
protected:
    int16_t Run(const std::string& script, const dialogs::PieOptionValues& v) {
        // Starts each run with no messages, so MessageIds tells only about this run and the table
        // of cases can compare whole lists.
        messages_.messages.clear();
        hostsvc::ClearTrace();
        Script(7125, script);
        dialog_ = std::make_unique<dialogs::PieOptionsDialog>(nullptr, labels_, "Other", v);
        dialog_->Run();
        return dialog_->Result();
    }
    // The empty middle name gives the slice names test a row to fill in at position 1.
    std::vector<std::string> labels_ = {"Rent", "", "Travel"};
    std::unique_ptr<dialogs::PieOptionsDialog> dialog_;
};

TEST_F(PieOptions, ThePositionAndThePercentageAreChecked) {
    dialogs::PieOptionValues grouped;
    grouped.bits = 1;
    grouped.position = 3;
    grouped.percentage = 5;
    // The position must be 1 to 12 and the percentage 1 to 100; an empty percentage has its own
    // message. 65537 would become 1 if cut to 16 bits, so it shows that the range is checked
    // before narrowing. Where OK is refused the dialog stays open, and the script needs click 2 to
    // end it, hence result 0.
    const struct {
        const char* script;
        std::vector<int32_t> messages;
        int16_t result;
    } cases[] = {
        {"type 100 \"13\"\nclick 1\nclick 2\n", {7159}, 0},
        {"type 100 \"0\"\nclick 1\nclick 2\n", {7159}, 0},
        {"type 100 \"65537\"\nclick 1\nclick 2\n", {7159}, 0},
        {"type 102 \"0\"\nclick 1\nclick 2\n", {7160}, 0},
        {"type 102 \"101\"\nclick 1\nclick 2\n", {7160}, 0},
        {"type 102 \"100\"\nclick 1\n", {}, 1},
        {"type 102 \"\"\nclick 1\nclick 2\n", {7171}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.script, grouped), c.result) << c.script;
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(PieOptions, WithBitOneClearThePercentageAtOpeningComesBackAndTheTextStays) {
    dialogs::PieOptionValues v;
    v.bits = 1;
    v.position = 3;
    v.percentage = 5;
    // 40 is typed while the percentage is in use, then 101 clears bit one. OK gives back the 5
    // from opening, not the typed 40.
    EXPECT_EQ(Run("type 102 \"40\"\nclick 101\nclick 1\n", v), 1);
    EXPECT_EQ(dialog_->Value(1), 0);
    EXPECT_EQ(dialog_->Percentage(), 5);
    EXPECT_FALSE(dialog_->TextWritten());
}

TEST_F(PieOptions, LabelPositionZeroDisablesTheSecondBoxEvenWithBitSixteen) {
    dialogs::PieOptionValues v;
    v.bits = 4 | 16;
    v.labelPosition = 0;
    Script(7129, "click 1\n");
    support::DialogPeek peek{302, 312};
    EXPECT_EQ(Run("click 121\nclick 1\n", v), 1);
    // Stops here if nothing was captured, because the enabled flags below would then say nothing
    // about the dialog.
    ASSERT_TRUE(peek.taken);
    EXPECT_FALSE(peek.enabled[0]);
    EXPECT_TRUE(peek.enabled[1]);
    // Choosing another position enables it; decimals of 20 are refused.
    Script(7129, "select 300 2\nclick 302\ntype 312 \"20\"\nclick 1\ntype 312 \"2\"\nclick 310\nclick 1\n");
    EXPECT_EQ(Run("click 121\nclick 1\n", v), 1);
    // The 20 is refused once and 7129 stays open, so the same script can go on to type 2 and
    // confirm.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7127});
    EXPECT_EQ(dialog_->Values().labelPosition, 2);
    // Bits 4 and 16 survive the nested dialog and 32 is added, which makes 52.
    EXPECT_EQ(dialog_->Values().bits, 4 | 16 | 32);
    EXPECT_EQ(dialog_->Values().decimals, 2);
    EXPECT_EQ(dialog_->Values().thousands, 1);
    EXPECT_EQ(dialogs::PieLabelSample(1, 2), "1,234.00");
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(PieOptions, APendingLabelEditAsksAndTheCombinedNameIsCutToTwenty) {
    dialogs::PieOptionValues v;
    v.bits = 1 | 2;
    v.position = 1;
    v.percentage = 5;
    // This is the scripted reply to the question 7158; with 0 the typed but not yet entered name
    // is dropped.
    messages_.answer = 0;
    Script(7128, "select 202 1\ntype 200 \"Food\"\nclick 1\n");
    EXPECT_EQ(Run("click 120\nclick 1\n", v), 1);
    // Food was typed without pressing 203, so OK in 7128 asks about it. Both dialogs still end
    // with OK, and the label stays empty.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7158});
    EXPECT_EQ(dialog_->Labels()[1], "");
    Script(7128, "select 202 1\ntype 200 \"Food\"\nclick 203\ntype 201 \"" + std::string(20, 'o') + "\"\nclick 1\n");
    // This time 203 enters the name before OK, so it reaches the labels. The combined name has
    // exactly 20 characters and is kept whole.
    EXPECT_EQ(Run("click 120\nclick 1\n", v), 1);
    EXPECT_EQ(dialog_->Labels()[1], "Food");
    EXPECT_TRUE(dialog_->TextWritten());
    EXPECT_EQ(dialog_->Text(), std::string(20, 'o'));
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(PieOptions, TheRunnerWritesBackTheOptions) {
    dialogs::InstallDialogRunner();
    scene::PieOptionsDialogRequest request(0);
    request.names = {"Rent", "Food"};
    request.otherName = "Other";
    request.flags = 1;
    request.startHour = 12;
    request.thresholdPercent = request.otherPercent = 5;
    Script(7125, "type 100 \"3\"\nclick 110\ntype 102 \"10\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_EQ(request.startHour, 3);
    // Button 110 adds bit 2 to the flag 1 that was passed in, giving 3.
    EXPECT_EQ(request.flags, 1 | 2);
    EXPECT_EQ(request.ThresholdPercent(), 10);
    scene::PieOptionsDialogRequest cancelled(0);
    cancelled.startHour = 12;
    Script(7125, "type 100 \"3\"\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // The 3 was typed before cancelling, so this shows that the request is written only after OK.
    EXPECT_EQ(cancelled.startHour, 12);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
