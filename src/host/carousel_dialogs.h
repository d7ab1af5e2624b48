// The carousel's two dialogs: go to a chart (7169, the list of titles) and save all (7201, the
// name prefix for saving every chart into a chosen directory).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/dialog.h"
#include "controls/list_box_control.h"
#include "host/carousel_entry_internal.h"

namespace host {

inline constexpr int16_t kGoToChartDialog = 7169;
inline constexpr int16_t kSaveAllDialog = 7201;

class GoToChartDialog : public controls::Dialog {
public:
    // The titles of the entries with `current` selected; `choice` is the pick once accepted.
    GoToChartDialog(toolkit::WindowBase* owner, CarouselEntryList& entries, int16_t current);
    ~GoToChartDialog() override;
    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnDestroy() override;
    int16_t choice() const { return choice_; }

private:
    CarouselEntryList entries_;  // a copy of the nodes; the entries stay the carousel's
    int16_t choice_;
    std::unique_ptr<controls::ListBoxControl> list_;
};

class CarouselSaveAllDialog : public controls::Dialog {
public:
    // The directory (a "/" is added at its end) and at most 5 characters of the prefix.
    CarouselSaveAllDialog(toolkit::WindowBase* owner, const std::string& directory, const std::string& prefix);
    ~CarouselSaveAllDialog() override;
    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    // Files "prefix*.cht" there already: question 7143, and the dialog stays open unless the
    // answer is 0.
    void OnOk() override;
    void OnDestroy() override;
    const std::string& Directory() const { return saveDirectory_; }
    const std::string& Prefix() const { return namePrefix_; }

private:
    std::string saveDirectory_;
    std::string namePrefix_;
    std::unique_ptr<controls::EditField> prefixField_;
    std::unique_ptr<controls::Control> directoryField_;
};

// Runs dialog 7201 over the directory with the prefix (in and out); 1 when accepted. The
// carousel window's save-all seam.
int16_t RunCarouselSaveAllDialog(toolkit::WindowBase* owner, const std::string& directory, std::string* prefix);

}  // namespace host
