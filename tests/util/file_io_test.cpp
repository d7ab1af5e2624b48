// The file wrappers: names pass unchanged, C library results come back unchanged.
#include "util/file_io.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <unistd.h>

#include "support/scratch_folder.h"

namespace {

using namespace util;

TEST(FileIo, NamesPassUnchanged) {
    support::ScratchFolder dir;
    std::string lower = dir.File("chart.cht");
    FILE* f = FileOpen(lower.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_EQ(FileAccess(lower.c_str(), F_OK), 0);
    EXPECT_EQ(FileAccess(dir.File("CHART.CHT").c_str(), F_OK), -1);  // case matters
    EXPECT_EQ(FileOpen(dir.File("CHART.CHT").c_str(), "r"), nullptr);

    std::string backup = dir.File("chart.bak");
    EXPECT_EQ(FileRename(lower.c_str(), backup.c_str()), 0);
    // The first rename took the old name away, so repeating it has no source and fails. The second
    // delete below fails for the same reason.
    EXPECT_EQ(FileRename(lower.c_str(), backup.c_str()), -1);
    EXPECT_EQ(FileDelete(backup.c_str()), 0);
    EXPECT_EQ(FileDelete(backup.c_str()), -1);
    EXPECT_EQ(FileOpen(nullptr, "r"), nullptr);
    EXPECT_EQ(FileDelete(nullptr), -1);

    char buf[256];
    EXPECT_EQ(FileNameToOem("Mixed Case.cht", buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "Mixed Case.cht");
    // The buffer holds 255 characters and the NUL, so 256 characters are one too many: the result
    // is 0 and the buffer is left as an empty string.
    std::string tooLong(256, 'n');
    EXPECT_EQ(FileNameToOem(tooLong.c_str(), buf, sizeof buf), 0);  // never a cut name
    EXPECT_STREQ(buf, "");
}

TEST(FileIo, TemporaryFiles) {
    support::ScratchFolder dir;
    char a[256], b[256];
    FILE* fa = FileCreateTemp(dir.Path().c_str(), "je", a, sizeof a);
    FILE* fb = FileCreateTemp(dir.Path().c_str(), "je", b, sizeof b);
    ASSERT_NE(fa, nullptr);
    ASSERT_NE(fb, nullptr);
    // Both files still exist here, so the second call had to find a name other than the first.
    EXPECT_STRNE(a, b);
    // With start position 0, rfind can only match at the beginning, so this checks that the name
    // is the folder, a slash and the prefix, followed by whatever makes it unique.
    EXPECT_EQ(std::string(a).rfind(dir.Path() + "/je", 0), 0u);
    std::fclose(fa);
    std::fclose(fb);
    char small[8];
    // On failure the name buffer is emptied, so a caller does not see half a path.
    EXPECT_EQ(FileCreateTemp(dir.Path().c_str(), "je", small, sizeof small), nullptr);
    EXPECT_STREQ(small, "");
    EXPECT_EQ(FileCreateTemp(dir.File("missing").c_str(), "je", a, sizeof a), nullptr);
}

// Opened emptied for reading and writing whether the file was missing, empty or full; a folder
// that is missing fails like fopen.
TEST(FileIo, OpenEmptied) {
    support::ScratchFolder dir;
    // The cast gives the three list items one common type; a bare nullptr beside string literals
    // would not compile here.
    for (const char* before : {static_cast<const char*>(nullptr), "", "old contents"}) {
        SCOPED_TRACE(before ? before : "missing");
        const std::string name = dir.File("data");
        // The round before left a file holding "new", so it is removed to give each round its own
        // starting state.
        std::remove(name.c_str());
        if (before) {
            FILE* f = FileOpen(name.c_str(), "wb");
            ASSERT_NE(f, nullptr);
            std::fputs(before, f);
            std::fclose(f);
        }
        FILE* f = FileOpenEmptied(name.c_str());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(std::fgetc(f), EOF);  // nothing of the old contents
        // The read above set the end-of-file mark. Having hit the end, the stream may go straight
        // to writing, but the rewind is needed before reading back what was written.
        std::clearerr(f);
        std::fputs("new", f);
        std::rewind(f);
        // Zeroed and longer than the text, so the three characters read are followed by a NUL for
        // the string comparison.
        char back[8] = {};
        EXPECT_EQ(std::fread(back, 1, sizeof back, f), 3u);
        EXPECT_STREQ(back, "new");
        std::fclose(f);
    }
    EXPECT_EQ(FileOpenEmptied(dir.File("missing/data").c_str()), nullptr);
    EXPECT_EQ(FileOpenEmptied(nullptr), nullptr);
}

}  // namespace
