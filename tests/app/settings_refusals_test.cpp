// A settings file that cannot be used: the drawing commands name the file and the cause, and
// what is not a regular file (a FIFO above all) never holds them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/app_run.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

class SettingsRefusals : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(here_.File("work"));
        fs::create_directories(here_.File("settings"));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    }
    // render with the settings folder; a command that does not end within 60 s counts as held.
    support::AppRun Render(const std::string& settings = "settings") {
        return support::RunApp("timeout 60 " + std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir '" + here_.File("work") + "' --settings '" + here_.File(settings) +
                                   "' render sample.hdf 1 -o out.png",
                               "cd '" + here_.Path() + "' && ");
    }
    std::string Ini() const { return here_.File("settings/VOZAVER.INI"); }
    support::ScratchFolder here_;
};

TEST_F(SettingsRefusals, EachCauseIsNamedWithTheFile) {
    const std::string ini = Ini();
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { here_.Write("settings/VOZAVER.INI", "[HOOPS]\nHOOPS_PICTURE=x\n" + std::string(1 << 20, ';')); },
         ini + ": it is larger than 1 MB"},
        {[&] { fs::create_directory(ini); }, ini + ": it is a folder"},
        {[&] { fs::create_symlink("/dev/zero", ini); }, ini + ": it is not a regular file"},
        {[&] { fs::create_symlink("VOZAVER.INI", ini); }, ini + ": Too many levels of symbolic links"},
        {[&] { ASSERT_EQ(::mkfifo(ini.c_str(), 0600), 0); }, ini + ": it is not a regular file"},
    };
    for (const auto& [make, said] : cases) {
        SCOPED_TRACE(said);
        fs::remove_all(ini);
        make();
        const support::AppRun run = Render();
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("the engine could not be started: the settings file " + said), std::string::npos)
            << run.out;
        EXPECT_FALSE(fs::exists(here_.File("out.png")));
    }
}

// A settings folder that cannot be made: the run goes on with the default settings, says so once
// and writes no settings.
TEST_F(SettingsRefusals, ASettingsFolderThatIsAFileLeavesTheDefaults) {
    here_.Write("plain", "not a folder");
    const support::AppRun run = Render("plain");
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string said = "the settings folder '" + here_.File("plain") + "' is a file, not a folder; the run goes on";
    EXPECT_NE(run.out.find(said), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(said), run.out.rfind(said)) << run.out;
    EXPECT_TRUE(fs::exists(here_.File("out.png")));
    EXPECT_EQ(here_.Read("plain"), "not a folder");
}

// A file the user may not read: mode bits that do not stop the superuser.
TEST_F(SettingsRefusals, UnreadableFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "mode bits do not stop the superuser";
    here_.Write("settings/VOZAVER.INI", "[Options 100]\n131=1\n");
    ::chmod(Ini().c_str(), 0);
    support::AppRun run = Render();
    ::chmod(Ini().c_str(), 0644);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(Ini() + ": Permission denied"), std::string::npos) << run.out;
}

// A settings folder the user may not write (a read-only folder where the graphics key must be
// added, and a home folder that is not there, as in containers and CI): the run goes on with the
// settings it could read, says once which folder could not be used, and writes no settings. Run
// as the user nobody when the tests run as the superuser, whom mode bits do not stop.
TEST_F(SettingsRefusals, AFolderThatCannotBeWrittenLeavesTheDefaults) {
    const bool root = ::geteuid() == 0;
    const std::string asUser = root ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    if (root && ::system("command -v setpriv >/dev/null") != 0) GTEST_SKIP() << "no setpriv to drop root's rights";
    for (const char* folder : {"work", "out"}) {
        fs::create_directories(here_.File(folder));
        ::chmod(here_.File(folder).c_str(), 0777);
    }
    ::chmod(here_.Path().c_str(), 0755);
    here_.Write("settings/VOZAVER.INI", "[Options 100]\n131=1\n");
    ::chmod(here_.File("settings/VOZAVER.INI").c_str(), 0644);
    ::chmod(here_.File("settings").c_str(), 0555);
    const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine";
    const struct {
        std::string settings, said;
    } cases[] = {
        {"--settings '" + here_.File("settings") + "'",
         "the settings folder '" + here_.File("settings") + "' cannot be written: Permission denied; the run goes on"},
        {"", "the settings folder '/nonexistent/.config/chartengine' cannot be made: Permission denied; the run goes on"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        fs::remove(here_.File("out/out.png"));
        const support::AppRun run =
            support::RunApp(asUser + "env -u CHARTENGINE_HOME HOME=/nonexistent timeout 60 " + program,
                            "--workdir '" + here_.File("work") + "' " + c.settings + " render sample.hdf 1 -o out/out.png",
                            "cd '" + here_.Path() + "' && ");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find(c.said), run.out.rfind(c.said)) << run.out;
        EXPECT_TRUE(fs::exists(here_.File("out/out.png"))) << run.out;
    }
    ::chmod(here_.File("settings").c_str(), 0755);
    EXPECT_EQ(here_.Read("settings/VOZAVER.INI"), "[Options 100]\n131=1\n");
    EXPECT_FALSE(fs::exists("/nonexistent"));
}

// Lines ended by CR alone read as lines, and the start-up's rewrite keeps their ends.
TEST_F(SettingsRefusals, CarriageReturnLinesAreKept) {
    here_.Write("settings/VOZAVER.INI", "[Options 100]\r131=1\r");
    const support::AppRun run = Render();
    ASSERT_EQ(run.status, 0) << run.out;
    const std::string after = here_.Read("settings/VOZAVER.INI");
    EXPECT_EQ(after.rfind("[Options 100]\r131=1\r", 0), 0u) << after;
    EXPECT_EQ(after.find('\n'), std::string::npos) << after;
    EXPECT_NE(after.find("HOOPS_PICTURE="), std::string::npos) << after;
}

}  // namespace
