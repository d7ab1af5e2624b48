// The print job: copies, document, pages and bands.
#include "host/chart_print_internal.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/printing.h"
#include "platform/toolkit/mdi_manager.h"
#include "platform/win/device_context.h"

namespace host {

namespace {

// Runs a print job from the printer's device context to the last page. ChartPrint settles copies
// and picture size, starts the document, and calls PrintOnePage for each chart and pass.
// PrintOnePage has the caller build the picture under the include segment, includes that in the
// driver's segment, and hands over to RenderPage, which draws the page whole or band by band. One
// PrintPass carries the device context, the output and the page count through all of them.
constexpr double kPictureSide = 1.9;  // 2 x 0.95
constexpr double kPointsPerMm = 72.0 / 25.4;

// Width and height are the picture's extent in window units, where the page spans -1 to 1. The
// dumps flag is set anew for each page.
struct PrintPass {
    int32_t dc = 0;
    int32_t output = 0;
    int16_t vertRes = 0;
    double width = 0, height = 0;
    bool dumps = false;
    int32_t pages = 0;
};

int32_t StartDocMessage(int16_t answer) {
    if (answer == -4) return 7136;
    if (answer == -5) return 7137;
    return 7135;
}

void SetDumps(bool on) {
    if (on) {
        gfx::SetMetafileOptions(kPrinterDriverPath, "write, name='print'");
        gfx::SetMetafileOptions(kPrinterIncludePath, "write, name='incl'");
        return;
    }
    gfx::UnsetMetafileOptions(kPrinterDriverPath);
    gfx::UnsetMetafileOptions(kPrinterIncludePath);
}

// Row 0 gives 1.0 and the last row, vertRes - 1, gives -1.0. With 3001 rows, row 1500 gives 0.0.
double RowToWindow(int16_t row, int16_t vertRes) { return 1.0 - 2.0 * row / (vertRes - 1); }

// The page band by band, or in one update when the printer does not band.
void RenderPage(PrintPass& p) {
    hostsvc::BandRect band;
    // The first answer decides the path: zero or less means no bands, so the page is drawn in one
    // update and ended with NEWFRAME.
    int16_t answer = win::Escape(p.dc, hostsvc::NEXTBAND, nullptr, &band);
    if (answer <= 0) {
        SetDumps(p.dumps);
        gfx::UpdateDisplay();
        SetDumps(false);
        win::Escape(p.dc, hostsvc::NEWFRAME, nullptr, nullptr);
        gfx::EndPrinterPage(p.output);
        ++p.pages;
        return;
    }
    gfx::BeginBandedOutput(kPrinterDriverPath);
    bool first = true;
    // An empty rectangle ends the page as well as an answer of zero or less. However many bands
    // came, the page counts once.
    while (answer > 0 && band.bottom > band.top && band.right > band.left) {
        // Both edges move back one row. With 3001 rows, a band of rows 0 to 500 gives -1 and 499,
        // so about 1.0007 down to 0.6673; the next band starts at that same 0.6673. The 0.01 added
        // on either side makes neighbours overlap, so that rounding leaves no gap between them.
        int16_t top = static_cast<int16_t>(band.top - 1), bottom = static_cast<int16_t>(band.bottom - 1);
        double upper = RowToWindow(top, p.vertRes), lower = RowToWindow(bottom, p.vertRes);
        gfx::SetPrinterBand(kPrinterDriverPath, -1, 1, lower - 0.01, upper + 0.01);
        // Each band updates the same segments, so the metafile options are on for the first band
        // only.
        SetDumps(first && p.dumps);
        gfx::UpdateDisplay();
        if (first) SetDumps(false);
        first = false;
        answer = win::Escape(p.dc, hostsvc::NEXTBAND, nullptr, &band);
    }
    gfx::EndPrinterPage(p.output);
    ++p.pages;
}

void PrintOnePage(PrintPass& p, int16_t index, const PrintOptionsRec& options, const PrintPageSeams& seams) {
    const double left = -0.95, top = 0.95;
    // Window 0's record names the printer's driver segment for the picture builders.
    gfx::OpenSegment(kPrinterDriverPath);
    gfx::CloseSegment();
    WinBindSecondWindow(static_cast<uint16_t>(p.dc));
    gfx::BindPrinterDriver(kPrinterDriverPath, p.output);
    gfx::SetWindowOf(std::string(kPrinterDriverPath) + "/chart", left, left + p.width, top - p.height, top);
    gfx::OpenSegment(kPrinterIncludePath);
    gfx::CloseSegment();
    // A missing builder counts as a failed one. The page is rendered and counted either way.
    const bool built = seams.buildPicture && seams.buildPicture(seams.context, index, options) != 0;
    if (!built && seams.unbuilt) seams.unbuilt->push_back(index);
    // The same rectangle as the driver's chart window: it starts at the top left corner (-0.95,
    // 0.95), so a smaller picture leaves space at the right or the bottom.
    gfx::SetWindowOf(kPrinterIncludePath, left, left + p.width, top - p.height, top);
    gfx::OpenSegment(kPrinterIncludePath);
    gfx::SetWindowFrame("off");
    gfx::SetColorByIndex("window contrast", 0);
    gfx::CloseSegment();
    const char* env = std::getenv("PRINTHMF");
    p.dumps = env != nullptr && std::strcmp(env, "1") == 0;
    gfx::OpenSegment(kPrinterDriverPath);
    gfx::SetWindowFrame("off");
    gfx::IncludeSegment(kPrinterIncludePath);
    gfx::CloseSegment();
    RenderPage(p);
    // Both segments go after each page, so the next chart or copy is built afresh.
    gfx::DeleteSegment(kPrinterDriverPath);
    gfx::DeleteSegment(kPrinterIncludePath);
}

}  // namespace

void PrintableArea(int16_t hsMm, int16_t vsMm, float aspect, double* width, double* height) {
    double w = kPictureSide, h = kPictureSide;
    double a = aspect;
    if (hsMm > 0 && vsMm > 0 && a > 0) {
        // Compares the width the chart would need at full page height with the page's width. On
        // 200 x 280 mm with aspect 5/3, 280 x 5/3 = 467 exceeds 200, so the width stays 1.9 and
        // the height becomes 1.9 x 200 / 467 = 0.81. On 280 x 150 mm, 250 fits, so the height
        // stays 1.9 and the width becomes 1.70.
        if (vsMm * a > hsMm)
            h = kPictureSide * hsMm / (a * vsMm);
        else
            w = kPictureSide * (a * vsMm) / hsMm;
    }
    *width = w;
    *height = h;
}

int32_t ChartPrint(const char* documentName, PrintOptionsRec* options, int16_t copies, int16_t charts,
                   const PrintPageSeams& seams) {
    if (options == nullptr || charts <= 0) return 0;
    PrintPass p;
    p.dc = hostsvc::PrintGetPrinterDC();
    if (p.dc == 0) return 0;
    int16_t hs = win::GetDeviceCaps(p.dc, win::HORZSIZE), vs = win::GetDeviceCaps(p.dc, win::VERTSIZE);
    p.vertRes = win::GetDeviceCaps(p.dc, win::VERTRES);
    PrintableArea(hs, vs, options->aspect, &p.width, &p.height);

    int16_t cancel = 0;
    std::string name = documentName ? std::string(documentName).substr(0, kDocumentNameMax) : "";
    hostsvc::PrintStartJob(name.c_str(), &cancel, p.dc);
    int16_t made = 0;
    win::Escape(p.dc, hostsvc::SETCOPYCOUNT, &copies, &made);
    int16_t passes = 1;
    // When the printer takes another count than asked, it is set back to one and the job repeats
    // the pages itself. For 3 copies of which the printer makes 1, passes is 3; when it makes all
    // 3, passes stays 1.
    if (made != copies) {
        int16_t one = 1;
        win::Escape(p.dc, hostsvc::SETCOPYCOUNT, &one, &made);
        passes = copies;
    }
    int16_t started = win::Escape(p.dc, hostsvc::STARTDOC, name.c_str(), nullptr);
    if (started < 0) {
        toolkit::ManagerMessageBox(StartDocMessage(started), 0, nullptr);
    } else {
        int16_t dpiY = win::GetDeviceCaps(p.dc, win::LOGPIXELSY);
        // The page is 2 window units high, so half the height is the picture's share of the rows.
        // With 3300 rows at 300 per inch and a height of 0.814, that is 4.48 inches and a scale of
        // about 0.53. It must be set before the pages, since the builder receives these options.
        double inches = dpiY > 0 ? p.vertRes * p.height / 2 / dpiY : 0;
        options->scale = static_cast<float>(inches / 8.5 * (options->aspect / 1.67));
        const hostsvc::PrinterSettings& printer = hostsvc::GetPrinter();
        p.output = gfx::OpenPrinterOutput(printer.pdfFile, printer.widthMm * kPointsPerMm,
                                          printer.heightMm * kPointsPerMm);
        for (int16_t chart = 0; chart < charts && p.output != 0; ++chart) {
            // Cancel is tested before each page, so a page already begun is finished. All passes
            // of one chart come before the next chart.
            for (int16_t pass = 0; pass < passes && !cancel; ++pass) PrintOnePage(p, chart, *options, seams);
        }
        win::Escape(p.dc, hostsvc::ENDDOC, nullptr, nullptr);
        if (p.output != 0) gfx::ClosePrinterOutput(p.output);
    }
    // Reached after a refused STARTDOC too, so the device context and the job are ended on both
    // paths.
    hostsvc::PrintDeleteDC(p.dc);
    hostsvc::PrintEndJob(p.dc);
    return p.pages;
}

}  // namespace host
