// The dialog requests of the paired-line, range-bar, I-beam and boxplot charts: the variables
// dialogs 7148, 7149, 7138 and 7142 and the options dialogs 7123 and 7127. Each keeps its own
// copies of the lists it is given; the lists it starts with are also its answer, so a dialog
// confirmed without changes hands back what it was given.
#pragma once

#include <cstdint>
#include <cstring>

#include "scene/dialog_runner.h"

namespace scene {

inline constexpr int32_t kBoxplotOptionsDialog = 7123;
inline constexpr int32_t kType24OptionsDialog = 7127;
inline constexpr int32_t kType24VariablesDialog = 7138;
inline constexpr int32_t kType25VariablesDialog = 7142;
inline constexpr int32_t kType3VariablesDialog = 7148;
inline constexpr int32_t kType9VariablesDialog = 7149;

// The bits of the boxplot options.
inline constexpr int16_t kBoxplotOutliers = 1, kBoxplotExtremes = 2, kBoxplotOutlierLabels = 4,
                         kBoxplotCategoryCounts = 8;
// The bit of the I-beam options: category counts shown.
inline constexpr int16_t kType24CountsBit = 8;

// Copies a text into a title field, cut to the field.
inline void CopyTitleField(char (&field)[kAxisTitleField], const char* text) {
    std::strncpy(field, text ? text : "", kAxisTitleField - 1);
    field[kAxisTitleField - 1] = '\0';
}

// The boxplot options: the flags word (outliers 1, extremes 2, outlier labels 4, category counts
// 8), two further arguments the dialog is opened with, and whether the chart stands upright.
// After OK `flags` holds the choice.
struct BoxplotOptionsDialogRequest : DialogRequest {
    BoxplotOptionsDialogRequest(int32_t parent, int16_t initialFlags, int16_t isVertical)
        : DialogRequest(kBoxplotOptionsDialog, parent), flags(initialFlags), vertical(isVertical) {}
    int16_t flags;
    int16_t argument1 = 1;
    int16_t argument2 = 1;
    int16_t vertical;
};

// The I-beam chart's options: bit 8 shows the category counts. After OK `flags` holds the choice.
struct Type24OptionsDialogRequest : DialogRequest {
    Type24OptionsDialogRequest(int32_t parent, int16_t initialFlags)
        : DialogRequest(kType24OptionsDialog, parent), flags(initialFlags) {}
    int16_t flags;
};

// The categories of an I-beam chart of type 24: the chosen and the other categories and the
// category axis title. After OK `categories` holds the choice, in order.
struct Type24VariablesDialogRequest : DialogRequest {
    Type24VariablesDialogRequest(int32_t parent, const DataItemList& chosen, const DataItemList& others,
                                 const char* title)
        : DialogRequest(kType24VariablesDialog, parent) {
        categories.Assign(chosen);
        otherCategories.Assign(others);
        CopyTitleField(axisTitle, title);
    }
    DataItemList categories, otherCategories;
    char axisTitle[kAxisTitleField] = {};
};

// The pair of a paired-line chart: the variables not in the pair, the preset first and second
// variable (each list holds one item, or none when there is no preset and the dialog asks for
// it), the chosen and the other categories, the legend and category axis titles. After OK the
// pair is the first item of `first` and of `second`, and `categories` the chosen categories.
struct Type3VariablesDialogRequest : DialogRequest {
    explicit Type3VariablesDialogRequest(int32_t parent) : DialogRequest(kType3VariablesDialog, parent) {}
    DataItemList variables, first, second, categories, otherCategories;
    char legendTitle[kAxisTitleField] = {};
    char axisTitle[kAxisTitleField] = {};
};

// The groups of a range-bar chart: every variable, the first and the second variable of each
// group, the chosen and the other categories and the two titles. After OK `first`, `second`
// and `categories` hold the choice.
struct Type9VariablesDialogRequest : DialogRequest {
    explicit Type9VariablesDialogRequest(int32_t parent) : DialogRequest(kType9VariablesDialog, parent) {}
    DataItemList variables, first, second, categories, otherCategories;
    char legendTitle[kAxisTitleField] = {};
    char axisTitle[kAxisTitleField] = {};
};

// The groups of an I-beam chart of type 25: every variable, the three layer lists (first,
// second and third values; `hasLayer` false where the chart had no such list), the chosen and
// the other categories and the two titles. After OK `layers` and `categories` hold the choice.
struct Type25VariablesDialogRequest : DialogRequest {
    explicit Type25VariablesDialogRequest(int32_t parent) : DialogRequest(kType25VariablesDialog, parent) {}
    DataItemList variables;
    DataItemList layers[3];
    bool hasLayer[3] = {false, false, false};
    DataItemList categories, otherCategories;
    char legendTitle[kAxisTitleField] = {};
    char axisTitle[kAxisTitleField] = {};
};

}  // namespace scene
