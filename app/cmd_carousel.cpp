// `chartengine carousel FILE... [--prod NAME [--pictures]] [--batch DIR] [--save-all DIR [--prefix P]]
// [--print OUT.pdf] [--click X,Y] [--screenshot OUT.png] [--quit]`: hands each host data file to
// the carousel (as a temporary copy, which the carousel deletes) and works with its charts.
// On a display the carousel opens with its strip until the user closes it; --click clicks at
// pixel (X, Y) of the carousel's client area (on the strip or the chart) once everything is
// drawn, --screenshot writes the client area (strip, chart and the dialogs over them) once it is
// drawn and clicked; --size gives the window a client area of W x H pixels.
// Headless: --prod NAME sets production mode, so that closing saves NAME1.cht, NAME2.cht, ...;
// --pictures first writes each chart's picture (host request 41) as NAMEn.svg and NAMEn.png;
// --batch DIR saves the charts one by one as DIR/1.cht, DIR/2.cht, ... ("title -> file");
// --save-all DIR answers the close question with "save", the directory chooser with DIR and the
// save-all dialog with the prefix P, giving DIR/P1.cht, ...; --print prints every chart into
// OUT.pdf; --quit tells the carousel the application closes (its charts are kept as chfilN.cht
// in the current folder) before it closes.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "arguments.h"
#include "command.h"
#include "display_commands.h"
#include "gtk_script_screen.h"
#include "output_file.h"
#include "host/app_quit.h"
#include "host/carousel_dialogs.h"
#include "host/carousel_window.h"
#include "host/chart_failure.h"
#include "host/chart_render.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/engine_state.h"
#include "host/host_data_files.h"
#include "host/host_loop.h"
#include "host/window_exports.h"
#include "host/window_script.h"
#include "platform/hostsvc/host_services.h"
#include "platform/hostsvc/printing.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/hostsvc/workdir.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/toolkit/window_model.h"
#include "platform/win/metafile.h"
#include "render/chart_errors.h"

namespace {

constexpr int16_t kPrefixField = 201, kOkButton = 1;

struct CarouselArgs {
    std::vector<std::string> files;
    std::string prod;
    bool pictures = false;
    std::string batch;
    std::string saveAll;
    std::string prefix;
    bool prefixGiven = false;
    std::string print;
    bool click = false;
    int32_t clickX = 0, clickY = 0;
    std::string screenshot;
    bool quit = false;
    int32_t width = 0, height = 0;  // --size: the window's client size
};

int Usage() {
    return app::UsageError("carousel",
                           "usage: chartengine carousel FILE... [--prod NAME [--pictures]] [--batch DIR]\n"
                           "       [--save-all DIR [--prefix P]] [--print OUT.pdf] [--click X,Y] [--screenshot OUT.png]\n"
                           "       [--size WxH] [--quit]\n");
}

bool EndsWith(const std::string& s, const char* end) {
    const size_t n = std::strlen(end);
    return s.size() > n && s.compare(s.size() - n, n, end) == 0;
}

bool Parse(const std::vector<std::string>& args, CarouselArgs* a) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (app::EndOfOptions(args, &i, &a->files)) break;
        const std::string& s = args[i];
        const bool more = i + 1 < args.size();
        if (s == "--prod" && more) {
            a->prod = args[++i];
        } else if (s == "--pictures") {
            a->pictures = true;
        } else if (s == "--batch" && more) {
            a->batch = args[++i];
        } else if (s == "--save-all" && more) {
            a->saveAll = args[++i];
        } else if (s == "--prefix" && more) {
            a->prefix = args[++i];
            a->prefixGiven = true;
        } else if (s == "--print" && more) {
            a->print = args[++i];
        } else if (s == "--click" && more) {
            if (!app::ParseClickOption(args[++i], &a->clickX, &a->clickY)) return false;
            a->click = true;
        } else if (s == "--screenshot" && more) {
            a->screenshot = args[++i];
        } else if (s == "--size" && more) {
            if (!app::ParseSizeOption(args[++i], &a->width, &a->height)) return false;
        } else if (s == "--quit") {
            a->quit = true;
        } else if (!s.empty() && s[0] == '-') {
            return app::NoteUnknownOption(s);
        } else {
            a->files.push_back(s);
        }
    }
    if (a->files.empty()) return app::NoteArgumentProblem("no FILE: name one host data file or more");
    if (a->pictures && a->prod.empty()) return app::NoteArgumentProblem("--pictures: only with --prod NAME");
    if (a->prefixGiven && a->saveAll.empty()) return app::NoteArgumentProblem("--prefix: only with --save-all DIR");
    if (!a->print.empty() && !EndsWith(a->print, ".pdf"))
        return app::NoteArgumentProblem("--print " + a->print + ": the printer writes a .pdf file");
    if (!a->screenshot.empty() && !EndsWith(a->screenshot, ".png"))
        return app::NoteArgumentProblem("--screenshot " + a->screenshot + ": a .png file");
    if (!a->prod.empty() && !a->saveAll.empty()) return app::NoteArgumentProblem("--prod and --save-all: one of them at most");
    return true;
}

// A copy of the host data file in the working directory, which the carousel deletes once it has
// its charts; "" after saying why it could not be made.
std::string TemporaryCopy(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "chartengine carousel: '%s' cannot be read\n", hostsvc::TerminalName(file).c_str());
        return "";
    }
    const std::string& work = hostsvc::WorkDir();
    std::string name = (work.empty() ? std::string("/tmp") : work) + "/hostXXXXXX";
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        std::fprintf(stderr, "chartengine carousel: no temporary file for '%s'\n", hostsvc::TerminalName(file).c_str());
        return "";
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    const bool written = write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    close(fd);
    if (!written) {
        std::remove(name.c_str());
        std::fprintf(stderr, "chartengine carousel: the copy of '%s' could not be written\n", hostsvc::TerminalName(file).c_str());
        return "";
    }
    return name;
}

host::CarouselWindow* Carousel() { return dynamic_cast<host::CarouselWindow*>(host::Engine().carousel); }

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Each chart's picture through host request 41, written as NAMEn.svg and NAMEn.png.
// ": chart error N (message M: its text)" for a chart error, nothing for none known.
std::string FailureWords(int32_t error) {
    if (error <= 0) return "";
    return ": chart error " + std::to_string(error) + " (" + host::MessageWithText(render::ChartErrorMessageId(error)) + ")";
}

bool WritePictures(host::CarouselWindow& c, const std::string& prefix) {
    struct Answer {
        int32_t picture = 0;
    };
    bool ok = true;
    const int16_t count = c.Model().count();
    for (int16_t i = 0; i < count; ++i) {
        const std::string title = c.Model().entries().At(i)->title;
        Answer answer;
        host::CarouselDataRequestRec request;
        request.name = title.c_str();
        request.format = host::kPictureFormatMetafile;
        request.context = &answer;
        request.callback = [](void* context, int16_t, int32_t picture, char* text) {
            static_cast<Answer*>(context)->picture = picture;
            std::free(text);
        };
        toolkit::EventMessage m(host::kRequestData, &request, sizeof request);
        c.OnAppEvent(m);
        const win::MetafilePict* pict = win::GetMetafilePict(answer.picture);
        const win::PictureRecording* recording = pict ? win::GetMetaFile(pict->hMF) : nullptr;
        const std::string base = prefix + std::to_string(i + 1);
        app::OutputFile svg(base + ".svg"), png(base + ".png");
        const int32_t failure = c.View() ? host::ChartFailure(c.View()->GetChart()) : -1;
        if (!recording && failure > 0) {
            std::fprintf(stderr, "chartengine carousel: '%s' could not be drawn%s; no %s.svg or %s.png\n",
                         hostsvc::TerminalText(title).c_str(), FailureWords(failure).c_str(), base.c_str(), base.c_str());
            ok = false;
        } else if (!recording) {
            std::fprintf(stderr, "chartengine carousel: no picture of '%s'\n", hostsvc::TerminalText(title).c_str());
            ok = false;
        } else if (svg.CheckTarget("carousel") && png.CheckTarget("carousel") && WriteBytes(svg.path(), recording->svg) &&
                   WriteBytes(png.path(), recording->png) && svg.CheckWritten("carousel") && png.CheckWritten("carousel")) {
            std::printf("wrote %s.svg and %s.png\n", hostsvc::TerminalName(base).c_str(), hostsvc::TerminalName(base).c_str());
        } else {
            std::fprintf(stderr, "chartengine carousel: the picture of '%s' was not written\n", hostsvc::TerminalText(title).c_str());
            ok = false;
        }
        if (answer.picture) win::FreeMetafilePict(answer.picture);
    }
    return ok;
}

// The batch calls: every chart saved as DIR/k.cht in turn until none is left.
bool SaveBatch(const std::string& dir) {
    bool ok = true;
    char title[72] = {};
    for (int k = 1; host::_GETCHARTNAME(title); ++k) {
        app::OutputFile file(dir + "/" + std::to_string(k) + ".cht");
        if (file.CheckTarget("carousel") && host::_SAVECHARTAS(file.path().c_str()) && file.CheckWritten("carousel")) {
            std::printf("%s -> %s\n", hostsvc::TerminalText(title).c_str(), hostsvc::TerminalName(file.path()).c_str());
            continue;
        }
        std::fprintf(stderr, "chartengine carousel: '%s' was not saved\n", hostsvc::TerminalText(title).c_str());
        host::_DISCARDCHART();
        ok = false;
    }
    return ok;
}

// The close as the close box asks it: the carousel's question first, then the close.
bool CloseAsked(host::CarouselWindow& c) {
    const toolkit::WindowId w = c.GetXvtWindow();
    toolkit::Event e;
    e.type = toolkit::E_CLOSE;
    e.data[0] = 1;
    if (toolkit::DeliverEvent(w, e) == 0) return false;
    if (toolkit::WindowExists(w)) c.Close();
    host::HostDrainEvents();
    return true;
}

// The save-all's answers: "save" to the close question, DIR to the chooser, P to dialog 7201.
void AnswerSaveAll(const CarouselArgs& a, std::string* chosen) {
    hostsvc::SetAnswer(host::kQuestionSaveChanges, 1);
    *chosen = a.saveAll;
    toolkit::SetScriptedChoice(chosen);
    if (!a.prefixGiven) return;
    // The prefix is typed, the field left (its text is taken then) and the dialog accepted.
    using Verb = toolkit::UserAction::Verb;
    toolkit::ScriptDialog(host::kSaveAllDialog, {{Verb::Focus, kPrefixField, "", {}},
                                                 {Verb::Type, kPrefixField, a.prefix, {}},
                                                 {Verb::Focus, kOkButton, "", {}},
                                                 {Verb::Click, kOkButton, "", {}}});
}

// ---- the run

// The window's script: the click at a pixel of the client area (the strip or the chart), and the
// screenshot of the client area with everything in it.
host::WindowScript ScriptOf(const CarouselArgs& a) {
    host::WindowScript script;
    script.command = "carousel";
    script.click = a.click;
    script.clickOrigin = host::ClickOrigin::ClientArea;
    script.clickX = a.clickX;
    script.clickY = a.clickY;
    script.screenshot = a.screenshot;
    script.whole = true;
    // On the screen the window's run ends by the quit once it is drawn (and clicked and written).
    script.quit = a.quit;
    return script;
}

// The folders that the batch, the save-all and production mode write into take files; the
// print's target can be written.
bool OutputsWritable(const CarouselArgs& a) {
    if (!a.batch.empty() && !app::CheckFolder(a.batch, "carousel")) return false;
    if (!a.saveAll.empty() && !app::CheckFolder(a.saveAll, "carousel")) return false;
    if (!a.prod.empty() && !app::OutputFile(a.prod + "1.cht").CheckTarget("carousel")) return false;
    return a.print.empty() || app::OutputFile(a.print).CheckTarget("carousel");
}

// Gives the window a client area of width x height.
void Resize(host::CarouselWindow& c, int32_t width, int32_t height) {
    const toolkit::WindowId w = c.GetXvtWindow();
    const toolkit::WinRect outer = toolkit::GetWindowRect(w), client = toolkit::GetClientRect(w);
    const int32_t dw = outer.Width() - client.Width(), dh = outer.Height() - client.Height();
    toolkit::MoveWindow(w, {outer.left, outer.top, outer.left + width + dw, outer.top + height + dh});
    host::HostDrainEvents();
}

bool Headless(const CarouselArgs& a, host::CarouselWindow& c) {
    bool ok = true;
    if (a.pictures) ok = WritePictures(c, a.prod) && ok;
    if (!a.print.empty()) {
        hostsvc::PrinterSettings printer = hostsvc::GetPrinter();
        printer.pdfFile = a.print;
        hostsvc::SetPrinter(printer);
        app::OutputFile pdf(a.print);
        bool printed = pdf.CheckTarget("carousel");
        if (printed && !c.Print(0, 1)) {
            std::fprintf(stderr, "chartengine carousel: nothing was printed\n");
            printed = false;
        }
        // The other charts are on their pages; a chart that could not be drawn fails the print.
        for (const host::CarouselWindow::UnprintedChart& u : c.UnprintedCharts()) {
            std::fprintf(stderr, "chartengine carousel: '%s' could not be drawn%s: its page of '%s' is empty\n",
                         hostsvc::TerminalText(u.title).c_str(), FailureWords(u.error).c_str(),
                         hostsvc::TerminalName(a.print).c_str());
            printed = false;
        }
        if (printed && pdf.CheckWritten("carousel")) {
            std::printf("printed %s\n", hostsvc::TerminalName(a.print).c_str());
        } else {
            ok = false;
        }
    }
    if (!a.batch.empty()) {
        // The batch calls walk from the current chart: the host starts them at the first.
        c.ShowAt(0);
        ok = SaveBatch(a.batch) && ok;
    }
    return ok;
}

bool Finish(const CarouselArgs& a) {
    host::CarouselWindow* c = Carousel();
    if (a.quit) {
        // Every window is told the application closes (request 48), unless the window's run on
        // the screen already quit; the host deletes the detached objects when the session ends.
        if (c) host::QuitApplication();
        for (const std::string& name : host::KeptChartFiles()) std::printf("kept %s\n", hostsvc::TerminalName(name).c_str());
        return true;
    }
    if (!c) return true;
    std::string chosen;
    if (!a.saveAll.empty()) AnswerSaveAll(a, &chosen);
    if (a.saveAll.empty() && a.prod.empty()) {
        // The session ends: the charts nobody saved go with the carousel.
        c->Close();
        return true;
    }
    const bool closed = CloseAsked(*c);
    toolkit::SetScriptedChoice(nullptr);
    toolkit::ClearDialogScripts();
    bool saved = closed;
    for (const std::string& name : hostsvc::ProdOutputReports()) {
        if (app::OutputFile(name).CheckWritten("carousel"))
            std::printf("saved %s\n", hostsvc::TerminalName(name).c_str());
        else
            saved = false;
    }
    if (!saved) std::fprintf(stderr, "chartengine carousel: not every chart was saved\n");
    return saved;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    CarouselArgs a;
    if (!Parse(args, &a)) return Usage();
    if (!OutputsWritable(a)) return 1;
    app::OutputFile screenshot(a.screenshot);
    if (!a.screenshot.empty() && !screenshot.CheckTarget("carousel")) return 1;
    host::HostDataSession session;
    const bool gtk = toolkit::gtk::PresenterStart();
    app::UnattendedAnswers answers(!a.screenshot.empty() || a.quit);
    int status = 1;
    if (host::StartEngine("carousel")) {
        if (!a.prod.empty()) host::_ENABLEPRODMODE(a.prod.c_str());
        bool ok = true;
        for (const std::string& file : a.files) {
            const std::string copy = TemporaryCopy(file);
            if (copy.empty()) {
                ok = false;
                continue;
            }
            host::SetCarouselShownName(copy, file);
            const int16_t before = Carousel() ? Carousel()->Model().count() : 0;
            host::_BUILD_CAROUSEL_WINDOW(copy.c_str(), 0, 0, 0, 0, 0);
            host::HostDrainEvents();
            // A file that gave the carousel no chart (its message box said why) fails the run,
            // even when the other files' charts are shown.
            if ((Carousel() ? Carousel()->Model().count() : 0) <= before) {
                std::fprintf(stderr, "chartengine carousel: no chart from '%s'\n", hostsvc::TerminalName(file).c_str());
                ok = false;
            }
        }
        host::CarouselWindow* c = Carousel();
        if (c && a.width > 0) Resize(*c, a.width, a.height);
        if (!c) std::fprintf(stderr, "chartengine carousel: no chart to show\n");
        if (c) ok = Headless(a, *c) && ok;
        host::WindowScriptResult run;
        if (Carousel() && (gtk || !a.screenshot.empty() || a.click)) {
            run = host::RunWindowScript(Carousel()->GetXvtWindow(), ScriptOf(a), gtk ? &app::GtkScriptScreen() : nullptr);
            ok = ok && !run.failed && (a.screenshot.empty() || run.written);
            if (!a.screenshot.empty() && !run.written && !run.failed)
                std::fprintf(stderr, "chartengine carousel: the window closed before it was drawn\n");
        }
        ok = Finish(a) && ok;
        if (run.written && screenshot.CheckWritten("carousel"))
            std::printf("wrote %s\n", hostsvc::TerminalName(a.screenshot).c_str());
        else if (run.written)
            ok = false;
        status = ok && c ? 0 : 1;
    }
    session.End();
    host::HostSessionEnd();
    answers.End();
    toolkit::gtk::PresenterStop();
    return status;
}

const bool registered = app::RegisterDisplayCommand(app::kCarouselCommand, &Run);

}  // namespace
