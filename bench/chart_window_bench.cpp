// The chart window's whole road: _BUILD_CHART_WINDOW on a data set of 3 series over 200
// categories (bars), the view made, the chart created through the factory and drawn into the
// window's own picture, then the host's close request. One iteration is one window.
#include <benchmark/benchmark.h>

#include <string>

#include "bars_session.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/tagged_window_internal.h"
#include "host/window_exports.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/window_base.h"
#include "scene/chart.h"

namespace {

void BM_ChartWindowBars3x200(benchmark::State& state) {
    bench::BarsSession session(state, "chart_window_bench");
    if (session.Source().empty()) return;
    const std::string& source = session.Source();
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
}
BENCHMARK(BM_ChartWindowBars3x200)->Unit(benchmark::kMillisecond);

}  // namespace
