// What the render, save and print commands share: their arguments SOURCE [N] -o OUT [--size WxH]
// and the drawing of the request into the file they write.
#pragma once

#include <string>
#include <vector>

#include "host/chart_render.h"

namespace app {

// The help of the arguments ParseChartArgs reads: SOURCE and N, then the drawing options.
inline constexpr const char* kSourceHelp =
    "  SOURCE            a host data file (its format: docs/host-data-file.md) or a chart file\n"
    "  N                 the data set of a host data file, counted from 1 (default 1; `list` lists them)\n";
inline constexpr const char* kDrawingHelp =
    "  --size WxH        the size in pixels, 1x1 to 20000x20000 (default 1000x600)\n"
    "  --turn DX,DY,DZ   turn a 3-D chart's view by DX degrees about x, then DY about y, DZ about z\n"
    "                    (each -360 to 360), as the rotation palette does\n"
    "  --rotating        draw a 3-D chart as it is drawn while being turned\n"
    "  --template T.cht  apply the chart file T.cht as a template once the chart is drawn: the chart\n"
    "                    takes over its styles and keeps its own titles and footnotes\n"
    "  --template-texts  with --template: take the template's titles and footnotes too\n";

// Fills the request's source, data set, output and size; false for arguments that do not fit
// the form, with the problem noted (NoteArgumentProblem; the caller prints its usage).
bool ParseChartArgs(const std::vector<std::string>& args, host::RenderRequest* request);

// Draws the request between the checks of the file it writes (WithOutputFiles) and, when that
// succeeds, prints "DONE FILE"; answers the exit status.
int DrawIntoFile(const host::RenderRequest& request, const std::string& file, const std::string& command,
                 const char* done);

}  // namespace app
