// `chartengine render SOURCE [N] -o OUT [--size WxH]`: draws data set N (default 1) of a host
// data file, or a chart file, as a chart into a PNG, SVG or PDF picture of W x H pixels
// (default 1000 x 600).
#include <string>
#include <vector>

#include "arguments.h"
#include "chart_args.h"
#include "command.h"
#include "host/chart_render.h"

namespace {

int Usage() {
    return app::UsageError("render",
                           "usage: chartengine render SOURCE [N] -o OUT.png|OUT.svg|OUT.pdf [--size WxH] [--turn DX,DY,DZ]\n"
                           "       [--rotating] [--template T.cht [--template-texts]]\n"
                           "       (SOURCE a host data file, N counting its data sets from 1, or a chart file;\n"
                           "        the size is in pixels, default 1000x600)\n");
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    host::RenderRequest request;
    if (!app::ParseChartArgs(args, &request)) return Usage();
    return app::DrawIntoFile(request, request.output, "render", "wrote");
}

const std::string kOptions = std::string(app::kSourceHelp) +
                             "  -o, --output OUT  the picture: OUT.png, OUT.svg or OUT.pdf\n" + app::kDrawingHelp;

const bool registered = app::RegisterCommand(
    {"render", "render SOURCE [N] -o OUT.png|OUT.svg|OUT.pdf [--size WxH] [--turn DX,DY,DZ] [--rotating] [--template T.cht [--template-texts]]",
     "draw data set N (default 1) of a host data file, or a chart file, as a PNG, SVG or PDF", &Run,
     kOptions.c_str()});

}  // namespace
