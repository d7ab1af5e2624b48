// The host data commands of the stand-in host: demo, list and load.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/large_data_sets.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

using support::Bytes;
using support::DataSet;
using support::HostDataFile;
namespace rec = support::rec;

// Runs the built chartengine program as a process of its own and checks its exit status, its
// output and the files it leaves. A test builds a host data file in memory, Write stores it in the
// fixture's scratch folder, and Run starts the program there with `work/` as its working
// directory. WorkIsEmpty belongs after a Run, which creates that folder. Tests of the program's
// own choice of working folder go round Run, because Run passes --workdir, and set TMPDIR to a
// folder they can inspect.
class HostDataCommands : public ::testing::Test {
protected:
    // Runs the program in the scratch folder, its working directory `work/` there.
    support::AppRun Run(const std::string& args, const std::string& env = "") {
        std::filesystem::create_directories(here_.File("work"));
        // The text in env lands after the `cd` and right before the program, so it can be an
        // assignment for this one command, as "DATADMP=1", or a shell command with its own
        // semicolon, as "ulimit -v 16000;". Relative file names in args resolve against the
        // scratch folder, not `work/`.
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", "--workdir work " + args,
                               "cd '" + here_.Path() + "' && " + env + " ");
    }
    // Returns the bare name, which is what a command run inside the scratch folder needs. Calls
    // that leave the name out share in.hdf, so such a file is good only until the next call.
    std::string Write(const Bytes& bytes, const std::string& name = "in.hdf") {
        support::WriteBytes(here_.File(name), bytes);
        return name;
    }
    // is_empty throws when the folder does not exist, so a Run must come first.
    bool WorkIsEmpty() const { return std::filesystem::is_empty(here_.File("work")); }
    support::ScratchFolder here_;
};

// A table of 3 rows and 2 series with only two cells filled; the dump shows the others as sysmis.
// Cells are given as row and column from 1, while the dump counts rows from 0: Cell(3, 2, 6)
// appears as 6.00 in the second column of "Row #2".
DataSet Table(int32_t id, const std::string& title) {
    return {id,
            {rec::DataSetTitle(title), rec::ChartKind(2), rec::SeriesCount(2), rec::RowCount(3), rec::Cell(1, 1, 1.5),
             rec::Cell(3, 2, 6), rec::EndOfDataSet()}};
}

TEST_F(HostDataCommands, DemoWritesTheSampleAndListsIt) {
    support::AppRun r = Run("");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(support::ReadBytes(here_.File("sample.hdf")), support::SampleHostDataFile());
    const auto& titles = support::SampleDataSetTitles();
    for (size_t i = 0; i < titles.size(); ++i)
        EXPECT_NE(r.out.find(std::to_string(i + 1) + ": " + titles[i] + "\n"), std::string::npos) << r.out;
    EXPECT_TRUE(WorkIsEmpty());
}

TEST_F(HostDataCommands, ListPrintsOneLinePerDataSet) {
    std::string file = Write(HostDataFile().Interleave({Table(1, "Sales"), Table(2, "Costs")}).Build());
    support::AppRun r = Run("list " + file);
    EXPECT_EQ(r.status, 0);
    // The whole output is compared, so an extra line of any kind fails the test.
    EXPECT_EQ(r.out, "1: Sales\n2: Costs\n");
    EXPECT_TRUE(WorkIsEmpty());
}

TEST_F(HostDataCommands, LoadWritesTheDumpsUnderDatadmp) {
    std::string file = Write(HostDataFile().Interleave({Table(1, "Sales"), Table(2, "Costs")}).Build());
    // Both tables hold the same cells and differ only in id and title, so one set of expected dump
    // lines serves for either number.
    for (const char* n : {"1", "2"}) {
        support::AppRun r = Run(std::string("load ") + file + " " + n, "DATADMP=1");
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("loaded data set " + std::string(n)), std::string::npos) << r.out;
        std::string matrix = here_.Read("datamtrx.dmp");
        EXPECT_NE(matrix.find("\tNumber of rows: 3  columns: 2\n"), std::string::npos) << matrix;
        EXPECT_NE(matrix.find("\tRow #0:      1.50      sysmis  \n"), std::string::npos) << matrix;
        EXPECT_NE(matrix.find("\tRow #2:    sysmis        6.00  \n"), std::string::npos) << matrix;
        EXPECT_NE(here_.Read("datatemp.dmp").find("\tChart type=2\n"), std::string::npos);
        EXPECT_TRUE(WorkIsEmpty());
    }
    // The runs above left this dump behind; it has to go before the run without DATADMP can show
    // that it writes none.
    std::filesystem::remove(here_.File("datamtrx.dmp"));
    support::AppRun quiet = Run("load " + file);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_FALSE(std::filesystem::exists(here_.File("datamtrx.dmp")));
}

TEST_F(HostDataCommands, FailuresNameTheReaderErrorCode) {
    Bytes good = HostDataFile().Interleave({Table(1, "Sales"), Table(2, "Costs")}).Build();
    // Declares one row but places a cell in row 2, which loading reports as error 351.
    DataSet bad{1, {rec::DataSetTitle("bad"), rec::SeriesCount(1), rec::RowCount(1), rec::Cell(2, 1, 1), rec::EndOfDataSet()}};
    struct Case {
        std::string args;
        Bytes bytes;
        std::string message;
    };
    // Different damage can end in the same code: a spoilt trailer and a file cut by 9 bytes both
    // give 141, and 181 stands both for a record whose stated length is 5000 and for a data set
    // that has no end record.
    const Case cases[] = {
        {"list", support::corrupt::BadMagic(good), "reader error 121"},
        {"list", support::corrupt::BadVersion(good), "reader error 131"},
        {"list", support::corrupt::BadTrailer(good), "reader error 141"},
        {"list", support::corrupt::TrailerCount(good, 1000), "reader error 151"},
        {"list", support::corrupt::Truncate(good, 9), "reader error 141"},
        {"list", HostDataFile().Add(1, support::WithLength(rec::Raw(130), 65001)).Trailer(1).Build(), "reader error 191"},
        {"list", HostDataFile().Add(1, rec::DataSetTitle("a")).Add(1, support::WithLength(rec::Raw(150), 5000)).Trailer(1).Build(),
         "reader error 181"},
        {"load", HostDataFile().AddDataSet(bad).Build(), "reader error 351"},
        {"load", HostDataFile().Add(1, rec::DataSetTitle("open")).Add(1, rec::SeriesCount(1)).Trailer(1).Build(),
         "reader error 181"},
    };
    for (const Case& c : cases) {
        support::AppRun r = Run(c.args + " " + Write(c.bytes));
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_TRUE(WorkIsEmpty());
    }
    support::AppRun missing = Run("list no-such-file");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("reader error 231"), std::string::npos) << missing.out;
    support::AppRun beyond = Run("load " + Write(good) + " 3");
    EXPECT_EQ(beyond.status, 1);
    EXPECT_NE(beyond.out.find("has no data set 3 (it has 2)"), std::string::npos) << beyond.out;
    // Status 2 marks a command line that cannot be used, here a data set number that is no number
    // and a missing file name; status 1 marks a well-formed command that failed.
    EXPECT_EQ(Run("load " + Write(good) + " x").status, 2);
    EXPECT_EQ(Run("list").status, 2);
}

TEST_F(HostDataCommands, TheDefaultWorkingDirectoryIsRemovedAtTheEnd) {
    std::string file = Write(HostDataFile().Interleave({Table(1, "Sales"), Table(2, "Costs")}).Build());
    std::filesystem::create_directories(here_.File("tmp"));
    support::AppRun r = support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", "load " + file + " 2",
                                        "cd '" + here_.Path() + "' && TMPDIR='" + here_.File("tmp") + "' ");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(std::filesystem::is_empty(here_.File("tmp")));
}

// A data set's title comes to the terminal from the code page as UTF-8, its control characters
// escaped: no sequence reaches the terminal and one title stays one line; a file name with a
// newline in a message stays on the message's line.
TEST_F(HostDataCommands, TitlesAndNamesReachTheTerminalEscaped) {
    // The literal is split before the "e" because a hex escape takes every hex digit that follows:
    // unsplit, \xdfe would be read as one oversized character.
    const std::string file = Write(HostDataFile().Interleave({Table(1, "Gr\xf6\xdf" "e\x1b]0;owned\x07"),
                                                              Table(2, "two\nlines\x1b[2J")}).Build());
    const support::AppRun listed = Run("list " + file);
    EXPECT_EQ(listed.status, 0) << listed.out;
    // The bytes f6 and df become the UTF-8 pairs c3 b6 and c3 9f, while the escape byte is printed
    // as the four visible characters \x1b and the newline as a backslash and an n.
    EXPECT_EQ(listed.out, "1: Gr\xc3\xb6\xc3\x9f" "e\\x1b]0;owned\\x07\n2: two\\nlines\\x1b[2J\n");
    const support::AppRun loaded = Run("load " + file + " 2");
    EXPECT_NE(loaded.out.find("loaded data set 2: two\\nlines\\x1b[2J ("), std::string::npos) << loaded.out;
    // The shell's printf turns \n and the octal \033 into a real newline and escape byte, so the
    // program receives them in the file name itself.
    const support::AppRun missing = Run("list \"$(printf 'no\\nsuch\\033[2J.hdf')\"");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("'no\\nsuch\\x1b[2J.hdf'"), std::string::npos) << missing.out;
    EXPECT_EQ(missing.out.find('\x1b'), std::string::npos) << missing.out;
}

// The private working folder under $TMPDIR of a render stopped by a signal: gone, with the data
// copies it held, and the run ends by that signal.
TEST_F(HostDataCommands, ASignalRemovesThePrivateWorkingFolder) {
    namespace fs = std::filesystem;
    // A million points keep the render busy long enough for the signal to arrive while it still
    // works.
    support::HostDataFile().AddDataSet(support::LargeScatter(1000000)).Write(here_.File("big.hdf"));
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const fs::path tmp = here_.File("tmp-" + std::to_string(signal));
        fs::create_directories(tmp);
        // Forked here instead of going through RunApp, so that the pid is the program's own: the
        // signal goes straight to it and waitpid reports how it ended.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("TMPDIR", tmp.c_str(), 1);
            const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine";
            const std::string out = here_.File("big.png");
            execl(program.c_str(), program.c_str(), "render", here_.File("big.hdf").c_str(), "-o", out.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only when execl fails. _exit leaves without running the test process's exit
            // handlers or flushing its copied output buffers a second time.
            _exit(127);
        }
        // Until the data copies are in the folder (or the run ended on its own).
        bool holding = false;
        int status = 0;
        // With 2 ms between looks, 4000 tries wait at least 8 seconds before giving up.
        for (int tries = 0; tries < 4000 && !holding; ++tries) {
            // A child that has already ended is reaped here and holding stays false, so the
            // assertion below stops the test before kill could reach a pid that is no longer ours.
            if (waitpid(child, &status, WNOHANG) == child) break;
            for (const fs::directory_entry& e : fs::directory_iterator(tmp))
                if (e.is_directory() && !fs::is_empty(e.path())) holding = true;
            if (!holding) usleep(2000);
        }
        ASSERT_TRUE(holding) << "the render ended before its working folder held its data";
        kill(child, signal);
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A normal exit fails this even with a nonzero status: after its cleanup the program must
        // still die of the very signal it was sent.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // The message is evaluated only on failure, when the folder has an entry, so the iterator
        // is not dereferenced at its end.
        EXPECT_TRUE(fs::is_empty(tmp)) << fs::directory_iterator(tmp)->path();
    }
}

// A working folder that a run killed outright left (its process is gone) is removed when the next
// run makes its own; one of a running process is kept, and so is a folder not named as ours.
TEST_F(HostDataCommands, WorkingFoldersOfDeadRunsAreRemovedAtStart) {
    namespace fs = std::filesystem;
    const std::string file = Write(HostDataFile().Interleave({Table(1, "Sales"), Table(2, "Costs")}).Build());
    const fs::path tmp = here_.File("tmp");
    // The number in the folder's name is read as a process id; 999999999 lies above the highest id
    // Linux hands out, so no running process can own it.
    const fs::path dead = tmp / "chartengine-999999999-aB3xYz";
    // The test's own id, whose process is sure to be running while the program looks.
    const fs::path alive = tmp / ("chartengine-" + std::to_string(getpid()) + "-aB3xYz");
    const fs::path other = tmp / "chartengine-notours";
    for (const fs::path& p : {dead, alive, other}) {
        // A subfolder and a file in each, so removing the dead one means removing a whole tree,
        // and a kept one can be seen to have kept its contents.
        fs::create_directories(p / "inner");
        std::ofstream(p / "copy.bin") << "data";
    }
    const support::AppRun r = support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", "load " + file + " 2",
                                              "cd '" + here_.Path() + "' && TMPDIR='" + tmp.string() + "' ");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive / "copy.bin"));
    EXPECT_TRUE(fs::exists(other / "copy.bin"));
}

// A data set loaded under a memory limit stepped from too little to enough: it loads, or the run
// says the memory ran out and blames no reader error on the file.
TEST_F(HostDataCommands, AMemoryRefusalAtLoadSaysSoAndNothingElse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not start under an address-space limit";
#endif
    support::HostDataFile().AddDataSet(support::LargeScatter(2000000)).Write(here_.File("big.hdf"));
    bool refused = false, loaded = false;
    // Each limit is half as large again as the last: 16000, 24000, 36000 and so on up to 922639
    // kilobytes, at most eleven runs, ending at the first that loads.
    for (int64_t kilobytes = 16000; kilobytes <= 1024000 && !loaded; kilobytes = kilobytes * 3 / 2) {
        SCOPED_TRACE(kilobytes);
        const support::AppRun r = Run("load big.hdf", "ulimit -v " + std::to_string(kilobytes) + ";");
        // A crash or any other status under a tight limit fails here; only success and an orderly
        // failure are accepted.
        ASSERT_TRUE(r.status == 0 || r.status == 1) << r.status << "\n" << r.out;
        if (r.status == 0) {
            loaded = true;
            EXPECT_NE(r.out.find("loaded data set 1"), std::string::npos) << r.out;
            continue;
        }
        if (r.out.find("could not be loaded") == std::string::npos) continue;  // refused before the load
        refused = true;
        EXPECT_NE(r.out.find("could not be loaded: there is not enough memory"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("reader error"), std::string::npos) << r.out;
    }
    EXPECT_TRUE(loaded);
    // Without at least one refusal during the load itself, the steps would have jumped over the
    // case this test is about.
    EXPECT_TRUE(refused);
}

}  // namespace

