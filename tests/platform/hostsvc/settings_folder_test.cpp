// The settings folder: which folders can serve, and what is said of one that cannot.
#include "platform/hostsvc/settings_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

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

TEST_F(SettingsFolderProblems, AFileInTheWayIsNamedWithTheWayOut) {
    const std::string file = ProblemOf(dir_.File("file"));
    EXPECT_EQ(file, "the settings folder '" + dir_.File("file") +
                        "' is a file, not a folder; choose another with --settings DIR or the CHARTENGINE_HOME variable");
    EXPECT_NE(ProblemOf(dir_.File("file/settings")).find("' cannot be made: a folder of its path is a file; choose"),
              std::string::npos);
}

}  // namespace
}  // namespace hostsvc
