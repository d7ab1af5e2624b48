// The picture window and its view.
#include "host/picture_window.h"

#include "host/window_binding.h"
#include "platform/graphics/window_driver.h"
#include "platform/toolkit/resource_strings.h"

namespace host {

namespace {
// Shows a named chart in a child view that fills its window. The window's constructor just posts
// two events: the first makes the view, the second hands it the chart name. Loading or resizing
// the view draws the chart through the installed hook under the view's driver path, and updates
// then go to the driver once it is bound. The hook is shared by all views and has to be installed
// before a chart can appear.
PictureWindowHooks pictureHooks;
int32_t windowsMade = 0;

// The number rises just when a default title is needed; a window given its own title uses none up.
std::string DefaultTitle() { return "Chart " + std::to_string(++windowsMade); }
}  // namespace

void SetPictureWindowHooks(const PictureWindowHooks& hooks) { pictureHooks = hooks; }

PictureView::PictureView(toolkit::WindowBase* parent, const toolkit::WinRect& rect) : WindowBase(parent, &rect) {}

PictureView::~PictureView() {
    if (bound_) WinReleaseDriver(bound_);
}

void PictureView::Load(const std::string& chartName) {
    chartName_ = chartName;
    Draw();
}

void PictureView::OnSize(int32_t /*width*/, int32_t /*height*/) { Draw(); }

void PictureView::OnUpdate() {
    if (bound_) WinUpdate(bound_);
}

void PictureView::Draw() {
    const toolkit::WindowId w = GetXvtWindow();
    // An early return here or below leaves the last status as it was, so -1 still means that no
    // drawing took place.
    if (!w || chartName_.empty() || !pictureHooks.drawChart) return;
    const std::string path = WinGetDriverPath(w);
    if (path.empty()) return;
    // Noted before the size test, so the destructor releases the driver even if the client area
    // was empty.
    bound_ = w;
    int32_t width = 0, height = 0;
    GetClientSize(&width, &height);
    if (width <= 0 || height <= 0) return;
    gfx::SyncWindowDrivers();  // the texts are measured at the size they are drawn at
    status_ = pictureHooks.drawChart(chartName_, path, width, height);
    toolkit::InvalidateWindow(w);
}

PictureWindow::PictureWindow(const char* title, const std::string& chartName, const toolkit::WinRect& rect)
    : TaggedMdiWindow(5, title ? title : DefaultTitle(), "", 7101, 7101, &rect, false) {
    // The order matters: the load event is ignored while there is no view.
    toolkit::EventMessage make(kEventMakeView, nullptr, 0);
    PostAppEvent(make);
    // The length counts the closing null, which the receiver takes off again: "abc" is posted with
    // 4 and read back as 3 characters.
    toolkit::EventMessage load(kEventLoadChart, chartName.c_str(), static_cast<uint16_t>(chartName.size() + 1));
    PostAppEvent(load);
}

PictureWindow::~PictureWindow() { delete view_; }

void PictureWindow::OnCommand(int32_t id) {
    if (id == kCommandClose) Close();
}

void PictureWindow::OnSize(int32_t width, int32_t height) {
    if (view_) view_->MoveTo({0, 0, width, height});
}

void PictureWindow::OnClose() {
    delete view_;
    // Cleared so that the destructor's delete does nothing and later size or load events find no
    // view.
    view_ = nullptr;
}

void PictureWindow::OnAppEvent(toolkit::EventMessage& message) {
    switch (message.Id()) {
        case kEventMakeView: {
            if (view_ || !GetXvtWindow()) return;
            int32_t width = 0, height = 0;
            GetClientSize(&width, &height);
            view_ = new PictureView(this, {0, 0, width, height});
            return;
        }
        case kEventLoadChart:
            if (view_ && message.Data() && message.Length() > 0)
                view_->Load(std::string(static_cast<const char*>(message.Data()), message.Length() - 1));
            return;
        case kRequestClose: Close(); return;
        default: return;
    }
}

}  // namespace host
