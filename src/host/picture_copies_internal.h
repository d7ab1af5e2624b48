// Copies of a chart's picture for output: the selection markers and window frames hidden, marker
// sizes scaled, and the metafile picture (with its bitmap) that the clipboard and the host's
// picture requests take.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Hides the "markers" sub-segment of the segment and of every segment below it, and turns off
// each window frame set "on" there. Nothing for a missing segment.
void PictureHideMarkers(const std::string& path);
// Multiplies every marker size set in the tree by the factor.
void PictureScaleMarkers(const std::string& path, double factor);

// The picture's size for a view's client area: 95% of it at the chart aspect ratio; below 50
// pixels either way 200 high at that ratio, not sized.
struct MetafileSizeRec {
    int32_t width = 0;
    int32_t height = 0;
    int16_t sized = 1;
};
MetafileSizeRec MetafileSize(int32_t clientWidth, int32_t clientHeight, float aspect);
// The METAFILEPICT extents: hundredths of a millimetre on the screen when sized, minus the pixel
// size when not, 0 with `noExtent`.
void MetafileExtents(const MetafileSizeRec& size, int16_t noExtent, int32_t* xExt, int32_t* yExt);

inline constexpr const char* kMetafileDriverPath = "/driver/msw/metafile";

// The result of a metafile copy: the METAFILEPICT block (0 when none could be made), the size.
struct MetafilePictRec {
    int32_t picture = 0;
    int16_t width = 0;
    int16_t height = 0;
    int16_t sized = 1;
};

// Copies the tree of `chartPath` (a view's driver path and "/chart") under the metafile driver,
// hides its markers, records it at the size for the client area and answers the block. No
// metafile context: handle 0. No block: handle 0 and the metafile deleted.
MetafilePictRec ChartTreeToMetafile(const std::string& chartPath, int32_t clientWidth, int32_t clientHeight,
                                    float aspect, int16_t noExtent);
// Puts the picture on the clipboard for the owner as CF_METAFILEPICT and its bitmap as
// CF_BITMAP; answers the record (handle 0 and nothing placed when no picture came).
MetafilePictRec ChartTreeToClipboard(int32_t owner, const std::string& chartPath, int32_t clientWidth,
                                     int32_t clientHeight, float aspect);

}  // namespace host
