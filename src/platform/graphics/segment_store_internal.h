// The segment tree itself: segments, their attributes, geometry and includes,
// the key registry, paths and the process-wide state of the layer. Internal to
// platform/graphics: other folders use the public calls.
#pragma once

#include "platform/graphics/canvas_internal.h"
#include "platform/graphics/gfx_memory.h"
#include "platform/graphics/graphics_types.h"
#include "platform/graphics/matrix4.h"
#include "platform/graphics/option_string.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace gfx::detail {

// The kinds of drawn things that visibility and selectability name.
enum class DrawClass { Edges, Faces, Lines, Markers, Text, Windows };
constexpr int kDrawClassCount = 6;
std::string_view DrawClassName(DrawClass c);

// The kinds of things a colour is set for.
enum class ColorTarget { Edges, Faces, Lines, Markers, Text, Windows, FaceContrast, WindowContrast };
constexpr int kColorTargetCount = 8;
std::string_view ColorTargetName(ColorTarget t);

// Every attribute a segment can carry, in the order the dump lists them.
enum class AttributeKind {
    Visibility,
    Color,
    ColorMap,
    LinePattern,
    LineWeight,
    EdgePattern,
    EdgeWeight,
    FacePattern,
    MarkerSize,
    MarkerSymbol,
    TextAlignment,
    TextFont,
    TextPath,
    TextSpacing,
    Window,
    WindowFrame,
    WindowPattern,
    Camera,
    ModellingMatrix,
    Handedness,
    Heuristics,
    RenderingOptions,
    Selectability,
    DriverOptions,
    UserOptions,
    UserValue,
    MetafileOptions,
};
constexpr int kAttributeKindCount = 27;
std::string_view AttributeKindName(AttributeKind k);
// The kind an attribute name means ("windows" and "window" both mean the
// window; case and blanks do not matter); false for an unknown name.
bool AttributeKindFromName(std::string_view name, AttributeKind* kind);

struct ColorValue {
    bool byIndex = false;
    double index = 0;
    Rgb rgb;
    std::string written;  // as it was set: a name, "R=.. G=.. B=.." or "index N"
};

// One item of a merged option list (text font, heuristics, user options...).
struct StoredOption {
    std::string name;     // normalised key
    std::string written;  // the item as it is shown back
    std::string value;    // its value, unquoted
    bool negated = false;
    bool hasValue = false;
};
using OptionList = std::vector<StoredOption>;

struct WindowRect {
    double left = -1, right = 1, bottom = -1, top = 1;
};

struct CameraSetting {
    bool byVolume = false;
    std::string projection;  // "stretched", "orthographic", "perspective"
    double xmin = -1, xmax = 1, ymin = -1, ymax = 1;
    Vec3 position{0, 0, -5}, target{0, 0, 0}, up{0, 1, 0};
    double width = 2, height = 2;
};

// What one segment has set on itself; the resolver walks up for the rest.
struct Attributes {
    std::array<std::optional<bool>, kDrawClassCount> visibility;
    std::array<std::optional<ColorValue>, kColorTargetCount> colors;
    std::optional<std::vector<Rgb>> colorMap;
    std::optional<std::string> linePattern, edgePattern, facePattern, windowPattern, markerSymbol, textAlignment;
    std::optional<double> lineWeight, edgeWeight, markerSize, textSpacing;
    OptionList textFont;
    std::optional<Vec3> textPath;
    std::optional<WindowRect> window;
    std::optional<bool> windowFrame;
    std::optional<CameraSetting> camera;
    std::optional<Matrix4> modelling;
    std::optional<bool> rightHanded;
    OptionList heuristics, rendering, driver, user, metafile;
    std::array<std::optional<std::string>, kDrawClassCount> selectability;
    std::optional<int64_t> userValue;

    bool Has(AttributeKind kind) const;
    void Unset(AttributeKind kind);
};

struct Segment;

// One geometry item, or a run of markers or of lines: consecutive inserts of one kind into one
// segment, whose keys follow one another, are kept together. Item i of a run has the key
// `key + i` and its own points (one a marker, two a line); everything else holds one item.
// Each item is still drawn, picked, searched, dumped and edited on its own.
struct Geometry : HookAllocated {
    Key key = kNoKey;  // of the first item
    GeometryKind kind = GeometryKind::Line;
    Segment* owner = nullptr;
    int32_t count = 1;  // items held
    std::vector<Point> points;
    std::string text;  // single-byte text of a text item

    // The key of item i.
    Key KeyOf(int32_t item) const { return static_cast<Key>(static_cast<uint32_t>(key) + static_cast<uint32_t>(item)); }
    // The points of item i.
    const Point* ItemPoints(int32_t item) const { return points.data() + static_cast<size_t>(item) * PointsPerItem(); }
    size_t PointsPerItem() const { return count == 1 ? points.size() : kind == GeometryKind::Line ? 2 : 1; }
};

// A child segment (owned) or an include of another segment (by key), in the
// drawing order of the segment.
struct SubItem {
    std::unique_ptr<Segment> child;
    Key includeKey = kNoKey;
    Key includeTarget = kNoKey;
};

struct Segment : HookAllocated {
    Key key = kNoKey;
    std::string name;  // empty for a nameless segment
    Segment* owner = nullptr;
    Attributes attrs;
    std::vector<std::unique_ptr<Geometry>> geometry;
    std::vector<SubItem> subitems;
};

struct Entity {
    enum class Type { Segment, Geometry, Include } type = Type::Segment;
    Segment* segment = nullptr;  // the segment, or the owner of the geometry or include
    Geometry* geometry = nullptr;
    int32_t item = 0;  // which item of the geometry
};

// Every segment, include and geometry by its key (a run of geometry by its first key).
using KeyMap = std::unordered_map<Key, Entity>;
// The runs of more than one item by their first keys, for the keys of the items after it.
using RunMap = std::map<uint32_t, Geometry*>;

// A driver bound to a segment (see drivers.cpp).
struct DriverBinding;
struct PrinterOutput;

// The layer's process-wide state.
struct System {
    std::unique_ptr<Segment> root;
    std::vector<Segment*> openStack;  // null entries stand for failed opens
    KeyMap keys;
    RunMap runs;
    uint32_t nextKey = 1;
    bool keysWrapped = false;  // the counter has passed its last value and started again
    std::vector<std::pair<std::string, std::string>> aliases;  // lower-case name, expansion
    OptionList systemOptions;
    std::vector<std::unique_ptr<DriverBinding>> drivers;
    std::vector<std::unique_ptr<PrinterOutput>> printers;
    std::string metafileDirectory;
    std::string firstError;
    int32_t errorCount = 0;
};

System& Sys();

// Counts a change of what the views of segments see (see view_watch.h): the tree, aliases,
// drivers, devices and the attributes that place texts and windows (not geometry, nor which
// segment is open). Never reset, so that a count seen before a reset is not seen again after it.
void NoteViewChange();
uint64_t ViewChanges();

// Creates the root when the tree is empty (at start and after a reset).
void EnsureRoot();
// Records an error; the call that failed does nothing further.
void Fail(std::string message);

// A fresh key: counted up, never 0, -1 or a key in use.
Key NewKey();

// The open segment: the top of the open stack, the root when nothing is
// open, null when the top stands for a failed open.
Segment* OpenOrRoot();

Segment* FindSegment(Key key);
// What a key names; nothing for 0, -1 and unknown keys.
std::optional<Entity> FindEntity(Key key);

// Resolves a path (absolute, relative to the open segment, aliased, with ".",
// ".." and "@key" components) to a segment; with `create`, named segments that
// are missing are made. Null (and an error) when it cannot be resolved.
Segment* ResolvePath(std::string_view path, bool create);
// The same without recording an error (existence tests).
Segment* LookUpPath(std::string_view path);
// The components of a path between its "/", trimmed; empty ones and "." dropped.
std::vector<std::string> PathComponents(std::string_view path);
// The same one at a time, as views into the path (which must outlive the reader).
class PathComponentReader {
public:
    explicit PathComponentReader(std::string_view path) : path_(path) {}
    // The next component; false past the last.
    bool Next(std::string_view* component);

private:
    std::string_view path_;
    size_t pos_ = 0;
};
// The path with its leading alias expanded.
std::string ExpandAliases(std::string_view path);

std::string FullPathOf(const Segment* segment);
// The name a path component gives the segment: its name or "@" and its key.
std::string ComponentOf(const Segment* segment);

Segment* NewChild(Segment* owner, std::string_view name);
Geometry* AddGeometry(Segment* owner, GeometryKind kind);
// One marker or line (`points` holds its one or two points) at the end of the segment's
// geometry: added to the run of the segment's last geometry when that is of the same kind and
// the next fresh key follows its last key, else a new item. Answers its key.
Key AppendItem(Segment* owner, GeometryKind kind, const Point* points);
// Deletes a segment subtree: keys forgotten, open-stack entries cleared.
void DeleteSegment(Segment* segment);
void DeleteGeometry(Geometry* geometry);
// Splits a run so that the item stands alone (its key kept) and answers it.
Geometry* IsolateItem(Geometry* geometry, int32_t item);
// Forgets the keys of a geometry and of every item of its run.
void ForgetGeometryKeys(const Geometry& geometry);
// Detaches a child from its owner and answers it (for moves).
std::unique_ptr<Segment> DetachChild(Segment* segment);

bool IsAncestorOrSelf(const Segment* ancestor, const Segment* segment);
Segment* NamedChild(const Segment* owner, std::string_view name);

// Forget the running searches and the last selection (at a reset).
void ClearSearchState();
void ClearSelectionState();

// Records running out of memory: the error "out of memory" and one more memory failure.
void FailOutOfMemory();
int32_t& MemoryFailures();

// Runs `body` and turns running out of memory into a recorded error.
template <class F>
bool Guarded(F&& body) {
    try {
        body();
        return true;
    } catch (const std::bad_alloc&) {
        FailOutOfMemory();
        return false;
    }
}

// Merges parsed items into a stored option list: an item replaces the stored
// item of the same name, others are appended.
void MergeOptions(OptionList* list, const std::vector<OptionItem>& items);
// The same for one item and for the items of a list, as stored.
void MergeStoredOption(OptionList* list, StoredOption stored);
void MergeStoredOptions(OptionList* list, const OptionList& items);
std::string WriteOptions(const OptionList& list);
const StoredOption* FindOption(const OptionList& list, std::string_view name);

}  // namespace gfx::detail
