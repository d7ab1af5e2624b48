// Numbers and sizes on the command line of the stand-in host.
#pragma once

#include <cstdint>
#include <string>

namespace app {

// The largest picture side a command accepts, in pixels.
inline constexpr int32_t kMaxPictureSide = 20000;

// A whole decimal number (an optional leading "-", at most 6 characters) from least to most;
// false, leaving *out alone, for anything else.
bool ParseWhole(const std::string& text, int32_t least, int32_t most, int32_t* out);
// "WxH" (or "WXH") with both sides from 1 to kMaxPictureSide.
bool ParsePictureSize(const std::string& text, int32_t* width, int32_t* height);

}  // namespace app
