// The engine's dialog runner.
#include "dialogs/engine_dialog_runner.h"

#include <memory>

#include "dialogs/bar3d_options_dialog.h"
#include "dialogs/bar3d_spacing_dialog.h"
#include "dialogs/object_dialog_runs_internal.h"
#include "dialogs/scale_axis_dialog.h"
#include "dialogs/scatter3d_options_dialog.h"
#include "dialogs/variable_selector_runs_internal.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/resource_strings.h"
#include "platform/toolkit/window_base.h"
#include "scene/plot_dialog_requests.h"

namespace dialogs {

namespace {

// Turns a scene request into a modal dialog run and answers with the dialog's result. Run tries
// the four request types handled here, then the variable selectors, then the object dialogs, and
// last the fallback. The functions for the four types leave before their write-back unless the
// result is 1. Installing swaps this runner into the scene and keeps the earlier one for both
// fallback and removal.
int16_t RunScatter3dOptions(scene::Scatter3dOptionsRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<Scatter3dOptionsDialog> d(new Scatter3dOptionsDialog(
        parent, r.flags, r.subgroupsAvailable, r.labelsAvailable, r.weightingAvailable, r.cubeType, r.spikeType));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.flags = d->Flags();
    r.cubeType = d->GetCubeRadio();
    r.spikeType = d->GetSpikeValue();
    return 1;
}

int16_t RunBar3dSpacing(scene::Bar3dSpacingRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<Bar3dSpacingDialog> d(new Bar3dSpacingDialog(parent, r.values));
    d->Run();
    if (d->Result() != 1) return d->Result();
    // The dialog counts its values from 1 and the array from 0, so GetValue(5) goes to values[4].
    for (int16_t i = 1; i <= 5; ++i) r.values[i - 1] = d->GetValue(i);
    return 1;
}

int16_t RunBar3dOptions(scene::Bar3dOptionsRequest& r, toolkit::WindowBase* parent) {
    std::unique_ptr<Bar3dOptionsDialog> d(new Bar3dOptionsDialog(parent, r.value));
    d->Run();
    if (d->Result() != 1) return d->Result();
    r.value = d->GetValue();
    return 1;
}

int16_t RunScaleAxis(scene::ScaleAxisDialogRequest& r, toolkit::WindowBase* parent) {
    // The dialog gets a pointer to this copy, so whatever it writes there reaches the request only
    // after result 1. Without a derived scale it gets null.
    scene::DerivedScaleRec derived = r.derived;
    std::unique_ptr<ScaleAxisDialog> d(new ScaleAxisDialog(parent, r.scale, r.hasDerived ? &derived : nullptr));
    d->Run();
    if (d->Result() != 1) return d->Result();
    d->ReadBack(&r.scale);
    if (r.hasDerived) r.derived = derived;
    return 1;
}

std::unique_ptr<EngineDialogRunner> installed;
scene::DialogRunner* previous = nullptr;

}  // namespace

int16_t EngineDialogRunner::Run(scene::DialogRequest& request) {
    toolkit::WindowBase* parent = toolkit::WindowBase::FromXvtWindow(request.parentWindow);
    if (auto* r = dynamic_cast<scene::Scatter3dOptionsRequest*>(&request)) return RunScatter3dOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::Bar3dSpacingRequest*>(&request)) return RunBar3dSpacing(*r, parent);
    if (auto* r = dynamic_cast<scene::Bar3dOptionsRequest*>(&request)) return RunBar3dOptions(*r, parent);
    if (auto* r = dynamic_cast<scene::ScaleAxisDialogRequest*>(&request)) return RunScaleAxis(*r, parent);
    // A negative answer means the request is not of this family. An answer of 0 or more is final,
    // so a cancelled dialog does not fall through to the next handler.
    if (const int16_t answer = RunVariableSelector(request, parent); answer >= 0) return answer;
    if (const int16_t answer = RunObjectDialog(request, parent); answer >= 0) return answer;
    if (fallback_) return fallback_->Run(request);
    const std::string text = toolkit::ResStringText(scene::kDialogFailedMessage);
    hostsvc::ShowMessageBox(scene::kDialogFailedMessage, nullptr, text.c_str());
    return 0;
}

void InstallDialogRunner() {
    // A second call would otherwise take the installed runner as the fallback and then destroy it
    // on reassignment.
    if (installed) return;
    previous = scene::GetDialogRunner();
    installed = std::make_unique<EngineDialogRunner>(previous);
    scene::SetDialogRunner(installed.get());
}

void RemoveDialogRunner() {
    if (!installed) return;
    // The scene is pointed back before the runner is destroyed, so it does not keep a pointer to a
    // dead object.
    scene::SetDialogRunner(previous);
    installed.reset();
    previous = nullptr;
}

}  // namespace dialogs
