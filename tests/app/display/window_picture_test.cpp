// The window model's picture of a chart window (`view --whole`) against what the X server shows
// (`--capture`), run through tests/support/with_xvfb: each palette opened from the tool bar lies
// over the chart in both at the same place, nothing in the picture is left black or stale, and a
// turned chart is turned in both.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "screen_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"

namespace {

using display::CountDifferent;

// Whether the 16 x 16 block at (x, y) is black throughout.
bool SolidBlack(const gfx::RgbImage& image, int x, int y) {
    for (int row = y; row < y + 16; ++row)
        for (int col = x; col < x + 16; ++col) {
            const gfx::RgbPixel p = image.At(col, row);
            if (p.r > 8 || p.g > 8 || p.b > 8) return false;
        }
    return true;
}

// The blocks black in the picture where the screen shows something else.
int BlackBlocksNotOnTheScreen(const gfx::RgbImage& picture, const gfx::RgbImage& screen) {
    int n = 0;
    for (int y = 0; y + 16 <= picture.height && y + 16 <= screen.height; y += 16)
        for (int x = 0; x + 16 <= picture.width && x + 16 <= screen.width; x += 16)
            n += SolidBlack(picture, x, y) && !SolidBlack(screen, x, y);
    return n;
}

class WindowPicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
        support::WriteBytes(run_.here.File("sample.hdf"), support::SampleHostDataFile());
    }
    // Runs the view with the arguments and reads the model's picture and the screen's capture.
    void Show(const std::string& args, gfx::RgbImage* picture, gfx::RgbImage* screen) {
        const support::AppRun run = run_.OnScreen("view sample.hdf " + args + " --whole --screenshot model.png --capture screen.png");
        ASSERT_EQ(run.status, 0) << args << "\n" << run.out;
        ASSERT_TRUE(gfx::ReadPngFile(run_.here.File("model.png"), *picture));
        ASSERT_TRUE(gfx::ReadPngFile(run_.here.File("screen.png"), *screen));
        ASSERT_EQ(picture->width, screen->width);
        ASSERT_EQ(picture->height, screen->height);
    }
    void Keep(const std::string& name) {
        for (const char* file : {"model.png", "screen.png"})
            std::filesystem::copy_file(run_.here.File(file), std::string(CE_BINARY_DIR) + "/" + name + "_" + file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    display::ScreenRun run_;
};

TEST_F(WindowPicture, EveryPaletteLiesOverTheChartAsOnTheScreen) {
    struct Case {
        const char* name;
        const char* args;
    };
    // The bar chart for the palettes (Apply disabled without a selection, enabled with one); the
    // scatterplot's points for the marker and interpolation palettes; the rotation dialog on the
    // 3-D charts only.
    const Case cases[] = {
        {"fill", "1 --press 5000"},        {"colour", "1 --click 185,400 --press 5001"},
        {"line", "1 --press 5003"},        {"marker", "1 --press 5002"},
        {"bar", "1 --press 5004"},         {"bar_label", "1 --press 5016"},
        {"interpolation", "1 --press 5005"}, {"text", "1 --press 5006"},
        {"marker_points", "3 --click 460,260 --press 5002"},
        {"interpolation_points", "3 --click 460,260 --press 5005"},
        {"rotation", "19 --press 5013"},   {"rotation_scatter", "18 --press 5013"},
    };
    gfx::RgbImage plain, plainScreen;
    Show("1", &plain, &plainScreen);
    for (const Case& c : cases) {
        gfx::RgbImage picture, screen;
        Show(c.args, &picture, &screen);
        Keep(std::string("palette_") + c.name);
        const int64_t pixels = int64_t{picture.width} * picture.height;
        EXPECT_LE(CountDifferent(picture, screen), pixels / 200) << c.name;
        // Every button is drawn in the state the screen shows: a push button drawn enabled where
        // the screen has it disabled differs by some 200 pixels.
        EXPECT_LE(CountDifferent(picture, screen), 150) << c.name;
        EXPECT_EQ(BlackBlocksNotOnTheScreen(picture, screen), 0) << c.name;
        // The palette is in the picture: it covers part of the chart.
        if (std::string(c.args).rfind("1 ", 0) == 0) {
            EXPECT_GT(CountDifferent(picture, plain), 2000) << c.name;
        }
    }
}

// The orientation button turns the boxplot in the model's picture and on the screen alike; a
// histogram is always drawn upright, so the button is disabled on it and cannot be pressed.
TEST_F(WindowPicture, TheOrientationButtonTurnsTheChartOnTheScreenAndInThePicture) {
    gfx::RgbImage upright, uprightScreen, turned, turnedScreen;
    Show("12", &upright, &uprightScreen);
    Show("12 --press 5014", &turned, &turnedScreen);
    Keep("boxplot_turned");
    const int64_t pixels = int64_t{turned.width} * turned.height;
    EXPECT_LE(CountDifferent(upright, uprightScreen), pixels / 200);
    EXPECT_LE(CountDifferent(turned, turnedScreen), pixels / 200);
    EXPECT_GT(CountDifferent(turned, upright, 40), pixels / 50);
    EXPECT_GT(CountDifferent(turnedScreen, uprightScreen, 40), pixels / 50);

    const support::AppRun histogram = run_.OnScreen("view sample.hdf 4 --press 5014 --whole --screenshot h.png");
    EXPECT_NE(histogram.status, 0);
    EXPECT_NE(histogram.out.find("no enabled button 5014"), std::string::npos) << histogram.out;
}

}  // namespace
