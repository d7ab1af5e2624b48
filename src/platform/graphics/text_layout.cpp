// Laying a text out on a device.
#include "platform/graphics/text_layout_internal.h"

#include <algorithm>
#include <cmath>

#include "platform/hostsvc/code_page.h"

namespace gfx::detail {
namespace {

// Turns a text and the attributes in effect at its anchor into positioned glyph runs and a box on
// the device. PlaceText reduces the state to a TextLook and a device point, LayoutTextAboutOrigin
// lays the text out from the look alone, and MoveText shifts the result so that its reference
// point lands on that device point; LayoutText runs the three in this order. Since the middle step
// does not need the anchor point, its box can be kept and moved later, which is what MovedBounds
// is for. Bounds are final only after MoveText.
constexpr double kPi = 3.14159265358979323846;

// Takes a single name or a parenthesised list and joins the faces with bare commas, skipping empty
// ones: (Arial,,Times) gives Arial,Times. A value that leaves no face gives "sans serif".
std::string FamilyListOf(std::string_view value) {
    std::string t = Trim(value);
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
    std::string families;
    for (const std::string& f : SplitTopLevel(t, ',')) {
        std::string face = Unquote(f);
        if (face.empty()) continue;
        if (!families.empty()) families += ",";
        families += face;
    }
    return families.empty() ? "sans serif" : families;
}

// The family list of a font name option. Texts are laid out many times over with the same few
// names, so the last value read and its list are kept.
const std::string& FamilyList(const StoredOption* name) {
    static const std::string kDefault = "sans serif";
    if (name == nullptr) return kDefault;
    // The returned reference points at this thread's list, which the next call with another name
    // overwrites, so a caller must copy it before asking again, as FontOf does.
    thread_local std::string lastValue, lastList = FamilyListOf("");
    const std::string_view value(name->value.data(), name->value.size());
    if (value != lastValue) {
        lastList = FamilyListOf(value);
        lastValue.assign(value);
    }
    return lastList;
}

// The size a font size option gives, in its unit ("pt", "px" or "sru"): 0.03 sru when there is
// none or it does not read. The last value read is kept, as for the family list.
void TextSizeOf(const StoredOption* size, double* amount, std::string* unit) {
    *amount = 0.03;
    *unit = "sru";
    if (size == nullptr) return;
    thread_local std::string lastValue, lastUnit = "sru";
    thread_local double lastAmount = 0.03;
    const std::string_view value(size->value.data(), size->value.size());
    if (value != lastValue) {
        // The defaults go in before parsing so that the size of the previous value cannot linger
        // when this one does not read.
        lastAmount = 0.03;
        lastUnit = "sru";
        ParseTextSize(value, &lastAmount, &lastUnit);
        lastValue.assign(value);
    }
    *amount = lastAmount;
    *unit = lastUnit;
}

// A missing or negated option is off and an option without a value is on; a value that does not
// parse counts as off.
bool OptionOn(const StoredOption* o) {
    if (o == nullptr || o->negated) return false;
    if (!o->hasValue) return true;
    bool on = false;
    return ParseOnOff(std::string_view(o->value.data(), o->value.size()), &on) && on;
}

// Takes an offset with y up and an angle in degrees counter-clockwise, and gives a device offset:
// (10, 0) turned by 90 becomes (0, -10), ten units higher on the screen.
DevicePoint Rotate(double x, double yUp, double angle) {
    double r = angle * kPi / 180.0;
    // Device y grows downwards.
    return {x * std::cos(r) - yUp * std::sin(r), -(x * std::sin(r) + yUp * std::cos(r))};
}

void SetBounds(TextLayout* out) {
    double x0 = out->quad[0].x, x1 = x0, y0 = out->quad[0].y, y1 = y0;
    for (const DevicePoint& p : out->quad) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    out->bounds = {x0, y0, x1, y1};
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) { return hostsvc::Cp1252ToUtf8(text); }

FontSpec FontOf(const EffectiveState& s, const DeviceInfo& device) {
    FontSpec font;
    font.family = FamilyList(InheritedOption(s, &Attributes::textFont, "name"));
    font.bold = OptionOn(InheritedOption(s, &Attributes::textFont, "bold"));
    font.italic = OptionOn(InheritedOption(s, &Attributes::textFont, "italic"));
    double amount = 0.03;
    std::string unit;
    TextSizeOf(InheritedOption(s, &Attributes::textFont, "size"), &amount, &unit);
    if (unit == "pt") {
        // 12 pt at 300 dpi gives 50 device units.
        font.size = amount * device.dpi / 72.0;
    } else if (unit == "px") {
        font.size = amount * device.PixelUnit();
    } else {
        // Any unit other than pt and px is a share of the window's height: 0.03 in a window 1000
        // units high gives 30.
        font.size = amount * (s.window.bottom - s.window.top);
    }
    return font;
}

bool PlaceText(const EffectiveState& s, const DeviceInfo& device, const Vec3& anchor, TextLook* look,
               DevicePoint* at) {
    const ProjectedPoint p = Project(s, anchor);
    // This test comes before the first write, so a false return leaves both `look` and `at` as
    // they were.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    *at = {p.x, p.y};
    look->font = FontOf(s, device);
    int h = 0, v = 0;
    // Both are reset when the alignment does not parse, since it may have set one of them; 0 and 0
    // centre the text both ways.
    if (s.textAlignment == nullptr || !ParseAlignment(*s.textAlignment, &h, &v)) h = v = 0;
    look->h = h;
    look->v = v;

    const bool transforms = OptionOn(InheritedOption(s, &Attributes::textFont, "transforms"));
    const StoredOption* rotation = InheritedOption(s, &Attributes::textFont, "rotation");
    look->transforms = transforms;
    look->followPath = rotation != nullptr && !rotation->negated && NameIs(std::string_view(rotation->value.data(), rotation->value.size()), "follow path");
    double dx = s.textPath.x, dy = -s.textPath.y;
    // The projected direction replaces the plain path, so with transforms on the look can differ
    // from one anchor to another.
    if (transforms) ProjectDirection(s, anchor, s.textPath, &dx, &dy);
    double len = std::sqrt(dx * dx + dy * dy);
    // A path without a usable length would divide by zero or spread NaN below, so the text runs
    // left to right instead.
    if (len == 0 || !std::isfinite(len)) {
        dx = 1;
        dy = 0;
        len = 1;
    }
    look->dx = dx / len;
    look->dy = dy / len;
    look->spacing = s.textSpacing;
    return true;
}

bool LayoutText(const EffectiveState& s, const DeviceInfo& device, const Vec3& anchor, std::string_view text,
                const MeasureFn& measure, TextLayout* out) {
    if (text.empty()) return false;
    TextLook look;
    DevicePoint at, ref;
    if (!PlaceText(s, device, anchor, &look, &at)) return false;
    if (!LayoutTextAboutOrigin(look, text, measure, out, &ref)) return false;
    MoveText(ref, at, out);
    return true;
}

bool LayoutTextAboutOrigin(const TextLook& look, std::string_view text, const MeasureFn& measure,
                           TextLayout* out, DevicePoint* ref) {
    if (text.empty()) return false;
    out->font = look.font;
    out->runs.clear();
    const int h = look.h, v = look.v;
    const bool transforms = look.transforms, followPath = look.followPath;
    const double dx = look.dx, dy = look.dy;
    // A path pointing left also has dy near 0 but is not horizontal: it needs a turn of 180
    // degrees or stepping.
    bool horizontal = std::abs(dy) < 1e-9 && dx > 0;
    bool rotates = transforms || followPath || horizontal;

    std::string utf8 = Cp1252ToUtf8(text);
    TextExtent whole = measure(utf8, out->font);
    double ascent = whole.ascent, descent = whole.descent;
    double spacing = look.spacing;

    if (rotates) {
        // dy grows downwards, hence the sign: a direction of (0, -1), up the screen, gives 90
        // degrees.
        double angle = horizontal ? 0 : std::atan2(-dy, dx) * 180.0 / kPi;
        // Characters along the baseline: one run, or one a character when spaced.
        std::vector<std::pair<std::string, double>> pieces;
        double width = 0;
        if (spacing == 1.0) {
            pieces.emplace_back(utf8, 0.0);
            width = whole.width;
        } else {
            for (size_t i = 0; i < text.size(); ++i) {
                std::string c = Cp1252ToUtf8(text.substr(i, 1));
                double advance = measure(c, out->font).width;
                pieces.emplace_back(c, width);
                // The last character adds its bare advance, so no gap trails the text: two
                // characters 10 wide at spacing 1.5 start at 0 and 15 and give a width of 25.
                width += advance * (i + 1 < text.size() ? spacing : 1.0);
            }
        }
        double ox = h < 0 ? 0 : h == 0 ? -width / 2 : -width;
        // Offsets here have y up and place the baseline relative to the anchor. With ascent 8 and
        // descent 2, centring gives -3, so the box reaches from -5 to 5.
        double oy = v < 0 ? descent : v == 0 ? (descent - ascent) / 2 : -ascent;
        // A text turned along its path (not by a transform) is aligned by the box it covers on
        // the screen, as an upright one is: the engine chooses the alignment of a turned text
        // for that box.
        const bool screenAligned = followPath && !transforms && !horizontal;
        if (screenAligned) ox = oy = 0;
        const double corners[4][2] = {{ox, oy - descent}, {ox + width, oy - descent}, {ox + width, oy + ascent},
                                      {ox, oy + ascent}};
        for (int i = 0; i < 4; ++i) out->quad[i] = Rotate(corners[i][0], corners[i][1], angle);
        *ref = {0, 0};
        if (screenAligned) {
            SetBounds(out);
            const DeviceRect& b = out->bounds;
            // A text 40 wide with ascent 8 and descent 2, turned by 90, covers x -8..2 and y
            // -40..0, so its centre reference is (-3, -20).
            ref->x = h < 0 ? b.left : h == 0 ? (b.left + b.right) / 2 : b.right;
            ref->y = v < 0 ? b.bottom : v == 0 ? (b.top + b.bottom) / 2 : b.top;
        }
        for (const auto& [piece, offset] : pieces) {
            // The offset is added before turning, so that spaced characters stay on the slanted
            // baseline.
            out->runs.push_back({piece, Rotate(ox + offset, oy, angle), angle});
        }
        return true;
    }

    // Upright characters stepped along the path.
    double lineHeight = ascent + descent;
    double px = 0, py = 0;
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        std::string c = Cp1252ToUtf8(text.substr(i, 1));
        double advance = measure(c, out->font).width;
        out->runs.push_back({c, {px, py}, 0});
        double cx0 = px, cx1 = px + advance, cy0 = py - ascent, cy1 = py + descent;
        if (i == 0) {
            x0 = cx0, x1 = cx1, y0 = cy0, y1 = cy1;
        } else {
            x0 = std::min(x0, cx0), x1 = std::max(x1, cx1), y0 = std::min(y0, cy0), y1 = std::max(y1, cy1);
        }
        // The step mixes advance and line height by direction: with (0.6, 0.8), advance 5 and line
        // height 10 it is 3 + 8 = 11, moving the pen by 6.6 and 8.8. Straight down it is one line
        // height.
        double step = (std::abs(dx) * advance + std::abs(dy) * lineHeight) * spacing;
        px += dx * step;
        py += dy * step;
    }
    ref->x = h < 0 ? x0 : h == 0 ? (x0 + x1) / 2 : x1;
    ref->y = v < 0 ? y1 : v == 0 ? (y0 + y1) / 2 : y0;
    // The corners run bottom left, bottom right, top right, top left, the same order as in the
    // turned case.
    out->quad = {DevicePoint{x0, y1}, DevicePoint{x1, y1}, DevicePoint{x1, y0}, DevicePoint{x0, y0}};
    return true;
}

namespace {

// How far a text laid out about the origin moves: its `ref` onto `at` (a text whose `ref` is the
// origin moves by `at` exactly).
DevicePoint ShiftOf(DevicePoint ref, DevicePoint at) { return {at.x - ref.x, at.y - ref.y}; }

}  // namespace

// Call it once per layout with the `ref` that came with it: the shift is added to the present
// positions, so a second call moves the text again.
void MoveText(DevicePoint ref, DevicePoint at, TextLayout* layout) {
    const DevicePoint shift = ShiftOf(ref, at);
    for (DevicePoint& q : layout->quad) q = {q.x + shift.x, q.y + shift.y};
    for (TextRun& r : layout->runs) r.origin = {shift.x + r.origin.x, shift.y + r.origin.y};
    SetBounds(layout);
}

// Goes through MoveText with an empty run list, so that a kept box gets the same arithmetic,
// rounding included, as a full layout.
DeviceRect MovedBounds(const std::array<DevicePoint, 4>& quad, DevicePoint ref, DevicePoint at) {
    TextLayout moved;
    moved.quad = quad;
    MoveText(ref, at, &moved);
    return moved.bounds;
}

}  // namespace gfx::detail
