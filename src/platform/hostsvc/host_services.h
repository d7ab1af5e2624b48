// Services of the host's modules that the engine calls beside its windows: the answers of the
// stand-in host to its boxes (--answer ID=N), the output editor and the report of a production
// output; the busy state is busy_state.h's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/hostsvc/busy_state.h"

namespace hostsvc {

// The answer the user gives to the box or question of a message id; the stand-in host fills them
// from --answer ID=N. Without one the box answers its default.
void SetAnswer(int32_t id, int16_t answer);
bool FindAnswer(int32_t id, int16_t* answer);
void ClearAnswers();
// The ids that were asked for an answer nobody had given (a question answered by its default, a
// modal dialog ended at once): a test that scripts its user expects none.
void NoteUnanswered(int32_t id);
const std::vector<int32_t>& UnansweredIds();
void ClearUnanswered();
// The answer of the id, or the default after noting the id as unanswered.
int16_t AnswerOrDefault(int32_t id, int16_t defaultAnswer);

// Parses "ID=N" (both decimal, the id 1 to 65535, the answer -32768 to 32767); false when it is
// not of that form.
bool ParseAnswer(const std::string& text, int32_t* id, int16_t* answer);

// The output editor: shows the output item of that name; non-zero when it has one. It has no
// items unless a test gives some; every request is kept.
int16_t OutputEditorShow(const char* name);
void SetOutputEditorItems(const std::vector<std::string>& items);
const std::vector<std::string>& OutputEditorRequests();

// The production output names reported to the host.
void ReportProdOutput(const char* name);
const std::vector<std::string>& ProdOutputReports();

}  // namespace hostsvc
