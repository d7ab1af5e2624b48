// Metafile and clipboard copies of a view's chart, and its printed pages.
#include "host/chart_view_copies.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "host/chart_factory_internal.h"
#include "host/chart_failure.h"
#include "host/chart_view.h"
#include "host/engine_state.h"
#include "host/window_binding_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/chart_context.h"
#include "render/chart_segment.h"
#include "render/style_apply.h"
#include "scene/busy_guard.h"
#include "scene/chart.h"
#include "util/font_entry.h"
#include "util/style_defaults.h"

namespace host {

namespace {

std::string ChartPathOf(const ChartView& view) { return view.DriverPath() + "/chart"; }

// The printer's window: 0, bound to the printer driver segment.
constexpr int32_t kPrinterWindow = 0;
constexpr int16_t kTemplateMaskAll = 127;
// Bits the style defaults of a printed chart always carry (bit 3 a category-axis option, bit 6
// the chart's option flag; bit 2 has no reader).
constexpr uint8_t kPrintStyleFlags = 0x04 | 0x08 | 0x40;

struct PrintContext {
    ChartView* view;
};

int16_t BuildPage(void* context, int16_t /*index*/, const PrintOptionsRec& options) {
    auto* c = static_cast<PrintContext*>(context);
    return MakePicture(*c->view, kPrinterIncludePath, options);
}

struct ListPrintContext {
    ChartView* view;
    const CarouselEntryList* entries;
    const CarouselOptionsRec* textStyle;
    std::vector<int32_t> failures;  // the chart error of each entry whose page could not be built
};

int16_t BuildListPage(void* context, int16_t index, const PrintOptionsRec& options) {
    auto* c = static_cast<ListPrintContext*>(context);
    const CarouselEntryRec* entry = c->entries->At(index);
    if (!entry) return 0;
    int32_t failure = -1;
    const int16_t built =
        PictureFromSource(*c->view, kPrinterIncludePath, options, CarouselEntry::FileName(*entry), c->textStyle, &failure);
    if (!built && index >= 0 && static_cast<size_t>(index) < c->failures.size()) c->failures[index] = failure;
    return built;
}

std::string PrinterChartPath() {
    std::string path(kPrinterDriverPath);
    path += "/chart";
    return path;
}

// The printer's window made ready for a new drawing while the object lives: its view reset, its
// chart camera at the options' aspect, its chart segment empty with the view's colours, its text
// scale. The page's printable area, placed on the chart segment by the print job, moves to the
// driver segment while the chart is laid out and drawn (its texts must be measured in the window
// they are printed in); the
// driver segment is without it again afterwards, when the job places it on the picture.
class PrinterDrawing {
public:
    PrinterDrawing(const ChartView& view, const PrintOptionsRec& options) {
        double left = 0, right = 0, bottom = 0, top = 0;
        bool placed = false;
        if (gfx::SegmentExists(PrinterChartPath())) {
            gfx::SegmentScope chart(PrinterChartPath());
            placed = gfx::ShowWindow(&left, &right, &bottom, &top);
            if (placed) gfx::UnsetWindow();
        }
        render::SegResetWindowView(kPrinterWindow);
        if (placed) gfx::SetWindowOf(kPrinterDriverPath, left, right, bottom, top);
        render::SegSetChartCamera(kPrinterWindow, options.aspect);
        render::SegClearChart(kPrinterWindow);
        if (const int32_t* colors = view.ColorTable()) render::ColorMapWrite(PrinterChartPath(), colors);
        WinSetScale(kPrinterWindow, options.scale);
    }
    ~PrinterDrawing() {
        if (!gfx::SegmentExists(kPrinterDriverPath)) return;
        gfx::SegmentScope driver(kPrinterDriverPath);
        gfx::UnsetWindow();
    }
    PrinterDrawing(const PrinterDrawing&) = delete;
    PrinterDrawing& operator=(const PrinterDrawing&) = delete;
};

void ApplyColorMode(scene::Chart& chart, int16_t mode) {
    if (mode == 1) {
        chart.SetMonochrome();
        chart.CyclePatterns();
    } else if (mode == 2) {
        chart.CycleColors();
    }
}

void SetPlotAspect(scene::Chart& chart, float aspect) {
    if (render::ChartContextRec* c = chart.GetContext(); c && c->layout) c->layout->aspectRatio = aspect;
}

// The chart's drawing in the printer's window moved to the target. Its markers keep the sizes
// they were drawn with: the graphics layer sizes a marker as a share of its window's height, so
// a printed chart's markers already stand in the proportion they have on the screen, and the text
// scale, which maps point sizes onto the page, would shrink them a second time.
int16_t MoveDrawingToTarget(const std::string& target) {
    const std::string chart = PrinterChartPath();
    if (!gfx::SegmentExists(chart)) return 0;
    gfx::DeleteSegment(target);
    gfx::MoveSegment(chart, target);
    return gfx::SegmentExists(target) ? 1 : 0;
}

// The style defaults of the text style: its face registered in the chart (none or empty: the
// chart's own font), its colour switch, its flags with the fixed print bits.
util::StyleDefaultsRec StyleDefaultsFrom(scene::Chart& chart, const CarouselOptionsRec* textStyle) {
    util::StyleDefaultsRec d{chart.GetFont(), 0, kPrintStyleFlags};
    if (!textStyle) return d;
    d.useColours = textStyle->option131;
    d.flags = static_cast<uint8_t>(static_cast<uint8_t>(textStyle->optionFlags) | kPrintStyleFlags);
    if (textStyle->directory[0] == '\0') return d;
    util::FontEntryRec entry;
    std::memcpy(entry.faceName, textStyle->directory, sizeof textStyle->directory);
    entry.faceName[sizeof textStyle->directory] = '\0';
    entry.charsetPitch = static_cast<uint16_t>(textStyle->value165);
    const int32_t id = chart.RegisterFont(entry);
    if (id != -1) d.fontId = id;
    return d;
}

}  // namespace

MetafilePictRec ChartToMetafile(ChartView& view, int16_t noExtent) {
    scene::BusyGuard busy;
    view.ReloadIfPending();
    int32_t width = 0, height = 0;
    view.GetClientSize(&width, &height);
    return ChartTreeToMetafile(ChartPathOf(view), width, height, GetChartAspectRatio(), noExtent);
}

MetafilePictRec ChartCopyToClipboard(ChartView& view) {
    scene::BusyGuard busy;
    view.ReloadIfPending();
    int32_t width = 0, height = 0;
    view.GetClientSize(&width, &height);
    return ChartTreeToClipboard(view.GetXvtWindow(), ChartPathOf(view), width, height, GetChartAspectRatio());
}

int16_t PictureFromInclude(ChartView& view, const std::string& target, const PrintOptionsRec& options) {
    gfx::OpenSegment(kPrinterDriverPath);
    gfx::SetWindowFrame("off");
    gfx::CloseSegment();
    const std::string chart = ChartPathOf(view);
    if (!gfx::SegmentExists(chart)) return 0;
    // The copy takes the target's place (a copy onto a taken name is refused).
    gfx::DeleteSegment(target);
    if (gfx::CopySegment(chart, target) == 0) return 0;
    // Texts are sized in points and take the page's text scale, those of the plot at the chart's
    // share of it; markers are shares of their windows and keep their sizes (see MoveDrawingToTarget).
    WinApplyScale(target, options.scale, view.GetChart() ? view.GetChart()->TextShare() : 1.0f);
    PictureHideMarkers(target);
    return 1;
}

int16_t PictureFromChartCopy(ChartView& view, const std::string& target, const PrintOptionsRec& options) {
    if (!view.GetChart()) return 0;
    scene::BusyGuard busy;
    PrinterDrawing drawing(view, options);
    scene::Chart* copy = view.GetChart()->ApplyGalleryTemplate(kPrinterWindow);
    if (!copy) return 0;
    ApplyColorMode(*copy, options.colorMode);
    SetPlotAspect(*copy, options.aspect);
    copy->Draw();
    const int16_t built = MoveDrawingToTarget(target);
    delete copy;
    return built;
}

int16_t PictureFromSource(ChartView& view, const std::string& target, const PrintOptionsRec& options,
                          const char* sourceName, const CarouselOptionsRec* textStyle, int32_t* failure) {
    if (failure) *failure = -1;
    if (!sourceName || !*sourceName) return 0;
    scene::BusyGuard busy;
    PrinterDrawing drawing(view, options);
    std::string templateName;
    scene::Chart* chart =
        ChartCreateFromSource(kPrinterWindow, sourceName, &templateName, view.ColorTable(), 1);
    if (!chart) return 0;
    const std::string segment = PrinterChartPath();
    gfx::SetVisibilityOf(segment, "everything=off");
    SetPlotAspect(*chart, options.aspect);
    chart->ApplyStyleDefaults(StyleDefaultsFrom(*chart, textStyle));
    if (!templateName.empty()) {
        std::string scratch;
        if (scene::Chart* lender =
                ChartCreateFromSource(kPrinterWindow, templateName.c_str(), &scratch, view.ColorTable(), 0)) {
            chart->TakeOverAttributes(*lender, kTemplateMaskAll);
            delete lender;
        }
    }
    gfx::SetVisibilityOf(segment, "everything = on, markers = off");
    ApplyColorMode(*chart, options.colorMode);
    chart->Draw();
    // A chart that stopped with its error draws nothing worth a page.
    const int32_t error = ChartFailure(chart);
    if (failure) *failure = error;
    const int16_t built = error != 0 ? 0 : MoveDrawingToTarget(target);
    delete chart;
    return built;
}

int16_t MakePicture(ChartView& view, const std::string& target, const PrintOptionsRec& options) {
    if (!view.GetChart()) return 0;
    if (options.kind == 0) return PictureFromChartCopy(view, target, options);
    if (options.kind == 1) return PictureFromInclude(view, target, options);
    return 0;
}

int16_t PrintPending(ChartView& view, const char* documentName, int16_t copies, PrintOptionsRec* options) {
    view.LoadPendingKeepingDeferral();
    if (!view.GetChart()) return 0;
    PrintContext context{&view};
    PrintPageSeams seams;
    seams.context = &context;
    seams.buildPicture = &BuildPage;
    return ChartPrint(documentName, options, copies, 1, seams) > 0 ? 1 : 0;
}

int32_t ChartPrintList(ChartView& view, const char* documentName, PrintOptionsRec* options, int16_t copies,
                       const CarouselEntryList& entries, const CarouselOptionsRec& textStyle,
                       std::vector<UnbuiltChart>* unbuilt) {
    const int32_t count = entries.Count();
    if (count <= 0) return 0;
    const int16_t charts = static_cast<int16_t>(std::min<int32_t>(count, std::numeric_limits<int16_t>::max()));
    ListPrintContext context{&view, &entries, &textStyle, std::vector<int32_t>(static_cast<size_t>(charts), -1)};
    std::vector<int16_t> indices;
    PrintPageSeams seams;
    seams.context = &context;
    seams.buildPicture = &BuildListPage;
    seams.unbuilt = &indices;
    const int32_t pages = ChartPrint(documentName, options, copies, charts, seams);
    if (unbuilt)
        for (int16_t index : indices) unbuilt->push_back({index, context.failures[static_cast<size_t>(index)]});
    return pages;
}

}  // namespace host
