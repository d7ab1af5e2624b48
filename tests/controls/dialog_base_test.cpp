// The dialog base: results of OK, Cancel and the close box, abort, help, sub-dialogs, a missing
// template, the busy state and deletion with the window open.
#include <gtest/gtest.h>

#include <memory>

#include "controls/active_window_events.h"
#include "controls/dialog.h"
#include "controls/dialog_fixture.h"
#include "platform/toolkit/dialogs.h"

namespace {

using support::DialogTest;

// Records the operations it sees; can store a result and abort while it is made, and open a
// sub-dialog on control 12.
class Probe : public controls::Dialog {
public:
    explicit Probe(int16_t id = 7000, int16_t modal = 1) : Dialog(id, modal, static_cast<toolkit::WindowBase*>(nullptr)) {}
    // Makes a modal sub-dialog; the tag selects the base constructor that takes a dialog as
    // parent.
    Probe(int16_t id, Dialog* parent, OnDialogTag tag) : Dialog(id, 1, parent, tag) {}
    // The order matters when aborting: with result 1 already stored, a final result of 0 shows
    // that Abort overrides it, not just that nothing was stored.
    void OnCreate() override {
        ++creates;
        if (!abortOnCreate) return;
        EndDialog(1);  // a result stored before the abort
        Abort();
    }
    void OnDestroy() override { ++destroys; }
    void OnControl(toolkit::EventMessage& m) override {
        // Ids are kept in order of arrival, so a test can also prove that a control's event did
        // not get here.
        controlIds.push_back(m.Id());
        if (m.Id() == 12) {
            Probe sub(7001, this, OnDialogTag{});
            sub.Run();
            subResult = sub.Result();
        }
    }
    int creates = 0, destroys = 0;
    bool abortOnCreate = false;
    int16_t subResult = -1;
    std::vector<int16_t> controlIds;
};

class DialogBase : public DialogTest {
protected:
    // The base SetUp comes first because it sets the folder that Template writes for. Both ids get
    // the same template, so a sub-dialog 7001 has the same control ids as its parent 7000.
    void SetUp() override {
        DialogTest::SetUp();
        Template(7000, support::kPlainTemplate);
        Template(7001, support::kPlainTemplate);
    }
};

TEST_F(DialogBase, OkEndsWithOneCancelWithZeroAndTheCloseBoxKeepsTheResult) {
    // Each script serves one run. The close box gives 0 here because no result was stored before
    // it.
    const struct {
        const char* script;
        int16_t result;
    } cases[] = {{"click 1\n", 1}, {"click 2\n", 0}, {"close\n", 0}};
    for (const auto& c : cases) {
        Script(7000, c.script);
        Probe p;
        EXPECT_NE(p.Run(), 0);
        EXPECT_EQ(p.Result(), c.result) << c.script;
        EXPECT_EQ(p.destroys, 1);
    }
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
    // Three runs, each entering and leaving the busy state once.
    EXPECT_EQ(hostsvc::BusyEnterCount(), 3);
    EXPECT_EQ(hostsvc::BusyLeaveCount(), 3);
}

TEST_F(DialogBase, AbortInOnCreateGivesZeroEvenAfterAnotherResult) {
    Probe p;
    p.abortOnCreate = true;
    // Run answers nonzero even though the dialog aborted, so for a modal dialog the outcome has to
    // be read from Result.
    EXPECT_NE(p.Run(), 0);
    EXPECT_EQ(p.Result(), 0);
    EXPECT_EQ(p.destroys, 1);
    // A modeless dialog that aborted while it was made answers no window.
    Probe modeless(7000, 0);
    modeless.abortOnCreate = true;
    EXPECT_EQ(modeless.Run(), 0);
}

TEST_F(DialogBase, BothHelpButtonsAskHelpOnTheIdAndNeverReachOnControl) {
    // 900 and 5400 are the two help buttons, and each asks for help on the dialog's id, 7000. The
    // check box 11 is the control that reaches OnControl; Cancel ends the run without being
    // recorded there either.
    Script(7000, "click 900\nclick 5400\nclick 11\nclick 2\n");
    Probe p;
    p.Run();
    EXPECT_EQ(hostsvc::HelpRequests(), (std::vector<int32_t>{7000, 7000}));
    EXPECT_EQ(p.controlIds, (std::vector<int16_t>{11}));
}

TEST_F(DialogBase, TheCloseBoxIsIgnoredWhileASubDialogIsUpAndWorksAfter) {
    // A sub-dialog that queues the parent's close box before its own OK.
    class Sub : public controls::Dialog {
    public:
        // The parent is passed twice: as the dialog object the base needs, and as the window id
        // that UserClose needs.
        Sub(Dialog* parent, toolkit::WindowId parentWindow) : Dialog(7001, 1, parent, OnDialogTag{}), parent_(parentWindow) {}
        void OnCreate() override {
            toolkit::UserClose(parent_);
            toolkit::UserClick(Window(), 1);
        }
        toolkit::WindowId parent_;
    };
    class Parent : public Probe {
    public:
        void OnControl(toolkit::EventMessage& m) override {
            if (m.Id() != 12) return;
            Sub sub(this, Window());
            sub.Run();
            // Taken right after the sub-dialog ends, before the parent's script goes on to its own
            // close, so it shows that the queued close was dropped and not merely delayed.
            stillOpenAfterSub = toolkit::WindowExists(Window());
        }
        bool stillOpenAfterSub = false;
    };
    // The sub-dialog gets a run without actions, since its OnCreate already queues the OK that
    // ends it.
    Script(7001, "");
    // The second close arrives with no sub-dialog up and must end the parent; otherwise the script
    // would run out with the dialog open, which counts as a script failure.
    Script(7000, "click 12\nclose\n");
    Parent p;
    p.Run();
    EXPECT_TRUE(p.stillOpenAfterSub);
    EXPECT_EQ(p.destroys, 1);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(toolkit::ScriptFailures().empty()) << toolkit::ScriptFailures().front();
}

TEST_F(DialogBase, AWindowParentKnowsADialogIsUpWhileItRuns) {
    // Declared before the dialog, so the parent window is destroyed after it.
    std::unique_ptr<toolkit::WindowBase> top(new toolkit::WindowBase(nullptr, nullptr));
    ASSERT_NE(top->GetXvtWindow(), 0);
    struct OnWindow : controls::Dialog {
        explicit OnWindow(toolkit::WindowBase* parent) : Dialog(7000, 1, parent), parent_(parent) {}
        // Read while the dialog is being made, which is inside Run. The starting value -1 tells a
        // flag that was 0 from an OnCreate that did not run.
        void OnCreate() override { openWhileUp = parent_->Record()->dialogOpen; }
        toolkit::WindowBase* parent_;
        int16_t openWhileUp = -1;
    };
    Script(7000, "click 1\n");
    OnWindow d(top.get());
    d.Run();
    EXPECT_EQ(d.openWhileUp, 1);
    EXPECT_EQ(top->Record()->dialogOpen, 0);
    EXPECT_EQ(d.Result(), 1);
}

TEST_F(DialogBase, AnUnknownTemplateShowsMessage7131WithTheIdAndPairsTheBusyState) {
    // No template was written for 7999, so there is neither a window nor a record.
    Probe p(7999);
    EXPECT_EQ(p.Run(), 0);
    EXPECT_EQ(p.Result(), 0);
    EXPECT_EQ(p.Window(), 0);
    EXPECT_FALSE(p.HasRecord());
    ASSERT_EQ(MessageIds(), (std::vector<int32_t>{7131}));
    EXPECT_NE(messages_.messages[0].text.find("7999"), std::string::npos);
    // The busy state is entered even when the template is missing, so the failing path has to
    // leave it as well.
    EXPECT_EQ(hostsvc::BusyEnterCount(), 1);
    EXPECT_EQ(hostsvc::BusyLeaveCount(), 1);
    // Without a record there is nowhere to store a result, so ending the dialog changes nothing
    // and Result stays 0.
    p.EndDialog(1);
    EXPECT_EQ(p.Result(), 0);
}

TEST_F(DialogBase, ADialogDeletedWithItsWindowOpenRunsOnDestroyOnce) {
    // Static so that the local class can reach it and the count can be read after the object is
    // gone.
    static int destroyed = 0;
    struct Counted : Probe {
        Counted() : Probe(7000, 0) {}
        void OnDestroy() override { ++destroyed; }
    };
    auto* p = new Counted;
    const toolkit::WindowId w = p->Run();
    ASSERT_TRUE(toolkit::WindowExists(w));
    // Deleting through the base pointer relies on a virtual destructor. The derived OnDestroy must
    // still run, and only once although both the window and the object go away.
    delete static_cast<controls::Dialog*>(p);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(toolkit::WindowExists(w));
}

TEST_F(DialogBase, AScriptThatEndsWithItsDialogOpenFailsAndClosesIt) {
    // Clicking the check box does not end the dialog, so the script runs out with it open. The
    // dialog is then closed, which runs OnDestroy, and the failure names its id.
    Script(7000, "click 11\n");
    Probe p;
    p.Run();
    EXPECT_EQ(p.destroys, 1);
    ASSERT_EQ(toolkit::ScriptFailures().size(), 1u);
    EXPECT_NE(toolkit::ScriptFailures()[0].find("dialog 7000"), std::string::npos);
}

TEST_F(DialogBase, ActingOnAMissingOrDisabledControlFailsWithDialogAndControl) {
    struct Disabling : Probe {
        void OnCreate() override { EnableControl(11, 0); }
    };
    // 77 is not in the template, while 11 exists but was disabled in OnCreate, before the script
    // acts.
    for (const char* action : {"click 77\n", "click 11\n"}) {
        // Clears the previous pass's failure too, as the count of one below requires. That count
        // also means the failed click is not followed by a second entry for the dialog still being
        // open.
        toolkit::ClearDialogScripts();
        Script(7000, action);
        Disabling p;
        p.Run();
        ASSERT_EQ(toolkit::ScriptFailures().size(), 1u) << action;
        EXPECT_NE(toolkit::ScriptFailures()[0].find("dialog 7000: control "), std::string::npos);
    }
}

TEST_F(DialogBase, SendEventReachesOnControlAtOnceAndIsDroppedWithoutARecord) {
    // Modeless, so the record still exists after Run returns and the event can be sent from here.
    Probe p(7000, 0);
    p.Run();
    toolkit::EventMessage m(8000, nullptr, 4);
    p.SendEvent(&m);
    // The id is already recorded when SendEvent returns, with no event loop in between. 8000 is no
    // control of the template, so the id is not checked against it.
    EXPECT_EQ(p.controlIds, (std::vector<int16_t>{8000}));
    Probe failed(7999);
    failed.Run();
    failed.SendEvent(&m);
    EXPECT_TRUE(failed.controlIds.empty());
}

}  // namespace

namespace {

TEST(DialogTemplates, ABadFileIsReportedWithNameAndLine) {
    // Each text has one fault, and the expected message starts with the line it is on: "knob" in
    // the second line gives "7131.txt:2: unknown control kind 'knob'". The third text fails
    // because its right edge, 200, passes the dialog's width of 100.
    const struct {
        const char* text;
        const char* says;
    } cases[] = {
        {"ITEM 1 push 0 0 10 10 - 0 \"x\"\n", ":1: ITEM before the DIALOG line"},
        {"DIALOG 100 100 \"t\"\nITEM 1 knob 0 0 10 10 - 0 \"x\"\n", ":2: unknown control kind 'knob'"},
        {"DIALOG 100 100 \"t\"\nITEM 1 push 0 0 200 10 - 0 \"x\"\n", ":2: the rectangle"},
        {"DIALOG 100 100 \"t\"\nITEM 1 push 0 0 10 10 - 0 \"x\"\nITEM 1 push 0 0 10 10 - 0 \"y\"\n", ":3: control id 1"},
        {"DIALOG 100 100 \"t\n", ":1: a quote"},
        {"DIALOG 100 100 \"t\"\n", ":1: no items"},
        {"DIALOG 100 100 \"t\"\nITEM 1 push 0 0 10 10 - 0 #x\n", ":2: bad string id"},
    };
    for (const auto& c : cases) {
        std::string error;
        // The template pointer may be null here, since each of these texts fails to parse.
        EXPECT_FALSE(toolkit::ParseDialogTemplate(c.text, "7131.txt", nullptr, &error)) << c.text;
        EXPECT_NE(error.find(std::string("7131.txt") + c.says), std::string::npos) << error;
    }
    toolkit::DialogTemplate t;
    std::string error;
    ASSERT_TRUE(toolkit::ParseDialogTemplate(support::kPlainTemplate, "plain", &t, &error)) << error;
    EXPECT_EQ(t.items.size(), 9u);
    EXPECT_EQ(t.Find(10)->kind, toolkit::ControlKind::Edit);
    // Item 10 carries the flags "gt", and the g marks the start of a group.
    EXPECT_TRUE(t.Find(10)->group);
}

}  // namespace

namespace {

TEST(ActiveWindowEvents, AnEventReachesTheReceiverAndIsDescribedByItsBytes) {
    // Static so that the lambda can use it without a capture.
    static std::string seen;
    controls::SetActiveWindowEventReceiver([](toolkit::EventMessage& m) { seen = controls::DescribeEvent(m); });
    const uint8_t data[] = {3, 0};
    toolkit::EventMessage m(1001, data, sizeof data);
    controls::SendEventToActive(m);
    // The id is written in decimal, then each data byte as two hex digits in memory order.
    EXPECT_EQ(seen, "event 1001 03 00");
    // The receiver is global, so it must be removed before the test ends. Clearing the text
    // afterwards lets the empty result prove that the second event was dropped.
    controls::SetActiveWindowEventReceiver(nullptr);
    seen.clear();
    controls::SendEventToActive(m);
    EXPECT_EQ(seen, "");
}

}  // namespace
