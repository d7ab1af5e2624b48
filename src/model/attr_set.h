// The attribute set: every attribute of one chart that can pass to another chart, with the
// change mask that says which of them the chart really has.
//
// A type change, a transposition, a new choice of the variables and a take-over all run
// the same four steps: the source chart exports into one set, the target chart into another,
// MergeMasked copies what a transfer mask (attr_presets.h) allows, and the target imports it.
#pragma once

#include <cstdint>

#include "model/attr_axis_access.h"
#include "model/attr_axis_block.h"
#include "model/attr_mask.h"
#include "model/attr_records.h"
#include "util/bit_set.h"
#include "util/font_table.h"
#include "util/toolkit_new.h"

namespace model {

// Attribute families of a set.
enum : int16_t {
    kAttrFamilyCategory = 0,  // bar, line, area, mixed, 3-D bar (subtype 3)
    kAttrFamilyRange = 1,     // range charts (subtype 2 the paired lines) and the boxplot (5)
    kAttrFamilyScatter = 2,   // subtypes 0 and 1 the scatterplot, 2 the matrix, 3 the 3-D one
    kAttrFamilyPie = 3,
    kAttrFamilyHistogram = 4
};

inline constexpr int16_t kAttrColorCount = 16;
inline constexpr size_t kAttrTextLineField = 73;    // a title, footnote or projection text
inline constexpr size_t kAttrLegendTitleField = 81;

// The legend as it travels in a set (filled by `Legend::Export`).
struct LegendBlock : util::ToolkitAllocated {
    LegendBlock() = default;
    LegendBlock(const LegendBlock&) = delete;
    LegendBlock& operator=(const LegendBlock&) = delete;
    // Releases every name.
    ~LegendBlock();

    int16_t shown = 0;                        // "SHOWLEGEND"
    StyleRec titleStyle;                      // "LEGENDTITLEATTR", with titleJustify
    int16_t titleJustify = 0;
    char title[kAttrLegendTitleField] = {};   // "LEGENDTITLE"
    LegendNameList itemNames;                 // "LEGENDITEM"
    StyleRec itemStyle;                       // "LEGENDITEMATTR"
    int16_t exportFlag = 0;                   // the exporting chart's word; no merge copies it
};

// Fields are listed with the mask bit under which MergeMasked copies them ("always": every
// merge). A set owns its lists, their elements, its font table entries and its axis blocks'
// strings. Sets are made, filled, merged, read and destroyed within one operation.
class AttrSet : public util::ToolkitAllocated {
public:
    // AttrSetDefault: empty axis blocks and lists and the default mask.
    AttrSet();
    // The three blocks filled from the scale axes; every group of the mask cleared.
    AttrSet(AttrScaleAxis& x, AttrScaleAxis& y, AttrScaleAxis& z);
    // AttrSetTwoAxes: X and Y blocks from the axes, an empty Z block, the default mask.
    AttrSet(AttrScaleAxis& x, AttrScaleAxis& y);
    // AttrSetInterval: the X block from the histogram's interval axis, Y from the scale axis.
    AttrSet(AttrIntervalAxis& x, AttrScaleAxis& y);
    AttrSet(const AttrSet&) = delete;
    AttrSet& operator=(const AttrSet&) = delete;
    ~AttrSet();

    // Copies into the target the source's attributes that the source's mask (its text lines
    // taken from which of its lines are non-empty), the target's mask and the transfer mask all
    // allow. The font table, the title and footnote styles and justifications and the colour
    // table pass whatever the masks say. What cannot be allocated is left out; the merge goes on.
    static void MergeMasked(AttrSet& target, const AttrSet& source, const AttrMask& transfer);

    // The group copies of MergeMasked.
    static void MergeFrameGroup(AttrSet& target, const AttrSet& source,
                                const util::BitSet& frame, const util::BitSet& textLines);
    static void MergeLegendGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergeHistGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergeScatterGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergeView3dGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergeBarGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergePieGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergeOriginLineGroup(AttrSet& target, const AttrSet& source,
                                     const util::BitSet& g);
    static void MergeBoxplotGroup(AttrSet& target, const AttrSet& source, const util::BitSet& g);
    static void MergeDerivedScaleGroup(AttrSet& target, const AttrSet& source,
                                       const util::BitSet& g);

    void PutColorTable(const int32_t table[kAttrColorCount]);
    // Copies colorTable into the chart's own table, then writes it as the colour map of the
    // window's chart segment (the window's driver path followed by "/chart").
    void ApplyColorTable(int32_t window, int32_t destination[kAttrColorCount]) const;

    int16_t family = 0;
    int16_t subtype = 0;
    AxisBlockRec axes[3];                           // X, Y, Z: the axis groups
    util::FontTableHead fontTable;                  // always
    StyleRec footnoteStyles[2];                     // always
    char footnoteLines[2][kAttrTextLineField] = {}; // text lines 3, 4
    int16_t footnoteJustify = 0;                    // always
    StyleRec titleStyles[3];                        // always
    char titleLines[3][kAttrTextLineField] = {};    // text lines 0 to 2
    int16_t titleJustify[2] = {};                   // always: title line 1, subtitle
    StyleRec innerFrame;                            // "INNER"; caller word the shown flag
    StyleRec outerFrame;                            // "OUTER"
    int16_t autoAdjust = 0;                         // "AUTOADJUST"
    int16_t orientation = 0;                        // "VERTICALCHART"
    int32_t colorTable[kAttrColorCount] = {};       // always
    StyleRecList subgroupLineStyles;                // "ALINE"
    StyleRecList subgroupMarkerStyles;              // "AMARKER"
    StyleRecList subgroupInterpStyles;              // "AINTERP"
    LegendBlock legend;                             // legend group
    StyleRec rSquareStyle;                          // "RSQUAREATTR"
    StyleRec pointNameStyle;                        // "POINTNAME"; caller word "SHOWPOINTNAMES"
    int16_t weightFlag = 0;                         // "WEIGHT"
    int16_t fitType = 0;                            // "FITTYPE"
    int16_t fitPop = 0;                             // "FITPOP"
    int16_t fitSubpop = 0;                          // "FITSUBPOP"
    int16_t yMeanPop = 0;                           // "YMEANPOP"
    int16_t yMeanSubpop = 0;                        // "YMEANSUBPOP"
    int16_t spike = 0;                              // "SPIKE"
    int16_t spikeType = 0;                          // "SPIKETYPE"
    int16_t cubeType = 0;                           // "CUBETYPE"
    StyleRec cubeStyle;                             // "CUBEATTR"
    int16_t tripodOn = 0;                           // "TRIPODON"
    float rotationMatrix[16] = {};                  // "ROTATIONS": row by row
    int16_t rotationView[3] = {};                   // "ROTATIONS": the three view words
    int16_t showSubpop = 0;                         // "SHOWSUBPOP"
    int16_t autoBin = 0;                            // "AUTOBIN"
    int16_t sunflowers = 0;                         // "SUNFLOWERS"
    int16_t sunflowerType = 0;                      // "SUNFLOWERTYPE"
    int16_t placeCenter = 0;                        // "PLACECENTER"
    float pointsPerPetal = 0.0f;                    // "POINTSPERPEDAL"
    int16_t rSquare = 0;                            // "RSQUARE"
    int16_t fitThroughOrigin = 0;                   // "FITTHROUGHORIGIN"
    int16_t predCi = 0;                             // "PREDCI"
    int16_t meanCi = 0;                             // "MEANCI"
    double ciPercent = 0.0;                         // "CIPERCENT"
    int16_t smoothFit = 0;                          // "SMOOTHFIT"
    float lowessValue = 0.0f;                       // "LOWESS": the parameter
    int16_t lowessSwitch = 0;                       // "LOWESS": its switch
    AnnotationRecList annotations;                  // "ANNOT" or "CATANNOT"
    StyleRec diagonalStyle;                         // "DIAGONALATTR"; caller word "SHOWDIAGONAL"
    StyleRec barStyle;                              // "BARATTR"
    StyleRec statStyle;                             // caller word "SHOWSTAT"; rest "LEGENDITEMATTR"
    StyleRec normalCurveStyle;                      // "NORMALCURVEATTR"; word "SHOWNORMALCURVE"
    StyleRec barLabelStyle;                         // "BARLABELATTR"
    StyleRec frameStyle;                            // "FRAMEATTR"
    int16_t stacked = 0;                            // "STACKED"
    int16_t scaleToPercent = 0;                     // "SCALETOPERCENT"
    float barMargin = 0.0f;                         // "BARMARGIN"
    float interBarSpace = 0.0f;                     // "INTERBARSPACE"
    float interGroupSpace = 0.0f;                   // "INTERGROUPSPACE"
    int16_t barEffect = 0;                          // "BAREFFECT"
    int32_t barDepth = 0;                           // "BARDEPTH"
    StyleRec dropLineStyle;                         // "DROPLINEATTR"; caller word "SHOWDROPLINE"
    int16_t projectionOn = 0;                       // "SHOWPROJECTION"
    char projectionStart[kAttrTextLineField] = {};  // "SHOWPROJECTION": upper case
    StyleRec projectionStyle;                       // "PROJECTIONATTR"
    StyleRec dropShadowStyle;                       // "DROPSHADOWATTR"
    SeriesStyleList seriesStyles;                   // "SERIESATTR"
    int16_t barSeriesCount = 0;                     // read by the presets
    int16_t lineSeriesCount = 0;
    int16_t areaSeriesCount = 0;
    int16_t barLabelMode = 0;                       // histogram bit 7
    int16_t hasSubgroups = 0;                       // read by the presets
    int16_t breakAtMissing = 0;                     // "BREAKATMISSING"
    int16_t pieFlags = 0;                           // pie bit 0: the plot's eight option bits
    int16_t pieOption1 = 0;                         // pie bit 1: start hour
    int16_t pieOption2 = 0;                         // pie bit 2: grouping threshold in percent
    int16_t pieOption3 = 0;                         // pie bit 3: label decimals
    int16_t originLineShown = 0;                    // origin bit 0 and "STACKED"
    float originLineValue = 0.0f;                   // origin bit 1 and "SCALETOPERCENT"
    StyleRec plotLineStyles[2];                     // origin bit 2
    int16_t pieOption4 = 0;                         // pie bit 4: label layout choice
    int16_t pieOption5 = 0;                         // pie bit 5: number format choice
    StyleRec pieStyles[5];                          // pie bits 6 to 10: slice labels, value labels,
                                                    // leaders, label boxes, label frame
    AttrMask mask;                                  // the set's own change mask
    PieSliceStyleList pieSlices;                    // pie bit 11
    StyleRec outlierStyle;                          // "OUTLIERS"
    StyleRec extremeStyle;                          // "EXTREMES"
    StyleRec categoryCountStyle;                    // "CATEGORYCOUNTS"
    StyleRecList boxStyles;                         // "BOXPLOTATTR"
    StyleRecList whiskerStyles;                     // "WHISKERATTR"
    StyleRecList medianStyles;                      // "MEDIANATTR"
    StyleRec view3dStyle;                           // 3-D bit 5
    int16_t isotropic = 0;                          // "IsotropicPlot"
    int16_t derivedStatus = 0;                      // "DERIVEDSTATUS"
    double derivedUnits = 0.0;                      // "DERIVEDUNITS"
    double derivedMatch = 0.0;                      // "DERIVEDMATCH"
    double scaleUnits = 0.0;                        // "SCALEUNITS"
    double scaleMatch = 0.0;                        // "SCALEMATCH"
};

// Each target element takes the contents of the source element at the same position, until
// either list ends; nothing is added or removed.
void StyleRecListCopyPairwise(StyleRecList& target, const StyleRecList& source);
// The two slice lists side by side (ending with the shorter): where the two names (20
// characters, upper-cased) are equal, the target slice takes the source's style and flags.
void PieSlicesCopyByName(PieSliceStyleList& target, const PieSliceStyleList& source);

}  // namespace model
