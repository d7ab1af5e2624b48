// The records the chart-part dialogs exchange with the elements that open them: annotation
// items, saved reference lines, and the two records of the scale axis dialog. Widths follow the
// dialogs' own records: 16-bit ids and codes, values narrowed to 32-bit floats.
#pragma once

#include <cstddef>
#include <cstdint>

#include "util/toolkit_new.h"
#include "util/typed_list.h"

namespace scene {

// One annotation as the annotations dialog edits it; index -1 marks one added in the dialog.
struct AnnotationDlgItemRec : util::ToolkitAllocated {
    inline static constexpr size_t kTextField = 22;  // 21 characters and a NUL
    int16_t index = 0;
    char text[kTextField] = {};
    int16_t justification = 0;  // palette choice
    int16_t frameShown = 0;
    float y = 0.0f;
    float x = 0.0f;
    int16_t category = 0;
};
using AnnotationDlgItemList = util::TypedList<AnnotationDlgItemRec>;
using AnnotationDlgItemIter = util::TypedListIter<AnnotationDlgItemRec>;

// One reference line saved for the reference-line dialogs; position -1 marks one added there.
struct RefLineStateRec : util::ToolkitAllocated {
    inline static constexpr size_t kLabelField = 22;  // 21 characters and a NUL
    int16_t position = 0;
    char label[kLabelField] = {};
    float valueCopy = 0.0f;  // the value when saved; 0 for added lines
    float value = 0.0f;
    int16_t categoryId = 0;
    int16_t shown = 0;
};
using RefLineStateList = util::TypedList<RefLineStateRec>;
using RefLineStateIter = util::TypedListIter<RefLineStateRec>;

// Frees every record of the list (and empties it).
template <class T>
void FreeRecords(util::TypedList<T>& list) {
    list.ForEach([](T* record) { delete record; });
}
// Appends copies of the source's records; false when a copy could not be made.
template <class T>
bool CopyRecords(util::TypedList<T>& target, util::TypedList<T>& source) {
    util::TypedListIter<T> from(source);
    util::TypedListIter<T> to(target);
    to.Last();
    for (T* record = from.First(); record; record = from.Next()) {
        T* copy = new T(*record);
        if (!copy) return false;
        if (to.InsertAfter(copy) != util::kListDone) {
            delete copy;
            return false;
        }
    }
    return true;
}

// The title fields of the axis dialogs: 72 characters and a NUL, and one spare byte.
inline constexpr size_t kAxisTitleField = 74;
inline constexpr size_t kAxisTitleMax = 72;

// Display flags of the axis dialogs.
enum : int16_t {
    kAxisFlagMajorTicks = 1,
    kAxisFlagMajorGrid = 2,
    kAxisFlagMinorTicks = 4,
    kAxisFlagMinorGrid = 8,
    kAxisFlagLabels = 16
};

// The scale axis dialog's record, as the axis fills it; after OK the dialog's answers are in it.
struct ScaleAxisDialogRec {
    int16_t family = 0;
    int16_t axisRole = 0;
    int16_t scaleType = 0;    // 0 linear, 1 logarithmic
    int16_t chartOption = 0;  // non-zero: no logarithmic choice
    int16_t axisLineShown = 0;
    char title[kAxisTitleField] = {};
    int16_t titleJustify = 0;
    float scaleMin = 0.0f;
    float scaleMax = 0.0f;
    float dataMin = 0.0f;
    float dataMax = 0.0f;
    float minorIncrement = 0.0f;
    float majorIncrement = 0.0f;
    int16_t originApplies = 0;
    int16_t originShown = 0;
    float originValue = 0.0f;
    int16_t flags = 0;
    int16_t orientationWord = 0;
    int16_t is3d = 0;
    int16_t labelOrientation = 0;
    int16_t thousandsSep = 0;
    float scaleFactor = 1.0f;
    int16_t decimals = 0;
    char leadingChar = '\0';
    char trailingChar = '\0';
    // Read by the dialog only together with a derived-scale page (the category chart).
    int16_t orientationChoice = 0;
    int16_t orientationChangeable = 0;
    int16_t callerFlag = 0;
};

// The derived-scale page of the scale axis dialog.
struct DerivedScaleRec {
    int16_t axisLineShown = 0;
    char title[kAxisTitleField] = {};
    int16_t titleJustify = 0;
    float minorIncrement = 0.0f;
    float majorIncrement = 0.0f;
    double valueUnit = 0.0;
    double valuePoint = 0.0;
    double derivedUnit = 0.0;
    double derivedPoint = 0.0;
    int16_t flags = 0;  // major ticks 1, minor ticks 4, labels 16
    int16_t orientationWord = 0;
    int16_t labelOrientation = 0;
    int16_t thousandsSep = 0;
    float scaleFactor = 1.0f;
    int16_t decimals = 0;
    char leadingChar = '\0';
    char trailingChar = '\0';
    // Written by the scale axis dialog before it opens the page.
    int16_t scaleType = 0;
    double axisMin = 0.0;
    double axisMax = 0.0;
};

}  // namespace scene
