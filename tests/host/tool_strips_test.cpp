// The chart window's tool strips (the tool bar and the rotation tool window) and the chart
// pictures' subclass procedure.
#include <sstream>

#include "chart_window_fixture.h"
#include "controls/bmp_button.h"
#include "host/chart_palettes_internal.h"
#include "host/chart_subclass_proc_internal.h"
#include "host/chart_tool_bar.h"
#include "host/rotation_tool_window.h"
#include "host/view_state_fields_internal.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/menus.h"
#include "platform/toolkit/model_dump_internal.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/native_window_procs_internal.h"
#include "platform/toolkit/window_class.h"
#include "platform/win/cursors.h"
#include "platform/win/window_procs.h"

namespace {

using hosttest::ResourceChartWindowTest;

constexpr size_t kBarDataSet = 0, kBar3dDataSet = 18;

class ToolStripsTest : public ResourceChartWindowTest {
protected:
    void TearDown() override {
        win::ClearWindowProcs();
        win::ResetCursors();
        host::ResetChartSubclassForTesting();
        ResourceChartWindowTest::TearDown();
    }
    // A chart window with the tag on the data set, its events delivered.
    host::ChartWindow* OpenTagged(size_t dataSet, const char* tag) {
        const toolkit::WinRect rect{10, 10, 1010, 610};
        auto* w = new host::ChartWindow(0, 0, "Tagged", sources_.at(dataSet).c_str(), 0, rect, tag, nullptr);
        toolkit::DispatchPendingEvents();
        return w;
    }
    static bool Enabled(toolkit::WindowId w) { return toolkit::FindWindow(w) && toolkit::FindWindow(w)->enabled; }
    static int16_t Bitmap(toolkit::WindowId w) { return toolkit::GetWindowWord(w, controls::kBmpWordId); }
    // A left-button press on the button, and its release.
    static void Press(toolkit::WindowId w) { toolkit::UserMouse(w, toolkit::WM_LBUTTONDOWN, 4, 4); }
    static void Release(toolkit::WindowId w) { toolkit::UserMouse(w, toolkit::WM_LBUTTONUP, 4, 4); }
    static void Click(toolkit::WindowId w) {
        if (toolkit::IsClassWindow(w)) {
            Press(w);
            Release(w);
        } else {
            toolkit::NotifyControl(w, 0, 0);
        }
        toolkit::DispatchPendingEvents();
    }
    // The window-model dump's lines of the strip's buttons, in creation order.
    static std::vector<std::string> ButtonLines(const toolkit::WindowBase& strip) {
        const std::string parent = " parent " + std::to_string(strip.GetXvtWindow()) + " ";
        std::vector<std::string> lines;
        std::istringstream in(toolkit::DumpWindowModel());
        for (std::string line; std::getline(in, line);)
            if (line.rfind("window ", 0) == 0 && line.find(parent) != std::string::npos)
                lines.push_back(line.substr(line.find(parent) + parent.size()));
        return lines;
    }
    // The dump's line of a button: rectangle, state and class.
    static std::string Line(int32_t left, int32_t top, int32_t width, int32_t height, bool enabled, bool bitmap,
                            const std::string& text = "") {
        std::ostringstream out;
        out << "(" << left << "," << top << ")-(" << left + width << "," << top + height << ") visible";
        if (!enabled) out << " disabled";
        if (bitmap) out << " class " << controls::kBmpButtonClass;
        out << " \"" << text << "\"";
        return out.str();
    }
};

TEST_F(ToolStripsTest, TheToolBarsButtonsAreLaidOutFromTheUnitAndTheTextHeight) {
    const toolkit::WinRect rect{10, 10, 1010, 610};
    auto* w = new host::ChartWindow(0, 0, "Fresh", sources_[kBarDataSet].c_str(), 0, rect, nullptr, nullptr);
    ASSERT_TRUE(w->ToolBar());
    host::ChartToolBar& bar = *w->ToolBar();
    ASSERT_EQ(bar.Complete(), 1);
    int32_t ascent = 0, descent = 0, leading = 0;
    bar.FontMetrics(&ascent, &descent, &leading);
    ASSERT_EQ(bar.TextHeight(), ascent + descent + leading);
    ASSERT_EQ(bar.Unit(), bar.TextWidth("H"));
    ASSERT_GT(bar.Unit(), 0);
    ASSERT_EQ(w->ToolBarHeight(), bar.TextHeight() + 16);
    // Made at (1, 1), the client width - 1 wide; the layout puts it at the top left.
    EXPECT_EQ(toolkit::GetWindowRect(bar.GetXvtWindow()), (toolkit::WinRect{1, 1, 1000, 1 + w->ToolBarHeight()}));

    const int32_t u = bar.Unit(), bh = bar.TextHeight() + 8, y = (w->ToolBarHeight() - bh) / 2;
    const std::string rotate = toolkit::ResStringText(host::kStringRotationMode);
    ASSERT_FALSE(rotate.empty());
    std::vector<std::string> expected;
    int32_t x = u;
    // Made in the field order: the palettes, orientation, rotation dialog, explode, line option,
    // rotation mode, output; laid out with the rotation dialog after the palettes.
    for (int i = 0; i < 8; ++i) expected.push_back(Line(x + i * (3 * u + 12), y, 3 * u + 12, bh, true, true));
    const int32_t dialogX = x + 8 * (3 * u + 12), toggleX = dialogX + 3 * u + 12 + u;
    const int32_t modeX = toggleX + 3 * (2 * u + 12) + u, modeWidth = bar.TextWidth(rotate) + u + 12;
    expected.push_back(Line(toggleX, y, 2 * u + 12, bh, false, true));
    expected.push_back(Line(dialogX, y, 3 * u + 12, bh, true, true));
    expected.push_back(Line(toggleX + (2 * u + 12), y, 2 * u + 12, bh, false, true));
    expected.push_back(Line(toggleX + 2 * (2 * u + 12), y, 2 * u + 12, bh, false, true));
    expected.push_back(Line(modeX, y, modeWidth, bh, false, false, rotate));
    expected.push_back(Line(modeX + modeWidth + u, y, 2 * u + 12, bh, false, true));  // no tag: no output
    EXPECT_EQ(ButtonLines(bar), expected);
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(toolkit::GetWindowRect(bar.GetXvtWindow()), (toolkit::WinRect{0, 0, 1000, w->ToolBarHeight()}));

    // The rotation tool window: buttons ascent + descent + 8 high; made keep, reset, restore,
    // output, the turns, the dialog; laid out dialog, turns, keep, reset, restore, output.
    w->EnterRotationMode();
    ASSERT_TRUE(w->RotationTools());
    const host::RotationToolWindow& tools = *w->RotationTools();
    ASSERT_EQ(tools.TextHeight(), ascent + descent);
    const int32_t rh = tools.TextHeight() + 8, ry = (w->ToolBarHeight() - rh) / 2;
    const std::string keep = toolkit::ResStringText(host::kStringKeep), reset = toolkit::ResStringText(host::kStringReset),
                      restore = toolkit::ResStringText(host::kStringRestore);
    const int32_t turnX = u + 3 * u + 12 + u, keepX = turnX + 6 * (2 * u + 12) + u;
    const int32_t keepW = bar.TextWidth(keep) + u + 12, resetX = keepX + keepW + u, resetW = bar.TextWidth(reset) + u + 12;
    const int32_t restoreX = resetX + resetW + u, restoreW = bar.TextWidth(restore) + u + 12;
    expected = {Line(keepX, ry, keepW, rh, true, false, keep), Line(resetX, ry, resetW, rh, true, false, reset),
                Line(restoreX, ry, restoreW, rh, true, false, restore),
                Line(restoreX + restoreW + u, ry, 2 * u + 12, rh, false, true)};
    for (int i = 0; i < 6; ++i) expected.push_back(Line(turnX + i * (2 * u + 12), ry, 2 * u + 12, rh, true, true));
    expected.push_back(Line(u, ry, 3 * u + 12, rh, true, true));
    EXPECT_EQ(ButtonLines(tools), expected);
}

TEST_F(ToolStripsTest, AFreshToolBarsTogglesAreDisabledUntilTheMenuStateEnablesThem) {
    const toolkit::WinRect rect{10, 10, 1010, 610};
    auto* w = new host::ChartWindow(0, 0, "Fresh", sources_[kBar3dDataSet].c_str(), 0, rect, nullptr, nullptr);
    ASSERT_TRUE(w->ToolBar());
    const host::ChartToolBar& bar = *w->ToolBar();
    for (int16_t id : {host::kToolOrientation, host::kToolExplode, host::kToolLineOption, host::kToolRotationMode})
        EXPECT_FALSE(Enabled(Button(bar, id))) << id;
    EXPECT_TRUE(Enabled(Button(bar, host::kToolFillPattern)));
    // Disabled toggles show their "not available" pictures.
    EXPECT_EQ(Bitmap(Button(bar, host::kToolOrientation)), 320);
    EXPECT_EQ(Bitmap(Button(bar, host::kToolExplode)), 321);
    EXPECT_EQ(Bitmap(Button(bar, host::kToolLineOption)), 342);

    // The 3-D bar chart loads: rotation mode is possible, the orientation of a 3-D chart is not.
    toolkit::DispatchPendingEvents();
    ASSERT_TRUE(w->View());
    ASSERT_EQ(w->Is3d(), 1);
    EXPECT_TRUE(Enabled(Button(bar, host::kToolRotationMode)));
    EXPECT_FALSE(Enabled(Button(bar, host::kToolOrientation)));
    EXPECT_EQ(Bitmap(Button(bar, host::kToolOrientation)), 320);
}

// Which of the tool bar's buttons a chart enables: rotation mode and the rotation dialog on 3-D
// charts only, orientation where the chart class can turn (a histogram is always upright, a pie
// and the 3-D charts have none), the palettes everywhere.
TEST_F(ToolStripsTest, TheToolBarEnablesTheButtonsThatApplyToItsChart) {
    struct Case {
        const char* name;
        size_t dataSet;
        bool rotation, orientation;
    };
    const Case cases[] = {
        {"bars", 0, false, true},     {"pie", 14, false, false},     {"histogram", 3, false, false},
        {"boxplot", 11, false, true}, {"3-D scatter", 17, true, false}, {"3-D bars", 18, true, false},
    };
    // The chart windows' menu bars come from the resources, which this test reads itself.
    ASSERT_GE(toolkit::LoadMenuResources(std::string(CE_SOURCE_DIR) + "/resources"), 1);
    for (const Case& c : cases) {
        host::ChartWindow* w = Open(sources_.at(c.dataSet));
        ASSERT_TRUE(w && w->View() && w->ToolBar()) << c.name;
        const host::ChartToolBar& bar = *w->ToolBar();
        EXPECT_EQ(Enabled(Button(bar, host::kToolRotationMode)), c.rotation) << c.name;
        EXPECT_EQ(Enabled(Button(bar, host::kToolRotationDialog)), c.rotation) << c.name;
        EXPECT_EQ(Enabled(Button(bar, host::kToolOrientation)), c.orientation) << c.name;
        EXPECT_EQ(toolkit::FindMenuItem(toolkit::FindWindow(w->GetXvtWindow())->menu, 3309)->enabled, c.orientation)
            << c.name;
        for (int16_t id = host::kToolFillPattern; id <= host::kToolFont; ++id)
            EXPECT_TRUE(Enabled(Button(bar, id))) << c.name << " " << id;
        EXPECT_TRUE(Enabled(Button(bar, host::kToolBarLabel))) << c.name;
        w->Close();
    }
}

TEST_F(ToolStripsTest, TheOutputButtonOfBothStripsFollowsTheTag) {
    struct Case {
        const char* tag;
        bool enabled;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"@3:Sales", true}}) {
        host::ChartWindow* w = OpenTagged(kBar3dDataSet, c.tag);
        ASSERT_TRUE(w->View() && w->ToolBar());
        w->EnterRotationMode();
        ASSERT_TRUE(w->RotationTools());
        EXPECT_EQ(w->RotationTools()->Complete(), 1);
        const toolkit::WindowId barOutput = Button(*w->ToolBar(), host::kToolOutput);
        const toolkit::WindowId toolsOutput = Button(*w->RotationTools(), host::kRotationToolOutput);
        EXPECT_EQ(Enabled(barOutput), c.enabled) << (c.tag ? c.tag : "no tag");
        EXPECT_EQ(Enabled(toolsOutput), c.enabled) << (c.tag ? c.tag : "no tag");
        EXPECT_EQ(Bitmap(toolsOutput), c.enabled ? 319 : 322);
        w->Close();
    }
}

TEST_F(ToolStripsTest, TheButtonsDriveTheWindowAndTheStripsTakeTurns) {
    host::ChartWindow* w = Open(sources_[kBar3dDataSet]);
    ASSERT_TRUE(w && w->View() && w->ToolBar() && w->Is3d());
    const toolkit::WindowId bar = w->ToolBar()->GetXvtWindow();
    const int16_t x = w->AngleX();

    // The rotation-mode push button: the rotation tool window takes the tool bar's place.
    Click(Button(*w->ToolBar(), host::kToolRotationMode));
    ASSERT_EQ(w->RotationMode(), 1);
    ASSERT_TRUE(w->RotationTools());
    const host::RotationToolWindow& tools = *w->RotationTools();
    EXPECT_FALSE(toolkit::FindWindow(bar)->visible);
    EXPECT_TRUE(toolkit::FindWindow(tools.GetXvtWindow())->visible);
    EXPECT_EQ(toolkit::GetWindowRect(tools.GetXvtWindow()), (toolkit::WinRect{0, 0, 992, w->ToolBarHeight()}));
    EXPECT_EQ(toolkit::GetWindowRect(w->View()->GetXvtWindow()).top, w->ToolBarHeight());

    // Turn about x by 5, then restore the view saved when the mode began.
    Click(Button(tools, host::kTurnXPlus));
    EXPECT_EQ(w->AngleX(), (x + 5) % 360);
    Click(Button(tools, host::kTurnXMinus));
    Click(Button(tools, host::kTurnXMinus));
    EXPECT_EQ(w->AngleX(), (x + 355) % 360);
    Click(Button(tools, host::kRotationToolRestore));
    EXPECT_EQ(w->RotationMode(), 0);
    EXPECT_EQ(w->AngleX(), x);
    EXPECT_TRUE(toolkit::FindWindow(bar)->visible);
    EXPECT_FALSE(toolkit::FindWindow(tools.GetXvtWindow())->visible);

    // Again, reset and keep: the standard view stays.
    Click(Button(*w->ToolBar(), host::kToolRotationMode));
    EXPECT_EQ(w->RotationTools(), &tools);  // made once
    Click(Button(tools, host::kRotationToolReset));
    Click(Button(tools, host::kRotationToolKeep));
    EXPECT_EQ(w->RotationMode(), 0);
    EXPECT_EQ(w->AngleX(), 15);
    EXPECT_EQ(w->AngleY(), 135);

    // Command 11030 hides the tool bar: the view takes the strip's place; again shows it.
    w->OnCommand(host::kCommandToolBar);
    EXPECT_FALSE(toolkit::FindWindow(bar)->visible);
    EXPECT_EQ(toolkit::GetWindowRect(w->View()->GetXvtWindow()).top, 0);
    w->OnCommand(host::kCommandToolBar);
    EXPECT_TRUE(toolkit::FindWindow(bar)->visible);
    EXPECT_EQ(toolkit::GetWindowRect(w->View()->GetXvtWindow()).top, w->ToolBarHeight());
}

TEST_F(ToolStripsTest, TheTogglesFollowTheSelectionAndShowTheirState) {
    host::ChartWindow* w = Open(sources_[kBarDataSet]);
    ASSERT_TRUE(w && w->View() && w->ToolBar());
    const host::ChartToolBar& bar = *w->ToolBar();
    const toolkit::WindowId orientation = Button(bar, host::kToolOrientation);
    const toolkit::WindowId explode = Button(bar, host::kToolExplode);
    const toolkit::WindowId line = Button(bar, host::kToolLineOption);
    // A selection that can be exploded (and is), turned on its side and given the line option.
    util::ViewStateRec state = w->ViewState();
    state.flags = host::kStateExplode | host::kStateOrientation;
    state.further[host::kExplodeValue] = 1;
    state.further[host::kOrientationEnable] = 1;
    state.further[host::kLineOptionEnable] = 1;
    state.further[host::kLineOptionCheck] = 1;
    w->ShowSelectionState(state);
    for (toolkit::WindowId b : {orientation, explode, line}) EXPECT_TRUE(Enabled(b));
    EXPECT_EQ(Bitmap(explode), 317);
    EXPECT_EQ(Bitmap(line), 341);
    EXPECT_EQ(Bitmap(orientation), 314 + w->Orientation());

    // Nothing to explode: the button is disabled and shows its "not available" picture.
    util::ViewStateRec none = state;
    none.flags = 0;
    none.further[host::kLineOptionEnable] = 0;
    w->ShowSelectionState(none);
    EXPECT_FALSE(Enabled(explode));
    EXPECT_EQ(Bitmap(explode), 321);
    EXPECT_FALSE(Enabled(line));
    EXPECT_TRUE(Enabled(orientation));  // left as it was without the orientation bit

    // The clicks switch the window's toggles; each button shows the new state.
    w->ShowSelectionState(state);
    const int16_t turned = w->Orientation() ? 0 : 1, lineOption = w->LineOption() ? 0 : 1;
    Click(orientation);
    EXPECT_EQ(w->Orientation(), turned);
    EXPECT_EQ(Bitmap(orientation), 314 + turned);
    Click(explode);
    EXPECT_EQ(w->Exploded(), 0);
    Click(line);
    EXPECT_EQ(w->LineOption(), lineOption);
    w->ToolBar()->ShowExplode(1);
    w->ToolBar()->EnableExplode(1);
    EXPECT_EQ(Bitmap(explode), 317);
    w->ToolBar()->ShowLineOption(0);
    w->ToolBar()->EnableLineOption(1);
    EXPECT_EQ(Bitmap(line), 340);

    Click(Button(bar, host::kToolFillPattern));
    EXPECT_NE(host::OpenPalette(7101), nullptr);
}

TEST_F(ToolStripsTest, HoldingATurnButtonTurnsByFiveDegreesAtEachRepeat) {
    host::ChartWindow* w = Open(sources_[kBar3dDataSet]);
    ASSERT_TRUE(w && w->View());
    w->EnterRotationMode();
    ASSERT_TRUE(w->RotationTools());
    const toolkit::WindowId turn = Button(*w->RotationTools(), host::kTurnYPlus);
    const int16_t y = w->AngleY();
    Press(turn);  // one turn at once
    EXPECT_EQ(w->AngleY(), (y + 5) % 360);
    toolkit::AdvanceTimerClock(499);
    EXPECT_EQ(w->AngleY(), (y + 5) % 360);
    toolkit::AdvanceTimerClock(1);  // the first repeat after 500 ms
    EXPECT_EQ(w->AngleY(), (y + 10) % 360);
    toolkit::AdvanceTimerClock(300);  // then every 100 ms
    EXPECT_EQ(w->AngleY(), (y + 25) % 360);
    Release(turn);
    toolkit::AdvanceTimerClock(1000);
    EXPECT_EQ(w->AngleY(), (y + 25) % 360);
}

TEST_F(ToolStripsTest, BothStripsPaintLightGrey) {
    host::ChartWindow* w = Open(sources_[kBar3dDataSet]);
    ASSERT_TRUE(w && w->View());
    w->EnterRotationMode();
    toolkit::DispatchPendingEvents();
    for (const toolkit::WindowBase* strip : {static_cast<toolkit::WindowBase*>(w->ToolBar()),
                                             static_cast<toolkit::WindowBase*>(w->RotationTools())}) {
        ASSERT_TRUE(strip);
        const toolkit::PictureBuffer& p = toolkit::FindWindow(strip->GetXvtWindow())->picture;
        ASSERT_GT(p.updates, 0);
        ASSERT_GT(p.width, 2);
        // The gap after the last button, in the middle of the strip's height.
        const size_t at = static_cast<size_t>(p.height / 2) * p.stride + static_cast<size_t>(p.width - 2) * 4;
        const uint32_t pixel = p.pixels[at] | (p.pixels[at + 1] << 8) | (p.pixels[at + 2] << 16);
        EXPECT_EQ(pixel, 0xC0C0C0u);
    }
}

// Every window of a chart window is painted: the window itself white within a grey outline
// (under the strip and the view), after any update.
TEST_F(ToolStripsTest, TheChartWindowPaintsItsClientRectangle) {
    host::ChartWindow* w = Open(sources_[kBarDataSet]);
    ASSERT_TRUE(w && w->View());
    toolkit::InvalidateWindow(w->GetXvtWindow());
    toolkit::DispatchPendingEvents();
    const toolkit::PictureBuffer& p = toolkit::FindWindow(w->GetXvtWindow())->picture;
    ASSERT_GT(p.updates, 0);
    const toolkit::WinRect client = toolkit::GetClientRect(w->GetXvtWindow());
    ASSERT_EQ(p.width, client.Width());
    ASSERT_EQ(p.height, client.Height());
    auto at = [&](int x, int y) {
        const size_t i = static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * 4;
        return static_cast<uint32_t>(p.pixels[i] | (p.pixels[i + 1] << 8) | (p.pixels[i + 2] << 16));
    };
    EXPECT_EQ(at(0, 0), 0x808080u);
    EXPECT_EQ(at(p.width - 1, p.height - 1), 0x808080u);
    EXPECT_EQ(at(p.width / 2, p.height / 2), 0xFFFFFFu);
}

TEST_F(ToolStripsTest, AStripWhoseButtonCannotBeMadeClosesAndTheWindowGoesOn) {
    toolkit::UnregisterWindowClass(controls::kBmpButtonClass);
    host::ChartWindow* w = Open(sources_[kBarDataSet]);
    controls::_INITBITMAPBUTTON();
    ASSERT_TRUE(w && w->ToolBar());
    EXPECT_EQ(w->ToolBar()->Complete(), 0);
    EXPECT_EQ(w->ToolBar()->GetXvtWindow(), 0);
    ASSERT_TRUE(w->View());
    EXPECT_EQ(w->View()->Family(), 0);
    w->ToggleOrientation();  // the window's operations need no strip
    w->OnSize(600, 400);
}

// The chart pictures' subclass procedure on plain toolkit windows.
int32_t g_cursorAtPaint = 0;
int32_t g_paints = 0;
int32_t RecordingCallback(toolkit::WindowId, const toolkit::Event& e, const toolkit::RequestRec*) {
    if (e.type == toolkit::E_UPDATE) {
        ++g_paints;
        g_cursorAtPaint = win::GetCursor();
    }
    return 1;
}

// Puts the toolkit's own procedure back while it paints, as the toolkit or the graphics layer may.
int32_t ReinstallingCallback(toolkit::WindowId w, const toolkit::Event& e, const toolkit::RequestRec* r) {
    if (e.type == toolkit::E_UPDATE) win::SubclassWindow(toolkit::NativeHandle(w), &toolkit::ToolkitWindowProc);
    return RecordingCallback(w, e, r);
}

win::WindowProc g_replaced = nullptr;
int32_t g_intruderCalls = 0;
int32_t Intruder(int32_t w, uint16_t m, uint16_t wp, int32_t lp) {
    ++g_intruderCalls;
    return win::CallWindowProc(g_replaced, w, m, wp, lp);
}

toolkit::WindowId Picture(toolkit::EventCallback callback) {
    toolkit::WindowInit init;
    init.type = toolkit::WindowType::Document;
    init.rect = {0, 0, 200, 100};
    init.callback = callback;
    return toolkit::CreateWindow(init);
}

void Paint(toolkit::WindowId w) {
    toolkit::InvalidateWindow(w);
    toolkit::DispatchPendingEvents();
}

TEST_F(ToolStripsTest, APicturePaintsUnderTheWaitCursor) {
    const toolkit::WindowId w = Picture(&RecordingCallback);
    toolkit::DispatchPendingEvents();
    host::WinSubclassChart(w);
    EXPECT_EQ(win::GetWindowProc(w), &host::CHARTWINSUBCLASSPROC);
    g_paints = 0;
    Paint(w);
    EXPECT_EQ(g_paints, 1);
    EXPECT_EQ(g_cursorAtPaint, win::IDC_WAIT);
    EXPECT_EQ(win::GetCursor(), win::IDC_ARROW);
    Paint(w);
    EXPECT_EQ(win::CursorLoads(), 1);  // loaded on first use only
    // Other messages pass without the wait cursor: a size reaches the window as its size.
    toolkit::MoveWindow(w, {0, 0, 300, 150});
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(toolkit::GetClientRect(w).right, 300);
    // The procedure goes with the window.
    toolkit::DestroyWindow(w);
    EXPECT_EQ(win::InstalledWindowProc(w), nullptr);
}

TEST_F(ToolStripsTest, AReplacedPictureProcedureIsBackAtTheNextMessage) {
    // Put back from inside: the own procedure reinstalls itself while it paints.
    const toolkit::WindowId inside = Picture(&ReinstallingCallback);
    toolkit::DispatchPendingEvents();
    host::WinSubclassChart(inside);
    g_paints = 0;
    Paint(inside);
    EXPECT_EQ(g_paints, 1);
    EXPECT_EQ(win::GetWindowProc(inside), &host::CHARTWINSUBCLASSPROC);

    // Replaced from outside by a procedure that calls on the one it replaced.
    const toolkit::WindowId outside = Picture(&RecordingCallback);
    toolkit::DispatchPendingEvents();
    host::WinSubclassChart(outside);
    g_replaced = win::SubclassWindow(outside, &Intruder);
    EXPECT_EQ(g_replaced, &host::CHARTWINSUBCLASSPROC);
    g_intruderCalls = 0;
    g_paints = 0;
    Paint(outside);
    EXPECT_EQ(g_intruderCalls, 1);
    EXPECT_EQ(g_paints, 1);
    EXPECT_EQ(win::GetWindowProc(outside), &host::CHARTWINSUBCLASSPROC);
    Paint(outside);
    EXPECT_EQ(g_intruderCalls, 1);
    EXPECT_EQ(g_paints, 2);
}

TEST_F(ToolStripsTest, TheChartViewSubclassesItsPictureOnceItHoldsAChart) {
    host::ChartWindow* w = Open(sources_[kBarDataSet]);
    ASSERT_TRUE(w && w->View());
    const toolkit::WindowId view = w->View()->GetXvtWindow();
    EXPECT_EQ(win::GetWindowProc(toolkit::NativeHandle(view)), &host::CHARTWINSUBCLASSPROC);
    EXPECT_EQ(win::CursorLoads(), 1);
    toolkit::InvalidateWindow(view);
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(win::CursorLoads(), 1);
    EXPECT_EQ(win::GetCursor(), win::IDC_ARROW);
}

}  // namespace
