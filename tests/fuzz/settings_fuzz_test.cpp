// The readers of the settings files (the application's VOZAVER.INI and the WIN.INI stand-in)
// under damaged files: long lines, lines without '=', huge numbers, binary bytes, missing and
// broken sections, a file above the size limit, and a seeded random loop over a sound file. Every
// reader of the engine is asked; each must answer its default or a value in its range, never
// write past its buffer, and a write to one file must leave the other as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "fuzz/text_damage.h"
#include "host/carousel_options_internal.h"
#include "host/color_tables_internal.h"
#include "platform/graphics/profile_options.h"
#include "platform/hostsvc/ini_file_internal.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/win/profile.h"
#include "support/scratch_folder.h"
#include "util/font_entry.h"
#include "util/number_locale.h"
#include "util/settings.h"

namespace {

// Both files get this same text, so it holds the sections of either one. Its decimal sign is a
// comma, unlike the '.' that TearDown puts back, so a test can tell that NumberLocaleLoad took it
// from the file.
const std::string kSound =
    "; chart options\r\n"
    "[Options 100]\r\n"
    "130=Helvetica\r\n"
    "131=1\r\n132=1\r\n133=0\r\n136=1\r\n137=0\r\n"
    "145=255 255 255\r\n154=0 0 0\r\n146=200 0 0\r\n"
    "164=1.5\r\n165=34\r\n"
    "NoAdjustSVGA=1\r\n"
    "[HOOPS]\r\n"
    "HOOPS_PICTURE=msw/vorn51\r\n"
    "[intl]\r\n"
    "sDecimal=,\r\n"
    "sThousand=.\r\n";

std::string Repeat(const std::string& s, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Holds all 256 byte values in order, so NUL, both line-end bytes, '=' and '[' are among them.
// Used as a value it therefore breaks into several lines.
std::string Binary() {
    std::string b;
    for (int i = 0; i < 256; ++i) b += static_cast<char>(i);
    return b;
}

// The text is a std::string because some cases hold NUL bytes, which would end a C string early.
struct Damage {
    const char* name;
    std::string text;
};

// Each case starts from a sound section header unless the header itself is under test. The NUL
// case gives its length, 22, since the literal would otherwise stop at its first NUL: 21
// characters and the literal's own terminator. The last case is kMaxBytes plus the 14 bytes of the
// header line, so it passes the limit whatever kMaxBytes is.
std::vector<Damage> Damages() {
    const std::string section = "[Options 100]\n";
    return {
        {"empty", ""},
        {"long line", section + "130=" + std::string(200000, 'x') + "\n164=" + std::string(100000, '9') + "\n"},
        {"long key", section + std::string(100000, 'k') + "=1\n"},
        {"long section name", "[" + std::string(100000, 'S') + "]\n130=x\n"},
        {"no equals", section + "130\n131\n164 1.5\n=5\n==\n"},
        {"huge numbers", section + "131=99999999999999999999999\n132=-32769\n133=32768\n136=2147483648\n"
                                   "137=-9223372036854775809\n164=1e309\n165=65536\n"
                                   "145=99999999999 -99999999999 1e30\n" +
                             "[HOOPS]\nHOOPS_PICTURE=" + std::string(500, '9') + "\n[intl]\nsDecimal=" +
                             std::string(300, ',') + "\n"},
        {"binary bytes", section + "130=" + Binary() + "\n" + Binary() + "\n164=\x01\xff\n"},
        {"nul in values", section + std::string("131=1\0junk\n130=ab\0cd\n", 22)},
        {"missing sections", "131=1\n130=Helvetica\nHOOPS_PICTURE=x\n"},
        {"broken headers", "[Options 100\n131=1\n[]\n[\n]\n[ Options 100 ]\n132=1\n[[x]]\n"},
        {"carriage returns only", "[Options 100]\r131=1\r164=1.5\r"},
        {"quotes", section + "130=\"\n131='\n164=\"1.5'\n165=\"\"\n"},
        {"many sections", Repeat("[s]\nk=v\n", 3000)},
        {"many keys", section + Repeat("k=v\n", 5000)},
        {"above the size limit", section + std::string(hostsvc::IniFile::kMaxBytes, 'x')},
    };
}

class SettingsFuzzTest : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetSettingsFolder(folder_.Path());
        // Option defaults are state of the process, not of the folder. One left by another test
        // could answer in place of the default a reader is given here.
        hostsvc::ClearHostOptionDefaults();
    }
    // The readers keep what they load beyond the life of the fixture. After kSound the decimal
    // sign is a comma, which the next test would inherit if the separators were not set again.
    void TearDown() override {
        host::ResetColorTablesForTesting();
        host::CarouselResetLastOptions();
        util::NumberLocaleSet('.', ',');
        hostsvc::SetSettingsFolder("");
    }
    // With the same text in both files, a reader meets the damage whichever of the two it opens.
    void WriteBoth(const std::string& text) {
        folder_.Write(hostsvc::kApplicationIni, text);
        folder_.Write(win::kWinIni, text);
    }

    // Every reader of the engine over the files as they stand.
    static void ReadEverything() {
        for (int16_t key : {130, 131, 132, 133, 136, 137, 145, 154, 164, 165, 999}) {
            hostsvc::OptionGetInt(100, key, -7);
            // Size 1 leaves room for the terminator alone, so the only length that passes is 0.
            // The eight '#' bytes behind the stated size catch a write that runs over.
            for (int16_t size : {1, 2, 5, 80}) {
                std::vector<char> buffer(static_cast<size_t>(size) + 8, '#');
                const int16_t n = hostsvc::OptionGetText(100, key, buffer.data(), size, "default");
                // These two must be ASSERTs, because n indexes the buffer next and a negative one
                // would become a huge size_t. A failure leaves only this function; Check still
                // goes on to its write.
                ASSERT_GE(n, 0);
                ASSERT_LT(n, size);
                EXPECT_EQ(buffer[static_cast<size_t>(n)], '\0');
                EXPECT_EQ(buffer[static_cast<size_t>(size)], '#') << "written past the buffer";
            }
        }
        hostsvc::OptionGetIntByName(100, "NoAdjustSVGA", 0);
        for (const char* file : {hostsvc::kApplicationIni, win::kWinIni}) {
            for (int16_t size : {1, 2, 3, 16, 600}) {
                std::vector<char> buffer(static_cast<size_t>(size) + 8, '#');
                // The cast gives the braced list one element type; a bare nullptr beside string
                // literals would not compile. One buffer serves all four sections, so its guard
                // byte must survive eight calls.
                for (const char* section : {static_cast<const char*>(nullptr), "Options 100", "HOOPS", "s"}) {
                    const int16_t n = win::GetPrivateProfileString(section, nullptr, "", buffer.data(), size, file);
                    ASSERT_GE(n, 0);
                    ASSERT_LT(n, size);
                    EXPECT_EQ(buffer[static_cast<size_t>(size)], '#') << "written past the buffer";
                    win::GetPrivateProfileString(section ? section : "intl", "sDecimal", "d", buffer.data(), size, file);
                    EXPECT_EQ(buffer[static_cast<size_t>(size)], '#') << "written past the buffer";
                }
            }
            for (const char* key : {"131", "164", "165", "HOOPS_PICTURE"}) {
                const int32_t v = win::GetPrivateProfileInt("Options 100", key, -3, file);
                // The default -3 lies outside 0 to 65535, so a default can be told from a number
                // that was read.
                EXPECT_TRUE(v == -3 || (v >= 0 && v <= 65535)) << v;
            }
        }
        util::NumberLocaleLoad();
        const float aspect = util::OptionChartAspectRatio();
        // These bounds also catch a NaN, since a comparison with NaN is false.
        EXPECT_GE(aspect, 0.5f);
        EXPECT_LE(aspect, 2.0f);
        util::FontEntryRec font;
        util::OptionGetFontDefaults(&font);
        EXPECT_LT(std::strlen(font.faceName), sizeof font.faceName);
        util::OptionGet132();
        util::OptionFlag131Off();
        host::CarouselOptionsRec options;
        host::CarouselLoadOptions(&options);
        // strnlen stops at the field's end: a directory without a terminator gives the full size
        // and fails here, without reading on into other memory.
        EXPECT_LT(strnlen(options.directory, sizeof options.directory), sizeof options.directory);
        host::ResetColorTablesForTesting();
        host::ColorTableRec table;
        host::ColorTableLoad(&table);
        // A color has to stay in the low 24 bits, even when a component in the file is as large as
        // 99999999999.
        for (int32_t c : table.colors) EXPECT_EQ(c & ~0xFFFFFF, 0);
        gfx::ReadProfileOptions("HOOPS", hostsvc::kApplicationIni);
    }

    // Reads everything, then writes an option to the application's file: the WIN.INI stand-in
    // stays as it was, and the option reads back unless the file was refused as too large.
    void Check(const std::string& text) {
        WriteBoth(text);
        ReadEverything();
        // Taken after the reads and just before the write, so the comparison at the end is about
        // the write alone.
        const std::string winIni = folder_.Read(win::kWinIni);
        const bool written = hostsvc::OptionSetInt(100, 999, 7);
        EXPECT_EQ(written, text.size() <= hostsvc::IniFile::kMaxBytes);
        if (written) {
            EXPECT_EQ(hostsvc::OptionGetInt(100, 999, -1), 7);
        } else {
            // Comparing with the text first written covers the reads as well as the refused write.
            EXPECT_EQ(folder_.Read(hostsvc::kApplicationIni), text) << "a refused file was changed";
        }
        EXPECT_EQ(folder_.Read(win::kWinIni), winIni) << "writing one file changed the other";
    }

    // Destroyed after TearDown has run, by which time the settings folder no longer points at it.
    support::ScratchFolder folder_;
};

TEST_F(SettingsFuzzTest, TheSoundFileReadsAsWritten) {
    WriteBoth(kSound);
    EXPECT_EQ(hostsvc::OptionGetInt(100, 165, 0), 34);
    // The ratio is written with a point although the same file names a comma as decimal sign; it
    // must still read as 1.5.
    EXPECT_FLOAT_EQ(util::OptionChartAspectRatio(), 1.5f);
    util::NumberLocaleLoad();
    EXPECT_EQ(util::GetDecimalChar(), ',');
    Check(kSound);
}

TEST_F(SettingsFuzzTest, DamagedFilesGiveDefaultsOrValuesInRange) {
    for (const Damage& d : Damages()) {
        SCOPED_TRACE(d.name);
        Check(d.text);
    }
    // Numbers that do not fit their reader give its default; a negative one reads as 0 by number.
    WriteBoth("[Options 100]\n131=99999999999999999999\n132=-32769\n133=32768\n164=-4\n");
    // The bounds are those of int16_t: -32769 is one below and 32768 one above. Cut to 16 bits,
    // 32768 would come back as -32768, not as the default -7.
    EXPECT_EQ(hostsvc::OptionGetInt(100, 131, -7), -7);
    EXPECT_EQ(hostsvc::OptionGetInt(100, 132, -7), -7);
    EXPECT_EQ(hostsvc::OptionGetInt(100, 133, -7), -7);
    // The same text that gave the default above stops at the upper limit here, so the two integer
    // readers are not interchangeable. The ratio behaves in a third way: -4 is raised to its
    // lowest value, 0.5.
    EXPECT_EQ(win::GetPrivateProfileInt("Options 100", "131", -3, hostsvc::kApplicationIni), 65535);
    EXPECT_EQ(win::GetPrivateProfileInt("Options 100", "164", -3, hostsvc::kApplicationIni), 0);
    EXPECT_FLOAT_EQ(util::OptionChartAspectRatio(), 0.5f);
}

TEST_F(SettingsFuzzTest, RandomDamageReadsWithoutHarm) {
    // The fixed seed makes each run try the same 300 texts. DamageText works on its own copy of
    // kSound, so damage does not pile up from one turn to the next.
    std::mt19937 random(20261227u);
    for (int i = 0; i < 300; ++i) Check(fuzz::DamageText(kSound, random));
}

}  // namespace
