// The arguments that the render and save commands share.
#include "chart_args.h"

#include <cstdio>

#include "arguments.h"

namespace app {

namespace {

// "DX,DY,DZ": three whole numbers of degrees between -360 and 360.
bool ParseTurn(const std::string& text, double* turn) {
    int x = 0, y = 0, z = 0, used = 0;
    if (std::sscanf(text.c_str(), "%d,%d,%d%n", &x, &y, &z, &used) != 3 || used != static_cast<int>(text.size()))
        return false;
    for (int v : {x, y, z})
        if (v < -360 || v > 360) return false;
    turn[0] = x, turn[1] = y, turn[2] = z;
    return true;
}

}  // namespace

bool ParseChartArgs(const std::vector<std::string>& args, RenderRequest* request) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "-o" || a == "--output") && i + 1 < args.size()) {
            request->output = args[++i];
        } else if (a == "--size" && i + 1 < args.size()) {
            if (!ParsePictureSize(args[++i], &request->width, &request->height)) return false;
        } else if (a == "--turn" && i + 1 < args.size()) {
            if (!ParseTurn(args[++i], request->turn)) return false;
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
