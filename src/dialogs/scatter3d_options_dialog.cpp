// Dialog 7166.
#include "dialogs/scatter3d_options_dialog.h"

#include <new>

namespace dialogs {

namespace {

// Edits a flag word, a cube type and a spike type held in members, which the accessors read back
// after the run. OnCreate builds the combo and fills the controls from those members; OnControl
// then changes the member first and sets the check boxes and cube buttons from it. Tables pair the
// control ids with the values they stand for.
constexpr int16_t kResourceId = 7166;
constexpr int16_t kSubgroupsBox = 100, kLabelsBox = 101, kWeightBox = 108, kSpikeCombo = 120;
constexpr int16_t kCubeButtons[] = {121, 122, 123};
// Paired by index with kCubeButtons and not in ascending order: cube type 0 checks button 122,
// type 1 button 121.
constexpr int16_t kCubeValues[] = {1, 0, 2};
constexpr int16_t kSpikeStrings[] = {7077, 7078, 7079, 7080};
constexpr int16_t kSpikeValues[] = {0, 1, 2, 3};

constexpr struct {
    int16_t box, bit;
} kBoxes[] = {{kSubgroupsBox, 1}, {kLabelsBox, 2}, {kWeightBox, 128}};

}  // namespace

Scatter3dOptionsDialog::Scatter3dOptionsDialog(toolkit::WindowBase* parent, int16_t flags, int16_t subgroupsAvailable,
                                               int16_t labelsAvailable, int16_t weightingAvailable, int16_t cubeType,
                                               int16_t spikeType)
    : Dialog(kResourceId, 1, parent),
      flags_(flags),
      subgroupsAvailable_(subgroupsAvailable),
      labelsAvailable_(labelsAvailable),
      weightingAvailable_(weightingAvailable),
      cubeType_(cubeType),
      spikeType_(spikeType) {}

Scatter3dOptionsDialog::~Scatter3dOptionsDialog() { delete spikeCombo_; }

void Scatter3dOptionsDialog::OnCreate() {
    spikeCombo_ = new (std::nothrow) controls::ComboControl(this, kSpikeCombo);
    if (!spikeCombo_ || !spikeCombo_->IsMade()) {
        Abort();
        return;
    }
    for (const auto& b : kBoxes) CheckControl(b.box, Value(b.bit));
    spikeCombo_->SetRedraw(0);
    spikeCombo_->Clear();
    for (int16_t s : kSpikeStrings) spikeCombo_->AddItemFromResource(s);
    spikeCombo_->SetRedraw(1);
    EnableControl(kSubgroupsBox, subgroupsAvailable_);
    EnableControl(kLabelsBox, labelsAvailable_);
    EnableControl(kWeightBox, weightingAvailable_);
    ShowCube();
    // A spike type outside the table leaves the combo without a selection.
    for (int i = 0; i < 4; ++i)
        if (kSpikeValues[i] == spikeType_) spikeCombo_->Select(static_cast<int16_t>(i));
}

void Scatter3dOptionsDialog::ShowCube() {
    for (int i = 0; i < 3; ++i) CheckControl(kCubeButtons[i], cubeType_ == kCubeValues[i] ? 1 : 0);
}

void Scatter3dOptionsDialog::OnControl(toolkit::EventMessage& message) {
    const int16_t id = message.Id();
    for (const auto& b : kBoxes) {
        if (id != b.box) continue;
        // XOR flips this box's bit alone: flags 3 with the labels box (bit 2) become 1. Bits that
        // have no box pass through unchanged.
        flags_ = static_cast<int16_t>(flags_ ^ b.bit);
        CheckControl(b.box, Value(b.bit));
        return;
    }
    if (id == kSpikeCombo && spikeCombo_) {
        const int16_t selected = spikeCombo_->Selection();
        // An index outside 0 to 3 leaves the spike type as it was, so a type unknown to the table
        // survives until a listed item is picked.
        if (selected >= 0 && selected < 4) spikeType_ = kSpikeValues[selected];
        return;
    }
    for (int i = 0; i < 3; ++i) {
        if (id != kCubeButtons[i]) continue;
        cubeType_ = kCubeValues[i];
        ShowCube();
        return;
    }
}

void Scatter3dOptionsDialog::OnDestroy() {
    delete spikeCombo_;
    // Cleared so that the destructor's delete meets null and the combo is not freed twice;
    // OnControl tests the pointer too.
    spikeCombo_ = nullptr;
}

}  // namespace dialogs
