// The pass driver of the scatterplot.
#include "charts/scatter/scatter_driver_internal.h"

#include <cmath>
#include <initializer_list>

#include "charts/scatter/scatter_draw_steps_internal.h"
#include "charts/scatter/scatter_legend_internal.h"
#include "charts/scatter/scatter_setup_internal.h"
#include "charts/scatter/scatter_subgroups_internal.h"
#include "model/matrix_handles.h"
#include "render/component_passes.h"
#include "render/data_pass.h"
#include "render/label_orientation.h"
#include "render/plot_layout.h"
#include "render/segment_parts.h"
#include "util/hooks.h"

namespace charts::scatter {

namespace {

// Runs the scatter engine one pass at a time, chosen by the header's passCode: compute makes the
// subgroup records, prepare sets up states and legend entries, draw lays out and paints, and
// release gives everything back. The passes share the context's type block, whose state fields
// tell ScatterDrawBody which steps to paint. A new chart needs compute, prepare and draw in that
// order. Errors travel in the header's errorCode, and an abortDraw of 2 stops the work as well.
constexpr int32_t kLayoutMargin = 2200;

// After the plot was narrowed, the X labels of an automatic orientation choose it again for the
// new width (the band keeps its height).
void RemeasureXLabels(ChartContextRec& c) {
    render::ScaleAxisRec& a = *c.scaleAxis;
    // Labels with a fixed orientation, or an axis without label texts, keep what the layout chose.
    if (a.qlabels != 1 || a.laborient != 4 || !a.labtext || a.labcount <= 0) return;
    const bool log = a.scaletype == 2;
    int32_t orientation = 4;
    // On a logarithmic axis the range passed is the axis's own minimum and maximum, otherwise the
    // plot's left and right edges, which is why this must run after the plot was narrowed.
    render::LabelChooseOrientation(c, a.labcount, a.labtext, a.labstyle, &orientation, log ? 1 : 0, 1,
                                   log ? a.smin : c.layout->plotX0, log ? a.smax : c.layout->plotX1);
    c.layout->bottomLabelOrient = static_cast<float>(orientation);
}

bool Aborted(const ChartContextRec& c) { return c.header->errorCode != 0 || c.extra->abortDraw == 2; }

void RunRelease(ChartContextRec& c) {
    render::PassRelease(c);
    ScatterTypeBlockRec& b = c.typeBlock->scatter;
    // The records hold the keys of their segments, so the segments are released before the records
    // are freed. With an error code set the records are kept.
    ScatterReleaseSegments(b);
    if (c.header->errorCode != 0) return;
    ScatterFreeSubgroups(b);
}

// Each step uses what the one before it left: the subgroups are built from the computed block, and
// the data pass runs once they exist. An error ends the chain, and after the subgroups so does an
// abort.
void RunCompute(ChartContextRec& c) {
    render::PassCompute(c);
    if (c.header->errorCode != 0) return;
    ScatterTypeBlockRec& b = c.typeBlock->scatter;
    ScatterCompute(b, *c.scaleAxis, *c.horizAxis, *c.header, *c.options, *c.extra);
    if (c.header->errorCode != 0) return;
    ScatterBuildSubgroups(b, *c.legend, *c.header);
    if (Aborted(c)) return;
    render::ChartDataPass(c);
}

void RunPrepare(ChartContextRec& c) {
    ScatterTypeBlockRec& b = c.typeBlock->scatter;
    ScatterPrepareStates(b, *c.legend, *c.header, *c.options);
    ScatterLegendEntryMap(b, *c.legend);
    render::PassPrepare(c, &c.header->errorCode);
}

void RunDraw(ChartContextRec& c) {
    render::LayoutChart(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin, c,
                        1);
    if (c.options->isotropicFlag != 0) {
        // The width is remembered because squaring shrinks one direction. If the height was cut
        // instead, the X labels still have the room they were measured for.
        const float width = c.layout->plotX1 - c.layout->plotX0;
        ScatterSquarePlot(*c.layout, c.scaleAxis->smin, c.scaleAxis->smax, c.horizAxis->smin, c.horizAxis->smax);
        if (c.layout->plotX1 - c.layout->plotX0 < width) RemeasureXLabels(c);
    }
    ScatterTypeBlockRec& b = c.typeBlock->scatter;
    ScatterPropagateStates(b, *c.scaleAxis, *c.horizAxis, *c.legend, *c.header, *c.extra);
    // This test cannot wait until after the body, because ScatterDrawBody starts by setting
    // errorCode to 0 and would wipe out an error from the states.
    if (c.header->errorCode != 0) return;
    const int32_t notice = c.header->noticeCode;
    ScatterDrawBody(c);
    if (Aborted(c)) return;
    ScatterDrawComponents(c);
    // The layout's status is reported as a notice if drawing left the notice code as it was; a
    // notice raised while drawing takes precedence.
    if (c.layout->layoutStatus != 0 && c.header->noticeCode == notice) c.header->noticeCode = c.layout->layoutStatus;
}

// The drawing of one record's points: sunflowers (the record's other parts go first) or markers.
void DrawPoints(RecordDraw& d, bool sunflowers) {
    ScatterSubgroupRec& g = d.record;
    if (sunflowers) {
        // Sunflowers replace the record's line, mean line, spikes and markers, so leftovers from
        // an earlier drawing are removed first. The legend marker is deleted after the petals are
        // drawn.
        for (int32_t* key : {&g.lineKey, &g.meanKey, &g.spikesKey, &g.markersKey, &g.extraKey})
            render::SegDeleteByKey(key);
        ScatterDrawSunflowers(d);
        render::SegDeleteByKey(&g.legendMarkerKey);
    } else if (g.markersShown != 0) {
        ScatterDrawMarkers(d);
    } else {
        // Markers that were switched off may still have a segment from the last drawing.
        render::SegDeleteByKey(&g.markersKey);
    }
}

bool Stop(const ChartHeaderRec& h, const ChartExtraRec& e) { return h.errorCode != 0 || e.abortDraw == 2; }

}  // namespace

// The context must have a header, which is used before the other blocks are tested. A missing
// block or an unknown pass is reported through the error hook, and the answer is whatever
// errorCode then holds.
int32_t ScatterRunPhase(ChartContextRec& c) {
    model::DmSetCurrentMatrixHandle(c.dataMatrix);
    render::ChartHeaderRec& h = *c.header;
    if (!c.typeBlock || !c.extra || !c.options || !c.scaleAxis || !c.horizAxis || !c.legend || !c.layout) {
        util::ChartReportError(8000);
        return h.errorCode;
    }
    switch (h.passCode) {
        case render::kPassRelease: RunRelease(c); break;
        case render::kPassCompute: RunCompute(c); break;
        case render::kPassPrepare: RunPrepare(c); break;
        case render::kPassDraw: RunDraw(c); break;
        default: util::ChartReportError(8000); break;
    }
    return h.errorCode;
}

// The edit function may be null. It runs between compute and prepare, so it can change computed
// values before the states and legend are derived from them. Failures are left in the header, as
// nothing is returned.
void ScatterRunNewChart(ChartContextRec& c, ScatterEditFn afterCompute) {
    auto run = [&c](int32_t pass) {
        c.header->passCode = pass;
        return ScatterRunPhase(c);
    };
    if (run(render::kPassCompute) != 0) return;
    c.options->frameState = render::kStateDrawn;
    if (afterCompute) afterCompute(c);
    if (run(render::kPassPrepare) == 0) run(render::kPassDraw);
}

void ScatterSquarePlot(PlotLayoutRec& l, double xMin, double xMax, double yMin, double yMax) {
    const double xr = xMax - xMin, yr = yMax - yMin;
    const double w = l.plotX1 - l.plotX0, h = l.plotY1 - l.plotY0;
    // The negated comparisons also catch NaN, so a degenerate range or an empty plot leaves the
    // layout as it is.
    if (!(xr > 0) || !(yr > 0) || !(w > 0) || !(h > 0) || !std::isfinite(xr) || !std::isfinite(yr)) return;
    // The smaller scale wins, so the plot shrinks in one direction and never grows. For a 400 by
    // 200 plot with both ranges 10, the scales are 40 and 20; the width becomes 10 * 20 = 200, and
    // each side gives up 100.
    const double sx = w / xr, sy = h / yr;
    const double m = std::min(sx, sy);
    if (sx > sy) {
        const double centre = (l.plotX0 + l.plotX1) / 2, width = xr * m, half = (w - width) / 2;
        l.plotX0 = static_cast<float>(centre - width / 2);
        l.plotX1 = static_cast<float>(centre + width / 2);
        if (l.winX1 != 0) {
            l.plotFracX0 = l.normX0 = l.plotX0 / l.winX1;
            l.plotFracX1 = l.normX1 = l.plotX1 / l.winX1;
        }
        // The left labels and title move by the same amount as the plot's left edge, keeping their
        // distance from it.
        l.leftLabelsX += static_cast<float>(half);
        l.leftTitleX += static_cast<float>(half);
    } else {
        const double centre = (l.plotY0 + l.plotY1) / 2, height = yr * m, half = (h - height) / 2;
        // The ratio between the two kinds of fraction is taken before plotFracY1 is overwritten,
        // and then applied to the new fractions. Equal scales also come this way, with half equal
        // to 0.
        const float r = l.plotFracY1 != 0 ? l.normY1 / l.plotFracY1 : 1.0f;
        l.plotY0 = static_cast<float>(centre - height / 2);
        l.plotY1 = static_cast<float>(centre + height / 2);
        if (l.winY1 != 0) {
            l.plotFracY0 = l.plotY0 / l.winY1;
            l.plotFracY1 = l.plotY1 / l.winY1;
            l.normY0 = l.plotFracY0 * r;
            l.normY1 = l.plotFracY1 * r;
        }
        l.bottomLabelsY += static_cast<float>(half);
        l.bottomTitleY += static_cast<float>(half);
        l.bottomLabelsRow2Y += static_cast<float>(half);
    }
}

void ScatterSelectLineRecords(ScatterTypeBlockRec& b, int32_t population, int32_t subpopulation, int32_t kind,
                              int32_t* first, int32_t* end) {
    const int32_t n = b.recordCount - 1;
    *first = *end = 0;
    // In split mode record 0 is the whole population and 1 to n are the subgroups. With n = 3,
    // both flags choose 0 to 3, the population alone 0, the subgroups alone 1 to 3. In pair mode
    // the pairs 1 to n are chosen by the population flag, provided the other is off. The end is
    // exclusive.
    if (b.groupsSplit != 0) {
        if (population && subpopulation) *end = n + 1;
        else if (population) *end = 1;
        else if (subpopulation) *first = 1, *end = n + 1;
    } else if (population && !subpopulation) {
        *first = 1;
        *end = n + 1;
    }
    if (!ScatterRecordsPresent(b)) return;
    const bool sunflowers = ScatterSunflowersDrawn(b);
    for (int32_t i = 0; i < b.recordCount; ++i) {
        ScatterSubgroupRec& g = b.groups[i];
        const bool chosen = i >= *first && i < *end;
        if (kind == kFitRecords) {
            // Records outside the range lose their old segments here, so a fit that was switched
            // off disappears although the caller's loop skips it.
            if (!chosen) {
                render::SegDeleteByKey(&g.bandsKey);
                render::SegDeleteByKey(&g.fitKey);
            }
        } else if (chosen) {
            g.meanShown = 1;
            // Spikes need their option and a plot without sunflowers.
            g.spikesShown = b.showSpikes == 1 && !sunflowers ? 1 : 0;
        } else {
            render::SegDeleteByKey(&g.meanKey);
            render::SegDeleteByKey(&g.spikesKey);
            g.meanShown = g.spikesShown = 0;
        }
    }
    if (kind == kFitRecords) b.fitLineOn = *end > *first ? 1 : 0;
    // With every record chosen, the whole population's mean line goes without spikes.
    if (kind == kMeanRecords && *first == 0 && *end == n + 1 && n > 0) b.groups[0].spikesShown = 0;
}

void ScatterDrawBody(ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    ChartExtraRec& e = *c.extra;
    ScatterTypeBlockRec& b = c.typeBlock->scatter;
    h.errorCode = 0;
    // The scale types hold for the time of this drawing; finish sets both back to 1.
    e.xScaleType = c.scaleAxis->scaletype == 2 ? 2 : 1;
    e.yScaleType = c.horizAxis->scaletype == 2 ? 2 : 1;
    const AxisWindow axes = ScatterAxisWindow(*c.scaleAxis, *c.horizAxis, e);
    float x0 = static_cast<float>(axes.x0), x1 = static_cast<float>(axes.x1);
    float y0 = static_cast<float>(axes.y0), y1 = static_cast<float>(axes.y1);
    render::LayoutSetFrameRect(&x0, &x1, &y0, &y1, *c.layout);
    // Marks all steps as drawn. It runs after a complete body or when there is nothing to draw; an
    // early stop goes around it, so states still waiting to be drawn stay that way.
    auto finish = [&] {
        for (int32_t* s : {&b.optionsState, &b.groupsState, &b.pointsState, &b.fitsState, &b.labelsState,
                           &b.linesState, &b.auxState, &b.meanState, &b.weightState})
            *s = render::kStateDrawn;
        e.xScaleType = e.yScaleType = 1;
        for (int32_t i = 0; b.groups && i < b.recordCount; ++i) b.groups[i].lineState = render::kStateDrawn;
    };
    if (!ScatterRecordsPresent(b) || b.caseCount <= 0) {
        finish();
        return;
    }
    // The result refers into b.groups and carries its own walk, so one is made for each record
    // drawn.
    auto draw = [&](int32_t record) {
        return RecordDraw{b, b.groups[record], ScatterRecordWalk(b, record), axes, *c.layout, e, h};
    };
    const int32_t n = b.recordCount - 1;
    const bool split = b.groupsSplit != 0;
    const bool sunflowers = ScatterSunflowersDrawn(b);
    if (b.pointsState == render::kStateToDraw) {
        // Merged subgroups are painted as one set of points from record 0, otherwise records 1 to
        // n are painted. The markers of the side not used are deleted, or the points would appear
        // twice.
        if (split && b.groupsMerged) {
            for (int32_t i = 1; i <= n; ++i) render::SegDeleteByKey(&b.groups[i].markersKey);
            RecordDraw d = draw(0);
            DrawPoints(d, sunflowers);
        } else {
            render::SegDeleteByKey(&b.groups[0].markersKey);
            for (int32_t i = 1; i <= n && !Stop(h, e); ++i) {
                RecordDraw d = draw(i);
                DrawPoints(d, sunflowers);
            }
        }
    }
    if (Stop(h, e)) return;
    if (b.linesState == render::kStateToDraw) {
        for (int32_t i = 0; i <= n && !Stop(h, e); ++i) {
            ScatterSubgroupRec& g = b.groups[i];
            // Split mode: the whole population with the subgroups merged, else the subgroups; pair
            // mode: the pairs (record 0 draws nothing of its own).
            const bool shown = split ? (i == 0) == (b.groupsMerged != 0) : i > 0;
            if (!shown) {
                render::SegDeleteByKey(&g.lineKey);
                continue;
            }
            RecordDraw d = draw(i);
            // Kind 2 is the smooth curve, and 3 to 13 without 5 are drawn as lines; for other
            // values nothing is drawn.
            if (g.interpolation == 2)
                ScatterDrawSmoothCurve(d, 2);
            else if (g.interpolation >= 3 && g.interpolation <= 13 && g.interpolation != 5)
                ScatterDrawInterpolationLine(d);
        }
    }
    if (Stop(h, e)) return;
    if (b.fitsState == render::kStateToDraw) {
        int32_t first = 0, end = 0;
        // While the subgroups are merged their fit flag is passed as 0, leaving the fit of the
        // whole population. The call also has to come when the range is empty, since it removes
        // the old fits.
        ScatterSelectLineRecords(b, b.fitWhole, b.groupsMerged ? 0 : b.fitGroups, kFitRecords, &first, &end);
        for (int32_t i = first; i < end && !Stop(h, e); ++i) {
            RecordDraw d = draw(i);
            // Without fit options the polynomial fit is drawn, the same as for smoother 0. Values
            // other than 0, 1 and 5 draw nothing.
            const int32_t smoother = b.fitOptions ? b.fitOptions->smoother : 0;
            if (smoother == 0) ScatterDrawFitLines(d);
            else if (smoother == 1 || smoother == 5) ScatterDrawSmoothCurve(d, smoother);
        }
    }
    if (Stop(h, e)) return;
    if (b.meanState == render::kStateToDraw) {
        int32_t first = 0, end = 0;
        // This call sets meanShown and spikesShown on the records, so it must come before the loop
        // that reads them.
        ScatterSelectLineRecords(b, b.meanWhole, b.groupsMerged ? 0 : b.meanGroups, kMeanRecords, &first, &end);
        for (int32_t i = first; i < end && !Stop(h, e); ++i) {
            if (b.groups[i].meanShown == 0) continue;
            RecordDraw d = draw(i);
            ScatterDrawMeanLine(d);
        }
    }
    if (Stop(h, e)) return;
    if (b.labelsState == render::kStateToDraw) {
        // Deleting comes before the test, so labels that were turned off go away too.
        render::SegDeleteByKey(&b.labelsKey);
        if (b.showLabels) ScatterDrawPointLabels(b, axes, *c.layout, e, *c.options, h);
    }
    if (Stop(h, e)) return;
    finish();
}

}  // namespace charts::scatter
