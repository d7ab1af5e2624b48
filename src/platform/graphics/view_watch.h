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
    // after a failed open): after a change of the tree, of the open segment, of any attribute, of
    // a driver or of a window's size. The text attributes and the user value of the open segment
    // count by value: setting them to what they held at the last call, as a chart does before each
    // text it measures, changes nothing.
    bool Changed();

private:
    struct Seen;
    std::unique_ptr<Seen> seen_;
};

}  // namespace gfx
