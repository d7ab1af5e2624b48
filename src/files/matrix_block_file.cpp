// Record 110 and its followers.
#include "files/matrix_block_file_internal.h"

#include <algorithm>
#include <cstring>

#include "files/axis_file_records_internal.h"
#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/old_axis_records_internal.h"
#include "files/record_layout_internal.h"
#include "files/scatter_block_file_internal.h"
#include "render/horiz_axis_draw.h"
#include "render/scale_axis_draw.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace files {

namespace {

using render::SmatrixTypeBlockRec;

// Offsets in the fixed part of record 110; the name slots follow that part, the X names before the
// Y names.
constexpr size_t kSharedAt = 0;
constexpr size_t kPanelCountAt = 8;
constexpr size_t kNameStyleAt = 20;
constexpr size_t kXCountAt = 80;
constexpr size_t kYCountAt = 84;
// The long that closes the fixed part: 88 + 4 = 92. In version 1 the fixed part is 88 bytes, so
// the names begin at this offset instead.
constexpr size_t kLastLongAt = 88;
constexpr int32_t kNameLength = 20;  // the characters of one of the chart's name buffers

// The fields of record 110 that both directions move alike.
template <class IO, class Rec>
void MatrixBlockLayout(IO& io, Rec& t) {
    // Serves Pack and Unpack alike. The counts, the shared flag, the name style and the last long
    // are left to the callers, which treat them differently in each direction.
    io.Long(4, t.lowerHalf);
    io.Long(12, t.namesShown);
    io.Long(16, t.spare2[0]);
}

// The counts the chart can really back: a missing array or a negative count gives 0. A single
// entry inside an array may still be null, so the users test that themselves.
int32_t PanelsHeld(const SmatrixTypeBlockRec& t) { return t.panels ? std::max(t.panelBlockCount, 0) : 0; }
int32_t XHeld(const SmatrixTypeBlockRec& t) { return t.xAxes ? std::max(t.xCount, 0) : 0; }
int32_t YHeld(const SmatrixTypeBlockRec& t) { return t.yAxes ? std::max(t.yCount, 0) : 0; }
int32_t NamesHeld(char* const* names, int32_t count) { return names ? std::max(count, 0) : 0; }
int32_t NameLength(const char* name) { return name ? static_cast<int32_t>(std::strlen(name)) : 0; }

// The stored name into the chart's buffer of 21 bytes (nothing for a buffer it lacks).
void TakeName(const RecordView& v, size_t at, char* into, int32_t* status) {
    char* stored = nullptr;
    // The text fetched from the record belongs to this function and is released on both paths.
    // When the fetch fails or there is no buffer, the chart's name is left alone.
    if (!GetCounted(v, at, &stored, status) || !into) {
        util::MemFree(stored);
        return;
    }
    // Clears all 21 bytes first: strncpy adds no zero when it copies a full 20 characters, so the
    // last byte has to be zero already. A stored name of 25 characters keeps its first 20, and a
    // null one leaves the buffer empty.
    std::memset(into, 0, kNameLength + 1);
    if (stored) std::strncpy(into, stored, kNameLength);
    util::MemFree(stored);
}

// One follower of the tag read into the record when there is one, else into a scratch record
// that is released (so that its own followers are read too).
template <class Rec, class ReadFn, class FreeFn>
void ReadFollower(int32_t tag, Rec* into, ReadFn read, FreeFn release, int32_t* status) {
    Bytes record;
    // The record is taken from the stream before the target is looked at, so an entry the chart
    // lacks still moves the stream on.
    if (!ChartFileReadFollower(tag, &record, status)) return;
    if (into) return read(*into, record, status);
    // Starts zeroed, and is released whether or not the read succeeded.
    Rec scratch{};
    read(scratch, record, status);
    release(scratch);
}

void ReadFollowers(SmatrixTypeBlockRec& t, int32_t r, int32_t c, int32_t panels, int32_t version, int32_t* status) {
    // The lambdas bind the file's version, giving the three readers the common form that
    // ReadFollower calls.
    auto scale = [version](render::ScaleAxisRec& a, const Bytes& b, int32_t* s) {
        ChartFileReadScaleAxisByVersion(a, b, version, s);
    };
    auto horiz = [version](render::HorizAxisRec& a, const Bytes& b, int32_t* s) {
        ChartFileReadScaleAxis2ByVersion(a, b, version, s);
    };
    auto panel = [version](render::ScatterTypeBlockRec& p, const Bytes& b, int32_t* s) {
        ChartFileReadScatterBlockByVersion(p, b, version, s);
    };
    auto noPanel = [](render::ScatterTypeBlockRec&) {};
    // The loops run over the file's counts, not the chart's. With 4 stored X axes and 3 in the
    // chart, the fourth goes to a scratch record. The order (X axes, Y axes, panels) must match
    // the writer's, since each step expects its own tag next.
    for (int32_t i = 0; i < r && *status == kFileOk; ++i)
        ReadFollower(kTagScaleAxis, i < XHeld(t) ? t.xAxes[i] : nullptr, scale, render::ScaleAxisRecFree, status);
    for (int32_t j = 0; j < c && *status == kFileOk; ++j)
        ReadFollower(kTagScaleAxis2, j < YHeld(t) ? t.yAxes[j] : nullptr, horiz, render::HorizAxisRecFree, status);
    for (int32_t p = 0; p < panels && *status == kFileOk; ++p) {
        // The panel pointer is tested before the address of its scatter member is formed; a null
        // panel is read into scratch like one past the end.
        render::ScatterTypeBlockRec* into = p < PanelsHeld(t) && t.panels[p] ? &t.panels[p]->scatter : nullptr;
        ReadFollower(kTagScatterBlock, into, panel, noPanel, status);
    }
}

}  // namespace

void ChartFileWriteMatrixBlock(const SmatrixTypeBlockRec& t, int32_t* status) {
    *status = kFileOk;
    const int32_t r = XHeld(t), c = YHeld(t), panels = PanelsHeld(t);
    // Sharing is told by both name pointers being the same array, not by comparing the texts; two
    // null pointers count as shared as well.
    const bool shared = t.yNames == t.xNames;
    // The fixed part grows by one 8-byte slot a variable: with 3 X and 3 Y axes it is 92 + 48 =
    // 140 bytes.
    RecordPacker p(kTagMatrixBlock, kMatrixBlockFixed + kMatrixNameSize * static_cast<size_t>(r + c), false);
    Pack io{p};
    MatrixBlockLayout(io, t);
    p.Long(kSharedAt, shared ? 1 : 0);
    p.Long(kPanelCountAt, panels);
    p.TextStyle(kNameStyleAt, t.nameStyle);
    p.Long(kXCountAt, r);
    p.Long(kYCountAt, c);
    p.Long(kLastLongAt, t.spare2[1]);
    // With shared names the Y slots are still written, but empty, so the record's size depends on
    // r + c alone.
    const int32_t xNames = NamesHeld(t.xNames, t.xCount), yNames = shared ? 0 : NamesHeld(t.yNames, t.yCount);
    for (int32_t i = 0; i < r; ++i) {
        const char* name = i < xNames ? t.xNames[i] : nullptr;
        p.Counted(kMatrixBlockFixed + kMatrixNameSize * i, name, NameLength(name));
    }
    for (int32_t j = 0; j < c; ++j) {
        const char* name = j < yNames ? t.yNames[j] : nullptr;
        // The Y slots follow all the X slots: with r = 3, Y name 1 lies at 92 + 8 * 4 = 124.
        p.Counted(kMatrixBlockFixed + kMatrixNameSize * (r + j), name, NameLength(name));
    }
    // The followers are written only after this succeeds; a failure here skips all three loops
    // below through the status.
    ChartFileWritePacked(p, status);
    // An entry the chart lacks is written empty, so that the counts stored above hold.
    static const render::ScaleAxisRec kNoXAxis{};
    static const render::HorizAxisRec kNoYAxis{};
    static const render::ScatterTypeBlockRec kNoPanel{};
    // r is 0 when the axis array is missing, so only the single entry needs a null test. The same
    // holds for the Y axes and the panels.
    for (int32_t i = 0; i < r && *status == kFileOk; ++i)
        ChartFileWriteScaleAxis(t.xAxes[i] ? *t.xAxes[i] : kNoXAxis, status);
    for (int32_t j = 0; j < c && *status == kFileOk; ++j)
        ChartFileWriteScaleAxis2(t.yAxes[j] ? *t.yAxes[j] : kNoYAxis, status);
    for (int32_t k = 0; k < panels && *status == kFileOk; ++k)
        ChartFileWriteScatterBlock(t.panels[k] ? t.panels[k]->scatter : kNoPanel, kTagScatterBlock, status);
}

void ChartFileReadMatrixBlockByVersion(SmatrixTypeBlockRec& t, const Bytes& record, int32_t version,
                                       int32_t* status) {
    *status = kFileOk;
    // Where the names begin, which depends on the version: byte 88 in version 1, byte 92 later.
    const size_t base = version == 1 ? kMatrixBlockOldFixed : kMatrixBlockFixed;
    // A first view over the fixed part alone, to learn the counts; only they tell how long the
    // part with the name slots is. A record too short for it gives -1 for each count.
    const RecordView head(record, base);
    const int32_t r = head.FixedFits() ? head.Long(kXCountAt) : -1;
    const int32_t c = head.FixedFits() ? head.Long(kYCountAt) : -1;
    const int32_t panels = head.FixedFits() ? head.Long(kPanelCountAt) : -1;
    // The sum is formed in 64 bits, so two huge counts cannot wrap around. Past this test r + c
    // fits an int32_t, which the lines below rely on.
    if (r < 0 || c < 0 || panels < 0 || !util::FitsInBlock(static_cast<int64_t>(r) + c, kMatrixNameSize) ||
        !util::FitsInBlock(panels, 4)) {
        *status = kFileTooLong;
        return;
    }
    const RecordView v(record, base + kMatrixNameSize * static_cast<size_t>(r + c));
    bool fits = v.FixedFits();
    // Every name slot is checked against the pool before the first field is stored, so a bad last
    // name does not leave the block half changed.
    for (int32_t i = 0; fits && i < r + c; ++i) fits = CountedFits(v, base + kMatrixNameSize * i);
    if (!fits) {
        *status = kFileTooLong;
        return;
    }
    Unpack io{v};
    MatrixBlockLayout(io, t);
    t.nameStyle = v.TextStyle(kNameStyleAt);
    // Version 1 has no such long: its bytes at 88 belong to the first name slot or the pool, so
    // the block keeps its own value.
    if (version != 1) t.spare2[1] = v.Long(kLastLongAt);
    // Whether the chart's own matrix shares its names. The record's flag is tested separately, and
    // Y names are taken only if neither says shared.
    const bool shared = t.yNames == t.xNames;
    const int32_t xNames = NamesHeld(t.xNames, t.xCount), yNames = NamesHeld(t.yNames, t.yCount);
    for (int32_t i = 0; i < r && *status == kFileOk; ++i)
        TakeName(v, base + kMatrixNameSize * i, i < xNames ? t.xNames[i] : nullptr, status);
    // Names stored for the Y variables of a matrix whose Y variables are its X variables are not
    // taken: the one name array serves both.
    if (v.Long(kSharedAt) == 0 && !shared)
        for (int32_t j = 0; j < c && *status == kFileOk; ++j)
            TakeName(v, base + kMatrixNameSize * (r + j), j < yNames ? t.yNames[j] : nullptr, status);
    // The followers come last, since they are separate records behind this one in the stream. If a
    // name could not be taken they stay unread.
    if (*status == kFileOk) ReadFollowers(t, r, c, panels, version, status);
}

void ChartFileReadMatrixBlock(SmatrixTypeBlockRec& t, const Bytes& record, int32_t* status) {
    ChartFileReadMatrixBlockByVersion(t, record, kChartFileVersion, status);
}

}  // namespace files
