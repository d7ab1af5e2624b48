// The chart window's menus: the command table, the menu state, the chart gallery, rotation mode
// and the toggles.
#include <algorithm>
#include <cstring>
#include <string>

#include "dialogs/palette_rotation.h"
#include "host/chart_palettes_internal.h"
#include "host/chart_tool_bar.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/new_window_rect_internal.h"
#include "host/rotation_angles_internal.h"
#include "host/rotation_tool_window.h"
#include "host/view_state_fields_internal.h"
#include "host/window_exports.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_model.h"
#include "scene/gallery_dialog_requests.h"

namespace host {

namespace {

constexpr int32_t kCommandExplode = 3310, kCommandLineOption = 3313, kCommandOrientation = 3309;
constexpr int16_t kRotationStep = 5;
constexpr int16_t kRotationDialogId = 7100;

// Gives null both when OpenPalette yields nothing and when the cast finds another class, so every
// caller tests the result before using it.
dialogs::RotationDialog* OpenRotationDialogOrNull() {
    return dynamic_cast<dialogs::RotationDialog*>(OpenPalette(kRotationDialogId));
}

}  // namespace

// Takes the family and subtype from the window's own fields and the rest from the view, so
// UpdateMenus must store a new type before it calls this. Without a view only family, subtype and
// hasView are filled and the other facts keep their defaults.
MenuFacts ChartWindow::Facts() const {
    MenuFacts f;
    f.family = family_;
    f.subtype = subtype_;
    f.hasView = view_ != nullptr;
    if (!view_) return f;
    f.variableCount = view_->VariableCount();
    f.barSeries = view_->CountBarSeries();
    f.lineSeries = view_->CountLineSeries();
    f.areaSeries = view_->CountAreaSeries();
    f.canSetOrientation = view_->CanSetOrientation();
    f.orientation = view_->GetOrientation();
    f.innerFrameShown = view_->IsInnerFrameShown();
    f.outerFrameShown = view_->IsOuterFrameShown();
    f.canSetLineOption = view_->CanSetLineOption();
    f.lineOption = view_->GetLineOption();
    f.canTranspose = view_->CanTranspose();
    return f;
}

// Enabling and checking are independent: an item changes only in the respects its two set flags
// name, and otherwise keeps the state an earlier call gave it.
void ChartWindow::ApplyMenuItems(const std::vector<MenuItemState>& items) {
    for (const MenuItemState& item : items) {
        if (item.setEnabled) EnableMenuItem(item.id, item.enabled);
        if (item.setChecked) CheckMenuItem(item.id, item.checked);
    }
}

void ChartWindow::UpdateMenus(int16_t family, int16_t subtype) {
    family_ = family;
    subtype_ = subtype;
    is3d_ = 0;
    const MenuState state = ComputeMenuState(Facts());
    is3d_ = state.is3d;
    ApplyMenuItems(state.items);
    // The menu items are already set at this point; without a tool bar only the button states are
    // skipped.
    if (!toolBar_) return;
    toolBar_->EnableRotationMode(state.rotationButton ? 1 : 0);
    toolBar_->EnableRotationDialog(state.rotationDialogButton ? 1 : 0);
    toolBar_->EnableOrientation(state.orientationButton ? 1 : 0);
    toolBar_->EnableLineOption(state.lineOptionButton ? 1 : 0);
}

void ChartWindow::MenusForRotationMode(int16_t on) { ApplyMenuItems(RotationModeMenuState(on != 0)); }

// Gallery commands are tested first and never reach the switch. A true result means the command
// was consumed, even if it changed nothing; only false passes it on to the view.
bool ChartWindow::MenuCommand(int32_t id) {
    int32_t gallery = 0;
    int16_t family = 0;
    if (scene::GalleryOfCommand(id, &gallery, &family)) {
        RunGallery(id);
        return true;
    }
    switch (id) {
        case 3301: OpenFillPatternPalette(); return true;
        case 3302: OpenColorPalette(); return true;
        case 3303: OpenMarkerPalette(); return true;
        case 3304: OpenLineStylePalette(); return true;
        case 3305: OpenBarStylePalette(); return true;
        case 3306: OpenInterpolationPalette(); return true;
        case 3307: OpenFontPalette(); return true;
        case 3308: OpenRotationDialog(); return true;
        case 3311: OpenBarLabelPalette(); return true;
        case kCommandOrientation: ToggleOrientation(); return true;
        case kCommandExplode: ToggleExplode(); return true;
        case kCommandLineOption: ToggleLineOption(); return true;
        case kCommandRotationMode:
            // One command both enters and leaves the mode; leaving this way passes 1 and so keeps
            // the angles reached, while LeaveRotationMode(0) would bring back the saved ones.
            if (rotationMode_) {
                LeaveRotationMode(1);
            } else {
                EnterRotationMode();
            }
            return true;
        // The three turn commands act only in rotation mode but are consumed either way. Rotate
        // takes its steps in the order x, y, z, so 4009 becomes Rotate(0, 5, 0) and 10021 becomes
        // Rotate(5, 0, 0).
        case kCommandRotateY:
            if (rotationMode_) Rotate(0, kRotationStep, 0);
            return true;
        case kCommandRotateZ:
            if (rotationMode_) Rotate(0, 0, kRotationStep);
            return true;
        case kCommandRotateX:
            if (rotationMode_) Rotate(kRotationStep, 0, 0);
            return true;
        case kCommandShowOutput: ShowOutput(); return true;
        case kCommandHelp: hostsvc::ShowHelp(3, 0); return true;
        case kCommandPrint: Print(1); return true;
        case kCommandCopy: CopyToClipboard(); return true;
        case kCommandToolBar:
            // The flag is flipped here because ShowToolBar does not store it; it only acts on the
            // value it is given.
            toolBarShown_ = toolBarShown_ ? 0 : 1;
            ShowToolBar(toolBarShown_);
            return true;
        default: return false;
    }
}

// Only family 1, subtype 4 is restricted: with one category the message appears and the result is
// 0, with two it passes. A window without a view also passes, as there is nothing to count.
int16_t ChartWindow::CheckTypeAllowed() {
    if (family_ == 1 && subtype_ == 4 && view_ && view_->CategoryCount() < 2) {
        toolkit::ManagerMessageBox(kMessageTooFewCategories, 0, "");
        return 0;
    }
    return 1;
}

// Asks only when the current type is family 1, subtype 4; any answer but kAnswerGoOn gives 0 and
// RunGallery then leaves the chart as it is.
int16_t ChartWindow::ConfirmType() {
    if (family_ == 1 && subtype_ == 4) return toolkit::ManagerQuestion(kQuestionConvertType, "") == kAnswerGoOn ? 1 : 0;
    return 1;
}

void ChartWindow::RunGallery(int32_t command) {
    int32_t gallery = 0;
    int16_t family = 0;
    if (!view_ || !scene::GalleryOfCommand(command, &gallery, &family)) return;
    // 3404, 3405 and 3408 show every choice whatever the data.
    const bool counted = command != 3404 && command != 3405 && command != 3408;
    // The count is capped before the narrowing cast, so 40000 variables are passed as 32767
    // instead of wrapping to a negative number. The uncounted galleries pass 0.
    const int16_t variables = counted ? static_cast<int16_t>(std::min<int32_t>(view_->VariableCount(), INT16_MAX)) : 0;
    scene::GalleryDialogRequest request(gallery, static_cast<int32_t>(GetXvtWindow()),
                                        scene::GalleryPreselected(gallery, family_, subtype_), variables);
    const int16_t result = scene::RunDialog(request);
    // A zero result ends the command before the type check runs, so its message can appear only
    // after a choice was made in the dialog.
    if (result == 0 || !CheckTypeAllowed()) return;
    // A new window leaves this chart untouched, so this path returns before the conversion
    // question; only the change in place below has to ask it.
    if (result == scene::kGalleryNewWindow) {
        NewWindowForType(family, request.subtype);
        return;
    }
    if (!ConfirmType()) return;
    view_->SetChartType(family, request.subtype);
    // The type is read back from the view, so the menus follow what the view holds after the call,
    // not what was requested.
    UpdateMenus(view_->Family(), view_->Subtype());
}

// Does nothing when the resource check fails. The null title and chart name make the new window
// untitled and let it copy its chart from this window's id.
void ChartWindow::NewWindowForType(int16_t family, int16_t subtype) {
    if (!CheckResourcesForWindow()) return;
    const toolkit::WinRect rect = NewWindowRect(*this);
    // The new window's tag marks it as derived: '@' and this window's tag, at most 72 characters.
    const std::string tag = tag_[0] == '@' ? std::string(tag_, strnlen(tag_, kTagLength))
                                           : "@" + std::string(tag_, strnlen(tag_, kTagLength - 1));
    new ChartWindow(family, subtype, nullptr, nullptr, GetXvtWindow(), rect, tag.c_str(), nullptr);
}

// The one place where new angles take effect: it stores them, then passes them to the rotation
// dialog if open and to the view. Angles and matrix describe the same turn and must be replaced
// together.
void ChartWindow::SetAngles(const RotationAngles& view) {
    angleX_ = view.x;
    angleY_ = view.y;
    angleZ_ = view.z;
    std::copy(view.matrix, view.matrix + 16, viewMatrix_);
    if (dialogs::RotationDialog* d = OpenRotationDialogOrNull()) {
        gfx::Matrix4 m{};
        std::copy(viewMatrix_, viewMatrix_ + 16, m.begin());
        // The dialog takes y before x, unlike the view's array below, which is x, y, z.
        d->SetView(angleY_, angleX_, angleZ_, m);
    }
    const int16_t angles[3] = {angleX_, angleY_, angleZ_};
    if (view_) view_->Rotate(angles, viewMatrix_);
}

void ChartWindow::EnterRotationMode() {
    if (rotationMode_) return;
    rotationMode_ = 1;
    // Saved before BeginRotation, since axisUpdate_ is overwritten from the view further down;
    // LeaveRotationMode(0) restores these values. The early return above keeps a second call from
    // replacing them with angles already turned.
    savedAngleX_ = angleX_, savedAngleY_ = angleY_, savedAngleZ_ = angleZ_;
    savedAxisUpdate_ = axisUpdate_;
    std::copy(viewMatrix_, viewMatrix_ + 16, savedViewMatrix_);
    // The strip is made once and reused, as leaving the mode does not destroy it; a picture window
    // gets none. It exists before OnSize runs with the unchanged client size to lay the window out
    // again.
    if (!rotationTools_ && !picture_) rotationTools_ = new RotationToolWindow(this, TagWord(), StripRect());
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    OnSize(w, h);
    MenusForRotationMode(1);
    if (view_) {
        view_->BeginRotation();
        axisUpdate_ = view_->GetAxisUpdateFlag();
    }
    if (dialogs::RotationDialog* d = OpenRotationDialogOrNull()) {
        d->SetSpin(axisUpdate_);
        d->SetSpinMode(1);
    }
}

// The mode flag is cleared first, so OnSize already sees the mode as off. With keep 0 the saved
// angles go through SetAngles before EndRotation, which therefore receives the final values in
// both cases.
void ChartWindow::LeaveRotationMode(int16_t keep) {
    if (!rotationMode_) return;
    rotationMode_ = 0;
    if (!keep) {
        RotationAngles saved;
        saved.x = savedAngleX_, saved.y = savedAngleY_, saved.z = savedAngleZ_;
        std::copy(savedViewMatrix_, savedViewMatrix_ + 16, saved.matrix);
        axisUpdate_ = savedAxisUpdate_;
        SetAngles(saved);
        if (dialogs::RotationDialog* d = OpenRotationDialogOrNull()) d->SetSpin(axisUpdate_);
    }
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    OnSize(w, h);
    MenusForRotationMode(0);
    // Runs after the general rotation state is lifted, so that items and buttons depending on the
    // chart type get their proper state back.
    UpdateMenus(family_, subtype_);
    if (view_) {
        const int16_t angles[3] = {angleX_, angleY_, angleZ_};
        view_->EndRotation(angles, viewMatrix_);
        axisUpdate_ = view_->GetAxisUpdateFlag();
    }
    if (dialogs::RotationDialog* d = OpenRotationDialogOrNull()) {
        d->SetSpin(axisUpdate_);
        d->SetSpinMode(0);
    }
}

// Works on a copy of the angles and matrix, which StepRotation advances together, and hands it to
// SetAngles. Without a view nothing changes.
void ChartWindow::Rotate(int16_t dx, int16_t dy, int16_t dz) {
    if (!view_) return;
    RotationAngles v;
    v.x = angleX_, v.y = angleY_, v.z = angleZ_;
    std::copy(viewMatrix_, viewMatrix_ + 16, v.matrix);
    StepRotation(v, dx, dy, dz);
    SetAngles(v);
}

void ChartWindow::ResetRotation() {
    if (!view_) return;
    RotationAngles v;
    ResetRotationAngles(v);
    SetAngles(v);
}

void ChartWindow::ToggleOrientation() {
    orientation_ = orientation_ ? 0 : 1;
    if (toolBar_) toolBar_->ShowOrientation(orientation_);
    // For this type item 3102 is available only while the orientation is 0, so it has to follow
    // each toggle.
    if (family_ == 1 && subtype_ == 4) EnableMenuItem(3102, orientation_ == 0);
    if (view_) view_->SetOrientation(orientation_);
}

void ChartWindow::ToggleExplode() {
    exploded_ = exploded_ ? 0 : 1;
    // The selection state kept by the window carries the same value and is updated along with the
    // field, so the two do not drift apart.
    viewState_.further[kExplodeValue] = exploded_;
    CheckMenuItem(kCommandExplode, exploded_ != 0);
    if (toolBar_) toolBar_->ShowExplode(exploded_);
    if (view_) view_->ExplodeSelected(exploded_);
}

void ChartWindow::ToggleLineOption() {
    lineOption_ = lineOption_ ? 0 : 1;
    viewState_.further[kLineOptionCheck] = lineOption_;
    CheckMenuItem(kCommandLineOption, lineOption_ != 0);
    if (toolBar_) toolBar_->ShowLineOption(lineOption_);
    if (view_) view_->SetLineOption(lineOption_);
}

// The bar is created on first showing and is not destroyed when hidden; a picture window never
// gets one here. OnSize then lays the window out again at its current size.
void ChartWindow::ShowToolBar(int16_t on) {
    CheckMenuItem(kCommandToolBar, on != 0);
    if (on && !toolBar_ && !picture_) toolBar_ = new ChartToolBar(this, TagWord(), StripRect());
    int32_t w = 0, h = 0;
    GetClientSize(&w, &h);
    OnSize(w, h);
}

void ChartWindow::ShowOutput() { _DISPLAYCHARTOUTPUT(tag_); }

}  // namespace host
