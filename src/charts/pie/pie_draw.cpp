// The draw step of a pie.
#include "charts/pie/pie_draw_internal.h"

#include <initializer_list>

#include "charts/pie/pie_builder_internal.h"
#include "charts/pie/pie_geometry_internal.h"
#include "charts/pie/pie_label_draw_internal.h"
#include "charts/pie/pie_layout_internal.h"
#include "render/chart_context.h"
#include "render/segment_parts.h"
#include "util/hooks.h"

namespace charts::pie {

namespace {

// Redraws a pie from its type block, doing the work that the block's part states call for.
// PieMarkDirtyParts first spreads the to-draw states to the parts that depend on them.
// DrawGeometry then settles the label angles, the centre and radius and the label layout, in that
// order, and draws the wedges at the radius that results. The labels follow, since they need the
// finished geometry. An early end leaves the label states as they were, so labels still marked to
// draw are taken up again by the next call.
constexpr int32_t kDrawn = render::kStateDrawn;
constexpr int32_t kToDraw = render::kStateToDraw;
constexpr double kRadialCut = 0.93;
constexpr double kSplitCut = 0.92;

void Mark(std::initializer_list<int32_t*> states) {
    for (int32_t* s : states) *s = kToDraw;
}

void DeleteLabelSegments(PieTypeBlockRec& b) {
    for (int32_t* key : {&b.label_a_key, &b.label_b_key, &b.label_c_key, &b.leader_key, &b.label_box_key,
                         &b.label_frame_key})
        render::SegDeleteByKey(key);
}

// The layout's shrink applies first, then a further cut for some layouts. With radius 1000 and
// label_shrink 0.2 the result is 800 when no labels are shown (status -1), 744 for the layouts
// from kLayoutInside to kLayoutFit and 736 for kLayoutSplit.
double DrawingRadius(const PieTypeBlockRec& b, int32_t status) {
    double r = b.radius * (1 - b.label_shrink);
    if (status == -1) return r;
    if (b.label_layout >= kLayoutInside && b.label_layout <= kLayoutFit) return r * kRadialCut;
    if (b.label_layout == kLayoutSplit) return r * kSplitCut;
    return r;
}

// The geometry: angles, centre and radius, label layout, arc ends and wedges. False when the
// draw ends here.
bool DrawGeometry(PieTypeBlockRec& b, const render::PlotLayoutRec& l, render::ChartHeaderRec& h,
                  const render::ChartOptionsRec& o, bool* sameAngles) {
    int32_t collisions = 0;
    PieComputeLabelAngles(b, h, &collisions);
    if (h.errorCode != 0) return false;
    int32_t status = 0;
    PieComputeCentreRadius(b, l, &status);
    // Ends before geometry_state is set to drawn, so the next draw comes through here again.
    if (status == kPieReportBadLayout) {
        util::ChartReportError(kPieReportBadLayout, 0, 2);
        return false;
    }
    const int32_t n = b.draw_list.draw_count;
    if (status == 0 && n < kPieLabelSliceLimit) PieLayoutLabels(b, l, o, &status);
    // Widening for the exploded slices can raise label_shrink and so change the pie's size, which
    // is why the columns are laid out once more, with a status of their own.
    if (status == 0 && PieHasExplodedSlice(b) && b.label_layout == kLayoutColumns) {
        PieFitExplodedWidth(b, l);
        int32_t second = 0;
        PieLayoutColumns(b, l, o, &second);
        // Status 1 belongs to the column layout; only a real failure ends the draw.
        if (second != 0 && second != 1) h.errorCode = second;
    }
    if (h.errorCode != 0) return false;
    const double r = DrawingRadius(b, status);
    *sameAngles = collisions > 0 && status != -1;
    // Status -1 only says that no label group is shown. It has served the radius and the collision
    // test by now and must not reach the report below.
    if (status == -1) status = 0;
    PieComputeArcEnds(b, r, &h.errorCode);
    if (h.errorCode != 0) return false;
    PieDeleteSliceSegments(b);
    PieDrawWedges(b, r);
    b.slices_state = kDrawn;
    b.geometry_state = kDrawn;
    // A layout failure is reported after the wedges are drawn: the pie stands, but the false
    // result keeps PieDraw from drawing its labels.
    if (status != 0) {
        util::ChartReportError(status, 0, 2);
        return false;
    }
    return true;
}

}  // namespace

// The order of the tests matters, as a mark set by one is read by those after it: a changed start
// marks the geometry, that marks the labels, names and data, and these mark the leaders and the
// label box. PieDraw itself then tests just geometry_state and labels_state.
void PieMarkDirtyParts(PieTypeBlockRec& b) {
    if (b.draw_list.draw_list_state == kToDraw || b.start_state == kToDraw || b.pie_state == kToDraw ||
        b.label_a_state == kToDraw || b.label_b_state == kToDraw || b.label_c_state == kToDraw ||
        b.label_kind_state == kToDraw)
        b.geometry_state = kToDraw;
    if (b.geometry_state == kToDraw || b.layout_state == kToDraw) Mark({&b.labels_state, &b.names_state, &b.data_state});
    if (b.labels_state == kToDraw)
        Mark({&b.names_state, &b.data_state, &b.leader_state, &b.label_box_state, &b.geometry_state});
    if (b.names_state == kToDraw)
        Mark({&b.labels_state, &b.data_state, &b.leader_state, &b.label_box_state, &b.geometry_state});
    if (b.data_state == kToDraw)
        Mark({&b.labels_state, &b.names_state, &b.leader_state, &b.label_box_state, &b.geometry_state});
    if (b.slices_state == kToDraw) b.geometry_state = kToDraw;
    if (b.label_box_state == kToDraw || b.label_frame_state == kToDraw) Mark({&b.labels_state, &b.geometry_state});
}

void PieDraw(PieTypeBlockRec& b, const render::PlotLayoutRec& l, render::ChartHeaderRec& h,
             const render::TextBlockRec& /*textBlock*/, const render::ChartOptionsRec& o) {
    PieMarkDirtyParts(b);
    b.label_a_min_size = b.label_a_style.textSize;
    b.label_c_min_size = b.label_c_style.textSize;
    const int32_t n = b.draw_list.draw_count;
    if (n <= 0 || !b.slice_shares || !b.draw_list.draw_order || !b.draw_list.visible_slices) {
        util::ChartReportError(kPieReportNothingToDraw, 0, 2);
        PieSetWarning(kPieWarningNothingToDraw);
        return;
    }
    bool sameAngles = false;
    if (b.geometry_state == kToDraw && !DrawGeometry(b, l, h, o, &sameAngles)) return;
    if (b.labels_state == kToDraw) {
        if (PieShownGroupsCode(b) != 0 && n < kPieLabelSliceLimit) {
            PieDrawLabelGroups(b, l, o);
        } else {
            // Labels from an earlier draw would otherwise stay beside the new wedges.
            DeleteLabelSegments(b);
        }
        // Set even when no label was drawn: one of these left to draw would make PieMarkDirtyParts
        // ask for the whole geometry again at the next call.
        for (int32_t* s : {&b.labels_state, &b.names_state, &b.data_state, &b.label_box_state, &b.label_frame_state,
                           &b.label_kind_state})
            *s = kDrawn;
    }
    if (n >= kPieLabelSliceLimit) PieSetWarning(kPieWarningTooManySlices);
    b.pie_state = b.start_state = b.format_state = kDrawn;
    // Comes last because equal angles do not stop the drawing.
    if (sameAngles) util::ChartReportError(kPieReportSameAngle, 0, 2);
}

}  // namespace charts::pie
