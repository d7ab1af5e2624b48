// The values of attributes read from option texts.
#include "platform/graphics/attribute_values_internal.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace gfx::detail {
namespace {

// Turns the words, drawn signs and numbers of option texts into masks, colours, patterns,
// alignments and sizes, and writes settings back as text. The readers report nothing themselves:
// they return false for a text they do not know and write their outputs only on success, so the
// caller words the error. ColorTargetsOf builds on DrawClassesOf, and both answer with one bit per
// enum position. A colour carries its own written form from the moment it is read, and WriteColors
// relies on that.
uint32_t Bit(DrawClass c) { return 1u << static_cast<int>(c); }
uint32_t Bit(ColorTarget t) { return 1u << static_cast<int>(t); }

// The five lowest bits, 31; this holds only while the geometry classes keep the first five
// positions of DrawClass.
constexpr uint32_t kGeometryClasses = (1u << 5) - 1;  // edges .. text

struct NamedColor {
    const char* name;
    double r, g, b;
};

// Names are compared exactly with normalized text, so an entry must be spelled in the form
// NormalizeName gives. Both spellings of grey need an entry of their own.
constexpr NamedColor kColors[] = {
    {"black", 0, 0, 0},          {"white", 1, 1, 1},          {"red", 1, 0, 0},
    {"green", 0, 1, 0},          {"blue", 0, 0, 1},           {"yellow", 1, 1, 0},
    {"cyan", 0, 1, 1},           {"magenta", 1, 0, 1},        {"grey", 0.5, 0.5, 0.5},
    {"gray", 0.5, 0.5, 0.5},     {"light grey", 0.75, 0.75, 0.75}, {"light gray", 0.75, 0.75, 0.75},
    {"dark grey", 0.25, 0.25, 0.25}, {"dark gray", 0.25, 0.25, 0.25}, {"orange", 1, 0.5, 0},
    {"purple", 0.5, 0, 0.5},     {"brown", 0.5, 0.25, 0},     {"pink", 1, 0.75, 0.8},
    {"dark red", 0.5, 0, 0},     {"dark green", 0, 0.5, 0},   {"dark blue", 0, 0, 0.5},
};

bool ParseDouble(std::string_view text, double* value) {
    std::string t = Trim(text);
    if (t.empty()) return false;
    char* end = nullptr;
    double v = std::strtod(t.c_str(), &end);
    // Refuses a text with no number at its start, one with anything left after the number, and the
    // "inf" and "nan" that strtod would read.
    if (end == t.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    *value = v;
    return true;
}

}  // namespace

bool DrawClassesOf(std::string_view name, uint32_t* mask) {
    std::string n = NormalizeName(name);
    if (n == "everything") {
        *mask = (1u << kDrawClassCount) - 1;
    } else if (n == "geometry") {
        *mask = kGeometryClasses;
    } else if (n == "polygons" || n == "polygon") {
        *mask = Bit(DrawClass::Faces) | Bit(DrawClass::Edges);
    } else if (n == "polylines" || n == "polyline" || n == "lines" || n == "line") {
        *mask = Bit(DrawClass::Lines);
    } else if (n == "texts") {
        *mask = Bit(DrawClass::Text);
    } else {
        // Other names are matched against DrawClassName, with or without a final "s": "faces" and
        // "face" give the same bit. A class name without that "s" has no second form here, which
        // is why "texts" has its own branch above.
        for (int i = 0; i < kDrawClassCount; ++i) {
            auto c = static_cast<DrawClass>(i);
            std::string_view plural = DrawClassName(c);
            if (n == plural || (plural.back() == 's' && n == plural.substr(0, plural.size() - 1))) {
                *mask = Bit(c);
                return true;
            }
        }
        return false;
    }
    return true;
}

// The mask of a draw class is passed on unchanged as a mask of colour targets, so reordering
// either enum means reordering the other.
bool ColorTargetsOf(std::string_view name, uint32_t* mask) {
    if (NameIs(name, "face contrast")) {
        *mask = Bit(ColorTarget::FaceContrast);
        return true;
    }
    if (NameIs(name, "window contrast")) {
        *mask = Bit(ColorTarget::WindowContrast);
        return true;
    }
    // Draw classes and colour targets share their first six positions.
    return DrawClassesOf(name, mask);
}

bool ParseColorValue(std::string_view text, ColorValue* out) {
    std::string n = NormalizeName(Unquote(text));
    for (const NamedColor& c : kColors) {
        if (n == c.name) {
            out->byIndex = false;
            out->rgb = {c.r, c.g, c.b};
            out->written = std::string(n);
            return true;
        }
    }
    // "r=1 g=0.5 b=0": three components 0..1.
    double rgb[3];
    // Marks the components already read: it refuses a repeated one and shows at the end whether
    // one is lacking. The entries of rgb hold no value until then.
    bool seen[3] = {false, false, false};
    size_t pos = 0;
    while (pos < n.size()) {
        size_t end = n.find(' ', pos);
        if (end == std::string::npos) end = n.size();
        std::string token = n.substr(pos, end - pos);
        pos = end + 1;
        if (token.empty()) continue;
        size_t eq = token.find('=');
        // The key must be one letter, so "=" stands at position 1: "g=0.5" passes, while
        // "green=0.5" or a token without "=" is refused.
        if (eq != 1) return false;
        int which = token[0] == 'r' ? 0 : token[0] == 'g' ? 1 : token[0] == 'b' ? 2 : -1;
        double v = 0;
        if (which < 0 || seen[which] || !ParseDouble(token.substr(2), &v) || v < 0 || v > 1) return false;
        rgb[which] = v;
        seen[which] = true;
    }
    if (!seen[0] || !seen[1] || !seen[2]) return false;
    out->byIndex = false;
    out->rgb = {rgb[0], rgb[1], rgb[2]};
    // The written form is made anew from the numbers, so "b=0 r=1 g=0.5" is shown as "R=1 G=0.5
    // B=0".
    out->written = std::string("R=" + WriteNumber(rgb[0]) + " G=" + WriteNumber(rgb[1]) + " B=" + WriteNumber(rgb[2]));
    return true;
}

// The text is not trimmed before the drawn forms are compared, because a blank belongs to "- - ";
// a line form with a blank in front, such as " ----", is refused.
bool LinePatternOf(std::string_view raw, LinePattern* out) {
    // The drawn forms and the names never overlap, so each is compared as it stands.
    auto is = [raw](std::string_view name) { return NameIs(raw, name); };
    if (raw == "----" || is("solid")) {
        *out = LinePattern::Solid;
    } else if (raw == "- - " || raw == "- -" || is("dashed")) {
        *out = LinePattern::Dashed;
    } else if (raw == "...." || is("dotted")) {
        *out = LinePattern::Dotted;
    } else if (raw == "-.-." || is("dash dot") || is("dashdot")) {
        *out = LinePattern::DashDot;
    } else if (raw == "-..-.." || is("dash dot dot")) {
        *out = LinePattern::DashDotDot;
    } else if (raw == "-- --" || is("long dash")) {
        *out = LinePattern::LongDash;
    } else if (is("invisible")) {
        *out = LinePattern::Invisible;
    } else {
        return false;
    }
    return true;
}

bool FacePatternOf(std::string_view text, FacePattern* out) {
    const std::string_view raw = TrimmedView(text);
    struct Entry {
        const char* text;
        FacePattern pattern;
    };
    // The first entry is a single backslash, written escaped; the other forms have two signs or
    // more.
    static const Entry kPatterns[] = {
        {"\\", FacePattern::Slant135}, {"//", FacePattern::Slant45},  {"==", FacePattern::Horizontal},
        {"||", FacePattern::Vertical}, {"##", FacePattern::Cross},    {"<><>", FacePattern::Diamond},
        {"::", FacePattern::Dots},     {"[][]", FacePattern::Checker},
    };
    if (NameIs(text, "solid")) {
        *out = FacePattern::Solid;
        return true;
    }
    if (NameIs(text, "hollow")) {
        *out = FacePattern::Hollow;
        return true;
    }
    for (const Entry& e : kPatterns) {
        if (raw == e.text) {
            *out = e.pattern;
            return true;
        }
    }
    return false;
}

bool ParseAlignment(std::string_view text, int* horizontal, int* vertical) {
    std::string t = Trim(text);
    // One sign per direction is the most there can be. "^<" gives vertical 1 and horizontal -1,
    // and ">" alone gives horizontal 1 and vertical 0. "<>" is refused, because the second sign
    // sets the horizontal direction again.
    if (t.empty() || t.size() > 2) return false;
    bool hSet = false, vSet = false;
    int h = 0, v = 0, stars = 0;
    for (char c : t) {
        switch (c) {
            case '<': if (hSet) return false; h = -1; hSet = true; break;
            case '>': if (hSet) return false; h = 1; hSet = true; break;
            case '^': if (vSet) return false; v = 1; vSet = true; break;
            case 'v': if (vSet) return false; v = -1; vSet = true; break;
            case '*': ++stars; break;
            default: return false;
        }
    }
    // A star centres whichever direction the other character leaves open.
    if (static_cast<int>(t.size()) != stars + int(hSet) + int(vSet)) return false;
    *horizontal = h;
    *vertical = v;
    return true;
}

bool ParseTextSize(std::string_view value, double* amount, std::string* unit) {
    std::string t = NormalizeName(value);
    size_t end = 0;
    // Finds where the number ends. "31.85 pt" stops at the blank; "e" and the signs are taken in
    // for exponents, so "1.5e1 px" is read as 15 and "px".
    while (end < t.size() && (std::isdigit(static_cast<unsigned char>(t[end])) || t[end] == '.' || t[end] == '-' ||
                              t[end] == '+' || t[end] == 'e')) {
        ++end;
    }
    double v = 0;
    // An empty number part, as in "pt" alone, fails in ParseDouble; zero and negative sizes are
    // refused too.
    if (!ParseDouble(t.substr(0, end), &v) || v <= 0) return false;
    std::string u = Trim(t.substr(end));
    if (u.empty()) u = "pt";
    if (u == "points" || u == "point") u = "pt";
    if (u == "pixels" || u == "pixel") u = "px";
    if (u != "pt" && u != "px" && u != "sru") return false;
    *amount = v;
    *unit = u;
    return true;
}

const std::vector<Rgb>& DefaultColorMap() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const std::vector<Rgb> map = [] {
        const int table[16][3] = {{255, 255, 255}, {0, 0, 0},     {255, 0, 0},   {0, 255, 0},
                                  {255, 255, 0},   {0, 0, 255},   {255, 0, 255}, {0, 255, 255},
                                  {255, 255, 255}, {127, 0, 0},   {0, 127, 0},   {0, 0, 127},
                                  {127, 0, 127},   {0, 127, 127}, {127, 127, 0}, {127, 127, 127}};
        std::vector<Rgb> m;
        // Scales bytes to 0..1. 255 becomes exactly 1, but 127 becomes about 0.498, so the dark
        // tones do not equal the 0.5 of the named dark colours in an exact comparison.
        for (const auto& c : table) m.push_back({c[0] / 255.0, c[1] / 255.0, c[2] / 255.0});
        return m;
    }();
    return map;
}

std::string WriteVisibility(const std::array<std::optional<bool>, kDrawClassCount>& settings) {
    std::string out;
    for (int i = 0; i < kDrawClassCount; ++i) {
        // Classes without a setting are left out, so "off" in the text means set to off, not
        // unset.
        if (!settings[i]) continue;
        if (!out.empty()) out += ",";
        out += std::string(DrawClassName(static_cast<DrawClass>(i))) + (*settings[i] ? "=on" : "=off");
    }
    return out;
}

std::string WriteColors(const std::array<std::optional<ColorValue>, kColorTargetCount>& colors) {
    std::string out;
    for (int i = 0; i < kColorTargetCount; ++i) {
        if (!colors[i]) continue;
        if (!out.empty()) out += ",";
        // Uses the text stored with the colour; whoever fills a ColorValue must fill `written` as
        // well.
        out += std::string(ColorTargetName(static_cast<ColorTarget>(i))) + "=" + colors[i]->written;
    }
    return out;
}

std::string WriteSelectability(const std::array<std::optional<std::string>, kDrawClassCount>& settings) {
    std::string out;
    for (int i = 0; i < kDrawClassCount; ++i) {
        if (!settings[i]) continue;
        if (!out.empty()) out += ",";
        out += std::string(DrawClassName(static_cast<DrawClass>(i))) + "=" + *settings[i];
    }
    return out;
}

std::string WriteFloat(float value) {
    char buffer[32];
    // Negative zero also compares equal to 0, so it is written without its sign.
    if (value == 0) return "0";
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string WriteNumber(double value) {
    char buffer[64];
    if (value == 0) return "0";
    // A whole number below 10000 (a colour index, a size) in its digits: the shortest form of
    // such a number is plain, and the integer conversion writes it faster.
    if (value > 0 && value < 10000 && value == static_cast<int>(value)) {
        auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<int>(value));
        return std::string(buffer, result.ptr);
    }
    // With no format given, to_chars picks the shorter of the plain and the exponent form: 0.5
    // stays "0.5", and 100000 becomes "1e+05".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace gfx::detail
