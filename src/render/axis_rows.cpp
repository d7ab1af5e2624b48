// Tick and label rows of the numeric axes.
#include "render/axis_rows.h"

#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/geometry_inserts.h"
#include "render/text_block.h"
#include "render/text_primitives.h"
#include "util/number_locale.h"

namespace render {

namespace {

// Measured in place of an empty first or last label, so the label window still gets the extent of
// a real text. It is never drawn.
const std::string kEmptyStandIn = "Og";
constexpr int32_t kStaggeredMode = 5;

// The labels as they are drawn: trimmed and in the user's notation.
std::vector<std::string> LocaleTexts(const char* labels, int32_t count) {
    std::vector<std::string> texts;
    for (int32_t i = 0; i < count; ++i) {
        std::string text = LabelFieldText(labels, count, i);
        util::NumberToLocale(text.data());
        // Going through c_str() cuts the text at its first NUL, so its length stays right if the
        // conversion in the buffer has shortened it.
        texts.push_back(text.c_str());
    }
    return texts;
}

const std::string& OrStandIn(const std::string& text) { return text.empty() ? kEmptyStandIn : text; }

// Each edge at or beyond the window extent goes 100 inside it; crossed edges are parted by 100.
void FrameLabels(float left, float right, float bottom, float top, const PlotLayoutRec& layout, bool clampInside) {
    // With winX0 at 0, a left edge of -50 becomes 100 when clampInside is set and 0 when it is
    // not.
    if (clampInside) {
        if (left <= layout.winX0) left = layout.winX0 + 100;
        if (right >= layout.winX1) right = layout.winX1 - 100;
        if (bottom <= layout.winY0) bottom = layout.winY0 + 100;
        if (top >= layout.winY1) top = layout.winY1 - 100;
    } else {
        if (left < layout.winX0) left = layout.winX0;
        if (right > layout.winX1) right = layout.winX1;
        if (bottom < layout.winY0) bottom = layout.winY0;
        if (top > layout.winY1) top = layout.winY1;
    }
    // Tested after the clamping, which can itself make edges meet or cross. The right and top
    // edges stay and the other one moves: left and right both at 500 give 400 to 500.
    if (left >= right) left = right - 100;
    if (bottom >= top) bottom = top - 100;
    SetClearSubWindow(left, right, bottom, top, layout);
}

// The minor positions: every position of a logarithmic axis, else k per major interval s apart
// (the first on the major position) and the last position.
std::vector<float> MinorPositions(const float* positions, int32_t logarithmic, int32_t count, int32_t k, double s) {
    std::vector<float> at;
    // A logarithmic axis already has its minor places among the positions, so k and s play no
    // part.
    if (logarithmic) return std::vector<float>(positions, positions + count);
    // For positions 0, 10, 20 with k = 2 and s = 5 this gives 0, 5, 10, 15, and the last position
    // adds 20. Each interval starts again from its own major position, so rounding does not build
    // up along the axis.
    for (int32_t i = 0; i + 1 < count; ++i)
        for (int32_t j = 0; j < k; ++j) at.push_back(static_cast<float>(positions[i] + j * s));
    if (count > 0) at.push_back(positions[count - 1]);
    return at;
}

}  // namespace

// The label matters only from mode 4 on; modes 2 and 3 draw a tick at every position.
bool AxisTickWanted(int32_t tickMode, bool emptyLabel) {
    if (tickMode <= 1) return false;
    if (tickMode <= 3) return true;
    return !emptyLabel;
}

void AxisDrawTickRow(const float* positions, const char* labels, int32_t logarithmic, int32_t major,
                     int32_t tickMode, int32_t count, int32_t k, double s, double innerX, double outerX,
                     int32_t order) {
    if (major) {
        for (int32_t i = 0; i < count; ++i)
            AxisInsertTickLeft(positions[i], labels, count, i, tickMode, innerX, outerX, order, 1);
        return;
    }
    // Minor ticks ignore tickMode and the labels; the caller decides whether they are drawn at
    // all.
    for (float y : MinorPositions(positions, logarithmic, count, k, s)) GeoInsertLine(outerX, y, 0, innerX, y, 0, order);
}

void AxisInsertTickLeft(float y, const char* labels, int32_t count, int32_t index, int32_t tickMode, double innerX,
                        double outerX, int32_t order, int32_t flag) {
    // The label text is looked up only for modes that may need it. Without a label block every
    // label counts as empty, so mode 4 and above then draw no tick.
    const bool empty = tickMode >= 3 && LabelFieldText(labels, count, index).empty();
    if (!AxisTickWanted(tickMode, empty)) return;
    GeoInsertLineOptHandles(outerX, y, 0, innerX, y, 0, order, flag);
}

void AxisDrawLabelRow(int32_t count, const char* labels, const float* positions, TextStyleRec& style,
                      int32_t alignment, double x, const ChartHeaderRec& header, const PlotLayoutRec& layout,
                      const ChartOptionsRec& options) {
    // The code below reads the first and the last label, so an empty row must leave here.
    if (count <= 0) return;
    // Drops the size an earlier drawing was fitted to; otherwise the fit would start from that
    // size and the labels could never grow back.
    style.fittedSize = -1;
    LabelRow row;
    row.texts = LocaleTexts(labels, count);
    row.vertical = true;
    // Empty labels stay in the fit as boxes collapsed onto their anchors, unlike in the row under
    // a horizontal axis.
    row.skipEmpty = false;
    row.x.assign(count, static_cast<float>(x));
    row.y.assign(positions, positions + count);
    LabelSettings settings;
    settings.alignment = alignment;
    // The answered settings can be ignored: Shrink never changes the kind or angle, and its result
    // is left in the style's fitted size.
    if (count > 1 && style.fittingMode == 1) FitLabelRow(row, settings, FitRetry::Shrink, style, layout, options);

    // Applied only after the fit, because the fit may have changed the style's size.
    TextApplyStyle(style, options);
    TextSetAlignment(alignment);
    const float fx = static_cast<float>(x);
    TextBox first = MeasureLabel(OrStandIn(row.texts[0]), fx, positions[0], settings, style, layout, options);
    TextBox last = MeasureLabel(OrStandIn(row.texts[count - 1]), fx, positions[count - 1], settings, style, layout,
                                options);
    // Set again after the measuring, so that the texts inserted below use this row's alignment
    // whatever the measuring left behind.
    TextSetAlignment(alignment);
    if (TraitsOf(header.chartType).axisLayout != AxisLayout::Panels) {
        // A lone label gives first and last the same box, so the window is widened by hand.
        // Outside an interval layout, a label from 1000 to 1200 has h = 200 and gets a window from
        // 700 to 1600.
        if (count == 1) {
            const float h = first.y[1] - first.y[0];
            const bool interval = TraitsOf(header.chartType).axisLayout == AxisLayout::Interval;
            const float bottom = interval ? layout.plotY0 + 100 : first.y[0] - 1.5f * h;
            const float top = interval ? layout.plotY1 - 100 : first.y[1] + 2 * h;
            // Both boxes are changed because AxisLabelsSetWindow takes the bottom from the first
            // and the top from the last.
            first.y[0] = first.y[3] = last.y[0] = last.y[3] = bottom;
            first.y[1] = first.y[2] = last.y[1] = last.y[2] = top;
        }
        AxisLabelsSetWindow(first, last, layout);
    }
    // Every label stands centred at its own tick, the one at the bottom edge too: the label row's
    // window reaches below the plot by the half label it needs.
    for (int32_t i = 0; i < count; ++i) {
        if (row.texts[i].empty()) continue;
        TextInsertTransformed(layout, x, positions[i], 0, row.texts[i].c_str(), 0, kScaleLabelOrder);
    }
}

// The sign of leftLabelsWidth tells the side: a positive width reaches left from the last label's
// right edge, a negative one right from its left edge. With -900 and a left edge at 5000 the
// window ends at 5900. At 0 no window is set.
void AxisLabelsSetWindow(const TextBox& first, const TextBox& last, const PlotLayoutRec& layout) {
    const float w = layout.leftLabelsWidth;
    if (w == 0) return;
    float left, right;
    if (w > 0) {
        right = last.x[3];
        left = right - w;
    } else {
        left = last.x[0];
        right = left - w;
    }
    FrameLabels(left, right, first.y[0], last.y[1], layout, false);
}

void ScaleAxisDrawTickRow(const PlotLayoutRec& layout, const float* positions, const char* labels,
                          int32_t logarithmic, int32_t major, int32_t tickMode, int32_t count, int32_t k, double s,
                          int32_t order) {
    if (major) {
        for (int32_t i = 0; i < count; ++i)
            ScaleAxisInsertTickBottom(layout, positions[i], labels, count, i, tickMode, order, 1);
        return;
    }
    // Minor ticks reach 50 above plotY0 as well as 75 below it, whereas major ones start at
    // plotY0.
    for (float x : MinorPositions(positions, logarithmic, count, k, s))
        GeoInsertLine(x, layout.plotY0 + 50, 0, x, layout.plotY0 - 75, 0, order);
}

void ScaleAxisInsertTickBottom(const PlotLayoutRec& layout, float x, const char* labels, int32_t count,
                               int32_t index, int32_t tickMode, int32_t order, int32_t flag) {
    const bool empty = tickMode >= 3 && LabelFieldText(labels, count, index).empty();
    if (!AxisTickWanted(tickMode, empty)) return;
    GeoInsertLineOptHandles(x, layout.plotY0, 0, x, layout.plotY0 - 75, 0, order, flag);
}

void ScaleAxisDrawTickLabels(int32_t count, const char* labels, const float* positions, TextStyleRec& style,
                             int32_t orientMode, int32_t flag, float row1, float row2, float autoOrient,
                             const PlotLayoutRec& layout, ChartType chartType, const ChartTypeBlockRec* block,
                             const ChartOptionsRec& options) {
    if (count <= 0) return;
    style.fittedSize = -1;
    // Mode 4 hands the choice to autoOrient, cut to a whole number. Only when that is 4 too does
    // the mode stay 4, and the fit below may then turn the labels.
    const int32_t mode = orientMode == 4 ? static_cast<int32_t>(autoOrient) : orientMode;
    // Modes other than 2 and 3, the staggered one included, start out horizontal.
    LabelSettings s = LabelSettingsOfKind(mode == 2 || mode == 3 ? mode : kLabelsHorizontal);
    const bool panels = TraitsOf(chartType).axisLayout == AxisLayout::Panels;
    const bool lowered = TraitsOf(chartType).singleCategory == SingleCategoryRule::SkipsFittingAndLowersRow;
    // Must come before row.y is filled, since the fit, the window and the drawing all use the
    // lowered row.
    if (lowered && flag == 0 && block && block->category.singleCategoryFlag != 0)
        row1 = layout.plotY0 - 400;
    LabelRow row;
    row.texts = LocaleTexts(labels, count);
    row.x.assign(positions, positions + count);
    row.y.assign(count, row1);
    if (count > 1 && style.fittingMode == 1)
        s = FitLabelRow(row, s, mode == 4 ? FitRetry::Turn : FitRetry::Shrink, style, layout, options);

    TextApplyStyle(style, options);
    // Labels that crowd each other even as fitted are drawn every step-th, from the first.
    const int32_t step = mode == kStaggeredMode || panels ? 1 : LabelRowStep(row, s, style, layout, options);
    TextSetAlignment(s.alignment);
    if (!panels) {
        TextBox first = MeasureLabel(OrStandIn(row.texts[0]), positions[0], row1, s, style, layout, options);
        TextBox last = MeasureLabel(OrStandIn(row.texts[count - 1]), positions[count - 1],
                                    mode == kStaggeredMode ? row2 : row1, s, style, layout, options);
        TextSetAlignment(s.alignment);
        // Set before the labels are inserted, and from the first and last label even when the
        // thinning will leave the last one out.
        ScaleLabelsSetWindow(first, last, layout);
    }
    int32_t drawn = 0, seen = 0;
    for (int32_t i = 0; i < count; ++i) {
        // The empty test comes first, so seen counts only labels with text, as LabelRowStep does.
        // With step 2 and the labels "A", "", "B", "C", A and C are drawn.
        if (row.texts[i].empty() || seen++ % step != 0) continue;
        // The rows alternate by labels drawn, not by index, so an empty label does not put two
        // neighbours on the same row.
        const float y = mode == kStaggeredMode && drawn % 2 == 1 ? row2 : row1;
        TextInsertWithHandles(positions[i], y, 0, row.texts[i].c_str(), s.angle, kScaleLabelOrder, s.alignment,
                              layout, 1);
        ++drawn;
    }
    if (panels && (mode == 2 || mode == 3)) {
        std::vector<GeoPoint> points;
        std::vector<int32_t> taken;
        // Takes the two outermost labels at each end. Short rows name an index twice or go out of
        // range: a count of 3 gives 0, 2, 1 and a repeated 1, so three labels and six points
        // remain.
        for (int32_t i : {0, count - 1, 1, count - 2}) {
            if (i < 0 || i >= count) continue;
            bool seen = false;
            for (int32_t t : taken) seen = seen || t == i;
            if (seen) continue;
            taken.push_back(i);
            points.push_back({positions[i], row1, 0});
            points.push_back({positions[i], row1 - 100, 0});
        }
        GeoInsertHandles(1, static_cast<int32_t>(points.size()), points.data());
    }
}

void ScaleLabelsSetWindow(const TextBox& first, const TextBox& last, const PlotLayoutRec& layout) {
    const float top = first.y[1];
    // The window hangs down from the first label's top by the labels' height plus 2 percent of the
    // window's height: with 1000 and a window 20000 high, it is 1400 high.
    const float bottom = top - (layout.bottomLabelsHeight + 0.02f * (layout.winY1 - layout.winY0));
    // Unlike the label row of a vertical axis, edges that reach the window's border are moved
    // inside it.
    FrameLabels(first.x[0], last.x[3], bottom, top, layout, true);
}

}  // namespace render
