// The print dialog's six settings, kept from one dialog to the next, and the accessors the print
// callers read them through.
#pragma once

#include <cstdint>

namespace dialogs {

struct PrintDlgSettings {
    int16_t copies = 0;        // 1 to 99 (0 until the dialog first opens)
    int16_t useDefaults = 0;   // 1: the chart is printed as shown
    int16_t whichCharts = 0;   // dialog 7193 only: 0 the shown chart, 1 all
    int16_t aspectChoice = 0;  // 0 the application's aspect ratio, 1 the fixed 1.25
    int16_t colorFirst = 0;    // (0, any) as shown; (1, 1) monochrome with patterns; (1, 0) cycled
    int16_t colorSecond = 0;
};
PrintDlgSettings& PrintSettings();

// The copies chosen (1 until set).
int16_t PrintDlgCopies();
int16_t PrintDlgUseDefaults();
// 1 for the fixed aspect (choice 111).
int16_t PrintDlgOption111();
// 1 for monochrome with patterns (choice 113), for cycled colours (114).
int16_t PrintDlgOption113();
int16_t PrintDlgOption114();
// The which-charts choice (1 all, choice 116); 0 for the dialog without that group (variant 0)
// or when the chart is printed as shown.
int16_t PrintDlgOption116(int16_t variant);

}  // namespace dialogs
