// Defaults, release and code tables of the pie's type block.
#include "charts/pie/pie_records_internal.h"

#include <initializer_list>
#include <algorithm>
#include <cstring>

#include "render/segment_parts.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace charts::pie {

// Holds the pie block's code tables, starting values, zero-filled allocation and clean-up. Arrays
// and drawn segments are released separately: the segment functions need the slice keys, so they
// have to run before the arrays are freed. Releasing segments also marks the parts to be drawn
// again.
const util::CodePair kPieLabelKindCodes[] = {{4, 1}, {8, 2}, {12, 3}, {0, 4}, {-1, -1}};
// The codes do not follow the dialog's order: dialog value 1 is outside (3), while 2 is inside
// (2).
const util::CodePair kPieLabelLayoutCodes[] = {{0, 1}, {1, 3}, {2, 2}, {3, 4}, {4, 5}, {-1, -1}};
const util::CodePair kPieNumberFormatCodes[] = {{0, 1}, {1, 2}, {-1, -1}};

namespace {

// One starting style for all three label groups; each receives its own copy and can then be
// changed alone.
constexpr render::TextStyleRec kLabelStyle =
    render::MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
constexpr int32_t kMinLabelSize = 6;

void FreeFloats(float*& cell) { PieFreeCell(cell); }

}  // namespace

// The limit is judged with countedSize but the memory is sized with nativeSize, so 20000 entries
// counted at 4 bytes are 80000 and refused however much memory is free. Callers depend on the zero
// fill for entries they never write.
void* PieBlockAlloc(int64_t count, int64_t countedSize, size_t nativeSize) {
    if (count < 1 || !util::FitsInBlock(count, countedSize)) return nullptr;
    const size_t bytes = static_cast<size_t>(count) * nativeSize;
    void* block = util::MemAlloc(bytes);
    if (block) std::memset(block, 0, bytes);
    return block;
}

// PieFreeCell passes null cells on as well, so MemFree has to accept null.
void PieFreeBlock(void* block) { util::MemFree(block); }

void PieRecordDefaults(PieTypeBlockRec& b) {
    b.label_a_style = kLabelStyle;
    b.label_b_style = kLabelStyle;
    b.label_c_style = kLabelStyle;
}

void PieOptionDefaults(PieTypeBlockRec& b) {
    PieRecordDefaults(b);
    b.start_hour = 12;
    b.label_layout = kLayoutColumns;
    b.label_kind = kLabelNone;
    b.label_decimals = 2;
    b.number_format = 1;
    // Has no effect until group_small is 1; PieGroupSlices uses a threshold of 0 otherwise.
    b.group_threshold = 0.05;
    b.group_small = 0;
    b.show_label_a = 1;
    b.show_label_b = 0;
    b.labels_shown = 0;
    b.show_leaders = 1;
    b.show_label_boxes = 1;
    b.show_label_frame = 0;
    b.show_arrows = 0;
    b.leader_style = render::MakeStyleItem(1, 0, 1, 1, 1);
    b.label_box_style = render::MakeStyleItem(1, 0, 1, 0, 1);
    b.label_frame_style = render::MakeStyleItem(1, 0, 1, 0, 1);
    b.label_a_min_size = b.label_b_min_size = b.label_c_min_size = kMinLabelSize;
    b.explode_offset = 0.15;
    b.grouping.slice_order = 1;
    b.draw_list.order_mode = 1;
}

// The key capacity, geometry, label and position counts go to 0, but the slice, share, list,
// visible and draw counts keep their old values. Check the pointer, not such a count, before
// reading an array afterwards.
void PieFreeArrays(PieTypeBlockRec& b, int32_t count1, int32_t** array1, int32_t count2, int32_t** array2) {
    PieFreeCell(b.explode_flags);
    FreeFloats(b.slice_values);
    FreeFloats(b.visible_values);
    FreeFloats(b.slice_shares);
    PieFreeCell(b.slice_styles);
    PieFreeCell(b.slice_names);
    PieFreeCell(b.label_b_texts);
    PieFreeCell(b.value_texts);
    // Frees only the keys. Segments still named by them can no longer be deleted through the
    // block.
    PieFreeCell(b.slice_keys);
    b.slice_key_capacity = 0;
    render::PieGeometryRec& g = b.geometry;
    PieFreeCell(g.label_angles);
    for (float** cell : {&g.arc_start_x, &g.arc_start_y, &g.arc_end_x, &g.arc_end_y, &g.label_x, &g.label_y})
        FreeFloats(*cell);
    g.geometry_count = g.label_count = 0;
    render::PieLabelLayoutRec& l = b.label_layout_rec;
    for (float** cell : {&l.inner_x, &l.inner_y, &l.outer_x, &l.outer_y}) FreeFloats(*cell);
    l.position_count = 0;
    PieFreeCell(b.draw_list.visible_slices);
    PieFreeCell(b.draw_list.draw_order);
    render::PieGroupingRec& r = b.grouping;
    for (int32_t** cell : {&r.kept_list, &r.grouped_list, &r.excluded_list, &r.missing_list, &r.zero_list,
                           &r.other_list})
        PieFreeCell(*cell);
    if (count1 != 0 && array1) PieFreeCell(*array1);
    if (count2 != 0 && array2) PieFreeCell(*array2);
}

void PieDeleteSliceSegments(PieTypeBlockRec& b) {
    if (!b.slice_keys) return;
    // Runs over the capacity, not the number of slices now drawn, so segments left from a larger
    // earlier pie go too.
    const int32_t n = std::max(b.slice_key_capacity, 0);
    for (int32_t i = 0; i < n; ++i) render::SegDeleteByKey(&b.slice_keys[i]);
}

// The key array itself stays allocated. The draw list's state is not among those reset here;
// PieRegroup sets that one.
void PieReleaseSegments(PieTypeBlockRec& b) {
    PieDeleteSliceSegments(b);
    for (int32_t* key : {&b.label_a_key, &b.label_b_key, &b.leader_key, &b.label_box_key, &b.label_frame_key,
                         &b.label_c_key})
        render::SegDeleteByKey(key);
    for (int32_t* state : {&b.pie_state, &b.start_state, &b.slices_state, &b.labels_state, &b.names_state,
                           &b.data_state, &b.leader_state, &b.label_box_state, &b.geometry_state})
        *state = render::kStateToDraw;
}

}  // namespace charts::pie
