// `chartengine view` without a display: the window's own picture against `render` at that size,
// and the refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/graphics/png_reader.h"
#include "support/app_run.h"
#include "support/host_data_writer.h"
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
    support::ScratchFolder here_;
};

TEST_F(ViewCommand, TheWindowsPictureMatchesRenderAtItsSize) {
    support::AppRun view = Run("view sample.hdf 1 --screenshot v.png");
    ASSERT_EQ(view.status, 0) << view.out;
    EXPECT_NE(view.out.find("wrote v.png"), std::string::npos);
    gfx::RgbImage window, rendered;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("v.png"), window));
    // The chart window fills the frame's client area less its frame and caption.
    EXPECT_EQ(window.width, 992);
    EXPECT_EQ(window.height, 672);
    support::AppRun render = Run("render sample.hdf 1 -o r.png --size 992x672");
    ASSERT_EQ(render.status, 0) << render.out;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("r.png"), rendered));
    int64_t different = 0;
    for (size_t i = 0; i < window.rgb.size() && i < rendered.rgb.size(); ++i)
        different += std::abs(window.rgb[i] - rendered.rgb[i]) > 16;
    EXPECT_LE(different, int64_t{992} * 672 / 200);
    // The engine's start wrote the picture setting into the settings folder.
    EXPECT_NE(here_.Read("settings/VOZAVER.INI").find("HOOPS_PICTURE=msw/vorn51"), std::string::npos);
}

TEST_F(ViewCommand, RefusalsSayWhyAndOpenNoWindow) {
    support::AppRun noDisplay = Run("view sample.hdf 1");
    EXPECT_EQ(noDisplay.status, 1);
    EXPECT_NE(noDisplay.out.find("chartengine view: no display (use render, or --screenshot)"), std::string::npos)
        << noDisplay.out;
    here_.Write("bad.hdf", "not a host data file");
    support::AppRun bad = Run("view bad.hdf --screenshot b.png");
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.out.find("chartengine view: 'bad.hdf' is not a host data file or chart file"), std::string::npos)
        << bad.out;
    EXPECT_FALSE(std::filesystem::exists(here_.File("b.png")));
    support::AppRun missing = Run("view sample.hdf 99 --screenshot m.png");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("has no data set 99"), std::string::npos) << missing.out;
    EXPECT_EQ(Run("view").status, 2);
    EXPECT_EQ(Run("view sample.hdf --screenshot x.svg").status, 1);
}

TEST_F(ViewCommand, AnswersAreGivenBeforeTheCommand) {
    EXPECT_EQ(Run("--answer 7130=2 view sample.hdf 1 --screenshot v.png").status, 0);
    support::AppRun bad = Run("--answer 7130 view sample.hdf 1 --screenshot v.png");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("--answer takes ID=N"), std::string::npos);
}

}  // namespace
