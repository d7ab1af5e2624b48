// Title and footnote blocks through the scripted dialog runner, and their take-over.
#include "scene/title_block_internal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/hostsvc/messages.h"
#include "scene/dialog_runner.h"
#include "scene_fixture.h"
#include "util/element_texts.h"

namespace scene {
namespace {

class TitleTest : public testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        chart = NewChart();
        ASSERT_NE(chart, nullptr);
        SetDialogRunner(&runner);
    }
    // The runner is unset before the member is destroyed, and the chart is deleted before the base
    // class resets the graphics tree it draws into.
    void TearDown() override {
        SetDialogRunner(nullptr);
        delete chart;
        SceneTest::TearDown();
    }
    render::TextBlockRec& Block() { return *chart->GetContext()->textBlock; }
    void SetLine(int i, const std::string& text) {
        render::TextBlockRec& b = Block();
        // The call may answer a different buffer, so its result is stored back, and it updates the
        // length kept beside the text.
        b.text[i] = util::StrReplaceAllocated(b.text[i], text.c_str(), &b.line[i].length, 200);
        b.line[i].state = 2;
    }
    std::string LineText(int i) { return Block().text[i] ? std::string(Block().text[i]) : std::string(); }
    int32_t State(int i) { return Block().line[i].state; }

    testing::TestChart* chart = nullptr;
    ScriptedDialogRunner runner;
};

TEST_F(TitleTest, OkWithoutChangesMarksNoLineButTheChartIsChangedAndRedrawn) {
    SetLine(0, "Sales");
    runner.Script(kTitlesDialog, 1);
    EXPECT_EQ(chart->EditTitles(), 1);
    EXPECT_EQ(runner.Asked(), std::vector<int32_t>{kTitlesDialog});
    for (int i = 0; i < 3; ++i) EXPECT_EQ(State(i), i == 0 ? 2 : 0);
    EXPECT_EQ(chart->IsModified(), 1);
    EXPECT_EQ(chart->draws, 1);
}

TEST_F(TitleTest, ChangingTitleTwoRewritesLinesOneAndTwo) {
    SetLine(0, "Sales");
    SetLine(2, "Sub");
    runner.Script(kTitlesDialog, 1, [](DialogRequest& r) {
        std::strcpy(static_cast<TitlesDialogRequest&>(r).titles.title2, "By region");
    });
    chart->GetTitleBlock()->EditTitles();
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(State(1), 1);
    EXPECT_EQ(State(2), 2);
    EXPECT_EQ(LineText(1), "By region");
    EXPECT_EQ(LineText(0), "Sales");
}

TEST_F(TitleTest, CancelChangesNothing) {
    runner.Script(kTitlesDialog, 0);
    chart->EditFootnotes();  // no script: answers 0
    chart->EditTitles();
    EXPECT_EQ(chart->IsModified(), 0);
    EXPECT_EQ(chart->draws, 0);
}

// The dialog gets the first 72 of the 90 characters. OK must compare with that shortened copy and
// not with the record, or the other 18 would be lost.
TEST_F(TitleTest, ALongHostTitleSurvivesOkUnchanged) {
    const std::string longTitle(90, 'T');
    SetLine(0, longTitle);
    runner.Script(kTitlesDialog, 1, [](DialogRequest& r) {
        EXPECT_EQ(std::strlen(static_cast<TitlesDialogRequest&>(r).titles.title1), 72u);
    });
    chart->EditTitles();
    EXPECT_EQ(LineText(0), longTitle);
}

TEST_F(TitleTest, TakeOverFillsEmptyLinesInModeTwoAndEmptiesInModeOne) {
    SetLine(0, "Mine");
    TitleExchangeRec theirs;
    theirs.title1.Assign("Theirs 1");
    theirs.title2.Assign("Theirs 2");
    chart->GetTitleBlock()->TakeOver(theirs, 2);
    EXPECT_EQ(LineText(0), "Mine");
    EXPECT_EQ(LineText(1), "Theirs 2");

    SetLine(3, "Foot");
    FootnoteExchangeRec empty;
    chart->GetFootnoteBlock()->TakeOver(empty, 1);
    EXPECT_EQ(LineText(3), "");
    EXPECT_EQ(LineText(4), "");
}

// EditTitles answers 1 here as well, so a caller learns of the failure from the message and not
// from the result. The chart stays unmodified.
TEST_F(TitleTest, WithoutRunnerTheDialogFailsWithMessage7131) {
    SetDialogRunner(nullptr);
    // Declared before the scope object, so it still exists when that is destroyed at the end of
    // the test.
    hostsvc::RecordingMessageHandler messages;
    hostsvc::ScopedMessageHandler scoped(messages);
    EXPECT_EQ(chart->EditTitles(), 1);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].id, kDialogFailedMessage);
    EXPECT_EQ(chart->IsModified(), 0);
}

}  // namespace
}  // namespace scene
