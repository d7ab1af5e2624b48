// Reading dialog templates.
#include "platform/toolkit/dialog_template_internal.h"

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/toolkit/resource_strings.h"

namespace toolkit {

namespace {

// Reads a dialog's text file and turns it into a checked DialogTemplate. LoadDialogTemplate finds
// and reads the file, then ParseDialogTemplate takes it line by line: Words splits a line, the
// DIALOG line sets the size, and ParseItem checks each ITEM line against that size. The first
// problem ends the parse with a message, and the caller's template is written only when the whole
// text has passed. The folder setting is the one piece of state kept between calls.
std::string templateFolder;

// Bounds both the dialog's sides and the edges of its items.
constexpr int32_t kSizeMax = 4000;

// Both name lookups search this one table, so the two directions cannot disagree. "class" is
// listed too, which is why ParseItem has to refuse it as a keyword.
const struct {
    ControlKind kind;
    const char* name;
} kKindNames[] = {
    {ControlKind::Push, "push"},   {ControlKind::Radio, "radio"}, {ControlKind::Check, "check"},
    {ControlKind::Edit, "edit"},   {ControlKind::Text, "text"},   {ControlKind::List, "list"},
    {ControlKind::Combo, "combo"}, {ControlKind::EditCombo, "editcombo"}, {ControlKind::Arrow, "arrow"},
    {ControlKind::Custom, "class"},
};

// A whole number within the bounds.
bool Number(const std::string& word, int32_t low, int32_t high, int32_t* value) {
    if (word.empty() || word.size() > 10) return false;
    char* end = nullptr;
    // The value is read into a wider type so that a ten-digit word such as "9999999999" fails the
    // range test instead of being cut to 32 bits.
    const long long v = std::strtoll(word.c_str(), &end, 10);
    // A word with a tail, such as "12px", stops the conversion at the 'p' and is refused.
    if (*end != '\0' || v < low || v > high) return false;
    *value = static_cast<int32_t>(v);
    return true;
}

// Splits a line into words; a quoted word keeps its blanks and \" stands for a quote. False when
// a quote is not closed.
bool Words(const std::string& line, std::vector<std::string>* words, std::vector<bool>* quoted) {
    size_t i = 0;
    while (i < line.size()) {
        // The file is read in binary mode, so '\r' counts as a blank to keep it out of the last
        // word of a line.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        std::string word;
        const bool q = line[i] == '"';
        if (q) {
            ++i;
            while (i < line.size() && line[i] != '"') {
                // Only a backslash before a quote is dropped. "a\"b" gives a"b, while the
                // backslash in "a\b" stays.
                if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '"') ++i;
                word.push_back(line[i++]);
            }
            if (i >= line.size()) return false;
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word.push_back(line[i++]);
        }
        words->push_back(word);
        // Kept in step with the words, because quoting changes the meaning: "#12" in quotes is
        // literal text, and a bare #12 is a string id.
        quoted->push_back(q);
    }
    return true;
}

bool ParseFlags(const std::string& word, DialogItem* item) {
    if (word == "-") return true;
    for (char c : word) {
        if (c == 'g') {
            item->group = true;
        } else if (c == 't') {
            item->tabStop = true;
        } else if (c == 'd') {
            item->disabled = true;
        } else {
            return false;
        }
    }
    // An empty word can only come from "" in the file and is refused, since no flags are written
    // as "-".
    return !word.empty();
}

// One ITEM line into the item; answers what is wrong, "" when nothing is.
std::string ParseItem(const std::vector<std::string>& w, const std::vector<bool>& quoted, const DialogTemplate& t,
                      DialogItem* item) {
    if (w.size() != 10) return "an ITEM line has 9 fields after ITEM";
    int32_t id = 0;
    // The upper bound makes the cast to int16_t below lossless.
    if (!Number(w[1], 1, 32767, &id)) return "bad control id '" + w[1] + "'";
    item->id = static_cast<int16_t>(id);
    if (ControlKindFromName(w[2], &item->kind)) {
        if (item->kind == ControlKind::Custom) return "an item of a window class names its class";
    } else {
        // A window class: a name that begins with a capital letter ("PatButton").
        if (w[2].empty() || w[2][0] < 'A' || w[2][0] > 'Z') return "unknown control kind '" + w[2] + "'";
        // Only the capital letter is tested; whether the class is registered is not looked up
        // here.
        item->kind = ControlKind::Custom;
        item->className = w[2];
    }
    int32_t r[4];
    for (int k = 0; k < 4; ++k)
        if (!Number(w[3 + k], 0, kSizeMax, &r[k])) return "bad rectangle value '" + w[3 + k] + "'";
    item->rect = {r[0], r[1], r[2], r[3]};
    // This uses the size from the DIALOG line, so that line must come first. In a dialog 200 wide,
    // a right edge of 200 passes and 201 fails.
    if (item->rect.IsEmpty() || r[2] > t.width || r[3] > t.height) return "the rectangle is empty or outside the dialog";
    if (!ParseFlags(w[7], item)) return "bad flags '" + w[7] + "'";
    if (!Number(w[8], -2147483647, 2147483647, &item->style)) return "bad style '" + w[8] + "'";
    if (quoted[9]) {
        item->text = w[9];
    } else if (w[9].size() > 1 && w[9][0] == '#') {
        // For "#7182" the digits after '#' become stringId 7182 and the text stays empty.
        if (!Number(w[9].substr(1), 1, 65535, &item->stringId)) return "bad string id '" + w[9] + "'";
    } else {
        return "the text is neither \"quoted\" nor #ID";
    }
    return "";
}

}  // namespace

const char* ControlKindName(ControlKind kind) {
    for (const auto& k : kKindNames)
        if (k.kind == kind) return k.name;
    return "?";
}

bool ControlKindFromName(const std::string& name, ControlKind* kind) {
    for (const auto& k : kKindNames) {
        if (name == k.name) {
            *kind = k.kind;
            return true;
        }
    }
    return false;
}

const DialogItem* DialogTemplate::Find(int16_t id) const {
    // Parsed templates hold each id once, so the first match is the only one. The pointer is good
    // until the item list changes or goes away.
    for (const DialogItem& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

void SetDialogTemplateFolder(const std::string& folder) { templateFolder = folder; }

std::string DialogTemplateFolder() {
    return templateFolder.empty() ? ResourceFile(DefaultResourceFolder(), "dialogs") : templateFolder;
}

bool ParseDialogTemplate(const std::string& text, const std::string& name, DialogTemplate* out, std::string* error) {
    DialogTemplate t;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool haveHeader = false;
    std::set<int16_t> ids;
    // Takes lineNo by reference, so each message names the line being read at that moment, and the
    // last line for the checks after the loop.
    auto fail = [&](const std::string& what) {
        if (error) *error = name + ":" + std::to_string(lineNo) + ": " + what;
        return false;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        std::vector<std::string> w;
        std::vector<bool> quoted;
        if (!Words(line, &w, &quoted)) return fail("a quote is not closed");
        if (w.empty() || (w[0][0] == '#' && !quoted[0])) continue;
        if (w[0] == "DIALOG") {
            if (haveHeader) return fail("a second DIALOG line");
            if (w.size() != 4 || !quoted[3]) return fail("DIALOG takes width, height and a \"title\"");
            if (!Number(w[1], 1, kSizeMax, &t.width) || !Number(w[2], 1, kSizeMax, &t.height))
                return fail("bad dialog size");
            t.title = w[3];
            haveHeader = true;
            continue;
        }
        if (w[0] != "ITEM") return fail("unknown line '" + w[0] + "'");
        if (!haveHeader) return fail("ITEM before the DIALOG line");
        if (t.items.size() >= kDialogItemsMax) return fail("more than " + std::to_string(kDialogItemsMax) + " items");
        DialogItem item;
        if (const std::string what = ParseItem(w, quoted, t, &item); !what.empty()) return fail(what);
        // The insert reports false when the id was already in the set.
        if (!ids.insert(item.id).second) return fail("control id " + std::to_string(item.id) + " given twice");
        t.items.push_back(item);
    }
    if (!haveHeader) return fail("no DIALOG line");
    if (t.items.empty()) return fail("no items");
    // A null `out` is allowed, which lets a caller check a text without keeping the result.
    if (out) *out = std::move(t);
    return true;
}

bool LoadDialogTemplate(int32_t resourceId, DialogTemplate* out, std::string* error) {
    const std::string name = ResourceFile(DialogTemplateFolder(), std::to_string(resourceId) + ".txt");
    std::ifstream file(name, std::ios::binary);
    if (!file) {
        if (error) *error = name.empty() ? "dialog " + std::to_string(resourceId) + ": no resources folder was found" : name + ": no such template";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (text.str().size() > 1000000) {
        if (error) *error = name + ": the file is too large";
        return false;
    }
    if (!ParseDialogTemplate(text.str(), name, out, error)) return false;
    // Set after the parse, because the parse replaces the whole of *out, including this field.
    if (out) out->resourceId = resourceId;
    return true;
}

}  // namespace toolkit
