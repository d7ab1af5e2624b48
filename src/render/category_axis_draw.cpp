// The category axis record and the drawing of its axis line, title, ticks, grid and reference
// lines; the labels are drawn by category_axis_labels.cpp.
#include "render/category_axis_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "model/current_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "render/annotation_item_states.h"
#include "render/axis_label_fit.h"
#include "render/axis_rows.h"
#include "render/geometry_inserts.h"
#include "render/layout_measure.h"
#include "render/plot_layout.h"
#include "render/ref_line_list.h"
#include "render/segment_parts.h"
#include "render/slot_positions_internal.h"
#include "render/style_apply.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "render/title_block.h"
#include "util/block_limit.h"
#include "util/memory.h"
#include "util/settings.h"

namespace render {

namespace {

// Draws a category axis as separate graphics segments: axis line, title, labels, ticks, grid and
// one per reference line. CategoryAxisDraw first spreads the chart's and layout's states to the
// parts, then CategoryAxisDrawBody redraws the parts that are due and the closing assignments
// clear the requests. A due part has its old segment deleted and its state set to drawn before it
// is decided whether anything replaces it, so a part switched off disappears too. Labels, ticks,
// grid and reference lines share one array of category positions. Labels come before ticks because
// drawing them stores the step by which flat ticks are thinned.
constexpr int32_t kLabelWidth = 20;

// A block of the engine pool for count elements of size bytes, within one 64 KB block; null
// when refused.
void* AllocArray(int64_t count, int64_t size) {
    if (!util::FitsInBlock(count, size, util::kBlockLimitMax)) return nullptr;
    return util::MemAlloc(static_cast<size_t>(count * size));
}

// The labels with the last category first (for the left axis of a horizontal chart), blank
// filled and NUL-terminated; null when the block cannot be had.
char* ReversedLabels(const char* labels, int32_t count) {
    // The size is 20 bytes a label plus the terminator, so 3 labels take 61 bytes. The caller owns
    // the block and releases it with util::MemFree.
    char* copy = static_cast<char*>(AllocArray(static_cast<int64_t>(count) * kLabelWidth + 1, 1));
    if (!copy) return nullptr;
    std::memset(copy, ' ', static_cast<size_t>(count) * kLabelWidth);
    copy[static_cast<size_t>(count) * kLabelWidth] = '\0';
    // Whole fields change places while the text inside each stays as it is: with 3 labels, field 0
    // receives bytes 40 to 59 of the source.
    for (int32_t k = 0; k < count; ++k)
        std::memcpy(copy + static_cast<size_t>(k) * kLabelWidth,
                    labels + static_cast<size_t>(count - 1 - k) * kLabelWidth, kLabelWidth);
    return copy;
}

bool LabelEmpty(const char* labels, int32_t count, int32_t i) { return LabelFieldText(labels, count, i).empty(); }

void DrawAxisLine(CategoryAxisRec& a, bool threeD) {
    if (a.axlstate != kStateToDraw) return;
    SegDeleteByKey(&a.axlsid);
    // The old segment goes before qaxline is tested, so switching the line off removes what was
    // drawn earlier.
    a.axlstate = kStateDrawn;
    if (a.qaxline != 1) return;
    SegCreateChild(&a.axlsid);
    gfx::OpenSegmentByKey(a.axlsid);
    StyleApply(a.axlstyle);
    if (!threeD) {
        // The segment gets its own -1 to 1 coordinates, so the line follows the bottom edge
        // (position 1) or left edge (position 2) of that range without using the layout's numbers.
        gfx::SetCameraByVolume("stretched", -1, 1, -1, 1);
        if (a.axpos == 1) GeoInsertLine(-1, -1, 0, 1, -1, 0, kAxisLineOrder);
        if (a.axpos == 2) GeoInsertLine(-1, -1, 0, -1, 1, 0, kAxisLineOrder);
    }
    gfx::CloseSegment();
}

// The title of a 3-D bar chart's width or depth axis, below its labels, as a "Back" and a "Front"
// copy; the height axis has none. Its drop is measured on the screen: the labels' row, a gap,
// half the title and, for a title that turns along its slanted axis, a share of its width, so
// that its box stays clear of the labels' boxes at the usual views.
void DrawTitle3d(CategoryAxisRec& a, const ChartTypeBlockRec* block, const std::string& title,
                 const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    if (a.axpos != 1 && a.axpos != 3) return;
    constexpr float kTitleGap = 100, kTurnShare = 0.3f;
    float rowHeight = 0;
    // Called for the row height alone; the returned label step is not used here.
    if (a.qlabels == 1) FloorLabelStep(a, block, layout, options, &rowHeight);
    const float labelHeight = a.qlabels == 1 ? rowHeight : 0;
    TextBox box;
    int32_t alignment = 5;
    TextMeasureUnrotated(title.c_str(), static_cast<int32_t>(title.size()), a.ttlstyle, 0, &alignment, 1, 0, 0, box.x,
                         box.y, layout, options);
    // The text was measured at the origin because just the differences count: corners 1 and 2 give
    // the width, corners 0 and 1 the height.
    const float width = box.x[2] - box.x[1], height = box.y[1] - box.y[0];
    const float turn = a.ttlstyle.justification == 1 ? 0 : kTurnShare * width;
    // With a label row of 200, a title height of 120 and justification 1, the drop is 150 + 200 +
    // 100 + 60 = 510. With another justification a title 1000 wide adds 300 more.
    const double drop = kFloorLabelGap + labelHeight + kTitleGap + height / 2 + turn;
    // The drop is in screen units and the box has its own scale, hence the division: a drop of 510
    // at scale 2 puts the title 255 units below plotY0.
    const double y = layout.plotY0 - drop / LayoutBar3dScreenScale(layout);
    SegCreateChild(&a.ttlsid);
    gfx::SegmentScope segment(a.ttlsid);
    TextSetAlignment(5);
    TextApplyStyle(a.ttlstyle, options);
    const bool width1 = a.axpos == 1;
    // The title is centred along its own axis, in x for the width axis and in depth for the depth
    // axis.
    const double m = width1 ? (layout.plotX0 + layout.plotX1) / 2 : (layout.plot3dLow + layout.plot3dHigh) / 2;
    {
        // The inner block closes "Back" before "Front" is opened; without it "Front" would be
        // opened inside "Back".
        gfx::SegmentScope back("Back");
        if (width1)
            TextInsertInSegment(m, y, layout.plot3dLow, title.c_str(), 0, -1, 5);
        else
            TextInsertInSegment(layout.plotX0, y, m, title.c_str(), 0, -1, 5);
    }
    gfx::SegmentScope front("Front");
    if (width1)
        TextInsertInSegment(m, y, layout.plot3dHigh, title.c_str(), 0, -1, 5);
    else
        TextInsertInSegment(layout.plotX1, y, m, title.c_str(), 0, -1, 5);
}

void DrawTitle(CategoryAxisRec& a, const ChartTypeBlockRec* block, const ChartHeaderRec& header,
               const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    if (a.ttlstate != kStateToDraw) return;
    SegDeleteByKey(&a.ttlsid);
    // Marked drawn before the text is looked at, so an empty title removes the old segment and is
    // not tried again until the state is reset.
    a.ttlstate = kStateDrawn;
    const std::string title = TitleTextCopy(a.ttltext, a.ttllen);
    if (title.empty()) return;
    const ChartType type = header.chartType;
    if (TraitsOf(type).axisLayout == AxisLayout::Bars3d) {
        DrawTitle3d(a, block, title, layout, options);
        return;
    }
    if (a.axpos == 2) {
        // With layoutFlag set the layout supplies the title's place; otherwise it stands a fixed
        // 1600 units left of the plot.
        const double x = header.layoutFlag ? layout.leftTitleX : layout.plotX0 - 1600;
        TextDrawFramed(title.c_str(), a.ttlstyle, &a.ttlsid, type, 1, x, layout.plotY0, layout.plotY1, layout,
                       options);
        return;
    }
    const double y = header.layoutFlag ? layout.bottomTitleY : layout.plotY0 - 1350;
    TextDrawBoxed(title.c_str(), a.ttlstyle, &a.ttlsid, type, y, layout.plotX0, layout.plotX1, layout, options);
}

void DrawGrid(const CategoryAxisRec& a, const float* positions, int32_t count, bool barChart, bool threeD,
              const PlotLayoutRec& layout) {
    std::vector<float> at;
    if (barChart || threeD) {
        // Bar and 3-D charts get lines between the categories, one fewer than there are
        // categories: positions 100, 300 and 500 give lines at 200 and 400, and a single category
        // gives none. Other charts get a line through each position.
        for (int32_t i = 1; i < count; ++i) at.push_back((positions[i - 1] + positions[i]) / 2);
    } else {
        at.assign(positions, positions + count);
    }
    // In 3-D the lines lie on the floor at plotY0, running from low to high depth for the width
    // axis and across the width for the depth axis. Flat grid lines cross the whole plot.
    for (float p : at) {
        if (threeD && a.axpos == 1)
            gfx::InsertLine(p, layout.plotY0, layout.plot3dLow, p, layout.plotY0, layout.plot3dHigh);
        else if (threeD && a.axpos == 3)
            gfx::InsertLine(layout.plotX0, layout.plotY0, p, layout.plotX1, layout.plotY0, p);
        else if (a.axpos == 1)
            GeoInsertLine(p, layout.plotY0, 0, p, layout.plotY1, 0, kCategoryGridOrder);
        else if (a.axpos == 2)
            GeoInsertLine(layout.plotX0, p, 0, layout.plotX1, p, 0, kCategoryGridOrder);
    }
}

}  // namespace

void CategoryAxisTextStylesInit(CategoryAxisRec& axis) {
    axis.ttlstyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 8, 1, 0, 10, 100, 3, -1, 175, 2});
    axis.labstyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
}

// Meant for a record that owns nothing yet: refhead is overwritten without freeing its list, and
// the text pointers and segment keys are not set here.
void CategoryAxisRecSetDefaults(CategoryAxisRec& a) {
    CategoryAxisTextStylesInit(a);
    a.qaxline = 1;
    a.axlstyle = MakeStyleItem(1, 0, 0, 1, 1);
    a.qlabels = 1;
    // Orientation 4 is the automatic mode, for which the label drawing takes the layout's
    // bottomLabelOrient.
    a.laborient = 4;
    a.qgrid = util::OptionGet133();
    a.gridstyle = MakeStyleItem(1, 0, 0, 1, 1);
    a.qticks = 1;
    a.tickstyle = MakeStyleItem(1, 0, 0, 1, 2);
    a.refcount = 0;
    a.refhead = nullptr;
    a.refflag = -1;
    const int32_t kept[5] = {1, 0, 0, 0, 0}, local[5] = {1, 0, 0, 0, 1};
    std::memcpy(a.keptopts, kept, sizeof kept);
    std::memcpy(a.localopts, local, sizeof local);
    a.firstlab = 1;
    a.labevery = 1;
    a.tickmode = 2;
    a.leadch = ' ';
    a.trailch = ' ';
    a.ttlstate = kStateToDraw;
    a.axlstate = kStateToDraw;
    // The label state does not ask for drawing by itself; labredraw set to 1 below makes
    // CategoryAxisSyncStates raise it on the first draw.
    a.labstate = kStateRecompute;
    a.labredraw = 1;
    a.gridstate = kStateToDraw;
    a.tickstate = kStateToDraw;
    a.labcontent = kStateRecompute;
    a.tickcontent = kStateToDraw;
}

void CategoryAxisDraw(CategoryAxisRec& axis, ChartHeaderRec& header, PlotLayoutRec& layout,
                      ChartTypeBlockRec* typeBlock, int32_t* errorCode, ChartOptionsRec& options,
                      AnnotationsRec* annotations) {
    // Must come before the body, which looks at the part states alone and not at the chart's or
    // layout's state.
    CategoryAxisSyncStates(header.chartState, header.layoutState, axis, annotations);
    CategoryAxisDrawBody(axis, typeBlock, layout, header, errorCode, options);
    // Cleared after the body because the sync and the body both test labredraw against 1; left at
    // 1, it would redraw the labels and ticks at each draw.
    axis.labredraw = kStateDrawn;
    axis.labcontent = kStateDrawn;
    axis.tickcontent = kStateDrawn;
}

void CategoryAxisReleaseSegments(CategoryAxisRec& a) { AxisPartsRelease(a); }

void CategoryAxisRecFree(CategoryAxisRec& a) {
    util::MemFree(a.ttltext);
    a.ttltext = nullptr;
    util::MemFree(a.labtext);
    a.labtext = nullptr;
    util::MemFree(a.labdesctext);
    a.labdesctext = nullptr;
    a.labdesclen = 0;
    if (a.labfull) {
        // Each full text is a block of its own, so the texts are freed before the array that holds
        // them. labfullcount must match the array's length.
        for (int32_t i = 0; i < a.labfullcount; ++i) util::MemFree(a.labfull[i]);
        util::MemFree(a.labfull);
        a.labfull = nullptr;
    }
    RefLineItemList::Free(&a.refhead, &a.refcount);
}

void CategoryAxisSyncStates(int32_t chartState, int32_t layoutState, CategoryAxisRec& a,
                            AnnotationsRec* annotations) {
    if (chartState == kStateToDraw || layoutState == kStateToDraw) {
        // Set first so that the tests below see it and carry it on to the ticks and the single
        // reference lines.
        a.ttlstate = a.axlstate = a.labstate = a.tickstate = a.gridstate = a.refstate = kStateToDraw;
        AnnotationItemsSetState(annotations, kStateToDraw);
    }
    // A label request is turned into a label state before that state is tested, so it reaches the
    // ticks and annotations as well.
    if (a.labredraw == 1) a.labstate = kStateToDraw;
    if (a.labstate == kStateToDraw) {
        a.tickstate = kStateToDraw;
        AnnotationItemsSetState(annotations, kStateToDraw);
    }
    // Changed tick content redraws the ticks alone; the labels keep their segment.
    if (a.tickcontent == kStateToDraw) a.tickstate = kStateToDraw;
    if (a.refstate == kStateToDraw) RefLineItemList::SetState(a.refhead, a.refcount, kStateToDraw);
}

// When an allocation fails, the axis line and title have already been handled, while the label,
// tick, grid and reference-line states stay as they were.
void CategoryAxisDrawBody(CategoryAxisRec& a, const ChartTypeBlockRec* block, const PlotLayoutRec& layout,
                          const ChartHeaderRec& header, int32_t* errorCode, const ChartOptionsRec& options) {
    const ChartType type = header.chartType;
    const bool horizontal = header.orientation != 0;
    const bool threeD = TraitsOf(type).axisLayout == AxisLayout::Bars3d;
    // barMargin is a percentage, so 20 becomes 0.2. It is used for the reference line after the
    // last category; 3-D charts and a missing type block get 0.
    const double margin = !threeD && block ? block->category.barMargin / 100.0 : 0.0;
    const bool barChart = IsBarChart(type, block);
    // A flat axis takes its position from the orientation, and this has to happen before the line
    // and title are drawn because both choose their side by axpos. A 3-D axis keeps the position
    // it came with, which tells width from depth.
    if (!threeD) a.axpos = horizontal ? 2 : 1;

    DrawAxisLine(a, threeD);
    DrawTitle(a, block, header, layout, options);

    const int32_t labcount = a.labcount > 0 ? a.labcount : 0;
    // The due flags are taken before any part is marked drawn, since they decide whether the
    // positions are computed at all.
    const bool labelsDue = a.labstate == kStateToDraw || a.labredraw == 1;
    if (a.labstate == kStateToDraw) SegDeleteByKey(&a.labsid);
    const bool gridDue = a.qgrid == 1 && a.gridstate == kStateToDraw;
    const bool ticksDue = a.qticks == 1 && a.tickstate == kStateToDraw;
    const bool refsDue = RefLineItemList::NeedsRedraw(a.refhead, a.refcount) != 0;

    // Labels and ticks read the labels in drawing order: a horizontal chart lists its first
    // category at the top (type 10 keeps its order).
    char* reversed = nullptr;
    const bool fromMiddle = TraitsOf(type).axisLayout == AxisLayout::FromMiddle;
    // The grid and reference lines use positions but no label texts, so they alone do not cause a
    // reversed copy.
    if (horizontal && !fromMiddle && a.labtext && labcount > 0 && (labelsDue || ticksDue)) {
        reversed = ReversedLabels(a.labtext, labcount);
        if (!reversed) {
            *errorCode = 9;
            return;
        }
    }
    const char* labels = reversed ? reversed : a.labtext;

    float* positions = nullptr;
    int32_t count = labcount;
    if (labelsDue || gridDue || ticksDue || refsDue) {
        // The extra element keeps the request above zero bytes when there are no categories.
        positions = static_cast<float*>(AllocArray(static_cast<int64_t>(labcount) + 1, sizeof(float)));
        if (!positions) {
            util::MemFree(reversed);
            *errorCode = 9;
            return;
        }
        std::memset(positions, 0, (static_cast<size_t>(labcount) + 1) * sizeof(float));
        if (threeD) {
            // The type block may hold fewer categories than there are labels. With 5 labels and 3
            // positions the count drops to 3, so later loops stay within the computed positions;
            // extra categories beyond the labels do not raise it.
            const int32_t n = CategoryPositions3d(a.axpos, block, layout, positions, labcount + 1);
            if (n < count) count = n;
        } else {
            // Slots run along y for a horizontal chart and along x otherwise.
            const double lo = horizontal ? layout.plotY0 : layout.plotX0;
            const double hi = horizontal ? layout.plotY1 : layout.plotX1;
            ScaleSlotPositions(&labcount, horizontal ? 1 : 0, kSlotsInside, positions, type, lo, hi, block);
        }
    }

    if (labelsDue) {
        // Covers labredraw being 1 while labstate asks for nothing, a case the earlier delete
        // leaves out.
        SegDeleteByKey(&a.labsid);
        a.labstate = kStateDrawn;
        // A flat chart whose layout reserved no space for labels gets no label segment. A 3-D
        // chart has no such strip to check.
        const bool room = threeD || (a.axpos == 2 ? layout.leftLabelsWidth > 0 : layout.bottomLabelsHeight > 0);
        if (a.qlabels == 1 && room && count > 0) {
            SegCreateChild(&a.labsid);
            gfx::OpenSegmentByKey(a.labsid);
            // Stores labelstep in the record, which the flat ticks below read. When labels are not
            // drawn in this pass, the ticks use the step left by an earlier one.
            CategoryAxisDrawLabels(a, labels, positions, count, header, layout, block, options);
            gfx::CloseSegment();
        }
    }

    // Tests the state rather than ticksDue, so ticks that were switched off still lose their old
    // segment.
    if (a.tickstate == kStateToDraw) {
        SegDeleteByKey(&a.ticksid);
        a.tickstate = kStateDrawn;
        if (a.qticks == 1) {
            SegCreateChild(&a.ticksid);
            gfx::OpenSegmentByKey(a.ticksid);
            StyleApply(a.tickstyle);
            if (threeD)
                CategoryAxisDrawTicks3d(a, labels, positions, count, layout);
            else
                CategoryAxisDrawTicks(a, labels, positions, count, layout);
            gfx::CloseSegment();
        }
    }

    if (a.gridstate == kStateToDraw) {
        SegDeleteByKey(&a.gridsid);
        a.gridstate = kStateDrawn;
        // With the state already known to be due, qgrid of 1 means gridDue was true, so positions
        // is not null here.
        if (a.qgrid == 1) {
            SegCreateChild(&a.gridsid);
            gfx::OpenSegmentByKey(a.gridsid);
            StyleApply(a.gridstyle);
            DrawGrid(a, positions, count, barChart, threeD, layout);
            gfx::CloseSegment();
        }
    }

    if (refsDue) CategoryAxisDrawRefLines(a, positions, count, barChart, margin, type, layout);

    util::MemFree(positions);
    util::MemFree(reversed);
}

void CategoryAxisDrawTicks(const CategoryAxisRec& a, const char* labels, const float* positions, int32_t count,
                           const PlotLayoutRec& layout) {
    // The ticks are thinned with the labels: every n-th category from the first labelled one, n
    // the labels' step.
    const int32_t step = a.labelstep > 1 ? a.labelstep : 1;
    // Thinning starts at the first category with a label: with step 3 and just category 0
    // unlabelled, ticks fall on 1, 4, 7 and so on, where the tick mode wants them.
    int32_t first = 0;
    while (step > 1 && first < count && LabelEmpty(labels, a.labcount, first)) ++first;
    for (int32_t i = 0; i < count; ++i) {
        const bool empty = LabelEmpty(labels, a.labcount, i);
        if (!AxisTickWanted(a.tickmode, empty) || (i - first) % step != 0) continue;
        if (a.axpos == 1) CategoryAxisInsertTickAtX(positions[i], layout);
        if (a.axpos == 2) CategoryAxisInsertTick(positions[i], empty, a.tickmode, layout);
    }
}

void CategoryAxisInsertTickAtX(float x, const PlotLayoutRec& layout) {
    // The tick crosses the plot's edge, from 50 units inside to 75 below, 125 in all.
    GeoInsertLine(x, layout.plotY0 + 50, 0, x, layout.plotY0 - 75, 0, -1);
}

void CategoryAxisInsertTick(float y, bool emptyLabel, int32_t tickMode, const PlotLayoutRec& layout) {
    // In mode 3 the tick of an empty label starts at the edge itself, so it is 75 units long
    // instead of 125.
    const double inner = tickMode == 3 && emptyLabel ? layout.plotX0 : layout.plotX0 + 50;
    GeoInsertLine(inner, y, 0, layout.plotX0 - 75, y, 0, kCategoryTickOrder);
}

void CategoryAxisDrawTicks3d(const CategoryAxisRec& a, const char* labels, const float* positions, int32_t count,
                             const PlotLayoutRec& layout) {
    // No thinning here: the label drawing sets a step of 1 for a 3-D chart.
    for (int32_t i = 0; i < count; ++i) {
        if (!AxisTickWanted(a.tickmode, LabelEmpty(labels, a.labcount, i))) continue;
        CategoryAxisInsertTick3d(a.axpos, positions[i], layout);
    }
}

void CategoryAxisInsertTick3d(int32_t axpos, float p, const PlotLayoutRec& layout) {
    const double y0 = layout.plotY0 + 50, y1 = layout.plotY0 - 75;
    for (const char* side : {"Back", "Front"}) {
        const bool back = side[0] == 'B';
        // The scope ends with each pass of the loop, so "Back" is closed before "Front" opens and
        // the two stay side by side.
        gfx::SegmentScope scope(side);
        if (axpos == 1) {
            const double z = back ? layout.plot3dLow : layout.plot3dHigh;
            GeoInsertLine(p, y0, z, p, y1, z, -1);
        } else if (axpos == 3) {
            const double x = back ? layout.plotX0 : layout.plotX1;
            GeoInsertLine(x, y0, p, x, y1, p, -1);
        }
    }
}

float FloorLabelRow(const PlotLayoutRec& layout) {
    // The gap is a screen distance, so it is divided by the box's scale: at scale 1.5 the 150
    // units become 100 in the box.
    return static_cast<float>(layout.plotY0 - kFloorLabelGap / LayoutBar3dScreenScale(layout));
}

int32_t FloorLabelStep(CategoryAxisRec& a, const ChartTypeBlockRec* block, const PlotLayoutRec& layout,
                       const ChartOptionsRec& options, float* rowHeight) {
    constexpr float kRowGap = 40;
    // A step along a floor edge at the usual view (45 degrees about the vertical, 15 above the
    // floor) moves this share of its length across the screen.
    constexpr double kAcross = 0.7071;
    float height = 0, width = 0;
    // The height is measured and stored before the early returns, so rowHeight is set even when
    // there is nothing to step over. The sample has a capital and a descender.
    LayoutMeasureTextHeight("Xg", 2, a.labstyle, &height, layout, options);
    *rowHeight = height + kRowGap;
    const int32_t n = !block ? 0 : a.axpos == 1 ? block->bar3d.widthCount : block->bar3d.depthCount;
    if (n < 2 || !a.labtext) return 1;
    LayoutMeasureTextItem(a.labcount, a.labtext, a.labstyle, 0, 6, &width, layout, options);
    const double length = a.axpos == 1 ? layout.plotX1 - layout.plotX0 : layout.plot3dHigh - layout.plot3dLow;
    const int32_t every = a.labevery > 1 ? a.labevery : 1;
    // For a length of 6000, 10 categories, labevery 1 and scale 1, the step is 600, or about 424
    // across the screen. A widest label of 1000 then needs 1000 / 424 = 2.36, rounded up to every
    // 3rd label.
    const double step = length / n * every * LayoutBar3dScreenScale(layout);
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // steps, before the division.
    if (!(step > 0)) return 1;
    // The lower bound gives an empty label width a step of 1. The upper bound is valid because n
    // is at least 2 here.
    return static_cast<int32_t>(std::clamp(std::ceil(width / (step * kAcross)), 1.0, static_cast<double>(n)));
}

int32_t CategoryPositions3d(int32_t axpos, const ChartTypeBlockRec* block, const PlotLayoutRec& layout,
                            float* positions, int32_t capacity) {
    if (!block || (axpos != 1 && axpos != 3)) return 0;
    int32_t n = axpos == 1 ? block->bar3d.widthCount : block->bar3d.depthCount;
    if (n < 1) return 0;
    // The cut comes before the spacing is worked out, so a reduced count is spread over the full
    // length of the axis.
    if (n > capacity) n = capacity;
    const double g = block->bar3d.gapFraction;
    const double a = axpos == 1 ? layout.plotX0 : layout.plot3dLow;
    const double b = axpos == 1 ? layout.plotX1 : layout.plot3dHigh;
    // Each category takes one bar width plus a gap of g bar widths. From 0 to 1200 with 3
    // categories and g 0.5 that makes 4.5 widths of 266.67, and positions 200, 600 and 1000.
    const double slots = n * (1 + g);
    if (!(slots > 0)) return 0;
    const double w = (b - a) / slots;
    // Half a bar and half a gap in from the start, which leaves equal margins at both ends.
    const double first = a + w / 2 + g * w / 2;
    for (int32_t i = 0; i < n; ++i) positions[i] = static_cast<float>(first + i * w * (1 + g));
    // The last position is measured back from the far end, mirroring the first, rather than taken
    // from the accumulated steps.
    if (n > 1) positions[n - 1] = static_cast<float>(b - w / 2 - g * w / 2);
    return n;
}

void CategoryAxisDrawRefLines(CategoryAxisRec& a, const float* positions, int32_t count, bool barChart,
                              double margin, ChartType type, const PlotLayoutRec& layout) {
    const bool fromMiddle = TraitsOf(type).axisLayout == AxisLayout::FromMiddle;
    const bool threeD = TraitsOf(type).axisLayout == AxisLayout::Bars3d;
    RefLineItemRec* item = a.refhead;
    for (int32_t k = 0; k < a.refcount && item; ++k, item = item->refnext) {
        // Deleted and marked before the tests below, so a line that is hidden or has no position
        // loses its old drawing and is not due again until its state is set.
        SegDeleteByKey(&item->refitemsid);
        item->refitemstate = kStateDrawn;
        if (item->refshown != 1) continue;
        // refid is a data-matrix index, while positions are numbered by the current category
        // order, so it must be translated. Each line walks the categories afresh.
        const int32_t d = CategoryOrdinalOf(item->refid);
        // An ordinal beyond the drawn categories has no position: the line is left out.
        if (d < 0 || d >= count) continue;
        const int32_t n = count;
        // On bar charts the line stands halfway to the next category, or half the margin in from
        // the end after the last: a plot from 0 to 1000 with margin 0.2 gives 900. A left axis
        // counts from the top, so category d is at n - d - 1; with 4 categories, the line after
        // category 0 lies between positions 2 and 3.
        float p;
        if (barChart && !fromMiddle && a.axpos != 2)
            p = d == n - 1 ? static_cast<float>(layout.plotX1 - (layout.plotX1 - layout.plotX0) * margin / 2)
                           : (positions[d] + positions[d + 1]) / 2;
        else if (barChart && !fromMiddle)
            p = d == n - 1 ? static_cast<float>(layout.plotY0 + (layout.plotY1 - layout.plotY0) * margin / 2)
                           : (positions[n - d - 2] + positions[n - d - 1]) / 2;
        else
            p = a.axpos == 2 ? positions[n - d - 1] : positions[d];
        SegCreateChild(&item->refitemsid);
        gfx::OpenSegmentByKey(item->refitemsid);
        StyleApply(item->refitemstyle);
        // In 3-D the line stands upright on a wall of the box: at the low depth for the width
        // axis, at plotX0 for the depth axis.
        if (threeD && a.axpos == 1)
            gfx::InsertLine(p, layout.plotY0, layout.plot3dLow, p, layout.plotY1, layout.plot3dLow);
        else if (a.axpos == 3)
            gfx::InsertLine(layout.plotX0, layout.plotY0, p, layout.plotX0, layout.plotY1, p);
        else if (a.axpos == 1)
            GeoInsertLine(p, layout.plotY0, 0, p, layout.plotY1, 0, kCategoryRefLineOrder);
        else if (a.axpos == 2)
            GeoInsertLine(layout.plotX0, p, 0, layout.plotX1, p, 0, kCategoryRefLineOrder);
        gfx::CloseSegment();
    }
}

int32_t CategoryOrdinalOf(int32_t index) {
    // The walk has to start at the first category, whatever an earlier reader of the shared cursor
    // left behind.
    model::DmResetCategoryCursor();
    for (int32_t ordinal = 0;; ++ordinal) {
        const int32_t category = model::DmNextCategory();
        // The end marker is tested before the match, so asking for index -1 answers -1 and not an
        // ordinal. This is the loop's way out when the index is absent.
        if (category == -1) return -1;
        // The answer counts steps of the walk: if the cursor yields 4, 7, 2, then index 7 has
        // ordinal 1.
        if (category == index) return ordinal;
    }
}

}  // namespace render
