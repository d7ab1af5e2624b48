// A chart window's picture requests, clipboard copy and printing.
#include <string>

#include "host/chart_view.h"
#include "host/chart_view_copies.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/print_choices_internal.h"
#include "platform/toolkit/window_model.h"

namespace host {

namespace {

constexpr size_t kTitleMax = 100;

// The palettes disabled while the print dialog and the job run (they would act on the chart
// being printed), enabled again however printing ends.
class PalettesDisabled {
public:
    explicit PalettesDisabled(ChartWindow& window) : window_(window) { window_.EnablePalettes(0); }
    ~PalettesDisabled() { window_.EnablePalettes(1); }
    PalettesDisabled(const PalettesDisabled&) = delete;
    PalettesDisabled& operator=(const PalettesDisabled&) = delete;

private:
    ChartWindow& window_;
};

}  // namespace

int32_t ChartWindow::RenderForRequest() {
    if (!view_) return 0;
    return ChartToMetafile(*view_, 0).picture;
}

int16_t ChartWindow::CopyToClipboard() {
    if (!view_) return 0;
    return ChartCopyToClipboard(*view_).picture != 0 ? 1 : 0;
}

std::string ChartWindow::PrintTitle() const {
    std::string title = toolkit::GetWindowTitle(GetXvtWindow());
    if (!title.empty() && title[0] == '!') title.erase(0, 1);
    if (title.size() > kTitleMax) title.resize(kTitleMax);
    return title;
}

int16_t ChartWindow::Print(int16_t ask) {
    if (!view_ || !CheckResourcesForPrint()) return 0;
    const std::string title = PrintTitle();
    PalettesDisabled quiet(*this);
    PrintOptionsRec options;
    int16_t copies = 1;
    options.aspect = GetChartAspectRatio();
    if (ask && !AskPrintChoices(this, title, 0, &copies, &options)) return 0;
    return PrintPending(*view_, title.c_str(), copies, &options);
}

}  // namespace host
