// The change presets of the histogram and the scatter family: fixed transfer masks.
#include "model/attr_keywords.h"
#include "model/attr_presets.h"

namespace model {

namespace {

using namespace attr_axis;
using util::BitSet;

// Builds a fixed mask for each kind of chart change, saying which attributes travel from the old
// chart's set to the new one's. AttrPresetChange asks AttrChangeMask for the mask and merges the
// source into the target under it. The small helpers here fill one group, or the same group of
// both axes, and the cases combine them. A group that a case doesn't mention stays as
// AttrMask::Clear left it, so adding a new attribute bit means checking each case that names its
// group.
constexpr int16_t LTA = attr_legend::LEGENDTITLEATTR;
constexpr int16_t LIA = attr_legend::LEGENDITEMATTR;

// The axis parts that pass between the two-dimensional scatter family members.
void MatrixAxisParts(BitSet& axis) {
    // Of the shown flags only the axis line's is here; labels, title, ticks and grid pass their
    // styles but not whether they are shown.
    AttrGroupOnly(axis, {SHOWAXISLINE, AXISLINEATTR, LABELATTR, TITLEATTR, MAJORTICKATTR,
                         MAJORGRIDATTR, JUST});
}

// Takes a plain function pointer, so a lambda passed as fill must capture nothing. The Z axis is
// left alone.
void BothAxes(AttrMask& mask, void (*fill)(BitSet&)) {
    fill(mask.xAxisGroup);
    fill(mask.yAxisGroup);
}

void FrameAllButInnerAnnot(AttrMask& mask) {
    // Used for changes to or from a scatterplot matrix; FrameAllButAnnot differs only in letting
    // INNER pass.
    AttrGroupAllBut(mask.frameGroup, {attr_frame::INNER, attr_frame::ANNOT});
}

void FrameAllButAnnot(AttrMask& mask) { AttrGroupAllBut(mask.frameGroup, {attr_frame::ANNOT}); }

// Styles of the title and items pass, bits 1 and 3, but neither their texts nor SHOWLEGEND.
void LegendStyles(AttrMask& mask) { AttrGroupOnly(mask.legendGroup, {LTA, LIA}); }

// The X axis of a histogram and a scatterplot: all but the minor parts and the midpoint.
void HistScatterAxes(AttrMask& mask) {
    mask.frameGroup.SetAll(1);
    LegendStyles(mask);
    // The exclusions apply to X alone; the Y axis passes whole on the next line.
    AttrGroupAllBut(mask.xAxisGroup,
                    {SHOWMINORTICK, SHOWMINORGRID, LABELMIDPOINT, MINORTICKATTR, MINORGRIDATTR});
    mask.yAxisGroup.SetAll(1);
}

// The 3-D scatterplot's scatter options that pass to the other scatter charts.
void Scatter3dPoints(BitSet& scatter) {
    using namespace attr_scatter;
    // Bits 0, 2, 12, 26 and 27: names, markers and subgroups, with no fit or line options.
    AttrGroupOnly(scatter, {POINTNAME, AMARKER, SHOWSUBPOP, SHOWPOINTNAMES, IsotropicPlot});
}

void AxesAllBut3dParts(BitSet& axis) {
    // JUST is held back but JUST3D is not, and the minor tick and grid parts pass too.
    AttrGroupAllBut(axis, {SHOWAXISLINE, SHOWTITLE, LABELMIDPOINT, AXISLINEATTR, REFATTR, JUST});
}

// The scatter options kept when a scatterplot changes to or from its overlay form.
void ScatterSwitchOptions(BitSet& scatter) {
    using namespace attr_scatter;
    // What remains is the point names, the R-square parts, the fit to the whole population with
    // its intervals and smoothing, spikes and IsotropicPlot; the subgroup, sunflower and diagonal
    // options stay behind.
    AttrGroupAllBut(scatter, {ALINE, AMARKER, AINTERP, FITSUBPOP, YMEANSUBPOP, SHOWSUBPOP, AUTOBIN,
                              SUNFLOWERTYPE, SUNFLOWERS, PLACECENTER, POINTSPERPEDAL, DIAGONALATTR,
                              SHOWDIAGONAL});
}

}  // namespace

// The mask is built in a local and copied out at the end, so nothing the caller had in out affects
// the result. There is no default case: a change without one yields the mask as Clear made it.
void AttrChangeMask(AttrChange change, AttrMask& out) {
    using namespace attr_scatter;
    using namespace attr_axis_text;
    // Starting from Clear matters because most cases set only some groups; the axis text groups,
    // for instance, are filled only by the histogram and scatter respecify cases and the scatter
    // switch.
    AttrMask mask = AttrMask::Clear();
    switch (change) {
        case AttrChange::HistToScatter:
        case AttrChange::ScatterToHist:
            HistScatterAxes(mask);
            break;
        case AttrChange::HistToScatterMatrix:
            FrameAllButInnerAnnot(mask);
            LegendStyles(mask);
            AttrGroupOnly(mask.xAxisGroup, {SHOWAXISLINE, AXISLINEATTR, LABELATTR, TITLEATTR,
                                            MAJORTICKATTR, MAJORGRIDATTR, JUST, JUST3D});
            // The same parts as X plus LABELMIDPOINT, which a histogram's X axis does not hand
            // over.
            AttrGroupOnly(mask.yAxisGroup, {SHOWAXISLINE, AXISLINEATTR, LABELATTR, TITLEATTR,
                                            MAJORTICKATTR, MAJORGRIDATTR, JUST, JUST3D,
                                            LABELMIDPOINT});
            break;
        case AttrChange::HistToScatter3d:
            FrameAllButAnnot(mask);
            LegendStyles(mask);
            // X loses its minor ticks, minor grid and midpoint here, while Y below loses only
            // SHOWAXISLINE and REFATTR.
            AttrGroupAllBut(mask.xAxisGroup, {SHOWAXISLINE, SHOWMINORTICK, SHOWMINORGRID,
                                              LABELMIDPOINT, MINORTICKATTR, MINORGRIDATTR, REFATTR});
            AttrGroupAllBut(mask.yAxisGroup, {SHOWAXISLINE, REFATTR});
            break;
        case AttrChange::HistRespecify:
            mask.frameGroup.SetAll(1);
            mask.legendGroup.SetAll(1);
            // The one case that fills the histogram group: statistics and normal curve pass, bar,
            // bar label and frame styles do not.
            AttrGroupOnly(mask.histGroup, {attr_hist::SHOWSTAT, attr_hist::STATATTR,
                                           attr_hist::NORMALCURVEATTR, attr_hist::SHOWNORMALCURVE});
            mask.xAxisGroup.SetAll(1);
            mask.yAxisGroup.SetAll(1);
            // Only formatting passes, bits 2, 7, 8 and 9. Title, label texts, increments and range
            // are left out, so the target's own stay in place.
            AttrGroupOnly(mask.xAxisTextGroup, {LABELORIENT, SCALEFACTOR, DECIMALPLACES, THOUSANDSEP});
            AttrGroupOnly(mask.yAxisTextGroup, {LABELORIENT, SCALEFACTOR, DECIMALPLACES, THOUSANDSEP});
            break;
        case AttrChange::ScatterMatrixToScatter0:
            FrameAllButInnerAnnot(mask);
            mask.legendGroup.SetAll(1);
            AttrGroupAllBut(mask.scatterGroup, {RSQUARE, RSQUAREATTR, DIAGONALATTR, SHOWDIAGONAL});
            BothAxes(mask, &MatrixAxisParts);
            break;
        case AttrChange::ScatterMatrixToScatter1:
            FrameAllButInnerAnnot(mask);
            LegendStyles(mask);
            AttrGroupAllBut(mask.scatterGroup,
                            {ALINE, AMARKER, AINTERP, RSQUARE, RSQUAREATTR, FITSUBPOP, YMEANSUBPOP,
                             SHOWSUBPOP, AUTOBIN, SUNFLOWERTYPE, SUNFLOWERS, POINTSPERPEDAL});
            BothAxes(mask, &MatrixAxisParts);
            break;
        case AttrChange::ScatterMatrixToScatter3d:
            FrameAllButInnerAnnot(mask);
            mask.legendGroup.SetAll(1);
            Scatter3dPoints(mask.scatterGroup);
            // MatrixAxisParts without SHOWAXISLINE and AXISLINEATTR, so the axis line stays the
            // target's own.
            BothAxes(mask, [](BitSet& axis) {
                AttrGroupOnly(axis, {LABELATTR, TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR, JUST});
            });
            break;
        case AttrChange::ScatterMatrixToHist:
            FrameAllButInnerAnnot(mask);
            LegendStyles(mask);
            // The scatter group is left clear, as in the other changes that end in a histogram.
            BothAxes(mask, &MatrixAxisParts);
            break;
        case AttrChange::ScatterMatrixRespecify:
            FrameAllButInnerAnnot(mask);
            mask.legendGroup.SetAll(1);
            AttrGroupAllBut(mask.scatterGroup, {RSQUARE, RSQUAREATTR});
            mask.xAxisGroup.SetAll(1);
            mask.yAxisGroup.SetAll(1);
            break;
        case AttrChange::Scatter3dToScatter0:
            FrameAllButAnnot(mask);
            mask.legendGroup.SetAll(1);
            Scatter3dPoints(mask.scatterGroup);
            BothAxes(mask, &AxesAllBut3dParts);
            break;
        case AttrChange::Scatter3dToScatter1:
            FrameAllButAnnot(mask);
            LegendStyles(mask);
            // Narrower than Scatter3dPoints: AMARKER and SHOWSUBPOP are held back, matching the
            // legend, of which only the styles pass.
            AttrGroupOnly(mask.scatterGroup, {POINTNAME, SHOWPOINTNAMES, IsotropicPlot});
            BothAxes(mask, &AxesAllBut3dParts);
            break;
        case AttrChange::Scatter3dToScatterMatrix:
            FrameAllButInnerAnnot(mask);
            mask.legendGroup.SetAll(1);
            Scatter3dPoints(mask.scatterGroup);
            // JUST3D stands where the opposite change, ScatterMatrixToScatter3d, passes JUST.
            BothAxes(mask, [](BitSet& axis) {
                AttrGroupOnly(axis, {LABELATTR, TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR, JUST3D});
            });
            break;
        case AttrChange::Scatter3dToHist:
            FrameAllButAnnot(mask);
            LegendStyles(mask);
            mask.view3dGroup.SetAll(1);
            // Compared with the Y axis below, X lacks just the minor parts: bits 5, 6, 14 and 15.
            AttrGroupOnly(mask.xAxisGroup, {SHOWLABELS, SHOWMAJORTICK, SHOWMAJORGRID, LABELATTR,
                                            TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR, JUST3D});
            AxesAllBut3dParts(mask.yAxisGroup);
            break;
        case AttrChange::Scatter3dRespecify:
            mask.frameGroup.SetAll(1);
            mask.legendGroup.SetAll(1);
            // The Scatter3dPoints set plus ALINE, which passes here because the chart type does
            // not change.
            AttrGroupOnly(mask.scatterGroup,
                          {POINTNAME, ALINE, AMARKER, SHOWSUBPOP, SHOWPOINTNAMES, IsotropicPlot});
            mask.view3dGroup.SetAll(1);
            mask.xAxisGroup.SetAll(1);
            mask.yAxisGroup.SetAll(1);
            // The only case that passes the Z axis; the others leave its group clear.
            mask.zAxisGroup.SetAll(1);
            break;
        case AttrChange::Scatter1ToScatterMatrix:
            FrameAllButInnerAnnot(mask);
            LegendStyles(mask);
            // Fit options for the whole population pass; FITSUBPOP, YMEANSUBPOP and SHOWSUBPOP are
            // not listed, and neither are the line and marker styles.
            AttrGroupOnly(mask.scatterGroup,
                          {POINTNAME, FITTYPE, FITPOP, YMEANPOP, SPIKE, FITTHROUGHORIGIN, PREDCI,
                           MEANCI, CIPERCENT, SMOOTHFIT, LOWESS, SHOWPOINTNAMES, IsotropicPlot});
            BothAxes(mask, [](BitSet& axis) {
                AttrGroupOnly(axis, {SHOWAXISLINE, LABELMIDPOINT, AXISLINEATTR, LABELATTR,
                                     TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR, JUST, JUST3D});
            });
            break;
        case AttrChange::Scatter0ToScatterMatrix:
            FrameAllButInnerAnnot(mask);
            mask.legendGroup.SetAll(1);
            AttrGroupAllBut(mask.scatterGroup, {RSQUARE, DIAGONALATTR, SHOWDIAGONAL});
            BothAxes(mask, &MatrixAxisParts);
            break;
        case AttrChange::Scatter1ToScatter3d:
            FrameAllButAnnot(mask);
            LegendStyles(mask);
            AttrGroupOnly(mask.scatterGroup, {POINTNAME, SHOWPOINTNAMES, IsotropicPlot});
            // Three exclusions only, so the midpoint, the axis line style and both justifications
            // pass.
            BothAxes(mask,
                     [](BitSet& axis) { AttrGroupAllBut(axis, {SHOWAXISLINE, SHOWTITLE, REFATTR}); });
            break;
        case AttrChange::Scatter0ToScatter3d:
            FrameAllButAnnot(mask);
            mask.legendGroup.SetAll(1);
            Scatter3dPoints(mask.scatterGroup);
            BothAxes(mask, [](BitSet& axis) {
                AttrGroupAllBut(axis, {SHOWAXISLINE, SHOWTITLE, LABELMIDPOINT, AXISLINEATTR,
                                       REFATTR, JUST3D});
            });
            break;
        // Both directions share one mask but for the Y axis text group, decided by the test at the
        // end.
        case AttrChange::ScatterSwitchFrom1:
        case AttrChange::ScatterSwitchFrom0:
            mask.frameGroup.SetAll(1);
            LegendStyles(mask);
            ScatterSwitchOptions(mask.scatterGroup);
            mask.xAxisGroup.SetAll(1);
            mask.yAxisGroup.SetAll(1);
            AttrGroupOnly(mask.xAxisTextGroup, {LABELORIENT});
            // LABELORIENT of Y passes only when leaving form 1; from form 0 the Y text group stays
            // clear and the target keeps its own orientation.
            if (change == AttrChange::ScatterSwitchFrom1)
                AttrGroupOnly(mask.yAxisTextGroup, {LABELORIENT});
            break;
        case AttrChange::ScatterRespecify1:
            mask.frameGroup.SetAll(1);
            // The item texts are held back, while the title text and both styles pass.
            AttrGroupAllBut(mask.legendGroup, {attr_legend::LEGENDITEM});
            ScatterSwitchOptions(mask.scatterGroup);
            mask.xAxisGroup.SetAll(1);
            mask.yAxisGroup.SetAll(1);
            // Title texts pass on both axes here, whereas ScatterRespecify0 passes neither and
            // gives label orientation for X alone.
            AttrGroupOnly(mask.xAxisTextGroup, {TITLECONTENTS, LABELORIENT});
            AttrGroupOnly(mask.yAxisTextGroup, {TITLECONTENTS, LABELORIENT});
            break;
        case AttrChange::ScatterRespecify0:
            mask.frameGroup.SetAll(1);
            mask.legendGroup.SetAll(1);
            AttrGroupAllBut(mask.scatterGroup, {DIAGONALATTR, SHOWDIAGONAL});
            mask.xAxisGroup.SetAll(1);
            mask.yAxisGroup.SetAll(1);
            AttrGroupOnly(mask.xAxisTextGroup, {LABELORIENT});
            break;
    }
    out.Copy(mask);
}

void AttrPresetChange(AttrChange change, const AttrSet& source, AttrSet& target) {
    AttrMask mask = AttrMask::Clear();
    AttrChangeMask(change, mask);
    // The merge takes the target first, the reverse of this function's own parameter order;
    // swapping them would compile only if constness allowed it.
    AttrSet::MergeMasked(target, source, mask);
}

}  // namespace model
