// The arguments that the render and save commands share.
#include "chart_args.h"

#include <cstdio>

#include "arguments.h"

namespace app {

namespace {

// "DX,DY,DZ": three whole angles in degrees, -360 to 360.
bool ParseTurn(const std::string& text, int32_t* out) {
    size_t start = 0;
    for (int k = 0; k < 3; ++k) {
        const size_t comma = k < 2 ? text.find(',', start) : text.size();
        if (comma == std::string::npos) return false;
        const std::string part = text.substr(start, comma - start);
        const bool negative = !part.empty() && part[0] == '-';
        int32_t v = 0;
        if (!ParseWhole(negative ? part.substr(1) : part, 0, 360, &v)) return false;
        out[k] = negative ? -v : v;
        start = comma + 1;
    }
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
            if (!ParseTurn(args[++i], request->turnBy)) return false;
            request->turn = true;
        } else if (a == "--rotating") {
            request->rotating = true;
        } else if (a == "--template" && i + 1 < args.size()) {
            request->templateFile = args[++i];
        } else if (a == "--template-texts") {
            request->templateTexts = true;
        } else if (!a.empty() && a[0] == '-') {
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty() || positional.size() > 2 || request->output.empty()) return false;
    if (request->templateTexts && request->templateFile.empty()) return false;
    request->file = positional[0];
    return positional.size() == 1 || ParseWhole(positional[1], 1, 9999, &request->dataSet);
}

}  // namespace app
