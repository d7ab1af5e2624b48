// Segments of the retained graphics tree: opening and closing, creation,
// deletion, moves, copies, renames, includes, drawing order, flushing,
// existence, owners, paths and aliases.
//
// Paths: "/a/b" is absolute, "a/b" relative to the open segment, "." the open
// segment, ".." its owner, "@1f" the nameless child with key 0x1f; a leading
// "?name" is an alias ("?picture", "?driver", "?include library"). Names match
// without regard to case. When nothing is open, the root "/" counts as open.
//
// Every call that cannot do its work (unknown key or path, no open segment)
// records an error (FirstError) and changes nothing.
#pragma once

#include "platform/graphics/graphics_types.h"

#include <string>
#include <string_view>

namespace gfx {

// Opens the segment of `path`, creating the named segments that are missing,
// and answers its key; "" creates and opens a new nameless child of the open
// segment. A path that cannot be resolved opens nothing usable: the close
// that pairs with it is still expected, and calls in between do nothing.
Key OpenSegment(std::string_view path);
// Opens a segment by key; an unknown key behaves as a failed open.
void OpenSegmentByKey(Key key);
// Closes the open segment; the one open before is open again.
void CloseSegment();
// Creates the segment of `path` (or a nameless child for "") without opening it.
Key CreateSegment(std::string_view path);
// The key of an existing segment, 0 when there is none (nothing is created).
Key KeyOfSegment(std::string_view path);
// The key of the open segment, 0 after a failed open.
Key OpenSegmentKey();

// Deletes a segment with its subtree, a geometry item or an include by key.
// Open segments inside a deleted tree stay on the stack as failed opens.
void DeleteByKey(Key key);
void DeleteSegment(std::string_view path);

// Moves the segment tree of `source` (keys kept). `destination` "./*" or
// "path/*" moves it under that segment keeping its name; any other path is the
// new full path (the last component is the new name). Refused when the
// destination lies inside the source or the name is taken there.
void MoveSegment(std::string_view source, std::string_view destination);
// MoveSegment to a full new path.
void RenameSegment(std::string_view oldPath, std::string_view newPath);
// Renames the segment of `key` under its own owner (keys kept): "markers" below "a/b" becomes
// "a/b/<name>". Refused (an error) for an unknown key, the root, a name with "/" or a name that
// is taken there.
void RenameSegmentInPlace(Key key, std::string_view name);
// Copies the tree of `source` (new keys throughout) to `destination` in the
// forms of MoveSegment; answers the key of the copy, 0 when refused.
Key CopySegment(std::string_view source, std::string_view destination);

// Includes the segment of `path` in the open segment: it is drawn there as if
// it were a child, inheriting from the open segment. Answers the include's key.
Key IncludeSegment(std::string_view path);

// Moves a segment (by path or key) to the end of its owner's drawing order, so
// that it is drawn last; a geometry or include key moves that item to the end
// of its segment's items.
void BringToFront(std::string_view path);
void BringToFrontByKey(Key key);

// Removes contents of a segment: `what` is a list of "attributes", "geometry",
// "segments" (or "subsegments"), "includes", "everything", or geometry kinds
// ("lines", "polylines", "polygons", "markers", "text").
void FlushContents(std::string_view path, std::string_view what);

// Whether the segment of `path` exists (nothing is created, no error).
bool SegmentExists(std::string_view path);
// The key of the segment that contains `key` (a segment, geometry or
// include); -1 for the root; 0 for an unknown key.
Key OwnerOf(Key key);
// The full path of a segment key ("" for an unknown key; a geometry key
// answers the path of its segment).
std::string FullPathOf(Key key);
// The full path that `path` names, aliases expanded and relative parts
// resolved against the open segment; components that do not exist yet are
// kept as written.
std::string ExpandPath(std::string_view path);  // "" for an unknown alias

// Aliases: "?name" standing for the start of a path. Names are
// case-insensitive. DefineAlias replaces an existing alias.
void DefineAlias(std::string_view alias, std::string_view expansion);
void UndefineAlias(std::string_view alias);
bool ShowAlias(std::string_view alias, std::string* expansion);

// Opens a segment for the life of the scope (created when missing).
class SegmentScope {
public:
    explicit SegmentScope(std::string_view path) : key_(OpenSegment(path)) {}
    explicit SegmentScope(Key key) : key_(key) { OpenSegmentByKey(key); }
    ~SegmentScope() { CloseSegment(); }
    SegmentScope(const SegmentScope&) = delete;
    SegmentScope& operator=(const SegmentScope&) = delete;
    Key key() const { return key_; }

private:
    Key key_;
};

// The first error a call recorded since the errors were last cleared, and how many there were.
// Like the chart passes, which keep the first error of a pass, the layer keeps the first: the
// later errors of a failed step mostly follow from it.
std::string FirstError();
int32_t ErrorCount();
void ClearErrors();
// The times the layer ran out of memory (a record, a container, Cairo, an output's buffers) since
// the process started; never reset. A picture drawn while the count grew is not written.
int32_t MemoryFailureCount();

}  // namespace gfx
