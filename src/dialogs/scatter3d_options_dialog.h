// Dialog 7166: the plot options of a 3-D scatterplot (subgroups apart, case labels, weighting,
// the spike type and the cube type).
#pragma once

#include <cstdint>

#include "controls/combo_controls.h"
#include "controls/dialog.h"

namespace dialogs {

class Scatter3dOptionsDialog : public controls::Dialog {
public:
    // Flag bits 1 subgroups apart, 2 case labels, 128 weighted; each availability switch enables
    // its box; the cube type is 1, 0 or 2 (buttons 121, 122, 123); the spike type 0 to 3.
    Scatter3dOptionsDialog(toolkit::WindowBase* parent, int16_t flags, int16_t subgroupsAvailable,
                           int16_t labelsAvailable, int16_t weightingAvailable, int16_t cubeType, int16_t spikeType);
    ~Scatter3dOptionsDialog() override;

    // 1 when that bit of the flags is set.
    int16_t Value(int16_t bit) const { return (flags_ & bit) ? 1 : 0; }
    int16_t Flags() const { return flags_; }
    int16_t GetCubeRadio() const { return cubeType_; }
    int16_t GetSpikeValue() const { return spikeType_; }

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;

private:
    void ShowCube();

    int16_t flags_;
    int16_t subgroupsAvailable_, labelsAvailable_, weightingAvailable_;
    controls::ComboControl* spikeCombo_ = nullptr;
    int16_t cubeType_;
    int16_t spikeType_;
};

}  // namespace dialogs
