// Application options and the working directory, in a private settings folder.
#include "platform/hostsvc/options.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "support/scratch_folder.h"

namespace {

// Stores integer and text options in the application INI, where the first number picks the section
// and the second the key, and reads them back. A lookup tries the INI, then the host's default,
// then the caller's. The settings folder is shared by the whole process, so the fixture points it
// at a scratch folder before each of its tests and resets it afterwards. The remaining tests set
// the settings or working folder themselves, with an empty path meaning the default.
class Options : public ::testing::Test {
protected:
    void SetUp() override { hostsvc::SetSettingsFolder(dir.Path()); }
    void TearDown() override { hostsvc::SetSettingsFolder(""); }
    support::ScratchFolder dir;
};

TEST_F(Options, RoundTripThroughTheApplicationIni) {
    EXPECT_EQ(hostsvc::OptionGetInt(100, 131, 7), 7);
    ASSERT_TRUE(hostsvc::OptionSetInt(100, 131, -2));
    ASSERT_TRUE(hostsvc::OptionSetText(100, 130, "Arial Narrow"));
    ASSERT_TRUE(hostsvc::OptionSetInt(265, 1, 12));
    EXPECT_EQ(hostsvc::OptionGetInt(100, 131, 7), -2);
    EXPECT_EQ(hostsvc::OptionGetInt(265, 1, 0), 12);
    char buf[32];
    // The result is the text's length without the terminator: "Arial Narrow" has 12 characters.
    EXPECT_EQ(hostsvc::OptionGetText(100, 130, buf, sizeof buf, ""), 12);
    EXPECT_STREQ(buf, "Arial Narrow");
    // Keys stand in the order they were first written, so 131 precedes 130, and a blank line parts
    // a new section from the one before.
    EXPECT_EQ(dir.Read(hostsvc::kApplicationIni),
              "[Options 100]\n131=-2\n130=Arial Narrow\n\n[Options 265]\n1=12\n");
    // After a null text the option reads as missing, so the caller's default is copied and its
    // length, 4, returned.
    ASSERT_TRUE(hostsvc::OptionSetText(100, 130, nullptr));
    EXPECT_EQ(hostsvc::OptionGetText(100, 130, buf, sizeof buf, "dflt"), 4);
    EXPECT_STREQ(buf, "dflt");
}

TEST_F(Options, DefaultsForBadValuesAndCutTexts) {
    // A word, an empty value and 70000, which is more than 16 bits can hold, each give the
    // caller's default; blanks around a number do no harm.
    dir.Write(hostsvc::kApplicationIni, "[Options 100]\n132=yes\n133=70000\n136=\n137= 1 \n130=ABCDEFGHIJ\n");
    EXPECT_EQ(hostsvc::OptionGetInt(100, 132, 5), 5);
    EXPECT_EQ(hostsvc::OptionGetInt(100, 133, 5), 5);
    EXPECT_EQ(hostsvc::OptionGetInt(100, 136, 5), 5);
    EXPECT_EQ(hostsvc::OptionGetInt(100, 137, 5), 1);
    char buf[5];
    // Five bytes hold four characters and the terminator, so the ten-letter value is cut to "ABCD"
    // and the result counts what was copied.
    EXPECT_EQ(hostsvc::OptionGetText(100, 130, buf, sizeof buf, nullptr), 4);
    EXPECT_STREQ(buf, "ABCD");
    EXPECT_EQ(hostsvc::OptionGetText(100, 999, buf, sizeof buf, nullptr), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(hostsvc::OptionGetText(100, 130, nullptr, 5, nullptr), 0);
}

TEST_F(Options, UnreadableIniIsNeverOverwritten) {
    // A folder under the INI's name can't be read as a file even by the superuser, so the test
    // doesn't depend on mode bits.
    std::filesystem::create_directory(dir.File(hostsvc::kApplicationIni));
    EXPECT_FALSE(hostsvc::OptionSetInt(100, 131, 1));
    EXPECT_EQ(hostsvc::OptionGetInt(100, 131, 3), 3);
}

TEST(SettingsFolder, PathsAndDefault) {
    hostsvc::SetSettingsFolder("/some/where");
    EXPECT_EQ(hostsvc::SettingsPath("WIN.INI"), "/some/where/WIN.INI");
    // A name that already carries a folder part is kept as given; only the bare name above is
    // joined to the settings folder.
    EXPECT_EQ(hostsvc::SettingsPath("./own.ini"), "./own.ini");
    setenv("CHARTENGINE_HOME", "/from/env", 1);
    hostsvc::SetSettingsFolder("");
    EXPECT_EQ(hostsvc::SettingsFolder(), "/from/env");
    unsetenv("CHARTENGINE_HOME");
    EXPECT_EQ(hostsvc::DefaultSettingsFolder(), std::string(getenv("HOME")) + "/.config/chartengine");
}

TEST(WorkDir, ChosenOrPrivateFolder) {
    hostsvc::SetWorkDir("");
    std::string own = hostsvc::WorkDir();
    struct stat st{};
    ASSERT_EQ(stat(own.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(hostsvc::WorkDir(), own);  // made once

    char buf[256];
    hostsvc::SetWorkDir("/data/work");
    EXPECT_EQ(hostsvc::GetWorkDir(buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "/data/work");
    // 256 characters and a terminator need 257 bytes, one more than buf has. The call then returns
    // 0 and an empty text, not a cut path that would name another folder.
    hostsvc::SetWorkDir(std::string(256, 'w'));
    EXPECT_EQ(hostsvc::GetWorkDir(buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    hostsvc::SetWorkDir("");
    // Dropping a chosen folder leads back to the same private one, not to a new one.
    EXPECT_EQ(hostsvc::WorkDir(), own);
}

}  // namespace

namespace hostsvc {
namespace {

TEST(HostOptionDefaults, FillOnlyWhatTheIniLacks) {
    support::ScratchFolder dir;
    SetSettingsFolder(dir.Path());
    dir.Write(kApplicationIni, "[Options 100]\n132=7\n");
    SetHostOptionDefault(100, 131, "1");
    SetHostOptionDefault(100, 132, "9");
    EXPECT_EQ(OptionGetInt(100, 131, 0), 1);  // missing from the INI: the host's default
    EXPECT_EQ(OptionGetInt(100, 132, 0), 7);  // the INI wins
    EXPECT_EQ(OptionGetInt(100, 133, 5), 5);  // neither: the caller's default
    // A null value withdraws the host's default, so the lookup falls through to the caller's 0.
    SetHostOptionDefault(100, 131, nullptr);
    EXPECT_EQ(OptionGetInt(100, 131, 0), 0);
    ClearHostOptionDefaults();
    EXPECT_EQ(OptionGetInt(100, 132, 0), 7);
}

}  // namespace
}  // namespace hostsvc
