// `chartengine dialog` headless: a scripted run prints what the user saw and the values read
// back; an unknown id, a bad opening and a run without script or display are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/app_run.h"
#include "support/scratch_folder.h"

namespace {

// Each test here writes its dialog scripts into a scratch folder, runs the built program there as
// a child process through Run, and compares the exit status and printed text. A script has to be
// written before the run that names it. The outcomes are told apart by status: 0 for a dialog that
// closed, cancelled or not, 1 for a run that was refused or left its dialog open, and 2 for an
// opening value the dialog does not have.
class DialogCommand : public ::testing::Test {
protected:
    // The last argument is the shell text that goes before the program: changing into the scratch
    // folder first lets bare script names and the two "." folders resolve there, and dropping
    // DISPLAY keeps a run headless even on a desktop. The folder's path stands in single quotes,
    // so it must not contain one.
    support::AppRun Run(const std::string& args) {
        const std::string program = std::string(CE_BINARY_DIR) + "/app/chartengine --settings . --workdir . ";
        return support::RunApp(program, args, "cd '" + here_.Path() + "' && env -u DISPLAY ");
    }
    // GoogleTest builds a new fixture for each test, so scripts of one test are not seen by
    // another.
    support::ScratchFolder here_;
};

// The first OK is refused because 41 + 40 = 81 exceeds 80; the second passes because 40 + 40 is
// exactly the limit. In between, the letter in "4x" gives the beep and control 900 the help line.
TEST_F(DialogCommand, AScriptedSpacingRunPrintsMessagesHelpBeepsAndTheValues) {
    here_.Write("s.txt",
                "DIALOG 7182\ntype 300 \"41\"\ntype 301 \"40\"\nclick 1\ntype 300 \"4x\"\nclick 900\n"
                "type 300 \"40\"\nclick 1\n");
    const support::AppRun r = Run("dialog 7182 --open value5=30 --script s.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out,
              "message 7117: The series margin and the space between series together may be at most 80%.\n"
              "selected 300\nbeep\nhelp 7182\nresult 1\nvalue1 40\nvalue2 40\nvalue3 10\nvalue4 10\nvalue5 30\n");
}

// Scripts past their bounds are refused with a clear error: a link to an endless device, a line
// longer than a line may be.
TEST_F(DialogCommand, ScriptsPastTheirBoundsAreRefused) {
    // The device never reports an end, so the size limit has to apply while reading; a reader that
    // loaded everything first would not return.
    std::filesystem::create_symlink("/dev/zero", here_.File("zero.txt"));
    support::AppRun r = Run("dialog 7182 --script zero.txt");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("zero.txt: the script is larger than 4 MB"), std::string::npos) << r.out;
    here_.Write("long.txt", "DIALOG 7182\ntype 300 \"" + std::string(5000, '4') + "\"\nclick 1\n");
    r = Run("dialog 7182 --script long.txt");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("long.txt: line 2: longer than 4096 characters"), std::string::npos) << r.out;
}

TEST_F(DialogCommand, ACancelledRunPrintsNoValuesAndAFailedScriptFails) {
    here_.Write("cancel.txt", "DIALOG 7126\nclick 2\n");
    support::AppRun r = Run("dialog 7126 --script cancel.txt");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "result 0\n");
    here_.Write("open.txt", "DIALOG 7126\nclick 101\n");
    r = Run("dialog 7126 --script open.txt");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("dialog 7126: the script ended with the dialog open"), std::string::npos) << r.out;
}

// The span is 100 * 2.54 = 254, so a major of 0.03 asks for about 8467 intervals, over the 3000
// allowed.
TEST_F(DialogCommand, TheDerivedScaleSampleChecksItsIntervalsAndTheListDialogsPrintTheirRecords) {
    // 0 to 100 over 2.54 per unit: major 10 gives 25.4 intervals and passes, 0.03 is too fine.
    here_.Write("d.txt", "DIALOG 7114\ntype 120 \"0.03\"\nclick 1\ntype 120 \"10\"\nclick 1\n");
    support::AppRun r = Run("dialog 7114 --script d.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.rfind("message 7208: The derived scale would need more than 3000 intervals.\nselected 120\nresult 1\n", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("derivedUnit100 254\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("title \"Inches\"\n"), std::string::npos) << r.out;
    // The titles print their texts; the annotations their edited items.
    here_.Write("t.txt", "DIALOG 7112\ntype 101 \"\"\nclick 1\n");
    r = Run("dialog 7112 --script t.txt");
    EXPECT_NE(r.out.find("title1 \"Quarterly sales\"\ntitle2 \"\"\n"), std::string::npos) << r.out;
    here_.Write("a.txt", "DIALOG 7162\nselect 100 1\nclick 103\nclick 1\n");
    r = Run("dialog 7162 --script a.txt");
    EXPECT_NE(r.out.find("result 1\nitem \"0|Peak|justify 0|frame 0|value 9|category 2\"\n"), std::string::npos) << r.out;
    // Searching the whole output also catches a Start record printed after Peak.
    EXPECT_EQ(r.out.find("Start"), std::string::npos) << r.out;
}

TEST_F(DialogCommand, RefusesWhatItCannotRun) {
    EXPECT_EQ(Run("dialog 7999").status, 1);
    EXPECT_EQ(Run("dialog 7182 --open size=3").status, 2);
    const support::AppRun none = Run("dialog 7182");
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.out.find("no display and no --script"), std::string::npos) << none.out;
    const support::AppRun help = Run("dialog 7166 --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--open spikeType=1"), std::string::npos) << help.out;
}

TEST_F(DialogCommand, APaletteRunsModelessAndPrintsItsEvents) {
    here_.Write("fill.txt", "DIALOG 7101\nclick 103\nclick 1\nclick 1\n");
    support::AppRun r = Run("dialog 7101 --script fill.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, "event 1001 03 00\nresult 0\n");
    r = Run("dialog 7101 --script fill.txt --no-active");
    EXPECT_EQ(r.out, "result 0\n");  // no chart window: the events are dropped
    here_.Write("turn.txt", "DIALOG 7100\nclick 113\nclick 1\nclick 116\n");
    r = Run("dialog 7100 --open x=0 --open y=0 --script turn.txt");
    ASSERT_EQ(r.status, 0) << r.out;
    // The 41 characters are "event 1008 " (11) plus ten bytes of three characters each; later
    // bytes are not compared.
    EXPECT_EQ(r.out.substr(0, 41), "event 1008 00 00 63 01 00 00 00 00 01 00 ");
    EXPECT_NE(r.out.find("event 1021\nresult 0\n"), std::string::npos) << r.out;
}

}  // namespace
