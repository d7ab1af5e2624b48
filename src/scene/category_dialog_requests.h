// The dialog requests of the category charts: the axis choice, the bar spacing, the plot options
// and the variables dialog. Each keeps its own copies of the lists it is given.
#pragma once

#include <cstdint>

#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kAxisChoiceDialog = 7113;
inline constexpr int32_t kPlotOptionsDialog = 7124;
inline constexpr int32_t kCategoryVariablesDialog = 7141;
inline constexpr int32_t kSpacingDialog = 7180;

// Which axis to edit: mode 1 (the category-axis charts) or 2 (the category chart); after OK the
// choice is 1 (scale axis), 2 (category axis) or 4. The scatterplots ask in mode 2, the 3-D one
// with its third axis shown (x 1, y 2, z 4).
struct AxisChoiceDialogRequest : DialogRequest {
    AxisChoiceDialogRequest(int32_t parent, int16_t dialogMode)
        : DialogRequest(kAxisChoiceDialog, parent), mode(dialogMode) {}
    int16_t mode;
    int16_t thirdShown = 0;  // 1: a third axis to choose (the 3-D scatterplot's z axis)
    int16_t initial[2] = {0, 0};
    int16_t choice = 0;
};

// The bar spacing in percent; the inter-group space applies only to clustered bars.
struct SpacingDialogRequest : DialogRequest {
    SpacingDialogRequest(int32_t parent, int32_t margin, int32_t interBar, int32_t interGroup, int16_t isClustered)
        : DialogRequest(kSpacingDialog, parent),
          barMargin(margin), interBarSpace(interBar), interGroupSpace(interGroup), clustered(isClustered) {}
    int32_t barMargin;
    int32_t interBarSpace;
    int32_t interGroupSpace;
    int16_t clustered;
};

// The plot options of a category chart. The categories are the selected ones (kind 0), then the
// others (kind 3). After OK: stacking (0 none, 1 stacked), the percent box, drop lines, the
// projection start category, its line and the projection.
struct PlotOptionsDialogRequest : DialogRequest {
    PlotOptionsDialogRequest(int32_t parent, const DataItemList& categoryList) : DialogRequest(kPlotOptionsDialog, parent) {
        categories.Assign(categoryList);
    }
    ~PlotOptionsDialogRequest() override { categories.Clear(); }
    int16_t stackMode = 0;  // 0 none, 1 stacked, 2 stacked in percent
    int16_t percentMirror = 0;
    int16_t dropLines = 0;
    int16_t projectionOn = 0;
    int16_t projectionLine = 0;
    DataItemList categories;
    int32_t projectionStart = 0;
    int32_t barSeries = 0, lineSeries = 0, areaSeries = 0;
    int16_t stacking = 0;  // the answer
    int16_t percent = 0;
};

// The series and categories of a category chart: the chosen and remaining series and categories
// and the two titles; after OK the chosen lists are in the request.
struct CategoryVariablesDialogRequest : DialogRequest {
    explicit CategoryVariablesDialogRequest(int32_t parent) : DialogRequest(kCategoryVariablesDialog, parent) {}
    ~CategoryVariablesDialogRequest() override {
        series.Clear();
        otherSeries.Clear();
        categories.Clear();
        otherCategories.Clear();
    }
    DataItemList series, otherSeries, categories, otherCategories;
    char legendTitle[kAxisTitleField] = {};
    char axisTitle[kAxisTitleField] = {};
};

}  // namespace scene
