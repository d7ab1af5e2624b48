// Record 106.
#include "files/hist_block_file_internal.h"

#include <algorithm>
#include <cstring>

#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/record_layout_internal.h"
#include "files/record_remap_internal.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace files {

namespace {

using render::HistTypeBlockRec;

constexpr size_t kCountAt = 0;
constexpr size_t kOffsetAt = 4;
constexpr size_t kChoiceAt = 24;
constexpr size_t kTriStateAt = 28;
// The long that closes the fixed part: 248 + 4 = 252. The older fixed part of 248 bytes ends just
// before it.
constexpr size_t kLastLongAt = 248;

// The fields of record 106 that both directions move alike (the count, the pool offset and the
// tri-state pair at 24 and 28 are each direction's own).
template <class IO, class Rec>
void HistBlockLayout(IO& io, Rec& b) {
    // Run with Pack to write and Unpack to read, so one list of offsets serves both directions. A
    // field added here changes both.
    io.Long(8, b.fillStyleFixed);
    io.Float(12, b.barMargin);
    io.Long(16, b.density);
    io.Long(20, b.labelPosition);
    // The bar style has no flag of its own in this list, so a local takes the place of the one the
    // other styles pass; whatever a read leaves in it is dropped.
    int32_t notRead = kUnreadValue;
    io.Attr(32, b.barStyle, notRead);
    io.Attr(56, b.curveStyle, b.showNormalCurve);
    io.StyleText(80, b.barLabelStyle, b.showBarLabels);
    io.Attr(152, b.labelBoxStyle, b.showLabelBoxes);
    io.StyleText(176, b.statsStyle, b.showStats);
    io.Long(kLastLongAt, b.curveParam.interpolation);
}

// Null bounds or a negative count give 0, so the loops over the bounds need no further test.
int32_t BoundsHeld(const HistTypeBlockRec& b) { return b.bounds ? std::max(b.boundsCapacity, 0) : 0; }

void StoreBound(uint8_t* at, float low, float high) {
    StoreFloat(at, low);
    StoreFloat(at + 4, high);
}

}  // namespace

void ChartFileWriteHistogramBlock(const HistTypeBlockRec& b, int32_t* status) {
    *status = kFileOk;
    const int32_t n = BoundsHeld(b);
    // Tested before packing, so a refusal writes nothing. At 8092 intervals the bounds take 64736
    // bytes, 64988 with the fixed part, and the record's frame still has to fit under 65000.
    if (!util::FitsInBlock(n, kHistBoundSize, kRecordLimit - kRecordFrameSize - kHistBlockFixed - 1)) {
        *status = kFileTooLong;
        return;
    }
    RecordPacker p(kTagHistBlock, kHistBlockFixed, true);
    Pack io{p};
    HistBlockLayout(io, b);
    p.Long(kCountAt, n);
    p.Long(kChoiceAt, b.fixedCountChoice);
    p.Long(kTriStateAt, b.caseWeighting);
    Bytes bounds(static_cast<size_t>(n) * kHistBoundSize);
    // Interval i is the float pair 2i and 2i + 1 and takes 8 bytes: interval 3 reads floats 6 and
    // 7 into bytes 24 to 31.
    for (int32_t i = 0; i < n; ++i) StoreBound(&bounds[kHistBoundSize * i], b.bounds[2 * i], b.bounds[2 * i + 1]);
    p.Long(kOffsetAt, p.PoolBytes(bounds.data(), bounds.size()));
    ChartFileWritePacked(p, status);
}

void ChartFileReadHistogramBlockByVersion(HistTypeBlockRec& b, const Bytes& record, int32_t version,
                                          int32_t* status) {
    *status = kFileOk;
    Bytes today;
    const bool old = version < kChartFileVersion;
    // An older record is first brought to today's layout, so the rest of the function works with
    // one set of offsets.
    if (old && !RemapRecord(record, kHistBlockOldFixed, kHistBlockFixed, {{0, 0, kHistBlockOldFixed}}, &today)) {
        *status = kFileTooLong;
        return;
    }
    const RecordView v(old ? today : record, kHistBlockFixed);
    // A record shorter than its fixed part becomes n = -1, which the test below refuses together
    // with a negative stored count.
    const int32_t n = v.FixedFits() ? v.Long(kCountAt) : -1;
    // Version 1 leaves the bounds' count as it is: the new bounds hold at least that many.
    const int32_t entries = version == 1 ? std::max(n, BoundsHeld(b)) : n;
    const uint8_t* stored = n >= 0 && util::FitsInBlock(entries, kHistBoundSize)
                                ? v.Pool(v.Long(kOffsetAt), static_cast<int64_t>(n) * kHistBoundSize)
                                : nullptr;
    // The last refusal over the record's contents, made while the block is still untouched. 80 and
    // 176 are the two styled texts that HistBlockLayout unpacks later.
    if (!stored || !TextFits(v, 80) || !TextFits(v, 176)) {
        *status = kFileTooLong;
        return;
    }
    util::MemFree(b.bounds);
    b.bounds = nullptr;
    b.boundsExtra = 0;
    if (entries > 0) {
        b.bounds = static_cast<float*>(util::MemAlloc(static_cast<size_t>(entries) * kHistBoundSize));
        if (!b.bounds) {
            // With no memory for the new bounds both counts go to zero, so that neither promises
            // entries behind the null pointer. The other fields keep their earlier values.
            b.intervalCount = b.boundsCapacity = 0;
            *status = kFileTooLong;
            return;
        }
        // Matters for version 1, where there can be more entries than stored intervals: with 12
        // held and 5 stored, the first 5 are filled below and the other 7 stay zero.
        std::fill(b.bounds, b.bounds + 2 * static_cast<size_t>(entries), 0.0f);
        for (int32_t i = 0; i < n; ++i) {
            b.bounds[2 * i] = LoadFloat(stored + kHistBoundSize * i);
            b.bounds[2 * i + 1] = LoadFloat(stored + kHistBoundSize * i + 4);
        }
    }
    b.intervalCount = n;
    if (version != 1) b.boundsCapacity = n;
    // Covers version 1, whose count is otherwise kept and could claim entries for a block that now
    // has no bounds.
    if (entries == 0) b.boundsCapacity = 0;
    // Saved because the layout overwrites it from offset 248, which an older record does not hold;
    // it is put back afterwards.
    const int32_t lastLong = b.curveParam.interpolation;
    Unpack io{v};
    HistBlockLayout(io, b);
    if (old) b.curveParam.interpolation = lastLong;
    const int32_t option = v.Long(kTriStateAt);
    // Compared with the block's earlier option, so this must come before the assignment below. A
    // block at 0 reading a stored 1 takes the 1 but keeps its own choice; only a block already at
    // 1 takes the stored choice.
    if (b.caseWeighting == option) b.fixedCountChoice = v.Long(kChoiceAt);
    b.caseWeighting = option;
}

void ChartFileReadHistogramBlock(HistTypeBlockRec& b, const Bytes& record, int32_t* status) {
    ChartFileReadHistogramBlockByVersion(b, record, kChartFileVersion, status);
}

}  // namespace files
