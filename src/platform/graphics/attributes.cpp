// Attributes of segments: setting, reading back and unsetting.
#include "platform/graphics/attributes.h"

#include "platform/graphics/attribute_values_internal.h"
#include "platform/graphics/marker_table.h"
#include "platform/graphics/scene_state_internal.h"
#include "platform/graphics/segment_store_internal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace gfx {

using namespace detail;

namespace {

// Sets, shows and unsets the attributes stored on segments. A setter goes through OnOpen or
// OnPath, which find the segment, note the change for the views and run the setter's body under
// Guarded; the body checks its input before it writes, so a value refused here calls Fail and
// leaves the stored one alone. Option texts pass through memos kept per thread, so repeated texts
// are not parsed again. The plain Show functions read only what the segment itself has set, while
// the ShowNet functions build the chain of inherited states and answer from its last entry.
Segment* OpenTarget() {
    Segment* s = OpenOrRoot();
    if (s == nullptr) Fail("no segment is open");
    return s;
}

// Whether views see an attribute (see view_watch.h): those that place texts and windows do; the
// text attributes are seen too, but compared by value; the rest only say how things are drawn.
enum class Seen { Yes, ByValue, No };

// UnsetKind classifies a change by this table, while the setters pass their Seen value themselves.
// The two must agree for a kind, or setting and unsetting it would be noted differently. A new
// kind falls under No until it is listed here.
Seen SeenAs(AttributeKind kind) {
    switch (kind) {
        case AttributeKind::Window:
        case AttributeKind::Camera:
        case AttributeKind::ModellingMatrix:
        case AttributeKind::Handedness:
        case AttributeKind::DriverOptions:
            return Seen::Yes;
        case AttributeKind::TextAlignment:
        case AttributeKind::TextFont:
        case AttributeKind::TextPath:
        case AttributeKind::TextSpacing:
            return Seen::ByValue;
        default:
            return Seen::No;
    }
}

// Notes a change of an attribute of `s` as views see it. A text attribute counts only where the
// watch cannot compare it: on a segment with segments below it, which inherit it.
void NoteChangeOf(const Segment* s, Seen seen) {
    if (seen == Seen::No) return;
    // A subitem with a null child is not a segment and does not count. When there is no segment at
    // all, the test fails and the change is noted.
    if (seen == Seen::ByValue && s != nullptr &&
        std::none_of(s->subitems.begin(), s->subitems.end(), [](const SubItem& i) { return i.child != nullptr; })) {
        return;
    }
    NoteViewChange();
}

// Runs `body` on the open segment (nothing after a failed open).
template <class F>
void OnOpen(Seen seen, F&& body) {
    Segment* s = OpenTarget();
    // Noted before the body runs, so a value that the body then refuses counts as a change too.
    NoteChangeOf(s, seen);
    if (s != nullptr) Guarded([&] { body(*s); });
}
template <class F>
void OnOpen(F&& body) {
    // Without a Seen argument a change counts as seen by views; a setter that only alters how
    // things are drawn has to say Seen::No.
    OnOpen(Seen::Yes, body);
}

// Runs `body` on the segment of `path` (created when missing).
template <class F>
void OnPath(std::string_view path, Seen seen, F&& body) {
    Guarded([&] {
        // The path is resolved inside Guarded, because this step may create segments. The change
        // is noted right after, still ahead of the body.
        Segment* s = ResolvePath(path, true);
        NoteChangeOf(s, seen);
        if (s != nullptr) body(*s);
    });
}
template <class F>
void OnPath(std::string_view path, F&& body) {
    OnPath(path, Seen::Yes, body);
}

// Together with std::equal_to<> this lets the map be searched by a string_view, without building a
// std::string for each lookup.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// What option texts come to, kept by text: a chart sets a few dozen texts over and over (a
// font's size and name, "faces", "edges"), most often one of the last few again, which a
// comparison of the text finds before its hash is taken. At most 256 are kept.
template <class T>
class TextMemo {
public:
    // The value kept for the text; null when there is none.
    const T* Find(std::string_view text) {
        for (const Recent& r : recent_) {
            // A null value marks a slot not yet used. Its text is empty, so without this test an
            // empty search text would match it and end the search early.
            if (r.value != nullptr && r.text == text) return r.value;
        }
        auto found = known_.find(text);
        if (found == known_.end()) return nullptr;
        // Remembers the key stored in the map, not the caller's text, which may be gone by the
        // next call.
        Remember(found->first, &found->second);
        return &found->second;
    }
    const T* Keep(std::string_view text, T value) {
        // With 256 texts kept, the next new one empties the memo and starts over with itself
        // alone. Pointers given out earlier by Find or Keep are dead after that, so a caller must
        // use them up before anything more can be kept.
        if (known_.size() >= kLimit) {
            known_.clear();
            recent_ = {};
        }
        // emplace leaves an existing entry as it is, so Keep does not replace a value. The callers
        // here come to it only after Find has failed.
        auto kept = known_.emplace(std::string(text), std::move(value)).first;
        Remember(kept->first, &kept->second);
        return &kept->second;
    }

private:
    // A text found lately, viewing the key of its entry (which stays in place until the memo
    // is emptied, and `recent_` with it).
    struct Recent {
        std::string_view text;
        const T* value = nullptr;
    };
    void Remember(std::string_view text, const T* value) {
        // The four slots are filled in a ring, so the fifth text takes the place of the first. A
        // hit among the slots does not move the entry, so it is age since entering, not last use,
        // that decides what goes.
        recent_[next_] = {text, value};
        next_ = (next_ + 1) % recent_.size();
    }

    static constexpr size_t kLimit = 256;
    // An unordered_map keeps its elements in place when it grows, which is what allows the slots
    // and the callers to hold pointers to keys and values.
    std::unordered_map<std::string, T, TextHash, std::equal_to<>> known_;
    std::array<Recent, 4> recent_{};
    size_t next_ = 0;
};

// The items of an option text, kept whole; null (and an error) for a text that does not parse.
// The items of texts read before are handed out without a copy; a text that fails is read again
// (and fails again) each time.
using ParsedItems = std::shared_ptr<const std::vector<OptionItem>>;

ParsedItems Parse(std::string_view options) {
    // One memo per thread, so no lock is needed.
    thread_local TextMemo<ParsedItems> known;
    // Returns a copy of the shared pointer. The items therefore stay alive for the caller even if
    // the memo is emptied meanwhile.
    if (const ParsedItems* found = known.Find(options)) return *found;
    std::vector<OptionItem> items;
    std::string error;
    if (!ParseOptions(options, &items, &error)) {
        Fail(error);
        return nullptr;
    }
    return *known.Keep(options, std::make_shared<const std::vector<OptionItem>>(std::move(items)));
}

// What `read` makes of an option text, kept for the texts read before as Parse keeps their
// items: a chart sets the same few colour, visibility and font texts on hundreds of segments.
// A text that `read` refuses (it has reported why) is read again, and refused again, each time.
template <class T, class Read>
const T* Remembered(std::string_view options, Read&& read) {
    // Each call site passes its own lambda type and so gets its own memo; two readers with the
    // same T do not mix their results. `read` must depend on the text alone, since its result is
    // used again for every later segment.
    thread_local TextMemo<T> known;
    if (const T* found = known.Find(options)) return found;
    // A plain T such as the uint32_t of KindMask starts without a value, so `read` has to set it
    // in full before it returns true.
    T value;
    if (!read(&value)) return nullptr;
    // The pointer leads into the memo and lasts until a later Keep empties it; callers use it at
    // once and do not store it.
    return known.Keep(options, std::move(value));
}

bool Finite(double v) { return std::isfinite(v); }

// ---- visibility and selectability

bool ParseVisibility(std::string_view options, std::array<std::optional<bool>, kDrawClassCount>* settings) {
    const ParsedItems items = Parse(options);
    if (!items) return false;
    for (const OptionItem& item : *items) {
        uint32_t mask = 0;
        if (!DrawClassesOf(item.name, &mask)) {
            Fail("unknown visibility kind \"" + item.rawName + "\"");
            return false;
        }
        bool on = !item.negated;
        if (item.hasValue && !ParseOnOff(item.value, &on)) {
            Fail("visibility is \"on\" or \"off\", not \"" + item.value + "\"");
            return false;
        }
        // Items apply in their order and a later one wins: "everything=off,faces=on" first sets
        // each class to off, then turns faces on again.
        for (int i = 0; i < kDrawClassCount; ++i) {
            if (mask & (1u << i)) (*settings)[i] = on;
        }
    }
    return true;
}

// The visibility a text sets, class by class (none where it says nothing).
using VisibilitySettings = std::array<std::optional<bool>, kDrawClassCount>;

void SetVisibilityOn(Segment& s, std::string_view options) {
    const VisibilitySettings* settings =
        Remembered<VisibilitySettings>(options, [&](VisibilitySettings* out) { return ParseVisibility(options, out); });
    if (settings == nullptr) return;
    // Classes that the text does not name keep the setting they had on the segment.
    for (int i = 0; i < kDrawClassCount; ++i)
        if ((*settings)[i]) s.attrs.visibility[i] = (*settings)[i];
}

std::string NetVisibility(const Segment* s) {
    if (s == nullptr) return "";
    std::vector<EffectiveState> chain;
    StateChain(s, DeviceOf(s), &chain);
    std::array<std::optional<bool>, kDrawClassCount> all;
    // The last state of the chain is that of `s` itself. Every class gets a value here, so the
    // text lists them all, unlike ShowVisibility, which lists only what is set locally.
    for (int i = 0; i < kDrawClassCount; ++i) all[i] = chain.back().visible[i];
    return WriteVisibility(all);
}

bool SelectabilityValue(const OptionItem& item, std::string* value) {
    // A negated item is "off" whatever value it carries.
    if (item.negated) {
        *value = "off";
        return true;
    }
    if (!item.hasValue) {
        *value = "on";
        return true;
    }
    std::string v = NormalizeName(item.Text());
    if (v == "on" || v == "off") {
        *value = v;
        return true;
    }
    // Needed because the loop below would let an empty value through.
    if (v.empty()) return false;
    // Any mixture of the four signs passes, in any order and with repeats; one other character
    // refuses the whole value.
    for (char c : v) {
        if (c != 'v' && c != '^' && c != '*' && c != '!') return false;
    }
    *value = v;
    return true;
}

void SetSelectabilityOn(Segment& s, std::string_view options) {
    const ParsedItems items = Parse(options);
    if (!items) return;
    // Works on a copy, so an unknown kind or value further on leaves the segment as it was. In
    // "faces=v,edges=x" the "x" is refused, and faces keep their old setting too.
    auto settings = s.attrs.selectability;
    for (const OptionItem& item : *items) {
        uint32_t mask = 0;
        std::string value;
        if (!DrawClassesOf(item.name, &mask)) {
            Fail("unknown selectability kind \"" + item.rawName + "\"");
            return;
        }
        if (!SelectabilityValue(item, &value)) {
            Fail("unknown selectability \"" + item.value + "\"");
            return;
        }
        for (int i = 0; i < kDrawClassCount; ++i) {
            if (mask & (1u << i)) settings[i] = std::string(value);
        }
    }
    s.attrs.selectability = std::move(settings);
}

// ---- colours

// The colours a text sets, in its order: the colour targets of each and the colour.
using ColorAssignments = std::vector<std::pair<uint32_t, ColorValue>>;

bool ReadColors(std::string_view options, ColorAssignments* out) {
    const ParsedItems items = Parse(options);
    if (!items) return false;
    // Gathers the targets of kind names that stand without a colour until a colour follows. In
    // "faces,edges=red" the faces wait here, then get red together with the edges.
    uint32_t pending = 0;
    for (const OptionItem& item : *items) {
        uint32_t mask = 0;
        ColorValue value;
        if (!item.hasValue) {
            // An item without a value is tried as a kind first and as a colour only if that fails.
            if (ColorTargetsOf(item.name, &mask)) {
                pending |= mask;
                continue;
            }
            if (!ParseColorValue(item.rawName, &value)) {
                Fail("unknown colour \"" + item.rawName + "\"");
                return false;
            }
            // A colour on its own goes to all the geometry classes, and to the waiting kinds
            // besides: "window contrast,red" colours the window contrast and the geometry red.
            DrawClassesOf("geometry", &mask);
            out->emplace_back(mask | pending, std::move(value));
            pending = 0;
            continue;
        }
        if (!ColorTargetsOf(item.name, &mask)) {
            Fail("unknown colour kind \"" + item.rawName + "\"");
            return false;
        }
        if (!ParseColorValue(item.value, &value)) {
            Fail("unknown colour \"" + item.value + "\"");
            return false;
        }
        out->emplace_back(mask | pending, std::move(value));
        pending = 0;
    }
    // Kinds still waiting at the end have no colour to take, so a text such as "red,faces" is
    // refused as a whole, its red included.
    if (pending != 0) {
        Fail("a colour kind without a colour in \"" + std::string(options) + "\"");
        return false;
    }
    return true;
}

void SetColorOn(Segment& s, std::string_view options) {
    const ColorAssignments* colors =
        Remembered<ColorAssignments>(options, [&](ColorAssignments* out) { return ReadColors(options, out); });
    if (colors == nullptr) return;
    // Applied in the order of the text, so later assignments win: "red,faces=blue" makes the
    // geometry red and then the faces blue.
    for (const auto& [mask, value] : *colors)
        for (int i = 0; i < kColorTargetCount; ++i)
            if (mask & (1u << i)) s.attrs.colors[i] = value;
}

// Declared ahead because KindMask wraps it in the memo.
bool ReadKindMask(std::string_view kinds, uint32_t* mask);

// The colour targets of a list of kind names, kept for the few lists a chart sets its colours
// by, over and over; a list that fails is read again (and fails again) each time.
bool KindMask(std::string_view kinds, uint32_t* mask) {
    const uint32_t* known = Remembered<uint32_t>(kinds, [&](uint32_t* out) { return ReadKindMask(kinds, out); });
    // On failure the caller's mask is left alone; the error has been reported by then.
    if (known != nullptr) *mask = *known;
    return known != nullptr;
}

bool ReadKindMask(std::string_view kinds, uint32_t* mask) {
    const ParsedItems items = Parse(kinds);
    if (!items) return false;
    *mask = 0;
    for (const OptionItem& item : *items) {
        uint32_t m = 0;
        // Only names are allowed here, since the colour comes as a separate argument: "faces=red"
        // is refused, "faces,edges" is not.
        if (item.hasValue || !ColorTargetsOf(item.name, &m)) {
            Fail("unknown colour kind \"" + item.rawName + "\"");
            return false;
        }
        *mask |= m;
    }
    // A list without items passes the loop with no bit set. It counts as an error, so that a call
    // without any target does not pass unnoticed.
    if (*mask == 0) Fail("no colour kind in \"" + std::string(kinds) + "\"");
    return *mask != 0;
}

// Stores the value as it comes, so the caller must have checked it and filled in its `written`
// text.
void SetColorValueOn(Segment& s, std::string_view kinds, const ColorValue& value) {
    uint32_t mask = 0;
    if (!KindMask(kinds, &mask)) return;
    for (int i = 0; i < kColorTargetCount; ++i) {
        if (mask & (1u << i)) s.attrs.colors[i] = value;
    }
}

void SetColorIndexOn(Segment& s, std::string_view kinds, double index) {
    if (!Finite(index) || index < 0) {
        Fail("a colour index is 0 or more");
        return;
    }
    // The colour of a whole index below 256 (all a chart uses), made once.
    thread_local std::array<std::optional<ColorValue>, 256> whole;
    // The range test stands first because converting a double too large for int is undefined. The
    // sign test keeps out -0.0, which passes the check for negative numbers above and equals 0.
    // Index 7 uses slot 7, while 2.5 and 300 are made afresh in `made`.
    const bool small = index < whole.size() && index == static_cast<int>(index) && !std::signbit(index);
    std::optional<ColorValue> made;
    // A reference, so that filling `value` below also fills the slot for the next call with that
    // index.
    std::optional<ColorValue>& value = small ? whole[static_cast<size_t>(index)] : made;
    if (!value) {
        value.emplace();
        value->byIndex = true;
        value->index = index;
        value->written = std::string("index " + WriteNumber(index));
    }
    SetColorValueOn(s, kinds, *value);
}

bool SingleTarget(std::string_view kind, ColorTarget* target) {
    uint32_t mask = 0;
    if (!ColorTargetsOf(kind, &mask) || mask == 0) {
        Fail("unknown colour kind \"" + std::string(kind) + "\"");
        return false;
    }
    // A name that covers several targets, such as "polygons" or "geometry", is answered by its
    // lowest position only.
    for (int i = 0; i < kColorTargetCount; ++i) {
        if (mask & (1u << i)) {
            *target = static_cast<ColorTarget>(i);
            return true;
        }
    }
    return false;
}

void SetColorMapOn(Segment& s, const std::vector<Rgb>& colors) {
    if (colors.empty()) {
        Fail("an empty colour map");
        return;
    }
    for (const Rgb& c : colors) {
        // Written as a negated "inside" test so that NaN, which fails every comparison, is refused
        // as well.
        if (!(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1)) {
            Fail("colour-map components lie between 0 and 1");
            return;
        }
    }
    // Replaces the whole map; a shorter map does not keep the tail of the one before.
    s.attrs.colorMap = std::vector<Rgb>(colors.begin(), colors.end());
}

// ---- small helpers for plain values

template <class T>
bool ShowValue(const std::optional<T> Attributes::*field, T* out) {
    Segment* s = OpenTarget();
    // Tests whether the attribute is set, not what it holds: a bool set to false still gives true
    // here. When nothing is set, `out` stays untouched, so callers that need a definite result
    // clear it themselves.
    if (s == nullptr || !(s->attrs.*field)) return false;
    *out = *(s->attrs.*field);
    return true;
}

bool ShowText(const std::optional<std::string> Attributes::*field, std::string* out) {
    // Cleared first, so a caller that ignores the result finds an empty text rather than an old
    // one.
    out->clear();
    Segment* s = OpenTarget();
    if (s == nullptr || !(s->attrs.*field)) return false;
    *out = *(s->attrs.*field);
    return true;
}

void UnsetKind(AttributeKind kind) {
    OnOpen(SeenAs(kind), [&](Segment& s) { s.attrs.Unset(kind); });
}

void MergeInto(OptionList Attributes::*list, std::string_view options) {
    // Of the option lists only the driver options matter to views, in keeping with SeenAs.
    OnOpen(list == &Attributes::driver ? Seen::Yes : Seen::No, [&](Segment& s) {
        if (const ParsedItems items = Parse(options)) MergeOptions(&(s.attrs.*list), *items);
    });
}

std::string ShowList(OptionList Attributes::*list) {
    Segment* s = OpenTarget();
    return s == nullptr ? std::string() : WriteOptions(s->attrs.*list);
}

// The state in effect at the open segment.
template <class F>
auto WithNetState(F&& body) {
    // The chain lives only during this call. `body` must therefore not hand out pointers or
    // references into a state; the deduced return type makes a copy even when `body` returns a
    // reference.
    std::vector<EffectiveState> chain;
    Segment* s = OpenOrRoot();
    StateChain(s, DeviceOf(s), &chain);
    return body(chain.back());
}

CameraSpec SpecOf(const CameraSetting& c) {
    CameraSpec camera;
    camera.projection = c.projection;
    // A camera set by position already holds all the fields. One set by volume holds only its
    // limits, and the rest is worked out below.
    if (!c.byVolume) {
        camera.position = c.position;
        camera.target = c.target;
        camera.up = c.up;
        camera.width = c.width;
        camera.height = c.height;
        return camera;
    }
    // Looks along +z at the middle of the volume from 2.5 times its longer side away. Limits 0..10
    // in x and 0..4 in y give target (5, 2, 0), position (5, 2, -25), width 10 and height 4.
    double cx = (c.xmin + c.xmax) / 2, cy = (c.ymin + c.ymax) / 2;
    camera.position = {cx, cy, -2.5 * std::max(c.xmax - c.xmin, c.ymax - c.ymin)};
    camera.target = {cx, cy, 0};
    camera.up = {0, 1, 0};
    camera.width = c.xmax - c.xmin;
    camera.height = c.ymax - c.ymin;
    return camera;
}

// Compares exactly, so callers normalize the name first and store the normalized form.
bool KnownProjection(const std::string& p) { return p == "stretched" || p == "orthographic" || p == "perspective"; }

void AppendMatrix(const Matrix4& m) {
    OnOpen([&](Segment& s) {
        // The matrix already set is the first factor and the new one the second. Matrix products
        // depend on their order, so the factors cannot be swapped. With nothing set, the new
        // matrix is stored as it is.
        s.attrs.modelling = s.attrs.modelling ? ComputeMatrixProduct(*s.attrs.modelling, m) : m;
    });
}

}  // namespace

// ---- visibility

void SetVisibility(std::string_view options) {
    OnOpen(Seen::No, [&](Segment& s) { SetVisibilityOn(s, options); });
}
void SetVisibilityOf(std::string_view path, std::string_view options) {
    OnPath(path, Seen::No, [&](Segment& s) { SetVisibilityOn(s, options); });
}
std::string ShowVisibility() {
    Segment* s = OpenTarget();
    return s == nullptr ? std::string() : WriteVisibility(s->attrs.visibility);
}
std::string ShowVisibilityOf(std::string_view path) {
    // Asks for the segment without creating it, unlike the setters by path; a path that does not
    // resolve gives an empty text.
    Segment* s = ResolvePath(path, false);
    return s == nullptr ? std::string() : WriteVisibility(s->attrs.visibility);
}
std::string ShowNetVisibility() { return NetVisibility(OpenTarget()); }
std::string ShowNetVisibilityOf(std::string_view path) { return NetVisibility(ResolvePath(path, false)); }
void UnsetVisibility() { UnsetKind(AttributeKind::Visibility); }

// ---- colour

void SetColor(std::string_view options) {
    OnOpen(Seen::No, [&](Segment& s) { SetColorOn(s, options); });
}
void SetColorByIndex(std::string_view kinds, double index) {
    OnOpen(Seen::No, [&](Segment& s) { SetColorIndexOn(s, kinds, index); });
}
void SetColorByIndexOf(std::string_view path, std::string_view kinds, double index) {
    OnPath(path, Seen::No, [&](Segment& s) { SetColorIndexOn(s, kinds, index); });
}
void SetColorByValue(std::string_view kinds, const Rgb& rgb) {
    OnOpen(Seen::No, [&](Segment& s) {
        // The negated form refuses NaN too, as in SetColorMapOn.
        if (!(rgb.r >= 0 && rgb.r <= 1 && rgb.g >= 0 && rgb.g <= 1 && rgb.b >= 0 && rgb.b <= 1)) {
            Fail("colour components lie between 0 and 1");
            return;
        }
        ColorValue value;
        value.rgb = rgb;
        // Built in the same form ParseColorValue gives, so ShowColor writes both kinds of colour
        // alike.
        value.written = std::string("R=" + WriteNumber(rgb.r) + " G=" + WriteNumber(rgb.g) + " B=" + WriteNumber(rgb.b));
        SetColorValueOn(s, kinds, value);
    });
}
std::string ShowColor() {
    Segment* s = OpenTarget();
    return s == nullptr ? std::string() : WriteColors(s->attrs.colors);
}
void UnsetColor() { UnsetKind(AttributeKind::Color); }

bool ShowNetColorIndex(std::string_view kind, int32_t* index) {
    *index = -1;
    ColorTarget target;
    if (!SingleTarget(kind, &target)) return false;
    return WithNetState([&](const EffectiveState& s) {
        const ColorValue* c = s.colors[static_cast<int>(target)];
        // An index may have a fraction, and the answer is the entry below it: 2.7 gives 2.
        if (c != nullptr && c->byIndex) {
            *index = static_cast<int32_t>(std::floor(c->index));
            return true;
        }
        Rgb rgb = ColorOf(s, target);
        std::vector<Rgb> storage;
        const std::vector<Rgb>& map = ColorMapOf(s, &storage);
        // A colour not set by index is looked up in the map by exact equality, and the first match
        // wins. Against the default map (1, 0, 0) gives 2, and white gives 0 although it also
        // stands at 8. A colour that differs in the last digit is not found, and the index stays
        // -1.
        for (size_t i = 0; i < map.size(); ++i) {
            if (map[i].r == rgb.r && map[i].g == rgb.g && map[i].b == rgb.b) {
                *index = static_cast<int32_t>(i);
                return true;
            }
        }
        return false;
    });
}

bool ShowNetColor(std::string_view kind, Rgb* rgb) {
    ColorTarget target;
    // A kind that is not known leaves *rgb as it was.
    if (!SingleTarget(kind, &target)) return false;
    *rgb = WithNetState([&](const EffectiveState& s) { return ColorOf(s, target); });
    return true;
}

// ---- colour map

void SetColorMap(const std::vector<Rgb>& colors) {
    OnOpen(Seen::No, [&](Segment& s) { SetColorMapOn(s, colors); });
}
void SetColorMapOf(std::string_view path, const std::vector<Rgb>& colors) {
    OnPath(path, Seen::No, [&](Segment& s) { SetColorMapOn(s, colors); });
}
void SetColorMapByValue(int32_t count, const float* rgbTriples) {
    // Checked here because the loop below reads through the pointer; the range of the components
    // is checked later, in SetColorMapOn.
    if (count <= 0 || rgbTriples == nullptr) {
        Fail("an empty colour map");
        return;
    }
    std::vector<Rgb> colors;
    for (int32_t i = 0; i < count; ++i) {
        // Three floats per colour, so the array must hold 3 * count of them; entry 1 is read from
        // positions 3, 4 and 5.
        colors.push_back({rgbTriples[i * 3], rgbTriples[i * 3 + 1], rgbTriples[i * 3 + 2]});
    }
    SetColorMap(colors);
}
bool ShowColorMap(std::vector<Rgb>* colors) {
    colors->clear();
    Segment* s = OpenTarget();
    if (s == nullptr || !s->attrs.colorMap) return false;
    colors->assign(s->attrs.colorMap->begin(), s->attrs.colorMap->end());
    return true;
}
bool ShowColorMapOf(std::string_view path, std::vector<Rgb>* colors) {
    colors->clear();
    Segment* s = ResolvePath(path, false);
    if (s == nullptr || !s->attrs.colorMap) return false;
    colors->assign(s->attrs.colorMap->begin(), s->attrs.colorMap->end());
    return true;
}
std::vector<Rgb> ShowNetColorMap() {
    return WithNetState([](const EffectiveState& s) {
        // `storage` ends with the lambda, so the map is returned by value and not as a reference
        // that might lead into it.
        std::vector<Rgb> storage;
        return ColorMapOf(s, &storage);
    });
}
void UnsetColorMap() { UnsetKind(AttributeKind::ColorMap); }

// ---- lines, edges, faces

void SetLinePattern(std::string_view pattern) {
    OnOpen(Seen::No, [&](Segment& s) {
        // Parsed only to check the text. What is stored is the text itself, so ShowLinePattern
        // gives back the spelling the caller used.
        LinePattern p;
        if (!LinePatternOf(pattern, &p)) return Fail("unknown line pattern \"" + std::string(pattern) + "\"");
        s.attrs.linePattern = std::string(pattern);
    });
}
void SetEdgePattern(std::string_view pattern) {
    OnOpen(Seen::No, [&](Segment& s) {
        LinePattern p;
        if (!LinePatternOf(pattern, &p)) return Fail("unknown edge pattern \"" + std::string(pattern) + "\"");
        s.attrs.edgePattern = std::string(pattern);
    });
}
void SetFacePattern(std::string_view pattern) {
    OnOpen(Seen::No, [&](Segment& s) {
        FacePattern p;
        if (!FacePatternOf(pattern, &p)) return Fail("unknown face pattern \"" + std::string(pattern) + "\"");
        // Can be trimmed, since FacePatternOf compares the trimmed text anyway; line and edge
        // patterns are stored just as given.
        s.attrs.facePattern = std::string(Trim(pattern));
    });
}
void SetLineWeight(double weight) {
    OnOpen(Seen::No, [&](Segment& s) {
        // Finite has to be asked as well, because NaN <= 0 is false and NaN would pass the second
        // test alone.
        if (!Finite(weight) || weight <= 0) return Fail("a line weight is above 0");
        s.attrs.lineWeight = weight;
    });
}
void SetEdgeWeight(double weight) {
    OnOpen(Seen::No, [&](Segment& s) {
        if (!Finite(weight) || weight <= 0) return Fail("an edge weight is above 0");
        s.attrs.edgeWeight = weight;
    });
}
bool ShowLinePattern(std::string* pattern) { return ShowText(&Attributes::linePattern, pattern); }
bool ShowEdgePattern(std::string* pattern) { return ShowText(&Attributes::edgePattern, pattern); }
bool ShowFacePattern(std::string* pattern) { return ShowText(&Attributes::facePattern, pattern); }
bool ShowLineWeight(double* weight) { return ShowValue(&Attributes::lineWeight, weight); }
bool ShowEdgeWeight(double* weight) { return ShowValue(&Attributes::edgeWeight, weight); }
void UnsetLinePattern() { UnsetKind(AttributeKind::LinePattern); }
void UnsetEdgePattern() { UnsetKind(AttributeKind::EdgePattern); }
void UnsetFacePattern() { UnsetKind(AttributeKind::FacePattern); }
void UnsetLineWeight() { UnsetKind(AttributeKind::LineWeight); }
void UnsetEdgeWeight() { UnsetKind(AttributeKind::EdgeWeight); }

// ---- markers

void SetMarkerSize(double size) {
    OnOpen(Seen::No, [&](Segment& s) {
        // Zero is allowed for markers, unlike the weights of lines and edges.
        if (!Finite(size) || size < 0) return Fail("a marker size is 0 or more");
        s.attrs.markerSize = size;
    });
}
void SetMarkerSymbol(std::string_view symbol) {
    OnOpen(Seen::No, [&](Segment& s) {
        // A negative code stands for an unknown symbol; the code is dropped and the text is
        // stored.
        if (MarkerSymbolCode(symbol) < 0) return Fail("unknown marker symbol \"" + std::string(symbol) + "\"");
        s.attrs.markerSymbol = std::string(symbol);
    });
}
bool ShowMarkerSize(double* size) { return ShowValue(&Attributes::markerSize, size); }
bool ShowMarkerSymbol(std::string* symbol) { return ShowText(&Attributes::markerSymbol, symbol); }
double ShowNetMarkerSize() {
    return WithNetState([](const EffectiveState& s) { return s.markerSize; });
}
std::string ShowNetMarkerSymbol() {
    return WithNetState([](const EffectiveState& s) {
        // Where no symbol is in effect the answer is "(*)", so a caller always gets a symbol text.
        return s.markerSymbol == nullptr ? std::string("(*)") : *s.markerSymbol;
    });
}
void UnsetMarkerSize() { UnsetKind(AttributeKind::MarkerSize); }
void UnsetMarkerSymbol() { UnsetKind(AttributeKind::MarkerSymbol); }

// ---- text

void SetTextAlignment(std::string_view alignment) {
    OnOpen(Seen::ByValue, [&](Segment& s) {
        // The two directions serve only as the check; the alignment is kept as trimmed text.
        int h = 0, v = 0;
        if (!ParseAlignment(alignment, &h, &v)) {
            return Fail("unknown text alignment \"" + std::string(alignment) + "\"");
        }
        s.attrs.textAlignment = std::string(Trim(alignment));
    });
}
void SetTextFont(std::string_view options) {
    OnOpen(Seen::ByValue, [&](Segment& s) {
        // The items of a font text whose size reads, as they are stored.
        const OptionList* font = Remembered<OptionList>(options, [&](OptionList* out) {
            const ParsedItems items = Parse(options);
            if (!items) return false;
            for (const OptionItem& item : *items) {
                double amount = 0;
                std::string unit;
                // Only the size is checked here: "size" without a value or with one such as "0 pt"
                // refuses the whole text. Items with other names pass as they are.
                if (item.name == "size" && (!item.hasValue || !ParseTextSize(item.value, &amount, &unit))) {
                    Fail("unknown text size \"" + item.value + "\"");
                    return false;
                }
            }
            // Merges into an empty list, which turns the parsed items into their stored form once;
            // the memo then serves that form for each further segment.
            MergeOptions(out, *items);
            return true;
        });
        // Merged into the segment's own list rather than put in its place, so a text that gives
        // only a size does not wipe out the other font items.
        if (font != nullptr) MergeStoredOptions(&s.attrs.textFont, *font);
    });
}
void SetTextPath(double x, double y, double z) {
    OnOpen(Seen::ByValue, [&](Segment& s) {
        // The path is a direction, so any length will do except zero; it is stored as given and
        // not brought to length 1.
        if (!Finite(x) || !Finite(y) || !Finite(z) || (x == 0 && y == 0 && z == 0)) {
            return Fail("a text path needs a direction");
        }
        s.attrs.textPath = Vec3{x, y, z};
    });
}
void SetTextSpacing(double spacing) {
    OnOpen(Seen::ByValue, [&](Segment& s) {
        if (!Finite(spacing) || spacing <= 0) return Fail("a text spacing is above 0");
        s.attrs.textSpacing = spacing;
    });
}
bool ShowTextAlignment(std::string* alignment) { return ShowText(&Attributes::textAlignment, alignment); }
std::string ShowTextFont() { return ShowList(&Attributes::textFont); }
bool ShowTextPath(Vec3* path) { return ShowValue(&Attributes::textPath, path); }
bool ShowTextSpacing(double* spacing) { return ShowValue(&Attributes::textSpacing, spacing); }
std::string ShowNetTextAlignment() {
    return WithNetState([](const EffectiveState& s) {
        // "**" is the text that ParseAlignment reads as centred in both directions.
        return s.textAlignment == nullptr ? std::string("**") : *s.textAlignment;
    });
}
std::string ShowNetTextFont() {
    // Inherited items first, each replaced by a nearer setting of the same name.
    return WithNetState([](const EffectiveState& s) {
        OptionList merged;
        std::vector<const EffectiveState*> chain;
        // Collects the states from the nearest outwards; the loop below runs backwards over them,
        // so that the outermost comes first and nearer ones can overrule it.
        for (const EffectiveState* at = &s; at != nullptr; at = at->parent) chain.push_back(at);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // A state need not belong to a segment, and one without has no font items to add.
            if ((*it)->segment == nullptr) continue;
            for (const StoredOption& o : (*it)->segment->attrs.textFont) {
                // A nearer value takes the place of the inherited one in the list. With size and
                // name set outside and only size set again inside, the result holds the outer name
                // and the inner size, in the outer order.
                auto same = std::find_if(merged.begin(), merged.end(),
                                         [&](const StoredOption& m) { return m.name == o.name; });
                if (same != merged.end()) {
                    *same = o;
                } else {
                    merged.push_back(o);
                }
            }
        }
        return WriteOptions(merged);
    });
}
Vec3 ShowNetTextPath() {
    return WithNetState([](const EffectiveState& s) { return s.textPath; });
}
void UnsetTextAlignment() { UnsetKind(AttributeKind::TextAlignment); }
void UnsetTextFont() { UnsetKind(AttributeKind::TextFont); }
void UnsetTextPath() { UnsetKind(AttributeKind::TextPath); }
void UnsetTextSpacing() { UnsetKind(AttributeKind::TextSpacing); }

// ---- windows

namespace {
void SetWindowOn(Segment& s, double left, double right, double bottom, double top) {
    // Equal edges are refused as well as swapped ones, so a stored window has a width and a height
    // above zero. The Finite tests are needed because NaN makes both comparisons false.
    if (!Finite(left) || !Finite(right) || !Finite(bottom) || !Finite(top) || left >= right || bottom >= top) {
        Fail("a window needs left < right and bottom < top");
        return;
    }
    s.attrs.window = WindowRect{left, right, bottom, top};
}
}  // namespace

void SetWindow(double left, double right, double bottom, double top) {
    OnOpen([&](Segment& s) { SetWindowOn(s, left, right, bottom, top); });
}
void SetWindowOf(std::string_view path, double left, double right, double bottom, double top) {
    OnPath(path, [&](Segment& s) { SetWindowOn(s, left, right, bottom, top); });
}
bool ShowWindow(double* left, double* right, double* bottom, double* top) {
    WindowRect w;
    if (!ShowValue(&Attributes::window, &w)) return false;
    *left = w.left;
    *right = w.right;
    *bottom = w.bottom;
    *top = w.top;
    return true;
}
void UnsetWindow() { UnsetKind(AttributeKind::Window); }
void SetWindowFrame(std::string_view onOff) {
    OnOpen(Seen::No, [&](Segment& s) {
        bool on = false;
        if (!ParseOnOff(onOff, &on)) return Fail("a window frame is \"on\" or \"off\"");
        s.attrs.windowFrame = on;
    });
}
bool ShowWindowFrame(std::string* onOff) {
    bool on = false;
    // False here means that no frame setting exists; a frame set to "off" gives true and the text
    // "off".
    if (!ShowValue(&Attributes::windowFrame, &on)) {
        onOff->clear();
        return false;
    }
    *onOff = on ? "on" : "off";
    return true;
}
void UnsetWindowFrame() { UnsetKind(AttributeKind::WindowFrame); }
void SetWindowPattern(std::string_view pattern) {
    OnOpen(Seen::No, [&](Segment& s) {
        FacePattern p;
        // "clear" is tested on its own because FacePatternOf does not accept it.
        if (!EqualsNoCase(Trim(pattern), "clear") && !FacePatternOf(pattern, &p)) {
            return Fail("unknown window pattern \"" + std::string(pattern) + "\"");
        }
        s.attrs.windowPattern = std::string(Trim(pattern));
    });
}
bool ShowWindowPattern(std::string* pattern) { return ShowText(&Attributes::windowPattern, pattern); }
void UnsetWindowPattern() { UnsetKind(AttributeKind::WindowPattern); }

// ---- cameras

void SetCameraByVolume(std::string_view projection, double xmin, double xmax, double ymin, double ymax) {
    OnOpen([&](Segment& s) {
        std::string p = NormalizeName(projection);
        if (!KnownProjection(p)) return Fail("unknown projection \"" + std::string(projection) + "\"");
        // As with windows, empty and reversed ranges are refused; a width of zero would leave
        // SpecOf with a camera without a field.
        if (!Finite(xmin) || !Finite(xmax) || !Finite(ymin) || !Finite(ymax) || xmin >= xmax || ymin >= ymax) {
            return Fail("a camera volume needs xmin < xmax and ymin < ymax");
        }
        CameraSetting c;
        // Tells SpecOf and ShowNetCameraVolume to work from the four limits; the position, target
        // and field of this setting are not filled in.
        c.byVolume = true;
        c.projection = std::string(p);
        c.xmin = xmin;
        c.xmax = xmax;
        c.ymin = ymin;
        c.ymax = ymax;
        s.attrs.camera = c;
    });
}
void SetCamera(const CameraSpec& camera) {
    OnOpen([&](Segment& s) {
        std::string p = NormalizeName(camera.projection);
        if (!KnownProjection(p)) return Fail("unknown projection \"" + camera.projection + "\"");
        // The direction of view. Position and target are not tested one by one: infinity or NaN in
        // either shows up in this difference.
        Vec3 d{camera.target.x - camera.position.x, camera.target.y - camera.position.y,
               camera.target.z - camera.position.z};
        // The cross product of the view direction and the up vector, zero when the two are
        // parallel or up is zero. With d = (0, 0, 5), up = (0, 1, 0) gives (-5, 0, 0) and passes,
        // while up = (0, 0, 1) gives zero and is refused.
        Vec3 c{d.y * camera.up.z - d.z * camera.up.y, d.z * camera.up.x - d.x * camera.up.z,
               d.x * camera.up.y - d.y * camera.up.x};
        bool finite = Finite(d.x) && Finite(d.y) && Finite(d.z) && Finite(camera.width) && Finite(camera.height);
        if (!finite || (d.x == 0 && d.y == 0 && d.z == 0) || (c.x == 0 && c.y == 0 && c.z == 0) ||
            camera.width <= 0 || camera.height <= 0) {
            return Fail("a camera needs a position apart from its target, an up vector across the view and a field");
        }
        CameraSetting setting;
        setting.projection = std::string(p);
        setting.position = camera.position;
        setting.target = camera.target;
        setting.up = camera.up;
        setting.width = camera.width;
        setting.height = camera.height;
        s.attrs.camera = setting;
    });
}
bool ShowCamera(CameraSpec* camera) {
    Segment* s = OpenTarget();
    if (s == nullptr || !s->attrs.camera) return false;
    *camera = SpecOf(*s->attrs.camera);
    return true;
}
CameraSpec ShowNetCamera() {
    return WithNetState([](const EffectiveState& s) { return SpecOf(CameraOf(s)); });
}
void ShowNetCameraVolume(std::string* projection, double* xmin, double* xmax, double* ymin, double* ymax) {
    WithNetState([&](const EffectiveState& s) {
        const CameraSetting& c = CameraOf(s);
        *projection = c.projection;
        // Limits given by volume come back unchanged. For a camera set by position they are laid
        // around the target, half the field to each side: target x 5 and width 10 give 0 to 10.
        if (c.byVolume) {
            *xmin = c.xmin;
            *xmax = c.xmax;
            *ymin = c.ymin;
            *ymax = c.ymax;
        } else {
            *xmin = c.target.x - c.width / 2;
            *xmax = c.target.x + c.width / 2;
            *ymin = c.target.y - c.height / 2;
            *ymax = c.target.y + c.height / 2;
        }
        return 0;
    });
}
bool ShowNetCameraField(double* width, double* height) {
    return WithNetState([&](const EffectiveState& s) {
        const CameraSpec c = SpecOf(CameraOf(s));
        double w = c.width, h = c.height;
        // The sides of the window in effect; only their ratio is used, so their unit does not
        // matter.
        const double ww = s.window.right - s.window.left, wh = s.window.bottom - s.window.top;
        *width = 0;
        *height = 0;
        // Guards the divisions below. The results have been set to 0 by then, so a false answer
        // comes with a zero field.
        if (ww <= 0 || wh <= 0) return false;
        if (c.projection != "stretched" && h > 0) {
            const double aspect = ww / wh;
            // The field is widened on one side until it has the window's shape, and is not cut on
            // the other. In a window twice as wide as high, a field of 10 x 10 becomes 20 x 10,
            // and one of 40 x 10 becomes 40 x 20. A stretched projection skips this and keeps the
            // field as set.
            if (w / h < aspect) {
                w = h * aspect;
            } else {
                h = w / aspect;
            }
        }
        *width = w;
        *height = h;
        return true;
    });
}
void UnsetCamera() { UnsetKind(AttributeKind::Camera); }
void SetHandedness(std::string_view handedness) {
    OnOpen([&](Segment& s) {
        std::string h = NormalizeName(handedness);
        if (h != "right" && h != "left") return Fail("handedness is \"left\" or \"right\"");
        // Kept as a bool, so ShowHandedness writes the plain word whatever spelling was given.
        s.attrs.rightHanded = h == "right";
    });
}
bool ShowHandedness(std::string* handedness) {
    bool right = false;
    if (!ShowValue(&Attributes::rightHanded, &right)) {
        handedness->clear();
        return false;
    }
    *handedness = right ? "right" : "left";
    return true;
}
void UnsetHandedness() { UnsetKind(AttributeKind::Handedness); }

// ---- modelling matrix

void SetModellingMatrix(const Matrix4& matrix) {
    // Replaces the matrix outright; Append, Scale, Translate and Rotate build on the one already
    // there.
    OnOpen([&](Segment& s) { s.attrs.modelling = matrix; });
}
void AppendModellingMatrix(const Matrix4& matrix) { AppendMatrix(matrix); }
void ScaleObject(double sx, double sy, double sz) { AppendMatrix(ScaleMatrix(sx, sy, sz)); }
void TranslateObject(double dx, double dy, double dz) { AppendMatrix(TranslationMatrix(dx, dy, dz)); }
void RotateObject(double degreesX, double degreesY, double degreesZ) {
    AppendMatrix(ComputeRotationMatrix(degreesX, degreesY, degreesZ));
}
bool ShowModellingMatrix(Matrix4* matrix) { return ShowValue(&Attributes::modelling, matrix); }
Matrix4 ShowNetModellingMatrix() {
    return WithNetState([](const EffectiveState& s) { return s.modelling; });
}
void UnsetModellingMatrix() { UnsetKind(AttributeKind::ModellingMatrix); }

// ---- option lists

void SetHeuristics(std::string_view options) { MergeInto(&Attributes::heuristics, options); }
std::string ShowHeuristics() { return ShowList(&Attributes::heuristics); }
void UnsetHeuristics() { UnsetKind(AttributeKind::Heuristics); }
void SetRenderingOptions(std::string_view options) { MergeInto(&Attributes::rendering, options); }
std::string ShowRenderingOptions() { return ShowList(&Attributes::rendering); }
void UnsetRenderingOptions() { UnsetKind(AttributeKind::RenderingOptions); }
void SetDriverOptions(std::string_view options) { MergeInto(&Attributes::driver, options); }
void SetDriverOptionsOf(std::string_view path, std::string_view options) {
    OnPath(path, [&](Segment& s) {
        // Does the work of MergeInto for a path; leaving out the Seen argument marks the change as
        // seen by views, as it is for driver options there.
        if (const ParsedItems items = Parse(options)) MergeOptions(&s.attrs.driver, *items);
    });
}
std::string ShowDriverOptions() { return ShowList(&Attributes::driver); }
void UnsetDriverOptions() { UnsetKind(AttributeKind::DriverOptions); }
void SetUserOptions(std::string_view options) { MergeInto(&Attributes::user, options); }
std::string ShowUserOptions() { return ShowList(&Attributes::user); }
bool ShowOneUserOption(std::string_view name, std::string* value) {
    // Cleared before the search, so an option that is not found leaves an empty text; the result
    // tells that apart from an option whose value is empty.
    value->clear();
    return WithNetState([&](const EffectiveState& s) {
        const StoredOption* o = InheritedOption(s, &Attributes::user, NormalizeName(name));
        if (o == nullptr) return false;
        *value = o->value;
        return true;
    });
}
void UnsetUserOptions() { UnsetKind(AttributeKind::UserOptions); }
void SetUserValue(int64_t value) {
    OnOpen(Seen::No, [&](Segment& s) { s.attrs.userValue = value; });
}
bool ShowUserValue(int64_t* value) { return ShowValue(&Attributes::userValue, value); }
void UnsetUserValue() { UnsetKind(AttributeKind::UserValue); }

// ---- selectability

void SetSelectability(std::string_view options) {
    OnOpen(Seen::No, [&](Segment& s) { SetSelectabilityOn(s, options); });
}
void SetSelectabilityOf(std::string_view path, std::string_view options) {
    OnPath(path, Seen::No, [&](Segment& s) { SetSelectabilityOn(s, options); });
}
std::string ShowSelectability() {
    Segment* s = OpenTarget();
    return s == nullptr ? std::string() : WriteSelectability(s->attrs.selectability);
}
void UnsetSelectability() { UnsetKind(AttributeKind::Selectability); }

// ---- system options

void SetSystemOptions(std::string_view options) {
    // System options belong to no segment, so the change is noted directly and not through OnOpen.
    // It is noted even when the text then fails to parse.
    NoteViewChange();
    Guarded([&] {
        if (const ParsedItems items = Parse(options)) MergeOptions(&Sys().systemOptions, *items);
    });
}
std::string ShowSystemOptions() { return WriteOptions(Sys().systemOptions); }

bool IsSetLocally(std::string_view attribute) {
    AttributeKind kind;
    // False can mean an unknown name, no open segment or an attribute that is not set; only the
    // last comes without an error.
    if (!AttributeKindFromName(attribute, &kind)) {
        Fail("unknown attribute \"" + std::string(attribute) + "\"");
        return false;
    }
    Segment* s = OpenTarget();
    return s != nullptr && s->attrs.Has(kind);
}

std::vector<std::string> ShowLocalAttributes() {
    std::vector<std::string> names;
    Segment* s = OpenTarget();
    if (s == nullptr) return names;
    // The names come in the order of AttributeKind, not in the order in which they were set.
    for (int i = 0; i < kAttributeKindCount; ++i) {
        auto kind = static_cast<AttributeKind>(i);
        if (s->attrs.Has(kind)) names.emplace_back(AttributeKindName(kind));
    }
    return names;
}

}  // namespace gfx
