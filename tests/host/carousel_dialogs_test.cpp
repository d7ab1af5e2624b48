// The carousel's go-to and save-all dialogs by the scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "controls/dialog_fixture.h"
#include "dialogs/dialog_peek.h"
#include "host/carousel_dialogs.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/dialog_user.h"
#include "support/scratch_folder.h"

namespace {

class CarouselDialogsTest : public support::ShippedDialogTest {
protected:
    // The fixture owns the entries: the dialogs only read the list, and the go-to test checks that
    // all three are still in it after Run.
    void TearDown() override {
        entries_.ForEach(&host::CarouselEntryDestroy);
        ShippedDialogTest::TearDown();
    }
    // Going to the last entry before inserting appends, so the list keeps the order of the calls.
    void Add(const char* title) {
        host::CarouselEntryListIter it(entries_);
        it.Last();
        it.InsertAfter(host::CarouselEntryCreate("file", title));
    }
    host::CarouselEntryList entries_;
};

TEST_F(CarouselDialogsTest, GoToPicksATitle) {
    Add("1:First");
    Add("2:Second");
    Add("3:Third");
    // Made before Run, because the dialog's controls can be looked at only while it is up.
    support::DialogPeek peek({100});
    Script(7169, "select 100 2\nclick 1\n");
    host::GoToChartDialog d(nullptr, entries_, 1);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    // The dialog was opened with 1, so a choice of 2 can only come from the scripted selection.
    EXPECT_EQ(d.choice(), 2);
    EXPECT_EQ(peek.lines[0], (std::vector<std::string>{"1:First", "2:Second", "3:Third"}));
    EXPECT_EQ(entries_.Count(), 3);
}

TEST_F(CarouselDialogsTest, PrefixFilteredWithABeep) {
    support::ScratchFolder dir;
    Script(7201, "focus 201\ntype 201 \"a.b:c\"\nfocus 1\nclick 1\n");
    host::CarouselSaveAllDialog d(nullptr, dir.Path(), "chart");
    // The prefix given at the start is replaced by the typed one, not added to: "chart" and then
    // "a.b:c" end as "abc".
    EXPECT_EQ(d.Prefix(), "chart");
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_EQ(d.Prefix(), "abc");
    EXPECT_EQ(d.Directory(), dir.Path() + "/");
    EXPECT_NE(std::find(hostsvc::TraceLines().begin(), hostsvc::TraceLines().end(), "beep"), hostsvc::TraceLines().end());
}

TEST_F(CarouselDialogsTest, ExistingNamesAskFirstAndLongDirectoriesAreCut) {
    support::ScratchFolder dir;
    std::ofstream(dir.File("P3.cht")) << "x";
    hostsvc::RecordingMessageHandler messages;
    messages.answer = 1;  // go back
    hostsvc::ScopedMessageHandler scope(messages);
    std::string deep = dir.Path() + "/" + std::string(60, 'd') + "/charts";
    // The first click meets the existing P3.cht and the answer 1 returns to the dialog, so a
    // second click is needed to leave it. Without that question Result() would be 1.
    Script(7201, "type 201 \"P\"\nclick 1\nclick 2\n");
    host::CarouselSaveAllDialog d(nullptr, dir.Path(), "P");
    d.Run();
    EXPECT_EQ(d.Result(), 0);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].id, 7143);

    // A new peek is made for the second dialog, whose long directory should lose its middle but
    // keep its last folder.
    support::DialogPeek peek({200});
    Script(7201, "click 2\n");
    host::CarouselSaveAllDialog e(nullptr, deep, "P");
    e.Run();
    ASSERT_TRUE(peek.taken);
    EXPECT_EQ(peek.texts[0].substr(0, 4), "/...");
    EXPECT_NE(peek.texts[0].find("/charts"), std::string::npos);
}

}  // namespace
