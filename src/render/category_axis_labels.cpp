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
// Labels too crowded to draw every one are drawn down to this share of their size before they are
// thinned.
constexpr float kLeastShrunkShare = 0.8f;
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

TextBox Footprint(const std::string& text, float x, float y, const LabelSettings& s, bool stacked, TextStyleRec& style,
                  const PlotLayoutRec& layout, const ChartOptionsRec& options);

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
    // A slanted row reaches as low as its longest label's drawn corner.
    float lowest = 0;
    if (a.axpos != 2 && s.kind == kLabelsSlanted) {
        lowest = places.row1;
        for (size_t i = 0; i < row.texts.size(); ++i) {
            if (row.texts[i].empty()) continue;
            const TextBox box = Footprint(row.texts[i], row.x[i], places.row1, s, false, style, layout, options);
            lowest = std::min(lowest, *std::min_element(box.y, box.y + 4));
        }
    }
    TextSetAlignment(s.alignment);
    CategoryLabelsSetWindow(a.axpos, first.x, first.y, end.x, end.y, s.angle, layout, lowest);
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

float Extent(const float* v) { return *std::max_element(v, v + 4) - *std::min_element(v, v + 4); }

// The footprint of a label as drawn, with half the gap that it keeps to its neighbours on each
// side: a flat label's box widened (a label of a left axis heightened), an upright one a strip
// of its drawn line's thickness centred on its anchor and running down its length, a slanted one
// turned down to the right from its top-left corner at the anchor (the path of a slanted label).
TextBox Footprint(const std::string& text, float x, float y, const LabelSettings& s, bool stacked, TextStyleRec& style,
                  const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    const TextBox flat = MeasureLabel(text, x, y, LabelSettingsOfKind(kLabelsHorizontal), style, layout, options);
    const float w = Extent(flat.x), h = Extent(flat.y);
    const float half = kLabelGapShare * kDrawnLineShare * h / 2;
    // Corners: lower-left, upper-left, upper-right, lower-right.
    if (stacked || s.kind == kLabelsHorizontal) {
        TextBox box = MeasureLabel(text, x, y, s, style, layout, options);
        for (int c = 0; c < 4; ++c) {
            if (stacked) box.y[c] += c == 1 || c == 2 ? half : -half;
            else box.x[c] += c >= 2 ? half : -half;
        }
        return box;
    }
    const float thick = kDrawnLineShare * h / 2 + half;
    TextBox box;
    if (s.kind == kLabelsVertical) {
        const float xs[4] = {x - thick, x - thick, x + thick, x + thick}, ys[4] = {y - w, y, y, y - w};
        std::copy(xs, xs + 4, box.x), std::copy(ys, ys + 4, box.y);
        return box;
    }
    const float c = 0.70710678f;  // cos 45 = sin 45
    const float ux = c * w, uy = -c * w, dx = -c * 2 * thick, dy = -c * 2 * thick;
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
        boxes.push_back(Footprint(row.texts[i], row.x[i], row.y[i], s, row.vertical, style, layout, options));
    }
    return boxes;
}

// The step between drawn labels: 1 when every non-empty label's footprint clears the one before
// it, else the smallest n for which every n-th clears the n-th before it, so that a crowded axis
// shows a readable label every n categories instead of a band of ink; never so small that more
// than kMostCategoryLabels labels are drawn.
int32_t LabelStep(const LabelRow& row, const LabelSettings& s, TextStyleRec& style, const PlotLayoutRec& layout,
                  const ChartOptionsRec& options) {
    const std::vector<TextBox> boxes = MeasureShownLabels(row, s, style, layout, options);
    const size_t k = boxes.size();
    for (size_t n = 1; n < k; ++n) {
        bool clear = true;
        for (size_t j = n; j < k && clear; j += n) clear = !TurnedBoxesOverlap(boxes[j - n], boxes[j]);
        if (clear) return CategoryLabelStep(static_cast<int32_t>(k), static_cast<int32_t>(n));
    }
    return static_cast<int32_t>(std::max<size_t>(k, 1));
}

// The step of LabelStep, after the labels are drawn a little smaller (down to kLeastShrunkShare
// of their size) when that lets every label be drawn; the style keeps the size it is drawn at.
int32_t ShrunkLabelStep(const LabelRow& row, const LabelSettings& s, TextStyleRec& style, const PlotLayoutRec& layout,
                        const ChartOptionsRec& options) {
    const int32_t own = style.fittedSize;
    const int32_t step = LabelStep(row, s, style, layout, options);
    if (step == 1) return step;
    const int32_t size = own > 0 ? own : (style.textSize > 0 ? style.textSize : 16);
    for (int32_t smaller = size - 1; smaller >= kLeastShrunkShare * size && smaller >= 1; --smaller) {
        style.fittedSize = smaller;
        if (LabelStep(row, s, style, layout, options) == 1) return 1;
    }
    style.fittedSize = own;
    return step;
}

// The step between drawn labels of staggered rows: labels alternate between the two rows, so a
// label's footprint must clear the one two drawn labels before it, in its own row. 1 when every
// non-empty label does, else the smallest n for which every n-th label clears the 2n-th before it.
int32_t StaggeredStep(const LabelRow& row, const LabelSettings& s, TextStyleRec& style, const PlotLayoutRec& layout,
                      const ChartOptionsRec& options) {
    const std::vector<TextBox> boxes = MeasureShownLabels(row, s, style, layout, options);
    const size_t k = boxes.size();
    for (size_t n = 1; 2 * n < k; ++n) {
        bool clear = true;
        for (size_t j = 2 * n; j < k && clear; j += n) clear = !TurnedBoxesOverlap(boxes[j - 2 * n], boxes[j]);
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

    // A 3-D bar chart draws every floor label: its view, which knows where they land on the
    // screen, draws them smaller or thins them.
    const int32_t step = threeD                    ? 1
                         : mode == kStaggeredMode ? StaggeredStep(row, s, style, layout, options)
                                                  : ShrunkLabelStep(row, s, style, layout, options);
    TextApplyStyle(style, options);
    TextSetAlignment(s.alignment);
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

int32_t CategoryRowDrawnSize(const char* labels, int32_t count, const float* positions, int32_t kind,
                             TextStyleRec style, const PlotLayoutRec& layout, const ChartOptionsRec& options) {
    style.fittedSize = -1;
    const int32_t own = style.textSize > 0 ? style.textSize : 16;
    if (!labels || !positions || count < 2) return own;
    LabelRow row;
    for (int32_t i = 0; i < count; ++i) {
        row.texts.push_back(LabelFieldText(labels, count, i));
        row.x.push_back(positions[i]);
        row.y.push_back(std::max(layout.plotY0, 1.0f));
    }
    ShrunkLabelStep(row, LabelSettingsOfKind(kind == 2 || kind == 3 ? kind : kLabelsHorizontal), style, layout,
                    options);
    return style.fittedSize > 0 ? style.fittedSize : own;
}

void CategoryLabelsSetWindow(int32_t axpos, const float* firstX, const float* firstY, const float* lastX,
                             const float* lastY, double angle, const PlotLayoutRec& layout, float lowest) {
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
    if (axpos == 1 && lowest > 0) bottom = std::min(bottom, lowest);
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
