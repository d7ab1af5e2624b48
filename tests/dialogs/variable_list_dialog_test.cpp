// The variable list (7147) by the scripted user on the shipped template, and through the runner.
#include <gtest/gtest.h>

#include <cstdio>

#include "controls/dialog_fixture.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/variable_list_dialog.h"
#include "platform/toolkit/dialog_user.h"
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

}  // namespace
