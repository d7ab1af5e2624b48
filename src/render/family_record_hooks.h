// Services of the chart families that the passes and the context's release call on records the
// families own: the 3-D value axis's defaults and drawing, and the histogram's interval-axis
// items. The families install them; without a hook the step is skipped.
#pragma once

#include "render/axis_records.h"

namespace render {

struct FamilyRecordHooks {
    void (*plot3dAxisSetDefaults)(ScaleAxisRec& axis) = nullptr;
    void (*plot3dAxisDraw)(ScaleAxisRec& axis) = nullptr;
    void (*histFreeAxisItems)(HistAxisRec& axis) = nullptr;
};

void SetFamilyRecordHooks(const FamilyRecordHooks& hooks);
const FamilyRecordHooks& GetFamilyRecordHooks();

}  // namespace render
