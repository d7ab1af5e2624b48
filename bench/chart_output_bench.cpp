// A chart leaving the engine: one page printed on the PDF printer stand-in (the chart drawn anew
// at the print options, band by band) and one clipboard copy (the metafile picture and its
// bitmap), each from a chart window on 3 series over 200 bars. One iteration is one page or one
// copy.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "host/chart_print.h"
#include "host/chart_view.h"
#include "host/chart_view_copies.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/window_exports.h"
#include "model/host_data_file.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/printing.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/window_base.h"
#include "support/host_data_writer.h"
#include "support/table_data_set.h"

namespace {

// A chart window on the bars for the length of one benchmark.
class BarsWindow {
public:
    explicit BarsWindow(benchmark::State& state) : work_(std::filesystem::temp_directory_path() / "chart_output_bench") {
        std::filesystem::create_directories(work_ / "settings");
        hostsvc::SetWorkDir(work_.string());
        hostsvc::SetSettingsFolder((work_ / "settings").string());
        const std::string file = (work_ / "bars.hdf").string();
        support::HostDataFile().AddDataSet(support::TableDataSet("bars", 2, 3, 200, 1)).Write(file);
        model::DataSetEntryRec* head = nullptr;
        if (model::DataSetList::Load(file.c_str(), &head) != model::kHdfGood || !head) {
            state.SkipWithError("the data set could not be listed");
            return;
        }
        const std::string source = head->name;
        model::DataSetList::Free(head);
        if (!host::HostSessionStart()) {
            state.SkipWithError("the engine did not start");
            return;
        }
        const toolkit::WindowId w = host::_BUILD_CHART_WINDOW(source.c_str(), "bars", 0, 0, 0, 0);
        host::HostDrainEvents();
        window_ = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
        if (!window_ || !window_->View() || !window_->View()->GetChart()) {
            state.SkipWithError("the chart window drew no chart");
            window_ = nullptr;
        }
    }
    ~BarsWindow() {
        host::HostSessionEnd();
        model::HdfCleanUp();
        hostsvc::SetWorkDir("");
        hostsvc::SetSettingsFolder("");
        std::filesystem::remove_all(work_);
    }
    host::ChartView* View() const { return window_ ? window_->View() : nullptr; }
    const std::filesystem::path& Work() const { return work_; }

private:
    std::filesystem::path work_;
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
