// Dialog 7130: a category axis: axis line, title and justification, tick marks, grid lines and
// labels shown; its labels button opens 7131 (the label texts, every label or every n-th, the
// label mode and the orientation). The extended form is the one of an axis of a nonzero kind:
// the two-item justification list, the label 7081 and the title 7196 (7197 with its title flag).
// Both edit their own copies of the labels, each at most 21 characters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "dialogs/axis_dialog_base_internal.h"
#include "dialogs/label_list_editor_internal.h"

namespace dialogs {

inline constexpr int16_t kCategoryAxisResource = 7130;
inline constexpr int16_t kCategoryLabelsResource = 7131;
inline constexpr size_t kCategoryLabelMax = 21;

class CategoryAxisSubDialog : public controls::Dialog {
public:
    // The labels stay the caller's and are changed in place by the change button.
    CategoryAxisSubDialog(controls::Dialog* parent, int16_t orientation, int32_t labelStep,
                          std::vector<std::string>* labels, int16_t labelMode, int16_t axisKind,
                          int16_t orientationZero);
    ~CategoryAxisSubDialog() override;

    int16_t Orientation() const { return orientation_; }
    // 1 with every label, else n.
    int32_t LabelStep() const { return allLabels_ ? 1 : step_; }
    int16_t LabelMode() const { return labelMode_; }

    void OnCreate() override;
    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void SetMode(int16_t all);
    void DeleteControls();

    int16_t orientation_;
    int32_t step_;
    int16_t allLabels_;
    int16_t labelMode_;
    int16_t axisKind_;
    int16_t orientationZero_;
    LabelListEditor labels_;
    std::unique_ptr<controls::LabelOrientCombo> orientationList_;
    std::unique_ptr<controls::EditField> stepField_;
};

struct CategoryAxisValues {
    int16_t axisLineShown = 0;
    const char* title = nullptr;
    int16_t justify = 0;
    int32_t labelStep = 1;
    int16_t flags = 0;  // 1 tick marks, 2 grid lines, 16 labels shown
    int16_t labelOrientation = 0;
    int16_t axisKind = 0;
    int16_t orientationZero = 1;  // the chart is not turned
    int16_t labelMode = 0;
};

class CategoryAxisDialog : public AxisDialogBase {
public:
    // Copies the labels (each cut to 21 characters); the orientation is taken only when the
    // chart's orientation is 0, else it is 0.
    CategoryAxisDialog(toolkit::WindowBase* parent, const std::vector<std::string>& labels,
                       const CategoryAxisValues& values);

    const std::vector<std::string>& Labels() const { return labels_; }
    int32_t LabelStep() const { return labelStep_; }
    int16_t LabelOrientation() const { return labelOrientation_; }
    int16_t LabelMode() const { return labelMode_; }

    void OnOk() override;
    void OnControl(toolkit::EventMessage& message) override;

protected:
    std::vector<std::string> labels_;
    int32_t labelStep_;
    int16_t labelOrientation_;
    int16_t labelMode_;
    int16_t orientationZero_;
};

class CategoryAxisDialogEx : public CategoryAxisDialog {
public:
    CategoryAxisDialogEx(toolkit::WindowBase* parent, const std::vector<std::string>& labels,
                         const CategoryAxisValues& values, int16_t titleFlag);
    void OnCreate() override;

private:
    int16_t titleFlag_;
};

}  // namespace dialogs
