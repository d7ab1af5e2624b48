// The chart window and its view on the headless window model: loading, the fit, the events and
// requests with their length checks, the mouse, saving and closing, and the dumps.
#include "host/chart_window.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "chart_window_fixture.h"
#include "host/chart_families_internal.h"
#include "host/view_state_fields_internal.h"
#include "model/attr_set.h"
#include "scene/title_block_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/graphics/view_queries.h"
#include "render/chart_context.h"
#include "platform/toolkit/string_prompt.h"
#include "scene/dialog_runner.h"

namespace {

using hosttest::ChartWindowTest;
namespace fs = std::filesystem;

// Sets an environment switch for the life of a scope.
struct ScopedEnv {
    // Replaces any value the name already has (overwrite is 1), and the destructor unsets the name
    // instead of putting an earlier value back. name_ keeps just the pointer, so the name must
    // outlive the scope, as the string literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~ScopedEnv() { unsetenv(name_); }
    const char* name_;
};

TEST_F(ChartWindowTest, UntitledWindowsAreNumberedAndALoadedChartLiesUnderTheViewsDriver) {
    host::ChartWindow* a = Open(sources_[0]);
    host::ChartWindow* b = Open(sources_[1]);
    ASSERT_TRUE(a && b && a->View() && b->View());
    const std::string ta = toolkit::GetWindowTitle(a->GetXvtWindow());
    const std::string tb = toolkit::GetWindowTitle(b->GetXvtWindow());
    EXPECT_EQ(ta.rfind("Chart ", 0), 0u) << ta;
    // With titles like "Chart 1" and "!Chart 2", offset 6 skips "Chart " and offset 7 skips the
    // active window's mark as well. The two numbers must follow each other, whatever number the
    // first window got.
    EXPECT_EQ(std::atoi(tb.c_str() + 7), std::atoi(ta.c_str() + 6) + 1) << ta << " / " << tb;
    EXPECT_EQ(tb[0], '!');  // the active window's mark
    EXPECT_EQ(host::ActiveChartWindow(), b);
    EXPECT_EQ(a->Untitled(), 1);
    const std::string chartPath = a->View()->DriverPath() + "/chart";
    EXPECT_TRUE(gfx::SegmentExists(chartPath));
    // The chart's segment key is the id of the view's window, which ties the chart to its place
    // below the view's driver path.
    EXPECT_EQ(a->View()->GetChart()->GetSegment(), a->View()->GetXvtWindow());
    EXPECT_EQ(a->View()->Family(), a->Family());
    EXPECT_EQ(a->View()->GetChart()->IsModified(), 0);
}

TEST_F(ChartWindowTest, TheFitKeepsTheChartsAspectInsideTheWindow) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::ChartView& v = *w->View();
    const float c = host::GetChartAspectRatio();
    // The width is rounded to a whole pixel, so the window's ratio matches the chart's only to
    // within a pixel. The tolerance below allows for that.
    v.SetAspect(static_cast<int32_t>(480 * c + 0.5f), 480);  // r = c
    EXPECT_NEAR(v.FitX(), 0.95f, 0.002f);
    EXPECT_NEAR(v.FitY(), 0.95f, 0.002f);
    v.SetAspect(960, 480);  // 10 by 5 inches
    // The window is now wider than the chart, so the height sets the limit: FitY stays at 0.95
    // while FitX shrinks to about 0.79, roughly 0.83 of it.
    EXPECT_NEAR(v.FitX(), 0.79f, 0.005f);
    EXPECT_FLOAT_EQ(v.FitY(), 0.95f);
    const float scale = v.FitScale();
    v.SetAspect(0, 480);  // no real size: the last fit stays, never NaN
    EXPECT_NEAR(v.FitX(), 0.79f, 0.005f);
    EXPECT_FLOAT_EQ(v.FitScale(), scale);
    EXPECT_FALSE(std::isnan(v.FitScale()));
}

// A chart drawn without its outer frame (the default) stays in the view's fit: the chart
// segment's window is the fit after the load and after a redraw, for a flat chart and the 3-D
// bars, so that a later resize finds the picture where it was.
TEST_F(ChartWindowTest, DrawingAChartWithoutItsOuterFrameKeepsTheViewsFit) {
    for (size_t set : {0u, 18u}) {
        SCOPED_TRACE(set);
        host::ChartWindow* w = Open(sources_.at(set));
        ASSERT_TRUE(w && w->View() && w->View()->GetChart());
        host::ChartView& v = *w->View();
        ASSERT_EQ(v.IsOuterFrameShown(), 0);
        // Round 0 checks the window as the load left it, round 1 after a redraw in the same view.
        // A redraw that reset the chart segment's window would show up just in the second round.
        for (int round = 0; round < 2; ++round) {
            if (round == 1) v.GetChart()->Redraw();
            double left = 0, right = 0, bottom = 0, top = 0;
            {
                // The scope makes the chart segment the one ShowWindow asks about. It ends at the
                // inner brace, before the next round redraws the chart.
                gfx::SegmentScope chart(v.DriverPath() + "/chart");
                ASSERT_TRUE(gfx::ShowWindow(&left, &right, &bottom, &top)) << "round " << round;
            }
            // The segment's window is centred on zero, so a fit of 0.95 by 0.79 reads as -0.95 to
            // 0.95 across and -0.79 to 0.79 up.
            EXPECT_NEAR(left, -v.FitX(), 1e-4);
            EXPECT_NEAR(right, v.FitX(), 1e-4);
            EXPECT_NEAR(bottom, -v.FitY(), 1e-4);
            EXPECT_NEAR(top, v.FitY(), 1e-4);
        }
    }
}

// The 3-D bars' floor axes stand on the same edges in the chart window as in a picture window of
// any shape, at the default view and turned about the screen's y axis (by 90 degrees the floor
// is seen edge-on): the edges follow the view alone.
TEST_F(ChartWindowTest, TheThreeDBarsFloorAxesTakeTheSameEdgesInTheWindowAndInAPicture) {
    // Gathers the visibility of eight segments, two axes by labels and title by front and back,
    // into one string. A single comparison then covers them all, and a failure prints which side
    // differs.
    const auto shownSides = [](host::ChartWindow* w) {
        std::string sides;
        render::ChartContextRec* c = w->View()->GetChart()->GetContext();
        for (const render::CategoryAxisRec* a : {c->categoryAxis8, c->categoryAxis9})
            for (int32_t key : {a->labsid, a->ttlsid})
                for (const char* side : {"Front", "Back"})
                    sides += gfx::ShowVisibilityOf(gfx::FullPathOf(key) + "/" + side) + ";";
        return sides;
    };
    for (int16_t turn : {0, 90, 40}) {
        SCOPED_TRACE(turn);
        host::ChartWindow* window = Open(sources_.at(18));
        ASSERT_TRUE(window && window->View() && window->View()->GetChart());
        // At turn 0 no rotation is sent, so the first pass checks the view as the chart opens with
        // it. Window and picture must get the same treatment here and below, or their sides could
        // not be compared.
        if (turn != 0) window->Rotate(0, turn, 0);
        const std::string inWindow = shownSides(window);
        // Without this check, two charts with all their floor axis texts hidden would compare
        // equal and the test would pass on nothing.
        EXPECT_NE(inWindow.find("text=on"), std::string::npos);
        // The shapes run from upright to very wide: width over height is about 1.67, 1.55, 0.67
        // and 2.8.
        for (const auto& [width, height] : {std::pair{1000, 600}, {992, 642}, {600, 900}, {1400, 500}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            host::PictureWindowRequest request;
            request.width = width, request.height = height;
            // The request must be set before the open that uses it. It is a local passed by
            // address, so it is taken back right after the open, before it goes out of scope and
            // before the next plain window is opened.
            host::SetNextPictureWindow(&request);
            host::ChartWindow* picture = Open(sources_.at(18));
            host::SetNextPictureWindow(nullptr);
            ASSERT_TRUE(picture && picture->View() && picture->View()->GetChart());
            if (turn != 0) picture->Rotate(0, turn, 0);
            EXPECT_EQ(shownSides(picture), inWindow);
        }
    }
}

// The text font lines of a tree's dump, sorted.
std::vector<std::string> TextFonts(const std::string& path) {
    std::vector<std::string> fonts;
    const std::string dump = gfx::DumpTree(path, {false});
    // Each search starts one character past the last hit, so repeated fonts are all collected. If
    // the dump ends without a newline, find gives npos and substr stops at the end of the text.
    for (size_t at = dump.find("text font:"); at != std::string::npos; at = dump.find("text font:", at + 1))
        fonts.push_back(dump.substr(at, dump.find('\n', at) - at));
    // Sorting makes the comparison independent of the order in which the dump visits the segments.
    // Duplicates stay, so a change in the number of texts shows as well.
    std::sort(fonts.begin(), fonts.end());
    return fonts;
}

// Setting a drawn 3-D chart's texts to the window's scale again (as every resize does) gives them
// the sizes the chart drew them at, its smaller share of the scale included.
TEST_F(ChartWindowTest, A3dChartsTextsSetToTheWindowsScaleAgainKeepTheSizesTheyWereDrawnAt) {
    for (size_t set : {17u, 18u}) {
        host::ChartWindow* w = Open(sources_.at(set));
        ASSERT_TRUE(w && w->View()) << set;
        host::ChartView& v = *w->View();
        const std::string chart = v.DriverPath() + "/chart";
        const std::vector<std::string> drawn = TextFonts(chart);
        // An empty list would equal another empty list, so the chart must have drawn at least one
        // text font before the refit is judged.
        ASSERT_FALSE(drawn.empty()) << set;
        // The window's size has not changed, so the refit must arrive at the same sizes. A scale
        // multiplied onto the current sizes, or one that left out the 3-D share, would give
        // different font lines.
        v.RefitAspect();
        EXPECT_EQ(TextFonts(chart), drawn) << set;
    }
}

TEST_F(ChartWindowTest, MarkerEventsStoreWhatTheyGiveAndShortMessagesAreIgnored) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    const int16_t symbolBefore = w->ViewState().values[host::kMarkerSymbol];
    // The event carries the symbol first and the size second, and -1 leaves a value as it is. {-1,
    // 3} therefore stores size 3 and keeps the symbol.
    const int16_t sizeOnly[2] = {-1, 3};
    Send(*w, controls::kEventMarker, sizeOnly, 4);
    EXPECT_EQ(w->ViewState().values[host::kMarkerSize], 3);
    EXPECT_EQ(w->ViewState().values[host::kMarkerSymbol], symbolBefore);
    const int16_t neither[2] = {-1, -1};
    Send(*w, controls::kEventMarker, neither, 4);
    EXPECT_EQ(w->ViewState().values[host::kMarkerSize], 3);
    // Too short for their data: nothing is read, nothing changes.
    const int16_t one = 7;
    // Two bytes where a marker event needs four. Were the length not checked, the 7 could be taken
    // for a symbol and the size would be read from beyond the data.
    Send(*w, controls::kEventMarker, &one, 2);
    Send(*w, controls::kEventLineStyle, &one, 2);
    EXPECT_EQ(w->ViewState().values[host::kMarkerSize], 3);
    uint8_t rotation[20] = {};
    Send(*w, controls::kEventRotation, rotation, sizeof rotation);
    char face[20] = "Serif";
    // The text itself is terminated well inside the 20 bytes, yet the message is shorter than the
    // 32-byte name field, so it is dropped whole and the name is not stored.
    Send(*w, controls::kEventFont, face, sizeof face);
    EXPECT_STREQ(w->ViewState().faceName, "");
}

TEST_F(ChartWindowTest, AFaceNameIsBoundedToItsField) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    uint8_t font[controls::kFontEventLength] = {};
    // 34 letters fill the name's 32 bytes and run two bytes into what follows. A copy that looked
    // for a NUL would run on past the field; the stored name must come out at exactly 32
    // characters.
    std::memset(font, 'F', 34);  // no NUL inside the name's 32 bytes
    w->View()->OnMouseDown(0, 185, 400);  // a bar selected: the font applies to its chart
    w->View()->OnMouseUp(0, 185, 400);
    Send(*w, controls::kEventFont, font, sizeof font);
    bool found = false;
    // The font's entry is looked up in the chart's own font table, a linked list, by its first
    // letter, since the test does not know where in the list the entry was put.
    for (const util::FontEntryRec* e = w->View()->GetChart()->GetContext()->options->fontTable.first; e; e = e->link)
        if (e->faceName[0] == 'F') found = std::strlen(e->faceName) == 32;
    EXPECT_TRUE(found);
}

TEST_F(ChartWindowTest, ARotationEqualToTheWindowsAndABarStyleOfTheChartsOwnChangeNothing) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    uint8_t rotation[controls::kRotationEventLength] = {};
    // The event begins with four 16-bit values, the three angles and the axis update, in this
    // order. They are read from the window itself, so the event asks for what is already there;
    // the rest of the buffer stays zero.
    const int16_t same[4] = {w->AngleX(), w->AngleY(), w->AngleZ(), w->AxisUpdate()};
    std::memcpy(rotation, same, sizeof same);
    Send(*w, controls::kEventRotation, rotation, sizeof rotation);
    EXPECT_EQ(w->View()->GetChart()->IsModified(), 0);
    scene::Chart& chart = *w->View()->GetChart();
    // The effect, label style and depth are read back from the chart and applied unchanged. A view
    // that marked the chart modified without comparing first would fail here, and closing the
    // window would then ask about a change nobody made.
    w->View()->ApplyBarStyle(chart.GetBarEffect(), chart.GetBarLabelStyle(), static_cast<int16_t>(chart.GetBarDepth()));
    EXPECT_EQ(chart.IsModified(), 0);
}

TEST_F(ChartWindowTest, TheStateRequestAndTheTemplateRequestGoToTheActiveWindow) {
    host::ChartWindow* a = Open(sources_[0]);
    host::ChartWindow* b = Open(sources_[0]);
    ASSERT_TRUE(a && b);
    ASSERT_EQ(host::ActiveChartWindow(), b);
    int16_t state[2] = {};
    toolkit::EventMessage query(host::kRequestState, state, sizeof state);
    b->OnAppEvent(query);
    int16_t answer[2];
    // The answer is taken from the message's data, not from the state array the message was built
    // with.
    std::memcpy(answer, query.Data(), sizeof answer);
    EXPECT_EQ(answer[0], 75);
    EXPECT_EQ(answer[1], 1);
    toolkit::EventMessage other(host::kRequestState, state, sizeof state);
    a->OnAppEvent(other);
    std::memcpy(answer, other.Data(), sizeof answer);
    // Both windows show the same data set, so the differing first value, 75 from the active window
    // and 5 from the other, comes from being active and not from the chart.
    EXPECT_EQ(answer[0], 5);
    // The template request to the inactive window is carried out by the active one.
    std::vector<uint8_t> request(2 + sources_[0].size() + 1, 0);
    // The request is two leading bytes, left zero, then the file's path and its NUL. A path of 20
    // characters makes a request of 23 bytes, with the name starting at byte 2.
    std::memcpy(request.data() + 2, sources_[0].c_str(), sources_[0].size());
    Send(*a, host::kRequestTemplate, request.data(), static_cast<uint16_t>(request.size()));
    EXPECT_EQ(a->View()->IsChanged(), 0);
    EXPECT_EQ(b->View()->IsChanged(), 1);
}

TEST_F(ChartWindowTest, PaletteEventsWhileTheChartTurnsAreIgnored) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    // The turn is begun and deliberately not ended, so the colour event arrives in the middle of
    // it. Neither the window's stored state nor the chart may take the colours.
    w->View()->BeginRotation();
    const int16_t colors[2] = {5, 6};
    Send(*w, controls::kEventColors, colors, sizeof colors);
    EXPECT_NE(w->ViewState().values[host::kFaceColor], 5);
    EXPECT_EQ(w->View()->GetChart()->IsModified(), 0);
}

// The view's picture is drawn again whenever the chart changes: a palette's colour on the selected
// bar, the orientation turned.
TEST_F(ChartWindowTest, TheViewsPictureFollowsEveryChangeOfTheChart) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    const toolkit::WindowId view = w->View()->GetXvtWindow();
    // Looks the window up anew on each call and returns its present picture, so a caller sees what
    // the latest dispatch drew.
    auto picture = [&] { return toolkit::FindWindow(view)->picture; };
    auto pixel = [&](int x, int y) {
        const toolkit::PictureBuffer p = picture();
        // The stride counts bytes and a pixel takes four, in the order blue, green, red. The pixel
        // at 185, 400 starts at 400 * stride + 740, and the result is packed as 0xRRGGBB.
        const size_t i = static_cast<size_t>(y) * p.stride + static_cast<size_t>(x) * 4;
        return static_cast<uint32_t>(p.pixels[i + 2] << 16 | p.pixels[i + 1] << 8 | p.pixels[i]);
    };
    const toolkit::PictureBuffer first = picture();
    ASSERT_GT(first.updates, 0);
    // The click goes through the event queue this time, not straight to the view's mouse methods:
    // the press first, then the release, with x in data[1] and y in data[2].
    for (int16_t type : {toolkit::E_MOUSE_DOWN, toolkit::E_MOUSE_UP}) {
        toolkit::Event e;
        e.type = type;
        e.data[1] = 185;
        e.data[2] = 400;
        toolkit::QueueEvent(view, e);
    }
    toolkit::DispatchPendingEvents();
    // The flag shows that the click hit a part with a face colour. Without a selected bar the
    // colour event below would have nothing to colour, and the pixel test would fail for the wrong
    // reason.
    ASSERT_NE(w->ViewState().flags & host::kStateFaceColor, 0);
    const uint32_t before = pixel(185, 400);
    const int16_t colors[2] = {5, -1};
    Send(*w, controls::kEventColors, colors, sizeof colors);
    toolkit::DispatchPendingEvents();
    EXPECT_NE(pixel(185, 400), before);
    // Entry 5 of the window's colour table is cut to its low 24 bits, because the pixel helper
    // packs three colour bytes and leaves out the fourth.
    EXPECT_EQ(pixel(185, 400), static_cast<uint32_t>(w->Colors()[5]) & 0xFFFFFF);

    // Taken after the recolouring and before the turn, so that the update count and pixels
    // compared below differ through the turn alone.
    const toolkit::PictureBuffer coloured = picture();
    w->ToggleOrientation();
    toolkit::DispatchPendingEvents();
    EXPECT_GT(picture().updates, coloured.updates);
    EXPECT_NE(picture().pixels, coloured.pixels);
}

TEST_F(ChartWindowTest, ACopyWhoseSourceWindowClosedFirstFails) {
    host::ChartWindow* source = Open(sources_[0]);
    ASSERT_NE(source, nullptr);
    const toolkit::WindowId gone = source->GetXvtWindow();
    // The copy is given the id of its source window, not a chart. It takes the chart over when its
    // own events are dispatched, which leaves a gap in which the source can close.
    auto* copy = new host::ChartWindow(0, 1, nullptr, nullptr, gone, toolkit::WinRect{10, 10, 510, 310}, nullptr,
                                       nullptr);
    // The id is noted before the dispatch, which ends the copy's window. An id can still be asked
    // about afterwards, while the pointer may no longer be used.
    const toolkit::WindowId copyId = copy->GetXvtWindow();
    source->Close();  // before the copy's events arrive
    toolkit::DispatchPendingEvents();
    EXPECT_FALSE(toolkit::WindowExists(copyId));
    EXPECT_NE(std::find(MessageIds().begin(), MessageIds().end(), host::kMessageNoCopy), MessageIds().end());
}

// A runner that records the dialogs the chart asks for and cancels them.
struct RecordingRunner : scene::DialogRunner {
    int16_t Run(scene::DialogRequest& request) override {
        ids.push_back(request.resourceId);
        return 0;
    }
    std::vector<int32_t> ids;
};

TEST_F(ChartWindowTest, AClickSelectsASecondDeselectsAndAModifiedClickOnlyActivates) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::ChartView& v = *w->View();
    scene::Chart& chart = *v.GetChart();
    // A bar of the first series (the view's picture is 992 x 642 at 96 pixels an inch).
    v.OnMouseDown(0, 185, 400);
    v.OnMouseUp(0, 185, 400);
    scene::ChartElement* bar = chart.GetSelected();
    ASSERT_NE(bar, nullptr);
    // Checks that the point lies on a part of the chart proper, not in the title block, so the
    // clicks that follow hit the same bar.
    EXPECT_NE(bar, static_cast<scene::ChartElement*>(chart.GetTitleBlock()));
    v.OnMouseDown(0, 185, 400);
    v.OnMouseUp(0, 185, 400);
    EXPECT_EQ(chart.GetSelected(), nullptr);
    // The first argument, 1 here, marks a modified click. Nothing is selected at this point, so a
    // selection afterwards could come just from this click.
    v.OnMouseDown(1, 185, 400);
    v.OnMouseUp(1, 185, 400);
    EXPECT_EQ(chart.GetSelected(), nullptr);
    // A double click on empty space edits the part already selected.
    v.OnMouseDown(0, 185, 400);
    v.OnMouseUp(0, 185, 400);
    RecordingRunner runner;
    // The runner stands in for real dialogs and is a local, so it is removed again right after the
    // double click.
    scene::SetDialogRunner(&runner);
    // The point 3, 3 is empty, so the dialog must come from the bar selected before. This also
    // requires that a double click on nothing leaves the selection alone.
    v.OnMouseDouble(0, 3, 3);
    scene::SetDialogRunner(nullptr);
    EXPECT_FALSE(runner.ids.empty());
}

TEST_F(ChartWindowTest, ATitledChartFileWindowSavesBackWithABackup) {
    host::ChartWindow* first = Open(sources_[0]);
    ASSERT_TRUE(first && first->View());
    const std::string file = scratch_.File("sales.cht");
    // SaveChart of the view reports success as 0, while the window's Save and SaveAs report it as
    // 1. The two must not be mixed up in checks.
    ASSERT_EQ(first->View()->SaveChart(file), 0);
    first->Close();
    host::ChartWindow* w = Open(file, "sales.cht");
    ASSERT_TRUE(w && w->View());
    EXPECT_EQ(w->Untitled(), 0);
    // With no name given, the save goes to the file the window was opened from. That file already
    // exists, so its earlier content is kept as sales.bak.
    EXPECT_EQ(w->Save(nullptr), 1);
    EXPECT_TRUE(fs::exists(scratch_.File("sales.bak")));
    EXPECT_TRUE(fs::exists(file));
    // Closing it never deletes the user's file.
    w->Close();
    EXPECT_TRUE(fs::exists(file));
}

TEST_F(ChartWindowTest, ANameAnotherWindowUsesAsksAndAnswerZeroGoesOnToSaveAs) {
    host::ChartWindow* a = Open(sources_[0]);
    host::ChartWindow* b = Open(sources_[1]);
    ASSERT_TRUE(a && b && b->View());
    // Gives the first window the name without writing a file. The question below is therefore
    // about names held by open windows, not about files on disk.
    toolkit::SetDocumentName(a->GetXvtWindow(), scratch_.File("taken.cht"));
    const std::string chosen = scratch_.File("other.cht");
    // Answers the file dialog that would otherwise wait for a user. The pointer refers to a local
    // string and is cleared once the save is done.
    toolkit::SetScriptedChoice(&chosen);
    messages_.answer = 0;
    // The flow is: the name clashes, the question is answered 0, SaveAs takes the scripted name,
    // and the save succeeds under it. Nothing may be written under the clashing name.
    EXPECT_EQ(b->Save(scratch_.File("taken.cht").c_str()), 1);
    toolkit::SetScriptedChoice(nullptr);
    EXPECT_NE(std::find(MessageIds().begin(), MessageIds().end(), host::kQuestionNameInUse), MessageIds().end());
    EXPECT_TRUE(fs::exists(chosen));
    EXPECT_FALSE(fs::exists(scratch_.File("taken.cht")));
    // Names differ by case on this system.
    EXPECT_EQ(b->NameInUse(scratch_.File("TAKEN.cht")), 0);
}

TEST_F(ChartWindowTest, AnUntitledSaveDeletesTheSpooledDataSetAndClearsUntitled) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    ASSERT_TRUE(fs::exists(sources_[0]));
    const std::string chosen = scratch_.File("saved.cht");
    toolkit::SetScriptedChoice(&chosen);
    EXPECT_EQ(w->SaveAs(), 1);
    toolkit::SetScriptedChoice(nullptr);
    EXPECT_EQ(w->Untitled(), 0);
    EXPECT_FALSE(fs::exists(sources_[0]));
    // The chosen path becomes the window's document name, the same kind of name that NameInUse
    // compares when another window saves.
    EXPECT_EQ(toolkit::GetDocumentName(w->GetXvtWindow()), chosen);
}

TEST_F(ChartWindowTest, FailedSavesShowTheirMessageAndWriteNothing) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    // The parent folders do not exist, and the save does not create them.
    EXPECT_EQ(w->Save(scratch_.File("no/such/folder/x.cht").c_str()), 0);
    EXPECT_EQ(MessageIds().back(), host::kMessageNotCreated);
    // The name is 304 characters long, beyond the 255 bytes common file systems allow for one
    // name. It must end in the same message as the missing folder, not in a shortened file name.
    const std::string tooLong = scratch_.File(std::string(300, 'n') + ".cht");
    EXPECT_EQ(w->Save(tooLong.c_str()), 0);
    EXPECT_EQ(MessageIds().back(), host::kMessageNotCreated);
}

TEST_F(ChartWindowTest, SavedAndReopenedTheChartExportsTheSameAttributes) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    const std::string file = scratch_.File("again.cht");
    ASSERT_EQ(w->View()->SaveChart(file), 0);
    model::AttrSet before, after;
    w->View()->GetChart()->ExportAttributes(before);
    host::ChartWindow* again = Open(file, "again.cht");
    ASSERT_TRUE(again && again->View());
    again->View()->GetChart()->ExportAttributes(after);
    const std::string a = scratch_.File("a.txt"), b = scratch_.File("b.txt");
    // Both masks are written as text and compared as whole files, so an attribute lost or altered
    // on the way through the chart file shows up without the test naming it.
    before.mask.WriteText(a.c_str());
    after.mask.WriteText(b.c_str());
    EXPECT_EQ(scratch_.Read("a.txt"), scratch_.Read("b.txt"));
}

TEST_F(ChartWindowTest, ClosingAnUntitledDataSetWindowDeletesItsSpooledFile) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    ASSERT_TRUE(fs::exists(sources_[0]));
    w->Close();
    // The window was opened without a title, so the file behind it counts as temporary. A window
    // opened with a title leaves its file in place on closing.
    EXPECT_FALSE(fs::exists(sources_[0]));
}

TEST_F(ChartWindowTest, TheDumpsWriteWhatTheirSwitchesAsk) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    fs::create_directories(scratch_.File("d"));
    const std::string chart = scratch_.File("d/X.CHT");
    ASSERT_EQ(w->View()->SaveChart(chart), 0);
    {
        // The value "0" must count as off; a check for the variable's mere presence would write
        // the dump here.
        ScopedEnv off("DUMPVECS", "0");
        ASSERT_NE(Open(chart, "X.CHT"), nullptr);
        EXPECT_FALSE(fs::exists(scratch_.File("d/X.dmp")));
    }
    {
        ScopedEnv on("DUMPVECS", "1");
        ASSERT_NE(Open(chart, "X.CHT"), nullptr);
        // The dump lies beside the chart with the extension replaced, so d/X.CHT gives d/X.dmp.
        // The block before must come first, as it relies on that file not being there yet.
        EXPECT_TRUE(fs::exists(scratch_.File("d/X.dmp")));
    }
    {
        ScopedEnv track("TRACKMEM", "1");
        const std::string name = scratch_.File("mem");
        // The prompt for the report's name comes while the window opens, so the answer is set
        // before the open and cleared straight after it.
        toolkit::SetStringPromptAnswer(&name);
        host::ChartWindow* tracked = Open(chart, "X.CHT");
        toolkit::SetStringPromptAnswer(nullptr);
        ASSERT_NE(tracked, nullptr);
        EXPECT_EQ(toolkit::LastStringPrompt(), "Memory report file: ");
        // The report has two parts, and the one ending in .end covers the window's close, so both
        // files are looked for after it.
        tracked->Close();
        EXPECT_TRUE(fs::exists(name + ".beg"));
        EXPECT_TRUE(fs::exists(name + ".end"));
    }
    {
        ScopedEnv hmf("DUMPHMF", "1");
        gfx::SetMetafileDirectory(scratch_.Path());
        host::ChartWindow* dumped = Open(chart, "X.CHT");
        ASSERT_NE(dumped, nullptr);
        // The metafile is written at the close, not at the open. The directory must therefore stay
        // set until the window has closed.
        EXPECT_FALSE(fs::exists(scratch_.File("dump.hmf")));
        dumped->Close();
        gfx::SetMetafileDirectory("");
        EXPECT_TRUE(fs::exists(scratch_.File("dump.hmf")));
    }
    // The dot in the folder's name does not start an extension, so d.v/X gets .dmp appended
    // instead of being cut to "d".
    EXPECT_EQ(host::AttributeDumpName("d.v/X"), "d.v/X.dmp");
    EXPECT_EQ(host::AttributeDumpName("d/X.CHT"), "d/X.dmp");
}

}  // namespace

namespace {

using hosttest::ChartWindowTest;

TEST_F(ChartWindowTest, ChartCommandsGoThroughTheView) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::ChartView& v = *w->View();
    const int16_t outer = v.IsOuterFrameShown();
    // This command switches the outer frame. The window passes it to its view, which also marks
    // itself changed; the close tests below use it as a simple way to make an edit.
    w->OnCommand(3111);
    EXPECT_NE(v.IsOuterFrameShown(), outer);
    EXPECT_EQ(v.IsChanged(), 1);
    // The chart's family and subtype reach the window's menus.
    EXPECT_EQ(w->Family(), v.Family());
    EXPECT_EQ(w->Subtype(), v.Subtype());
}

TEST_F(ChartWindowTest, AViewWithoutOwnerTakesNoAttributesButItsColourTable) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w);
    int32_t colors[16];
    // A copy of the window's table, so that changing entry 1 below reaches the view alone.
    std::copy(w->Colors(), w->Colors() + 16, colors);
    const toolkit::WinRect rect{0, 0, 400, 300};
    // The cast picks the constructor that takes a plain parent window. The view then has no chart
    // window as its owner, even though its parent is one.
    auto* view = new host::ChartView(static_cast<toolkit::WindowBase*>(w), colors, &rect);
    ASSERT_EQ(view->LoadChart(sources_[0]), 1);
    view->ApplyColors(5, 6);
    view->ApplyFillPattern(3);
    // Without an owner the colours and the fill pattern are dropped, and the view must not report
    // a change it did not make.
    EXPECT_EQ(view->IsChanged(), 0);
    colors[1] = 0x123456;
    view->ApplyColorTable(colors);
    EXPECT_EQ(view->IsChanged(), 1);
    EXPECT_EQ(view->GetChart()->GetContext()->options->colorTable[1], 0x123456);
    // The test made this view itself and deletes it while its parent window still exists, before
    // the fixture closes down the graphics.
    delete view;
}

}  // namespace

namespace {

using hosttest::ChartWindowTest;

TEST_F(ChartWindowTest, ADetachedChartIsParkedAndShownAgainInAnotherView) {
    host::ChartWindow* a = Open(sources_[0]);
    host::ChartWindow* b = Open(sources_[1]);
    ASSERT_TRUE(a && b && a->View() && b->View());
    // From here until AttachChart no view holds the chart. Its segment waits under the parked
    // path, which is derived from the chart itself, so either view can find it.
    scene::Chart* chart = a->View()->DetachChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(a->View()->GetChart(), nullptr);
    const std::string parked = host::ParkedChartPath(*chart);
    EXPECT_TRUE(gfx::SegmentExists(parked));
    EXPECT_FALSE(gfx::SegmentExists(a->View()->DriverPath() + "/chart"));
    EXPECT_EQ(b->View()->AttachChart(chart), 1);
    EXPECT_EQ(b->View()->GetChart(), chart);
    // Attaching moves the segment out of the parking place and gives the chart the key of the new
    // view's window, replacing the one from its first view.
    EXPECT_EQ(chart->GetSegment(), b->View()->GetXvtWindow());
    EXPECT_FALSE(gfx::SegmentExists(parked));
    EXPECT_TRUE(gfx::SegmentExists(b->View()->DriverPath() + "/chart"));
    // The second window was opened on another data set, so its family has to be taken over from
    // the chart that arrived.
    EXPECT_EQ(b->Family(), chart->GetFamily());
}

}  // namespace

namespace {

using hosttest::ChartWindowTest;

TEST_F(ChartWindowTest, TheCloseQuestionSavesDiscardsOrKeepsTheWindowOpen) {
    host::ChartWindow* w = Open(sources_[0], "titled");
    ASSERT_TRUE(w && w->View());
    EXPECT_EQ(w->OnCloseQuery(), 1);  // titled and unchanged: no question
    EXPECT_TRUE(MessageIds().empty());
    w->OnCommand(3111);  // a change
    messages_.answer = 5;  // neither yes nor no
    // An answer that is neither 0 nor 1 counts as cancel: the query returns 0 and the window must
    // stay open with its change.
    EXPECT_EQ(w->OnCloseQuery(), 0);
    EXPECT_EQ(MessageIds().back(), host::kQuestionSaveChanges);
    messages_.answer = 0;  // no: close without saving
    // The query just gives permission to close and does not close the window itself. The change is
    // still pending, so the question is asked once more and answered no.
    EXPECT_EQ(w->OnCloseQuery(), 1);
    // An untitled window is asked even unchanged; yes saves it under a chosen name.
    host::ChartWindow* untitled = Open(sources_[1]);
    ASSERT_TRUE(untitled && untitled->View());
    const std::string chosen = scratch_.File("kept.cht");
    toolkit::SetScriptedChoice(&chosen);
    messages_.answer = 1;
    EXPECT_EQ(untitled->OnCloseQuery(), 1);
    toolkit::SetScriptedChoice(nullptr);
    EXPECT_TRUE(fs::exists(chosen));
    EXPECT_EQ(untitled->Untitled(), 0);
}

// The window's Close command (the menu, Ctrl+W) asks the same question: Escape keeps the window
// and its edit, No closes it.
TEST_F(ChartWindowTest, TheCloseCommandAsksAndEscapeKeepsTheWindowAndItsEdit) {
    host::ChartWindow* w = Open(sources_[0], "titled");
    ASSERT_TRUE(w && w->View());
    // The id outlasts the window object, so it can be used for the last check, when w is no longer
    // valid.
    const toolkit::WindowId id = w->GetXvtWindow();
    w->OnCommand(3111);
    messages_.answer = hostsvc::kAnswerDismissed;
    w->OnCommand(host::kCommandCloseWindow);
    toolkit::DispatchPendingEvents();
    ASSERT_TRUE(toolkit::WindowExists(id));
    // The whole list is compared, so a question asked twice, or a save message after the
    // dismissal, fails as well.
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{host::kQuestionSaveChanges});
    EXPECT_EQ(w->View()->IsChanged(), 1);
    messages_.answer = hostsvc::kAnswerNo;
    w->OnCommand(host::kCommandCloseWindow);
    toolkit::DispatchPendingEvents();
    EXPECT_FALSE(toolkit::WindowExists(id));
}

}  // namespace

namespace {

// The texts of a boxplot's row of counts as the view draws them: its title "Values" and the
// counts after it, up to the first category name.
std::vector<std::string> CountsDrawn(host::ChartView& view) {
    std::vector<std::string> row;
    bool in = false;
    // Relies on the texts coming in drawing order. For "Values", "12", "15", "North" the row is
    // "Values", "12", "15": collecting starts at the title and stops at the first text that does
    // not begin with a digit.
    for (const gfx::DrawnText& t : gfx::ComputeDrawnTexts(view.DriverPath())) {
        in = in || t.text == "Values";
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // beyond ASCII can have. Empty texts do not end the row, and the title is exempt since it
        // begins with a letter.
        if (in && !t.text.empty() && !std::isdigit(static_cast<unsigned char>(t.text[0])) && t.text != "Values") break;
        if (in) row.push_back(t.text);
    }
    return row;
}

// A boxplot turned horizontal and back keeps its row of counts under the boxes.
TEST_F(ChartWindowTest, ABoxplotTurnedAndTurnedBackKeepsItsRowOfCounts) {
    host::ChartWindow* w = Open(sources_.at(11));
    ASSERT_TRUE(w && w->View());
    const std::vector<std::string> before = CountsDrawn(*w->View());
    // The row must hold the title and at least one count. Otherwise a chart that draws no counts
    // at all would pass the comparison at the end.
    ASSERT_GT(before.size(), 1u);
    w->ToggleOrientation();
    toolkit::DispatchPendingEvents();
    // The events are dispatched after each turn, so the chart is really drawn horizontal in
    // between and the second turn starts from that state.
    w->ToggleOrientation();
    toolkit::DispatchPendingEvents();
    EXPECT_EQ(CountsDrawn(*w->View()), before);
}

}  // namespace
