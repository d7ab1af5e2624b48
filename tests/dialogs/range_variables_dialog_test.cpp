// The range charts' variables dialogs 7148, 7149 and 7142 by the scripted user, and through the
// runner.
#include <gtest/gtest.h>

#include <cstdio>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/range_variables_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/plot_dialog_requests.h"
#include "scene/range_dialog_requests.h"

namespace {

// Drives the variables dialogs of the range charts, where scripts move entries between a source
// list and the chart's slots, and checks the lists that come out. Fill and Ids translate between
// short id lists and item lists, so inputs and results can be compared as numbers. In the paged
// dialogs, entry k of each slot list belongs to page k, and gaps are filled with placeholder
// items. Tests create the dialog through its Make function, or install the runner and read the
// lists back from the request.
void Fill(scene::DataItemList& list, std::initializer_list<int16_t> ids) {
    for (int16_t id : ids) {
        // A negative id stands for an empty slot entry. The placeholder has an id of its own, so
        // Ids reads it back as -2 even where -1 was passed.
        if (id < 0) {
            list.Append(scene::DataItemPlaceholder());
            continue;
        }
        auto* item = new scene::DataItemRec;
        // The "v3" style names are what the peeked list lines are compared with; snprintf keeps
        // them within the record's name field.
        std::snprintf(item->name, sizeof item->name, "v%d", id);
        item->id = id;
        list.Append(item);
    }
}

// Keeps the list order, so the comparisons also check the position of each entry.
std::vector<int16_t> Ids(const scene::DataItemList& list) {
    std::vector<int16_t> ids;
    for (int32_t k = 0; k < list.Count(); ++k) ids.push_back(list.At(k)->id);
    return ids;
}

class RangeVariables : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        // Four variables are on offer, categories 10 and 11 are already chosen and 12 is still
        // available. The slots start empty and are filled by the tests that need them.
        Fill(variables_, {1, 2, 3, 4});
        Fill(chosenCategories_, {10, 11});
        Fill(categories_, {12});
    }
    scene::DataItemList variables_, chosenCategories_, categories_, slot1_, slot2_, slot3_;
};

TEST_F(RangeVariables, APairNeedsBothVariablesAndTwoCategories) {
    // OK is disabled with the second variable missing; the click fails the script.
    Script(7148, "select 110 0\nclick 112\nclick 1\n");
    auto missing = dialogs::MakeType3VariablesDialog(nullptr, variables_, nullptr, nullptr, chosenCategories_,
                                                     categories_, "legend", "axis");
    missing->Run();
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    toolkit::ClearDialogScripts();

    // The first slot is full: the arrow 112 is unusable; the pair comes back in its targets.
    Script(7148, "select 110 0\nclick 112\nselect 110 0\nclick 114\nselect 121 0\nclick 122\nclick 1\n");
    // A moved variable leaves the source list, so the second "select 110 0" picks v2. Taking out
    // one of the two chosen categories then leaves too few, OK cannot be clicked and the result
    // stays 0.
    auto pair = dialogs::MakeType3VariablesDialog(nullptr, variables_, nullptr, nullptr, chosenCategories_,
                                                  categories_, "legend", "axis");
    pair->Run();
    ASSERT_EQ(pair->Result(), 0);  // one category left: OK failed
    toolkit::ClearDialogScripts();
    Script(7148, "select 110 1\nclick 114\nclick 1\n");
    scene::DataItemRec first{};
    first.id = 7;
    // The first slot comes filled with id 7, which is not among the variables, and the placeholder
    // marks the second as empty. Index 1 is v2, so arrow 114 moves it over and leaves 1, 3 and 4.
    auto preset = dialogs::MakeType3VariablesDialog(nullptr, variables_, &first, scene::DataItemPlaceholder(),
                                                    chosenCategories_, categories_, "legend", "axis");
    preset->Run();
    EXPECT_EQ(preset->Result(), 1);
    EXPECT_EQ(preset->FirstOfFirstList()->id, 7);
    EXPECT_EQ(preset->FirstOfSecondList()->id, 2);
    EXPECT_EQ(Ids(preset->Variables()), (std::vector<int16_t>{1, 3, 4}));
}

// The page count follows the longest slot: three entries against two give three pages, and the
// second slot of page 3 shows nothing. Two clicks on 117 lead there.
TEST_F(RangeVariables, UnequalPageListsArePaddedAndKeepEveryPage) {
    Fill(slot1_, {1, 2, 3});
    Fill(slot2_, {2, 3});
    support::DialogPeek peek{111, 113, 119};
    Script(7149, "click 117\nclick 117\nclick 2\n");
    auto d = dialogs::MakeType9VariablesDialog(nullptr, variables_, slot1_, slot2_, chosenCategories_, categories_,
                                               "legend", "axis");
    d->Run();
    ASSERT_TRUE(peek.taken);
    EXPECT_EQ(peek.lines[0], std::vector<std::string>{"v3"});
    EXPECT_TRUE(peek.lines[1].empty());
    EXPECT_EQ(peek.texts[2], "Page 3 of 3");
    toolkit::ClearDialogScripts();

    // 7142 with a longer second slot: every page stays, the empty entries are placeholders.
    scene::DataItemList a, b, c;
    Fill(a, {1});
    Fill(b, {2, 3, 4});
    // The pages start as (empty, 3) and (empty, 4) behind (1, 2). Page 2 gets index 0, v1, and
    // page 3 gets index 1, v2, so the first slot ends as 1, 1, 2. In 7142 a used variable stays in
    // the source list, which is why v1 can be taken again and v2 is still at index 1.
    Script(7142, "click 117\nselect 110 0\nclick 112\nclick 117\nselect 110 1\nclick 112\nclick 1\n");
    auto groups = dialogs::MakeType25VariablesDialog(nullptr, variables_, a, b, c, chosenCategories_, categories_,
                                                     "legend", "axis");
    groups->Run();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    ASSERT_EQ(groups->Result(), 1);
    EXPECT_EQ(groups->PageCount(), 3);
    EXPECT_EQ(Ids(groups->Slot(0)), (std::vector<int16_t>{1, 1, 2}));
    EXPECT_EQ(Ids(groups->Slot(1)), (std::vector<int16_t>{2, 3, 4}));
    // The third slot is never filled, yet it has one entry for each page.
    EXPECT_EQ(Ids(groups->Slot(2)), (std::vector<int16_t>{-2, -2, -2}));
}

// Page 1 holds (1, 2), and the script fills a new page 2 with the same pair. Next and then OK are
// both refused with 7205. Selecting in 113 turns arrow 114 into a removal, v3 goes in instead, and
// the pair (1, 3) is accepted.
TEST_F(RangeVariables, ARepeatedPageIsRefusedOnNextAndOnOk) {
    Fill(slot1_, {1});
    Fill(slot2_, {2});
    Script(7142,
           "click 117\nselect 110 0\nclick 112\nselect 110 1\nclick 114\nclick 117\nclick 1\n"
           "select 113 0\nclick 114\nselect 110 2\nclick 114\nclick 1\n");
    auto d = dialogs::MakeType25VariablesDialog(nullptr, variables_, slot1_, slot2_, slot3_, chosenCategories_,
                                                categories_, "legend", "axis");
    d->Run();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    EXPECT_EQ(MessageIds(), (std::vector<int32_t>{7205, 7205}));
    ASSERT_EQ(d->Result(), 1);
    EXPECT_EQ(Ids(d->Slot(0)), (std::vector<int16_t>{1, 1}));
    EXPECT_EQ(Ids(d->Slot(1)), (std::vector<int16_t>{2, 3}));
}

// Going next from the last page opens a new empty one, hence "Page 2 of 2" after a single click on
// 117 with one page given.
TEST_F(RangeVariables, AnEmptyPageDisablesOkAndNextOrPreviousDeletesIt) {
    Fill(slot1_, {1});
    Fill(slot2_, {2});
    {
        support::DialogPeek peek{1, 119};
        Script(7142, "click 117\nclick 2\n");
        auto d = dialogs::MakeType25VariablesDialog(nullptr, variables_, slot1_, slot2_, slot3_, chosenCategories_,
                                                    categories_, "legend", "axis");
        d->Run();
        ASSERT_TRUE(peek.taken);
        EXPECT_FALSE(peek.enabled[0]);
        EXPECT_EQ(peek.texts[1], "Page 2 of 2");
    }
    // Previous on the empty last page deletes it and shows the page before; next on an empty
    // page before the last deletes it and shows the page after it.
    scene::DataItemList middle1, middle2;
    // The placeholders at index 1 in both lists make the middle one of three pages empty. The
    // first click on 117 reaches it, the second deletes it, and the former page 3 is then shown as
    // page 2 of 2.
    Fill(middle1, {1, -1, 3});
    Fill(middle2, {2, -1, 4});
    struct Case {
        const char* script;
        const scene::DataItemList *first, *second;
        const char* page;
        int16_t pages;
    } cases[] = {{"click 117\nclick 118\nclick 1\n", &slot1_, &slot2_, "Page 1 of 1", 1},
                 {"click 117\nclick 117\nclick 1\n", &middle1, &middle2, "Page 2 of 2", 2}};
    for (const Case& c : cases) {
        // Created inside the loop so that each run has a peek of its own, in place before the
        // dialog runs.
        support::DialogPeek after{1, 119};
        Script(7142, c.script);
        auto d = dialogs::MakeType25VariablesDialog(nullptr, variables_, *c.first, *c.second, slot3_,
                                                    chosenCategories_, categories_, "legend", "axis");
        d->Run();
        ASSERT_TRUE(after.taken) << c.script;
        EXPECT_TRUE(after.enabled[0]) << c.script;
        EXPECT_EQ(after.texts[1], c.page) << c.script;
        EXPECT_EQ(d->Result(), 1);
        EXPECT_EQ(d->PageCount(), c.pages);
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

// 7139: one series and two categories enable OK; one category keeps it disabled.
TEST_F(RangeVariables, ThreeDBarsNeedOneSeriesAndTwoCategories) {
    support::DialogPeek peek{1, 100, 101, 102};
    Script(7139, "select 110 0 1\nclick 112\nselect 121 0\nclick 122\nclick 1\n");
    scene::DataItemList none;
    // No series is chosen yet and the four variables are on offer. "select 110 0 1" marks two
    // entries, which one arrow click moves together; the category then taken out leaves only one,
    // so the click on OK is the expected failure.
    auto d = dialogs::MakeBar3dVariablesDialog(nullptr, none, variables_, chosenCategories_, categories_, "",
                                               "series", "categories");
    d->Run();
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    ASSERT_TRUE(peek.taken);
    EXPECT_EQ(peek.texts[1], "");
    EXPECT_EQ(peek.texts[2], "series");
    EXPECT_EQ(peek.texts[3], "categories");
    toolkit::ClearDialogScripts();

    dialogs::InstallDialogRunner();
    // Starts with no chosen series. Indexes 0 and 1 move over together, so ids 1 and 2 end in
    // series and 3 stays in otherSeries.
    scene::Bar3dVariablesRequest request(0);
    Fill(request.otherSeries, {1, 2, 3});
    Fill(request.categories, {10, 11});
    Script(7139, "select 110 0 1\nclick 112\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    dialogs::RemoveDialogRunner();
    EXPECT_EQ(Ids(request.series), (std::vector<int16_t>{1, 2}));
    EXPECT_EQ(Ids(request.otherSeries), std::vector<int16_t>{3});
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(RangeVariables, TheRunnerAnswersTheRangeRequests) {
    dialogs::InstallDialogRunner();
    scene::Type9VariablesDialogRequest bars(0);
    Fill(bars.variables, {1, 2, 3});
    Fill(bars.first, {1});
    Fill(bars.second, {2});
    Fill(bars.categories, {10, 11});
    Fill(bars.otherCategories, {12});
    // Arrow 122 works from the side that is selected: with 120 it adds, with 121 it takes out. The
    // added category 12 goes to the end, after 10 and 11.
    Script(7149, "select 120 0\nclick 122\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(bars), 1);
    EXPECT_EQ(Ids(bars.first), std::vector<int16_t>{1});
    EXPECT_EQ(Ids(bars.categories), (std::vector<int16_t>{10, 11, 12}));

    // Both variables are used up, so the request's source list comes back empty: what is taken in
    // 7148 is no longer on offer.
    scene::Type3VariablesDialogRequest pair(0);
    Fill(pair.variables, {1, 2});
    Fill(pair.categories, {10, 11});
    Script(7148, "select 110 0\nclick 112\nselect 110 0\nclick 114\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(pair), 1);
    EXPECT_EQ(Ids(pair.first), std::vector<int16_t>{1});
    EXPECT_EQ(Ids(pair.second), std::vector<int16_t>{2});
    EXPECT_TRUE(pair.variables.IsEmpty());

    scene::Type25VariablesDialogRequest beams(0);
    Fill(beams.variables, {1, 2});
    Fill(beams.layers[0], {1});
    Fill(beams.layers[1], {2});
    Fill(beams.categories, {10, 11});
    // A category is taken out before Cancel, so finding both still there shows that the request
    // was not touched.
    Script(7142, "select 121 0\nclick 122\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(beams), 0);
    EXPECT_EQ(Ids(beams.categories), (std::vector<int16_t>{10, 11}));
    EXPECT_FALSE(beams.hasLayer[2]);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
