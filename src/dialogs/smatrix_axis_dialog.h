// Dialog 7134: the axes of a scatterplot matrix (ten display flags for every axis pair at once,
// and per variable the scale and label format in dialog 7135, which writes its record on OK).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "scene/axis_pair_node.h"

namespace dialogs {

inline constexpr int16_t kSmatrixAxisResource = 7134;
inline constexpr int16_t kSmatrixScaleResource = 7135;
// The flags whose labels use the label format: x labels and y labels.
inline constexpr int16_t kSmatrixLabelBits = 256 | 512;

// 7135: one variable's axis pair. The label format controls are enabled only when asked, but
// their values are checked and written all the same.
class SmatrixAxisScaleDialog : public controls::Dialog {
public:
    SmatrixAxisScaleDialog(controls::Dialog* parent, scene::AxisSettingsRec* record, int16_t labelFormatEnabled);
    ~SmatrixAxisScaleDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void SetScaleType(int16_t type);
    void ShowSample();
    char FirstChar(controls::EditField& field) const;

    scene::AxisSettingsRec* record_;
    int16_t labelFormatEnabled_;
    int16_t scaleType_, openingScaleType_;
    int16_t thousands_;
    float increment_, minimum_, maximum_;
    int16_t decimals_;
    char leading_, trailing_;
    float scaleFactor_;
    std::unique_ptr<controls::EditField> secondText_, title_, minField_, maxField_, incrementField_, decimalsField_,
        leadingField_, trailingField_, factorField_;
    std::unique_ptr<controls::FixedChoiceCombo7082> justify_;
    std::unique_ptr<controls::LabelOrientCombo> orientation_;
    std::unique_ptr<controls::Control> sample_;
};

class SmatrixAxisDialog : public controls::Dialog {
public:
    // Works on copies of the records; after result 1 `Records` holds the edited ones.
    SmatrixAxisDialog(toolkit::WindowBase* parent, const std::vector<scene::AxisSettingsRec*>& records,
                      int16_t flags);
    ~SmatrixAxisDialog() override;

    int16_t HasFlag(int16_t bit) const { return (flags_ & bit) ? 1 : 0; }
    int16_t Flags() const { return flags_; }
    const std::vector<scene::AxisSettingsRec>& Records() const { return records_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void EditSelected();

    std::vector<scene::AxisSettingsRec> records_;
    int16_t flags_;
    std::unique_ptr<controls::ListBoxControl> list_;
};

}  // namespace dialogs
