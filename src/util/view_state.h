// The selection state that a chart view reports to its chart window.
#pragma once

#include <cstdint>

namespace util {

// The attribute groups (flags) and values of the selected parts, as the chart window reads them
// to refresh its menus, tool buttons and palettes; the chart windows give the fields their
// meaning. A new record holds the defaults below.
struct ViewStateRec {
    uint16_t flags = 0;  // one bit per attribute group the selection has
    int16_t values[12] = {0, 1, -1, 0, 1, 0, 0, 0, 0, 50, 0, 1};
    char faceName[33] = {};
    int16_t further[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace util
