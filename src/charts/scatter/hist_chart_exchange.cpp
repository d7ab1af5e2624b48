// The histogram's variable choice, conversions, take-over, attribute export and import, and its
// exchange records.
#include "charts/scatter/class_support_internal.h"
#include "charts/scatter/hist_chart_internal.h"
#include "charts/scatter/scatter_chart_base_internal.h"
#include "charts/scatter/scatter3d_target_internal.h"
#include "charts/scatter/scatter_family_internal.h"
#include "model/attr_keywords.h"
#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "render/chart_context.h"
#include "render/chart_errors.h"
#include "scene/annotations.h"
#include "scene/axis_attr_access.h"
#include "scene/data_spec_saver.h"
#include "scene/legend.h"
#include "scene/scale_axis.h"
#include "scene/scatter_dialog_requests.h"
#include "scene/scatter_exchange_records.h"
#include "util/font_table.h"

namespace charts::scatter {

using model::AttrChange;

// Changes what the histogram shows or turns it into another chart while keeping its look.
// EditVariables picks the charted row and rebuilds, and ChangeType makes a scatter-family chart or
// switches the normal curve. Both carry the styles through attribute sets: ExportAttributes fills
// a set with a mask of what applies, and ImportAttributes writes one back into the parts and
// draws. A DataSpecSaver guards the data selection, so a cancelled or refused change puts it back.
// The record getters answer 0 when the part they read is missing.
int16_t HistogramChart::EditVariables() {
    scene::DataSpecSaver saver(*this, 1);
    scene::HistVariablesDialogRequest request(GetChartWindow());
    scene::DataItemList rows;
    ListRows(rows);
    const scene::DataItemRec* current = rows.At(0);
    AppendItemCopy(request.chosen, current);
    scene::DataItemList all;
    ListVariables(all);
    // The current variable already stands in the chosen list, so it is left out of the available
    // one. The comparison is by id because the two lists hold separate records.
    for (int32_t i = 0; i < all.Count(); ++i)
        if (!current || all.At(i)->id != current->id) AppendItemCopy(request.available, all.At(i));
    if (scene::RunDialog(request) != 1) return 0;
    const scene::DataItemRec* chosen = request.FirstOfFirstList();
    if (!chosen) return 0;
    // Checked before the selection is touched: a variable that fails is refused with a message,
    // and the chart stays as it was.
    if (CheckCaseValues1(chosen->id) == 1) {
        render::ChartShowErrorMessage(GetSegment(), kErrorAllMissing);
        return 0;
    }
    // The same variable again changes nothing on a drawn chart. After a Build without a Draw
    // built_ is 0, and the choice goes through even for the same variable.
    if (built_ && current && current->id == chosen->id) return 0;
    // From here on the new selection is meant to stay, so the restore is switched off before the
    // row changes.
    saver.SetRestore(0);
    SelectSingleRow(chosen->id);
    SetChanged();
    // Without a plot there are no styles to carry over, so a plain Build is enough. It does not
    // draw, whereas RebuildCarrying does.
    if (!plot_) {
        Build();
        return 1;
    }
    RebuildCarrying(*this, static_cast<int>(AttrChange::HistRespecify));
    return 1;
}

scene::Chart* HistogramChart::ConvertToScatterFamily(int16_t kind) {
    scene::Chart* made = nullptr;
    AttrChange change = AttrChange::HistToScatter;
    if (kind == 2 || kind == 3) {
        // The new chart is made from this one's selection, so that is first narrowed to the single
        // charted row. ChangeType's saver undoes this when no chart results.
        scene::DataItemList rows;
        ListRows(rows);
        if (const scene::DataItemRec* first = rows.At(0)) SelectSingleRow(first->id);
        ClearColumnSelection();
        ClearLayerSelection();
        if (kind == 2) {
            change = AttrChange::HistToScatterMatrix;
            made = NewMatrixChartFor(*this);
            // A matrix needs its variables chosen; any answer but 1 drops the new chart. The 3-D
            // kind asks nothing here.
            if (made && made->EditVariables() != 1) {
                delete made;
                made = nullptr;
            }
        } else {
            change = AttrChange::HistToScatter3d;
            made = MakeScatter3dFor(*this);
        }
    } else if (kind == 0 || kind == 1) {
        made = NewScatterChartFor(*this);
        if (made) {
            // A new chart that already has the wanted kind only needs its variables. Otherwise its
            // own ChangeType switches it: one that starts as kind 0 and is wanted as kind 1 takes
            // the second way. Either failure deletes it.
            const bool ok = made->GetSubfamily() == kind ? made->EditVariables() == 1
                                                         : made->ChangeType(kScatterFamily, kind) != nullptr;
            if (!ok) {
                delete made;
                made = nullptr;
            }
        }
    }
    if (!made) return nullptr;
    CarryAttributes(*this, *made, static_cast<int>(change));
    return made;
}

scene::Chart* HistogramChart::ChangeType(int16_t family, int16_t kind) {
    scene::DataSpecSaver saver(*this);
    scene::Chart* result = nullptr;
    if (family == kScatterFamily) {
        result = ConvertToScatterFamily(kind);
    } else if (family == kHistogramFamily) {
        // The curve switch lives in the plot, so a chart without one is built first. A kind other
        // than 0 or 1 leaves the switch alone and still answers this chart.
        if (!plot_) Build();
        if (plot_ && (kind == 0 || kind == 1)) plot_->SetShowNormalCurve(kind);
        SetSubfamilyFromCurve();
        result = this;
    }
    // Covers both an unknown family and a conversion that was cancelled or failed.
    if (!result) saver.SetRestore(1);
    return result;
}

void HistogramChart::TakeOverAttributes(scene::ChartExchange& source, int16_t flag) {
    TakeOverAttrSets(source, flag, model::AttrTakeOverTarget::Histogram);
}

void HistogramChart::ExportAttributes(model::AttrSet& set) {
    using namespace model;
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    // A chart not drawn since its last Build is prepared before its values are read. This happens
    // in RebuildCarrying, whose second export follows the build directly.
    if (!built_) Prepare();
    set.PutColorTable(c->options->colorTable);
    set.family = GetFamily();
    set.subtype = GetSubfamily();
    ExportCommon(set);
    util::FontTableCopy(&set.fontTable, &c->options->fontTable);
    if (legend_) legend_->Export(set.legend);
    if (plot_) {
        plot_->GetBarStyle(set.barStyle);
        plot_->GetStatisticsStyle(set.statStyle);
        plot_->GetCurveStyle(set.normalCurveStyle);
        plot_->GetBarLabelTextStyle(set.barLabelStyle);
        plot_->GetLabelBoxStyle(set.frameStyle);
        // Comes after the legend's export, so that the statistics style is what stands in the set,
        // whatever the legend put there.
        set.legend.itemStyle = set.statStyle;
        set.barMargin = plot_->GetBarMargin();
        set.weightFlag = plot_->GetWeighting();
    }
    set.barLabelMode = GetBarLabelStyle();
    if (annotations_) annotations_->ExportToAttrSet(set.annotations);
    if (intervalAxis_) AxisBlockFromIntervalAxis(set.axes[0], *intervalAxis_);
    if (frequencyAxis_) {
        scene::ScaleAxisAttrAccess access(*frequencyAxis_);
        AxisBlockFromScaleAxis(set.axes[1], access);
    }

    // The mask marks which of the set's attributes apply to a histogram. The x groups go with
    // axes[0], the interval axis, and the y groups with axes[1], the frequency axis; a new
    // attribute needs its bit here as well as its value above.
    AttrMask& m = set.mask;
    AttrGroupAllBut(m.frameGroup, {attr_frame::CATANNOT});
    // Weighting is left out unless the plot says it can be switched, so a chart without that
    // choice does not pass a value on.
    if (!plot_ || !plot_->IsWeightingSwitchable()) m.frameGroup.Set(attr_frame::WEIGHT, 0);
    AttrGroupAllBut(m.legendGroup, {attr_legend::LEGENDITEM});
    m.histGroup.SetAll(1);
    m.scatterGroup.SetAll(0);
    m.view3dGroup.SetAll(0);
    constexpr int16_t kAxisBit7 = 7, kAxisBit17 = 17;
    AttrGroupOnly(m.xAxisGroup, {attr_axis::SHOWAXISLINE, attr_axis::SHOWLABELS, attr_axis::SHOWMAJORTICK,
                                 attr_axis::SHOWMAJORGRID, attr_axis::LABELMIDPOINT, attr_axis::AXISLINEATTR,
                                 attr_axis::LABELATTR, attr_axis::TITLEATTR, attr_axis::MAJORTICKATTR,
                                 attr_axis::MAJORGRIDATTR, attr_axis::REFATTR, attr_axis::JUST, kAxisBit7, kAxisBit17});
    AttrGroupOnly(m.xAxisTextGroup, {attr_axis_text::TITLECONTENTS, attr_axis_text::LABELORIENT,
                                     attr_axis_text::SCALEFACTOR, attr_axis_text::DECIMALPLACES,
                                     attr_axis_text::THOUSANDSEP});
    AttrGroupAllBut(m.yAxisGroup, {attr_axis::SHOWTITLE, attr_axis::JUST3D});
    AttrGroupAllBut(m.yAxisTextGroup, {attr_axis_text::LABELMODE});
    AttrGroupOnly(m.barGroup, {attr_bar::BARMARGIN});
    m.pieGroup.SetAll(1);
}

void HistogramChart::ImportAttributes(model::AttrSet& set) {
    render::ChartContextRec* c = GetContext();
    if (!c) return;
    ImportColorsFontsCommon(set);
    if (plot_) plot_->SetWeighting(set.weightFlag);
    if (legend_) legend_->Import(set.legend);
    if (plot_) {
        plot_->SetStatisticsStyle(set.statStyle);
        plot_->SetCurveStyle(set.normalCurveStyle);
        plot_->SetBarLabelTextStyle(set.barLabelStyle);
        plot_->SetLabelBoxStyle(set.frameStyle);
        plot_->SetBarMargin(static_cast<int32_t>(set.barMargin));
    }
    SetBarLabelStyle(set.barLabelMode);
    if (plot_) {
        plot_->SetBarStyle(set.barStyle);
        // The curve's on and off switch travels in the callerWord of its style, so the style and
        // the switch must be exported together.
        plot_->SetShowNormalCurve(set.normalCurveStyle.callerWord);
    }
    if (annotations_) {
        // The old records are emptied first, so that the imported annotations replace them and do
        // not add to them.
        if (c->annotations) scene::AnnotationRecordsReset(*c->annotations);
        annotations_->ImportFromAttrSet(set.annotations);
    }
    // The parts are made anew from the records filled above, so the axis blocks go into the new
    // axes and not the ones present on entry. They come after the Draw; RebuildCarrying draws once
    // more when the import is done.
    CreateParts();
    Draw();
    if (intervalAxis_) model::AxisBlockToIntervalAxis(set.axes[0], *intervalAxis_);
    if (frequencyAxis_) {
        scene::ScaleAxisAttrAccess access(*frequencyAxis_);
        model::AxisBlockToScaleAxis(set.axes[1], access);
    }
}

int16_t HistogramChart::GetScaleAxisRecord(scene::ScaleAxisExchangeRec& record, int16_t index) {
    if (index == 0 && intervalAxis_) {
        intervalAxis_->GetRecord(record);
        return 1;
    }
    if (index == 1 && frequencyAxis_) {
        frequencyAxis_->GetRecord(record);
        return 1;
    }
    return 0;
}

int16_t HistogramChart::GetLegendRecord(scene::LegendExchangeRec& record) {
    if (!legend_) return 0;
    legend_->GetRecord(record);
    return 1;
}

int16_t HistogramChart::GetHistogramOptionsRecord(scene::HistogramOptionsExchangeRec& record) {
    if (!plot_) return 0;
    plot_->GetCurveStyle(record.curveStyle);
    plot_->GetStatisticsStyle(record.statisticsStyle);
    // 1 only when there is an interval axis and its labels are not at the midpoints; without the
    // axis it is 0.
    record.labelsAtEnds = intervalAxis_ && intervalAxis_->GetLabelMidpoint() == 0 ? 1 : 0;
    return 1;
}

int16_t HistogramChart::GetAnnotationItemsA(scene::AnnotationAExchangeList& items) {
    if (!annotations_) return 0;
    annotations_->ExportItemsA(items);
    return 1;
}

}  // namespace charts::scatter
