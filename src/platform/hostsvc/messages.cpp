// The host's message service: the installed handler, the stderr and recording handlers.
#include "platform/hostsvc/messages.h"

#include <cstdio>

#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/terminal_text.h"

namespace hostsvc {

namespace {
// ShowNote and ShowMessageBox build a Message and pass it to the current handler, whose answer the
// box returns. That handler is the installed one, or the stderr handler when none is set. The
// stderr handler takes its answers from the scripted table, while the recording one stores
// messages and gives a fixed answer.
StderrMessageHandler defaultHandler;
MessageHandler* installed = nullptr;
}  // namespace

int16_t StderrMessageHandler::Show(const Message& message) {
    if (message.kind == MessageKind::Note) {
        std::fprintf(stderr, "note: %s\n", TerminalName(message.text).c_str());
        return kAnswerOk;
    }
    std::fprintf(stderr, "message %d", static_cast<int>(message.id));
    if (!message.caption.empty()) std::fprintf(stderr, " [%s]", TerminalName(message.caption).c_str());
    std::fprintf(stderr, ": %s\n", TerminalName(message.text).c_str());
    int16_t answer = kAnswerOk;
    // Without a scripted answer `answer` is still kAnswerOk; just a Question is then noted as
    // unanswered.
    if (FindAnswer(message.id, &answer) || message.kind != MessageKind::Question) return answer;
    NoteUnanswered(message.id);
    std::fprintf(stderr, "  (answered %d, the default; --answer %d=N gives another)\n", answer,
                 static_cast<int>(message.id));
    return answer;
}

int16_t RecordingMessageHandler::Show(const Message& message) {
    messages.push_back(message);
    return answer;
}

// The pointer is not owned, so the handler must outlive its installation; null brings the stderr
// handler back.
void SetMessageHandler(MessageHandler* handler) { installed = handler; }

MessageHandler& CurrentMessageHandler() { return installed ? *installed : defaultHandler; }

ScopedMessageHandler::ScopedMessageHandler(MessageHandler& handler) : previous_(installed) {
    installed = &handler;
}

// Nested scopes must end in reverse order, or an outer handler would be replaced by a stale one.
ScopedMessageHandler::~ScopedMessageHandler() { installed = previous_; }

void ShowNote(const char* text) {
    Message m;
    m.kind = MessageKind::Note;
    m.text = text ? text : "";
    CurrentMessageHandler().Show(m);
}

int16_t ShowMessageBox(int32_t id, const char* caption, const char* text) {
    Message m;
    m.kind = MessageKind::MessageBox;
    m.id = id;
    m.caption = caption ? caption : "";
    m.text = text ? text : "";
    return CurrentMessageHandler().Show(m);
}

}  // namespace hostsvc
