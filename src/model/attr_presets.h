// Chart-type conversion presets: the transfer masks under which one chart's attributes pass to
// another, and the merges that use them.
//
// A preset mostly decides what must NOT pass (texts bound to the old data, spacings, the parts
// a chart kind lacks); a bit it leaves set still passes only when both sets' own masks have it.
//
// Three kinds:
// - take-over (`Chart::TakeOverAttributes`, templates and the gallery): AttrTakeOver, chosen by
//   the target's chart class and the source set's family and subtype;
// - change presets of the histogram and the scatter family (type changes and re-specified
//   variables): AttrPresetChange;
// - the type changes within the category family and the pie: AttrCategoryConvert, which
//   intersects two of the six fixed patterns AttrConvPreset1 to AttrConvPreset6.
//
// The chart classes name the individual presets differently; they map onto these calls:
//   AttrConvPresetBase                    = AttrConvPreset5 (the 3-D bar chart's pattern)
//   AttrPresetCategoryF0, F1S5, F1, F2S0 to F2S3, F3, F4
//                                         = AttrTakeOver(Category, ...) by the source's family
//   AttrPresetCategoryBF0, AttrPresetCategoryBF1 (and F1S5, F2S0 to F2S3, F3, F4 of the
//     paired-line, range-bar and I-beam charts)
//                                         = AttrTakeOver(RangeCategory, ...)
//   AttrPresetBoxplotF0 to F4             = AttrTakeOver(Boxplot, ...)
//   AttrPresetHistogramF0 to F4           = AttrTakeOver(Histogram, ...)
//   AttrPresetPieF0, AttrPresetPieF1, AttrPresetPieF3, AttrPresetMergeOwnNoX (as the pie's
//     take-over of families 2 and 4)      = AttrTakeOver(Pie, ...)
//   AttrPresetScatter3dF0 to F4           = AttrTakeOver(Scatter3d, ...)
//   AttrPresetScatterMatrixF0 to F4       = AttrTakeOver(ScatterMatrix, ...)
//   AttrPresetScatterF0A to F4B (a simple and an overlay preset per source)
//                                         = AttrTakeOver(ScatterSimple / ScatterOverlay, ...)
//   AttrPresetHistConvert0 to 3           = AttrPresetChange(HistToScatter (kinds 0 and 1),
//                                           HistToScatterMatrix, HistToScatter3d)
//   AttrPresetHistChange                  = AttrPresetChange(HistRespecify)
//   AttrPresetSmatrixChangeA, B, C, D, F3 = AttrPresetChange(ScatterMatrixToScatter0,
//                                           ScatterMatrixToScatter1, ScatterMatrixRespecify,
//                                           ScatterMatrixToHist, ScatterMatrixToScatter3d)
//   AttrPresetScatter3dChangeA, B, C, D   = AttrPresetChange(Scatter3dToScatter0,
//                                           Scatter3dToScatter1, Scatter3dToScatterMatrix,
//                                           Scatter3dToHist)
//   AttrPresetScatter3dRespecify          = AttrPresetChange(Scatter3dRespecify)
//   AttrPresetScatterChangeA to J         = AttrPresetChange(Scatter1To..., Scatter0To...,
//                                           ScatterToHist, ScatterSwitchFrom1/0,
//                                           ScatterRespecify1/0)
//   AttrPresetPieChange, AttrPresetCategoryChange
//                                         = AttrCategoryConvert(Pie, Category) and
//                                           AttrCategoryConvert(Category, Pie)
//   AttrConvPresetCategory                = AttrCategoryConvert(Category, Bar3d)
//   AttrConvPresetBar3dA, AttrConvPresetBar3dB
//                                         = AttrCategoryConvert(Bar3d, Pie / Category)
// Where a chart class intersects two patterns itself it calls AttrConvPreset1 to 6 directly.
#pragma once

#include <cstdint>

#include "model/attr_mask.h"
#include "model/attr_set.h"
#include "util/bit_set.h"

namespace model {

// What a take-over does with the title and footnote lines (and a few display switches).
enum : int16_t {
    kAttrModeNoLines = 0,     // no text line passes
    kAttrModeEmptyLines = 1,  // a line passes only where the target's is empty; the switches
                              // "SHOWSUBPOP", "SHOWPOINTNAMES", "SHOWNORMALCURVE" (and for a
                              // category target "STACKED") do not pass
    kAttrModeAllLines = 2     // every non-empty source line passes
};
// The mode of a chart's take-over option word: 0 gives 0, 1 gives 2, anything else 1.
int16_t AttrTakeOverMode(int32_t optionWord);

// Mode 0: the group clear; 1: set only for the target's empty lines; 2: all set; other modes
// leave it.
void AttrMaskTextLineRule(const AttrSet& target, util::BitSet& textLineGroup, int16_t mode);

// The base of the take-over masks: the source's own mask less the texts bound to its data,
// the legend's visibility, title and items and the weight flag; then the text-line rule.
void AttrPresetBaseMask(const AttrSet& source, const AttrSet& target, AttrMask& mask,
                        int16_t mode);
// The base mask, less the isotropic scaling and, when the two sets differ in having
// subgroups, the subgroup line, marker and interpolation styles.
void AttrPresetBaseMaskFit(const AttrSet& source, const AttrSet& target, AttrMask& mask,
                           int16_t mode);

// The fixed patterns, each applied to a default mask: 1 paired lines (type 3), 2 the category
// chart, 3 the I-beam charts (types 24, 25), 4 the pie, 5 the 3-D bar chart, 6 range bars
// (type 9). The groups a pattern names are set to exactly its bits; the others are left.
void AttrConvPreset1(AttrMask& mask);
void AttrConvPreset2(AttrMask& mask);
void AttrConvPreset3(AttrMask& mask);
void AttrConvPreset4(AttrMask& mask);
void AttrConvPreset5(AttrMask& mask);
void AttrConvPreset6(AttrMask& mask);
inline void AttrConvPresetBase(AttrMask& mask) { AttrConvPreset5(mask); }

// Between a category-type set and a pie set the slice labels and the category axis labels are
// one text: when the category side's own mask has X axis "LABELATTR" and the pie side's own
// mask has pie bit 6, the source's label style goes straight into the target's matching record.
void AttrPieLabelBridge(AttrSet& target, const AttrSet& source);

// The chart class that takes another chart's attributes over.
enum class AttrTakeOverTarget : int16_t {
    Category,       // CategoryChart
    RangeCategory,  // Type3Chart, Type9Chart, Type2425ChartBase
    Boxplot,
    Histogram,
    Pie,
    Scatter3d,
    ScatterMatrix,
    ScatterSimple,  // ScatterChart of subtype 0
    ScatterOverlay  // ScatterChart of another subtype
};

// The transfer mask of a take-over into `out`, and whether the pie label bridge runs first.
// Answers 0 (out unchanged) when the source's family and subtype have no preset.
int16_t AttrTakeOverMask(AttrTakeOverTarget targetClass, const AttrSet& source,
                         const AttrSet& target, int16_t mode, AttrMask& out, int16_t* pieBridge);
// The whole take-over: the bridge when the cell asks for it, then the merge. Answers 1 when a
// preset ran, 0 when none applies.
int16_t AttrTakeOver(AttrTakeOverTarget targetClass, const AttrSet& source, AttrSet& target,
                     int16_t mode);
// The category chart's take-over from a category-family chart.
void AttrPresetCategoryF0(const AttrSet& source, AttrSet& target, int16_t mode);

// The change presets of the histogram and the scatter family.
enum class AttrChange : int16_t {
    HistToScatter,             // either scatterplot subtype
    HistToScatterMatrix,
    HistToScatter3d,
    HistRespecify,
    ScatterMatrixToScatter0,
    ScatterMatrixToScatter1,
    ScatterMatrixToScatter3d,
    ScatterMatrixToHist,
    ScatterMatrixRespecify,
    Scatter3dToScatter0,
    Scatter3dToScatter1,
    Scatter3dToScatterMatrix,
    Scatter3dToHist,
    Scatter3dRespecify,
    Scatter1ToScatterMatrix,   // from a scatterplot of subtype 1
    Scatter0ToScatterMatrix,   // from subtype 0
    Scatter1ToScatter3d,
    Scatter0ToScatter3d,
    ScatterToHist,             // either subtype
    ScatterSwitchFrom1,        // changed to its other subtype, after the rebuild
    ScatterSwitchFrom0,
    ScatterRespecify1,         // its variable dialog, subtype 1
    ScatterRespecify0,
};
// The fixed transfer mask of a change: all groups clear but the ones the change names, the
// text lines all set.
void AttrChangeMask(AttrChange change, AttrMask& out);
// AttrChangeMask, then the merge.
void AttrPresetChange(AttrChange change, const AttrSet& source, AttrSet& target);

// The chart classes between which the category family's type changes run.
enum class AttrCategoryClass : int16_t { Category, Type3, Type9, Type2425, Pie, Bar3d };
// The transfer mask of a type change within the category family into `out`, and whether the
// pie label bridge runs first. Answers 0 (out unchanged) for a pair with no conversion.
int16_t AttrCategoryConversionMask(AttrCategoryClass from, AttrCategoryClass to,
                                   const AttrSet& source, const AttrSet& target, AttrMask& out,
                                   int16_t* pieBridge);
// The bridge when asked for, then the merge. Answers 1 when the pair converts, 0 when not.
int16_t AttrCategoryConvert(AttrCategoryClass from, AttrCategoryClass to, const AttrSet& source,
                            AttrSet& target);

}  // namespace model
