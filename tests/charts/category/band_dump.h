// The geometry of one segment read back from the graphics dump: its polygons, polylines or lines
// as lists of points (z apart), for comparisons in the builders' tests.
#pragma once

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"

namespace charts::category::testing {

// A point of the dump; equal within 1e-3.
struct Pt {
    float x = 0, y = 0;
    bool operator==(const Pt& o) const { return std::fabs(x - o.x) < 1e-3f && std::fabs(y - o.y) < 1e-3f; }
};
inline std::ostream& operator<<(std::ostream& os, const Pt& p) { return os << "(" << p.x << " " << p.y << ")"; }

using Poly = std::vector<Pt>;
using Polys = std::vector<Poly>;

// One geometry item of a segment: its points and the z of its first point.
struct DumpItem {
    Poly points;
    float z = 0;
};

// The items of one kind ("polygon", "polyline", "line", "marker") that the segment of the key
// holds itself (not those of its sub-segments), in insertion order. None for key 0.
inline std::vector<DumpItem> ItemsOf(int32_t key, const std::string& kind) {
    std::vector<DumpItem> out;
    if (key == 0) return out;
    gfx::DumpOptions options;
    options.keys = false;
    std::istringstream in(gfx::DumpTree(gfx::FullPathOf(key), options));
    std::string line;
    const std::string head = "  " + kind + " (";
    while (std::getline(in, line)) {
        if (line.rfind(head, 0) != 0) continue;
        DumpItem item;
        size_t at = head.size() - 1;
        while ((at = line.find('(', at)) != std::string::npos) {
            const char* p = line.c_str() + at + 1;
            char* end = nullptr;
            Pt pt;
            pt.x = std::strtof(p, &end);
            pt.y = std::strtof(end, &end);
            const float z = std::strtof(end, &end);
            if (item.points.empty()) item.z = z;
            item.points.push_back(pt);
            at = static_cast<size_t>(end - line.c_str());
        }
        out.push_back(item);
    }
    return out;
}

inline Polys PointsOf(int32_t key, const std::string& kind) {
    Polys out;
    for (const DumpItem& item : ItemsOf(key, kind)) out.push_back(item.points);
    return out;
}

inline Polys PolygonsOf(int32_t key) { return PointsOf(key, "polygon"); }

}  // namespace charts::category::testing
