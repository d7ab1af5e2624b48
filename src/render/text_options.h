// The option texts of the text primitives: alignment strings, font name lists, the font size
// text, and the text dump that TEXTDMP switches on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace render {

// The alignment text of a code 1..9 ("<v", "<*", "<^", "*v", "**", "*^", ">v", ">*", ">^"); any
// other value, a non-zero high word included, gives "<^".
std::string_view TextAlignmentString(int32_t code);

// The alignment remapping of an angled text by what the driver says of the font.
enum class FontRotation { Rotatable, NinetyDegree, Fixed };
struct RemappedAlignment {
    std::string_view alignment;  // the alignment text to set
    int32_t code;                // the new alignment code
};
// Codes 1..9 as the tables give them; 5 and any other code give "*" and keep the code.
RemappedAlignment RemapAlignment(FontRotation rotation, int32_t code);

// The face a text of a font entry without a face name is drawn in: the first built-in face.
inline constexpr std::string_view kBuiltInFace = "sans serif";

// The font name option: "name=(" then, for each face name that is not empty, the name in double
// quotes followed by ", ", then the built-in faces. With no entry at all the bare built-in list.
// fullList selects "sans serif,brooktondale" (chart fonts) over "sans serif" (default fonts).
// Characters that would end the quoted name (double quote, backslash, control bytes) are dropped
// from the face names, so that a name read from a file cannot change the option text.
std::string FontNameOptionText(bool found, std::string_view face1, std::string_view face2, bool fullList);

// "size = %f pt, size tolerance = 100% " with the size scale x 2.654219 x size computed in single
// precision and printed in the C locale.
std::string FontSizeOptionText(int32_t size, float scale);

// The face names of a font option text: the value of its "name" item, a parenthesised list split
// at its commas, each name without the double quotes or backquotes around it. Commas inside the
// parentheses or quotes do not end the "name" item.
std::vector<std::string> FontNamesOfOption(std::string_view optionText);

// The path of a segment's driver: the components of its full path before the component "chart"
// (compared without regard to case), joined with "/"; the whole path when it has no "chart".
std::string DriverPathOf(std::string_view fullPath);
// The path of a segment's chart segment: its full path up to and with the component "chart"; ""
// when it has none.
std::string ChartPathOf(std::string_view fullPath);

// Appends the font option text and the size to "textdump.acl" in the current directory when the
// environment variable TEXTDMP is set; nothing when the file cannot be opened.
void TextDumpFont(const std::string& optionText, int32_t size);

}  // namespace render
