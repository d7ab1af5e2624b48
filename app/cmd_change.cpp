// `chartengine change FILE [N] STEP... [-o OUT] [--mask OUT.txt] [--vecs NAME] [--cancel ID]`: builds data set N
// (default 1) through its chart class and runs the steps in order: F:S changes the chart type
// (gallery family F, subtype S), T transposes, V opens the variables dialog, P and C cycle the
// patterns and the colours. Every dialog is answered OK as it opens (cancel for --cancel ID; the
// 3-D variables dialog first gets its empty boxes filled from the variable list);
// dialogs and messages are printed. --vecs NAME answers the mask dump's prompt: merge k writes
// NAME-k.frm, .to, .vec and .net.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "arguments.h"
#include "host/chart_render.h"
#include "host/picture_output.h"
#include "host/chart_view.h"
#include "command.h"
#include "output_file.h"
#include "model/attr_hooks.h"
#include "model/attr_mask_dump.h"
#include "model/attr_set.h"
#include "platform/hostsvc/messages.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "render/window_hooks.h"
#include "scene/chart.h"
#include "scene/dialog_runner.h"
#include "scene/gallery_names.h"
#include "scene/plot_dialog_requests.h"
#include "util/file_io.h"

namespace {

int Usage() {
    return app::UsageError(
        "change",
        "usage: chartengine change FILE [N] STEP... [-o OUT.png] [--mask OUT.txt] [--vecs NAME] [--cancel ID]\n"
        "       (STEP: F:S change to gallery family F subtype S, T transpose, V variables,\n"
        "        P cycle patterns, C cycle colours)\n");
}

struct Step {
    std::string text;
    char op = 0;  // 'F' type change, 'T', 'V', 'P', 'C'
    int32_t family = 0, subtype = 0;
};

bool ParseStep(const std::string& s, Step& out) {
    out.text = s;
    if (s == "T" || s == "V" || s == "P" || s == "C") {
        out.op = s[0];
        return true;
    }
    const size_t colon = s.find(':');
    if (colon == std::string::npos) return false;
    out.op = 'F';
    return app::ParseWhole(s.substr(0, colon), 0, 99, &out.family) &&
           app::ParseWhole(s.substr(colon + 1), 0, 99, &out.subtype);
}

// The 3-D variables dialog confirms only with an x, a y and a z variable: each box left empty
// takes the first variable of the list not chosen yet, as a user completing it would. False when
// the data set has too few variables to fill all three.
bool CompleteScatter3dChoice(scene::Scatter3dVariablesRequest& r) {
    const auto chosen = [&](int32_t id) {
        for (const scene::DataItemList* box : {&r.x, &r.y, &r.z})
            if (const scene::DataItemRec* item = box->At(0); item && item->id == id) return true;
        return false;
    };
    for (scene::DataItemList* box : {&r.x, &r.y, &r.z}) {
        if (box->At(0)) continue;
        for (int32_t i = 0; i < r.variables.Count(); ++i) {
            const scene::DataItemRec* item = r.variables.At(i);
            if (!item || item == scene::DataItemPlaceholder() || chosen(item->id)) continue;
            box->Append(new scene::DataItemRec(*item));
            break;
        }
    }
    return r.x.At(0) && r.y.At(0) && r.z.At(0);
}

// Answers every dialog OK with what it was given, or cancel for one id, and says so.
class PrintingRunner : public scene::DialogRunner {
public:
    explicit PrintingRunner(int32_t cancelId) : cancel_(cancelId) {}
    int16_t Run(scene::DialogRequest& request) override {
        const bool ok = request.resourceId != cancel_;
        std::printf("dialog %d %s\n", request.resourceId, ok ? "ok" : "cancel");
        if (!ok) ++cancelled;
        if (ok && request.resourceId == scene::kScatter3dVariablesDialog &&
            !CompleteScatter3dChoice(static_cast<scene::Scatter3dVariablesRequest&>(request)))
            std::printf("dialog %d: fewer than three variables to choose from\n", request.resourceId);
        return ok ? 1 : 0;
    }
    int32_t cancelled = 0;

private:
    int32_t cancel_;
};

// The messages a step showed, through the window or the host's message boxes.
int32_t g_messagesShown = 0;

// Counts the host's message boxes and questions and shows them as the handler before it does.
class CountingHandler : public hostsvc::MessageHandler {
public:
    explicit CountingHandler(hostsvc::MessageHandler& shown) : shown_(shown) {}
    int16_t Show(const hostsvc::Message& message) override {
        ++g_messagesShown;
        return shown_.Show(message);
    }

private:
    hostsvc::MessageHandler& shown_;
};

// A type change was refused: no chart came, or the chart stayed in another type (a family names
// its kinds by subtype or by subfamily).
bool TypeChangeRefused(const Step& s, scene::Chart* before, scene::Chart* after) {
    if (!after) return true;
    // The mixed subtype (0:9) of series of one kind keeps that kind's subtype: any category chart
    // that came back made it.
    constexpr int32_t kMixedSubtype = 9;
    const bool mixed = s.family == 0 && s.subtype == kMixedSubtype && after->GetFamily() == 0;
    const bool asked = after->GetFamily() == s.family &&
                       (mixed || after->GetSubtype() == s.subtype || after->GetSubfamily() == s.subtype);
    return after == before && !asked;
}

// "a bar chart", "an area chart".
std::string WithArticle(const char* name) {
    const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    const bool vowel = first != '\0' && std::strchr("aeiou", first) != nullptr;
    return std::string(vowel ? "an " : "a ") + name;
}

void PrintChart(const char* what, scene::Chart& chart) {
    render::ChartContextRec* c = chart.GetContext();
    std::printf("%s type %d family %d subtype %d series %d\n", what, c ? render::ChartTypeToInt(c->header->chartType) : -1, chart.GetFamily(),
                chart.GetSubtype(), chart.CountSeries());
}

// The name the mask dump asks for at merge k: "NAME-k".
std::string g_vecsName;
int32_t g_vecsMerges = 0;

int16_t AnswerVecsPrompt(const char* /*prompt*/, char* buffer, size_t size) {
    const std::string name = g_vecsName + "-" + std::to_string(++g_vecsMerges);
    if (size == 0 || name.size() >= size) return 0;
    std::memcpy(buffer, name.c_str(), name.size() + 1);
    return 1;
}

struct ChangeRequest {
    std::vector<Step> steps;
    std::string mask;
    int32_t cancel = -1;
    bool ok = true;
};

// Runs the steps on the chart the window built through its chart class, draws the final chart.
bool RunSteps(host::ChartView& view, ChangeRequest& r) {
    scene::Chart* chart = view.GetChart();
    if (!chart) {
        std::fprintf(stderr, "chartengine change: the window holds no chart\n");
        return false;
    }
    // The engine's start gave the prompts to the toolkit: the merges' dump names are answered here.
    if (!g_vecsName.empty()) model::SetStringPromptHook(&AnswerVecsPrompt);
    const render::WindowHooks before = render::GetWindowHooks();
    render::WindowHooks hooks = before;
    hooks.showMessage = [](render::WindowId, int32_t id) {
        ++g_messagesShown;
        std::printf("%s\n", hostsvc::TerminalName(host::MessageWithText(id)).c_str());
    };
    render::SetWindowHooks(hooks);
    PrintingRunner runner(r.cancel);
    scene::SetDialogRunner(&runner);
    CountingHandler counting(hostsvc::CurrentMessageHandler());
    hostsvc::ScopedMessageHandler countMessages(counting);
    PrintChart("build:", *chart);
    scene::Chart* current = chart;
    for (const Step& s : r.steps) {
        scene::Chart* answer = current;
        const int32_t messagesBefore = g_messagesShown, cancelsBefore = runner.cancelled;
        const render::ChartContextRec* before = current->GetContext();
        const char* typeBefore = before ? render::ChartTypeName(before->header->chartType) : "chart without a type";
        switch (s.op) {
        case 'F':
            answer = current->ChangeType(static_cast<int16_t>(s.family), static_cast<int16_t>(s.subtype));
            break;
        case 'T': current->Transpose(); break;
        case 'V': current->EditVariables(); break;
        case 'P': current->CyclePatterns(); break;
        case 'C': current->CycleColors(); break;
        default: break;
        }
        // A change the chart refused fails the command, unless a dialog of it was cancelled; the
        // chart's own message says why, else the command does.
        if (s.op == 'F' && runner.cancelled == cancelsBefore && TypeChangeRefused(s, current, answer)) {
            std::fflush(stdout);
            if (g_messagesShown == messagesBefore)
                std::fprintf(stderr, "chartengine change: cannot change %s chart into %d:%d\n",
                             WithArticle(typeBefore).c_str(), s.family, s.subtype);
            r.ok = false;
        }
        if (!answer) {
            std::printf("%s none\n", hostsvc::TerminalName(s.text).c_str());
            continue;
        }
        PrintChart((s.text + (answer == current ? " same" : " new")).c_str(), *answer);
        if (answer != current) {
            view.AdoptChart(answer);
            current = answer;
        }
    }
    current->Draw();
    if (!r.mask.empty()) {
        model::AttrSet set;
        current->ExportAttributes(set);
        if (set.mask.WriteText(r.mask.c_str()) != 0) {
            std::fprintf(stderr, "chartengine change: cannot write %s\n", hostsvc::TerminalName(r.mask).c_str());
            r.ok = false;
        }
    }
    scene::SetDialogRunner(nullptr);
    render::SetWindowHooks(before);
    return r.ok;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    host::RenderRequest request;
    ChangeRequest change;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (app::EndOfOptions(args, &i, &positional)) break;
        const std::string& a = args[i];
        if ((a == "-o" || a == "--output") && i + 1 < args.size()) {
            request.output = args[++i];
        } else if (a == "--mask" && i + 1 < args.size()) {
            change.mask = args[++i];
        } else if (a == "--vecs" && i + 1 < args.size()) {
            g_vecsName = args[++i];
            if (!model::AttrDumpNameIsSafe(g_vecsName.c_str())) {
                app::NoteArgumentProblem("--vecs " + g_vecsName +
                                         ": a name without '/' (not '.' or '..'), for files in the current folder");
                return Usage();
            }
        } else if (a == "--cancel" && i + 1 < args.size()) {
            if (!app::ParseWholeOption(a, args[++i], 0, 99999, &change.cancel)) return Usage();
        } else if (a.size() > 1 && a[0] == '-') {
            app::NoteUnknownOption(a);
            return Usage();
        } else {
            positional.push_back(a);
        }
    }
    if (positional.empty()) {
        app::NoteArgumentProblem("no FILE: name a host data file or a chart file");
        return Usage();
    }
    request.file = positional[0];
    size_t first = 1;
    if (positional.size() > 1 && app::ParseWhole(positional[1], 1, 9999, &request.dataSet)) first = 2;
    for (size_t i = first; i < positional.size(); ++i) {
        Step s;
        if (!ParseStep(positional[i], s)) {
            app::NoteArgumentProblem(positional[i] + ": not a step (F:S with F and S from 0 to 99, T, V, P or C)");
            return Usage();
        }
        change.steps.push_back(s);
    }
    if (!request.output.empty() && host::PictureKindOf(request.output) != host::PictureKind::Png) {
        app::NoteArgumentProblem("-o " + request.output + ": the picture of change is a .png file");
        return Usage();
    }
    std::string scratch;
    if (request.output.empty()) {
        const std::string& folder = hostsvc::WorkDir();
        scratch = (folder.empty() ? std::string(".") : folder) + "/change-scratch.png";
        request.output = scratch;
        request.writePicture = false;
    }
    if (!g_vecsName.empty()) {
        // Every merge of masks writes its four masks as NAME-k.frm, .to, .vec and .net.
        setenv(model::kDumpVecsVariable, "1", 1);
    }
    request.afterDraw = [&change](host::ChartView& view) { return RunSteps(view, change); };
    std::vector<std::string> written;
    if (request.writePicture) written.push_back(request.output);
    const int status = app::WithOutputFiles(written, "change", [&] { return host::RenderDataSet(request, "change"); });
    if (!scratch.empty()) util::FileDelete(scratch.c_str());
    if (status == 0 && request.writePicture) std::printf("wrote %s\n", hostsvc::TerminalName(request.output).c_str());
    return status;
}

// `change --help` after its options: the gallery's families and subtypes for F:S.
void PrintGallery() {
    std::printf("\ngallery families F and subtypes S for the step F:S:\n");
    for (const scene::GalleryName& g : scene::GalleryNames()) {
        if (g.subtype < 0) {
            std::printf("  family %d: %s\n", g.family, g.name);
            continue;
        }
        if (g.note)
            std::printf("    %d:%d  %s (not in the gallery: %s)\n", g.family, g.subtype, g.name, g.note);
        else
            std::printf("    %d:%d  %s\n", g.family, g.subtype, g.name);
    }
}

const bool registered = app::RegisterCommand(
    {"change", "change FILE [N] STEP... [-o OUT.png] [--mask OUT.txt] [--vecs NAME] [--cancel ID]",
     "build data set N through its chart class, change its type, transpose or respecify it step by step", &Run,
     "  FILE              a host data file (its format: docs/host-data-file.md) or a chart file\n"
     "  N                 the data set of a host data file, counted from 1 (default 1)\n"
     "  STEP              run in order: F:S change to gallery family F subtype S (below), T swap series\n"
     "                    and categories, V choose the series again, P cycle the patterns, C cycle the colours\n"
     "  -o, --output OUT.png  write the chart's picture after the last step\n"
     "  --mask OUT.txt    write the chart's exported change mask\n"
     "  --vecs NAME       write the masks of every attribute merge k as NAME-k.frm, .to, .vec and .net\n"
     "  --cancel ID       answer dialog ID with Cancel (every other dialog is answered OK)\n",
     &PrintGallery});

}  // namespace
