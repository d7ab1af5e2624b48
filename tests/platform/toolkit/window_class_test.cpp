// Window classes in the window model: messages of the toolkit's events, window words, focus with
// the window that lost it, the capture, the dialog walks, and template items of a class.
#include <gtest/gtest.h>

#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_class.h"
#include "support/scratch_folder.h"

namespace {

using namespace toolkit;

struct Sent {
    WindowId window;
    uint16_t message;
    int32_t wParam, lParam;
};
std::vector<Sent> sent;

int32_t Probe(WindowId w, uint16_t m, int32_t wp, int32_t lp) {
    sent.push_back({w, m, wp, lp});
    return m == WM_USER ? 42 : 1;
}

class WindowClassModel : public ::testing::Test {
protected:
    void SetUp() override {
        ResetWindowModel();
        ClearWindowClasses();
        sent.clear();
        ASSERT_TRUE(RegisterWindowClass({"Probe", CS_HREDRAW, 8, &Probe}));
        WindowInit init;
        init.type = WindowType::Document;
        init.rect = {100, 50, 400, 250};
        parent_ = CreateWindow(init);
    }
    void TearDown() override {
        ResetWindowModel();
        ClearWindowClasses();
        SetDialogTemplateFolder("");
    }
    std::vector<uint16_t> Messages(WindowId w) const {
        std::vector<uint16_t> m;
        for (const Sent& s : sent)
            if (s.window == w) m.push_back(s.message);
        return m;
    }
    WindowId parent_ = 0;
};

TEST_F(WindowClassModel, RegistrationAndCreation) {
    EXPECT_FALSE(RegisterWindowClass({"Probe", 0, 0, &Probe}));   // taken
    EXPECT_FALSE(RegisterWindowClass({"", 0, 0, &Probe}));
    EXPECT_FALSE(RegisterWindowClass({"Other", 0, 0, nullptr}));
    EXPECT_FALSE(RegisterWindowClass({"Other", 0, 300, &Probe}));
    const WindowId w = CreateClassWindow("Probe", WS_CHILD | WS_DISABLED | 0x1234, {10, 10, 60, 40}, parent_, 9);
    ASSERT_NE(w, 0);
    EXPECT_FALSE(FindWindow(w)->visible);  // a child without WS_VISIBLE starts hidden
    EXPECT_FALSE(FindWindow(w)->enabled);
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[0].message, WM_CREATE);
    EXPECT_EQ(sent[0].lParam, WS_CHILD | WS_DISABLED | 0x1234);
    EXPECT_EQ(sent[1].message, WM_SIZE);
    EXPECT_EQ(sent[1].lParam, MakeLParam(50, 30));
    EXPECT_EQ(GetControlId(w), 9);
    // Window words stay inside the extra bytes.
    SetWindowLong(w, 4, 0x11223344);
    EXPECT_EQ(GetWindowWord(w, 4), 0x3344);
    EXPECT_EQ(GetWindowWord(w, 6), 0x1122);
    SetWindowWord(w, 7, 5);
    EXPECT_EQ(GetWindowWord(w, 7), 0);
    EXPECT_EQ(GetWindowLong(w, -1), 0);
    // Toolkit events become messages: enable, size, paint, destroy.
    sent.clear();
    EnableWindow(w, true);
    MoveWindow(w, {0, 0, 80, 20});
    DispatchPendingEvents();
    DestroyWindow(w);
    // (the first paint, queued at creation, comes before the size)
    const std::vector<uint16_t> want = {WM_ENABLE, WM_PAINT, WM_SIZE, WM_DESTROY};
    EXPECT_EQ(Messages(w), want);
}

TEST_F(WindowClassModel, FocusCaptureAndCommands) {
    const WindowId a = CreateClassWindow("Probe", WS_VISIBLE, {10, 10, 60, 40}, parent_, 1);
    const WindowId b = CreateClassWindow("Probe", WS_VISIBLE, {100, 10, 150, 40}, parent_, 2);
    sent.clear();
    SetFocus(a);
    SetFocus(b);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].message, WM_KILLFOCUS);
    EXPECT_EQ(sent[1].wParam, b);
    EXPECT_EQ(sent[2].message, WM_SETFOCUS);
    EXPECT_EQ(sent[2].wParam, a);
    // While a window has the capture, the mouse over another goes to it in its own coordinates.
    SetCapture(a);
    sent.clear();
    UserMouse(b, WM_MOUSEMOVE, 5, 6);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].window, a);
    EXPECT_EQ(sent[0].lParam, MakeLParam(95, 6));
    ReleaseCapture();
    // A command to a window without a class arrives as a control notification.
    std::vector<Event> got;
    static std::vector<Event>* sink;
    sink = &got;
    FindWindow(parent_)->callback = [](WindowId, const Event& e, const RequestRec*) -> int32_t {
        sink->push_back(e);
        return 1;
    };
    SendMessage(parent_, WM_COMMAND, 77, a);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].type, E_CONTROL);
    EXPECT_EQ(got[0].data[0], 77);
    DestroyWindow(b);
    EXPECT_EQ(GetFocus(), 0);
}

TEST_F(WindowClassModel, TemplateItemsAndTheDialogWalks) {
    support::ScratchFolder folder;
    SetDialogTemplateFolder(folder.Path());
    folder.Write("7990.txt",
                 "DIALOG 200 100 \"W\"\n"
                 "ITEM 1 push 10 10 50 30 gt 0 \"OK\"\n"
                 "ITEM 10 Probe 10 40 30 60 gt 77 \"\"\n"
                 "ITEM 11 Probe 40 40 60 60 - 0 \"\"\n"
                 "ITEM 12 Probe 70 40 90 60 d 0 \"\"\n"
                 "ITEM 13 Probe 100 40 120 60 - 0 \"\"\n"
                 "ITEM 2 push 130 10 170 30 gt 0 \"Cancel\"\n");
    folder.Write("7991.txt", "DIALOG 200 100 \"W\"\nITEM 10 Missing 10 40 30 60 gt 0 \"\"\n");
    folder.Write("7992.txt", "DIALOG 200 100 \"W\"\nITEM 10 class 10 40 30 60 gt 0 \"\"\n");
    const auto proc = [](WindowId, const Event&, const RequestRec*) -> int32_t { return 0; };
    const WindowId d = CreateResDialog(WindowType::ModelessDialog, 7990, proc, nullptr, 0);
    ASSERT_NE(d, 0);
    const WindowId i10 = GetDlgItem(d, 10), i11 = GetDlgItem(d, 11), i13 = GetDlgItem(d, 13);
    EXPECT_TRUE(IsClassWindow(i10));
    EXPECT_EQ(GetWindowStyle(i10) & 0xFFFF, 77);
    EXPECT_FALSE(FindWindow(GetDlgItem(d, 12))->enabled);
    // The group 10..13 wraps and skips the disabled 12; the tab stops are 1, 10 and 2.
    EXPECT_EQ(GetNextDlgGroupItem(d, i11, false), i13);
    EXPECT_EQ(GetNextDlgGroupItem(d, i13, false), i10);
    EXPECT_EQ(GetNextDlgGroupItem(d, i10, true), i13);
    EXPECT_EQ(GetNextDlgTabItem(d, i11, false), GetDlgItem(d, 2));
    EXPECT_EQ(GetNextDlgTabItem(d, GetDlgItem(d, 2), false), GetDlgItem(d, 1));
    EXPECT_EQ(GetNextDlgTabItem(d, GetDlgItem(d, 1), true), GetDlgItem(d, 2));
    // The check of a class window is its set-check message.
    sent.clear();
    CheckBox(i11, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].message, kSetCheckMessage);
    // A dialog with an item of an unknown class, or a class item without its class, is not made.
    EXPECT_EQ(CreateResDialog(WindowType::ModelessDialog, 7991, proc, nullptr, 0), 0);
    EXPECT_EQ(CreateResDialog(WindowType::ModelessDialog, 7992, proc, nullptr, 0), 0);
}

TEST_F(WindowClassModel, BitmapFiles) {
    MonoBitmap b;
    std::string error;
    ASSERT_TRUE(ParsePbm("P1\n# two by two\n2 2\n1 0\n01\n", &b, &error)) << error;
    EXPECT_TRUE(b.Black(0, 0));
    EXPECT_TRUE(b.Black(1, 1));
    EXPECT_FALSE(b.Black(1, 0));
    EXPECT_FALSE(ParsePbm("P4\n2 2\n", &b, &error));
    EXPECT_FALSE(ParsePbm("P1\n0 2\n", &b, &error));
    EXPECT_FALSE(ParsePbm("P1\n2 2\n1 0 1\n", &b, &error));
    EXPECT_EQ(error, "too few pixels");
    EXPECT_FALSE(ParsePbm("P1\n2 1\n1 x\n", &b, &error));
    EXPECT_FALSE(ParsePbm("P1\n99999 1\n", &b, &error));
    SetBitmapFolder(std::string(CE_SOURCE_DIR) + "/resources/bitmaps");
    const int32_t h = LoadBitmap(7402);
    ASSERT_NE(h, 0);
    EXPECT_EQ(BitmapOf(h)->width, 15);
    DeleteBitmap(h);
    EXPECT_EQ(BitmapOf(h), nullptr);
    EXPECT_EQ(LoadBitmap(4242), 0);
    SetBitmapFolder("");
}

}  // namespace
