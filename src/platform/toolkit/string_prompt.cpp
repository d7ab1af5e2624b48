// The string prompt, answered by a scripted user.
#include "platform/toolkit/string_prompt.h"

#include <cstring>
#include <optional>

namespace toolkit {

namespace {
// Answers the string prompt from a stored script: SetStringPromptAnswer sets or clears it, and
// GetStrResponse repeats it on each call until it changes.
std::optional<std::string> scripted;
std::string lastPrompt;
}  // namespace

int16_t GetStrResponse(const char* prompt, char* buffer, size_t size) {
    lastPrompt = prompt ? prompt : "";
    if (!buffer || size == 0) return 0;
    buffer[0] = '\0';
    if (!scripted) return 0;
    // One byte stays free for the NUL: with size 4, the answer "hello" arrives as "hel".
    const size_t n = std::min(scripted->size(), size - 1);
    std::memcpy(buffer, scripted->data(), n);
    buffer[n] = '\0';
    return 1;
}

void SetStringPromptAnswer(const std::string* answer) {
    if (answer) {
        scripted = *answer;
    } else {
        scripted.reset();
    }
}

const std::string& LastStringPrompt() { return lastPrompt; }

}  // namespace toolkit
