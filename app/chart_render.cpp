// Charts of host data sets drawn straight to a picture.
#include "chart_render.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "charts/category/category_slots.h"
#include "charts/category/legend_entries.h"
#include "charts/category/pass_driver.h"
#include "charts/category/population_table.h"
#include "charts/category/style_preservation.h"
#include "bar3d_render.h"
#include "charts/pie/pie_records.h"
#include "charts/scatter/hist_records.h"
#include "charts/scatter/scatter_records.h"
#include "charts/scatter/smatrix_builder.h"
#include "charts/threed/bar3d_engine.h"
#include "chart_source.h"
#include "data_sets.h"
#include "files/chart_template_save.h"
#include "hist_render.h"
#include "matrix_render.h"
#include "scatter_render.h"
#include "scatter3d_render.h"
#include "pie_render.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_loader.h"
#include "model/host_data_set_list.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "render/chart_fonts.h"
#include "render/chart_segment.h"
#include "render/data_pass.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "render/window_text_scale.h"
#include "scene/chart.h"
#include "util/settings.h"

namespace app {

namespace {

constexpr render::WindowId kRenderWindow = kRenderWindowId;
// Where the picture of a chart that is only saved would go: it is drawn, never written.
constexpr const char* kNoPicture = "/dev/null";
// A pixel is counted as 1/96 inch and a point as 1/72, so a picture of 1000x600 pixels measures
// 750x450 points.
constexpr double kPointsPerPixel = 72.0 / 96.0;
// The host's messages for a chart file that could not be created and one that could not be written.
constexpr int32_t kMessageNotCreated = 7178;
constexpr int32_t kMessageNotWritten = 7177;

struct KindType {
    int32_t kind, type;
};
// Several kinds may share a type: kinds 2 and 7 both give 6, and kinds 4, 17 and 18 all give 14.
// The table therefore cannot be read backwards to get a kind from a type.
constexpr KindType kKindTypes[] = {{1, 12}, {2, 6},   {3, 0},   {4, 14},  {5, 11},  {6, 23},  {7, 6},
                                   {8, 25}, {9, 26},  {10, 7},  {11, 9},  {12, 3},  {13, 1},  {14, 22},
                                   {15, 24}, {16, 20}, {17, 14}, {18, 14}, {19, 27}};

// What the window hooks answer for the one chart window of a rendering.
std::string g_driverPath;
// These values are globals because the window hooks are plain functions with no argument to carry
// them. DrawSourceUnder sets them for each drawing, so two drawings cannot run at the same time.
float g_aspectRatio = 0;

// Any window but the rendering one gets an empty path.
std::string DriverPath(render::WindowId window) { return window == kRenderWindow ? g_driverPath : std::string(); }
float AspectRatio() { return g_aspectRatio; }
float g_textScale = 1;
float TextScale(render::WindowId) { return g_textScale; }

// Only s is lowered, so tail must be given in lower case: "Chart.PNG" matches ".png", but a tail
// of ".PNG" would match nothing.
bool EndsWith(const std::string& s, const char* tail) {
    const size_t n = std::strlen(tail);
    // Without this test the unsigned subtraction below would wrap for a name shorter than the
    // tail.
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != tail[i]) return false;
    return true;
}

// The set-up of a category kind that is not built yet leaves its slot empty.
bool SetUpAvailable(int32_t type) {
    const charts::category::CategorySlots& slots = charts::category::GetCategorySlots();
    // Only the types listed here depend on a slot that may be empty. The default answers true for
    // every other number, category type or not, so Drawable asks IsCategoryType first.
    switch (type) {
        case 3: return slots.setUpType3 != nullptr;
        case 9: return slots.setUpType9 != nullptr;
        case 23: return slots.setUpBoxplot != nullptr;
        case 24:
        case 25: return slots.setUpType2425 != nullptr;
        default: return true;
    }
}

// Releases what the passes gave the chart's records that the context does not free itself, then
// the context.
void FreeChart(render::ChartContextRec* c) {
    // This takes no context and comes before the null test, so it also runs when the allocation
    // failed or the callback took the context over.
    ReleaseScatter3dChart();
    if (!c) return;
    // The arrays go first: ReleaseChartArrays reads the header and the type block, which belong to
    // the context freed next.
    ReleaseChartArrays(*c);
    render::ChartContextFree(c);
}

// The chart's picture output: a driver segment bound to the file.
class PictureOutput {
public:
    // The image driver takes its size in pixels, while the metafile and the printer take it in
    // points. An unknown kind binds nothing and leaves bound() false, so the caller must test
    // bound() before drawing.
    PictureOutput(const RenderRequest& r, PictureKind kind) : kind_(kind) {
        const double w = r.width * kPointsPerPixel, h = r.height * kPointsPerPixel;
        switch (kind) {
            case PictureKind::Png:
                path_ = "/driver/image/render";
                bound_ = gfx::BindImageDriver(path_, r.output, r.width, r.height);
                break;
            case PictureKind::Svg:
                path_ = "/driver/metafile/render";
                bound_ = gfx::BindMetafileDriver(path_, r.output, w, h);
                break;
            case PictureKind::Pdf:
                path_ = "/driver/printer/render";
                printer_ = gfx::OpenPrinterOutput(r.output, w, h);
                // A handle of 0 means that the printer output did not open, and the binding is
                // then not tried.
                bound_ = printer_ != 0 && gfx::BindPrinterDriver(path_, printer_);
                break;
            case PictureKind::Unknown: break;
        }
    }
    bool bound() const { return bound_; }
    const std::string& path() const { return path_; }
    // Draws every bound driver into its file.
    bool Write() {
        bool ok = gfx::UpdateDisplay();
        // The close stands before "&& ok" so that the printer output is closed even when the
        // update failed; the other way round, a failed update would skip it.
        if (kind_ == PictureKind::Pdf && printer_ != 0) ok = gfx::ClosePrinterOutput(printer_) && ok;
        // With the handle cleared, a second call cannot close the same output again.
        printer_ = 0;
        return ok;
    }

private:
    PictureKind kind_;
    std::string path_;
    bool bound_ = false;
    int32_t printer_ = 0;
};

// Builds the chart of the current data set and draws it into the open driver's chart segment;
// answers the chart's error code.
int32_t DrawCategoryChart(render::ChartContextRec& c, ChartSource& source, float textScale) {
    // A new chart of a data set takes the data set's settings from the template during its
    // compute pass; a chart file's records come after it.
    const int32_t type = source.chartType;
    // Two copies of the slots are taken: one is changed for this compute pass, the other keeps
    // what was installed so that it can be put back.
    charts::category::CategorySlots slots = charts::category::GetCategorySlots();
    const charts::category::CategorySlots before = slots;
    // The template settings are hooked in only for a host data set. A chart file brings its own
    // records, which ReadChartFileRecords applies further down.
    if (!source.fromFile()) slots.chartDataPass = [](render::ChartContextRec& context) { render::ChartDataPass(context); };
    charts::category::SetCategorySlots(slots);
    c.header->chartType = type;
    std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, c.options->colorTable);
    render::FontTableFindOrAddDefault(&c.options->fontTable);
    c.options->textSizeFactor = textScale;
    render::SegResetWindowView(kRenderWindow);
    render::SegSetChartCamera(kRenderWindow, g_aspectRatio);
    render::SegOpenChart(kRenderWindow);
    render::ColorMapWrite(g_driverPath + "/chart", c.options->colorTable);
    charts::category::PassCategoryCompute(c);
    // The slots are global, so they are put back as soon as the compute pass ends. Left in place,
    // the data pass would also run for later charts, including those opened from chart files.
    charts::category::SetCategorySlots(before);
    // The records must come between the two passes: after compute, so that its settings do not
    // replace them, and before the preparation, so that the drawing uses them.
    ReadChartFileRecords(source, c);
    charts::category::PassCategoryPrepareDraw(c);
    render::SegFinishChart(c);
    return c.header->errorCode;
}

// Saves the drawn chart with its data (the current matrix); 0, or 1 after the message's text.
int SaveChart(const std::string& name, const render::ChartContextRec& c, const std::string& command) {
    const int32_t result = files::ChartTemplateSave(name.c_str(), c);
    if (result == files::kSaveDone) return 0;
    // Any result other than done and not created is reported as a failed write.
    const int32_t message = result == files::kSaveNotCreated ? kMessageNotCreated : kMessageNotWritten;
    std::fprintf(stderr, "chartengine %s: %s\n", command.c_str(), toolkit::ResStringText(message).c_str());
    return 1;
}

// Whether the chart type of the source can be drawn; says why not unless `quiet`.
bool Drawable(const ChartSource& source, const RenderRequest& r, const std::string& command, bool quiet) {
    const int32_t type = source.chartType;
    // This test comes first, so a turn asked of a flat chart is refused even though the chart
    // itself could be drawn. A bar chart (type 6) with --turn ends here.
    if ((r.turn || r.rotating) && type != kScatter3dChartType && !IsBar3dType(type)) {
        if (!quiet)
            std::fprintf(stderr, "chartengine %s: --turn and --rotating need a 3-D chart (chart type 20 or 27), not a %s chart\n",
                         command.c_str(), ChartTypeName(type).c_str());
        return false;
    }
    // A category type needs its set-up slot filled as well; the other families are accepted by
    // their type alone.
    if (type == kScatterplotType || type == kHistogramType || type == kScatterMatrixType ||
        type == kScatter3dChartType || IsBar3dType(type) || IsPieType(type) || (IsCategoryType(type) && SetUpAvailable(type)))
        return true;
    // The data set's name is a temporary string, but it lives until the end of the whole fprintf
    // call, so its c_str() stays valid while the message is printed.
    if (!quiet)
        std::fprintf(stderr,
                     "chartengine %s: %s is a %s chart (chart type %d), which cannot be drawn yet; "
                     "only the category charts, the scatterplots, the matrix, the histogram, the pie and the 3-D bars can\n",
                     command.c_str(),
                     source.fromFile() ? "the chart file" : ("data set " + std::to_string(r.dataSet)).c_str(),
                     ChartTypeName(type).c_str(), type);
    return false;
}

// Draws the chart of the open source under the driver path, then calls `after` with the drawn
// chart (it may take the context over); the window hooks it finds are restored afterwards. 0 when
// drawn and `after` answered true, else 1 after saying why.
template <class After>
int DrawSourceUnder(const RenderRequest& r, const std::string& command, ChartSource& source,
                    const std::string& driverPath, After after) {
    // The globals are set before the hooks that read them are installed.
    g_driverPath = driverPath;
    // The casts come before the division: 1000x600 gives about 1.67, where integer division would
    // give 1. The height must not be 0.
    g_aspectRatio = static_cast<float>(r.width) / static_cast<float>(r.height);
    render::WindowHooks hooks;
    hooks.getDriverPath = DriverPath;
    hooks.getChartAspectRatio = AspectRatio;
    hooks.getScale = TextScale;
    // The hooks in place are read before they are replaced, so that the end of the function can
    // restore them.
    const render::WindowHooks found = render::GetWindowHooks();
    render::SetWindowHooks(hooks);
    render::ChartContextRec* context = render::ChartContextAlloc(0);
    int status = 0;
    scene::Chart* chart = nullptr;
    if (!context) {
        std::fprintf(stderr, "chartengine %s: no memory for the chart\n", command.c_str());
        status = 1;
    } else {
        const int32_t type = source.chartType;
        // The scale is kept in the global for the getScale hook and also passed to the drawing
        // calls that take it, so both see the same value.
        const float textScale = render::WindowTextScale(r.width, r.height, util::OptionChartAspectRatio());
        g_textScale = textScale;
        int32_t error = 0;
        if (type == kScatterplotType) {
            error = DrawScatterChart(*context, kRenderWindow, g_driverPath, g_aspectRatio, textScale, source);
        } else if (type == kScatterMatrixType) {
            error = DrawMatrixChart(*context, kRenderWindow, g_driverPath, g_aspectRatio, textScale, source);
        } else if (type == kHistogramType) {
            error = DrawHistogramChart(*context, kRenderWindow, g_driverPath, g_aspectRatio, textScale, source);
        } else if (type == kScatter3dChartType) {
            error = DrawScatter3dChart(*context, kRenderWindow, g_driverPath,
                                       {g_aspectRatio, textScale, r.turn, {r.turnBy[0], r.turnBy[1], r.turnBy[2]}, r.rotating});
        } else if (IsBar3dType(type)) {
            // The whole degrees of the request are widened to double here. The array is passed on
            // only when a turn was asked for; otherwise a null pointer leaves the default view.
            const double turn[3] = {static_cast<double>(r.turnBy[0]), static_cast<double>(r.turnBy[1]),
                                    static_cast<double>(r.turnBy[2])};
            error = DrawBar3dChart(*context, kRenderWindow, g_driverPath, source,
                                   {g_aspectRatio, r.turn ? turn : nullptr, r.rotating}, &chart);
        } else if (IsPieType(type)) {
            error = DrawPieChart(*context, kRenderWindow, g_driverPath, g_aspectRatio, source, &chart);
        } else {
            error = DrawCategoryChart(*context, source, textScale);
        }
        // An error makes the status 1 and keeps `after` from running. A notice is only printed:
        // the chart counts as drawn and the status stays 0.
        if (error != 0) {
            std::fprintf(stderr, "chartengine %s: the chart could not be drawn: chart error %d (message %d)\n",
                         command.c_str(), error, render::ChartErrorMessageId(error));
            status = 1;
        } else if (context->header->noticeCode != 0) {
            const int32_t message = render::ChartErrorMessageId(context->header->noticeCode);
            std::fprintf(stderr, "chartengine %s: note: chart notice %d (message %d) %s\n", command.c_str(),
                         context->header->noticeCode, message, toolkit::ResStringText(message).c_str());
        }
    }
    // The source is closed on every path, failed allocation included, and before `after` runs. The
    // callback must therefore work from the context alone, and callers must not close the source
    // again.
    CloseChartSource(source);
    // The context is passed by reference, so a callback that keeps it can set the pointer to null;
    // FreeChart then leaves the records to their new owner.
    if (status == 0 && !after(context)) status = 1;
    // The chart class's own parts are bound to the drawn records: it goes first.
    delete chart;
    FreeChart(context);
    // The hooks go back last, so releasing the chart still runs with the hooks it was drawn with.
    render::SetWindowHooks(found);
    return status;
}

}  // namespace

// Frees the arrays of the one chart family that the header's type names. The header must still
// hold the type the chart was drawn as, or the wrong member of the type block would be freed.
void ReleaseChartArrays(render::ChartContextRec& c) {
    // Comes before the test of the type block, so the pushed styles are discarded even for a
    // context without one.
    charts::category::PopStylesDiscard();
    if (!c.typeBlock) return;
    // The type falls back to -1 so that a context without a header is not read through a null
    // pointer.
    const int32_t type = c.header ? c.header->chartType : -1;
    if (IsPieType(type))
        charts::pie::PieFreeArrays(c.typeBlock->pie, 0, nullptr, 0, nullptr);
    else if (type == kScatterplotType)
        charts::scatter::ScatterFreeSubgroups(c.typeBlock->scatter);
    else if (type == kHistogramType)
        charts::scatter::HistFreeArrays(c.typeBlock->hist);
    else if (type == kScatterMatrixType)
        charts::scatter::SmatrixFree(c.typeBlock->smatrix);
    else if (IsBar3dType(type))
        charts::threed::Bar3dBlockFree(c.typeBlock->bar3d);
    else
        charts::category::PopTableFree(&c.typeBlock->category);
}

// Looks the kind up in kKindTypes: kind 16 gives 20, the 3-D bars.
int32_t ChartTypeOfKind(int32_t kind) {
    for (const KindType& k : kKindTypes)
        if (k.kind == kind) return k.type;
    // A kind outside the table is treated as a scatterplot.
    return 14;
}

std::string ChartTypeName(int32_t type) {
    switch (type) {
        case 0: return "line";
        case 1: return "area";
        case 3: return "paired-line";
        case 5: return "projected-line";
        case 6: return "bar";
        case 7: return "stacked-bar";
        case 9: return "range-bar";
        case 11: return "histogram";
        case 12: return "pie";
        case 14: return "scatterplot";
        case 20: return "3-D bar";
        case 22: return "scatterplot-matrix";
        case 23: return "boxplot";
        case 24:
        case 25: return "range";
        case 26: return "mixed";
        case 27: return "3-D scatterplot";
        // A type without a name still gives usable text for a message: 8 becomes "chart type 8".
        default: return "chart type " + std::to_string(type);
    }
}

bool IsCategoryType(int32_t type) {
    // The list must agree with the types DrawCategoryChart can handle, since DrawSourceUnder sends
    // there whatever no other branch takes.
    for (int32_t t : {0, 1, 3, 5, 6, 7, 9, 23, 24, 25, 26})
        if (t == type) return true;
    return false;
}

// Goes by the ending of the name alone, in either case; the file is not opened. "out.PNG" is Png,
// and "out.jpg" is Unknown.
PictureKind PictureKindOf(const std::string& output) {
    if (EndsWith(output, ".png")) return PictureKind::Png;
    if (EndsWith(output, ".svg")) return PictureKind::Svg;
    if (EndsWith(output, ".pdf")) return PictureKind::Pdf;
    return PictureKind::Unknown;
}

int RenderDataSet(const RenderRequest& r, const std::string& command) {
    // NotDrawable and Failed both become 1 here; a caller that must tell them apart uses
    // RenderDataSetTo.
    return RenderDataSetTo(r, command, false) == RenderOutcome::Written ? 0 : 1;
}

RenderOutcome RenderDataSetTo(const RenderRequest& r, const std::string& command, bool quiet) {
    // Saving wins over the picture: with saveTo set, the ending of r.output is not looked at, and
    // a Png driver is used just to have something to draw into.
    const bool saving = !r.saveTo.empty();
    const PictureKind kind = saving ? PictureKind::Png : PictureKindOf(r.output);
    if (kind == PictureKind::Unknown) {
        std::fprintf(stderr, "chartengine %s: '%s' is not a .png, .svg or .pdf file\n", command.c_str(),
                     r.output.c_str());
        return RenderOutcome::Failed;
    }
    // Declared before the source, so it outlives it: locals are destroyed in reverse order.
    HostDataSession session;
    ChartSource source;
    if (!OpenChartSource(r.file, r.dataSet, command, &source)) return RenderOutcome::Failed;
    if (!Drawable(source, r, command, quiet)) {
        // Each early return from here on closes the source itself. Once DrawSourceUnder is called,
        // that function does it.
        CloseChartSource(source);
        return RenderOutcome::NotDrawable;
    }
    // The reset must come before PictureOutput binds its driver, as a later one would act on the
    // driver just bound.
    gfx::ResetSystem();
    // Only this copy gets the replaced output name. The messages and the callback go on using r,
    // so they name the file that was asked for.
    RenderRequest target = r;
    if (saving) target.output = kNoPicture;
    PictureOutput output(target, kind);
    if (!output.bound()) {
        CloseChartSource(source);
        std::fprintf(stderr, "chartengine %s: cannot draw into '%s' (%s)\n", command.c_str(), r.output.c_str(),
                     gfx::LastError().c_str());
        return RenderOutcome::Failed;
    }
    // The picture is written inside the callback because the chart and its context are freed
    // before DrawSourceUnder returns. When saving, the callback ends with SaveChart and neither
    // afterDraw nor the writing runs. Otherwise afterDraw comes first and its false stops the
    // writing; with writePicture off, a drawn chart counts as success without a file.
    const int status = DrawSourceUnder(r, command, source, output.path(), [&](render::ChartContextRec*& context) {
        if (saving) return SaveChart(r.saveTo, *context, command) == 0;
        if (r.afterDraw && !r.afterDraw(context)) return false;
        if (!r.writePicture || output.Write()) return true;
        std::fprintf(stderr, "chartengine %s: '%s' could not be written (%s)\n", command.c_str(), r.output.c_str(),
                     gfx::LastError().c_str());
        return false;
    });
    // Runs after a failed drawing too, so the driver does not stay bound for the next rendering.
    gfx::ResetSystem();
    return status == 0 ? RenderOutcome::Written : RenderOutcome::Failed;
}

// Opens the source only to test its type and draws nothing. It is never quiet, so a refusal has
// already been explained on stderr when false comes back.
bool DataSetDrawable(const RenderRequest& r, const std::string& command) {
    HostDataSession session;
    ChartSource source;
    if (!OpenChartSource(r.file, r.dataSet, command, &source)) return false;
    const bool drawable = Drawable(source, r, command, false);
    CloseChartSource(source);
    return drawable;
}

// Draws under a driver that the caller has bound, so nothing is reset or written here. Answers 0
// when drawn and 1 for a source that did not open, a type that cannot be drawn or a chart error.
int32_t DrawDataSetUnder(const RenderRequest& r, const std::string& command, const std::string& driverPath) {
    HostDataSession session;
    ChartSource source;
    if (!OpenChartSource(r.file, r.dataSet, command, &source)) return 1;
    if (!Drawable(source, r, command, false)) {
        CloseChartSource(source);
        return 1;
    }
    // A chart segment left under this path by an earlier drawing is removed first, so the new
    // chart does not share it. This waits until the source is known to be drawable: a refused
    // request leaves the old chart standing.
    if (gfx::SegmentExists(driverPath + "/chart")) gfx::DeleteSegment(driverPath + "/chart");
    // The callback leaves the context alone, so DrawSourceUnder frees it before returning.
    return DrawSourceUnder(r, command, source, driverPath, [](render::ChartContextRec*&) { return true; });
}

}  // namespace app
