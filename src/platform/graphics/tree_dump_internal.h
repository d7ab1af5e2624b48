// A deterministic text dump of a segment tree: segments in drawing order, the
// attributes each sets itself (in a fixed order), its geometry with every
// point and its includes. Tests compare dumps; the metafile options "write"
// write the same dump to a file.
#pragma once

#include <string>
#include <string_view>

namespace gfx {

struct DumpOptions {
    bool keys = true;  // show "#key" after segments, geometry and includes
};

// The dump of the tree at `path` ("" for the whole tree); "" when the path
// names no segment.
std::string DumpTree(std::string_view path = "/", const DumpOptions& options = {});

}  // namespace gfx
