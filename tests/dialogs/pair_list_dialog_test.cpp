// The pair selector 7144 by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/pair_list_dialog.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/scatter_dialog_requests.h"

namespace {

// Plays scripted user actions against the pair selector 7144 and checks the pairs it holds
// afterwards. The fixture fills a list with variables v1 to v4, so list position 0 stands for id
// 1. A script is registered before the dialog is built and run, and the dialog is handed back so
// that its result can be read once it has ended. Actions the dialog refuses are collected in
// toolkit::ScriptFailures until ClearDialogScripts. The last test goes through the installed
// runner and a scene request instead.
scene::DataItemRec Item(int16_t id) {
    scene::DataItemRec item{};
    std::snprintf(item.name, sizeof item.name, "v%d", id);
    item.id = id;
    return item;
}

class PairList : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        for (int16_t id = 1; id <= 4; ++id) variables_.Append(new scene::DataItemRec(Item(id)));
    }
    std::unique_ptr<dialogs::PairListDialog> Run(const std::string& script,
                                                 const std::vector<dialogs::VariablePair>& pairs = {}) {
        Script(7144, script);
        auto d = std::make_unique<dialogs::PairListDialog>(nullptr, variables_, pairs, 1, nullptr);
        d->Run();
        return d;
    }
    // Each pair is the same v1 vs. v2: the limit tests need only a count, and duplicates count
    // like other pairs.
    static std::vector<dialogs::VariablePair> Pairs(size_t n) {
        std::vector<dialogs::VariablePair> pairs;
        for (size_t k = 0; k < n; ++k) pairs.push_back({Item(1), Item(2)});
        return pairs;
    }
    scene::DataItemList variables_;
};

TEST_F(PairList, TwoSelectedVariablesMakeOnePairInListOrder) {
    // The results are indexed by an id's place in this list, so lines[0] belongs to 111 and
    // texts[3] to 100.
    support::DialogPeek peek{111, 101, 102, 100};
    // Positions 3 and 1 are v4 and v2, yet the pair comes out as v2, v4: the order of the list
    // decides, not the order of selecting.
    auto d = Run("select 110 3 1\nclick 112\nselect 110 0 2\nclick 112\nclick 1\n");
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    ASSERT_EQ(d->Result(), 1);
    ASSERT_EQ(d->Pairs().size(), 2u);
    EXPECT_EQ(d->Pairs()[0].first.id, 2);
    EXPECT_EQ(d->Pairs()[0].second.id, 4);
    EXPECT_EQ(peek.lines[0], (std::vector<std::string>{"v2 vs. v4", "v1 vs. v3"}));
    EXPECT_EQ(peek.texts[3], "None");
    EXPECT_FALSE(peek.enabled[3]);
}

TEST_F(PairList, TheArrowIsUnusableForThreeVariablesAndOkNeedsTwoPairs) {
    Run("select 110 0 1 2\nclick 112\n");
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    // Drops the failure counted above; otherwise the next check would find 2 instead of 1.
    toolkit::ClearDialogScripts();
    // One pair: OK is disabled.
    auto one = Run("select 110 0 1\nclick 112\nclick 1\n");
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    EXPECT_NE(one->Result(), 1);
}

TEST_F(PairList, FiveHundredPairsAtMost) {
    // The 500th pair can be added; then the arrow stays unusable.
    auto d = Run("select 110 0 1\nclick 112\nclick 1\n", Pairs(499));
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    EXPECT_EQ(d->Pairs().size(), 500u);
    toolkit::ClearDialogScripts();
    auto full = Run("select 110 0 1\nclick 112\n", Pairs(500));
    EXPECT_EQ(toolkit::ScriptFailures().size(), 1u);
    toolkit::ClearDialogScripts();
    auto more = Run("click 1\n", Pairs(501));
    // The limit also holds for pairs passed in: of 501 starting pairs 500 remain.
    EXPECT_EQ(more->Pairs().size(), 500u);
}

TEST_F(PairList, SwappingTwiceRestoresAPairAndTheArrowRemovesSelectedPairs) {
    support::DialogPeek peek{111};
    // Position 1 is swapped twice without a new selection, so a swap keeps its pair selected. Then
    // (1,2) becomes (2,1), and 112, which adds when variables are selected, removes the third pair
    // because the selection is now in 111.
    auto d = Run("select 111 1\nclick 113\nclick 113\nselect 111 0\nclick 113\nselect 111 2\nclick 112\nclick 1\n",
                 {{Item(1), Item(2)}, {Item(3), Item(4)}, {Item(2), Item(3)}});
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    ASSERT_EQ(d->Pairs().size(), 2u);
    EXPECT_EQ(d->Pairs()[0].first.id, 2);
    EXPECT_EQ(d->Pairs()[0].second.id, 1);
    EXPECT_EQ(d->Pairs()[1].first.id, 3);
    EXPECT_EQ(d->Pairs()[1].second.id, 4);
    EXPECT_EQ(peek.lines[0], (std::vector<std::string>{"v2 vs. v1", "v3 vs. v4"}));
}

TEST_F(PairList, OnlyAFormatOfTwoStringsIsUsed) {
    EXPECT_TRUE(dialogs::PairListDialog::IsPairFormat("%s vs. %s"));
    // A doubled percent sign prints one character and takes no argument, so this still counts as
    // two strings.
    EXPECT_TRUE(dialogs::PairListDialog::IsPairFormat("%s 100%% %s"));
    EXPECT_FALSE(dialogs::PairListDialog::IsPairFormat("%s"));
    // With two string arguments, %d would read a pointer as a number; a third %s would read an
    // argument that was not passed.
    EXPECT_FALSE(dialogs::PairListDialog::IsPairFormat("%s %d"));
    EXPECT_FALSE(dialogs::PairListDialog::IsPairFormat("%s %s %s"));
    EXPECT_FALSE(dialogs::PairListDialog::IsPairFormat("%-30s %s"));
    EXPECT_FALSE(dialogs::PairListDialog::IsPairFormat(nullptr));
}

TEST_F(PairList, TheRunnerHandsThePairsBackOnlyOnOk) {
    dialogs::InstallDialogRunner();
    scene::PairListDialogRequest request(0);
    request.variables.Assign(variables_);
    request.pairs = {{Item(1), Item(2)}, {Item(3), Item(4)}};
    std::snprintf(request.nameVariable, sizeof request.nameVariable, "names");
    Script(7144, "select 111 0\nclick 113\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(request), 1);
    ASSERT_EQ(request.pairs.size(), 2u);
    // The dialog's first variable is y in the request and the second is x: the swap turned y 1, x
    // 2 into y 2, x 1.
    EXPECT_EQ(request.pairs[0].y.id, 2);
    EXPECT_EQ(request.pairs[0].x.id, 1);
    // The pair is removed inside the dialog, but button 2 ends it, so the request must still hold
    // both pairs.
    Script(7144, "select 111 0\nclick 112\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(request), 0);
    EXPECT_EQ(request.pairs.size(), 2u);
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
