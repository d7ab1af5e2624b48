// Profile calls on the application's INI and the WIN.INI stand-in in a private settings folder.
#include "platform/win/profile.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hostsvc/settings_folder.h"
#include "support/scratch_folder.h"

namespace {

// Each test gets its own scratch folder. It is a member, so it exists before SetUp passes on its
// path and is destroyed only after TearDown has replaced the setting.
class Profile : public ::testing::Test {
protected:
    void SetUp() override { hostsvc::SetSettingsFolder(dir.Path()); }
    void TearDown() override { hostsvc::SetSettingsFolder(""); }
    support::ScratchFolder dir;
};

TEST_F(Profile, WinIniStandIn) {
    char buf[16];
    // With no file yet the default is copied; the result counts characters without the closing
    // NUL.
    EXPECT_EQ(win::GetProfileString("intl", "sDecimal", ".", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, ".");
    ASSERT_EQ(win::WriteProfileString("intl", "sDecimal", ","), 1);
    ASSERT_EQ(win::WriteProfileString("intl", "sThousand", "."), 1);
    // Section and key match in either case, while the file keeps the spelling it was written with.
    EXPECT_EQ(win::GetProfileString("INTL", "SDECIMAL", ".", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, ",");
    EXPECT_EQ(dir.Read("WIN.INI"), "[intl]\nsDecimal=,\nsThousand=.\n");
}

TEST_F(Profile, PrivateIniIntegersAndTexts) {
    dir.Write("VOZAVER.INI", "[HOOPS]\nNoDoubleBuffering=1\nBig=123456\nNeg=-4\nMixed= 12abc\nWord=abc\n");
    EXPECT_EQ(win::GetPrivateProfileInt("HOOPS", "NoDoubleBuffering", 0, "VOZAVER.INI"), 1);
    // Too large a number stops at 65535 instead of wrapping to 57920.
    EXPECT_EQ(win::GetPrivateProfileInt("HOOPS", "Big", 0, "VOZAVER.INI"), 65535);
    // A negative number gives 0, not the default. The default is for a missing entry, as with
    // PSZSLOW below; text without leading digits also gives 0.
    EXPECT_EQ(win::GetPrivateProfileInt("HOOPS", "Neg", 9, "VOZAVER.INI"), 0);
    EXPECT_EQ(win::GetPrivateProfileInt("HOOPS", "Mixed", 9, "VOZAVER.INI"), 12);
    EXPECT_EQ(win::GetPrivateProfileInt("HOOPS", "Word", 9, "VOZAVER.INI"), 0);
    EXPECT_EQ(win::GetPrivateProfileInt("VOZAVER", "PSZSLOW", 3, "VOZAVER.INI"), 3);
    char small[4];
    // Four bytes hold three characters and the NUL.
    EXPECT_EQ(win::GetPrivateProfileString("HOOPS", "Big", "", small, sizeof small, "VOZAVER.INI"), 3);
    EXPECT_STREQ(small, "123");
}

TEST_F(Profile, NameListsAndRemoval) {
    dir.Write("A.INI", "[One]\na=1\nbb=2\n[Two]\nc=3\n");
    char buf[32];
    // A null key lists the key names, each with its NUL, and one more NUL closes the list. That
    // last one is not counted: "a", "bb" and their NULs make n 5.
    int16_t n = win::GetPrivateProfileString("One", nullptr, "", buf, sizeof buf, "A.INI");
    EXPECT_EQ(std::string(buf, n + 1), std::string("a\0bb\0\0", 6));
    n = win::GetPrivateProfileString(nullptr, nullptr, "", buf, sizeof buf, "A.INI");
    EXPECT_EQ(std::string(buf, n + 1), std::string("One\0Two\0\0", 9));
    char tiny[5];  // "One\0" and the closing NUL
    // "Two" no longer fits and is left out whole, so n is 4.
    n = win::GetPrivateProfileString(nullptr, nullptr, "", tiny, sizeof tiny, "A.INI");
    EXPECT_EQ(std::string(tiny, n + 1), std::string("One\0\0", 5));

    // A null value removes the key; a null key removes the section with its heading.
    ASSERT_EQ(win::WritePrivateProfileString("One", "a", nullptr, "A.INI"), 1);
    ASSERT_EQ(win::WritePrivateProfileString("Two", nullptr, nullptr, "A.INI"), 1);
    EXPECT_EQ(dir.Read("A.INI"), "[One]\nbb=2\n");
}

TEST_F(Profile, UnreadableFileIsNotOverwritten) {
    // A directory of that name cannot be read as a file: reading falls back to the default, and
    // writing reports 0.
    std::filesystem::create_directory(dir.File("BAD.INI"));
    char buf[8];
    EXPECT_EQ(win::GetPrivateProfileString("S", "k", "d", buf, sizeof buf, "BAD.INI"), 1);
    EXPECT_EQ(win::WritePrivateProfileString("S", "k", "v", "BAD.INI"), 0);
}

}  // namespace
