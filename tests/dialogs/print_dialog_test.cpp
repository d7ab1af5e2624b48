// The print dialog (7191, 7193) by the scripted user: settings taken, Cancel restoring them all,
// the copies checks, the printer line, and the accessors the print callers read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/dialog_fixture.h"
#include "dialog_peek.h"
#include "dialogs/print_dialog.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/messages.h"
#include "platform/hostsvc/printing.h"
#include "platform/toolkit/dialog_user.h"

namespace {

// Exercises the print dialog against the settings that PrintSettings holds for the whole program.
// Run plays a script into a dialog that is gone when it returns, so the values asserted afterwards
// come from those settings, directly or through the PrintDlg accessors. A second Run in the same
// test therefore starts from what the first one left. The fixture resets the settings and the
// printing state before and after each test to keep tests independent.
class PrintDialogTest : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        dialogs::PrintSettings() = {};
        hostsvc::ResetPrinting();
    }
    // Resets in the reverse order of SetUp, so that changed settings do not leak into whatever
    // test runs next in this process.
    void TearDown() override {
        dialogs::PrintSettings() = {};
        hostsvc::ResetPrinting();
        ShippedDialogTest::TearDown();
    }
    // Variant 1 uses template 7193, other values 7191. Each script failure is turned into a test
    // failure here, so callers need not check for them.
    int16_t Run(int16_t variant, const std::string& script) {
        Script(variant == 1 ? 7193 : 7191, script);
        dialogs::PrintDialog d(nullptr, "Sales", variant);
        d.Run();
        for (const auto& f : toolkit::ScriptFailures()) ADD_FAILURE() << f;
        return d.Result();
    }
};

TEST_F(PrintDialogTest, ChoicesAreKeptAndReadByTheAccessors) {
    EXPECT_EQ(dialogs::PrintDlgCopies(), 1);  // 1 until set
    EXPECT_EQ(Run(1, "type 102 \"3\"\nfocus 101\nclick 111\nclick 113\nclick 116\nclick 1\n"), 1);
    EXPECT_EQ(dialogs::PrintDlgCopies(), 3);
    EXPECT_EQ(dialogs::PrintDlgUseDefaults(), 0);
    EXPECT_EQ(dialogs::PrintDlgOption111(), 1);
    EXPECT_EQ(dialogs::PrintDlgOption113(), 1);
    EXPECT_EQ(dialogs::PrintDlgOption114(), 0);
    EXPECT_EQ(dialogs::PrintDlgOption116(1), 1);
    EXPECT_EQ(dialogs::PrintDlgOption116(0), 0);
    // Starts with the choices of the first run still in place. Clicking 101 turns the defaults on,
    // and the accessor for 116 then answers 0 even for argument 1.
    EXPECT_EQ(Run(1, "click 114\nclick 101\nclick 1\n"), 1);
    EXPECT_EQ(dialogs::PrintDlgOption114(), 1);
    EXPECT_EQ(dialogs::PrintDlgUseDefaults(), 1);
    EXPECT_EQ(dialogs::PrintDlgOption116(1), 0);  // printed as shown
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(PrintDialogTest, CancelRestoresAllSixSettings) {
    // The values differ from what the script chooses, so a setting that Cancel forgot to restore
    // would show.
    dialogs::PrintSettings() = {4, 0, 1, 1, 1, 0};
    EXPECT_EQ(Run(1, "type 102 \"9\"\nclick 115\nclick 110\nclick 112\nclick 101\nclick 2\n"), 0);
    const dialogs::PrintDlgSettings& s = dialogs::PrintSettings();
    EXPECT_EQ(s.copies, 4);
    EXPECT_EQ(s.useDefaults, 0);
    EXPECT_EQ(s.whichCharts, 1);
    EXPECT_EQ(s.aspectChoice, 1);
    EXPECT_EQ(s.colorFirst, 1);
    EXPECT_EQ(s.colorSecond, 0);
}

// "00" reads as zero and gets the range message, while an empty field has a message of its own.
// The recorder is created anew for each case, so exactly one message is expected.
TEST_F(PrintDialogTest, CopiesOutOfRangeOrEmptyKeepTheDialogOpen) {
    struct Case {
        const char* typed;
        int32_t message;
    };
    for (const Case& k : {Case{"0", 7163}, Case{"", 7171}, Case{"00", 7163}}) {
        hostsvc::RecordingMessageHandler messages;
        hostsvc::ScopedMessageHandler scope(messages);
        EXPECT_EQ(Run(0, std::string("type 102 \"") + k.typed + "\"\nclick 1\nclick 2\n"), 0) << k.typed;
        ASSERT_EQ(messages.messages.size(), 1u) << k.typed;
        EXPECT_EQ(messages.messages[0].id, k.message);
    }
}

// "4x" is not cut down to 4: the whole entry is rejected and the 2 comes back. A leading plus is
// accepted, so "+5" gives 5. None of the three runs may raise a message, which the last loop
// checks.
TEST_F(PrintDialogTest, BadCharactersBeepAndPutTheNumberBack) {
    dialogs::PrintSettings().copies = 2;
    hostsvc::RecordingMessageHandler messages;
    hostsvc::ScopedMessageHandler scope(messages);
    // On OK: refused with a beep, the number put back; the second OK takes it.
    EXPECT_EQ(Run(0, "type 102 \"4x\"\nclick 1\nclick 1\n"), 1);
    EXPECT_EQ(dialogs::PrintDlgCopies(), 2);
    EXPECT_NE(std::find(hostsvc::TraceLines().begin(), hostsvc::TraceLines().end(), "beep"), hostsvc::TraceLines().end());
    // On leaving the field.
    EXPECT_EQ(Run(0, "focus 102\ntype 102 \"x\"\nfocus 101\nclick 1\n"), 1);
    EXPECT_EQ(dialogs::PrintDlgCopies(), 2);
    EXPECT_EQ(Run(0, "type 102 \"+5\"\nclick 1\n"), 1);
    EXPECT_EQ(dialogs::PrintDlgCopies(), 5);
    for (const auto& m : messages.messages) ADD_FAILURE() << m.id << " " << m.text;
}

TEST_F(PrintDialogTest, UseDefaultsDisablesTheGroupsAndThePrinterLineShowsThePrinter) {
    dialogs::PrintSettings().useDefaults = 1;
    support::DialogPeek peek({100, 101, 110, 111, 113, 116});
    Run(1, "click 120\nclick 2\n");
    ASSERT_TRUE(peek.taken);
    EXPECT_NE(peek.texts[0].find(hostsvc::PrinterDescription()), std::string::npos);
    // Box 101 shows the opposite of useDefaults: it is unchecked while the setting is 1.
    EXPECT_FALSE(peek.checked[1]);
    // A disabled group still shows its choice.
    EXPECT_TRUE(peek.checked[2]);
    EXPECT_FALSE(peek.enabled[2]);
    EXPECT_FALSE(peek.enabled[5]);
    EXPECT_EQ(hostsvc::PrintLog().back(), "setup");
}

}  // namespace
