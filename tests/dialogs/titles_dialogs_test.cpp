// The titles (7112) and footnotes (7118) dialogs by the scripted user, and through the runner.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "controls/dialog_fixture.h"
#include "dialogs/engine_dialog_runner.h"
#include "dialogs/titles_dialogs.h"
#include "platform/toolkit/dialog_user.h"
#include "scene/dialog_runner.h"

namespace {

// Checks which text lines and alignments the titles and footnotes dialogs write back, and when.
// Three tests hand the dialog character buffers directly and look into the same buffers after the
// run: OK stores the edits there, Cancel does not. The last test goes through the runner and reads
// the results from the request, with the runner installed before the first request and removed at
// the end.
class Titles : public support::ShippedDialogTest {
protected:
    void SetUp() override {
        ShippedDialogTest::SetUp();
        std::strcpy(t_.title1, "First");
        std::strcpy(t_.title2, "Second");
        std::strcpy(t_.subtitle, "Sub");
    }
    scene::TitlesDlgRec t_;
};

TEST_F(Titles, ALongTitleComesBackWholeAnUntouchedLineAsItWasAClearedOneEmpty) {
    // Eighty characters are more than the field takes, so the cut to 72 shows.
    const std::string typed(80, 'x');
    Script(7112, "type 100 \"" + typed + "\"\ntype 102 \"\"\nselect 111 1\nclick 1\n");
    dialogs::TitlesDialog d(nullptr, t_.title1, t_.title2, 0, t_.subtitle, 2);
    d.Run();
    EXPECT_EQ(d.Result(), 1);
    EXPECT_EQ(std::string(t_.title1), std::string(72, 'x'));  // typing stops at 72
    EXPECT_STREQ(t_.title2, "Second");
    EXPECT_STREQ(t_.subtitle, "");
    EXPECT_EQ(d.TitlesJustify(), 0);
    EXPECT_EQ(d.SubtitleJustify(), 1);
    // Each edited line has its own bit: 1 for the first title and 4 for the subtitle, together 5.
    // Emptying a line counts as a change, and the second title, which was not typed in, adds
    // nothing.
    EXPECT_EQ(d.ChangedLines(), 1 | 4);
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

TEST_F(Titles, ASeventyTwoCharacterTitleIsShownAndKeptWhole) {
    std::memset(t_.title2, 'y', 72);
    // The terminator sits at index 72, so a full line needs 73 bytes.
    t_.title2[72] = '\0';
    Script(7112, "type 101 \"" + std::string(72, 'z') + "\"\nclick 1\n");
    dialogs::TitlesDialog d(nullptr, t_.title1, t_.title2, 1, t_.subtitle, 1);
    d.Run();
    EXPECT_EQ(std::string(t_.title2), std::string(72, 'z'));
}

TEST_F(Titles, CancelLeavesTheBuffers) {
    Script(7118, "type 200 \"changed\"\nselect 210 2\nclick 2\n");
    scene::FootnotesDlgRec f;
    std::strcpy(f.footnote1, "kept");
    dialogs::FootnotesDialog d(nullptr, f.footnote1, f.footnote2, 0);
    d.Run();
    EXPECT_EQ(d.Result(), 0);
    EXPECT_STREQ(f.footnote1, "kept");
}

TEST_F(Titles, TheRunnerWritesBackOnlyOnOk) {
    dialogs::InstallDialogRunner();
    Script(7112, "type 101 \"New second\"\nselect 110 2\nclick 1\n");
    scene::TitlesDialogRequest ok(0, t_);
    EXPECT_EQ(scene::RunDialog(ok), 1);
    EXPECT_STREQ(ok.titles.title1, "First");
    EXPECT_STREQ(ok.titles.title2, "New second");
    EXPECT_EQ(ok.titles.titleJustify, 2);

    Script(7118, "type 201 \"Note\"\nselect 210 1\nclick 1\n");
    scene::FootnotesDialogRequest notes(0, scene::FootnotesDlgRec{});
    EXPECT_EQ(scene::RunDialog(notes), 1);
    EXPECT_STREQ(notes.footnotes.footnote2, "Note");
    EXPECT_EQ(notes.footnotes.justify, 1);

    Script(7112, "type 100 \"Gone\"\nclick 2\n");
    scene::TitlesDialogRequest cancelled(0, t_);
    EXPECT_EQ(scene::RunDialog(cancelled), 0);
    // The typed text stays out of the request as well, because the run ended with control 2.
    EXPECT_STREQ(cancelled.titles.title1, "First");
    dialogs::RemoveDialogRunner();
    EXPECT_TRUE(toolkit::ScriptFailures().empty());
}

}  // namespace
