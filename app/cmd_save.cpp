// `chartengine save SOURCE [N] -o OUT.cht [--size WxH]`: draws data set N (default 1) of a host
// data file, or a chart file, as `render` does and saves the chart with its data as a chart file.
#include <string>
#include <vector>

#include "arguments.h"
#include "chart_args.h"
#include "command.h"
#include "host/chart_render.h"

namespace {

int Usage() {
    return app::UsageError("save",
                           "usage: chartengine save SOURCE [N] -o OUT.cht [--size WxH] [--template T.cht [--template-texts]]\n"
                           "       (SOURCE a host data file, N counting its data sets from 1, or a chart file)\n");
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    host::RenderRequest request;
    if (!app::ParseChartArgs(args, &request)) return Usage();
    request.saveTo = request.output;
    return app::DrawIntoFile(request, request.saveTo, "save", "saved");
}

const std::string kOptions =
    std::string(app::kSourceHelp) +
    "  -o, --output OUT.cht  the chart file (version 9); a file it replaces is kept as OUT.bak\n" +
    app::kDrawingHelp;

const bool registered = app::RegisterCommand(
    {"save", "save SOURCE [N] -o OUT.cht [--size WxH] [--turn DX,DY,DZ] [--rotating] [--template T.cht [--template-texts]]",
     "draw data set N (default 1) of a host data file, or a chart file, and save it as a chart file", &Run,
     kOptions.c_str()});

}  // namespace
