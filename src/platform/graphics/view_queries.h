// Queries of how a segment is seen: the extent of a text as fractions of its
// window (from the same font metrics that draw it), conversion of points
// between a window's pixels and its -1..1 units, and what a driver says of a
// font. A segment under no bound driver is seen on a default device of
// 800 x 600 pixels at 96 dpi.
#pragma once

#include "platform/graphics/graphics_types.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// The extent of `text` (Windows-1252) drawn with the text attributes in
// effect at the segment of `path` ("." the open segment): its width and
// height as fractions of the segment's window (the box a text path or
// rotation gives, taken along the window's axes). False (0, 0) for an empty
// text or an unknown path.
bool ComputeTextExtent(std::string_view path, std::string_view text, double* width, double* height);

// Converts a point between the coordinate systems of the window in effect at
// the segment of `path`: "local pixels" (its pixels, from its top-left corner,
// y down) and "local window" (-1..1, y up). z passes unchanged. A point of the
// segment's own coordinates ("object", from only) is projected through its
// modelling matrix and camera. False (and an error) for an unknown system or
// path, or "object" as the target.
bool ComputeCoordinates(std::string_view path, std::string_view fromSystem, const Point& in,
                        std::string_view toSystem, Point* out);

// The two queries above for many texts and points of one segment, its state worked out once:
// the same answers as ComputeTextExtent(path, ...) and ComputeCoordinates(path, "object", ...,
// "local pixels", ...), valid only while no segment changes. An unknown path answers false.
class SegmentView {
public:
    explicit SegmentView(std::string_view path);
    ~SegmentView();
    SegmentView(const SegmentView&) = delete;
    SegmentView& operator=(const SegmentView&) = delete;

    bool TextExtent(std::string_view text, double* width, double* height) const;
    bool ObjectToPixels(const Point& in, Point* out) const;
    // The window's extent in pixels, as "local window" (1, -1) converts to "local pixels".
    bool WindowPixels(double* width, double* height) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// A text as a driver draws it: the text (Windows-1252), the box its glyphs' ink covers on the
// device and the window it is clipped to, both in device units (pixels of an image, points of
// SVG and PDF; y down).
struct DrawnText {
    std::string text;
    double left = 0, top = 0, right = 0, bottom = 0;
    double clipLeft = 0, clipTop = 0, clipRight = 0, clipBottom = 0;
    // The corners of the text's ink as drawn, turned with a turned text (for a text of several
    // runs, the corners of its bounds), in order around the box.
    double quadX[4] = {}, quadY[4] = {};
};
// Every visible, non-empty text that the driver of `driverPath` would draw, in drawing order,
// laid out with the metrics that draw it; empty for an unknown path.
std::vector<DrawnText> ComputeDrawnTexts(std::string_view driverPath);

// What the driver of `driverPath` says of a font: `item` "exists" answers
// "yes" for the generic families ("sans serif", "serif", "typewriter",
// "mono") and installed faces, else "no"; "rotatable" answers "yes" (every
// face turns freely); any other item "".
std::string ShowFontInfo(std::string_view driverPath, std::string_view font, std::string_view item);

}  // namespace gfx
