// A scripted run of a chart window: the click selects, a press hits its button, the screenshot is
// written only once the window is drawn (and, on a screen, painted), and the quit ends the run.
#include "host/window_script.h"

#include <gtest/gtest.h>

#include <string>

#include "chart_window_fixture.h"
#include "host/chart_tool_bar.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/toolkit/event_queue.h"

namespace {

// A bar of the first series in the view of the sample's first chart (992 x 642).
constexpr int32_t kBarX = 185, kBarY = 400;

class WindowScriptTest : public hosttest::QuitChartWindowTest {
protected:
    // The first chart's window, built: its view is made and drawn as the run drains the events.
    host::ChartWindow* Build() {
        top_ = host::_BUILD_CHART_WINDOW(sources_[0].c_str(), nullptr, 0, 0, 0, 0);
        return dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(top_));
    }
    host::WindowScriptResult Run(const host::WindowScript& script, const host::ScriptScreen* screen = nullptr) {
        return host::RunWindowScript(top_, script, screen);
    }
    toolkit::WindowId top_ = 0;
};

host::WindowScript Script() {
    host::WindowScript script;
    script.command = "test";
    return script;
}

// A screen that paints nothing for its first iterations, then paints at each one; a click reaches
// the window model a few iterations after it was made, as a slow screen's events do; the user
// closes the window after `closeAfter` iterations.
struct FakeScreen {
    static inline int iterations = 0, paintFrom = 0, closeAfter = 0, shotAt = -1, clickedAt = -1;
    static inline toolkit::WindowId top = 0, clickTarget = 0;
    static inline int clickX = 0, clickY = 0, clickMadeAt = -1;
    static host::ScriptScreen Make(toolkit::WindowId window, int paintFromIteration, int closeAfterIterations) {
        iterations = 0, paintFrom = paintFromIteration, closeAfter = closeAfterIterations, shotAt = -1, top = window;
        clickTarget = 0, clickedAt = -1, clickMadeAt = -1;
        return {[](toolkit::WindowId) { return iterations >= paintFrom ? iterations - paintFrom + 1 : 0; },
                [](toolkit::WindowId w, int x, int y) {
                    clickTarget = w, clickX = x, clickY = y, clickMadeAt = iterations;
                    return true;
                },
                [](toolkit::WindowId) { return true; },
                [](toolkit::WindowId, const std::string&) {
                    shotAt = iterations;
                    return true;
                },
                [](toolkit::WindowId, const std::string&) { return true; },
                [](bool) {
                    ++iterations;
                    if (clickTarget && clickedAt < 0 && iterations >= clickMadeAt + 5) {
                        clickedAt = iterations;
                        host::QueueMouseClick(clickTarget, clickX, clickY);
                    }
                    if (iterations == closeAfter) toolkit::DestroyWindow(top);
                }};
    }
};

TEST_F(WindowScriptTest, AClickSelectsThePartUnderItInTheViewOrTheClientArea) {
    host::ChartWindow* w = Build();
    ASSERT_TRUE(w);
    host::WindowScript script = Script();
    script.click = true;
    script.clickX = kBarX;
    script.clickY = kBarY;
    script.screenshot = scratch_.File("selected.png");
    const host::WindowScriptResult result = Run(script);
    EXPECT_FALSE(result.failed);
    EXPECT_TRUE(result.written);
    ASSERT_TRUE(w->View());
    scene::ChartElement* bar = w->View()->GetChart()->GetSelected();
    ASSERT_NE(bar, nullptr);
    // The screenshot is the view's own picture.
    gfx::RgbImage shot;
    ASSERT_TRUE(gfx::ReadPngFile(script.screenshot, shot));
    const toolkit::WindowState* view = toolkit::FindWindow(w->View()->GetXvtWindow());
    EXPECT_EQ(shot.width, view->picture.width);
    EXPECT_EQ(shot.height, view->picture.height);

    // On a screen the same bar clicked at its place in the client area (the view lies below the
    // tool strip) goes to the view at its point, and the screenshot waits for its result: the
    // second click deselects the bar.
    script.clickOrigin = host::ClickOrigin::ClientArea;
    script.clickX = kBarX + view->rect.left;
    script.clickY = kBarY + view->rect.top;
    ASSERT_GT(view->rect.top, 0);
    const host::ScriptScreen screen = FakeScreen::Make(top_, 0, 1000);
    EXPECT_TRUE(Run(script, &screen).written);
    EXPECT_EQ(FakeScreen::clickTarget, w->View()->GetXvtWindow());
    EXPECT_EQ(FakeScreen::clickX, kBarX);
    EXPECT_EQ(FakeScreen::clickY, kBarY);
    EXPECT_GT(FakeScreen::shotAt, FakeScreen::clickedAt);
    EXPECT_EQ(w->View()->GetChart()->GetSelected(), nullptr);
    EXPECT_EQ(w->View()->MouseUps(), 2);

    // A point where no window lies is said and fails the run.
    script.clickX = script.clickY = 5000;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Run(script).failed);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "chartengine test: no window at 5000,5000 to click\n");
}

TEST_F(WindowScriptTest, APressHitsTheButtonAndAButtonThatIsNotThereFails) {
    ASSERT_TRUE(Build());
    host::WindowScript script = Script();
    script.presses = {host::kToolColor};
    EXPECT_FALSE(Run(script).failed);
    EXPECT_FALSE(toolkit::DialogStack().empty()) << "the colour palette opens";
    // The rotation mode of a flat chart is disabled: nothing to press, and the presses stop.
    script.presses = {host::kToolRotationMode, host::kToolColor};
    script.screenshot = scratch_.File("never.png");
    testing::internal::CaptureStderr();
    const host::WindowScriptResult result = Run(script);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "chartengine test: no enabled button 5007 in the window\n");
    EXPECT_TRUE(result.failed);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(std::filesystem::exists(script.screenshot));
}

TEST_F(WindowScriptTest, TheScreenshotWaitsUntilTheWindowIsDrawnAndPainted) {
    // Headless: written from the view's picture once the queue has drawn it.
    ASSERT_TRUE(Build());
    host::WindowScript script = Script();
    script.screenshot = scratch_.File("drawn.png");
    EXPECT_TRUE(Run(script).written);
    gfx::RgbImage drawn;
    ASSERT_TRUE(gfx::ReadPngFile(script.screenshot, drawn));
    EXPECT_EQ(drawn.width, 992);
    // On a screen: only after the first paint and a few steps for the screen to settle.
    const host::ScriptScreen painting = FakeScreen::Make(top_, 10, 1000);
    const host::WindowScriptResult onScreen = Run(script, &painting);
    EXPECT_TRUE(onScreen.written);
    EXPECT_GE(FakeScreen::shotAt, 10);
    EXPECT_LT(FakeScreen::shotAt, 20);
    // A window closed before it was ever painted: nothing written, and no step failed.
    const host::ScriptScreen never = FakeScreen::Make(top_, 1000, 30);
    const host::WindowScriptResult closed = Run(script, &never);
    EXPECT_FALSE(closed.written);
    EXPECT_FALSE(closed.failed);
    EXPECT_EQ(FakeScreen::shotAt, -1);
    EXPECT_EQ(FakeScreen::iterations, 30);
}

TEST_F(WindowScriptTest, QuitEndsTheRunOnceDrawnAndWritten) {
    ASSERT_TRUE(Build());
    host::WindowScript script = Script();
    script.quit = true;
    script.screenshot = scratch_.File("last.png");
    const host::WindowScriptResult result = Run(script);
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.windowsTold, 1);
    EXPECT_TRUE(host::QuitRequested());
    EXPECT_FALSE(toolkit::WindowExists(top_));
}

}  // namespace
