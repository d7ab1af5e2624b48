// The segment tree: keys, paths, creation and deletion of segments and
// geometry, and the process-wide state of the layer.
#include "platform/graphics/segment_store_internal.h"

#include "platform/graphics/driver_state_internal.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <cstdlib>

namespace gfx {

// No default label, so a compiler that checks switches can point out a kind added later. The empty
// name after the switch is reached only by a value outside the enumerators.
std::string_view GeometryKindName(GeometryKind kind) {
    switch (kind) {
        case GeometryKind::Line: return "line";
        case GeometryKind::Polyline: return "polyline";
        case GeometryKind::Polygon: return "polygon";
        case GeometryKind::Marker: return "marker";
        case GeometryKind::Text: return "text";
    }
    return "";
}

namespace detail {

std::string_view DrawClassName(DrawClass c) {
    switch (c) {
        case DrawClass::Edges: return "edges";
        case DrawClass::Faces: return "faces";
        case DrawClass::Lines: return "lines";
        case DrawClass::Markers: return "markers";
        case DrawClass::Text: return "text";
        case DrawClass::Windows: return "windows";
    }
    return "";
}

std::string_view ColorTargetName(ColorTarget t) {
    switch (t) {
        case ColorTarget::Edges: return "edges";
        case ColorTarget::Faces: return "faces";
        case ColorTarget::Lines: return "lines";
        case ColorTarget::Markers: return "markers";
        case ColorTarget::Text: return "text";
        case ColorTarget::Windows: return "windows";
        case ColorTarget::FaceContrast: return "face contrast";
        case ColorTarget::WindowContrast: return "window contrast";
    }
    return "";
}

// AttributeKindFromName compares these strings with a normalised name, so each must be spelled the
// way NormalizeName leaves it, or the kind cannot be found by its name.
std::string_view AttributeKindName(AttributeKind k) {
    switch (k) {
        case AttributeKind::Visibility: return "visibility";
        case AttributeKind::Color: return "color";
        case AttributeKind::ColorMap: return "color map";
        case AttributeKind::LinePattern: return "line pattern";
        case AttributeKind::LineWeight: return "line weight";
        case AttributeKind::EdgePattern: return "edge pattern";
        case AttributeKind::EdgeWeight: return "edge weight";
        case AttributeKind::FacePattern: return "face pattern";
        case AttributeKind::MarkerSize: return "marker size";
        case AttributeKind::MarkerSymbol: return "marker symbol";
        case AttributeKind::TextAlignment: return "text alignment";
        case AttributeKind::TextFont: return "text font";
        case AttributeKind::TextPath: return "text path";
        case AttributeKind::TextSpacing: return "text spacing";
        case AttributeKind::Window: return "window";
        case AttributeKind::WindowFrame: return "window frame";
        case AttributeKind::WindowPattern: return "window pattern";
        case AttributeKind::Camera: return "camera";
        case AttributeKind::ModellingMatrix: return "modelling matrix";
        case AttributeKind::Handedness: return "handedness";
        case AttributeKind::Heuristics: return "heuristics";
        case AttributeKind::RenderingOptions: return "rendering options";
        case AttributeKind::Selectability: return "selectability";
        case AttributeKind::DriverOptions: return "driver options";
        case AttributeKind::UserOptions: return "user options";
        case AttributeKind::UserValue: return "user value";
        case AttributeKind::MetafileOptions: return "metafile";
    }
    return "";
}

// Works in two steps: other spellings are first rewritten to the names AttributeKindName gives,
// then each kind's name is compared in turn. "colours" becomes "color", which matches at i = 1. An
// unknown name leaves *kind as it was.
bool AttributeKindFromName(std::string_view name, AttributeKind* kind) {
    std::string n = NormalizeName(name);
    if (n == "windows") n = "window";
    if (n == "colour" || n == "colors" || n == "colours") n = "color";
    // The comparisons are of whole names, so the rewriting of "colour" above does not reach
    // "colour map"; it needs a line of its own.
    if (n == "colour map") n = "color map";
    if (n == "modeling matrix") n = "modelling matrix";
    if (n == "user option") n = "user options";
    if (n == "driver option") n = "driver options";
    if (n == "rendering option") n = "rendering options";
    // Relies on the enumerators running from 0 without gaps and on kAttributeKindCount being
    // raised with each new one. A kind past the count would have a name but never be found by it.
    for (int i = 0; i < kAttributeKindCount; ++i) {
        auto k = static_cast<AttributeKind>(i);
        if (AttributeKindName(k) == n) {
            *kind = k;
            return true;
        }
    }
    return false;
}

// Three forms of "set": an array counts when at least one slot holds a value, an optional when it
// holds one (even an empty color map), and an option list when it is not empty. A new kind needs a
// case here and in Unset.
bool Attributes::Has(AttributeKind kind) const {
    auto any = [](const auto& array) {
        return std::any_of(array.begin(), array.end(), [](const auto& v) { return v.has_value(); });
    };
    switch (kind) {
        case AttributeKind::Visibility: return any(visibility);
        case AttributeKind::Color: return any(colors);
        case AttributeKind::ColorMap: return colorMap.has_value();
        case AttributeKind::LinePattern: return linePattern.has_value();
        case AttributeKind::LineWeight: return lineWeight.has_value();
        case AttributeKind::EdgePattern: return edgePattern.has_value();
        case AttributeKind::EdgeWeight: return edgeWeight.has_value();
        case AttributeKind::FacePattern: return facePattern.has_value();
        case AttributeKind::MarkerSize: return markerSize.has_value();
        case AttributeKind::MarkerSymbol: return markerSymbol.has_value();
        case AttributeKind::TextAlignment: return textAlignment.has_value();
        case AttributeKind::TextFont: return !textFont.empty();
        case AttributeKind::TextPath: return textPath.has_value();
        case AttributeKind::TextSpacing: return textSpacing.has_value();
        case AttributeKind::Window: return window.has_value();
        case AttributeKind::WindowFrame: return windowFrame.has_value();
        case AttributeKind::WindowPattern: return windowPattern.has_value();
        case AttributeKind::Camera: return camera.has_value();
        case AttributeKind::ModellingMatrix: return modelling.has_value();
        case AttributeKind::Handedness: return rightHanded.has_value();
        case AttributeKind::Heuristics: return !heuristics.empty();
        case AttributeKind::RenderingOptions: return !rendering.empty();
        case AttributeKind::Selectability: return any(selectability);
        case AttributeKind::DriverOptions: return !driver.empty();
        case AttributeKind::UserOptions: return !user.empty();
        case AttributeKind::UserValue: return userValue.has_value();
        case AttributeKind::MetafileOptions: return !metafile.empty();
    }
    return false;
}

namespace {

// Empties every slot of an array of optional settings (each empty one left alone).
template <class Array>
void ResetAll(Array& slots) {
    for (auto& slot : slots) slot.reset();
}

}  // namespace

// The counterpart of Has: after Unset(kind), Has(kind) is false. The array kinds lose all their
// slots at once, so one draw class cannot be unset alone through this call. It does not call
// NoteViewChange; that is left to the caller for kinds that place texts or windows.
void Attributes::Unset(AttributeKind kind) {
    switch (kind) {
        case AttributeKind::Visibility: ResetAll(visibility); return;
        case AttributeKind::Color: ResetAll(colors); return;
        case AttributeKind::ColorMap: colorMap.reset(); return;
        case AttributeKind::LinePattern: linePattern.reset(); return;
        case AttributeKind::LineWeight: lineWeight.reset(); return;
        case AttributeKind::EdgePattern: edgePattern.reset(); return;
        case AttributeKind::EdgeWeight: edgeWeight.reset(); return;
        case AttributeKind::FacePattern: facePattern.reset(); return;
        case AttributeKind::MarkerSize: markerSize.reset(); return;
        case AttributeKind::MarkerSymbol: markerSymbol.reset(); return;
        case AttributeKind::TextAlignment: textAlignment.reset(); return;
        case AttributeKind::TextFont: textFont.clear(); return;
        case AttributeKind::TextPath: textPath.reset(); return;
        case AttributeKind::TextSpacing: textSpacing.reset(); return;
        case AttributeKind::Window: window.reset(); return;
        case AttributeKind::WindowFrame: windowFrame.reset(); return;
        case AttributeKind::WindowPattern: windowPattern.reset(); return;
        case AttributeKind::Camera: camera.reset(); return;
        case AttributeKind::ModellingMatrix: modelling.reset(); return;
        case AttributeKind::Handedness: rightHanded.reset(); return;
        case AttributeKind::Heuristics: heuristics.clear(); return;
        case AttributeKind::RenderingOptions: rendering.clear(); return;
        case AttributeKind::Selectability: ResetAll(selectability); return;
        case AttributeKind::DriverOptions: driver.clear(); return;
        case AttributeKind::UserOptions: user.clear(); return;
        case AttributeKind::UserValue: userValue.reset(); return;
        case AttributeKind::MetafileOptions: metafile.clear(); return;
    }
}

// Built on the first call, so code that runs during static initialisation elsewhere finds it
// ready. The language guards only the construction; nothing here locks later access to the
// members.
System& Sys() {
    static System system;
    return system;
}

// Keeps the text of the first failure only, since later ones often follow from it, and counts them
// all. The count decides, not the text: until errorCount is back at 0, a new message is not kept.
void Fail(std::string message) {
    System& s = Sys();
    if (s.errorCount == 0) s.firstError = std::move(message);
    ++s.errorCount;
}

namespace {
// Lives outside System so that replacing or clearing the layer's state cannot set it back.
uint64_t viewChanges = 0;
}  // namespace

void NoteViewChange() { ++viewChanges; }
uint64_t ViewChanges() { return viewChanges; }

// Answers a reference, so that callers can reset the count as well as read it.
int32_t& MemoryFailures() {
    static int32_t failures = 0;
    return failures;
}

void FailOutOfMemory() {
    // Counted before the message is built: a std::string may itself need memory, and the failure
    // is then on record even if that throws.
    ++MemoryFailures();
    Fail("out of memory");
}

namespace {

// The run that holds a key past its first, if any.
Geometry* RunHolding(uint32_t key) {
    const RunMap& runs = Sys().runs;
    // The first run that starts after the key; the one before it is the only run that can hold the
    // key, as runs do not overlap.
    auto it = runs.upper_bound(key);
    if (it == runs.begin()) return nullptr;
    --it;
    Geometry* g = it->second;
    // Unsigned distance from the run's first key. With a run of 3 at key 10, key 12 gives 2 < 3
    // and is held; key 13 gives 3 and is not. Keys that are negative as Key keep their place in
    // the order because the map compares them unsigned.
    return key - it->first < static_cast<uint32_t>(g->count) ? g : nullptr;
}

// Whether the counter's next key is free. Every key in use was the counter's once (a run's items
// take the counter's keys one after another), so until the counter has come round, none lies at
// or above it.
bool KeyFree(uint32_t candidate) {
    auto key = static_cast<Key>(candidate);
    // These two values mean "no entity" to FindEntity, so they are never handed out, wrapped or
    // not.
    if (key == 0 || key == -1) return false;
    const System& s = Sys();
    return !s.keysWrapped || (s.keys.count(key) == 0 && RunHolding(candidate) == nullptr);
}

}  // namespace

// Skips candidates until one is free. Before the counter comes round this costs no lookup;
// afterwards each candidate is checked against the registry and the runs.
Key NewKey() {
    System& s = Sys();
    for (;;) {
        uint32_t candidate = s.nextKey++;
        // The counter returns to 0 only after handing out 0xFFFFFFFF, which KeyFree rejects as -1.
        // The next candidate, 0, is rejected too, so the second round starts at 1, by now with
        // keysWrapped set.
        if (s.nextKey == 0) s.keysWrapped = true;
        if (KeyFree(candidate)) return static_cast<Key>(candidate);
    }
}

// Does nothing while a root exists, so any entry point may call it. The root has neither a name
// nor an owner; the null owner is how other code here recognises it.
void EnsureRoot() {
    System& s = Sys();
    if (s.root) return;
    NoteViewChange();
    auto root = std::make_unique<Segment>();
    root->key = NewKey();
    s.keys[root->key] = Entity{Entity::Type::Segment, root.get(), nullptr};
    s.root = std::move(root);
    // The aliases are set anew with each new root, which drops any others. The "?" belongs to the
    // stored name, since AliasPart leaves it on the name it looks up.
    s.aliases = {{"?picture", "/driver/image/picture"},
                 {"?driver", "/driver"},
                 {"?include library", "/include library"}};
}

Segment* OpenOrRoot() {
    System& s = Sys();
    if (!s.root) EnsureRoot();  // asked for thousands of times a chart: the check stays here
    if (s.openStack.empty()) return s.root.get();
    // May be null, when the top stands for a failed open or its segment was deleted. It does not
    // fall back to the root, so that what the caller does next cannot land in the wrong segment.
    return s.openStack.back();
}

// Looks in the registry first, then among the runs, because a run is registered only by its first
// key. With a run of 3 at key 10, key 10 is found directly as item 0, and key 12 through the run
// as item 12 - 10 = 2.
std::optional<Entity> FindEntity(Key key) {
    if (key == 0 || key == -1) return std::nullopt;
    EnsureRoot();
    auto it = Sys().keys.find(key);
    if (it != Sys().keys.end()) return it->second;
    const auto wanted = static_cast<uint32_t>(key);
    Geometry* run = RunHolding(wanted);
    if (run == nullptr) return std::nullopt;
    return Entity{Entity::Type::Geometry, run->owner, run, static_cast<int32_t>(wanted - static_cast<uint32_t>(run->key))};
}

Segment* FindSegment(Key key) {
    std::optional<Entity> e = FindEntity(key);
    if (!e || e->type != Entity::Type::Segment) return nullptr;
    return e->segment;
}

// Looks at direct children only and ignores case; the first match in drawing order wins. Includes
// have no child and are passed over, and nameless segments are reached by "@key" instead.
Segment* NamedChild(const Segment* owner, std::string_view name) {
    for (const SubItem& item : owner->subitems) {
        if (item.child && !item.child->name.empty() &&
            EqualsNoCase(std::string_view(item.child->name.data(), item.child->name.size()), name)) {
            return item.child.get();
        }
    }
    return nullptr;
}

// Appends the child last in the drawing order and registers its key. It does not look for a child
// of the same name; Resolve does that with NamedChild before it comes here.
Segment* NewChild(Segment* owner, std::string_view name) {
    NoteViewChange();
    auto child = std::make_unique<Segment>();
    child->key = NewKey();
    child->name = std::string(name);
    child->owner = owner;
    Segment* raw = child.get();
    SubItem item;
    item.child = std::move(child);
    owner->subitems.push_back(std::move(item));
    Sys().keys[raw->key] = Entity{Entity::Type::Segment, raw, nullptr};
    return raw;
}

// The new item has no points yet; the caller fills them in. Unlike NewChild it counts no view
// change, as geometry is not part of what that count covers.
Geometry* AddGeometry(Segment* owner, GeometryKind kind) {
    auto g = std::make_unique<Geometry>();
    g->key = NewKey();
    g->kind = kind;
    g->owner = owner;
    Geometry* raw = g.get();
    owner->geometry.push_back(std::move(g));
    Sys().keys[raw->key] = Entity{Entity::Type::Geometry, owner, raw};
    return raw;
}

// `points` must hold two points for a line and one for any other kind. For example, with a marker
// of key 7 last in the segment and the counter at 8, the next marker becomes item 1 of that
// geometry with key 8; had another entity taken 8 in between, a new geometry would start.
Key AppendItem(Segment* owner, GeometryKind kind, const Point* points) {
    const size_t n = kind == GeometryKind::Line ? 2 : 1;
    System& s = Sys();
    Geometry* last = owner->geometry.empty() ? nullptr : owner->geometry.back().get();
    // The point count is compared as well as the kind, because a geometry of one item may hold any
    // number of points, while item i of a run is found by a fixed step.
    if (last != nullptr && last->kind == kind && last->PointsPerItem() == n) {
        const uint32_t next = static_cast<uint32_t>(last->KeyOf(last->count));
        // Item keys are computed as first key plus index, so a run can grow only while the counter
        // stands exactly at its next key.
        if (s.nextKey == next && KeyFree(next)) {
            // The points go in first: if this runs out of memory, the counter and the item count
            // have not moved.
            last->points.insert(last->points.end(), points, points + n);
            // Takes the key without NewKey. The counter cannot pass its last value here, since
            // KeyFree has already refused 0xFFFFFFFF, so keysWrapped needs no care.
            ++s.nextKey;
            // A geometry enters the run map when it gets its second item; later items change only
            // the count, which RunHolding reads from the geometry.
            if (++last->count == 2) s.runs[static_cast<uint32_t>(last->key)] = last;
            return static_cast<Key>(next);
        }
    }
    last = AddGeometry(owner, kind);
    try {
        last->points.assign(points, points + n);
    } catch (const std::bad_alloc&) {
        // The item is already listed and registered, so it is taken out again before the exception
        // goes on; otherwise a line or marker without points would stay in the segment.
        DeleteGeometry(last);
        throw;
    }
    return last->key;
}

// Reads the count to know whether there is a run entry, so it must be called before the count is
// changed or the geometry destroyed.
void ForgetGeometryKeys(const Geometry& geometry) {
    Sys().keys.erase(geometry.key);
    if (geometry.count > 1) Sys().runs.erase(static_cast<uint32_t>(geometry.key));
}

// Splits into up to three geometries. Item 2 of a run of 5 at key 10 leaves keys 10 and 11 in the
// old geometry, gives 12 its own and puts 13 and 14 in a third, in the same drawing order. `item`
// must lie within the run. For item 0 of a longer run the old geometry is destroyed, so callers
// must go on with the answer, not the pointer they passed.
Geometry* IsolateItem(Geometry* geometry, int32_t item) {
    if (geometry->count == 1) return geometry;
    Segment* owner = geometry->owner;
    // Taken before any count changes, as PointsPerItem answers all the points once the count is 1.
    const size_t per = geometry->PointsPerItem();
    auto& list = owner->geometry;
    size_t at = 0;
    while (list[at].get() != geometry) ++at;
    // The pieces after the item and the item itself, then the run cut back to what came before.
    auto piece = [&](int32_t first, int32_t count) {
        auto g = std::make_unique<Geometry>();
        g->key = geometry->KeyOf(first);
        g->kind = geometry->kind;
        g->owner = owner;
        g->count = count;
        g->points.assign(geometry->points.begin() + static_cast<std::ptrdiff_t>(first * per),
                         geometry->points.begin() + static_cast<std::ptrdiff_t>((first + count) * per));
        return g;
    };
    const int32_t after = geometry->count - item - 1;
    std::unique_ptr<Geometry> single = piece(item, 1);
    std::unique_ptr<Geometry> rest = after > 0 ? piece(item + 1, after) : nullptr;
    // The pieces are copied and the room is made before the first change, so running out of memory
    // up to here leaves the run whole. It also means the inserts below do not reallocate the list.
    list.reserve(list.size() + 2);
    System& s = Sys();
    ForgetGeometryKeys(*geometry);
    Geometry* answer = single.get();
    auto enter = [&](std::unique_ptr<Geometry> g, size_t index) {
        s.keys[g->key] = Entity{Entity::Type::Geometry, owner, g.get()};
        if (g->count > 1) s.runs[static_cast<uint32_t>(g->key)] = g.get();
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(g));
    };
    if (item == 0) {
        // Destroys the old run, which `geometry` points to; from here on only `answer` may be
        // used.
        list[at] = std::move(single);
        s.keys[answer->key] = Entity{Entity::Type::Geometry, owner, answer};
        if (rest) enter(std::move(rest), at + 1);
        return answer;
    }
    geometry->count = item;
    // The points must be cut together with the count: if one item is left, PointsPerItem takes
    // everything in the vector as that item's.
    geometry->points.resize(static_cast<size_t>(item) * per);
    s.keys[geometry->key] = Entity{Entity::Type::Geometry, owner, geometry};
    if (item > 1) s.runs[static_cast<uint32_t>(geometry->key)] = geometry;
    enter(std::move(single), at + 1);
    if (rest) enter(std::move(rest), at + 2);
    return answer;
}

namespace {

// Walks the whole subtree, and must run while it is still alive, since the keys are read from the
// segments, geometry and includes themselves.
void ForgetKeys(Segment* segment) {
    System& s = Sys();
    s.keys.erase(segment->key);
    for (auto& g : segment->geometry) ForgetGeometryKeys(*g);
    for (SubItem& item : segment->subitems) {
        if (item.child) {
            ForgetKeys(item.child.get());
        } else {
            s.keys.erase(item.includeKey);
        }
    }
    // Entries are set to null, not removed, so the stack keeps its depth and each close still
    // meets its own open. OpenOrRoot then answers null while such an entry is on top.
    for (Segment*& open : s.openStack) {
        if (open == segment) open = nullptr;
    }
}

// Splits the alias name off a path beginning with "?": up to the first "/".
std::string AliasPart(std::string_view path, std::string_view* rest) {
    size_t slash = path.find('/');
    std::string name = NormalizeName(path.substr(0, slash));
    *rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash);
    return name;
}

// Walks one component at a time from the root (leading "/") or the open segment. An empty path or
// "." has no components and answers the starting segment. On failure it answers null with the
// reason in *error and records nothing itself.
Segment* Resolve(std::string_view path, bool create, std::string* error) {
    EnsureRoot();
    // Must stay alive through the walk: `p` and the components read from it are views into this
    // string.
    std::string expanded = ExpandAliases(path);
    std::string_view p = expanded;
    // ExpandAliases leaves the "?" in place when it finds no alias, or when it gives up on aliases
    // that lead to each other.
    if (!p.empty() && p.front() == '?') {
        *error = "unknown alias in \"" + std::string(path) + "\"";
        return nullptr;
    }
    Segment* at = nullptr;
    if (!p.empty() && p.front() == '/') {
        at = Sys().root.get();
    } else {
        at = OpenOrRoot();
        if (at == nullptr) {
            *error = "no segment is open for \"" + std::string(path) + "\"";
            return nullptr;
        }
    }
    PathComponentReader components(p);
    for (std::string_view component; components.Next(&component);) {
        if (component == "..") {
            if (at->owner == nullptr) {
                *error = "\"..\" above the root in \"" + std::string(path) + "\"";
                return nullptr;
            }
            at = at->owner;
            continue;
        }
        // "..." contains no "*" and so needs its own test. Without this check, `create` would make
        // segments with wildcards for names.
        if (component.find('*') != std::string_view::npos || component == "...") {
            *error = "a wildcard where one segment is meant: \"" + std::string(path) + "\"";
            return nullptr;
        }
        if (component.front() == '@') {
            const std::string key(component);  // strtoul reads up to a terminator
            char* end = nullptr;
            unsigned long value = std::strtoul(key.c_str() + 1, &end, 16);
            Segment* found = FindSegment(static_cast<Key>(static_cast<uint32_t>(value)));
            // The whole text after "@" must be hex, and the segment must be a direct child of the
            // one reached so far; a valid key elsewhere in the tree is an error. "@" alone reads
            // as 0, which names nothing. A keyed segment is never created.
            if (end == nullptr || *end != '\0' || found == nullptr || found->owner != at) {
                *error = "no segment \"" + key + "\" in \"" + std::string(path) + "\"";
                return nullptr;
            }
            at = found;
            continue;
        }
        Segment* child = NamedChild(at, component);
        if (child == nullptr) {
            if (!create) {
                *error = "no segment \"" + std::string(path) + "\"";
                return nullptr;
            }
            child = NewChild(at, component);
        }
        at = child;
    }
    return at;
}

}  // namespace

// Steps past empty parts and ".". In "a//b/." (6 characters) the calls answer "a", then "b", then
// false.
bool PathComponentReader::Next(std::string_view* component) {
    while (pos_ <= path_.size()) {
        size_t slash = path_.find('/', pos_);
        if (slash == std::string_view::npos) slash = path_.size();
        const std::string_view c = TrimmedView(path_.substr(pos_, slash - pos_));
        // One past the slash, or past the end of the path after the last part; that makes pos_
        // greater than the size and ends the loop on this and every later call.
        pos_ = slash + 1;
        if (!c.empty() && c != ".") {
            *component = c;
            return true;
        }
    }
    return false;
}

std::vector<std::string> PathComponents(std::string_view path) {
    std::vector<std::string> components;
    PathComponentReader reader(path);
    for (std::string_view c; reader.Next(&c);) components.emplace_back(c);
    return components;
}

// An expansion may begin with an alias itself, so the step is repeated, at most 8 times, which
// stops aliases that refer to each other. "?picture/a" becomes "/driver/image/picture/a". An
// unknown alias is left as written.
std::string ExpandAliases(std::string_view path) {
    std::string current = Trim(path);
    for (int depth = 0; depth < 8 && !current.empty() && current.front() == '?'; ++depth) {
        std::string_view rest;
        std::string name = AliasPart(current, &rest);
        bool found = false;
        for (const auto& [alias, expansion] : Sys().aliases) {
            if (alias == name) {
                // `rest` is a view into `current`; the new string is complete before it is
                // assigned, so the view is still good when it is read.
                current = expansion + std::string(rest);
                found = true;
                break;
            }
        }
        if (!found) break;
    }
    return current;
}

Segment* ResolvePath(std::string_view path, bool create) {
    std::string error;
    Segment* s = Resolve(path, create, &error);
    if (s == nullptr) Fail(error);
    return s;
}

Segment* LookUpPath(std::string_view path) {
    std::string error;
    return Resolve(path, false, &error);
}

namespace {

// A segment's path component without a string of its own: its name, or "@" and its key in hex
// written into `buffer`.
std::string_view ComponentView(const Segment* segment, char (&buffer)[16]) {
    if (!segment->name.empty()) return segment->name;
    buffer[0] = '@';
    const auto written = std::to_chars(buffer + 1, buffer + sizeof buffer, static_cast<uint32_t>(segment->key), 16);
    return {buffer, static_cast<size_t>(written.ptr - buffer)};
}

}  // namespace

std::string ComponentOf(const Segment* segment) {
    char buffer[16];
    return std::string(ComponentView(segment, buffer));
}

// Null gives an empty string; a segment without an owner, the root or a detached one, gives "/".
// The first walk adds up the length and the second fills it in, so the path is allocated once.
std::string FullPathOf(const Segment* segment) {
    if (segment == nullptr) return "";
    if (segment->owner == nullptr) return "/";
    char buffer[16];
    size_t length = 0;
    for (const Segment* s = segment; s->owner != nullptr; s = s->owner) length += 1 + ComponentView(s, buffer).size();
    // Written from the segment up to the root, from the end of the path to its start.
    std::string path(length, '/');
    size_t end = length;
    for (const Segment* s = segment; s->owner != nullptr; s = s->owner) {
        const std::string_view c = ComponentView(s, buffer);
        // For "/a/bc" the string starts as five slashes: "bc" is written at 3, "a" at 1, and `end`
        // finishes at 0. The slashes at 2 and 0 are left over from the fill.
        end -= c.size();
        std::memcpy(path.data() + end, c.data(), c.size());
        --end;  // the "/" before it
    }
    return path;
}

// Climbs the owners from `segment`, so the cost is its depth, not the size of the subtree.
bool IsAncestorOrSelf(const Segment* ancestor, const Segment* segment) {
    for (const Segment* s = segment; s != nullptr; s = s->owner) {
        if (s == ancestor) return true;
    }
    return false;
}

// The keys and open-stack entries of the subtree stay as they are, so the caller must either give
// it a new owner or have its keys forgotten, as DeleteSegment does. Answers null for the root.
std::unique_ptr<Segment> DetachChild(Segment* segment) {
    NoteViewChange();
    Segment* owner = segment->owner;
    if (owner == nullptr) return nullptr;
    auto& items = owner->subitems;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->child.get() == segment) {
            std::unique_ptr<Segment> detached = std::move(it->child);
            items.erase(it);
            detached->owner = nullptr;
            return detached;
        }
    }
    return nullptr;
}

// Null and the root are ignored. Keys go first, while the subtree can still be walked; the
// segments are destroyed when `gone` leaves scope.
void DeleteSegment(Segment* segment) {
    if (segment == nullptr || segment->owner == nullptr) return;
    NoteViewChange();
    ForgetKeys(segment);
    std::unique_ptr<Segment> gone = DetachChild(segment);
}

// Removes the geometry with every item it holds. To delete one item of a run, isolate it first and
// pass the answer.
void DeleteGeometry(Geometry* geometry) {
    Segment* owner = geometry->owner;
    ForgetGeometryKeys(*geometry);
    auto& list = owner->geometry;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& g) { return g.get() == geometry; }),
               list.end());
}

// Copies the parsed items into strings the list owns. When a name occurs twice in `items`, the
// later one wins.
void MergeOptions(OptionList* list, const std::vector<OptionItem>& items) {
    for (const OptionItem& item : items) {
        StoredOption stored;
        stored.name = std::string(item.name);
        stored.written = std::string(item.Written());
        stored.value = std::string(item.Text());
        stored.negated = item.negated;
        stored.hasValue = item.hasValue;
        MergeStoredOption(list, std::move(stored));
    }
}

// A replaced option keeps its position in the list, so WriteOptions shows it where it was first
// set.
void MergeStoredOption(OptionList* list, StoredOption stored) {
    auto same = std::find_if(list->begin(), list->end(), [&](const StoredOption& o) { return o.name == stored.name; });
    if (same != list->end()) {
        *same = std::move(stored);
    } else {
        list->push_back(std::move(stored));
    }
}

void MergeStoredOptions(OptionList* list, const OptionList& items) {
    // Copied into place, not through a temporary: a chart sets the same few font items again and
    // again, and an item overwritten by one of the same size keeps its storage.
    for (const StoredOption& item : items) {
        auto same = std::find_if(list->begin(), list->end(), [&](const StoredOption& o) { return o.name == item.name; });
        if (same != list->end()) {
            *same = item;
        } else {
            list->push_back(item);
        }
    }
}

std::string WriteOptions(const OptionList& list) {
    std::string out;
    for (const StoredOption& o : list) {
        if (!out.empty()) out += ",";
        out += o.written;
    }
    return out;
}

// The comparison is exact, so `name` must already be normalised like the stored names. The answer
// points into the list and may not outlast the next merge into it.
const StoredOption* FindOption(const OptionList& list, std::string_view name) {
    for (const StoredOption& o : list) {
        if (std::string_view(o.name.data(), o.name.size()) == name) return &o;
    }
    return nullptr;
}

}  // namespace detail
}  // namespace gfx
