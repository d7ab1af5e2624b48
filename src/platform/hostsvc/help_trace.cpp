// The help service and the user trace.
#include "platform/hostsvc/help_trace.h"

namespace hostsvc {

namespace {
// ShowHelp stores its topic in one process-wide list and sends a line through Trace, which stores
// it in another before calling the sink.
std::vector<int32_t> helpRequests;
std::vector<std::string> lines;
TraceSink sink = nullptr;
}  // namespace

void ShowHelp(int16_t /*helpType*/, int32_t topic) {
    helpRequests.push_back(topic);
    Trace("help " + std::to_string(topic));
}

const std::vector<int32_t>& HelpRequests() { return helpRequests; }

void Trace(const std::string& line) {
    lines.push_back(line);
    if (sink) sink(line);
}

void SetTraceSink(TraceSink s) { sink = s; }
const std::vector<std::string>& TraceLines() { return lines; }

// The installed sink stays; references from HelpRequests and TraceLines now show empty lists.
void ClearTrace() {
    helpRequests.clear();
    lines.clear();
}

}  // namespace hostsvc
