// `chartengine dialog 7115` on a real X server (run through tests/support/with_xvfb): the scale
// axis dialog of the sample axis shows, and OK hands back what the user changed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace {

TEST(DialogWindow, TheScaleAxisDialogShowsTheSampleAxis) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    support::ScratchFolder here;
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings . --workdir . ";
    const std::string script = std::string(CE_SOURCE_DIR) + "/tests/app/display/scripts/dialog_7115.txt";
    const support::AppRun run = support::RunApp(
        program, "dialog 7115 --script '" + script + "' --screenshot dialog.png", "cd '" + here.Path() + "' && ");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("result 1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("flags 23\noriginShown 1\norigin100 400\n"), std::string::npos) << run.out;
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("dialog.png"), image));
    std::filesystem::copy_file(here.File("dialog.png"), std::string(CE_BINARY_DIR) + "/dialog_7115.png",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 440);
}

}  // namespace
