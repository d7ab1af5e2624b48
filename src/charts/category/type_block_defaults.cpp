// Defaults of the category type block, the spacing tables and the bar mode.
#include "charts/category/type_block_defaults_internal.h"

#include <initializer_list>

#include "charts/category/category_codes_internal.h"
#include "render/chart_context.h"

namespace charts::category {

using render::MakeStyleItem;
using render::MakeTextStyle;

namespace {

// Gives a category type block its starting styles and options, derives bar spacing and bar mode
// from fields already in the block, and marks plot parts as to draw or drawn. Spacing depends on
// barMode and categoryCount, and the bar mode on stackedFlag, so those fields must be set before
// the functions that read them run. Each table pair is a bar margin followed by an inter-bar
// space, and ColumnOf picks the pair.
constexpr BarSpacing kBarColumns[8] = {{65, 0}, {30, 40}, {25, 35}, {20, 30}, {15, 25}, {10, 20}, {5, 10}, {5, 0}};
constexpr BarSpacing kIBeamColumns[8] = {{50, 100}, {50, 100}, {35, 100}, {25, 75},
                                         {25, 50},  {10, 40},  {5, 10},   {5, 0}};

// The result stays within 0 to 7, so the tables need no bounds check. A count of 4 gives index 3,
// the pair 20 and 30 for plain bars; 6 to 10 share index 5.
int32_t ColumnOf(int32_t c) {
    if (c <= 1) return 0;
    if (c <= 5) return c - 1;
    if (c <= 10) return 5;
    if (c <= 29) return 6;
    return 7;
}

void SpacingDefaults(CategoryTypeBlockRec& block, bool ibeams) {
    // Here both the table choice and the category count are ignored, so the bar and I-beam
    // functions give the same result.
    if (block.barMode == kBarModeSideBySide) {
        block.barMargin = 10;
        block.interBarSpace = 0;
        block.interGroupSpace = 25;
        return;
    }
    BarSpacing s = BarSpacingFor(block.categoryCount, ibeams);
    block.barMargin = s.barMargin;
    block.interBarSpace = s.interBarSpace;
    // Clears the 25 that an earlier side-by-side mode may have left.
    block.interGroupSpace = 0;
}

void SetPlotPartStates(CategoryTypeBlockRec& block, int32_t state) {
    for (int32_t* s : {&block.plotPartState1, &block.plotPartState2, &block.plotPartState3, &block.plotPartState4,
                       &block.plotPartState5, &block.plotPartState6, &block.plotPartState7})
        *s = state;
}

}  // namespace

BarSpacing BarSpacingFor(int32_t categoryCount, bool ibeams) {
    return (ibeams ? kIBeamColumns : kBarColumns)[ColumnOf(categoryCount)];
}

void TypeBlockSetDefaults(CategoryTypeBlockRec& b) {
    b.derivedAxisFlag = 0;
    b.lineOption = 1;
    b.projectedLineOption = 2;
    b.projectionLineStyle = MakeStyleItem(1, 0, 0, 1, 1);
    b.projectionLineShown = 0;
    b.projectionStart = -1;
    b.projectionOn = 0;
    b.bodyStyle2 = MakeStyleItem(1, 0, 1, 1, 1);
    b.barDepth = 20;
    b.barDepthSide = 20;
    // Uses the plain bar table and the block's present barMode and categoryCount. If either
    // changes later, or I-beams are wanted, the matching spacing function must run again.
    TypeBlockBarSpacingDefaults(b);
    b.barLabelTextStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 1, -1, 175, 2});
    b.labelColumnStyle = MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 6, 100, 1, -1, 175, 2});
    b.valuesInBars1 = 0;
    b.valuesInBars2 = 0;
    b.labelColumnFlag = 0;
    b.bodyStyle = MakeStyleItem(1, 0, 1, 0, 1);
    b.originShown = 0;
    b.originValue = 0;
    b.originStyle = MakeStyleItem(1, 0, 0, 1, 1);
    b.dropLineStyle = MakeStyleItem(1, 0, 1, 0, 1);
    b.scaleToPercent = 0;
    b.barEffect = 1;
}

void TypeBlockBarSpacingDefaults(CategoryTypeBlockRec& block) { SpacingDefaults(block, false); }

void TypeBlockIBeamSpacingDefaults(CategoryTypeBlockRec& block) { SpacingDefaults(block, true); }

void TypeBlockSetBarMode(CategoryTypeBlockRec& block, int32_t barSeries) {
    // A single series ignores stackedFlag. The spacing is not refreshed here, so it has to be set
    // after the mode.
    if (barSeries < 2)
        block.barMode = kBarModeSingle;
    else
        block.barMode = block.stackedFlag == 1 ? kBarModeStacked : kBarModeSideBySide;
}

void TypeBlockMarkPartsToDraw(CategoryTypeBlockRec& block) {
    SetPlotPartStates(block, render::kStateToDraw);
    block.percentState2 = block.percentFlag2 != 0 ? render::kStateRecompute : render::kStateToDraw;
}

void TypeBlockMarkPartsDrawn(CategoryTypeBlockRec& block) {
    SetPlotPartStates(block, render::kStateDrawn);
    block.percentState2 = render::kStateDrawn;
    // The marking of parts to draw leaves this state alone; only this function touches it.
    block.dropLineDrawnState = render::kStateDrawn;
}

}  // namespace charts::category
