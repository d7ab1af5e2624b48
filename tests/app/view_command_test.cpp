// `chartengine view` without a display: the window's own picture against `render` at that size,
// and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/picture_compare.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

class ViewCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(here_.File("settings"));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    }
    support::AppRun Run(const std::string& args) {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir . --settings settings " + args,
                               "cd '" + here_.Path() + "' && env -u DISPLAY -u WAYLAND_DISPLAY ");
    }
    // Two screenshots of the scratch folder, read, of one size.
    bool ReadPair(const char* first, const char* second, gfx::RgbImage& a, gfx::RgbImage& b) {
        return gfx::ReadPngFile(here_.File(first), a) && gfx::ReadPngFile(here_.File(second), b) &&
               a.rgb.size() == b.rgb.size();
    }
    support::ScratchFolder here_;
};

// Ink of the picture in a rectangle: pixels darker than light grey.
int64_t Ink(const gfx::RgbImage& image, int x0, int y0, int x1, int y1) {
    int64_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += image.rgb[3 * (static_cast<size_t>(y) * image.width + x)] < 160;
    return n;
}

TEST_F(ViewCommand, TheWindowShowsTheChartInsideItsFitBelowTheToolStrip) {
    support::AppRun view = Run("view sample.hdf 1 --screenshot v.png");
    ASSERT_EQ(view.status, 0) << view.out;
    EXPECT_NE(view.out.find("wrote v.png"), std::string::npos);
    gfx::RgbImage window;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("v.png"), window));
    // The chart window fills the frame's client area less its frame and caption; its view lies
    // below the tool strip.
    EXPECT_EQ(window.width, 992);
    EXPECT_EQ(window.height, 642);
    EXPECT_GT(Ink(window, 0, 0, window.width, window.height), 5000);
    // The chart keeps inside 0.95 of the view: the margins stay white.
    EXPECT_EQ(Ink(window, 0, 0, window.width, 10), 0);
    EXPECT_EQ(Ink(window, 0, window.height - 10, window.width, window.height), 0);
    // The engine's start wrote the picture setting into the settings folder.
    EXPECT_NE(here_.Read("settings/VOZAVER.INI").find("HOOPS_PICTURE=msw/vorn51"), std::string::npos);
}

TEST_F(ViewCommand, AClickOnABarShowsTheMarkersOfItsSeries) {
    support::AppRun plain = Run("view sample.hdf 1 --screenshot v.png");
    support::AppRun clicked = Run("view sample.hdf 1 --click 185,400 --screenshot c.png");
    ASSERT_EQ(clicked.status, 0) << clicked.out;
    gfx::RgbImage before, after;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("v.png"), before));
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("c.png"), after));
    ASSERT_EQ(before.rgb.size(), after.rgb.size());
    // The handles of the North series: at the corners of its bars and of its legend key.
    EXPECT_GT(Ink(after, 840, 375, 885, 410), Ink(before, 840, 375, 885, 410));
    EXPECT_GT(Ink(after, 155, 300, 215, 312), Ink(before, 155, 300, 215, 312));
    // The headless picture of the click is the reference the screen's is held to.
    gfx::RgbImage golden;
    ASSERT_TRUE(gfx::ReadPngFile(std::string(CE_SOURCE_DIR) + "/tests/golden/view_selected.png", golden));
    ASSERT_EQ(golden.rgb.size(), after.rgb.size());
    int64_t different = 0;
    for (size_t i = 0; i < golden.rgb.size(); ++i) different += std::abs(golden.rgb[i] - after.rgb[i]) > 16;
    EXPECT_LE(different, int64_t{992} * 642 / 200);
    EXPECT_EQ(Run("view sample.hdf 1 --click 185 --screenshot c.png").status, 2);
}

// A pixel's red, green and blue as one number.
uint32_t Pixel(const gfx::RgbImage& image, int x, int y) {
    const size_t at = 3 * (static_cast<size_t>(y) * image.width + x);
    return (static_cast<uint32_t>(image.rgb[at]) << 16) | (image.rgb[at + 1] << 8) | image.rgb[at + 2];
}

// Headless, --whole shows a palette over the chart (its face and swatches), and the screen's
// capture is refused; a button that does not apply to the chart cannot be pressed.
TEST_F(ViewCommand, TheWholeWindowShowsAnOpenPaletteAndNoCaptureWithoutAScreen) {
    ASSERT_EQ(Run("view sample.hdf 1 --whole --screenshot plain.png").status, 0);
    const support::AppRun palette = Run("view sample.hdf 1 --press 5001 --whole --screenshot palette.png");
    ASSERT_EQ(palette.status, 0) << palette.out;
    gfx::RgbImage plain, open;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("plain.png"), plain));
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("palette.png"), open));
    // The colour palette (300 x 198) centred on the 1024 x 768 screen, the window's client area at (4, 24).
    EXPECT_EQ(Pixel(open, 362 - 4 + 5, 217 - 24 + 5), 0xF6F5F4u);
    EXPECT_NE(Pixel(plain, 362 - 4 + 5, 217 - 24 + 5), 0xF6F5F4u);
    const support::AppRun capture = Run("view sample.hdf 1 --whole --screenshot c.png --capture s.png");
    EXPECT_NE(capture.status, 0);
    EXPECT_NE(capture.out.find("--capture needs a display"), std::string::npos) << capture.out;
    const support::AppRun rotation = Run("view sample.hdf 1 --press 5013 --whole --screenshot r.png");
    EXPECT_NE(rotation.status, 0);
    EXPECT_NE(rotation.out.find("no enabled button 5013"), std::string::npos) << rotation.out;
}

TEST_F(ViewCommand, TheWholeWindowShowsTheToolStripAndAPressEntersRotationMode) {
    // The 3-D bar chart at 500 x 400: the tool bar, then the rotation tool window after its button.
    ASSERT_EQ(Run("view sample.hdf 19 --size 500x400 --whole --screenshot bar.png").status, 0);
    support::AppRun rotating = Run("view sample.hdf 19 --size 500x400 --press 5007 --press 5002 --whole --screenshot r.png");
    ASSERT_EQ(rotating.status, 0) << rotating.out;
    gfx::RgbImage bar, tools;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("bar.png"), bar));
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("r.png"), tools));
    ASSERT_EQ(bar.width, 500);
    ASSERT_EQ(bar.height, 400);
    // Light grey between the buttons; the pictures of the first buttons in their black.
    EXPECT_EQ(Pixel(bar, 4, 2), 0xC0C0C0u);
    EXPECT_GT(Ink(bar, 8, 4, 44, 26), 20);
    EXPECT_GT(Ink(tools, 8, 4, 44, 26), 20);
    int64_t different = 0;
    for (int x = 44; x < 300; ++x)
        for (int y = 4; y < 26; ++y) different += Pixel(bar, x, y) != Pixel(tools, x, y);
    EXPECT_GT(different, 200);
    // The rotation-mode button of a flat chart is disabled: nothing to press.
    support::AppRun flat = Run("view sample.hdf 1 --press 5007 --screenshot f.png");
    EXPECT_EQ(flat.status, 1);
    EXPECT_NE(flat.out.find("no enabled button 5007"), std::string::npos) << flat.out;
    EXPECT_EQ(Run("view sample.hdf 1 --press x --screenshot f.png").status, 2);
}

// Eighteen presses of the palette's "turn 5 degrees about y" turn the 3-D bars to the view that
// `--turn 0,90,0` gives them (both shown turning, as edges): a turn is the palette's, about the
// screen's axes.
TEST_F(ViewCommand, ThePalettesPressesTurnTheThreeDBarsAsTurnDoes) {
    ASSERT_EQ(Run("save sample.hdf 19 --turn 0,90,0 -o turned.cht").status, 0);
    ASSERT_EQ(Run("view turned.cht --press 5007 --screenshot file.png").status, 0);
    std::string presses;
    for (int i = 0; i < 18; ++i) presses += " --press 5002";
    ASSERT_EQ(Run("view sample.hdf 19 --press 5007" + presses + " --screenshot palette.png").status, 0);
    gfx::RgbImage file, palette;
    ASSERT_TRUE(ReadPair("file.png", "palette.png", file, palette));
    EXPECT_GT(Ink(file, 0, 0, file.width, file.height), 2000);
    EXPECT_LE(support::CountDifferentPixels(file, palette), file.width * file.height / 1000);
}

// The rectangle the ink of a band of rows [y0, y1) covers: left, top, right, bottom.
std::array<int, 4> InkExtent(const gfx::RgbImage& image, int y0, int y1) {
    std::array<int, 4> e{image.width, image.height, -1, -1};
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.rgb[3 * (static_cast<size_t>(y) * image.width + x)] >= 160) continue;
            e = {std::min(e[0], x), std::min(e[1], y), std::max(e[2], x), std::max(e[3], y)};
        }
    return e;
}

// Rotation mode left with "keep" and no turn leaves the 3-D bars where and as large as the window
// first showed them, inside the view's fit, for a data set and for its chart file alike: drawing a
// chart without an outer frame keeps the window's placement of the picture.
TEST_F(ViewCommand, KeepingAnUnturnedViewLeavesTheThreeDBarsInPlace) {
    ASSERT_EQ(Run("save sample.hdf 19 -o bars.cht").status, 0);
    for (const std::string source : {"sample.hdf 19", "bars.cht"}) {
        SCOPED_TRACE(source);
        ASSERT_EQ(Run("view " + source + " --screenshot opened.png").status, 0);
        ASSERT_EQ(Run("view " + source + " --press 5007 --press 5007 --screenshot kept.png").status, 0);
        gfx::RgbImage opened, kept;
        ASSERT_TRUE(ReadPair("opened.png", "kept.png", opened, kept));
        EXPECT_GT(Ink(opened, 0, 0, opened.width, opened.height), 5000);
        // The box with its axes, between the titles and the footnote. The window lays the chart
        // out two pixels smaller than it shows it and the kept view's camera is fitted again at
        // the shown size, so a pixel may move.
        const int y0 = opened.height / 4, y1 = opened.height * 4 / 5;
        const std::array<int, 4> before = InkExtent(opened, y0, y1), after = InkExtent(kept, y0, y1);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(before[i], after[i], 2) << "edge " << i;
        // A move below a pixel changes the pixels along every edge and text of the box.
        EXPECT_LE(support::CountDifferentPixels(opened, kept), opened.width * opened.height / 25);
        // The fit's margin above and below the page stays white.
        const int margin = opened.height / 50;
        EXPECT_EQ(Ink(opened, 0, 0, opened.width, margin), 0);
        EXPECT_EQ(Ink(opened, 0, opened.height - margin, opened.width, opened.height), 0);
    }
}

TEST_F(ViewCommand, RefusalsSayWhyAndOpenNoWindow) {
    support::AppRun noDisplay = Run("view sample.hdf 1");
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_NE(noDisplay.out.find("chartengine view: no display (use render, --screenshot or --quit)"), std::string::npos)
        << noDisplay.out;
    here_.Write("bad.hdf", "not a host data file");
    support::AppRun bad = Run("view bad.hdf --screenshot b.png");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("chartengine view: 'bad.hdf' is not a host data file or a chart file (it looks like text)"),
              std::string::npos)
        << bad.out;
    EXPECT_FALSE(std::filesystem::exists(here_.File("b.png")));
    support::AppRun missing = Run("view sample.hdf 99 --screenshot m.png");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("has no data set 99"), std::string::npos) << missing.out;
    EXPECT_EQ(Run("view").status, 2);
    EXPECT_EQ(Run("view sample.hdf --screenshot x.svg").status, 1);
}

TEST_F(ViewCommand, QuitClosesTheWindowOnceDrawnAndLeavesNoTemporaryFile) {
    const auto before = std::distance(std::filesystem::directory_iterator(here_.Path()), {});
    support::AppRun quit = Run("view sample.hdf 2 --quit");
    ASSERT_EQ(quit.status, 0) << quit.out;
    EXPECT_NE(quit.out.find("quit: 1 window closed"), std::string::npos) << quit.out;
    // The data sets spooled into the working folder are gone with the session.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(here_.Path()), {}), before);
    support::AppRun both = Run("view sample.hdf 1 --screenshot q.png --quit");
    ASSERT_EQ(both.status, 0) << both.out;
    EXPECT_NE(both.out.find("wrote q.png"), std::string::npos);
    EXPECT_NE(both.out.find("quit: 1 window closed"), std::string::npos);
}

TEST_F(ViewCommand, AnswersAreGivenBeforeTheCommand) {
    EXPECT_EQ(Run("--answer 7130=2 view sample.hdf 1 --screenshot v.png").status, 0);
    support::AppRun bad = Run("--answer 7130 view sample.hdf 1 --screenshot v.png");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--answer takes ID=N"), std::string::npos);
}

}  // namespace
