// Option texts of the text primitives and the text dump.
#include "render/text_options.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace render {
namespace {

TEST(TextOptions, AlignmentCodes) {
    const std::pair<int32_t, std::string_view> cases[] = {{1, "<v"}, {2, "<*"}, {3, "<^"}, {4, "*v"}, {5, "**"},
                                                          {6, "*^"}, {7, ">v"}, {8, ">*"}, {9, ">^"}, {0, "<^"},
                                                          {10, "<^"}, {65537, "<^"}, {-5, "<^"}};
    for (const auto& [code, text] : cases) EXPECT_EQ(TextAlignmentString(code), text) << code;
}

TEST(TextOptions, FontNameLists) {
    EXPECT_EQ(FontNameOptionText(false, "", "", true), "name=(sans serif,brooktondale)");
    EXPECT_EQ(FontNameOptionText(true, "", "", true), "name=(sans serif,brooktondale)");
    EXPECT_EQ(FontNameOptionText(true, "Arial", "", true), "name=(\"Arial\", sans serif,brooktondale)");
    EXPECT_EQ(FontNameOptionText(true, "Arial", "Helvetica", true),
              "name=(\"Arial\", \"Helvetica\", sans serif,brooktondale)");
    EXPECT_EQ(FontNameOptionText(false, "", "", false), "name=sans serif");
    EXPECT_EQ(FontNameOptionText(true, "Arial", "", false), "name=(\"Arial\", sans serif)");
    // A face name from a file cannot close the quotes and add options of its own.
    EXPECT_EQ(FontNameOptionText(true, "Evil\"), size=(99\\", "", true),
              "name=(\"Evil), size=(99\", sans serif,brooktondale)");
}

TEST(TextOptions, SizeTextIsCLocale) {
    EXPECT_EQ(FontSizeOptionText(12, 1.0f), "size = 31.850628 pt, size tolerance = 100% ");
    EXPECT_EQ(FontSizeOptionText(16, 0.5f), "size = 21.233751 pt, size tolerance = 100% ");
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FontSizeOptionText(12, 1.0f), "size = 31.850628 pt, size tolerance = 100% ");
    if (old) std::setlocale(LC_NUMERIC, "C");
}

TEST(TextOptions, DumpWritesTextdumpAclWhenSwitchedOn) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("render_textdump_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::filesystem::remove("textdump.acl");
    unsetenv("TEXTDMP");
    TextDumpFont("name=sans serif", 10);
    EXPECT_FALSE(std::filesystem::exists("textdump.acl"));
    setenv("TEXTDMP", "1", 1);
    TextDumpFont("name=(sans serif,brooktondale)", 12);
    TextDumpFont("name=sans serif", 8);
    unsetenv("TEXTDMP");
    std::stringstream text;
    text << std::ifstream("textdump.acl").rdbuf();
    EXPECT_EQ(text.str(),
              " hoops-paras = name=(sans serif,brooktondale)\n  sp_isize=12\n"
              " hoops-paras = name=sans serif\n  sp_isize=8\n");
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace render
