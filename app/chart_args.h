// The arguments that the render and save commands share: SOURCE [N] -o OUT [--size WxH].
#pragma once

#include <string>
#include <vector>

#include "host/chart_render.h"

namespace app {

// Fills the request's source, data set, output and size; false for arguments that do not fit
// the form, with the problem noted (NoteArgumentProblem; the caller prints its usage).
bool ParseChartArgs(const std::vector<std::string>& args, host::RenderRequest* request);

}  // namespace app
