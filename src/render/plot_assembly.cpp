// Plot segment assembly and drawing order.
#include "render/plot_assembly.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/settings_folder.h"
#include "platform/win/profile.h"
#include "render/style_apply.h"

namespace render {

namespace {

constexpr double kMarkerClampHeight = 0.25;
constexpr double kMarkerClampSize = 0.03;
constexpr double kMarkerClampPull = 1.25;

int32_t IniInt(const char* section, const char* key) {
    // A key missing from the file reads as 0, so a switch read through here is off until the file
    // sets it.
    return win::GetPrivateProfileInt(section, key, 0, hostsvc::kApplicationIni);
}

// Key 0 and keys without a segment are skipped by SegMoveIntoOpen, so callers pass their keys
// untested. A part can be moved more than once; the last move decides where it stays.
void Move(int32_t key) { SegMoveIntoOpen(&key); }

// Moves the part in and keeps its markers inside the data window.
void MoveKept(const PlotLayoutRec& l, const int32_t* cell) {
    // The move comes first; SegFindMarkers then looks the key up again and works on the part at
    // its new path.
    SegMoveIntoOpen(cell);
    SegFindMarkers(l, cell);
}
void MoveKept(const PlotLayoutRec& l, int32_t key) { MoveKept(l, &key); }

void Front(int32_t key) {
    if (key != 0) gfx::BringToFrontByKey(key);
}

// Marker size 1 in the "markers" sub-segment of the part.
void MarkerSizeOne(int32_t key) {
    // The test comes before the scopes, so that a key without a segment is not opened.
    if (key == 0 || gfx::FullPathOf(key).empty()) return;
    gfx::SegmentScope part(key);
    gfx::SegmentScope markers("markers");
    gfx::SetMarkerSize(1);
}

void MoveRefLines(const RefLineItemRec* head, int32_t count) {
    const RefLineItemRec* item = head;
    // The walk ends at the count or at a null link, whichever comes first.
    for (int32_t k = 0; k < count && item; ++k, item = item->refnext) Move(item->refitemsid);
}

// Opens the layer (created when missing), fills it and brings it to the front.
template <typename Fill>
void Layer(const char* name, Fill fill) {
    // The name is relative to the open segment. Since each filled layer goes to the front, the
    // order of the Layer calls is the drawing order, the last one on top.
    gfx::OpenSegment(name);
    fill();
    gfx::CloseSegment();
    gfx::BringToFront(name);
}

template <typename F>
void ForEachPopulation(const ChartTypeBlockRec* block, F f) {
    if (!block || !block->category.popTable) return;
    for (int32_t i = 0; i < block->category.popCount; ++i) f(block->category.popTable[i]);
}

template <typename F>
void ForEachSubgroup(const ChartTypeBlockRec* block, F f) {
    if (!block || !block->scatter.groups) return;
    for (int32_t i = 0; i < block->scatter.recordCount; ++i) f(block->scatter.groups[i]);
}

struct Rect {
    float x0, x1, y0, y1;
};

// A layout x or y as an edge of a sub-window of the chart segment (-1..1).
double NormX(const PlotLayoutRec& l, double x) { return l.winX1 != 0 ? x / l.winX1 * 2.0 - 1.0 : -1.0; }
// 0 maps to -1 and winY1 to 1: y 2 in a layout 8 high gives 2 / 8 * 2 - 1 = -0.5. A layout without
// height gives -1 instead of a division by zero.
double NormY(const PlotLayoutRec& l, double y) { return l.winY1 != 0 ? y / l.winY1 * 2.0 - 1.0 : -1.0; }

void SetWindowFromLayout(const PlotLayoutRec& l, const Rect& r) { SegSetWindowFromLayout(l, r.x0, r.x1, r.y0, r.y1); }

// Step 2: the hidden-surface settings; false for a chart type that gets no assembly.
bool SetHiddenSurfaces(HiddenSurfaceMode mode) {
    // A false result makes SegAssemblePlot return before it moves a single part.
    switch (mode) {
        case HiddenSurfaceMode::None: return false;
        case HiddenSurfaceMode::Off:
            gfx::SetHeuristics("Hidden surfaces=off");
            return true;
        case HiddenSurfaceMode::ZSort: {
            gfx::SetHeuristics("Hidden surfaces=on");
            gfx::SegmentScope plot("Plot");
            gfx::SetRenderingOptions("hsr algorithm=Z-sort only");
            return true;
        }
        case HiddenSurfaceMode::View3d: {
            // Double buffering is a driver option, so it is set on the segment open at the call,
            // the chart's, and before any sub-segment is opened.
            if (IniInt(kHoopsSection, kNoDoubleBufferingKey) == 0) {
                gfx::SetDriverOptionsOf(gfx::FullPathOf(gfx::OpenSegmentKey()), "double-buffering");
            }
            gfx::SetHeuristics("Hidden surfaces=off");
            gfx::SegmentScope scat3d("Plot/Scat3d");
            gfx::SetHeuristics("Hidden surfaces=on");
            gfx::SetRenderingOptions(IniInt(kApplicationSection, kSlowZBufferKey) != 0
                                         ? "hsr algorithm=hardware z-buffer"
                                         : "hsr algorithm=Z-sort only");
            return true;
        }
    }
    return false;
}

// Step 5: the legend column.
void AssembleLegend(const ChartContextRec& c, ChartType t, const Rect& legendRect) {
    const LegendRec* legend = c.legend;
    // A hidden legend also takes away the column an earlier assembly left, together with what is
    // in it.
    if (!legend || legend->shown != 1) {
        if (gfx::SegmentExists("Right")) gfx::DeleteSegment("Right");
        return;
    }
    const PlotLayoutRec& l = *c.layout;
    gfx::SegmentScope right("Right");
    gfx::SetWindowPattern("clear");
    SetWindowFromLayout(l, legendRect);
    // Window and camera cover the same layout rectangle, so parts drawn in layout coordinates keep
    // their place and size when they are moved in.
    gfx::SetCameraByVolume("stretched", legendRect.x0, legendRect.x1, legendRect.y0, legendRect.y1);
    // The histogram's legend title heads its statistics block beside the plot, in the chart's
    // own coordinates and window, as the block does: it stays where it was drawn.
    for (int32_t key : {legend->entriesKey, legend->titleKey, legend->thirdKey, legend->fourthKey, legend->fifthKey}) {
        if (TraitsOf(t).legendParts != LegendParts::Histogram || key != legend->titleKey) Move(key);
    }
    const ChartTypeBlockRec* block = c.typeBlock;
    switch (TraitsOf(t).legendParts) {
        case LegendParts::None: return;
        case LegendParts::Populations:
            ForEachPopulation(block, [](const PopulationRec& p) {
                for (int32_t key : {p.lglsid, p.lgmsid, p.lgasid, p.plglsid, p.plgmsid}) Move(key);
            });
            return;
        case LegendParts::Histogram:
            if (block) Move(block->hist.legendKey);
            return;
        case LegendParts::Subgroups:
            if (block) Move(block->scatter.legendKey);
            ForEachSubgroup(block, [](const ScatterSubgroupRec& s) {
                Move(s.legendLineKey);
                Move(s.legendMarkerKey);
            });
            return;
    }
}

// Step 8: the frame, the axis lines, grids and reference lines of the plot.
void MoveAxisParts(const ChartContextRec& c) {
    if (c.options) Move(c.options->innerFrameKey);
    if (const CategoryAxisRec* a = c.categoryAxis) {
        Move(a->axlsid);
        Move(a->gridsid);
        // Line charts move these reference lines again, into CATREFLINES, and line and scatter
        // charts do the same with those of the scale axis. For the other types this first place in
        // the plot is final.
        MoveRefLines(a->refhead, a->refcount);
        MarkerSizeOne(a->axlsid);
    }
    auto scaleParts = [](const ScaleAxisFields& a) {
        Move(a.axlsid);
        Move(a.gridsid);
        Move(a.mingridsid);
        MoveRefLines(a.refhead, a.refcount);
        MarkerSizeOne(a.axlsid);
    };
    if (c.scaleAxis) scaleParts(*c.scaleAxis);
    if (c.horizAxis) scaleParts(*c.horizAxis);
}

// The derived right axis: the second of the three spare scale axes.
const ScaleAxisRec* DerivedAxis(const ChartContextRec& c) { return c.axes3d ? &c.axes3d[1] : nullptr; }

// MoveAxisParts covers only the category, scale and horizontal axes, so the derived axis line must
// be moved in here before it can come to the front.
void MoveDerivedAxisLine(const ChartContextRec& c) {
    const ScaleAxisRec* d = DerivedAxis(c);
    if (!d) return;
    Move(d->axlsid);
    MarkerSizeOne(d->axlsid);
    Front(d->axlsid);
}

int32_t AxisLine(const ScaleAxisFields* a) { return a ? a->axlsid : 0; }
int32_t AxisLine(const CategoryAxisRec* a) { return a ? a->axlsid : 0; }

// Line, area, boxplot and range charts: the layered order.
void AssembleLineCharts(const ChartContextRec& c) {
    const PlotLayoutRec& l = *c.layout;
    const ChartTypeBlockRec* block = c.typeBlock;
    // The grids go to the front first, minor before major, so that all layers brought forward
    // after them cover them.
    if (c.scaleAxis) {
        Front(c.scaleAxis->mingridsid);
        Front(c.scaleAxis->gridsid);
    }
    if (c.categoryAxis) Front(c.categoryAxis->gridsid);
    Layer("AREAS", [&] { ForEachPopulation(block, [&](const PopulationRec& p) { MoveKept(l, p.aresid); }); });
    Layer("AREALINES", [&] {
        ForEachPopulation(block, [&](const PopulationRec& p) {
            // Populations of dtype 3 have their line and markers here, straight above the areas
            // and below the boxes. The LINES and LINEMARKS layers skip them, so a population's
            // line goes into one of the two layers, not both.
            if (p.dtype == 3) MoveKept(l, p.linsid);
        });
    });
    Layer("AREAMARKS", [&] {
        ForEachPopulation(block, [&](const PopulationRec& p) {
            if (p.dtype == 3) Move(p.mrksid);
        });
    });
    // These members point to key cells, and MoveKept takes them as they are: a null pointer or a
    // cell of 0 is skipped both by the move and by the marker search.
    Layer("WISKERS", [&] { ForEachPopulation(block, [&](const PopulationRec& p) { MoveKept(l, p.brtspt); }); });
    Layer("BOX", [&] { ForEachPopulation(block, [&](const PopulationRec& p) { MoveKept(l, p.brsgpt); }); });
    Layer("MEDIAN", [&] { ForEachPopulation(block, [&](const PopulationRec& p) { MoveKept(l, p.brsspt); }); });
    Layer("LINES", [&] {
        ForEachPopulation(block, [&](const PopulationRec& p) {
            if (p.dtype == 3) return;
            MoveKept(l, p.linsid);
            MoveKept(l, p.plinsid);
        });
    });
    if (block) {
        // Brought forward between two layers, the drop lines cover the LINES layer and stay below
        // the LINEMARKS layer.
        Move(block->category.dropLineKey);
        Front(block->category.dropLineKey);
    }
    Layer("LINEMARKS", [&] {
        ForEachPopulation(block, [&](const PopulationRec& p) {
            if (p.dtype == 3) return;
            Move(p.mrksid);
            Move(p.pmksid);
        });
    });
    // From here on the axis lines cover the data, and the reference lines of each axis cover its
    // line. Both were moved into the plot by MoveAxisParts; the two layers below take the
    // reference lines out of there.
    Front(AxisLine(c.scaleAxis));
    MoveDerivedAxisLine(c);
    Layer("OA1REFLINES", [&] {
        if (c.scaleAxis) MoveRefLines(c.scaleAxis->refhead, c.scaleAxis->refcount);
    });
    Front(AxisLine(c.categoryAxis));
    Layer("CATREFLINES", [&] {
        if (c.categoryAxis) MoveRefLines(c.categoryAxis->refhead, c.categoryAxis->refcount);
    });
    if (block) {
        // Last in the function, so these two parts lie over the axis lines and reference lines as
        // well.
        for (int32_t key : {block->category.projectionLineKey, block->category.bodyKey1}) {
            Move(key);
            Front(key);
        }
    }
}

// Bar and mixed charts.
void AssembleBarCharts(const ChartContextRec& c) {
    const PlotLayoutRec& l = *c.layout;
    const ChartTypeBlockRec* block = c.typeBlock;
    if (block) {
        const CategoryTypeBlockRec& b = block->category;
        // Bar charts have no named layers. The parts are only moved into the plot, and the axis
        // lines alone are brought to the front afterwards.
        for (int32_t key : {b.plotKey1, b.plotKey2, b.bodyKey1, b.bodyKey2, b.bodyKey4, b.dropLineKey,
                            b.projectionLineKey}) {
            Move(key);
        }
    }
    ForEachPopulation(block, [&](const PopulationRec& p) {
        MoveKept(l, p.linsid);
        Move(p.mrksid);
        MoveKept(l, p.aresid);
        for (const int32_t* bar : {p.brsgpt, p.brsspt, p.brtspt, p.brsgp2}) MoveKept(l, bar);
        MoveKept(l, p.plinsid);
        Move(p.pmksid);
    });
    Front(AxisLine(c.scaleAxis));
    MoveDerivedAxisLine(c);
    Front(AxisLine(c.categoryAxis));
}

void AssembleHistogram(const ChartContextRec& c) {
    const PlotLayoutRec& l = *c.layout;
    if (const ChartTypeBlockRec* block = c.typeBlock) {
        const HistTypeBlockRec& h = block->hist;
        MoveKept(l, h.barKey);
        MoveKept(l, h.curveKey);
        Move(h.barLabelKey);
        Move(h.labelBoxKey);
    }
    // MoveAxisParts does not handle the histogram axis, so its reference lines, axis line and grid
    // are moved in here.
    if (const HistAxisRec* a = c.histAxis) {
        MoveRefLines(a->refhead, a->refcount);
        Move(a->axlsid);
        Move(a->gridsid);
        Move(a->refsid);
    }
    Front(AxisLine(c.scaleAxis));
    if (c.histAxis) Front(c.histAxis->axlsid);
}

void AssemblePie(const ChartContextRec& c) {
    const ChartTypeBlockRec* block = c.typeBlock;
    if (!block) return;
    const PieTypeBlockRec& pie = block->pie;
    for (int32_t key : {pie.label_a_key, pie.label_c_key, pie.leader_key, pie.label_box_key, pie.label_frame_key})
        Move(key);
    Layer("PIESECTORS", [&] {
        if (!pie.slice_keys) return;
        // Cells past slice_count are visited when the capacity is larger, and slice_keys must hold
        // at least slice_count + 1 of them: 5 slices with a capacity of 4 read 6 cells. Cells of 0
        // are skipped.
        const int32_t n = std::max(pie.slice_key_capacity, pie.slice_count + 1);
        for (int32_t i = 0; i < n; ++i) Move(pie.slice_keys[i]);
    });
    // The leader lines, the label boxes and the two label groups, in this order.
    for (int32_t key : {pie.leader_key, pie.label_box_key, pie.label_c_key, pie.label_a_key}) Front(key);
}

void AssembleScatter(const ChartContextRec& c) {
    const ChartTypeBlockRec* block = c.typeBlock;
    if (block) {
        Move(block->scatter.labelsKey);
        // The subgroup layers come to the front here, so the reference lines, axis lines and
        // labels brought forward below end up over the data.
        SegOrderSubgroupLayers(block->scatter);
    }
    Layer("OA1REFLINES", [&] {
        if (c.scaleAxis) MoveRefLines(c.scaleAxis->refhead, c.scaleAxis->refcount);
    });
    Layer("OA2REFLINES", [&] {
        if (c.horizAxis) MoveRefLines(c.horizAxis->refhead, c.horizAxis->refcount);
    });
    Front(AxisLine(c.scaleAxis));
    Front(AxisLine(c.horizAxis));
    if (block) Front(block->scatter.labelsKey);
}

// The eight parts of a 3-D value axis.
void Move3dScaleAxis(const ScaleAxisRec& a) {
    for (int32_t key : {a.ttlsid, a.key3d1, a.key3d2, a.labsid, a.ticksid, a.minticksid, a.gridsid, a.mingridsid}) {
        Move(key);
    }
}

void AssembleBars3d(const ChartContextRec& c) {
    gfx::SegmentScope block3d("Block3d");
    if (const ChartTypeBlockRec* block = c.typeBlock) {
        const Bar3dTypeBlockRec& b = block->bar3d;
        // The count of bottomTop sets the range for all three groups, and the second bound guards
        // a group with fewer keys. The faces with the same index are moved in together.
        for (int32_t j = 0; j < b.bottomTop.keyCount; ++j) {
            for (const Bar3dFaceGroupRec* g : {&b.bottomTop, &b.frontBack, &b.sides}) {
                if (g->keys && j < g->keyCount) Move(g->keys[j]);
            }
        }
    }
    // MoveAxisParts has already put the grids of this axis into Plot; they move on from there into
    // Block3d with its other parts.
    if (c.scaleAxis) Move3dScaleAxis(*c.scaleAxis);
    for (const CategoryAxisRec* a : {c.categoryAxis8, c.categoryAxis9}) {
        if (!a) continue;
        for (int32_t key : {a->boxedgekey, a->ttlsid, a->labsid, a->ticksid, a->gridsid, a->refsid}) Move(key);
    }
    // Set while Block3d is open, so the right-handed coordinates hold for the 3-D block and not
    // for the rest of the chart.
    gfx::SetHandedness("right");
}

void AssembleScatter3d(const ChartContextRec& c) {
    // Opened while Plot is open, so it lies inside Plot. SegAssemblePlot deletes a segment of this
    // name directly under the chart beforehand.
    gfx::SegmentScope scat3d("scat3d");
    if (c.axes3d) {
        for (int k = 0; k < 3; ++k) Move3dScaleAxis(c.axes3d[k]);
    }
    if (c.typeBlock) Move(c.typeBlock->scatter.labelsKey);
    ForEachSubgroup(c.typeBlock, [](const ScatterSubgroupRec& s) {
        Move(s.markersKey);
        Move(s.spikesKey);
    });
    gfx::SetHandedness("right");
}

void AssembleByType(const ChartContextRec& c, PlotAssembly assembly) {
    switch (assembly) {
        case PlotAssembly::None: return;
        case PlotAssembly::Lines: return AssembleLineCharts(c);
        case PlotAssembly::Bars: return AssembleBarCharts(c);
        case PlotAssembly::Histogram: return AssembleHistogram(c);
        case PlotAssembly::Pie: return AssemblePie(c);
        case PlotAssembly::Scatter: return AssembleScatter(c);
        case PlotAssembly::Bars3d: return AssembleBars3d(c);
        case PlotAssembly::Scatter3d: return AssembleScatter3d(c);
    }
}

// Step 10: every annotation over everything else.
void AnnotationsToFront(const AnnotationsRec* a) {
    if (!a) return;
    for (int i = 0; i < kAnnotationCount; ++i) {
        // The box comes forward before its text so that the text stays readable on it, and a later
        // annotation covers an earlier one. The box needs only a key, the text also the shown
        // flag.
        Front(a->boxKey[i]);
        if (a->shown[i] != 0 && a->items) Front(a->items[i].textKey);
    }
}

// One tick strip: opened with its window and camera when it gets a part; the keys are moved in
// and the major ticks, when asked, brought to the front.
void TickStrip(const PlotLayoutRec& l, const char* name, const Rect& r, std::initializer_list<int32_t> keys,
               int32_t frontKey) {
    // A strip without a part is not opened at all, since opening would create an empty segment of
    // the kind SegTickSegments removes.
    bool any = false;
    for (int32_t key : keys) any = any || key != 0;
    if (!any) return;
    gfx::SegmentScope strip(name);
    gfx::SetWindowPattern("clear");
    SetWindowFromLayout(l, r);
    gfx::SetCameraByVolume("stretched", r.x0, r.x1, r.y0, r.y1);
    for (int32_t key : keys) Move(key);
    // A frontKey of 0 leaves the order as the moves made it.
    Front(frontKey);
}

bool HasSubsegment(std::string_view path) {
    gfx::BeginContentsSearch(path, "segment");
    std::string type;
    gfx::Key key = 0;
    const bool found = gfx::FindContentsMatch(&type, &key);
    // One match is enough, but the search must be ended either way, as SegFindMarkers begins
    // another one right after this test.
    gfx::EndContentsSearch();
    return found;
}

}  // namespace

void SegSetWindowFromLayout(const PlotLayoutRec& l, double x0, double x1, double y0, double y1) {
    gfx::SetWindow(NormX(l, x0), NormX(l, x1), NormY(l, y0), NormY(l, y1));
}

bool SegSetLayoutSubWindow(const PlotLayoutRec& l, double x0, double x1, double y0, double y1) {
    return SegSetLayoutSubWindow(l, x0, x1, y0, y1, x0, x1, y0, y1);
}

bool SegSetLayoutSubWindow(const PlotLayoutRec& l, double x0, double x1, double y0, double y1, double cx0,
                           double cx1, double cy0, double cy1) {
    // The comparisons are negated so that a NaN edge fails them too. On false nothing has been
    // set, and the open segment keeps its window and camera.
    if (!(x1 > x0) || !(y1 > y0) || !(cx1 > cx0) || !(cy1 > cy0) || !(l.winX1 > 0) || !(l.winY1 > 0)) return false;
    gfx::SetWindowFrame("off");
    gfx::SetWindowPattern("clear");
    SegSetWindowFromLayout(l, x0, x1, y0, y1);
    // The camera may show another rectangle than the one the window covers; "stretched" then
    // scales the content to fill the window.
    gfx::SetCameraByVolume("stretched", cx0, cx1, cy0, cy1);
    return true;
}

LayoutRect SegLegendColumn(const PlotLayoutRec& l, ChartType t) {
    // For 3-D views and panel layouts the column starts at the right edge of the plot, for the
    // others at the layout's own column position.
    const bool besidePlot =
        TraitsOf(t).hiddenSurfaces == HiddenSurfaceMode::View3d || TraitsOf(t).axisLayout == AxisLayout::Panels;
    const double left = besidePlot ? l.plotX1 : l.rightColumnX;
    return {left, l.winX1 - kLegendColumnInset, l.winY0 + kLegendColumnInset, l.winY1 - kLegendColumnInset};
}

bool SegSetSubWindowIn(const LayoutRect& p, const LayoutRect& b) {
    if (!(b.x1 > b.x0) || !(b.y1 > b.y0) || !(p.x1 > p.x0) || !(p.y1 > p.y0)) return false;
    gfx::SetWindowFrame("off");
    gfx::SetWindowPattern("clear");
    // The edges are taken relative to the parent and spread over -1..1: in a parent from 10 to 30,
    // a box from 15 to 20 runs from -0.5 to 0.
    gfx::SetWindow(2 * (b.x0 - p.x0) / (p.x1 - p.x0) - 1, 2 * (b.x1 - p.x0) / (p.x1 - p.x0) - 1,
                   2 * (b.y0 - p.y0) / (p.y1 - p.y0) - 1, 2 * (b.y1 - p.y0) / (p.y1 - p.y0) - 1);
    gfx::SetCameraByVolume("stretched", b.x0, b.x1, b.y0, b.y1);
    return true;
}

void SegMoveIntoOpen(const int32_t* keyCell) {
    if (!keyCell || *keyCell == 0) return;
    // The path is looked up at each call because it changes with each move. The target is relative
    // to the open segment, so the caller must have opened the right one.
    const std::string path = gfx::FullPathOf(*keyCell);
    if (path.empty()) return;
    gfx::MoveSegment(path, "./*");
}

void SegFindMarkers(const PlotLayoutRec& l, const int32_t* keyCell) {
    if (!keyCell || *keyCell == 0) return;
    const std::string part = gfx::FullPathOf(*keyCell);
    if (part.empty() || !HasSubsegment(part)) return;
    const std::string markers = part + "/markers";
    if (!gfx::SegmentExists(markers)) return;
    const double plotWidth = l.plotX1 - l.plotX0, plotHeight = l.plotY1 - l.plotY0;
    if (plotWidth == 0 || plotHeight == 0) return;
    // The margin is computed in layout units and then turned into data units per axis. A plot 100
    // high gives h = 100 * 0.25 * 0.03 / 2 = 0.375; with data 0 to 50 over a plot width of 200, rx
    // is 0.375 * 50 / 200 = 0.09375.
    const double h = plotHeight * kMarkerClampHeight * kMarkerClampSize / 2.0;
    const double rx = h * (l.dataX1 - l.dataX0) / plotWidth;
    const double ry = h * (l.dataY1 - l.dataY0) / plotHeight;

    // The keys are collected before anything changes, because the loop below deletes and inserts
    // markers in the very segment being searched.
    std::vector<gfx::Key> keys;
    gfx::BeginContentsSearch(markers, "marker");
    std::string type;
    gfx::Key key = 0;
    while (gfx::FindContentsMatch(&type, &key)) keys.push_back(key);
    gfx::EndContentsSearch();

    // Moves a value by 1.25 times what it lacks to the margin, so it lands a little inside: with
    // lo 0 and r 0.4, 0.1 lacks 0.3 and becomes 0.475. On the next assembly that marker is no
    // longer too close to this edge and stays put.
    auto pull = [](double v, double lo, double hi, double r) {
        if (v - lo - r < 0) return v - kMarkerClampPull * (v - lo - r);
        if (hi - v - r < 0) return v + kMarkerClampPull * (hi - v - r);
        return v;
    };
    gfx::SegmentScope open(markers);
    for (gfx::Key marker : keys) {
        gfx::Point p{};
        if (!gfx::ShowMarker(marker, &p)) continue;
        const double x = pull(p.x, l.dataX0, l.dataX1, rx);
        const double y = pull(p.y, l.dataY0, l.dataY1, ry);
        // Markers that need no pull keep their keys. A pulled one is deleted and inserted anew
        // into the open markers segment, so its old key is no longer valid.
        if (x == p.x && y == p.y) continue;
        gfx::DeleteByKey(marker);
        gfx::InsertMarker(x, y, p.z);
    }
}

void SegOrderSubgroupLayers(const ScatterTypeBlockRec& block) {
    // The part of each layer, BTF0 to BTF6.
    static constexpr int32_t ScatterSubgroupRec::*kLayerKeys[] = {
        &ScatterSubgroupRec::lineKey, &ScatterSubgroupRec::spikesKey, &ScatterSubgroupRec::markersKey,
        &ScatterSubgroupRec::meanKey, &ScatterSubgroupRec::extraKey,  &ScatterSubgroupRec::fitKey,
        &ScatterSubgroupRec::bandsKey};
    // The index gives both the layer's name and its place: BTF0 with the lines lies lowest and
    // BTF6 with the bands on top. Reordering the key table changes the stacking.
    for (size_t k = 0; k < std::size(kLayerKeys); ++k) {
        const std::string name = "BTF" + std::to_string(k);
        Layer(name.c_str(), [&] {
            // Without groups the seven layers are still opened, just left empty.
            if (!block.groups) return;
            for (int32_t j = 0; j < block.recordCount; ++j) Move(block.groups[j].*kLayerKeys[k]);
        });
    }
}

void SegTickSegments(ChartContextRec& c) {
    if (!c.header || !c.layout) return;
    const TickStrips strips = TraitsOf(c.header->chartType).tickStrips;
    if (strips == TickStrips::None) return;
    for (const char* strip : {"htick", "vtick", "vtickr"}) {
        // Strips that have lost their parts are removed first; TickStrip opens again those that
        // get one below. Chart types without strips have already returned and keep whatever is
        // there.
        if (gfx::SegmentExists(strip) && !HasSubsegment(strip)) gfx::DeleteSegment(strip);
    }
    const PlotLayoutRec& l = *c.layout;
    // The strips adjoin the plot's edges from outside, each as deep as kTickStripDepth and as long
    // as its side of the plot.
    const Rect below{l.plotX0, l.plotX1, l.plotY0 - kTickStripDepth, l.plotY0};
    const Rect left{l.plotX0 - kTickStripDepth, l.plotX0, l.plotY0, l.plotY1};
    const Rect right{l.plotX1, l.plotX1 + kTickStripDepth, l.plotY0, l.plotY1};
    const int32_t scaleMajor = c.scaleAxis ? c.scaleAxis->ticksid : 0;
    const int32_t scaleMinor = c.scaleAxis ? c.scaleAxis->minticksid : 0;
    // In this layout the scale axis has its ticks below the plot and the horizontal axis to the
    // left of it, and the major ticks come to the front in both strips.
    if (strips == TickStrips::ScaleAndHoriz) {
        TickStrip(l, "htick", below, {scaleMajor, scaleMinor}, scaleMajor);
        const int32_t major = c.horizAxis ? c.horizAxis->ticksid : 0;
        const int32_t minor = c.horizAxis ? c.horizAxis->minticksid : 0;
        TickStrip(l, "vtick", left, {major, minor}, major);
        return;
    }
    const int32_t categoryTicks = c.categoryAxis ? c.categoryAxis->ticksid : 0;
    const int32_t histTicks = c.histAxis ? c.histAxis->ticksid : 0;
    // A nonzero orientation exchanges the two strips: scale ticks below, category or histogram
    // ticks at the left. The strip at the right for the derived axis exists only in the other
    // orientation.
    if (c.header->orientation != 0) {
        TickStrip(l, "htick", below, {scaleMajor, scaleMinor}, 0);
        TickStrip(l, "vtick", left, {categoryTicks, histTicks}, 0);
        return;
    }
    TickStrip(l, "vtick", left, {scaleMajor, scaleMinor}, 0);
    TickStrip(l, "htick", below, {categoryTicks, histTicks}, 0);
    if (const ScaleAxisRec* d = DerivedAxis(c)) TickStrip(l, "vtickr", right, {d->ticksid, d->minticksid}, d->ticksid);
}

void SegAssemblePlot(ChartContextRec& c) {
    if (!c.header || !c.layout) return;
    const ChartType t = c.header->chartType;
    const ChartTypeTraits& traits = TraitsOf(t);
    const PlotLayoutRec& l = *c.layout;
    const ChartOptionsRec* options = c.options;
    if (options && options->outerFrameShown != 0) {
        // Applies to the segment open at the call. The caller must have opened the chart's
        // segment, since the paths used from here on are relative to it.
        StyleApplyWindow(options->outerFrameStyle);
        MarkerSizeOne(options->outerFrameKey);
    }
    if (!SetHiddenSurfaces(traits.hiddenSurfaces)) return;

    Rect plot{l.plotX0, l.plotX1, l.plotY0, l.plotY1};
    // The pie's rectangle grows at the left, the right and the bottom, while the top edge stays.
    // Window and camera both use it, so the pie gains room around it without changing its scale.
    if (TraitsOf(t).assembly == PlotAssembly::Pie)
        plot = {l.plotX0 - kPiePlotWidening, l.plotX1 + kPiePlotWidening, l.plotY0 - kPiePlotWidening, l.plotY1};
    const LayoutRect column = SegLegendColumn(l, t);
    const Rect legend{static_cast<float>(column.x0), static_cast<float>(column.x1), static_cast<float>(column.y0),
                      static_cast<float>(column.y1)};
    const bool view3d = traits.hiddenSurfaces == HiddenSurfaceMode::View3d;
    // Lets the chart segment show the whole layout window, so that parts left directly in it are
    // seen in layout coordinates.
    gfx::SetCameraByVolume("stretched", l.winX0, l.winX1, l.winY0, l.winY1);
    // The legend column and the tick strips are built before Plot is opened, because their names
    // are relative to the open segment and they belong beside Plot, not in it.
    AssembleLegend(c, t, legend);
    if (gfx::SegmentExists("scat3d")) gfx::DeleteSegment("scat3d");
    SegTickSegments(c);

    gfx::OpenSegment("Plot");
    // Clear, so that the plot hides nothing under it; a shown inner frame gives it its background.
    if (!options || options->innerFrameShown == 0) gfx::SetWindowPattern("clear");
    if (view3d) {
        // The 3-D plot has its window given as fractions of the chart, so 0..1 becomes -1..1: 0.25
        // gives -0.5.
        gfx::SetWindow(l.plotFracX0 * 2.0 - 1.0, l.plotFracX1 * 2.0 - 1.0, l.plotFracY0 * 2.0 - 1.0,
                       l.plotFracY1 * 2.0 - 1.0);
    } else {
        SetWindowFromLayout(l, plot);
    }
    gfx::SetCameraByVolume("stretched", plot.x0, plot.x1, plot.y0, plot.y1);
    // The shared axis parts go in first; the step for the chart type then moves some of them on
    // into layers or brings them to the front, and needs them in the plot by then.
    MoveAxisParts(c);
    AssembleByType(c, traits.assembly);
    gfx::CloseSegment();
    // Runs after Plot is closed, when the legend, the strips and the plot are all in place;
    // anything brought forward later could cover the annotations.
    AnnotationsToFront(c.annotations);

    if (options && options->innerFrameShown != 0 && gfx::SegmentExists("Plot")) {
        {
            gfx::SegmentScope open("Plot");
            // Applied with Plot open, so the frame's style becomes the window of the plot itself,
            // which was not set to clear above when the inner frame is shown.
            StyleApplyWindow(options->innerFrameStyle);
        }
        MarkerSizeOne(options->innerFrameKey);
    }
}

}  // namespace render
