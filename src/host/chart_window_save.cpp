// The chart window's close question, close, size and saving.
#include <climits>
#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

#include "files/chart_template_save.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/picture_output.h"
#include "host/view_state_fields_internal.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/mdi_manager.h"
#include "util/file_io.h"

namespace host {

namespace {

// The manager's question answers 1 for yes (save) and 0 for no (do not save); any other answer
// keeps the window open.
constexpr int16_t kAnswerSave = 1, kAnswerDiscard = 0;
constexpr int16_t kChooserChosen = 2;

std::string WithoutMark(const std::string& title) { return !title.empty() && title[0] == '!' ? title.substr(1) : title; }

// A name the file system can hold: the whole path and each of its parts within the limits.
bool NameFits(const std::string& name) {
    if (name.empty() || name.size() >= PATH_MAX) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (end - start > NAME_MAX) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

void ChartWindow::DeleteOwnedDocument(const std::string& name) const {
    const std::string& work = hostsvc::WorkDir();
    if (name.empty() || work.empty()) return;
    // The same folder whatever the path says of it: the same file system and node.
    const std::string parent = std::filesystem::path(name).parent_path().string();
    const char* folder = parent.empty() ? "." : parent.c_str();
    struct stat in {}, own {};
    if (stat(folder, &in) != 0 || stat(work.c_str(), &own) != 0) return;
    if (in.st_dev != own.st_dev || in.st_ino != own.st_ino) return;
    util::FileDelete(name.c_str());
}

int32_t ChartWindow::OnCloseQuery() {
    if (closedByHost_ || !view_ || (!untitled_ && !view_->IsChanged())) return 1;
    const std::string title = WithoutMark(toolkit::GetWindowTitle(GetXvtWindow()));
    const int16_t answer = toolkit::ManagerQuestion(kQuestionSaveChanges, title.c_str());
    if (answer == kAnswerDiscard) return 1;
    if (answer != kAnswerSave) return 0;
    // An untitled window has no name of its own to save under: the chooser asks for one.
    return untitled_ ? SaveAs() : Save(nullptr);
}

int32_t ChartWindow::MayQuit() {
    if (!view_ || !view_->IsChanged()) return 1;
    return OnCloseQuery();
}

void ChartWindow::OnClose() {
    if (view_) {
        if (untitled_) DeleteOwnedDocument(toolkit::GetDocumentName(GetXvtWindow()));
        view_->Show(false);
        view_->OnClose();
    }
    ChartView* view = view_;
    view_ = nullptr;
    delete view;
    DestroyStrips();
    if (picture_) SetPictureAspect(0);
    if (counted_) NoteChartWindowClosed();
    counted_ = false;
    if (ChartWindowCount() == 0) {
        ForgetActiveChartWindow();
        ClosePalettes();
    } else if (ActiveChartWindow() == this) {
        ForgetActiveChartWindow();
        viewState_.flags = 0;
        ShowSelectionState(viewState_);
    }
}

void ChartWindow::AppClosing() {
    ClosePalettes();
    SetNoDestroyOnCleanup();
    // The window closes without OnClose: the data set spooled for an untitled chart goes now, as
    // closing would delete it, and the window no longer counts or acts on the palettes.
    if (view_ && untitled_) DeleteOwnedDocument(toolkit::GetDocumentName(GetXvtWindow()));
    if (counted_) NoteChartWindowClosed();
    counted_ = false;
    if (ActiveChartWindow() == this) ForgetActiveChartWindow();
    DetachFromToolkitWindow();
}

int16_t ChartWindow::NameInUse(const std::string& fileName) const {
    for (toolkit::WindowId w : toolkit::ManagerWindowList()) {
        if (w == GetXvtWindow()) continue;
        const std::string name = toolkit::GetDocumentName(w);
        if (!name.empty() && name == fileName) return 1;
    }
    return 0;
}

int16_t ChartWindow::Save(const char* fileName) {
    const std::string name = fileName ? std::string(fileName) : toolkit::GetDocumentName(GetXvtWindow());
    if (NameInUse(name)) {
        if (toolkit::ManagerQuestion(kQuestionNameInUse, name.c_str()) == 0) return SaveAs();
        return 0;
    }
    if (!view_) return 0;
    if (!NameFits(name)) {
        const std::string why = "'" + name + "': the name is too long for a file";
        toolkit::ManagerMessageBox(kMessageNotCreated, 0, why.c_str());
        return 0;
    }
    const bool swap = rotationMode_ && axisUpdate_ != savedAxisUpdate_;
    if (swap) view_->SetAxisUpdateFlag(savedAxisUpdate_);
    const int32_t status = view_->SaveChart(name);
    if (swap) view_->SetAxisUpdateFlag(axisUpdate_);
    if (status == 0) return 1;
    toolkit::ManagerMessageBox(status == 1 ? kMessageNotCreated : kMessageNotWritten, 0,
                               files::ChartSaveFailureText(name).c_str());
    return 0;
}

int16_t ChartWindow::SaveAs() {
    if (!view_) return 0;
    SetDialogOpen(true);
    const std::string old = toolkit::GetDocumentName(GetXvtWindow());
    std::string chosen;
    const std::string title = WithoutMark(toolkit::GetWindowTitle(GetXvtWindow()));
    int16_t saved = 0;
    if (toolkit::ManagerChooseFile(untitled_ ? std::string() : old, title, &chosen, toolkit::kChooseFile) ==
        kChooserChosen) {
        saved = Save(chosen.c_str());
    }
    if (saved) {
        if (untitled_) DeleteOwnedDocument(old);
        toolkit::SetDocumentName(GetXvtWindow(), chosen);
        untitled_ = 0;
        if (ActiveChartWindow() == this) SetTitle("!" + title);
    }
    SetDialogOpen(false);
    return saved;
}

}  // namespace host
