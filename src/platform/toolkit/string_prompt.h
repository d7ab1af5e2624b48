// The toolkit's string prompt: asks the user for a line of text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace toolkit {

// Shows the prompt and answers 1 with the user's text in the buffer (at most size - 1
// characters and a NUL), 0 when the user gave none. Headless the answer is the scripted one
// (SetStringPromptAnswer), else none; the prompt is kept for tests.
int16_t GetStrResponse(const char* prompt, char* buffer, size_t size);
void SetStringPromptAnswer(const std::string* answer);  // null: no answer
const std::string& LastStringPrompt();

}  // namespace toolkit
