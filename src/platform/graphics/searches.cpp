// Searches of the segment tree.
#include "platform/graphics/searches.h"

#include "platform/graphics/segment_store_internal.h"

#include <cctype>

namespace gfx {

using namespace detail;

namespace {

// A segment search holds its whole result as path text from the moment it begins; `next` is the
// index of the path to hand out next. As no segment pointers are kept, changing the tree between
// two finds neither alters the list nor leaves it dangling.
struct SegmentSearch {
    std::vector<std::string> paths;
    size_t next = 0;
};

struct ContentsSearch {
    std::vector<std::pair<std::string, Key>> items;
    size_t next = 0;
};

// A stack of running searches: begin pushes, find and count use the back, end pops. A search begun
// inside another one therefore leaves the outer one's cursor where it was.
std::vector<SegmentSearch>& SegmentSearches() {
    static std::vector<SegmentSearch> searches;
    return searches;
}
std::vector<ContentsSearch>& ContentsSearches() {
    static std::vector<ContentsSearch> searches;
    return searches;
}
// Kept apart from the path searches, so the two kinds can be nested in either order without one
// ending the other.
std::vector<SegmentSearch>& OpenSearches() {
    static std::vector<SegmentSearch> searches;
    return searches;
}

// Case-insensitive wildcard match ("*" matches any run of characters).
bool WildMatch(std::string_view pattern, std::string_view name) {
    // Greedy match with one point to fall back to: `star` is the last "*" seen and `mark` the name
    // position up to which it has swallowed. For "a*b" on "acbb", the star first takes "c", the
    // first "b" matches too early, and the fallback widens the star to "cb" so that the last "b"
    // ends both strings.
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    while (n < name.size()) {
        // Tested before the literal comparison, so a "*" in the pattern is a wildcard even where
        // the name itself has a "*".
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (p < pattern.size() && lower(pattern[p]) == lower(name[n])) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up here; only trailing stars, which may match nothing, can be left over in
    // a matching pattern.
    return p == pattern.size();
}

bool ComponentMatches(const std::string& component, const Segment& s) {
    // The component must not be empty, because of front(). An "@" component is compared exactly,
    // case included, and a lone "*" also accepts segments without a name, which other wildcards
    // such as "a*" reject.
    if (component.front() == '@') return ComponentOf(&s) == component;
    if (component == "*") return true;
    if (s.name.empty()) return false;
    return WildMatch(component, std::string_view(s.name.data(), s.name.size()));
}

void Match(const Segment& at, const std::vector<std::string>& parts, size_t index,
           std::vector<const Segment*>* found) {
    if (index == parts.size()) {
        found->push_back(&at);
        return;
    }
    const std::string& part = parts[index];
    if (part == ".") {
        Match(at, parts, index + 1, found);
        return;
    }
    if (part == "..") {
        if (at.owner != nullptr) Match(*at.owner, parts, index + 1, found);
        return;
    }
    if (part == "...") {
        // Any number of levels, in depth-first order: each child may match
        // the next component itself, and its own descendants come after it.
        for (const SubItem& item : at.subitems) {
            if (!item.child) continue;
            const Segment& child = *item.child;
            if (index + 1 == parts.size()) {
                found->push_back(&child);
            } else if (parts[index + 1] != "..." && ComponentMatches(parts[index + 1], child)) {
                // The child has used up both "..." and the component after it, hence two steps on.
                Match(child, parts, index + 2, found);
            }
            // The index stays at "...", so the search goes on below this child whether or not it
            // matched. With ".../b" and a "b" inside another "b", both are found, the outer one
            // first.
            Match(child, parts, index, found);
        }
        return;
    }
    for (const SubItem& item : at.subitems) {
        if (item.child && ComponentMatches(part, *item.child)) Match(*item.child, parts, index + 1, found);
    }
}

// Adds up the types asked for: bit k of `mask` stands for the geometry kind of value k. On failure
// the outputs may be partly filled and must not be used.
bool ContentsTypes(std::string_view types, uint32_t* mask, bool* segments, bool* includes) {
    std::vector<OptionItem> items;
    std::string error;
    if (!ParseOptions(types, &items, &error)) {
        Fail(error);
        return false;
    }
    *mask = 0;
    *segments = *includes = false;
    for (const OptionItem& item : items) {
        std::string n = item.name;
        // Plurals are accepted by dropping one final "s", so "lines" becomes "line"; the error
        // below still quotes the raw name.
        if (n.size() > 1 && n.back() == 's' && n != "everything") n.pop_back();
        if (n == "segment" || n == "subsegment") {
            *segments = true;
        } else if (n == "include") {
            *includes = true;
        } else if (n == "geometry") {
            *mask = 0x1f;
        } else if (n == "everything") {
            *mask = 0x1f;
            *segments = *includes = true;
        } else if (n == "text" || n == "line" || n == "polyline" || n == "polygon" || n == "marker") {
            for (int k = 0; k <= static_cast<int>(GeometryKind::Text); ++k) {
                if (GeometryKindName(static_cast<GeometryKind>(k)) == n) *mask |= 1u << k;
            }
        } else {
            Fail("unknown contents type \"" + item.rawName + "\"");
            return false;
        }
    }
    return true;
}

}  // namespace

// Drops running searches of all three kinds, so a later find or end without a new begin reports a
// failure.
void detail::ClearSearchState() {
    SegmentSearches().clear();
    ContentsSearches().clear();
    OpenSearches().clear();
}

void BeginSegmentSearch(std::string_view pattern) {
    SegmentSearch search;
    Guarded([&] {
        std::string p = ExpandAliases(pattern);
        const Segment* start = nullptr;
        if (!p.empty() && p.front() == '/') {
            EnsureRoot();
            start = Sys().root.get();
        } else {
            start = OpenOrRoot();
        }
        if (start == nullptr) {
            Fail("no segment is open to search");
            return;
        }
        std::vector<std::string> parts;
        // Empty components are dropped, so "/a//b/" becomes "a" and "b"; ComponentMatches relies
        // on this. A pattern of "/" alone leaves no components and finds nothing.
        for (const std::string& part : SplitTopLevel(p, '/')) {
            if (!part.empty()) parts.push_back(part);
        }
        std::vector<const Segment*> found;
        if (!parts.empty()) Match(*start, parts, 0, &found);
        for (const Segment* s : found) search.paths.push_back(FullPathOf(s));
    });
    // Pushed even when the search failed to start, as an empty result, so each begin still has its
    // matching end and does not pop an enclosing search.
    SegmentSearches().push_back(std::move(search));
}

// False has two meanings: with no search running it also reports a failure, while at the end of
// the list it is silent. The path is empty in both cases.
bool FindSegmentMatch(std::string* path) {
    path->clear();
    auto& searches = SegmentSearches();
    if (searches.empty()) {
        Fail("no segment search is running");
        return false;
    }
    SegmentSearch& s = searches.back();
    if (s.next >= s.paths.size()) return false;
    *path = s.paths[s.next++];
    return true;
}

void EndSegmentSearch() {
    if (SegmentSearches().empty()) {
        Fail("no segment search to end");
        return;
    }
    SegmentSearches().pop_back();
}

// The total found, not what is left to fetch; 0 when no search is running, without reporting a
// failure.
int32_t SegmentSearchCount() {
    auto& searches = SegmentSearches();
    return searches.empty() ? 0 : static_cast<int32_t>(searches.back().paths.size());
}

void BeginContentsSearch(std::string_view path, std::string_view types) {
    ContentsSearch search;
    Guarded([&] {
        uint32_t mask = 0;
        bool segments = false, includes = false;
        if (!ContentsTypes(types, &mask, &segments, &includes)) return;
        Segment* s = ResolvePath(path, false);
        if (s == nullptr) return;
        for (const auto& g : s->geometry) {
            if ((mask & (1u << static_cast<int>(g->kind))) == 0) continue;
            // A run counts as separate items, each with its own key: a run of 3 markers gives
            // three results.
            for (int32_t i = 0; i < g->count; ++i) search.items.emplace_back(std::string(GeometryKindName(g->kind)), g->KeyOf(i));
        }
        for (const SubItem& item : s->subitems) {
            if (item.child && segments) search.items.emplace_back("segment", item.child->key);
            if (!item.child && includes) search.items.emplace_back("include", item.includeKey);
        }
    });
    ContentsSearches().push_back(std::move(search));
}

bool FindContentsMatch(std::string* type, Key* key) {
    type->clear();
    *key = kNoKey;
    auto& searches = ContentsSearches();
    if (searches.empty()) {
        Fail("no contents search is running");
        return false;
    }
    ContentsSearch& s = searches.back();
    if (s.next >= s.items.size()) return false;
    *type = s.items[s.next].first;
    *key = s.items[s.next].second;
    ++s.next;
    return true;
}

void EndContentsSearch() {
    if (ContentsSearches().empty()) {
        Fail("no contents search to end");
        return;
    }
    ContentsSearches().pop_back();
}

int32_t ContentsSearchCount() {
    auto& searches = ContentsSearches();
    return searches.empty() ? 0 : static_cast<int32_t>(searches.back().items.size());
}

// Lists the open stack from its last entry back to its first, skipping null entries. The paths are
// copied out, so opening or closing segments while stepping through them does not disturb the
// search.
void BeginOpenSegmentSearch() {
    SegmentSearch search;
    const auto& stack = Sys().openStack;
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if (*it != nullptr) search.paths.push_back(FullPathOf(*it));
    }
    OpenSearches().push_back(std::move(search));
}

bool FindOpenSegment(std::string* path) {
    path->clear();
    auto& searches = OpenSearches();
    if (searches.empty()) {
        Fail("no open-segment search is running");
        return false;
    }
    SegmentSearch& s = searches.back();
    if (s.next >= s.paths.size()) return false;
    *path = s.paths[s.next++];
    return true;
}

void EndOpenSegmentSearch() {
    if (OpenSearches().empty()) {
        Fail("no open-segment search to end");
        return;
    }
    OpenSearches().pop_back();
}

}  // namespace gfx
