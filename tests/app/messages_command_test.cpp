// What the stand-in host says when something goes wrong: one row a case, the command, its exit
// status and the line it prints, the message's words after its number.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"
#include "support/table_data_set.h"

namespace {

class StandInMessages : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(here_.File("work"));
        std::filesystem::create_directories(here_.File("settings"));
        std::filesystem::create_directories(here_.File("folder"));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
        support::HostDataFile wide;
        wide.AddDataSet(support::TableDataSet("Five thousand categories", 2, 1, 5000, 1));
        support::WriteBytes(here_.File("wide.hdf"), wide.Build());
        support::WriteBytes(here_.File("mixed.hdf"), support::PieHostDataFile({4, -1, 3}));
        here_.Write("notes.txt", "notes of a meeting");
        here_.Write("picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
        here_.Write("sheet.xlsx", std::string("PK\x03\x04\x14\0\x06\0", 8));
        here_.Write("empty.hdf", "");
        support::WriteBytes(here_.File("none.hdf"), support::HostDataFile().Build());
        here_.Write("settings-file", "");
    }
    support::AppRun Run(const std::string& args) {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine", "--workdir work " + args,
                               "cd '" + here_.Path() + "' && ");
    }
    support::ScratchFolder here_;
};

TEST_F(StandInMessages, EveryRefusalSaysWhatAndWhy) {
    struct Row {
        const char* args;
        int status;
        const char* line;
    } rows[] = {
        // The chart's errors and notices: the number, then the words.
        {"render wide.hdf -o x.png", 1,
         "chartengine render: the chart could not be drawn: chart error 9 (message 7144: The chart cannot be drawn: it "
         "has more values than a chart can hold"},
        {"render mixed.hdf -o x.png", 1,
         "chart error 4000 (message 7181: A pie cannot show values of both signs. Choose a variable whose values are "
         "all positive or all negative.)"},
        {"carousel mixed.hdf --quit", 0, "message 7181 [Charts waiting]: A pie cannot show values of both signs."},
        // The readers: the file and the system's reason, a folder, another format.
        {"render missing.hdf -o x.png", 1,
         "chartengine render: cannot open 'missing.hdf': No such file or directory (reader error 231)"},
        {"render folder -o x.png", 1, "chartengine render: 'folder' is a folder, not a host data file or chart file"},
        // Another format: in words first, with the page that describes the host data file, then
        // the first bytes.
        {"render notes.txt -o x.png", 1,
         "chartengine render: 'notes.txt' is not a host data file or a chart file (it looks like text); the host data "
         "file format is described in " CE_SOURCE_DIR "/docs/host-data-file.md. It begins 6e 6f 74 65, where a host "
         "data file begins 30 75 00 00 and a chart file 57 04 00 00 (reader error 121)"},
        {"list notes.txt", 1,
         "chartengine list: 'notes.txt' is not a host data file (it looks like text); the host data file format is "
         "described in " CE_SOURCE_DIR "/docs/host-data-file.md. It begins 6e 6f 74 65, where a host data file begins "
         "30 75 00 00 (reader error 121)"},
        {"render picture.png -o x.png", 1, "'picture.png' is not a host data file or a chart file (it looks like a PNG picture)"},
        {"render sheet.xlsx -o x.png", 1, "'sheet.xlsx' is not a host data file or a chart file (it looks like a zip archive"},
        {"render empty.hdf -o x.png", 1, "'empty.hdf' is not a host data file or a chart file (it is empty); the host data"},
        // A file without data sets says so.
        {"list none.hdf", 0, "no data sets\n"},
        // Bad arguments: the argument, its value and what is allowed, before the usage.
        {"render sample.hdf 1 -o x.png --size 0x0", 2,
         "chartengine render: --size 0x0: the size must be from 1x1 to 20000x20000 (width x height in pixels)\n"
         "usage: chartengine render"},
        {"render sample.hdf 0 -o x.png", 1, "chartengine render: data set 0: data sets count from 1; 'sample.hdf' has 19"},
        {"render sample.hdf abc -o x.png", 2, "chartengine render: abc: not a data set number"},
        {"view sample.hdf --bogus", 2, "chartengine view: --bogus: unknown option"},
        {"print sample.hdf -o x.pdf --copies 100", 2, "chartengine print: --copies 100: a whole number from 1 to 99"},
        // An unwritable picture: the file and the system's reason.
        {"render sample.hdf 1 -o missing/x.png", 1,
         "chartengine render: cannot write 'missing/x.png': No such file or directory"},
        // The settings folder: the folder, the reason, how to choose another; the run goes on.
        {"--settings settings-file list sample.hdf", 0,
         "chartengine: the settings folder 'settings-file' is a file, not a folder; choose another with --settings DIR "
         "or the CHARTENGINE_HOME variable"},
        // A working folder that is not there, or is a file: the folder, the reason, how to choose another.
        {"--workdir nowhere list sample.hdf", 1,
         "chartengine: the working folder 'nowhere' cannot be used: No such file or directory; choose another with "
         "--workdir DIR"},
        {"--workdir notes.txt list sample.hdf", 1,
         "chartengine: the working folder 'notes.txt' cannot be used: it is a file, not a folder"},
        // Type changes the chart cannot make: its message, or the command's words.
        {"change sample.hdf 2 0:2", 1, "message 7145: A stack mixes positive and negative values."},
        {"change sample.hdf 12 0:1", 1, "chartengine change: cannot change a boxplot chart into 0:1"},
        {"change sample.hdf 3 0:1", 1, "chartengine change: cannot change a scatterplot chart into 0:1"},
        // The buttons --press presses, from the strips' own tables.
        {"view --help", 0, "buttons of the tool strip for --press:\n  5000  fill pattern palette\n"},
        {"view --help", 0, "  5007  rotation mode of a 3-D chart\n  5008  output of a tagged chart\n"},
    };
    for (const Row& row : rows) {
        const support::AppRun r = Run(row.args);
        EXPECT_EQ(r.status, row.status) << row.args << ":\n" << r.out;
        EXPECT_NE(r.out.find(row.line), std::string::npos) << row.args << ":\n" << r.out;
    }
    EXPECT_FALSE(std::filesystem::exists(here_.File("x.png")));
}

}  // namespace
