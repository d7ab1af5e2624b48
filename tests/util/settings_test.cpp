// Chart defaults from the application options and float settings from the environment.
#include "util/settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

#include "platform/hostsvc/options.h"
#include "platform/hostsvc/settings_folder.h"
#include "support/scratch_folder.h"
#include "util/font_entry.h"

namespace {

using namespace util;

// Settings are read from two places, the process environment and an options file in a scratch
// folder, and the font record is converted to and from its byte form. The tests change
// process-wide state such as variables, the locale and the settings folder, so they put it back at
// the end.
TEST(Settings, EnvFloatSettingUpperCasesTheName) {
    unsetenv("M2");
    EXPECT_EQ(EnvFloatSetting("m2", 4.0f), 4.0f);
    setenv("M2", "3.5", 1);
    EXPECT_EQ(EnvFloatSetting("m2", 4.0f), 3.5f);
    setenv("M2", "junk", 1);
    EXPECT_EQ(EnvFloatSetting("m2", 4.0f), 0.0f);  // set but not a number: atof gives 0
    unsetenv("M2");
    // The C locale reads "." as the decimal point even where the process's locale would not.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
        // This locale uses a decimal comma, so a plain atof would stop at the point and give 0.
        // The check runs only where the locale is installed.
        setenv("MAFRAME", "0.75", 1);
        EXPECT_EQ(EnvFloatSetting("maframe", 0.5f), 0.75f);
        unsetenv("MAFRAME");
        std::setlocale(LC_NUMERIC, "C");
    }
    // A writable array, since the change is made in place. The digit and the hyphen stay as they
    // are.
    char text[] = "maWin-1";
    StrUpperAlpha(text);
    EXPECT_STREQ(text, "MAWIN-1");
}

TEST(Settings, ChartOptionsOfSection100) {
    support::ScratchFolder dir;
    hostsvc::SetSettingsFolder(dir.Path());
    EXPECT_EQ(OptionGet132(), 0);
    // The answer is the reverse of the stored option: 1 when 131 is absent, 0 when it is 1.
    EXPECT_EQ(OptionFlag131Off(), 1);
    FontEntryRec entry;
    // A mark to show that loading the defaults leaves this field alone.
    entry.fontId = 9;
    OptionGetFontDefaults(&entry);
    EXPECT_STREQ(entry.faceName, "");

    dir.Write(hostsvc::kApplicationIni,
              "[Options 100]\n131=1\n132=1\n133=-1\n136=1\n137=0\n165=34\n"
              "130=A face name that is longer than thirty-one characters\n");
    EXPECT_EQ(OptionFlag131Off(), 0);
    EXPECT_EQ(OptionGet132(), 1);
    EXPECT_EQ(OptionGet133(), -1);  // sign-extended
    EXPECT_EQ(OptionGet136(), 1);
    EXPECT_EQ(OptionGet137(), 0);
    OptionGetFontDefaults(&entry);
    EXPECT_STREQ(entry.faceName, "A face name that is longer than");  // 31 characters
    // Option 165 is decimal 34, which is 0x22.
    EXPECT_EQ(entry.charsetPitch, 0x22);
    EXPECT_EQ(entry.fontId, 9);
    hostsvc::SetSettingsFolder("");
}

TEST(Settings, ChartAspectRatioIsReadAndKeptBetweenAHalfAndTwo) {
    support::ScratchFolder dir;
    hostsvc::SetSettingsFolder(dir.Path());
    EXPECT_FLOAT_EQ(OptionChartAspectRatio(), 1.6666666f);  // not set
    // Zero, NaN and text that is no number give the default, while other values are clamped, so -3
    // becomes 0.5. NaN needs a test of its own, because comparisons with it are false and would
    // let it through a clamp.
    const struct {
        const char* text;
        float expected;
    } cases[] = {{"1.25", 1.25f}, {"0", 1.6666666f}, {"junk", 1.6666666f}, {"nan", 1.6666666f},
                 {"0.2", 0.5f},   {"-3", 0.5f},      {"7", 2.0f},          {"inf", 2.0f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(hostsvc::OptionSetText(kChartOptionSection, kOptionChartAspect, c.text));
        EXPECT_FLOAT_EQ(OptionChartAspectRatio(), c.expected) << c.text;
    }
    hostsvc::SetSettingsFolder("");
}

TEST(FontEntry, FileFormRoundTrip) {
    FontEntryRec entry;
    // A link that is not null, so that the zero bytes checked below prove the pointer is left out.
    entry.link = &entry;
    entry.charsetPitch = 0x0122;
    std::strcpy(entry.faceName, "Arial");
    std::strcpy(entry.actualFace, "DejaVu Sans");
    entry.fontId = 0x01020304;
    unsigned char bytes[kFontEntryFileSize];
    FontEntryWrite(entry, bytes);
    EXPECT_EQ(bytes[0] | bytes[1] | bytes[2] | bytes[3], 0);  // no pointer in the file
    // Numbers are stored low byte first. The layout is link at 0, charsetPitch at 4, the two
    // 33-byte names at 6 and 39, and fontId at 72.
    EXPECT_EQ(bytes[4], 0x22);
    EXPECT_EQ(bytes[5], 0x01);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 6)), "Arial");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes + 39)), "DejaVu Sans");
    EXPECT_EQ(bytes[72], 0x04);
    EXPECT_EQ(bytes[75], 0x01);
    FontEntryRec back = FontEntryRead(bytes);
    EXPECT_EQ(back.link, nullptr);
    EXPECT_EQ(back.charsetPitch, 0x0122);
    EXPECT_STREQ(back.faceName, "Arial");
    EXPECT_STREQ(back.actualFace, "DejaVu Sans");
    EXPECT_EQ(back.fontId, 0x01020304);

    std::memset(bytes, 'x', sizeof bytes);  // damaged: no NUL in the names
    back = FontEntryRead(bytes);
    // The reader must place a NUL in the 33rd byte itself, or strlen would run past the field.
    EXPECT_EQ(std::strlen(back.faceName), 32u);
    EXPECT_EQ(std::strlen(back.actualFace), 32u);
}

}  // namespace
