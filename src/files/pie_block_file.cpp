// Records 117 and 118.
#include "files/pie_block_file_internal.h"

#include <algorithm>
#include <cstring>

#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/record_layout_internal.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace files {

namespace {

using render::PieTypeBlockRec;

// Writes and reads the pie's block as one record 117 followed by a record 118 for each slice index
// from 0 to the last one inclusive. PieBlockLayout holds the offsets both directions share, driven
// by a packing or an unpacking object, while the slice count, explode offset, packed hour and
// label slots are handled by each direction itself. The reader checks the whole of record 117
// before it stores anything, then takes the slices from the stream in order.
constexpr size_t kPackedAt = 28;
constexpr size_t kLabelsAt = 104;
constexpr int32_t kPackBase = 16;
// What the reader gives both text styles: an automatic size, fitted to the room.
constexpr int32_t kAutomaticSize = -1;
constexpr int32_t kFitToRoom = 2;
// The start hour is a clock position; any other stored value starts the slices at the top.
constexpr int32_t kFirstHour = 1, kTopHour = 12;

// The fields of record 117 that both directions move alike (the packed long at 28 and the label
// array at 104 are each direction's own).
template <class IO, class Rec>
void PieBlockLayout(IO& io, Rec& b) {
    // A field added here is both written and read at the same offset, so the two directions cannot
    // drift apart. The writer passes a const block, the reader a mutable one.
    io.Long(4, b.label_decimals);
    io.Long(8, b.number_format);
    io.Long(16, b.label_kind);
    io.Long(20, b.show_arrows);
    io.Long(24, b.group_small);
    io.Attr(32, b.leader_style, b.show_leaders);
    io.Attr(56, b.label_box_style, b.show_label_boxes);
    io.Attr(80, b.label_frame_style, b.show_label_frame);
    io.StyleText(176, b.label_c_style, b.labels_shown);
}

// The label slots a block holds (each array's own count bounds it).
int32_t NameSlots(const PieTypeBlockRec& b) { return b.slice_names ? std::max(b.name_count, 0) : 0; }

}  // namespace

int32_t PiePackHourAndLayout(int32_t hour, int32_t layout) {
    // Brings the hour into 0 to 15 even when it is negative: -1 gives remainder -1, plus 16 is 15.
    const int32_t first = ((hour % kPackBase) + kPackBase) % kPackBase;
    // Hour 3 with layout 2 gives 35. The product is formed in 64 bits, so a large layout cannot
    // overflow during the multiplication.
    return static_cast<int32_t>(static_cast<int64_t>(kPackBase) * layout + first);
}

void PieSplitHourAndLayout(int32_t v, int32_t* hour, int32_t* layout) {
    *hour = v % kPackBase;
    *layout = v / kPackBase;
}

void ChartFileWritePieSlice(const PieTypeBlockRec& b, int32_t i, int32_t* status) {
    RecordPacker p(kTagPieSlice, kPieSliceFixed, false);
    // Styles and exploded flags have counts of their own, so each is checked separately and falls
    // back to its default alone.
    const render::StyleItemRec style = b.slice_styles && i < b.style_count ? b.slice_styles[i] : render::StyleItemRec{};
    const int32_t exploded = b.explode_flags && i < b.explode_count ? b.explode_flags[i] : 0;
    p.AttrItem(0, style, kUnreadValue);
    p.Long(24, exploded);
    ChartFileWritePacked(p, status);
}

void ChartFileWritePieBlock(const PieTypeBlockRec& b, int32_t* status) {
    *status = kFileOk;
    // This is the index of the last slice, not a number of slices: a slice_count of 5 leads to six
    // records 118, and a negative one is treated as 0.
    const int32_t last = std::max(b.slice_count, 0);
    RecordPacker p(kTagPieBlock, kPieBlockFixed, true);
    Pack io{p};
    PieBlockLayout(io, b);
    p.Long(0, last);
    p.Float(12, static_cast<float>(b.explode_offset));
    p.Long(kPackedAt, PiePackHourAndLayout(b.start_hour, b.label_layout));
    // Limited by the names the block really holds as well as by the slices written, so the text is
    // not read past the array.
    const int32_t slots = std::min(NameSlots(b), last + 1);
    p.Text(kLabelsAt, b.show_label_a, b.slice_names, slots * kLabelSlot, b.label_a_style);
    ChartFileWritePacked(p, status);
    for (int32_t i = 0; i <= last && *status == kFileOk; ++i) ChartFileWritePieSlice(b, i, status);
}

void ChartFileReadPieSlice(PieTypeBlockRec& b, int32_t i, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kPieSliceFixed);
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    // Takes the value that shares the item with the style; it is dropped, as the writer puts a
    // mere filler there.
    int32_t notRead = kUnreadValue;
    render::StyleItemRec style{};
    GetAttrItem(v, 0, &notRead, &style);
    if (b.slice_styles && i >= 0 && i < b.style_count) b.slice_styles[i] = style;
    if (b.explode_flags && i >= 0 && i < b.explode_count) b.explode_flags[i] = v.Long(24);
}

void ChartFileReadPieBlockByVersion(PieTypeBlockRec& b, const Bytes& record, int32_t version, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kPieBlockFixed);
    // A record too short for its fixed part gives -1 and fails together with a negative index.
    const int32_t last = v.FixedFits() ? v.Long(0) : -1;
    // The sum is made in 64 bits because the stored index may be the largest int32, where adding 1
    // would overflow.
    if (last < 0 || !util::FitsInBlock(static_cast<int64_t>(last) + 1, kLabelSlot) || !TextFits(v, kLabelsAt) ||
        !TextFits(v, 176)) {
        *status = kFileTooLong;
        return;
    }
    Unpack io{v};
    PieBlockLayout(io, b);
    b.explode_offset = v.Float(12);
    // A stored 35 is hour 3 and layout 2 from version 4 on. In version 3 it is the hour 35, which
    // the next check turns into 12, and label_layout keeps its value.
    if (version <= 3)
        b.start_hour = v.Long(kPackedAt);
    else
        PieSplitHourAndLayout(v.Long(kPackedAt), &b.start_hour, &b.label_layout);
    if (b.start_hour < kFirstHour || b.start_hour > kTopHour) b.start_hour = kTopHour;
    // The stored label slots over the block's own, as far as both reach.
    char* labels = nullptr;
    GetText(v, kLabelsAt, -1, &b.show_label_a, &labels, nullptr, &b.label_a_style, status);
    if (labels && b.slice_names) {
        // The length runs to the first zero byte, and the copy ends at the smaller of that and the
        // block's room. Bytes of slice_names behind it keep what they held.
        const size_t stored = std::strlen(labels);
        const size_t room = static_cast<size_t>(NameSlots(b)) * kLabelSlot;
        std::memcpy(b.slice_names, labels, std::min(stored, room));
    }
    // GetText hands over a separate buffer, which is released here whether or not its content was
    // used.
    util::MemFree(labels);
    for (render::TextStyleRec* s : {&b.label_a_style, &b.label_c_style}) {
        s->fittedSize = kAutomaticSize;
        if (version >= 4) s->fittingMode = kFitToRoom;
    }
    Bytes follower;
    for (int32_t i = 0; i <= last && *status == kFileOk; ++i) {
        // Each slice record is taken from the stream even if the arrays have no entry for it. A
        // false answer comes with the status already set.
        if (!ChartFileReadFollower(kTagPieSlice, &follower, status)) return;
        ChartFileReadPieSlice(b, i, follower, status);
    }
}

void ChartFileReadPieBlock(PieTypeBlockRec& b, const Bytes& record, int32_t* status) {
    ChartFileReadPieBlockByVersion(b, record, kChartFileVersion, status);
}

}  // namespace files
