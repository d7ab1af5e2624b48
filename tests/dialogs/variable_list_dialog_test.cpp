// The variable list (7147) by the scripted user on the shipped template, and through the runner.
#include <gtest/gtest.h>

#include <cstdio>

#include "controls/dialog_fixture.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/variable_list_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/system_menu.h"
#include "scene/dialog_runner.h"

namespace {

scene::DataItemRec* Item(const char* prefix, int16_t id) {
    auto* item = new scene::DataItemRec;
    std::snprintf(item->name, sizeof item->name, "%s%d", prefix, id);
    item->id = id;
    return item;
}

std::vector<int16_t> Ids(const scene::DataItemList& list) {
    std::vector<int16_t> ids;
    for (int32_t k = 0; k < list.Count(); ++k) ids.push_back(list.At(k)->id);
    return ids;
}

class VariableList : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        for (int16_t id = 1; id <= 3; ++id) variables_.Append(Item("v", id));
        for (int16_t id = 10; id <= 13; ++id) categories_.Append(Item("c", id));
    }
    scene::DataItemList variables_, chosenCategories_, categories_;
};

TEST_F(VariableList, OneVariableAndTwoCategoriesEnableOkAndComeBackInOrder) {
    Script(7147,
           "select 100 1\nclick 102\n"
           // A second variable cannot go in: the arrow is not usable.
           "select 100 0\n"
           "select 110 0\nclick 112\n"
           "select 110 0 1\nclick 112\nclick 1\n");
    dialogs::VariableListDialog d(nullptr, nullptr, variables_, chosenCategories_, categories_);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    ASSERT_NE(d.FirstOfFirstList(), nullptr);
    EXPECT_EQ(d.FirstOfFirstList()->id, 2);
    EXPECT_EQ(Ids(d.AvailableVariables()), (std::vector<int16_t>{1, 3}));
    EXPECT_EQ(Ids(d.ChosenCategories()), (std::vector<int16_t>{10, 11, 12}));
    EXPECT_EQ(Ids(d.AvailableCategories()), (std::vector<int16_t>{13}));
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(VariableList, AFullVariableTargetRefusesItsArrow) {
    Script(7147, "select 100 0\nclick 102\nclick 2\n");
    scene::DataItemRec chosen{};
    chosen.id = 7;
    dialogs::VariableListDialog d(nullptr, &chosen, variables_, chosenCategories_, categories_);
    d.Run();
    EXPECT_EQ(d.Result(), 0);
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
}

TEST_F(VariableList, TheRunnerFillsTheRequestAndACancelChangesNothing) {
    dialogs::InstallDialogRunner();
    scene::VariableListDialogRequest request(0);
    request.firstList.Append(Item("v", 1));
    request.otherSeries.Append(Item("v", 2));
    request.categories.Append(Item("c", 10));
    request.categories.Append(Item("c", 11));
    request.otherCategories.Append(Item("c", 12));
    Script(7147, "select 110 0\nclick 112\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(request), 0);
    EXPECT_EQ(Ids(request.firstList), std::vector<int16_t>{1});
    EXPECT_EQ(Ids(request.categories), (std::vector<int16_t>{10, 11}));
    // Take the variable back, choose the other one, add the third category.
    Script(7147, "select 101 0\nclick 102\nselect 100 0\nclick 102\nselect 110 0\nclick 112\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    dialogs::RemoveDialogRunner();
    EXPECT_EQ(Ids(request.firstList), std::vector<int16_t>{2});
    EXPECT_EQ(Ids(request.otherSeries), std::vector<int16_t>{1});
    EXPECT_EQ(Ids(request.categories), (std::vector<int16_t>{10, 11, 12}));
    EXPECT_TRUE(request.otherCategories.IsEmpty());
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

// What the scripted user sees before each action: the move entries (1 enabled, 0 greyed) and
// the selection of the chosen categories.
struct Seen {
    int up = -1, down = -1;
    std::vector<int32_t> selected;
};
std::vector<Seen> seen;

int EntryState(toolkit::WindowId dialog, int32_t id) {
    const toolkit::MenuItem* item = toolkit::FindSystemMenuItem(dialog, id);
    return item ? (item->enabled ? 1 : 0) : -1;
}

void Look(toolkit::WindowId dialog, size_t) {
    Seen s{EntryState(dialog, 901), EntryState(dialog, 902), {}};
    const toolkit::ControlState* box = toolkit::ControlOf(toolkit::GetControlWindow(dialog, 111));
    for (size_t k = 0; box && k < box->selected.size(); ++k)
        if (box->selected[k]) s.selected.push_back(static_cast<int32_t>(k));
    seen.push_back(s);
}

class VariableListMenu : public VariableList {
protected:
    void SetUp() override {
        VariableList::SetUp();
        seen.clear();
        toolkit::SetScriptActionHook(Look);
    }
    void TearDown() override {
        toolkit::SetScriptActionHook(nullptr);
        VariableList::TearDown();
    }
};

// Four categories chosen, the second and third moved up with the system menu: the block stands
// first and stays selected; at the top move up is greyed, at the bottom move down.
TEST_F(VariableListMenu, MoveUpShiftsTheChosenBlockAndTheEntriesGreyAtTheEnds) {
    for (int16_t id = 14; id <= 15; ++id) categories_.Append(Item("c", id));
    Script(7147,
           "select 100 0\nclick 102\n"
           "select 110 0 1 2 3\nclick 112\n"
           "select 111 1 2\nmenu 901\n"  // actions 4, 5
           "select 111 3\nmenu 902\n"    // 6, 7: the last item, move down greyed
           "click 1\n");
    dialogs::VariableListDialog d(nullptr, nullptr, variables_, chosenCategories_, categories_);
    d.Run();
    // Choosing the greyed entry fails the run: the dialog ends without OK.
    EXPECT_EQ(d.Result(), 0);
    ASSERT_EQ(toolkit::ScriptFailures().size(), 1u);
    EXPECT_EQ(toolkit::ScriptFailures()[0], "dialog 7147: system menu entry 902 is greyed");
    EXPECT_EQ(Ids(d.ChosenCategories()), (std::vector<int16_t>{11, 12, 10, 13}));
    ASSERT_GE(seen.size(), 8u);
    EXPECT_EQ(seen[5].selected, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(seen[5].up, 1);
    EXPECT_EQ(seen[5].down, 1);
    EXPECT_EQ(seen[6].selected, (std::vector<int32_t>{0, 1}));  // moved up, still selected
    EXPECT_EQ(seen[6].up, 0);
    EXPECT_EQ(seen[6].down, 1);
    EXPECT_EQ(seen[7].up, 1);
    EXPECT_EQ(seen[7].down, 0);
    EXPECT_EQ(seen[7].selected, (std::vector<int32_t>{3}));
}

// The one-variable target (limit 1) is never reordered: with its item selected both entries are
// greyed, and OK after a move down gives the categories in their new order.
TEST_F(VariableListMenu, TheSingleVariableTargetGreysBothAndMoveDownReorders) {
    Script(7147,
           "select 100 0\nclick 102\n"
           "select 110 0 1 2\nclick 112\n"
           "select 111 0\nmenu 902\n"
           "select 101 0\n"  // action 6
           "click 1\n");
    dialogs::VariableListDialog d(nullptr, nullptr, variables_, chosenCategories_, categories_);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    EXPECT_EQ(Ids(d.ChosenCategories()), (std::vector<int16_t>{11, 10, 12}));
    ASSERT_GE(seen.size(), 8u);
    EXPECT_EQ(seen[6].selected, (std::vector<int32_t>{1}));
    EXPECT_EQ(seen[7].up, 0);
    EXPECT_EQ(seen[7].down, 0);
}

}  // namespace
