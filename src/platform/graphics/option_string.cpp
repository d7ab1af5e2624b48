// The option-string parser and field splitter of the segment layer.
#include "platform/graphics/option_string.h"

#include <cctype>

namespace gfx {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The lower case of a character of a name: ASCII capitals fold without the library call (keywords
// match as ASCII whatever the locale), the characters above ASCII as std::tolower has them.
char Lower(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (static_cast<unsigned>(u - 'A') < 26u) return static_cast<char>(u + ('a' - 'A'));
    if (u < 0x80) return c;
    return static_cast<char>(std::tolower(u));
}
bool IsQuote(char c) { return c == '"' || c == '\'' || c == '`'; }

// Walks a text keeping track of parentheses and quotes: Step answers whether
// the character stands at the top level (outside both).
struct Nesting {
    int depth = 0;
    char quote = 0;
    bool broken = false;  // a ")" without its "("

    bool Step(char c) {
        if (quote != 0) {
            if (c == quote) quote = 0;
            return false;
        }
        if (IsQuote(c)) {
            quote = c;
            return false;
        }
        if (c == '(') {
            ++depth;
            return false;
        }
        if (c == ')') {
            if (--depth < 0) broken = true;
            return false;
        }
        return depth == 0;
    }
    bool Balanced() const { return !broken && depth == 0 && quote == 0; }
};

// Splits at top-level delimiters; answers false for unbalanced text.
bool SplitChecked(std::string_view text, char delimiter, std::vector<std::string>* fields) {
    Nesting nesting;
    std::string current;
    for (char c : text) {
        if (nesting.Step(c) && c == delimiter) {
            fields->push_back(Trim(current));
            current.clear();
            continue;
        }
        if (nesting.broken) return false;
        current += c;
    }
    if (!nesting.Balanced()) return false;
    fields->push_back(Trim(current));
    return true;
}

// Position of the first "=" outside parentheses and quotes, or npos.
size_t TopLevelEquals(std::string_view text) {
    Nesting nesting;
    for (size_t i = 0; i < text.size(); ++i) {
        if (nesting.Step(text[i]) && text[i] == '=') return i;
    }
    return std::string_view::npos;
}

bool IsParenthesised(std::string_view value) {
    if (value.size() < 2 || value.front() != '(' || value.back() != ')') return false;
    // The opening parenthesis must close at the very end.
    Nesting nesting;
    for (size_t i = 0; i + 1 < value.size(); ++i) {
        nesting.Step(value[i]);
        if (nesting.depth == 0 && nesting.quote == 0) return false;
    }
    return true;
}

}  // namespace

std::string_view TrimmedView(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

std::string Unquote(std::string_view text) {
    std::string trimmed = Trim(text);
    if (trimmed.size() >= 2 && IsQuote(trimmed.front()) && trimmed.back() == trimmed.front()) {
        return trimmed.substr(1, trimmed.size() - 2);
    }
    return trimmed;
}

std::string NormalizeName(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool pendingBlank = false;
    for (char c : text) {
        if (IsBlank(c)) {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out += ' ';
        pendingBlank = false;
        out += Lower(c);
    }
    return out;
}

bool NameIs(std::string_view text, std::string_view name) {
    // A text as long as the name has no blanks to drop: each blank stands alone between two
    // characters, where the name has its space, and every other character is the name's in some
    // case. Most texts are compared so, in one pass that stops at the first difference.
    if (text.size() == name.size()) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (!IsBlank(text[i])) {
                if (Lower(text[i]) != name[i]) return false;
            } else if (name[i] != ' ' || i == 0 || i + 1 == text.size() || IsBlank(text[i - 1])) {
                return false;
            }
        }
        return true;
    }
    size_t at = 0;
    bool pendingBlank = false;
    auto next = [&](char c) { return at < name.size() && name[at++] == c; };
    for (char c : text) {
        if (IsBlank(c)) {
            pendingBlank = at > 0;
            continue;
        }
        if (pendingBlank && !next(' ')) return false;
        pendingBlank = false;
        if (!next(Lower(c))) return false;
    }
    return at == name.size();
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool ParseOnOff(std::string_view value, bool* on) {
    std::string v = NormalizeName(Unquote(value));
    if (v == "on" || v == "yes" || v == "true" || v == "1") {
        *on = true;
        return true;
    }
    if (v == "off" || v == "no" || v == "false" || v == "0") {
        *on = false;
        return true;
    }
    return false;
}

std::string OptionItem::Text() const { return Unquote(value); }

std::string OptionItem::Written() const {
    if (negated) return "no " + rawName;
    if (!hasValue) return rawName;
    return rawName + "=" + value;
}

bool ParseOptions(std::string_view text, std::vector<OptionItem>* items, std::string* error) {
    items->clear();
    std::vector<std::string> fields;
    if (!SplitChecked(text, ',', &fields)) {
        if (error != nullptr) *error = "unbalanced parenthesis or quote in \"" + std::string(text) + "\"";
        return false;
    }
    std::vector<OptionItem> parsed;
    for (const std::string& field : fields) {
        if (field.empty()) continue;
        OptionItem item;
        size_t eq = TopLevelEquals(field);
        std::string namePart = eq == std::string_view::npos ? field : Trim(std::string_view(field).substr(0, eq));
        if (namePart.empty()) {
            if (error != nullptr) *error = "option without a name in \"" + std::string(text) + "\"";
            return false;
        }
        if (eq != std::string_view::npos) {
            item.hasValue = true;
            item.value = Trim(std::string_view(field).substr(eq + 1));
            if (IsParenthesised(item.value)) {
                item.isList = true;
                std::vector<std::string> elements;
                SplitChecked(std::string_view(item.value).substr(1, item.value.size() - 2), ',', &elements);
                for (const std::string& element : elements) {
                    if (!element.empty()) item.list.push_back(Unquote(element));
                }
            }
        } else if (namePart.size() > 3 && EqualsNoCase(namePart.substr(0, 3), "no ")) {
            item.negated = true;
            namePart = Trim(std::string_view(namePart).substr(3));
        }
        item.rawName = namePart;
        item.name = NormalizeName(Unquote(namePart));
        parsed.push_back(std::move(item));
    }
    *items = std::move(parsed);
    return true;
}

std::vector<std::string> SplitTopLevel(std::string_view text, char delimiter) {
    std::vector<std::string> fields;
    if (text.empty()) return fields;
    if (!SplitChecked(text, delimiter, &fields)) {
        // Unbalanced text: split plainly so that every character still lands in a field.
        fields.clear();
        std::string current;
        for (char c : text) {
            if (c == delimiter) {
                fields.push_back(Trim(current));
                current.clear();
            } else {
                current += c;
            }
        }
        fields.push_back(Trim(current));
    }
    return fields;
}

bool ParseStringField(std::string_view text, char delimiter, int index, std::string* out) {
    out->clear();
    std::vector<std::string> fields = SplitTopLevel(text, delimiter);
    long n = static_cast<long>(fields.size());
    long i = index < 0 ? n + index : index;
    if (i < 0 || i >= n) return false;
    *out = fields[static_cast<size_t>(i)];
    return true;
}

}  // namespace gfx
