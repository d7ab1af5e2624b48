// `chartengine print SOURCE [N] -o OUT.pdf [--copies K] [--dialog] [--shown] [--mono | --colors]
// [--aspect-fixed]`: draws data set N (default 1) of a host data file, or a chart file, in a chart
// window and prints it on the PDF printer into OUT.pdf, K copies (1 to 99, default 1). The chart is
// drawn anew for the page unless --shown prints the window's picture; --mono draws it in black
// and white with fill patterns, --colors with cycled colours, --aspect-fixed at the aspect 1.25.
// --dialog prints through the window's print command, with the print dialog (the same choices
// made in it and K typed into its copies field).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "arguments.h"
#include "chart_args.h"
#include "command.h"
#include "dialogs/print_dialog.h"
#include "host/chart_render.h"
#include "host/chart_view.h"
#include "host/chart_view_copies.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "platform/hostsvc/printing.h"
#include "platform/toolkit/dialog_user.h"

namespace {

constexpr int kMostCopies = 99;
constexpr int16_t kUseDefaultsBox = 101, kCopiesField = 102, kAspectFixed = 111, kColorPatterns = 113,
                  kColorCycled = 114, kOkButton = 1;
constexpr float kFixedAspect = 1.25f;

struct PrintChoices {
    int16_t copies = 1;
    bool dialog = false;
    bool shown = false;
    int16_t colorMode = 0;
    bool fixedAspect = false;
};

int Usage() {
    return app::UsageError("print",
                           "usage: chartengine print SOURCE [N] -o OUT.pdf [--copies K] [--dialog] [--shown]\n"
                           "       [--mono | --colors] [--aspect-fixed]   (K from 1 to " +
                               std::to_string(kMostCopies) + ")\n");
}

bool EndsWithPdf(const std::string& s) { return s.size() > 4 && s.compare(s.size() - 4, 4, ".pdf") == 0; }

toolkit::UserAction Click(int16_t control) {
    toolkit::UserAction a;
    a.control = control;
    return a;
}

// The user makes the choices in the dialog, types the copies into its field and presses OK (a
// scripted user headless; on a display the dialog waits for the real one).
std::vector<toolkit::UserAction> DialogScript(const PrintChoices& c) {
    std::vector<toolkit::UserAction> script;
    // The box is checked while the chart is drawn anew: clearing it prints as shown.
    if (c.shown) script.push_back(Click(kUseDefaultsBox));
    if (c.fixedAspect) script.push_back(Click(kAspectFixed));
    if (c.colorMode == 1) script.push_back(Click(kColorPatterns));
    if (c.colorMode == 2) script.push_back(Click(kColorCycled));
    toolkit::UserAction type;
    type.verb = toolkit::UserAction::Verb::Type;
    type.control = kCopiesField;
    type.text = std::to_string(c.copies);
    script.push_back(type);
    script.push_back(Click(kOkButton));
    return script;
}

bool PrintView(host::ChartView& view, const PrintChoices& c) {
    host::ChartWindow* window = view.Owner();
    if (!window) return false;
    int16_t printed = 0;
    if (c.dialog) {
        toolkit::ScriptDialog(dialogs::kPrintDialogChart, DialogScript(c));
        printed = window->Print(1);
        toolkit::ClearDialogScripts();
    } else {
        host::PrintOptionsRec options;
        options.kind = c.shown ? 1 : 0;
        options.colorMode = c.colorMode;
        options.aspect = c.fixedAspect ? kFixedAspect : host::GetChartAspectRatio();
        printed = host::PrintPending(view, window->PrintTitle().c_str(), c.copies, &options);
    }
    if (!printed) std::fprintf(stderr, "chartengine print: nothing was printed\n");
    return printed != 0;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    PrintChoices choices;
    for (size_t i = 0; i < args.size(); ++i) {
        // The options of the picture and the sources after "--" are the chart arguments' own.
        if (args[i] == "--") {
            rest.insert(rest.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        if (args[i] == "--copies" && i + 1 < args.size()) {
            int32_t copies = 0;
            if (!app::ParseWholeOption("--copies", args[++i], 1, kMostCopies, &copies)) return Usage();
            choices.copies = static_cast<int16_t>(copies);
        } else if (args[i] == "--dialog") {
            choices.dialog = true;
        } else if (args[i] == "--shown") {
            choices.shown = true;
        } else if (args[i] == "--mono" || args[i] == "--colors") {
            const int16_t mode = args[i] == "--mono" ? 1 : 2;
            if (choices.colorMode != 0 && choices.colorMode != mode) {
                app::NoteArgumentProblem("--mono and --colors: one of them at most");
                return Usage();
            }
            choices.colorMode = mode;
        } else if (args[i] == "--aspect-fixed") {
            choices.fixedAspect = true;
        } else {
            rest.push_back(args[i]);
        }
    }
    // The window's picture is printed as it is shown: no colour mode or aspect of its own.
    if (choices.shown && (choices.colorMode != 0 || choices.fixedAspect)) {
        app::NoteArgumentProblem("--shown: not with --mono, --colors or --aspect-fixed");
        return Usage();
    }
    host::RenderRequest request;
    if (!app::ParseChartArgs(rest, &request)) return Usage();
    if (!EndsWithPdf(request.output)) {
        app::NoteArgumentProblem("-o " + request.output + ": the printer writes a .pdf file");
        return Usage();
    }
    hostsvc::PrinterSettings printer = hostsvc::GetPrinter();
    printer.pdfFile = request.output;
    hostsvc::SetPrinter(printer);
    request.output += ".png";  // the hidden window's own picture, never written
    request.writePicture = false;
    request.afterDraw = [choices](host::ChartView& view) { return PrintView(view, choices); };
    const int status = app::DrawIntoFile(request, printer.pdfFile, "print", "printed");
    std::remove(request.output.c_str());
    return status;
}

const std::string kOptions =
    std::string(app::kSourceHelp) +
    "  -o, --output OUT.pdf  the printed pages (A4 portrait, 300 dpi)\n"
    "  --copies K        print K copies, 1 to 99 (default 1)\n"
    "  --dialog          make the choices in the print dialog, as the chart window's Print does\n"
    "  --shown           print the window's picture as it is shown, not drawn anew for the page\n"
    "  --mono            print in black and white, with fill patterns\n"
    "  --colors          print with cycled colours\n"
    "  --aspect-fixed    print at the fixed aspect ratio 1.25\n" +
    app::kDrawingHelp;

const bool registered = app::RegisterCommand(
    {"print", "print SOURCE [N] -o OUT.pdf [--copies K] [--dialog] [--shown] [--mono | --colors] [--aspect-fixed] "
     "[--size WxH] [--turn DX,DY,DZ] [--rotating] [--template T.cht [--template-texts]]",
     "print the chart of data set N (default 1) on the PDF printer into OUT.pdf", &Run, kOptions.c_str()});

}  // namespace
