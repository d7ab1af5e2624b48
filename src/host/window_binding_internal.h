// The binding of graphics driver segments to toolkit windows: one driver record per window that
// shows a picture, its driver path, the update of its display with the message left for it, the
// scale of its texts, and pixel sizes in inches.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// One bound window. Records are kept in a list, newest first; a record whose window is -1 is free
// and is reused (keeping its path and scale) before a new one is made.
struct HoopsDriverRec {
    HoopsDriverRec* next = nullptr;
    int16_t update = 1;         // the display is updated only while set
    int32_t window = -1;        // toolkit window; -1 free; 0 the printer and metafile driver
    std::string path;           // the driver segment
    float scale = 1.0f;
    int32_t pendingMessage = 0;  // shown at the next update; 0 none
};

inline constexpr const char* kPrinterDriverPath = "/driver/msw/printer";

// Binds the window: the first record gets the path that "?picture" expands to, a later one that
// path and "+n" with the n records before it. Nothing when the driver options cannot be set up.
void WinBindDriver(int32_t window);
// The window's driver segment path, binding it first; "" when it cannot be bound.
std::string WinGetDriverPath(int32_t window);
// Deletes the window's driver segment and frees its record; the last release drops every record
// and resets the graphics.
void WinReleaseDriver(int32_t window);
// Updates the window's display inside the busy state, shows its pending message once (never in
// production mode), and marks a segment left open under the window's driver (markers on, blue)
// with the note "open segment 'NAME'".
void WinUpdate(int32_t window);
void WinSetPendingMessage(int32_t window, int32_t messageId);
// Shows the message with the title of the window's parent; nothing in production mode.
void WinShowMessage(int32_t window, int32_t messageId);
// Keeps the window's text scale and sets its texts to that scale, those of its chart's plot and
// legend to the scale times the share that the chart draws them at (scene::Chart::TextShare). A window without
// a record ignores the scale (and answers 1.0).
void WinSetScale(int32_t window, float scale, float plotTextShare = 1.0f);
float WinGetScale(int32_t window);
// Sets the scales of line weights and marker sizes of the window's driver, a picture of
// heightPixels (driver options "weight scale" and "marker scale"): both follow the window's text
// scale relative to the text scale of a 1000 x 600 window at the chart aspect, so that a chart
// of that size keeps its lines and markers; and lets the driver draw lines and markers too faint
// on their background in a legible shade ("legible lines"). Nothing for an unknown window.
void WinSetWeightScale(int32_t window, float scale, float chartAspect, int32_t heightPixels);
// Sets the text size of the path's segment and of every segment under it that carries a size of
// its own (its user value, in points) to that size times the scale, times the plot's share as well
// on the chart segment that the path is or holds and under its plot and right column (legend).
void WinApplyScale(const std::string& path, float scale, float plotTextShare = 1.0f);
// A pixel extent in inches at the screen's resolution (adjusted for large 96-dpi screens unless
// application option NoAdjustSVGA is set; read once).
void WinPixelSize(int32_t window, float* width, float* height, int16_t widthPixels, int16_t heightPixels);
// Binds the printer and metafile driver (window 0) to a second native window; answers its path.
std::string WinBindSecondWindow(uint16_t secondWindow);

HoopsDriverRec* WinDriverFind(int32_t window);
HoopsDriverRec* WinDriverAlloc(int32_t window);
// Frees every record without deleting segments and sets the options pending again.
void WinDriverFreeAll();
bool WinAnyDriverInUse();
int32_t WinNativeHandle(int32_t window);
// The records, newest first (for tests).
const HoopsDriverRec* WinDriverList();
// Reads the screen resolution again at the next WinPixelSize: for tests.
void WinResetPixelResolution();

}  // namespace host
