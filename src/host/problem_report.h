// The problems a command meets with its input (a file it cannot open, a chart file cut short):
// printed on standard error, and shown in a message box too while a box is installed (`view` on
// a display, where nobody may be watching the terminal).
#pragma once

#include <string>

namespace host {

// "chartengine COMMAND: TEXT" (just TEXT for an empty command) on standard error, its control
// characters escaped (TerminalName), or, while a box is installed, through it (which prints the
// line as well).
void ReportProblem(const std::string& command, const std::string& text);
// The box that shows a problem's line; null: standard error only.
using ProblemBoxFn = void (*)(const std::string& line);
void SetProblemBox(ProblemBoxFn box);

}  // namespace host
