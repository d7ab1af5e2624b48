// The manager's MDI frame, children, post call and message boxes.
#include "platform/toolkit/mdi_manager.h"

#include <cstdio>
#include <optional>

#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/resource_strings.h"

namespace toolkit {

namespace {
// Keeps one MDI frame with one client window and makes the engine's documents as children of that
// client. Each of these windows is given ManagerWindowProc, which looks up the window's
// application data and passes the event to the callback stored there. ManagerStart must come
// before MdiCreateChild, which answers 0 without a client. Message boxes, questions and choosers
// go to the host services, a hook or a scripted choice.
WindowId frame = 0, client = 0;
constexpr int32_t kCaption = 20, kFrame = 4, kMenuBar = 20;
}  // namespace

WindowId ManagerStart() {
    // A repeated call answers the existing client. The id alone is not enough: if the window was
    // destroyed in the meantime, both windows are made anew.
    if (client && WindowExists(client)) return client;
    WindowInit f;
    f.type = WindowType::Frame;
    // The outer size adds a border on both sides, the caption and the menu bar to the client area:
    // 1000 + 2 * 4 = 1008 wide, 700 + 20 + 20 + 2 * 4 = 748 high.
    f.rect = {0, 0, kMdiClientWidth + 2 * kFrame, kMdiClientHeight + kCaption + kMenuBar + 2 * kFrame};
    f.title = "chartengine";
    f.callback = &ManagerWindowProc;
    frame = CreateWindow(f);
    WindowInit c;
    c.type = WindowType::Client;
    c.parent = frame;
    c.rect = {0, 0, kMdiClientWidth, kMdiClientHeight};
    c.callback = &ManagerWindowProc;
    client = CreateWindow(c);
    SetFrameWindow(frame);
    return client;
}

WindowId MdiClientWindow() { return WindowExists(client) ? client : 0; }

void ManagerStop() {
    DestroyWindow(frame);
    // With both ids cleared, MdiClientWindow answers 0 and the next ManagerStart builds a new
    // pair.
    frame = client = 0;
}

WindowId MdiCreateChild(int16_t left, int16_t top, int16_t right, int16_t bottom, const MdiCreationRec& record,
                        EventCallback callback) {
    if (!MdiClientWindow()) return 0;
    WindowInit init;
    init.type = WindowType::Document;
    init.parent = client;
    init.rect = {left, top, right, bottom};
    init.title = record.title;
    init.menuId = record.hasMenu ? record.resourceId1 : 0;
    init.visible = record.hidden == 0;
    init.callback = &ManagerWindowProc;
    const WindowId w = CreateWindow(init);
    if (!w) return 0;
    auto data = std::make_unique<AppDataRec>();
    // The callback is attached only once the window exists, so an event handled during
    // CreateWindow would find no data and get 1 from ManagerWindowProc.
    data->callback = callback;
    data->documentName = record.documentName;
    SetAppData(w, std::move(data));
    return w;
}

int32_t ManagerWindowProc(WindowId window, const Event& event, const RequestRec* request) {
    const AppDataRec* data = GetAppData(window);
    if (!data || !data->callback) return 1;
    return data->callback(window, event, request);
}

void ManagerPostEvent(WindowId window, int16_t eventNumber, uint16_t length, void* data) {
    QueueAppEvent(window, eventNumber, length, data);
}

std::vector<WindowId> ManagerWindowList() {
    const WindowState* c = FindWindow(MdiClientWindow());
    // The list is a copy, so a caller can close children while walking it, but an id in it may
    // then be stale.
    return c ? c->children : std::vector<WindowId>{};
}

void SetDocumentName(WindowId window, const std::string& name) {
    if (AppDataRec* data = GetAppData(window)) data->documentName = name;
}

std::string GetDocumentName(WindowId window) {
    const AppDataRec* data = GetAppData(window);
    return data ? data->documentName : std::string();
}

namespace {

std::string MessageText(int32_t id, const char* argument) {
    std::string text = ResStringText(id);
    const std::string arg = argument ? argument : "";
    // Only the first "%s" is filled, and a null argument counts as empty, which removes the mark.
    // With "a.txt", "Open %s?" becomes "Open a.txt?", and "Not found" becomes "Not found a.txt".
    if (const size_t at = text.find("%s"); at != std::string::npos) {
        text.replace(at, 2, arg);
    } else if (!arg.empty()) {
        text += text.empty() ? arg : " " + arg;
    }
    return text;
}

}  // namespace

int16_t ManagerMessageBox(int32_t id, int16_t /*type*/, const char* argument) {
    return hostsvc::ShowMessageBox(id, nullptr, MessageText(id, argument).c_str());
}

int16_t ManagerQuestion(int32_t id, const char* argument) {
    hostsvc::Message m;
    m.kind = hostsvc::MessageKind::Question;
    m.id = id;
    m.text = MessageText(id, argument);
    return hostsvc::CurrentMessageHandler().Show(m);
}

namespace {
ChooserFn chooserHook = nullptr;
std::optional<std::string> scriptedChoice;
}  // namespace

void SetChooserHook(ChooserFn chooser) { chooserHook = chooser; }

void SetScriptedChoice(const std::string* path) {
    // The path is copied, so the caller's string may go away afterwards. An empty path still
    // counts as a choice; only null brings back the cancelled answer.
    if (path) {
        scriptedChoice = *path;
    } else {
        scriptedChoice.reset();
    }
}

int16_t ManagerChooseFile(const std::string& documentName, const std::string& title, std::string* chosen,
                          int16_t mode) {
    if (mode != kChooseFile && mode != kChooseDirectory) return 0;
    // An installed hook takes precedence over the scripted choice, and its answer is passed on
    // unchanged.
    if (chooserHook) return chooserHook(documentName, title, chosen, mode);
    if (!scriptedChoice) {
        std::fprintf(stderr, "chooser \"%s\": cancelled (no choice given)\n", title.c_str());
        return 0;
    }
    if (chosen) *chosen = *scriptedChoice;
    return mode == kChooseFile ? 2 : 1;
}

int16_t RunModalDialog(int32_t resourceId) { return hostsvc::AnswerOrDefault(resourceId, 0); }

}  // namespace toolkit
