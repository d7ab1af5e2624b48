// Runs the stand-in host program as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "support/app_run.h"

namespace {

using support::AppRun;

// `prefix` goes in front of the program, e.g. "cd DIR && NAME=VALUE ".
AppRun RunApp(const std::string& args, const std::string& prefix = "") {
    return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", args, prefix);
}

TEST(App, VersionAndHelp) {
    AppRun v = RunApp("--version");
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out.rfind("chartengine ", 0), 0u) << v.out;
    AppRun h = RunApp("--help");
    EXPECT_EQ(h.status, 0);
    EXPECT_NE(h.out.find("usage: chartengine"), std::string::npos);
}

TEST(App, UnknownCommandFails) {
    AppRun r = RunApp("no-such-command");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("unknown command"), std::string::npos);
}

// Runs the program in a fresh folder and answers the memory report it left ("" when none).
std::string ReportOfRun(const std::string& args, const std::string& env, AppRun* run) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("ce_app_memory_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    *run = RunApp(args, "cd '" + dir.string() + "' && " + env + " ");
    std::string report = "(none)";
    if (fs::exists(dir / "memory.rpt")) {
        std::ifstream in(dir / "memory.rpt");
        std::stringstream s;
        s << in.rdbuf();
        report = s.str();
    }
    fs::remove_all(dir);
    return report;
}

TEST(App, TrackMemWritesTheMemoryReportAtExit) {
    AppRun run;
    // Six blocks, one per pool in turn (16, 24, 32, ... bytes); the last two stay live.
    EXPECT_EQ(ReportOfRun("pools 6 2", "TRACKMEM=1", &run),
              "Size=104 Number alloced 2\n"
              "util/memory.cpp   142    48\n"
              "util/memory.cpp    76    56\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(ReportOfRun("pools 9", "TRACKMEM=1", &run), "Size=0 Number alloced 0\n");
    EXPECT_EQ(ReportOfRun("pools 9", "TRACKMEM=0", &run), "(none)");
    EXPECT_EQ(ReportOfRun("pools 9", "unset TRACKMEM;", &run), "(none)");
    EXPECT_EQ(ReportOfRun("pools x", "TRACKMEM=1", &run), "Size=0 Number alloced 0\n");
    EXPECT_EQ(run.status, 2);
}

}  // namespace
