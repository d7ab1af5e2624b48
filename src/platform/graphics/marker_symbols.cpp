// The shapes of the marker symbols.
#include "platform/graphics/marker_symbols_internal.h"

#include <cmath>
#include <map>
#include <string>

#include "platform/graphics/marker_table.h"

namespace gfx::detail {
namespace {

using Points = std::vector<DevicePoint>;

// Turns the rows of the marker table into drawable shapes, built together on the first lookup and
// kept for the life of the program. BuildShapes gives each row its frame as a closed part, then
// lets AddMark append the strokes, dot or inner circle, and MarkerShapeOf finds the result by
// name. Circles are polygons of 24 corners, 15 degrees apart, whose first corner is not repeated
// at the end because the part is marked closed.
Points Circle(double r) {
    Points p;
    constexpr int kSteps = 24;
    for (int i = 0; i < kSteps; ++i) {
        double a = 2 * 3.14159265358979323846 * i / kSteps;
        p.push_back({r * std::cos(a), r * std::sin(a)});
    }
    return p;
}

// Outlines (y down): the apex of "/\" points up the screen.
const Points kSquare = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
// The corners run round the figure in order, since neighbours in the list become the ends of an
// edge.
const Points kDiamond = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
const Points kUp = {{0, -1}, {1, 1}, {-1, 1}};
const Points kDown = {{-1, -1}, {1, -1}, {0, 1}};
const Points kLeft = {{-1, 0}, {1, -1}, {1, 1}};
const Points kRight = {{1, 0}, {-1, -1}, {-1, 1}};

MarkerPart Closed(const Points& p, bool filled = false) { return {p, true, filled}; }
MarkerPart Open(const Points& p) { return {p, false, false}; }
MarkerPart Dot() { return {{{0, 0}}, false, false}; }
void Plus(MarkerShape* s) {
    s->parts.push_back(Open({{-1, 0}, {1, 0}}));
    s->parts.push_back(Open({{0, -1}, {0, 1}}));
}
void Cross(MarkerShape* s, double r) {
    s->parts.push_back(Open({{-r, -r}, {r, r}}));
    s->parts.push_back(Open({{-r, r}, {r, -r}}));
}

// Returns a reference, so `circle` must outlive the use of the result; Closed copies the points
// into its part.
const Points& FramePoints(MarkerFrame frame, const Points& circle) {
    static const Points kNone;
    switch (frame) {
        case MarkerFrame::None: return kNone;
        case MarkerFrame::Square: return kSquare;
        case MarkerFrame::Circle: return circle;
        case MarkerFrame::Diamond: return kDiamond;
        case MarkerFrame::Up: return kUp;
        case MarkerFrame::Down: return kDown;
        case MarkerFrame::Left: return kLeft;
        case MarkerFrame::Right: return kRight;
    }
    return kNone;
}

void AddMark(MarkerShape* s, MarkerMark mark) {
    switch (mark) {
        case MarkerMark::None: return;
        case MarkerMark::Plus: Plus(s); return;
        case MarkerMark::Cross: Cross(s, 1); return;
        case MarkerMark::Star:
            Plus(s);
            // At 0.7 a diagonal arm is 0.7 x 1.414, about 0.99 long, which matches the arms of the
            // plus; at 1 it would reach the corners of the square.
            Cross(s, 0.7);
            return;
        case MarkerMark::Dot: s->parts.push_back(Dot()); return;
        case MarkerMark::InnerCircle: s->parts.push_back(Closed(Circle(0.5))); return;
    }
}

// The shape of each row of the table: its frame (outlined or filled), then its mark.
std::map<std::string, MarkerShape> BuildShapes() {
    const Points circle = Circle(1);
    std::map<std::string, MarkerShape> m;
    for (const MarkerSymbol& row : kMarkerSymbols) {
        MarkerShape& shape = m[std::string(row.name)];
        if (row.frame != MarkerFrame::None)
            shape.parts.push_back(Closed(FramePoints(row.frame, circle), row.fill == MarkerFill::Filled));
        // The mark follows the frame in the list of parts: "(+)" has the circle outline first,
        // then two open strokes.
        AddMark(&shape, row.mark);
    }
    return m;
}

}  // namespace

const MarkerShape& MarkerShapeOf(std::string_view symbol) {
    static const std::map<std::string, MarkerShape> shapes = BuildShapes();
    auto it = shapes.find(std::string(symbol));
    // Names match exactly. The table must keep its "(*)" row, because at() throws when the
    // fallback itself is absent.
    if (it == shapes.end()) return shapes.at("(*)");
    return it->second;
}

}  // namespace gfx::detail
