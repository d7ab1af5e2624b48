// The scatter legend and the frame components of the scatter charts.
#include "charts/scatter/scatter_legend.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>

#include "charts/scatter/scatter_draw_steps.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/chart_frame.h"
#include "render/chart_text_items.h"
#include "render/geometry_inserts.h"
#include "render/horiz_axis_draw.h"
#include "render/layout_measure.h"
#include "render/legend_record.h"
#include "render/plot_assembly.h"
#include "render/scale_axis_draw.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "render/title_block.h"
#include "util/number_locale.h"

namespace charts::scatter {

namespace {

constexpr int32_t kAlignLeft = 1;
constexpr int32_t kAlignCentre = 4;
constexpr int32_t kAlignRight = 7;

// The legend's part states that the legend drawer redraws.
bool ToDraw(int32_t state) { return state == render::kStateToDraw; }

void InsertText(double x, double y, const char* text, int32_t order, int32_t alignment) {
    render::TextInsertInSegment(x, y, 0, text, 0, order, alignment);
}

float HeightOf(const char* text, render::TextStyleRec style, const PlotLayoutRec& l, const ChartOptionsRec& o) {
    float h = 0;
    render::LayoutMeasureTextHeight(text, static_cast<int32_t>(std::strlen(text)), style, &h, l, o);
    return h;
}

}  // namespace

void ScatterDrawFitValueText(double x, double y, double value, const PlotLayoutRec& /*layout*/) {
    char number[64];
    std::snprintf(number, sizeof number, "%-7.4f", value);
    util::NumberToLocale(number);
    const std::string text = toolkit::ResStringText(kStringRSquare) + number;
    InsertText(x, y, text.c_str(), kLegendTextDepth, kAlignLeft);
}

void ScatterLegendDraw(ScatterTypeBlockRec& b, const ScatterFitResultRec* results, PlotLayoutRec& l, LegendRec& lg,
                       ChartOptionsRec& options, render::ChartType chartType) {
    render::LegendRecResetStates(lg);
    const bool entriesDue = ToDraw(lg.entriesState) || ToDraw(b.legendState);
    if (ToDraw(lg.titleState)) render::SegDeleteByKey(&lg.titleKey);
    if (entriesDue) {
        render::SegDeleteByKey(&lg.entriesKey);
        for (int32_t i = 0; b.groups && i < b.recordCount; ++i) {
            render::SegDeleteByKey(&b.groups[i].legendLineKey);
            render::SegDeleteByKey(&b.groups[i].legendMarkerKey);
        }
    }
    if (ToDraw(b.legendState)) render::SegDeleteByKey(&b.legendKey);
    auto done = [&] {
        lg.legendState = lg.entriesState = lg.titleState = lg.thirdState = lg.fourthState = lg.fifthState =
            render::kStateDrawn;
        b.legendState = render::kStateDrawn;
    };
    if (lg.shown == 0 || !ScatterRecordsPresent(b)) {
        done();
        return;
    }
    const double left = l.plotX1 + 100, markerX = left + 325, textX = left + 625;
    // The line sample runs through the marker sample and ends before the entry's text.
    const double lineX0 = left + 100, lineX1 = textX - 75, right = l.winX1 - 100;
    const bool markers = !(b.groupsMerged && b.sunflowerMode && !b.showLabels);
    double entryY = l.plotY0, spacing = 225, entryHeight = markers ? 350 : 125;
    const render::LayoutRect column = render::SegLegendColumn(l, chartType);
    if (entriesDue) {
        lg.entriesKey = gfx::OpenSegment("");
        render::TextApplyStyle(lg.entryStyle, options);
        render::TextSetAlignment(kAlignLeft);
        const float h = HeightOf("Og", lg.entryStyle, l, options);
        const bool polynomial = !b.fitOptions || b.fitOptions->smoother == 0;
        const bool asked = b.groupsSplit ? (b.fitWhole || b.fitGroups) : (b.fitWhole && !b.fitGroups);
        const bool annotate = b.showRSquare && polynomial && asked;
        const bool origin = b.fitOptions && b.fitOptions->throughOrigin == 1;
        const std::string rText = toolkit::ResStringText(kStringRSquare);
        const std::string originText = toolkit::ResStringText(kStringThroughOrigin);
        const float w = annotate ? HeightOf(rText.c_str(), lg.entryStyle, l, options) : 0;
        const int32_t entries = lg.shownItems > 0 ? lg.shownItems : 1;
        for (int32_t k = 0; k < entries; ++k) {
            int32_t record = b.groupsSplit ? 0 : 1;
            if (lg.shownItems > 0 && lg.itemMap && k < lg.itemMapCount) record = lg.itemMap[k];
            // An entry must name a record the block has (one variable gives record 0 alone).
            if (record < 0 || record >= b.recordCount) continue;
            ScatterSubgroupRec& g = b.groups[record];
            double textY = entryY, markerOffset = 125;
            spacing = 225;
            double fitTexts = 0;
            if (annotate && g.fitKey != 0) {
                spacing = w + 100;
                if (origin) {
                    InsertText(textX, textY, originText.c_str(), kLegendTextDepth, kAlignLeft);
                    textY += w + 100;
                    spacing += w + 100;
                    fitTexts += w + 100;
                }
                ScatterDrawFitValueText(textX, textY, results ? results[record].rSquare : 0, l);
                textY += w + 100;
                fitTexts += w + 100;
            }
            const render::LegendEntryRec* e =
                lg.shownItems > 0 && lg.entries && record < lg.entryCount ? lg.entries[record] : nullptr;
            if (!e) {
                entryY += spacing;
                spacing = entryHeight + 225;
                continue;
            }
            const bool one = (e->line1 != nullptr) != (e->line2 != nullptr);
            if (one) {
                if (h < 125) {
                    entryHeight = markers ? 350 : h + 100;
                } else {
                    entryHeight = h + 100;
                    markerOffset = h / 2;
                }
            } else if (e->line1 && e->line2) {
                markerOffset = 1.5 * h + 100;
                entryHeight = 2 * h + 200;
            }
            entryHeight += fitTexts;
            markerOffset += fitTexts;
            for (const char* line : {e->line2, e->line1}) {
                if (!line) continue;
                InsertText(textX, textY, line, kLegendTextDepth, kAlignLeft);
                textY += h + 100;
            }
            if (markers && (record != 0 || (b.groupsMerged && b.groupsSplit))) {
                gfx::CloseSegment();
                g.legendMarkerKey = gfx::OpenSegment("");
                render::StyleSetMarkers(g.markerSymbol, g.markerSize,
                                        static_cast<int16_t>(g.markerStyle ? g.markerStyle->color : 1));
                render::GeoInsertMarker(static_cast<float>(markerX), static_cast<float>(entryY + markerOffset), 0, 1);
                gfx::CloseSegment();
                gfx::OpenSegmentByKey(lg.entriesKey);
            }
            if (g.fitKey || g.lineKey || g.meanKey || g.spikesKey || g.extraKey) {
                gfx::CloseSegment();
                g.legendLineKey = gfx::OpenSegment("");
                if (g.fitStyle) render::StyleApply(*g.fitStyle);
                const double y = entryY + markerOffset;
                render::GeoInsertLine(lineX0, y, 0, lineX1, y, 0, kLineDepth);
                gfx::CloseSegment();
                gfx::OpenSegmentByKey(lg.entriesKey);
            }
            spacing = entryHeight + 225;
            entryY += spacing;
        }
        // The body is clipped to its entries: from a little below the first to a little above
        // the last, from just left of the texts to the column's right edge.
        const double margin = 0.3 * h;
        const double top = std::min(entryY + spacing - (entryHeight + 450) + margin, l.winY1 - 50.0);
        render::SegSetSubWindowIn(column, {textX - 50, right, l.plotY0 - margin, top});
        gfx::CloseSegment();
    }
    // A legend without entries (one group) has no title either: the layout gives it no column.
    if (ToDraw(lg.titleState) && lg.titleText && lg.titleLength > 0 && lg.shownItems > 0) {
        const std::string title(lg.titleText, strnlen(lg.titleText, static_cast<size_t>(lg.titleLength)));
        double x = lineX0;
        int32_t alignment = kAlignLeft;
        if (lg.titleStyle.justification == 1) {
            x = (lineX0 + right) / 2;
            alignment = kAlignCentre;
        } else if (lg.titleStyle.justification == 2) {
            x = right;
            alignment = kAlignRight;
        }
        lg.titleKey = gfx::OpenSegment("");
        render::TextApplyStyle(lg.titleStyle, options);
        const float textHeight = HeightOf(title.c_str(), lg.titleStyle, l, options);
        const double bottom = std::min(entryY - spacing + entryHeight, l.winY1 - 100.0);
        const double top = std::min(entryY + textHeight + spacing - entryHeight, l.winY1 - 100.0);
        render::SegSetSubWindowIn(column, {lineX0 - 150, right, bottom, top});
        InsertText(x, entryY, title.c_str(), kLegendTitleDepth, alignment);
        gfx::CloseSegment();
    }
    done();
}

void ScatterDrawComponents(render::ChartContextRec& c) {
    render::ChartHeaderRec& h = *c.header;
    if (c.textBlock)
        render::TextBlockDraw(*c.textBlock, h.chartType, h.layoutState, h.layoutFlag, *c.layout, *c.options);
    if (h.errorCode != 0) return;
    render::ScaleAxisDraw(c);
    if (h.errorCode != 0) return;
    render::HorizAxisDraw(*c.horizAxis, h, *c.layout, *c.options, c.annotations);
    if (h.errorCode != 0) return;
    ScatterLegendDraw(c.typeBlock->scatter, c.typeBlock->scatter.fitResults, *c.layout, *c.legend, *c.options,
                      h.chartType);
    if (h.errorCode != 0) return;
    render::LayoutDrawFrame(*c.options, *c.layout, h);
    if (h.errorCode != 0) return;
    render::AnnotationsDraw(c);
    if (h.errorCode != 0) return;
    h.chartState = render::kStateDrawn;
    h.layoutState = render::kStateDrawn;
}

}  // namespace charts::scatter
