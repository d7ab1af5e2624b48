// Searches of the segment tree: segments by path pattern, the contents of a
// segment by type, and the open segments. Each search lists its matches when
// it begins; Find answers one per call and false at the end. Searches nest:
// a Begin inside another search starts a new one, and its End returns to the
// outer search where it stood.
#pragma once

#include "platform/graphics/graphics_types.h"

#include <string>
#include <string_view>

namespace gfx {

// Pattern: a path whose components may be "*" (any child), names with "*"
// wildcards ("BTF*"), or "..." (any depth below, the starting segment not
// included): "*", ".../markers", "/driver/*". Relative patterns start at the
// open segment. Matches come in drawing order, depth first, as full paths.
void BeginSegmentSearch(std::string_view pattern);
bool FindSegmentMatch(std::string* path);
void EndSegmentSearch();

// The contents of the segment of `path` ("." the open segment) whose types
// are in the list `types`: "segment" or "subsegment" (its sub-segments, never
// the segment itself), "include", "line", "polyline", "polygon", "marker",
// "text", "geometry" (every geometry kind), "everything". Plurals are
// accepted. Matches come as the singular type name and the key: geometry in
// its order, then sub-segments and includes in drawing order.
void BeginContentsSearch(std::string_view path, std::string_view types);
bool FindContentsMatch(std::string* type, Key* key);
void EndContentsSearch();

// The segments on the open stack, the most recently opened first, as full
// paths (failed opens are skipped).
void BeginOpenSegmentSearch();
bool FindOpenSegment(std::string* path);
void EndOpenSegmentSearch();

// Counts of what the innermost search of each kind holds in total.
int32_t SegmentSearchCount();
int32_t ContentsSearchCount();

}  // namespace gfx
