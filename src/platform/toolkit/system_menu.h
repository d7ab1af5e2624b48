// The system menu of a dialog window: the window system's own entries (Move, Close), and the
// entries the host's dialog services add to it. An entry is found by its id or its position;
// choosing one reaches the dialog as a control notification with the entry's id.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/menus.h"
#include "platform/toolkit/window_model.h"

namespace toolkit {

inline constexpr int32_t kSystemMenuMove = 0xF010;
inline constexpr int32_t kSystemMenuClose = 0xF060;
// The move-up and move-down entries of the host's dialog services, and the position of the first.
inline constexpr int32_t kMoveUpMenuItem = 901;
inline constexpr int32_t kMoveDownMenuItem = 902;
inline constexpr int32_t kMoveItemsPosition = 3;

// Gives the window the system menu of a dialog (Move, Close); a menu it has stays.
void GiveSystemMenu(WindowId window);
// The window's system menu, null when it has none (or the window is unknown).
std::vector<MenuItem>* GetSystemMenu(WindowId window);
// The id of the entry at the position: 0 for a separator, -1 without a menu or out of range.
int32_t GetSystemMenuItemId(WindowId window, int32_t position);
// The entry of the id, null when there is none.
MenuItem* FindSystemMenuItem(WindowId window, int32_t id);
// Greys (enabled false) or enables the entry of the id; false when there is no such entry.
bool EnableSystemMenuItem(WindowId window, int32_t id, bool enabled);
// The host's dialog service: adds "Move up" (901) at position 3 and "Move down" (902) after it,
// behind a separator that ends the window system's entries. Answers 1 when the entries stand
// there (also when they did before), 0 when the dialog has no system menu.
int16_t AddMoveMenuItems(WindowId dialog);
// Queues the choice of the entry for the window: a control notification with the entry's id.
void NotifyMenuChoice(WindowId window, int32_t id);

}  // namespace toolkit
