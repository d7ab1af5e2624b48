// The reference-line dialogs (7163, 7164) by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/dialog_fixture.h"
#include "dialog_items.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/ref_line_dialogs.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/dialog_runner.h"

namespace {

// Edits reference lines through two dialogs, one placing lines at values and one at categories,
// and checks the resulting line lists. The fixture builds the starting list with Line, and
// RunValues or RunCategories plays one script and keeps the dialog alive so that its Lines can be
// inspected. Each of these calls first clears the messages and the script failures, which makes
// the counts refer to the latest run. The last test goes through the runner and looks at the
// request's own list.
class RefLines : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        // Gives the categories ids 10, 11 and 12, so index 1 in list 122 is category 11.
        support::AppendCategories(categories_, 3, 10);
    }
    void TearDown() override {
        // The records that Line creates with new are freed here.
        scene::FreeRecords(lines_);
        ShippedDialogTest::TearDown();
    }
    // Appends at the end, so the call order is the list order. The label "old" differs from the
    // dialog's "LABEL", which lets a test see whether a change replaced it.
    void Line(int16_t id, float value, int16_t category, int16_t shown) {
        auto* r = new scene::RefLineStateRec;
        r->position = id;
        std::strcpy(r->label, "old");
        r->valueCopy = r->value = value;
        r->categoryId = category;
        r->shown = shown;
        scene::RefLineStateIter to(lines_);
        to.Last();
        to.InsertAfter(r);
    }
    // The range is fixed at 0 to 10, so a test provokes the range question with a value such as
    // 12. The dialog from the previous call is replaced, so references into its Lines must not be
    // kept across calls.
    int16_t RunValues(const std::string& script, int16_t selected = 0) {
        messages_.messages.clear();
        hostsvc::ClearTrace();
        toolkit::ClearDialogScripts();
        Script(7163, script);
        values_ = std::make_unique<dialogs::RefLineDialog>(nullptr, lines_, selected, 0.0f, 10.0f, 0);
        values_->Run();
        return values_->Result();
    }
    // Works like RunValues but leaves the trace alone, so selections traced earlier would still be
    // there.
    int16_t RunCategories(const std::string& script, int16_t selected = 0) {
        messages_.messages.clear();
        toolkit::ClearDialogScripts();
        Script(7164, script);
        categoryDialog_ = std::make_unique<dialogs::CategoryRefLineDialog>(nullptr, lines_, selected, categories_);
        categoryDialog_->Run();
        return categoryDialog_->Result();
    }
    size_t Failures() const { return toolkit::ScriptFailures().size(); }
    scene::RefLineStateList lines_;
    scene::DataItemList categories_;
    std::unique_ptr<dialogs::RefLineDialog> values_;
    std::unique_ptr<dialogs::CategoryRefLineDialog> categoryDialog_;
};

TEST_F(RefLines, AnEmptyListOffersOnlyAddAndShowsZero) {
    {
        support::DialogPeek peek{112, 140, 141, 142};
        EXPECT_EQ(RunValues("click 1\n"), 1);
        ASSERT_TRUE(peek.taken);
        EXPECT_EQ(peek.texts[0], "0");
        EXPECT_EQ(peek.enabled, (std::vector<bool>{true, true, false, false}));
    }
    // Nothing is typed, so the line is added at the shown 0. A new line carries position -1 until
    // it is given an id, and it starts out shown.
    EXPECT_EQ(RunValues("click 140\nclick 1\n"), 1);
    ASSERT_EQ(values_->Lines().Count(), 1);
    const scene::RefLineStateRec* added = values_->Lines().At(0);
    EXPECT_EQ(added->position, -1);
    EXPECT_STREQ(added->label, "LABEL");
    EXPECT_EQ(added->value, 0.0f);
    EXPECT_EQ(added->shown, 1);
}

// 12 lies outside 0 to 10, so 7120 is asked. Answer 6 goes back to the field without adding;
// answer 1 adds the line all the same.
TEST_F(RefLines, AValueOutsideTheRangeAnsweredYesAddsNothingAndSelectsTheField) {
    messages_.answer = 6;
    EXPECT_EQ(RunValues("type 112 \"12\"\nclick 140\nclick 2\n"), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7120});
    EXPECT_EQ(values_->Lines().Count(), 0);
    std::vector<std::string> selected;
    for (const std::string& l : hostsvc::TraceLines())
        if (l.rfind("selected", 0) == 0) selected.push_back(l);
    EXPECT_EQ(selected, std::vector<std::string>{"selected 112"});
    messages_.answer = 1;
    EXPECT_EQ(RunValues("type 112 \"12\"\nclick 140\nclick 1\n"), 1);
    EXPECT_EQ(values_->Lines().Count(), 1);
}

// Index 1 is the record with id 8. Box 110 hides it and 141 applies the typed 6 together with the
// label, while the id stays 8. The first line was hidden from the start, so both list lines carry
// the suffix.
TEST_F(RefLines, AHiddenLineListsItsValueAndTheSuffixAndChangeKeepsTheId) {
    Line(7, 2.5f, 0, 0);
    Line(8, 5.0f, 0, 1);
    support::DialogPeek peek{130};
    EXPECT_EQ(RunValues("select 130 1\ntype 112 \"6\"\nclick 110\nclick 141\nclick 1\n"), 1);
    ASSERT_TRUE(peek.taken);
    EXPECT_EQ(peek.lines[0], (std::vector<std::string>{"2.5:" + toolkit::ResStringText(7210), "6:" +
                                                       toolkit::ResStringText(7210)}));
    const scene::RefLineStateRec* changed = values_->Lines().At(1);
    EXPECT_EQ(changed->position, 8);
    EXPECT_EQ(changed->value, 6.0f);
    EXPECT_EQ(changed->shown, 0);
    EXPECT_STREQ(changed->label, "LABEL");
    EXPECT_EQ(Failures(), 0u);
}

// The 3 is typed but never applied with 141, so OK asks 7157. Answer 0 closes the dialog without
// the edit, and the value stays 2.5.
TEST_F(RefLines, AnUnappliedEditAsksBeforeOk) {
    Line(7, 2.5f, 0, 1);
    messages_.answer = 0;
    EXPECT_EQ(RunValues("type 112 \"3\"\nclick 1\n"), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7157});
    EXPECT_EQ(values_->Lines().At(0)->value, 2.5f);
}

// The line at category 99 has no list line, so list index and record index differ by one: index 1
// is record 3, not record 2. Using the list index directly would delete the wrong record.
TEST_F(RefLines, ALineAtACategoryNotListedStaysAsItWasAndTheOthersLineUp) {
    Line(1, 0.0f, 99, 1);  // its category is not in the list
    Line(2, 0.0f, 11, 0);
    Line(3, 0.0f, 10, 1);
    support::DialogPeek peek{130};
    // The second list line is the third record: deleting it leaves the first two.
    EXPECT_EQ(RunCategories("select 130 1\nclick 142\nclick 1\n"), 1);
    EXPECT_EQ(peek.lines[0], (std::vector<std::string>{"c1:Hide"}));
    scene::RefLineStateList& got = categoryDialog_->Lines();
    ASSERT_EQ(got.Count(), 2);
    EXPECT_EQ(got.At(0)->position, 1);
    EXPECT_EQ(got.At(0)->categoryId, 99);
    EXPECT_EQ(got.At(1)->position, 2);
    EXPECT_EQ(Failures(), 0u);
}

// Index 2 is category 12, which the chart does not show. Answer 6 adds nothing; the second run
// picks category 11 and the new line gets position -1.
TEST_F(RefLines, AnUnshownCategoryAsksAndAnAddedCategoryLineIsShown) {
    messages_.answer = 6;
    EXPECT_EQ(RunCategories("select 122 2\nclick 140\nclick 2\n"), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7120});
    EXPECT_EQ(categoryDialog_->Lines().Count(), 0);
    messages_.answer = 1;
    EXPECT_EQ(RunCategories("select 122 1\nclick 140\nclick 1\n"), 1);
    ASSERT_EQ(categoryDialog_->Lines().Count(), 1);
    EXPECT_EQ(categoryDialog_->Lines().At(0)->categoryId, 11);
    EXPECT_EQ(categoryDialog_->Lines().At(0)->position, -1);
    EXPECT_EQ(Failures(), 0u);
}

TEST_F(RefLines, TheRunnerHandsBackTheEditedLinesOnlyOnOk) {
    Line(4, 1.0f, 0, 1);
    dialogs::InstallDialogRunner();
    scene::RefLineDialogRequest request(0, lines_, 0, 0.0f, 10.0f, 1);
    Script(7163, "type 112 \"9\"\nclick 140\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    ASSERT_EQ(request.lines.Count(), 2);
    EXPECT_EQ(request.lines.At(1)->value, 9.0f);
    // Built from the fixture's list after the first request was accepted. That list still has its
    // single line, so the first edit went into the request only.
    scene::CategoryRefLineDialogRequest cancelled(0, lines_, 0);
    // The constructor takes only the lines, so the categories are handed over separately.
    cancelled.categories.Assign(categories_);
    Script(7164, "select 130 0\nclick 142\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    EXPECT_EQ(cancelled.lines.Count(), 1);
    dialogs::RemoveDialogRunner();
}

}  // namespace
