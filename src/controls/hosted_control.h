// The host's arrow button beside a list (or in an engine window): attached to a dialog item or
// made here, destroyed only when made here. A press reaches the dialog as a control
// notification with the button's id.
#pragma once

#include <cstdint>

#include "platform/toolkit/window_base.h"
#include "util/geometry.h"

namespace controls {

class Dialog;

class HostedControl {
public:
    HostedControl(Dialog* dialog, int16_t id);
    HostedControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id);
    ~HostedControl();
    HostedControl(const HostedControl&) = delete;
    HostedControl& operator=(const HostedControl&) = delete;

    bool IsMade() const { return handle_ != 0; }
    // Non-zero: the arrow's move is possible.
    void SetValue(int16_t value);
    void Enable(int16_t flag);
    void Move(const util::Rect& rect);
    // The arrow's direction, 0 to 3.
    void SetMode(int16_t mode);
    // 1 to 3 (the mode of a usable arrow that points somewhere), else 0.
    int16_t Query() const;
    int16_t Id() const { return controlId_; }

private:
    toolkit::WindowId handle_ = 0;
    int16_t controlId_ = 0;
    int16_t attached_ = 0;
};

}  // namespace controls
