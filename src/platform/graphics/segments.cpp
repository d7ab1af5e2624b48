// Segments of the retained graphics tree: the public calls over the store.
#include "platform/graphics/segments.h"

#include "platform/graphics/segment_store_internal.h"

#include <algorithm>

namespace gfx {

using namespace detail;

namespace {

// Where a move or copy goes: a parent and the name there.
struct Destination {
    // Stays null until ResolvePath succeeds, so a caller may use it only after ResolveDestination
    // has answered true.
    Segment* parent = nullptr;
    std::string name;
    // Set for the "*" forms; name then stays empty and the caller takes the name of the source
    // segment instead.
    bool keepName = false;
};

bool ResolveDestination(std::string_view destination, Destination* out) {
    std::string d = Trim(destination);
    if (d == "*" || (d.size() >= 2 && d.compare(d.size() - 2, 2, "/*") == 0)) {
        std::string parentPath = d == "*" ? "." : d.substr(0, d.size() - 2);
        if (parentPath.empty()) parentPath = "/";
        out->parent = ResolvePath(parentPath, true);
        out->keepName = true;
        return out->parent != nullptr;
    }
    // Aliases are expanded before the split because an expansion can hold slashes of its own;
    // splitting first could take an alias for the last name.
    std::string expanded = ExpandAliases(d);
    size_t slash = expanded.find_last_of('/');
    std::string parentPath = slash == std::string::npos ? "." : expanded.substr(0, slash);
    // For "/b" the only slash is at index 0 and the text before it is empty, which has to mean the
    // root and not the open segment.
    if (slash == 0) parentPath = "/";
    out->name = Trim(slash == std::string::npos ? expanded : expanded.substr(slash + 1));
    // These forms have a meaning of their own in a path, so a segment bearing one as its name
    // could not be reached by it. The test comes before ResolvePath so that a bad name creates no
    // parents.
    if (out->name.empty() || out->name == "." || out->name == ".." || out->name.front() == '@' ||
        out->name.find('*') != std::string::npos) {
        Fail("not a segment name: \"" + std::string(destination) + "\"");
        return false;
    }
    out->parent = ResolvePath(parentPath, true);
    return out->parent != nullptr;
}

// Nameless segments never collide, so a parent may hold many of them. `except` is the segment
// being moved: it may keep its own name or change only the case of it. A copy passes null, since
// its source stays where it is.
bool NameTaken(const Segment* parent, const std::string& name, const Segment* except) {
    if (name.empty()) return false;
    Segment* existing = NamedChild(parent, name);
    return existing != nullptr && existing != except;
}

void ForgetTreeKeys(const Segment& segment);
void CopyContents(const Segment& source, Segment* copy);

// A copy of a tree with fresh keys; on running out of memory the keys of the
// partial copy are forgotten before the exception goes on.
std::unique_ptr<Segment> CopyTree(const Segment& source, Segment* owner) {
    // The key is registered before the contents are copied. The copy is not yet in its owner's
    // list, so until the caller pushes it the unique_ptr alone keeps it alive, and a caller that
    // drops it must forget its keys first.
    auto copy = std::make_unique<Segment>();
    copy->key = NewKey();
    copy->name = source.name;
    copy->owner = owner;
    Sys().keys[copy->key] = Entity{Entity::Type::Segment, copy.get(), nullptr};
    try {
        copy->attrs = source.attrs;
        CopyContents(source, copy.get());
    } catch (const std::bad_alloc&) {
        // Freeing the partial tree would leave its registered keys pointing at dead segments. In a
        // nested copy each level clears its own part and rethrows, so the clearing works outwards
        // to the topmost copy.
        ForgetTreeKeys(*copy);
        throw;
    }
    return copy;
}

void CopyContents(const Segment& source, Segment* copy) {
    // Reserved first, so that no push below can fail and drop a registered copy.
    copy->geometry.reserve(source.geometry.size());
    copy->subitems.reserve(source.subitems.size());
    for (const auto& g : source.geometry) {
        if (g->count > 1) {
            // A run's copy takes fresh keys one by one, so it may come out in more than one piece.
            for (int32_t i = 0; i < g->count; ++i) AppendItem(copy, g->kind, g->ItemPoints(i));
            continue;
        }
        Geometry* c = AddGeometry(copy, g->kind);
        // Single items are copied whole, text included; the run branch above carries over points
        // only.
        c->points = g->points;
        c->text = g->text;
    }
    for (const SubItem& item : source.subitems) {
        SubItem c;
        if (item.child) {
            // The recursion gives the child `copy` as owner, so owner pointers in the new tree
            // lead to the new segments and not back into the source.
            c.child = CopyTree(*item.child, copy);
        } else {
            c.includeKey = NewKey();
            // A copied include gets a key of its own but the same target key, so it shows the same
            // segment as the include it was copied from.
            c.includeTarget = item.includeTarget;
            Sys().keys[c.includeKey] = Entity{Entity::Type::Include, copy, nullptr};
        }
        copy->subitems.push_back(std::move(c));
    }
}

// Removes the keys of the segment, its geometry, its includes and its whole subtree from the
// registry without touching the tree itself. It must run while the tree is still alive, because
// the keys are read from it.
void ForgetTreeKeys(const Segment& segment) {
    Sys().keys.erase(segment.key);
    for (const auto& g : segment.geometry) ForgetGeometryKeys(*g);
    for (const SubItem& item : segment.subitems) {
        if (item.child) {
            ForgetTreeKeys(*item.child);
        } else {
            Sys().keys.erase(item.includeKey);
        }
    }
}

// Erasing and pushing, unlike a swap, keeps the other elements in their order: index 0 of a, b, c
// gives b, c, a. The erase frees a slot first, so the push needs no new storage. `index` must be
// below the size of the list.
template <class T>
void MoveToEnd(std::vector<T>& list, size_t index) {
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    list.push_back(std::move(item));
}

// Removes the contents one word stands for and answers false for a word it does not know, leaving
// the error to the caller.
bool FlushKind(Segment* s, const std::string& word) {
    auto removeGeometry = [&](auto predicate) {
        // The doomed items are gathered first, so that the loop does not run over a list that
        // DeleteGeometry changes under it. The pointers stay good because each Geometry is held by
        // its own unique_ptr.
        std::vector<Geometry*> doomed;
        for (auto& g : s->geometry) {
            if (predicate(*g)) doomed.push_back(g.get());
        }
        for (Geometry* g : doomed) DeleteGeometry(g);
    };
    // Children and includes share the one subitems list and are told apart by `child`, which is
    // null for an include. True removes the children, false the includes.
    auto removeSubitems = [&](bool segments) {
        std::vector<Segment*> doomedSegments;
        for (SubItem& item : s->subitems) {
            if (segments && item.child) doomedSegments.push_back(item.child.get());
        }
        // The qualified name picks the call that takes a Segment pointer, not the public one that
        // takes a path.
        for (Segment* d : doomedSegments) detail::DeleteSegment(d);
        if (segments) return;
        auto& items = s->subitems;
        for (const SubItem& item : items) {
            // Include keys leave the registry while the items still exist, as the erase below
            // destroys the items that hold them.
            if (!item.child) Sys().keys.erase(item.includeKey);
        }
        items.erase(std::remove_if(items.begin(), items.end(), [](const SubItem& i) { return !i.child; }),
                    items.end());
    };
    if (word == "attributes") {
        s->attrs = Attributes{};
    } else if (word == "geometry") {
        removeGeometry([](const Geometry&) { return true; });
    } else if (word == "segments" || word == "subsegments" || word == "segment" || word == "subsegment") {
        removeSubitems(true);
    } else if (word == "includes" || word == "include") {
        removeSubitems(false);
    } else if (word == "everything" || word == "contents") {
        s->attrs = Attributes{};
        removeGeometry([](const Geometry&) { return true; });
        removeSubitems(true);
        removeSubitems(false);
    } else {
        // The remaining words are matched against the kind names, with or without a final "s". The
        // loop ends at Text, so a kind placed after it in the enumeration would not be found here.
        for (int k = 0; k <= static_cast<int>(GeometryKind::Text); ++k) {
            auto kind = static_cast<GeometryKind>(k);
            std::string name(GeometryKindName(kind));
            if (word == name || word == name + "s") {
                removeGeometry([kind](const Geometry& g) { return g.kind == kind; });
                return true;
            }
        }
        return false;
    }
    return true;
}

}  // namespace

Key OpenSegment(std::string_view path) {
    Segment* segment = nullptr;
    // `segment` lives outside the guarded block and starts as null, so a failure inside it ends as
    // a failed open.
    Guarded([&] {
        if (Trim(path).empty()) {
            Segment* at = OpenOrRoot();
            if (at == nullptr) {
                Fail("no segment is open to hold a new nameless segment");
            } else {
                segment = NewChild(at, "");
            }
        } else {
            segment = ResolvePath(path, true);
        }
    });
    // Pushed even when null. Each open thus adds exactly one entry, and the CloseSegment paired
    // with a failed open removes that entry and not the segment opened before it.
    Sys().openStack.push_back(segment);
    return segment == nullptr ? kNoKey : segment->key;
}

// An unknown key pushes null as well, for the same pairing; SegmentScope relies on it, as its
// destructor closes in every case.
void OpenSegmentByKey(Key key) {
    Segment* segment = FindSegment(key);
    if (segment == nullptr) Fail("no segment has the key " + std::to_string(key));
    Sys().openStack.push_back(segment);
}

void CloseSegment() {
    if (Sys().openStack.empty()) {
        Fail("close without an open segment");
        return;
    }
    Sys().openStack.pop_back();
}

// Finds or creates the segment just as OpenSegment does but leaves the open stack alone, so no
// CloseSegment belongs to it.
Key CreateSegment(std::string_view path) {
    Key key = kNoKey;
    Guarded([&] {
        Segment* segment = nullptr;
        if (Trim(path).empty()) {
            Segment* at = OpenOrRoot();
            if (at == nullptr) {
                Fail("no segment is open to hold a new nameless segment");
                return;
            }
            segment = NewChild(at, "");
        } else {
            segment = ResolvePath(path, true);
        }
        if (segment != nullptr) key = segment->key;
    });
    return key;
}

Key KeyOfSegment(std::string_view path) {
    Segment* s = LookUpPath(path);
    return s == nullptr ? kNoKey : s->key;
}

Key OpenSegmentKey() {
    Segment* s = OpenOrRoot();
    return s == nullptr ? kNoKey : s->key;
}

// One key space serves segments, geometry and includes, so the registered entity decides what is
// deleted.
void DeleteByKey(Key key) {
    NoteViewChange();
    std::optional<Entity> e = FindEntity(key);
    if (!e) {
        Fail("delete of the unknown key " + std::to_string(key));
        return;
    }
    switch (e->type) {
        case Entity::Type::Segment:
            // Only the root has no owner. It is refused here because the tree and all absolute
            // paths start from it.
            if (e->segment->owner == nullptr) {
                Fail("the root segment cannot be deleted");
                return;
            }
            detail::DeleteSegment(e->segment);
            return;
        case Entity::Type::Geometry:
            // A geometry key may name one item of a run that shares a Geometry. IsolateItem first
            // gives that item a Geometry of its own, so that its neighbours in the run are kept.
            Guarded([&] { DeleteGeometry(IsolateItem(e->geometry, e->item)); });
            return;
        case Entity::Type::Include: {
            auto& items = e->segment->subitems;
            Sys().keys.erase(key);
            // Only the include goes; the segment it shows stays where it is. For an include the
            // entity's segment is the one that holds it, not its target.
            items.erase(std::remove_if(items.begin(), items.end(),
                                       [key](const SubItem& i) { return !i.child && i.includeKey == key; }),
                        items.end());
            return;
        }
    }
}

void DeleteSegment(std::string_view path) {
    Segment* s = ResolvePath(path, false);
    if (s == nullptr) return;
    if (s->owner == nullptr) {
        Fail("the root segment cannot be deleted");
        return;
    }
    detail::DeleteSegment(s);
}

// The Segment object itself changes hands, which is why its keys stay valid. All refusals come
// before the detach, so a refused move leaves the source in its place.
void MoveSegment(std::string_view source, std::string_view destination) {
    NoteViewChange();
    Guarded([&] {
        Segment* s = ResolvePath(source, false);
        if (s == nullptr) return;
        if (s->owner == nullptr) {
            Fail("the root segment cannot be moved");
            return;
        }
        Destination d;
        if (!ResolveDestination(destination, &d)) return;
        // Moving "/a" to "/a/b/c" gives the parent "/a/b", which lies inside the source. Detaching
        // would then cut off the very branch meant to receive it, and the tree would own itself.
        if (IsAncestorOrSelf(s, d.parent)) {
            Fail("cannot move \"" + FullPathOf(s) + "\" into itself");
            return;
        }
        std::string name = d.keepName ? s->name : d.name;
        if (NameTaken(d.parent, name, s)) {
            Fail("a segment \"" + name + "\" already exists in \"" + FullPathOf(d.parent) + "\"");
            return;
        }
        // Room is made while the tree is still attached, so that the push after the detach needs
        // no allocation. When the source already has this parent, the detach only frees one slot
        // more.
        d.parent->subitems.reserve(d.parent->subitems.size() + 1);
        std::unique_ptr<Segment> moved = DetachChild(s);
        moved->name = std::string(name);
        moved->owner = d.parent;
        SubItem item;
        item.child = std::move(moved);
        // The tree goes to the end of the parent's subitems, behind the siblings already there,
        // also when the parent stays the same.
        d.parent->subitems.push_back(std::move(item));
    });
}

void RenameSegment(std::string_view oldPath, std::string_view newPath) {
    NoteViewChange();
    std::string d = Trim(newPath);
    // MoveSegment would accept these forms and keep the old name, so they are turned away before
    // it is called.
    if (d == "*" || (d.size() >= 2 && d.compare(d.size() - 2, 2, "/*") == 0)) {
        Fail("a rename needs a new name: \"" + d + "\"");
        return;
    }
    MoveSegment(oldPath, newPath);
}

// Builds the full new path from the owner's path and hands it to MoveSegment, which checks whether
// the name is taken. A key of "/a/b/old" with the name "markers" becomes a move to "/a/b/markers".
void RenameSegmentInPlace(Key key, std::string_view name) {
    NoteViewChange();
    const std::string path = FullPathOf(key);
    const Key owner = OwnerOf(key);
    // OwnerOf answers kNoKey for an unknown key and -1 for the root. Both leave ownerPath empty,
    // which the test below refuses.
    const std::string ownerPath = owner == kNoKey || owner == -1 ? std::string() : FullPathOf(owner);
    std::string n = Trim(name);
    if (path.empty() || ownerPath.empty() || n.empty() || n.find('/') != std::string::npos || n == "*") {
        Fail("a rename in place needs a segment key below the root and a plain name");
        return;
    }
    // The root's path already ends in a slash; joining it like the others would give "//markers".
    MoveSegment(path, ownerPath == "/" ? "/" + n : ownerPath + "/" + n);
}

Key CopySegment(std::string_view source, std::string_view destination) {
    NoteViewChange();
    Key result = kNoKey;
    Guarded([&] {
        Segment* s = ResolvePath(source, false);
        if (s == nullptr) return;
        Destination d;
        if (!ResolveDestination(destination, &d)) return;
        std::string name = d.keepName ? s->name : d.name;
        if (NameTaken(d.parent, name, nullptr)) {
            Fail("a segment \"" + name + "\" already exists in \"" + FullPathOf(d.parent) + "\"");
            return;
        }
        // The copy is complete before it is attached. A destination inside the source therefore
        // works and does not make the copy run into itself.
        std::unique_ptr<Segment> copy = CopyTree(*s, d.parent);
        copy->name = std::string(name);
        result = copy->key;
        SubItem item;
        item.child = std::move(copy);
        try {
            d.parent->subitems.push_back(std::move(item));
        } catch (const std::bad_alloc&) {
            // A push_back that fails to allocate leaves its argument unmoved, so the tree is still
            // in `item`. Its keys must go before the item is destroyed, and the key already stored
            // in `result` is taken back.
            if (item.child) ForgetTreeKeys(*item.child);
            result = kNoKey;
            throw;
        }
    });
    return result;
}

Key IncludeSegment(std::string_view path) {
    NoteViewChange();
    Key key = kNoKey;
    Guarded([&] {
        Segment* at = OpenOrRoot();
        if (at == nullptr) {
            Fail("no segment is open for an include");
            return;
        }
        // A missing target is created, so a segment can be included first and filled later.
        Segment* target = ResolvePath(path, true);
        if (target == nullptr) return;
        // Drawing a segment that includes itself or one of its owners would come back to the same
        // include without end.
        if (IsAncestorOrSelf(target, at)) {
            Fail("\"" + FullPathOf(target) + "\" cannot include itself");
            return;
        }
        SubItem item;
        item.includeKey = NewKey();
        // The target is held by key and not by pointer, so deleting it leaves no dangling pointer
        // in the include.
        item.includeTarget = target->key;
        at->subitems.push_back(std::move(item));
        key = at->subitems.back().includeKey;
        Sys().keys[key] = Entity{Entity::Type::Include, at, nullptr};
    });
    return key;
}

void BringToFront(std::string_view path) {
    Segment* s = ResolvePath(path, false);
    if (s != nullptr) BringToFrontByKey(s->key);
}

// Changes only the order within one list. Child segments and includes share subitems and so are
// ordered among each other, while geometry has a list of its own.
void BringToFrontByKey(Key key) {
    NoteViewChange();
    std::optional<Entity> e = FindEntity(key);
    if (!e) {
        Fail("bring to front of the unknown key " + std::to_string(key));
        return;
    }
    switch (e->type) {
        case Entity::Type::Segment: {
            Segment* owner = e->segment->owner;
            // The root has no siblings to be drawn after, so there is nothing to do and no error.
            if (owner == nullptr) return;
            for (size_t i = 0; i < owner->subitems.size(); ++i) {
                if (owner->subitems[i].child.get() == e->segment) {
                    MoveToEnd(owner->subitems, i);
                    return;
                }
            }
            return;
        }
        case Entity::Type::Geometry: {
            Geometry* item = nullptr;
            // The item is isolated before the list is searched, because the split can add entries
            // and shift positions. Without it the whole run would move along.
            if (!Guarded([&] { item = IsolateItem(e->geometry, e->item); })) return;
            auto& list = e->segment->geometry;
            for (size_t i = 0; i < list.size(); ++i) {
                if (list[i].get() == item) {
                    MoveToEnd(list, i);
                    return;
                }
            }
            return;
        }
        case Entity::Type::Include: {
            auto& items = e->segment->subitems;
            for (size_t i = 0; i < items.size(); ++i) {
                if (!items[i].child && items[i].includeKey == key) {
                    MoveToEnd(items, i);
                    return;
                }
            }
            return;
        }
    }
}

void FlushContents(std::string_view path, std::string_view what) {
    NoteViewChange();
    Segment* s = ResolvePath(path, false);
    if (s == nullptr) return;
    std::vector<OptionItem> items;
    std::string error;
    if (!ParseOptions(what, &items, &error)) {
        Fail(error);
        return;
    }
    // Words take effect one by one in the order of the list; an unknown one records an error and
    // the loop goes on.
    for (const OptionItem& item : items) {
        if (!FlushKind(s, item.name)) Fail("unknown contents \"" + item.rawName + "\" to flush");
    }
}

bool SegmentExists(std::string_view path) { return LookUpPath(path) != nullptr; }

// The answer -1 keeps the root apart from an unknown key, which gives kNoKey. For an include it is
// the segment that holds it, not the one it shows.
Key OwnerOf(Key key) {
    std::optional<Entity> e = FindEntity(key);
    if (!e) return kNoKey;
    switch (e->type) {
        case Entity::Type::Segment:
            return e->segment->owner == nullptr ? Key(-1) : e->segment->owner->key;
        case Entity::Type::Geometry:
        case Entity::Type::Include:
            return e->segment->key;
    }
    return kNoKey;
}

std::string FullPathOf(Key key) {
    std::optional<Entity> e = FindEntity(key);
    if (!e) return "";
    return detail::FullPathOf(e->segment);
}

// Walks down the existing segments as far as they go and keeps the rest as text, creating none of
// the path's segments. With only "/a" existing, "/a/new/b" stops at "/a" with the tail "/new/b"
// and gives "/a/new/b".
std::string ExpandPath(std::string_view path) {
    std::string expanded = ExpandAliases(path);
    // A question mark still in front after the expansion means that no alias matched.
    if (!expanded.empty() && expanded.front() == '?') {
        Fail("unknown alias in \"" + std::string(path) + "\"");
        return "";
    }
    if (Trim(expanded).empty()) expanded = ".";
    Segment* at = nullptr;
    std::string_view p = expanded;
    if (!p.empty() && p.front() == '/') {
        EnsureRoot();
        at = Sys().root.get();
    } else {
        at = OpenOrRoot();
    }
    std::string tail;  // components past the existing segments
    for (const std::string& component : PathComponents(p)) {
        // Once one component is missing, tail is no longer empty and all later ones are appended
        // as written, even a "..", since there is no segment left to resolve them against.
        if (at != nullptr && tail.empty()) {
            if (component == "..") {
                // At the root ".." stays at the root.
                if (at->owner != nullptr) at = at->owner;
                continue;
            }
            Segment* child = nullptr;
            if (component.front() == '@') {
                // The digits after "@" are hexadecimal: "@1f" is key 31. The key counts only when
                // its segment is a direct child of the current one; otherwise the component is
                // kept as text.
                Segment* keyed = FindSegment(static_cast<Key>(std::strtoul(component.c_str() + 1, nullptr, 16)));
                // Patterns name no single segment, so components with "*" and "..." are never
                // looked up and go to the tail.
                if (keyed != nullptr && keyed->owner == at) child = keyed;
            } else if (std::find(component.begin(), component.end(), '*') == component.end() && component != "...") {
                child = NamedChild(at, component);
            }
            if (child != nullptr) {
                at = child;
                continue;
            }
        }
        tail += "/" + component;
    }
    std::string base = at == nullptr ? "" : detail::FullPathOf(at);
    // Joining the root's "/" to a tail that begins with a slash would double it.
    if (base == "/" && !tail.empty()) return tail;
    return base + tail;
}

void DefineAlias(std::string_view alias, std::string_view expansion) {
    NoteViewChange();
    std::string name = NormalizeName(alias);
    // An alias stands for the first component of a path, so a slash in its name could never match.
    if (name.empty() || name.front() != '?' || name.find('/') != std::string::npos) {
        Fail("an alias is \"?name\": \"" + std::string(alias) + "\"");
        return;
    }
    EnsureRoot();
    auto& aliases = Sys().aliases;
    // A known name gets its new expansion in place, so the list holds each name at most once and
    // ShowAlias can stop at the first match.
    for (auto& [n, e] : aliases) {
        if (n == name) {
            e = Trim(expansion);
            return;
        }
    }
    aliases.emplace_back(name, Trim(expansion));
}

void UndefineAlias(std::string_view alias) {
    NoteViewChange();
    std::string name = NormalizeName(alias);
    EnsureRoot();
    auto& aliases = Sys().aliases;
    aliases.erase(std::remove_if(aliases.begin(), aliases.end(), [&](const auto& a) { return a.first == name; }),
                  aliases.end());
}

// `expansion` is written in both cases and must not be null; an unknown alias clears it, so no old
// text stays behind.
bool ShowAlias(std::string_view alias, std::string* expansion) {
    std::string name = NormalizeName(alias);
    EnsureRoot();
    for (const auto& [n, e] : Sys().aliases) {
        if (n == name) {
            *expansion = e;
            return true;
        }
    }
    expansion->clear();
    return false;
}

std::string FirstError() { return Sys().firstError; }
int32_t ErrorCount() { return Sys().errorCount; }
int32_t MemoryFailureCount() { return MemoryFailures(); }
// Text and count are reset together, so that the next error counts as the first again. The memory
// failure count is left as it is.
void ClearErrors() {
    Sys().firstError.clear();
    Sys().errorCount = 0;
}

}  // namespace gfx
