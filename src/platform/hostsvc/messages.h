// The host's message service: notes and message boxes go through a handler the host installs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostsvc {

enum class MessageKind : int16_t {
    Note,         // a plain note with an OK button (the toolkit's note, the heap's report)
    MessageBox,   // a message box of the host, named by its message id
    Question,     // a question of the host by its message id: the answer is the user's choice
};

struct Message {
    MessageKind kind = MessageKind::Note;
    int32_t id = 0;          // message id (7000 to 7300 for the engine's texts; 0 for a note)
    std::string caption;     // caption of the box; empty for the host's default
    std::string text;        // the text shown
};

// Answer of a message box: the button the user chose.
inline constexpr int16_t kAnswerOk = 1;
// A question's answers: yes, no, and neither (closed with Escape or its close box), which the
// callers take as "go back, change nothing".
inline constexpr int16_t kAnswerYes = 1, kAnswerNo = 0, kAnswerDismissed = -1;

class MessageHandler {
public:
    virtual ~MessageHandler() = default;
    // Shows the message and answers the button chosen (kAnswerOk for a note).
    virtual int16_t Show(const Message& message) = 0;
};

// Prints every message to stderr and answers the --answer of its id (SetAnswer), else OK (for a
// question, saying so): the stand-in host's handler and the default.
class StderrMessageHandler : public MessageHandler {
public:
    int16_t Show(const Message& message) override;
};

// Keeps every message it is shown and answers `answer`: for tests.
class RecordingMessageHandler : public MessageHandler {
public:
    int16_t Show(const Message& message) override;
    std::vector<Message> messages;
    int16_t answer = kAnswerOk;
};

// Installs the handler (not owned; it must outlive its use); null restores the default.
void SetMessageHandler(MessageHandler* handler);
MessageHandler& CurrentMessageHandler();

// Installs a handler for the life of a scope and restores the previous one: for tests.
class ScopedMessageHandler {
public:
    explicit ScopedMessageHandler(MessageHandler& handler);
    ~ScopedMessageHandler();
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

private:
    MessageHandler* previous_;
};

// Shows a note; a null text shows an empty note.
void ShowNote(const char* text);
// Shows the host message box of that id; null caption or text count as empty.
int16_t ShowMessageBox(int32_t id, const char* caption, const char* text);

}  // namespace hostsvc
