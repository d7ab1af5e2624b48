// Resource strings: the built-in texts, the strings file of the resources folder and its damage.
#include "platform/toolkit/resource_strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/scratch_folder.h"

namespace toolkit {
namespace {

class ResourceStrings : public ::testing::Test {
protected:
    void TearDown() override { ResetResourceStrings(); }
};

// Every text of the shipped file is built in with the same words, so the program speaks alike
// with and without its resources folder.
TEST_F(ResourceStrings, TheShippedFileHoldsTheBuiltInTexts) {
    std::ifstream file(std::string(CE_SOURCE_DIR) + "/resources/strings.txt");
    ASSERT_TRUE(file.good());
    std::vector<std::pair<int, std::string>> shipped;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        const size_t blank = line.find(' ');
        ASSERT_NE(blank, std::string::npos) << line;
        shipped.emplace_back(std::stoi(line.substr(0, blank)), line.substr(blank + 1));
    }
    ASSERT_FALSE(shipped.empty());
    for (const auto& [id, text] : shipped) EXPECT_EQ(ResStringText(id), text) << id;  // built in
    ASSERT_EQ(LoadResourceStrings(std::string(CE_SOURCE_DIR) + "/resources"), static_cast<int32_t>(shipped.size()));
    for (const auto& [id, text] : shipped) EXPECT_EQ(ResStringText(id), text) << id;
}

TEST_F(ResourceStrings, BufferIsBoundedAndAlwaysTerminated) {
    char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
    ASSERT_EQ(GetResStr(7190, buffer, 5), buffer);
    EXPECT_STREQ(buffer, ResStringText(7190).substr(0, 4).c_str());
    EXPECT_EQ(GetResStr(7190, buffer, 1), buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(GetResStr(7190, nullptr, 10), nullptr);
    EXPECT_EQ(GetResStr(7190, buffer, 0), nullptr);
    buffer[0] = 'x';
    EXPECT_EQ(GetResStr(12345, buffer, 5), nullptr);  // no text: empty buffer
    EXPECT_STREQ(buffer, "");
}

TEST_F(ResourceStrings, FileTextsReplaceTheBuiltInOnesAndDamagedLinesAreSkipped) {
    support::ScratchFolder folder;
    const std::string longText(400, 'a');
    folder.Write(kResourceStringsFile,
                 "# a comment\n"
                 "\n"
                 "7190 Average is \r\n"
                 "7192\n"             // an empty text
                 "abc not an id\n"
                 "0 zero is no id\n"
                 "99999999999999999999 too large\n"
                 "7189x no blank after the id\n"
                 "7000 " + longText + "\n"
                 "7001 last line without a newline");
    EXPECT_EQ(LoadResourceStrings(folder.Path()), 4);
    EXPECT_EQ(ResStringText(7190), "Average is ");
    EXPECT_EQ(ResStringText(7192), "");
    char buffer[8];
    EXPECT_EQ(GetResStr(7192, buffer, 8), buffer);  // an empty text is still a text
    EXPECT_EQ(ResStringText(7000).size(), static_cast<size_t>(kResourceStringMax));
    EXPECT_EQ(ResStringText(7001), "last line without a newline");
    EXPECT_FALSE(ResStringText(7189).empty());  // the damaged line left the built-in text
    EXPECT_EQ(ResStringText(0), "");

    EXPECT_EQ(LoadResourceStrings(folder.Path() + "/missing"), -1);
    EXPECT_EQ(ResStringText(7190), "Average is ");  // a missing file changes nothing
    ResetResourceStrings();
    EXPECT_NE(ResStringText(7190), "Average is ");
}

}  // namespace
// A program with no resources folder beside it or above it, and none recorded by the build,
// finds none, even when the current folder holds one: the built-in texts serve.
TEST_F(ResourceStrings, NoResourcesFolderIsTakenFromTheCurrentFolder) {
    support::ScratchFolder here;
    std::filesystem::create_directories(here.File("resources"));
    std::filesystem::create_directories(here.File("bin"));
    here.Write("resources/strings.txt", "7000 planted\n");
    const std::string before = std::filesystem::current_path();
    std::filesystem::current_path(here.Path());
    const std::string found = ResourceFolderFor("/nonexistent/chartengine/bin", "");
    const std::string relative = ResourceFolderFor("bin", "");
    const int32_t read = LoadResourceStrings(found);
    std::filesystem::current_path(before);
    EXPECT_EQ(found, "");
    EXPECT_EQ(relative, "");
    EXPECT_EQ(read, -1);
    EXPECT_EQ(ResourceFile("", "strings.txt"), "");
    EXPECT_NE(ResStringText(7000), "planted");
    // Beside the program it is found.
    EXPECT_EQ(ResourceFolderFor(here.File("bin"), ""), here.File("resources"));
}

}  // namespace toolkit
