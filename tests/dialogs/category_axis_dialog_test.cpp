// The category axis dialog (7130) and its labels dialog (7131) by the scripted user, and
// through the runner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/category_axis_dialog.h"
#include "dialogs/engine_dialog_runner.h"
#include "model/attr_records.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/dialog_runner.h"

namespace {

// Runs the axis dialog with three labels that cover the listing: a plain one, an empty one and one
// of 25 characters, which is too long to be shown whole.
class CategoryAxis : public support::ShippedDialogTest {
protected:
    // The labels dialog opens from inside the axis dialog, by click 131, so both scripts must be
    // set before the run. An empty labels script means that 7131 is not expected to open.
    int16_t Run(const std::string& axisScript, const std::string& labelsScript,
                const dialogs::CategoryAxisValues& values = {}) {
        messages_.messages.clear();
        toolkit::ClearDialogScripts();
        Script(7130, axisScript);
        if (!labelsScript.empty()) Script(7131, labelsScript);
        dialog_ = std::make_unique<dialogs::CategoryAxisDialog>(nullptr, labels_, values);
        dialog_->Run();
        return dialog_->Result();
    }
    std::vector<std::string> labels_ = {"Jan", "", std::string(25, 'L')};
    std::unique_ptr<dialogs::CategoryAxisDialog> dialog_;
};

TEST_F(CategoryAxis, AStepOfOneOpensEveryLabelWithTwoShownAndEveryNthOfOneIsRefused) {
    dialogs::CategoryAxisValues v;
    v.labelStep = 1;
    // Flag 16 is the labels box. Without it button 131 is disabled and the labels dialog cannot be
    // reached.
    v.flags = 16;
    {
        // The inner block ends the peek before the runs that follow.
        support::DialogPeek peek{202, 211, 203};
        EXPECT_EQ(Run("click 131\nclick 1\n", "click 1\n", v), 1);
        ASSERT_TRUE(peek.taken);
        EXPECT_EQ(peek.texts[0], "2");
        EXPECT_FALSE(peek.enabled[0]);
        // An empty label lists as 7044, a long caller label is cut to 21 characters.
        EXPECT_EQ(peek.lines[1], (std::vector<std::string>{"Jan", toolkit::ResStringText(7044), std::string(21, 'L')}));
    }
    // The 2 in the disabled field is for show: OK with every label chosen keeps the step at 1.
    EXPECT_EQ(dialog_->LabelStep(), 1);
    // Choosing every nth label opens the field, but 1 would mean every label and is refused with
    // 7167. The labels dialog stays open after that, so the script needs click 2 to leave it; the
    // axis dialog around it still ends with OK.
    EXPECT_EQ(Run("click 131\nclick 1\n", "click 201\ntype 202 \"1\"\nclick 1\nclick 2\n", v), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7167});
    EXPECT_EQ(Run("click 131\nclick 1\n", "click 201\ntype 202 \"\"\nclick 1\nclick 2\n", v), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7171});
    EXPECT_EQ(Run("click 131\nclick 1\n", "click 201\ntype 202 \"3\"\nclick 203\nselect 221 2\nclick 1\n", v), 1);
    // 3 is accepted, and the mode and orientation chosen in the same run come back with it.
    EXPECT_EQ(dialog_->LabelStep(), 3);
    EXPECT_EQ(dialog_->LabelMode(), 1);
    EXPECT_EQ(dialog_->LabelOrientation(), 2);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(CategoryAxis, ALabelEditedWithoutChangeAsksAndAnEmptyLabelIsStoredEmpty) {
    dialogs::CategoryAxisValues v;
    v.flags = 16;
    messages_.answer = 0;  // close anyway
    EXPECT_EQ(Run("click 131\nclick 1\n", "select 211 0\ntype 210 \"typed\"\nclick 1\n", v), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7158});
    // Without click 212 the typed text is not taken into the list, so closing anyway loses it.
    EXPECT_EQ(dialog_->Labels()[0], "Jan");
    EXPECT_EQ(Run("click 131\nclick 1\n", "select 211 0\ntype 210 \"\"\nclick 212\nclick 1\n", v), 1);
    EXPECT_TRUE(MessageIds().empty());
    // The stored label is really empty; the text 7044 shown for it in the list does not get into
    // the data.
    EXPECT_EQ(dialog_->Labels()[0], "");
}

TEST_F(CategoryAxis, TheBaseControlsComeBackAndTheLabelsButtonFollowsTheLabelsBox) {
    dialogs::CategoryAxisValues v;
    v.axisLineShown = 1;
    v.title = "Months";
    v.flags = 1;
    // Labels off: the labels button is disabled, so the script fails on it.
    Run("click 131\nclick 2\n", "", v);
    // Flags 1 lacks 16, so the click on 131 is the one that fails.
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    EXPECT_EQ(Run("click 100\nclick 121\nclick 130\ntype 110 \"Quarter\"\nselect 111 2\nclick 1\n", "", v), 1);
    EXPECT_EQ(dialog_->MainFlag(), 0);
    // The run starts with flag 1; box 121 adds 2 and box 130 adds 16, which makes 19. Box 100
    // turns the axis line off, from 1 to 0.
    EXPECT_EQ(dialog_->Flags(), 1 | 2 | 16);
    EXPECT_STREQ(dialog_->TitleText(), "Quarter");
    EXPECT_EQ(dialog_->TitleJustify(), 2);
}

TEST_F(CategoryAxis, TheRunnerWritesBackLabelsAndValues) {
    util::StringList labels;
    util::StringListIter to(labels);
    for (const char* t : {"one", "two"}) {
        to.Last();
        // Each string is a copy limited by the size 20, placed behind the last one so that the
        // order one, two is kept.
        to.InsertAfter(model::AttrStringCopy(t, 20));
    }
    scene::CategoryAxisDialogRequest request(0, labels, false);
    labels.ForEach(&model::AttrStringFree);
    request.flags = 16;
    request.labelInterval = 1;
    request.notTurned = 1;
    dialogs::InstallDialogRunner();
    Script(7130, "click 131\nclick 1\n");
    Script(7131, "select 211 1\ntype 210 \"TWO\"\nclick 212\nclick 201\ntype 202 \"4\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_STREQ(request.labels.At(0), "one");
    // Both results come from the inner dialog and reach the request through the axis dialog, so
    // they need OK in both.
    EXPECT_STREQ(request.labels.At(1), "TWO");
    EXPECT_EQ(request.labelInterval, 4);
    // The extended form: a cancelled run changes nothing.
    scene::CategoryAxisDialogRequest ex(0, labels, true);
    Script(7130, "click 121\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(ex), 0);
    // Box 121 was clicked, which would have added 2, but Cancel leaves the flags at 0.
    EXPECT_EQ(ex.flags, 0);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
