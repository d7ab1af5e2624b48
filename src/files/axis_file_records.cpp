// Records 103, 104, 105, 109, 121 and 116.
#include "files/axis_file_records_internal.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/record_layout_internal.h"
#include "render/ref_line_list.h"
#include "util/block_limit.h"
#include "util/memory.h"

namespace files {

namespace {

using render::RefLineItemList;
using render::StyleItemRec;

// The label room a scale or interval axis writer reserves: 20 bytes a label and 2401 more.
constexpr int64_t kLabelRoomBase = 2401;
// Reference lines and category labels an axis may hold: one 65000-byte block of 4-byte cells.
constexpr int64_t kCellWidth = 4;
// The flag stored beside the single reference line to say that the lines follow as records 121. A
// reader takes 0 as no line, and another value as one line held in the axis record itself.
constexpr int32_t kCurrentForm = -1;

// The scale-axis fields that records 103 and 104 share, from the axis line to the minor tick
// marks; `s` is how many bytes earlier they lie in 104 (which has no second axis line).
template <class IO, class Rec>
void ScaleCommonLayout(IO& io, Rec& a, size_t s) {
    // One list of calls serves both directions: Pack writes the fields of a const record and
    // Unpack fills them, so an offset changed here changes for writer and reader together. The
    // scale type lies at 124 in 103 and, with s = 28, at 96 in 104, right behind the axis line at
    // 72.
    io.Attr(72, a.axlstyle, a.qaxline);
    io.Long(124 - s, a.scaletype);
    io.Float(128 - s, a.smin);
    io.Float(132 - s, a.smax);
    io.Float(136 - s, a.sinc);
    io.Float(140 - s, a.sminor);
    io.Long(220 - s, a.labspare);
    io.Float(224 - s, a.scalefactor);
    io.Long(228 - s, a.laborient);
    io.Long(232 - s, a.labfmt2);
    io.Long(236 - s, a.labfmt1);
    io.Byte(240 - s, a.leadch);
    io.Byte(241 - s, a.trailch);
    io.Attr(242 - s, a.gridstyle, a.qgrid);
    io.Attr(266 - s, a.mingridstyle, a.qmingrid);
    io.Attr(290 - s, a.tickstyle, a.qticks);
    io.Attr(314 - s, a.mintickstyle, a.qminticks);
}

template <class IO, class Rec>
void ScaleAxisLayout(IO& io, Rec& a) {
    ScaleCommonLayout(io, a, 0);
    io.Style(96, a.auxstyle);
    io.Long(120, a.qaxline2);
    io.Long(366, a.axpos3d);
    for (int i = 0; i < 3; ++i) io.Float(370 + 4 * i, a.depthvals[i]);
    // The file holds these as derived[0], [2], [1], [3]. Putting the indexes in sequence would
    // swap the two middle values when existing files are read.
    io.Double(382, a.derived[0]);
    io.Double(390, a.derived[2]);
    io.Double(398, a.derived[1]);
    io.Double(406, a.derived[3]);
}

template <class IO, class Rec>
void ScaleAxis2Layout(IO& io, Rec& a) {
    ScaleCommonLayout(io, a, 28);
    for (int i = 0; i < 6; ++i) io.Float(338 + 4 * i, a.hextra[i]);
}

// The offsets left open here belong to WriteScaleForm and ReadScaleForm: the title at 0, the label
// text at 124, the label count at 196 and the single reference line with its count from 270 to
// 297.
template <class IO, class Rec>
void IntervalAxisLayout(IO& io, Rec& a) {
    io.Attr(72, a.axlstyle, a.qaxline);
    io.Long(96, a.intervalmode);
    io.Long(100, a.tickplacestate);
    io.Long(104, a.labelmode);
    io.Long(108, a.placement);
    io.Float(112, a.lowend);
    io.Float(116, a.highend);
    io.Float(120, a.width);
    io.Long(200, a.decimals);
    io.Float(204, a.scalefactor);
    io.Long(208, a.laborient);
    io.Long(212, a.thousandssep);
    io.Long(216, a.decimalsfixed);
    io.Byte(220, a.leadch);
    io.Byte(221, a.trailch);
    io.Attr(222, a.gridstyle, a.qgrid);
    io.Attr(246, a.tickstyle, a.qticks);
}

template <class IO, class Rec>
void CategoryAxisLayout(IO& io, Rec& a) {
    io.Attr(72, a.axlstyle, a.qaxline);
    io.Long(168, a.laborient);
    io.Long(172, a.tickmode);
    io.Attr(176, a.gridstyle, a.qgrid);
    io.Attr(200, a.tickstyle, a.qticks);
    io.Raw(248, a.auxtext, sizeof a.auxtext);
    for (int i = 0; i < 5; ++i) io.Long(273 + 4 * i, a.keptopts[i]);
    io.Long(293, a.firstlab);
    io.Long(297, a.labevery);
    io.Long(301, a.keptlast);
    for (int i = 0; i < 3; ++i) io.Float(305 + 4 * i, a.depthvals[i]);
    io.Long(317, a.axpos);
}

// The label text of n slots as the writer stores it (none without an array).
int32_t LabelBytes(const char* labels, int32_t n) { return labels && n > 0 ? n * kLabelSlot : 0; }

// The sum is made in 64 bits, so a huge count cannot wrap round into range. 3129 labels need 64981
// bytes and pass; 3130 need 65001 and fail. It must come before the 32-bit products of a count and
// kLabelSlot.
bool LabelRoomFits(int64_t n) { return n >= 0 && kLabelSlot * n + kLabelRoomBase <= kRecordLimit; }

// The items the writer stores for a list (none without a head).
int32_t StoredLines(const render::RefLineItemRec* head, int32_t count) { return head && count > 0 ? count : 0; }

// Every descriptor of the record at the offsets lies inside it.
bool TextsFit(const RecordView& v, std::initializer_list<size_t> offsets) {
    for (size_t at : offsets)
        if (!TextFits(v, at)) return false;
    return true;
}

bool CellCountFits(int64_t n) { return util::FitsInBlock(n, kCellWidth); }

void Fail(int32_t* status) { *status = kFileTooLong; }

// The reference lines of a record just read: the single line's style and flag are stored, the
// old list released; the current form then reads `count` records 121, the single-line form (a
// flag other than 0) becomes one line at the position with the id.
template <class Axis>
void TakeRefLines(Axis& a, const StyleItemRec& style, int32_t flag, int32_t count, double position, int32_t id,
                  int32_t* status) {
    a.refstyle = style;
    a.refflag = flag;
    // The old list must go before the followers are read, because ChartFileReadRefLines appends to
    // the list it is given.
    RefLineItemList::Free(&a.refhead, &a.refcount);
    if (flag == kCurrentForm) {
        ChartFileReadRefLines(&a.refhead, &a.refcount, count, status);
        return;
    }
    if (flag == 0) return;
    // A scale axis with flag 1 and a stored 12.5 gets one line at 12.5 with id 0; a category axis
    // with flag 1 and a stored 7 gets one at 0.0 with id 7.
    RefLineItemList::AddItem(&a.refhead, &a.refcount, style, position, id, status);
    // The line now lives in the list, so the flag changes to match.
    a.refflag = kCurrentForm;
}

// The stored count of a current-form scale axis, or -1 when it is not usable.
int32_t ScaleLineCount(int32_t flag, float stored) {
    // The float has two meanings. With flag -1 it counts the records 121, so 3.0 gives 3; with
    // another flag it is the position of a single line, so it is not judged as a count and 0 is
    // answered.
    return flag == kCurrentForm ? FloatCount(stored, static_cast<int32_t>(util::kBlockLimit / kCellWidth)) : 0;
}

void ReadTitle(const RecordView& v, char** text, int32_t* length, render::TextStyleRec* style, int32_t* status) {
    GetText(v, 0, -1, nullptr, text, length, style, status);
}

// Where records 103, 104 and 105 keep the fields they share besides their layouts: the title at
// 0, the number of labels, the label text, the single reference line and the count after it.
struct ScaleForm {
    int32_t tag;
    size_t fixed, count, labels, refItem, refCount;
};
constexpr ScaleForm kScaleForm{kTagScaleAxis, kScaleAxisFixed, 144, 148, 338, 362};
constexpr ScaleForm kScale2Form{kTagScaleAxis2, kScaleAxis2Fixed, 116, 120, 310, 334};
constexpr ScaleForm kIntervalForm{kTagIntervalAxis, kIntervalAxisFixed, 196, 124, 270, 294};
// The histogram's title is a 73-byte block.
constexpr int32_t kIntervalTitleBlock = 73;

template <class Rec, class Layout>
void WriteScaleForm(const ScaleForm& f, const Rec& a, const char* title, Layout layout, int32_t* status) {
    *status = kFileOk;
    if (!LabelRoomFits(a.labcount)) return Fail(status);
    RecordPacker p(f.tag, f.fixed, true);
    Pack io{p};
    p.Text(0, kUnreadValue, title, a.ttllen, a.ttlstyle);
    layout(io, a);
    p.Long(f.count, a.labcount);
    p.Text(f.labels, a.qlabels, a.labtext, LabelBytes(a.labtext, a.labcount), a.labstyle);
    const int32_t lines = StoredLines(a.refhead, a.refcount);
    // The flag is the current form even for an empty list, so a reader finds 0 records to read and
    // does not rebuild a single line. `refflag` itself is not written.
    p.AttrItem(f.refItem, a.refstyle, kCurrentForm);
    // A float, because the same four bytes hold a position in the single-line form.
    p.Float(f.refCount, static_cast<float>(lines));
    ChartFileWritePacked(p, status);
    if (*status == kFileOk) ChartFileWriteRefLines(a.refhead, lines, status);
}

// Works in two stages: the counts, the flag, the reference style and the text descriptors are
// checked first, so a record refused there leaves the axis as it was; then texts, fields and lines
// are stored. The lines come last because they are taken from the stream behind this record.
template <class Rec, class Layout>
void ReadScaleForm(const ScaleForm& f, Rec& a, char** title, const Bytes& record, Layout layout, int32_t* status) {
    constexpr bool kInterval = std::is_same_v<Rec, render::HistAxisRec>;
    *status = kFileOk;
    const RecordView v(record, f.fixed);
    if (!v.FixedFits()) return Fail(status);
    const int32_t n = v.Long(f.count);
    int32_t flag = 0;
    StyleItemRec refStyle{};
    GetAttrItem(v, f.refItem, &flag, &refStyle);
    const float stored = v.Float(f.refCount);
    const int32_t lines = ScaleLineCount(flag, stored);
    if (!LabelRoomFits(n) || lines < 0 || !TextsFit(v, {0, f.labels})) return Fail(status);
    GetText(v, 0, kInterval ? kIntervalTitleBlock : -1, nullptr, title, &a.ttllen, &a.ttlstyle, status);
    // A stored length of 100 becomes 72, which is what the 73-byte block can hold beside the
    // terminating zero.
    if (kInterval && a.ttllen > kIntervalTitleBlock - 1) a.ttllen = kIntervalTitleBlock - 1;
    if (!GetText(v, f.labels, n * kLabelSlot + 1, &a.qlabels, &a.labtext, nullptr, &a.labstyle, status)) return;
    // The writer stores labcount even without a label array, beside a text of no bytes. When no
    // text comes back the count drops to 0, so that it does not promise slots that do not exist.
    a.labcount = a.labtext ? n : 0;
    if constexpr (kInterval) {
        a.refvalue = stored;
    } else {
        a.labbytes = a.labtext ? n * kLabelSlot + 1 : 0;
    }
    Unpack io{v};
    layout(io, a);
    TakeRefLines(a, refStyle, flag, lines, stored, 0, status);
}

}  // namespace

// A function template cannot be passed as an argument, so a generic lambda carries the layout.
void ChartFileWriteScaleAxis(const render::ScaleAxisRec& a, int32_t* status) {
    WriteScaleForm(kScaleForm, a, a.ttltext, [](auto& io, auto& r) { ScaleAxisLayout(io, r); }, status);
}

void ChartFileWriteScaleAxis2(const render::HorizAxisRec& a, int32_t* status) {
    WriteScaleForm(kScale2Form, a, a.ttltext, [](auto& io, auto& r) { ScaleAxis2Layout(io, r); }, status);
}

void ChartFileWriteIntervalAxis(const render::HistAxisRec& a, int32_t* status) {
    WriteScaleForm(kIntervalForm, a, a.titletext, [](auto& io, auto& r) { IntervalAxisLayout(io, r); }, status);
}

// There is no label room check as in WriteScaleForm, because each category label goes out as a
// record 116 of its own, behind the reference lines.
void ChartFileWriteCategoryAxis(const render::CategoryAxisRec& a, int32_t* status) {
    *status = kFileOk;
    RecordPacker p(kTagCategoryAxis, kCategoryAxisFixed, true);
    Pack io{p};
    p.Text(0, kUnreadValue, a.ttltext, a.ttllen, a.ttlstyle);
    p.Text(96, a.qlabels, a.labdesctext, a.labdesctext ? a.labdesclen : 0, a.labstyle);
    CategoryAxisLayout(io, a);
    const int32_t lines = StoredLines(a.refhead, a.refcount);
    const int32_t labels = a.labfull && a.labfullcount > 0 ? a.labfullcount : 0;
    p.AttrItem(224, a.refstyle, kCurrentForm);
    p.Long(269, lines);
    p.Long(321, labels);
    ChartFileWritePacked(p, status);
    if (*status == kFileOk) ChartFileWriteRefLines(a.refhead, lines, status);
    for (int32_t i = 0; i < labels && *status == kFileOk; ++i) ChartFileWriteLabelText(a.labfull[i], status);
}

void ChartFileWriteRefLines(const render::RefLineItemRec* head, int32_t count, int32_t* status) {
    *status = kFileOk;
    const render::RefLineItemRec* item = head;
    // The last item of the circular list leads back to the head, so the count has to end the walk;
    // the null test covers an empty list.
    for (int32_t i = 0; item && i < count && *status == kFileOk; ++i, item = item->refnext) {
        RecordPacker p(kTagRefLine, kRefLineFixed, false);
        p.AttrItem(0, item->refitemstyle, item->refshown);
        p.Double(24, item->refvalue);
        p.Long(32, item->refid);
        ChartFileWritePacked(p, status);
    }
}

void ChartFileWriteLabelText(const char* label, int32_t* status) {
    RecordPacker p(kTagLabel, kLabelFixed, true);
    // A null label still goes out, as a text of length 0, so that the number of records 116 stays
    // the one stored at 321 of the axis record.
    const int32_t length = label ? static_cast<int32_t>(std::strlen(label)) : 0;
    p.Text(0, kUnreadValue, label, length, render::TextStyleRec{});
    ChartFileWritePacked(p, status);
}

void ChartFileReadScaleAxis(render::ScaleAxisRec& a, const Bytes& record, int32_t* status) {
    ReadScaleForm(kScaleForm, a, &a.ttltext, record, [](auto& io, auto& r) { ScaleAxisLayout(io, r); }, status);
}

void ChartFileReadScaleAxis2(render::HorizAxisRec& a, const Bytes& record, int32_t* status) {
    ReadScaleForm(kScale2Form, a, &a.ttltext, record, [](auto& io, auto& r) { ScaleAxis2Layout(io, r); }, status);
}

void ChartFileReadIntervalAxis(render::HistAxisRec& a, const Bytes& record, int32_t* status) {
    ReadScaleForm(kIntervalForm, a, &a.titletext, record, [](auto& io, auto& r) { IntervalAxisLayout(io, r); },
                  status);
}

void ChartFileReadCategoryAxis(render::CategoryAxisRec& a, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kCategoryAxisFixed);
    if (!v.FixedFits()) return Fail(status);
    int32_t flag = 0;
    StyleItemRec refStyle{};
    GetAttrItem(v, 224, &flag, &refStyle);
    const int32_t stored = v.Long(269);
    const int32_t m = v.Long(321);
    // The long at 269 is a line count only with flag -1. With another flag it is the id of the
    // single line, so it is not held to the limit.
    if (!CellCountFits(m) || (flag == kCurrentForm && !CellCountFits(stored)) || !TextsFit(v, {0, 96}))
        return Fail(status);
    for (int32_t i = 0; a.labfull && i < a.labfullcount; ++i) util::MemFree(a.labfull[i]);
    util::MemFree(a.labfull);
    // Cleared at once, so that a return from one of the steps below does not leave the axis with a
    // freed array.
    a.labfull = nullptr;
    a.labfullcount = 0;
    ReadTitle(v, &a.ttltext, &a.ttllen, &a.ttlstyle, status);
    GetText(v, 96, -1, &a.qlabels, &a.labdesctext, &a.labdesclen, &a.labstyle, status);
    Unpack io{v};
    CategoryAxisLayout(io, a);
    TakeRefLines(a, refStyle, flag, flag == kCurrentForm ? stored : 0, 0.0, stored, status);
    // After a failure in the lines the stream may not stand at the first label, so the labels are
    // not tried. With m = 0 the array stays null.
    if (*status != kFileOk || m == 0) return;
    a.labfull = static_cast<char**>(util::MemAlloc(sizeof(char*) * static_cast<size_t>(m)));
    if (!a.labfull) return Fail(status);
    // The cells start as null because the label reader releases the old text of the cell it fills,
    // and because a broken read leaves the later cells as they are here.
    std::memset(a.labfull, 0, sizeof(char*) * static_cast<size_t>(m));
    // Set before the loop, so that after a broken read the count still covers the array and the
    // next read releases the labels already taken.
    a.labfullcount = m;
    Bytes label;
    for (int32_t i = 0; i < m; ++i) {
        if (!ChartFileReadFollower(kTagLabel, &label, status)) return;
        ChartFileReadLabelText(&a.labfull[i], label, status);
        if (*status != kFileOk) return;
    }
}

void ChartFileReadRefLines(render::RefLineItemRec** head, int32_t* listCount, int32_t count, int32_t* status) {
    *status = kFileOk;
    Bytes record;
    for (int32_t i = 0; i < count; ++i) {
        if (!ChartFileReadFollower(kTagRefLine, &record, status)) return;
        const RecordView v(record, kRefLineFixed);
        if (!v.FixedFits()) return Fail(status);
        auto* item = static_cast<render::RefLineItemRec*>(util::MemAlloc(sizeof(render::RefLineItemRec)));
        if (!item) return Fail(status);
        render::RefLineItem::Init(item);
        item->reflabel = nullptr;
        GetAttrItem(v, 0, &item->refshown, &item->refitemstyle);
        item->refvalue = v.Double(24);
        item->refid = v.Long(32);
        // The item joins the list only when it is filled, so a failure at the third of five
        // records leaves the first two in the list, complete and counted.
        RefLineItemList::Append(head, item, listCount);
    }
}

void ChartFileReadLabelText(char** label, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kLabelFixed);
    if (!v.FixedFits()) return Fail(status);
    // The cell must come in as null or as a text it owns, since the old pointer is released.
    GetText(v, 0, -1, nullptr, label, nullptr, nullptr, status);
}

}  // namespace files
