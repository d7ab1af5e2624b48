// The print dialog: 7193 for the carousel (with the which-charts group), 7191 for a chart window.
// It shows and edits the six print settings; Cancel brings them all back.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "controls/control.h"
#include "controls/dialog.h"
#include "dialogs/print_settings.h"

namespace dialogs {

inline constexpr int16_t kPrintDialogCarousel = 7193;
inline constexpr int16_t kPrintDialogChart = 7191;

class PrintDialog : public controls::Dialog {
public:
    // Variant 1: dialog 7193; otherwise 7191.
    PrintDialog(toolkit::WindowBase* parent, const std::string& documentName, int16_t variant);
    ~PrintDialog() override;

    void OnCreate() override;
    void OnControl(toolkit::EventMessage& message) override;
    void OnOk() override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    void ShowUseDefaults();
    void ShowPrinterLine();
    // Reads the copies field; answers false (and beeps, restoring the number) on a bad character.
    bool ReadCopies();

    std::string documentName_;
    int16_t variant_;
    PrintDlgSettings saved_;
    std::unique_ptr<controls::Control> printerLine_;
    std::unique_ptr<controls::EditField> copiesField_;
};

}  // namespace dialogs
