// The common base of the modal axis dialogs: the axis line box, the title and its justification
// list, up to two real fields (the scale minimum and maximum) and up to five display-flag boxes
// (bits 1, 2, 4, 8, 16; the bit-16 box also enables the labels button). A control id of 0 means
// the dialog has no such control.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "controls/combo_controls.h"
#include "controls/control.h"
#include "controls/dialog.h"

namespace dialogs {

inline constexpr int16_t kAxisTitleMax = 72;
inline constexpr int16_t kAxisFieldLimit = 20;
// Messages shared by the axis dialogs.
inline constexpr int16_t kEmptyFieldMessage = 7171;

// True when a control object was made and found its control.
template <typename T>
bool IsMadeControl(const T* control) {
    return control && control->IsMade();
}
template <typename T>
bool IsMadeControl(const std::unique_ptr<T>& control) {
    return IsMadeControl(control.get());
}

// Shows the message and selects the field's text (when a field is given).
void ShowFieldMessage(int16_t id, controls::EditField* select = nullptr);

struct AxisDialogIds {
    int16_t mainFlag = 0, title = 0, justify = 0, firstValue = 0, secondValue = 0;
    std::array<int16_t, 5> flags = {};  // the boxes of the bits 1, 2, 4, 8, 16
    int16_t labelsButton = 0;
};

class AxisDialogBase : public controls::Dialog {
public:
    // The title is copied (at most 72 characters; null counts as empty). A non-zero axis kind
    // selects the two-item justification list and disables the axis line box.
    AxisDialogBase(toolkit::WindowBase* parent, int16_t resourceId, const AxisDialogIds& ids, int16_t mainFlag,
                   const char* title, int16_t justify, float firstValue, float secondValue, int16_t flags,
                   int16_t axisKind);
    ~AxisDialogBase() override;

    int16_t HasFlag(int16_t bit) const { return (flags_ & bit) ? 1 : 0; }
    int16_t Flags() const { return flags_; }
    int16_t MainFlag() const { return mainFlag_; }
    const char* TitleText() const { return title_; }
    int16_t TitleJustify() const { return ids_.justify ? justify_ : 0; }
    float FirstValue() const { return firstValue_; }
    float SecondValue() const { return secondValue_; }

    void OnCreate() override;
    // Stores the title and the two values; does not close the dialog.
    void OnOk() override;
    void OnDestroy() override;
    void OnControl(toolkit::EventMessage& message) override;

protected:
    // True when OnCreate built every base control.
    bool Created() const { return created_ != 0; }
    int16_t AxisKind() const { return axisKind_; }
    controls::EditField* FirstField() const { return firstField_; }
    controls::EditField* SecondField() const { return secondField_; }
    void SetFirstValue(float v) { firstValue_ = v; }
    void SetSecondValue(float v) { secondValue_ = v; }
    void SetFlags(int16_t flags) { flags_ = flags; }
    controls::FixedChoiceCombo* JustifyList() const { return justifyList_; }

private:
    void DeleteControls();

    int16_t mainFlag_;
    float firstValue_, secondValue_;
    char title_[kAxisTitleMax + 1] = {};
    int16_t justify_;
    int16_t flags_;
    AxisDialogIds ids_;
    controls::EditField* titleField_ = nullptr;
    controls::FixedChoiceCombo* justifyList_ = nullptr;
    controls::EditField* firstField_ = nullptr;
    controls::EditField* secondField_ = nullptr;
    int16_t created_ = 0;
    int16_t axisKind_;
};

}  // namespace dialogs
