// `chartengine view FILE [N] [--screenshot OUT.png]`: shows data set N (default 1) of a host data
// file as a chart in a window until the user closes it; with --screenshot, writes the window's
// picture once it has been drawn and exits. On a display the window is a real one (GTK);
// without one only --screenshot works, from the window's own picture.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart_render.h"
#include "command.h"
#include "host/host_loop.h"
#include "host/picture_window.h"
#include "host/window_exports.h"
#include "platform/graphics/window_driver.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_model.h"

namespace {

struct ViewRun {
    app::RenderRequest request;
    std::string screenshot;
    toolkit::WindowId top = 0;
    bool gtk = false;
    bool written = false;
    bool failed = false;
    int idleSteps = 0;
};

ViewRun* current = nullptr;

int32_t DrawChart(const std::string& /*name*/, const std::string& driverPath, int32_t width, int32_t height) {
    app::RenderRequest r = current->request;
    r.width = width;
    r.height = height;
    return app::DrawDataSetUnder(r, "view", driverPath);
}

// The view window of the chart window (its first child).
toolkit::WindowId ViewWindow(toolkit::WindowId top) {
    const toolkit::WindowState* w = toolkit::FindWindow(top);
    return w && !w->children.empty() ? w->children.front() : 0;
}

// Writes the screenshot once the picture is drawn (and, on a screen, painted at its size).
void TryScreenshot(ViewRun& run) {
    const toolkit::WindowId view = ViewWindow(run.top);
    const toolkit::WindowState* w = toolkit::FindWindow(view);
    if (!w || w->picture.updates == 0 || toolkit::PendingEventCount() > 0) return;
    if (w->picture.width != w->rect.Width() || w->picture.height != w->rect.Height()) return;
    if (run.gtk) {
        if (toolkit::gtk::PresenterPaints(view) == 0 || ++run.idleSteps < 3) return;
        run.written = toolkit::gtk::PresenterScreenshot(view, run.screenshot);
    } else {
        run.written = gfx::WriteWindowPicture(view, run.screenshot);
    }
    if (!run.written) {
        std::fprintf(stderr, "chartengine view: '%s' could not be written\n", run.screenshot.c_str());
        run.failed = true;
    }
}

bool Step(void* context) {
    ViewRun& run = *static_cast<ViewRun*>(context);
    if (!toolkit::WindowExists(run.top)) return false;
    if (!run.screenshot.empty()) {
        TryScreenshot(run);
        if (run.written || run.failed) return false;
    }
    if (run.gtk) {
        toolkit::gtk::PresenterIterate(toolkit::PendingEventCount() == 0 && run.screenshot.empty());
        return true;
    }
    // Headless: nothing but the queue can change the window.
    return toolkit::PendingEventCount() > 0;
}

int Usage() {
    std::fprintf(stderr, "usage: chartengine view FILE [N] [--screenshot OUT.png]\n");
    return 2;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    ViewRun run;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--screenshot" && i + 1 < args.size()) {
            run.screenshot = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty() || positional.size() > 2) return Usage();
    run.request.file = positional[0];
    if (positional.size() == 2) {
        const std::string& n = positional[1];
        if (n.empty() || n.size() > 4 || n.find_first_not_of("0123456789") != std::string::npos) return Usage();
        run.request.dataSet = std::atoi(n.c_str());
        if (run.request.dataSet < 1) return Usage();
    }
    if (!run.screenshot.empty() && app::PictureKindOf(run.screenshot) != app::PictureKind::Png) {
        std::fprintf(stderr, "chartengine view: '%s' is not a .png file\n", run.screenshot.c_str());
        return 1;
    }
    if (!app::DataSetDrawable(run.request, "view")) return 1;
    run.gtk = toolkit::gtk::PresenterStart();
    if (!run.gtk && run.screenshot.empty()) {
        std::fprintf(stderr, "chartengine view: no display (use render, or --screenshot)\n");
        return 1;
    }
    current = &run;
    host::SetPictureWindowHooks({&DrawChart});
    int status = 1;
    if (host::HostSessionStart()) {
        const std::string title = run.request.file + " (data set " + std::to_string(run.request.dataSet) + ")";
        run.top = host::_BUILD_CHART_WINDOW(run.request.file.c_str(), title.c_str(), 0, 0, 0, 0);
        if (run.top) {
            host::RunHostLoop(&Step, &run);
            status = run.screenshot.empty() || run.written ? 0 : 1;
            if (!run.screenshot.empty() && !run.written && !run.failed)
                std::fprintf(stderr, "chartengine view: the window closed before it was drawn\n");
        }
    }
    host::HostSessionEnd();
    toolkit::gtk::PresenterStop();
    host::SetPictureWindowHooks({});
    current = nullptr;
    if (status == 0 && run.written) std::printf("wrote %s\n", run.screenshot.c_str());
    return status;
}

const bool registered = app::RegisterCommand(
    {"view", "view FILE [N] [--screenshot OUT]", "show data set N (default 1) of a host data file in a window", &Run});

}  // namespace
