// The scripted user's file form: runs by dialog id, and the lines it refuses.
#include <gtest/gtest.h>

#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "support/scratch_folder.h"

namespace {

// Loads scripts in which a DIALOG line opens a run for one dialog id and the lines below it are
// the user's actions. Runs wait in a shared queue until they are taken for their id. The first
// test takes a run by hand; the second creates dialogs from scratch templates, lets them play
// their runs and compares the control ids that Recorder hears. Queue, window model and template
// folder outlive a test, so they are reset around it.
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
    // Two runs for the same id stay apart and come out in the order they were loaded: this is the
    // first, with type and select.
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
    // Of the two runs loaded one was taken, and the refused scripts added none, although four of
    // them begin with a valid DIALOG line.
    EXPECT_EQ(toolkit::PendingScriptRuns(), 1);
    toolkit::ClearDialogScripts();
}

// Recorder is handed over as a plain function, so it leaves the ids it hears here; each case
// clears the list first.
std::vector<int32_t> clicked;
int32_t Recorder(toolkit::WindowId dialog, const toolkit::Event& e, const toolkit::RequestRec*) {
    if (e.type != toolkit::E_CONTROL) return 0;
    clicked.push_back(e.data[0]);
    // Closing the dialog at the first control event keeps a case to a single click.
    toolkit::DestroyWindow(dialog);
    return 0;
}

// Escape is Cancel, with or without a Cancel button; Enter the button the template marks as the
// default, else OK; a disabled Cancel takes no Escape.
TEST(DialogScript, EscapeIsCancelAndEnterTheDefaultButton) {
    support::ScratchFolder folder;
    // Button 5 carries the default mark, so Enter picks it over OK. 7902 has neither a mark nor a
    // Cancel, yet Enter gives 1 and Escape 2. In 7903 the d disables Cancel and there is no OK, so
    // neither key is heard.
    folder.Write("7901.txt", "DIALOG 200 100 \"A\"\nITEM 100 edit 10 10 90 30 gt 0 \"\"\n"
                             "ITEM 1 push 10 40 60 60 gt 0 \"OK\"\nITEM 2 push 70 40 120 60 t 0 \"Cancel\"\n"
                             "ITEM 5 push 130 40 190 60 t 1 \"Apply\"\n");
    folder.Write("7902.txt", "DIALOG 200 100 \"B\"\nITEM 1 push 10 40 60 60 gt 0 \"OK\"\n");
    folder.Write("7903.txt", "DIALOG 200 100 \"C\"\nITEM 2 push 70 40 120 60 gtd 0 \"Cancel\"\n");
    toolkit::ResetWindowModel();
    toolkit::SetDialogTemplateFolder(folder.Path());
    std::string error;
    const struct {
        int32_t id;
        const char* script;
        std::vector<int32_t> heard;
    } cases[] = {{7901, "enter", {5}}, {7901, "escape", {2}}, {7902, "enter", {1}},
                 {7902, "escape", {2}}, {7903, "escape", {}}, {7903, "enter", {}}};
    for (const auto& c : cases) {
        clicked.clear();
        ASSERT_TRUE(toolkit::LoadDialogScript("DIALOG " + std::to_string(c.id) + "\n" + c.script + "\n", &error)) << error;
        // The run must be queued before this call, since the dialog plays it while being created
        // and the result is checked right after.
        toolkit::CreateResDialog(toolkit::WindowType::ModalDialog, c.id, &Recorder, nullptr, 0);
        EXPECT_EQ(clicked, c.heard) << c.id << " " << c.script;
    }
    // The key verbs stand alone: a control id behind escape makes the line invalid.
    EXPECT_FALSE(toolkit::LoadDialogScript("DIALOG 7901\nescape 2\n", &error));
    toolkit::SetDialogTemplateFolder("");
    toolkit::ClearDialogScripts();
    toolkit::ResetWindowModel();
}

}  // namespace
