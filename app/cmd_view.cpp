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
#include <string>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "display_commands.h"
#include "gtk_script_screen.h"
#include "output_file.h"
#include "host/app_quit.h"
#include "host/chart_render.h"
#include "host/chart_window.h"
#include "host/host_data_files.h"
#include "host/host_loop.h"
#include "host/picture_output.h"
#include "host/problem_report.h"
#include "host/window_exports.h"
#include "host/window_script.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_base.h"
#include "platform/toolkit/window_model.h"
#include "render/chart_type.h"

namespace {

struct ViewArgs {
    host::RenderRequest request;
    host::WindowScript script;
    int32_t width = 0, height = 0;  // the window's client size (0: the default)
};

constexpr const char* kUsage =
    "usage: chartengine view FILE [N] [--screenshot OUT.png] [--click X,Y] [--press ID]... [--whole] "
    "[--capture OUT.png] [--size WxH] [--quit]\n";

int Usage() { return app::UsageError("view", kUsage); }

void ShowProblemBox(const std::string& line) { hostsvc::ShowNote(line.c_str()); }

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    ViewArgs a;
    host::WindowScript& script = a.script;
    script.command = "view";
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (app::EndOfOptions(args, &i, &positional)) break;
        if (args[i] == "--screenshot" && i + 1 < args.size()) {
            script.screenshot = args[++i];
        } else if (args[i] == "--click" && i + 1 < args.size()) {
            if (!app::ParseClickOption(args[++i], &script.clickX, &script.clickY)) return Usage();
            script.click = true;
        } else if (args[i] == "--press" && i + 1 < args.size()) {
            int32_t id = 0;
            if (!app::ParseWholeOption("--press", args[++i], 1, 32767, &id)) return Usage();
            script.presses.push_back(static_cast<int16_t>(id));
        } else if (args[i] == "--capture" && i + 1 < args.size()) {
            script.capture = args[++i];
        } else if (args[i] == "--whole") {
            script.whole = true;
        } else if (args[i] == "--size" && i + 1 < args.size()) {
            if (!app::ParseSizeOption(args[++i], &a.width, &a.height)) return Usage();
        } else if (args[i] == "--quit") {
            script.quit = true;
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
    a.request.file = positional[0];
    if (positional.size() == 2 && !app::ParseDataSetNumber(positional[1], &a.request.dataSet)) return Usage();
    const std::string& shotFile = script.screenshot;
    if (!shotFile.empty() && host::PictureKindOf(shotFile) != host::PictureKind::Png) {
        std::fprintf(stderr, "chartengine view: '%s' is not a .png file\n", hostsvc::TerminalName(shotFile).c_str());
        return 1;
    }
    app::OutputFile shot(shotFile);
    if (!shotFile.empty() && !shot.CheckTarget("view")) return 1;
    host::HostDataSession session;
    std::string name;
    render::ChartType type = render::ChartType::Line;
    bool fromFile = false;
    const bool gtk = toolkit::gtk::PresenterStart();
    // Someone watching the screen sees a problem with the file in a box, as the carousel shows it.
    if (gtk && shotFile.empty() && !script.quit) host::SetProblemBox(&ShowProblemBox);
    if (!host::ChartSourceOf(a.request, "view", &name, &type, &fromFile)) {
        host::SetProblemBox(nullptr);
        toolkit::gtk::PresenterStop();
        return 1;
    }
    if (!gtk && shotFile.empty() && !script.quit) {
        std::fprintf(stderr, "chartengine view: no display (use render, --screenshot or --quit)\n");
        return 1;
    }
    if (!script.capture.empty() && (!gtk || shotFile.empty())) {
        std::fprintf(stderr, "chartengine view: --capture needs a display and --screenshot\n");
        toolkit::gtk::PresenterStop();
        return 1;
    }
    app::UnattendedAnswers answers(!shotFile.empty() || script.quit);
    int status = 1;
    host::WindowScriptResult result;
    if (host::StartEngine("view") && host::TypeDrawable(type, fromFile, a.request, "view", false)) {
        // A data set opens untitled (the numbered title); a chart file under its name, so that
        // Save writes it back.
        const toolkit::WindowId top = host::_BUILD_CHART_WINDOW(name.c_str(), fromFile ? name.c_str() : nullptr, 0, 0, 0, 0);
        if (a.width > 0 && toolkit::WindowExists(top)) {
            const toolkit::WinRect r = toolkit::GetWindowRect(top);
            toolkit::MoveWindow(top, {r.left, r.top, r.left + a.width, r.top + a.height});
        }
        host::HostDrainEvents();
        if (top && toolkit::WindowExists(top)) {
            // Once drawn, a chart that gave an error (its box answered) fails the command as `render` does.
            if (!shotFile.empty() || script.quit) {
                script.checkDrawn = [&a, top] {
                    auto* window = dynamic_cast<host::ChartWindow*>(toolkit::WindowBase::FromXvtWindow(top));
                    return host::CheckDrawnChart(window ? window->View() : nullptr, a.request.file, "view");
                };
            }
            result = host::RunWindowScript(top, script, gtk ? &app::GtkScriptScreen() : nullptr);
            const bool quitMissed = script.quit && !host::QuitRequested();
            status = result.failed || quitMissed ? 1 : shotFile.empty() || result.written ? 0 : 1;
            if ((!shotFile.empty() && !result.written && !result.failed) || quitMissed)
                std::fprintf(stderr, "chartengine view: the window closed before it was drawn\n");
        } else {
            host::CheckDrawnChart(nullptr, a.request.file, "view");
        }
    }
    session.End();
    host::HostSessionEnd();
    host::SetProblemBox(nullptr);
    answers.End();
    toolkit::gtk::PresenterStop();
    if (status == 0 && result.written && !shot.CheckWritten("view")) status = 1;
    if (status == 0 && result.written) std::printf("wrote %s\n", hostsvc::TerminalName(shotFile).c_str());
    if (status == 0 && script.quit)
        std::printf("quit: %d window%s closed\n", result.windowsTold, result.windowsTold == 1 ? "" : "s");
    return status;
}

const bool registered = app::RegisterDisplayCommand(app::kViewCommand, &Run);

}  // namespace
