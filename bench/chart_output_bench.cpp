// A chart leaving the engine: one page printed on the PDF printer stand-in (the chart drawn anew
// at the print options, band by band) and one clipboard copy (the metafile picture and its
// bitmap), each from a chart window on 3 series over 200 bars. One iteration is one page or one
// copy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bars_session.h"
#include "host/chart_print_internal.h"
#include "host/chart_view.h"
#include "host/chart_view_copies.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/window_exports.h"
#include "platform/hostsvc/printing.h"
#include "platform/toolkit/window_base.h"

namespace {

// A chart window on the bars for the length of one benchmark.
class BarsWindow {
public:
    explicit BarsWindow(benchmark::State& state) : session_(state, "chart_output_bench") {
        if (session_.Source().empty()) return;
        const toolkit::WindowId w = host::_BUILD_CHART_WINDOW(session_.Source().c_str(), "bars", 0, 0, 0, 0);
        host::HostDrainEvents();
        window_ = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
        if (!window_ || !window_->View() || !window_->View()->GetChart()) {
            state.SkipWithError("the chart window drew no chart");
            window_ = nullptr;
        }
    }
    host::ChartView* View() const { return window_ ? window_->View() : nullptr; }
    const std::filesystem::path& Work() const { return session_.Work(); }

private:
    bench::BarsSession session_;
    host::ChartWindow* window_ = nullptr;
};

void BM_PrintPageBars3x200(benchmark::State& state) {
    BarsWindow bars(state);
    if (!bars.View()) return;
    hostsvc::PrinterSettings printer;
    printer.pdfFile = (bars.Work() / "print.pdf").string();
    hostsvc::SetPrinter(printer);
    for (auto _ : state) {
        host::PrintOptionsRec options;
        if (host::PrintPending(*bars.View(), "bars", 1, &options) != 1) {
            state.SkipWithError("no page was printed");
            break;
        }
    }
    state.SetLabel("per page: drawn anew, 4 bands, A4 at 300 dpi");
    hostsvc::ResetPrinting();
}
BENCHMARK(BM_PrintPageBars3x200)->Unit(benchmark::kMillisecond);

void BM_ClipboardCopyBars3x200(benchmark::State& state) {
    BarsWindow bars(state);
    if (!bars.View()) return;
    for (auto _ : state) {
        if (host::ChartCopyToClipboard(*bars.View()).picture == 0) {
            state.SkipWithError("no picture was copied");
            break;
        }
    }
    state.SetLabel("per copy: metafile picture and bitmap");
}
BENCHMARK(BM_ClipboardCopyBars3x200)->Unit(benchmark::kMillisecond);

}  // namespace
