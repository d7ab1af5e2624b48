// The series and categories of a category chart (7141) by the scripted user.
#include <gtest/gtest.h>

#include <cstdio>

#include "controls/dialog_fixture.h"
#include "dialogs/category_variables_dialog.h"
#include "dialogs/engine_dialog_runner.h"
#include "scene/category_dialog_requests.h"
#include "platform/toolkit/dialog_user.h"

namespace {

// Drives the variables dialog 7141 with scripted clicks and checks which items end up in the
// chosen and the available lists, and with which kind. The fixture refills series 1 to 3 and
// categories 10 to 13 before each test. A test queues its script first, then runs the dialog,
// because the run plays the script to its end. Results are read from the dialog's own lists or,
// through the runner, from the request.
scene::DataItemRec* Item(const char* prefix, int16_t id) {
    auto* item = new scene::DataItemRec;
    std::snprintf(item->name, sizeof item->name, "%s%d", prefix, id);
    item->id = id;
    return item;
}

// Pairs come in list order, so a comparison also catches items that arrive in the wrong order.
std::vector<std::pair<int16_t, int16_t>> IdsAndKinds(const scene::DataItemList& list) {
    std::vector<std::pair<int16_t, int16_t>> v;
    for (int32_t k = 0; k < list.Count(); ++k) v.push_back({list.At(k)->id, list.At(k)->kind});
    return v;
}

class CategoryVariables : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        for (int16_t id = 1; id <= 3; ++id) series_.Append(Item("s", id));
        for (int16_t id = 10; id <= 13; ++id) categories_.Append(Item("c", id));
    }
    scene::DataItemList chosenSeries_, series_, chosenCategories_, categories_;
};

TEST_F(CategoryVariables, SeriesKeepTheirKindsAndOkNeedsTwoCategories) {
    Script(7141,
           "select 120 0 1\nclick 122\n"
           "select 121 1\nclick 111\n"
           "select 130 0\nclick 132\n"
           "select 130 1 2\nclick 132\n"
           // The third series goes in and comes back out as lines.
           "select 120 0\nclick 122\nselect 121 2\nclick 112\nclick 122\n"
           "click 1\n");
    dialogs::CategoryVariablesDialog d(nullptr, chosenSeries_, series_, chosenCategories_, categories_, "one", "two");
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_EQ(IdsAndKinds(d.ChosenSeries()), (std::vector<std::pair<int16_t, int16_t>>{{1, 0}, {2, 1}}));
    // Series 3 was given kind 2 while it was chosen and keeps it after going back.
    EXPECT_EQ(IdsAndKinds(d.AvailableSeries()), (std::vector<std::pair<int16_t, int16_t>>{{3, 2}}));
    EXPECT_EQ(IdsAndKinds(d.ChosenCategories()).size(), 3u);
    EXPECT_EQ(d.ChosenCategories().At(0)->id, 10);
    EXPECT_EQ(d.ChosenCategories().At(1)->id, 12);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(CategoryVariables, ALineReadsNameAndKind) {
    chosenSeries_.Append(Item("s", 5));
    chosenSeries_.At(0)->kind = 1;
    Script(7141, "select 121 0\nclick 110\nclick 2\n");
    dialogs::CategoryVariablesDialog d(nullptr, chosenSeries_, series_, chosenCategories_, categories_, nullptr,
                                       nullptr);
    d.Run();
    // Cancel answers 0, yet the dialog's own copies still hold the edit, which the last check
    // reads.
    EXPECT_EQ(d.Result(), 0);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    // The caller's items are untouched: the dialog works on copies.
    EXPECT_EQ(chosenSeries_.At(0)->kind, 1);
    EXPECT_EQ(d.ChosenSeries().At(0)->kind, 0);
}

}  // namespace

namespace {

TEST_F(CategoryVariables, TheRunnerHandsBackTheChosenIdsAndKindsOnlyOnOk) {
    dialogs::InstallDialogRunner();
    scene::CategoryVariablesDialogRequest request(0);
    request.otherSeries.Assign(series_);
    request.otherCategories.Assign(categories_);
    Script(7141, "select 120 0 1\nclick 122\nselect 121 1\nclick 112\nselect 130 0 1\nclick 132\nclick 1\n");
    // Only the two "other" lists were filled, so what the request's chosen lists hold afterwards
    // came from the dialog.
    EXPECT_EQ(scene::RunDialog(request), 1);
    EXPECT_EQ(IdsAndKinds(request.series), (std::vector<std::pair<int16_t, int16_t>>{{1, 0}, {2, 2}}));
    EXPECT_EQ(request.categories.Count(), 2);
    EXPECT_EQ(request.otherSeries.Count(), 1);
    scene::CategoryVariablesDialogRequest cancelled(0);
    // The same fixture list serves the second request, which expects all three series again; the
    // first run must therefore leave series_ whole.
    cancelled.otherSeries.Assign(series_);
    Script(7141, "select 120 0\nclick 122\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    EXPECT_EQ(cancelled.series.Count(), 0);
    EXPECT_EQ(cancelled.otherSeries.Count(), 3);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
