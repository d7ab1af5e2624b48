// The window model: every window of the process (the host's frame, its MDI client, MDI
// children and their child windows) with its rectangle, title, visibility, menu, application
// data and picture buffer. Headless, tests drive it through events and read its state; the GTK
// presenter shows the same model on a screen and keeps nothing of its own.
//
// Rectangles are client rectangles in the parent's client coordinates (left, top, right, bottom);
// a top-level window's are in screen coordinates.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/toolkit/control_state.h"
#include "platform/toolkit/events.h"
#include "platform/toolkit/menus.h"

namespace toolkit {

enum class WindowType : int16_t {
    Task = 0,      // the task window (unused)
    Document = 1,  // a top-level window: the frame's MDI children
    Frame = 2,     // the host's MDI frame
    Client = 3,    // the frame's MDI client area
    Child = 7,     // a child window inside another window
    ModalDialog = 8,
    ModelessDialog = 9,
    Control = 10,  // a control of a resource dialog
};

struct WinRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool operator==(const WinRect&) const = default;
};

// The application data the toolkit keeps for a window: the engine's event callback, the child
// flag (-1 for a child window of the engine), the window object and the manager's document name.
struct AppDataRec {
    EventCallback callback = nullptr;
    int16_t childFlag = 0;
    void* windowObject = nullptr;
    std::string documentName;
};

// The pixels a window's graphics driver drew at its last update: Cairo RGB24 rows (4 bytes a
// pixel, 0x00RRGGBB in native order), `stride` bytes apart.
struct PictureBuffer {
    int32_t width = 0, height = 0, stride = 0;
    std::vector<uint8_t> pixels;
    int32_t updates = 0;  // how many times a driver drew it
    // A presenter's picture of a window it draws itself holds the windows inside it as well.
    bool withChildren = false;
    int32_t scale = 1;  // device pixels to a pixel of the window (width and height are the device's)
};

// A window of a registered class (window_class.h): its class, its creation style and the class's
// extra bytes (the window words).
struct ClassWindowData {
    std::string className;
    int32_t style = 0;
    std::vector<uint8_t> extra;
};

struct WindowInit {
    WindowType type = WindowType::Child;
    WindowId parent = 0;
    WinRect rect;          // an empty rectangle lets the toolkit choose
    std::string title;
    int32_t menuId = 0;    // the menu resource (0 = no menu bar)
    bool visible = true;
    EventCallback callback = nullptr;  // the event handler of the window (the host manager's)
};

struct WindowState {
    WindowId id = 0;
    WindowType type = WindowType::Child;
    WindowId parent = 0;
    std::vector<WindowId> children;  // drawing order: the last is in front
    WinRect rect;
    std::string title;
    std::string tip;  // what the window does, in a few words (the screen shows it under the mouse)
    bool visible = true, enabled = true, iconic = false;
    MenuBar menu;
    std::unique_ptr<std::vector<MenuItem>> systemMenu;  // a dialog's (system_menu.h); null for none
    std::unique_ptr<AppDataRec> appData;
    EventCallback callback = nullptr;
    PictureBuffer picture;
    // The same picture at the screen's scale, drawn beside it while the screen's is above 1 (its
    // updates match the picture's while it shows the same drawing).
    PictureBuffer screenPicture;
    bool updatePending = false;
    int32_t resourceId = 0;                  // a dialog's template
    std::unique_ptr<ControlState> control;   // a control's state
    std::unique_ptr<ClassWindowData> classData;  // a window of a registered class
};

// Creates a window; answers its id, or 0 when the parent does not exist. A window without a
// rectangle gets a 500 x 300 one at the default position (or the parent's client size for a
// child). A window that gets a menu resource that cannot be found gets an empty menu bar.
WindowId CreateWindow(const WindowInit& init);
// Destroys the window and its children (children first): each gets E_DESTROY through its
// callback, then leaves the model. Unknown ids are ignored.
void DestroyWindow(WindowId window);
// Null for an unknown window.
WindowState* FindWindow(WindowId window);
bool WindowExists(WindowId window);
// The windows in creation order.
std::vector<WindowId> AllWindows();

// Each of these ignores an unknown window.
void SetWindowTitle(WindowId window, const std::string& title);
std::string GetWindowTitle(WindowId window);  // "" for an unknown window
// The window's tip: a presenter shows it when the mouse rests on the window ("" for none).
void SetWindowTip(WindowId window, const std::string& tip);
// Moves and sizes the window: a new size sends E_SIZE (queued) and an update.
void MoveWindow(WindowId window, const WinRect& rect);
WinRect GetClientRect(WindowId window);  // (0, 0, width, height)
WinRect GetWindowRect(WindowId window);  // in the parent's coordinates
void ShowWindow(WindowId window, bool visible);
void EnableWindow(WindowId window, bool enabled);
// Minimises or restores a top-level window.
void SetIconic(WindowId window, bool iconic);
bool IsIconic(WindowId window);
// Puts the window in front of its siblings and makes its top-level window the active one
// (E_FOCUS lost to the old one, gained to the new one, both queued).
void BringToFront(WindowId window);
WindowId ActiveWindow();
// The dialogs (modal and modeless), back to front: every dialog lies over every MDI child, as the
// owned windows of the frame do; the one brought to front last is the front one.
std::vector<WindowId> DialogStack();
bool IsDialogWindow(WindowId window);
// The window's client area in screen coordinates: its rectangle moved by those of the windows it
// lies in, up to a top-level window or a dialog (whose rectangles are the screen's). Empty for an
// unknown window.
WinRect ScreenRect(WindowId window);

// Windows a presenter draws itself (a dialog and its native controls, a push button) have no
// driver: before a picture of windows is composed, the presenter gives them what it shows of
// them. Without a presenter they keep the pictures they have (none).
using PresentedPictureHook = void (*)();
void SetPresentedPictureHook(PresentedPictureHook hook);
void TakePresentedPictures();

// The device pixels to a pixel of the screen (a presenter on a screen of scale 2 sets 2): a
// window's driver draws its screen picture at that scale too. 1 without a presenter; values
// below 1 count as 1, above 4 as 4.
void SetScreenScale(int32_t scale);
int32_t ScreenScale();

// Queues one E_UPDATE for the window (several invalidations before it is delivered make one).
void InvalidateWindow(WindowId window);

// The window's application data; null when it has none. SetAppData replaces (and frees) the old.
void SetAppData(WindowId window, std::unique_ptr<AppDataRec> data);
AppDataRec* GetAppData(WindowId window);

// The native handle of a toolkit window, as Windows calls see it: the same number.
int32_t NativeHandle(WindowId window);

// Toolkit values by code: 301 the frame window, 408 and 409 the default left and top of a new
// window, 500 and 501 the screen's width and height, 507 its resolution in pixels an inch, 602
// the native handle of `window`, 10001 the library's instance handle. 0 for other codes.
int32_t GetValue(int32_t code, WindowId window = 0);
inline constexpr int32_t V_FRAME_WINDOW = 301;
inline constexpr int32_t V_DEFAULT_LEFT = 408;
inline constexpr int32_t V_DEFAULT_TOP = 409;
inline constexpr int32_t V_SCREEN_WIDTH = 500;
inline constexpr int32_t V_SCREEN_HEIGHT = 501;
inline constexpr int32_t V_SCREEN_DPI = 507;
inline constexpr int32_t V_NATIVE_WINDOW = 602;
inline constexpr int32_t V_INSTANCE = 10001;
void SetFrameWindow(WindowId frame);

// The window font's metrics as the graphics layer measures them (installed by it; without the
// hooks a text is 7 pixels a character and the font 12 + 3 + 1 pixels high).
struct FontMeasureHooks {
    int32_t (*textWidth)(const std::string& text) = nullptr;
    void (*fontMetrics)(int32_t* ascent, int32_t* descent, int32_t* leading) = nullptr;
};
void SetFontMeasureHooks(const FontMeasureHooks& hooks);
int32_t TextWidth(WindowId window, const std::string& text);  // 0 for an empty text or no window
void FontMetrics(WindowId window, int32_t* ascent, int32_t* descent, int32_t* leading);

// What changed in the model, for a presenter that shows it.
enum class ModelChange { Created, Destroyed, Moved, Title, Visibility, Menu, Picture, Front, Busy, Control };
using ModelObserver = void (*)(WindowId window, ModelChange change);
void SetModelObserver(ModelObserver observer);
void NotifyModel(WindowId window, ModelChange change);

// Forgets every window and queued event: for tests and the end of a host run.
void ResetWindowModel();

}  // namespace toolkit
