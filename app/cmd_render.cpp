// `chartengine render FILE [N] -o OUT [--size WxH]`: draws data set N (default 1) of a host data
// file as a chart into a PNG, SVG or PDF picture of W x H pixels (default 1000 x 600).
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "chart_render.h"
#include "command.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: chartengine render FILE [N] -o OUT.png|OUT.svg|OUT.pdf [--size WxH]\n"
                 "       (N counts the data sets from 1; the size is in pixels, default 1000x600)\n");
    return 2;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    app::RenderRequest request;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "-o" || a == "--output") && i + 1 < args.size()) {
            request.output = args[++i];
        } else if (a == "--size" && i + 1 < args.size()) {
            if (!app::ParsePictureSize(args[++i], &request.width, &request.height)) return Usage();
        } else if (!a.empty() && a[0] == '-') {
            return Usage();
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty() || positional.size() > 2 || request.output.empty()) return Usage();
    request.file = positional[0];
    if (positional.size() == 2 && !app::ParseWhole(positional[1], 1, 9999, &request.dataSet)) return Usage();
    const int status = app::RenderDataSet(request, "render");
    if (status == 0) std::printf("wrote %s\n", request.output.c_str());
    return status;
}

const bool registered = app::RegisterCommand({"render", "render FILE [N] -o OUT [--size WxH]",
                                              "draw data set N (default 1) of a host data file as a PNG, SVG or PDF",
                                              &Run});

}  // namespace
