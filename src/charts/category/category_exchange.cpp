// Attribute export, import and take-over of the category-axis charts and the category chart.
#include <cmath>
#include <cstring>

#include "charts/category/category_axis_chart_internal.h"
#include "charts/category/category_chart.h"
#include "charts/category/category_plot_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_context.h"
#include "scene/annotations.h"
#include "scene/axis_attr_access.h"
#include "scene/category_axis.h"
#include "scene/category_options_record.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "util/font_table.h"

namespace charts::category {

using model::AttrGroup;
using util::BitSet;

namespace {

// Writes one value to each listed bit and leaves the others alone. The exports below use it after
// SetAll, either to open a few bits in a cleared group or, with value 0, to close a few in a full
// one.
void SetBits(BitSet& g, std::initializer_list<int16_t> bits, int16_t value = 1) {
    for (int16_t b : bits) g.Set(b, value);
}

// Axis mask bits addressed by number; both exports switch them on for the category axis.
constexpr int16_t kAxisBit7 = 7, kAxisBit17 = 17;

// Spacing values of a set: a value not finite or beyond 32 bits leaves the spacing as it is.
bool FitsLong(float v) { return std::isfinite(v) && v >= -2147483648.0f && v < 2147483648.0f; }

// A missing part leaves out exactly as it was, so the set keeps whatever style it held before the
// export.
void StyleIf(scene::ChartElement* e, scene::StyleRec& out) {
    if (e) e->GetStyle(out);
}

// The import side of StyleIf: a style for a part the chart doesn't have is dropped.
void ApplyIf(scene::ChartElement* e, const scene::StyleRec& s) {
    if (e) e->SetStyle(s);
}

}  // namespace

// ---- the category-axis chart

void CategoryAxisChart::ExportParts(model::AttrSet& set) {
    // Shared by both ExportAttributes methods. Without a context nothing is copied, yet the
    // callers carry on and still fill the mask, family and subtype.
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    util::FontTableCopy(&set.fontTable, &c->options->fontTable);
    set.PutColorTable(c->options->colorTable);
    ExportCommon(set);
    if (legend_) legend_->Export(set.legend);
    if (annotations_) {
        annotations_->ExportToAttrSet(set.annotations);
        // Has to follow ExportToAttrSet because it works on the annotations already placed in the
        // set. Categories are then named by label, which a chart with other data can look up.
        scene::CategoryRefsToLabels(*this, set.annotations);
    }
    if (categoryAxis_) {
        scene::CategoryAxisAttrAccess access(*categoryAxis_);
        // Slot 0 of set.axes is the category axis and slot 1 the scale axis. The category chart
        // adds its derived axis in slot 2, and the mask's AxisGroup and AxisTextGroup use the same
        // numbering.
        model::AxisBlockFromCategoryAxis(set.axes[0], access);
    }
    if (scaleAxis_) {
        scene::ScaleAxisAttrAccess access(*scaleAxis_);
        model::AxisBlockFromScaleAxis(set.axes[1], access);
    }
}

void CategoryAxisChart::ImportParts(model::AttrSet& set) {
    if (!GetContext()) return;
    ImportColorsFontsCommon(set);
    if (legend_) legend_->Import(set.legend);
    if (annotations_) {
        // Reverse order of the export: the labels in the set become references to this chart's
        // categories first, and only then do the annotations read them.
        scene::CategoryRefsFromLabels(*this, set.annotations);
        annotations_->ImportFromAttrSet(set.annotations);
    }
    if (categoryAxis_) {
        scene::CategoryAxisAttrAccess access(*categoryAxis_);
        model::AxisBlockToCategoryAxis(set.axes[0], access);
    }
    if (scaleAxis_) {
        scene::ScaleAxisAttrAccess access(*scaleAxis_);
        model::AxisBlockToScaleAxis(set.axes[1], access);
    }
}

void CategoryAxisChart::ExportAttributes(model::AttrSet& set) {
    ExportParts(set);
    model::AttrMask& m = set.mask;
    using namespace model;
    // This class has no third axis to export, so its group is closed completely.
    m.AxisGroup(2).SetAll(0);
    BitSet& x = m.AxisGroup(0);
    // Groups with few valid attributes are cleared and then opened bit by bit, while groups with
    // few exceptions are filled and then trimmed. SetAll must come first either way, as it would
    // wipe single bits set earlier.
    x.SetAll(0);
    SetBits(x, {attr_axis::SHOWAXISLINE, attr_axis::SHOWLABELS, attr_axis::SHOWMAJORTICK, attr_axis::SHOWMAJORGRID,
                attr_axis::AXISLINEATTR, attr_axis::LABELATTR, attr_axis::TITLEATTR, attr_axis::MAJORTICKATTR,
                attr_axis::MAJORGRIDATTR, attr_axis::REFATTR, attr_axis::JUST, kAxisBit7, kAxisBit17});
    BitSet& xt = m.AxisTextGroup(0);
    xt.SetAll(0);
    SetBits(xt, {attr_axis_text::TITLECONTENTS, attr_axis_text::LABELCONTENTS, attr_axis_text::LABELMODE});
    // Label orientation depends on the chart's orientation: at 0 both the category and the scale
    // axis export it, at 1 neither does, because the scale axis bit is cleared further down.
    if (GetOrientation() == 0) xt.Set(attr_axis_text::LABELORIENT, 1);
    BitSet& y = m.AxisGroup(1);
    y.SetAll(1);
    y.Set(attr_axis::SHOWTITLE, 0);
    BitSet& yt = m.AxisTextGroup(1);
    yt.SetAll(1);
    if (scaleAxis_) {
        scene::ScaleAxisAttrAccess access(*scaleAxis_);
        // Adjusts the scale axis text bits from the axis's own state, so it must run after
        // SetAll(1), which would otherwise overwrite its result.
        AttrMaskMarkLogLinear(yt, access);
    }
    yt.Set(attr_axis_text::LABELMODE, 0);
    if (GetOrientation() == 1) yt.Set(attr_axis_text::LABELORIENT, 0);
    m.Group(AttrGroup::Scatter).SetAll(0);
    m.Group(AttrGroup::TextLine).SetAll(1);
    BitSet& frame = m.Group(AttrGroup::Frame);
    frame.SetAll(1);
    SetBits(frame, {attr_frame::WEIGHT, attr_frame::ANNOT}, 0);
    BitSet& legend = m.Group(AttrGroup::Legend);
    legend.SetAll(0);
    SetBits(legend, {attr_legend::SHOWLEGEND, attr_legend::LEGENDTITLEATTR, attr_legend::LEGENDTITLE});
    set.family = GetFamily();
    set.subtype = GetSubtype();
}

void CategoryAxisChart::ImportAttributes(model::AttrSet& set) { ImportParts(set); }

// ---- the category chart

void CategoryChart::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    // Calls ExportParts and not the base ExportAttributes, so the base mask is never applied here.
    // A mask change meant for both classes has to be made in both methods.
    ExportParts(set);
    CategoryPlot* plot = GetPlot();
    if (derivedAxis_) {
        scene::ScaleAxisAttrAccess access(*derivedAxis_);
        AxisBlockFromScaleAxis(set.axes[2], access);
    }
    const int32_t bars = CountBarSeries(), lines = CountLineSeries(), areas = CountAreaSeries();
    // The counts travel with the set and also decide below which bar, histogram and projection
    // attributes the mask offers.
    set.barSeriesCount = static_cast<int16_t>(bars);
    set.lineSeriesCount = static_cast<int16_t>(lines);
    set.areaSeriesCount = static_cast<int16_t>(areas);
    if (plot) {
        set.stacked = plot->IsStacked();
        // Two plot flags fold into one value: either percent scaling or the percent mirror gives
        // 1. Which of them was on is not kept, and ImportAttributes hands the one value to both
        // setters.
        set.scaleToPercent = plot->IsScaledToPercent() || plot->IsPercentMirror() ? 1 : 0;
        set.barMargin = static_cast<float>(plot->GetBarMargin());
        set.interGroupSpace = static_cast<float>(plot->GetInterGroupSpace());
        set.interBarSpace = static_cast<float>(plot->GetInterBarSpace());
    }
    set.barEffect = GetBarEffect();
    set.barDepth = GetBarDepth();
    GetOriginLine(&set.originLineShown, &set.originLineValue);
    if (plot) {
        StyleIf(plot->GetOriginLine(), set.plotLineStyles[0]);
        StyleIf(plot->GetOriginFace(), set.plotLineStyles[1]);
        StyleIf(plot->GetValueLabelText(), set.barLabelStyle);
        StyleIf(plot->GetValueLabelBox(), set.frameStyle);
        set.barLabelMode = GetBarLabelStyle();
        StyleIf(plot->GetProjectionLine(), set.projectionStyle);
        // The shown flag rides in the style record's callerWord. It is written after StyleIf so
        // that filling the record can't replace it; the drop lines below follow the same order.
        set.projectionStyle.callerWord = plot->IsProjectionLineShown();
        set.projectionOn = plot->IsProjectionOn();
        char label[scene::DataItemRec::kNameField] = {};
        // The projection start is stored as a category label instead of an index, so import can
        // find the matching category even where the positions differ.
        GetValueLabel(plot->GetProjectionStart(), label);
        std::strncpy(set.projectionStart, label, kAttrTextLineField - 1);
        // strncpy adds no terminator when the label fills the field, so the last byte is set by
        // hand.
        set.projectionStart[kAttrTextLineField - 1] = '\0';
        StyleIf(plot->GetDropLines(), set.dropLineStyle);
        set.dropLineStyle.callerWord = plot->IsDropLineShown();
        StyleIf(plot->GetDropShadow(), set.dropShadowStyle);
        plot->ExportSeriesStyles(set.seriesStyles);
    }
    AttrMask& m = set.mask;
    BitSet& x = m.AxisGroup(0);
    x.SetAll(0);
    SetBits(x, {attr_axis::SHOWAXISLINE, attr_axis::SHOWLABELS, attr_axis::SHOWMAJORTICK, attr_axis::SHOWMAJORGRID,
                kAxisBit7, attr_axis::AXISLINEATTR, attr_axis::LABELATTR, attr_axis::TITLEATTR,
                attr_axis::MAJORGRIDATTR, attr_axis::MAJORTICKATTR, attr_axis::REFATTR, kAxisBit17, attr_axis::JUST});
    BitSet& xt = m.AxisTextGroup(0);
    xt.SetAll(0);
    SetBits(xt, {attr_axis_text::LABELMODE, attr_axis_text::TITLECONTENTS, attr_axis_text::LABELCONTENTS});
    // Tests for anything but 1, which pairs with the scale axis test below: for each orientation
    // other than 1 both axes export their label orientation.
    if (GetOrientation() != 1) xt.Set(attr_axis_text::LABELORIENT, 1);
    BitSet& y = m.AxisGroup(1);
    y.SetAll(1);
    SetBits(y, {attr_axis::SHOWTITLE, attr_axis::JUST3D}, 0);
    BitSet& yt = m.AxisTextGroup(1);
    yt.SetAll(1);
    yt.Set(attr_axis_text::LABELMODE, 0);
    if (scene::ScaleAxis* axis = GetScaleAxis()) {
        scene::ScaleAxisAttrAccess access(*axis);
        AttrMaskMarkLogLinear(yt, access);
    }
    if (GetOrientation() == 1) yt.Set(attr_axis_text::LABELORIENT, 0);
    m.Group(AttrGroup::Scatter).SetAll(0);
    m.Group(AttrGroup::TextLine).SetAll(1);
    BitSet& frame = m.Group(AttrGroup::Frame);
    frame.SetAll(1);
    SetBits(frame, {attr_frame::ANNOT, attr_frame::WEIGHT}, 0);
    m.Group(AttrGroup::DerivedScale).SetAll(1);
    BitSet& z = m.AxisGroup(2);
    z.SetAll(0);
    // The derived axis offers only part of the scale axis attributes; the grid, for example, stays
    // closed.
    SetBits(z, {attr_axis::SHOWAXISLINE, attr_axis::SHOWLABELS, attr_axis::SHOWMAJORTICK, attr_axis::SHOWMINORTICK,
                attr_axis::AXISLINEATTR, attr_axis::LABELATTR, attr_axis::TITLEATTR, attr_axis::MAJORTICKATTR,
                attr_axis::MINORTICKATTR, attr_axis::JUST});
    BitSet& zt = m.AxisTextGroup(2);
    zt.SetAll(0);
    SetBits(zt, {attr_axis_text::TITLECONTENTS, attr_axis_text::LABELCONTENTS, attr_axis_text::LABELORIENT,
                 attr_axis_text::LEADING, attr_axis_text::TRAILING, attr_axis_text::THOUSANDSEP,
                 attr_axis_text::DECIMALPLACES});
    BitSet& legend = m.Group(AttrGroup::Legend);
    legend.SetAll(0);
    SetBits(legend, {attr_legend::LEGENDTITLEATTR, attr_legend::LEGENDTITLE});
    // Legend items and the legend's visibility count only when the chart has variables; the title
    // attributes are offered regardless.
    if (GetVariableCount() > 0)
        SetBits(legend, {attr_legend::LEGENDITEMATTR, attr_legend::LEGENDITEM, attr_legend::SHOWLEGEND});
    m.Group(AttrGroup::View3d).SetAll(0);
    BitSet& hist = m.Group(AttrGroup::Hist);
    hist.SetAll(0);
    if (bars > 0) SetBits(hist, {attr_hist::BARLABELATTR, attr_hist::FRAMEATTR, attr_hist::BARLABELMODE});
    BitSet& bar = m.Group(AttrGroup::Bar);
    bar.SetAll(1);
    // The missing-value option is read only where it can be set. Otherwise the set keeps its
    // earlier value and the cleared bit marks it as not applicable.
    if (CanSetLineOption() == 1) {
        set.breakAtMissing = GetLineOption();
    } else {
        bar.Set(attr_bar::BREAKATMISSING, 0);
    }
    // From here the full bar group is trimmed by series mix. With three stacked bar series,
    // STACKED stays open and INTERGROUPSPACE closes; with one bar series both close, while
    // BARMARGIN and INTERBARSPACE stay open.
    if (bars < 2) bar.Set(attr_bar::STACKED, 0);
    if (bars == 0) SetBits(bar, {attr_bar::BAREFFECT, attr_bar::DROPSHADOWATTR, attr_bar::BARDEPTH}, 0);
    // A projection is offered only without bars and areas, so a single area series next to the
    // lines is enough to close it.
    if (areas > 0 || bars > 0) bar.Set(attr_bar::SHOWPROJECTION, 0);
    if (bars == 0) SetBits(bar, {attr_bar::INTERBARSPACE, attr_bar::BARMARGIN, attr_bar::INTERGROUPSPACE}, 0);
    if (bars < 2 || set.stacked == 1) bar.Set(attr_bar::INTERGROUPSPACE, 0);
    // Any line series closes the percent option, and so does exactly one bar or one area series.
    // Three bar series alone keep it open, but three bars and a line do not.
    if (lines > 0 || bars == 1 || areas == 1) bar.Set(attr_bar::SCALETOPERCENT, 0);
    // Drop lines need at least two line series.
    if (lines < 2) SetBits(bar, {attr_bar::SHOWDROPLINE, attr_bar::DROPLINEATTR}, 0);
    m.Group(AttrGroup::OriginLine).SetAll(0);
    SetBits(m.Group(AttrGroup::OriginLine), {attr_origin_line::SHOWN, attr_origin_line::VALUE,
                                              attr_origin_line::PLOTLINES});
    set.derivedStatus = IsOrientationFixed();
    if (derivedAxis_) {
        // Derived values 1 to 4 map to derivedUnits, derivedMatch, scaleUnits and scaleMatch.
        // ImportAttributes uses the same pairing, so the two must change together.
        set.derivedUnits = derivedAxis_->GetDerivedValue1();
        set.derivedMatch = derivedAxis_->GetDerivedValue2();
        set.scaleUnits = derivedAxis_->GetDerivedValue3();
        set.scaleMatch = derivedAxis_->GetDerivedValue4();
    }
    set.family = GetFamily();
    set.subtype = GetSubtype();
}

void CategoryChart::ImportAttributes(model::AttrSet& set) {
    // Repeats the steps of ImportParts instead of calling it, because plot settings are applied
    // between the legend, annotation and axis steps. The plot, axes, legend and annotations may
    // each be absent, and their steps are then skipped.
    CategoryPlot* plot = GetPlot();
    if (!GetContext()) return;
    ImportColorsFontsCommon(set);
    if (GetLegend()) GetLegend()->Import(set.legend);
    if (plot) plot->SetStacked(set.stacked);
    if (GetAnnotations()) {
        scene::CategoryRefsFromLabels(*this, set.annotations);
        GetAnnotations()->ImportFromAttrSet(set.annotations);
    }
    if (plot) {
        plot->SetPercentMirror(set.scaleToPercent);
        plot->SetScaleToPercent(set.scaleToPercent);
    }
    SetOriginLine(set.originLineShown, set.originLineValue);
    if (plot) {
        ApplyIf(plot->GetOriginLine(), set.plotLineStyles[0]);
        ApplyIf(plot->GetOriginFace(), set.plotLineStyles[1]);
        ApplyIf(plot->GetValueLabelText(), set.barLabelStyle);
        ApplyIf(plot->GetValueLabelBox(), set.frameStyle);
        // A negative mode means the set carries no choice, and the chart keeps its current label
        // style.
        if (set.barLabelMode >= 0) SetBarLabelStyle(set.barLabelMode);
        ApplyIf(plot->GetProjectionLine(), set.projectionStyle);
        plot->SetProjectionLineShown(set.projectionStyle.callerWord);
        plot->SetProjectionOn(set.projectionOn);
        char name[model::kAttrTextLineField];
        // Works on a local copy with a forced terminator, so the lookup can't run past the field
        // and the set stays unchanged.
        std::memcpy(name, set.projectionStart, sizeof name);
        name[sizeof name - 1] = '\0';
        const int32_t start = FindCaseByLabel(name);
        // FindCaseByLabel answers a negative number when no category matches; the plot then keeps
        // its present projection start.
        if (start >= 0) plot->SetProjectionStart(start);
        ApplyIf(plot->GetDropLines(), set.dropLineStyle);
        plot->ShowDropLine(set.dropLineStyle.callerWord);
    }
    if (GetCategoryAxis()) {
        scene::CategoryAxisAttrAccess access(*GetCategoryAxis());
        model::AxisBlockToCategoryAxis(set.axes[0], access);
    }
    if (GetScaleAxis()) {
        scene::ScaleAxisAttrAccess access(*GetScaleAxis());
        model::AxisBlockToScaleAxis(set.axes[1], access);
    }
    if (derivedAxis_) {
        scene::ScaleAxisAttrAccess access(*derivedAxis_);
        model::AxisBlockToScaleAxis(set.axes[2], access);
    }
    // Visibility is set before the derived values, and derivedAxis_ is tested again afterwards
    // instead of relying on the earlier test.
    SetDerivedAxisShown(set.derivedStatus);
    if (derivedAxis_) {
        derivedAxis_->SetDerivedValue1(set.derivedUnits);
        derivedAxis_->SetDerivedValue2(set.derivedMatch);
        derivedAxis_->SetDerivedValue3(set.scaleUnits);
        derivedAxis_->SetDerivedValue4(set.scaleMatch);
    }
    SetLineOption(set.breakAtMissing);
    if (plot) {
        // The range test precedes the cast because converting an out-of-range or non-finite float
        // to an integer is undefined. The upper bound 2147483648 is itself refused, being one
        // above the largest int32_t; accepted fractions are cut off, so 12.7 becomes 12.
        if (FitsLong(set.barMargin)) plot->SetBarMargin(static_cast<int32_t>(set.barMargin));
        if (FitsLong(set.interGroupSpace)) plot->SetInterGroupSpace(static_cast<int32_t>(set.interGroupSpace));
        if (FitsLong(set.interBarSpace)) plot->SetInterBarSpace(static_cast<int32_t>(set.interBarSpace));
    }
    Draw();
    // Fetched again so that nothing below depends on Draw having kept the same plot object.
    plot = GetPlot();
    // Negative values leave the bar effect and the depth as they are, like the label mode above.
    if (set.barEffect >= 0) SetBarEffect(set.barEffect);
    if (set.barDepth >= 0) SetBarDepth(set.barDepth);
    if (plot) {
        ApplyIf(plot->GetDropShadow(), set.dropShadowStyle);
        plot->ImportSeriesStyles(set.seriesStyles);
    }
}

void CategoryChart::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    // The shared take-over routine does the work; this class only supplies the Category target.
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::Category);
}

int16_t CategoryChart::GetCategoryOptionsRecord(scene::CategoryOptionsExchangeRec& r) {
    // Without a plot the plot fields of the record stay untouched, but the label style, effect,
    // depth and availability are still filled and the answer is still 1.
    CategoryPlot* plot = GetPlot();
    const int32_t bars = CountBarSeries(), lines = CountLineSeries(), areas = CountAreaSeries();
    if (plot) {
        r.stacked = plot->IsStacked();
        r.percent = plot->IsScaledToPercent() || plot->IsPercentMirror() ? 1 : 0;
        r.barMargin = static_cast<float>(plot->GetBarMargin());
        r.interBarSpace = static_cast<float>(plot->GetInterBarSpace());
        r.interGroupSpace = static_cast<float>(plot->GetInterGroupSpace());
        StyleIf(plot->GetValueLabelBox(), r.fillPartStyle);
        StyleIf(plot->GetValueLabelText(), r.textPartStyle);
        StyleIf(plot->GetDropLines(), r.dropLineStyle);
        r.dropLineStyle.callerWord = plot->IsDropLineShown();
        r.projectionOn = plot->IsProjectionOn();
        // The start name is filled only while the projection is on, so otherwise the record keeps
        // its previous text. ExportAttributes writes the label whenever there is a plot.
        if (r.projectionOn) {
            char label[scene::DataItemRec::kNameField] = {};
            GetValueLabel(plot->GetProjectionStart(), label);
            std::strncpy(r.projectionStartName, label, sizeof r.projectionStartName - 1);
            r.projectionStartName[sizeof r.projectionStartName - 1] = '\0';
        }
        StyleIf(plot->GetProjectionLine(), r.projectionLineStyle);
        r.projectionLineStyle.callerWord = plot->IsProjectionLineShown();
        plot->ExportSeriesStyles(r.seriesStyles);
    }
    r.barLabelStyle = GetBarLabelStyle();
    r.barEffect = GetBarEffect();
    r.barDepth = GetBarDepth();
    // Availability comes from the series counts and the stacking state. Two unstacked bar series
    // with one line give 1, 0, 1, 1, 1, 0; three stacked bar series alone give 1, 1, 0, 1, 1, 0.
    r.availability[0] = bars >= 2;
    r.availability[1] = areas >= 2 || (bars >= 2 && lines == 0);
    // With no plot, the presence of bars alone decides this entry.
    r.availability[2] = bars > 0 && !(plot && plot->IsStacked());
    r.availability[3] = bars >= 2;
    r.availability[4] = bars >= 2;
    r.availability[5] = lines >= 2;
    return 1;
}

}  // namespace charts::category
