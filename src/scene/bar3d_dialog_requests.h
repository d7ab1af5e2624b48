// The variables dialogs of the 3-D charts: the series and categories of a 3-D bar chart (7139)
// and the x, y and z variables of a 3-D scatterplot (7146). Each keeps its own copies of the
// lists it is given; after OK the dialog's answers are in the same fields.
#pragma once

#include <cstdint>

#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kBar3dVariablesDialog = 7139;
inline constexpr int32_t kScatter3dVariablesDialog = 7146;

// 7139: the chosen and the other series and categories and three information texts (the bar
// chart gives an empty first text, the series axis title and the category axis title).
struct Bar3dVariablesDialogRequest : DialogRequest {
    explicit Bar3dVariablesDialogRequest(int32_t parent) : DialogRequest(kBar3dVariablesDialog, parent) {}
    DataItemList series, otherSeries, categories, otherCategories;
    char texts[3][kAxisTitleField] = {};
};

// 7146: every variable not charted and the x, y and z variables (one item each, or none), the
// control and case-name variables' names with their flags (a field is enabled only when its
// name is given and its flag is 1).
struct Scatter3dVariablesDialogRequest : DialogRequest {
    explicit Scatter3dVariablesDialogRequest(int32_t parent) : DialogRequest(kScatter3dVariablesDialog, parent) {}
    DataItemList variables, x, y, z;
    int16_t controlFlag = 0, nameFlag = 0;
    char controlVariable[DataItemRec::kNameField] = {};
    char nameVariable[DataItemRec::kNameField] = {};
};

}  // namespace scene
