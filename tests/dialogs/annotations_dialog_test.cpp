// The annotations dialog (7162) by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "controls/dialog_fixture.h"
#include "dialog_items.h"
#include "dialog_peek.h"
#include "dialogs/annotations_dialog.h"
#include "dialogs/engine_dialog_runner.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/dialog_runner.h"
#include "scene/scatter_dialog_requests.h"

namespace {

// Runs the annotations dialog on lists the fixture owns. Every Run builds a new dialog from items_
// and leaves its outcome in dialog_->Items(), so results are read there and one run's edits do not
// carry over to the next.
class Annotations : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        // Three categories numbered from 10, so the first line of the list means 10 and the second
        // 11.
        support::AppendCategories(categories_, 3, 10);
    }
    void TearDown() override {
        // AddItems creates the records with new and the list does not own them by itself, so they
        // are freed here.
        scene::FreeRecords(items_);
        ShippedDialogTest::TearDown();
    }
    // Appends n records at y = 5, the middle of the range 0 to 10 used by Run, with category 11,
    // so they raise no question. Their index is their place in the list, which lets a test tell
    // them from added ones.
    void AddItems(int n) {
        for (int i = 0; i < n; ++i) {
            auto* item = new scene::AnnotationDlgItemRec;
            item->index = static_cast<int16_t>(i);
            std::snprintf(item->text, sizeof item->text, "note %d", i);
            item->y = 5.0f;
            item->category = 11;
            scene::AnnotationDlgItemIter to(items_);
            // Moving to the last record before inserting keeps the order note 0, note 1 and so on;
            // on an empty list the insertion makes the first record.
            to.Last();
            to.InsertAfter(item);
        }
    }
    // Runs one script to its end and returns 1 for OK or 0 for Cancel. The script has to be set
    // before the dialog runs and has to close it with click 1 or click 2. Earlier messages are
    // dropped, so MessageIds speaks of this run.
    int16_t Run(const std::string& script, int16_t current = 0) {
        messages_.messages.clear();
        toolkit::ClearDialogScripts();
        Script(7162, script);
        dialog_ = std::make_unique<dialogs::AnnotationsDialog>(nullptr, items_, current, categories_, 0.0f, 10.0f);
        dialog_->Run();
        return dialog_->Result();
    }
    size_t Failures() const { return toolkit::ScriptFailures().size(); }
    scene::AnnotationDlgItemList items_;
    scene::DataItemList categories_;
    std::unique_ptr<dialogs::AnnotationsDialog> dialog_;
};

TEST_F(Annotations, AddTakesTheFieldsAndTheCategoryAndTheRangeEndsNeedNoQuestion) {
    // The first add takes value 0 and the second line of the category list; the second takes value
    // 10, the third line of 111 and the box 112. Both values are the exact ends of the range,
    // which count as inside.
    EXPECT_EQ(Run("type 110 \"low\"\ntype 122 \"0\"\nselect 124 1\nclick 101\n"
                  "type 110 \"high\"\ntype 122 \"10\"\nselect 111 2\nclick 112\nclick 101\nclick 1\n"),
              1);
    EXPECT_TRUE(MessageIds().empty());
    scene::AnnotationDlgItemList& got = dialog_->Items();
    ASSERT_EQ(got.Count(), 2);
    // An added item has index -1, while one handed in keeps its number; that is how the caller can
    // tell new from old.
    EXPECT_EQ(got.At(0)->index, -1);
    EXPECT_STREQ(got.At(0)->text, "low");
    EXPECT_EQ(got.At(0)->category, 11);
    EXPECT_EQ(got.At(1)->y, 10.0f);
    EXPECT_EQ(got.At(1)->justification, 2);
    EXPECT_EQ(got.At(1)->frameShown, 1);
    // After an add nothing is shown: the category is the first again.
    EXPECT_EQ(got.At(1)->category, 10);
    EXPECT_EQ(Failures(), 0u);
}

TEST_F(Annotations, OutsideTheRangeOrAtAnUnshownCategoryTheQuestionDecides) {
    messages_.answer = 6;  // refuse
    // 11 is one above the range, so 7120 is asked. With the answer 6 the add is dropped, and the
    // script can still cancel.
    EXPECT_EQ(Run("type 110 \"x\"\ntype 122 \"11\"\nclick 101\nclick 2\n"), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7120});
    EXPECT_EQ(dialog_->Items().Count(), 0);
    // In range, but at a category the chart does not show.
    EXPECT_EQ(Run("type 110 \"x\"\ntype 122 \"5\"\nselect 124 2\nclick 101\nclick 2\n"), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7120});
    EXPECT_EQ(dialog_->Items().Count(), 0);
    messages_.answer = 1;  // keep it
    EXPECT_EQ(Run("type 110 \"x\"\ntype 122 \"-3\"\nclick 101\nclick 1\n"), 1);
    ASSERT_EQ(dialog_->Items().Count(), 1);
    // The value is kept as typed and not pulled up to the minimum of 0.
    EXPECT_EQ(dialog_->Items().At(0)->y, -3.0f);
    // An empty value is refused with 7171.
    EXPECT_EQ(Run("type 110 \"x\"\ntype 122 \"\"\nclick 101\nclick 2\n"), 0);
    // One message and no 7120 beside it: an empty field is turned down before the range is looked
    // at.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7171});
    EXPECT_EQ(Failures(), 0u);
}

TEST_F(Annotations, TwentyItemsLeaveAddDisabled) {
    AddItems(20);
    Run("type 110 \"one more\"\nclick 101\nclick 2\n");
    // The click on 101 is counted as a failure and the script goes on, so click 2 still closes the
    // dialog.
    EXPECT_EQ(Failures(), 1u);  // the add button is disabled
    EXPECT_EQ(dialog_->Items().Count(), 20);
}

TEST_F(Annotations, TypedTextAsksBeforeOkAndReplaceKeepsTheNumber) {
    AddItems(2);
    messages_.answer = 0;  // close anyway
    EXPECT_EQ(Run("type 110 \"pending\"\nclick 1\n"), 1);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7157});
    // Closing anyway gives up the typed text: the selected item keeps its old one.
    EXPECT_STREQ(dialog_->Items().At(0)->text, "note 0");
    EXPECT_EQ(Run("select 100 1\ntype 110 \"changed\"\nclick 102\nclick 1\n"), 1);
    // Replacing keeps the index 1, where deleting and adding again would have given -1.
    EXPECT_EQ(dialog_->Items().At(1)->index, 1);
    EXPECT_STREQ(dialog_->Items().At(1)->text, "changed");
    EXPECT_EQ(dialog_->Items().At(1)->category, 11);  // shown from the item, kept
    EXPECT_EQ(Failures(), 0u);
}

TEST_F(Annotations, DeleteTakesTheSelectedLineAndAnIndexOutsideSelectsNothing) {
    AddItems(3);
    // The current index is 0, the selected line 2: the selected line goes.
    EXPECT_EQ(Run("select 100 2\nclick 103\nclick 1\n", 0), 1);
    ASSERT_EQ(dialog_->Items().Count(), 2);
    // Of note 0, note 1 and note 2 the last is gone. Had the current index decided, note 0 would
    // be missing and note 2 would stand here.
    EXPECT_STREQ(dialog_->Items().At(1)->text, "note 1");
    // No annotation current: nothing is selected, so Delete is disabled.
    Run("click 103\nclick 2\n", -1);
    EXPECT_EQ(Failures(), 1u);
}

TEST_F(Annotations, DeletingTheOnlyItemLeavesAnEmptyListThroughTheRunner) {
    AddItems(1);
    // The runner is global state, so it is installed for this test and removed at its end.
    dialogs::InstallDialogRunner();
    scene::AnnotationsDialogRequest request(0, items_, 0, 0.0f, 10.0f);
    request.categories.Assign(categories_);
    Script(7162, "click 103\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    // The request's list is empty while items_ still holds its record: the request works on a list
    // of its own, and the second request starts with one item again.
    EXPECT_EQ(request.items.Count(), 0);
    scene::AnnotationsDialogRequest cancelled(0, items_, 0, 0.0f, 10.0f);
    Script(7162, "click 103\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // The delete was carried out in the dialog, but Cancel does not hand the list back.
    EXPECT_EQ(cancelled.items.Count(), 1);
    dialogs::RemoveDialogRunner();
    EXPECT_EQ(Failures(), 0u);
}

}  // namespace

namespace {

// Reuses the item list and its helpers for dialog 7161, which takes two values for an item in
// place of a value and a category.
class NamedRanges : public Annotations {
protected:
    int16_t RunRanges(const std::string& script, int16_t variant) {
        messages_.messages.clear();
        // The trace is emptied as well, since a test reads the field selections of this run from
        // it.
        hostsvc::ClearTrace();
        toolkit::ClearDialogScripts();
        Script(7161, script);
        // The first value, field 123, ranges from 0 to 10 and the second, field 127, from 100 to
        // 200. The different ranges make it visible if the two are mixed up.
        ranges_ = std::make_unique<dialogs::NamedRangeListDialog>(nullptr, items_, 0, 0.0f, 10.0f, 100.0f, 200.0f,
                                                                  variant);
        ranges_->Run();
        return ranges_->Result();
    }
    std::unique_ptr<dialogs::NamedRangeListDialog> ranges_;
};

TEST_F(NamedRanges, TheLabelsFollowTheVariantAndAnItemStandsAtBothValues) {
    for (int16_t variant : {0, 1}) {
        // The peek must exist before the run, because the controls can be read only while the
        // dialog is open. It is made anew for each variant.
        support::DialogPeek peek{120, 124, 123, 127};
        EXPECT_EQ(RunRanges("type 110 \"x\"\ntype 123 \"10\"\ntype 127 \"100\"\nclick 101\nclick 1\n", variant), 1);
        EXPECT_EQ(peek.texts[0], toolkit::ResStringText(variant ? 7061 : 7060));
        EXPECT_EQ(peek.texts[1], toolkit::ResStringText(variant ? 7059 : 7058));
        // After the add no item is shown: both fields at their minimum.
        EXPECT_EQ(peek.texts[2], "0");
        EXPECT_EQ(peek.texts[3], "100");
        ASSERT_EQ(ranges_->Items().Count(), 1);
        // Field 123 ends up in y and field 127 in x, the reverse of what their order on screen may
        // suggest.
        EXPECT_EQ(ranges_->Items().At(0)->y, 10.0f);
        EXPECT_EQ(ranges_->Items().At(0)->x, 100.0f);
        EXPECT_EQ(ranges_->Items().At(0)->category, 0);
    }
    EXPECT_TRUE(MessageIds().empty());
}

TEST_F(NamedRanges, ASecondValueOutsideAnsweredYesSelectsItsFieldAndAnEmptyOneIsRefused) {
    messages_.answer = 6;
    // The first field is left at its minimum of 0, which is in range, so the question can come
    // from the 300 alone, above the limit of 200.
    EXPECT_EQ(RunRanges("type 110 \"x\"\ntype 127 \"300\"\nclick 101\nclick 2\n", 0), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7120});
    std::vector<std::string> selected;
    // rfind with position 0 matches at the start of the line only, so lines that merely contain
    // the word are passed over.
    for (const std::string& l : hostsvc::TraceLines())
        if (l.rfind("selected", 0) == 0) selected.push_back(l);
    // After the refusal the field at fault, 127, is selected for retyping, and 123 is not touched.
    EXPECT_EQ(selected, std::vector<std::string>{"selected 127"});
    EXPECT_EQ(RunRanges("type 110 \"x\"\ntype 123 \"\"\nclick 101\nclick 2\n", 0), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7171});
    EXPECT_EQ(ranges_->Items().Count(), 0);
}

TEST_F(NamedRanges, DeleteTakesTheSelectedLine) {
    AddItems(3);
    EXPECT_EQ(RunRanges("select 100 2\nclick 103\nclick 1\n", 0), 1);
    ASSERT_EQ(ranges_->Items().Count(), 2);
    EXPECT_STREQ(ranges_->Items().At(1)->text, "note 1");
    EXPECT_EQ(Failures(), 0u);
}

}  // namespace

namespace {

TEST_F(NamedRanges, TheRunnerHandsBackTheItemsOnlyOnOk) {
    AddItems(2);
    dialogs::InstallDialogRunner();
    // Item 1 is current from the start, so Delete works without a select in the script and takes
    // note 1.
    scene::NamedRangeListDialogRequest request(0, items_, 1);
    request.xMax = 10.0f;
    request.yMax = 10.0f;
    Script(7161, "click 103\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    ASSERT_EQ(request.items.Count(), 1);
    EXPECT_STREQ(request.items.At(0)->text, "note 0");
    scene::NamedRangeListDialogRequest cancelled(0, items_, 1);
    Script(7161, "click 103\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // The second request was again built from items_, which still has both records, and Cancel
    // leaves them in place.
    EXPECT_EQ(cancelled.items.Count(), 2);
    dialogs::RemoveDialogRunner();
}

}  // namespace
