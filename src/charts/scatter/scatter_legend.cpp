// The scatter legend and the frame components of the scatter charts.
#include "charts/scatter/scatter_legend_internal.h"

#include <algorithm>
#include <initializer_list>
#include <cstdio>
#include <cstring>
#include <string>

#include "charts/scatter/scatter_draw_steps_internal.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/chart_frame.h"
#include "render/chart_text_items.h"
#include "render/geometry_inserts.h"
#include "render/horiz_axis_draw.h"
#include "render/layout_measure.h"
#include "render/legend.h"
#include "render/legend_record.h"
#include "render/legible_size.h"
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
constexpr const char* kScratchSegment = "temp";  // where texts are measured before they are drawn

// The legend's part states that the legend drawer redraws.
bool ToDraw(int32_t state) { return state == render::kStateToDraw; }

void InsertText(double x, double y, const char* text, int32_t order, int32_t alignment) {
    render::TextInsertInSegment(x, y, 0, text, 0, order, alignment);
}

// The height of the text in the style at the size it is drawn (its fitted size where it has one),
// measured in the scratch segment so that the open segment keeps its own text settings.
float HeightOf(const char* text, render::TextStyleRec style, const PlotLayoutRec& l, const ChartOptionsRec& o) {
    if (style.fittedSize > 0) style.textSize = style.fittedSize;
    float h = 0;
    {
        gfx::SegmentScope scratch(kScratchSegment);
        render::LayoutMeasureTextHeight(text, static_cast<int32_t>(std::strlen(text)), style, &h, l, o);
    }
    gfx::DeleteSegment(kScratchSegment);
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
    const render::LayoutRect column = render::SegLegendColumn(l, chartType);
    const int32_t entries = lg.shownItems > 0 ? lg.shownItems : 1;
    // Where one drawing of the entries ended: the bottom of the next entry and the spacing and
    // height of the last one, from which the title's place follows.
    struct Stack {
        double entryY, spacing, entryHeight;
    };
    // The step to a second column of entries at the size, where the layout made the column wide
    // enough for two: the widest entry line and a gap; 0 where two do not fit.
    auto columnStepAt = [&](int32_t size) {
        render::TextStyleRec style = lg.entryStyle;
        style.fittedSize = size;
        float widest = 0;
        {
            gfx::SegmentScope scratch(kScratchSegment);
            render::TextApplyStyle(style, options);
            for (int32_t i = 0; lg.entries && i < lg.entryCount; ++i) {
                const render::LegendEntryRec* e = lg.entries[i];
                for (const char* line : {e ? e->line1 : nullptr, e ? e->line2 : nullptr}) {
                    if (!line) continue;
                    float w = 0, h = 0;
                    int32_t descent = 0;
                    render::TextExtent(line, static_cast<int32_t>(strlen(line)), &w, &descent, &h, l);
                    widest = std::max(widest, w);
                }
            }
        }
        gfx::DeleteSegment(kScratchSegment);
        const bool two = textX + 2 * widest + render::kLegendColumnStep <= right + 1;
        return two ? widest + render::kLegendColumnStep : 0.0;
    };
    double columnStep = 0;  // at the legible floor, once the entries have shrunk to it
    // Draws the entries bottom-up from the plot's bottom, with spacing scaled by `scale`, leaving
    // out the first `skip` of them for an entry "… N more" at the bottom. The "more" entry and
    // the first `split` entries drawn stand in the second column, the rest in the first.
    auto drawEntries = [&](int32_t skip, double scale, int32_t split = 0) {
        Stack st{l.plotY0, 225 * scale, (markers ? 350 : 125) * scale};
        Stack second = st;
        double off = split > 0 ? columnStep : 0;
        int32_t placed = 0;
        render::SegDeleteByKey(&lg.entriesKey);
        for (int32_t i = 0; b.groups && i < b.recordCount; ++i) {
            render::SegDeleteByKey(&b.groups[i].legendLineKey);
            render::SegDeleteByKey(&b.groups[i].legendMarkerKey);
        }
        double& entryY = st.entryY;
        double& spacing = st.spacing;
        double& entryHeight = st.entryHeight;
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
        if (skip > 0) {
            // The entry stands where the samples begin: it has none of its own.
            InsertText(lineX0 + off, entryY, render::MoreEntriesText(skip).c_str(), kLegendTextDepth, kAlignLeft);
            entryHeight = h + 100 * scale;
            spacing = entryHeight + 225 * scale;
            entryY += spacing;
        }
        for (int32_t k = skip; k < entries; ++k) {
            int32_t record = b.groupsSplit ? 0 : 1;
            if (lg.shownItems > 0 && lg.itemMap && k < lg.itemMapCount) record = lg.itemMap[k];
            // An entry must name a record the block has (one variable gives record 0 alone).
            if (record < 0 || record >= b.recordCount) continue;
            ScatterSubgroupRec& g = b.groups[record];
            if (split > 0 && placed++ == split) {
                // The second column holds its share: the rest go to the first, from the bottom.
                second = st;
                st = Stack{l.plotY0, 225 * scale, (markers ? 350 : 125) * scale};
                off = 0;
            }
            double textY = entryY, markerOffset = 125 * scale;
            spacing = 225 * scale;
            double fitTexts = 0;
            if (annotate && g.fitKey != 0) {
                spacing = w + 100 * scale;
                if (origin) {
                    InsertText(textX + off, textY, originText.c_str(), kLegendTextDepth, kAlignLeft);
                    textY += w + 100 * scale;
                    spacing += w + 100 * scale;
                    fitTexts += w + 100 * scale;
                }
                ScatterDrawFitValueText(textX + off, textY, results ? results[record].rSquare : 0, l);
                textY += w + 100 * scale;
                fitTexts += w + 100 * scale;
            }
            const render::LegendEntryRec* e =
                lg.shownItems > 0 && lg.entries && record < lg.entryCount ? lg.entries[record] : nullptr;
            if (!e) {
                entryY += spacing;
                spacing = entryHeight + 225 * scale;
                continue;
            }
            const bool one = (e->line1 != nullptr) != (e->line2 != nullptr);
            if (one) {
                if (h < 125 * scale) {
                    entryHeight = markers ? 350 * scale : h + 100 * scale;
                } else {
                    entryHeight = h + 100 * scale;
                    markerOffset = h / 2;
                }
            } else if (e->line1 && e->line2) {
                markerOffset = 1.5 * h + 100 * scale;
                entryHeight = 2 * h + 200 * scale;
            }
            entryHeight += fitTexts;
            markerOffset += fitTexts;
            for (const char* line : {e->line2, e->line1}) {
                if (!line) continue;
                InsertText(textX + off, textY, line, kLegendTextDepth, kAlignLeft);
                textY += h + 100 * scale;
            }
            if (markers && (record != 0 || (b.groupsMerged && b.groupsSplit))) {
                gfx::CloseSegment();
                g.legendMarkerKey = gfx::OpenSegment("");
                render::StyleSetMarkers(g.markerSymbol, g.markerSize,
                                        static_cast<int16_t>(g.markerStyle ? g.markerStyle->color : 1));
                render::GeoInsertMarker(static_cast<float>(markerX + off), static_cast<float>(entryY + markerOffset), 0, 1);
                gfx::CloseSegment();
                gfx::OpenSegmentByKey(lg.entriesKey);
            }
            if (g.fitKey || g.lineKey || g.meanKey || g.spikesKey || g.extraKey) {
                gfx::CloseSegment();
                g.legendLineKey = gfx::OpenSegment("");
                if (g.fitStyle) render::StyleApply(*g.fitStyle);
                const double y = entryY + markerOffset;
                render::GeoInsertLine(lineX0 + off, y, 0, lineX1 + off, y, 0, kLineDepth);
                gfx::CloseSegment();
                gfx::OpenSegmentByKey(lg.entriesKey);
            }
            spacing = entryHeight + 225 * scale;
            entryY += spacing;
        }
        // The body is clipped to its entries: from a little below the first to a little above
        // the last, from just left of the texts (of the samples, with a "more" entry) to the
        // column's right edge.
        // The title stands over the taller column.
        if (second.entryY > st.entryY) st = second;
        const double margin = 0.3 * h;
        const double top = std::min(entryY + spacing - (entryHeight + 450 * scale) + margin, l.winY1 - 50.0);
        render::SegSetSubWindowIn(column, {(skip > 0 ? lineX0 : textX) - 50, right, l.plotY0 - margin, top});
        gfx::CloseSegment();
        return st;
    };
    const bool titled = lg.titleText && lg.titleLength > 0 && lg.shownItems > 0;
    const std::string title =
        titled ? std::string(lg.titleText, strnlen(lg.titleText, static_cast<size_t>(lg.titleLength))) : "";
    // The title stands on the bottom of the next entry; everything must end below the room's top,
    // the title's whole line with it (its capitals and accents rise above its measured height).
    const double titleHeight = titled ? HeightOf(title.c_str(), lg.titleStyle, l, options) : 0;
    const double titleLine = titleHeight * render::kLegendLineOverText;
    const double room = l.winY1 - 100;
    auto fits = [&](const Stack& st) { return st.entryY + (titled ? titleLine : st.entryHeight - st.spacing) <= room; };
    Stack st{l.plotY0, 225, markers ? 350.0 : 125.0};
    if (entriesDue) {
        // At the entries' own size; when they rise above the room, a point smaller at a time down
        // to the legible floor, and there the last ones give way to an entry "… N more".
        const int32_t ownFitted = lg.entryStyle.fittedSize;
        const int32_t own = ownFitted > 0 ? ownFitted : (lg.entryStyle.textSize > 0 ? lg.entryStyle.textSize : 16);
        render::TextStyleRec measured = lg.entryStyle;
        measured.textSize = own;
        const int32_t floor = render::LegibleFloorSize(measured, options, l);
        int32_t size = own;
        st = drawEntries(0, 1);
        while (!fits(st) && size > floor) {
            lg.entryStyle.fittedSize = --size;
            st = drawEntries(0, static_cast<double>(size) / own);
        }
        // At the floor the entries split between two columns where there are two; then fewer
        // entries fit no worse: the least number left out is found by halving.
        const double floorScale = static_cast<double>(size) / own;
        columnStep = columnStepAt(size);
        auto split = [&](int32_t skip) { return columnStep > 0 ? (entries - skip) / 2 : 0; };
        if (!fits(st) && columnStep > 0) st = drawEntries(0, floorScale, split(0));
        if (!fits(st)) {
            const double scale = floorScale;
            int32_t lo = 1, hi = std::max(entries - 1, 1);
            while (lo < hi) {
                const int32_t mid = lo + (hi - lo) / 2;
                if (fits(drawEntries(mid, scale, split(mid)))) {
                    hi = mid;
                } else {
                    lo = mid + 1;
                }
            }
            st = drawEntries(lo, scale, split(lo));
        }
        lg.entryStyle.fittedSize = ownFitted;  // the record keeps the size it was given
    }
    // A legend without entries (one group) has no title either: the layout gives it no column.
    if (ToDraw(lg.titleState) && titled) {
        const double entryY = st.entryY, spacing = st.spacing, entryHeight = st.entryHeight;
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
        const double bottom = std::min(entryY - spacing + entryHeight, l.winY1 - 100.0);
        const double top = std::min(entryY + std::max(titleLine, titleHeight + spacing - entryHeight), room);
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
