// The settings folder: which folders can serve, and what is said of one that cannot.
#include "platform/hostsvc/settings_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace hostsvc {
namespace {

class SettingsFolderProblems : public ::testing::Test {
protected:
    void SetUp() override { dir_.Write("file", "not a folder"); }
    void TearDown() override { SetSettingsFolder(""); }
    std::string ProblemOf(const std::string& folder) {
        SetSettingsFolder(folder);
        return SettingsFolderProblem();
    }
    support::ScratchFolder dir_;
};

TEST_F(SettingsFolderProblems, AFolderThatIsThereOrCanBeMadeServes) {
    EXPECT_EQ(ProblemOf(dir_.Path()), "");
    EXPECT_EQ(ProblemOf(dir_.File("new")), "");          // made when settings are first written
    EXPECT_EQ(ProblemOf(dir_.File("new/and/deeper")), "");
    EXPECT_EQ(ProblemOf("relative-and-missing"), "");
}

// A folder that is there but cannot be written (mode bits do not stop the superuser).
TEST_F(SettingsFolderProblems, AReadOnlyFolderIsNamed) {
    if (::geteuid() == 0) GTEST_SKIP() << "mode bits do not stop the superuser";
    ::chmod(dir_.Path().c_str(), 0555);
    const std::string problem = ProblemOf(dir_.Path());
    ::chmod(dir_.Path().c_str(), 0755);
    EXPECT_NE(problem.find("' cannot be written: Permission denied; the run goes on"), std::string::npos) << problem;
}

TEST_F(SettingsFolderProblems, AFileInTheWayIsNamedWithTheWayOut) {
    const std::string file = ProblemOf(dir_.File("file"));
    EXPECT_EQ(file, "the settings folder '" + dir_.File("file") +
                        "' is a file, not a folder; the run goes on with the default settings and saves none; choose "
                        "another folder with --settings DIR or the CHARTENGINE_HOME variable");
    EXPECT_NE(ProblemOf(dir_.File("file/settings")).find("' cannot be made: a folder of its path is a file; the run goes on"),
              std::string::npos);
}

}  // namespace
}  // namespace hostsvc
