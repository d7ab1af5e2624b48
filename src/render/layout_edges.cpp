// The plot edges from the texts around the plot.
#include "render/layout_edges_internal.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/graphics/attributes.h"
#include "render/axis_label_fit.h"
#include "render/component_passes.h"
#include "render/label_orientation.h"
#include "render/layout_measure.h"
#include "render/right_column.h"
#include "render/text_primitives.h"

namespace render {

namespace {

// Gaps of the layout, in layout units.
constexpr float kNoTextMargin = 500;
// With 600 of labels and a 250 wide turned title, starting from 0, the title goes to 300 + 250 =
// 550, the labels to 550 + 100 + 600 = 1250 and the plot edge to 1375.
constexpr float kLeftOuterGap = 300, kLeftTitleToLabels = 100, kLeftLabelsToPlot = 125, kLeftTitleOnly = 300;
constexpr float kTopGap = 225, kBeforeTitle2 = 300, kBeforeTitle3 = 400, kTitlesToPlot = 350;
constexpr float kBottomGap = 250, kFootToTitle = 300, kFootToPlot = 350, kBottomTitleGap = 350;
constexpr float kLabelsToPlot = 125, kStaggerFactor = 1.2f, kLabelColumnExtra = 100;

// The texts of one axis as the layout measures them.
struct AxisTexts {
    const char* title = nullptr;
    int32_t titleLength = 0;
    TextStyleRec* titleStyle = nullptr;
    int32_t labelsShown = 0;
    int32_t labelCount = 0;
    const char* labels = nullptr;
    TextStyleRec* labelStyle = nullptr;
    int32_t orientation = 1;
    // A length of zero or less counts as no title even when the pointer is set.
    bool HasTitle() const { return title && titleLength > 0; }
};

// The initialisers follow the member order of AxisTexts, so the two must change together. The
// style pointers lead into the axis record itself, which means that the fittedSize written while
// measuring stays there.
AxisTexts TextsOf(ScaleAxisFields& a) {
    return {a.ttltext, a.ttllen, &a.ttlstyle, a.qlabels, a.labcount, a.labtext, &a.labstyle, a.laborient};
}
AxisTexts TextsOf(CategoryAxisRec& a) {
    return {a.ttltext, a.ttllen, &a.ttlstyle, a.qlabels, a.labcount, a.labtext, &a.labstyle, a.laborient};
}
// The interval labels as drawn: every label-step-th one, when the prepare pass has thinned them.
AxisTexts TextsOf(HistAxisRec& a) {
    char* labels = a.axislabtext ? a.axislabtext : a.labtext;
    return {a.titletext, a.ttllen, &a.ttlstyle, a.qlabels, a.labcount, labels, &a.labstyle, a.laborient};
}

// The entry points test this once; the helpers below use header, layout and options without
// testing them again.
bool Ready(const ChartContextRec& c) { return c.header && c.layout && c.options; }

bool HasComponent(int32_t component, const ChartContextRec& c) {
    return ChartTypeHasComponent(c.header->chartType, component);
}

// Left edge: the axis's labels and turned title from the window edge inwards.
void AddLeftAxis(float& p, AxisTexts a, ChartContextRec& c) {
    // The layout has one set of left positions. Each axis writes the fields for the texts it has,
    // so with two axes the inner one has the last word.
    PlotLayoutRec& l = *c.layout;
    float tw = 0, lw = 0;
    if (a.labelsShown) {
        LayoutMeasureTextItem(a.labelCount, a.labels, *a.labelStyle, 0, 6, &tw, l, *c.options);
        l.leftLabelsWidth = tw;
    }
    if (a.HasTitle()) LayoutMeasureTitleRotated(a.title, a.titleLength, *a.titleStyle, &lw, l, *c.options);
    if (a.labelsShown && a.HasTitle()) {
        l.leftTitleX = p + kLeftOuterGap + lw;
        l.leftLabelsX = p + kLeftOuterGap + lw + kLeftTitleToLabels + tw;
        p += kLeftOuterGap + lw + kLeftTitleToLabels + tw + kLeftLabelsToPlot;
    } else if (a.labelsShown) {
        l.leftLabelsX = p + kLeftOuterGap + tw;
        p += kLeftOuterGap + tw + kLeftLabelsToPlot;
    } else if (a.HasTitle()) {
        l.leftTitleX = p + kLeftOuterGap + lw;
        p += kLeftOuterGap + lw + kLeftTitleOnly;
    } else {
        // An axis without texts still keeps the plot 500 away from what lies outside it.
        p += kNoTextMargin;
    }
}

// The axes along the left edge, outermost first.
std::vector<AxisTexts> LeftAxes(ChartContextRec& c) {
    // The order matters twice: AddLeftAxis works inwards from the window edge, and BottomLabelsGap
    // takes the last entry as the axis next to the plot. The value axis stands here when the
    // orientation is 0, the category or interval axis otherwise, which mirrors FindBottomAxis.
    const ChartType type = c.header->chartType;
    const int32_t orientation = c.header->orientation;
    std::vector<AxisTexts> axes;
    if (HasComponent(kComponentScaleAxis, c) && orientation == 0 && c.scaleAxis) axes.push_back(TextsOf(*c.scaleAxis));
    const AxisLayout axisLayout = TraitsOf(type).axisLayout;
    if (HasComponent(kComponentSecondAxis, c) && axisLayout == AxisLayout::ScatterPair && c.horizAxis)
        axes.push_back(TextsOf(*c.horizAxis));
    if (HasComponent(kComponentCategoryAxis, c) && orientation != 0 && c.categoryAxis)
        axes.push_back(TextsOf(*c.categoryAxis));
    if (axisLayout == AxisLayout::Interval && orientation != 0 && c.histAxis) axes.push_back(TextsOf(*c.histAxis));
    return axes;
}

// The gap between the bottom labels and the plot. The labels of the axis next to the plot on
// the left stand centred on their ticks, the lowest one half its height below the plot's lower
// edge; a first bottom label that reaches under them keeps below that half.
float BottomLabelsGap(ChartContextRec& c, float firstOverhang) {
    // The left labels end 125 before the plot, so a first bottom label that overhangs by no more
    // than that cannot reach under them.
    if (firstOverhang <= kLeftLabelsToPlot) return kLabelsToPlot;
    const std::vector<AxisTexts> axes = LeftAxes(c);
    if (axes.empty() || !axes.back().labelsShown || axes.back().labelCount < 1 || !axes.back().labels) return kLabelsToPlot;
    const AxisTexts& a = axes.back();
    const std::string first = LabelFieldText(a.labels, a.labelCount, 0);
    if (first.empty()) return kLabelsToPlot;
    float h = 0;
    LayoutMeasureTextHeight(first.c_str(), static_cast<int32_t>(first.size()), *a.labelStyle, &h, *c.layout,
                            *c.options);
    // Half the label's height plus 62.5, but at least 125: a height of 300 gives 212.5, and
    // heights up to 125 change nothing.
    return std::max(kLabelsToPlot, h / 2 + kLabelsToPlot / 2);
}

// The legend column and, for the line and bar charts, the second value axis on the right.
void PlaceRightColumn(float* right, ChartContextRec& c) {
    PlotLayoutRec& l = *c.layout;
    const float r = *right;
    l.rightColumnX = r;
    const double w = LayoutRightColumnWidth(c);
    *right = static_cast<float>(w == 0 ? r - kNoTextMargin : r - w);
    // Without a column the two kinds of chart differ: the line and bar types keep rightColumnX at
    // the incoming edge, the others store the edge after the 500 margin.
    if (!IsCategoryLineType(c.header->chartType)) {
        l.rightColumnX = *right;
        return;
    }
    if (w != 0) l.rightColumnX = *right;
    if (!c.typeBlock || !c.typeBlock->category.derivedAxisFlag || !c.axes3d) return;
    // Without a column the 500 margin has already been taken off, so it is given back here and the
    // axis width replaces it. From 9000 with an axis of 800 the edge goes to 8500 and then to
    // 8200, which is 9000 - 800.
    const double a = LayoutSecondAxisWidth(c.axes3d[1], l, *c.options, w == 0 ? 1 : 0);
    *right = static_cast<float>(*right - (w == 0 ? a - kNoTextMargin : a));
}

// The axis along the bottom, when the chart has one there.
struct BottomAxis {
    AxisTexts texts;
    int32_t log = 0;
    int32_t valuePositions = 0;
    bool fixedEnds = false;  // the scale's own range on a logarithmic axis
    double a0 = 0, a1 = 0;
    bool category = false;
};

// The first match wins, and on false *b keeps its defaults.
bool FindBottomAxis(ChartContextRec& c, BottomAxis* b) {
    const ChartType type = c.header->chartType;
    const int32_t orientation = c.header->orientation;
    if (HasComponent(kComponentScaleAxis, c) && orientation != 0 && c.scaleAxis) {
        ScaleAxisRec& s = *c.scaleAxis;
        b->texts = TextsOf(s);
        b->log = s.scaletype == 2 ? 1 : 0;
        // Only a logarithmic scale places its labels by smin and smax; on a linear one
        // StackBelowPlot passes the plot's side edges as the range instead.
        b->fixedEnds = b->log != 0;
        b->a0 = s.smin, b->a1 = s.smax;
        b->valuePositions = 1;
        return true;
    }
    if (HasComponent(kComponentCategoryAxis, c) && orientation == 0 && c.categoryAxis) {
        b->texts = TextsOf(*c.categoryAxis);
        b->category = true;
        return true;
    }
    if (TraitsOf(type).axisLayout == AxisLayout::Interval && orientation == 0 && c.histAxis) {
        b->texts = TextsOf(*c.histAxis);
        b->valuePositions = 1;
        return true;
    }
    return false;
}

// The height of the label column's row (the text "0" in its font) or 0 without one.
float LabelColumnHeight(ChartContextRec& c) {
    const ChartType type = c.header->chartType;
    if (!HasCategoryBlock(type) || c.header->orientation != 0 || !c.typeBlock) return 0;
    CategoryTypeBlockRec& block = c.typeBlock->category;
    if (!block.labelColumnFlag) return 0;
    block.labelColumnStyle.fittedSize = -1;
    // TextExtent takes no style, so the font must be in force before the "0" is measured.
    TextApplyFont(block.labelColumnStyle, *c.options);
    gfx::SetTextPath(1, 0, 0);
    float w = 0, h = 0;
    int32_t descent = 0;
    TextExtent("0", 1, &w, &descent, &h, *c.layout);
    // The extra 100 also makes the result positive whenever there is a column, which
    // StackBelowPlot relies on to tell that one exists.
    return h + kLabelColumnExtra;
}

// Line counts from 0, so 3 and 4 are the fourth and fifth text lines. Presence is reported apart
// from the height because it decides the gaps even if the height comes out as 0.
float FootnoteHeight(ChartContextRec& c, int line, bool* present) {
    *present = false;
    if (!c.textBlock) return 0;
    TextBlockRec& t = *c.textBlock;
    if (t.line[line].length <= 0 || !t.text[line]) return 0;
    *present = true;
    float h = 0;
    // Needs a name: an unnamed temporary would be destroyed before the measurement starts.
    OuterTextScale outer(c);
    LayoutMeasureTextHeight(t.text[line], t.line[line].length, t.line[line].style, &h, *c.layout, *c.options);
    return h;
}

// The parts below the plot, stacked from the window's bottom; the side edges are the working
// copies the bottom labels may move.
void StackBelowPlot(float* lower, float* left, float* right, ChartContextRec& c, bool sides) {
    PlotLayoutRec& l = *c.layout;
    BottomAxis axis;
    const bool hasAxis = FindBottomAxis(c, &axis);
    const bool labels = hasAxis && axis.texts.labelsShown;
    float h = 0, hT = 0;
    bool staggered = false;
    float overhang = 0;
    if (labels) {
        // A local copy, so an orientation chosen during measuring does not overwrite the axis
        // record's own setting.
        int32_t orientation = axis.texts.orientation;
        const double a0 = axis.fixedEnds ? axis.a0 : *left, a1 = axis.fixedEnds ? axis.a1 : *right;
        // Kept because the measuring call may move *right, and the distance is needed afterwards.
        const float rightBefore = *right;
        LayoutMeasureBottomLabels(c, axis.texts.labelCount, axis.texts.labels, *axis.texts.labelStyle, &orientation,
                                  &h, axis.log, axis.valuePositions, left, right, a0, a1, sides ? 1 : 0,
                                  &overhang);
        staggered = orientation == 5;
        // A crowded row of category labels is drawn a little smaller, and its band with it.
        if (axis.category && !staggered && axis.texts.labelStyle->fittingMode != 1)
            h *= CategoryLabelsDrawnShare(c, axis.texts.labelCount, axis.texts.labels, *axis.texts.labelStyle,
                                          orientation, *left, *right);
        // PlaceRightColumn has already run when the sides may move, so texts placed on the right
        // must follow the edge: from 8800 to 8650 they shift left by 150.
        const float d = rightBefore - *right;
        if (axis.category && d > 0) {
            l.rightLabelsX -= d;
            l.rightTitleX -= d;
        }
    }
    const bool title = hasAxis && axis.texts.HasTitle();
    if (title) LayoutMeasureTextHeight(axis.texts.title, axis.texts.titleLength, *axis.texts.titleStyle, &hT, l,
                                       *c.options);
    const float e = LabelColumnHeight(c);
    const bool column = e > 0;
    bool foot4 = false, foot5 = false;
    const float h4 = FootnoteHeight(c, 3, &foot4), h5 = FootnoteHeight(c, 4, &foot5);

    const float bottom = *lower;
    float cur = bottom + kBottomGap;
    if (foot5) {
        l.foot5Y = cur;
        // The gap depends on what comes next above: 250 before the other footnote, 300 before the
        // title, 350 when neither is present.
        cur += h5 + (foot4 ? kBottomGap : title ? kFootToTitle : kFootToPlot);
    }
    if (foot4) {
        l.foot4Y = cur;
        cur += h4 + (title ? kFootToTitle : kFootToPlot);
    }
    if (title) {
        l.bottomTitleY = cur;
        cur += hT + kBottomTitleGap;
    }
    if (labels || column) {
        // Staggered labels need two rows. With h = 200, s is 200 and b is 240, so the rows stand
        // at cur + 200 and cur + 440 and the band is 440 high. Flat or slanted labels have s = 0
        // and take h once.
        const float s = staggered ? h : 0, b = labels ? (staggered ? kStaggerFactor * h : h) : 0;
        if (labels) {
            l.bottomLabelsRow2Y = cur + s;
            l.bottomLabelsY = cur + b + s;
            l.bottomLabelsHeight = staggered ? (1 + kStaggerFactor) * h : h;
        }
        // The column row lies above the labels, between them and the plot; without labels b and s
        // are 0 and it starts directly at cur.
        if (column) l.labelColumnY = cur + b + s + e;
        cur += b + s + e + (labels ? BottomLabelsGap(c, overhang) : kLabelsToPlot);
    }
    *lower = (foot4 || foot5 || title || labels || column) ? cur : bottom + kNoTextMargin;
}

}  // namespace

int16_t LayoutComputePlotLeft(float* left, ChartContextRec& c) {
    if (!Ready(c)) return 0;
    float p = *left;
    const std::vector<AxisTexts> axes = LeftAxes(c);
    for (const AxisTexts& a : axes) AddLeftAxis(p, a, c);
    // The return value tells this case from an axis that merely has no texts, since both add 500.
    if (axes.empty()) p += kNoTextMargin;
    *left = p;
    return axes.empty() ? 0 : 1;
}

void LayoutComputePlotLowerAndSides(float* lower, float* left, float* right, ChartContextRec& c) {
    if (!Ready(c)) return;
    // The right column comes first, because the bottom labels are then measured against the edge
    // it leaves. *left should already include the left axis texts for the same reason.
    PlaceRightColumn(right, c);
    float workLeft = *left, workRight = *right;
    StackBelowPlot(lower, &workLeft, &workRight, c, true);
    *left = workLeft;
    *right = workRight;
}

void LayoutComputePlotLower(float* lower, ChartContextRec& c) {
    if (!Ready(c)) return;
    // Copies that are dropped afterwards: even with sides false the measuring may move the left
    // edge, and that must not reach the layout.
    float workLeft = c.layout->plotX0, workRight = c.layout->plotX1;
    StackBelowPlot(lower, &workLeft, &workRight, c, false);
}

void LayoutComputePlotUpper(float* upper, ChartContextRec& c) {
    if (!Ready(c)) return;
    PlotLayoutRec& l = *c.layout;
    const float u = *upper;
    float* positions[3] = {&l.title1Y, &l.title2Y, &l.title3Y};
    // Each gap belongs to its line and counts only when a line above is present. From 10000 with a
    // first line of 400 and a third of 200, the lines stand at 9375 and 9375 - 400 - 200 = 8775,
    // and the plot's upper edge becomes 8425.
    const float gaps[3] = {kTopGap, kBeforeTitle2, kBeforeTitle3};
    bool any = false;
    float lowest = u;
    for (int i = 0; i < 3 && c.textBlock; ++i) {
        TextBlockRec& t = *c.textBlock;
        // An absent line leaves its position field as it was and takes no space.
        if (t.line[i].length <= 0 || !t.text[i]) continue;
        float h = 0;
        {
            OuterTextScale outer(c);
            LayoutMeasureTextHeight(t.text[i], t.line[i].length, t.line[i].style, &h, l, *c.options);
        }
        // The first line present hangs 225 under the top; the others follow the line above.
        lowest = (any ? lowest - gaps[i] : u - kTopGap) - h;
        *positions[i] = lowest;
        any = true;
    }
    *upper = any ? lowest - kTitlesToPlot : u - kNoTextMargin;
}

void LayoutStepPlotLeft(ChartContextRec& c) {
    // The stored edge is both the starting value and the result, so repeating a step without
    // resetting the edge moves it inwards again.
    if (Ready(c)) LayoutComputePlotLeft(&c.layout->plotX0, c);
}

void LayoutStepPlotLowerAndSides(ChartContextRec& c) {
    // All three edges lie in the layout record itself. The side edges moved by the bottom labels
    // are stored only after stacking is complete.
    if (Ready(c)) LayoutComputePlotLowerAndSides(&c.layout->plotY0, &c.layout->plotX0, &c.layout->plotX1, c);
}

void LayoutStepPlotLower(ChartContextRec& c) {
    if (Ready(c)) LayoutComputePlotLower(&c.layout->plotY0, c);
}

void LayoutStepPlotUpper(ChartContextRec& c) {
    if (Ready(c)) LayoutComputePlotUpper(&c.layout->plotY1, c);
}

}  // namespace render
