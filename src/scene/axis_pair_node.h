// One variable of the scatterplot matrix: its X axis, its Y axis and its name, with the record
// the matrix's options dialog edits and the shown flags of both axes.
#pragma once

#include <cstdint>

#include "scene/axis.h"
#include "scene/composite_element.h"
#include "util/toolkit_new.h"

namespace scene {

struct AxisSettingsRec : util::ToolkitAllocated {
    inline static constexpr size_t kVariableField = 80;  // 79 characters and a NUL
    inline static constexpr size_t kNameField = 22;      // 21 characters and a NUL
    char variable[kVariableField] = {};
    int16_t scaleType = 0;  // dialog code
    char title[kAxisTitleField] = {};
    char name[kNameField] = {};
    int16_t titleJustify = 0;  // dialog code
    float scaleMin = 0.0f;
    float scaleMax = 0.0f;
    float dataMin = 0.0f;
    float dataMax = 0.0f;
    float majorIncrement = 0.0f;
    int16_t labelOrientation = 0;  // dialog code
    int16_t thousandsSep = 0;      // dialog code
    float scaleFactor = 1.0f;
    int16_t decimals = 0;
    char leadingChar = '\0';
    char trailingChar = '\0';
};

class AxisPairNode : public CompositeElement {
public:
    const char* ClassName() const override { return "AxisPairNode"; }
    // Owns neither the axes nor the name cell (which holds an engine-pool text or null).
    AxisPairNode(ChartElement* parent, Axis* xAxis, Axis* yAxis, char** nameCell)
        : CompositeElement(parent), x_(xAxis), y_(yAxis), nameCell_(nameCell) {}

    // Never picked: it lists no children.
    void GetChildren(ElementPtrList& /*list*/) override {}

    // The name cut to the buffer's size; the empty text without a name cell.
    void GetName(char* buffer, size_t size) const;
    // Texts of 65000 characters or more are not stored.
    void SetName(const char* text);
    // A new record of the pair's settings (null when there is no memory); the variable text is
    // cut to 79 characters and the name to 21.
    AxisSettingsRec* CaptureSettings(const char* variableText) const;
    void RestoreSettings(const AxisSettingsRec& record);

    int16_t IsXAxisLineShown() { return x_ ? x_->IsAxisLineShown() : 0; }
    void ShowXAxisLine(int16_t f) { if (x_) x_->ShowAxisLine(f); }
    int16_t IsXMajorTicksShown() { return x_ ? x_->IsMajorTicksShown() : 0; }
    void ShowXMajorTicks(int16_t f) { if (x_) x_->ShowMajorTicks(f); }
    int16_t IsXMajorGridShown() { return x_ ? x_->IsMajorGridShown() : 0; }
    void ShowXMajorGrid(int16_t f) { if (x_) x_->ShowMajorGrid(f); }
    int16_t IsXLabelsShown() { return x_ ? x_->IsLabelsShown() : 0; }
    void ShowXLabels(int16_t f) { if (x_) x_->ShowLabels(f); }
    int16_t IsYAxisLineShown() { return y_ ? y_->IsAxisLineShown() : 0; }
    void ShowYAxisLine(int16_t f) { if (y_) y_->ShowAxisLine(f); }
    int16_t IsYMajorTicksShown() { return y_ ? y_->IsMajorTicksShown() : 0; }
    void ShowYMajorTicks(int16_t f) { if (y_) y_->ShowMajorTicks(f); }
    int16_t IsYMajorGridShown() { return y_ ? y_->IsMajorGridShown() : 0; }
    void ShowYMajorGrid(int16_t f) { if (y_) y_->ShowMajorGrid(f); }
    int16_t IsYLabelsShown() { return y_ ? y_->IsLabelsShown() : 0; }
    void ShowYLabels(int16_t f) { if (y_) y_->ShowLabels(f); }
    int16_t IsXTitleShown() { return x_ ? x_->IsTitleShown() : 0; }
    // Shows or hides the titles of the X axis, then the Y axis.
    void ApplyToBothAxes(int16_t flag);

    Axis* GetXAxis() const { return x_; }
    Axis* GetYAxis() const { return y_; }

private:
    Axis* x_;
    Axis* y_;
    char** nameCell_;
};

}  // namespace scene
