// The scatterplot matrix's draw pass: the common margins of the grid, the panels through the
// scatter engine, the diagonal names, the axes outside the grid, grid lines and separators.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charts/scatter/scatter_driver_internal.h"
#include "charts/scatter/scatter_legend_internal.h"
#include "charts/scatter/smatrix_builder_internal.h"
#include "charts/scatter/smatrix_labels_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/axis_rows.h"
#include "render/axis_scaling.h"
#include "render/chart_frame.h"
#include "render/chart_type.h"
#include "render/geometry_inserts.h"
#include "render/legible_size.h"
#include "render/plot_assembly.h"
#include "render/plot_layout.h"
#include "render/scale_tick_labels.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "render/title_block.h"

namespace charts::scatter {

namespace {

using render::HorizAxisRec;
using render::PlotLayoutRec;
using render::ScaleAxisRec;

constexpr float kLayoutMargin = 2200;
constexpr int32_t kNameOrder = 22300;
constexpr int32_t kSeparatorOrder = 22300;
constexpr int32_t kGridOrder = 22650;
constexpr int32_t kTickOrder = 24000;
constexpr float kNameInset = 250;
constexpr float kTickLength = 75;
constexpr float kLabelGap = 150;
constexpr size_t kMostTitleChars = 81;
constexpr float kXTitleDrop = 1350;
constexpr float kYTitleInset = 1600;
constexpr int32_t kMostNarrowings = 4;
constexpr int32_t kAutomaticOrientation = 4;
constexpr int32_t kStaggeredOrientation = 5;
// The least room between two labels, as a share of a label's height: along the bottom edge about
// a digit's width, along the left edge a quarter line.
constexpr float kColumnLabelGap = 0.4f;
constexpr float kRowLabelGap = 0.25f;

bool ToDraw(int32_t state) { return state == render::kStateToDraw; }

// Lays the chart out with one column's x axis and one row's y axis in the context's slots.
void LayoutWith(ChartContextRec& c, ScaleAxisRec* x, HorizAxisRec* y, PlotLayoutRec& scratch, int32_t edges) {
    ScaleAxisRec* keptX = c.scaleAxis;
    HorizAxisRec* keptY = c.horizAxis;
    PlotLayoutRec* keptLayout = c.layout;
    c.scaleAxis = x, c.horizAxis = y, c.layout = &scratch;
    render::LayoutChart(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, c,
                        edges);
    c.scaleAxis = keptX, c.horizAxis = keptY, c.layout = keptLayout;
    if (scratch.layoutStatus != 0) keptLayout->layoutStatus = scratch.layoutStatus;
}

// A column is settled unless its labels are shown in the automatic orientation and the layout
// chose another than 3.
bool LabelsUnsettled(const SmatrixTypeBlockRec& t, const std::vector<SmatrixCellRec>& columns) {
    for (int32_t i = 0; i < t.xCount; ++i) {
        const ScaleAxisRec& a = *t.xAxes[i];
        if (a.qlabels == 1 && a.laborient == 4 && columns[i].orientation != 3) return true;
    }
    return false;
}

void ColumnCells(const PlotLayoutRec& l, int32_t n, std::vector<SmatrixCellRec>& columns) {
    const double s = std::min((l.plotX1 - l.plotX0) / n, (l.plotY1 - l.plotY0) / n);
    const double c = (l.plotX1 + l.plotX0) / 2 - n * s / 2;
    for (int32_t i = 0; i < n; ++i) {
        columns[i].low = static_cast<float>(c + i * s);
        columns[i].high = static_cast<float>(c + (i + 1) * s);
    }
}

// The margins that give every panel the same room and let the axis texts of every row and
// column fit: the plot narrows to the widest row axis and rises above the tallest column axis,
// and becomes a centred square.
void SmatrixPanelMargins(ChartContextRec& c, std::vector<SmatrixCellRec>& columns) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    PlotLayoutRec& l = *c.layout;
    render::ChartHeaderRec& h = *c.header;
    const render::ChartType type = h.chartType;
    const int32_t n = t.xCount;
    // The layout reads the scatter block of the chart (its fit text): the first off-diagonal
    // panel's, whose legend the chart shows.
    render::ChartTypeBlockRec* block = c.typeBlock;
    c.typeBlock = t.panels[1];
    render::LayoutChart(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, c,
                        1);
    PlotLayoutRec scratch{};
    h.chartType = render::ChartType::Scatterplot;
    for (int32_t j = 0; j < n; ++j) {
        scratch = PlotLayoutRec{};
        scratch.aspectRatio = l.aspectRatio;
        LayoutWith(c, t.xAxes[0], t.yAxes[j], scratch, 1);
        if (l.plotX0 <= scratch.plotX0) {
            l.plotX0 = scratch.plotX0;
            l.leftLabelsX = scratch.leftLabelsX;
            l.leftTitleX = scratch.leftTitleX;
        }
        if (l.plotX1 >= scratch.plotX1) l.plotX1 = scratch.plotX1;
    }
    for (int32_t narrowings = 0;;) {
        ColumnCells(l, n, columns);
        for (int32_t i = 0; i < n; ++i) {
            scratch = l;
            scratch.plotX0 = columns[i].low;
            scratch.plotX1 = columns[i].high;
            LayoutWith(c, t.xAxes[i], t.yAxes[0], scratch, 0);
            columns[i].labelY1 = scratch.bottomLabelsY;
            columns[i].labelY2 = scratch.bottomLabelsRow2Y;
            columns[i].orientation = static_cast<int32_t>(scratch.bottomLabelOrient);
            if (l.plotY0 <= scratch.plotY0) {
                l.plotY0 = scratch.plotY0;
                l.bottomLabelsY = scratch.bottomLabelsY;
                l.bottomLabelsRow2Y = scratch.bottomLabelsRow2Y;
                l.bottomTitleY = scratch.bottomTitleY;
                l.bottomLabelsHeight = scratch.bottomLabelsHeight;
                l.bottomLabelOrient = scratch.bottomLabelOrient;
            }
        }
        const double w = l.plotX1 - l.plotX0, hgt = l.plotY1 - l.plotY0, m = std::min(w, hgt);
        if (w > hgt) {
            ++narrowings;
            l.plotX0 = static_cast<float>((l.plotX0 + l.plotX1) / 2 - m / 2);
            l.plotX1 = static_cast<float>(l.plotX0 + m);
            l.leftLabelsX += static_cast<float>((w - hgt) / 2);
            l.leftTitleX += static_cast<float>((w - hgt) / 2);
            if (LabelsUnsettled(t, columns) && narrowings < kMostNarrowings) continue;
            break;
        }
        const float shift = static_cast<float>((hgt - w) / 2);
        l.plotY0 = static_cast<float>((l.plotY0 + l.plotY1) / 2 - m / 2);
        l.plotY1 = static_cast<float>(l.plotY0 + m);
        l.bottomLabelsY += shift, l.bottomLabelsRow2Y += shift, l.bottomTitleY += shift;
        break;
    }
    if (h.layoutFlag == 0) {
        l.bottomLabelsY = l.plotY0 - 150;
        l.bottomLabelsRow2Y = l.plotY0 - 300;
    }
    ColumnCells(l, n, columns);
    for (SmatrixCellRec& cell : columns) cell.labelY1 = l.bottomLabelsY, cell.labelY2 = l.bottomLabelsRow2Y;
    h.chartType = type;
    c.typeBlock = block;
}

void SmatrixPropagateRedraw(ChartContextRec& c) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    if (ToDraw(c.legend->legendState)) t.legendState = render::kStateToDraw;
    if (ToDraw(t.plotState) || ToDraw(t.textState) || ToDraw(t.legendState) || ToDraw(c.header->chartState))
        t.redrawAll = 1;
    if (t.xCount != t.yCount) t.kind = 0;
    if (t.redrawAll != 1) return;
    // The release took the legend's samples with the panels' segments: its entries are drawn again.
    c.legend->entriesState = render::kStateToDraw;
    for (int32_t i = 0; i < t.xCount; ++i) {
        for (render::ScaleAxisFields* a : {static_cast<render::ScaleAxisFields*>(t.xAxes[i]),
                                           static_cast<render::ScaleAxisFields*>(t.yAxes[i])})
            a->axlstate = a->labstate = a->tickstate = a->gridstate = render::kStateToDraw;
    }
    for (int32_t p = 0; p < t.panelBlockCount; ++p) {
        ScatterTypeBlockRec& b = t.panels[p]->scatter;
        for (int32_t* s : {&b.optionsState, &b.groupsState, &b.pointsState, &b.fitsState, &b.labelsState,
                           &b.linesState, &b.auxState, &b.meanState, &b.weightState})
            *s = render::kStateToDraw;
        for (int32_t k = 0; b.groups && k < b.recordCount; ++k) b.groups[k].lineState = render::kStateToDraw;
    }
}

// The name in the middle of its cell, shrunk to fit the cell less the insets at both ends (the
// style's own fitting mode would let a long name run into the next panel).
// The size at which the text fits between left and right, from the style's own size down to the
// floor (the floor when it does not fit even there).
int32_t FittedNameSize(const std::string& text, render::TextStyleRec style, float left, float right, int32_t floor,
                       const PlotLayoutRec& l, const ChartOptionsRec& o) {
    style.fittingMode = 1;
    render::TextFitLinesToWidth(text.c_str(), 1, static_cast<int32_t>(text.size()), 1, style, &right, &left, floor, o,
                                l);
    return style.fittedSize;
}

float NameWidth(const std::string& text, const PlotLayoutRec& l) {
    float w = 0, h = 0;
    render::TextExtent(text.c_str(), 0, &w, nullptr, &h, l);
    return w;
}

// The break that wraps the name in two lines (after a blank, a point, a dash, an underline or a
// slash) leaving the wider line narrowest in the open segment's style; 0 for none.
size_t NameBreak(const std::string& name, const PlotLayoutRec& l, float* widest) {
    size_t best = 0;
    *widest = 0;
    for (size_t k = 1; k + 1 < name.size(); ++k) {
        if (std::strchr(" .-_/", name[k - 1]) == nullptr) continue;
        const float w = std::max(NameWidth(name.substr(0, k), l), NameWidth(name.substr(k), l));
        if (best == 0 || w < *widest) best = k, *widest = w;
    }
    return best;
}

// The largest size, down to the legible floor, at which the name fits between left and right on
// one line or wrapped in two; the floor when it fits neither way.
int32_t NameSize(const std::string& name, const render::TextStyleRec& recorded, float left, float right,
                 const PlotLayoutRec& l, const ChartOptionsRec& o) {
    const int32_t floor = render::LegibleFloorSize(recorded, o, l);
    const int32_t whole = FittedNameSize(name, recorded, left, right, floor, l, o);
    render::TextStyleRec style = recorded;
    style.fittedSize = whole;
    render::TextApplyStyle(style, o);
    float widest = 0;
    const size_t k = NameBreak(name, l, &widest);
    if (k == 0) return whole;
    const int32_t wrapped = std::min(FittedNameSize(name.substr(0, k), recorded, left, right, floor, l, o),
                                     FittedNameSize(name.substr(k), recorded, left, right, floor, l, o));
    return std::max(whole, wrapped);
}

// The name in the lines it is drawn in at the open segment's style: whole where it fits between
// left and right, else wrapped in two where both lines fit, else cut with an ellipsis.
std::vector<std::string> NameLines(const std::string& name, float left, float right, const PlotLayoutRec& l) {
    if (NameWidth(name, l) <= right - left) return {name};
    float widest = 0;
    const size_t k = NameBreak(name, l, &widest);
    if (k > 0 && widest <= right - left) {
        std::vector<std::string> lines = {name.substr(0, k), name.substr(k)};
        while (!lines[0].empty() && lines[0].back() == ' ') lines[0].pop_back();
        return lines;
    }
    return {render::TextCutToWidth(name, right - left, l)};
}

// The size all the diagonal names are drawn at: the least of their own sizes (NameSize), so
// that the names read as one set.
int32_t CommonNameSize(const SmatrixTypeBlockRec& t, const std::vector<SmatrixCellRec>& columns,
                       const PlotLayoutRec& l, const ChartOptionsRec& o) {
    constexpr const char* kScratch = "temp";  // where the names are measured
    int32_t size = 0;
    {
        gfx::SegmentScope scratch(kScratch);
        for (int32_t i = 0; t.xNames && i < t.xCount && i < static_cast<int32_t>(columns.size()); ++i) {
            if (!t.xNames[i] || !*t.xNames[i]) continue;
            const int32_t s = NameSize(t.xNames[i], t.nameStyle, columns[i].low + kNameInset,
                                       columns[i].high - kNameInset, l, o);
            size = size == 0 ? s : std::min(size, s);
        }
    }
    gfx::DeleteSegment(kScratch);
    return size;
}

void DrawVariableName(const char* name, render::TextStyleRec style, int32_t size, const PlotLayoutRec& l,
                      const ChartOptionsRec& o) {
    if (std::strlen(name) == 0) return;
    const float right = l.plotX1 - kNameInset, left = l.plotX0 + kNameInset;
    if (size > 0) style.fittedSize = size;
    render::TextApplyStyle(style, o);
    const std::vector<std::string> lines = NameLines(name, left, right, l);
    double x = l.plotX0 + kNameInset;
    int32_t code = 2;
    if (style.justification == 1) {
        x = (l.plotX0 + l.plotX1) / 2;
        code = 5;
    } else if (style.justification == 2) {
        x = l.plotX1 - kNameInset;
        code = 8;
    }
    render::TextSetAlignment(code);
    // Two lines stand a line apart about the cell's middle.
    float w = 0, h = 0;
    render::TextExtent("Og", 0, &w, nullptr, &h, l);
    const double middle = (l.plotY0 + l.plotY1) / 2, step = lines.size() > 1 ? 0.65 * h : 0;
    for (size_t k = 0; k < lines.size(); ++k)
        render::TextInsertInSegment(x, middle + step - 2 * step * k, 0, lines[k].c_str(), 0, kNameOrder, code);
}

// The labels an axis shows over its cell: a linear axis all but the high-edge one (all of them
// where `all`), a logarithmic axis its three kept labelled ticks.
std::string CellLabels(const render::ScaleAxisFields& a, size_t positions, bool all, int32_t* count) {
    *count = 0;
    if (!a.labtext || a.labcount <= 0) return {};
    if (a.scaletype != 2) {
        *count = std::min<int32_t>(static_cast<int32_t>(positions), all ? a.labcount : a.labcount - 1);
        return std::string(a.labtext, static_cast<size_t>(std::max(*count, 0)) * render::kTickLabelWidth);
    }
    std::string out;
    for (int32_t k : SmatrixKeptLogTicks(a.labcount)) {
        out.append(a.labtext + static_cast<size_t>(k) * render::kTickLabelWidth, render::kTickLabelWidth);
        ++*count;
    }
    return out;
}

// The label and tick segments of one axis, each redrawn when its state is 1.
template <class Labels, class Tick>
void DrawAxisParts(render::ScaleAxisFields& a, int32_t count, const ChartOptionsRec& o, Labels labels, Tick tick) {
    if (ToDraw(a.labstate)) {
        render::SegDeleteByKey(&a.labsid);
        a.labstate = render::kStateDrawn;
        if (a.qlabels == 1 && count > 0) {
            render::SegCreateChild(&a.labsid);
            gfx::SegmentScope open(a.labsid);
            render::StyleApply(a.labstyle.item);
            render::TextApplyStyle(a.labstyle, o);
            labels();
        }
    }
    if (!ToDraw(a.tickstate)) return;
    render::SegDeleteByKey(&a.ticksid);
    a.tickstate = render::kStateDrawn;
    if (a.qticks != 1 || count <= 0) return;
    render::SegCreateChild(&a.ticksid);
    gfx::SegmentScope open(a.ticksid);
    render::StyleApply(a.tickstyle);
    for (int32_t k = 0; k < count; ++k) tick(k);
}

// The label texts of an axis over its cell, the labels left out blanked.
struct CellLabelTexts {
    std::string texts;
    int32_t count = 0;
};

// The orientation a column's labels are drawn in: the axis's own, or in the automatic one the
// layout's choice, where a staggered second row gives way to one flat row of thinned labels.
int32_t ColumnOrientation(const ScaleAxisRec& a, const SmatrixCellRec& cell) {
    if (a.laborient != kAutomaticOrientation) return a.laborient;
    return cell.orientation == kStaggeredOrientation ? render::kLabelsHorizontal : cell.orientation;
}

// The labels of the columns below the grid and of the rows left of it, thinned so that they
// stand apart within each cell and where two cells meet.
void ThinAxisLabels(const SmatrixTypeBlockRec& t, const std::vector<SmatrixCellRec>& columns,
                    const std::vector<std::vector<float>>& xTicks, const std::vector<std::vector<float>>& yTicks,
                    float gridLeft, const PlotLayoutRec& l, const ChartOptionsRec& o, std::vector<CellLabelTexts>& x,
                    std::vector<CellLabelTexts>& y) {
    const int32_t n = t.xCount;
    std::vector<std::vector<LabelSpan>> xSpans(n), ySpans(n);
    float xHeight = 0, yHeight = 0, h = 0;
    bool thinX = true;
    for (int32_t i = 0; i < n; ++i) {
        ScaleAxisRec& a = *t.xAxes[i];
        x[i].texts = CellLabels(a, xTicks[i].size(), i == n - 1, &x[i].count);
        const int32_t kind = ColumnOrientation(a, columns[i]);
        thinX = thinX && kind >= render::kLabelsHorizontal && kind <= render::kLabelsSlanted;
        xSpans[i] = SmatrixMeasureLabels(x[i].texts, x[i].count, xTicks[i], true, kind, columns[i].labelY1,
                                         a.labstyle, l, o, &h);
        xHeight = std::max(xHeight, h);
    }
    // Rows in order up the left edge: the bottom row first.
    for (int32_t j = n - 1; j >= 0; --j) {
        HorizAxisRec& a = *t.yAxes[j];
        y[j].texts = CellLabels(a, yTicks[j].size(), j == 0, &y[j].count);
        ySpans[n - 1 - j] =
            SmatrixMeasureLabels(y[j].texts, y[j].count, yTicks[j], false, 0, gridLeft - kLabelGap, a.labstyle, l, o, &h);
        yHeight = std::max(yHeight, h);
    }
    if (thinX) {
        const std::vector<std::vector<bool>> kept = SmatrixThinLabels(xSpans, kColumnLabelGap * xHeight);
        for (int32_t i = 0; i < n; ++i) SmatrixBlankLabels(x[i].texts, kept[i]);
    }
    const std::vector<std::vector<bool>> kept = SmatrixThinLabels(ySpans, kRowLabelGap * yHeight);
    for (int32_t j = 0; j < n; ++j) SmatrixBlankLabels(y[j].texts, kept[n - 1 - j]);
}

// The title of a column's or row's axis when it is shown; its length becomes the title-shown
// long, so a shown title keeps a positive value.
template <class Draw>
void DrawAxisTitle(render::ScaleAxisFields& a, Draw draw) {
    if (!ToDraw(a.ttlstate)) return;
    render::SegDeleteByKey(&a.ttlsid);
    a.ttlstate = render::kStateDrawn;
    if (a.ttllen <= 0 || !a.ttltext) return;
    const std::string title(a.ttltext, strnlen(a.ttltext, std::min<size_t>(static_cast<size_t>(a.ttllen), kMostTitleChars)));
    a.ttllen = static_cast<int32_t>(title.size());
    if (!title.empty()) draw(title);
}

void DrawXAxis(ScaleAxisRec& a, const CellLabelTexts& labels, const std::vector<float>& p, const SmatrixCellRec& cell,
               float gridBottom, float titleY, const PlotLayoutRec& l, const ChartOptionsRec& o) {
    DrawAxisTitle(a, [&](const std::string& title) {
        render::TextDrawBoxed(title.c_str(), a.ttlstyle, &a.ttlsid, render::ChartType::ScatterMatrix, titleY, cell.low, cell.high, l,
                              o);
    });
    const int32_t count = std::min<int32_t>(labels.count, static_cast<int32_t>(p.size()));
    const float orientation = static_cast<float>(ColumnOrientation(a, cell));
    DrawAxisParts(a, count, o, [&] {
        render::ScaleAxisDrawTickLabels(count, labels.texts.c_str(), p.data(), a.labstyle, a.laborient, 1,
                                        cell.labelY1, cell.labelY2, orientation, l, render::ChartType::ScatterMatrix, nullptr, o);
    }, [&](int32_t k) { render::GeoInsertLine(p[k], gridBottom, 0, p[k], gridBottom - kTickLength, 0, kTickOrder); });
}

void DrawYAxis(HorizAxisRec& a, const CellLabelTexts& labels, const std::vector<float>& p, const SmatrixCellRec& row,
               float gridLeft, float titleX, render::ChartHeaderRec& h, const PlotLayoutRec& l,
               const ChartOptionsRec& o) {
    DrawAxisTitle(a, [&](const std::string& title) {
        render::TextDrawFramed(title.c_str(), a.ttlstyle, &a.ttlsid, render::ChartType::ScatterMatrix, 1, titleX, row.low, row.high,
                               l, o);
    });
    const int32_t count = std::min<int32_t>(labels.count, static_cast<int32_t>(p.size()));
    DrawAxisParts(a, count, o, [&] {
        render::AxisDrawLabelRow(count, labels.texts.c_str(), p.data(), a.labstyle, 8, gridLeft - kLabelGap, h, l, o);
    }, [&](int32_t k) { render::GeoInsertLine(gridLeft, p[k], 0, gridLeft - kTickLength, p[k], 0, kTickOrder); });
}

// Grid lines of a column through the other rows' cells (or of a row through the other columns').
template <class Line>
void DrawGrid(render::ScaleAxisFields& a, int32_t index, const std::vector<std::vector<float>>& positions, int32_t n,
              Line line) {
    if (!ToDraw(a.gridstate)) return;
    render::SegDeleteByKey(&a.gridsid);
    a.gridstate = render::kStateDrawn;
    if (a.qgrid != 1) return;
    render::SegCreateChild(&a.gridsid);
    gfx::SegmentScope open(a.gridsid);
    render::StyleApply(a.gridstyle);
    for (int32_t other = 0; other < n; ++other) {
        if (other == index) continue;
        const std::vector<float>& p = positions[index];
        for (size_t k = 1; k < p.size(); ++k) line(p[k], other);
    }
}

void DrawSeparators(SmatrixTypeBlockRec& t, const std::vector<SmatrixCellRec>& columns,
                    const std::vector<SmatrixCellRec>& rows) {
    const int32_t n = t.xCount;
    const float left = columns[0].low, right = columns[n - 1].high, bottom = rows[n - 1].low, top = rows[0].high;
    ScaleAxisRec& x = *t.xAxes[0];
    if (ToDraw(x.axlstate)) {
        render::SegDeleteByKey(&t.hSepKey);
        if (x.qaxline == 1) {
            render::SegCreateChild(&t.hSepKey);
            {
                gfx::SegmentScope open(t.hSepKey);
                render::StyleApply(x.axlstyle);
                render::GeoInsertLine(left, top, 0, right, top, 0, kSeparatorOrder);
                for (const SmatrixCellRec& r : rows) render::GeoInsertLine(left, r.low, 0, right, r.low, 0, kSeparatorOrder);
            }
            gfx::BringToFrontByKey(t.hSepKey);
        }
    }
    HorizAxisRec& y = *t.yAxes[0];
    if (ToDraw(y.axlstate)) {
        render::SegDeleteByKey(&t.vSepKey);
        if (y.qaxline == 1) {
            render::SegCreateChild(&t.vSepKey);
            {
                gfx::SegmentScope open(t.vSepKey);
                render::StyleApply(y.axlstyle);
                for (const SmatrixCellRec& col : columns)
                    render::GeoInsertLine(col.low, bottom, 0, col.low, top, 0, kSeparatorOrder);
                render::GeoInsertLine(right, bottom, 0, right, top, 0, kSeparatorOrder);
            }
            gfx::BringToFrontByKey(t.vSepKey);
        }
    }
    for (int32_t i = 0; i < n; ++i) t.xAxes[i]->axlstate = t.yAxes[i]->axlstate = render::kStateDrawn;
}

// One off-diagonal panel through the scatter engine in a layout of its own (the square plot of a
// fresh layout record), then the panel segment's window over the cell and its camera over that
// plot, so that the whole panel fills its cell.
void DrawPanel(ChartContextRec& c, int32_t i, int32_t j, const SmatrixCellRec& column, const SmatrixCellRec& row) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    const int32_t p = j * t.xCount + i;
    PlotLayoutRec panel = *c.layout;
    render::LayoutRecInit(panel, *c.header);
    render::ChartTypeBlockRec* keptBlock = c.typeBlock;
    ScaleAxisRec* keptX = c.scaleAxis;
    HorizAxisRec* keptY = c.horizAxis;
    PlotLayoutRec* keptLayout = c.layout;
    c.typeBlock = t.panels[p];
    c.scaleAxis = t.xAxes[i], c.horizAxis = t.yAxes[j], c.layout = &panel;
    c.extra->xVariable = t.xVars[i];
    c.extra->yVariable = t.yVars[j];
    ScatterDrawBody(c);
    c.typeBlock = keptBlock, c.scaleAxis = keptX, c.horizAxis = keptY, c.layout = keptLayout;
    render::SegSetLayoutSubWindow(*c.layout, column.low, column.high, row.low, row.high, panel.plotX0, panel.plotX1,
                                  panel.plotY0, panel.plotY1);
}

void SmatrixDrawPanels(ChartContextRec& c, std::vector<SmatrixCellRec>& columns, std::vector<SmatrixCellRec>& rows) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    const PlotLayoutRec& l = *c.layout;
    const int32_t n = t.xCount;
    const double s = columns[0].high - columns[0].low;
    for (int32_t j = 0; j < n; ++j) {
        rows[j].low = static_cast<float>(l.plotY1 - (j + 1) * s);
        rows[j].high = static_cast<float>(l.plotY1 - j * s);
    }
    if (t.kind != 1) return;
    std::vector<std::vector<float>> xTicks(n), yTicks(n);
    for (int32_t i = 0; i < n; ++i) {
        xTicks[i] = SmatrixAxisTickPositions(*t.xAxes[i], columns[i].low, columns[i].high);
        yTicks[i] = SmatrixAxisTickPositions(*t.yAxes[i], rows[i].low, rows[i].high);
    }
    const float gridBottom = rows[n - 1].low, gridLeft = columns[0].low;
    std::vector<CellLabelTexts> xLabels(n), yLabels(n);
    ThinAxisLabels(t, columns, xTicks, yTicks, gridLeft, l, *c.options, xLabels, yLabels);
    const int32_t nameSize = t.namesShown ? CommonNameSize(t, columns, l, *c.options) : 0;
    const bool automatic = c.header->layoutFlag != 0;
    const float titleY = automatic ? l.bottomTitleY : gridBottom - kXTitleDrop;
    const float titleX = automatic ? l.leftTitleX : gridLeft - kYTitleInset;
    for (int32_t j = 0; j < n && c.header->errorCode == 0; ++j) {
        const int32_t last = t.lowerHalf != 0 ? j : n - 1;
        for (int32_t i = 0; i <= last; ++i) {
            const int32_t p = j * n + i;
            render::SegDeleteByKey(&t.panelKeys[p]);
            render::SegCreateChild(&t.panelKeys[p]);
            {
                gfx::SegmentScope open(t.panelKeys[p]);
                if (i != j) {
                    DrawPanel(c, i, j, columns[i], rows[j]);
                } else {
                    // The name is fitted to its cell in the chart's own layout units: the diagonal
                    // panel's window is the cell and its camera the same stretch.
                    render::SegSetLayoutSubWindow(l, columns[i].low, columns[i].high, rows[j].low, rows[j].high);
                    render::SegDeleteByKey(&t.nameKeys[i]);
                    if (t.namesShown) {
                        render::SegCreateChild(&t.nameKeys[i]);
                        gfx::SegmentScope name(t.nameKeys[i]);
                        PlotLayoutRec cell = l;
                        cell.plotX0 = columns[i].low, cell.plotX1 = columns[i].high;
                        cell.plotY0 = rows[j].low, cell.plotY1 = rows[j].high;
                        DrawVariableName(t.xNames[i], t.nameStyle, nameSize, cell, *c.options);
                    }
                }
            }
            if (j == n - 1)
                DrawXAxis(*t.xAxes[i], xLabels[i], xTicks[i], columns[i], gridBottom, titleY, l, *c.options);
            if (i == 0)
                DrawYAxis(*t.yAxes[j], yLabels[j], yTicks[j], rows[j], gridLeft, titleX, *c.header, l, *c.options);
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        DrawGrid(*t.xAxes[i], i, xTicks, n, [&](float x, int32_t row) {
            render::GeoInsertLine(x, rows[row].low, 0, x, rows[row].high, 0, kGridOrder);
        });
        DrawGrid(*t.yAxes[i], i, yTicks, n, [&](float y, int32_t column) {
            render::GeoInsertLine(columns[column].low, y, 0, columns[column].high, y, 0, kGridOrder);
        });
    }
    DrawSeparators(t, columns, rows);
}

void DrawLegend(ChartContextRec& c) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    const std::string rightPath = gfx::FullPathOf(gfx::OpenSegmentKey()) + "/Right";
    if (!t.subgroups) {
        if (gfx::SegmentExists(rightPath)) gfx::DeleteSegment(rightPath);
        return;
    }
    ScatterTypeBlockRec& panel = t.panels[1]->scatter;
    PlotLayoutRec& l = *c.layout;
    gfx::SegmentScope open("Right");
    // A window of its own right of the plot, its camera over the same stretch of layout units, so
    // that the legend stands where it is laid out and is clipped to its side of the chart.
    const render::LayoutRect column = render::SegLegendColumn(l, render::ChartType::ScatterMatrix);
    render::SegSetLayoutSubWindow(l, column.x0, column.x1, column.y0, column.y1);
    ScatterLegendDraw(panel, panel.fitResults, l, *c.legend, *c.options, render::ChartType::ScatterMatrix);
}

}  // namespace

std::vector<float> SmatrixLogTickPositions(double minimum, double maximum, float start, float end) {
    static constexpr float kStep[9] = {0.04576f, 0.30103f, 0.17609f, 0.12494f, 0.09691f,
                                       0.07918f, 0.06695f, 0.05799f, 0.05115f};
    float lo = static_cast<float>(minimum), hi = static_cast<float>(maximum);
    int32_t m0 = 1, e0 = 0, m1 = 1, e1 = 0;
    render::ScaleLogDecades(&lo, &hi, &m0, &e0, &m1, &e1);
    m0 = std::clamp(m0, 1, 9), m1 = std::clamp(m1, 1, 9);
    const int32_t steps = e0 == e1 ? m1 - m0 + 1 : 9 * std::max(0, e1 - e0 - 1) + (m1 + 10 - m0);
    std::vector<float> out;
    double p = -kStep[m0 - 1];
    auto visit = [&](int32_t m) {
        p += kStep[m - 1];
        if (render::ScaleLogTickLabelled(m, steps)) out.push_back(static_cast<float>(p));
    };
    if (e0 == e1) {
        for (int32_t m = m0; m <= m1; ++m) visit(m);
    } else {
        for (int32_t m = m0; m <= 9; ++m) visit(m);
        for (int32_t e = e0 + 1; e < e1 && e - e0 < 400; ++e)
            for (int32_t m = 1; m <= 9; ++m) visit(m);
        for (int32_t m = 1; m <= m1; ++m) visit(m);
    }
    if (!(p > 0)) p = 1;
    for (float& x : out) x = static_cast<float>(start + x * (end - start) / p);
    return out;
}

std::vector<int32_t> SmatrixKeptLogTicks(int32_t n) {
    if (n <= 0) return {};
    // The first, the middle and the next-to-last labelled tick, each once and inside.
    std::vector<int32_t> kept = {0, n / 2, n >= 2 ? n - 2 : 0};
    for (int32_t& k : kept) k = std::min(k, n - 1);
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

std::vector<float> SmatrixAxisTickPositions(const render::ScaleAxisFields& a, float low, float high) {
    if (a.scaletype == 2) {
        const std::vector<float> all = SmatrixLogTickPositions(a.smin, a.smax, low, high);
        if (all.empty()) return {low};
        std::vector<float> out;
        for (int32_t k : SmatrixKeptLogTicks(static_cast<int32_t>(all.size()))) out.push_back(all[k]);
        return out;
    }
    const int32_t n = a.labcount;
    if (n < 2) return {low};
    std::vector<float> out(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) out[k] = static_cast<float>(low + k * (static_cast<double>(high) - low) / (n - 1));
    return out;
}

void SmatrixDraw(ChartContextRec& c) {
    SmatrixTypeBlockRec& t = c.typeBlock->smatrix;
    render::ChartHeaderRec& h = *c.header;
    const int32_t n = t.xCount;
    if (n < 2 || !t.panels || !t.xAxes || !t.yAxes) {
        h.errorCode = kSmatrixErrorWork;
        return;
    }
    if (t.redrawAll == 1) SmatrixReleasePanels(t);
    std::vector<SmatrixCellRec> columns(static_cast<size_t>(n)), rows(static_cast<size_t>(n));
    SmatrixPanelMargins(c, columns);
    SmatrixPropagateRedraw(c);
    SmatrixDrawPanels(c, columns, rows);
    if (h.errorCode != 0) return;
    PlotLayoutRec& l = *c.layout;
    if (l.winX1 != 0) l.plotFracX0 = l.plotX0 / l.winX1, l.plotFracX1 = l.plotX1 / l.winX1;
    if (c.textBlock) render::TextBlockDraw(*c.textBlock, h.chartType, 1, h.layoutFlag, l, *c.options);
    if (h.errorCode != 0) return;
    DrawLegend(c);
    c.options->innerFrameShown = 0;
    c.options->outerFrameState = c.options->innerFrameState = render::kStateToDraw;
    render::LayoutDrawFrame(*c.options, l, h);
    c.options->outerFrameState = c.options->innerFrameState = render::kStateDrawn;
    t.nameState = t.plotState = t.textState = t.legendState = render::kStateDrawn;
    h.chartState = h.layoutState = render::kStateDrawn;
}

}  // namespace charts::scatter
