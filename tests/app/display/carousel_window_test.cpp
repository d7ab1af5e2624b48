// `chartengine carousel` on a real X server (run through tests/support/with_xvfb): the carousel
// of three charts opens with its strip, a click on the strip's next arrow shows the second chart,
// and the screen shows what the headless picture shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/png_reader_internal.h"
#include "screen_run.h"
#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

using display::CountDifferent;

void WriteSets(const std::string& path, size_t first, size_t n) {
    support::HostDataFile file;
    const std::vector<support::DataSet> sets = support::SampleDataSets();
    for (size_t i = first; i < first + n; ++i) file.AddDataSet(sets[i]);
    support::WriteBytes(path, file.Build());
}

TEST(CarouselWindow, ANextArrowClickedOnTheScreenShowsTheSecondChart) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    display::ScreenRun run;
    const support::ScratchFolder& here = run.here;
    WriteSets(here.File("three.hdf"), 0, 3);
    WriteSets(here.File("from-second.hdf"), 1, 2);
    const std::string click = "carousel three.hdf --click 290,15 --screenshot ";
    support::AppRun onScreen = run.OnScreen(click + "window.png");
    ASSERT_EQ(onScreen.status, 0) << onScreen.out;
    support::AppRun headless = run.Headless(click + "picture.png");
    ASSERT_EQ(headless.status, 0) << headless.out;
    support::AppRun second = run.OnScreen("carousel from-second.hdf --screenshot second.png");
    ASSERT_EQ(second.status, 0) << second.out;
    support::AppRun first = run.OnScreen("carousel three.hdf --screenshot first.png");
    ASSERT_EQ(first.status, 0) << first.out;
    gfx::RgbImage window, picture, secondChart, firstChart;
    ASSERT_TRUE(gfx::ReadPngFile(here.File("window.png"), window));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("picture.png"), picture));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("second.png"), secondChart));
    ASSERT_TRUE(gfx::ReadPngFile(here.File("first.png"), firstChart));
    std::filesystem::copy_file(here.File("window.png"), std::string(CE_BINARY_DIR) + "/carousel_window.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(window.width, picture.width);
    ASSERT_EQ(window.height, picture.height);
    const int64_t tolerance = int64_t{window.width} * window.height / 200;
    EXPECT_LE(CountDifferent(window, picture, 0), tolerance);
    // Below the strip: the second chart, not the first.
    const int belowStrip = 40;
    EXPECT_LE(CountDifferent(window, secondChart, belowStrip), tolerance);
    EXPECT_GT(CountDifferent(window, firstChart, belowStrip), tolerance);
}

// A file the carousel cannot read, shown with --screenshot or --quit on the screen: its box is
// printed and answered as headless, and the command ends, with the other file's chart written.
TEST(CarouselWindow, TheBoxOfAFileItCannotReadIsAnsweredUnattended) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    display::ScreenRun run;
    const support::ScratchFolder& here = run.here;
    WriteSets(here.File("good.hdf"), 0, 1);
    here.Write("junk.hdf", std::string(300, 'x'));
    for (const char* args : {"carousel junk.hdf good.hdf --screenshot s.png", "carousel junk.hdf good.hdf --quit",
                             "carousel junk.hdf --screenshot s.png"}) {
        SCOPED_TRACE(args);
        const support::AppRun r = support::RunApp(run.program, args, run.cd() + "timeout -s KILL 60 ");
        EXPECT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << r.out;
        EXPECT_NE(r.out.find("message 7450"), std::string::npos) << r.out;
    }
}

}  // namespace

