// The chart window's tool bar: the strip along its top whose buttons open the palettes and the
// rotation dialog, switch the three chart toggles (orientation, explode, line option), begin
// rotation mode and show the host's output of a tagged chart.
#pragma once

#include <cstdint>
#include <span>

#include "host/tool_strip_internal.h"

namespace host {

class ChartWindow;

// Button ids and bitmaps.
inline constexpr int16_t kToolFillPattern = 5000, kToolColor = 5001, kToolMarker = 5002, kToolLineStyle = 5003,
                         kToolBarStyle = 5004, kToolInterpolation = 5005, kToolFont = 5006,
                         kToolRotationMode = 5007, kToolOutput = 5008, kToolRotationDialog = 5013,
                         kToolOrientation = 5014, kToolExplode = 5015, kToolBarLabel = 5016,
                         kToolLineOption = 5017;
inline constexpr int16_t kBitmapOrientation = 314, kBitmapExplode = 316, kBitmapLineOption = 340;
// The text of the rotation-mode button.
inline constexpr int32_t kStringRotationMode = 7057;

// The tool bar's buttons and what each does, in the order the strip makes them.
std::span<const StripCommand> ChartToolBarCommands();

class ChartToolBar : public ToolStrip {
public:
    // A child of the owner in the rectangle; the output button is enabled when tagWord (the first
    // two bytes of the owner's tag) is not 0. A button that cannot be made closes the tool bar,
    // which then keeps the buttons made before it.
    ChartToolBar(ChartWindow* owner, int16_t tagWord, const toolkit::WinRect& rect);
    ~ChartToolBar() override;

    void EnableOrientation(int16_t flag);
    void ShowOrientation(int16_t state);
    void EnableExplode(int16_t flag);
    void ShowExplode(int16_t state);
    void EnableLineOption(int16_t flag);
    void ShowLineOption(int16_t state);
    void EnableRotationMode(int16_t flag);
    void EnableRotationDialog(int16_t flag);

    // The button's id to the owner's operation.
    void OnControl(int32_t id) override;

private:
    bool MakeButtons() override;
    void Layout(int16_t tagWord) override;

    ToolButton* paletteButtons_[8] = {};
    ToolButton* orientationButton_ = nullptr;
    ToolButton* rotationDialogButton_ = nullptr;
    ToolButton* explodeButton_ = nullptr;
    ToolButton* lineOptionButton_ = nullptr;
    controls::PushButtonControl* rotationModeButton_ = nullptr;
    ToolButton* outputButton_ = nullptr;
};

}  // namespace host
