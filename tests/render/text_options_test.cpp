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
    // Codes outside 1 to 9 fall back to "<^", the text of code 3. 65537 has 1 in its low 16 bits
    // and still falls back, so the whole 32-bit code is compared.
    const std::pair<int32_t, std::string_view> cases[] = {{1, "<v"}, {2, "<*"}, {3, "<^"}, {4, "*v"}, {5, "**"},
                                                          {6, "*^"}, {7, ">v"}, {8, ">*"}, {9, ">^"}, {0, "<^"},
                                                          {10, "<^"}, {65537, "<^"}, {-5, "<^"}};
    for (const auto& [code, text] : cases) EXPECT_EQ(TextAlignmentString(code), text) << code;
}

TEST(TextOptions, AngledTextAlignmentRemaps) {
    struct Case { int32_t in; std::string_view text; int32_t out; };
    // The corner codes move round by a quarter turn, 1 to 7 to 9 to 3 and back to 1. The code
    // returned has to match the turned text, since callers go on placing by it. Codes outside 1 to
    // 9 keep their value and get "*".
    const Case cases[] = {{1, ">v", 7}, {3, "<v", 1}, {4, "*>", 8}, {5, "*", 5}, {6, "*<", 2},
                          {7, ">^", 9}, {8, "*^", 6}, {9, "<^", 3}, {0, "*", 0}, {12, "*", 12}};
    for (FontRotation r : {FontRotation::Rotatable, FontRotation::NinetyDegree, FontRotation::Fixed}) {
        for (const Case& c : cases) {
            const RemappedAlignment got = RemapAlignment(r, c.in);
            EXPECT_EQ(got.alignment, c.text) << c.in;
            EXPECT_EQ(got.code, c.out) << c.in;
        }
    }
    // Code 2 is left out of the table because it is the one code whose text depends on the font's
    // rotation; its code stays 2 for a fixed font.
    EXPECT_EQ(RemapAlignment(FontRotation::Rotatable, 2).alignment, "<*");
    EXPECT_EQ(RemapAlignment(FontRotation::NinetyDegree, 2).alignment, "<*");
    EXPECT_EQ(RemapAlignment(FontRotation::Fixed, 2).alignment, ">*");
    EXPECT_EQ(RemapAlignment(FontRotation::Fixed, 2).code, 2);
}

TEST(TextOptions, FontNameLists) {
    // The last argument picks the fallback list: true ends it with brooktondale, false leaves that
    // out and needs no parentheses when no face name precedes it. Empty names are skipped even
    // when the first argument is true.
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

TEST(TextOptions, FaceNamesAndDriverOfAFont) {
    using Names = std::vector<std::string>;
    // A comma inside quotes belongs to the name, so "Times, New" stays one entry, and the size
    // option after the closing parenthesis is not taken for a face.
    EXPECT_EQ(FontNamesOfOption("name=(\"Arial\", \"Times, New\", sans serif,brooktondale),size = 31.85 pt"),
              (Names{"Arial", "Times, New", "sans serif", "brooktondale"}));
    // The name option is found behind another option, with blanks around its equals sign, and
    // backquotes are stripped like double quotes.
    EXPECT_EQ(FontNamesOfOption("size = 12 pt, name = `Courier`"), (Names{"Courier"}));
    EXPECT_EQ(FontNamesOfOption("name=sans serif"), (Names{"sans serif"}));
    EXPECT_EQ(FontNamesOfOption("size = 12 pt"), (Names{}));
    // What lies below the third path component is cut off; a path with just three comes back
    // whole.
    EXPECT_EQ(DriverPathOf("/driver/image/window0/chart/plot/@1f"), "/driver/image/window0");
    EXPECT_EQ(DriverPathOf("/driver/image/w/Chart"), "/driver/image/w");
    EXPECT_EQ(DriverPathOf("/driver/image/w"), "/driver/image/w");
}

TEST(TextOptions, SizeTextIsCLocale) {
    EXPECT_EQ(FontSizeOptionText(12, 1.0f), "size = 31.850628 pt, size tolerance = 100% ");
    // Size and scale multiply: 16 at 0.5 counts as 8 points, two thirds of the 12-point figure
    // above.
    EXPECT_EQ(FontSizeOptionText(16, 0.5f), "size = 21.233751 pt, size tolerance = 100% ");
    EXPECT_EQ(FontSizeOptionText(16, 1.0f), "size = 42.467503 pt, size tolerance = 100% ");  // the scale alone changed
    // A German locale would print a decimal comma, which would break the option list. Where it is
    // not installed, setlocale returns null and changes nothing, so the next check just repeats
    // the first.
    const char* old = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_EQ(FontSizeOptionText(12, 1.0f), "size = 31.850628 pt, size tolerance = 100% ");
    if (old) std::setlocale(LC_NUMERIC, "C");
}

TEST(TextOptions, DumpWritesTextdumpAclWhenSwitchedOn) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("render_textdump_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    // The dump appends, so a file left from an earlier run would spoil the exact comparison below.
    std::filesystem::remove("textdump.acl");
    unsetenv("TEXTDMP");
    TextDumpFont("name=sans serif", 10);
    EXPECT_FALSE(std::filesystem::exists("textdump.acl"));
    // The variable is set after a first call has already run without it, so the switch must be
    // looked up at each call.
    setenv("TEXTDMP", "1", 1);
    TextDumpFont("name=(sans serif,brooktondale)", 12);
    TextDumpFont("name=sans serif", 8);
    unsetenv("TEXTDMP");
    std::stringstream text;
    text << std::ifstream("textdump.acl").rdbuf();
    EXPECT_EQ(text.str(),
              " hoops-paras = name=(sans serif,brooktondale)\n  sp_isize=12\n"
              " hoops-paras = name=sans serif\n  sp_isize=8\n");
    // The process leaves the folder before it is deleted, so later tests do not run in a removed
    // working directory.
    std::filesystem::current_path(old);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace render
