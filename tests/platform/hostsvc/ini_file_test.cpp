// INI files: the reading rules, edits that keep the rest of the file, and the safe rewrite.
#include "platform/hostsvc/ini_file_internal.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/hostsvc/ini_cache.h"

#include "support/scratch_folder.h"

namespace {

using hostsvc::IniFile;

const char* kSample =
    "; leading comment\n"
    "orphan=before any section\n"
    "[Intl]\r\n"
    "  sDecimal = ,  \r\n"
    "sThousand=.\n"
    "sDecimal=second\n"
    "\n"
    "[ Other ]\n"
    "quoted=\"  padded \"\n"
    "single='x'\n"
    "empty=\n"
    "not an entry\n"
    "; trailing comment\n"
    "[intl]\n"
    "late=ignored\n";

TEST(IniFile, ReadingRules) {
    IniFile ini;
    ini.Parse(kSample);
    EXPECT_EQ(ini.Get("intl", "SDECIMAL"), ",");         // names ignore case, blanks dropped
    EXPECT_EQ(ini.Get("Intl", "sThousand"), ".");
    EXPECT_EQ(ini.Get("Other", "quoted"), "  padded ");  // quotes removed, inner blanks kept
    EXPECT_EQ(ini.Get("Other", "single"), "x");
    EXPECT_EQ(ini.Get("Other", "empty"), "");
    EXPECT_EQ(ini.Get("Intl", "late"), std::nullopt);    // only the first section counts
    EXPECT_EQ(ini.Get("Intl", "orphan"), std::nullopt);
    EXPECT_EQ(ini.Get("Missing", "x"), std::nullopt);
    EXPECT_EQ(ini.SectionNames(), (std::vector<std::string>{"Intl", "Other", "intl"}));
    EXPECT_EQ(ini.KeyNames("other"), (std::vector<std::string>{"quoted", "single", "empty"}));
}

TEST(IniFile, EditsKeepTheRestOfTheFile) {
    IniFile ini;
    ini.Parse(kSample);
    ASSERT_TRUE(ini.Set("INTL", "sthousand", "'"));  // replaced in place, spelling kept
    ASSERT_TRUE(ini.Set("Other", "added", "1"));     // behind the section's last key
    ASSERT_TRUE(ini.Set("New", "k", "v"));           // a new section at the end
    EXPECT_TRUE(ini.RemoveKey("intl", "SDECIMAL"));
    EXPECT_FALSE(ini.RemoveKey("intl", "absent"));
    EXPECT_EQ(ini.Text(),
              "; leading comment\n"
              "orphan=before any section\n"
              "[Intl]\r\n"
              "sThousand='\n"
              "sDecimal=second\n"
              "\n"
              "[ Other ]\n"
              "quoted=\"  padded \"\n"
              "single='x'\n"
              "empty=\n"
              "added=1\n"
              "not an entry\n"
              "; trailing comment\n"
              "[intl]\n"
              "late=ignored\n"
              "\n"
              "[New]\n"
              "k=v\n");
    EXPECT_EQ(ini.Get("Intl", "sThousand"), "'");
    EXPECT_EQ(ini.Get("Intl", "sDecimal"), "second");  // the duplicate now comes first
    EXPECT_TRUE(ini.RemoveSection("other"));
    EXPECT_EQ(ini.KeyNames("Other"), std::vector<std::string>{});
    EXPECT_EQ(ini.Get("New", "k"), "v");
}

TEST(IniFile, RefusesWhatCannotBeOneLine) {
    IniFile ini;
    for (auto [section, key, value] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"S", "k", "two\nlines"}, {"S\r", "k", "v"}, {"S", "a=b", "v"}, {"", "k", "v"},
             {"S", " ", "v"}, {"S]", "k", "v"}, {"S", ";k", "v"}, {"S", "[k", "v"}}) {
        EXPECT_FALSE(ini.Set(section, key, value)) << section << "|" << key << "|" << value;
    }
    EXPECT_EQ(ini.Text(), "");
}

TEST(IniFile, SaveAndLoadRoundTrip) {
    support::ScratchFolder dir;
    std::string path = dir.File("sub/folder/app.ini");  // folders are made as needed
    IniFile ini;
    ASSERT_TRUE(ini.Load(path));  // missing: empty
    for (auto [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"plain", "plain"}, {" padded ", " padded "}, {"\"quoted\"", "\"quoted\""}, {"'q'", "'q'"},
             {"a", "b=c;d"}, {"empty", ""}})
        ASSERT_TRUE(ini.Set("S", key, value)) << key;
    ASSERT_TRUE(ini.Save(path));
    IniFile back;
    ASSERT_TRUE(back.Load(path));
    EXPECT_EQ(back.Get("s", " padded "), std::nullopt);  // keys are trimmed
    EXPECT_EQ(back.Get("s", "padded"), " padded ");
    EXPECT_EQ(back.Get("s", "\"quoted\""), "\"quoted\"");
    EXPECT_EQ(back.Get("s", "'q'"), "'q'");
    EXPECT_EQ(back.Get("s", "a"), "b=c;d");
    EXPECT_EQ(back.Get("s", "empty"), "");
    EXPECT_EQ(back.Text(), ini.Text());
    EXPECT_EQ(std::filesystem::directory_iterator(dir.File("sub/folder"))->path().filename(), "app.ini");
}

TEST(IniFile, DamagedOrUnreadableFiles) {
    support::ScratchFolder dir;
    dir.Write("junk.ini", std::string("\0\xff[\n=\n[]\n=x\n\x01\x02=\x03", 16));
    IniFile ini;
    EXPECT_TRUE(ini.Load(dir.File("junk.ini")));
    EXPECT_EQ(ini.Get("", "x"), std::nullopt);  // "=x" has no key
    dir.Write("big.ini", std::string(IniFile::kMaxBytes + 1, 'a'));
    EXPECT_FALSE(ini.Load(dir.File("big.ini")));
    EXPECT_EQ(ini.Text(), "");
    EXPECT_EQ(ini.LoadError(), "it is larger than 1 MB");
    std::filesystem::create_directory(dir.File("dir.ini"));
    EXPECT_FALSE(ini.Load(dir.File("dir.ini")));
    EXPECT_EQ(ini.LoadError(), "it is a folder");
}

// What is not a regular file is refused at once: a FIFO (opened without waiting for a writer),
// a device, a link that names itself.
TEST(IniFile, OnlyRegularFilesAreRead) {
    support::ScratchFolder dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo.ini").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.File("zero.ini"));
    std::filesystem::create_symlink("self.ini", dir.File("self.ini"));
    IniFile ini;
    for (const char* name : {"fifo.ini", "zero.ini"}) {
        EXPECT_FALSE(ini.Load(dir.File(name))) << name;
        EXPECT_EQ(ini.LoadError(), "it is not a regular file") << name;
    }
    EXPECT_FALSE(ini.Load(dir.File("self.ini")));
    EXPECT_NE(ini.LoadError(), "");
}

// Lines end at CR, LF or CR LF alike, and keep their ends when the file is written back; a new
// line takes the file's first line end.
TEST(IniFile, LineEndsOfEveryKind) {
    for (const std::string end : {"\r", "\n", "\r\n"}) {
        IniFile ini;
        ini.Parse("[S]" + end + "k=v" + end + "j=w");
        EXPECT_EQ(ini.Get("S", "k"), "v");
        EXPECT_EQ(ini.Get("S", "j"), "w");
        ASSERT_TRUE(ini.Set("S", "n", "1"));
        EXPECT_EQ(ini.Text(), "[S]" + end + "k=v" + end + "j=w" + end + "n=1" + end);
    }
    IniFile mixed;
    mixed.Parse("[S]\r\na=1\rb=2\n");
    ASSERT_TRUE(mixed.Set("S", "a", "3"));
    EXPECT_EQ(mixed.Text(), "[S]\r\na=3\rb=2\n");
}

// A settings file is parsed once for every change on the disk, not for every lookup.
TEST(IniCache, ParsedOncePerChange) {
    support::ScratchFolder dir;
    const std::string path = dir.File("app.ini");
    // A file read within moments of its change is read again at the next lookup (the file
    // system's clock is coarse): the test lets that moment pass.
    const auto writeAged = [&](const std::string& text) {
        dir.Write("app.ini", text);
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
    };
    writeAged("[S]\nk=1\n");
    const auto first = hostsvc::ReadIniCached(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Get("S", "k"), "1");
    EXPECT_EQ(hostsvc::ReadIniCached(path).get(), first.get());
    writeAged("[S]\nk=22\n");
    const auto second = hostsvc::ReadIniCached(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Get("S", "k"), "22");
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    EXPECT_EQ(hostsvc::ReadIniCached(path), nullptr);
    EXPECT_EQ(hostsvc::IniRefusal(), path + ": it is a folder");
}

}  // namespace
