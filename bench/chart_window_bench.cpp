// The chart window's whole road: _BUILD_CHART_WINDOW on a data set of 3 series over 200
// categories (bars), the view made, the chart created through the factory and drawn into the
// window's own picture, then the host's close request. One iteration is one window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/tagged_window.h"
#include "host/window_exports.h"
#include "model/current_matrix.h"
#include "model/host_data_file.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_base.h"
#include "scene/chart.h"
#include "support/host_data_writer.h"
#include "support/table_data_set.h"

namespace {

void BM_ChartWindowBars3x200(benchmark::State& state) {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "chart_window_bench";
    std::filesystem::create_directories(work / "settings");
    hostsvc::SetWorkDir(work.string());
    hostsvc::SetSettingsFolder((work / "settings").string());
    const std::string file = (work / "bars.hdf").string();
    support::HostDataFile().AddDataSet(support::TableDataSet("bars", 2, 3, 200, 1)).Write(file);
    model::DataSetEntryRec* head = nullptr;
    if (model::DataSetList::Load(file.c_str(), &head) != model::kHdfGood || !head) {
        state.SkipWithError("the data set could not be listed");
        return;
    }
    const std::string source = head->name;
    model::DataSetList::Free(head);
    if (!host::HostSessionStart()) state.SkipWithError("the engine did not start");
    for (auto _ : state) {
        // The window is titled: closing it leaves the spooled data set for the next one.
        const toolkit::WindowId w = host::_BUILD_CHART_WINDOW(source.c_str(), "bars", 0, 0, 0, 0);
        host::HostDrainEvents();
        auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(w));
        if (!window || !window->View() || !window->View()->GetChart()) {
            state.SkipWithError("the chart window drew no chart");
            break;
        }
        toolkit::Event e;
        e.type = toolkit::E_COMMAND;
        e.data[0] = toolkit::kHostAppEventCommand;
        toolkit::RequestRec close{host::kRequestClose, 0, nullptr};
        toolkit::DeliverEvent(w, e, &close);
        host::HostDrainEvents();
    }
    state.SetLabel("per window: open, draw, close");
    host::HostSessionEnd();
    model::HdfCleanUp();
    hostsvc::SetWorkDir("");
    hostsvc::SetSettingsFolder("");
    std::filesystem::remove_all(work);
}
BENCHMARK(BM_ChartWindowBars3x200)->Unit(benchmark::kMillisecond);

}  // namespace
