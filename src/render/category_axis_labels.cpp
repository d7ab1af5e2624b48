// The category labels: orientation, fitting by size and rotation, their sub-window and drawing,
// flat or as the "Back" and "Front" copies of the 3-D bar chart.
#include "render/category_axis_draw.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/chart_type.h"
#include "render/geometry_inserts.h"
#include "render/plot_layout.h"
#include "render/text_block.h"
#include "render/text_primitives.h"

namespace render {

namespace {

constexpr float kLabelWindowMargin = 60;  // layout units

constexpr int32_t kStaggeredMode = 5;
constexpr float kSlantedLineShare = 1.2f;
const std::string kEmptyStandIn = "Og";

// Where the labels of the axis stand: the rows under a bottom or depth axis, the column x of a
// left one.
struct LabelPlaces {
    float row1 = 0, row2 = 0, column = 0;
};

LabelPlaces PlacesOf(const CategoryAxisRec& a, const ChartHeaderRec& header, const PlotLayoutRec& layout) {
    const bool threeD = TraitsOf(header.chartType).axisLayout == AxisLayout::Bars3d;
    LabelPlaces p;
    if (a.axpos == 1) {
        p.row1 = threeD ? FloorLabelRow(layout) : layout.bottomLabelsY;
        p.row2 = threeD ? FloorLabelRow(layout) : layout.bottomLabelsRow2Y;
    } else if (a.axpos == 3) {
        p.row1 = p.row2 = FloorLabelRow(layout);
    } else {
        p.column = header.layoutFlag && !threeD ? layout.leftLabelsX : layout.plotX0 - 150;
    }
    return p;
}

// The label mode: a left axis keeps flat labels; the automatic mode takes the layout's choice.
int32_t LabelMode(const CategoryAxisRec& a, const PlotLayoutRec& layout) {
    if (a.axpos == 2) return 1;
    if (a.laborient == 4) return static_cast<int32_t>(layout.bottomLabelOrient);
    return a.laborient;
}

bool SingleCategoryUnfitted(const CategoryAxisRec& a, ChartType type, const ChartTypeBlockRec* block) {
    return TraitsOf(type).singleCategory != SingleCategoryRule::None && a.labcount == 1 && block && block->category.singleCategoryFlag != 0;
}

// The first and last label boxes that frame the label segment.
void SetLabelWindow(const CategoryAxisRec& a, const LabelRow& row, int32_t mode, const LabelSettings& s,
                    const LabelPlaces& places, bool firstOnEdge, TextStyleRec& style, const PlotLayoutRec& layout,
                    const ChartOptionsRec& options) {
    const int32_t n = static_cast<int32_t>(row.texts.size());
    int32_t last = n - 1;
    while (last > 0 && row.texts[last].empty()) --last;
    const std::string& firstText = row.texts[0].empty() ? kEmptyStandIn : row.texts[0];
    const std::string& lastText = row.texts[last].empty() ? kEmptyStandIn : row.texts[last];
    LabelSettings firstSettings = s;
    TextBox first, end;
    if (a.axpos == 2) {
        firstSettings.alignment = firstOnEdge ? 7 : 8;
        first = MeasureLabel(firstText, places.column, row.y[0], firstSettings, style, layout, options);
        end = MeasureLabel(lastText, places.column, row.y[last], s, style, layout, options);
    } else {
        const float lastRow = mode == kStaggeredMode ? places.row2 : places.row1;
        first = MeasureLabel(firstText, row.x[0], places.row1, s, style, layout, options);
        end = MeasureLabel(lastText, row.x[last], lastRow, s, style, layout, options);
        if (mode == 3) end.x[2] = end.x[3] = layout.winX1 - 100;
    }
    TextSetAlignment(s.alignment);
    CategoryLabelsSetWindow(a.axpos, first.x, first.y, end.x, end.y, s.angle, layout);
}

void InsertBackAndFront(double xBack, double xFront, double y, double zBack, double zFront, const std::string& text,
                        const LabelSettings& s) {
    {
        gfx::SegmentScope back("Back");
        TextInsertInSegment(xBack, y, zBack, text.c_str(), s.angle, -1, s.alignment);
    }
    gfx::SegmentScope front("Front");
    TextInsertInSegment(xFront, y, zFront, text.c_str(), s.angle, -1, s.alignment);
}

// Whether two turned boxes overlap: no edge of either has a normal on which their shadows part.
bool TurnedBoxesOverlap(const TextBox& a, const TextBox& b) {
    for (const TextBox* t : {&a, &b})
        for (int k = 0; k < 4; ++k) {
            const float nx = t->y[k] - t->y[(k + 1) % 4], ny = t->x[(k + 1) % 4] - t->x[k];
            float alo = 1e30f, ahi = -1e30f, blo = 1e30f, bhi = -1e30f;
            for (int c = 0; c < 4; ++c) {
                const float da = a.x[c] * nx + a.y[c] * ny, db = b.x[c] * nx + b.y[c] * ny;
                alo = std::min(alo, da), ahi = std::max(ahi, da);
                blo = std::min(blo, db), bhi = std::max(bhi, db);
            }
            if (!(nx == 0 && ny == 0) && (ahi <= blo || bhi <= alo)) return false;
        }
    return true;
}

// Whether the box of a label overlaps the box of the label drawn before it, by the pair rule of
// the row's kind (boxes stacked along a vertical axis overlap where their heights meet; slanted
// boxes where their turned boxes meet, so that long slanted labels may stand close side by side).
bool BoxesOverlap(const TextBox& prev, const TextBox& cur, int32_t kind, bool vertical) {
    if (vertical) {
        const float prevLow = std::min({prev.y[0], prev.y[1], prev.y[2], prev.y[3]});
        const float prevHigh = std::max({prev.y[0], prev.y[1], prev.y[2], prev.y[3]});
        const float curLow = std::min({cur.y[0], cur.y[1], cur.y[2], cur.y[3]});
        const float curHigh = std::max({cur.y[0], cur.y[1], cur.y[2], cur.y[3]});
        return curLow < prevHigh && prevLow < curHigh;
    }
    if (kind == kLabelsSlanted) return TurnedBoxesOverlap(prev, cur);
    // Flat and upright labels stand side by side: the previous one ends before the current one.
    return std::max({prev.x[0], prev.x[1], prev.x[2], prev.x[3]}) > std::min({cur.x[0], cur.x[1], cur.x[2], cur.x[3]});
}

// The box a slanted label covers as drawn, with its share of the gap to the next label: the
// text's own length and a fifth more than its height, measured flat, turned down to the right
// from its top-left corner at the anchor (the path of a slanted label).
TextBox SlantedBox(const std::string& text, float x, float y, TextStyleRec& style, const PlotLayoutRec& layout,
                   const ChartOptionsRec& options) {
    const TextBox flat = MeasureLabel(text, x, y, LabelSettingsOfKind(kLabelsHorizontal), style, layout, options);
    const float w = std::max({flat.x[0], flat.x[1], flat.x[2], flat.x[3]}) - std::min({flat.x[0], flat.x[1], flat.x[2], flat.x[3]});
    const float h = std::max({flat.y[0], flat.y[1], flat.y[2], flat.y[3]}) - std::min({flat.y[0], flat.y[1], flat.y[2], flat.y[3]});
    const float c = 0.70710678f;  // cos 45 = sin 45
    // Corners: lower-left, upper-left (the anchor), upper-right, lower-right.
    TextBox box;
    // The box reaches a fifth of a line below the text, so that neighbours read as two labels.
    const float ux = c * w, uy = -c * w, dx = -c * h * kSlantedLineShare, dy = -c * h * kSlantedLineShare;
    box.x[1] = x, box.y[1] = y;
    box.x[2] = x + ux, box.y[2] = y + uy;
    box.x[3] = x + ux + dx, box.y[3] = y + uy + dy;
    box.x[0] = x + dx, box.y[0] = y + dy;
    return box;
}

// The boxes of the row's non-empty labels, in order.
std::vector<TextBox> MeasureShownLabels(const LabelRow& row, const LabelSettings& s, TextStyleRec& style,
                                        const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    std::vector<TextBox> boxes;
    for (size_t i = 0; i < row.texts.size(); ++i) {
        if (row.texts[i].empty()) continue;
        boxes.push_back(s.kind == kLabelsSlanted && !row.vertical
                            ? SlantedBox(row.texts[i], row.x[i], row.y[i], style, layout, options)
                            : MeasureLabel(row.texts[i], row.x[i], row.y[i], s, style, layout, options));
    }
    return boxes;
}

// The step between drawn labels: 1 when every non-empty label clears the one before it, else
// the smallest n for which every n-th non-empty label clears the n-th before it, so that a
// crowded axis shows a readable label every n categories instead of a band of ink.
int32_t LabelStep(const LabelRow& row, const LabelSettings& s, TextStyleRec& style, const PlotLayoutRec& layout,
                  const ChartOptionsRec& options) {
    const std::vector<TextBox> boxes = MeasureShownLabels(row, s, style, layout, options);
    const size_t k = boxes.size();
    for (size_t n = 1; n < k; ++n) {
        bool clear = true;
        for (size_t j = n; j < k && clear; j += n) clear = !BoxesOverlap(boxes[j - n], boxes[j], s.kind, row.vertical);
        if (clear) return static_cast<int32_t>(n);
    }
    return static_cast<int32_t>(std::max<size_t>(k, 1));
}

// Whether two flat labels of one row stand apart by at least half the height of a label, so
// that neighbours read as two words.
bool RowNeighboursApart(const TextBox& prev, const TextBox& cur) {
    const float right = std::max({prev.x[0], prev.x[1], prev.x[2], prev.x[3]});
    const float left = std::min({cur.x[0], cur.x[1], cur.x[2], cur.x[3]});
    const float height = std::max({cur.y[0], cur.y[1], cur.y[2], cur.y[3]}) - std::min({cur.y[0], cur.y[1], cur.y[2], cur.y[3]});
    return left - right >= height / 2;
}

// The step between drawn labels of staggered rows: labels alternate between the two rows, so a
// label must stand apart from the one two drawn labels before it, in its own row. 1 when every
// non-empty label does, else the smallest n for which every n-th label clears the 2n-th before it.
int32_t StaggeredStep(const LabelRow& row, const LabelSettings& s, TextStyleRec& style, const PlotLayoutRec& layout,
                      const ChartOptionsRec& options) {
    const std::vector<TextBox> boxes = MeasureShownLabels(row, s, style, layout, options);
    const size_t k = boxes.size();
    for (size_t n = 1; 2 * n < k; ++n) {
        bool clear = true;
        for (size_t j = 2 * n; j < k && clear; j += n) clear = RowNeighboursApart(boxes[j - 2 * n], boxes[j]);
        if (clear) return static_cast<int32_t>(n);
    }
    return static_cast<int32_t>(std::max<size_t>((k + 1) / 2, 1));
}

}  // namespace

void CategoryAxisDrawLabels(CategoryAxisRec& a, const char* labels, const float* positions, int32_t count,
                            const ChartHeaderRec& header, const PlotLayoutRec& layout,
                            const ChartTypeBlockRec* block, const ChartOptionsRec& options) {
    if (count <= 0) return;
    TextStyleRec& style = a.labstyle;
    style.fittedSize = -1;
    const ChartType type = header.chartType;
    const bool threeD = TraitsOf(type).axisLayout == AxisLayout::Bars3d;
    const int32_t mode = LabelMode(a, layout);
    LabelSettings s = LabelSettingsOfKind(mode == 2 || mode == 3 ? mode : kLabelsHorizontal);
    if (a.axpos == 2) s.alignment = 8;
    const LabelPlaces places = PlacesOf(a, header, layout);

    LabelRow row;
    row.vertical = a.axpos == 2;
    for (int32_t i = 0; i < count; ++i) {
        row.texts.push_back(LabelFieldText(labels, a.labcount, i));
        row.x.push_back(row.vertical ? places.column : positions[i]);
        row.y.push_back(row.vertical ? positions[i] : places.row1);
    }
    if (style.fittingMode == 1 && !SingleCategoryUnfitted(a, type, block))
        s = FitLabelRow(row, s, mode == 4 ? FitRetry::Turn : FitRetry::Shrink, style, layout, options);

    TextApplyStyle(style, options);
    TextSetAlignment(s.alignment);
    float rowHeight = 0;
    const int32_t step = threeD                    ? FloorLabelStep(a, block, layout, options, &rowHeight)
                         : mode == kStaggeredMode ? StaggeredStep(row, s, style, layout, options)
                                                  : LabelStep(row, s, style, layout, options);
    a.labelstep = step;
    const bool barLabels = TraitsOf(type).labelsBetweenBars;
    const bool firstOnEdge = a.axpos == 2 && !barLabels && !(positions[0] > layout.plotY0);
    if (!threeD) SetLabelWindow(a, row, mode, s, places, firstOnEdge, style, layout, options);

    int32_t drawn = 0, seen = 0;
    for (int32_t i = 0; i < count; ++i) {
        const std::string& text = row.texts[i];
        if (text.empty()) continue;
        if (seen++ % step != 0) continue;
        const float p = positions[i];
        const double y3d = places.row1;
        if (threeD && a.axpos == 1) {
            InsertBackAndFront(p, p, y3d, layout.plot3dLow, layout.plot3dHigh, text, s);
        } else if (threeD && a.axpos == 3) {
            InsertBackAndFront(layout.plotX0, layout.plotX1, y3d, p, p, text, s);
        } else if (a.axpos == 1) {
            const float y = mode == kStaggeredMode && drawn % 2 == 1 ? places.row2 : places.row1;
            TextInsertWithHandles(p, y, 0, text.c_str(), s.angle, kCategoryLabelOrder, s.alignment, layout, 1);
        } else if (a.axpos == 2 && i == 0 && firstOnEdge) {
            // The first category on the bottom edge stands above it.
            gfx::SegmentScope edge("");
            TextSetAlignment(7);
            TextInsertWithHandles(places.column, p, 0, text.c_str(), 0, kCategoryLabelOrder, 7, layout, 1);
        } else if (a.axpos == 2) {
            TextInsertWithHandles(places.column, p, 0, text.c_str(), 0, kCategoryLabelOrder, s.alignment, layout, 1);
        }
        ++drawn;
    }
    if ((mode == 2 || mode == 3) && a.axpos != 2) {
        const GeoPoint ends[2] = {{positions[0], places.row1, 0}, {positions[count - 1], places.row1, 0}};
        GeoInsertHandles(4, 2, ends);
    }
}

void CategoryLabelsSetWindow(int32_t axpos, const float* firstX, const float* firstY, const float* lastX,
                             const float* lastY, double angle, const PlotLayoutRec& layout) {
    float left, right, bottom, top;
    if (axpos == 1) {
        left = firstX[0];
        right = lastX[3];
        top = firstY[1] + 10;
        bottom = top - layout.bottomLabelsHeight - 75;
    } else if (axpos == 2) {
        right = firstX[3];
        left = right - layout.leftLabelsWidth;
        bottom = firstY[0];
        top = lastY[1];
    } else {
        return;
    }
    if (angle == 0) bottom -= 0.45f * (top - bottom);
    // The measured boxes follow the advance of the texts, which the ink of some glyphs passes (a
    // "J" reaches left of its start, a turned label's corner below its box): the window keeps a
    // margin around them.
    left -= kLabelWindowMargin;
    right += kLabelWindowMargin;
    bottom -= kLabelWindowMargin;
    if (!(left > layout.winX0)) left = layout.winX0 + 100;
    if (!(right < layout.winX1)) right = layout.winX1 - 100;
    if (!(bottom > layout.winY0)) bottom = layout.winY0 + 100;
    if (!(top < layout.winY1)) top = layout.winY1 - 100;
    if (left >= right) left = right - 100;
    if (bottom >= top) bottom = top - 100;
    SetClearSubWindow(left, right, bottom, top, layout);
}

}  // namespace render
