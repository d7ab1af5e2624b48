// The system menus of dialog windows.
#include "platform/toolkit/system_menu.h"

#include <algorithm>

#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/resource_strings.h"

namespace toolkit {

namespace {
// Builds and edits the system menu that a window's state owns, and reports edits to the model so
// that views can follow. GetSystemMenu is the common way in: the lookups by position and by id go
// through it, and an unknown window behaves like one without a menu. Choices take another path, as
// control events put on the queue.
MenuItem Entry(int32_t id, const std::string& text) {
    MenuItem item;
    item.id = id;
    item.text = text;
    return item;
}
}  // namespace

void GiveSystemMenu(WindowId window) {
    WindowState* w = FindWindow(window);
    if (!w || w->systemMenu) return;
    w->systemMenu = std::make_unique<std::vector<MenuItem>>();
    w->systemMenu->push_back(Entry(kSystemMenuMove, "Move"));
    w->systemMenu->push_back(Entry(kSystemMenuClose, "Close"));
    NotifyModel(window, ModelChange::Menu);
}

std::vector<MenuItem>* GetSystemMenu(WindowId window) {
    WindowState* w = FindWindow(window);
    return w ? w->systemMenu.get() : nullptr;
}

int32_t GetSystemMenuItemId(WindowId window, int32_t position) {
    const std::vector<MenuItem>* menu = GetSystemMenu(window);
    // The menu is tested first, then both ends of the range, so the cast of the size keeps the
    // comparison signed.
    if (!menu || position < 0 || position >= static_cast<int32_t>(menu->size())) return -1;
    return (*menu)[position].id;
}

MenuItem* FindSystemMenuItem(WindowId window, int32_t id) {
    std::vector<MenuItem>* menu = GetSystemMenu(window);
    // Separators carry id 0, so a search for 0 would hit one of them. The pointer returned points
    // into the vector and holds only until entries are added or removed.
    if (!menu || id == 0) return nullptr;
    const auto it = std::find_if(menu->begin(), menu->end(), [id](const MenuItem& m) { return m.id == id; });
    return it == menu->end() ? nullptr : &*it;
}

bool EnableSystemMenuItem(WindowId window, int32_t id, bool enabled) {
    MenuItem* item = FindSystemMenuItem(window, id);
    if (!item) return false;
    // The model hears of real changes only; an entry already in the wanted state still answers
    // true.
    if (item->enabled != enabled) {
        item->enabled = enabled;
        NotifyModel(window, ModelChange::Menu);
    }
    return true;
}

// With just Move and Close the menu has two entries: one separator fills index 2, then 901 lands
// at 3 and 902 at 4. A second call finds 901 at 3 and changes nothing.
int16_t AddMoveMenuItems(WindowId dialog) {
    std::vector<MenuItem>* menu = GetSystemMenu(dialog);
    if (!menu) return 0;
    if (GetSystemMenuItemId(dialog, kMoveItemsPosition) == kMoveUpMenuItem) return 1;
    // Entries of an earlier request elsewhere in the menu go first, so each stands once.
    std::erase_if(*menu, [](const MenuItem& m) { return m.id == kMoveUpMenuItem || m.id == kMoveDownMenuItem; });
    while (menu->size() < static_cast<size_t>(kMoveItemsPosition)) menu->push_back(MenuItem{});  // separator
    // Taken after the erasing and padding, since both can invalidate iterators of the vector.
    const auto at = menu->begin() + kMoveItemsPosition;
    menu->insert(at, {Entry(kMoveUpMenuItem, ResStringText(kMoveUpMenuItem)), Entry(kMoveDownMenuItem, ResStringText(kMoveDownMenuItem))});
    NotifyModel(dialog, ModelChange::Menu);
    return 1;
}

void NotifyMenuChoice(WindowId window, int32_t id) {
    if (!WindowExists(window)) return;
    Event e;
    e.type = E_CONTROL;
    e.data[0] = id;
    QueueEvent(window, e);
}

}  // namespace toolkit
