// Saving a chart file: the backup of the file saved over, and saves that fail without losing
// the file or its backup.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/chart_template_save.h"
#include "files_test_support.h"
#include "util/memory.h"

namespace {

using namespace filetest;

// Saves charts into a scratch folder and checks the return code, the bytes of the saved file and
// of its .bak, and the permission bits. Most tests end by comparing the whole folder listing,
// which shows that neither a half-written file nor an unwanted backup stays behind. A directory
// iterator promises no order, so the names are sorted before they are compared with a literal
// list.
std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The mask drops the file type and keeps the permission bits. A failed stat leaves the zeroed
// struct, so the result is 0 and matches no mode expected here.
mode_t ModeOf(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

using TemplateSave = SaveTest;

// Only a dot after the last slash counts, so dir.v2/chart gains .bak while q.r.cht loses just
// .cht. A name that starts with its only dot is all extension, and x.bak is its own backup name.
TEST(BackupName, TheLastExtensionOfTheFileName) {
    const std::pair<const char*, const char*> cases[] = {
        {"chart", "chart.bak"},         {"dir.v2/chart", "dir.v2/chart.bak"}, {"a.cht", "a.bak"},
        {"x.bak", "x.bak"},             {"/p/q.r.cht", "/p/q.r.bak"},         {".hidden", ".bak"},
        {"dir/", "dir/.bak"}};
    for (const auto& [name, backup] : cases) EXPECT_EQ(files::ChartBackupName(name), backup) << name;
}

TEST_F(TemplateSave, SavingTwiceKeepsTheFirstFileAsTheBackup) {
    Title("first");
    ASSERT_EQ(Save("x.cht"), files::kSaveDone);
    const std::string first = dir_.Read("x.cht");
    // A new title makes the second file differ from the first, otherwise the backup and the new
    // file could not be told apart.
    Title("second");
    ASSERT_EQ(Save("x.cht"), files::kSaveDone);
    EXPECT_EQ(dir_.Read("x.bak"), first);
    EXPECT_NE(dir_.Read("x.cht"), first);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"x.bak", "x.cht"}));
    Context back;
    EXPECT_EQ(ReadChartFile(dir_.File("x.cht"), *back), 0);
    EXPECT_STREQ(back->textBlock->text[0], "second");
}

TEST_F(TemplateSave, ANameWithoutExtensionGetsBakAppended) {
    std::filesystem::create_directories(dir_.File("dir.v2"));
    dir_.Write("dir.v2/chart", "old");
    ASSERT_EQ(Save("dir.v2/chart"), files::kSaveDone);
    EXPECT_EQ(dir_.Read("dir.v2/chart.bak"), "old");
}

TEST_F(TemplateSave, SavingToTheBackupNameReplacesItWhole) {
    // Far longer than the chart, so old bytes left at the end would make it differ from fresh.cht,
    // a save of the same chart.
    dir_.Write("x.bak", std::string(100000, 'o'));
    ASSERT_EQ(Save("x.bak"), files::kSaveDone);
    ASSERT_EQ(Save("fresh.cht"), files::kSaveDone);
    EXPECT_EQ(dir_.Read("x.bak"), dir_.Read("fresh.cht"));
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"fresh.cht", "x.bak"}));
}

TEST_F(TemplateSave, AWriteThatFailsHalfwayKeepsTheFileAndItsBackup) {
    dir_.Write("x.cht", "the old chart");
    dir_.Write("x.bak", "the old backup");
    // The size limit applies to a whole process and a lowered hard limit stays, so the failing
    // save runs in a child.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ignored, the signal no longer ends the child; the write past 1500 bytes returns an error
        // that the save has to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit {1500, 1500};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(files::ChartTemplateSave(dir_.File("x.cht").c_str(), *chart_));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit code is valid only if the child left by itself and was not ended by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), files::kSaveFailed);
    EXPECT_EQ(dir_.Read("x.cht"), "the old chart");
    EXPECT_EQ(dir_.Read("x.bak"), "the old backup");
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"x.bak", "x.cht"}));
}

TEST_F(TemplateSave, AFolderThatCannotBeWrittenCreatesNothing) {
    EXPECT_EQ(Save("missing/x.cht"), files::kSaveNotCreated);
    // Root may write to a folder whatever its mode, so this part would fail for that user.
    if (::geteuid() != 0) {
        std::filesystem::create_directories(dir_.File("locked"));
        ::chmod(dir_.File("locked").c_str(), 0555);
        EXPECT_EQ(Save("locked/x.cht"), files::kSaveNotCreated);
        ::chmod(dir_.File("locked").c_str(), 0755);
        EXPECT_TRUE(Listing(dir_.File("locked")).empty());
    }
    EXPECT_EQ(files::ChartTemplateSave("", *chart_), files::kSaveNotCreated);
}

TEST_F(TemplateSave, NoDataMeansNoFile) {
    // The current matrix is shared state, so it is kept here and put back before the files are
    // checked.
    model::DataMatrix* m = model::DmGetCurrentMatrix();
    model::DmSetCurrentMatrix(nullptr);
    dir_.Write("x.cht", "kept");
    EXPECT_EQ(Save("x.cht"), files::kSaveFailed);
    model::DmSetCurrentMatrix(m);
    EXPECT_EQ(dir_.Read("x.cht"), "kept");
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"x.cht"}));
}

TEST_F(TemplateSave, NewFilesFollowTheUmaskAndReplacedOnesKeepTheirMode) {
    // With mask 022 a new file gets 0666 less 022, which is 0644. The second save finds 0600 and
    // must keep it.
    const mode_t mask = ::umask(022);
    ASSERT_EQ(Save("new.cht"), files::kSaveDone);
    EXPECT_EQ(ModeOf(dir_.File("new.cht")), 0644u);
    ::chmod(dir_.File("new.cht").c_str(), 0600);
    ASSERT_EQ(Save("new.cht"), files::kSaveDone);
    ::umask(mask);
    EXPECT_EQ(ModeOf(dir_.File("new.cht")), 0600u);
}

TEST_F(TemplateSave, ABackupMadeOnItsOwn) {
    dir_.Write("y.cht", "now");
    dir_.Write("y.bak", "before");
    EXPECT_EQ(files::ChartTemplateBackup(dir_.File("y.cht").c_str()), 0);
    EXPECT_EQ(dir_.Read("y.bak"), "now");
    EXPECT_EQ(dir_.Read("y.cht"), "now");
    // A missing file counts as success and creates no absent.bak.
    EXPECT_EQ(files::ChartTemplateBackup(dir_.File("absent.cht").c_str()), 0);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"y.bak", "y.cht"}));
}

}  // namespace
