// Menus of top-level windows: a menu bar of pop-ups whose items are found by command id, read
// from the menu file of the resources folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

struct MenuItem {
    int32_t id = 0;        // command id; 0 for a pop-up or a separator
    std::string text;      // "" for a separator; "&" marks the mnemonic's letter ("&&" an "&")
    bool enabled = true;
    bool checked = false;
    std::vector<MenuItem> items;  // the items of a pop-up
    std::string shortcut;         // "Ctrl+S", "" for none (the one the menu shows)
    std::vector<std::string> moreShortcuts;  // further keys of the same command ("Ctrl+F4")
    bool IsSeparator() const { return id == 0 && text.empty(); }
};

struct MenuBar {
    int32_t resourceId = 0;  // 0 = no menu bar
    std::vector<MenuItem> popups;
};

// The file of the resources folder that holds the menus. Its lines:
//   MENU id          starts the menu bar of that resource id
//   POPUP text       starts a pop-up of the bar
//   ITEM id text     a command of the pop-up
//   SEPARATOR
//   KEY Ctrl+S       a shortcut of the item above ("Ctrl+" and one letter, one digit or F1 to
//                    F12); the first KEY line is the one the menu shows
// Blank lines and lines that begin with "#" are skipped, as are lines that do not parse.
inline constexpr const char* kMenuFile = "menus.txt";

// Reads the menu file of the folder; answers the number of menus read, -1 when it cannot be
// opened (the menus read before stay).
int32_t LoadMenuResources(const std::string& folder);
// The menu bar of the resource id: the one read, else the built-in one of that id, else an empty
// bar that carries the id.
MenuBar MenuResource(int32_t resourceId);

// The item of the command id in the bar, null when none has it.
MenuItem* FindMenuItem(MenuBar& bar, int32_t id);
// The command id of a shortcut ("Ctrl+S", any case), 0 when no item of the bar has it.
int32_t FindMenuShortcut(const MenuBar& bar, const std::string& shortcut);

}  // namespace toolkit
