// `chartengine print SOURCE [N] -o OUT.pdf [--copies K] [--dialog]`: draws data set N (default 1)
// of a host data file, or a chart file, in a chart window and prints it on the PDF printer into
// OUT.pdf, K copies (1 to 99, default 1). --dialog prints through the window's print command,
// with the print dialog (K typed into its copies field).
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "chart_args.h"
#include "chart_render.h"
#include "command.h"
#include "dialogs/print_dialog.h"
#include "host/chart_view.h"
#include "host/chart_view_copies.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "platform/hostsvc/printing.h"
#include "platform/toolkit/dialog_user.h"

namespace {

constexpr int kMostCopies = 99;
constexpr int16_t kCopiesField = 102, kOkButton = 1;

int Usage() {
    std::fprintf(stderr,
                 "usage: chartengine print SOURCE [N] -o OUT.pdf [--copies K] [--dialog]\n"
                 "       (K from 1 to %d)\n",
                 kMostCopies);
    return 2;
}

bool EndsWithPdf(const std::string& s) { return s.size() > 4 && s.compare(s.size() - 4, 4, ".pdf") == 0; }

bool PrintView(host::ChartView& view, int16_t copies, bool dialog) {
    host::ChartWindow* window = view.Owner();
    if (!window) return false;
    int16_t printed = 0;
    if (dialog) {
        // The user types the copies into the dialog's field and presses OK (a scripted user
        // headless; on a display the dialog waits for the real one).
        toolkit::UserAction type, ok;
        type.verb = toolkit::UserAction::Verb::Type;
        type.control = kCopiesField;
        type.text = std::to_string(copies);
        ok.control = kOkButton;
        toolkit::ScriptDialog(dialogs::kPrintDialogChart, {type, ok});
        printed = window->Print(1);
        toolkit::ClearDialogScripts();
    } else {
        host::PrintOptionsRec options;
        options.aspect = host::GetChartAspectRatio();
        printed = host::PrintPending(view, window->PrintTitle().c_str(), copies, &options);
    }
    if (!printed) std::fprintf(stderr, "chartengine print: nothing was printed\n");
    return printed != 0;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    int copies = 1;
    bool dialog = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--copies" && i + 1 < args.size()) {
            const std::string& k = args[++i];
            if (k.empty() || k.size() > 2 || k.find_first_not_of("0123456789") != std::string::npos) return Usage();
            copies = std::stoi(k);
            if (copies < 1 || copies > kMostCopies) return Usage();
        } else if (args[i] == "--dialog") {
            dialog = true;
        } else {
            rest.push_back(args[i]);
        }
    }
    app::RenderRequest request;
    if (!app::ParseChartArgs(rest, &request) || !EndsWithPdf(request.output)) return Usage();
    hostsvc::PrinterSettings printer = hostsvc::GetPrinter();
    printer.pdfFile = request.output;
    hostsvc::SetPrinter(printer);
    request.output += ".png";  // the hidden window's own picture, never written
    request.writePicture = false;
    request.afterDraw = [copies, dialog](host::ChartView& view) {
        return PrintView(view, static_cast<int16_t>(copies), dialog);
    };
    const int status = app::RenderDataSet(request, "print");
    std::remove(request.output.c_str());
    if (status == 0) std::printf("printed %s\n", printer.pdfFile.c_str());
    return status;
}

const bool registered = app::RegisterCommand(
    {"print", "print SOURCE [N] -o OUT.pdf [--copies K] [--dialog]",
     "print the chart of data set N (default 1) on the PDF printer into OUT.pdf", &Run});

}  // namespace
