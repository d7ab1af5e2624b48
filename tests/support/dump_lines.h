// Reading the text dump of a segment tree back: the geometry lines of one kind and the points of
// a geometry line. Plain string work on the dump's text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace support {

// The geometry lines of a dump that start with the kind ("polyline", "polygon", "marker", "line",
// "text"), without their indentation.
inline std::vector<std::string> GeometryLines(const std::string& dump, const std::string& kind) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at < dump.size()) {
        size_t end = dump.find('\n', at);
        if (end == std::string::npos) end = dump.size();
        const std::string line = dump.substr(at, end - at);
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line.compare(first, kind.size() + 2, kind + " (") == 0)
            out.push_back(line.substr(first));
        at = end + 1;
    }
    return out;
}

// The points of one geometry line as {x, y, z} triples.
inline std::vector<std::vector<double>> PointsOf(const std::string& line) {
    std::vector<std::vector<double>> out;
    size_t at = 0;
    while ((at = line.find('(', at)) != std::string::npos) {
        const size_t end = line.find(')', at);
        std::vector<double> p(3);
        std::sscanf(line.c_str() + at + 1, "%lf %lf %lf", &p[0], &p[1], &p[2]);
        out.push_back(p);
        at = end;
    }
    return out;
}

}  // namespace support
