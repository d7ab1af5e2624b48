// Attribute export, import and take-over of the paired-line and range-bar charts, and the masks
// their transpositions keep.
#include "charts/category/range_exchange_internal.h"

#include "charts/category/category_plots_internal.h"
#include "charts/category/type3_chart_internal.h"
#include "charts/category/type9_chart_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "scene/axis_attr_access.h"
#include "scene/scale_axis.h"

namespace charts::category {

using model::AttrGroupAllBut;
using model::AttrGroupOnly;
using util::BitSet;

namespace {
// The category axis export sets both axis bits, while the transposition mask leaves them out of
// the scale axis. The pie group's bit is set by the exports of both chart classes.
constexpr int16_t kAxisBit7 = 7, kAxisBit17 = 17, kSliceLabelBit = model::attr_pie::STYLE_FIRST;

// A chart may lack an optional element such as a drop shadow; `out` then keeps the value it had,
// so the caller's set must already hold something sensible.
void StyleIf(scene::ChartElement* e, model::StyleRec& out) {
    if (e) e->GetStyle(out);
}

// The counterpart for imports: a style for an element that the plot does not have is dropped.
void ApplyIf(scene::ChartElement* e, const model::StyleRec& s) {
    if (e) e->SetStyle(s);
}
}  // namespace

void RangeTransposeMask(model::AttrMask& m, bool barOptions, bool breakAtMissing) {
    using namespace model;
    using namespace model::attr_axis;
    // Without `barOptions` the bar group is emptied, but the histogram group keeps what the
    // default mask gave it. The break option is read only inside this branch, so `breakAtMissing`
    // alone has no effect.
    if (barOptions) {
        AttrGroupOnly(m.histGroup, {attr_hist::BARLABELATTR, attr_hist::FRAMEATTR, attr_hist::BARLABELMODE});
        AttrGroupOnly(m.barGroup, {attr_bar::BAREFFECT, attr_bar::BARDEPTH, attr_bar::DROPSHADOWATTR});
        // Set after AttrGroupOnly, which leaves just the listed bits on and would clear this one
        // again.
        if (breakAtMissing) m.barGroup.Set(attr_bar::BREAKATMISSING, 1);
    } else {
        m.barGroup.SetAll(0);
    }
    AttrGroupOnly(m.xAxisGroup, {SHOWAXISLINE, SHOWLABELS, SHOWTITLE, SHOWMAJORTICK, SHOWMAJORGRID, AXISLINEATTR,
                                 LABELATTR, TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR, JUST});
    m.xAxisTextGroup.SetAll(0);
    // The scale axis is described by what it loses, the category axis above by what it keeps. An
    // axis attribute added later would thus pass for the scale axis but not for the category axis
    // until it is listed there.
    AttrGroupAllBut(m.yAxisGroup, {kAxisBit7, REFATTR, kAxisBit17});
    AttrGroupOnly(m.yAxisTextGroup, {attr_axis_text::LABELORIENT});
    AttrGroupOnly(m.legendGroup, {attr_legend::SHOWLEGEND, attr_legend::LEGENDTITLEATTR, attr_legend::LEGENDITEMATTR});
    AttrGroupAllBut(m.frameGroup, {attr_frame::ANNOT, attr_frame::CATANNOT});
}

void CategoryAxisExportBits(model::AttrMask& m, bool titleShown, bool labelTexts, int16_t orientation) {
    using namespace model::attr_axis;
    using namespace model::attr_axis_text;
    AttrGroupOnly(m.xAxisGroup, {SHOWAXISLINE, SHOWLABELS, SHOWMAJORTICK, SHOWMAJORGRID, kAxisBit7, AXISLINEATTR,
                                 LABELATTR, TITLEATTR, MAJORTICKATTR, MAJORGRIDATTR, REFATTR, kAxisBit17, JUST});
    // The title switch is missing from the list above, so it is on only when the caller asks for
    // it. The title's style travels in both cases.
    if (titleShown) m.xAxisGroup.Set(SHOWTITLE, 1);
    m.xAxisTextGroup.SetAll(0);
    m.xAxisTextGroup.Set(TITLECONTENTS, 1);
    m.xAxisTextGroup.Set(LABELMODE, 1);
    if (labelTexts) m.xAxisTextGroup.Set(LABELCONTENTS, 1);
    // The group was cleared above, so a horizontal chart (1) simply never gets this bit. For
    // vertical orientation (0) it is set.
    if (orientation != 1) m.xAxisTextGroup.Set(LABELORIENT, 1);
}

void ScaleAxisExportBits(model::AttrMask& m, scene::ScaleAxis* axis, int16_t orientation, bool logLinear) {
    using namespace model::attr_axis_text;
    AttrGroupAllBut(m.yAxisGroup, {model::attr_axis::SHOWTITLE, model::attr_axis::JUST3D});
    AttrGroupAllBut(m.yAxisTextGroup, {LABELMODE});
    // Here the bit has to be cleared explicitly, because the all-but call has just switched it on.
    if (orientation == 1) m.yAxisTextGroup.Set(LABELORIENT, 0);
    // There are three outcomes: without `logLinear` the bit is cleared; with it and an axis, the
    // axis data decide; with it but no axis, the bit stays on from the all-but call above.
    if (!logLinear) {
        m.yAxisTextGroup.Set(LOGLINEAR, 0);
    } else if (axis) {
        scene::ScaleAxisAttrAccess access(*axis);
        model::AttrMaskMarkLogLinear(m.yAxisTextGroup, access);
    }
}

// ---- the paired-line chart

void Type3Chart::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    // Has to run first: it fills the common parts of the set, and the category label style copied
    // below is read from them.
    ExportParts(set);
    set.barSeriesCount = 0;
    set.lineSeriesCount = 0;
    // The paired-line chart always reports two area series, whatever its data, and no bars or
    // lines. The range bars count their bar series instead.
    set.areaSeriesCount = 2;
    set.stacked = 0;
    set.scaleToPercent = 0;
    // Without a plot the series styles in the set stay as they were, yet SERIESATTR is still
    // marked in the mask below.
    if (Type3Plot* plot = GetPlot()) plot->ExportSeriesStyles(set.seriesStyles);
    // The category labels' style travels in the origin line's record of the category block.
    set.plotLineStyles[0] = set.axes[0].labelStyle;
    AttrMask& m = set.mask;
    AttrGroupOnly(m.barGroup, {attr_bar::SERIESATTR});
    CategoryAxisExportBits(m, false, false, GetOrientation());
    ScaleAxisExportBits(m, GetScaleAxis(), GetOrientation(), true);
    AttrGroupOnly(m.pieGroup, {kSliceLabelBit});
    m.scatterGroup.SetAll(0);
    m.textLineGroup.SetAll(1);
    AttrGroupAllBut(m.frameGroup, {attr_frame::ANNOT, attr_frame::WEIGHT});
    m.legendGroup.SetAll(1);
    m.view3dGroup.SetAll(0);
    m.histGroup.SetAll(0);
    set.family = GetFamily();
    set.subtype = GetSubtype();
}

void Type3Chart::ImportAttributes(model::AttrSet& set) {
    ImportParts(set);
    // The plot is fetched only after drawing, so the series styles reach the plot that drawing
    // leaves in place.
    Draw();
    if (Type3Plot* plot = GetPlot()) plot->ImportSeriesStyles(set.seriesStyles);
}

void Type3Chart::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::RangeCategory);
}

// ---- the range-bar chart

void Type9Chart::ExportAttributes(model::AttrSet& set) {
    ExportParts(set);
    set.barSeriesCount = static_cast<int16_t>(CountBarSeries());
    set.lineSeriesCount = 0;
    set.areaSeriesCount = 0;
    set.stacked = 0;
    set.scaleToPercent = 0;
    set.barEffect = GetBarEffect();
    set.barDepth = GetBarDepth();
    // Three single styles and the series styles live in the plot. Without one, the counts, effect,
    // depth and label mode are still exported, since they come from the chart.
    if (Type9Plot* plot = GetPlot()) {
        StyleIf(plot->GetDropShadow(), set.dropShadowStyle);
        StyleIf(plot->GetValueLabelText(), set.barLabelStyle);
        StyleIf(plot->GetValueLabelBox(), set.frameStyle);
        plot->ExportSeriesStyles(set.seriesStyles);
    }
    set.barLabelMode = GetBarLabelStyle();
    set.plotLineStyles[0] = set.axes[0].labelStyle;
    // The mask is a step of its own because it depends on the chart's orientation and on the scale
    // axis's data, not on the styles gathered above.
    MarkApplicableAttributes(set);
    set.family = GetFamily();
    set.subtype = GetSubtype();
}

void Type9Chart::MarkApplicableAttributes(model::AttrSet& set) {
    using namespace model;
    using namespace model::attr_axis;
    using namespace model::attr_axis_text;
    AttrMask& m = set.mask;
    AttrGroupOnly(m.frameGroup, {attr_frame::INNER, attr_frame::OUTER, attr_frame::AUTOADJUST,
                                 attr_frame::VERTICALCHART, attr_frame::CATANNOT});
    m.textLineGroup.SetAll(1);
    AttrGroupOnly(m.histGroup, {attr_hist::BARLABELATTR, attr_hist::FRAMEATTR, attr_hist::BARLABELMODE});
    m.legendGroup.SetAll(1);
    AttrGroupOnly(m.barGroup, {attr_bar::BAREFFECT, attr_bar::BARDEPTH, attr_bar::SERIESATTR, attr_bar::DROPSHADOWATTR});
    CategoryAxisExportBits(m, true, false, GetOrientation());
    m.yAxisGroup.SetAll(0);
    m.yAxisGroup.Set(SHOWAXISLINE, 1);
    m.yAxisGroup.Set(SHOWLABELS, 1);
    // Both ends are included, so the loop relies on the bit numbers from SHOWMAJORTICK to JUST
    // being consecutive. Bits outside the range, other than the two set above, stay off.
    for (int16_t b = SHOWMAJORTICK; b <= JUST; ++b) m.yAxisGroup.Set(b, 1);
    m.yAxisTextGroup.SetAll(0);
    m.yAxisTextGroup.Set(TITLECONTENTS, 1);
    m.yAxisTextGroup.Set(LABELCONTENTS, 1);
    // This range also switches LOGLINEAR on. The axis data then settle it below; without a scale
    // axis it stays on.
    for (int16_t b = INCREMENTCONTENT; b <= LOGLINEAR; ++b) m.yAxisTextGroup.Set(b, 1);
    if (scene::ScaleAxis* axis = GetScaleAxis()) {
        scene::ScaleAxisAttrAccess access(*axis);
        AttrMaskMarkLogLinear(m.yAxisTextGroup, access);
    }
    // Only this bit is touched and the rest of the pie group keeps its earlier state, whereas the
    // paired-line export resets the whole group.
    m.pieGroup.Set(kSliceLabelBit, 1);
}

void Type9Chart::ImportAttributes(model::AttrSet& set) {
    ImportParts(set);
    Type9Plot* plot = GetPlot();
    if (plot) {
        // The value-label styles and the label mode are applied before Draw, the effect, depth,
        // drop shadow and series styles after it. Keep each on its side when adding a setting.
        ApplyIf(plot->GetValueLabelText(), set.barLabelStyle);
        ApplyIf(plot->GetValueLabelBox(), set.frameStyle);
    }
    // A negative number means that the set carries no value, so the chart keeps its own setting; 0
    // is a real value and is applied. Effect and depth follow the same rule.
    if (set.barLabelMode >= 0) SetBarLabelStyle(set.barLabelMode);
    Draw();
    if (set.barEffect >= 0) SetBarEffect(set.barEffect);
    if (set.barDepth >= 0) SetBarDepth(set.barDepth);
    // Fetched anew because Draw and the two setters ran in between; the pointer from before the
    // drawing is not reused.
    if ((plot = GetPlot())) {
        ApplyIf(plot->GetDropShadow(), set.dropShadowStyle);
        plot->ImportSeriesStyles(set.seriesStyles);
    }
}

void Type9Chart::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::RangeCategory);
}

// Bars keep their effect, depth, drop shadow and value-label styles through a transposition; the
// break at missing values stays out.
void Type9Chart::MarkTransposeAttributes(model::AttrMask& mask) { RangeTransposeMask(mask, true, false); }

}  // namespace charts::category
