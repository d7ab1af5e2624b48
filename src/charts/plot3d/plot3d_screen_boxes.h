// Boxes of the 3-D charts' texts as the screen shows them, for placing texts clear of others.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics/graphics_types.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/view_queries.h"

namespace charts::plot3d {

// A point on the screen in the window's pixels (y down).
struct Pixel {
    double x = 0, y = 0;
};
inline Pixel operator-(const Pixel& a, const Pixel& b) { return {a.x - b.x, a.y - b.y}; }

// A box on the screen: its centre and half extents, in pixels.
struct ScreenBox {
    Pixel centre;
    double halfW = 0, halfH = 0;
};

// Whether two boxes, each grown by `gap` pixels all round, meet.
bool BoxesMeet(const ScreenBox& a, const ScreenBox& b, double gap);

// The image of a point of the coordinates of the segment of `path`, through its modelling
// matrix and camera; false where it has none (an unknown path, a point at infinity).
bool Project(const std::string& path, const gfx::Vec3& p, Pixel* out);

// The box the text `text` of the segment `segment` (at `path`) covers on the screen: its extent
// in the text attributes in effect there, placed at its anchor by the alignment in effect;
// false for an empty or unknown text.
bool TextBoxAt(gfx::Key segment, const std::string& path, gfx::Key text, ScreenBox* box);

// What the boxes of one segment's texts share, worked out once for all of them: valid only while
// no segment changes.
struct SegmentTextBoxes {
    SegmentTextBoxes(gfx::Key segment, const std::string& path);
    // As TextBoxAt(segment, path, text, box).
    bool BoxOf(gfx::Key text, ScreenBox* box) const;

    gfx::SegmentView view;
    double windowW = 0, windowH = 0;
    bool hasWindow = false;
    std::string alignment;
};

// Whether texts are visible in the segment of `path`, with what it inherits.
bool TextsShown(const std::string& path);

// The boxes of the texts of the segment and of its sub-segments (turned labels stand in nameless
// ones), but for the hidden labels of a crowded row; with shownOnly, only the texts that are
// visible where they stand.
void CollectBoxes(gfx::Key segment, std::vector<ScreenBox>* out, bool shownOnly = false);

// The hidden sub-segment of a copy of a 3-D axis's labels that keeps the labels left out where
// the view crowds them.
inline constexpr const char* kCrowdedLabels = "Crowded";

// The keys of the contents of the segment of `path` of the types (see gfx::BeginContentsSearch).
std::vector<gfx::Key> Contents(const std::string& path, const char* types);

}  // namespace charts::plot3d
