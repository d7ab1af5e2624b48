// The attribute palettes and the rotation palette on the shipped templates, run modeless by a
// script of user actions, with a recorder standing for the active chart window and the palette
// table of the chart windows.
#include <gtest/gtest.h>

#include <cstring>

#include "controls/axis_control.h"
#include "controls/active_window_events.h"
#include "controls/controls_lifecycle.h"
#include "controls/dialog_fixture.h"
#include "controls/pat_button.h"
#include "controls/window_painter.h"
#include "dialogs/palette_buttons.h"
#include "dialogs/palette_color_text.h"
#include "dialogs/palette_rotation.h"
#include "dialogs/palette_table.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/marker_table.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_class.h"

namespace {

// Drives the palettes as a user would and compares the events they send, written as text, with the
// expected bytes. The hooks are plain functions without a context argument, so these file-level
// pointers lead them to the running fixture's event list and palette table. A test opens a palette
// through the table, plays actions with Do, and drains the recorded events with Take. The pointers
// are set in SetUp before a palette opens and cleared in TearDown after the palettes have closed.
std::vector<std::string>* sent = nullptr;
dialogs::PaletteTable* table = nullptr;
// False plays the case of no active chart window: Record then drops what is sent. SetUp sets it
// back to true, so a test may leave it false.
bool activeWindow = true;

void Record(toolkit::EventMessage& m) {
    if (sent && activeWindow) sent->push_back(controls::DescribeEvent(m));
}
// The table has to learn of a closed palette to count it as not open. The null check covers calls
// made outside a running test.
void Closed(int16_t id) {
    if (table) table->MarkClosed(id);
}

// The nodes are static and reused by each test, so FreeFonts has nothing to release.
dialogs::FontListNodeRec fonts[2];
dialogs::FontListNodeRec* FontList(int16_t) { return &fonts[0]; }
void FreeFonts(dialogs::FontListNodeRec*) {}
bool HasPrinter() { return true; }

class Palettes : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        gfx::ResetSystem();
        toolkit::SetBitmapFolder(std::string(CE_SOURCE_DIR) + "/resources/bitmaps");
        controls::ControlsStartUp();
        sent = &events_;
        table = &table_;
        activeWindow = true;
        controls::SetActiveWindowEventReceiver(&Record);
        std::strcpy(fonts[0].face, "Arial");
        fonts[0].attribute = 0x22;
        // The second node's next is never assigned; static storage starts it as null, which ends
        // the list.
        fonts[0].next = &fonts[1];
        std::strcpy(fonts[1].face, "Courier");
        fonts[1].attribute = 0x31;
        dialogs::PaletteHost host;
        host.paletteClosed = &Closed;
        host.getFontList = &FontList;
        host.freeFontList = &FreeFonts;
        host.printerAvailable = &HasPrinter;
        dialogs::SetPaletteHost(host);
    }
    void TearDown() override {
        // Must come before table is cleared: palettes closing here report through Closed, which
        // ignores the report once the pointer is null.
        table_.CloseAll();
        table = nullptr;
        sent = nullptr;
        controls::SetActiveWindowEventReceiver(nullptr);
        dialogs::SetPaletteHost({});
        toolkit::SetBitmapFolder("");
        gfx::ResetSystem();
        ShippedDialogTest::TearDown();
    }
    // Opens the palette through the table; answers it.
    template <class P>
    P* Open(int16_t id, std::function<controls::Dialog*()> make) {
        // The cast gives null both when the table opened nothing and when the palette is of
        // another type, so tests check the pointer before they rely on it.
        auto* p = dynamic_cast<P*>(table_.Open(id, make));
        // Lets the posted work of opening, such as the first paint, finish before the test looks
        // at the palette.
        toolkit::DispatchPendingEvents();
        return p;
    }
    // Runs script actions ("click 103", "type 110 \"5\"", ...) in the palette.
    void Do(controls::Dialog* d, const std::string& lines) {
        std::string error;
        ASSERT_TRUE(toolkit::LoadDialogScript("DIALOG 1\n" + lines, &error)) << error;
        std::vector<toolkit::UserAction> actions;
        ASSERT_TRUE(toolkit::TakeScriptRun(1, &actions));
        for (const auto& a : actions) {
            // An empty string means the action was carried out; otherwise the text becomes part of
            // the failure output.
            ASSERT_EQ(toolkit::DoUserAction(d->Window(), a), "");
            // Runs after each action, so that the next one meets the state the previous one left,
            // such as a control just enabled.
            toolkit::DispatchPendingEvents();
        }
    }
    std::vector<std::string> Take() {
        // Swapping hands over the events and leaves the list empty, so each check sees only what
        // was sent since the last Take.
        std::vector<std::string> out;
        out.swap(events_);
        return out;
    }
    // The palette must have a control with this id, since the window found is used without a
    // check.
    bool Enabled(controls::Dialog* d, int16_t id) { return toolkit::FindWindow(toolkit::GetDlgItem(d->Window(), id))->enabled; }

    std::vector<std::string> events_;
    dialogs::PaletteTable table_;
};

using V = std::vector<std::string>;

TEST_F(Palettes, TwoAppliesSendOnceExceptTheMarkerPalette) {
    auto* fill = Open<dialogs::FillPatternPalette>(7101, [] { return new dialogs::FillPatternPalette(0); });
    ASSERT_NE(fill, nullptr);
    // Button ids are 100 plus the code, so 103 picks pattern 3. The second Apply finds nothing
    // changed since the first and sends nothing.
    Do(fill, "click 103\nclick 1\nclick 1");
    // Values are written as 16-bit words with the low byte first: 03 00 is 3.
    EXPECT_EQ(Take(), V{"event 1001 03 00"});
    auto* line = Open<dialogs::LineStylePalette>(7104, [] { return new dialogs::LineStylePalette(0); });
    Do(line, "click 102\nclick 111\nclick 1\nclick 1");
    EXPECT_EQ(Take(), V{"event 1002 02 00 01 00"});
    auto* label = Open<dialogs::BarLabelPalette>(7109, [] { return new dialogs::BarLabelPalette(0); });
    Do(label, "click 102\nclick 1\nclick 1");
    EXPECT_EQ(Take(), V{"event 1005 02 00"});
    auto* bar = Open<dialogs::BarStylePalette>(7106, [] { return new dialogs::BarStylePalette(1, 20); });
    Do(bar, "type 110 \"30\"\nclick 1\nclick 1");
    // The effect 1 comes from the constructor; 1e 00 is the typed depth 30.
    EXPECT_EQ(Take(), V{"event 1004 01 00 1e 00"});
    // Two values share the argument: the symbol 3 in the low word and the size 1 in the high word.
    auto* marker = Open<dialogs::MarkerPalette>(7105, [] { return new dialogs::MarkerPalette(3 | (1 << 16)); });
    Do(marker, "click 1\nclick 1");
    EXPECT_EQ(Take(), (V{"event 1003 03 00 01 00", "event 1003 03 00 01 00"}));
    // The Set operations take the value as applied: Apply at once sends nothing.
    fill->SetPattern(5);
    line->SetStyle(3);
    Do(fill, "click 1");
    Do(line, "click 1");
    EXPECT_TRUE(Take().empty());
    // A value outside the buttons is ignored: the palette keeps what it shows.
    fill->SetPattern(8);
    EXPECT_EQ(fill->Pattern(), 5);
}

TEST_F(Palettes, TheButtonsShowPicturesOfTheEnginesCodes) {
    auto* fill = Open<dialogs::FillPatternPalette>(7101, [] { return new dialogs::FillPatternPalette(0); });
    auto* marker = Open<dialogs::MarkerPalette>(7105, [] { return new dialogs::MarkerPalette(0); });
    auto* line = Open<dialogs::LineStylePalette>(7104, [] { return new dialogs::LineStylePalette(0); });
    // Reads back the picture a button drew as text, so a test can look for one telling attribute
    // instead of comparing pixels.
    const auto dump = [](controls::Dialog* d, int16_t id) {
        return gfx::DumpTree(controls::WindowPicturePath(toolkit::GetDlgItem(d->Window(), id)), {false});
    };
    EXPECT_NE(dump(fill, 100).find("SOLID"), std::string::npos);
    EXPECT_NE(dump(fill, 101).find("faces=off"), std::string::npos);  // hollow
    EXPECT_NE(dump(fill, 106).find("##"), std::string::npos);
    EXPECT_NE(dump(marker, 127).find("marker symbol: \".\""), std::string::npos) << dump(marker, 127);
    EXPECT_NE(dump(line, 102).find("...."), std::string::npos);
    EXPECT_NE(dump(line, 113).find("line weight: 7"), std::string::npos);
    // At least one repaint was counted, so the picture was really drawn and not merely prepared.
    EXPECT_GT(toolkit::FindWindow(toolkit::GetDlgItem(marker->Window(), 100))->picture.updates, 0);
}

// The template has a button for every row of the marker table, and each shows its row's symbol.
TEST_F(Palettes, EveryMarkerSymbolHasItsButton) {
    auto* marker = Open<dialogs::MarkerPalette>(7105, [] { return new dialogs::MarkerPalette(0); });
    for (int32_t code = 0; code < gfx::kMarkerSymbolCount; ++code) {
        const auto id = static_cast<int16_t>(100 + code);
        ASSERT_NE(toolkit::GetDlgItem(marker->Window(), id), 0) << "no button for symbol " << code;
        std::string quoted = "marker symbol: \"";
        // The dump writes a backslash inside quotes as two, so the expected text has to double it
        // as well.
        for (char c : gfx::kMarkerSymbols[code].name) quoted += std::string(c == '\\' ? "\\" : "") + c;
        const std::string dump =
            gfx::DumpTree(controls::WindowPicturePath(toolkit::GetDlgItem(marker->Window(), id)), {false});
        EXPECT_NE(dump.find(quoted + "\""), std::string::npos) << code << "\n" << dump;
    }
    // The id just past the last symbol must be absent, which also catches a template with more
    // buttons than table rows.
    EXPECT_EQ(toolkit::GetDlgItem(marker->Window(), static_cast<int16_t>(100 + gfx::kMarkerSymbolCount)), 0);
}

TEST_F(Palettes, MarkerSwitches) {
    auto* marker = Open<dialogs::MarkerPalette>(7105, [] { return new dialogs::MarkerPalette(27 | (2 << 16)); });
    EXPECT_FALSE(Enabled(marker, 130));  // symbol 27 has no size
    // With 150 clicked the symbol is left out of Apply, and symbol 27 has no size to send, so no
    // event remains.
    Do(marker, "click 150\nclick 1");
    EXPECT_TRUE(Take().empty());
    Do(marker, "click 126\nclick 132\nclick 1\nclick 140");
    // Symbol 126 was picked, but after 150 the symbol still goes out as ff ff, which is -1 in 16
    // bits; only the size 2 is carried. Button 140 sends the same values as event 1019.
    EXPECT_EQ(Take(), (V{"event 1003 ff ff 02 00", "event 1019 ff ff 02 00"}));
    marker->SetSymbol(28);  // out of range: ignored
}

TEST_F(Palettes, BarDepthIsCheckedOnlyWithAnEffect) {
    auto* bar = Open<dialogs::BarStylePalette>(7106, [] { return new dialogs::BarStylePalette(1, 20); });
    Do(bar, "type 110 \"101\"\nclick 1");
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{7128});
    // Both ends of the range are accepted. As a 16-bit word -100 is ff9c, hence the bytes 9c ff,
    // and 100 is 64 00.
    Do(bar, "type 110 \"-100\"\nclick 1\ntype 110 \"100\"\nclick 1");
    EXPECT_EQ(Take(), (V{"event 1004 01 00 9c ff", "event 1004 01 00 64 00"}));
    Do(bar, "type 110 \"\"\nclick 1");
    // The ids add up over the whole test, so 7128 from the first refusal is still in front. An
    // empty field has its own message.
    EXPECT_EQ(MessageIds(), (std::vector<int32_t>{7128, 7171}));
    Do(bar, "click 100");
    // Effect 0 makes the depth meaningless, so its field is disabled and Apply no longer checks
    // it.
    EXPECT_FALSE(Enabled(bar, 110));
    Do(bar, "click 1");  // effect 0: the depth as it is (the empty field read 0), unchecked
    EXPECT_EQ(Take(), V{"event 1004 00 00 00 00"});
}

TEST_F(Palettes, ColourPalette) {
    dialogs::ColorTableRec colors;
    dialogs::ColorTableGetDefault(&colors);
    auto* c = Open<dialogs::ColorPalette>(7102, [&] { return new dialogs::ColorPalette(colors, 2, -1); });
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(Enabled(c, 100));
    EXPECT_FALSE(Enabled(c, 101));
    // Swatches 120 and 121 never enable the edit button.
    Do(c, "click 121");
    EXPECT_FALSE(Enabled(c, 142));
    Do(c, "click 120");
    EXPECT_FALSE(Enabled(c, 142));
    EXPECT_TRUE(Take().empty());  // a swatch sends nothing until Apply
    Do(c, "click 125");
    EXPECT_TRUE(Enabled(c, 142));
    Do(c, "click 1");
    // Swatch ids start at 120, so 125 is colour 5. The second word is the -1 given at opening,
    // still untouched.
    EXPECT_EQ(Take(), V{"event 1006 05 00 ff ff"});
    Do(c, "click 140");
    EXPECT_EQ(Take(), V{"event 1007"});
    // The swatch shows its colour of the table, in the Windows byte order.
    const toolkit::WindowId swatch = toolkit::GetDlgItem(c->Window(), 122);
    // The value is 0x00BBGGRR with red in the lowest byte, so 0xFF is pure red.
    EXPECT_EQ(static_cast<uint32_t>(toolkit::SendMessage(swatch, 1031, 0, 0)), 0x000000FFu);
    c->SetFaceColor(16);  // out of range: ignored
    // The answer is the control id of the swatch, not the colour number 5.
    EXPECT_EQ(c->FaceSwatch(), 125);
    // The control operations: colours in the engine's order; the style's own order (2 gives
    // hatch 2, 3 hatch 3), set without a repaint.
    controls::PatButtonControl item(c, 126);
    controls::PatButtonSetColor(item, 0x123456);
    // The bytes 12 34 56 come out reversed in the window's own order, while PatButtonGetColor
    // below turns them back.
    EXPECT_EQ(static_cast<uint32_t>(toolkit::SendMessage(item.Window(), 1031, 0, 0)), 0x563412u);
    EXPECT_EQ(controls::PatButtonGetColor(item), 0x123456u);
    // Setting the colour may have a repaint pending; it must be done before the count is taken, or
    // it would be blamed on the style changes.
    toolkit::DispatchPendingEvents();
    const int32_t paints = toolkit::FindWindow(item.Window())->picture.updates;
    // Each entry is a choice and the pattern expected after it. 0 reads back as 65535, 7 gives 5,
    // and 8 after it still reads 5.
    for (const auto& [choice, pattern] : std::vector<std::pair<int16_t, int32_t>>{{2, 2}, {3, 3}, {0, 65535}, {7, 5}, {8, 5}}) {
        controls::PatButtonSetStyle(item, choice);
        EXPECT_EQ(toolkit::SendMessage(item.Window(), 1032, 0, 0), pattern) << choice;
    }
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(toolkit::FindWindow(item.Window())->picture.updates, paints);
}

TEST_F(Palettes, Interpolation) {
    auto* p = Open<dialogs::InterpolationPalette>(7107, [] { return new dialogs::InterpolationPalette(1 | (0 << 16)); });
    ASSERT_NE(p, nullptr);
    Do(p, "select 111 2\nclick 103\nclick 1");
    // The choice is made up from two controls: button 103 together with position 2 of list 111
    // gives 7.
    EXPECT_EQ(p->Choice(), 7);
    EXPECT_EQ(Take(), V{"event 1012 07 00 00 00"});
    Do(p, "click 120");
    EXPECT_EQ(Take(), V{"event 1013 07 00 00 00"});  // sent although nothing changed
    Do(p, "click 100\nclick 1");
    EXPECT_FALSE(Enabled(p, 130));
    // The second word turns from 0 to 1 by itself when choice 0 is taken, and 130 is disabled so
    // the user cannot change it.
    EXPECT_EQ(Take(), V{"event 1012 00 00 01 00"});  // choice 0 shows its markers
}

TEST_F(Palettes, TextPalette) {
    // The attribute 0x22 is in the low word of the second argument and the size 10 in the high
    // word.
    auto* t = Open<dialogs::FontPalette>(7108, [] { return new dialogs::FontPalette("Arial", 0x22 | (10 << 16), 0); });
    ASSERT_NE(t, nullptr);
    for (const char* size : {"3", "0", ""}) {
        Do(t, std::string("type 101 \"") + size + "\"\nclick 1");
        // Messages pile up over the loop, so only the newest one tells about this size.
        EXPECT_EQ(MessageIds().back(), 7134) << size;
    }
    EXPECT_TRUE(Take().empty());
    // 99 and 4 are accepted, and 3 was refused above, so 4 is the smallest size. The unlisted face
    // is sent too instead of being refused.
    Do(t, "type 101 \"99\"\nclick 1\ntype 101 \"4\"\ntype 100 \"Nowhere Sans\"\nclick 1");
    const V got = Take();
    ASSERT_EQ(got.size(), 2u);
    // 4e 6f 77 68 are the character codes of Nowh, the start of the typed face; the prefix and
    // these four bytes make 22 characters.
    EXPECT_EQ(got[1].substr(0, 22), "event 1009 4e 6f 77 68");
    EXPECT_EQ(got[1].substr(got[1].size() - 11), "00 00 04 00");  // attribute 0, size 4
    // A face of 32 characters is cut to 31 and terminated.
    Do(t, "type 100 \"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef\"\nclick 1");
    EXPECT_EQ(std::strlen(t->FaceName()), 31u);
    // Discards the event of the long face, so the next check sees only what the font switch sends.
    Take();
    // Switching printer fonts keeps the typed face and sends only 1020.
    Do(t, "type 100 \"Courier\"\nclick 110");
    EXPECT_EQ(Take(), V{"event 1020 01 00"});
    EXPECT_EQ(toolkit::GetWindowTitle(toolkit::GetDlgItem(t->Window(), 100)), "Courier");
    activeWindow = false;  // no active chart window: nothing reaches it
    Do(t, "click 1");
    EXPECT_TRUE(Take().empty());
}

// Cancels its own creation while the flag is set. It keeps a pointer to the test's flag, so the
// same factory can fail on one Open and succeed on the next; the flag must outlive the palette.
class AbortingPalette : public dialogs::FillPatternPalette {
public:
    explicit AbortingPalette(bool* abort) : FillPatternPalette(0), abort_(abort) {}
    void OnCreate() override {
        if (*abort_) Abort();
    }
    bool* abort_;
};

TEST_F(Palettes, APaletteThatAbortedOpensAgain) {
    bool abort = true;
    EXPECT_EQ(table_.Open(7101, [&] { return new AbortingPalette(&abort); }), nullptr);
    // The table keeps an entry for the id after the failed attempt, but it must not count as open,
    // or the next Open would find a palette that does not exist.
    EXPECT_EQ(table_.Find(7101)->open, 0);
    abort = false;
    controls::Dialog* again = table_.Open(7101, [&] { return new AbortingPalette(&abort); });
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(table_.Find(7101)->open, 1);
    // Opened again while open: the same palette comes to the front.
    EXPECT_EQ(table_.Open(7101, [&] { return new AbortingPalette(&abort); }), again);
    Do(again, "click 2");
    EXPECT_EQ(table_.Find(7101)->open, 0);
}

TEST_F(Palettes, RotationSteps) {
    auto* r = Open<dialogs::RotationDialog>(
        7100, [] { return new dialogs::RotationDialog(0, 0, 0, gfx::IdentityMatrix(), 0); });
    ASSERT_NE(r, nullptr);
    ASSERT_NE(r->AxisControl(), 0);
    // Each click turns by 5 degrees, so six clicks make 30.
    Do(r, "click 110\nclick 110\nclick 110\nclick 110\nclick 110\nclick 110");
    EXPECT_EQ(r->XAngle(), 30);
    EXPECT_EQ(controls::AxisControlGetB(r->AxisControl()), 30);
    Do(r, "click 113");
    // Angles stay within a full turn: 0 less 5 becomes 355.
    EXPECT_EQ(r->YAngle(), 355);
    // Undoes everything: Y goes from 355 through 360 to 0, and six steps back take X from 30 to 0.
    Do(r, "click 112\nclick 111\nclick 111\nclick 111\nclick 111\nclick 111\nclick 111\nclick 1");
    EXPECT_EQ(r->XAngle(), 0);
    EXPECT_TRUE(Take().empty());  // back where it started: nothing with spin mode 0
    Do(r, "click 110\nclick 1\nclick 1");
    V got = Take();
    ASSERT_EQ(got.size(), 1u);
    // Each byte takes three characters, a space and two digits, so the event carries 74 bytes.
    EXPECT_EQ(got[0].size(), std::string("event 1008").size() + 3 * 74);
    EXPECT_EQ(got[0].substr(0, 40), "event 1008 05 00 00 00 00 00 00 00 01 00");
    // With a spin mode other than 0 Apply sends even when the angles are unchanged, unlike the
    // double Apply above.
    r->SetSpinMode(1);
    Do(r, "click 1");
    EXPECT_EQ(Take().size(), 1u);
    // A new view from the chart window updates the cube; Reset sends no angles.
    r->SetView(135, 15, 0, gfx::ComputeRotationMatrix(15, 135, 0));
    EXPECT_EQ(controls::AxisControlGetA(r->AxisControl()), 135);
    EXPECT_EQ(r->XAngle(), 15);
    Do(r, "click 116");
    EXPECT_EQ(Take(), V{"event 1021"});
    // A step button held down repeats: at once, after 500 ms, then every 100 ms.
    const toolkit::WindowId plusY = toolkit::GetDlgItem(r->Window(), 112);
    toolkit::UserMouse(plusY, toolkit::WM_LBUTTONDOWN, 4, 4);
    // Steps fall at 0, 500, 600 and 700 ms. Four steps of 5 take Y from 135 to 155, which also
    // shows that Reset left the palette's own angle alone.
    toolkit::AdvanceTimerClock(700);
    toolkit::UserMouse(plusY, toolkit::WM_LBUTTONUP, 4, 4);
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(r->YAngle(), 155);
}

TEST_F(Palettes, RotationWithoutItsAxisControlAndFromNegativeAngles) {
    // A cut-down template with only Apply and one step button, so the palette has to work without
    // its axis control.
    Template(7991, "DIALOG 200 100 \"R\"\nITEM 1 push 10 10 60 30 gt 0 \"Apply\"\nITEM 111 push 70 10 120 30 t 0 \"-\"\n");
    class Bare : public dialogs::RotationDialog {
    public:
        Bare() : RotationDialog(-5, -10, 0, gfx::IdentityMatrix(), 0) {}
    };
    support::ScratchFolder& f = folder_;
    toolkit::SetDialogTemplateFolder(f.Path());
    // The palette loads template 7100, so the file written as 7991 must take that name before Run.
    std::rename((f.Path() + "/7991.txt").c_str(), (f.Path() + "/7100.txt").c_str());
    Bare r;
    ASSERT_NE(r.Run(), 0);
    EXPECT_EQ(r.AxisControl(), 0);
    Do(&r, "click 111");
    // X starts at -10, the second argument; one step back gives -15, which is brought into the
    // full turn as 345.
    EXPECT_EQ(r.XAngle(), 345);
}

}  // namespace
