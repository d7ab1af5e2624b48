// The carousel's control strip along the top of its window: the drop-down list of the waiting
// charts (5000), the arrows to the previous (5001) and next (5002) chart, the buttons that open
// the shown chart in a chart window (5003) or set it aside (5004), and the output button (5005).
// Both arrows carry the value 1 exactly when more than one chart waits.
//
// The strip paints its own face (light grey, and the look of its list, arrows and buttons), so
// that it shows wherever its window's picture shows; a click on the face reaches the control
// under the point (a click on the list opens the go-to list of the carousel).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/carousel_entry_internal.h"
#include "platform/toolkit/window_base.h"

namespace controls {
class BitmapButton;
class ComboControl;
class HostedControl;
class PushButtonControl;
}  // namespace controls

namespace host {

class CarouselWindow;

inline constexpr int16_t kStripChartList = 5000, kStripPrevious = 5001, kStripNext = 5002, kStripOpen = 5003,
                         kStripHold = 5004, kStripOutput = 5005;
inline constexpr int16_t kStripOutputBitmap = 319;
// The combo-box message that shows (wParam 1) or closes (0) a drop-down list.
inline constexpr uint16_t CB_SHOWDROPDOWN = 0x014F;

class CarouselStrip : public toolkit::WindowBase {
public:
    // A child of the carousel in the rectangle with the titles of the entries. A control that
    // cannot be made closes the strip (it is then not complete).
    CarouselStrip(CarouselWindow* owner, CarouselEntryList& entries, const toolkit::WinRect& rect);
    ~CarouselStrip() override;

    void AddItem(const char* title);
    void RemoveItem(int16_t index);
    void Select(int16_t index);
    void CloseDropDown();

    void OnControl(int32_t id) override;
    void OnUpdate() override;
    void OnSize(int32_t width, int32_t height) override;
    void OnMouseUp(int32_t button, int32_t x, int32_t y) override;

    bool Complete() const { return complete_ != 0; }
    int16_t ItemCount() const { return itemCount_; }
    int16_t Selection() const { return selection_; }
    // The mouse-ups the strip has handled (for a host that waits for a click's result).
    int32_t MouseUps() const { return mouseUps_; }
    toolkit::WindowId ListWindow() const;
    toolkit::WindowId ArrowWindow(int16_t id) const;
    // Where a control shows in the strip (the list: its field); empty for an unknown id.
    toolkit::WinRect ControlRect(int16_t id) const;

private:
    void Layout();
    void SetArrowValues();
    void Repaint();

    CarouselWindow* owner_;
    int16_t selection_ = -1;
    int16_t textHeight_ = 0;
    int16_t unit_ = 0;
    int16_t complete_ = 0;
    int16_t itemCount_ = 0;
    int32_t mouseUps_ = 0;
    std::unique_ptr<controls::ComboControl> chartList_;
    std::unique_ptr<controls::HostedControl> nextArrow_;
    std::unique_ptr<controls::HostedControl> previousArrow_;
    std::unique_ptr<controls::PushButtonControl> openButton_;
    std::unique_ptr<controls::PushButtonControl> holdButton_;
    std::unique_ptr<controls::BitmapButton> outputButton_;
    std::string openText_, holdText_;
    toolkit::WinRect listRect_, previousRect_, nextRect_, openRect_, holdRect_, outputRect_;
};

}  // namespace host
