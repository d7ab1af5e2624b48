// `chartengine copy SOURCE [N] -o BASE [--size WxH]`: draws data set N (default 1) of a host data
// file, or a chart file, in a chart window whose view has the given client size, copies the chart
// to the clipboard as the window's copy command does, and writes the clipboard's metafile picture
// as BASE.svg and its bitmap as BASE.png.
#include <cstdio>
#include <string>
#include <vector>

#include "arguments.h"
#include "chart_args.h"
#include "host/chart_render.h"
#include "command.h"
#include "output_file.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/win/clipboard.h"
#include "platform/win/metafile.h"

namespace {

int Usage() {
    return app::UsageError("copy",
                           "usage: chartengine copy SOURCE [N] -o BASE [--size WxH]\n"
                           "       (writes BASE.svg and BASE.png; the size is the view's client size)\n");
}

// Copies and writes the two files; `report` gets the line that says what was written.
bool CopyAndWrite(host::ChartView& view, const std::string& base, std::string* report) {
    host::ChartWindow* window = view.Owner();
    if (!window) return false;
    // The hidden window's view fills itself with the picture; a chart window's view keeps the
    // chart aspect ratio inside its client area, and the copy is taken of that.
    view.SetPictureMode(false);
    view.RefitAspect();
    window->OnCommand(host::kCommandCopy);
    const std::string svg = base + ".svg", png = base + ".png";
    if (!win::IsClipboardFormatAvailable(win::CF_METAFILEPICT)) {
        std::fprintf(stderr, "chartengine copy: no picture came to the clipboard\n");
        return false;
    }
    if (!win::WriteClipboardFormat(win::CF_METAFILEPICT, svg) || !win::WriteClipboardFormat(win::CF_BITMAP, png)) {
        std::fprintf(stderr, "chartengine copy: '%s' or '%s' could not be written\n", hostsvc::TerminalName(svg).c_str(), hostsvc::TerminalName(png).c_str());
        return false;
    }
    const win::MetafilePict* pict = win::GetMetafilePict(win::GetClipboardData(win::CF_METAFILEPICT));
    const win::PictureRecording* bitmap = win::GetBitmap(win::GetClipboardData(win::CF_BITMAP));
    char line[1024];
    std::snprintf(line, sizeof line, "copied %s (%d x %d pixels, extents %d x %d) and %s\n", svg.c_str(),
                  bitmap ? bitmap->width : 0, bitmap ? bitmap->height : 0, pict ? pict->xExt : 0, pict ? pict->yExt : 0,
                  png.c_str());
    *report = line;
    return true;
}

int Run(const app::Options& /*options*/, const std::vector<std::string>& args) {
    host::RenderRequest request;
    if (!app::ParseChartArgs(args, &request)) return Usage();
    const std::string base = request.output;
    request.output = base + ".png";  // the hidden window's own picture, never written
    request.writePicture = false;
    std::string report;
    request.afterDraw = [&base, &report](host::ChartView& view) { return CopyAndWrite(view, base, &report); };
    const int status = app::WithOutputFiles({base + ".svg", base + ".png"}, "copy",
                                            [&] { return host::RenderDataSet(request, "copy"); });
    if (status == 0) std::fputs(report.c_str(), stdout);
    return status;
}

const std::string kOptions =
    std::string(app::kSourceHelp) +
    "  -o, --output BASE the clipboard's picture as BASE.svg and its bitmap as BASE.png\n" + app::kDrawingHelp +
    "                    (--size is the size of the chart window's view that is copied)\n";

const bool registered = app::RegisterCommand(
    {"copy", "copy SOURCE [N] -o BASE [--size WxH] [--turn DX,DY,DZ] [--rotating] [--template T.cht [--template-texts]]",
     "copy the chart of data set N (default 1) to the clipboard and write it as BASE.svg and BASE.png", &Run,
     kOptions.c_str()});

}  // namespace
