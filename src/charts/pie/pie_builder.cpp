// The pie builder's entry, pass driver, compute and recompute passes.
#include "charts/pie/pie_builder_internal.h"

#include <initializer_list>

#include "charts/pie/pie_draw_internal.h"
#include "charts/pie/pie_label_texts_internal.h"
#include "charts/pie/pie_slices_internal.h"
#include "model/matrix_handles.h"
#include "render/component_passes.h"
#include "render/data_pass.h"
#include "render/plot_assembly.h"
#include "render/plot_layout.h"
#include "util/hooks.h"

namespace charts::pie {

namespace {

// What the chart header held before a build, and the warning the build hands back to it.
struct PieStatusRec {
    int32_t errorCode;
    int32_t warningCode;
};
// Shared by the whole build together with the block buffer below, so a second build must not start
// while one is running.
PieStatusRec g_status{};
// Separates a warning raised while the pie is drawn from one the header already held; RunDraw
// clears it before each draw.
bool g_warnedInDraw = false;

// The block the builder works on while it runs.
render::ChartTypeBlockRec g_blockBuffer{};

constexpr int32_t kLongBytes = 4;
constexpr int32_t kFootnoteSize = 9;

void SetComputeStates(PieTypeBlockRec& b) {
    for (int32_t* s : {&b.start_state, &b.layout_state, &b.slices_state, &b.labels_state, &b.label_a_state,
                       &b.names_state, &b.label_b_state, &b.data_state, &b.label_c_state, &b.label_kind_state,
                       &b.leader_state, &b.leader_element_state, &b.label_box_state, &b.geometry_state,
                       &b.format_state, &b.group_state, &b.label_frame_state, &b.grouping.grouping_state,
                       &b.draw_list.draw_list_state})
        *s = render::kStateToDraw;
    b.pie_state = render::kStateRecompute;
}

// Steps 7 to 9 of the compute pass: the exploded flags and the slice keys.
void AllocSliceArrays(PieTypeBlockRec& b, int32_t* error) {
    const int32_t entries = b.slice_count + 1;
    // Flags are reallocated whenever the size differs, while the keys further down are kept if
    // they are large enough. Five slices need 6 entries in both.
    if (b.explode_count != entries || !b.explode_flags) {
        PieFreeCell(b.explode_flags);
        // The count drops to 0 before the allocation, so a failure leaves a null array with a
        // matching count and the next compute tries again.
        b.explode_count = 0;
        b.explode_flags = PieAllocArray<int32_t>(entries, kLongBytes);
        if (!b.explode_flags) {
            *error = kPieErrorNoMemory;
            return;
        }
        b.explode_count = entries;
    }
    // Runs for a reused array too, so no exploded slice survives a compute pass.
    for (int32_t i = 0; i < entries; ++i) b.explode_flags[i] = 0;
    b.explode_offset = 0.15;
    // The keys are stored by slice index, so the array always has an entry for every slice.
    PieDeleteSliceSegments(b);
    if (!b.slice_keys || b.slice_key_capacity < entries) {
        PieFreeCell(b.slice_keys);
        b.slice_key_capacity = 0;
        b.slice_keys = PieAllocArray<int32_t>(entries, kLongBytes);
        if (!b.slice_keys) {
            *error = kPieErrorNoMemory;
            return;
        }
        b.slice_key_capacity = entries;
    }
    // Taken from the draw list, so the grouping must be stored before this step runs.
    b.slice_key_count = b.draw_list.draw_count;
}

void RunCompute(ChartContextRec& c) {
    ChartHeaderRec& h = *c.header;
    render::PassCompute(c);
    if (h.errorCode != 0) return;
    if (c.options) c.options->innerFrameShown = 0;
    if (render::TextBlockRec* t = c.textBlock) {
        for (render::TextLineRec& line : t->line) line.style.justification = 1;
        t->line[3].style.textSize = t->line[4].style.textSize = kFootnoteSize;
    }
    PieCompute(c.typeBlock->pie, h, *c.options);
    if (h.errorCode != 0) return;
    render::ChartDataPass(c);
}

void RunDraw(ChartContextRec& c) {
    ChartHeaderRec& h = *c.header;
    PieTypeBlockRec& b = c.typeBlock->pie;
    // With mixed signs the slices are skipped, but layout and assembly still run, so the rest of
    // the chart appears.
    const bool drawable = b.mixed_signs != 1;
    render::LayoutChart(2000, 2000, 750, 2200, 2000, 2000, c, 1);
    g_warnedInDraw = false;
    if (drawable) {
        PieDraw(b, *c.layout, h, *c.textBlock, *c.options);
        if (h.errorCode == 0) render::PassDraw(c);
        if (h.errorCode != 0) return;
    }
    // A warning of the pie itself says more than the layout's.
    if (c.layout->layoutStatus != 0 && !g_warnedInDraw) g_status.warningCode = c.layout->layoutStatus;
    render::SegAssemblePlot(c);
    if (!drawable) {
        util::ChartReportError(kPieReportMixedSigns, 0, 2);
        // Set last, so it replaces a layout warning stored above.
        g_status.warningCode = kPieWarningMixedSigns;
    }
}

}  // namespace

void PieSetWarning(int32_t code) {
    // The code reaches the header only when PieBuild ends. A call made between builds is lost,
    // because the next build overwrites the status record.
    g_status.warningCode = code;
    g_warnedInDraw = true;
}

void PieBuild(ChartContextRec& context) {
    if (!context.header || !context.typeBlock) return;
    model::DmSetCurrentMatrixHandle(context.dataMatrix);
    render::ChartContextLoad(context);
    ChartContextRec& work = render::CurrentChartContext();
    g_status = {context.header->errorCode, context.header->noticeCode};
    work.typeBlock = &g_blockBuffer;
    // The passes may free and replace arrays the block points to. That is why the block is copied
    // back even after an error: the caller's record would otherwise keep old pointers.
    g_blockBuffer.pie = context.typeBlock->pie;
    PieRunPhase(work);
    render::ChartContextSave(context);
    const int32_t callError = work.header->errorCode;
    context.header->errorCode = g_status.errorCode != 0 ? g_status.errorCode : callError;
    context.header->noticeCode = g_status.warningCode;
    context.typeBlock->pie = g_blockBuffer.pie;
    // The arrays now belong to the caller's block again, so the buffer must not keep pointers to
    // them.
    g_blockBuffer = render::ChartTypeBlockRec{};
    work.typeBlock = nullptr;
}

int32_t PieRunPhase(ChartContextRec& c) {
    ChartHeaderRec& h = *c.header;
    if (!c.typeBlock) return h.errorCode;
    while (h.passCode != render::kPassNone) {
        switch (h.passCode) {
            case render::kPassRelease:
                // Release is the one pass here that runs without any look at an earlier error, so
                // memory can be given back after a failed build.
                PieReleaseSegments(c.typeBlock->pie);
                render::PassRelease(c);
                h.passCode = render::kPassNone;
                return h.errorCode;
            case render::kPassDraw:
                if (h.errorCode != 0) return h.errorCode;
                RunDraw(c);
                // Draw ends the protocol even when it failed, whereas a failed compute or prepare
                // returns with its pass code still in place.
                h.passCode = render::kPassNone;
                return h.errorCode;
            case render::kPassCompute:
                RunCompute(c);
                if (h.errorCode != 0) return h.errorCode;
                h.passCode = render::kPassNone;
                break;
            case render::kPassPrepare:
                if (h.errorCode != 0) return h.errorCode;
                PieRecomputeDirtyParts(c);
                if (h.errorCode != 0) return h.errorCode;
                h.passCode = render::kPassNone;
                break;
            case 6:
            case 8:
            case 9:
                if (h.errorCode != 0) return h.errorCode;
                // These codes do no work of their own but step down for the next turn of the loop:
                // 9 becomes 8, 8 becomes 7, and 6 goes straight to the prepare pass.
                h.passCode = h.passCode == 6 ? render::kPassPrepare : h.passCode - 1;
                break;
            // The pass code is left as it was, so the return is what keeps the loop from running
            // forever.
            default: util::ChartReportError(kPieReportUnknownPass, 0, 2); return h.errorCode;
        }
    }
    return 0;
}

void PieCompute(PieTypeBlockRec& b, ChartHeaderRec& h, const render::ChartOptionsRec& options) {
    int32_t* error = &h.errorCode;
    PieOptionDefaults(b);
    PieReadSlices(b, error);
    if (*error != 0) return;
    PieBuildExclusions(b, error);
    if (*error != 0) return;
    // With 8 slices and 2 excluded, both counts start at 6 before grouping.
    b.usable_count = b.slice_count - b.grouping.excluded_count;
    b.kept_count = b.usable_count;
    int32_t keptCount = 0, groupedCount = 0;
    int32_t *kept = nullptr, *grouped = nullptr;
    PieGroupSlices(b, &keptCount, &kept, &groupedCount, &grouped, error);
    if (*error != 0) {
        // Until PieStoreGrouping takes them, the two lists belong to this function, so a failed
        // grouping has to release them here.
        PieFreeArrays(b, keptCount, &kept, groupedCount, &grouped);
        return;
    }
    PieStoreGrouping(b, keptCount, kept, groupedCount, grouped, error);
    if (*error == 0) PieBuildSliceNames(b, options.optionsTag, error);
    if (*error == 0) AllocSliceArrays(b, error);
    if (*error != 0) return;
    // Reached only when every step succeeded, so a failed compute does not mark the parts as ready
    // to draw.
    SetComputeStates(b);
}

void PieRecomputeDirtyParts(ChartContextRec& c) {
    int32_t* error = &c.header->errorCode;
    PieTypeBlockRec& b = c.typeBlock->pie;
    render::PieGroupingRec& g = b.grouping;
    if (b.data_state == render::kStateRecompute) {
        PieReadSlices(b, error);
        if (*error != 0) return;
        // New slices make the old exclusions and groups stale, so this forces the next block to
        // run in the same call. Each state is lowered only after its step succeeded, which leaves
        // a failed part due for the next pass.
        g.grouping_state = render::kStateRecompute;
        b.data_state = render::kStateToDraw;
    }
    if (g.grouping_state == render::kStateRecompute) {
        PieBuildExclusions(b, error);
        if (*error != 0) return;
        b.usable_count = b.slice_count - g.excluded_count;
        b.kept_count = b.usable_count;
        PieRegroup(b, error);
        if (*error != 0) return;
        g.grouping_state = render::kStateToDraw;
    }
    // The to-draw state counts as well as recompute. A prepare pass straight after a compute pass
    // therefore regroups, since compute leaves group_state at to draw.
    if (b.group_state == render::kStateToDraw || b.group_state == render::kStateRecompute) {
        PieRegroup(b, error);
        if (*error != 0) return;
    }
    if (b.label_kind_state == render::kStateToDraw || b.label_kind_state == render::kStateRecompute) {
        PieFormatSliceLabel(b, error);
        if (*error != 0) return;
        // To draw also satisfies the test above, so the label is formatted again on each prepare
        // pass until something moves the state on.
        b.label_kind_state = render::kStateToDraw;
    }
}

}  // namespace charts::pie
