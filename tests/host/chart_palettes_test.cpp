// The chart windows' palettes: one of each for the process, opened from the active window's
// values, refreshed when another window becomes active, and destroyed with the last window.
#include "host/chart_palettes_internal.h"

#include <string>

#include "chart_window_fixture.h"
#include "dialogs/palette_buttons.h"
#include "dialogs/palette_color_text.h"
#include "dialogs/palette_rotation.h"
#include "host/view_state_fields_internal.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/window_class.h"
#include "platform/toolkit/window_model.h"

namespace {

// Palettes belong to the process rather than to a window, so TearDown closes them before the base
// fixture's teardown; one left open would carry over into the next test. The tests open a palette
// through a window command, look it up by its id with host::OpenPalette, and then change the
// window's selection, activation or angles to see whether the same palette follows.
class ChartPalettesTest : public hosttest::ResourceChartWindowTest {
protected:
    void TearDown() override {
        host::CloseAllPalettes();
        ResourceChartWindowTest::TearDown();
    }
    // A control that cannot be found reads as disabled, so a true answer also proves that the
    // control exists.
    static bool ControlEnabled(controls::Dialog* d, int16_t id) {
        const toolkit::WindowState* s = toolkit::FindWindow(toolkit::GetDlgItem(d->Window(), id));
        return s && s->enabled;
    }
    // Makes a selection that carries a fill pattern and nothing else: the flags say which entries
    // of values count.
    static util::ViewStateRec Pattern(int16_t pattern) {
        util::ViewStateRec s;
        s.flags = host::kStateFillPattern;
        s.values[host::kFillPattern] = pattern;
        return s;
    }
};

TEST_F(ChartPalettesTest, ASecondOpeningBringsTheSamePaletteAndActivationRefreshesIt) {
    host::ChartWindow* a = Open(sources_[0], "A");
    host::ChartWindow* b = Open(sources_[1], "B");
    ASSERT_TRUE(a && b && a->View() && b->View());
    EXPECT_EQ(host::ActiveChartWindow(), b);
    // Shown before the palette exists, so the 3 it opens with must come from what the window kept
    // of its selection.
    b->ShowSelectionState(Pattern(3));
    b->OnCommand(3301);
    auto* palette = dynamic_cast<dialogs::FillPatternPalette*>(host::OpenPalette(7101));
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->Pattern(), 3);
    // With the chart window in front, the second opening brings the palette to the front.
    b->SetActive();
    toolkit::DispatchPendingEvents();
    // If the palette were still in front here, the later check that it is active would pass
    // without the command doing anything.
    ASSERT_NE(toolkit::ActiveWindow(), palette->Window());
    b->OnCommand(3301);
    EXPECT_EQ(host::OpenPalette(7101), palette);
    EXPECT_EQ(toolkit::ActiveWindow(), palette->Window());

    // An inactive window's selection is kept for when it becomes active.
    a->ShowSelectionState(Pattern(5));
    EXPECT_EQ(palette->Pattern(), 3);
    a->SetActive();
    EXPECT_EQ(host::ActiveChartWindow(), a);
    // The active window's title is marked with a leading "!", and the window that loses activation
    // loses the mark.
    EXPECT_EQ(toolkit::GetWindowTitle(a->GetXvtWindow()), "!A");
    EXPECT_EQ(toolkit::GetWindowTitle(b->GetXvtWindow()), "B");
    EXPECT_EQ(palette->Pattern(), 5);
    EXPECT_TRUE(ControlEnabled(palette, 1));
}

TEST_F(ChartPalettesTest, ASelectionWithoutColoursShowsNoBorderAndDisablesTheColourPalette) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    util::ViewStateRec s;
    s.flags = host::kStateFaceColor | host::kStateBorderColor;
    s.values[host::kFaceColor] = 4;
    s.values[host::kBorderColor] = 6;
    w->ShowSelectionState(s);
    w->OnCommand(3302);
    auto* colours = dynamic_cast<dialogs::ColorPalette*>(host::OpenPalette(7102));
    ASSERT_NE(colours, nullptr);
    EXPECT_NE(colours->BorderSwatch(), -1);
    EXPECT_TRUE(ControlEnabled(colours, 1));
    // Only the flag goes; the border value 6 stays in the record. The swatch must therefore become
    // -1 because of the flag, not because of the value.
    s.flags = host::kStateFaceColor;
    w->ShowSelectionState(s);
    EXPECT_EQ(colours->BorderSwatch(), -1);
    // With neither colour flag set the palette stays open, but its control 1 is disabled.
    s.flags = host::kStateFillPattern;
    w->ShowSelectionState(s);
    EXPECT_FALSE(ControlEnabled(colours, 1));
}

TEST_F(ChartPalettesTest, NoTextPaletteWithoutAViewAndTheLastWindowTakesEveryPalette) {
    const toolkit::WinRect rect{10, 10, 400, 300};
    // A window whose view is not made yet.
    auto* bare = new host::ChartWindow(0, 0, "Bare", nullptr, 0, rect, nullptr, nullptr);
    ASSERT_EQ(bare->View(), nullptr);
    bare->OpenFontPalette();
    EXPECT_EQ(host::OpenPalette(7108), nullptr);
    bare->Close();
    toolkit::DispatchPendingEvents();

    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    // Two palettes are opened so that closing the last window has more than one to take with it.
    w->OnCommand(3307);
    w->OnCommand(3301);
    EXPECT_NE(host::OpenPalette(7108), nullptr);
    ASSERT_NE(host::OpenPalette(7101), nullptr);
    // Closes the chart windows other than w; the cast passes over windows of other kinds. The
    // palettes must outlive these closings, because w is still there.
    for (toolkit::WindowId id : toolkit::ManagerWindowList())
        if (auto* chart = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(id)); chart && chart != w)
            chart->Close();
    ASSERT_EQ(host::ChartWindowCount(), 1);
    EXPECT_NE(host::OpenPalette(7101), nullptr);
    w->Close();
    // Closing a palette keeps its table entry: Find still answers it, with open at 0 and the
    // pointer null.
    for (int16_t id : dialogs::kPaletteIds) {
        const dialogs::PaletteEntry* e = host::ChartPaletteTable().Find(id);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->open, 0) << id;
        EXPECT_EQ(e->palette, nullptr) << id;
    }
}

}  // namespace

namespace {

TEST_F(ChartPalettesTest, TheOpenRotationDialogFollowsTheWindowsTurns) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    w->OnCommand(3308);
    auto* d = dynamic_cast<dialogs::RotationDialog*>(host::OpenPalette(7100));
    ASSERT_NE(d, nullptr);
    w->EnterRotationMode();
    w->Rotate(0, -5, 0);
    EXPECT_EQ(d->YAngle(), w->AngleY());
    // Leaving with 0 puts back the angles from before rotation mode, so the dialog has to turn
    // back by the 5 degrees as well.
    w->LeaveRotationMode(0);
    EXPECT_EQ(d->YAngle(), w->AngleY());
    w->ResetRotation();
    EXPECT_EQ(d->XAngle(), 15);
    EXPECT_EQ(d->YAngle(), 135);
    EXPECT_EQ(d->ZAngle(), 0);
}

TEST_F(ChartPalettesTest, AFamily1Subtype4ChartGoesOnToAnotherTypeOnlyAtAnswer5) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    ASSERT_GE(w->View()->CategoryCount(), 2);
    // Gives the window the type that the check and the question go by, while the chart underneath
    // stays the sample's bar chart. Its two or more categories matter: with a single one the
    // change is refused outright instead of asked about.
    w->UpdateMenus(1, 4);
    EXPECT_EQ(w->CheckTypeAllowed(), 1);
    messages_.answer = 1;
    EXPECT_EQ(w->ConfirmType(), 0);
    ASSERT_FALSE(messages_.messages.empty());
    EXPECT_EQ(messages_.messages.back().id, host::kQuestionConvertType);
    messages_.answer = host::kAnswerGoOn;
    EXPECT_EQ(w->ConfirmType(), 1);
    w->UpdateMenus(0, 0);
    // Cleared so that the empty list below proves that type 0, 0 goes on without a question.
    messages_.messages.clear();
    EXPECT_EQ(w->ConfirmType(), 1);
    EXPECT_TRUE(messages_.messages.empty());
}

}  // namespace
