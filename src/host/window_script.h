// A scripted run of a chart window or of the carousel, for a host that runs one without a user:
// a click at a pixel once it is drawn, presses of its tool strip's buttons, a screenshot once what
// they changed is drawn, and a quit. On a screen the steps go through the presenter that shows
// the window model, given as a ScriptScreen by the program that links it (the engine links no
// GTK); headless they go through the window model and the windows' own pictures.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/window_model.h"

namespace host {

// The presenter's calls a scripted run makes on a screen; every entry is required.
struct ScriptScreen {
    // The times the window's picture was painted on the screen.
    int (*paints)(toolkit::WindowId window);
    // Clicks at (x, y) of the window as the screen's mouse does; false when it is not shown.
    bool (*click)(toolkit::WindowId window, int x, int y);
    // Clicks a control window (a push button) at its middle as the screen does; false when not shown.
    bool (*clickWindow)(toolkit::WindowId window);
    // Writes the window as the screen draws it (into an image, never read back) as a PNG; false on
    // failure.
    bool (*screenshot)(toolkit::WindowId window, const std::string& pngFile);
    // Writes what the screen shows where the top-level window's client area is; false on failure.
    bool (*capture)(toolkit::WindowId top, const std::string& pngFile);
    // Runs one iteration of the screen's event loop, waiting for an event when `block`.
    void (*iterate)(bool block);
};

// Where a script's click lies: at a pixel of the chart view, or at a pixel of the window's client
// area (it goes to the window in front there, the carousel's strip or its view).
enum class ClickOrigin { View, ClientArea };

struct WindowScript {
    std::string command;  // names the command in the messages: "chartengine COMMAND: ..."
    bool click = false;
    ClickOrigin clickOrigin = ClickOrigin::View;
    int32_t clickX = 0, clickY = 0;
    // Control ids of visible, enabled buttons in the window, pressed in turn after the click.
    std::vector<int16_t> presses;
    // Written once the window is drawn, clicked and pressed; the run ends then unless it quits.
    std::string screenshot;
    // The screenshot is the window's client area as the screen stacks it (every window in it and
    // the dialogs over it), not the view's picture alone.
    bool whole = false;
    // On a screen: what the screen shows where the client area is, written after the screenshot.
    std::string capture;
    // Quits the application (as Ctrl+Q does) once drawn, clicked and pressed, and written when a
    // screenshot is asked.
    bool quit = false;
    // Asked once, when the window is first drawn; false ends the run as failed.
    std::function<bool()> checkDrawn;
};

struct WindowScriptResult {
    bool written = false;  // the screenshot
    bool failed = false;   // a step failed (said on stderr)
    int32_t windowsTold = 0;  // of the quit
};

// Queues a mouse press and release at (x, y) of `target`, as a click reaches a headless window.
void QueueMouseClick(toolkit::WindowId target, int32_t x, int32_t y);

// Runs the host loop on the chart window or the carousel `top` until the script is done, the
// window is gone or the application quits; null `screen` runs headless. Headless the run ends
// once nothing is queued and nothing is left to press (a screenshot not written by then never
// is); on a screen it runs until the user closes the window when the script has nothing left
// to do. A failed step says why on stderr and ends the run.
WindowScriptResult RunWindowScript(toolkit::WindowId top, const WindowScript& script, const ScriptScreen* screen);

}  // namespace host
