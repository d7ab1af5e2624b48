// The prepare pass of the category charts.
#include "charts/category/prepare_pass_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "charts/category/boxplot_setup_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/category_setup_internal.h"
#include "charts/category/data_ranges_internal.h"
#include "charts/category/population_table.h"
#include "charts/category/type_block_defaults_internal.h"
#include "model/current_matrix.h"
#include "render/axis_scaling.h"
#include "render/style_cycles.h"
#include "util/hooks.h"

namespace charts::category {

using render::kStateDrawn;
using render::kStateRecompute;
using render::kStateToDraw;
using render::StyleItemRec;

namespace {

// The table holds 16 entries because AssignProjectionLineStyles takes the place within a group
// modulo 16. Colour 1 comes only at the end, so small groups never reach it.
constexpr int32_t kProjectionColours[16] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 1};
constexpr int32_t kProjectionPatterns[4] = {0, 1, 2, 3};
// The two values of scaleRangeMode that PercentScale works with: it leaves a 0 to 100 range alone
// under the first, and writes the second whenever it forces the range or the scale type itself.
constexpr int32_t kRangeModeUser = 1;
constexpr int32_t kRangeModePercent = 2;

// The paired lines, range bars and I-beams: their range comes from the layers.
bool RangeFromLayers(render::ChartType kind) {
    const render::RangeLayout r = render::TraitsOf(kind).ranges;
    return r == render::RangeLayout::Band || r == render::RangeLayout::Bars || r == render::RangeLayout::IBeams;
}

// The range bars, boxplot and I-beams: more than one cell sets their bars side by side.
bool GroupsSideBySide(render::ChartType kind) {
    const render::RangeLayout r = render::TraitsOf(kind).ranges;
    return r == render::RangeLayout::Bars || r == render::RangeLayout::Boxes || r == render::RangeLayout::IBeams;
}

bool IBeams(render::ChartType kind) { return render::TraitsOf(kind).ranges == render::RangeLayout::IBeams; }

// An element that is already hidden keeps its state, so only a real change from shown to hidden
// asks for a redraw.
void SwitchOff(int32_t& shown, int32_t& state) {
    if (shown == 0) return;
    shown = 0;
    state = kStateToDraw;
}

// Parts of the second axis off when no population is drawn against it; labels and ticks on when
// it is needed and shows nothing.
void SecondAxisParts(render::HorizAxisRec& a, bool twoAxis) {
    // Without a population on the second axis each part goes off separately, and the title goes by
    // setting its length to 0 while its text stays in place. Reference flags 0 and -1 are left as
    // they are.
    if (!twoAxis) {
        if (a.ttllen > 0) {
            a.ttllen = 0;
            a.ttlstate = kStateToDraw;
        }
        SwitchOff(a.qaxline, a.axlstate);
        SwitchOff(a.qlabels, a.labstate);
        SwitchOff(a.qgrid, a.gridstate);
        SwitchOff(a.qticks, a.tickstate);
        SwitchOff(a.qmingrid, a.mingridstate);
        SwitchOff(a.qminticks, a.mintickstate);
        if (a.refflag != 0 && a.refflag != -1) {
            a.refflag = 0;
            a.refstate = kStateToDraw;
        }
        return;
    }
    // One visible part among labels, ticks and title is enough to leave the axis as it stands.
    // Only when all three are missing are labels and ticks turned on.
    if (a.qlabels != 0 || a.qticks != 0 || a.ttllen > 0) return;
    a.qlabels = 1;
    a.labstate = kStateToDraw;
    a.qticks = 1;
    a.tickstate = kStateToDraw;
    // The title was hidden by its length alone, so counting the kept text again brings it back;
    // with a null text the length stays 0.
    if (a.ttltext) a.ttllen = static_cast<int32_t>(std::strlen(a.ttltext));
    a.ttlstate = kStateToDraw;
}

bool AnyOnSecondAxis(const CategoryTypeBlockRec& block) {
    // Only populations in use count here. A spare allocated record with scale number 2 does not
    // keep the second axis alive.
    int32_t n = PopInUse(block);
    for (int32_t i = 0; i < n; ++i)
        if (block.popTable[i].sclnum == 2) return true;
    return false;
}

// The data range of kind K by axis code 16 (with the stacks where K stacks); false with the
// error cell 10 when it is not available.
bool DataRange(render::ChartType kind, CategoryTypeBlockRec& block, render::ScaleAxisRec& scale, int32_t* errorCell,
               int32_t* warningCell, bool byKind, double* lo, double* hi) {
    // With byKind false, as PercentScale calls it, range kinds and boxplots also take their range
    // by axis code instead of from their layers or boxes.
    if (byKind && RangeFromLayers(kind)) {
        PopLayerDataRange(kAxisCodeFirst, scale, lo, hi);
    } else if (byKind && kind == render::ChartType::Boxplot) {
        if (PopBoxDataRange(kAxisCodeFirst, block, lo, hi) != 0) {
            *errorCell = kErrorNoData;
            return false;
        }
    } else if (PopDataRangeByAxis(kAxisCodeFirst, lo, hi) != 0) {
        *errorCell = kErrorNoData;
        return false;
    }
    // A nonzero result is itself the error code to report, so it goes into the error cell
    // unchanged.
    if (const int32_t unusable = PopCheckDataRange(*lo, *hi)) {
        *errorCell = unusable;
        return false;
    }
    // The data limits are stored before the stacks and the padding are applied to lo and hi, so
    // they describe the plain data and not the widened range that the scale is built from.
    scale.datamin = static_cast<float>(*lo);
    scale.datamax = static_cast<float>(*hi);
    if (render::TraitsOf(kind).stacking && PopDataRangeStacked(kind, errorCell, warningCell,
                                                  block.barMode == kBarModeStacked, lo, hi) != 0)
        return false;
    scale.labvalstate = kStateRecompute;
    render::ScalePadRange(kind, lo, hi);
    return true;
}

void NiceScale(double lo, double hi, render::ScaleAxisRec& scale) {
    render::ScaleNiceRange(lo, hi, &scale.smin, &scale.smax, &scale.sinc, &scale.labfmt1);
    scale.sminor = scale.sinc;
}

void SpacingDefaults(render::ChartType k0, CategoryTypeBlockRec& block) {
    if (IBeams(k0))
        TypeBlockIBeamSpacingDefaults(block);
    else
        TypeBlockBarSpacingDefaults(block);
}

// Step of a plot marked for recompute: bar mode, kind, range, nice scale, display types of the
// bars, spacings. False when it set an error.
bool RecomputeScale(render::ChartType k0, CategoryTypeBlockRec& block, render::ScaleAxisRec& scale,
                    render::ChartHeaderRec& header, int32_t* errorCell, int32_t* warningCell) {
    // The bar mode follows from the matching data rows first; the override for range kinds with
    // more than one cell must come after it, or it would be overwritten.
    TypeBlockSetBarMode(block, model::DataCountMatchingRows(kCodeBar));
    if (GroupsSideBySide(k0) && model::DmCellCount() > 1) block.barMode = kBarModeSideBySide;
    // This is a reference into the header, so the swap between Bars and StackedBars outlives this
    // step, while k0 keeps the kind the pass was called with. The swap precedes DataRange because
    // the kind decides whether stacks count in the range.
    render::ChartType& kind = header.chartType;
    if (block.barMode == kBarModeStacked && kind == render::ChartType::Bars) kind = render::ChartType::StackedBars;
    if (block.barMode != kBarModeStacked && kind == render::ChartType::StackedBars) kind = render::ChartType::Bars;
    double lo, hi;
    if (!DataRange(kind, block, scale, errorCell, warningCell, true, &lo, &hi)) return false;
    // A trial scale shows whether the boxes would end too close to the frame, meaning within 5
    // percent of one increment. With lo 0.2, hi 97 and a trial scale of 0 to 100 by 10, the margin
    // is 0.5: lo lies 0.2 from the end and becomes -0.3, while hi lies 3 away and stays. NiceScale
    // then works from the widened range.
    if (k0 == render::ChartType::Boxplot) {
        float a, b, d;
        int32_t decimals;
        render::ScaleNiceRange(lo, hi, &a, &b, &d, &decimals);
        double margin = 0.05 * d;
        if (std::fabs(lo - a) < margin) lo = std::min(lo - margin, static_cast<double>(a));
        if (std::fabs(b - hi) < margin) hi = std::max(hi + margin, static_cast<double>(b));
    }
    NiceScale(lo, hi, scale);
    if (scale.scaletype == 2) scale.typestate = kStateRecompute;
    // Every allocated record is switched, not just those in use, so that the display types agree
    // with the bar mode before PercentScale looks for stacked populations.
    int32_t n = PopAllocated(block);
    for (int32_t i = 0; i < n; ++i) {
        int32_t& dtype = block.popTable[i].dtype;
        if (block.barMode == kBarModeStacked && dtype == kDtypeBars) dtype = kDtypeStacked;
        if (block.barMode != kBarModeStacked && dtype == kDtypeStacked) dtype = kDtypeBars;
    }
    SpacingDefaults(k0, block);
    return true;
}

// A style group marked for recompute goes to draw; unless kept, `assign` gives it defaults.
template <class Fn>
void StyleGroup(int32_t& state, int32_t kept, Fn&& assign) {
    // Styles marked as kept still go to draw; the flag only stops the defaults from replacing
    // them. A group in any other state is not touched at all.
    if (state != kStateRecompute) return;
    state = kStateToDraw;
    if (kept != 1) assign();
}

void StyleGroups(render::ChartType k0, int32_t optionsLong, CategoryTypeBlockRec& block, const int32_t* errorCell) {
    // The series count may exceed the table, so the smaller number limits every assignment below.
    int32_t n = std::min(block.seriesCount, PopAllocated(block));
    render::PopulationRec* first = n > 0 ? &block.popTable[0] : nullptr;
    // The style items of one field are treated as one array running over the records, so the
    // pointer held by record 0 stands for all n items. An empty table yields null.
    auto items = [first](StyleItemRec* render::PopulationRec::*field) { return first ? first->*field : nullptr; };
    StyleGroup(block.bodyState1, block.barStylesKept, [&] { render::AssignFillStyles(n, items(&render::PopulationRec::bratpt)); });
    if (*errorCell != 0) return;
    StyleGroup(block.bodyState5, block.sideStylesKept, [&] {
        render::AssignFillStyles(n, items(&render::PopulationRec::brsapt));
        if (k0 == render::ChartType::Boxplot && n > 0) PopSetMedianStyles(n, items(&render::PopulationRec::brsapt));
    });
    if (*errorCell != 0) return;
    // For Type24 the fill styles just assigned are followed by line styles of weight 1 on the same
    // items, so the order of the two calls matters.
    StyleGroup(block.bodyState6, block.topStylesKept, [&] {
        render::AssignFillStyles(n, items(&render::PopulationRec::brtapt));
        if (k0 == render::ChartType::Type24) AssignThinLineStyles(optionsLong, n, items(&render::PopulationRec::brtapt));
    });
    if (*errorCell != 0) return;
    StyleGroup(block.barEffectState, 0, [&] {
        if (optionsLong == 1) block.bodyStyle2.fillColor = 1;
    });
    for (int32_t* s : {&block.outliersState, &block.extremesState})
        if (*s == kStateRecompute) *s = kStateToDraw;
    // With a valid projection the line items get styles made for it, and the plnatpt items get the
    // ordinary line styles. Projection later copies the line item over the plnatpt item of each
    // line it converts, so this group has to run first.
    StyleGroup(block.plotPartState4, block.lineStylesKept, [&] {
        if (PopProjectionValid(block))
            AssignProjectionLineStyles(optionsLong, n, items(&render::PopulationRec::lnatpt));
        else
            render::AssignLineStyles(n, items(&render::PopulationRec::lnatpt));
        render::AssignLineStyles(n, items(&render::PopulationRec::plnatpt));
    });
    if (*errorCell != 0) return;
    if (block.plotPartState6 == kStateRecompute) block.plotPartState6 = kStateToDraw;
    StyleGroup(block.plotPartState5, block.markerStylesKept, [&] {
        AssignMarkerStyles(optionsLong, n, items(&render::PopulationRec::lnmapt), k0 != render::ChartType::Boxplot);
    });
    if (*errorCell != 0) return;
    StyleGroup(block.plotPartState3, block.markerChoiceKept, [&] {
        if (k0 == render::ChartType::Boxplot)
            PopSetBoxplotDefaults(block, optionsLong, n);
        else if (k0 == render::ChartType::Type24)
            PopSetIBeamDefaults(block, optionsLong, n);
        else
            PopSetDefaultMarkers(block, optionsLong, n);
    });
}

bool StackedOrAreaShown(const CategoryTypeBlockRec& block) {
    int32_t n = PopInUse(block);
    for (int32_t i = 0; i < n; ++i) {
        // The walk goes by display order, and a cell that names no record gives -1 and is skipped
        // rather than used as an index.
        int32_t p = PopOrderAt(block, i);
        if (p < 0) continue;
        int32_t dtype = block.popTable[p].dtype;
        if (dtype == kDtypeStacked || dtype == kDtypeArea) return true;
    }
    return false;
}

// Applies or removes the percent scale. False when it set an error.
bool PercentScale(render::ChartType k0, CategoryTypeBlockRec& block, render::ScaleAxisRec& scale,
                  render::ChartHeaderRec& header, int32_t* errorCell, int32_t* warningCell) {
    // Percent scaling needs a stacked or area population; without one both flags are cleared, and
    // the code goes on to the branch that takes the percent scale off.
    if (!StackedOrAreaShown(block)) block.scaleToPercent = block.percentFlag2 = 0;
    if (block.scaleToPercent != 0) {
        if (!(block.scaleRangeMode == kRangeModeUser && scale.smin == 0 && scale.smax == 100)) {
            // The four scale values are copied before they are overwritten with 0 to 100 by 10,
            // since the branch for percent off reads them back from these cells.
            block.scaleCopy[0] = scale.smin;
            block.scaleCopy[1] = scale.smax;
            block.scaleCopy[2] = scale.sinc;
            block.scaleCopy[3] = scale.sminor;
            scale.smin = 0;
            scale.smax = 100;
            scale.sinc = scale.sminor = 10;
            block.scaleRangeMode = kRangeModePercent;
            scale.rangestate = kStateRecompute;
        }
        if (scale.scaletype != 1) {
            scale.scaletype = 1;
            block.scaleRangeMode = kRangeModePercent;
            scale.typestate = kStateRecompute;
        }
        return true;
    }
    render::ChartType kind = header.chartType;
    // The copied scale is used only while the header still has the kind the pass was called with.
    // If RecomputeScale swapped Bars and StackedBars, the copy belongs to the other kind, so the
    // range is worked out again from the data.
    if (kind == k0) {
        scale.smin = block.scaleCopy[0];
        scale.smax = block.scaleCopy[1];
        scale.sinc = block.scaleCopy[2];
        scale.sminor = block.scaleCopy[3];
        scale.rangestate = kStateRecompute;
        return true;
    }
    double lo, hi;
    if (!DataRange(kind, block, scale, errorCell, warningCell, false, &lo, &hi)) return false;
    NiceScale(lo, hi, scale);
    scale.rangestate = kStateRecompute;
    SpacingDefaults(k0, block);
    return true;
}

void Projection(CategoryTypeBlockRec& block) {
    // Validity is asked once, before the loop, because the check resets and walks the matrix's
    // category cursor.
    bool valid = PopProjectionValid(block);
    int32_t n = PopAllocated(block);
    for (int32_t i = 0; i < n; ++i) {
        render::PopulationRec& r = block.popTable[i];
        if (!valid) {
            if (r.dtype == kDtypeProjected) r.dtype = kDtypeLine;
            continue;
        }
        // Records already projected are passed over, so running this again does not copy the
        // styles or change the weights a second time.
        if (r.dtype != kDtypeLine) continue;
        // The copies are made through the pointers, so the two style items stay separate. The
        // weights are then forced apart: a line of weight 1 becomes 2 beside a plnatpt weight of
        // 1, and a line of weight 3 stays 3 while the plnatpt weight drops to 1.
        r.dtype = kDtypeProjected;
        *r.plnatpt = *r.lnatpt;
        *r.pmkatpt = *r.lnmapt;
        r.pmrktyp = r.mrktyp;
        r.pmrksize = r.mrksize;
        if (r.lnatpt->weight == 1)
            r.lnatpt->weight = 2;
        else
            r.plnatpt->weight = 1;
    }
}

// Only states at recompute change; one that is already drawn stays drawn. This has to come last,
// because the earlier steps recognise their work by the recompute state.
void RecomputeStatesToDraw(CategoryTypeBlockRec& b) {
    for (int32_t* s :
         {&b.blockState, &b.originState, &b.spacingState, &b.bodyState1, &b.bodyState2, &b.bodyState3, &b.bodyState4,
          &b.bodyState5, &b.bodyState6, &b.percentState, &b.percentState2, &b.barEffectFollowState, &b.barDepthState,
          &b.barEffectState, &b.plotPartState1, &b.plotPartState2, &b.plotPartState3, &b.plotPartState4,
          &b.plotPartState5, &b.plotPartState6, &b.plotPartState7, &b.dropLineState, &b.outliersState,
          &b.extremesState, &b.bodyState, &b.dropLineDrawnState})
        if (*s == kStateRecompute) *s = kStateToDraw;
}

}  // namespace

int32_t PopProjectionValid(const CategoryTypeBlockRec& block) {
    if (block.projectionOn == 0) return 0;
    int32_t categories = model::DmCategoryCount();
    // The cursor belongs to the current matrix, so a caller in the middle of its own category walk
    // loses its place here.
    model::DmResetCategoryCursor();
    int32_t last = -1;
    bool found = false;
    for (int32_t i = 0; i < categories; ++i) {
        int32_t c = model::DmNextCategory();
        if (c == -1) break;
        last = c;
        if (c == block.projectionStart) found = true;
    }
    // A start of -1 means the last category in cursor order, which need not be the highest index.
    // If the cursor gives 0, 2, 1, the start is 1 and the case count must be at least 2.
    int32_t start = block.projectionStart == -1 ? last : block.projectionStart;
    if (block.projectionStart == -1) found = last != -1;
    return found && start < model::DmCaseCountB() ? 1 : 0;
}

void PopLinkPrepareStates(int32_t optionsState, CategoryTypeBlockRec& b, int32_t* rangeState,
                          int32_t* scaleTypeState) {
    // This precedes the options step, which may raise plotPartState3 from draw to recompute; in
    // the reverse order the recompute would be lost.
    if (b.dropLineDrawnState != kStateDrawn) b.plotPartState3 = b.plotPartState2 = kStateToDraw;
    if (optionsState == kStateRecompute) {
        for (int32_t* s : {&b.plotPartState4, &b.plotPartState6, &b.plotPartState5, &b.plotPartState3, &b.bodyState1,
                           &b.bodyState5, &b.bodyState6, &b.barEffectState, &b.outliersState, &b.extremesState})
            *s = kStateRecompute;
    }
    // The two percent states pull each other along: whichever is at recompute, both end there
    // together with the range and scale type. The origin test comes after them because a changed
    // scale may no longer contain the origin value.
    if (b.percentState2 == kStateRecompute) *scaleTypeState = *rangeState = b.percentState = kStateRecompute;
    if (b.percentState == kStateRecompute) *scaleTypeState = *rangeState = b.percentState2 = kStateRecompute;
    if (*scaleTypeState == kStateRecompute || *rangeState == kStateRecompute) b.originState = kStateRecompute;
}

void PopCheckOriginLine(double value, double lo, double hi, int32_t* shown, int32_t* state) {
    // Both ends count as inside: a value of 0 stays shown on a scale from 0 to 50 and is hidden on
    // one from 5 to 50. A value that is not a number fails the test and is hidden.
    if (value >= lo && value <= hi) return;
    *shown = 0;
    *state = kStateToDraw;
}

void PopCheckLabelColumn(render::ChartType chartKind, int32_t orientation, CategoryTypeBlockRec& block) {
    bool columnKind = chartKind == render::ChartType::Boxplot || chartKind == render::ChartType::Type24;
    if (columnKind && orientation == 0) return;
    // The message is reported only when the flag was on, and the flag is cleared first, so later
    // passes stay silent until it is set again.
    if (block.labelColumnFlag == 0) return;
    block.labelColumnFlag = 0;
    block.bodyState4 = kStateToDraw;
    block.barEffectFollowState = kStateDrawn;
    // The first code is for a kind that could have the column but has the wrong orientation, the
    // second for all other kinds.
    util::ChartReportError(columnKind ? 9081 : 9079, 0, 2);
}

void AssignProjectionLineStyles(int32_t t, int32_t n, StyleItemRec* items) {
    if (!items) return;
    for (int32_t i = 0; i < n; ++i) {
        StyleItemRec& item = items[i];
        item.fillPattern = 0;
        item.fillColor = 0;
        item.weight = 1;
        if (t <= 2) {
            item.color = 1;
            item.linePattern = kProjectionPatterns[i % 4];
            continue;
        }
        // With t 6 and n 10, groups hold 4 items: item 5 is in group 1 at place 1, so it gets
        // colour 3 and pattern 1. When n is below t - 2, all items fall into group 0 and share
        // pattern 0. The division is sound because t is above 2 and the loop runs only for n of at
        // least 1.
        int32_t m = t - 2;
        int32_t perGroup = n > m ? m : n;
        int32_t group = i / perGroup;
        item.color = kProjectionColours[(i % perGroup) % 16];
        item.linePattern = kProjectionPatterns[group % 4];
    }
}

void AssignThinLineStyles(int32_t, int32_t count, StyleItemRec* items) {
    if (!items || count <= 0) return;
    // The weights are set after the line styles, so 1 holds whatever weight those assigned.
    render::AssignLineStyles(count, items);
    for (int32_t i = 0; i < count; ++i) items[i].weight = 1;
}

// The order of steps matters: the states are linked before any step tests them, the scale is
// settled before the origin value is compared with it, and line styles exist before the projection
// copies them. An early return on error skips the final step, so work not yet reached keeps its
// recompute state.
void PopPrepare(render::ChartType chartKind, int32_t orientation, int32_t optionsLong, int32_t optionsState, const char*,
                int32_t, int32_t, CategoryTypeBlockRec& block, render::ScaleAxisRec& scale,
                render::HorizAxisRec& second, render::ChartHeaderRec& header, int32_t* errorCell,
                int32_t* warningCell) {
    const render::ChartType k0 = chartKind;
    int32_t n = PopAllocated(block);
    // With a nonzero orientation everything is drawn against the first axis. Moving the
    // populations before the second axis is examined makes its parts go off in the same pass.
    if (orientation != 0)
        for (int32_t i = 0; i < n; ++i)
            if (block.popTable[i].sclnum == 2) block.popTable[i].sclnum = 1;
    SecondAxisParts(second, AnyOnSecondAxis(block));
    PopLinkPrepareStates(optionsState, block, &scale.rangestate, &scale.typestate);
    if (block.blockState == kStateRecompute &&
        !RecomputeScale(k0, block, scale, header, errorCell, warningCell))
        return;
    StyleGroups(k0, optionsLong, block, errorCell);
    if (*errorCell != 0) return;
    if (block.percentState == kStateRecompute && !PercentScale(k0, block, scale, header, errorCell, warningCell))
        return;
    if (block.originState == kStateRecompute)
        PopCheckOriginLine(block.originValue, scale.smin, scale.smax, &block.originShown, &block.originState);
    // The header's kind is used here instead of k0, so a swap made by RecomputeScale is already
    // taken into account.
    if (block.bodyState4 == kStateRecompute) PopCheckLabelColumn(header.chartType, orientation, block);
    if (block.plotPartState7 == kStateRecompute) Projection(block);
    RecomputeStatesToDraw(block);
}

}  // namespace charts::category
