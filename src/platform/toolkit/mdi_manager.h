// The host manager's window side: its MDI frame and client, MDI children made from the
// engine's creation record, the post call, the window list, document names and message boxes by
// id. Every window the engine makes gets the manager's window procedure, which hands the events to
// the callback of the window's application data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/toolkit/window_model.h"

namespace toolkit {

// The MDI frame's client area.
inline constexpr int32_t kMdiClientWidth = 1000;
inline constexpr int32_t kMdiClientHeight = 700;

// Makes the frame and its client area when they are not there; answers the client window.
WindowId ManagerStart();
// The client window, 0 before ManagerStart.
WindowId MdiClientWindow();
// Destroys the frame and everything in it.
void ManagerStop();

// The creation record of an MDI child, in the order the engine fills it.
struct MdiCreationRec {
    std::string title;
    std::string documentName;
    uint8_t kind = 0;          // 5 chart window, 6 carousel
    int16_t resourceId2 = 0;   // the icon
    int16_t resourceId1 = 0;   // the menu
    int16_t closable = 1;
    int16_t reserved[2] = {};
    int16_t sizable = 1, movable = 1, iconizable = 1;
    int16_t hidden = 0;
    int16_t hasMenu = 1;
    int32_t frameValue = 0;    // toolkit value 301
    int32_t instance = 0;      // toolkit value 10001
};

// Makes an MDI child of the client at the rectangle with the engine's callback in its
// application data (child flag 0, the document name); answers the window, 0 when there is no
// client or no memory.
WindowId MdiCreateChild(int16_t left, int16_t top, int16_t right, int16_t bottom, const MdiCreationRec& record,
                        EventCallback callback);
// The manager's window procedure: passes the event to the callback of the window's application
// data; answers 1 for a window without one.
int32_t ManagerWindowProc(WindowId window, const Event& event, const RequestRec* request);

// Queues an application event for the window (the block is the queue's from now on).
void ManagerPostEvent(WindowId window, int16_t eventNumber, uint16_t length, void* data);

// The MDI children, oldest first.
std::vector<WindowId> ManagerWindowList();
void SetDocumentName(WindowId window, const std::string& name);
std::string GetDocumentName(WindowId window);

// Shows the host message of the id, its text from the resource strings with the argument put in
// for "%s" (or after the text when it has none); answers the user's button.
int16_t ManagerMessageBox(int32_t id, int16_t type, const char* argument);
// A question of the host by id: the user's answer (1 yes, 0 no), the scripted one headless.
int16_t ManagerQuestion(int32_t id, const char* argument);

// The manager's file and directory choosers. Mode 5 chooses a file and answers 2 when one was
// chosen; mode 6 chooses a directory and answers 1 when one was chosen; 0 when cancelled. On a
// screen the presenter's hook shows a dialog; headless the scripted choice answers (none: cancel).
inline constexpr int16_t kChooseFile = 5;
inline constexpr int16_t kChooseDirectory = 6;
using ChooserFn = int16_t (*)(const std::string& documentName, const std::string& title, std::string* chosen,
                              int16_t mode);
void SetChooserHook(ChooserFn chooser);
void SetScriptedChoice(const std::string* path);
int16_t ManagerChooseFile(const std::string& documentName, const std::string& title, std::string* chosen,
                          int16_t mode);

// Runs a modal dialog of the resource id. There is no dialog on the screen yet: the scripted
// answer of the id ends it at once (0, cancel, noted as unanswered, when there is none), so that
// nothing waits for a user who is not there.
int16_t RunModalDialog(int32_t resourceId);

}  // namespace toolkit
