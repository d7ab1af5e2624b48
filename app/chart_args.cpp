// The arguments that the render and save commands share.
#include "chart_args.h"

#include "arguments.h"

namespace app {

bool ParseChartArgs(const std::vector<std::string>& args, RenderRequest* request) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "-o" || a == "--output") && i + 1 < args.size()) {
            request->output = args[++i];
        } else if (a == "--size" && i + 1 < args.size()) {
            if (!ParsePictureSize(args[++i], &request->width, &request->height)) return false;
        } else if (!a.empty() && a[0] == '-') {
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty() || positional.size() > 2 || request->output.empty()) return false;
    request->file = positional[0];
    return positional.size() == 1 || ParseWhole(positional[1], 1, 9999, &request->dataSet);
}

}  // namespace app
