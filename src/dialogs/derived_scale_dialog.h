// Dialog 7114: the derived scale of a category chart's scale axis (derived value = a x axis
// value + b from two units and two corresponding points), its increments, tick marks, labels and
// their number format.
#pragma once

#include <cstdint>

#include "dialogs/axis_dialog_base_internal.h"
#include "scene/dialog_records.h"

namespace dialogs {

class DerivedScaleDialog : public AxisDialogBase {
public:
    // The record's scale type and axis range are those the scale axis dialog wrote into it.
    DerivedScaleDialog(toolkit::WindowBase* parent, const scene::DerivedScaleRec& rec);
    ~DerivedScaleDialog() override;

    // Writes the edited values into the record (flags only bits 16, 1 and 4; orientation 1).
    void ReadBack(scene::DerivedScaleRec* rec) const;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnDestroy() override;

private:
    void EnableFormat();
    void DeleteControls();
    controls::EditField* Validate();

    scene::DerivedScaleRec rec_;
    // 100 axis unit, 101 derived unit, 102 axis point, 103 derived point, 120 major, 121 minor,
    // 141 decimals, 143 leading, 145 trailing, 148 scale factor.
    controls::EditField* axisUnit_ = nullptr;
    controls::EditField* derivedUnit_ = nullptr;
    controls::EditField* axisPoint_ = nullptr;
    controls::EditField* derivedPoint_ = nullptr;
    controls::EditField* major_ = nullptr;
    controls::EditField* minor_ = nullptr;
    controls::EditField* decimals_ = nullptr;
    controls::EditField* leading_ = nullptr;
    controls::EditField* trailing_ = nullptr;
    controls::EditField* factor_ = nullptr;
};

}  // namespace dialogs
