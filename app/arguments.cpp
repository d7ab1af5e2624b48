// Numbers and sizes on the command line of the stand-in host.
#include "arguments.h"

#include <cstdlib>

namespace app {

bool ParseWhole(const std::string& text, int32_t least, int32_t most, int32_t* out) {
    if (text.empty() || text.size() > 6) return false;
    const size_t start = text[0] == '-' ? 1 : 0;
    if (start == text.size() || text.find_first_not_of("0123456789", start) != std::string::npos) return false;
    const int32_t n = std::atoi(text.c_str());
    if (n < least || n > most) return false;
    *out = n;
    return true;
}

bool ParsePictureSize(const std::string& text, int32_t* width, int32_t* height) {
    const size_t x = text.find_first_of("xX");
    int32_t w = 0, h = 0;
    if (x == std::string::npos || !ParseWhole(text.substr(0, x), 1, kMaxPictureSide, &w) ||
        !ParseWhole(text.substr(x + 1), 1, kMaxPictureSide, &h))
        return false;
    *width = w;
    *height = h;
    return true;
}

}  // namespace app
