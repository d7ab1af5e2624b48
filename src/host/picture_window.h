// The chart window until the full one exists: an MDI child (kind 5, resources 7101) that holds a
// picture view; the view draws the named chart under its window's driver segment when the event
// it posts itself arrives, and again at every new size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/toolkit/window_base.h"

namespace host {

// Application events of the chart windows.
inline constexpr int16_t kEventMakeView = 1014;
inline constexpr int16_t kEventLoadChart = 1016;
// Host requests.
inline constexpr int16_t kRequestClose = 53;
// Menu commands.
inline constexpr int32_t kCommandClose = 7199;
inline constexpr int32_t kTagLength = 72;

// What draws a chart: installed by the program (the direct drawing path); without it nothing is
// drawn. Draws the chart of that name under the driver path into a picture of that size; answers
// 0 when drawn.
struct PictureWindowHooks {
    int32_t (*drawChart)(const std::string& chartName, const std::string& driverPath, int32_t width,
                         int32_t height) = nullptr;
};
void SetPictureWindowHooks(const PictureWindowHooks& hooks);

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

class PictureView : public toolkit::WindowBase {
public:
    PictureView(toolkit::WindowBase* parent, const toolkit::WinRect& rect);
    // Releases the driver binding of the view's window.
    ~PictureView() override;
    void Load(const std::string& chartName);
    void OnSize(int32_t width, int32_t height) override;
    void OnUpdate() override;
    // The status of the last drawing (0 drawn; -1 nothing drawn yet).
    int32_t LastStatus() const { return status_; }

private:
    void Draw();
    std::string chartName_;
    int32_t status_ = -1;
    toolkit::WindowId bound_ = 0;
};

class PictureWindow : public TaggedMdiWindow {
public:
    // A null title gives "Chart N" (N counting the windows made).
    PictureWindow(const char* title, const std::string& chartName, const toolkit::WinRect& rect);
    ~PictureWindow() override;
    void OnCommand(int32_t id) override;
    void OnSize(int32_t width, int32_t height) override;
    void OnClose() override;
    void OnAppEvent(toolkit::EventMessage& message) override;
    PictureView* View() const { return view_; }

private:
    PictureView* view_ = nullptr;
};

}  // namespace host
