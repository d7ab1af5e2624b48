// The GTK presenter as the screen of a scripted window run (for the display program's commands).
#pragma once

#include "host/window_script.h"
#include "platform/toolkit/gtk/gtk_presenter.h"

namespace app {

inline const host::ScriptScreen& GtkScriptScreen() {
    static const host::ScriptScreen screen{&toolkit::gtk::PresenterPaints,      &toolkit::gtk::PresenterClick,
                                           &toolkit::gtk::PresenterClickWindow, &toolkit::gtk::PresenterScreenshot,
                                           &toolkit::gtk::PresenterScreenCapture, &toolkit::gtk::PresenterIterate};
    return screen;
}

}  // namespace app
