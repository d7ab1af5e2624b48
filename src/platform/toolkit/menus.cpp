// Menu bars read from the resources folder, with built-in ones for a run without it.
#include "platform/toolkit/menus.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>

#include "platform/toolkit/resource_strings.h"

namespace toolkit {

namespace {

// Reads a line-based menu file into menu bars kept by resource id, and finds bars, items and
// shortcuts. Loading fills a map of its own first and then copies its bars into this shared one.
// MenuResource looks here and falls back to a built-in bar for an id that was not loaded. It hands
// out copies, so changing an item found by FindMenuItem affects only the caller's bar.
std::map<int32_t, MenuBar>& Loaded() {
    static std::map<int32_t, MenuBar> menus;
    return menus;
}

// The menus of the chart window and the carousel when the resources folder is missing (as in
// the menu file).
MenuBar BuiltIn(int32_t id) {
    MenuBar bar;
    bar.resourceId = id;
    if (id != 7101 && id != 7100) return bar;
    MenuItem file;
    file.text = "File";
    file.items.push_back({7199, "Close", true, false, {}, "", {}});
    bar.popups.push_back(file);
    return bar;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool ParseId(const std::string& text, int32_t* id) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number from 1 to 65535: "", "12x" and "70000" fail, and a value too
    // big for strtol comes back as its limit and fails the range as well. On failure the caller's
    // id stays as it was.
    if (end == text.c_str() || *end != '\0' || v < 1 || v > 65535) return false;
    *id = static_cast<int32_t>(v);
    return true;
}

// "Ctrl+" and one letter or digit, or a function key F1 to F12.
bool ValidShortcut(const std::string& text) {
    // Six characters are the five of "Ctrl+" and at least one more, so the key below is never
    // empty.
    if (text.size() < 6 || !EqualNoCase(text.substr(0, 5), "Ctrl+")) return false;
    const std::string key = text.substr(5);
    if (key.size() == 1) return std::isalnum(static_cast<unsigned char>(key[0]));
    if (key[0] != 'F' && key[0] != 'f') return false;
    int32_t n = 0;
    // ParseId goes first, so a digit is known to follow the F before key[1] is looked at. F12
    // passes, F13 is over the limit, and F05, which would parse as 5, is refused for its leading
    // zero.
    return ParseId(key.substr(1), &n) && n <= 12 && key[1] != '0';
}

bool HasShortcut(const MenuItem& item, const std::string& shortcut) {
    if (!item.shortcut.empty() && EqualNoCase(item.shortcut, shortcut)) return true;
    for (const std::string& more : item.moreShortcuts)
        if (EqualNoCase(more, shortcut)) return true;
    return false;
}

}  // namespace

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The word of `line` from `*at` on, past the blanks before it; `*at` moves past it.
std::string NextWord(const std::string& line, size_t* at) {
    while (*at < line.size() && Blank(line[*at])) ++*at;
    const size_t start = *at;
    while (*at < line.size() && !Blank(line[*at])) ++*at;
    // At the end of the line the word is empty, which the callers test for.
    return line.substr(start, *at - start);
}

}  // namespace

int32_t LoadMenuResources(const std::string& folder) {
    std::ifstream in(ResourceFile(folder, kMenuFile));
    if (!in) return -1;
    std::map<int32_t, MenuBar> read;
    MenuBar* bar = nullptr;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The first two words and what follows them, less one blank.
        size_t at = 0;
        // The order matters: both calls move the same position, and the declarators are evaluated
        // from left to right.
        const std::string keyword = NextWord(line, &at), first = NextWord(line, &at);
        std::string rest = line.substr(at);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        int32_t id = 0;
        if (keyword == "MENU" && ParseId(first, &id)) {
            // A MENU line with an id already read carries on with that bar. The pointer stays
            // valid as more bars are added, since a std::map does not move its elements.
            bar = &read[id];
            bar->resourceId = id;
        } else if (bar && keyword == "POPUP" && !first.empty()) {
            MenuItem popup;
            // A popup has no id, so its text starts at the first word: "POPUP Chart Tools" gives
            // "Chart" and "Tools", joined again here.
            popup.text = rest.empty() ? first : first + " " + rest;
            bar->popups.push_back(popup);
        } else if (bar && !bar->popups.empty() && keyword == "ITEM" && ParseId(first, &id) && !rest.empty()) {
            bar->popups.back().items.push_back({id, rest, true, false, {}, "", {}});
        } else if (bar && !bar->popups.empty() && keyword == "KEY" && ValidShortcut(first) &&
                   !bar->popups.back().items.empty()) {
            // A KEY line belongs to the item last added. Its first shortcut goes into the main
            // field, and further ones are appended to the list of extra shortcuts.
            MenuItem& item = bar->popups.back().items.back();
            (item.shortcut.empty() ? item.shortcut : item.moreShortcuts.emplace_back()) = first;
        } else if (bar && !bar->popups.empty() && keyword == "SEPARATOR") {
            bar->popups.back().items.push_back(MenuItem{});
        }
    }
    // Bars are replaced whole, and ids this file does not name keep what an earlier load gave
    // them. A file that cannot be opened returns before this, leaving the loaded bars untouched.
    for (auto& [id, menu] : read) Loaded()[id] = menu;
    return static_cast<int32_t>(read.size());
}

MenuBar MenuResource(int32_t resourceId) {
    auto it = Loaded().find(resourceId);
    return it != Loaded().end() ? it->second : BuiltIn(resourceId);
}

MenuItem* FindMenuItem(MenuBar& bar, int32_t id) {
    // FindMenuShortcut answers 0 for no match, so its result can be passed here without finding an
    // item.
    if (id == 0) return nullptr;
    for (MenuItem& popup : bar.popups) {
        for (MenuItem& item : popup.items)
            if (item.id == id) return &item;
    }
    return nullptr;
}

// The first match in menu order wins when two items share a shortcut; case is ignored, so "ctrl+p"
// finds "Ctrl+P".
int32_t FindMenuShortcut(const MenuBar& bar, const std::string& shortcut) {
    for (const MenuItem& popup : bar.popups) {
        for (const MenuItem& item : popup.items)
            if (HasShortcut(item, shortcut)) return item.id;
    }
    return 0;
}

}  // namespace toolkit
