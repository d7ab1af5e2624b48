// The print dialog's settings.
#include "dialogs/print_settings.h"

namespace dialogs {

// Holds the one settings object that the dialog edits and the accessors read; it is built on the
// first call and lives until the program ends.
PrintDlgSettings& PrintSettings() {
    static PrintDlgSettings s;
    return s;
}

// A stored 0 or negative number reads as 1.
int16_t PrintDlgCopies() { return PrintSettings().copies > 0 ? PrintSettings().copies : 1; }
int16_t PrintDlgUseDefaults() { return PrintSettings().useDefaults; }
int16_t PrintDlgOption111() { return PrintSettings().aspectChoice == 1 ? 1 : 0; }
int16_t PrintDlgOption113() { return PrintSettings().colorFirst == 1 && PrintSettings().colorSecond == 1 ? 1 : 0; }
int16_t PrintDlgOption114() { return PrintSettings().colorFirst == 1 && PrintSettings().colorSecond == 0 ? 1 : 0; }

int16_t PrintDlgOption116(int16_t variant) {
    if (variant == 0 || PrintSettings().useDefaults) return 0;
    return PrintSettings().whichCharts;
}

}  // namespace dialogs
