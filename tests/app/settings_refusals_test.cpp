// A settings file that cannot be used: the drawing commands name the file and the cause, and
// what is not a regular file (a FIFO above all) never holds them.
#include <gtest/gtest.h>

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

TEST_F(SettingsRefusals, ASettingsFolderThatIsAFile) {
    here_.Write("plain", "not a folder");
    const support::AppRun run = Render("plain");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("the settings file " + here_.File("plain/VOZAVER.INI") + ": Not a directory"),
              std::string::npos)
        << run.out;
}

// A file the user may not read, and a read-only folder where the graphics key must be added: mode
// bits that do not stop the superuser.
TEST_F(SettingsRefusals, UnreadableFileAndReadOnlyFolder) {
    if (::geteuid() == 0) GTEST_SKIP() << "mode bits do not stop the superuser";
    here_.Write("settings/VOZAVER.INI", "[Options 100]\n131=1\n");
    ::chmod(Ini().c_str(), 0);
    support::AppRun run = Render();
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(Ini() + ": Permission denied"), std::string::npos) << run.out;
    ::chmod(Ini().c_str(), 0644);
    ::chmod(here_.File("settings").c_str(), 0555);
    run = Render();
    ::chmod(here_.File("settings").c_str(), 0755);
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find(Ini() + ": it could not be written"), std::string::npos) << run.out;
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
