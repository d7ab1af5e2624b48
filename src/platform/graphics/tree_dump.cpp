// A deterministic text dump of a segment tree.
#include "platform/graphics/tree_dump_internal.h"

#include "platform/graphics/attribute_values_internal.h"
#include "platform/graphics/segment_store_internal.h"

#include <cstdio>

namespace gfx {

using namespace detail;

namespace {

// Writes a segment and what lies below it as indented text, with a line for each attribute,
// geometry item and include. DumpTree finds the starting segment and hands one output string to
// DumpSegment, which appends the title, the segment's own attributes and its geometry, then walks
// the sub-items and calls itself for child segments. An include is only named by its target's path
// and not expanded, so the recursion follows ownership alone. The small helpers turn values into
// text; quoted text has its quotes and backslashes escaped.
std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The text brings its own leading space, so callers append it directly and get nothing extra when
// keys are off. The longest 32-bit value takes 13 characters plus the terminator, well within the
// buffer.
std::string KeyText(Key key, const DumpOptions& o) {
    if (!o.keys) return "";
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, " #%d", key);
    return buffer;
}

// These coordinates go through WriteFloat, while Vec3Text uses WriteNumber; dumps are compared as
// text, so keep the two apart.
std::string PointText(const Point& p) {
    return "(" + WriteFloat(p.x) + " " + WriteFloat(p.y) + " " + WriteFloat(p.z) + ")";
}

std::string Vec3Text(const Vec3& v) {
    return "(" + WriteNumber(v.x) + " " + WriteNumber(v.y) + " " + WriteNumber(v.z) + ")";
}

// Dereferences the stored values without testing them, so a kind may be passed only after
// Has(kind) was true for the same attributes, as DumpSegment does.
std::string AttributeText(const Attributes& a, AttributeKind kind) {
    switch (kind) {
        case AttributeKind::Visibility: return WriteVisibility(a.visibility);
        case AttributeKind::Color: return WriteColors(a.colors);
        case AttributeKind::ColorMap: {
            std::string out;
            for (const Rgb& c : *a.colorMap) {
                if (!out.empty()) out += " ";
                out += "(" + WriteNumber(c.r) + " " + WriteNumber(c.g) + " " + WriteNumber(c.b) + ")";
            }
            return out;
        }
        case AttributeKind::LinePattern: return Quoted(std::string(*a.linePattern));
        case AttributeKind::LineWeight: return WriteNumber(*a.lineWeight);
        case AttributeKind::EdgePattern: return Quoted(std::string(*a.edgePattern));
        case AttributeKind::EdgeWeight: return WriteNumber(*a.edgeWeight);
        case AttributeKind::FacePattern: return Quoted(std::string(*a.facePattern));
        case AttributeKind::MarkerSize: return WriteNumber(*a.markerSize);
        case AttributeKind::MarkerSymbol: return Quoted(std::string(*a.markerSymbol));
        case AttributeKind::TextAlignment: return Quoted(std::string(*a.textAlignment));
        case AttributeKind::TextFont: return WriteOptions(a.textFont);
        case AttributeKind::TextPath: return Vec3Text(*a.textPath);
        case AttributeKind::TextSpacing: return WriteNumber(*a.textSpacing);
        case AttributeKind::Window:
            return WriteNumber(a.window->left) + " " + WriteNumber(a.window->right) + " " +
                   WriteNumber(a.window->bottom) + " " + WriteNumber(a.window->top);
        case AttributeKind::WindowFrame: return *a.windowFrame ? "on" : "off";
        case AttributeKind::WindowPattern: return Quoted(std::string(*a.windowPattern));
        case AttributeKind::Camera: {
            const CameraSetting& c = *a.camera;
            // A camera given by volume is written by its limits alone; otherwise position, target,
            // up vector and field are written.
            if (c.byVolume) {
                return "volume " + c.projection + " " + WriteNumber(c.xmin) + " " + WriteNumber(c.xmax) + " " +
                       WriteNumber(c.ymin) + " " + WriteNumber(c.ymax);
            }
            return c.projection + " position " + Vec3Text(c.position) + " target " + Vec3Text(c.target) +
                   " up " + Vec3Text(c.up) + " field " + WriteNumber(c.width) + " " + WriteNumber(c.height);
        }
        case AttributeKind::ModellingMatrix: {
            std::string out;
            // The separator comes before each number except the first: a slash before elements 4,
            // 8 and 12, a space before the others, which gives four groups of four.
            for (int i = 0; i < 16; ++i) out += (i == 0 ? "" : (i % 4 == 0 ? " / " : " ")) + WriteFloat((*a.modelling)[i]);
            return out;
        }
        case AttributeKind::Handedness: return *a.rightHanded ? "right" : "left";
        case AttributeKind::Heuristics: return WriteOptions(a.heuristics);
        case AttributeKind::RenderingOptions: return WriteOptions(a.rendering);
        case AttributeKind::Selectability: return WriteSelectability(a.selectability);
        case AttributeKind::DriverOptions: return WriteOptions(a.driver);
        case AttributeKind::UserOptions: return WriteOptions(a.user);
        case AttributeKind::UserValue: return std::to_string(*a.userValue);
        case AttributeKind::MetafileOptions: return WriteOptions(a.metafile);
    }
    // Reached only by a value that matches none of the cases above.
    return "";
}

void DumpSegment(const Segment& s, int depth, const DumpOptions& o, std::string* out) {
    std::string indent(static_cast<size_t>(depth) * 2, ' ');
    // A segment without an owner is titled as the root whatever its name holds; "(nameless)" is
    // left unquoted, which tells it from a segment really called that.
    std::string title = s.owner == nullptr ? "\"/\"" : s.name.empty() ? "(nameless)" : Quoted(std::string(s.name));
    *out += indent + "segment " + title + KeyText(s.key, o) + "\n";
    std::string inner = indent + "  ";
    // Going by the enumeration and not by the order of setting keeps the dump deterministic.
    for (int i = 0; i < kAttributeKindCount; ++i) {
        auto kind = static_cast<AttributeKind>(i);
        if (!s.attrs.Has(kind)) continue;
        *out += inner + std::string(AttributeKindName(kind)) + ": " + AttributeText(s.attrs, kind) + "\n";
    }
    for (const auto& g : s.geometry) {
        // One geometry block can hold several items: a count of 3 with 2 points per item gives
        // three lines of two points, each with its own key.
        const size_t per = g->PointsPerItem();
        for (int32_t i = 0; i < g->count; ++i) {
            *out += inner + std::string(GeometryKindName(g->kind)) + KeyText(g->KeyOf(i), o);
            if (g->kind == GeometryKind::Text) *out += " " + Quoted(g->text);
            for (const Point* p = g->ItemPoints(i); p != g->ItemPoints(i) + per; ++p) *out += " " + PointText(*p);
            *out += "\n";
        }
    }
    // Children and includes share this list, so they appear interleaved just as it holds them.
    for (const SubItem& item : s.subitems) {
        if (item.child) {
            DumpSegment(*item.child, depth + 1, o, out);
            continue;
        }
        // The include stores a key and not a pointer, so its target is looked up afresh and may no
        // longer be found.
        const Segment* target = FindSegment(item.includeTarget);
        *out += inner + "include" + KeyText(item.includeKey, o) + " " +
                (target == nullptr ? std::string("(gone)") : Quoted(FullPathOf(target))) + "\n";
    }
}

}  // namespace

std::string DumpTree(std::string_view path, const DumpOptions& options) {
    // A blank path means the whole tree; the root is ensured first because it is dereferenced
    // below. Another path that finds nothing gives an empty dump.
    Segment* s = Trim(path).empty() ? (EnsureRoot(), Sys().root.get()) : LookUpPath(path);
    if (s == nullptr) return "";
    std::string out;
    // The depth starts at 0 even for a nested segment, so a subtree's indentation does not depend
    // on where it hangs.
    DumpSegment(*s, 0, options, &out);
    return out;
}

}  // namespace gfx
