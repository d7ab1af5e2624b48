// The requests of the plot option, spacing and variables dialogs of the 3-D charts: the values each dialog
// starts with and, after OK, the values it hands back (in the same fields).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kBar3dOptionsDialog = 7126;
inline constexpr int32_t kScatter3dOptionsDialog = 7166;
inline constexpr int32_t kScatter3dVariablesDialog = 7146;
inline constexpr int32_t kBar3dSpacingDialog = 7182;
inline constexpr int32_t kBar3dVariablesDialog = 7139;

// The 3-D scatterplot options: flag bits 1 subgroups apart, 2 case labels, 128 weighted; three
// availability switches; the cube type (1, 0 or 2) and the spike type (0 to 3).
struct Scatter3dOptionsRequest : DialogRequest {
    explicit Scatter3dOptionsRequest(int32_t parent) : DialogRequest(kScatter3dOptionsDialog, parent) {}
    int16_t flags = 0;
    int16_t subgroupsAvailable = 0, labelsAvailable = 0, weightingAvailable = 0;
    int16_t cubeType = 0;
    int16_t spikeType = 0;
};

// The x, y and z variable of a 3-D scatterplot: every variable to choose from and the current
// three (each list holds at most one item), the control and case-name variables' names (empty
// when there is none). After OK the three lists hold the chosen variables.
struct Scatter3dVariablesRequest : DialogRequest {
    explicit Scatter3dVariablesRequest(int32_t parent) : DialogRequest(kScatter3dVariablesDialog, parent) {}
    ~Scatter3dVariablesRequest() override {
        variables.Clear();
        x.Clear();
        y.Clear();
        z.Clear();
    }
    DataItemList variables, x, y, z;
    int16_t hasControl = 0;
    std::string controlName;
    int16_t hasNames = 0;
    std::string nameVariable;
};

// The 3-D bar spacing: five whole percentages in dialog order.
struct Bar3dSpacingRequest : DialogRequest {
    explicit Bar3dSpacingRequest(int32_t parent) : DialogRequest(kBar3dSpacingDialog, parent) {}
    std::array<int16_t, 5> values{};
};

// The 3-D bar options: 1 for the value axis line on one edge, 0 on three.
struct Bar3dOptionsRequest : DialogRequest {
    explicit Bar3dOptionsRequest(int32_t parent) : DialogRequest(kBar3dOptionsDialog, parent) {}
    int16_t value = 0;
};

// The series and categories of a 3-D bar chart: the chosen and remaining series and categories,
// a text that starts empty and the titles of the series and the category axis; after OK the four
// lists hold the user's choice.
struct Bar3dVariablesRequest : DialogRequest {
    explicit Bar3dVariablesRequest(int32_t parent) : DialogRequest(kBar3dVariablesDialog, parent) {}
    DataItemList series, otherSeries, categories, otherCategories;
    char text[kAxisTitleField] = {};
    char seriesTitle[kAxisTitleField] = {};
    char categoryTitle[kAxisTitleField] = {};
};

}  // namespace scene
