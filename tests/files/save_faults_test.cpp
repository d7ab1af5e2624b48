// Saving a chart file under faults: a backup that cannot be made, targets that are not regular
// files or may not be written, a full file system, a name too long, saves at the same time and
// saves killed part way. After each the old file or the new one is there whole, the backup is a
// whole earlier file, and no temporary file is left.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/chart_template_save.h"
#include "files_test_support.h"
#include "util/file_replace.h"
#include "util/memory.h"

namespace {

using namespace filetest;
namespace fs = std::filesystem;

std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs `body` in a child process and answers its exit status (-signal when it was killed).
template <typename Body>
int InChild(Body body) {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class SaveFaults : public SaveTest {
protected:
    // Saves a chart titled `title` under the name and answers its bytes.
    std::string Saved(const std::string& name, const std::string& title) {
        Title(title);
        EXPECT_EQ(Save(name), files::kSaveDone) << name << ": " << files::ChartTemplateSaveProblem();
        return dir_.Read(name);
    }
    // The title of the chart file, or "(unreadable)".
    std::string TitleOf(const std::string& path) {
        Context back;
        if (ReadChartFile(path, *back) != 0 || !back->textBlock->text[0]) return "(unreadable)";
        return back->textBlock->text[0];
    }
};

TEST_F(SaveFaults, ABackupThatCannotBeMadeKeepsTheChartWhereItWas) {
    const std::string old = Saved("c.cht", "old");
    fs::create_directory(dir_.File("c.bak"));
    Title("new");
    EXPECT_EQ(Save("c.cht"), files::kSaveFailed);
    EXPECT_EQ(dir_.Read("c.cht"), old);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.bak", "c.cht"}));
    EXPECT_TRUE(fs::is_empty(dir_.File("c.bak")));
}

TEST_F(SaveFaults, TargetsThatAreNotRegularFilesAreRefused) {
    fs::create_directory(dir_.File("folder.cht"));
    ASSERT_EQ(::mkfifo(dir_.File("fifo.cht").c_str(), 0644), 0);
    std::vector<std::string> names{"folder.cht", "fifo.cht"};
    if (::mknod(dir_.File("null.cht").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) names.push_back("null.cht");
    const auto before = Listing(dir_.Path());
    for (const std::string& name : names) {
        EXPECT_EQ(Save(name), files::kSaveNotCreated) << name;
        EXPECT_FALSE(fs::is_regular_file(dir_.File(name))) << name;
    }
    EXPECT_EQ(Listing(dir_.Path()), before);
    EXPECT_TRUE(fs::is_empty(dir_.File("folder.cht")));
}

TEST_F(SaveFaults, ASymbolicLinkIsSavedThroughIntoTheFileItNames) {
    fs::create_directory(dir_.File("elsewhere"));
    const std::string old = Saved("elsewhere/real.cht", "old");
    fs::create_symlink("elsewhere/real.cht", dir_.File("c.cht"));
    fs::create_symlink("c.cht", dir_.File("chain.cht"));
    Title("new");
    ASSERT_EQ(Save("chain.cht"), files::kSaveDone);
    EXPECT_TRUE(fs::is_symlink(dir_.File("c.cht")));
    EXPECT_TRUE(fs::is_symlink(dir_.File("chain.cht")));
    EXPECT_EQ(TitleOf(dir_.File("elsewhere/real.cht")), "new");
    EXPECT_EQ(dir_.Read("elsewhere/real.bak"), old);
    EXPECT_EQ(Listing(dir_.File("elsewhere")), (std::vector<std::string>{"real.bak", "real.cht"}));
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.cht", "chain.cht", "elsewhere"}));
    // A link to a file not yet there makes that file; links that go round are refused.
    fs::create_symlink("elsewhere/fresh.cht", dir_.File("fresh.cht"));
    ASSERT_EQ(Save("fresh.cht"), files::kSaveDone);
    EXPECT_EQ(TitleOf(dir_.File("elsewhere/fresh.cht")), "new");
    fs::create_symlink("loop.cht", dir_.File("loop.cht"));
    EXPECT_EQ(Save("loop.cht"), files::kSaveNotCreated);
    EXPECT_TRUE(fs::is_symlink(dir_.File("loop.cht")));
}

TEST_F(SaveFaults, AReadOnlyChartIsNotSavedOver) {
    const std::string old = Saved("c.cht", "old");
    ::chmod(dir_.File("c.cht").c_str(), 0444);
    Title("new");
    EXPECT_EQ(Save("c.cht"), files::kSaveNotCreated);
    EXPECT_EQ(dir_.Read("c.cht"), old);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.cht"}));
    ::chmod(dir_.File("c.cht").c_str(), 0644);
    EXPECT_EQ(Save("c.cht"), files::kSaveDone);
}

// As another user in a folder that all may write, a file of the superuser's that only its owner
// may write stays as it is.
TEST_F(SaveFaults, AnotherUsersReadOnlyChartInASharedFolderIsNotSavedOver) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as another user";
    const std::string old = Saved("c.cht", "old");
    ::chmod(dir_.File("c.cht").c_str(), 0644);
    ::chmod(dir_.Path().c_str(), 0777);
    const int status = InChild([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 99;
        return static_cast<int>(Save("c.cht"));
    });
    ::chmod(dir_.Path().c_str(), 0700);
    EXPECT_EQ(status, files::kSaveNotCreated);
    EXPECT_EQ(dir_.Read("c.cht"), old);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.cht"}));
}

// Saved over by the superuser, another user's chart keeps its owner, group and mode, so that its
// owner can still read it; saved over by a user who may not give it away, it is the user's.
TEST_F(SaveFaults, ASavedOverChartKeepsItsOwnerGroupAndMode) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to give a file to another user";
    Saved("c.cht", "old");
    ASSERT_EQ(::chown(dir_.File("c.cht").c_str(), 65534, 65534), 0);
    ASSERT_EQ(::chmod(dir_.File("c.cht").c_str(), 0640), 0);
    Title("new");
    ASSERT_EQ(Save("c.cht"), files::kSaveDone);
    struct stat st {};
    ASSERT_EQ(::stat(dir_.File("c.cht").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(TitleOf(dir_.File("c.cht")), "new");
    // A user who may write the file but not give it to its owner saves it as the user's own.
    ASSERT_EQ(::chown(dir_.File("c.cht").c_str(), 0, 0), 0);
    ASSERT_EQ(::chmod(dir_.File("c.cht").c_str(), 0666), 0);
    ::chmod(dir_.Path().c_str(), 0777);
    const int status = InChild([&] {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) return 99;
        return static_cast<int>(Save("c.cht"));
    });
    ::chmod(dir_.Path().c_str(), 0700);
    EXPECT_EQ(status, files::kSaveDone);
    ASSERT_EQ(::stat(dir_.File("c.cht").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
}

// Each failed save says why, in words for its message: the kind of target, the backup in the way,
// the system's error text; "the earlier file is kept" only where there was one.
TEST_F(SaveFaults, AFailedSaveNamesItsReason) {
    Saved("c.cht", "old");
    fs::create_directory(dir_.File("c.bak"));
    fs::create_directory(dir_.File("folder.cht"));
    struct Case {
        const char* name;
        int32_t status;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"c.cht", files::kSaveFailed, "'" + dir_.File("c.cht") + "': its backup '" + dir_.File("c.bak") +
                                          "' is a folder; the earlier file is kept"},
        {"folder.cht", files::kSaveNotCreated, "'" + dir_.File("folder.cht") + "' is a folder, not a chart file"},
        {"none/c.cht", files::kSaveNotCreated, "no file can be made in '" + dir_.File("none") + "': No such file or directory"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Save(k.name), k.status);
        EXPECT_EQ(files::ChartTemplateSaveProblem(), k.problem);
        EXPECT_EQ(files::ChartSaveFailureText(k.name), k.problem);
    }
    if (::mknod(dir_.File("null.cht").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) {
        EXPECT_EQ(Save("null.cht"), files::kSaveNotCreated);
        EXPECT_EQ(files::ChartTemplateSaveProblem(), "'" + dir_.File("null.cht") + "' is a device, not a chart file");
    }
    // A new file that cannot be written whole: nothing earlier to keep.
    util::SetReplacementWriteFault(100);
    EXPECT_EQ(Save("new.cht"), files::kSaveFailed);
    util::SetReplacementWriteFault(-1);
    EXPECT_EQ(files::ChartTemplateSaveProblem(), "'" + dir_.File("new.cht") + "': No space left on device");
    EXPECT_EQ(Saved("fine.cht", "t").empty(), false);
    EXPECT_EQ(files::ChartTemplateSaveProblem(), "");
}

// A name whose backup name would pass the 255 bytes a folder takes: the backup's name is cut, so
// that the chart saves again and again.
TEST_F(SaveFaults, ALongNameKeepsABackupOfACutName) {
    for (const std::string& name : {std::string(253, 'n'), std::string(255, 'n'), std::string(249, 'n') + ".chart"}) {
        SCOPED_TRACE(name.size());
        const std::string backup = files::ChartBackupName(dir_.File(name));
        EXPECT_LE(fs::path(backup).filename().string().size(), 255u);
        EXPECT_EQ(fs::path(backup).extension(), ".bak");
        const std::string first = Saved(name, "first");
        Saved(name, "second");
        Saved(name, "third");
        EXPECT_EQ(TitleOf(dir_.File(name)), "third");
        EXPECT_EQ(TitleOf(backup), "second");
    }
    // A cut never splits a character: a stem of two-byte characters is cut before one.
    std::string wide;
    while (wide.size() < 260) wide += "\xc3\xa9";
    const std::string cut = fs::path(files::ChartBackupName("/d/" + wide)).stem().string();
    EXPECT_EQ(cut.size() % 2, 0u);
    EXPECT_LE(cut.size() + 4, 255u);
}

TEST(ReplaceModes, TheWriteBitOfTheUsersClass) {
    struct stat st {};
    st.st_uid = ::geteuid();
    st.st_gid = ::getegid();
    const bool root = ::geteuid() == 0;
    const std::pair<mode_t, bool> cases[] = {
        {0644, true}, {0444, false}, {0464, root}, {0446, root}, {0200, true}, {0000, false}};
    for (const auto& [mode, writable] : cases) {
        st.st_mode = S_IFREG | mode;
        EXPECT_EQ(util::UserMayWriteMode(st), writable) << std::oct << mode;
    }
}

TEST_F(SaveFaults, AReadOnlyFolderCreatesNothing) {
    fs::create_directory(dir_.File("locked"));
    const std::string old = Saved("locked/c.cht", "old");
    ::chmod(dir_.File("locked").c_str(), 0555);
    ::chmod(dir_.Path().c_str(), 0755);
    Title("new");
    const int status = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 99;
        return static_cast<int>(Save("locked/c.cht"));
    });
    ::chmod(dir_.File("locked").c_str(), 0755);
    // As the superuser, whom no mode bit stops, the child saves as another user.
    EXPECT_EQ(status, files::kSaveNotCreated);
    EXPECT_EQ(dir_.Read("locked/c.cht"), old);
    EXPECT_EQ(Listing(dir_.File("locked")), (std::vector<std::string>{"c.cht"}));
}

TEST_F(SaveFaults, ANameOfThreeHundredCharactersCreatesNothing) {
    const std::string name(296, 'n');
    EXPECT_EQ(Save(name + ".cht"), files::kSaveNotCreated);
    EXPECT_TRUE(Listing(dir_.Path()).empty());
}

TEST_F(SaveFaults, AFullFileSystemKeepsTheFileAndItsBackup) {
    const std::string old = Saved("c.cht", "old");
    Saved("c.cht", "old");
    Title("a longer title for a new chart that does not fit");
    util::SetReplacementWriteFault(200);
    EXPECT_EQ(Save("c.cht"), files::kSaveFailed);
    util::SetReplacementWriteFault(-1);
    EXPECT_EQ(dir_.Read("c.cht"), old);
    EXPECT_EQ(dir_.Read("c.bak"), old);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.bak", "c.cht"}));
}

// The same on a small file system filled to the last block, where mounting one is allowed.
TEST_F(SaveFaults, AFullTmpfsKeepsTheFileAndItsBackup) {
    const std::string mount = dir_.File("small");
    fs::create_directory(mount);
    if (::mount("tmpfs", mount.c_str(), "tmpfs", 0, "size=64k") != 0) GTEST_SKIP() << "tmpfs cannot be mounted here";
    struct Unmount {
        std::string at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{mount};
    const std::string old = Saved("small/c.cht", "old");
    Saved("small/c.cht", "old");
    {
        FILE* filler = std::fopen((mount + "/filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        std::string block(512, 'f');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    Title("new");
    EXPECT_EQ(Save("small/c.cht"), files::kSaveFailed);
    EXPECT_EQ(dir_.Read("small/c.cht"), old);
    EXPECT_EQ(dir_.Read("small/c.bak"), old);
    EXPECT_EQ(Listing(mount), (std::vector<std::string>{"c.bak", "c.cht", "filler"}));
}

TEST_F(SaveFaults, TwentySavesOfOneNameAtOnce) {
    Saved("c.cht", "first");
    std::vector<pid_t> children;
    for (int i = 0; i < 20; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            Title("save " + std::to_string(i));
            ::_exit(Save("c.cht"));
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == files::kSaveDone);
    }
    EXPECT_EQ(TitleOf(dir_.File("c.cht")).rfind("save ", 0), 0u) << TitleOf(dir_.File("c.cht"));
    EXPECT_NE(TitleOf(dir_.File("c.bak")), "(unreadable)");
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.bak", "c.cht"}));
}

// A save stopped by the kernel in the middle of its write (over the size limit of files) leaves
// no temporary file.
TEST_F(SaveFaults, ASaveKilledInItsWriteLeavesNothing) {
    const std::string old = Saved("c.cht", "old");
    const int status = InChild([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return static_cast<int>(Save("c.cht"));
    });
    EXPECT_EQ(status, -SIGXFSZ);
    EXPECT_EQ(dir_.Read("c.cht"), old);
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.cht"}));
}

// The hidden file of a save whose process has gone is removed by the next save of that name;
// those of other names and of running saves stay.
TEST_F(SaveFaults, TheNextSaveRemovesALeftoverOfItsName) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const std::string mine = util::ReplacementTempStem(dir_.File("c.cht"));
    const std::string other = util::ReplacementTempStem(dir_.File("d.cht"));
    dir_.Write(mine + std::to_string(gone) + "-1", "left");
    dir_.Write(mine + std::to_string(::getppid()) + "-1", "running");
    dir_.Write(other + std::to_string(gone) + "-1", "another name's");
    Saved("c.cht", "new");
    std::vector<std::string> kept{mine + std::to_string(::getppid()) + "-1", other + std::to_string(gone) + "-1", "c.cht"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(Listing(dir_.Path()), kept);
}

// kill -9 at random points of saves: after each, the file and its backup open whole, and the
// next save leaves no temporary file.
TEST_F(SaveFaults, SavesKilledAtRandomPoints) {
    Saved("c.cht", "first");
    Saved("c.cht", "second");
    const auto start = std::chrono::steady_clock::now();
    Saved("c.cht", "timed");
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    std::mt19937 random(45);
    std::uniform_int_distribution<int> delay(0, static_cast<int>(took.count()) * 3 / 2 + 50);
    for (int i = 0; i < 40; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            Title("killed " + std::to_string(i));
            ::_exit(Save("c.cht"));
        }
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        EXPECT_NE(TitleOf(dir_.File("c.cht")), "(unreadable)") << i;
        EXPECT_NE(TitleOf(dir_.File("c.bak")), "(unreadable)") << i;
    }
    Saved("c.cht", "last");
    EXPECT_EQ(Listing(dir_.Path()), (std::vector<std::string>{"c.bak", "c.cht"}));
}

}  // namespace
