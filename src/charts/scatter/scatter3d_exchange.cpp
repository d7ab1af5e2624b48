// The attribute exchange of the 3-D scatterplot: export with its change mask, import (with the
// isotropic cube), the take-over of another chart's attributes, and the records other charts
// ask for.
#include <algorithm>
#include <cmath>

#include "charts/scatter/scatter3d_chart.h"
#include "model/attr_axis_block.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/axis_scaling.h"
#include "render/chart_context.h"
#include "scene/axis_attr_access.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "util/font_table.h"

namespace charts::scatter {

namespace {

using model::AttrGroup;
using util::BitSet;

// Carries the chart's look out to attribute sets and back in. Export collects colours, fonts, plot
// flags, view, legend, axes and group styles, then builds the mask that says which attributes
// apply; import writes the values back and, if the isotropic flag is set, ends by giving the three
// axes one common scale. Both directions do nothing without a context and skip a plot, axis, cube,
// tripod or legend that does not exist. The record exports at the end serve requests for single
// parts.
constexpr int16_t kAxisBit7 = 7, kAxisBit17 = 17, kAxisTextBit11 = 11;
constexpr double kIsotropicWidening = 0.03;

void SetBits(BitSet& g, std::initializer_list<int16_t> bits, int16_t value) {
    for (int16_t b : bits) g.Set(b, value);
}

// Drops the fraction and clamps before the cast, since casting an out-of-range value to an integer
// is undefined. So -12.9 gives -12, 40000.5 gives 32767, and NaN or infinity gives 0.
int16_t Truncated16(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int16_t>(std::clamp(std::trunc(v), -32768.0, 32767.0));
}

}  // namespace

void Scatter3dChart::TakeOverAttributes(scene::ChartExchange& source, int16_t mode) {
    TakeOverAttrSets(source, mode, model::AttrTakeOverTarget::Scatter3d);
}

void Scatter3dChart::ExportView(model::AttrSet& set) {
    set.spikeType = plot_ ? plot_->GetSpikeType() : 0;
    set.cubeType = static_cast<int16_t>(GetCubeType());
    if (cube_) cube_->GetStyle(set.cubeStyle);
    set.tripodOn = GetAxisUpdateFlag();
    // The rotation travels twice: the sixteen matrix elements, and the angles cut to whole
    // numbers, so 29.8 leaves as 29. Import hands both to Rotate.
    std::copy(matrix_, matrix_ + 16, set.rotationMatrix);
    for (int k = 0; k < 3; ++k) set.rotationView[k] = Truncated16(angles_[k]);
    if (tripod_) tripod_->GetStyle(set.view3dStyle);
}

void Scatter3dChart::ExportAttributes(model::AttrSet& set) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    set.PutColorTable(c->options->colorTable);
    set.family = kFamily;
    set.subtype = kSubfamily;
    ExportCommon(set);
    util::FontTableCopy(&set.fontTable, &c->options->fontTable);
    set.isotropic = static_cast<int16_t>(c->options->isotropicFlag);
    if (plot_) {
        set.weightFlag = plot_->IsWeighted();
        plot_->GetLabelStyle(set.pointNameStyle);
        // callerWord carries the shown flag of the labels. It is set after GetLabelStyle, so that
        // filling the style cannot overwrite it.
        set.pointNameStyle.callerWord = plot_->ArePointLabelsShown();
        set.showSubpop = plot_->AreSubgroupsShown();
    }
    ExportView(set);
    if (legend_) legend_->Export(set.legend);
    for (int k = 0; k < 3; ++k) {
        if (!axes_[k]) continue;
        scene::ScaleAxisAttrAccess access(*axes_[k]);
        model::AxisBlockFromScaleAxis(set.axes[k], access);
    }
    if (plot_) {
        plot_->ExportMarkerStyles(set.subgroupMarkerStyles);
        plot_->ExportLineStyles(set.subgroupLineStyles);
    }
    ExportMask(set);
}

// Each group starts with its bits all on or all off, and the exceptions are then corrected. SetAll
// must therefore come before the single bits of its group.
void Scatter3dChart::ExportMask(model::AttrSet& set) {
    using namespace model;
    AttrMask& m = set.mask;
    const bool control = plot_ && plot_->HasControlVariable();
    const bool names = plot_ && plot_->HasNameVariable();
    BitSet& x = m.AxisGroup(0);
    x.SetAll(1);
    SetBits(x, {attr_axis::SHOWAXISLINE, attr_axis::SHOWTITLE, kAxisBit7, attr_axis::LABELMIDPOINT,
                attr_axis::AXISLINEATTR, attr_axis::REFATTR, kAxisBit17, attr_axis::JUST},
            0);
    BitSet& xt = m.AxisTextGroup(0);
    xt.SetAll(1);
    SetBits(xt, {attr_axis_text::LABELORIENT, kAxisTextBit11}, 0);
    // The first axis serves as the template, so its two groups must be finished before they are
    // copied to the other axes.
    for (int16_t k = 1; k < 3; ++k) {
        m.AxisGroup(k).CopyBits(x);
        m.AxisTextGroup(k).CopyBits(xt);
    }
    // The log or linear marking depends on the individual axis, so it follows the copying; done
    // earlier, it would be spread from the first axis or overwritten on the others.
    for (int16_t k = 0; k < 3; ++k) {
        if (!axes_[k]) continue;
        scene::ScaleAxisAttrAccess access(*axes_[k]);
        AttrMaskMarkLogLinear(m.AxisTextGroup(k), access);
    }
    BitSet& legend = m.Group(AttrGroup::Legend);
    legend.SetAll(1);
    // Without a control variable there are no group entries in the legend, so their two attributes
    // are masked out.
    if (!control) SetBits(legend, {attr_legend::LEGENDITEMATTR, attr_legend::LEGENDITEM}, 0);
    m.Group(AttrGroup::TextLine).SetAll(1);
    BitSet& frame = m.Group(AttrGroup::Frame);
    frame.SetAll(1);
    SetBits(frame, {attr_frame::ANNOT, attr_frame::VERTICALCHART, attr_frame::CATANNOT}, 0);
    BitSet& scatter = m.Group(AttrGroup::Scatter);
    // This group works the other way round: nothing applies until named. Line, marker and
    // isotropic attributes are turned on for any chart, subgroup and point-name ones only with
    // their variable.
    scatter.SetAll(0);
    SetBits(scatter, {attr_scatter::ALINE, attr_scatter::AMARKER, attr_scatter::IsotropicPlot}, 1);
    if (control) scatter.Set(attr_scatter::SHOWSUBPOP, 1);
    if (names) SetBits(scatter, {attr_scatter::POINTNAME, attr_scatter::SHOWPOINTNAMES}, 1);
    m.Group(AttrGroup::View3d).SetAll(1);
    m.Group(AttrGroup::Hist).SetAll(0);
    m.Group(AttrGroup::Bar).SetAll(0);
    // Follows the presence of a control variable, whether or not the subgroups are currently
    // shown.
    set.hasSubgroups = control ? 1 : 0;
}

void Scatter3dChart::ImportView(const model::AttrSet& set) {
    if (plot_) plot_->SetWeighted(set.weightFlag);
    SetCubeType(set.cubeType);
    if (cube_) cube_->SetStyle(set.cubeStyle);
    if (plot_) plot_->SetSpikeType(set.spikeType);
    SetAxisUpdateFlag(set.tripodOn);
    if (tripod_) tripod_->SetStyle(set.view3dStyle);
    // A set that carries no view (an all-zero matrix) leaves the chart's own.
    if (std::any_of(set.rotationMatrix, set.rotationMatrix + 16, [](float v) { return v != 0; }))
        Rotate(set.rotationView, set.rotationMatrix);
}

void Scatter3dChart::ImportAttributes(model::AttrSet& set) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    set.ApplyColorTable(GetSegment(), c->options->colorTable);
    ImportCommon(set);
    ImportFonts(set);
    // The fonts were imported one line up, so the set's own table is released here. A caller must
    // not count on that table after the import.
    util::FontTableFree(&set.fontTable);
    c->options->isotropicFlag = set.isotropic;
    if (plot_) {
        plot_->ShowSubgroups(set.showSubpop);
        plot_->ImportMarkerStyles(set.subgroupMarkerStyles);
        plot_->ImportLineStyles(set.subgroupLineStyles);
    }
    for (int k = 0; k < 3; ++k) {
        if (!axes_[k]) continue;
        scene::ScaleAxisAttrAccess access(*axes_[k]);
        model::AxisBlockToScaleAxis(set.axes[k], access);
    }
    ImportView(set);
    if (legend_) legend_->Import(set.legend);
    if (plot_) {
        plot_->SetLabelStyle(set.pointNameStyle);
        plot_->ShowPointLabels(set.pointNameStyle.callerWord);
    }
    // Must stay after the axis import, which would otherwise overwrite the common scale with the
    // separate scales held in the set.
    if (c->options->isotropicFlag != 0) IsotropicAxes();
}

// Spans the data of all three axes, widens the span by 3 percent at each end and rounds it to a
// nice range. Data of 0 to 10, 5 to 40 and -20 to 30 gives -20 to 40, a margin of 1.8, and so a
// request for -21.8 to 41.8. It does nothing unless all three axes exist.
void Scatter3dChart::IsotropicAxes() {
    if (!axes_[0] || !axes_[1] || !axes_[2]) return;
    double lo = axes_[0]->GetDataMin(), hi = axes_[0]->GetDataMax();
    for (int k = 1; k < 3; ++k) {
        lo = std::min<double>(lo, axes_[k]->GetDataMin());
        hi = std::max<double>(hi, axes_[k]->GetDataMax());
    }
    const double d = (hi - lo) * kIsotropicWidening;
    float smin = 0, smax = 0, step = 0;
    int32_t decimals = 0;
    render::ScaleNiceRange(lo - d, hi + d, &smin, &smax, &step, &decimals);
    for (scene::ScaleAxis* a : axes_) a->SetScaleMin(smin);
    for (scene::ScaleAxis* a : axes_) a->SetScaleMax(smax);
    for (scene::ScaleAxis* a : axes_) a->SetMajorIncrement(step);
    // The minor increment equals the major one, so no finer subdivision is left from the previous
    // scale.
    for (scene::ScaleAxis* a : axes_) a->SetMinorIncrement(step);
}

int16_t Scatter3dChart::ExportAxis(scene::ScaleAxisExchangeRec& record, int16_t index) {
    // The index is tested before it reaches the array. An index outside 0 to 2 or a missing axis
    // answers 0 and leaves the record untouched.
    if (index < 0 || index > 2 || !axes_[index]) return 0;
    axes_[index]->GetRecord(record);
    return 1;
}

int16_t Scatter3dChart::ExportLegend(scene::LegendExchangeRec& record) {
    // A missing legend still answers 1, with the record left as the caller passed it.
    if (legend_) legend_->GetRecord(record);
    return 1;
}

int16_t Scatter3dChart::ExportPlotStyles(scene::PlotStyleExchangeRec& record) {
    // Set before the plot test, so that a chart without a plot still reports its subfamily, with
    // no series styles.
    record.subfamily = kSubfamily;
    if (!plot_) return 1;
    plot_->GetLabelStyle(record.labelStyle);
    record.labelStyle.callerWord = plot_->ArePointLabelsShown();
    record.hasNames = plot_->HasNameVariable() ? 1 : 0;
    for (int32_t n = 0; n < plot_->GroupCount(); ++n) {
        scene::ScatterSeriesStyleRec item;
        plot_->Group(n)->GetLineStyle(item.line);
        plot_->Group(n)->GetMarkerStyle(item.marker);
        // Marks line and marker as shown for each group. As with the labels, this follows the
        // style calls that fill the records.
        item.line.callerWord = 1;
        item.marker.callerWord = 1;
        record.seriesStyles.push_back(item);
    }
    return 1;
}

}  // namespace charts::scatter
