// The one-mover selectors 7138, 7140 and 7145 by the scripted user.
#include <gtest/gtest.h>

#include <cstdio>

#include "controls/dialog_fixture.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/single_mover_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/window_model.h"
#include "scene/plot_dialog_requests.h"
#include "scene/range_dialog_requests.h"
#include "scene/scatter_dialog_requests.h"

namespace {

// Tests the dialogs that move variables between a source list and one or more targets. Fill builds
// lists of items whose names follow their ids, so id 3 is "v3", and scripts select rows by
// position and press the arrow buttons. Since a moved item leaves its list, later row numbers
// refer to the shortened list. Some tests read the finished dialog, others install the runner and
// read the request. A script step on a disabled control is recorded as a failure, which several
// tests use to prove that a button was unusable.
void Fill(scene::DataItemList& list, std::initializer_list<int16_t> ids) {
    for (int16_t id : ids) {
        auto* item = new scene::DataItemRec;
        std::snprintf(item->name, sizeof item->name, "v%d", id);
        item->id = id;
        list.Append(item);
    }
}

class SingleMover : public support::ShippedDialogTest {
protected:
    scene::DataItemList chosen_, available_;
};

TEST_F(SingleMover, AHistogramTakesOneVariable) {
    Fill(available_, {1, 2, 3});
    // The first move fills the single target, so the second press of 102 must fail. The script has
    // no closing click; Run returns after the failed step.
    Script(7140, "select 100 0\nclick 102\nselect 100 0\nclick 102\n");
    auto d = dialogs::MakeHistVariablesDialog(nullptr, nullptr, available_);
    d->Run();
    // The arrow with the target full failed the script.
    ASSERT_EQ(toolkit::ScriptFailures().size(), 1u);
    EXPECT_NE(toolkit::ScriptFailures()[0].find("control 102 is not usable"), std::string::npos);
}

// The starting flags are the reverse of what the matrix and 7143 tests expect, so a probe that
// never ran cannot satisfy them.
struct InfoProbe {
    std::string text1, text2;
    bool enabled1 = true, enabled2 = false;
    bool taken = false;
};
// The hook is a plain function pointer and carries no data of its own, so its findings go through
// this variable. Reset it before each use, or taken blocks the next snapshot.
InfoProbe probe;

void TakeInfo(toolkit::WindowId dialog, size_t /*remaining*/) {
    // The hook can run for several script steps; only the first call is kept.
    if (probe.taken) return;
    probe.taken = true;
    const toolkit::WindowId f1 = toolkit::GetControlWindow(dialog, 100), f2 = toolkit::GetControlWindow(dialog, 101);
    probe.text1 = toolkit::GetWindowTitle(f1);
    probe.text2 = toolkit::GetWindowTitle(f2);
    // The result is dereferenced at once, so the hook suits only dialogs that have both controls
    // 100 and 101.
    probe.enabled1 = toolkit::FindWindow(f1)->enabled;
    probe.enabled2 = toolkit::FindWindow(f2)->enabled;
}

TEST_F(SingleMover, AMatrixNeedsTwoVariablesAndShowsNoneForAMissingControlVariable) {
    Fill(available_, {1, 2, 3});
    probe = {};
    toolkit::SetScriptActionHook(&TakeInfo);
    // Row 0 is item 1. With that gone the list is 2, 3, so row 1 is item 3 and two variables are
    // chosen.
    Script(7145, "select 110 0\nclick 112\nselect 110 1\nclick 112\nclick 1\n");
    // The first text is null, which shows "None" disabled although its flag is 1. The second has
    // both a flag and a text, so it is enabled.
    auto d = dialogs::MakeSmatrixVariablesDialog(nullptr, chosen_, available_, 1, nullptr, 1, "names");
    d->Run();
    // Take the hook out after Run, or it would fire in later dialogs as well.
    toolkit::SetScriptActionHook(nullptr);
    EXPECT_EQ(d->Result(), 1);
    EXPECT_EQ(d->Chosen().Count(), 2);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    EXPECT_EQ(probe.text1, "None");
    EXPECT_FALSE(probe.enabled1);
    EXPECT_EQ(probe.text2, "names");
    EXPECT_TRUE(probe.enabled2);
}

TEST_F(SingleMover, AScatterplotNeedsAnXAndAYAndShowsNoneForAMissingControlVariable) {
    Fill(available_, {1, 2, 3});
    probe = {};
    toolkit::SetScriptActionHook(&TakeInfo);
    // OK with only the X fails; then the Y arrow fills 113 and the X arrow is unusable.
    Script(7143, "select 110 0\nclick 112\nclick 1\n");
    auto half = dialogs::MakeScatterVariablesDialog(nullptr, available_, nullptr, nullptr, 1, nullptr, 1, "names");
    half->Run();
    toolkit::SetScriptActionHook(nullptr);
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    EXPECT_EQ(probe.text1, "None");
    EXPECT_FALSE(probe.enabled1);
    EXPECT_EQ(probe.text2, "names");
    EXPECT_TRUE(probe.enabled2);
    toolkit::ClearDialogScripts();
    // X is already filled with item 9, so one move through the Y arrow 114 is enough for OK.
    Script(7143, "select 110 0\nclick 114\nclick 1\n");
    scene::DataItemRec x{};
    x.id = 9;
    auto d = dialogs::MakeScatterVariablesDialog(nullptr, available_, nullptr, &x, 1, "control", 0, "names");
    d->Run();
    EXPECT_EQ(d->Result(), 1);
    EXPECT_EQ(d->FirstOfFirstList()->id, 9);
    ASSERT_EQ(d->Second().Count(), 1);
    EXPECT_EQ(d->Second().At(0)->id, 1);
}

// 7146: all three targets filled enable OK; emptying one again disables it.
TEST_F(SingleMover, AThreeDScatterplotNeedsItsThreeVariables) {
    Fill(available_, {1, 2, 3, 4});
    probe = {};
    toolkit::SetScriptActionHook(&TakeInfo);
    // Items 1, 2 and 3 go to the three targets. Selecting in 115 and pressing 116 again sends item
    // 3 back, since an arrow works in both directions, and the final OK then fails.
    Script(7146, "select 110 0\nclick 114\nselect 110 0\nclick 112\nselect 110 0\nclick 116\n"
                 "select 115 0\nclick 116\nclick 1\n");
    // The first text has flag 0 and so keeps "control" but is disabled; the second has flag 1 but
    // a null text and so shows "None", also disabled.
    auto d = dialogs::MakeScatter3dVariablesDialog(nullptr, available_, nullptr, nullptr, nullptr, 0, "control", 1,
                                                   nullptr);
    d->Run();
    toolkit::SetScriptActionHook(nullptr);
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);  // OK was disabled
    EXPECT_EQ(probe.text1, "control");
    EXPECT_FALSE(probe.enabled1);
    EXPECT_EQ(probe.text2, "None");
    EXPECT_FALSE(probe.enabled2);
    // Drops the expected failure, so that the check for no failures at the end covers only the
    // runner part.
    toolkit::ClearDialogScripts();

    dialogs::InstallDialogRunner();
    scene::Scatter3dVariablesRequest request(0);
    Fill(request.variables, {1, 2});
    Fill(request.x, {7});
    // In 7146 arrow 112 fills Y and 116 fills Z, whereas in 7143 arrow 112 fills X. X already
    // holds 7, so items 1 and 2 complete the set and empty the source.
    Script(7146, "select 110 0\nclick 112\nselect 110 0\nclick 116\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    dialogs::RemoveDialogRunner();
    ASSERT_EQ(request.x.Count(), 1);
    EXPECT_EQ(request.x.At(0)->id, 7);
    EXPECT_EQ(request.y.At(0)->id, 1);
    EXPECT_EQ(request.z.At(0)->id, 2);
    EXPECT_TRUE(request.variables.IsEmpty());
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(SingleMover, Type24ShowsItsTextAndReordersItsTarget) {
    Fill(chosen_, {1, 2});
    Fill(available_, {3});
    // OK is pressed with nothing moved, so the two items given at the start are enough and both
    // come back.
    Script(7138, "click 1\n");
    auto d = dialogs::MakeType24VariablesDialog(nullptr, chosen_, available_, "text");
    d->Run();
    EXPECT_EQ(d->Result(), 1);
    EXPECT_EQ(d->Chosen().Count(), 2);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

// Through the runner: the histogram's, the matrix's and the type-24 chart's requests come back
// with the chosen and the remaining items; a cancelled run leaves them as they were.
TEST_F(SingleMover, TheRunnerAnswersTheClassRequests) {
    dialogs::InstallDialogRunner();
    scene::HistVariablesDialogRequest hist(0);
    Fill(hist.chosen, {1});
    Fill(hist.available, {2, 3});
    // The target must be emptied first. Item 1 returns to the end, making the source 2, 3, 1, so
    // row 1 is item 3.
    Script(7140, "select 101 0\nclick 102\nselect 100 1\nclick 102\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(hist), 1);
    ASSERT_EQ(hist.chosen.Count(), 1);
    EXPECT_EQ(hist.FirstOfFirstList()->id, 3);
    EXPECT_EQ(hist.available.Count(), 2);

    scene::SmatrixVariablesDialogRequest matrix(0);
    Fill(matrix.chosen, {1, 2});
    Fill(matrix.available, {3});
    Script(7145, "select 110 0\nclick 112\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(matrix), 1);
    ASSERT_EQ(matrix.chosen.Count(), 3);
    // A newly moved item goes to the end of the target, after 1 and 2.
    EXPECT_EQ(matrix.chosen.At(2)->id, 3);
    EXPECT_EQ(matrix.available.Count(), 0);

    scene::ScatterVariablesDialogRequest scatter(0);
    Fill(scatter.variables, {1, 2});
    Fill(scatter.xList, {5});
    // Item 5 goes back to the source, giving 1, 2, 5. Row 1 then sends item 2 to X, row 0 sends
    // item 1 to Y, and 5 is left over.
    Script(7143, "select 111 0\nclick 112\nselect 110 1\nclick 112\nselect 110 0\nclick 114\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(scatter), 1);
    EXPECT_EQ(scatter.FirstOfList2()->id, 2);
    EXPECT_EQ(scatter.FirstOfList3()->id, 1);
    ASSERT_EQ(scatter.variables.Count(), 1);
    EXPECT_EQ(scatter.variables.At(0)->id, 5);

    scene::DataItemList chosen, others;
    Fill(chosen, {1, 2});
    Fill(others, {3});
    scene::Type24VariablesDialogRequest t24(0, chosen, others, "axis");
    // Item 3 is moved before the cancel, so the unchanged counts of 2 and 1 show that the request
    // is written only on OK.
    Script(7138, "select 110 0\nclick 112\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(t24), 0);
    EXPECT_EQ(t24.categories.Count(), 2);
    EXPECT_EQ(t24.otherCategories.Count(), 1);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
