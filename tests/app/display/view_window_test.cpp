// `chartengine view` on a real X server (run through tests/support/with_xvfb): a GTK window
// opens, its drawing area shows what the headless picture shows, and the program exits 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "screen_run.h"
#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"
#include "support/table_data_set.h"

namespace {

using display::CountDifferent;

// A scratch folder holding the sample host data file.
class ViewWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
        support::WriteBytes(run_.here.File("sample.hdf"), support::SampleHostDataFile());
    }
    display::ScreenRun run_;
    const support::ScratchFolder& here = run_.here;
};

TEST_F(ViewWindow, AWindowOnTheScreenShowsTheHeadlessPicture) {
    support::AppRun onScreen = run_.OnScreen("view sample.hdf 1 --screenshot window.png");
    ASSERT_EQ(onScreen.status, 0) << onScreen.out;
    support::AppRun headless = run_.Headless("view sample.hdf 1 --screenshot picture.png");
    ASSERT_EQ(headless.status, 0) << headless.out;
    gfx::RgbImage window, picture;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("window.png"), window));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("picture.png"), picture));
    std::filesystem::copy_file(here.File("window.png"), std::string(CE_BINARY_DIR) + "/view_window.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(window.width, picture.width);
    EXPECT_EQ(window.height, picture.height);
    EXPECT_LE(CountDifferent(window, picture), int64_t{window.width} * window.height / 200);
}

// Five views on the screen at once, each writing its screenshot: every picture is the view's own
// (as the headless picture shows it), whatever the other windows over it or the server's pace.
TEST_F(ViewWindow, FiveViewsAtOnceEachWriteTheirOwnPicture) {
    support::AppRun headless = run_.Headless("view sample.hdf 1 --screenshot picture.png");
    ASSERT_EQ(headless.status, 0) << headless.out;
    gfx::RgbImage picture;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("picture.png"), picture));
    const support::AppRun all = support::RunApp(
        "", "for i in 1 2 3 4 5; do timeout -s KILL 60 " + run_.program +
                "view sample.hdf 1 --screenshot window$i.png >out$i.txt 2>&1 || echo failed $i; done & wait",
        run_.cd());
    EXPECT_EQ(all.out.find("failed"), std::string::npos) << all.out;
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        gfx::RgbImage window;
        ASSERT_TRUE(gfx::ReadPngFile(here.File("window" + std::to_string(i) + ".png"), window));
        ASSERT_EQ(window.width, picture.width);
        ASSERT_EQ(window.height, picture.height);
        EXPECT_LE(CountDifferent(window, picture), int64_t{window.width} * window.height / 200);
    }
}

// A chart that fails with a chart error, shown with --screenshot or --quit: its box is answered
// as headless (printed, OK), and the command ends with 1 as `render` does.
TEST_F(ViewWindow, AChartErrorBoxIsAnsweredAndTheCommandFails) {
    support::WriteBytes(here.File("pie.hdf"), support::PieHostDataFile({4, -1, 3}));
    for (const char* args : {"view pie.hdf --screenshot s.png", "view pie.hdf --quit", "view pie.hdf --screenshot s.png --quit"}) {
        SCOPED_TRACE(args);
        const support::AppRun r = support::RunApp(run_.program, args, run_.cd() + "timeout -s KILL 60 ");
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find("7181"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("chart error 4000"), std::string::npos) << r.out;
    }
}

TEST_F(ViewWindow, AClickOnTheScreenSelectsTheBarAsTheHeadlessClickDoes) {
    const std::string args = "view sample.hdf 1 --click 185,400 --screenshot ";
    support::AppRun onScreen = run_.OnScreen(args + "window.png");
    ASSERT_EQ(onScreen.status, 0) << onScreen.out;
    support::AppRun headless = run_.Headless(args + "picture.png");
    ASSERT_EQ(headless.status, 0) << headless.out;
    gfx::RgbImage window, picture, golden;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("window.png"), window));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("picture.png"), picture));
    ASSERT_TRUE(gfx::ReadPngFile(std::string(CE_SOURCE_DIR) + "/tests/golden/view_selected.png", golden));
    std::filesystem::copy_file(here.File("window.png"), std::string(CE_BINARY_DIR) + "/view_selected_window.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(window.width, picture.width);
    ASSERT_EQ(window.height, picture.height);
    const int64_t tolerance = int64_t{window.width} * window.height / 200;
    EXPECT_LE(CountDifferent(window, picture), tolerance);
    EXPECT_LE(CountDifferent(window, golden), tolerance);
    // The selection's handles are on the screen: the click changed the picture.
    gfx::RgbImage plain;
    support::AppRun unclicked = run_.OnScreen("view sample.hdf 1 --screenshot plain.png");
    ASSERT_EQ(unclicked.status, 0) << unclicked.out;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("plain.png"), plain));
    EXPECT_GT(CountDifferent(window, plain), 20);
}

TEST_F(ViewWindow, TheToolStripsDrawTheirButtonsOnTheScreen) {
    const std::string args = "view sample.hdf 19 --size 1000x600 --whole --screenshot ";
    support::AppRun onScreen = run_.OnScreen(args + "model.png --capture window.png");
    ASSERT_EQ(onScreen.status, 0) << onScreen.out;
    support::AppRun headless = run_.Headless(args + "picture.png");
    ASSERT_EQ(headless.status, 0) << headless.out;
    // The rotation-mode button pressed as GTK presses it; a turn button clicked on the screen.
    support::AppRun rotating =
        run_.OnScreen("view sample.hdf 19 --press 5007 --press 5002 --whole --screenshot rm.png --capture r.png");
    ASSERT_EQ(rotating.status, 0) << rotating.out;
    gfx::RgbImage window, picture, tools;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("window.png"), window));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("picture.png"), picture));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("r.png"), tools));
    for (const char* name : {"window.png", "r.png"})
        std::filesystem::copy_file(here.File(name), std::string(CE_BINARY_DIR) + "/view_strip_" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(window.width, picture.width);
    ASSERT_EQ(window.height, picture.height);
    // The bitmap buttons of the strip look as the headless pictures do (the push button is GTK's).
    int64_t different = 0, ink = 0;
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 420; ++x) {
            const size_t at = 3 * (static_cast<size_t>(y) * window.width + x);
            different += std::abs(window.rgb[at] - picture.rgb[at]) > 16;
            ink += window.rgb[at] < 100;
        }
    EXPECT_LE(different, 420 * 28 / 100);
    EXPECT_GT(ink, 400);
    // In rotation mode the strip shows other buttons.
    int64_t changed = 0;
    for (int y = 4; y < 26; ++y)
        for (int x = 44; x < 300; ++x) {
            const size_t at = 3 * (static_cast<size_t>(y) * window.width + x);
            changed += std::abs(window.rgb[at] - tools.rgb[at]) > 16;
        }
    EXPECT_GT(changed, 200);
}

}  // namespace

namespace {

// With GDK_SCALE=2 the chart is drawn at the device's pixels, not stretched from its own: a row
// across the bars holds the bars' colours, the white and the black of their edges, and hardly a
// blended shade (a picture stretched from half the pixels has a soft shade at every edge).
TEST_F(ViewWindow, AtScaleTwoTheChartIsDrawnAtTheDevicesPixels) {
    const support::AppRun r =
        support::RunApp(run_.program, "view sample.hdf 1 --size 500x300 --screenshot s.png --capture c.png",
                        run_.cd() + "GDK_SCALE=2 ");
    ASSERT_EQ(r.status, 0) << r.out;
    gfx::RgbImage capture;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("c.png"), capture));
    std::filesystem::copy_file(here.File("c.png"), std::string(CE_BINARY_DIR) + "/view_scale_2.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(capture.width, 1000);
    ASSERT_EQ(capture.height, 600);
    const gfx::RgbPixel plain[] = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0}};
    int blended = 0, edges = 0;
    for (int x = 0; x < capture.width; ++x) {
        const gfx::RgbPixel p = capture.At(x, 400);
        int nearest = 1000;
        for (const gfx::RgbPixel& q : plain)
            nearest = std::min(nearest, std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b));
        blended += nearest > 60;
        edges += x > 0 && p.r + p.g + p.b < 60 && capture.At(x - 1, 400).r + capture.At(x - 1, 400).g > 200;
    }
    EXPECT_GE(edges, 8);  // the row crosses the bars
    EXPECT_LT(blended, 20);
}

}  // namespace
