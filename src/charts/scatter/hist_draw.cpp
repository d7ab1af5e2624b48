// The histogram's drawing: bars, bar labels, the normal curve, the statistics block and the
// interval axis.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "charts/scatter/hist_driver_internal.h"
#include "charts/scatter/hist_intervals_internal.h"
#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/annotation_item_states.h"
#include "render/axis_rows.h"
#include "render/chart_frame.h"
#include "render/chart_type.h"
#include "render/curve_interpolation.h"
#include "render/data_labels.h"
#include "render/geometry_inserts.h"
#include "render/layout_measure.h"
#include "render/number_format.h"
#include "render/plot_assembly.h"
#include "render/right_column.h"
#include "render/ref_line_list.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "util/hooks.h"
#include "util/memory.h"
#include "util/number_locale.h"

namespace charts::scatter {

namespace {

using render::kStateDrawn;
using render::kStateToDraw;

// Draws the histogram's bars, bar labels, normal curve, statistics and interval axis, each in its
// own segment, and redraws only what is marked kStateToDraw. HistDraw spreads the marks to
// dependent parts, sets the data window, and then draws bars, curve and statistics in that order,
// stopping when the header holds an error. HistDrawIntervalAxis does the same for the axis line,
// title, labels, ticks, grid and reference lines. A part's old segment is deleted by its key
// before a new one is made, so a part that was switched off simply disappears. Bars and curve are
// given in data units, the axis rows in layout units.
constexpr int32_t kBarOrder = 21800;
constexpr int32_t kCurveOrder = 22500;
constexpr int32_t kRefLineOrder = 22850;
constexpr int32_t kStatsOrder = 26000;
constexpr int32_t kAxisLineOrder = 26000;
constexpr int32_t kGridOrder = 600;
constexpr int32_t kTickOrder = 350;
constexpr int32_t kCurveResolution = 10;
constexpr float kTitleDrop = 1350;
constexpr int32_t kStringSd = 7189, kStringMean = 7190, kStringN = 7191;
// The answer of DmGetSystemMissing that HistDraw accepts; any other counts as a data error.
constexpr int16_t kDone = 6;

bool ToDraw(int32_t state) { return state == kStateToDraw; }

// A number for the statistics block: formatted in width characters, leading blanks dropped, in
// the user's notation; "." for the system-missing value.
std::string StatText(double value, int32_t width, int32_t decimals, double missing) {
    // Tested before formatting, so that the marker for a missing value is not printed as a number.
    if (value == missing) return ".";
    std::string field(static_cast<size_t>(width), ' ');
    int32_t status = 0;
    render::NumberFormatEngine(&value, field.data(), width, std::max(decimals, 0), ' ', ' ',
                               render::kNumberFormatPlain, 1.0, &status);
    // When the field is all blanks, the search finds nothing and the erase empties the whole
    // string.
    field.erase(0, field.find_first_not_of(' '));
    util::NumberToLocale(field.data());
    // Going through c_str ends the text at its first NUL, so nothing is left behind it if the
    // conversion made the text shorter.
    return field.c_str();
}

// The decimals of a case count: none for a whole count, 2 for a count of weighted cases.
int32_t CountDecimals(double count) { return std::floor(count) == count ? 0 : 2; }

// Counts of the intervals, or empty (error 9) without memory.
std::vector<float> Counts(ChartContextRec& c, double missing, int32_t density) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    // A negative interval count is taken as 0 and gives an empty list.
    std::vector<float> counts(static_cast<size_t>(std::max(b.intervalCount, 0)));
    const int32_t error = HistCountIntervals(counts.data(), missing, density, b, *c.histAxis);
    // The list has its full size even after an error, so callers must test the header's errorCode
    // and not whether the list is empty.
    if (error != 0) c.header->errorCode = error;
    return counts;
}

// The low and high end of interval i (0-based) as the bars use them.
void IntervalEnds(const HistTypeBlockRec& b, const HistAxisRec& a, int32_t i, double* left, double* right) {
    // Stored bounds lie in pairs, low end at 2i and high end at 2i + 1. Past their capacity, or in
    // the other modes, the ends come from equal widths: with lowend 10 and width 5, interval 2
    // runs from 20 to 25.
    if (a.intervalmode == kIntervalsStored && b.bounds && i < b.boundsCapacity) {
        *left = b.bounds[2 * i], *right = b.bounds[2 * i + 1];
        return;
    }
    *left = a.lowend + static_cast<double>(i) * a.width;
    *right = *left + a.width;
}

void DrawBarLabels(ChartContextRec& c, double missing) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    const HistAxisRec& a = *c.histAxis;
    // With both switches off the old labels and boxes still have to be removed, hence the two
    // deletes before leaving.
    if (b.showBarLabels != 1 && b.showLabelBoxes != 1) {
        render::SegDeleteByKey(&b.barLabelKey);
        render::SegDeleteByKey(&b.labelBoxKey);
        return;
    }
    // Asks for plain counts, not densities: the label names the number of cases even when the
    // bar's height is a density.
    const std::vector<float> counts = Counts(c, missing, 0);
    if (c.header->errorCode != 0) return;
    const int32_t n = static_cast<int32_t>(counts.size());
    std::vector<float> x(n), y(n), width(n), height(n);
    // One buffer holds all labels in cells of kIntervalLabelWidth characters, padded with blanks;
    // label i starts at i times that width.
    std::string texts(static_cast<size_t>(n) * kIntervalLabelWidth + 1, ' ');
    for (int32_t i = 0; i < n; ++i) {
        double left = 0, right = 0;
        IntervalEnds(b, a, i, &left, &right);
        const double shown = std::trunc(b.density ? counts[i] / std::max(right - left, 1e-30) : counts[i]);
        x[i] = static_cast<float>((left + right) / 2);
        y[i] = height[i] = static_cast<float>(b.density ? shown : counts[i]);
        width[i] = static_cast<float>(right - left);
        // Weighted counts lose their fraction here, so 12.7 cases are labelled 12. A text longer
        // than its cell is cut by the copy below.
        const std::string text = std::to_string(static_cast<long long>(std::trunc(counts[i])));
        std::memcpy(&texts[static_cast<size_t>(i) * kIntervalLabelWidth], text.data(),
                    std::min<size_t>(text.size(), kIntervalLabelWidth));
    }
    const int32_t uniform = 0;
    render::DataLabelsFit(c, &n, texts.c_str(), x.data(), y.data(), width.data(), height.data(), b.barLabelStyle,
                          b.labelBoxStyle, &b.barLabelKey, &b.labelBoxKey, &b.showBarLabels, &b.showLabelBoxes,
                          &uniform, 0.0);
}

void DrawBars(ChartContextRec& c, double missing) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    const HistAxisRec& a = *c.histAxis;
    render::SegDeleteByKey(&b.barKey);
    const std::vector<float> counts = Counts(c, missing, b.density);
    // Leaving here keeps the states at to-draw, so the bars are tried again at the next draw.
    if (c.header->errorCode != 0) return;
    render::SegCreateChild(&b.barKey);
    {
        gfx::SegmentScope open(b.barKey);
        render::StyleApply(b.barStyle);
        for (int32_t i = 0; i < static_cast<int32_t>(counts.size()); ++i) {
            // An empty interval gets no polygon, which would otherwise leave a flat outline on the
            // base line.
            if (counts[i] == 0) continue;
            double left = 0, right = 0;
            IntervalEnds(b, a, i, &left, &right);
            const float l = static_cast<float>(left), r = static_cast<float>(right), top = counts[i];
            // The corners run from the base line up, across and down again: a count of 7 between
            // 20 and 25 gives (20,0), (20,7), (25,7), (25,0).
            const render::GeoPoint corners[4] = {{l, 0, 0}, {l, top, 0}, {r, top, 0}, {r, 0, 0}};
            render::GeoInsertPolygon(4, corners, kBarOrder);
        }
        // Maps the data units of the polygons onto the plot, using the data window that HistDraw
        // must have set before this call.
        render::LayoutSetDataTransform(*c.layout);
    }
    // The label states are left out of this list on purpose, because the next test still has to
    // read them.
    for (int32_t* s : {&b.barState, &b.plotState, &b.labelState, &b.curveRedrawState, &b.marginState,
                       &b.barLayoutState, &b.scaleState})
        *s = kStateDrawn;
    // Labels are drawn from here alone, which is why HistDraw also counts a label state as a
    // reason to redraw the bars.
    if (ToDraw(b.barLabelState) || ToDraw(b.labelBoxState)) DrawBarLabels(c, missing);
    b.barLabelState = b.labelBoxState = kStateDrawn;
}

void DrawCurve(ChartContextRec& c, double missing) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    const HistAxisRec& a = *c.histAxis;
    render::ChartHeaderRec& h = *c.header;
    render::SegDeleteByKey(&b.curveKey);
    // Marked drawn before the early exits, so a curve that is hidden or impossible is not tried
    // again until something asks for it.
    b.curveState = kStateDrawn;
    if (b.showNormalCurve != 1) return;
    const double sd = b.stdDev, mean = b.mean;
    // Without a spread there is no curve to compute. This is a notice and not an error, so the
    // rest of the chart is still drawn.
    if (sd == 0 || sd == missing) {
        h.noticeCode = kNoticeNoDeviation;
        return;
    }
    // The deviation is judged against the mean: with mean 1000, a deviation of 0.0005 gives 5e-7
    // and is too narrow, while 0.01 gives 1e-5 and passes. A mean of 0 cannot be divided by, so an
    // absolute limit is used there.
    const bool wide = mean != 0 ? std::fabs(sd / mean) > 1e-6 : sd > 1e-7;
    if (!wide) {
        h.noticeCode = kNoticeNarrowCurve;
        return;
    }
    double x[kCurvePoints], y[kCurvePoints];
    // The last argument is the interval width counted in half deviations: width 5 with deviation
    // 10 gives 5 / 5 = 1.
    HistNormalCurvePoints(x, y, mean, sd, b.caseTotal, a.width / (0.5 * sd));
    float fx[kCurvePoints], fy[kCurvePoints];
    for (int32_t i = 0; i < kCurvePoints; ++i) fx[i] = static_cast<float>(x[i]), fy[i] = static_cast<float>(y[i]);
    // Distinct doubles can become equal as floats, which are 0.0625 apart near 1000000. The
    // negated test also catches a NaN.
    if (!(fx[2] - fx[1] > 1e-7)) {
        h.noticeCode = kNoticeNarrowCurve;
        return;
    }
    b.curveParam.interpolation = kCurveResolution;
    const int32_t n = kCurvePoints, k = kCurveResolution;
    float* cx = nullptr;
    float* cy = nullptr;
    int32_t count = 0, error = 0;
    // The fit hands back two buffers through cx and cy that must be freed here on both the error
    // path and the normal one.
    render::CurveFitType2(&h, fx, fy, &n, &k, &cx, &cy, &count, &error);
    if (error != 0) {
        util::MemFree(cx);
        util::MemFree(cy);
        util::ChartReportError(kHistErrorCurve);
        h.errorCode = kHistErrorCurve;
        return;
    }
    std::vector<render::GeoPoint> points;
    // Points beyond the axis ends are dropped, not clipped, so the curve stops at its last point
    // inside the range.
    for (int32_t i = 0; i < count; ++i)
        if (cx[i] >= a.lowend && cx[i] <= a.highend) points.push_back({cx[i], cy[i], 0});
    util::MemFree(cx);
    util::MemFree(cy);
    // A line needs two points; with fewer there is no segment and no notice.
    if (points.size() < 2) return;
    render::SegCreateChild(&b.curveKey);
    gfx::SegmentScope open(b.curveKey);
    render::StyleApply(b.curveStyle);
    render::GeoInsertPolyline(static_cast<int32_t>(points.size()), points.data(), kCurveOrder);
    render::LayoutSetDataTransform(*c.layout);
}

// The width of a text in the open segment's text style, in layout units.
double TitleWidth(const std::string& text) {
    float w = 0, h = 0;
    render::TextExtentSimple(text.c_str(), static_cast<int32_t>(text.size()), &w, nullptr, &h);
    return w;
}

void DrawStatistics(ChartContextRec& c, double missing) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    render::LegendRec& lg = *c.legend;
    const render::PlotLayoutRec& l = *c.layout;
    render::SegDeleteByKey(&b.statsKey);
    render::SegDeleteByKey(&lg.titleKey);
    b.statsState = kStateDrawn;
    // The block needs its own switch and a shown legend. Both segments are already deleted at this
    // point, so turning either off removes the numbers and the title.
    if (b.showStats != 1 || lg.shown == 0) return;
    render::SegCreateChild(&b.statsKey);
    float height = 0;
    const double x = l.plotX1 + 100, bottom = l.plotY0;
    {
        gfx::SegmentScope open(b.statsKey);
        render::TextApplyStyle(b.statsStyle, *c.options);
        render::TextSetAlignment(1);
        // A capital and a letter with a descender give a line height that fits any of the rows.
        render::LayoutMeasureTextHeight("Og", 2, b.statsStyle, &height, l, *c.options);
        const double line = height + 100;
        // The block's own window right of the plot, over its three lines.
        render::SegSetLayoutSubWindow(l, l.plotX1, l.winX1 - 100, bottom - 50,
                                      std::min<double>(bottom + 50 + 3 * line, l.winY1));
        // The rows stack upwards from the plot's bottom, so N is lowest and the deviation highest.
        // With a height of 300 a line takes 400, and the rows sit 50, 450 and 850 above the
        // bottom.
        const struct {
            int32_t text;
            std::string value;
        } rows[] = {{kStringN, StatText(b.caseTotal, 10, CountDecimals(b.caseTotal), missing)},
                    {kStringMean, StatText(b.mean, 10, c.histAxis->decimals, missing)},
                    {kStringSd, StatText(b.stdDev, 8, 2, missing)}};
        for (int32_t i = 0; i < 3; ++i) {
            const std::string text = toolkit::ResStringText(rows[i].text).substr(0, 20) + " " + rows[i].value;
            render::TextInsertInSegment(x, bottom + i * line + 50, 0, text.c_str(), 0, kStatsOrder, 1);
        }
    }
    // The legend's title heads the block: at most its first 20 characters, placed by its
    // justification between the plot's right edge and the window's.
    if (!lg.titleText || lg.titleLength <= 0) return;
    // The length is bounded by the stored length and the maximum, and ends earlier at a NUL, so
    // the text need not be terminated.
    std::string title(lg.titleText,
                      strnlen(lg.titleText, std::min<size_t>(lg.titleLength, render::kHistLegendTitleMost)));
    if (title.empty()) return;
    render::SegCreateChild(&lg.titleKey);
    gfx::SegmentScope open(lg.titleKey);
    render::TextApplyStyle(lg.titleStyle, *c.options);
    // The room runs from the block's left edge to 100 inside the window's; a title wider than
    // the room loses its last characters.
    const double right = l.winX1 - 100;
    while (title.size() > 1 && TitleWidth(title) > right - x) title.pop_back();
    // The anchor and the alignment code must change together, since the text hangs from that
    // point. With x 8000 and right 10000, a centred title is anchored at 9000; values other than 1
    // and 3 end at the right edge.
    double tx = right;
    int32_t code = 7;
    if (lg.titleStyle.justification == 1) {
        tx = (x + right) / 2, code = 4;
    } else if (lg.titleStyle.justification == 3) {
        tx = x, code = 1;
    }
    render::TextSetAlignment(code);
    // Four line steps up, one more than the three rows take, so one line stays free below the
    // title.
    const double y = bottom + 4 * (height + 100) + 50;
    // Its window reaches from 100 below the line up by one and a half times the title's height,
    // and at least a quarter of that height above the title's top, so that no small title is cut.
    float titleHeight = 0;
    render::LayoutMeasureTextHeight(title.c_str(), static_cast<int32_t>(title.size()), lg.titleStyle, &titleHeight, l,
                                    *c.options);
    // The two terms meet at a height of 400. At 200 the second wins with 250 against 200, and at
    // 600 the first wins with 800 against 750.
    const double top = y + std::max(1.5 * titleHeight - 100, 1.25 * titleHeight);
    render::SegSetLayoutSubWindow(l, l.plotX1, l.winX1, y - 100, std::min<double>(top, l.winY1));
    render::TextInsertInSegment(tx, y, 0, title.c_str(), 0, kStatsOrder, code);
}

// The positions of the label slots along the plot; empty without any.
std::vector<float> Positions(ChartContextRec& c) {
    HistAxisRec& a = *c.histAxis;
    int32_t n = a.labcount;
    std::vector<float> p(static_cast<size_t>(std::max(n, 0)));
    if (n <= 0) return p;
    // Stored intervals can differ in width, so their labels go to the real midpoints; the other
    // modes have equal widths and take even spacing.
    if (a.intervalmode == kIntervalsStored)
        HistPlaceIntervalsByMidpoints(c.typeBlock->hist, a, *c.layout, &n, 1, p.data());
    else
        HistPlaceIntervalsEvenly(c.typeBlock->hist, *c.layout, &n, 1, p.data());
    return p;
}

void HistDrawRefLines(const HistTypeBlockRec& b, HistAxisRec& a, const render::PlotLayoutRec& l) {
    // Half the bar margin is kept free at either end of the plot, as in the data window of
    // HistDraw. With length 1000 and margin 0.2, f is 100 and the range covers 800, so the middle
    // value lands 500 from the left edge.
    const double length = l.plotX1 - l.plotX0, f = length * HistBarMargin(b) / 2, extent = length - 2 * f;
    const double span = static_cast<double>(a.highend) - a.lowend;
    render::RefLineItemRec* item = a.refhead;
    // The walk ends at the count or at a null link, whichever comes first.
    for (int32_t i = 0; item && i < a.refcount; ++i, item = item->refnext) {
        // The old line goes before the tests below, so a line that was hidden or has left the
        // range does not linger.
        render::SegDeleteByKey(&item->refitemsid);
        item->refitemstate = kStateDrawn;
        // The range test is negated so that a NaN is skipped too, and a span of 0 is caught before
        // the division.
        if (item->refshown != 1 || !(item->refvalue >= a.lowend && item->refvalue <= a.highend) || span == 0) continue;
        const double x = l.plotX0 + f + (item->refvalue - a.lowend) / span * extent;
        render::SegCreateChild(&item->refitemsid);
        gfx::SegmentScope open(item->refitemsid);
        render::StyleApply(item->refitemstyle);
        render::GeoInsertLine(x, l.plotY0, 0, x, l.plotY1, 0, kRefLineOrder);
    }
}

// Deletes the part's segment, marks it drawn and, when shown, draws it again in a new segment.
template <class Draw>
void Redraw(int32_t* key, int32_t* state, bool shown, const render::StyleItemRec* style, Draw draw) {
    // A part that is not marked keeps its present segment untouched.
    if (!ToDraw(*state)) return;
    render::SegDeleteByKey(key);
    *state = kStateDrawn;
    // The state is already set to drawn here, so a hidden part is not visited again until a new
    // mark.
    if (!shown) return;
    render::SegCreateChild(key);
    gfx::SegmentScope open(*key);
    if (style) render::StyleApply(*style);
    draw();
}

void HistDrawAxisParts(ChartContextRec& c) {
    HistAxisRec& a = *c.histAxis;
    HistTypeBlockRec& b = c.typeBlock->hist;
    const render::PlotLayoutRec& l = *c.layout;
    const std::vector<float> p = Positions(c);
    const int32_t n = static_cast<int32_t>(p.size());
    // The line is given in a stretched volume from -1 to 1, so y = -1 is the bottom edge of the
    // window whatever its size.
    Redraw(&a.axlsid, &a.axlstate, a.qaxline == 1, &a.axlstyle, [] {
        gfx::SetCameraByVolume("stretched", -1, 1, -1, 1);
        render::GeoInsertLine(-1, -1, 0, 1, -1, 0, kAxisLineOrder);
    });
    if (ToDraw(a.ttlstate)) {
        render::SegDeleteByKey(&a.ttlsid);
        a.ttlstate = kStateDrawn;
        // An empty title leaves nothing behind. When the layout has no title row, the title sits
        // kTitleDrop below the plot: a plotY0 of 2000 gives 650.
        if (a.ttllen > 0 && a.titletext) {
            // The layout's title row lies below the labels as they were measured.
            const double y = c.header->layoutFlag || l.bottomTitleY != 0 ? l.bottomTitleY : l.plotY0 - kTitleDrop;
            render::TextDrawBoxed(a.titletext, a.ttlstyle, &a.ttlsid, render::ChartType::Histogram, y, l.plotX0, l.plotX1, l,
                                  *c.options);
        }
    }
    // A new orientation means new labels, so either mark redraws them, and the three label states
    // are settled together.
    if (ToDraw(a.labstate) || ToDraw(a.orientstate)) {
        render::SegDeleteByKey(&a.labsid);
        a.labstate = a.axislabstate = a.orientstate = kStateDrawn;
        if (a.qlabels == 1 && n > 0 && a.axislabtext) {
            render::SegCreateChild(&a.labsid);
            gfx::SegmentScope open(a.labsid);
            render::ScaleAxisDrawTickLabels(n, a.axislabtext, p.data(), a.labstyle, a.laborient, 1, l.bottomLabelsY,
                                            l.bottomLabelsRow2Y, l.bottomLabelOrient, l, render::ChartType::Histogram, c.typeBlock,
                                            *c.options);
        }
    }
    Redraw(&a.ticksid, &a.tickstate, a.qticks == 1 && n > 0, &a.tickstyle, [&] {
        render::ScaleAxisDrawTickRow(l, p.data(), a.axislabtext, 0, 1, a.tickplacement, n, 0, 0, kTickOrder);
    });
    a.tickplacestate = kStateDrawn;
    // The grid separates neighbouring slots, so n labels give n - 1 lines and a single label none.
    // Slots at 200 and 400 put a line at 300.
    Redraw(&a.gridsid, &a.gridstate, a.qgrid == 1 && n > 1, &a.gridstyle, [&] {
        for (int32_t i = 0; i + 1 < n; ++i) {
            double x = (p[i] + p[i + 1]) / 2.0;
            // With unequal widths, halfway between the midpoints is not the border. Intervals 0 to
            // 10 and 10 to 40 have midpoints 5 and 25, halfway 15, but the line belongs at 10, so
            // the stored high end is used.
            if (a.intervalmode == kIntervalsStored && b.bounds && a.highend != a.lowend) {
                const double length = l.plotX1 - l.plotX0, f = length * HistBarMargin(b) / 2;
                x = l.plotX0 + f + (b.bounds[2 * i + 1] - a.lowend) / (a.highend - a.lowend) * (length - 2 * f);
            }
            render::GeoInsertLine(x, l.plotY0, 0, x, l.plotY1, 0, kGridOrder);
        }
    });
    // One marked item is enough to start the pass, which then redraws the whole list.
    if (render::RefLineItemList::NeedsRedraw(a.refhead, a.refcount) || ToDraw(a.refstate)) {
        a.refstate = kStateDrawn;
        HistDrawRefLines(b, a, l);
    }
}

}  // namespace

// Spreads the marks of the header, the frequency scale and the layout settings to the parts that
// depend on them. It only adds marks, and the order counts, because the closing test has to see a
// bar mark set by any test before it.
void HistDrawStatesFromParts(HistTypeBlockRec& b, const render::ChartHeaderRec& h, const render::ScaleAxisRec& s,
                             HistAxisRec& a) {
    auto all = [&b] { b.barState = b.curveState = b.barLabelState = b.labelBoxState = kStateToDraw; };
    // Everything that rests on the bars, without the bars themselves.
    auto onBars = [&b] { b.curveState = b.barLabelState = b.labelBoxState = kStateToDraw; };
    if (ToDraw(h.chartState)) all();
    if (ToDraw(h.layoutState)) {
        all();
        b.statsState = kStateToDraw;
    }
    if (ToDraw(b.plotState)) onBars();
    if (ToDraw(b.curveRedrawState)) b.curveState = kStateToDraw;
    // A new margin shifts each position along the interval axis, so the axis rows are marked here
    // too. HistDrawIntervalAxis does not look at marginState, and DrawBars clears it.
    if (ToDraw(b.marginState)) {
        all();
        a.labstate = a.gridstate = a.tickstate = a.refstate = kStateToDraw;
    }
    if (ToDraw(b.barLayoutState) || ToDraw(b.scaleState)) all();
    if (ToDraw(s.rangestate)) b.barState = kStateToDraw;
    // Stays last: a changed scale range marks just the bars above, and this line passes that on to
    // the curve and labels.
    if (ToDraw(b.barState)) onBars();
}

void HistDraw(ChartContextRec& c) {
    HistTypeBlockRec& b = c.typeBlock->hist;
    const HistAxisRec& a = *c.histAxis;
    render::ChartHeaderRec& h = *c.header;
    HistDrawStatesFromParts(b, h, *c.scaleAxis, *c.histAxis);
    double missing = 0;
    // The drawers compare against this value, so it is fetched before any segment is deleted; on
    // failure the old drawing stays.
    if (model::DmGetSystemMissing(&missing) != kDone) {
        h.errorCode = kHistErrorData;
        return;
    }
    // These answers are taken before drawing starts. DrawBars marks the plot, margin and
    // curve-redraw states as drawn, so asking after it would miss a curve that is due.
    const bool curve = ToDraw(b.curveState) || ToDraw(b.curveRedrawState) || ToDraw(b.plotState) ||
                       ToDraw(b.marginState);
    const bool bars = ToDraw(b.barState) || ToDraw(b.marginState) || ToDraw(b.plotState) || ToDraw(b.scaleState) ||
                      ToDraw(b.barLabelState) || ToDraw(b.labelBoxState);
    const bool stats = ToDraw(b.statsState) || ToDraw(c.legend->legendState) || ToDraw(c.legend->titleState);
    if (!curve && !bars && !stats) return;
    render::PlotLayoutRec& l = *c.layout;
    // Widens the data window so that the margin is a share of the whole plot. With margin 0.2 and
    // a range from 0 to 80, m is 16 / 1.6 = 10; the window runs from -10 to 90, and each side gets
    // a tenth. The margin must stay below 1.
    const double margin = HistBarMargin(b), m = margin * (a.highend - a.lowend) / ((1 - margin) * 2);
    l.dataX0 = static_cast<float>(a.lowend - m);
    l.dataX1 = static_cast<float>(a.highend + m);
    l.dataY0 = c.scaleAxis->smin;
    l.dataY1 = c.scaleAxis->smax;
    if (bars) DrawBars(c, missing);
    // After a failed count the curve and statistics are skipped, and their marks stay for the next
    // draw.
    if (h.errorCode != 0) return;
    if (curve) DrawCurve(c, missing);
    if (h.errorCode != 0) return;
    if (stats) DrawStatistics(c, missing);
}

void HistDrawIntervalAxis(ChartContextRec& c) {
    HistAxisRec& a = *c.histAxis;
    const render::ChartHeaderRec& h = *c.header;
    if (ToDraw(h.chartState) || ToDraw(h.layoutState)) {
        a.ttlstate = a.axlstate = a.labstate = a.gridstate = a.tickstate = a.refstate = kStateToDraw;
        // Only marks the annotation items, because they must follow when the axis moves; this file
        // does not draw them.
        render::AnnotationItemsSetState(c.annotations, kStateToDraw);
    }
    if (ToDraw(a.rangestate)) {
        a.labstate = a.gridstate = a.tickstate = kStateToDraw;
        render::AnnotationItemsSetState(c.annotations, kStateToDraw);
    }
    // The tests form a chain from orientation to labels to ticks, so this line has to come before
    // the next one.
    if (ToDraw(a.orientstate)) a.labstate = kStateToDraw;
    if (ToDraw(a.tickplacestate) || ToDraw(a.labstate)) a.tickstate = kStateToDraw;
    // HistDrawAxisParts asks the items themselves, so a mark on the whole group is handed down to
    // each of them.
    if (ToDraw(a.refstate)) render::RefLineItemList::SetState(a.refhead, a.refcount, kStateToDraw);
    HistDrawAxisParts(c);
    // Cleared only after the parts are drawn, since the tests above and HistDrawAxisParts still
    // read some of these marks.
    a.modestate = a.rangestate = a.factorstate = a.orientstate = a.formatstate = kStateDrawn;
}

}  // namespace charts::scatter
