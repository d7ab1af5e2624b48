// What the chart window's two tool strips share: their base window (font measures, light grey
// background, buttons made and laid out once), a bitmap button that shows a second bitmap while
// it is disabled, and the left-to-right layout of the buttons.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "controls/bmp_button.h"
#include "controls/control.h"
#include "platform/toolkit/window_base.h"
#include "util/geometry.h"

namespace host {

class ChartWindow;

// The bitmaps both strips show: the rotation dialog's, and the output button's with its disabled one.
inline constexpr int16_t kBitmapRotationDialog = 307, kBitmapOutput = 319, kBitmapOutputOff = 322;

// What a strip's button does, by its control id: a few words for people and the chart window's
// operation it runs.
struct StripCommand {
    int16_t id;
    const char* name;
    void (*run)(ChartWindow& window);
};

// Runs the command of the id on the window; nothing for an id the table does not hold.
void RunStripCommand(std::span<const StripCommand> commands, int32_t id, ChartWindow& window);

// A bitmap button of a strip: `bitmap` while enabled (a toggle changes it with its state), the
// `disabled` one (0: the same) while disabled.
class ToolButton {
public:
    ToolButton(toolkit::WindowBase* strip, int16_t id, int16_t bitmap, int16_t disabled);
    ToolButton(const ToolButton&) = delete;
    ToolButton& operator=(const ToolButton&) = delete;

    bool IsMade() const { return button_.IsMade(); }
    void SetBitmap(int16_t bitmap);
    void Enable(int16_t flag);
    void SetContinuous(int16_t flag) { button_.SetContinuous(flag); }
    void Show(int16_t flag) { button_.Show(flag); }
    void Move(const util::Rect& rect) { button_.Move(rect); }
    toolkit::WindowId Handle() const { return button_.Handle(); }
    int16_t Shown() const { return enabled_ || !disabled_ ? bitmap_ : disabled_; }

private:
    controls::BitmapButton button_;
    int16_t bitmap_, disabled_;
    int16_t enabled_ = 1;
};

// A strip's button, or null when it cannot be made (the strip then stops making buttons); the
// push button shows the text.
ToolButton* NewToolButton(toolkit::WindowBase* strip, int16_t id, int16_t bitmap, int16_t disabled);
controls::PushButtonControl* NewStripPush(toolkit::WindowBase* strip, int16_t id, const std::string& text);

// The buttons side by side from x = unit, each `height` high at the strip's vertical middle.
class StripLayout {
public:
    StripLayout(int16_t unit, int16_t buttonHeight, int32_t stripHeight);
    // The next button's rectangle, `width` wide; the layout moves on by it.
    util::Rect Next(int32_t width);
    // A gap of one unit.
    void Gap() { x_ += unit_; }

private:
    int32_t x_, y_;
    int16_t unit_, height_;
};

// The base of both strips: a child window of the chart window along its top, filled light grey
// (192, 192, 192), whose buttons are made and laid out once at construction.
class ToolStrip : public toolkit::WindowBase {
public:
    void OnUpdate() override;

    // 1 once every button exists.
    int16_t Complete() const { return complete_; }
    // The width of "H" in the strip's font, and the text height (ascent + descent, with the
    // leading for the tool bar).
    int16_t Unit() const { return unit_; }
    int16_t TextHeight() const { return textHeight_; }

protected:
    ToolStrip(ChartWindow* owner, const toolkit::WinRect& rect);
    // Measures the font, makes the buttons and lays them out, each with its command's name as
    // its tip; closes the strip when a button cannot be made (it keeps the buttons made before).
    // The output button is enabled when tagWord is not 0.
    void Build(int16_t tagWord, bool withLeading, std::span<const StripCommand> commands);
    // The buttons in their order; false when one cannot be made.
    virtual bool MakeButtons() = 0;
    virtual void Layout(int16_t tagWord) = 0;
    // A row from x = unit, buttons textHeight + 8 high.
    StripLayout Row() const;

    ChartWindow* owner_;
    int16_t textHeight_ = 0;
    int16_t unit_ = 0;
    int16_t complete_ = 0;
};

}  // namespace host
