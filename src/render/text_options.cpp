// Option texts of alignment, font names and font size; the text dump.
#include "render/text_options.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace render {

namespace {

constexpr std::string_view kAlignments[9] = {"<v", "<*", "<^", "*v", "**", "*^", ">v", ">*", ">^"};
constexpr int32_t kSizeTolerance = 100;

void AppendQuotedFace(std::string& out, std::string_view face) {
    if (face.empty()) return;
    out += '"';
    for (char ch : face) {
        const auto b = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\' || b < 0x20 || b == 0x7f) continue;
        out += ch;
    }
    out += "\", ";
}

}  // namespace

std::string_view TextAlignmentString(int32_t code) {
    return (code >= 1 && code <= 9) ? kAlignments[code - 1] : kAlignments[2];
}

std::string FontNameOptionText(bool found, std::string_view face1, std::string_view face2, bool fullList) {
    const std::string_view builtins = fullList ? "sans serif,brooktondale)" : "sans serif)";
    if (!found) return fullList ? "name=(sans serif,brooktondale)" : "name=sans serif";
    std::string text = "name=(";
    AppendQuotedFace(text, face1);
    AppendQuotedFace(text, face2);
    text += builtins;
    return text;
}

std::string FontSizeOptionText(int32_t size, float scale) {
    const float v = scale * 2.654219f * static_cast<float>(size);
    char number[64];
    const auto result = std::to_chars(number, number + sizeof number, static_cast<double>(v), std::chars_format::fixed, 6);
    std::string text = "size = ";
    text.append(number, result.ptr);
    text += " pt, size tolerance = ";
    text += std::to_string(kSizeTolerance);
    text += "% ";
    return text;
}

void TextDumpFont(const std::string& optionText, int32_t size) {
    if (!std::getenv("TEXTDMP")) return;
    std::FILE* file = std::fopen("textdump.acl", "a");
    if (!file) return;
    std::fprintf(file, " hoops-paras = %s\n", optionText.c_str());
    std::fprintf(file, "  sp_isize=%d\n", static_cast<int>(size));
    std::fclose(file);
}

}  // namespace render
