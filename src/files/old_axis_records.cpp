// Records 103, 104, 105 and 109 of versions 1 to 8.
#include "files/old_axis_records_internal.h"

#include <cstring>

#include "files/axis_file_records_internal.h"
#include "files/chart_file_format.h"
#include "files/record_remap_internal.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace files {

namespace {

// Reads old axis records by rearranging each one into today's layout and running today's reader on
// the copy. From version 7 on the record goes straight to that reader. For versions 1 to 6,
// RemapRecord builds the copy, TakeSingleLine lifts the reference line out of it, and
// ReadKeepingList runs the reader while the axis's own list is set aside. The caller then puts
// back, from a copy of the axis taken before the read, the fields the old layout lacks. A record
// that cannot be remapped sets kFileTooLong and leaves the axis as it was.
constexpr int32_t kFirstListVersion = 7;
// Where today's layouts keep the single line: the item (style, then the flag) and its position.
constexpr size_t kScaleRefAt = 338, kScaleRefPosAt = 362;
constexpr size_t kScale2RefAt = 310, kScale2RefPosAt = 334;
constexpr size_t kIntervalRefAt = 270, kIntervalRefPosAt = 294;
// The other axes store the position right behind the 24-byte item (338 + 24 = 362). Here the
// category lies apart from the item, at 269.
constexpr size_t kCategoryRefAt = 224, kCategoryRefIdAt = 269;
constexpr size_t kLabelCountAt = 321;
constexpr size_t kItemValue = 20;

// The single line of a remapped record: taken out, and its flag cleared in the record so that
// today's reader neither adds a list entry nor reads records 121.
struct SingleLine {
    int32_t flag = 0;
    render::StyleItemRec style{};
    uint8_t value[4] = {};  // the position float, or the category long
};

SingleLine TakeSingleLine(Bytes& record, size_t item, size_t value) {
    SingleLine line;
    uint8_t* payload = record.data() + kRecordFrameSize;
    line.flag = LoadLong(payload + item + kItemValue);
    // Fills five consecutive longs of the style starting at color, so those fields must stay
    // adjacent and in file order.
    for (int i = 0; i < 5; ++i) (&line.style.color)[i] = LoadLong(payload + item + 4 * i);
    // Copied as raw bytes because the caller decides whether they are a float or a long.
    std::memcpy(line.value, payload + value, 4);
    StoreLong(payload + item + kItemValue, 0);
    return line;
}

// Reads the remapped record with today's reader and gives the axis its single line, keeping
// the reference-line list the axis held.
template <class Axis, class Read>
SingleLine ReadKeepingList(Axis& a, Bytes& record, size_t item, size_t value, Read read, int32_t* status) {
    const SingleLine line = TakeSingleLine(record, item, value);
    render::RefLineItemRec* head = a.refhead;
    const int32_t count = a.refcount;
    // The reader gets an axis without a list, so nothing it does to refhead or refcount can reach
    // the entries held before. The list comes back below whatever status the reader sets.
    a.refhead = nullptr;
    a.refcount = 0;
    read(a, record, status);
    a.refhead = head;
    a.refcount = count;
    a.refflag = line.flag;
    a.refstyle = line.style;
    return line;
}

void Fail(int32_t* status) { *status = kFileTooLong; }

}  // namespace

void ChartFileReadScaleAxisByVersion(render::ScaleAxisRec& a, const Bytes& record, int32_t version, int32_t* status) {
    *status = kFileOk;
    if (version >= kFirstListVersion) return ChartFileReadScaleAxis(a, record, status);
    Bytes today;
    bool fits = false;
    if (version <= 3) {
        // Each piece is old offset, new offset, length. Old 96 moves to 124, so bytes 96 to 123 of
        // the new layout have no source, and the old item at 310 lands on kScaleRefAt, 338. The
        // four pieces together cover all 354 old bytes.
        fits = RemapRecord(record, 354, kScaleAxisFixed, {{0, 0, 96}, {96, 124, 238}, {334, 362, 4}, {338, 366, 16}},
                           &today);
    } else {
        // Versions 4 and 5 have today's offsets but stop at 382, the same end the pieces above
        // reach (366 + 16).
        const size_t fixed = version == 6 ? kScaleAxisFixed : 382;
        fits = RemapRecord(record, fixed, kScaleAxisFixed, {{0, 0, fixed}}, &today);
    }
    if (!fits) return Fail(status);
    // Taken before the read, which overwrites the fields restored below.
    const render::ScaleAxisRec kept = a;
    const SingleLine line = ReadKeepingList(a, today, kScaleRefAt, kScaleRefPosAt, ChartFileReadScaleAxis, status);
    a.manualvalue = LoadFloat(line.value);
    if (version <= 3) {
        a.auxstyle = kept.auxstyle;
        a.qaxline2 = kept.qaxline2;
    }
    // Up to version 5 the stored data ends at 382 in today's offsets, so the derived values come
    // from the axis, not from the record.
    if (version <= 5) std::memcpy(a.derived, kept.derived, sizeof a.derived);
}

void ChartFileReadScaleAxis2ByVersion(render::HorizAxisRec& a, const Bytes& record, int32_t version,
                                      int32_t* status) {
    *status = kFileOk;
    if (version >= kFirstListVersion) return ChartFileReadScaleAxis2(a, record, status);
    Bytes today;
    // The layout is unchanged here. The remap still checks the length and yields a writable copy,
    // which is needed because the line's flag is cleared in it.
    if (!RemapRecord(record, kScaleAxis2Fixed, kScaleAxis2Fixed, {{0, 0, kScaleAxis2Fixed}}, &today))
        return Fail(status);
    const SingleLine line = ReadKeepingList(a, today, kScale2RefAt, kScale2RefPosAt, ChartFileReadScaleAxis2, status);
    a.manualvalue = LoadFloat(line.value);
}

void ChartFileReadIntervalAxisByVersion(render::HistAxisRec& a, const Bytes& record, int32_t version,
                                        int32_t* status) {
    *status = kFileOk;
    if (version >= kFirstListVersion) return ChartFileReadIntervalAxis(a, record, status);
    Bytes today;
    bool fits = false;
    // Version 1 must be 303 bytes long, but just its first 282 are carried over. Nothing lands on
    // the position at 294; versions 2 and 3 fill it from old offset 282.
    if (version == 1)
        fits = RemapRecord(record, 303, kIntervalAxisFixed, {{0, 0, 100}, {100, 112, 182}}, &today);
    else if (version <= 3)
        fits = RemapRecord(record, 286, kIntervalAxisFixed, {{0, 0, 100}, {100, 112, 182}, {282, 294, 4}}, &today);
    else
        fits = RemapRecord(record, kIntervalAxisFixed, kIntervalAxisFixed, {{0, 0, kIntervalAxisFixed}}, &today);
    if (!fits) return Fail(status);
    const render::HistAxisRec kept = a;
    const SingleLine line =
        ReadKeepingList(a, today, kIntervalRefAt, kIntervalRefPosAt, ChartFileReadIntervalAxis, status);
    // Version 1 stores no position: the line keeps the one the axis holds.
    a.refvalue = version == 1 ? kept.refvalue : LoadFloat(line.value);
    // Up to version 3 nothing is copied to bytes 100 to 111 of today's layout, so these settings
    // return to what the axis held.
    if (version <= 3) {
        a.tickplacestate = kept.tickplacestate;
        a.labelmode = kept.labelmode;
        a.placement = kept.placement;
    }
}

void ChartFileReadCategoryAxisByVersion(render::CategoryAxisRec& a, const Bytes& record, int32_t version,
                                        int32_t* status) {
    *status = kFileOk;
    if (version >= kFirstListVersion) return ChartFileReadCategoryAxis(a, record, status);
    const RecordView head(record, kCategoryAxisFixed);
    if (!head.FixedFits()) return Fail(status);
    const bool inlineLabels = version <= 2;
    const int32_t n = inlineLabels ? head.Long(kLabelCountAt) : 0;
    // The count is checked before it enters a size: a negative one would turn into a huge size_t.
    if (n < 0 || !util::FitsInBlock(n, 4)) return Fail(status);
    // The inline label blocks count as part of the fixed part, so that the pool is looked for
    // behind the last of them. Three labels add 24 bytes.
    const size_t fixed = kCategoryAxisFixed + kCountedBlockSize * static_cast<size_t>(n);
    Bytes today;
    if (!RemapRecord(record, fixed, kCategoryAxisFixed, {{0, 0, kCategoryAxisFixed}}, &today)) return Fail(status);
    // With a count of zero today's reader does not expect label records 116 to follow.
    if (inlineLabels) StoreLong(today.data() + kRecordFrameSize + kLabelCountAt, 0);
    // Only versions 1 and 2 store a text in the labels' descriptor; later ones keep the axis's.
    char* keptText = a.labdesctext;
    const int32_t keptLength = a.labdesclen;
    // The held text is detached during the read, so that the reader's text and the old one can be
    // told apart afterwards. One of the two is then freed and the other stays with the axis.
    a.labdesctext = nullptr;
    const SingleLine line =
        ReadKeepingList(a, today, kCategoryRefAt, kCategoryRefIdAt, ChartFileReadCategoryAxis, status);
    if (inlineLabels) {
        util::MemFree(keptText);
    } else {
        util::MemFree(a.labdesctext);
        a.labdesctext = keptText;
        a.labdesclen = keptLength;
    }
    a.refcategory = LoadLong(line.value);
    if (*status != kFileOk || !inlineLabels || n == 0) return;
    const RecordView v(record, fixed);
    // All blocks are checked before the array is allocated, so a bad one leaves labfull and
    // labfullcount untouched.
    for (int32_t i = 0; i < n; ++i)
        if (!CountedFits(v, kCategoryAxisFixed + kCountedBlockSize * static_cast<size_t>(i))) return Fail(status);
    a.labfull = static_cast<char**>(util::MemAlloc(sizeof(char*) * static_cast<size_t>(n)));
    if (!a.labfull) return Fail(status);
    std::memset(a.labfull, 0, sizeof(char*) * static_cast<size_t>(n));
    a.labfullcount = n;
    int32_t labelStatus = kFileOk;
    for (int32_t i = 0; i < n; ++i) {
        int32_t one = kFileOk;
        GetCounted(v, kCategoryAxisFixed + kCountedBlockSize * static_cast<size_t>(i), &a.labfull[i], &one);
        // A failed label does not stop the loop. The remaining ones are still read, and the last
        // failure becomes the status.
        if (one != kFileOk) labelStatus = one;
    }
    *status = labelStatus;
}

}  // namespace files
