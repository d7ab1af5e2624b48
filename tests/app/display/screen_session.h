// The engine on the screen inside the test's own process: settings in a scratch folder, the GTK
// presenter and a host session started, the sample's data sets spooled, and chart windows opened
// on them; everything ended again when the session goes.
#pragma once

#include <glib.h>

#include <string>
#include <vector>

#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/host_loop.h"
#include "host/window_binding_internal.h"
#include "host/window_exports.h"
#include "model/host_data_file.h"
#include "platform/graphics/drivers.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_model.h"
#include "support/sample_sources.h"
#include "support/scratch_folder.h"
#include "util/memory.h"

namespace display {

class ScreenSession {
public:
    // False when there is no display or the session cannot start.
    bool Start() {
        hostsvc::SetSettingsFolder(here.Path());
        toolkit::ResetWindowModel();
        host::ResetEngineForTesting();
        gfx::ResetSystem();
        if (!toolkit::gtk::PresenterStart() || !host::HostSessionStart()) return false;
        started_ = true;
        sources_ = support::SampleSources(here.File("sample.hdf"));
        return !sources_.empty();
    }
    ~ScreenSession() {
        if (!started_) return;
        host::HostSessionEnd();
        toolkit::gtk::PresenterStop();
        model::HdfCleanUp();
        // What the engine keeps for the process, as the host tests leave it: the graphics tree
        // goes before the memory it lives in.
        host::WinDriverFreeAll();
        gfx::ResetSystem();
        util::MemResetForTesting();
        host::ResetEngineForTesting();
        toolkit::ResetWindowModel();
    }
    // A chart window on data set n (from 1) of the sample under the title, shown for a while;
    // null when it could not be made.
    host::ChartWindow* Open(size_t n, const char* title) {
        if (n < 1 || n > sources_.size()) return nullptr;
        const toolkit::WindowId top = host::_BUILD_CHART_WINDOW(sources_[n - 1].c_str(), title, 0, 0, 0, 0);
        host::HostDrainEvents();
        Pump(60);
        return dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(top));
    }
    // Runs the host's events and GTK's main loop for a number of short rounds.
    static void Pump(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            host::HostDrainEvents();
            toolkit::gtk::PresenterIterate(false);
            g_usleep(2000);
        }
    }

    support::ScratchFolder here;

private:
    bool started_ = false;
    std::vector<std::string> sources_;
};

}  // namespace display
