// `chartengine view FILE [N] [--screenshot OUT.png] [--click X,Y] [--press ID]... [--whole]
// [--capture OUT.png] [--size WxH] [--quit]`:
// shows data set N (default 1) of a host data file, or a chart file, in a chart window until the
// user closes it. A click selects the chart part under the mouse, a second click deselects it, a
// double click edits it. --click clicks once at pixel (X, Y) of the chart view when the chart is
// drawn (on a screen through a real button event); --press presses the tool strip's button of the
// control id (in the order given, after the click); --screenshot writes the view's picture (with
// --whole the window's picture of its client area: tool strip, view and the dialogs over it, as the
// screen stacks them) once it has been drawn (and clicked) and exits; --capture also writes what
// the X server shows where the client area is; --size gives the window's client size; --quit
// quits the application once the chart is drawn (and clicked and written), as Ctrl+Q does. On a display the window is a real one
// (GTK); without one only --screenshot and --quit work, from the windows' own pictures.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "host/chart_render.h"
#include "command.h"
#include "display_commands.h"
#include "output_file.h"
#include "host/host_data_files.h"
#include "host/app_quit.h"
#include "host/chart_view.h"
#include "host/chart_tool_bar.h"
#include "host/chart_window.h"
#include "host/host_loop.h"
#include "host/picture_output.h"
#include "host/rotation_tool_window.h"
#include "host/window_exports.h"
#include "platform/graphics/window_driver.h"
#include "platform/hostsvc/messages.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_class.h"
#include "platform/toolkit/window_model.h"
#include "render/chart_type.h"

namespace {

struct ViewRun {
    host::RenderRequest request;
    std::string screenshot;
    std::string capture;  // what the screen shows where the window's client area is
    bool click = false;
    bool quit = false;
    int32_t windowsTold = 0;
    int32_t clickX = 0, clickY = 0;
    bool clicked = false;
    int32_t updatesAtClick = 0;
    int32_t paintsAtClickResult = -1;  // the paints when the view had handled the click
    int32_t stepsSinceClick = 0;
    std::vector<int16_t> presses;
    size_t pressed = 0;
    int32_t pressSteps = 0;
    bool whole = false;
    int32_t width = 0, height = 0;  // the window's client size (0: the default)
    toolkit::WindowId top = 0;
    bool gtk = false;
    bool written = false;
    bool failed = false;
    bool chartChecked = false;
    int idleSteps = 0;
};

// The chart view of the chart window.
toolkit::WindowId ViewWindow(toolkit::WindowId top) {
    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(top));
    return window && window->View() ? window->View()->GetXvtWindow() : 0;
}

// The picture of the view is drawn at its size and nothing waits to change it.
bool Drawn(const ViewRun& run, toolkit::WindowId view) {
    const toolkit::WindowState* w = toolkit::FindWindow(view);
    if (!w || w->picture.updates == 0 || toolkit::PendingEventCount() > 0) return false;
    return w->picture.width == w->rect.Width() && w->picture.height == w->rect.Height() &&
           (!run.gtk || toolkit::gtk::PresenterPaints(view) > 0);
}

// Clicks once the chart is drawn: through GDK on a screen, through the window model headless.
void TryClick(ViewRun& run, toolkit::WindowId view) {
    if (!run.click || run.clicked || !Drawn(run, view)) return;
    run.updatesAtClick = toolkit::FindWindow(view)->picture.updates;
    run.clicked = true;
    if (run.gtk) {
        if (!toolkit::gtk::PresenterClick(view, run.clickX, run.clickY)) run.failed = true;
        return;
    }
    for (int16_t type : {toolkit::E_MOUSE_DOWN, toolkit::E_MOUSE_UP}) {
        toolkit::Event e;
        e.type = type;
        e.data[1] = run.clickX;
        e.data[2] = run.clickY;
        toolkit::QueueEvent(view, e);
    }
}

// After a click: true once the view has handled it and its picture was drawn (and painted) since.
bool ClickShown(ViewRun& run, toolkit::WindowId view) {
    if (!run.click) return true;
    if (!run.clicked) return false;
    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(run.top));
    if (!window || !window->View() || window->View()->MouseUps() == 0) return false;
    if (!run.gtk) return toolkit::FindWindow(view)->picture.updates > run.updatesAtClick;
    const int32_t paints = toolkit::gtk::PresenterPaints(view);
    if (run.paintsAtClickResult < 0) run.paintsAtClickResult = paints;
    return paints > run.paintsAtClickResult || toolkit::FindWindow(view)->picture.updates > run.updatesAtClick + 1;
}

// The visible, enabled window of the control id inside the window (a tool strip's button); 0 when none.
toolkit::WindowId ShownButton(toolkit::WindowId window, int16_t id) {
    const toolkit::WindowState* w = toolkit::FindWindow(window);
    if (!w) return 0;
    for (toolkit::WindowId child : w->children) {
        const toolkit::WindowState* c = toolkit::FindWindow(child);
        if (!c || !c->visible) continue;
        if (c->enabled && c->control && c->control->controlId == id) return child;
        if (const toolkit::WindowId found = ShownButton(child, id)) return found;
    }
    return 0;
}

// Presses the next button once the chart is drawn and the click shown: on a screen as GTK does,
// headless through the window model.
void TryPress(ViewRun& run, toolkit::WindowId view) {
    if (run.pressed >= run.presses.size() || !Drawn(run, view) || !ClickShown(run, view)) return;
    const int16_t id = run.presses[run.pressed++];
    const toolkit::WindowId button = ShownButton(run.top, id);
    run.idleSteps = 0;
    if (!button) {
        std::fprintf(stderr, "chartengine view: no enabled button %d in the window\n", id);
        run.failed = true;
        return;
    }
    if (run.gtk) {
        if (!toolkit::gtk::PresenterClickWindow(button)) run.failed = true;
        return;
    }
    if (!toolkit::IsClassWindow(button)) {
        toolkit::NotifyControl(button, 0, 0);
        return;
    }
    const toolkit::WinRect r = toolkit::GetClientRect(button);
    toolkit::UserMouse(button, toolkit::WM_LBUTTONDOWN, r.Width() / 2, r.Height() / 2);
    toolkit::UserMouse(button, toolkit::WM_LBUTTONUP, r.Width() / 2, r.Height() / 2);
}

// Writes the screenshot once the picture is drawn (and, on a screen, painted at its size).
void TryScreenshot(ViewRun& run, toolkit::WindowId view) {
    if (!Drawn(run, view) || !ClickShown(run, view) || run.pressed < run.presses.size()) return;
    if (run.gtk && ++run.idleSteps < 3) return;
    if (run.whole) {
        run.written = gfx::WriteWindowTreePicture(run.top, run.screenshot);
    } else {
        run.written = run.gtk ? toolkit::gtk::PresenterScreenshot(view, run.screenshot)
                              : gfx::WriteWindowPicture(view, run.screenshot);
    }
    if (!run.written) {
        std::fprintf(stderr, "chartengine view: '%s' could not be written\n", run.screenshot.c_str());
        run.failed = true;
    }
    if (!run.capture.empty() && !toolkit::gtk::PresenterScreenCapture(run.top, run.capture)) {
        std::fprintf(stderr, "chartengine view: '%s' could not be captured from the screen\n", run.capture.c_str());
        run.failed = true;
    }
}

// Once drawn, a chart that gave an error (its box answered) fails the command as `render` does.
bool ChartDrewWell(ViewRun& run) {
    if (run.chartChecked) return true;
    run.chartChecked = true;
    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(run.top));
    if (host::CheckDrawnChart(window ? window->View() : nullptr, run.request.file, "view")) return true;
    run.failed = true;
    return false;
}

bool Step(void* context) {
    ViewRun& run = *static_cast<ViewRun*>(context);
    if (!toolkit::WindowExists(run.top)) return false;
    const toolkit::WindowId view = ViewWindow(run.top);
    TryClick(run, view);
    TryPress(run, view);
    if (run.failed) return false;
    if ((!run.screenshot.empty() || run.quit) && Drawn(run, view) && !ChartDrewWell(run)) return false;
    if (run.clicked && ++run.stepsSinceClick > 20000) {
        std::fprintf(stderr, "chartengine view: the click was never handled\n");
        run.failed = true;
        return false;
    }
    if (!run.screenshot.empty()) {
        TryScreenshot(run, view);
        if (run.failed || (run.written && !run.quit)) return false;
    }
    if (run.quit && (run.screenshot.empty() ? Drawn(run, view) && ClickShown(run, view) && run.pressed == run.presses.size()
                                           : run.written)) {
        run.windowsTold = host::QuitApplication();
        return false;
    }
    if (run.gtk) {
        toolkit::gtk::PresenterIterate(toolkit::PendingEventCount() == 0 && run.screenshot.empty() &&
                                       (!run.click || run.clicked) && run.pressed == run.presses.size());
        return true;
    }
    // Headless: nothing but the queue and the presses still to come can change the window.
    if (run.pressed < run.presses.size() && ++run.pressSteps > 1000) {
        std::fprintf(stderr, "chartengine view: the chart was never drawn for the presses\n");
        run.failed = true;
        return false;
    }
    return toolkit::PendingEventCount() > 0 || run.pressed < run.presses.size();
}

constexpr const char* kUsage =
    "usage: chartengine view FILE [N] [--screenshot OUT.png] [--click X,Y] [--press ID]... [--whole] "
    "[--capture OUT.png] [--size WxH] [--quit]\n";

int Usage() { return app::UsageError("view", kUsage); }

// The usage and the buttons --press can press: the tool bar's, and the rotation strip's once
// rotation mode is on.
int Help() {
    std::printf("%s\nbuttons of the tool strip for --press:\n", kUsage);
    for (const host::StripCommand& c : host::ChartToolBarCommands()) std::printf("  %d  %s\n", c.id, c.name);
    std::printf("\nin rotation mode (after --press %d), the rotation strip's:\n", host::kToolRotationMode);
    for (const host::StripCommand& c : host::RotationStripCommands()) std::printf("  %d  %s\n", c.id, c.name);
    return 0;
}

bool ParseClick(const std::string& text, ViewRun& run) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return false;
    return app::ParseWhole(text.substr(0, comma), 0, app::kMaxPictureSide, &run.clickX) &&
           app::ParseWhole(text.substr(comma + 1), 0, app::kMaxPictureSide, &run.clickY);
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    ViewRun run;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") return Help();
        if (args[i] == "--screenshot" && i + 1 < args.size()) {
            run.screenshot = args[++i];
        } else if (args[i] == "--click" && i + 1 < args.size()) {
            if (!ParseClick(args[++i], run)) {
                app::NoteArgumentProblem("--click " + args[i] + ": X,Y, two whole pixels from 0 to " +
                                         std::to_string(app::kMaxPictureSide));
                return Usage();
            }
            run.click = true;
        } else if (args[i] == "--press" && i + 1 < args.size()) {
            int32_t id = 0;
            if (!app::ParseWholeOption("--press", args[++i], 1, 32767, &id)) return Usage();
            run.presses.push_back(static_cast<int16_t>(id));
        } else if (args[i] == "--capture" && i + 1 < args.size()) {
            run.capture = args[++i];
        } else if (args[i] == "--whole") {
            run.whole = true;
        } else if (args[i] == "--size" && i + 1 < args.size()) {
            if (!app::ParseSizeOption(args[++i], &run.width, &run.height)) return Usage();
        } else if (args[i] == "--quit") {
            run.quit = true;
        } else if (!args[i].empty() && args[i][0] == '-') {
            app::NoteUnknownOption(args[i]);
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.empty() || positional.size() > 2) {
        app::NoteArgumentProblem(positional.empty() ? "no FILE: name a host data file or a chart file"
                                                    : positional[2] + ": one FILE and one data set number at most");
        return Usage();
    }
    run.request.file = positional[0];
    if (positional.size() == 2 && !app::ParseDataSetNumber(positional[1], &run.request.dataSet)) return Usage();
    if (!run.screenshot.empty() && host::PictureKindOf(run.screenshot) != host::PictureKind::Png) {
        std::fprintf(stderr, "chartengine view: '%s' is not a .png file\n", run.screenshot.c_str());
        return 1;
    }
    app::OutputFile shot(run.screenshot);
    if (!run.screenshot.empty() && !shot.CheckTarget("view")) return 1;
    host::HostDataSession session;
    std::string name;
    render::ChartType type = render::ChartType::Line;
    bool fromFile = false;
    if (!host::ChartSourceOf(run.request, "view", &name, &type, &fromFile)) return 1;
    run.gtk = toolkit::gtk::PresenterStart();
    if (!run.gtk && run.screenshot.empty() && !run.quit) {
        std::fprintf(stderr, "chartengine view: no display (use render, --screenshot or --quit)\n");
        return 1;
    }
    if (!run.capture.empty() && (!run.gtk || run.screenshot.empty())) {
        std::fprintf(stderr, "chartengine view: --capture needs a display and --screenshot\n");
        toolkit::gtk::PresenterStop();
        return 1;
    }
    // With --screenshot or --quit nobody is there to answer a box on the screen: each is printed
    // and answered as headless (OK, or its --answer), so that the command ends.
    hostsvc::StderrMessageHandler answers;
    std::optional<hostsvc::ScopedMessageHandler> headless;
    if (!run.screenshot.empty() || run.quit) headless.emplace(answers);
    int status = 1;
    if (host::StartEngine("view") && host::TypeDrawable(type, fromFile, run.request, "view", false)) {
        // A data set opens untitled (the numbered title); a chart file under its name, so that
        // Save writes it back.
        run.top = host::_BUILD_CHART_WINDOW(name.c_str(), fromFile ? name.c_str() : nullptr, 0, 0, 0, 0);
        if (run.width > 0 && toolkit::WindowExists(run.top)) {
            const toolkit::WinRect r = toolkit::GetWindowRect(run.top);
            toolkit::MoveWindow(run.top, {r.left, r.top, r.left + run.width, r.top + run.height});
        }
        host::HostDrainEvents();
        if (run.top && toolkit::WindowExists(run.top)) {
            host::RunHostLoop(&Step, &run);
            const bool quitMissed = run.quit && !host::QuitRequested();
            status = run.failed || quitMissed ? 1 : run.screenshot.empty() || run.written ? 0 : 1;
            if ((!run.screenshot.empty() && !run.written && !run.failed) || quitMissed)
                std::fprintf(stderr, "chartengine view: the window closed before it was drawn\n");
        } else {
            host::CheckDrawnChart(nullptr, run.request.file, "view");
        }
    }
    session.End();
    host::HostSessionEnd();
    headless.reset();
    toolkit::gtk::PresenterStop();
    if (status == 0 && run.written && !shot.CheckWritten("view")) status = 1;
    if (status == 0 && run.written) std::printf("wrote %s\n", run.screenshot.c_str());
    if (status == 0 && run.quit)
        std::printf("quit: %d window%s closed\n", run.windowsTold, run.windowsTold == 1 ? "" : "s");
    return status;
}

const bool registered = app::RegisterDisplayCommand(app::kViewCommand, &Run);

}  // namespace
