// The tool strip of 3-D rotation mode, in the chart window's tool bar's place while the mode is
// on: the rotation dialog, six turn buttons (5 degrees about one axis each, repeating while held
// down), keep, reset and restore, and the host's output of a tagged chart.
#pragma once

#include <cstdint>
#include <span>

#include "host/tool_strip_internal.h"

namespace host {

class ChartWindow;

// Button ids.
inline constexpr int16_t kTurnXPlus = 5000, kTurnXMinus = 5001, kTurnYPlus = 5002, kTurnYMinus = 5003,
                         kTurnZPlus = 5004, kTurnZMinus = 5005, kRotationToolDialog = 5006,
                         kRotationToolKeep = 5007, kRotationToolRestore = 5008, kRotationToolReset = 5009,
                         kRotationToolOutput = 5010;
// The push buttons' texts.
inline constexpr int32_t kStringKeep = 7054, kStringRestore = 7055, kStringReset = 7056;
// Degrees a turn button turns the chart by, each time it clicks.
inline constexpr int16_t kTurnStep = 5;

// The rotation strip's buttons and what each does, in the order the strip makes them.
std::span<const StripCommand> RotationStripCommands();

class RotationToolWindow : public ToolStrip {
public:
    // As the tool bar: a child of the owner in the rectangle, the output button enabled when
    // tagWord is not 0, closed when a button cannot be made.
    RotationToolWindow(ChartWindow* owner, int16_t tagWord, const toolkit::WinRect& rect);
    ~RotationToolWindow() override;

    void OnControl(int32_t id) override;

private:
    bool MakeButtons() override;
    void Layout(int16_t tagWord) override;

    controls::PushButtonControl* keepButton_ = nullptr;
    controls::PushButtonControl* resetButton_ = nullptr;
    controls::PushButtonControl* restoreButton_ = nullptr;
    ToolButton* outputButton_ = nullptr;
    ToolButton* turnButtons_[6] = {};
    ToolButton* rotationDialogButton_ = nullptr;
};

}  // namespace host
