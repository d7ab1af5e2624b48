// The take-over presets: their building blocks and the table by target class and source.
#include "model/attr_presets.h"

#include "model/attr_keywords.h"

namespace model {

namespace {

using util::BitSet;

// The steps a take-over cell is made of. The first step of a cell builds the mask (a copy of
// one set's own mask, edited); the others edit it.
enum Step : uint8_t {
    // Has the value 0, so the unused places of a four-step cell are filled with it by the
    // initialiser.
    kEnd,
    kCategoryF0,     // AttrPresetCategoryF0's mask
    kBase,           // B: AttrPresetBaseMask
    kBaseFit,        // BF: AttrPresetBaseMaskFit
    kTargetBased,    // C1: the target's own mask less the data-bound texts and spacings
    kSpacings,       // S: clear the three bar spacings
    kRefLines,       // R: clear "REFATTR" of the X axis
    kNoX,            // clear the X axis pair
    kNoZ,            // clear the Z axis pair
    kPieBridge,      // P: the pie label bridge runs before the merge
    kOwn,            // O: the source's own mask with the text-line rule
    kOwnNoX,         // OX: O, then no X axis pair
    kLegendSameSub,  // L1: "SHOWLEGEND" when the mode is not 1 and both agree on subgroups
    kLegendAlways,   // L2: "SHOWLEGEND" when the mode is not 1
    kShowLegend,     // set "SHOWLEGEND"
    kLegendTitleAttrOnly,  // the legend group only "LEGENDTITLEATTR"
    kNoSubgroupStyles,     // clear "ALINE", "AMARKER", "AINTERP"
    kNoRotationsCube,      // clear "ROTATIONS" and "CUBETYPE"
    kPieOwn,               // the target's own mask less pie bit 3, with the text-line rule
};

// Source columns of table A.
enum Column : int16_t { kF0, kF1S5, kF1, kF2S0, kF2S1, kF2S2, kF2S3, kF3, kF4, kColumns };

using Cell = Step[4];
// Also bounds the row check in AttrTakeOverMask, so it must grow together with AttrTakeOverTarget
// and the table.
constexpr int16_t kRows = 9;

// Rows in AttrTakeOverTarget order, columns in Column order.
constexpr Cell kTakeOverTable[kRows][kColumns] = {
    // CategoryChart
    {{kCategoryF0}, {kBase, kSpacings}, {kTargetBased}, {kBaseFit, kNoX, kNoZ},
     {kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX, kNoZ}, {kPieBridge, kOwn},
     {kBase, kSpacings, kRefLines}},
    // Type3Chart, Type9Chart, Type2425ChartBase
    {{kTargetBased}, {kBase, kSpacings}, {kTargetBased}, {kBaseFit, kNoX, kNoZ},
     {kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX, kNoZ}, {kPieBridge, kOwn},
     {kBase, kSpacings, kRefLines}},
    // BoxplotChart
    {{kBase, kSpacings}, {kBase, kSpacings, kShowLegend}, {kBase, kSpacings}, {kBaseFit, kNoX},
     {kBaseFit, kNoX}, {kBaseFit, kNoX}, {kBaseFit, kNoX}, {kPieBridge, kOwn},
     {kBase, kSpacings, kRefLines}},
    // HistogramChart
    {{kBase, kSpacings, kRefLines}, {kBase, kSpacings, kRefLines}, {kBase, kSpacings, kRefLines},
     {kBaseFit, kLegendTitleAttrOnly, kNoX}, {kBaseFit, kLegendTitleAttrOnly, kNoX},
     {kBaseFit, kLegendTitleAttrOnly, kNoX}, {kBaseFit, kNoZ, kNoX}, {kOwn}, {kBase, kSpacings}},
    // PieChart
    {{kPieBridge, kOwn}, {kPieBridge, kOwn}, {kPieBridge, kOwn}, {kOwnNoX}, {kOwnNoX},
     {kOwnNoX}, {kOwnNoX}, {kPieOwn}, {kOwnNoX}},
    // Scatter3dChart
    {{kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX}, {kBaseFit, kNoX, kNoZ}, {kBaseFit}, {kBaseFit},
     {kBaseFit}, {kBaseFit, kNoRotationsCube, kLegendSameSub}, {kOwnNoX}, {kBaseFit, kNoZ, kNoX}},
    // ScatterMatrixChart
    {{kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX}, {kBaseFit, kNoX, kNoZ}, {kBaseFit}, {kBaseFit},
     {kBaseFit, kLegendSameSub}, {kBaseFit}, {kOwnNoX}, {kBaseFit, kLegendTitleAttrOnly, kNoX}},
    // ScatterChart of subtype 0
    {{kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX}, {kBaseFit, kNoX, kNoZ}, {kBaseFit, kLegendSameSub},
     {kBaseFit}, {kBaseFit}, {kBaseFit}, {kOwnNoX}, {kBaseFit, kLegendTitleAttrOnly, kNoX}},
    // ScatterChart of another subtype
    {{kBaseFit, kNoX, kNoZ}, {kBaseFit, kNoX}, {kBaseFit, kNoX, kNoZ},
     {kBaseFit, kNoSubgroupStyles}, {kBaseFit, kLegendAlways}, {kBaseFit, kNoSubgroupStyles},
     {kBaseFit, kNoSubgroupStyles}, {kOwnNoX}, {kBaseFit, kLegendTitleAttrOnly, kNoX}},
};

// The column of the source's family and subtype; -1 when it has no preset.
int16_t SourceColumn(const AttrSet& source) {
    switch (source.family) {
        case kAttrFamilyCategory: return kF0;
        // Subtype 5 has a column of its own; the other range subtypes share one.
        case kAttrFamilyRange: return source.subtype == 5 ? kF1S5 : kF1;
        case kAttrFamilyScatter:
            // Counts on the four scatter columns being consecutive: subtype 2 gives 3 + 2 = 5,
            // which is kF2S2. Subtypes outside 0 to 3 have no preset.
            return source.subtype >= 0 && source.subtype <= 3 ? kF2S0 + source.subtype : -1;
        case kAttrFamilyPie: return kF3;
        case kAttrFamilyHistogram: return kF4;
        default: return -1;
    }
}

int16_t SeriesCount(const AttrSet& set) {
    return static_cast<int16_t>(set.barSeriesCount + set.lineSeriesCount + set.areaSeriesCount);
}

void ClearSpacings(AttrMask& mask) {
    using namespace attr_bar;
    AttrGroupClear(mask.barGroup, {BARMARGIN, INTERBARSPACE, INTERGROUPSPACE});
}

// Clears an axis and its texts together, so that neither is taken over without the other. The
// table steps use k 0 for X and 2 for Z.
void ClearAxisPair(AttrMask& mask, int16_t k) {
    mask.AxisGroup(k).SetAll(0);
    mask.AxisTextGroup(k).SetAll(0);
}

// Step 2 of the category presets: the X and Y axis texts bound to the old data.
void ClearDataBoundTexts(AttrMask& mask) {
    using namespace attr_axis_text;
    // The label contents are cleared for X only; the Y axis keeps that bit as it stands.
    AttrGroupClear(mask.xAxisTextGroup,
                   {TITLECONTENTS, INCREMENTCONTENT, RANGECONTENT, LABELCONTENTS});
    AttrGroupClear(mask.yAxisTextGroup, {TITLECONTENTS, INCREMENTCONTENT, RANGECONTENT});
}

bool IsSeriesRangeSubtype(const AttrSet& set) {
    return set.family == kAttrFamilyRange &&
           (set.subtype == 3 || set.subtype == 4 || set.subtype == 6);
}

// Starts from the target's mask, not the source's, so most groups are limited to attributes the
// target already has. The copy must come first because it overwrites the whole mask.
void CategoryF0Mask(const AttrSet& source, const AttrSet& target, AttrMask& mask, int16_t mode) {
    using namespace attr_legend;
    mask.Copy(target.mask);
    ClearDataBoundTexts(mask);
    // A Z axis bit survives only where the Y axis has it too.
    mask.zAxisGroup.And(mask.yAxisGroup);
    AttrGroupOnly(mask.zAxisTextGroup, {attr_axis_text::LABELORIENT});
    AttrGroupOnly(mask.legendGroup, {LEGENDTITLEATTR, LEGENDITEMATTR});
    // The legend's visibility is taken when both sets have several series or neither has: 3 and 2
    // series set the bit, 3 and 1 do not. It has to follow AttrGroupOnly, which clears the bit.
    if ((SeriesCount(source) > 1) == (SeriesCount(target) > 1))
        mask.legendGroup.Set(SHOWLEGEND, 1);
    AttrGroupOnly(mask.derivedScaleGroup, {attr_derived::DERIVEDSTATUS});
    AttrMaskTextLineRule(target, mask.textLineGroup, mode);
    ClearSpacings(mask);
    if (mode == kAttrModeEmptyLines) mask.barGroup.Set(attr_bar::STACKED, 0);
}

// C1, the target-based category step.
void TargetBasedMask(const AttrSet& source, const AttrSet& target, AttrMask& mask, int16_t mode) {
    using namespace attr_legend;
    // Close to CategoryF0Mask, but the Z axis and derived-scale groups stay as the target has them
    // and SHOWLEGEND is not set again.
    mask.Copy(target.mask);
    ClearDataBoundTexts(mask);
    AttrGroupOnly(mask.legendGroup, {LEGENDTITLEATTR, LEGENDITEMATTR});
    AttrMaskTextLineRule(target, mask.textLineGroup, mode);
    ClearSpacings(mask);
    // The series attributes go only between sets of the same kind. A range source of subtype 3 and
    // a category target lose the bit; range subtypes 3 and 6 leave it as the target has it.
    if (IsSeriesRangeSubtype(source) != IsSeriesRangeSubtype(target))
        mask.barGroup.Set(attr_bar::SERIESATTR, 0);
}

// Takes the attributes from the source's mask, yet the text lines are decided by what the target
// already contains.
void OwnMask(const AttrSet& source, const AttrSet& target, AttrMask& mask, int16_t mode) {
    mask.Copy(source.mask);
    AttrMaskTextLineRule(target, mask.textLineGroup, mode);
}

// Carries out one table step on the mask that the earlier steps left. The building steps copy a
// whole mask over it, so an edit placed before one would be lost: kNoX ahead of kBaseFit would
// bring the X axis back.
void RunStep(Step step, const AttrSet& source, const AttrSet& target, int16_t mode,
             AttrMask& mask, int16_t* pieBridge) {
    using namespace attr_legend;
    switch (step) {
        case kEnd: return;
        case kCategoryF0: return CategoryF0Mask(source, target, mask, mode);
        case kBase: return AttrPresetBaseMask(source, target, mask, mode);
        case kBaseFit: return AttrPresetBaseMaskFit(source, target, mask, mode);
        case kTargetBased: return TargetBasedMask(source, target, mask, mode);
        case kSpacings: return ClearSpacings(mask);
        case kRefLines: return mask.xAxisGroup.Set(attr_axis::REFATTR, 0);
        case kNoX: return ClearAxisPair(mask, 0);
        case kNoZ: return ClearAxisPair(mask, 2);
        case kPieBridge:
            // Only raises a flag and leaves the mask alone, which is why this step can stand
            // before kOwn.
            if (pieBridge) *pieBridge = 1;
            return;
        case kOwn: return OwnMask(source, target, mask, mode);
        case kOwnNoX:
            OwnMask(source, target, mask, mode);
            return ClearAxisPair(mask, 0);
        case kLegendSameSub:
            // The base mask has cleared SHOWLEGEND, and this step puts it back when source and
            // target both have subgroups or both have none.
            if (mode != kAttrModeEmptyLines && source.hasSubgroups == target.hasSubgroups)
                mask.legendGroup.Set(SHOWLEGEND, 1);
            return;
        case kLegendAlways:
            if (mode != kAttrModeEmptyLines) mask.legendGroup.Set(SHOWLEGEND, 1);
            return;
        case kShowLegend: return mask.legendGroup.Set(SHOWLEGEND, 1);
        // Replaces the entire legend group, so LEGENDITEMATTR is dropped even if the base mask had
        // it.
        case kLegendTitleAttrOnly: return AttrGroupOnly(mask.legendGroup, {LEGENDTITLEATTR});
        case kNoSubgroupStyles:
            return AttrGroupClear(mask.scatterGroup,
                                  {attr_scatter::ALINE, attr_scatter::AMARKER, attr_scatter::AINTERP});
        case kNoRotationsCube:
            return AttrGroupClear(mask.view3dGroup, {attr_view3d::ROTATIONS, attr_view3d::CUBETYPE});
        case kPieOwn:
            // Used from pie to pie, where the target's mask decides which attributes may be taken.
            mask.Copy(target.mask);
            mask.pieGroup.Set(attr_pie::OPTION3, 0);
            return AttrMaskTextLineRule(target, mask.textLineGroup, mode);
    }
}

}  // namespace

// Values other than 0 and 1, negative ones included, mean that only empty lines are filled.
int16_t AttrTakeOverMode(int32_t optionWord) {
    if (optionWord == 0) return kAttrModeNoLines;
    if (optionWord == 1) return kAttrModeAllLines;
    return kAttrModeEmptyLines;
}

// Decides which of the five text lines a merge may replace: all of them, none, or those that are
// empty in the target. It overwrites the group's earlier bits, so it can run after a mask has been
// copied.
void AttrMaskTextLineRule(const AttrSet& target, BitSet& textLineGroup, int16_t mode) {
    if (mode == kAttrModeAllLines) return textLineGroup.SetAll(1);
    // An unknown mode leaves the group as it came in.
    if (mode != kAttrModeNoLines && mode != kAttrModeEmptyLines) return;
    // Clears the group for both remaining modes; kAttrModeNoLines is then finished, while
    // kAttrModeEmptyLines adds bits below.
    textLineGroup.SetAll(0);
    if (mode == kAttrModeNoLines) return;
    // Bits 0 to 2 stand for the title lines and 3 and 4 for the footnotes. A target with only its
    // first title line and both footnotes filled gets bits 1 and 2.
    for (int16_t i = 0; i < 3; ++i)
        if (target.titleLines[i][0] == '\0') textLineGroup.Set(i, 1);
    for (int16_t i = 0; i < 2; ++i)
        if (target.footnoteLines[i][0] == '\0') textLineGroup.Set(static_cast<int32_t>(3 + i), 1);
}

// Begins with the source's own attributes and takes away those that describe its data, such as
// titles, increments, ranges and legend contents. Table steps that need SHOWLEGEND have to set it
// again afterwards.
void AttrPresetBaseMask(const AttrSet& source, const AttrSet& target, AttrMask& mask,
                        int16_t mode) {
    using namespace attr_axis_text;
    mask.Copy(source.mask);
    // Cleared for the X axis only, while the loop below treats the three axes alike.
    mask.xAxisTextGroup.Set(LABELCONTENTS, 0);
    for (int16_t k = 0; k < 3; ++k)
        AttrGroupClear(mask.AxisTextGroup(k), {TITLECONTENTS, INCREMENTCONTENT, RANGECONTENT});
    AttrGroupClear(mask.legendGroup,
                   {attr_legend::SHOWLEGEND, attr_legend::LEGENDTITLE, attr_legend::LEGENDITEM});
    mask.frameGroup.Set(attr_frame::WEIGHT, 0);
    // In this mode three more display switches stay as the target has them.
    if (mode == kAttrModeEmptyLines) {
        AttrGroupClear(mask.scatterGroup, {attr_scatter::SHOWSUBPOP, attr_scatter::SHOWPOINTNAMES});
        mask.histGroup.Set(attr_hist::SHOWNORMALCURVE, 0);
    }
    AttrMaskTextLineRule(target, mask.textLineGroup, mode);
}

void AttrPresetBaseMaskFit(const AttrSet& source, const AttrSet& target, AttrMask& mask,
                           int16_t mode) {
    // Must run first, since it copies the source's mask over whatever the mask held.
    AttrPresetBaseMask(source, target, mask, mode);
    mask.scatterGroup.Set(attr_scatter::IsotropicPlot, 0);
    // Line, marker and interpolation styles are kept only if both sets have subgroups or neither
    // has.
    if (source.hasSubgroups != target.hasSubgroups)
        AttrGroupClear(mask.scatterGroup,
                       {attr_scatter::ALINE, attr_scatter::AMARKER, attr_scatter::AINTERP});
}

// Carries the label style between the X axis and the first pie style, which different groups hold
// and a group-by-group mask does not connect. It tests the sets' own masks, not the take-over
// mask, and does nothing when both sets or neither are pies.
void AttrPieLabelBridge(AttrSet& target, const AttrSet& source) {
    using attr_axis::LABELATTR;
    constexpr int16_t kSliceLabels = attr_pie::STYLE_FIRST;
    if (target.family == kAttrFamilyPie && source.family != kAttrFamilyPie) {
        // Both sides must have the attribute in their masks, otherwise the target's style stays.
        if (source.mask.xAxisGroup.Test(LABELATTR) && target.mask.pieGroup.Test(kSliceLabels))
            target.pieStyles[0] = source.axes[0].labelStyle;
        return;
    }
    if (source.family == kAttrFamilyPie && target.family != kAttrFamilyPie) {
        if (target.mask.xAxisGroup.Test(LABELATTR) && source.mask.pieGroup.Test(kSliceLabels))
            target.axes[0].labelStyle = source.pieStyles[0];
    }
}

// Finds the cell by target class and source, then lets its steps build the mask in out. It answers
// 0, with out untouched, for a row outside the table or a source without a column.
int16_t AttrTakeOverMask(AttrTakeOverTarget targetClass, const AttrSet& source,
                         const AttrSet& target, int16_t mode, AttrMask& out, int16_t* pieBridge) {
    if (pieBridge) *pieBridge = 0;
    const int16_t row = static_cast<int16_t>(targetClass);
    const int16_t column = SourceColumn(source);
    if (row < 0 || row >= kRows || column < 0) return 0;
    // The steps run in the order written, each on the result of the one before. A scatter matrix
    // target with a scatter source of subtype 2 gets the fitted base mask, then possibly
    // SHOWLEGEND; the two kEnd places do nothing.
    for (Step step : kTakeOverTable[row][column]) RunStep(step, source, target, mode, out, pieBridge);
    return 1;
}

int16_t AttrTakeOver(AttrTakeOverTarget targetClass, const AttrSet& source, AttrSet& target,
                     int16_t mode) {
    // Only a starting value: each cell of the table contains a step that copies a set's own mask
    // over it.
    AttrMask mask = AttrMask::Default();
    int16_t bridge = 0;
    if (!AttrTakeOverMask(targetClass, source, target, mode, mask, &bridge)) return 0;
    // The bridge tests the target's own mask, so it comes before the merge changes the target.
    if (bridge) AttrPieLabelBridge(target, source);
    AttrSet::MergeMasked(target, source, mask);
    return 1;
}

// Applies the mask of the kCategoryF0 cell directly, without the table or the pie bridge. Nothing
// is refused here, so the merge always takes place.
void AttrPresetCategoryF0(const AttrSet& source, AttrSet& target, int16_t mode) {
    AttrMask mask = AttrMask::Default();
    CategoryF0Mask(source, target, mask, mode);
    AttrSet::MergeMasked(target, source, mask);
}

}  // namespace model
