// Tells a caller that keeps answers of the open segment's view queries (text extents, window
// pixels, over a SegmentView of "." or the queries of its owners) whether they still hold.
#pragma once

#include <memory>

namespace gfx {

class OpenViewWatch {
public:
    OpenViewWatch();
    ~OpenViewWatch();
    OpenViewWatch(const OpenViewWatch&) = delete;
    OpenViewWatch& operator=(const OpenViewWatch&) = delete;

    // True when the answers may differ from those of the last call (always the first time and
    // after a failed open): after a change of the tree, of which segment is open, of a driver, of
    // a window's size or of an attribute that places texts and windows (a window, camera,
    // modelling matrix, handedness, driver or system options). The text attributes (font, path,
    // spacing, alignment) count by value: setting them again to what they held at the last call,
    // as a chart does before each text it measures, changes nothing. Attributes that only say how
    // things are drawn (colours, patterns, weights, markers, visibility, frames, selectability,
    // user options and value, heuristics, rendering and metafile options) change nothing.
    bool Changed();

private:
    struct Seen;
    std::unique_ptr<Seen> seen_;
};

}  // namespace gfx
