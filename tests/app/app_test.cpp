// Runs the stand-in host program as a user would.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct AppRun {
    int status;
    std::string out;
};

AppRun RunApp(const std::string& args) {
    std::string cmd = std::string(CE_BINARY_DIR) + "/app/chartengine " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    AppRun r{-1, {}};
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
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

}  // namespace
