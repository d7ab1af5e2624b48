// Option texts of alignment, font names and font size; the text dump.
#include "render/text_options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace render {

namespace {

// Builds the option texts for text alignment, font name and font size, and takes font names and
// path parts out of such texts. FontNamesOfOption undoes what FontNameOptionText writes: the same
// splitter separates the options and then the names inside the parentheses. The path functions
// share one scan for the chart component. The only state kept between calls is the last font size
// text, held per thread.
constexpr std::string_view kAlignments[9] = {"<v", "<*", "<^", "*v", "**", "*^", ">v", ">*", ">^"};
constexpr int32_t kSizeTolerance = 100;

void AppendQuotedFace(std::string& out, std::string_view face) {
    if (face.empty()) return;
    out += '"';
    for (char ch : face) {
        const auto b = static_cast<unsigned char>(ch);
        // A quote or backslash inside the face would end or alter the quoted name, so it is
        // dropped along with control characters. The unsigned byte keeps characters from 0x80 up,
        // which could otherwise compare as negative.
        if (ch == '"' || ch == '\\' || b < 0x20 || b == 0x7f) continue;
        out += ch;
    }
    out += "\", ";
}

}  // namespace

std::string_view TextAlignmentString(int32_t code) {
    return (code >= 1 && code <= 9) ? kAlignments[code - 1] : kAlignments[2];
}

// The corner codes go round as 1, 7, 9, 3 and back to 1. The rotation matters only for code 2, and
// only for its text. Code 5 and unknown codes keep their number.
RemappedAlignment RemapAlignment(FontRotation rotation, int32_t code) {
    switch (code) {
    case 1: return {">v", 7};
    case 2: return {rotation == FontRotation::Fixed ? ">*" : "<*", 2};
    case 3: return {"<v", 1};
    case 4: return {"*>", 8};
    case 6: return {"*<", 2};
    case 7: return {">^", 9};
    case 8: return {"*^", 6};
    case 9: return {"<^", 3};
    default: return {"*", code};
    }
}

std::string FontNameOptionText(bool found, std::string_view face1, std::string_view face2, bool fullList) {
    // The closing parenthesis is part of this text, and each face ends in a comma and blank, so it
    // has to be appended last.
    const std::string_view builtins = fullList ? "sans serif,brooktondale)" : "sans serif)";
    if (!found) return fullList ? "name=(sans serif,brooktondale)" : "name=sans serif";
    std::string text = "name=(";
    AppendQuotedFace(text, face1);
    AppendQuotedFace(text, face2);
    text += builtins;
    return text;
}

namespace {

std::string FontSizeText(int32_t size, float scale) {
    const float v = scale * 2.654219f * static_cast<float>(size);
    char number[64];
    // The decimal point does not depend on the locale. Even the largest float needs only 39
    // digits, a point, 6 decimals and a sign, which fits the buffer.
    const auto result = std::to_chars(number, number + sizeof number, static_cast<double>(v), std::chars_format::fixed, 6);
    std::string text = "size = ";
    text.append(number, result.ptr);
    text += " pt, size tolerance = ";
    text += std::to_string(kSizeTolerance);
    text += "% ";
    return text;
}

}  // namespace

std::string FontSizeOptionText(int32_t size, float scale) {
    // The text is asked for before every text a chart measures, mostly for the same size.
    thread_local int32_t lastSize = 0;
    thread_local float lastScale = 0;
    thread_local std::string lastText;
    // An empty text marks the cache as unfilled, since a built one never is. Comparing the scale
    // by its bytes lets a NaN match itself and keeps 0 and -0 apart, as their texts differ.
    if (!lastText.empty() && size == lastSize && std::memcmp(&scale, &lastScale, sizeof scale) == 0) return lastText;
    lastText = FontSizeText(size, scale);
    lastSize = size;
    lastScale = scale;
    return lastText;
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits at the commas that lie outside parentheses and quotes.
std::vector<std::string_view> SplitTopLevel(std::string_view s) {
    // The parts are views into the input, which must outlive them.
    std::vector<std::string_view> parts;
    int depth = 0;
    char quote = 0;
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '`') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            // A stray closing parenthesis is ignored, so that later commas still split.
            if (depth > 0) --depth;
        } else if (c == ',' && depth == 0) {
            parts.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last part has no comma after it; an empty input therefore gives one empty part.
    parts.push_back(s.substr(start));
    return parts;
}

std::string Unquoted(std::string_view name) {
    name = Trim(name);
    // The length test keeps a lone quote mark from counting as both ends.
    if (name.size() >= 2 && (name.front() == '"' || name.front() == '`') && name.back() == name.front()) {
        name = name.substr(1, name.size() - 2);
    }
    return std::string(name);
}

}  // namespace

std::vector<std::string> FontNamesOfOption(std::string_view optionText) {
    std::vector<std::string> names;
    for (std::string_view item : SplitTopLevel(optionText)) {
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos) continue;
        // Comparing 5 characters includes the terminating NUL, so "NAME" matches but "names" does
        // not.
        if (strncasecmp(std::string(Trim(item.substr(0, eq))).c_str(), "name", 5) != 0) continue;
        std::string_view value = Trim(item.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '(' && value.back() == ')') {
            for (std::string_view name : SplitTopLevel(value.substr(1, value.size() - 2))) {
                if (!Trim(name).empty()) names.push_back(Unquoted(name));
            }
        } else if (!value.empty()) {
            names.push_back(Unquoted(value));
        }
        // The first name option decides, even when its value is empty.
        break;
    }
    return names;
}

namespace {

// The components of a full path before its component "chart", joined with "/"; false when the
// path has no such component.
bool PathBeforeChart(std::string_view fullPath, std::string* before, std::string* chartComponent) {
    before->clear();
    size_t start = 0;
    while (start <= fullPath.size()) {
        size_t slash = fullPath.find('/', start);
        if (slash == std::string_view::npos) slash = fullPath.size();
        const std::string component(fullPath.substr(start, slash - start));
        if (strcasecmp(component.c_str(), "chart") == 0) {
            *chartComponent = component;
            return true;
        }
        // Empty components from leading or doubled slashes vanish here: "//a/b/Chart/c" leaves
        // "/a/b" before the chart.
        if (!component.empty()) *before += "/" + component;
        start = slash + 1;
    }
    return false;
}

}  // namespace

std::string DriverPathOf(std::string_view fullPath) {
    std::string driver, chart;
    // Without a chart component the path comes back unchanged, whereas ChartPathOf answers an
    // empty string.
    if (!PathBeforeChart(fullPath, &driver, &chart)) return std::string(fullPath);
    return driver.empty() ? std::string("/") : driver;
}

std::string ChartPathOf(std::string_view fullPath) {
    std::string driver, chart;
    if (!PathBeforeChart(fullPath, &driver, &chart)) return {};
    // The component keeps its own spelling, so "/a/Chart/b" gives "/a/Chart".
    return driver + "/" + chart;
}

void TextDumpFont(const std::string& optionText, int32_t size) {
    // Setting the variable to any value, even an empty one, turns the dump on.
    if (!std::getenv("TEXTDMP")) return;
    // Opened for appending and closed on every call, so entries add up across calls and runs.
    std::FILE* file = std::fopen("textdump.acl", "a");
    if (!file) return;
    std::fprintf(file, " hoops-paras = %s\n", optionText.c_str());
    std::fprintf(file, "  sp_isize=%d\n", static_cast<int>(size));
    std::fclose(file);
}

}  // namespace render
