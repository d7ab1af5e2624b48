// The list movers on list boxes and arrows of an open modeless dialog.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "controls/dialog.h"
#include "controls/dialog_fixture.h"
#include "dialogs/list_mover_internal.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/system_menu.h"
#include "platform/toolkit/window_model.h"

namespace {

// Tests the movers that carry items between a source list and its targets, on a real dialog that
// stays open while the test sends it events. The fixture opens this template, wraps its lists,
// arrows and buttons, and hands them to a mover. A test then selects lines, notifies the mover by
// hand, and compares three views that must agree: the item lists, the lines shown and the
// selection. ListMover handles one set of targets, and MultiListMover spreads the targets over
// pages. Selecting alone tells the mover nothing, so a Notify has to follow each Select.
constexpr const char* kMovers =
    "DIALOG 500 300 \"Movers\"\n"
    "ITEM 10 list 10 10 150 190 t 0 \"\"\n"
    "ITEM 11 list 200 10 340 90 t 0 \"\"\n"
    "ITEM 12 arrow 160 10 190 40 t 0 \"\"\n"
    "ITEM 13 list 200 100 340 190 t 0 \"\"\n"
    "ITEM 14 arrow 160 100 190 130 t 0 \"\"\n"
    "ITEM 117 push 350 10 420 40 t 0 \"Next\"\n"
    "ITEM 118 push 350 50 420 80 t 0 \"Prev\"\n"
    "ITEM 119 text 350 90 490 110 - 0 \"\"\n";

// The name is built from the id, so lines shown as "v3" can be matched with id 3 in the lists.
scene::DataItemRec* Item(int16_t id) {
    auto* item = new scene::DataItemRec;
    std::snprintf(item->name, sizeof item->name, "v%d", id);
    item->id = id;
    return item;
}

void Fill(scene::DataItemList& list, std::initializer_list<int16_t> ids) {
    for (int16_t id : ids) list.Append(Item(id));
}

// Takes the base list type, so it reads the fixture's lists as well as the plain ItemList a
// copying mover fills.
std::vector<int16_t> Ids(const dialogs::ItemList& list) {
    std::vector<int16_t> ids;
    for (int32_t k = 0; k < list.Count(); ++k) ids.push_back(list.At(k)->id);
    return ids;
}

// Opens the dialog and wraps its controls for each test. The movers are left to the tests, since
// their flags, limits and first contents differ.
class Movers : public support::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // The template has to be registered before Run can open dialog 7000 from it, and the
        // controls are wrapped afterwards because they belong to the open window.
        Template(7000, kMovers);
        // Leaves SetUp when the dialog did not open, so no control is wrapped without a window.
        ASSERT_NE(dialog_.Run(), 0);
        source_ = std::make_unique<controls::ListBoxControl>(&dialog_, 10);
        box1_ = std::make_unique<controls::ListBoxControl>(&dialog_, 11);
        box2_ = std::make_unique<controls::ListBoxControl>(&dialog_, 13);
        arrow1_ = std::make_unique<controls::HostedControl>(&dialog_, 12);
        arrow2_ = std::make_unique<controls::HostedControl>(&dialog_, 14);
        next_ = std::make_unique<controls::Control>(&dialog_, 117);
        prev_ = std::make_unique<controls::Control>(&dialog_, 118);
        page_ = std::make_unique<controls::Control>(&dialog_, 119);
    }
    // Reads the toolkit's own state and not the mover's list, so a box that was not refreshed
    // shows up as a difference.
    std::vector<std::string> Lines(int16_t id) const {
        return toolkit::ControlOf(toolkit::GetControlWindow(dialog_.Window(), id))->items;
    }
    // Turns the flag per line into ascending indexes: flags 0, 1, 1 give {1, 2}.
    std::vector<int> Selected(int16_t id) const {
        std::vector<int> s;
        const auto& sel = toolkit::ControlOf(toolkit::GetControlWindow(dialog_.Window(), id))->selected;
        for (size_t k = 0; k < sel.size(); ++k)
            if (sel[k]) s.push_back(static_cast<int>(k));
        return s;
    }
    // In the tests arrowMode 1 points towards the target and 0 back to the source, while
    // arrowValue is 1 when a click would move something.
    const toolkit::ControlState& Arrow(int16_t id) const {
        return *toolkit::ControlOf(toolkit::GetControlWindow(dialog_.Window(), id));
    }
    // The state of a system menu entry: 1 enabled, 0 greyed, -1 missing.
    int MenuEntry(int32_t id) const {
        const toolkit::MenuItem* item = toolkit::FindSystemMenuItem(dialog_.Window(), id);
        return item ? (item->enabled ? 1 : 0) : -1;
    }
    bool Enabled(int16_t id) const { return toolkit::FindWindow(toolkit::GetControlWindow(dialog_.Window(), id))->enabled; }
    void Select(controls::ListBoxControl& box, std::initializer_list<int16_t> lines) {
        // Clears the box first, so lines selected earlier do not mix with the new ones.
        box.SelectAll(0);
        for (int16_t l : lines) box.SetSelection(l, 1);
    }
    // Serves both mover classes. Lists, arrows, buttons and menu commands are all told apart by id
    // alone, so one message form is enough; the double click differs only in its code.
    template <class M>
    void Notify(M& mover, int16_t id, bool dbl = false) {
        toolkit::EventMessage m = toolkit::EventMessage::ListNotify(id, dbl ? 1 : 0);
        mover.OnControl(m);
    }

    // Declared before the controls that take its address, so it is destroyed after them.
    controls::Dialog dialog_{7000, 0, static_cast<toolkit::WindowBase*>(nullptr)};
    std::unique_ptr<controls::ListBoxControl> source_, box1_, box2_;
    std::unique_ptr<controls::HostedControl> arrow1_, arrow2_;
    std::unique_ptr<controls::Control> next_, prev_, page_;
    scene::DataItemList sourceList_, list1_, list2_;
};

TEST_F(Movers, MoveUpAndDownShiftABlockAndKeepItSelected) {
    Fill(list1_, {1, 2, 3, 4, 5});
    dialogs::ListMover mover(&sourceList_, source_.get(), 0);
    // Limit 0 means no limit, and it also makes this target one that can be reordered.
    ASSERT_EQ(mover.AddTarget(&list1_, box1_.get(), arrow1_.get(), 0), 1);
    // Lines 3 and 4 counted from 1 are indexes 2 and 3.
    Select(*box1_, {2, 3});
    // The mover learns of the selection here, and updates the menu entries with it.
    Notify(mover, 11);
    EXPECT_TRUE(mover.MoveUpUsable());
    EXPECT_EQ(MenuEntry(901), 1);
    EXPECT_EQ(MenuEntry(902), 1);
    Notify(mover, dialogs::kMoveUpCommand);
    EXPECT_EQ(Lines(11), (std::vector<std::string>{"v1", "v3", "v4", "v2", "v5"}));
    EXPECT_EQ(Selected(11), (std::vector<int>{1, 2}));
    EXPECT_EQ(Ids(list1_), (std::vector<int16_t>{1, 3, 4, 2, 5}));
    Notify(mover, dialogs::kMoveDownCommand);
    // The first move down restores the starting order. The second lifts v5 over the block, giving
    // 1, 2, 5, 3, 4.
    Notify(mover, dialogs::kMoveDownCommand);
    EXPECT_EQ(Lines(11), (std::vector<std::string>{"v1", "v2", "v5", "v3", "v4"}));
    EXPECT_EQ(Selected(11), (std::vector<int>{3, 4}));
    EXPECT_EQ(Ids(list1_), (std::vector<int16_t>{1, 2, 5, 3, 4}));
    // At the end, down is greyed and does nothing; at the top, up is greyed.
    EXPECT_FALSE(mover.MoveDownUsable());
    EXPECT_TRUE(mover.MoveUpUsable());
    EXPECT_EQ(MenuEntry(901), 1);
    EXPECT_EQ(MenuEntry(902), 0);
    // The command is sent although its entry is greyed, because the mover itself must also refuse
    // it.
    Notify(mover, dialogs::kMoveDownCommand);
    EXPECT_EQ(Ids(list1_), (std::vector<int16_t>{1, 2, 5, 3, 4}));
    Select(*box1_, {0});
    Notify(mover, 11);
    EXPECT_FALSE(mover.MoveUpUsable());
    EXPECT_TRUE(mover.MoveDownUsable());
    EXPECT_EQ(MenuEntry(901), 0);
    EXPECT_EQ(MenuEntry(902), 1);
    // A split selection greys both and moves nothing.
    Select(*box1_, {1, 3});
    Notify(mover, 11);
    EXPECT_FALSE(mover.MoveUpUsable());
    EXPECT_FALSE(mover.MoveDownUsable());
    EXPECT_EQ(MenuEntry(901), 0);
    EXPECT_EQ(MenuEntry(902), 0);
    Notify(mover, dialogs::kMoveUpCommand);
    EXPECT_EQ(Ids(list1_), (std::vector<int16_t>{1, 2, 5, 3, 4}));
}

// The entries stand once at position 3, behind the window system's own, and only for a mover
// with a target that can be reordered; a selection in the source greys them.
TEST_F(Movers, TheMoveEntriesAreAddedOnceForReorderableTargets) {
    const toolkit::WindowId w = dialog_.Window();
    Fill(sourceList_, {1, 2});
    Fill(list1_, {5, 6});
    Fill(list2_, {7, 8});
    dialogs::ListMover mover(&sourceList_, source_.get(), 0);
    // Limit 1 leaves nothing to reorder, so this target alone adds no entries. The next one,
    // without a limit, does.
    mover.AddTarget(&list1_, box1_.get(), arrow1_.get(), 1);
    EXPECT_EQ(MenuEntry(901), -1);
    mover.AddTarget(&list2_, box2_.get(), arrow2_.get(), 0);
    // A second mover of the dialog finds the entries there.
    dialogs::ListMover other(&list1_, box1_.get(), 0);
    other.AddTarget(&list2_, box2_.get(), nullptr, 0);
    const std::vector<toolkit::MenuItem>& menu = *toolkit::GetSystemMenu(w);
    // Two entries of the window system, one separator and the two move entries make five. Another
    // set from the second mover would make it longer.
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(toolkit::GetSystemMenuItemId(w, 0), toolkit::kSystemMenuMove);
    EXPECT_EQ(toolkit::GetSystemMenuItemId(w, 1), toolkit::kSystemMenuClose);
    EXPECT_TRUE(menu[2].IsSeparator());
    EXPECT_EQ(toolkit::GetSystemMenuItemId(w, 3), 901);
    EXPECT_EQ(toolkit::GetSystemMenuItemId(w, 4), 902);
    EXPECT_EQ(menu[3].text, "Move up");
    EXPECT_EQ(menu[4].text, "Move down");
    // Position 5 lies past the end and answers -1.
    EXPECT_EQ(toolkit::GetSystemMenuItemId(w, 5), -1);
    // The last item of the reorderable target: only up. A target of limit 1, or the source: neither.
    Select(*box2_, {1});
    Notify(mover, 13);
    EXPECT_EQ(MenuEntry(901), 1);
    EXPECT_EQ(MenuEntry(902), 0);
    // The target holds two items, but its limit of 1 decides, so neither direction is offered.
    Select(*box1_, {0});
    Notify(mover, 11);
    EXPECT_EQ(MenuEntry(901), 0);
    EXPECT_EQ(MenuEntry(902), 0);
    Select(*box2_, {0});
    Notify(mover, 13);
    EXPECT_EQ(MenuEntry(902), 1);
    // Source lines cannot be reordered, so the entry enabled just before must be greyed again.
    Select(*source_, {0});
    Notify(mover, 10);
    EXPECT_EQ(MenuEntry(901), 0);
    EXPECT_EQ(MenuEntry(902), 0);
}

TEST_F(Movers, ADoubleClickRespectsTheTargetLimit) {
    Fill(sourceList_, {1, 2, 3});
    Fill(list1_, {8, 9});
    dialogs::ListMover mover(&sourceList_, source_.get(), 0);
    // With two items present and a limit of 3, one place is free.
    mover.AddTarget(&list1_, box1_.get(), arrow1_.get(), 3);
    Select(*source_, {0, 1});
    // Two selected items would make four, so nothing moves at all, not even the one that would
    // fit.
    Notify(mover, 10, true);
    EXPECT_EQ(Ids(list1_), (std::vector<int16_t>{8, 9}));
    EXPECT_EQ(Arrow(12).arrowValue, 0);  // not usable
    Select(*source_, {1});
    // One item makes exactly three and is accepted. It leaves the source, goes to the end of the
    // target and is selected there.
    Notify(mover, 10, true);
    EXPECT_EQ(Ids(list1_), (std::vector<int16_t>{8, 9, 2}));
    EXPECT_EQ(Ids(sourceList_), (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(Lines(11), (std::vector<std::string>{"v8", "v9", "v2"}));
    EXPECT_EQ(Selected(11), (std::vector<int>{2}));
    // Every item is still owned by exactly one list.
}

TEST_F(Movers, ArrowsPointTowardsTheTargetsWhileTheSourceHasASelection) {
    Fill(sourceList_, {1, 2, 3});
    Fill(list2_, {7});
    dialogs::ListMover mover(&sourceList_, source_.get(), 0);
    mover.AddTarget(&list1_, box1_.get(), arrow1_.get(), 0);
    // This target is full from the start: it holds one item and its limit is 1.
    mover.AddTarget(&list2_, box2_.get(), arrow2_.get(), 1);
    Select(*box2_, {0});
    Notify(mover, 13);
    // Targets are numbered from 0 in the order they were added, so the second one is 1. A
    // selection in the source gives -1.
    EXPECT_EQ(mover.CurrentTarget(), 1);
    EXPECT_EQ(Arrow(12).arrowMode, 0);
    EXPECT_EQ(Arrow(14).arrowMode, 0);
    // A full target can still give its item back, so its arrow is usable. The first target has no
    // selection, and its arrow is not.
    EXPECT_EQ(Arrow(14).arrowValue, 1);
    EXPECT_EQ(Arrow(12).arrowValue, 0);
    Select(*source_, {0});
    Notify(mover, 10);
    EXPECT_EQ(mover.CurrentTarget(), -1);
    EXPECT_EQ(Arrow(12).arrowMode, 1);
    EXPECT_EQ(Arrow(14).arrowMode, 1);
    EXPECT_EQ(Arrow(12).arrowValue, 1);
    EXPECT_EQ(Arrow(14).arrowValue, 0);  // full
    // Only one list keeps a selection at a time: choosing in the source clears the targets, and
    // the other way round.
    EXPECT_TRUE(Selected(13).empty());
    // Selecting in a target clears the source and turns the arrows back.
    Select(*box2_, {0});
    Notify(mover, 13);
    EXPECT_TRUE(Selected(10).empty());
    EXPECT_EQ(Arrow(12).arrowMode, 0);
    // The arrow of a target with a selection sends it back.
    Notify(mover, 14);
    // The returned item goes to the end of the source, not to a sorted place.
    EXPECT_EQ(Ids(sourceList_), (std::vector<int16_t>{1, 2, 3, 7}));
    EXPECT_TRUE(list2_.IsEmpty());
}

TEST_F(Movers, CopyModeLeavesTheSourceAsItWas) {
    Fill(sourceList_, {1, 2, 3, 4});
    dialogs::ListMover mover(&sourceList_, source_.get(), dialogs::kMoverCopy);
    // A copying mover puts the source's own items into the target. The source goes on owning them,
    // so the target here is a plain ItemList.
    dialogs::ItemList copies;
    mover.AddTarget(&copies, box1_.get(), arrow1_.get(), 0);
    Select(*source_, {1, 2});
    Notify(mover, 12);
    EXPECT_EQ(Ids(copies), (std::vector<int16_t>{2, 3}));
    EXPECT_EQ(Ids(sourceList_), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(Lines(10).size(), 4u);
    Select(*box1_, {0, 1});
    // A double click in the target takes the items back. They never left the source, so they are
    // only dropped from the target and must not appear twice.
    Notify(mover, 11, true);
    EXPECT_TRUE(copies.IsEmpty());
    EXPECT_EQ(Ids(sourceList_), (std::vector<int16_t>{1, 2, 3, 4}));
    EXPECT_EQ(Lines(10), (std::vector<std::string>{"v1", "v2", "v3", "v4"}));
    // The first item plus the run taken back.
    EXPECT_EQ(Selected(10), (std::vector<int>{0, 1, 2}));
}

TEST_F(Movers, KindLabelsKeepNineCharactersAndShowAfterTheName) {
    Fill(sourceList_, {1});
    sourceList_.At(0)->kind = 1;
    dialogs::ListMover mover(&sourceList_, source_.get(), dialogs::kMoverShowKinds, "Bars", "LinesLines", "Areas");
    // The label of ten characters is cut to nine.
    EXPECT_STREQ(mover.KindLabel(1), "LinesLine");
    // The source box already shows its lines once the mover is constructed, and kind 1 picks the
    // second label.
    EXPECT_EQ(Lines(10), std::vector<std::string>{"v1:LinesLine"});
    dialogs::ListMover unlabeled(&sourceList_, source_.get(), 0, "Bars", nullptr, "Areas");
    // The middle label is null here and kinds are not shown, so label 0 reads as empty although a
    // text was passed for it.
    EXPECT_STREQ(unlabeled.KindLabel(0), "");
}

TEST_F(Movers, ASixthTargetIsRefused) {
    dialogs::ListMover mover(&sourceList_, source_.get(), 0);
    dialogs::ItemList lists[6];
    // The targets may share a box and have no arrow; only their number counts, and five fit.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(mover.AddTarget(&lists[k], box1_.get(), nullptr, 0), 1);
    EXPECT_EQ(mover.AddTarget(&lists[5], box1_.get(), nullptr, 0), 0);
}

TEST(PageFormat, OnlyTwoWholeNumbersAreAccepted) {
    EXPECT_TRUE(dialogs::MultiListMover::IsPageFormat("Page %d of %d"));
    // A doubled percent sign is plain text and %i counts as a whole number, so this has exactly
    // two.
    EXPECT_TRUE(dialogs::MultiListMover::IsPageFormat("%d%% %i"));
    EXPECT_FALSE(dialogs::MultiListMover::IsPageFormat("Page %d"));
    EXPECT_FALSE(dialogs::MultiListMover::IsPageFormat("%s of %d"));
    EXPECT_FALSE(dialogs::MultiListMover::IsPageFormat("%d %d %d"));
    EXPECT_FALSE(dialogs::MultiListMover::IsPageFormat("%d of %n"));
    // A field width is refused too, although printf would take it: only the bare forms pass.
    EXPECT_FALSE(dialogs::MultiListMover::IsPageFormat("%5d of %d"));
    EXPECT_FALSE(dialogs::MultiListMover::IsPageFormat(nullptr));
}

// Adds the paged mover. Position k in each target list belongs to page k counted from 0, so each
// page shows at most one item per target and the lists are kept equally long.
class Pages : public Movers {
protected:
    // Returns the mover before Start, so a test can fill the lists first. Copy mode lets one
    // source item be used on several pages.
    std::unique_ptr<dialogs::MultiListMover> Make(const char* format = "page %d of %d") {
        auto m = std::make_unique<dialogs::MultiListMover>(&sourceList_, source_.get(), prev_.get(), next_.get(),
                                                           page_.get(), format, dialogs::kMoverCopy);
        m->AddTarget(&list1_, box1_.get(), arrow1_.get(), 1);
        m->AddTarget(&list2_, box2_.get(), arrow2_.get(), 0);
        return m;
    }
    void TearDown() override {
        // Copy-mode pages hold the source's items; only the source frees them.
        list1_.ForEach(nullptr);
        list2_.ForEach(nullptr);
        Movers::TearDown();
    }
};

TEST_F(Pages, EmptyListsStartOnPageOneOfOne) {
    Fill(sourceList_, {1, 2});
    auto m = Make();
    // Start makes a first page even when the lists are empty. Next stays disabled because that
    // page holds nothing, and Previous because there is none before it.
    m->Start(1);
    EXPECT_EQ(page_->Text(), "page 1 of 1");
    EXPECT_TRUE(Lines(11).empty());
    EXPECT_TRUE(Lines(13).empty());
    EXPECT_FALSE(Enabled(117));
    EXPECT_FALSE(Enabled(118));
    // A bad format gives way to the built-in one.
    auto bad = std::make_unique<dialogs::MultiListMover>(&sourceList_, source_.get(), prev_.get(), next_.get(),
                                                         page_.get(), "%s %d", 0);
    // "%s %d" is no page format, so the default text is used instead.
    EXPECT_STREQ(bad->PageFormat(), "Page %d of %d");
}

TEST_F(Pages, AnEmptyLastPageIsDroppedByPrevious) {
    Fill(sourceList_, {1, 2});
    auto m = Make();
    m->Start(1);
    Select(*source_, {0});
    Notify(*m, 12);
    EXPECT_EQ(Lines(11), std::vector<std::string>{"v1"});
    // One item on the page is enough to allow a further page, although the second target is still
    // empty.
    EXPECT_TRUE(Enabled(117));
    Notify(*m, 117);  // a new page
    EXPECT_EQ(page_->Text(), "page 2 of 2");
    EXPECT_FALSE(Enabled(117));
    EXPECT_TRUE(Enabled(118));
    // Going back from the empty second page removes it, so the count falls from 2 to 1 and not
    // just the page number.
    Notify(*m, 118);
    EXPECT_EQ(page_->Text(), "page 1 of 1");
    EXPECT_EQ(Lines(11), std::vector<std::string>{"v1"});
    EXPECT_EQ(Ids(list1_), std::vector<int16_t>{1});
    // The second target got nothing on page 1, so its place is held by the shared placeholder.
    // This keeps positions and pages in step.
    EXPECT_EQ(list2_.At(0), scene::DataItemPlaceholder());
}

TEST_F(Pages, ARepeatedPageIsRefusedAndDeletingKeepsOnePage) {
    Fill(sourceList_, {1, 2});
    auto m = Make();
    m->Start(1);
    Select(*source_, {0});
    Notify(*m, 12);
    Notify(*m, 117);
    Select(*source_, {0});
    // Puts v1 on page 2 as well, which makes it equal to page 1.
    Notify(*m, 12);
    EXPECT_EQ(m->IsDuplicatePage(0), 1);
    // Next is refused with a message, and no third page is added.
    Notify(*m, 117);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{dialogs::kDuplicatePageMessage});
    EXPECT_EQ(m->PageCount(), 2);
    // Deleting the last page shows the one before; deleting the only page leaves an empty one.
    m->DeletePage();
    EXPECT_EQ(m->CurrentPage(), 0);
    EXPECT_EQ(m->PageCount(), 1);
    // The only page is emptied and kept, so there is a page to show at all times. The list still
    // has one entry for it.
    m->DeletePage();
    EXPECT_EQ(m->PageCount(), 1);
    EXPECT_EQ(m->CurrentPage(), 0);
    EXPECT_EQ(m->AllEmpty(), 1);
    EXPECT_EQ(list1_.Count(), 1);
}

TEST_F(Pages, UnequalPageListsArePaddedToTheLongest) {
    Fill(sourceList_, {1, 2, 3});
    // The lists share the source's items; the teardown of this fixture takes them out again before
    // the source frees them.
    list1_.Append(sourceList_.At(0));
    list1_.Append(sourceList_.At(1));
    list1_.Append(sourceList_.At(2));
    list2_.Append(sourceList_.At(2));
    list2_.Append(sourceList_.At(1));
    auto m = Make();
    // The second list is one entry short and is filled up to three, so page 3 shows v3 in the
    // first box and nothing in the other.
    m->Start(1);
    // Given lists open on their first page, and the longest one sets the number of pages.
    EXPECT_EQ(page_->Text(), "page 1 of 3");
    Notify(*m, 117);
    Notify(*m, 117);
    EXPECT_EQ(page_->Text(), "page 3 of 3");
    EXPECT_EQ(Lines(11), std::vector<std::string>{"v3"});
    EXPECT_TRUE(Lines(13).empty());
    EXPECT_EQ(list2_.Count(), 3);
}

}  // namespace
