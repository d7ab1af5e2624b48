// `chartengine pick FILE [N] X Y [--color C] [-o OUT.png] [--size WxH]`: draws data set N (default
// 1) as `render` does into a chart of the scene model, picks the element at pixel (X, Y) and
// prints the answer, the element's class and part and its style; --color recolours the pick and
// -o writes the picture with the pick highlighted.
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "host/chart_render.h"
#include "host/picture_output.h"
#include "host/chart_view.h"
#include "command.h"
#include "output_file.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_context.h"
#include "scene/busy_guard.h"
#include "scene/chart.h"
#include "chart_parts.h"
#include "util/file_io.h"

namespace {

// Turns the arguments into a render request and a pick request, and hooks the picking into the
// rendering as its afterDraw step. The chart is thus picked, recoloured and highlighted inside
// RenderDataSet, once it has been drawn. Without -o the same path runs with a scratch file name
// and picture writing switched off. Argument errors all end in this usage answer before anything
// is drawn.
int Usage() {
    return app::UsageError("pick",
                           "usage: chartengine pick FILE [N] X Y [--color C] [-o OUT.png] [--size WxH]\n"
                           "       (picks the chart element at pixel X, Y of data set N's chart; C is a colour 0..15)\n");
}

void PrintStyle(const scene::StyleRec& s) {
    std::printf("style: color %d, border color %d, text size %d, fill pattern %d, line style %d, line weight %d, "
                "marker symbol %d, marker size %d, interpolation %d, font %d\n",
                s.color, s.borderColor, s.textSize, s.fillPattern, s.lineStyle, s.lineWeight, s.markerSymbol,
                s.markerSize, s.interpolation, s.fontId);
}

// Carries the parsed pixel and colour into the callback and the pick's answer back out. The colour
// counts only when recolour is set, because 0 is itself a valid colour.
struct PickRequest {
    int32_t x = 0, y = 0;
    bool recolour = false;
    int32_t colour = 0;
    int16_t answer = 0;
};

// Picks on the chart the window drew, recolours and highlights; false when the window holds no
// chart.
bool PickOnChart(host::ChartView& view, PickRequest& p) {
    scene::Chart* chart = view.GetChart();
    if (!chart) {
        std::fprintf(stderr, "chartengine pick: the window holds no chart\n");
        return false;
    }
    // SelectAt must come first: GetSelected then gives the element it selected, or null when the
    // pixel hit nothing.
    p.answer = chart->SelectAt(p.x, p.y);
    scene::ChartElement* picked = chart->GetSelected();
    if (!picked) {
        // A miss is a valid answer, not a failure: returning true lets the rendering go on, with
        // nothing recoloured or highlighted.
        std::printf("0: nothing selected\n");
        return true;
    }
    // The colour goes to the chart's current selection, so this needs the successful pick above.
    // The guard covers just this block, and the range 0 to 15 checked in Run makes the narrowing
    // cast lossless.
    if (p.recolour) {
        scene::BusyGuard busy;
        chart->SetColor(static_cast<int16_t>(p.colour));
    }
    chart->SetSelected(1);
    std::printf("%d: %s\n", p.answer, hostsvc::TerminalText(app::DescribePart(*chart, picked)).c_str());
    // Read after the recolouring, so that the printed style is the one the element has now.
    scene::StyleRec style;
    picked->GetStyle(style);
    PrintStyle(style);
    return true;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    host::RenderRequest request;
    PickRequest pick;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (app::EndOfOptions(args, &i, &positional)) break;
        const std::string& a = args[i];
        // An option that takes a value matches only when an argument follows it; a trailing `-o`
        // falls through to the unknown option branch.
        if ((a == "-o" || a == "--output") && i + 1 < args.size()) {
            request.output = args[++i];
        } else if (a == "--size" && i + 1 < args.size()) {
            if (!app::ParseSizeOption(args[++i], &request.width, &request.height)) return Usage();
        } else if ((a == "--color" || a == "--colour") && i + 1 < args.size()) {
            if (!app::ParseWholeOption(a, args[++i], 0, 15, &pick.colour)) return Usage();
            pick.recolour = true;
        } else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
            app::NoteUnknownOption(a);
            return Usage();
        } else {
            // Besides plain words, a lone "-" and anything starting with a minus and a digit get
            // here, so that a coordinate such as -5 is not taken for an option.
            positional.push_back(a);
        }
    }
    if (positional.size() < 3 || positional.size() > 4) {
        app::NoteArgumentProblem(positional.size() < 3 ? "FILE, X and Y are needed"
                                                       : positional[4] + ": FILE [N] X Y at most");
        return Usage();
    }
    request.file = positional[0];
    // X and Y are the last two words: `FILE 10 20` gives index 1, `FILE 2 10 20` gives index 2 and
    // leaves word 1 for the data set number.
    const size_t xAt = positional.size() - 2;
    if (positional.size() == 4 && !app::ParseDataSetNumber(positional[1], &request.dataSet)) return Usage();
    const int32_t side = app::kMaxPictureSide;
    if (!app::ParseWholeOption("X", positional[xAt], -side, side, &pick.x) ||
        !app::ParseWholeOption("Y", positional[xAt + 1], -side, side, &pick.y))
        return Usage();
    // Checked only when -o was given; the scratch name set below already ends in .png.
    if (!request.output.empty() && host::PictureKindOf(request.output) != host::PictureKind::Png) {
        app::NoteArgumentProblem("-o " + request.output + ": the picture of pick is a .png file");
        return Usage();
    }
    std::string scratch;
    if (request.output.empty()) {
        // The picking needs a picture driver; nothing is written.
        const std::string& folder = hostsvc::WorkDir();
        scratch = (folder.empty() ? std::string(".") : folder) + "/pick-scratch.png";
        request.output = scratch;
        request.writePicture = false;
    }
    // The callback holds pick by reference, so pick must outlive the RenderDataSet call below;
    // both are within Run.
    request.afterDraw = [&pick](host::ChartView& view) { return PickOnChart(view, pick); };
    std::vector<std::string> written;
    // Only a picture the user asked for is handed over as an output file; with the scratch name
    // the list stays empty.
    if (request.writePicture) written.push_back(request.output);
    const int status = app::WithOutputFiles(written, "pick", [&] { return host::RenderDataSet(request, "pick"); });
    // Done whether the rendering succeeded or not; scratch is empty when the user named the
    // output, so that picture is never deleted.
    if (!scratch.empty()) util::FileDelete(scratch.c_str());
    if (status == 0 && request.writePicture) std::printf("wrote %s\n", hostsvc::TerminalName(request.output).c_str());
    return status;
}

const bool registered = app::RegisterCommand(
    {"pick", "pick FILE [N] X Y [--color C] [-o OUT.png] [--size WxH]",
     "pick the chart element at pixel X, Y of data set N's chart, print it, optionally recolour and draw it", &Run,
     "  FILE              a host data file (its format: docs/host-data-file.md) or a chart file\n"
     "  N                 the data set of a host data file, counted from 1 (default 1)\n"
     "  X Y               the pixel to pick at, from the picture's top left corner\n"
     "  --color C         recolour the part picked with colour C, 0 to 15 (also --colour)\n"
     "  -o, --output OUT.png  write the picture with the part picked highlighted\n"
     "  --size WxH        the picture's size in pixels, 1x1 to 20000x20000 (default 1000x600)\n"});

}  // namespace
