// The menu rules of the chart window.
#include "host/chart_menu_rules_internal.h"

namespace host {

namespace {

// Works out menu and tool bar state from plain facts, touching no window. ComputeMenuState first
// lets the family and subtype set a few switches, then turns them into a list of item states; the
// three helpers decide whether an entry carries an enabled side, a checked side or both.
MenuItemState Enabled(int32_t id, bool on) { return {id, true, on, false, false}; }
MenuItemState Checked(int32_t id, bool on) { return {id, false, false, true, on}; }
MenuItemState Both(int32_t id, bool enabled, bool checked) { return {id, true, enabled, true, checked}; }

}  // namespace

MenuState ComputeMenuState(const MenuFacts& f) {
    MenuState s;
    // A: plot options 3102; B: orientation 3309; C: 3104; D: 3107; E: family 2 subtype 2;
    // G and F: the gallery.
    bool a = true, b = true, c = false, d = true, e = false, g = true, fgal = true;
    // A family outside 0 to 4 keeps the starting values: 3104 off, the other switches on.
    switch (f.family) {
        case 0:
            s.is3d = f.subtype == 3 ? 1 : 0;
            if (s.is3d) d = false;
            if (f.barSeries > 0) c = true;
            // One bar series alone, or one area series alone, turns 3102 off; two of either, or a
            // single line series, keep it on.
            if (f.lineSeries <= 0 && f.areaSeries <= 1 && f.barSeries < 2) a = false;
            b = f.canSetOrientation == 0;
            break;
        case 1:
            a = false;
            c = true;
            if (f.subtype == 2) c = false;
            if (f.subtype == 4) a = f.orientation == 0;
            // Subtype 5 clears g, which takes both gallery groups down together; 3205 goes off
            // with it further on.
            if (f.subtype == 5) {
                a = true;
                g = false;
            }
            break;
        case 2:
            s.is3d = f.subtype == 3 ? 1 : 0;
            e = f.subtype == 2;
            b = false;
            fgal = false;
            break;
        case 3:
            b = false;
            d = false;
            break;
        case 4:
            // The histogram has no turned drawing: its orientation command stays off.
            b = false;
            c = true;
            fgal = false;
            break;
        default: break;
    }
    // Whatever the family, a chart class that cannot turn (a histogram is always upright) keeps the
    // orientation command off.
    if (f.canSetOrientation != 0) b = false;
    const bool several = f.variableCount > 1;
    // The gallery has two exclusive groups: 3401 to 3406 while fgal holds, 3407 and 3408 for
    // families 2 and 4, which clear it.
    for (int32_t id : {3401, 3402, 3403, 3405}) s.items.push_back(Enabled(id, g && fgal));
    for (int32_t id : {3404, 3406}) s.items.push_back(Enabled(id, g && fgal && several));
    s.items.push_back(Enabled(3407, g && !fgal && f.variableCount >= 2));
    s.items.push_back(Enabled(3408, g && !fgal));
    s.items.push_back(Enabled(3205, !(f.family == 1 && f.subtype == 5)));
    s.items.push_back(Enabled(3102, a));
    s.items.push_back(Enabled(3103, f.family != 3));
    s.items.push_back(Enabled(3104, c));
    s.items.push_back(Enabled(3107, d));
    const bool flat = !(f.family == 3 || s.is3d || e);
    s.items.push_back(Enabled(3108, flat));
    s.items.push_back(Enabled(3110, flat));
    // Unlike 3108 and 3110, this one ignores is3d: a family 0 chart of subtype 3 keeps 3112
    // enabled.
    s.items.push_back(Both(3112, !(f.family == 3 || e), f.innerFrameShown != 0));
    s.items.push_back(Checked(3111, f.outerFrameShown != 0));
    s.items.push_back(Enabled(3312, s.is3d != 0));
    s.items.push_back(Enabled(3309, b && !s.is3d));
    // Here nonzero means the option can be set, the reverse of canSetOrientation, where 0 does.
    s.items.push_back(Both(3313, f.canSetLineOption != 0, f.lineOption != 0));
    s.items.push_back(Enabled(3206, f.hasView && f.canTranspose != 0));
    s.rotationButton = s.is3d != 0;
    s.rotationDialogButton = s.is3d != 0;
    s.orientationButton = b && !s.is3d;
    s.lineOptionButton = f.canSetLineOption != 0;
    return s;
}

// No chart facts are read, so with on false the listed items are enabled whatever the family.
// Check marks of those items stay as they were, and 3312 gets its mark without its enabled side
// being touched.
std::vector<MenuItemState> RotationModeMenuState(bool on) {
    std::vector<MenuItemState> items;
    for (int32_t id = 3401; id <= 3408; ++id) items.push_back(Enabled(id, !on));
    for (int32_t id = 3102; id <= 3112; ++id) items.push_back(Enabled(id, !on));
    for (int32_t id : {3205, 3206}) items.push_back(Enabled(id, !on));
    for (int32_t id = 3301; id <= 3307; ++id) items.push_back(Enabled(id, !on));
    for (int32_t id : {3309, 3311, 3313}) items.push_back(Enabled(id, !on));
    items.push_back(Checked(3312, on));
    return items;
}

// The result points into the caller's list and is good only while that list stays unchanged.
const MenuItemState* FindItemState(const std::vector<MenuItemState>& items, int32_t id) {
    for (const MenuItemState& item : items)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace host
