// The legend dialog (7117, 7190) by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "controls/dialog_fixture.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/legend_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/dialog_runner.h"

namespace {

// Checks the legend dialog in its two templates, 7117 with a list of names and 7190 for a legend
// without items. Each test adds name pairs to a list the fixture owns, queues a script and runs
// the dialog, which edits copies of the pairs but writes the title straight into the caller's
// buffer. An edited name reaches the copy only when button 126 stores it. The last test goes
// through the runner, where names and title come back in the request.
class Legend : public support::ShippedDialogTest {
protected:
    void Add(const char* first, const char* second) {
        model::LegendNameListIter to(items_);
        // Moving to the last pair first makes the insertion an append, so indexes follow the order
        // of the Add calls.
        to.Last();
        to.InsertAfter(new model::NamePairRec(first, second));
    }
    void TearDown() override {
        // Frees the pairs that Add made with new. The dialogs hold their own copies, so these are
        // still the fixture's to free.
        scene::FreeRecords(items_);
        ShippedDialogTest::TearDown();
    }
    model::LegendNameList items_;
    // Has room for the twenty characters the dialog accepts and the terminator.
    char title_[24] = "Title";
};

TEST_F(Legend, AnItemWithoutNamesListsTheUnnamedTextAndAStoredEditRewritesItsLine) {
    Add("North", "1995");
    Add("", "");
    Script(7117, "select 121 1\ntype 123 \"East\"\nclick 126\nclick 1\n");
    dialogs::LegendDialog d(nullptr, 1, items_, title_, 0);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_STREQ(d.Items().At(1)->first, "East");
    EXPECT_STREQ(d.Items().At(0)->first, "North");
    EXPECT_STREQ(items_.At(1)->first, "");  // the caller's items are untouched
    EXPECT_EQ(dialogs::NamePairDisplayText(*items_.At(1)), toolkit::ResStringText(7044));
    // The two names are joined by one space.
    EXPECT_EQ(dialogs::NamePairDisplayText(*items_.At(0)), "North 1995");
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(Legend, AnEditNotStoredAsksBeforeOkAndNeverReachesTheItem) {
    Add("North", "");
    // The first OK is answered "go back", the second "close".
    Script(7117, "type 125 \"typed\"\nclick 1\nclick 1\n");
    // Answers 1 to the first question, which keeps the dialog open, and 0 to later ones, which
    // lets it close. That is why the script clicks OK twice and two ids are expected.
    struct Answers : hostsvc::MessageHandler {
        int n = 0;
        std::vector<int32_t> ids;
        int16_t Show(const hostsvc::Message& m) override {
            ids.push_back(m.id);
            return ++n == 1 ? 1 : 0;
        }
    } answers;
    // Declared after answers, so the handler is taken out before the object it refers to is
    // destroyed.
    hostsvc::ScopedMessageHandler scope(answers);
    dialogs::LegendDialog d(nullptr, 1, items_, title_, 0);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_EQ(answers.ids, (std::vector<int32_t>{7158, 7158}));
    // Closing anyway loses the typed text; it is not stored on the way out.
    EXPECT_STREQ(d.Items().At(0)->second, "");
}

TEST_F(Legend, ALongCallerNameIsCutAndTheTitleTakesTwentyCharacters) {
    Add(std::string(21, 'a').c_str(), "b");
    Script(7117, "type 111 \"" + std::string(30, 't') + "\"\nclick 1\n");
    dialogs::LegendDialog d(nullptr, 1, items_, title_, 0);
    // Read before Run: the name of 21 characters is already cut to 20 when the dialog copies it.
    EXPECT_EQ(std::string(d.Items().At(0)->first), std::string(20, 'a'));
    d.Run();
    EXPECT_EQ(std::string(title_), std::string(20, 't'));
}

TEST_F(Legend, WithoutItemsTheSmallTemplateHasOnlyTheTitleControls) {
    // Unchecking the shown box disables the title controls; OK without a caller's buffer writes none.
    Script(7190, "click 100\nclick 1\n");
    // The null title stands for a caller without a buffer, and the empty list selects template
    // 7190.
    dialogs::LegendDialog d(nullptr, 1, items_, nullptr, 2);
    EXPECT_EQ(d.ResourceId(), 7190);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_EQ(d.Shown(), 0);
    // Hiding the title does not reset its justification; the 2 passed in comes back.
    EXPECT_EQ(d.Justification(), 2);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    // A click on the disabled title field fails the script.
    Script(7190, "click 100\ntype 111 \"x\"\nclick 2\n");
    dialogs::LegendDialog again(nullptr, 1, items_, title_, 0);
    // This run is meant to fail its script, so the check for no failures has to stand before it.
    again.Run();
    EXPECT_FALSE(toolkit::ScriptFailures().empty());
}

TEST_F(Legend, TheRunnerHandsBackTheNamesAndTheTitle) {
    Add("North", "");
    Add("South", "");
    dialogs::InstallDialogRunner();
    scene::LegendDialogRequest request(0, 1, items_, "Old", 0);
    Script(7117, "select 121 1\ntype 125 \"two\"\nclick 126\ntype 111 \"New\"\nselect 113 1\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_STREQ(request.title, "New");
    EXPECT_EQ(request.justify, 1);
    // Stops before At(1) when the second pair is missing.
    ASSERT_EQ(request.names.Count(), 2);
    EXPECT_STREQ(request.names.At(1)->second, "two");
    scene::LegendDialogRequest cancelled(0, 1, items_, "Old", 0);
    Script(7117, "type 111 \"New\"\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // The typed title reached only the dialog, so after cancel the request still holds the old
    // one.
    EXPECT_STREQ(cancelled.title, "Old");
    dialogs::RemoveDialogRunner();
}

}  // namespace
