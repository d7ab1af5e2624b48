// The six fixed patterns of the category family and the pie, and the type changes between them.
#include "model/attr_keywords.h"
#include "model/attr_presets.h"

namespace model {

namespace {

using namespace attr_axis;
using namespace attr_axis_text;

// "X texts TITLECONTENTS, LABELORIENT, bit 11", shared by patterns 1, 2, 3 and 6.
void CategoryXTexts(AttrMask& mask) {
    AttrGroupOnly(mask.xAxisTextGroup, {TITLECONTENTS, LABELORIENT, LABELMODE});
}

// Keeps the one pie bit that AttrPieLabelBridge also tests, the style of the slice labels.
void SliceLabelsOnly(AttrMask& mask) { AttrGroupOnly(mask.pieGroup, {attr_pie::STYLE_FIRST}); }

// Patterns 2 and 6 differ in "BREAKATMISSING", the legend and the Y axis title.
void CategoryPattern(AttrMask& mask, bool breakAtMissing) {
    using namespace attr_bar;
    // Fills the groups that patterns 2 and 6 share. The Y axis texts and the legend are left to
    // the caller, and would otherwise keep the bits the mask came in with.
    AttrGroupOnly(mask.histGroup,
                  {attr_hist::BARLABELATTR, attr_hist::FRAMEATTR, attr_hist::BARLABELMODE});
    AttrGroupOnly(mask.barGroup, {BAREFFECT, BARDEPTH, DROPSHADOWATTR});
    // Has to follow AttrGroupOnly, which would clear the bit again.
    if (breakAtMissing) mask.barGroup.Set(BREAKATMISSING, 1);
    mask.xAxisGroup.SetAll(1);
    CategoryXTexts(mask);
    mask.yAxisGroup.SetAll(1);
    SliceLabelsOnly(mask);
}

// The conversion of a cell: two patterns intersected, or one of the two special forms.
enum Conversion : int8_t {
    kNone = 0,  // 1 to 6: the patterns
    // The special forms are numbered above 6 so that they cannot be taken for a pattern.
    kPieOwn = 7,        // P, then the source's own mask
    kBar3dToPie = 8,    // P; pattern 4 on the target's mask and 5 on the source's, intersected
};
// The second number counts only when the first is a pattern. A pair such as {6, 6} is simply
// pattern 6, since a mask intersected with itself does not change.
struct ConversionCell {
    int8_t first;
    int8_t second;
};

// Sizes both sides of the table and bounds the range check in AttrCategoryConversionMask.
constexpr int16_t kClasses = 6;
// Rows: from; columns: to; both in AttrCategoryClass order (Category, Type3, Type9, Type2425,
// Pie, Bar3d).
constexpr ConversionCell kConversions[kClasses][kClasses] = {
    {{kNone, 0}, {1, 2}, {2, 6}, {2, 3}, {kPieOwn, 0}, {2, 5}},
    {{1, 2}, {kNone, 0}, {3, 6}, {1, 3}, {1, 4}, {1, 5}},
    {{2, 6}, {1, 6}, {6, 6}, {3, 6}, {4, 6}, {kNone, 0}},
    {{2, 3}, {1, 3}, {3, 6}, {3, 3}, {3, 4}, {kNone, 0}},
    {{kPieOwn, 0}, {1, 4}, {4, 6}, {1, 3}, {kNone, 0}, {kNone, 0}},
    {{2, 5}, {1, 2}, {kNone, 0}, {kNone, 0}, {kBar3dToPie, 0}, {kNone, 0}},
};

void ApplyPattern(int8_t pattern, AttrMask& mask) {
    switch (pattern) {
        case 1: return AttrConvPreset1(mask);
        case 2: return AttrConvPreset2(mask);
        case 3: return AttrConvPreset3(mask);
        case 4: return AttrConvPreset4(mask);
        case 5: return AttrConvPreset5(mask);
        case 6: return AttrConvPreset6(mask);
        default: return;
    }
}

}  // namespace

// Edits the mask in place, like the other patterns: a group not named here keeps its incoming
// bits. Started from AttrMask::Default(), the frame therefore stays all set and the histogram
// group all clear.
void AttrConvPreset1(AttrMask& mask) {
    AttrGroupAllBut(mask.legendGroup, {attr_legend::LEGENDITEM});
    mask.xAxisGroup.SetAll(1);
    CategoryXTexts(mask);
    mask.yAxisGroup.SetAll(1);
    AttrGroupOnly(mask.yAxisTextGroup, {TITLECONTENTS, LABELORIENT, LOGLINEAR});
    SliceLabelsOnly(mask);
    mask.barGroup.SetAll(0);
}

// Leaves TITLECONTENTS out of the Y axis texts, so any intersection with this pattern loses the Y
// title.
void AttrConvPreset2(AttrMask& mask) {
    CategoryPattern(mask, true);
    AttrGroupOnly(mask.yAxisTextGroup, {LABELORIENT, LOGLINEAR});
    AttrGroupAllBut(mask.legendGroup, {attr_legend::SHOWLEGEND, attr_legend::LEGENDITEM});
}

// Empties the histogram group and keeps a single bar bit, where pattern 2 lets several bar effects
// through.
void AttrConvPreset3(AttrMask& mask) {
    mask.histGroup.SetAll(0);
    AttrGroupOnly(mask.barGroup, {attr_bar::BREAKATMISSING});
    mask.xAxisGroup.SetAll(1);
    CategoryXTexts(mask);
    mask.yAxisGroup.SetAll(1);
    AttrGroupOnly(mask.yAxisTextGroup, {TITLECONTENTS, LABELORIENT, LOGLINEAR});
    SliceLabelsOnly(mask);
    AttrGroupAllBut(mask.legendGroup, {attr_legend::SHOWLEGEND, attr_legend::LEGENDITEM});
}

// Does not touch the legend, histogram, bar and Z axis groups, so those bits depend on the mask it
// is given.
void AttrConvPreset4(AttrMask& mask) {
    using namespace attr_frame;
    AttrGroupAllBut(mask.frameGroup, {ANNOT, VERTICALCHART, CATANNOT});
    mask.pieGroup.SetAll(1);
    AttrGroupOnly(mask.xAxisGroup, {LABELATTR});
    mask.xAxisTextGroup.SetAll(0);
    mask.yAxisGroup.SetAll(0);
    mask.yAxisTextGroup.SetAll(0);
    // Makes a difference when the pattern edits a set's own mask, whose text lines may be clear;
    // the default mask has them set already.
    mask.textLineGroup.SetAll(1);
}

// Lets more of the Y axis through than of the X axis: the minor ticks and minor grid are listed
// for Y only. The pie and histogram groups keep their incoming bits.
void AttrConvPreset5(AttrMask& mask) {
    AttrGroupOnly(mask.xAxisGroup, {SHOWLABELS, SHOWTITLE, SHOWMAJORTICK, SHOWMAJORGRID, LABELATTR,
                                    TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR});
    AttrGroupOnly(mask.xAxisTextGroup, {TITLECONTENTS, LABELCONTENTS, LABELMODE});
    AttrGroupOnly(mask.yAxisGroup,
                  {SHOWLABELS, SHOWTITLE, SHOWMAJORTICK, SHOWMAJORGRID, LABELATTR, TITLEATTR,
                   MAJORTICKATTR, MAJORGRIDATTR, SHOWMINORTICK, SHOWMINORGRID, MINORTICKATTR,
                   MINORGRIDATTR});
    AttrGroupOnly(mask.yAxisTextGroup, {LOGLINEAR});
    mask.zAxisGroup.SetAll(0);
    mask.zAxisTextGroup.SetAll(0);
    mask.barGroup.SetAll(0);
    AttrGroupOnly(mask.originLineGroup, {attr_origin_line::SHOWN, attr_origin_line::VALUE});
    mask.legendGroup.SetAll(0);
    AttrGroupAllBut(mask.frameGroup, {attr_frame::ANNOT, attr_frame::CATANNOT});
}

// Intersected with pattern 2, this gives pattern 2 without BREAKATMISSING, because the Y title and
// SHOWLEGEND are already missing there.
void AttrConvPreset6(AttrMask& mask) {
    CategoryPattern(mask, false);
    AttrGroupOnly(mask.yAxisTextGroup, {TITLECONTENTS, LABELORIENT, LOGLINEAR});
    AttrGroupAllBut(mask.legendGroup, {attr_legend::LEGENDITEM});
}

// Only works out the mask; the sets are read, not changed. An answer of 0 means there is no
// conversion for the pair, and out is then left as it was.
int16_t AttrCategoryConversionMask(AttrCategoryClass from, AttrCategoryClass to,
                                   const AttrSet& source, const AttrSet& target, AttrMask& out,
                                   int16_t* pieBridge) {
    // Reset before the early returns, so a refused pair also reports no bridge. The pointer may be
    // null.
    if (pieBridge) *pieBridge = 0;
    const int16_t row = static_cast<int16_t>(from);
    const int16_t column = static_cast<int16_t>(to);
    if (row < 0 || row >= kClasses || column < 0 || column >= kClasses) return 0;
    const ConversionCell cell = kConversions[row][column];
    if (cell.first == kNone) return 0;
    if (cell.first == kPieOwn) {
        if (pieBridge) *pieBridge = 1;
        out.Copy(source.mask);
        return 1;
    }
    if (cell.first == kBar3dToPie) {
        if (pieBridge) *pieBridge = 1;
        out.Copy(target.mask);
        AttrConvPreset4(out);
        // The source is const, so pattern 5 edits a copy of its mask.
        AttrMask base(source.mask);
        AttrConvPreset5(base);
        // Pattern 4 has set the whole pie group and pattern 5 leaves it alone, so the source's own
        // pie bits remain. The legend ends up empty because pattern 5 clears it.
        out.Intersect(base);
        return 1;
    }
    // Both patterns start from the default mask, so the masks of the two sets have no say on this
    // path.
    AttrMask first = AttrMask::Default();
    AttrMask second = AttrMask::Default();
    ApplyPattern(cell.first, first);
    ApplyPattern(cell.second, second);
    // For the cell {2, 3}, pattern 2 allows BAREFFECT, BARDEPTH, DROPSHADOWATTR and BREAKATMISSING
    // in the bar group and pattern 3 only BREAKATMISSING, so that one bit is left.
    first.Intersect(second);
    out.Copy(first);
    return 1;
}

int16_t AttrCategoryConvert(AttrCategoryClass from, AttrCategoryClass to, const AttrSet& source,
                            AttrSet& target) {
    AttrMask mask = AttrMask::Default();
    int16_t bridge = 0;
    // A pair without a conversion returns here with the target untouched.
    if (!AttrCategoryConversionMask(from, to, source, target, mask, &bridge)) return 0;
    // Runs before the merge, while the target's mask and label styles are still its own.
    if (bridge) AttrPieLabelBridge(target, source);
    AttrSet::MergeMasked(target, source, mask);
    return 1;
}

}  // namespace model
