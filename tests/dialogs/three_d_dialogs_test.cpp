// The three option dialogs of the 3-D charts, run by the scripted user on the shipped templates,
// and through the engine's runner.
#include <gtest/gtest.h>

#include "controls/dialog_fixture.h"
#include "dialogs/bar3d_options_dialog.h"
#include "dialogs/bar3d_spacing_dialog.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/scatter3d_options_dialog.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/plot_dialog_requests.h"

namespace {

using support::ShippedDialogTest;

// Plays scripts of typing and clicking against the bar spacing, bar options and scatter options
// dialogs and checks what they hand back. A test queues a script under the dialog's template id,
// runs the dialog, then reads its values and its result, which is 1 after control 1 accepts and 0
// after control 2. The spacing tests share a fixture that keeps the dialog alive after the run,
// and they also read the recorded messages and the host trace. The last two tests send requests
// through the installed runner and compare control kinds with the loaded templates.
class Spacing : public ShippedDialogTest {
protected:
    // Runs 7182 on (10, 10, 10, 10, 25) with the script; answers the result.
    int16_t RunSpacing(const std::string& script, dialogs::Bar3dSpacingDialog** out = nullptr) {
        Script(7182, script);
        // The new dialog replaces the one of an earlier run, so a pointer handed out through out
        // is good only until the next call.
        dialog_ = std::make_unique<dialogs::Bar3dSpacingDialog>(nullptr, std::array<int16_t, 5>{10, 10, 10, 10, 25});
        dialog_->Run();
        if (out) *out = dialog_.get();
        return dialog_->Result();
    }
    std::vector<std::string> Selected() const {
        std::vector<std::string> lines;
        // Searching backwards from position 0 can match only at the first character, so this keeps
        // the lines that begin with the word.
        for (const std::string& l : hostsvc::TraceLines())
            if (l.rfind("selected", 0) == 0) lines.push_back(l);
        return lines;
    }
    std::unique_ptr<dialogs::Bar3dSpacingDialog> dialog_;
};

// A refused OK shows its message, selects a field and leaves the dialog open, so those scripts go
// on to click 2 and end with 0. The cases sit on the edges: 40 and 40 pass while 41 and 40 give
// 7117, and field 304 takes 999 but answers 1000 with 7119. An empty field is accepted.
TEST_F(Spacing, TheTestsRunInOrderAndSelectTheirField) {
    const struct {
        const char* script;
        int16_t result;
        std::vector<int32_t> messages;
        const char* selected;
    } cases[] = {
        {"type 300 \"40\"\ntype 301 \"40\"\nclick 1\n", 1, {}, nullptr},
        {"type 300 \"41\"\ntype 301 \"40\"\nclick 1\nclick 2\n", 0, {7117}, "selected 300"},
        {"type 304 \"999\"\nclick 1\n", 1, {}, nullptr},
        {"type 304 \"1000\"\nclick 1\nclick 2\n", 0, {7119}, "selected 304"},
        {"type 302 \"50\"\ntype 303 \"31\"\nclick 1\nclick 2\n", 0, {7118}, "selected 302"},
        {"type 301 \"65586\"\nclick 1\nclick 2\n", 0, {7116}, "selected 301"},
        {"type 300 \"\"\nclick 1\n", 1, {}, nullptr},
    };
    for (const auto& c : cases) {
        // Messages and trace lines pile up over the runs of one test, so each case starts from
        // empty lists.
        messages_.messages.clear();
        hostsvc::ClearTrace();
        EXPECT_EQ(RunSpacing(c.script), c.result) << c.script;
        EXPECT_EQ(MessageIds(), c.messages) << c.script;
        if (c.selected) {
            EXPECT_EQ(Selected(), std::vector<std::string>{c.selected}) << c.script;
        }
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(Spacing, ALetterBeepsAndRestoresTheFieldAndTheValue) {
    dialogs::Bar3dSpacingDialog* d = nullptr;
    EXPECT_EQ(RunSpacing("type 302 \"1x\"\nclick 1\n", &d), 1);
    // The x undoes the whole edit: the value is the initial 10 again, not the 1 typed before it.
    // Values count from 1, so field 302 is value 3.
    EXPECT_EQ(d->GetValue(3), 10);
    EXPECT_EQ(hostsvc::TraceLines(), std::vector<std::string>{"beep"});
    // "65586" saturates to 32767 instead of wrapping to 50.
    EXPECT_EQ(RunSpacing("type 300 \"65586\"\nclick 2\n", &d), 0);
    // The second run has pointed d at its own dialog. Cancel makes the result 0, yet the dialog
    // still holds the typed number.
    EXPECT_EQ(d->GetValue(1), 32767);
}

TEST_F(ShippedDialogTest, ScatterOptionsFlipFlagsAndKeepASpikeTypeOutsideTheTable) {
    Script(7166, "click 101\nclick 123\nclick 1\n");
    dialogs::Scatter3dOptionsDialog d(nullptr, 1 | 128, 0, 1, 1, 0, 5);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    // The flags start at 129 and control 101 adds 2, giving 131; the 128 must come through
    // untouched.
    EXPECT_EQ(d.Flags(), 1 | 2 | 128);
    EXPECT_EQ(d.GetCubeRadio(), 2);
    EXPECT_EQ(d.GetSpikeValue(), 5);
}

TEST_F(ShippedDialogTest, ScatterOptionsStateAsTheUserSeesIt) {
    // The state right after creation, as the user first sees it.
    struct Probe : dialogs::Scatter3dOptionsDialog {
        using Scatter3dOptionsDialog::Scatter3dOptionsDialog;
        void OnCreate() override {
            // The base class sets up the controls, so it has to run before the reads below.
            Scatter3dOptionsDialog::OnCreate();
            const toolkit::WindowId box = toolkit::GetControlWindow(Window(), 100);
            check100 = toolkit::ControlOf(box)->check;
            enabled100 = toolkit::FindWindow(box)->enabled;
            selection = toolkit::ComboGetSel(toolkit::GetControlWindow(Window(), 120));
            items = toolkit::ComboCount(toolkit::GetControlWindow(Window(), 120));
            check121 = toolkit::ControlOf(toolkit::GetControlWindow(Window(), 121))->check;
        }
        // The start values differ from the expected ones, so the test also fails if OnCreate is
        // not reached.
        int16_t check100 = -1, check121 = -1;
        bool enabled100 = true;
        int32_t selection = -2, items = 0;
    };
    Script(7166, "select 120 2\nclick 120\nclick 2\n");
    Probe p(nullptr, 1, 0, 1, 1, 1, 5);
    p.Run();
    EXPECT_EQ(p.check100, 1);
    EXPECT_FALSE(p.enabled100);
    // The spike type 5 matches none of the four entries, so the combo shows no selection.
    EXPECT_EQ(p.selection, -1);
    EXPECT_EQ(p.items, 4);
    EXPECT_EQ(p.check121, 1);
    // Picking entry 2 replaces the 5 during the run; Cancel changes the result but does not bring
    // the 5 back.
    EXPECT_EQ(p.GetSpikeValue(), 2);
    EXPECT_EQ(p.Result(), 0);
}

TEST_F(ShippedDialogTest, BarOptionsGiveAValueOutsideZeroAndOneBackUnchanged) {
    // A 2 belongs to neither radio button and comes back as 2 unless one is clicked: 102 gives 1
    // and 101 gives 0.
    const struct {
        int16_t value;
        const char* script;
        int16_t back;
    } cases[] = {{2, "click 1\n", 2}, {2, "click 102\nclick 1\n", 1}, {1, "click 101\nclick 1\n", 0}};
    for (const auto& c : cases) {
        Script(7126, c.script);
        dialogs::Bar3dOptionsDialog d(nullptr, c.value);
        d.Run();
        EXPECT_EQ(d.Result(), 1);
        EXPECT_EQ(d.GetValue(), c.back) << c.script;
    }
}

TEST_F(ShippedDialogTest, TheRunnerFillsASpacingRequestOnOkOnly) {
    dialogs::InstallDialogRunner();
    scene::Bar3dSpacingRequest r(0);
    r.values = {5, 6, 7, 8, 25};
    Script(7182, "type 300 \"20\"\ntype 304 \"50\"\nclick 1\n");
    EXPECT_EQ(scene::RunDialog(r), 1);
    // Fields 300 and 304 fill the first and last slots; the untouched fields return the values the
    // request brought.
    EXPECT_EQ(r.values, (std::array<int16_t, 5>{20, 6, 7, 8, 50}));
    Script(7182, "type 301 \"30\"\nclick 2\n");
    EXPECT_EQ(scene::RunDialog(r), 0);
    EXPECT_EQ(r.values, (std::array<int16_t, 5>{20, 6, 7, 8, 50}));
    // A request of a dialog the runner does not know: message 7131, answer 0.
    struct UnknownRequest : scene::DialogRequest {
        UnknownRequest() : DialogRequest(7999, 0) {}
    } unknown;
    EXPECT_EQ(scene::RunDialog(unknown), 0);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7131});
    // The checks above are EXPECTs, which do not leave the test, so the runner is removed even
    // when one fails.
    dialogs::RemoveDialogRunner();
}

TEST_F(ShippedDialogTest, EveryAttachedControlIsInItsTemplateWithItsKind) {
    using K = toolkit::ControlKind;
    const struct {
        int32_t id;
        std::vector<std::pair<int16_t, K>> controls;
    } dialogsAndControls[] = {
        {7166, {{100, K::Check}, {101, K::Check}, {108, K::Check}, {120, K::Combo}, {121, K::Radio}, {122, K::Radio},
                {123, K::Radio}, {1, K::Push}, {2, K::Push}}},
        {7182, {{300, K::Edit}, {301, K::Edit}, {302, K::Edit}, {303, K::Edit}, {304, K::Edit}, {1, K::Push}, {2, K::Push}}},
        {7126, {{101, K::Radio}, {102, K::Radio}, {1, K::Push}, {2, K::Push}}},
    };
    for (const auto& d : dialogsAndControls) {
        toolkit::DialogTemplate t;
        std::string error;
        ASSERT_TRUE(toolkit::LoadDialogTemplate(d.id, &t, &error)) << error;
        for (const auto& [id, kind] : d.controls) {
            const toolkit::DialogItem* item = t.Find(id);
            // This has to be an ASSERT because the next line dereferences the item.
            ASSERT_NE(item, nullptr) << d.id << " " << id;
            EXPECT_EQ(item->kind, kind) << d.id << " " << id;
        }
    }
}

}  // namespace
