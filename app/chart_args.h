// What the render, save and print commands share: their arguments SOURCE [N] -o OUT [--size WxH]
// and the drawing of the request into the file they write.
#pragma once

#include <string>
#include <vector>

#include "host/chart_render.h"

namespace app {

// Fills the request's source, data set, output and size; false for arguments that do not fit
// the form, with the problem noted (NoteArgumentProblem; the caller prints its usage).
bool ParseChartArgs(const std::vector<std::string>& args, host::RenderRequest* request);

// Draws the request between the checks of the file it writes (WithOutputFiles) and, when that
// succeeds, prints "DONE FILE"; answers the exit status.
int DrawIntoFile(const host::RenderRequest& request, const std::string& file, const std::string& command,
                 const char* done);

}  // namespace app
