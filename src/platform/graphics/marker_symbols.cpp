// The shapes of the marker symbols.
#include "platform/graphics/marker_symbols.h"


#include <cmath>
#include <map>
#include <string>

namespace gfx::detail {
namespace {

using Points = std::vector<DevicePoint>;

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

std::map<std::string, MarkerShape> BuildShapes() {
    const Points circle = Circle(1);
    std::map<std::string, MarkerShape> m;
    auto outline = [&](const std::string& name, const Points& p) { m[name].parts.push_back(Closed(p)); };
    auto filled = [&](const std::string& name, const Points& p) { m[name].parts.push_back(Closed(p, true)); };
    auto dotted = [&](const std::string& name, const Points& p) {
        m[name].parts.push_back(Closed(p));
        m[name].parts.push_back(Dot());
    };
    outline("[]", kSquare);
    outline("()", circle);
    outline("<>", kDiamond);
    outline("/\\", kUp);
    outline("\\/", kDown);
    outline("<|", kLeft);
    outline("|>", kRight);
    Plus(&m["+"]);
    Cross(&m["x"], 1);
    Plus(&m["*"]);
    Cross(&m["*"], 0.7);
    filled("(*)", circle);
    filled("[*]", kSquare);
    filled("<*>", kDiamond);
    filled("/*\\", kUp);
    filled("\\*/", kDown);
    filled("<*|", kLeft);
    filled("|*>", kRight);
    outline("(())", circle);
    m["(())"].parts.push_back(Closed(Circle(0.5)));
    dotted("[.]", kSquare);
    dotted("<.>", kDiamond);
    dotted("/.\\", kUp);
    dotted("\\./", kDown);
    dotted("<.|", kLeft);
    dotted("|.>", kRight);
    outline("(+)", circle);
    Plus(&m["(+)"]);
    outline("[x]", kSquare);
    Cross(&m["[x]"], 1);
    outline("<+>", kDiamond);
    Plus(&m["<+>"]);
    m["."].parts.push_back(Dot());
    return m;
}

}  // namespace

const MarkerShape& MarkerShapeOf(std::string_view symbol) {
    static const std::map<std::string, MarkerShape> shapes = BuildShapes();
    auto it = shapes.find(std::string(symbol));
    if (it == shapes.end()) return shapes.at("(*)");
    return it->second;
}

}  // namespace gfx::detail
