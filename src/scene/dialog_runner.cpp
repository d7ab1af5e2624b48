// The dialog runner seam and its scripted form.
#include "scene/dialog_runner.h"

#include "platform/hostsvc/messages.h"
#include "platform/toolkit/resource_strings.h"
#include "scene/busy_guard.h"

namespace scene {

namespace {
// RunDialog hands each request to the single runner kept here, and the scripted runner can take
// that place, editing the request before it answers.
DialogRunner* g_runner = nullptr;
}  // namespace

void SetDialogRunner(DialogRunner* runner) { g_runner = runner; }
DialogRunner* GetDialogRunner() { return g_runner; }

int16_t RunDialog(DialogRequest& request) {
    // Lives until the function returns, so the busy state also covers the failure message.
    BusyGuard busy;
    if (!g_runner) {
        const std::string text = toolkit::ResStringText(kDialogFailedMessage);
        hostsvc::ShowMessageBox(kDialogFailedMessage, nullptr, text.c_str());
        return 0;
    }
    const int16_t answer = g_runner->Run(request);
    // Other results count as cancel: a runner answering 3 or -1 yields 0.
    return answer == 1 || answer == 2 ? answer : 0;
}

void ScriptedDialogRunner::Script(int32_t resourceId, int16_t result, Edit edit) {
    answers_[resourceId] = Answer{result, std::move(edit)};
}

int16_t ScriptedDialogRunner::Run(DialogRequest& request) {
    // Recorded before the lookup, so ids without a script are listed too.
    asked_.push_back(request.resourceId);
    auto found = answers_.find(request.resourceId);
    if (found == answers_.end()) return 0;
    if (found->second.edit) found->second.edit(request);
    return found->second.result;
}

}  // namespace scene
