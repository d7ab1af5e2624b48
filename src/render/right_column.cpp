// Widths of the legend column and the second value axis.
#include "render/right_column.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/current_matrix.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/layout_measure.h"
#include "render/legend.h"
#include "render/legible_size.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

constexpr const char* kScratchSegment = "temp";
constexpr int32_t kResStringSize = 129;  // at most 128 characters of a resource string
constexpr double kEntriesInset = 100;     // the legend entries' window inside the chart window

// The width of the texts in the style, measured in a scratch segment deleted afterwards.
float WidestInScratch(const std::vector<std::string>& texts, TextStyleRec& style, const ChartContextRec& c) {
    float widest = 0;
    {
        gfx::SegmentScope scratch(kScratchSegment);
        TextApplyStyle(style, *c.options);
        for (const std::string& t : texts) {
            float w = 0, h = 0;
            int32_t descent = 0;
            TextExtent(t.c_str(), static_cast<int32_t>(t.size()), &w, &descent, &h, *c.layout);
            widest = std::max(widest, w);
        }
    }
    gfx::DeleteSegment(kScratchSegment);
    return widest;
}

// The height of a capital in the style, measured in a scratch segment deleted afterwards.
float HeightInScratch(TextStyleRec style, const ChartContextRec& c) {
    float h = 0;
    {
        gfx::SegmentScope scratch(kScratchSegment);
        TextApplyStyle(style, *c.options);
        float w = 0;
        int32_t descent = 0;
        TextExtent("E", 1, &w, &descent, &h, *c.layout);
    }
    gfx::DeleteSegment(kScratchSegment);
    return h;
}

std::string ResText(int32_t id) {
    char buffer[kResStringSize];
    return toolkit::GetResStr(id, buffer, kResStringSize) ? std::string(buffer) : std::string();
}

// The legend's item map from the populations' display orders, for the category charts.
void RebuildEntrySeries(LegendRec& lg, const ChartContextRec& c) {
    util::MemFree(lg.itemMap);
    lg.itemMap = nullptr;
    lg.itemMapCount = 0;
    const ChartType type = c.header->chartType;
    const CategoryTypeBlockRec* block = c.typeBlock ? &c.typeBlock->category : nullptr;
    const int32_t n = block && block->popTable ? std::max(block->popCount, 0) : 0;
    const RangeLayout ranges = TraitsOf(type).ranges;
    const bool pairs = ranges == RangeLayout::IBeams;
    const int64_t cells = pairs ? 2 * static_cast<int64_t>(n) : n;
    if (cells == 0 || !util::FitsInBlock(cells, 4)) return;
    int32_t* map = static_cast<int32_t*>(util::MemAlloc(static_cast<size_t>(cells) * sizeof(int32_t)));
    if (!map) return;
    if (ranges != RangeLayout::None) {
        model::DmResetLayerCursor();
    } else {
        model::DmResetSeriesCursor();
    }
    // A display order read from a file may be anything: one naming no entry maps to none (-1).
    const auto slot = [&lg](int64_t s) { return s >= 0 && s < lg.entryCount ? static_cast<int32_t>(s) : -1; };
    for (int32_t i = 0; i < n; ++i) {
        const int32_t* dispt = block->popTable[i].dispt;
        const int64_t v = dispt ? dispt[0] : -1;
        if (ranges == RangeLayout::Boxes) {
            map[i] = model::DmFirstLayer() / 5;
        } else if (pairs) {
            map[2 * i] = v < 0 ? -1 : slot(2 * v);
            map[2 * i + 1] = v < 0 ? -1 : slot(2 * v + 1);
        } else {
            map[i] = slot(v);
        }
    }
    lg.itemMap = map;
    lg.itemMapCount = static_cast<int32_t>(cells);
}

std::vector<std::string> EntryLines(const LegendRec& lg) {
    std::vector<std::string> lines;
    for (int32_t i = 0; lg.entries && i < lg.entryCount; ++i) {
        const LegendEntryRec* e = lg.entries[i];
        if (!e) continue;
        if (e->line1) lines.emplace_back(e->line1);
        if (e->line2) lines.emplace_back(e->line2);
    }
    return lines;
}

// The width of a legend column holding two columns of entries at the legible floor, where one
// would not hold them under the title's line; 0 where one would. Whether one holds them is an
// estimate made before the plot's height is known, from the window's own height less a margin for
// the bottom axis, with each item's advance as the category legend or (`subgroups`) the scatter
// charts' legend spaces it at the floor.
double TwoColumnsWidth(LegendRec& lg, const ChartContextRec& c, bool subgroups) {
    const PlotLayoutRec& l = *c.layout;
    TextStyleRec own = lg.entryStyle;
    const int32_t ownSize = own.fittedSize > 0 ? own.fittedSize : (own.textSize > 0 ? own.textSize : 16);
    own.textSize = ownSize;
    const int32_t floor = LegibleFloorSize(own, *c.options, l);
    TextStyleRec atFloor = lg.entryStyle;
    atFloor.fittedSize = floor;
    const float h = HeightInScratch(atFloor, c);
    const float scale = static_cast<float>(floor) / ownSize;
    double height = 0;
    for (int32_t i = 0; lg.entries && i < lg.entryCount; ++i) {
        const LegendEntryRec* e = lg.entries[i];
        if (!e) continue;
        const int lines = std::max((e->line1 ? 1 : 0) + (e->line2 ? 1 : 0), 1);
        // A subgroup's lines over its marker sample; a swatch's advance or a line sample's,
        // whichever is the larger.
        height += subgroups ? std::max(lines * (h + scale * 100.0f), scale * 350.0f) + scale * 225.0f
                            : std::max(scale * 550.0f, kLegendLineOverText * h * lines + scale * 250.0f);
    }
    if (lg.titleText && lg.titleLength > 0) height += kLegendLineOverText * HeightInScratch(lg.titleStyle, c) + 50;
    const double room = 0.8 * (l.winY1 - l.winY0 - 200);
    if (!(room > 0 && height > room)) return 0;
    return 2.0 * WidestInScratch(EntryLines(lg), atFloor, c) + kLegendColumnGaps;
}

}  // namespace

double LayoutRightColumnWidth(ChartContextRec& c) {
    if (!c.legend || c.legend->shown == 0 || !c.header || !c.layout || !c.options) return 0;
    LegendRec& lg = *c.legend;
    const ChartType type = c.header->chartType;
    double r = 0;
    if (lg.titleText && lg.titleLength > 0) {
        // The histogram draws only the first characters of the title.
        const bool histogram = TraitsOf(type).legendParts == LegendParts::Histogram;
        const size_t most = histogram ? kHistLegendTitleMost : static_cast<size_t>(lg.titleLength);
        const std::string title(lg.titleText, strnlen(lg.titleText, std::min(most, static_cast<size_t>(lg.titleLength))));
        r = std::max(r, WidestInScratch(std::vector<std::string>{title}, lg.titleStyle, c) + 200.0);
    }
    if (lg.entryCount > 0) {
        if (HasCategoryBlock(type)) RebuildEntrySeries(lg, c);
        // The entries' window ends 100 inside the window's right edge, where the column starts:
        // the widest entry keeps its last characters.
        const float widest = WidestInScratch(EntryLines(lg), lg.entryStyle, c);
        r = std::max(r, widest + 100.0 + 725.0 + kEntriesInset);
        // Entries that one column cannot hold at the legible floor flow into a second.
        const bool subgroups = TraitsOf(type).legendParts == LegendParts::Subgroups;
        if (HasCategoryBlock(type) || subgroups) r = std::max(r, TwoColumnsWidth(lg, c, subgroups));
    }
    if (TraitsOf(type).legendParts == LegendParts::Histogram && c.typeBlock && c.typeBlock->hist.showStats) {
        const std::vector<std::string> samples = {ResText(kStringStatisticsFirst) + " +8.8E+88",
                                                  ResText(kStringStatisticsSecond) + " +8.8E+88"};
        r = std::max(r, WidestInScratch(samples, c.typeBlock->hist.statsStyle, c) + 200.0);
    }
    if (TraitsOf(type).scatterFits && c.typeBlock && c.typeBlock->scatter.showRSquare) {
        const std::vector<std::string> sample = {ResText(kStringFitText) + "8888.88"};
        r = std::max(r, WidestInScratch(sample, lg.entryStyle, c) + 725.0);
    }
    return r;
}

double LayoutSecondAxisWidth(ScaleAxisRec& axis, PlotLayoutRec& layout, const ChartOptionsRec& options,
                             int32_t noColumn) {
    const float rc = layout.rightColumnX, g = noColumn ? 300.0f : 100.0f;
    double w = 0;
    const bool title = axis.ttllen > 0 && axis.ttltext;
    if (title) {
        float tw = 0;
        LayoutMeasureTitleRotated(axis.ttltext, axis.ttllen, axis.ttlstyle, &tw, layout, options);
        layout.rightTitleX = rc - g - tw;
        w += tw + g;
        if (!axis.qlabels) w += 300;
    }
    if (axis.qlabels) {
        float lw = 0;
        LayoutMeasureTextItem(axis.labcount, axis.labtext, axis.labstyle, 0, 6, &lw, layout, options);
        layout.rightLabelsWidth = lw;
        if (title) {
            layout.rightLabelsX = layout.rightTitleX - 100 - lw;
            w += lw + 100;
        } else {
            layout.rightLabelsX = rc - g - lw;
            w += lw + g;
        }
        w += 125;
    }
    return w;
}

}  // namespace render
