// What the category body hands to the builders of the display types: the per-category work
// arrays, the value-label and label-column cells and the depth orders of the bar parts.
#pragma once

#include <cstdint>

#include "charts/category/bar_geometry_internal.h"
#include "charts/category/draw_pass_work_internal.h"

namespace charts::category {

// The value-label arrays of a draw pass: the text (20 characters a label, blank-filled) and one
// float per label of each position array, `capacity` labels in all (0: no labels are kept).
struct ValueLabelCells {
    int32_t capacity = 0;
    int32_t count = 0;          // labels counted so far (the label number)
    char* text = nullptr;
    float* centre = nullptr;    // centre of the bar across the category axis
    float* anchor = nullptr;    // the bar's value end
    float* width = nullptr;
    float* height = nullptr;    // value end less base
};

// The label column under the plot: entries of 20 characters and their plot-area x positions.
struct LabelColumnCells {
    int32_t on = 0;
    int32_t capacity = 0;
    int32_t count = 0;
    char* text = nullptr;
    float* positions = nullptr;
};

// The per-category arrays of one draw pass, `size` floats each.
struct BodyArrays {
    int32_t size = 0;
    float* positions = nullptr;
    float* values = nullptr;
    float* second = nullptr;
    float* third = nullptr;
    float* fourth = nullptr;
    float* range[5] = {};       // kinds 23, 24 and 25
    float* outliers = nullptr;
    float* extremes = nullptr;
};

// Everything a builder of the bar types reads besides the population's own arrays.
struct BarBuildInputs {
    int32_t size = 0;           // entries of the population's arrays
    ValueLabelCells* labels = nullptr;
    LabelColumnCells* column = nullptr;
    BoxDepthOrders orders{kOrderMedian, kOrderBox, kOrderBoxFace};
    DrawPassWorkRec* work = nullptr;
};

}  // namespace charts::category
