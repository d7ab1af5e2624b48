// Recordings of a driver segment's picture for the Windows layer's metafiles: the metafile
// driver's SVG and the same tree played into PNG pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/win/metafile.h"

namespace gfx {

// Renders the tree of the driver segment `path` (under "/driver") once through the metafile
// driver (an SVG page of width x height points) and once through an image driver of width x
// height pixels, and answers both. The segment's own binding, if any, is replaced and gone
// afterwards. A bad size or path gives an empty recording.
win::PictureRecording RecordDriverPicture(std::string_view path, int32_t width, int32_t height);

}  // namespace gfx
