// The top-level windows that _DISPLAYCHART finds by their tag, and the events and requests every
// chart window answers.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/window_base.h"

namespace host {

// Application events of the chart windows.
inline constexpr int16_t kEventMakeView = 1014;
inline constexpr int16_t kEventLoadChart = 1016;
// Host requests: the application is closing; close the window.
inline constexpr int16_t kRequestAppClosing = 48;
inline constexpr int16_t kRequestClose = 53;
inline constexpr int32_t kTagLength = 72;

// A top-level window that _DISPLAYCHART can find by its tag (at most 72 characters).
class TaggedMdiWindow : public toolkit::MdiWindow {
public:
    using MdiWindow::MdiWindow;
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag) { tag_ = tag.substr(0, kTagLength); }
    // Makes this the active chart window.
    virtual void SetActive() { BringToFront(); }

private:
    std::string tag_;
};

}  // namespace host
