// The real dialog runner of the scene's requests: each request constructs the dialog class of its
// resource id with the request's values, runs it modally on the request's parent window and, on
// result 1, writes the dialog's values back into the request. A request whose dialog this runner
// does not know goes to the runner that was installed before (none: message 7131, answer 0).
#pragma once

#include "scene/dialog_runner.h"

namespace dialogs {

class EngineDialogRunner : public scene::DialogRunner {
public:
    explicit EngineDialogRunner(scene::DialogRunner* fallback) : fallback_(fallback) {}
    int16_t Run(scene::DialogRequest& request) override;

private:
    scene::DialogRunner* fallback_;
};

// Installs the engine's runner once (keeping the runner in place as its fallback); Remove puts
// the fallback back.
void InstallDialogRunner();
void RemoveDialogRunner();

}  // namespace dialogs
