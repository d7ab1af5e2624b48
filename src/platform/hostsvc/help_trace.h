// The host's help service and the trace of what a user sees and hears in a dialog (help asked,
// beeps, selected fields): the stand-in host prints the trace, tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hostsvc {

// Asks the host's help for a topic (help type 1: the topic is a dialog's resource id). Every
// request is kept and traced as "help TOPIC".
void ShowHelp(int16_t helpType, int32_t topic);
const std::vector<int32_t>& HelpRequests();

// One line of the trace: kept, and handed to the sink when one is installed.
void Trace(const std::string& line);
using TraceSink = void (*)(const std::string& line);
void SetTraceSink(TraceSink sink);
const std::vector<std::string>& TraceLines();
// Forgets the help requests and the trace lines.
void ClearTrace();

}  // namespace hostsvc
