// A user at the X server itself (XTest): top-level windows found as the server stacks them, the
// pointer moved and clicked, keys pressed. Include it after the engine's headers: Xlib's macros
// (None, Bool) would clash with the engine's names.
#pragma once

#include <glib.h>

#include <cstring>
#include <set>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace display {

// The viewable top-level X windows, bottom to top.
inline std::vector<Window> TopLevels(Display* display) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    std::vector<Window> shown;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(display, children[i], &a) && a.map_state == IsViewable) shown.push_back(children[i]);
    }
    if (children) XFree(children);
    return shown;
}

// The viewable top-level window of that title and its origin on the screen; false when none.
inline bool FindTopLevel(Display* display, const char* title, int* x, int* y) {
    for (Window w : TopLevels(display)) {
        char* name = nullptr;
        if (!XFetchName(display, w, &name) || !name) continue;
        const bool same = std::strcmp(name, title) == 0;
        XFree(name);
        Window child = 0;
        if (same && XTranslateCoordinates(display, w, DefaultRootWindow(display), 0, 0, x, y, &child)) return true;
    }
    return false;
}

// The topmost of the viewable top-level windows that are not among `before`, once there are
// `count` of them, waited for up to `seconds`; 0 when they did not come.
inline Window NewTopLevel(Display* display, const std::set<Window>& before, double seconds, size_t count = 1) {
    for (int i = 0; i < seconds * 100; ++i) {
        std::vector<Window> fresh;
        for (Window w : TopLevels(display))
            if (!before.count(w)) fresh.push_back(w);
        if (fresh.size() >= count) return fresh.back();
        g_usleep(10000);
    }
    return 0;
}

inline std::set<Window> TopLevelSet(Display* display) {
    const std::vector<Window> shown = TopLevels(display);
    return {shown.begin(), shown.end()};
}

// The pointer over the middle of the window, then the key pressed and released.
inline void PressKeyIn(Display* display, Window window, KeySym key) {
    XWindowAttributes a;
    XGetWindowAttributes(display, window, &a);
    XWarpPointer(display, 0, window, 0, 0, 0, 0, a.width / 2, a.height / 2);
    XSync(display, False);
    g_usleep(200000);
    const KeyCode code = XKeysymToKeycode(display, key);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

// Whether the window is still there and viewable.
inline bool Viewable(Display* display, Window window) {
    for (Window w : TopLevels(display))
        if (w == window) return true;
    return false;
}

// Presses the key in the window again and again until the window goes (a box answered), for up
// to `seconds`: a key pressed before the window is ready for it is lost. False when it stayed.
inline bool PressKeyUntilGone(Display* display, Window window, KeySym key, double seconds) {
    for (int i = 0; i < seconds * 2 && Viewable(display, window); ++i) {
        PressKeyIn(display, window, key);
        g_usleep(300000);
    }
    return !Viewable(display, window);
}

// A press and a release of the left button at the point of the screen.
inline void ClickScreen(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

}  // namespace display
