// Problems with a command's input, on standard error and in a box.
#include "host/problem_report.h"

#include <cstdio>

#include "platform/hostsvc/terminal_text.h"

namespace host {

namespace {
ProblemBoxFn g_box = nullptr;
}  // namespace

void SetProblemBox(ProblemBoxFn box) { g_box = box; }

void ReportProblem(const std::string& command, const std::string& text) {
    const std::string line = command.empty() ? text : "chartengine " + command + ": " + text;
    if (g_box) {
        g_box(line);
        return;
    }
    std::fprintf(stderr, "%s\n", hostsvc::TerminalName(line).c_str());
}

}  // namespace host
