// `chartengine dialog 7166` on a real X server (run through tests/support/with_xvfb): the
// scripted dialog shows with its native widgets, and its picture holds the scripted values.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace {

// The share of pixels that are not the dialog's background (the colour of the top left corner).
double DrawnShare(const gfx::RgbImage& image) {
    int64_t drawn = 0;
    for (size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
        bool differs = false;
        for (size_t k = 0; k < 3; ++k) differs = differs || std::abs(image.rgb[i + k] - image.rgb[k]) > 24;
        drawn += differs;
    }
    return static_cast<double>(drawn) / (static_cast<double>(image.width) * image.height);
}

TEST(DialogWindow, TheScriptedDialogShowsWithItsValues) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    support::ScratchFolder here;
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings . --workdir . ";
    const std::string script = std::string(CE_SOURCE_DIR) + "/tests/app/display/scripts/dialog_7166.txt";
    const support::AppRun run = support::RunApp(
        program, "dialog 7166 --open spikeType=0 --script '" + script + "' --screenshot dialog.png",
        "cd '" + here.Path() + "' && ");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("result 1\nflags 1\ncubeType 2\nspikeType 2\n"), std::string::npos) << run.out;
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("dialog.png"), image));
    std::filesystem::copy_file(here.File("dialog.png"), std::string(CE_BINARY_DIR) + "/dialog_7166.png",
                               std::filesystem::copy_options::overwrite_existing);
    // The template's size, and widgets drawn on it.
    EXPECT_EQ(image.width, 360);
    EXPECT_EQ(image.height, 250);
    EXPECT_GT(DrawnShare(image), 0.03);
}

// The theme's entries ask for more height than the template's rows: on the screen each keeps its
// rectangle, so the dialog's background shows in the gaps between the stacked fields of 7182.
TEST(DialogWindow, StackedFieldsKeepTheirRectangles) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    support::ScratchFolder here;
    here.Write("spacing.txt", "DIALOG 7182\nclick 2\n");
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings . --workdir . ";
    const support::AppRun run = support::RunApp(program, "dialog 7182 --script spacing.txt --screenshot dialog.png",
                                                "cd '" + here.Path() + "' && ");
    ASSERT_EQ(run.status, 0) << run.out;
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("dialog.png"), image));
    ASSERT_EQ(image.width, 400);
    auto background = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * image.width + x) * 3;
        bool same = true;
        for (size_t k = 0; k < 3; ++k) same = same && std::abs(image.rgb[i + k] - image.rgb[k]) <= 8;
        return same;
    };
    // The fields span x 236..300 and rows 26 high, 8 apart (the gaps begin at y 40, 74, 108, 142).
    for (int gapTop : {40, 74, 108, 142})
        for (int x = 240; x < 296; x += 8) EXPECT_TRUE(background(x, gapTop + 4)) << "gap below y " << gapTop << " at x " << x;
    // The fields themselves are drawn there.
    EXPECT_FALSE(background(268, 27));
}

}  // namespace
