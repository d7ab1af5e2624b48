// Each palette through the window path, as a user takes it: a part of the chart clicked in the
// view, the palette opened by its strip button, its choice clicked, Apply; the selected part
// then holds the chosen value, on every chart family where the palette applies.
#include <functional>
#include <string>
#include <vector>

#include "chart_window_fixture.h"
#include "controls/active_window_events.h"
#include "dialogs/palette_color_text.h"
#include "host/chart_tool_bar.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/window_class.h"
#include "scene/chart_element_internal.h"

namespace {

using Verb = toolkit::UserAction::Verb;

// Short forms for the tables below: a click needs only the control's number, typing also the text
// that goes into it.
toolkit::UserAction Click(int16_t control) { return {Verb::Click, control, "", {}}; }
toolkit::UserAction Type(int16_t control, const char* text) { return {Verb::Type, control, text, {}}; }

// The values a case reads after Apply: of the selected part, or of the chart's view.
using Reading = std::function<std::vector<int>(host::ChartWindow&)>;

// Builds a reading that calls the given getters on whatever part is selected at the time of the
// call, so the same reading serves before and after Apply.
Reading Of(std::initializer_list<int16_t (scene::ChartElement::*)()> getters) {
    // The getters are copied into a vector because the array behind an initializer_list ends with
    // the call, while the returned lambda lives on in the case table.
    std::vector<int16_t (scene::ChartElement::*)()> list(getters);
    return [list](host::ChartWindow& w) {
        std::vector<int> values;
        scene::ChartElement* selected = w.View()->GetChart()->GetSelected();
        // With no part selected each getter yields -999, so a lost selection shows up as a failed
        // comparison instead of a null dereference.
        for (auto get : list) values.push_back(selected ? (selected->*get)() : -999);
        return values;
    };
}

// The rotation cases change the view and not a part, so they read the three angles; the matrix is
// only there because GetView3d fills it too.
std::vector<int> Angles(host::ChartWindow& w) {
    int16_t angles[3] = {};
    float matrix[16] = {};
    w.View()->GetView3d(angles, matrix);
    return {angles[0], angles[1], angles[2]};
}

struct Case {
    const char* name;
    // dataSet counts from 1 while sources_ counts from 0: the pie's 15 reads sources_[14].
    int dataSet, x, y;  // the data set of the sample and the view's point that selects the part
    // The strip button to press and the palette it must open; the two have to match, or the choice
    // goes to the wrong dialog.
    int16_t tool, palette;
    // Performed in this order; the click on Apply is not listed, the test adds it.
    std::vector<toolkit::UserAction> choice;
    Reading read;
    // One value for each getter of `read`, in the same order. It must differ from what the sample
    // chart shows at first, which the test asserts.
    std::vector<int> expected;
};

using E = scene::ChartElement;
// These shared readings and choices are copied into kCases, so they must stay above it: objects of
// one file are initialised in the order of their definitions.
const Reading kFill = Of({&E::GetFillPattern}), kColour = Of({&E::GetColor}),
              kLine = Of({&E::GetLineStyle, &E::GetLineWeight});
// Control numbers belong to a palette: 112 is the second click of the line choice, read back as
// weight 2, and also a turn in the rotation palette. Its two turns end at 20 and 140, each 5 above
// the reset angles 15 and 135.
const std::vector<toolkit::UserAction> kPattern5 = {Click(105)}, kSwatch4 = {Click(124)},
                                       kDashedThick = {Click(102), Click(112)},
                                       kTurnXAndY = {Click(110), Click(112)};

// Bar chart 1, title of 1, pie 15, scatterplot 3, histogram 17, boxplot 12, 3-D scatterplot 18,
// 3-D bars 19.
const Case kCases[] = {
    {"bar fill", 1, 185, 400, host::kToolFillPattern, 7101, kPattern5, kFill, {5}},
    {"bar colour", 1, 185, 400, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"bar line", 1, 185, 400, host::kToolLineStyle, 7104, kDashedThick, kLine, {2, 2}},
    {"bar style", 1, 185, 400, host::kToolBarStyle, 7106, {Click(101), Type(110, "30")},
     Of({&E::GetBarEffect}), {1}},
    {"bar label", 1, 185, 400, host::kToolBarLabel, 7109, {Click(101)}, Of({&E::GetBarLabelStyle}), {1}},
    {"title size", 1, 500, 100, host::kToolFont, 7108, {Type(101, "24")}, Of({&E::GetTextSize}), {24}},
    {"title face", 1, 500, 100, host::kToolFont, 7108, {Type(100, "Serif"), Type(101, "20")},
     Of({&E::GetTextSize}), {20}},
    {"pie fill", 15, 420, 380, host::kToolFillPattern, 7101, kPattern5, kFill, {5}},
    {"pie colour", 15, 420, 380, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"pie line", 15, 420, 380, host::kToolLineStyle, 7104, kDashedThick, kLine, {2, 2}},
    {"scatter colour", 3, 460, 260, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"scatter marker", 3, 460, 260, host::kToolMarker, 7105, {Click(105), Click(132)},
     Of({&E::GetMarkerSymbol, &E::GetMarkerSize}), {5, 2}},
    {"scatter interpolation", 3, 460, 260, host::kToolInterpolation, 7107, {Click(101)},
     Of({&E::GetInterpolation}), {1}},
    {"histogram fill", 17, 300, 380, host::kToolFillPattern, 7101, kPattern5, kFill, {5}},
    {"histogram colour", 17, 300, 380, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"histogram line", 17, 300, 380, host::kToolLineStyle, 7104, kDashedThick, kLine, {2, 2}},
    {"boxplot fill", 12, 300, 300, host::kToolFillPattern, 7101, kPattern5, kFill, {5}},
    {"boxplot colour", 12, 300, 300, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"boxplot line", 12, 300, 300, host::kToolLineStyle, 7104, kDashedThick, kLine, {2, 2}},
    {"3-D scatter colour", 18, 340, 220, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"3-D scatter line", 18, 340, 220, host::kToolLineStyle, 7104, kDashedThick, kLine, {2, 2}},
    {"3-D scatter rotation", 18, 340, 220, host::kToolRotationDialog, 7100, kTurnXAndY, &Angles, {20, 140, 0}},
    {"3-D bars fill", 19, 500, 380, host::kToolFillPattern, 7101, kPattern5, kFill, {5}},
    {"3-D bars colour", 19, 500, 380, host::kToolColor, 7102, kSwatch4, kColour, {4}},
    {"3-D bars line", 19, 500, 380, host::kToolLineStyle, 7104, kDashedThick, kLine, {2, 2}},
    {"3-D bars rotation", 19, 500, 380, host::kToolRotationDialog, 7100, kTurnXAndY, &Angles, {20, 140, 0}},
};

class PaletteWindowPathTest : public hosttest::ResourceChartWindowTest {
protected:
    // An ASSERT that fails leaves the test before its own CloseAllPalettes, so the palettes are
    // closed here as well, ahead of the fixture's windows.
    void TearDown() override {
        host::CloseAllPalettes();
        ResourceChartWindowTest::TearDown();
    }
    // Press and release at a point just inside the button's corner; what the click sets off is
    // delivered before the helper returns.
    static void Press(toolkit::WindowId button) {
        toolkit::UserMouse(button, toolkit::WM_LBUTTONDOWN, 4, 4);
        toolkit::UserMouse(button, toolkit::WM_LBUTTONUP, 4, 4);
        toolkit::DispatchPendingEvents();
    }
    // A click of the left button in the view, delivered as the screen delivers it.
    static void ClickView(host::ChartView& view, int x, int y) {
        // Down and up are both queued before anything is dispatched, so the view handles them in
        // that order in one pass.
        for (int16_t type : {toolkit::E_MOUSE_DOWN, toolkit::E_MOUSE_UP}) {
            toolkit::Event e;
            e.type = type;
            e.data[1] = x;
            e.data[2] = y;
            toolkit::QueueEvent(view.GetXvtWindow(), e);
        }
        toolkit::DispatchPendingEvents();
    }
    // Returns the reason why the action could not be done, empty when it was done. Pending events
    // are delivered first, so the next action meets a palette that is up to date.
    static std::string Act(controls::Dialog& palette, const toolkit::UserAction& action) {
        const std::string why = toolkit::DoUserAction(palette.Window(), action);
        toolkit::DispatchPendingEvents();
        return why;
    }
};

TEST_F(PaletteWindowPathTest, EachPalettesChoiceReachesTheSelectedPart) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        host::ChartWindow* w = Open(sources_.at(c.dataSet - 1), c.name);
        ASSERT_TRUE(w && w->View() && w->ToolBar());
        ClickView(*w->View(), c.x, c.y);
        ASSERT_NE(w->View()->GetChart()->GetSelected(), nullptr);
        // Read before the palette is touched: if the part already held the expected value, the
        // case would pass without the palette doing anything.
        const std::vector<int> before = c.read(*w);
        ASSERT_NE(before, c.expected) << "the choice must be a change";
        Press(Button(*w->ToolBar(), c.tool));
        // The press has to have opened the palette by now; this call fetches it by its number, and
        // null fails the case.
        controls::Dialog* palette = host::OpenPalette(c.palette);
        ASSERT_NE(palette, nullptr);
        for (const toolkit::UserAction& a : c.choice) EXPECT_EQ(Act(*palette, a), "");
        // Control 1 is Apply. Until here the choice has only been made in the palette.
        EXPECT_EQ(Act(*palette, Click(1)), "");
        EXPECT_EQ(c.read(*w), c.expected);
        EXPECT_EQ(w->View()->IsChanged(), 1);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(MessageIds().empty()) << "a box asked for more: " << MessageIds().front();
        // Messages and palettes are cleared for the next case, which would otherwise be blamed for
        // an old box or find this case's palette still open.
        messages_.messages.clear();
        host::CloseAllPalettes();
    }
}

// The colour palette's table reaches the active window (event 1007), not the window's own copy.
TEST_F(PaletteWindowPathTest, TheColourPalettesTableBecomesTheActiveWindows) {
    host::ChartWindow* w = Open(sources_[0], "colours");
    ASSERT_TRUE(w && w->View());
    w->OpenColorPalette();
    // The cast gives null for a missing palette and for a dialog of another class, so the
    // assertion covers both.
    auto* palette = dynamic_cast<dialogs::ColorPalette*>(host::OpenPalette(7102));
    ASSERT_NE(palette, nullptr);
    dialogs::ColorTableRec table;
    // Starts from the window's own 16 colours and changes entry 4 alone, so that entry shows
    // whether the palette's table arrived.
    std::copy(w->Colors(), w->Colors() + 16, table.colors);
    table.colors[4] = 0x123456;
    palette->SetColorTable(table);
    // The message is built from the event's number alone, without the table, so the new colour can
    // only come from the palette.
    toolkit::EventMessage m = controls::EncodeBare(controls::kEventColorTable);
    // No dispatch follows: the checks below expect the table to be in place when this call
    // returns.
    controls::SendEventToActive(m);
    EXPECT_EQ(w->Colors()[4], 0x123456);
    // The view is asked as well as the window, since a colour that changed only in the window
    // would not reach the drawing.
    int32_t drawn[16] = {};
    w->View()->GetColorTable(drawn);
    EXPECT_EQ(drawn[4], 0x123456);
}

}  // namespace
