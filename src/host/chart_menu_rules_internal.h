// The menu state of a chart window: which items of its menus are enabled and checked for the
// chart's family and subtype, its number of variables and the kinds of its series, and the state
// while the chart turns in rotation mode. Computed from the facts alone so that any chart, real
// or made up, can be tried.
#pragma once

#include <cstdint>
#include <vector>

namespace host {

// What the menu rules read of a chart window's view.
struct MenuFacts {
    int16_t family = 0, subtype = 0;
    bool hasView = true;
    int32_t variableCount = 0;
    int32_t barSeries = 0, lineSeries = 0, areaSeries = 0;
    int16_t canSetOrientation = 0;  // 0: the orientation can be set
    int16_t orientation = 0;
    int16_t innerFrameShown = 0, outerFrameShown = 0;
    int16_t canSetLineOption = 0, lineOption = 0;
    int16_t canTranspose = 0;
};

// One menu item's state; `setEnabled` / `setChecked` false leave that side as it is.
struct MenuItemState {
    int32_t id = 0;
    bool setEnabled = false, enabled = false;
    bool setChecked = false, checked = false;
};

struct MenuState {
    int16_t is3d = 0;
    std::vector<MenuItemState> items;
    // The tool bar's buttons follow: rotation mode and the rotation dialog on 3-D charts only.
    bool rotationButton = false, rotationDialogButton = false, orientationButton = false, lineOptionButton = false;
};

// The state for the facts (the gallery items 3401 to 3408, the chart items, 3205, 3206, 3309,
// 3312 and 3313).
MenuState ComputeMenuState(const MenuFacts& facts);

// The items disabled while the chart turns (enabled again when `on` is 0) and 3312 checked as `on`.
std::vector<MenuItemState> RotationModeMenuState(bool on);

// The item of the id in the list, null when none.
const MenuItemState* FindItemState(const std::vector<MenuItemState>& items, int32_t id);

}  // namespace host
