// `chartengine view` of a damaged file on a real X server (run through tests/support/with_xvfb):
// the problem shows in a box on the screen as well as on standard error; a file it cannot open
// exits once the box is answered, a chart file cut short opens after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "screen_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"

#include "x_user.h"

namespace {

struct Shown {
    bool box = false, windowAfter = false;
};

// Runs `view FILE` on the screen (stopped after 30 s whatever happens) while the user answers
// the box with Escape. With `windowToo` the box shows over the chart's window (the topmost of
// two new windows), which then stays open: the test ends the program through its connection.
support::AppRun ViewOnScreen(const display::ScreenRun& screen, const std::string& file, bool windowToo, Shown* shown) {
    Display* x = XOpenDisplay(nullptr);
    const std::set<Window> before = display::TopLevelSet(x);
    support::AppRun run{-1, {}};
    std::thread program([&] { run = support::RunApp("timeout 30 " + screen.program, "view '" + file + "'", screen.cd()); });
    if (const Window box = display::NewTopLevel(x, before, 10, windowToo ? 2 : 1)) {
        shown->box = true;
        display::PressKeyUntilGone(x, box, XK_Escape, 10);
        g_usleep(300000);
        const std::vector<Window> left = display::TopLevels(x);
        for (Window w : left) {
            if (before.count(w) || !windowToo) continue;
            shown->windowAfter = w != box;
            XKillClient(x, w);
            XFlush(x);
        }
    }
    program.join();
    XCloseDisplay(x);
    return run;
}

TEST(ViewProblemBox, AFileThatCannotBeOpenedShowsItsProblemInABox) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    display::ScreenRun screen;
    Shown shown;
    const support::AppRun run = ViewOnScreen(screen, "missing.hdf", false, &shown);
    EXPECT_TRUE(shown.box);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.out.find("cannot open 'missing.hdf'"), std::string::npos) << run.out;
}

TEST(ViewProblemBox, AChartFileCutShortShowsItsWarningInABoxThenOpens) {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "run through tests/support/with_xvfb";
    display::ScreenRun screen;
    ASSERT_TRUE(support::WriteBytes(screen.here.File("sample.hdf"), support::SampleHostDataFile()));
    const support::AppRun saved = support::RunApp(screen.program, "save sample.hdf 1 -o whole.cht", screen.cd());
    ASSERT_EQ(saved.status, 0) << saved.out;
    const std::string cut = screen.here.File("cut.cht");
    std::filesystem::copy_file(screen.here.File("whole.cht"), cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(cut) * 6 / 10);
    Shown shown;
    const support::AppRun run = ViewOnScreen(screen, "cut.cht", true, &shown);
    EXPECT_TRUE(shown.box);
    EXPECT_TRUE(shown.windowAfter);
    EXPECT_NE(run.out.find("chart file read stopped"), std::string::npos) << run.out;
}

}  // namespace
