// The scripted user's file form: runs by dialog id, and the lines it refuses.
#include <gtest/gtest.h>

#include "platform/toolkit/dialog_user.h"

namespace {

TEST(DialogScript, RunsQueueByIdAndBadLinesAreRefusedWhole) {
    toolkit::ClearDialogScripts();
    std::string error;
    ASSERT_TRUE(toolkit::LoadDialogScript("# a comment\nDIALOG 7182\ntype 300 \"a \\\"b\\\"\"\nselect 120 2 3\n"
                                          "DIALOG 7182\nclose\n",
                                          &error))
        << error;
    EXPECT_EQ(toolkit::PendingScriptRuns(), 2);
    std::vector<toolkit::UserAction> run;
    ASSERT_TRUE(toolkit::TakeScriptRun(7182, &run));
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(run[0].text, "a \"b\"");
    EXPECT_EQ(run[1].items, (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(toolkit::TakeScriptRun(7166, &run));
    const struct {
        const char* text;
        const char* says;
    } bad[] = {{"click 1\n", "line 1: an action before"}, {"DIALOG 7182\nclick\n", "line 2: a control id"},
               {"DIALOG 7182\ntype 300 41\n", "line 2: type takes"}, {"DIALOG 7182\nwave 3\n", "line 2: unknown verb"},
               {"DIALOG x\n", "line 1: DIALOG takes"}, {"DIALOG 7182\nselect 120\n", "line 2: select takes"}};
    for (const auto& b : bad) {
        EXPECT_FALSE(toolkit::LoadDialogScript(b.text, &error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
    EXPECT_EQ(toolkit::PendingScriptRuns(), 1);
    toolkit::ClearDialogScripts();
}

}  // namespace
