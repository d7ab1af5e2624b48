// The host's arrow button.
#include "controls/hosted_control.h"

#include "controls/dialog.h"
#include "platform/toolkit/dialogs.h"

namespace controls {

// Wraps one toolkit arrow control behind a window handle. This constructor looks up an existing
// dialog item and keeps its handle only when the item is an arrow, while the other creates the
// window itself. The setters pass the handle on unchecked, so IsMade tells whether there is a
// control behind them.
HostedControl::HostedControl(Dialog* dialog, int16_t id) : controlId_(id), attached_(1) {
    const toolkit::WindowId w = toolkit::GetControlWindow(dialog ? dialog->Window() : 0, id);
    const toolkit::ControlState* c = toolkit::ControlOf(w);
    if (c && c->kind == toolkit::ControlKind::Arrow) handle_ = w;
}

HostedControl::HostedControl(toolkit::WindowBase* parent, const util::Rect& rect, int16_t id) : controlId_(id) {
    const toolkit::WinRect r{rect.first.x, rect.first.y, rect.second.x, rect.second.y};
    handle_ = toolkit::CreateControl(toolkit::ControlKind::Arrow, r, "", parent ? parent->GetXvtWindow() : 0, id);
}

HostedControl::~HostedControl() {
    if (handle_ && !attached_) toolkit::DestroyWindow(handle_);
}

void HostedControl::SetValue(int16_t value) { toolkit::ArrowSetValue(handle_, value); }

void HostedControl::Enable(int16_t flag) { toolkit::EnableWindow(handle_, flag != 0); }

void HostedControl::Move(const util::Rect& rect) {
    toolkit::MoveWindow(handle_, {rect.first.x, rect.first.y, rect.second.x, rect.second.y});
}

void HostedControl::SetMode(int16_t mode) { toolkit::ArrowSetMode(handle_, mode); }

int16_t HostedControl::Query() const {
    const toolkit::ControlState* c = toolkit::ControlOf(handle_);
    // Both the value and the direction must be non-zero: value 1 with mode 2 answers 2, but value
    // 0 with mode 2, or value 1 with mode 0, answers 0.
    if (!c || c->arrowValue == 0) return 0;
    return c->arrowMode >= 1 && c->arrowMode <= 3 ? c->arrowMode : 0;
}

}  // namespace controls
