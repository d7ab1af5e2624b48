// The category legend: item lists, samples, entry texts, title and windows.
#include "render/legend.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/geometry_points.h"
#include "render/legend_record.h"
#include "render/legible_size.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace render {

namespace {

// Offsets from the legend's left edge L (the right column's left edge).
constexpr float kSampleLeft = 175;    // X0 = L + 50 + 125
constexpr float kTextLeft = 775;      // X0 + 525 + 75
constexpr float kSwatchWidth = 525, kSwatchHeight = 350;
constexpr float kPairSwatchWidth = 225;  // the band's swatch beside a paired line's sample
constexpr int32_t kPairLineType = 4;  // a population drawn as one of a pair of lines with a band
constexpr float kLineSample = 700;
constexpr float kSampleGap = 75;     // between a line sample and its text
constexpr float kRangeLineEnd = 720;  // the I-beam's line sample ends at L + 720
constexpr float kMarkerOffset = 262.5f;
constexpr float kTickHalf = 75;
constexpr float kMinLineHeight = 350;
constexpr float kRangeGap = 150;

// One list of legend items: the populations' display orders, in population order.
struct ItemList {
    int32_t* d = nullptr;
    int32_t count = 0;
};

// The item lists of the four kinds of sample, in the engine pool for the call.
struct WorkLists {
    ItemList swatch, area, line, range;
    bool ok = false;
    explicit WorkLists(int32_t n) {
        if (!util::FitsInBlock(n, 4)) return;
        const size_t bytes = static_cast<size_t>(std::max(n, 1)) * sizeof(int32_t);
        for (ItemList* list : {&swatch, &area, &line, &range}) {
            list->d = static_cast<int32_t*>(util::MemAlloc(bytes));
            if (!list->d) return;
        }
        ok = true;
    }
    ~WorkLists() {
        for (ItemList* list : {&swatch, &area, &line, &range}) util::MemFree(list->d);
    }
    WorkLists(const WorkLists&) = delete;
    WorkLists& operator=(const WorkLists&) = delete;
};

void Append(ItemList& list, int32_t d) { list.d[list.count++] = d; }

// A new item map of the entry count's cells, every cell -1 (no entry); false when it cannot be had.
bool RebuildItemMap(LegendRec& lg) {
    util::MemFree(lg.itemMap);
    lg.itemMap = nullptr;
    lg.itemMapCount = 0;
    const int32_t cells = std::max(lg.entryCount, 0);
    if (!util::FitsInBlock(cells, 4)) return false;
    if (cells == 0) return true;
    lg.itemMap = static_cast<int32_t*>(util::MemAlloc(static_cast<size_t>(cells) * sizeof(int32_t)));
    if (!lg.itemMap) return false;
    std::fill(lg.itemMap, lg.itemMap + cells, -1);
    lg.itemMapCount = cells;
    return true;
}

// The item map filled from its last cell upwards: one cell per item, two for an I-beam item
// (its entries 2d above 2d + 1); cells past the top are not written, and a slot past the entry
// table is written as -1.
struct ItemMapWriter {
    LegendRec& lg;
    int32_t q;  // the next cell to fill
    void Put(int32_t cell, int32_t slot) {
        if (cell >= 0 && cell < lg.itemMapCount) lg.itemMap[cell] = slot < lg.entryCount ? slot : -1;
    }
    void One(int32_t d) { Put(q--, d); }
    void Range(int32_t d) {
        Put(q--, 2 * d + 1);
        Put(q--, 2 * d);
    }
};

const LegendEntryRec* EntryOf(const LegendRec& lg, int32_t slot) {
    if (slot < 0 || slot >= lg.entryCount || !lg.entries) return nullptr;
    return lg.entries[slot];
}

std::string ShownLine(const char* line, bool cut) {
    std::string s(line);
    if (cut && s.size() > static_cast<size_t>(kLegendLineShown)) s.resize(kLegendLineShown);
    return s;
}

float MeasuredHeight(const std::string& text, const PlotLayoutRec& layout) {
    float w = 0, h = 0;
    int32_t descent = 0;
    TextExtent(text.c_str(), static_cast<int32_t>(text.size()), &w, &descent, &h, layout);
    return h;
}

void InsertEntryLine(const PlotLayoutRec& layout, double x, double y, const std::string& text) {
    TextInsertTransformed(layout, x, y, 0, text.c_str(), 0, kLegendEntryOrder);
}

// Creates the sample segment into the key cell and opens it with the style applied; the caller
// closes it.
void OpenSample(int32_t* keyCell, const StyleItemRec* style) {
    SegCreateChild(keyCell);
    gfx::OpenSegmentByKey(*keyCell);
    if (style) StyleApply(*style);
}

void DeleteSamples(PopulationRec& pop) {
    SegDeleteByKey(&pop.lgasid);
    SegDeleteByKey(&pop.plglsid);
    SegDeleteByKey(&pop.lglsid);
    SegDeleteByKey(&pop.lgmsid);
}

int32_t Interpolation(const PopulationRec& pop) { return pop.lnsppt ? pop.lnsppt->interpolation : 0; }

bool MarkersShown(const PopulationRec& pop) { return MarkerTypeIsValid(&pop.mrktyp) && pop.qlnmrkon != 0; }

void InsertMarkerSample(PopulationRec& pop, float x, float y) {
    OpenSample(&pop.lgmsid, nullptr);
    const int16_t color = static_cast<int16_t>(pop.lnmapt ? pop.lnmapt->color : 0);
    StyleSetMarkers(pop.mrktyp, pop.mrksize, color);
    GeoInsertMarker(x, y, DepthOfOrder(kLegendSampleOrder, 0), 1);
    gfx::CloseSegment();
}

// The geometry of one legend item.
struct ItemPlace {
    float left;    // L
    float y;       // bottom of the item
    float top;     // top of its text
    float middle;  // height of its sample
};

void DrawSwatch(int32_t* keyCell, const StyleItemRec* style, const ItemPlace& at, float scale,
                float width = kSwatchWidth) {
    const float x0 = at.left + kSampleLeft, m = at.middle, h = scale * kSwatchHeight;
    OpenSample(keyCell, style);
    const GeoPoint box[4] = {{x0, m, 0}, {x0, m + h, 0}, {x0 + width, m + h, 0}, {x0 + width, m, 0}};
    GeoInsertPolygon(4, box, kLegendSampleOrder);
    gfx::CloseSegment();
}

void DrawLineSample(PopulationRec& pop, const ItemPlace& at, float scale) {
    float x0 = at.left + kSampleLeft;
    const float a = at.top - at.y, x1 = at.left + kTextLeft - kSampleGap;
    if (pop.dtype == kPairLineType && pop.lnaapt) {
        // One of a pair of lines with a band: the band's swatch first and the line's sample beside
        // it, on the background, where a line of the band's own colour shows.
        ItemPlace band = at;
        band.middle = at.y + std::max(125.0f, a / 2) - scale * kSwatchHeight / 2;
        DrawSwatch(&pop.plglsid, pop.lnaapt, band, scale, kPairSwatchWidth);
        x0 += kPairSwatchWidth + kSampleGap;
    }
    if (Interpolation(pop) != 8) {
        // The line runs through the marker sample, level with the text, whose measured height
        // (a text line and a half) would put it above the text; it ends short of the text.
        const double ly = at.y + std::max(125.0f, a / 2);
        OpenSample(&pop.lglsid, pop.lnatpt);
        GeoInsertLine(x0, ly, 0, x1, ly, 0, kLegendSampleOrder);
        gfx::CloseSegment();
    }
    if (MarkersShown(pop)) InsertMarkerSample(pop, (x0 + x1) / 2, at.y + std::max(125.0f, a / 2));
}

void DrawRangeSample(PopulationRec& pop, int32_t group, float m1, float m2, float m3, const ItemPlace& at,
                     float scale) {
    const float gap = scale * kRangeGap;
    const float x0 = at.left + kSampleLeft, x = x0 + kMarkerOffset;
    const bool threeVariables = model::DmGroupVariableCount(group) == 3;
    if (MarkersShown(pop) && threeVariables) InsertMarkerSample(pop, x, m1 - kTickHalf);
    if (m2 == 0) m2 = m1 + gap;
    if (m3 == 0) m3 = m2 + gap;
    OpenSample(&pop.lgasid, pop.brtapt);
    GeoInsertLine(x, m2, 0, x, m3, 0, kLegendSampleOrder);
    GeoInsertLine(x - kTickHalf, m2, 0, x + kTickHalf, m2, 0, kLegendSampleOrder);
    GeoInsertLine(x - kTickHalf, m3, 0, x + kTickHalf, m3, 0, kLegendSampleOrder);
    gfx::CloseSegment();
    if (Interpolation(pop) != 8 && threeVariables) {
        OpenSample(&pop.lglsid, pop.lnatpt);
        GeoInsertLine(x0, m1 + kTickHalf, 0, at.left + kRangeLineEnd, m1 + kTickHalf, 0, kLegendSampleOrder);
        gfx::CloseSegment();
    }
}

// Sub-window bounds of the open segment within the caller's window over x from L to W.x1 - 100
// and y from W.y0 + 100 to W.y1 - 100, and its camera over the box; nothing for an empty box.
void SetBoxWindow(const PlotLayoutRec& w, float L, float left, float right, float bottom, float top, bool fullWidth) {
    const float spanX = w.winX1 - L - 100, spanY = w.winY1 - w.winY0 - 200;
    if (!(left < right && bottom < top) || spanX <= 0 || spanY <= 0) return;
    gfx::SetWindowFrame("off");
    gfx::SetWindowPattern("clear");
    const double wl = fullWidth ? -1.0 : (left - L) * 2 / spanX - 1;
    gfx::SetWindow(wl, 1, (bottom - w.winY0 - 100) * 2 / spanY - 1, (top - w.winY0 - 100) * 2 / spanY - 1);
    gfx::SetCameraByVolume("stretched", left, right, bottom, top);
}

bool HasTitle(const LegendRec& lg) { return lg.shown != 0 && lg.titleLength > 0 && lg.titleText; }

// Draws the title with its text's bottom 50 above y; returns the height of its line (0 when there
// is no title, or when `drawn` is false and the old title is only deleted).
float DrawTitle(LegendRec& lg, const PlotLayoutRec& w, const ChartOptionsRec& options, float L, float y, bool drawn) {
    SegDeleteByKey(&lg.titleKey);
    if (!HasTitle(lg) || !drawn) return 0;
    const float q = L + 50;
    float x = q + 50;
    int32_t code = 1;
    if (lg.titleStyle.justification == 2) {
        x = w.winX1 - 100;
        code = 7;
    } else if (lg.titleStyle.justification == 1) {
        x = (w.winX1 + q - 100) / 2;
        code = 4;
    }
    SegCreateChild(&lg.titleKey);
    gfx::SegmentScope title(lg.titleKey);
    TextApplyStyle(lg.titleStyle, options);
    TextSetAlignment(code);
    // The title as the 22-byte work buffer holds it: at most 21 characters, always terminated.
    char buffer[kLegendTitleShown + 1];
    const size_t n = strnlen(lg.titleText, std::min(lg.titleLength, kLegendTitleShown));
    std::copy(lg.titleText, lg.titleText + n, buffer);
    buffer[n] = '\0';
    const float h = MeasuredHeight(buffer, w), line = kLegendLineOverText * h;
    y += 50;
    // The window holds the title's whole line, its capitals and accents.
    float bottom = y - 200, top = y + std::max(150 + h, line);
    if (top > w.winY1) top = w.winY1 - 100;
    if (bottom > w.winY1) bottom = w.winY1 - 100;
    SetBoxWindow(w, L, L, w.winX1 - 100, bottom, top, true);
    TextInsertTransformed(w, x, y, 0, buffer, 0, kLegendTitleOrder);
    return line;
}

// The entries' window, from just left of their texts (of the samples, where an entry "… N more"
// stands in their place) to the column's right edge.
void SetEntriesWindow(const LegendRec& lg, const PlotLayoutRec& w, float L, float lastTop, bool more) {
    if (lg.entriesKey == 0) return;
    gfx::SegmentScope entries(lg.entriesKey);
    const float g = 0.3f * MeasuredHeight("E", w);
    const float left = more ? L + kSampleLeft - 50 : L + 725, right = w.winX1 - 100, bottom = w.plotY0 - g;
    const float top = std::min(lastTop + g, w.winY1 - 100);
    SetBoxWindow(w, L, left, right, bottom, top, false);
}

// The entry texts of one slot, with line heights and gaps scaled by `scale` (1 at the style's own
// size, less when the legend is stepped down to fit its room).
void DrawEntryText(LegendRec& lg, int32_t slot, double y, double x, float* top, const PlotLayoutRec& layout,
                   float* middle, const ChartOptionsRec& options, float scale) {
    *top = static_cast<float>(y);
    *middle = static_cast<float>(y);
    const LegendEntryRec* entry = EntryOf(lg, slot);
    if (!entry || lg.entriesKey == 0) return;
    gfx::SegmentScope entries(lg.entriesKey);
    TextApplyStyle(lg.entryStyle, options);
    TextSetAlignment(1);
    const bool both = entry->line1 && entry->line2;
    auto lineHeight = [&](const std::string& s) {
        return std::max(kLegendLineOverText * MeasuredHeight(s, layout), scale * kMinLineHeight);
    };
    if (both) {
        const std::string l1 = ShownLine(entry->line1, false), l2 = ShownLine(entry->line2, true);
        const float h1 = lineHeight(l1), h2 = lineHeight(l2);
        InsertEntryLine(layout, x, y, l2);
        InsertEntryLine(layout, x, y + h2, l1);
        *middle = static_cast<float>(y + h2);
        *top = static_cast<float>(y + h2 + h1);
        return;
    }
    const char* only = entry->line1 ? entry->line1 : entry->line2;
    if (!only) return;
    const std::string line = ShownLine(only, true);
    InsertEntryLine(layout, x, y, line);
    *top = static_cast<float>(y + lineHeight(line));
}

void DrawRangeEntryText(LegendRec& lg, int32_t slot, double y, double x, float* top, const PlotLayoutRec& layout,
                        const ChartOptionsRec& options, float* m1, float* m2, float* m3, float scale) {
    *m1 = *m2 = *m3 = 0;
    *top = static_cast<float>(y);
    if (lg.entriesKey == 0) return;
    gfx::SegmentScope entries(lg.entriesKey);
    TextApplyStyle(lg.entryStyle, options);
    TextSetAlignment(1);
    const float gap = scale * kRangeGap;
    float t = static_cast<float>(y);
    auto put = [&](const char* line) {
        const std::string s = ShownLine(line, true);
        InsertEntryLine(layout, x, t, s);
        return MeasuredHeight(s, layout);
    };
    // The lower block, from entry s + 1.
    if (const LegendEntryRec* b = EntryOf(lg, slot + 1)) {
        if (b->line1 && b->line2) {
            const float h1 = MeasuredHeight(ShownLine(b->line1, true), layout);
            const float h2 = MeasuredHeight(ShownLine(b->line2, true), layout);
            *m1 = t + (h1 + h2) / 2;
            put(b->line2);
            t += h2 + gap;
            put(b->line1);
            t += h1 + gap;
        } else if (const char* only = b->line1 ? b->line1 : b->line2) {
            const float h = put(only);
            *m1 = t + h / 2;
            t += h + gap;
        }
    }
    // The upper block, from entry s.
    if (const LegendEntryRec* a = EntryOf(lg, slot)) {
        if (a->line1 && a->line2) {
            *m2 = t;
            t += put(a->line2) + gap;
            t += put(a->line1) + gap;
            *m3 = t - gap;
        } else if (const char* only = a->line1 ? a->line1 : a->line2) {
            *m2 = t;
            t += put(only);
            *m3 = t;
        }
    }
    *top = t;
}

// What one drawing of the legend's items came to: the top of each drawn item's text, in drawing
// order.
struct StackResult {
    std::vector<float> tops;
    float titleBottom = 0;  // the y the title stands on
    float highest = 0;      // the highest top of a drawn text
};

// The widest line of the entries in the open segment's entry style.
float WidestEntryLine(const LegendRec& lg, const PlotLayoutRec& layout) {
    float widest = 0;
    for (int32_t i = 0; lg.entries && i < lg.entryCount; ++i) {
        const LegendEntryRec* e = lg.entries[i];
        for (const char* line : {e ? e->line1 : nullptr, e ? e->line2 : nullptr}) {
            if (!line) continue;
            float w = 0, h = 0;
            int32_t descent = 0;
            TextExtent(line, static_cast<int32_t>(strlen(line)), &w, &descent, &h, layout);
            widest = std::max(widest, w);
        }
    }
    return widest;
}

}  // namespace

void LegendDrawCategory(LegendRec& lg, const PlotLayoutRec& layout, CategoryTypeBlockRec& block,
                        const ChartOptionsRec& options) {
    if (lg.shownItems <= 0) return;
    const int32_t n = block.popTable ? std::max(block.popCount, 0) : 0;
    WorkLists lists(n);
    if (!lists.ok || !RebuildItemMap(lg)) return;

    // The populations by the kind of their sample; the display order d names the population
    // listed (the table's order is the identity) and its entry.
    int32_t lastSwatchType = 0;
    for (int32_t i = 0; i < n; ++i) {
        const PopulationRec& pop = block.popTable[i];
        const int32_t d = pop.dispt ? pop.dispt[0] : -1;
        if (d < 0 || d >= n) continue;
        const int32_t t = block.popTable[d].dtype;
        if (t >= 6 && t <= 9) {
            Append(lists.swatch, d);
            lastSwatchType = t;
        } else if (t == 3) {
            Append(lists.area, d);
        } else if (t == 1 || t == 2 || t == 4 || t == 5) {
            Append(lists.line, d);
        } else if (t == 10 || t == 11) {
            Append(lists.range, d);
        }
    }
    const bool swatchesReversed = lastSwatchType != 7;
    const float L = layout.rightColumnX;

    // Draws the items bottom-up from the plot's bottom with spacing scaled by `scale`, leaving out
    // the first `skip` of them (the last in reading order, which keep their map cells but get no
    // samples) for an entry "… N more" at the bottom. The first `split` items drawn (and the
    // "more" entry) stand in a second column `columnStep` to the right, the rest in the first.
    float columnStep = 0;
    auto drawStack = [&](int32_t skip, float scale, int32_t split = 0) {
        StackResult out;
        float y = layout.plotY0, lastTop = y, secondTop = y;
        float offset = split > 0 ? columnStep : 0;
        int32_t placed = 0;
        // The next item's left edge, moving to the first column once the second holds its share.
        auto place = [&] {
            if (split > 0 && placed++ == split) {
                secondTop = y;
                y = layout.plotY0;
                offset = 0;
            }
            return L + offset;
        };
        ItemMapWriter map{lg, lg.itemMapCount - 1};
        SegDeleteByKey(&lg.entriesKey);
        if (lg.shown) SegCreateChild(&lg.entriesKey);
        const bool shown = lg.shown != 0 && lg.entriesKey != 0;
        int32_t seen = 0;
        if (shown && skip > 0) {
            gfx::SegmentScope entries(lg.entriesKey);
            TextApplyStyle(lg.entryStyle, options);
            TextSetAlignment(1);
            // The entry stands where the samples begin: it has none, and the column is as wide
            // as the longest entry's text and sample.
            const std::string more = MoreEntriesText(skip);
            InsertEntryLine(layout, L + offset + kSampleLeft, y, more);
            lastTop = y + std::max(kLegendLineOverText * MeasuredHeight(more, layout), scale * kMinLineHeight);
            y = std::max(y + scale * 450, lastTop + scale * 250);
        }
        auto drawn = [&] { return seen++ >= skip; };
        auto drawSimple = [&](const ItemList& list, bool reversed, int kind) {
            for (int32_t k = 0; k < list.count; ++k) {
                const int32_t d = list.d[reversed ? list.count - 1 - k : k];
                PopulationRec& pop = block.popTable[d];
                DeleteSamples(pop);
                map.One(d);
                if (!shown || !drawn()) continue;
                ItemPlace at{place(), y, y, y};
                DrawEntryText(lg, d, y, at.left + kTextLeft, &at.top, layout, &at.middle, options, scale);
                lastTop = at.top;
                if (kind == 0) {
                    DrawSwatch(&pop.lgasid, pop.bratpt, at, scale);
                } else if (kind == 1) {
                    DrawSwatch(&pop.plglsid, pop.lnaapt, at, scale);
                } else {
                    DrawLineSample(pop, at, scale);
                }
                y = kind == 2 ? std::max(y + scale * 450, at.top + scale * 250)
                              : std::max(y + std::max(scale * 550, at.top - y + scale * 200), at.top + scale * 200);
                out.tops.push_back(at.top);
            }
        };
        drawSimple(lists.swatch, swatchesReversed, 0);
        drawSimple(lists.area, false, 1);
        drawSimple(lists.line, true, 2);
        for (int32_t k = 0; k < lists.range.count; ++k) {
            const int32_t e = lists.range.count - 1 - k;
            const int32_t d = lists.range.d[e];
            PopulationRec& pop = block.popTable[d];
            DeleteSamples(pop);
            map.Range(d);
            if (!shown || !drawn()) continue;
            ItemPlace at{place(), y, y, y};
            float m1 = 0, m2 = 0, m3 = 0;
            DrawRangeEntryText(lg, 2 * d, y, at.left + kTextLeft, &at.top, layout, options, &m1, &m2, &m3, scale);
            lastTop = at.top;
            DrawRangeSample(pop, e, m1, m2, m3, at, scale);
            y = std::max(y + scale * 450, at.top + scale * 250) + scale * kRangeGap;
            out.tops.push_back(at.top);
        }
        out.highest = lastTop;
        for (float t : out.tops) out.highest = std::max(out.highest, t);
        SetEntriesWindow(lg, layout, L, out.highest, skip > 0);
        out.titleBottom = std::max(y, secondTop);
        return out;
    };

    // The legend at the entries' own size; when its entries or title rise above the room, the
    // entries' fitted size is stepped down a point at a time, the spacing with it, down to the
    // legible floor, at which the last items in reading order that still do not fit give way to
    // an entry "… N more". The title is always drawn.
    const float room = layout.winY1 - 100;
    const int32_t ownFitted = lg.entryStyle.fittedSize;
    StackResult stack = drawStack(0, 1);
    float titleLine = DrawTitle(lg, layout, options, L, stack.titleBottom, true);
    auto fits = [&](const StackResult& r, float title) {
        const bool entries = r.tops.empty() || r.highest <= room;
        return entries && (title <= 0 || r.titleBottom + 50 + title <= room);
    };
    if (fits(stack, titleLine) || lg.shown == 0) return;
    const int32_t ownSize = lg.entryStyle.fittedSize > 0 ? lg.entryStyle.fittedSize
                                                         : (lg.entryStyle.textSize > 0 ? lg.entryStyle.textSize : 16);
    TextStyleRec measured = lg.entryStyle;
    measured.textSize = ownSize;
    const int32_t floor = LegibleFloorSize(measured, options, layout);
    int32_t size = ownSize;
    while (size > floor) {
        --size;
        lg.entryStyle.fittedSize = size;
        stack = drawStack(0, static_cast<float>(size) / ownSize);
        titleLine = DrawTitle(lg, layout, options, L, stack.titleBottom, true);
        if (fits(stack, titleLine)) break;
    }
    if (!fits(stack, titleLine) && lg.entriesKey != 0) {
        // A second column where the right column was made wide enough for two at this size.
        gfx::SegmentScope entries(lg.entriesKey);
        TextApplyStyle(lg.entryStyle, options);
        const float widest = WidestEntryLine(lg, layout);
        if (layout.winX1 - L + 1 >= 2 * widest + kLegendColumnGaps) columnStep = widest + kLegendColumnStep;
    }
    // At the floor: the items split between two columns where there is a second; then the fewest
    // items left out for the rest, the "more" entry and the title to fit; with no room even for
    // one item, only the "more" entry and the title. Fewer items fit no worse: the least number
    // left out is found by halving.
    const int32_t total = static_cast<int32_t>(stack.tops.size());
    // The second column's share: the later half in reading order.
    auto split = [&](int32_t skip) { return columnStep > 0 ? (total - skip) / 2 : 0; };
    const float floorScale = static_cast<float>(size) / ownSize;
    if (!fits(stack, titleLine) && columnStep > 0) {
        stack = drawStack(0, floorScale, split(0));
        titleLine = DrawTitle(lg, layout, options, L, stack.titleBottom, true);
    }
    if (!fits(stack, titleLine)) {
        const float scale = floorScale;
        int32_t lo = 1, hi = total;
        while (lo < hi) {
            const int32_t mid = lo + (hi - lo) / 2;
            stack = drawStack(mid, scale, split(mid));
            titleLine = DrawTitle(lg, layout, options, L, stack.titleBottom, true);
            if (fits(stack, titleLine)) {
                hi = mid;
            } else {
                lo = mid + 1;
            }
        }
        stack = drawStack(lo, scale, split(lo));
        DrawTitle(lg, layout, options, L, stack.titleBottom, true);
    }
    lg.entryStyle.fittedSize = ownFitted;  // the record keeps the size it was given
}

void LegendDrawEntryText(LegendRec& lg, int32_t slot, double y, double x, float* top, const PlotLayoutRec& layout,
                         float* middle, const ChartOptionsRec& options) {
    DrawEntryText(lg, slot, y, x, top, layout, middle, options, 1);
}

void LegendDrawRangeEntryText(LegendRec& lg, int32_t slot, double y, double x, float* top,
                              const PlotLayoutRec& layout, const ChartOptionsRec& options, float* m1, float* m2,
                              float* m3) {
    DrawRangeEntryText(lg, slot, y, x, top, layout, options, m1, m2, m3, 1);
}

}  // namespace render
