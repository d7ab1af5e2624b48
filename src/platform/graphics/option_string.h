// The option strings of the segment layer: one parser for every attribute,
// driver, system and user option text ("markers=on", "window contrast = white",
// "name=(sans serif,brooktondale)", "size = 31.850628 pt, size tolerance = 100% ",
// "no hidden surfaces", "write, name='dump'"), and the field splitter.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gfx {

// One comma-separated item of an option string.
struct OptionItem {
    std::string rawName;  // the name as written, trimmed ("no " prefix removed)
    std::string name;     // lower case, inner blanks collapsed: the key that matches
    bool negated = false;  // written as "no <name>" without a value
    bool hasValue = false;
    std::string value;    // the text after "=", trimmed, as written (quotes kept)
    bool isList = false;  // the value is a parenthesised list
    std::vector<std::string> list;  // its elements, trimmed and unquoted

    // The value without surrounding quotes.
    std::string Text() const;
    // The item written back: "name=value", "no name" or "name".
    std::string Written() const;
};

// Parses `text`: items separated by commas outside parentheses and quotes
// ("", '' or ``), each "name", "no name" or "name = value", names and
// keywords case-insensitive, blanks around "=" and items ignored, empty items
// skipped. Answers false (and fills `error`) for an unbalanced parenthesis or
// quote or an item with "=" but no name; `items` is then left empty.
bool ParseOptions(std::string_view text, std::vector<OptionItem>* items, std::string* error);

// Splits `text` at `delimiter` where it stands outside parentheses and quotes;
// every field trimmed of blanks. An empty text gives no field.
std::vector<std::string> SplitTopLevel(std::string_view text, char delimiter);

// Field `index` of `text` split as SplitTopLevel does: 0 the first, -1 the
// last, -2 the one before. Answers false (and leaves `out` empty) when the
// field does not exist.
bool ParseStringField(std::string_view text, char delimiter, int index, std::string* out);

// Helpers shared by the interpreters of the options.
std::string Trim(std::string_view text);
std::string_view TrimmedView(std::string_view text);  // Trim without the copy
std::string Unquote(std::string_view text);
std::string NormalizeName(std::string_view text);  // lower case, blanks collapsed
bool EqualsNoCase(std::string_view a, std::string_view b);
// Whether NormalizeName(text) is `name` (a name already normalised), without making the copy.
bool NameIs(std::string_view text, std::string_view name);
// "on"/"off" (also "yes"/"no", "true"/"false", "1"/"0"); false when neither.
bool ParseOnOff(std::string_view value, bool* on);

}  // namespace gfx
