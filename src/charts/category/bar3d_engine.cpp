// The phases of the 3-D bar engine and their steps.
#include "charts/category/bar3d_engine.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/category/category_labels_internal.h"
#include "charts/category/bar3d_geometry_internal.h"
#include "charts/plot3d/plot3d_axis_draw.h"
#include "charts/plot3d/plot3d_axis_scale.h"
#include "charts/plot3d/plot3d_box.h"
#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "render/axis_scaling.h"
#include "render/category_axis_draw.h"
#include "render/scale_axis_draw.h"
#include "render/chart_errors.h"
#include "render/component_passes.h"
#include "render/plot_layout.h"
#include "render/style_cycles.h"
#include "util/block_limit.h"
#include "util/font_table.h"
#include "util/memory.h"

namespace charts::category {

namespace {

using render::Bar3dFaceGroupRec;
using render::Bar3dTypeBlockRec;
using render::CategoryAxisRec;
using render::ChartContextRec;
using render::kStateDrawn;
using render::kStateRecompute;
using render::kStateToDraw;
using render::ScaleAxisRec;

// Computes, lays out and draws the 3-D bars in passes. A public entry loads the chart into the
// shared current context with a working copy of its type block, runs its passes through
// Plot3dBarPhase and saves both back. Compute sets up styles, value range and labels; prepare
// renews the label texts; draw builds the bar bodies and paints; release deletes the drawn
// segments. The steps report through one shared status that stops later work, and state words tell
// the draw what has to be rebuilt.
constexpr int32_t kLabelWidth = 20;
constexpr int32_t kTitleWidth = 72;
// The engine's cell walks stop only on this answer; a missing value is recognised by comparing it
// with the system missing value.
constexpr int32_t kReadFailed = 5;
constexpr int32_t kLogScale = 2;
// Plot margins of the 3-D bars in layout units: left, right, bottom, top, 3-D bottom and top.
constexpr double kMargins[6] = {350, 350, 750, 2200, 350, 350};
constexpr float kLeftEdgeShift = 500;
constexpr int32_t kLayoutFromTexts = 1;

// The status belongs to the 3-D plot builder, so a failure inside its steps is seen here too.
int32_t& Status() { return plot3d::Plot3dBuilderStatus(); }
ChartContextRec& Current() { return render::CurrentChartContext(); }
// Needs a loaded chart: outside WithChart the current context has no type block to refer to.
Bar3dTypeBlockRec& Block() { return *Bar3dBlock(); }
bool Keep() { return Current().header->keepAttributes != 0; }

Bar3dFaceGroupRec& GroupOf(int32_t g) {
    Bar3dTypeBlockRec& b = Block();
    return g == kFaceGroupBottomTop ? b.bottomTop : g == kFaceGroupFrontBack ? b.frontBack : b.sides;
}

void Raise(std::initializer_list<int32_t*> states) {
    for (int32_t* s : states) *s = kStateToDraw;
}

// Releases the title buffer and makes it anew: 72 blanks and a NUL, the title copied in.
void SetTitle(CategoryAxisRec& axis, char* title) {
    util::MemFree(axis.ttltext);
    axis.ttltext = static_cast<char*>(util::MemAlloc(kTitleWidth + 1));
    axis.ttllen = 0;
    if (axis.ttltext) {
        std::memset(axis.ttltext, ' ', kTitleWidth);
        axis.ttltext[kTitleWidth] = '\0';
        const size_t n = title ? strnlen(title, kTitleWidth) : 0;
        if (title) std::memcpy(axis.ttltext, title, n);
        axis.ttllen = static_cast<int32_t>(n);
    }
    util::MemFree(title);
}

void FreeNameItems(CategoryAxisRec& axis) {
    if (axis.labfull) {
        for (int32_t i = 0; i < axis.labfullcount; ++i) util::MemFree(axis.labfull[i]);
        util::MemFree(axis.labfull);
    }
    // Pointer and count are reset together, so a set-up that fails afterwards leaves an axis
    // without full names rather than a count over freed memory.
    axis.labfull = nullptr;
    axis.labfullcount = 0;
}

// A label block of n items in `bytes` bytes, blank-filled and terminated; false when refused.
bool NewLabels(CategoryAxisRec& axis, int32_t n, int64_t bytes) {
    // The old block goes first, so after a refusal the axis has no label text at all.
    util::MemFree(axis.labtext);
    axis.labtext = nullptr;
    if (n < 0 || bytes > util::kBlockLimit) return false;
    // At least one byte is taken, which gives the terminator a place even when there are no
    // labels.
    axis.labtext = static_cast<char*>(util::MemAlloc(static_cast<size_t>(std::max<int64_t>(bytes, 1))));
    if (!axis.labtext) return false;
    std::memset(axis.labtext, ' ', static_cast<size_t>(std::max<int64_t>(bytes, 1)));
    axis.labtext[std::max<int64_t>(bytes, 1) - 1] = '\0';
    return true;
}

// The label count n and a new block of `bytes` bytes; a count of -1 (reported) or a block that
// cannot be had sets the status 10.
bool CountedLabels(CategoryAxisRec& axis, int32_t n, int64_t bytes) {
    if (n == -1) render::ChartReportError(kBar3dCountError, 0, 2);
    if (n == -1 || !NewLabels(axis, n, bytes)) {
        Status() = kBar3dDataUnreadable;
        return false;
    }
    axis.labcount = n;
    return true;
}

// Copies a name into item i: longer than 20 characters it is cut to 19.
void PutLabel(char* block, int32_t i, const char* name) {
    size_t n = std::strlen(name);
    if (n > kLabelWidth) n = kLabelWidth - 1;
    // Neither padding nor a terminator is written, since the block is already filled with blanks.
    // Items lie 20 bytes apart, so item 3 takes bytes 60 to 79.
    std::memcpy(block + kLabelWidth * i, name, n);
}

// Fills the labels of a floor axis from the walk: false (status 10) when a name is missing.
template <class Next, class Name>
bool FillLabels(CategoryAxisRec& axis, int32_t n, Next next, Name name) {
    int32_t i = 0;
    // The caller resets the cursor first. The limit n keeps a walk that yields more ids than were
    // counted from writing past the block.
    for (int32_t id = next(); id != -1 && i < n; id = next(), ++i) {
        char* text = name(id);
        if (!text) {
            Status() = kBar3dDataUnreadable;
            return false;
        }
        PutLabel(axis.labtext, i, text);
        util::MemFree(text);
    }
    return true;
}

void ComputePhase(ChartContextRec& c, CategoryAxisRec& series, CategoryAxisRec& category, ScaleAxisRec& value) {
    const bool keep = Keep();
    if (!keep) {
        // The axis positions are set before the general compute pass, which works with them, and
        // again after it, so they hold whatever that pass leaves there.
        value.axpos3d = 2, series.axpos = 1, category.axpos = 3;
        render::PassCompute(c);
        value.axpos3d = 2, series.axpos = 1, category.axpos = 3;
        value.qaxline = 1, value.qgrid = 1, value.qaxline2 = 1;
    }
    Bar3dTypeBlockRec& b = Block();
    // Series run along the width and categories along the depth. These two counts also bound the
    // later walks over the cells.
    b.widthCount = model::DmSeriesCount();
    b.depthCount = model::DmCategoryCount();
    if (b.widthCount == -1 || b.depthCount == -1) {
        render::ChartReportError(kBar3dCountError, 0, 2);
        Status() = kBar3dDataUnreadable;
        return;
    }
    Plot3dBarSetup();
    if (Status() != 0) return;
    Plot3dBarValueRange();
    if (Status() != 0) return;
    // With attributes kept, titles and full names stay. Raising the content state makes the
    // prepare pass renew the label texts for the new counts.
    if (keep) {
        series.labcontent = kStateToDraw, category.labcontent = kStateToDraw;
        series.labcount = b.widthCount, category.labcount = b.depthCount;
    } else {
        Plot3dBarSeriesAxisSetup(series);
        if (Status() != 0) return;
        Plot3dBarCategoryAxisSetup(category);
        if (Status() != 0) return;
    }
    // Comes last because the labels are built from the scale that Plot3dBarValueRange has just
    // set.
    Plot3dBarValueLabels(value);
}

// How much wider than high the box's square floor is for a plot area of the given aspect
// (width over height, at least 1): at the bars' first view a box of height 1 and floor k shows
// about 1.41 k wide and 0.97 + 0.36 k high, and the floor grows until that fills the area's
// aspect, less the room of the texts beside the box, up to a floor of kMostFloorStretch.
double FloorStretch(double aspect) {
    constexpr double kWide = 1.41, kPost = 0.97, kRise = 0.36, kTextShare = 0.8, kMostFloorStretch = 2.4;
    const double target = aspect * kTextShare;
    // The divisor below reaches zero at a target of about 3.92 and is negative beyond it, which
    // would clamp a very wide plot to 1 instead of the maximum.
    if (target >= kWide / kRise) return kMostFloorStretch;
    // Solves 1.41 k / (0.97 + 0.36 k) = target for k. Aspect 2 gives target 1.6 and k = 1.552 /
    // 0.834, about 1.86; aspect 1 gives about 0.69, raised to 1; aspect 2.5 gives about 2.81, cut
    // to 2.4.
    return std::clamp(kPost * target / (kWide - kRise * target), 1.0, kMostFloorStretch);
}

// The bars' box: as high as the plot's area (no higher than it is wide), its floor square and
// as wide as the box's turned view needs to take the area's width, so that a wide plot gives
// the floor's labels room rather than empty margins.
void LayOutBarBox(render::PlotLayoutRec& l) {
    const float w = l.plotX1 - l.plotX0, h = l.plotY1 - l.plotY0;
    if (h > w) l.plotY0 += (h - w) / 2, l.plotY1 -= (h - w) / 2;
    // After the height is cut, `side` is the smaller measure, so w / side is at least 1 as
    // FloorStretch expects. For an area of 4000 by 2000 the floor becomes about 3722 wide, and
    // each side moves in by about 139.
    const float side = std::min(w, h);
    const float floor = std::min(w, static_cast<float>(side * FloorStretch(w / side)));
    l.plotX0 += (w - floor) / 2, l.plotX1 -= (w - floor) / 2;
    l.plot3dLow = 0, l.plot3dHigh = floor;
}

void PreparePhase(CategoryAxisRec& series, CategoryAxisRec& category, ScaleAxisRec& value) {
    Plot3dBarSeriesLabels(series);
    if (Status() != 0) return;
    charts::category::PopBuildCategoryLabels(category);
    if (Status() != 0) return;
    plot3d::Plot3dAxisRefresh(value, &Status());
}

void DrawPhase(ChartContextRec& c, CategoryAxisRec& series, CategoryAxisRec& category, ScaleAxisRec& value) {
    Plot3dBarHasValues();
    render::LayoutChart(kMargins[0], kMargins[1], kMargins[2], kMargins[3], kMargins[4], kMargins[5], c,
                        kLayoutFromTexts);
    render::PlotLayoutRec& l = *c.layout;
    // A plot starting right at the window's left edge is moved in first, so that the box is then
    // centred in the width that remains.
    if (l.plotX0 == l.winX0) l.plotX0 += kLeftEdgeShift;
    LayOutBarBox(l);
    // Has to run before the state tests below, because it passes a raised state on to everything
    // that depends on it.
    Plot3dBarResolveStates();
    Bar3dTypeBlockRec& b = Block();
    if (b.extentsState == kStateToDraw) {
        float x0, x1, y0, y1, z0, z1, e;
        Plot3dBarExtents(&x0, &x1, &y0, &y1, &z0, &z1, &e);
        render::LayoutSetFrameRectGlobal(&x0, &x1, &y0, &y1);
        l.data3dLow = z0, l.data3dHigh = z1;
    }
    // The three face groups are built from the same quads, so one raised group rebuilds them all.
    // Resolving the states has also raised the extents in that case, so the bars are not built on
    // old ones.
    if (b.frontBack.state == kStateToDraw || b.sides.state == kStateToDraw || b.bottomTop.state == kStateToDraw) {
        b.frontBack.state = b.sides.state = b.bottomTop.state = kStateDrawn;
        int32_t cells = 0, baseCells = 0;
        float* quads = nullptr;
        float* base = nullptr;
        double bottom = 0;
        Plot3dBarCellQuads(&cells, &quads, l.dataY1);
        if (Status() == 0) Plot3dBarBaseQuads(cells, quads, &baseCells, &base, &bottom);
        // The joined list holds two quads for each cell, its own and its base, so 12 cells give
        // 24. Once it exists the two source lists can go; they are freed after a failure as well.
        float* joined = Status() == 0 ? Plot3dBarJoinQuads(cells, quads, base) : nullptr;
        util::MemFree(quads);
        util::MemFree(base);
        if (joined) Plot3dBarBuildBodies(b, 2 * cells, joined);
        util::MemFree(joined);
        b.cellCount = cells;
        if (Status() != 0) return;
    }
    b.setupState = b.dataState = b.chartState = b.extentsState = kStateDrawn;
    Plot3dBarGridStates(series);
    Plot3dBarGridStates(category);
    plot3d::Plot3dAxisResolveStates(value, *c.header);
    // Noted before the draw pass, which may change the axis line state; the box edges themselves
    // are drawn after that pass.
    const bool boxEdges = value.axlstate == kStateToDraw || value.axlstate == kStateRecompute;
    // An error already in the status is not overwritten by the one from the draw pass.
    if (render::PassDraw(c) != 0 && Status() == 0) Status() = c.header->errorCode;
    if (Status() != 0) return;
    if (boxEdges) Plot3dBarBoxEdges(value, series, category, l);
}

}  // namespace

Bar3dTypeBlockRec* Bar3dBlock() {
    ChartContextRec& c = Current();
    return c.typeBlock ? &c.typeBlock->bar3d : nullptr;
}

// The block is reset to its initial values after the arrays are freed, so no old pointer or count
// remains and a second call finds nothing to free.
void Bar3dBlockFree(Bar3dTypeBlockRec& b) {
    for (Bar3dFaceGroupRec* g : {&b.frontBack, &b.sides, &b.bottomTop}) {
        util::MemFree(g->styles);
        util::MemFree(g->keys);
    }
    util::MemFree(b.barsPerCategory);
    b = Bar3dTypeBlockRec{};
}

// Frees what the records own, not the records themselves, and passes over any record that is
// absent.
void Bar3dChartArraysFree(ChartContextRec& c) {
    if (c.typeBlock) Bar3dBlockFree(c.typeBlock->bar3d);
    for (CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9})
        if (a) render::CategoryAxisRecFree(*a);
    if (c.scaleAxis) render::ScaleAxisRecFree(*c.scaleAxis);
    if (c.options) util::FontTableFree(&c.options->fontTable);
}

int32_t Plot3dBarPhase(ChartContextRec& c, CategoryAxisRec& series, CategoryAxisRec& category, ScaleAxisRec& value) {
    render::ChartHeaderRec& h = *c.header;
    for (;;) {
        const int32_t pass = h.passCode;
        // After a failure compute, prepare and draw are refused, but release still runs, so drawn
        // segments can be deleted.
        if ((pass == render::kPassCompute || pass == render::kPassPrepare || pass == render::kPassDraw) && Status() != 0)
            return Status();
        switch (pass) {
            case render::kPassCompute: ComputePhase(c, series, category, value); break;
            case render::kPassPrepare: PreparePhase(series, category, value); break;
            case render::kPassDraw: DrawPhase(c, series, category, value); break;
            case render::kPassRelease: Plot3dBarDeleteKeys(); break;
            case render::kPassNone: return Status();
            default: render::ChartReportError(kBar3dPassError, 0, 2); return Status();
        }
        // Clearing the code ends the loop: the next turn finds no pass and returns the status.
        h.passCode = render::kPassNone;
    }
}

namespace {

// Loads the chart with a working copy of its type block, runs the passes, saves both back.
template <class Body>
void WithChart(ChartContextRec& chart, Body body) {
    // A chart without a header or type block is left alone without any error.
    if (!chart.header || !chart.typeBlock) return;
    render::ChartContextLoad(chart);
    ChartContextRec& c = Current();
    render::ChartTypeBlockRec work = *chart.typeBlock;
    c.typeBlock = &work;
    body(c);
    render::ChartContextSave(chart);
    *chart.typeBlock = work;
    // `work` ends with this function, so the shared context must not go on pointing at it.
    c.typeBlock = nullptr;
}

void RunPass(ChartContextRec& c, int32_t pass) {
    // Each pass starts with a clean status. A failure is copied to the header's error code, which
    // outlasts the pass and is what the entries test before they start the next one.
    Status() = 0;
    c.header->passCode = pass;
    Plot3dBarPhase(c, *c.categoryAxis8, *c.categoryAxis9, *c.scaleAxis);
    if (Status() != 0) c.header->errorCode = Status();
}

void ComputeLoaded(ChartContextRec& c) {
    if (c.header->rebuildFlag != 0) c.header->rebuildFlag = 0;
    c.options->optionsTag = 16;
    RunPass(c, render::kPassCompute);
}

}  // namespace

void Plot3dBarCompute(ChartContextRec& chart) { WithChart(chart, ComputeLoaded); }

void Plot3dBarDraw(ChartContextRec& chart) {
    WithChart(chart, [](ChartContextRec& c) {
        if (c.header->errorCode == 0) RunPass(c, render::kPassPrepare);
        if (c.header->errorCode == 0) RunPass(c, render::kPassDraw);
    });
}

void Plot3dBarRecompute(ChartContextRec& chart) {
    WithChart(chart, [](ChartContextRec& c) {
        // Release comes before compute because the set-up frees the key arrays; after that the old
        // segments could no longer be found and deleted.
        RunPass(c, render::kPassRelease);
        if (c.header->errorCode == 0) ComputeLoaded(c);
    });
}

void Plot3dBarSetup() {
    Bar3dTypeBlockRec& b = Block();
    std::fill(std::begin(b.spacing), std::end(b.spacing), 0.0f);
    // The origin is reset only when attributes are not kept, whereas the spacing and the gap take
    // their defaults at every set-up.
    if (!Keep()) b.origin = 0, b.originFlag = 0;
    b.gapFraction = kBar3dDefaultGap;
    for (int32_t g : {kFaceGroupFrontBack, kFaceGroupSides, kFaceGroupBottomTop})
        if (Status() == 0) Plot3dBarFaceStyles(g);
    if (Status() == 0) {
        b.clearedWord = 0;
        Plot3dBarLabelStyleDefaults();
        b.clearedWords[0] = b.clearedWords[1] = 0;
        Raise({&b.setupState, &b.dataState, &b.frontBack.state, &b.sides.state, &b.bottomTop.state, &b.barsState,
               &b.chartState, &b.extentsState});
    }
    // The key arrays have one entry for each variable of the matrix, selected or not. Each starts
    // at 0, which stands for no segment.
    const int32_t n = model::DmVariableCountChecked();
    for (Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides}) {
        util::MemFree(g->keys);
        g->keys = nullptr;
        g->keyCount = 0;
        // A count of 0 still allocates one entry, so a null pointer always means failure. The
        // group is then left with no keys and a key count of 0.
        if (n < 0 || !util::FitsInBlock(n, 4) ||
            !(g->keys = static_cast<int32_t*>(util::MemAlloc(static_cast<size_t>(std::max(n, 1)) * 4)))) {
            Status() = kBar3dNoMemory;
            return;
        }
        std::fill(g->keys, g->keys + n, 0);
        g->keyCount = n;
    }
}

void Plot3dBarFaceStyles(int32_t group) {
    const int32_t n = model::DmVariableCountChecked();
    if (n == -1) {
        Status() = kBar3dDataUnreadable;
        return;
    }
    // The count is checked even when the styles are kept, so unreadable data is still reported.
    if (Keep()) return;
    render::StyleItemRec* items = nullptr;
    if (n < 0 || !util::FitsInBlock(n, sizeof(render::StyleItemRec)) ||
        !(items = static_cast<render::StyleItemRec*>(
              util::MemAlloc(static_cast<size_t>(std::max(n, 1)) * sizeof(render::StyleItemRec))))) {
        Status() = kBar3dNoMemory;
        return;
    }
    render::AssignFillStyles(n, items);
    Bar3dFaceGroupRec& g = GroupOf(group);
    // The old styles are freed only once the new list is complete; a failed allocation leaves them
    // in place.
    util::MemFree(g.styles);
    g.styles = items;
    g.styleCount = n;
}

void Plot3dBarLabelStyleDefaults() {
    render::TextStyleRec& t = Block().textStyle;
    // The weight is read first and put back as the fifth value; the rest of the style takes fixed
    // defaults.
    const int32_t fifth = t.item.weight;
    t = render::MakeTextStyle({1, 0, 1, 1, fifth, 0, 0, 1, 0, 8, 100, 1, -1, 175, 0});
}

void Plot3dBarValueRange() {
    ChartContextRec& c = Current();
    ScaleAxisRec& a = *c.scaleAxis;
    const Bar3dTypeBlockRec& b = Block();
    // The bounds start crossed, so lo > hi after the walk means that no cell held a value.
    double lo = 1e38, hi = -1e38, missing = 0;
    model::DmGetSystemMissing(&missing);
    model::DmResetCategoryCursor();
    int32_t j = 0;
    for (int32_t cat = model::DmNextCategory(); cat != -1 && j < b.depthCount; cat = model::DmNextCategory(), ++j) {
        model::DmResetSeriesCursor();
        int32_t k = 0;
        for (int32_t var = model::DmNextSeries(); var != -1 && k < b.widthCount; var = model::DmNextSeries(), ++k) {
            double v = 0;
            if (model::DmGetValue(cat, var, &v) == kReadFailed) {
                render::ChartReportError(kBar3dDataUnreadable, 0, 2);
                Status() = kBar3dDataUnreadable;
                return;
            }
            if (v == missing) continue;
            lo = std::min(lo, v), hi = std::max(hi, v);
        }
    }
    // The data range is stored before any widening, so it gives the true smallest and largest
    // value.
    a.datamin = static_cast<float>(lo), a.datamax = static_cast<float>(hi);
    if (lo > hi) {
        // A table without a value takes the scale 0 to 1 (min + 1 would still be 1e38 in float).
        render::ScaleNiceRange(0, 1, &a.smin, &a.smax, &a.sinc, &a.labfmt1);
    } else {
        // Equal values would give a range of no height: if every cell is 7, the range becomes 7 to
        // 8 before it is padded.
        if (!(hi > lo)) hi = lo + 1;
        render::ScalePadRange(c.header->chartType, &lo, &hi);
        render::ScaleNiceRange(lo, hi, &a.smin, &a.smax, &a.sinc, &a.labfmt1);
    }
    a.sminor = a.sinc;
    a.rangestate = kStateToDraw;
}

void Plot3dBarValueLabels(ScaleAxisRec& value) {
    render::ChartHeaderRec& h = *Current().header;
    const int32_t before = h.errorCode;
    // The header's earlier error is set aside so that one raised by the label build can be told
    // apart. That one goes to the status, and the earlier code is put back.
    h.errorCode = 0;
    plot3d::Plot3dAxisBuildLabels(value, h);
    if (h.errorCode != 0) Status() = h.errorCode;
    h.errorCode = before;
}

void Plot3dBarSeriesNames(char*** items, int32_t count) {
    *items = nullptr;
    if (count <= 0) return;
    if (!util::FitsInBlock(count, 4) || !(*items = static_cast<char**>(util::MemAlloc(sizeof(char*) * count)))) {
        Status() = kBar3dNoMemory;
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        char* name = model::DmGetVariableNameConverted(i);
        if (!name) {
            // A variable without a name gets an empty string. If even that cannot be allocated the
            // entry stays null, which Plot3dBarSeriesLabels tests for.
            name = static_cast<char*>(util::MemAlloc(1));
            if (name) name[0] = '\0';
        }
        (*items)[i] = name;
    }
}

void Plot3dBarSeriesAxisSetup(CategoryAxisRec& axis) {
    SetTitle(axis, model::DmGetRowTitle());
    FreeNameItems(axis);
    // The full names cover every variable and are indexed by its id, while the label texts below
    // cover only the selected series.
    const int32_t count = model::DmVariableCountChecked();
    Plot3dBarSeriesNames(&axis.labfull, count);
    if (Status() != 0) return;
    axis.labfullcount = axis.labfull ? count : 0;
    const int32_t n = model::DmSeriesCount();
    // The block has 21 bytes for each name though items lie 20 apart, so its terminator falls
    // behind the last item: with 3 series the items fill bytes 0 to 59 and the NUL is at byte 62.
    if (!CountedLabels(axis, n, 21 * int64_t(n))) return;
    model::DmResetSeriesCursor();
    FillLabels(axis, n, model::DmNextSeries, model::DmGetVariableNameConverted);
}

void Plot3dBarCategoryAxisSetup(CategoryAxisRec& axis) {
    SetTitle(axis, model::DmGetColumnTitle());
    FreeNameItems(axis);
    // A negative count is treated as no cases; the axis then simply has no full labels.
    const int32_t cases = std::max(model::DmCaseCountB(), 0);
    if (cases > 0) {
        if (charts::category::PopBuildCaseLabels(&axis.labfull, cases) != 0) {
            Status() = kBar3dNoMemory;
            return;
        }
        axis.labfullcount = cases;
    }
    const int32_t n = model::DmCategoryCount();
    // Each label takes 20 characters; the block keeps one byte for the terminator after the last.
    if (!CountedLabels(axis, n, kLabelWidth * int64_t(n) + 1)) return;
    model::DmResetCategoryCursor();
    FillLabels(axis, n, model::DmNextCategory, model::DmGetValueLabelConverted);
}

void Plot3dBarSeriesLabels(CategoryAxisRec& axis) {
    const int32_t n = model::DmVariableCountChecked();
    if (n <= 0) return;
    // A raised content state is copied to the display state, so changed contents also cause a
    // redraw.
    if (axis.labcontent != kStateDrawn) axis.labstate = axis.labcontent;
    if (axis.tickcontent != kStateDrawn) axis.tickstate = axis.tickcontent;
    if (axis.labstate == kStateRecompute || axis.labstate == kStateToDraw) {
        if (axis.labcount != n || !axis.labtext) {
            if (!NewLabels(axis, n, kLabelWidth * int64_t(n) + 1)) return;
            axis.labcount = n;
        }
        // With a step of 3 and 7 series, items 0, 3 and 6 get names and the others stay blank. The
        // skipped series still advance the cursor, so each name keeps its own place.
        const int32_t step = std::max(axis.labevery, 1);
        int32_t i = 0;
        model::DmResetSeriesCursor();
        for (int32_t v = model::DmNextSeries(); v != -1 && i < axis.labcount; v = model::DmNextSeries()) {
            char* item = axis.labtext + kLabelWidth * i;
            std::memset(item, ' ', kLabelWidth);
            if (axis.labfull && v >= 0 && v < axis.labfullcount && axis.labfull[v]) {
                const char* name = axis.labfull[v];
                // A name of more than 20 characters keeps 20 here, while PutLabel cuts it to 19.
                std::memcpy(item, name, strnlen(name, kLabelWidth));
            }
            ++i;
            for (int32_t k = 1; k < step && i < axis.labcount; ++k) {
                if (model::DmNextSeries() == -1) break;
                std::memset(axis.labtext + kLabelWidth * i, ' ', kLabelWidth);
                ++i;
            }
        }
        axis.labstate = kStateToDraw;
    }
    // The recomputing is done at this point, so the states that asked for it now only ask to be
    // drawn.
    for (int32_t* s : {&axis.ttlstate, &axis.axlstate, &axis.labstate, &axis.refstate, &axis.gridstate,
                       &axis.tickstate, &axis.labcontent, &axis.tickcontent})
        if (*s == kStateRecompute) *s = kStateToDraw;
}

void Plot3dBarResolveStates() {
    Bar3dTypeBlockRec& b = Block();
    const render::ChartHeaderRec& h = *Current().header;
    int32_t* faces[] = {&b.frontBack.state, &b.sides.state, &b.bottomTop.state, &b.barsState};
    auto raiseFaces = [&] {
        for (int32_t* s : faces) *s = kStateToDraw;
    };
    // The tests run from the widest state to the narrowest, so each sees what the earlier ones
    // raised. A changed gap, for example, raises only the data state, which here spreads to all
    // the faces and the extents.
    if (h.chartState == kStateToDraw) b.extentsState = kStateToDraw;
    if (b.chartState == kStateToDraw) b.setupState = kStateToDraw, raiseFaces(), b.extentsState = kStateToDraw;
    if (b.setupState == kStateToDraw) raiseFaces(), b.extentsState = kStateToDraw;
    if (b.dataState == kStateToDraw) raiseFaces(), b.extentsState = kStateToDraw;
    if (b.extentsState == kStateToDraw) raiseFaces();
    // A face raised alone raises the extents only now, after their own test, so the states of the
    // other faces stay as they were.
    if (b.frontBack.state == kStateToDraw || b.sides.state == kStateToDraw || b.bottomTop.state == kStateToDraw)
        b.extentsState = kStateToDraw;
}

void Plot3dBarGridStates(CategoryAxisRec& axis) {
    ChartContextRec& c = Current();
    // Redrawn value axis lines take the floor grids with them. A raised grid on the series axis
    // also raises that of the category axis.
    if (c.scaleAxis->axlstate == kStateToDraw) axis.gridstate = kStateToDraw;
    if (axis.gridstate == kStateToDraw && c.categoryAxis9) c.categoryAxis9->gridstate = kStateToDraw;
}

int32_t Plot3dBarHasValues() {
    const Bar3dTypeBlockRec& b = Block();
    const float minimum = Current().scaleAxis->smin;
    double missing = 0;
    model::DmGetSystemMissing(&missing);
    int32_t count = 0, j = 0;
    model::DmResetCategoryCursor();
    for (int32_t cat = model::DmNextCategory(); cat != -1 && j < b.depthCount; cat = model::DmNextCategory(), ++j) {
        model::DmResetSeriesCursor();
        int32_t k = 0;
        for (int32_t var = model::DmNextSeries(); var != -1 && k < b.widthCount; var = model::DmNextSeries(), ++k) {
            double v = 0;
            if (model::DmGetValue(cat, var, &v) == kReadFailed) {
                Status() = kBar3dDataUnreadable;
                return count > 0 ? 1 : 0;
            }
            // Only values at or above the scale's minimum count: with a minimum of 10, a 10 counts
            // and 9.9 does not.
            if (v != missing && !(v < minimum)) ++count;
        }
    }
    return count > 0 ? 1 : 0;
}

void Plot3dBarDeleteKeyArray(int32_t count, int32_t* keys) {
    if (!keys) return;
    for (int32_t i = 0; i < count; ++i) {
        if (keys[i] != 0) gfx::DeleteByKey(keys[i]);
        // Zeroing each key keeps a second call from deleting the same segment again.
        keys[i] = 0;
    }
}

void Plot3dBarDeleteKeys() {
    Bar3dTypeBlockRec& b = Block();
    for (Bar3dFaceGroupRec* g : {&b.frontBack, &b.sides, &b.bottomTop})
        if (g->keyCount > 0) Plot3dBarDeleteKeyArray(g->keyCount, g->keys);
    if (b.extraKey != 0) gfx::DeleteByKey(b.extraKey);
    b.extraKey = 0;
    // With the segments gone the faces must be built anew, so the next draw is told to do so.
    Raise({&b.frontBack.state, &b.sides.state, &b.bottomTop.state, &b.barsState});
}

}  // namespace charts::category
