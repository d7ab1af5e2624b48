// Quitting the application: the host tells every top-level window of the engine that the
// application is closing (request 48), closes their toolkit windows and ends its loop.
#pragma once

#include <cstdint>

namespace host {

// First asks every changed chart window whether to save its chart (ChartWindow::MayQuit): when
// one is kept open, nothing closes and 0 is answered. Then sends request 48 to every open
// top-level window of the window table (chart windows and the carousel), takes their objects, detached by the request, out of the table with those of windows
// closed before, and destroys their toolkit windows. Answers the number of windows told. The host
// loop ends after it.
int32_t QuitApplication();
// Deletes the objects of the windows that quitting closed (the session's end does it before the
// engine stops; an object's destructor finds its window gone).
void DropQuitWindows();
// True once QuitApplication ran: the host loop stops.
bool QuitRequested();
// Forgets a quit (a new session starts, or a test).
void ForgetQuit();

}  // namespace host
