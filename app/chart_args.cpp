// The arguments that the render and save commands share.
#include "chart_args.h"

#include <cstdlib>

namespace app {

namespace {

constexpr int32_t kMaxSide = 20000;

// A whole number from 1 to `most`, or 0.
int32_t Number(const std::string& text, int32_t most) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int32_t n = std::atoi(text.c_str());
    return n >= 1 && n <= most ? n : 0;
}

bool ParseSize(const std::string& text, int32_t* w, int32_t* h) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    *w = Number(text.substr(0, x), kMaxSide);
    *h = Number(text.substr(x + 1), kMaxSide);
    return *w > 0 && *h > 0;
}

}  // namespace

bool ParseChartArgs(const std::vector<std::string>& args, RenderRequest* request) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if ((a == "-o" || a == "--output") && i + 1 < args.size()) {
            request->output = args[++i];
        } else if (a == "--size" && i + 1 < args.size()) {
            if (!ParseSize(args[++i], &request->width, &request->height)) return false;
        } else if (!a.empty() && a[0] == '-') {
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty() || positional.size() > 2 || request->output.empty()) return false;
    request->file = positional[0];
    return positional.size() == 1 || (request->dataSet = Number(positional[1], 9999)) != 0;
}

}  // namespace app
