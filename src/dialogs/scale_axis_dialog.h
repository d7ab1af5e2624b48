// Dialog 7115: one scale axis of a chart: linear or logarithmic scale, range and increments
// with their checks and offered corrections, tick marks, grid lines, labels and their number
// format (7116), the origin line and, on a category chart, the derived scale (7114).
#pragma once

#include <cstdint>

#include "dialogs/axis_dialog_base_internal.h"
#include "dialogs/scale_range_checks_internal.h"
#include "dialogs/number_format_dialog_internal.h"
#include "scene/dialog_records.h"

namespace dialogs {

inline constexpr int16_t kScaleAxisResource = 7115;

class ScaleAxisDialog : public AxisDialogBase {
public:
    // `derived` (may be null: no derived scale) is the caller's record; the dialog writes into it
    // when the derived scale dialog ends with OK and before its own checks.
    ScaleAxisDialog(toolkit::WindowBase* parent, const scene::ScaleAxisDialogRec& rec, scene::DerivedScaleRec* derived);
    ~ScaleAxisDialog() override;

    // The values the opener reads after result 1, written into a copy of the opening record.
    void ReadBack(scene::ScaleAxisDialogRec* rec) const;
    int16_t ScaleType() const { return scaleType_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;
    void OnHelp() override;

private:
    void ApplyScaleType(int16_t type);
    void DeleteControls();
    // The checks of OK; answers the field to select, or null. Sets *accepted when OK may close.
    controls::EditField* Validate(bool* accepted);
    controls::EditField* CheckLog(bool* accepted);
    controls::EditField* CheckLinear(bool* accepted);
    void RunDerivedScale();

    toolkit::WindowBase* parent_;
    scene::ScaleAxisDialogRec opening_;
    int16_t scaleType_, openingScaleType_;
    int16_t titleResource_ = 0;
    float minimum_ = 0.0f, maximum_ = 0.0f;
    float dataMin_, dataMax_;
    float minor_, major_;
    int16_t logRefused_;
    int16_t originAvailable_, originShown_;
    float originValue_, openingOriginValue_;
    int16_t axis3d_;
    NumberFormat format_;
    int16_t derivedShown_, derivedEnabled_;
    scene::DerivedScaleRec* derived_;
    controls::EditField* minorField_ = nullptr;
    controls::EditField* majorField_ = nullptr;
    controls::EditField* originField_ = nullptr;
    controls::Control* kindLabel_ = nullptr;
    controls::NumberField* dataMinField_ = nullptr;
    controls::NumberField* dataMaxField_ = nullptr;
    controls::CheckBoxControl* originBox_ = nullptr;
    controls::CheckBoxControl* derivedBox_ = nullptr;
    controls::PushButtonControl* derivedButton_ = nullptr;
};


}  // namespace dialogs
