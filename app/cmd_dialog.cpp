// `chartengine dialog ID [--open NAME=VALUE]... [--script FILE] [--screenshot OUT.png] [--no-active]`: makes
// the dialog of that resource id with sample opening values, runs it under a script (headless,
// unless --screenshot asks for the dialog on a screen) or, with a display and no script, for a
// person, and prints what the user saw and heard (host messages, questions, help, beeps,
// selected fields, events sent to the chart window with their bytes; --no-active drops them as with no
// chart window), the result and the values read back after result 1. A palette runs modeless and
// stays open until its script ends.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "display_commands.h"
#include "output_file.h"
#include "controls/active_window_events.h"
#include "controls/controls_lifecycle.h"
#include "dialog_samples.h"
#include "platform/graphics/window_driver.h"
#include "platform/hostsvc/help_trace.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/messages.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/dialogs.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"

namespace {

// Prints each box and question as one line with its text; a question takes its --answer (else yes).
class PrintingHandler : public hostsvc::MessageHandler {
public:
    int16_t Show(const hostsvc::Message& m) override {
        const std::string text = m.text.empty() ? "" : ": " + m.text;
        if (m.kind != hostsvc::MessageKind::Question) {
            std::printf("message %d%s\n", m.id, text.c_str());
            return hostsvc::kAnswerOk;
        }
        int16_t answer = 1;
        hostsvc::FindAnswer(m.id, &answer);
        std::printf("question %d answer %d%s\n", m.id, answer, text.c_str());
        return answer;
    }
};

void PrintTrace(const std::string& line) { std::printf("%s\n", line.c_str()); }

void PrintEvent(toolkit::EventMessage& message) { std::printf("%s\n", controls::DescribeEvent(message).c_str()); }

struct Shot {
    std::string file;
    bool taken = false, failed = false;
};
Shot* shot = nullptr;

// Before the last action of the run (or at its end): the dialog on the screen, painted, into a PNG.
void BeforeAction(toolkit::WindowId dialog, size_t remaining) {
    if (!shot || shot->taken || shot->failed) return;
    toolkit::gtk::PresenterIterate(false);
    if (remaining > 1) return;
    // The screen draws on its frame clock: give it time to show the last changes.
    for (int i = 0; i < 30; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        toolkit::gtk::PresenterIterate(false);
    }
    shot->taken = toolkit::gtk::PresenterDialogScreenshot(dialog, shot->file);
    shot->failed = !shot->taken;
}

void PrintOpenings(const app::DialogSample& s) {
    std::printf("dialog %d (%s) opens with:\n", s.resourceId, s.title);
    for (const app::SampleOpening& o : s.openings) std::printf("  --open %s=%d\n", o.name, o.value);
}

int Usage() {
    return app::UsageError(
        "dialog",
        "usage: chartengine dialog ID [--open NAME=VALUE]... [--script FILE] [--screenshot OUT.png] [--no-active] [--help]\n"
        "       chartengine dialog --list\n");
}

// Reads the script, one byte past the largest a script may be at most (so that a link to an
// endless device ends the read and the parser refuses the size).
bool ReadFile(const std::string& name, std::string* text) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return false;
    text->assign(toolkit::kMaxScriptBytes + 1, '\0');
    in.read(text->data(), static_cast<std::streamsize>(text->size()));
    text->resize(static_cast<size_t>(in.gcount()));
    return !in.bad();
}

// NAME=VALUE onto the opening of that name; false when there is none or the value is no short.
bool SetOpening(const app::DialogSample& s, const std::string& arg, std::vector<int16_t>* values) {
    const size_t eq = arg.find('=');
    if (eq == std::string::npos) return false;
    const std::string name = arg.substr(0, eq), text = arg.substr(eq + 1);
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < -32768 || v > 32767) return false;
    for (size_t i = 0; i < s.openings.size(); ++i) {
        if (name != s.openings[i].name) continue;
        (*values)[i] = static_cast<int16_t>(v);
        return true;
    }
    return false;
}

// `dialog --list`: every dialog that can be opened, its id and title.
int ListDialogs() {
    for (const app::DialogSample& s : app::DialogSamples()) std::printf("%d  %s\n", s.resourceId, s.title);
    return 0;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    if (args[0] == "--list") {
        if (args.size() == 1) return ListDialogs();
        app::NoteArgumentProblem(args[1] + ": --list takes no arguments");
        return Usage();
    }
    const std::string& idText = args[0];
    const int32_t id = idText.size() <= 5 && idText.find_first_not_of("0123456789") == std::string::npos
                           ? std::atoi(idText.c_str())
                           : -1;
    const app::DialogSample* sample = id > 0 ? app::FindDialogSample(id) : nullptr;
    if (!sample) {
        std::fprintf(stderr, "chartengine dialog: no dialog '%s'; these can be opened:", idText.c_str());
        for (const app::DialogSample& s : app::DialogSamples()) std::fprintf(stderr, " %d", s.resourceId);
        std::fprintf(stderr, "\n(`chartengine dialog --list` lists them with their titles)\n");
        return 1;
    }
    std::vector<int16_t> values;
    for (const app::SampleOpening& o : sample->openings) values.push_back(o.value);
    std::string scriptFile, screenshot;
    bool active = true;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            PrintOpenings(*sample);
            return 0;
        }
        if (args[i] == "--open" && i + 1 < args.size()) {
            if (!SetOpening(*sample, args[++i], &values)) {
                std::fprintf(stderr, "chartengine dialog: --open takes NAME=VALUE of dialog %d (see --help), not '%s'\n",
                             id, args[i].c_str());
                return 2;
            }
        } else if (args[i] == "--script" && i + 1 < args.size()) {
            scriptFile = args[++i];
        } else if (args[i] == "--no-active") {
            active = false;
        } else if (args[i] == "--screenshot" && i + 1 < args.size()) {
            screenshot = args[++i];
        } else {
            app::NoteUnknownOption(args[i]);
            return Usage();
        }
    }
    if (!scriptFile.empty()) {
        std::string text, error;
        if (!ReadFile(scriptFile, &text)) {
            std::fprintf(stderr, "chartengine dialog: the script '%s' cannot be read\n", hostsvc::TerminalName(scriptFile).c_str());
            return 1;
        }
        if (!toolkit::LoadDialogScript(text, &error)) {
            std::fprintf(stderr, "chartengine dialog: %s: %s\n", hostsvc::TerminalName(scriptFile).c_str(), error.c_str());
            return 1;
        }
    }
    if (!screenshot.empty() && scriptFile.empty()) {
        std::fprintf(stderr, "chartengine dialog: --screenshot needs --script\n");
        return 1;
    }
    app::OutputFile shotFile(screenshot);
    if (!screenshot.empty() && !shotFile.CheckTarget("dialog")) return 1;
    const bool screen = (scriptFile.empty() || !screenshot.empty()) && toolkit::gtk::PresenterStart();
    if (!screen && scriptFile.empty()) {
        std::fprintf(stderr, "chartengine dialog: no display and no --script: nothing can answer the dialog\n");
        return 1;
    }
    if (!screenshot.empty() && !screen) {
        std::fprintf(stderr, "chartengine dialog: --screenshot needs a display\n");
        return 1;
    }
    // Texts are measured with the graphics layer's font, as in the engine's windows.
    gfx::InstallToolkitFontMeasure();
    PrintingHandler printer;
    hostsvc::ScopedMessageHandler scope(printer);
    hostsvc::SetTraceSink(&PrintTrace);
    const controls::ActiveWindowEventFn receiver = controls::SetActiveWindowEventReceiver(active ? &PrintEvent : nullptr);
    controls::ControlsStartUp();
    Shot theShot{screenshot};
    shot = screenshot.empty() ? nullptr : &theShot;
    toolkit::SetScriptActionHook(shot ? &BeforeAction : nullptr);
    const app::SampleRun run = sample->run(nullptr, values);
    toolkit::SetScriptActionHook(nullptr);
    shot = nullptr;
    hostsvc::SetTraceSink(nullptr);
    controls::SetActiveWindowEventReceiver(receiver);
    toolkit::gtk::PresenterStop();
    controls::ControlsCleanUp();
    if (!run.made) return 1;
    std::printf("result %d\n", run.result);
    for (const auto& [name, value] : run.values) std::printf("%s %d\n", hostsvc::TerminalName(name).c_str(), value);
    for (const auto& [name, text] : run.texts) std::printf("%s \"%s\"\n", hostsvc::TerminalName(name).c_str(), hostsvc::TerminalText(text).c_str());
    if (!screenshot.empty() && !theShot.taken) {
        std::fprintf(stderr, "chartengine dialog: '%s' could not be written\n", hostsvc::TerminalName(screenshot).c_str());
        return 1;
    }
    if (!screenshot.empty()) {
        if (!shotFile.CheckWritten("dialog")) return 1;
        std::printf("wrote %s\n", hostsvc::TerminalName(screenshot).c_str());
    }
    return toolkit::ScriptFailures().empty() ? 0 : 1;
}

const bool registered = app::RegisterDisplayCommand(app::kDialogCommand, &Run);

}  // namespace
