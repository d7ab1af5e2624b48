// The scripted user: answers by id for questions, modal dialogs and the string prompt, and the
// ids nobody had an answer for.
#include <gtest/gtest.h>

#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/string_prompt.h"

namespace {

// Plays a user who is scripted in advance: a test stores answers by question id or hands over a
// text or path, then calls the toolkit's prompts, which return at once. The stores are shared by
// the process, so the fixture empties them before and after each test. Questions and dialogs that
// find no answer leave their id in a list the tests read back.
class ScriptedUser : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::ClearAnswers();
        hostsvc::ClearUnanswered();
    }
    void TearDown() override {
        hostsvc::ClearAnswers();
        hostsvc::ClearUnanswered();
        toolkit::SetStringPromptAnswer(nullptr);
    }
    // Must stay above scope_, which is built with a reference to it; members are destroyed in
    // reverse order, so the handler outlives the scope.
    hostsvc::StderrMessageHandler printer_;
    hostsvc::ScopedMessageHandler scope_{printer_};
};

TEST_F(ScriptedUser, AnswersComeByIdAndMissingOnesAreNamed) {
    hostsvc::SetAnswer(7140, 1);
    hostsvc::SetAnswer(7113, 2);
    EXPECT_EQ(toolkit::ManagerQuestion(7140, nullptr), 1);
    EXPECT_EQ(toolkit::RunModalDialog(7113), 2);
    EXPECT_TRUE(hostsvc::UnansweredIds().empty());
    EXPECT_EQ(toolkit::ManagerQuestion(7141, nullptr), hostsvc::kAnswerOk);
    EXPECT_EQ(toolkit::RunModalDialog(7150), 0);  // ended at once: nothing waits
    // The ids stand in the order they were asked; 7140 and 7113 had answers and are absent.
    EXPECT_EQ(hostsvc::UnansweredIds(), (std::vector<int32_t>{7141, 7150}));
    EXPECT_EQ(toolkit::ManagerMessageBox(7100, 0, nullptr), hostsvc::kAnswerOk);  // a box needs no answer
    EXPECT_EQ(hostsvc::UnansweredIds().size(), 2u);
}

TEST_F(ScriptedUser, TheStringPromptTakesTheScriptedTextCutToTheBuffer) {
    char buffer[6];
    EXPECT_EQ(toolkit::GetStrResponse("Memory report file: ", buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    const std::string answer = "memory.rpt";
    toolkit::SetStringPromptAnswer(&answer);
    EXPECT_EQ(toolkit::GetStrResponse("Memory report file: ", buffer, sizeof buffer), 1);
    // Six bytes hold five characters and the terminator, so "memory.rpt" ends after "memor".
    EXPECT_STREQ(buffer, "memor");
    EXPECT_EQ(toolkit::LastStringPrompt(), "Memory report file: ");
}

TEST_F(ScriptedUser, ChoosersAnswerTheScriptedChoiceByMode) {
    std::string chosen = "none";
    EXPECT_EQ(toolkit::ManagerChooseFile("sales.cht", "Save chart as", &chosen, toolkit::kChooseFile), 0);
    EXPECT_EQ(chosen, "none");
    const std::string path = "/tmp/out.cht";
    toolkit::SetScriptedChoice(&path);
    EXPECT_EQ(toolkit::ManagerChooseFile("sales.cht", "Save chart as", &chosen, toolkit::kChooseFile), 2);
    EXPECT_EQ(chosen, path);
    EXPECT_EQ(toolkit::ManagerChooseFile("", "Folder", &chosen, toolkit::kChooseDirectory), 1);
    // Mode 7 is neither file nor directory, so it gives 0 even with a choice scripted.
    EXPECT_EQ(toolkit::ManagerChooseFile("", "Other", &chosen, 7), 0);
    // The fixture does not reset this choice, so the test takes it back before path goes out of
    // scope.
    toolkit::SetScriptedChoice(nullptr);
}

TEST(AnswerOption, OnlyIdEqualsNumberParses) {
    int32_t id = 0;
    int16_t answer = 0;
    EXPECT_TRUE(hostsvc::ParseAnswer("7140=1", &id, &answer));
    EXPECT_EQ(id, 7140);
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(hostsvc::ParseAnswer("5=-2", &id, &answer));
    // Besides malformed text, numbers out of range fail: id 0, id 70000, and 99999, which does not
    // fit the int16_t answer.
    for (const char* bad : {"7140", "=1", "7140=", "x=1", "0=1", "70000=1", "7140=99999", "7140=1x"})
        EXPECT_FALSE(hostsvc::ParseAnswer(bad, &id, &answer)) << bad;
}

}  // namespace
