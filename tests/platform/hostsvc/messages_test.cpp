// The message service: the installed handler gets notes and boxes, the default prints them.
#include "platform/hostsvc/messages.h"

#include <gtest/gtest.h>

namespace {

// Sends notes and message boxes through the service and checks who receives them. While the scoped
// object lives, messages go to the recorder; the end of its block puts the former handler back.
// The second test counts on that, as it expects the default handler's output on stderr.
TEST(Messages, TheInstalledHandlerGetsEveryMessage) {
    hostsvc::RecordingMessageHandler recorder;
    // The recorder's answer is what ShowMessageBox returns to its caller, hence the 2 below.
    recorder.answer = 2;
    {
        hostsvc::ScopedMessageHandler scoped(recorder);
        hostsvc::ShowNote("a note");
        EXPECT_EQ(hostsvc::ShowMessageBox(7021, "Chart", "the text"), 2);
        // A null text still counts as a message and is recorded as an empty one, which makes
        // three.
        hostsvc::ShowNote(nullptr);
    }
    ASSERT_EQ(recorder.messages.size(), 3u);
    EXPECT_EQ(recorder.messages[0].kind, hostsvc::MessageKind::Note);
    EXPECT_EQ(recorder.messages[0].text, "a note");
    EXPECT_EQ(recorder.messages[1].kind, hostsvc::MessageKind::MessageBox);
    EXPECT_EQ(recorder.messages[1].id, 7021);
    EXPECT_EQ(recorder.messages[1].caption, "Chart");
    EXPECT_EQ(recorder.messages[2].text, "");
    EXPECT_NE(&hostsvc::CurrentMessageHandler(), &recorder);   // restored
}

TEST(Messages, TheDefaultHandlerPrintsToStderr) {
    testing::internal::CaptureStderr();
    hostsvc::ShowNote("out of paper");
    EXPECT_EQ(hostsvc::ShowMessageBox(7100, "Print", "no printer"), hostsvc::kAnswerOk);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "note: out of paper\nmessage 7100 [Print]: no printer\n");
}

}  // namespace
