// Scripted answers, the output editor and production output reports.
#include "platform/hostsvc/host_services.h"

#include <cstdlib>
#include <map>

namespace hostsvc {

namespace {
// Process-wide tables hold the scripted answers and record what was asked or reported. SetAnswer
// fills the answers by id, and AnswerOrDefault looks one up and records the id when it is absent.
// The output editor matches names against a given list and logs each request, found or not.
std::map<int32_t, int16_t> answers;
std::vector<std::string> editorItems, editorRequests, prodReports;
std::vector<int32_t> unanswered;

bool ParseNumber(const std::string& text, long low, long high, long* value) {
    // Six characters hold the longest value in range, "-32768", and keep strtol far from overflow.
    if (text.empty() || text.size() > 6) return false;
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 10);
    // Trailing characters are refused: "12x" stops at the x, and a lone "-" stops at its start.
    return *end == '\0' && *value >= low && *value <= high;
}
}  // namespace

void SetAnswer(int32_t id, int16_t answer) { answers[id] = answer; }

bool FindAnswer(int32_t id, int16_t* answer) {
    auto it = answers.find(id);
    if (it == answers.end()) return false;
    if (answer) *answer = it->second;
    return true;
}

void ClearAnswers() { answers.clear(); }

void NoteUnanswered(int32_t id) { unanswered.push_back(id); }
const std::vector<int32_t>& UnansweredIds() { return unanswered; }
void ClearUnanswered() { unanswered.clear(); }

int16_t AnswerOrDefault(int32_t id, int16_t defaultAnswer) {
    int16_t answer = defaultAnswer;
    // A miss leaves `answer` untouched, so it still holds the default.
    if (!FindAnswer(id, &answer)) NoteUnanswered(id);
    return answer;
}

bool ParseAnswer(const std::string& text, int32_t* id, int16_t* answer) {
    const size_t eq = text.find('=');
    long i = 0, n = 0;
    // "12=-1" splits at index 2 into "12" and "-1"; the outputs are written only when both halves
    // parse.
    if (eq == std::string::npos || !ParseNumber(text.substr(0, eq), 1, 65535, &i) ||
        !ParseNumber(text.substr(eq + 1), -32768, 32767, &n))
        return false;
    *id = static_cast<int32_t>(i);
    *answer = static_cast<int16_t>(n);
    return true;
}

int16_t OutputEditorShow(const char* name) {
    const std::string n = name ? name : "";
    editorRequests.push_back(n);
    for (const std::string& item : editorItems)
        if (item == n) return 1;
    return 0;
}

void SetOutputEditorItems(const std::vector<std::string>& items) {
    editorItems = items;
    // The request log starts afresh with each new set of items.
    editorRequests.clear();
}

const std::vector<std::string>& OutputEditorRequests() { return editorRequests; }

void ReportProdOutput(const char* name) { prodReports.push_back(name ? name : ""); }
const std::vector<std::string>& ProdOutputReports() { return prodReports; }

}  // namespace hostsvc
