// Records 100, 101, 102, 111 and 112.
#include "files/chart_level_records_internal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/record_layout_internal.h"
#include "util/block_limit.h"
#include "util/font_entry.h"
#include "util/font_table.h"
#include "util/memory.h"

namespace files {

namespace {

using render::ChartHeaderRec;
using render::ChartOptionsRec;

// Offsets of record 101's payload.
constexpr size_t kFontHeadAt = 164;
// Together with the head at 164 this fills bytes 164 to 171, the gap that OptionsLayout leaves
// between the color table and the text size factor. Both directions handle these eight bytes on
// their own.
constexpr size_t kFontCountAt = 168;
// The keys of the inner frame, the outer frame and the plot extra, at the offsets OptionsLayout
// gives them. The two lists have to be changed together.
constexpr size_t kOptionKeysAt[] = {40, 80, 96};

// The fields of the chart header after its chart type, in their file order (1112 bytes). One function serves both
// directions: IO is a packer or a view adapter, Rec the record (const for writing).
template <class IO, class Rec>
void HeaderLayout(IO& io, Rec& h) {
    // The chart type at offset 0 is left to the callers, because it has to be converted for
    // writing and checked before anything is stored on reading.
    io.Long(4, h.orientation);
    io.Long(8, h.chartState);
    io.Long(12, h.keepAttributes);
    // From 16 to the next field at 1084 there is room for 1068 bytes; a larger reserved array
    // would run into the layout flag.
    io.Raw(16, h.reserved, sizeof h.reserved);
    io.Long(1084, h.layoutFlag);
    io.Long(1088, h.layoutState);
    io.Long(1092, h.rebuildFlag);
    io.Long(1096, h.passCode);
    io.Long(1100, h.errorCode);
    io.Long(1104, h.computedFlag);
    io.Long(1108, h.noticeCode);
}

// The options without the font table head (written 0, never read) and count.
template <class IO, class Rec>
void OptionsLayout(IO& io, Rec& o) {
    io.Long(0, o.optionsWord0);
    io.Long(4, o.optionsTag);
    io.Long(8, o.frameState);
    io.Long(12, o.optionsWord12);
    io.Long(16, o.innerFrameShown);
    // The style has the 20 bytes from 20 up to the key at 40; the outer frame repeats this pattern
    // 40 bytes further on.
    io.Style(20, o.innerFrameStyle);
    io.Long(40, o.innerFrameKey);
    io.Long(44, o.innerFrameState);
    io.Raw(48, o.reserved48, sizeof o.reserved48);
    io.Long(56, o.outerFrameShown);
    io.Style(60, o.outerFrameStyle);
    io.Long(80, o.outerFrameKey);
    io.Long(84, o.outerFrameState);
    io.Raw(88, o.reserved88, sizeof o.reserved88);
    io.Long(96, o.plotExtraKey);
    for (int i = 0; i < 16; ++i) io.Long(100 + 4 * i, o.colorTable[i]);
    io.Float(172, o.textSizeFactor);
    io.Float(176, o.viewAngleX);
    io.Float(180, o.viewAngleY);
    io.Float(184, o.viewAngleZ);
    // Entry 15 lies at 188 + 60 = 248, so the matrix ends just before the flag at 252.
    for (int i = 0; i < 16; ++i) io.Float(188 + 4 * i, o.viewMatrix[i]);
    io.Long(252, o.axisUpdateFlag);
    io.Long(256, o.isotropicFlag);
}

// Five text descriptors of 72 bytes each: 5 * 72 = 360, the fixed part of record 102.
constexpr size_t kLineAt[5] = {0, 72, 144, 216, 288};

// Serves both as the size of the fixed part for n entries and as the offset of entry n: 3 gives
// 152 + 48 = 200. The count has to be checked beforehand, since a negative one would become a huge
// size.
size_t LegendFixed(int64_t n) { return kLegendFixed + kLegendEntrySize * static_cast<size_t>(n); }

// Frees the lines before the entry that holds them and skips null slots, so it also works on a
// legend whose reading stopped half way. Pointers and count are reset, which keeps a second call
// from freeing anything twice. The title goes too, but its length and style stay until the reader
// replaces them.
void FreeLegendEntries(render::LegendRec& l) {
    for (int32_t i = 0; l.entries && i < l.entryCount; ++i) {
        render::LegendEntryRec* e = l.entries[i];
        if (!e) continue;
        util::MemFree(e->line1);
        util::MemFree(e->line2);
        util::MemFree(e);
    }
    util::MemFree(l.entries);
    l.entries = nullptr;
    l.entryCount = 0;
    util::MemFree(l.titleText);
    l.titleText = nullptr;
}

void Fail(int32_t* status) { *status = kFileTooLong; }

// One line of a legend entry. A line stored with length 0 was absent (the writer stores no line
// and an empty one alike) and stays absent: an empty text would be drawn as a blank line.
bool ReadEntryLine(const RecordView& v, size_t at, char** line, int32_t* status) {
    if (v.Long(at) == 0) {
        *line = nullptr;
        return true;
    }
    return GetCounted(v, at, line, status);
}

int32_t LineLength(const char* line) { return line ? static_cast<int32_t>(std::strlen(line)) : 0; }

}  // namespace

void ChartFileWriteHeaderRecord(const ChartHeaderRec& header, int32_t* status) {
    RecordPacker p(kTagHeader, kHeaderRecordSize, false);
    // The header is const and keepAttributes has to go out as 0, so the change is made on a copy
    // and the running chart keeps its value.
    ChartHeaderRec saved = header;
    saved.keepAttributes = 0;
    Pack io{p};
    HeaderLayout(io, saved);
    p.Long(0, render::ChartTypeToInt(saved.chartType));
    ChartFileWritePacked(p, status);
}

void ChartFileReadChartHeader(ChartHeaderRec& header, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kHeaderRecordSize);
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    // A chart type outside 0..27 is a damaged record: the header keeps the type it has.
    const std::optional<render::ChartType> type = render::ChartTypeFromInt(v.Long(0));
    if (!type) {
        Fail(status);
        return;
    }
    Unpack io{v};
    // Size and chart type have both passed by now; a refused record has left the header untouched.
    HeaderLayout(io, header);
    header.chartType = *type;
    // The value in the file is not used: the flag is 0 after any successful read, whatever the
    // record held.
    header.keepAttributes = 0;
}

void ChartFileWriteOptions(const ChartOptionsRec& options, int32_t* status) {
    RecordPacker p(kTagOptions, kOptionsRecordSize, false);
    Pack io{p};
    OptionsLayout(io, options);
    // Segment keys and the table head mean nothing in a file: the reader clears them, and zeros
    // make one chart save to the same bytes every time.
    for (size_t key : kOptionKeysAt) p.Long(key, 0);
    p.Long(kFontHeadAt, 0);
    // The count has to equal the number of linked entries written below. The reader takes exactly
    // this many from the stream, so a difference of one would make it look for the next record's
    // length in the wrong place.
    p.Long(kFontCountAt, options.fontTable.count);
    ChartFileWritePacked(p, status);
    if (*status != kFileOk) return;
    FILE* f = ChartFileWriteStream();
    // The font entries follow the options record as bare blocks without a frame, so they can go
    // out only after the record itself has been written.
    for (const util::FontEntryRec* e = options.fontTable.first; e; e = e->link) {
        unsigned char bytes[util::kFontEntryFileSize];
        util::FontEntryWrite(*e, bytes);
        errno = 0;
        if (std::fwrite(bytes, 1, sizeof bytes, f) != sizeof bytes) *status = ChartFileIoError();
    }
}

void ChartFileReadOptions(ChartOptionsRec& options, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kOptionsRecordSize);
    // A record that is too short gets the count -1, so the test below refuses it along with a bad
    // count, before the old options are touched.
    const int32_t count = v.FixedFits() ? v.Long(kFontCountAt) : -1;
    if (!util::FitsInBlock(count, kFontEntrySize)) {
        *status = kFileTooLong;
        return;
    }
    // The old table is freed before its head is overwritten below; afterwards its entries could no
    // longer be reached.
    if (options.fontTable.count > 0 || options.fontTable.first) util::FontTableFree(&options.fontTable);
    Unpack io{v};
    OptionsLayout(io, options);
    options.innerFrameKey = options.outerFrameKey = options.plotExtraKey = 0;
    // The head starts empty and is filled by the appends, so a read that fails on the third entry
    // leaves a table of the first two.
    options.fontTable = util::FontTableHead{};
    FILE* f = ChartFileReadStream();
    // The entries come from the stream behind the record, not from the record buffer. Reading them
    // all brings the stream to the length of the next record.
    for (int32_t i = 0; i < count; ++i) {
        unsigned char bytes[util::kFontEntryFileSize];
        // Cleared to tell the end of the file from a device error: a short read with errno still 0
        // gives status 1.
        errno = 0;
        if (!f || std::fread(bytes, 1, sizeof bytes, f) != sizeof bytes) {
            *status = errno != 0 ? errno : kFileEnded;
            return;
        }
        util::FontEntryRec entry = util::FontEntryRead(bytes);
        util::FontTableAppend(&options.fontTable, &entry);
    }
}

void ChartFileWriteTextBlock(const render::TextBlockRec& block, int32_t* status) {
    RecordPacker p(kTagTextBlock, kTextBlockFixed, true);
    // These lines have no shown flag, so the descriptor carries the fixed value 1 and the reader
    // passes null in its place.
    for (int i = 0; i < 5; ++i)
        p.Text(kLineAt[i], kUnreadValue, block.text[i], block.line[i].length, block.line[i].style);
    ChartFileWritePacked(p, status);
}

void ChartFileReadTextBlock(render::TextBlockRec& block, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kTextBlockFixed);
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    // All five texts are checked before the first is stored, so a record with a damaged fifth line
    // does not replace the four before it.
    for (size_t at : kLineAt)
        if (!TextFits(v, at)) return Fail(status);
    for (int i = 0; i < 5; ++i)
        GetText(v, kLineAt[i], -1, nullptr, &block.text[i], &block.line[i].length, &block.line[i].style, status);
}

void ChartFileWriteTextItems(const render::AnnotationsRec& a, int32_t* status) {
    RecordPacker p(kTagAnnotations, kAnnotationsFixed, true);
    // The payload is laid out by kind, not by item, with room for twenty of each: x from 0, y from
    // 160, texts from 320, frames from 320 + 20 * 72 = 1760, categories from 1760 + 20 * 24 =
    // 2240, and the end at 2240 + 20 * 4 = 2320. A different item count would need new offsets
    // here and in the reader.
    for (int i = 0; i < render::kAnnotationCount; ++i) {
        const size_t i8 = 8 * static_cast<size_t>(i);
        p.Double(i8, a.x[i]);
        p.Double(160 + i8, a.y[i]);
        // Without a style array a default style is written, so that the descriptor is complete and
        // the layout stays the same.
        const render::TextStyleRec style = a.textStyles ? a.textStyles[i] : render::TextStyleRec{};
        p.Text(320 + 72 * static_cast<size_t>(i), a.shown[i], a.text[i], a.textLength[i], style);
        const render::StyleItemRec frame = a.frameStyles ? a.frameStyles[i] : render::StyleItemRec{};
        p.AttrItem(1760 + 24 * static_cast<size_t>(i), frame, a.framed[i]);
        p.Long(2240 + 4 * static_cast<size_t>(i), a.category[i]);
    }
    ChartFileWritePacked(p, status);
}

void ChartFileReadTextItems(render::AnnotationsRec& a, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kAnnotationsFixed);
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    // A first pass over the texts alone, so that a damaged one is found while the annotations are
    // still unchanged.
    for (int i = 0; i < render::kAnnotationCount; ++i)
        if (!TextFits(v, 320 + 72 * static_cast<size_t>(i))) return Fail(status);
    for (int i = 0; i < render::kAnnotationCount; ++i) {
        const size_t i8 = 8 * static_cast<size_t>(i);
        render::TextStyleRec style{};
        const size_t textAt = 320 + 72 * static_cast<size_t>(i);
        // The text comes first because it can still fail. The item then keeps its old position and
        // frame, while the items before it are already replaced.
        if (!GetText(v, textAt, -1, &a.shown[i], &a.text[i], &a.textLength[i], &style, status)) return;
        a.x[i] = v.Double(i8);
        a.y[i] = v.Double(160 + i8);
        // The style goes through a local because the context may have no style array while the
        // descriptor still has to be unpacked. The frame style below is handled the same way.
        if (a.textStyles) a.textStyles[i] = style;
        render::StyleItemRec frame{};
        GetAttrItem(v, 1760 + 24 * static_cast<size_t>(i), &a.framed[i], &frame);
        if (a.frameStyles) a.frameStyles[i] = frame;
        a.category[i] = v.Long(2240 + 4 * static_cast<size_t>(i));
    }
}

void ChartFileWriteLegend(const render::LegendRec& l, int32_t* status) {
    // A count without an array is taken as no entries.
    const int32_t n = l.entries ? l.entryCount : 0;
    // Checked before the packer is made, since the count sets the size of the fixed part.
    if (!util::FitsInBlock(n, kLegendEntrySize)) {
        *status = kFileTooLong;
        return;
    }
    RecordPacker p(kTagLegend, LegendFixed(n), false);
    p.Long(0, l.legendState);
    p.Text(4, kUnreadValue, l.titleText, l.titleLength, l.titleStyle);
    // The style shared by the entries travels in a descriptor without text, so it takes the same
    // 72 bytes as the title.
    p.Text(76, kUnreadValue, nullptr, 0, l.entryStyle);
    p.Long(148, n);
    for (int32_t i = 0; i < n; ++i) {
        const render::LegendEntryRec* e = l.entries[i];
        // A null entry still takes its 16 bytes, as two empty lines, so that the stored count and
        // the offsets of later entries agree.
        const char* line1 = e ? e->line1 : nullptr;
        const char* line2 = e ? e->line2 : nullptr;
        const size_t at = LegendFixed(i);
        p.Counted(at, line1, LineLength(line1));
        // The second line sits 8 bytes behind the first: entry 1 has its lines at 168 and 176.
        p.Counted(at + 8, line2, LineLength(line2));
    }
    ChartFileWritePacked(p, status);
}

void ChartFileReadLegend(render::LegendRec& l, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    // The record is viewed twice: first its 152-byte head, to learn the count, then with a fixed
    // part that includes the entries. With two entries that is 152 + 32 = 184 bytes.
    const RecordView head(record, kLegendFixed);
    const int32_t n = head.FixedFits() ? head.Long(148) : -1;
    if (!util::FitsInBlock(n, 4)) {
        *status = kFileTooLong;
        return;
    }
    const RecordView v(record, LegendFixed(n));
    bool fits = v.FixedFits() && TextFits(v, 4);
    // The title and all entry lines are checked before the old legend is freed, so a record
    // refused here leaves the legend as it was.
    for (int32_t i = 0; fits && i < n; ++i) fits = CountedFits(v, LegendFixed(i)) && CountedFits(v, LegendFixed(i) + 8);
    if (!fits) return Fail(status);
    FreeLegendEntries(l);
    l.legendState = v.Long(0);
    if (!GetText(v, 4, -1, nullptr, &l.titleText, &l.titleLength, &l.titleStyle, status)) return;
    // The style begins 8 bytes into the descriptor at 76, at payload byte 84. The descriptor's
    // empty text is not read.
    l.entryStyle = v.TextStyle(76 + 8);
    // The null array and zero count left by FreeLegendEntries already describe a legend without
    // entries.
    if (n == 0) return;
    l.entries = static_cast<render::LegendEntryRec**>(util::MemAlloc(sizeof(render::LegendEntryRec*) * n));
    if (!l.entries) {
        *status = kFileTooLong;
        return;
    }
    // Zeroed before the count is set: if the loop stops early, the remaining slots are null, which
    // both FreeLegendEntries and the writer accept.
    std::memset(l.entries, 0, sizeof(render::LegendEntryRec*) * n);
    l.entryCount = n;
    for (int32_t i = 0; i < n; ++i) {
        auto* e = static_cast<render::LegendEntryRec*>(util::MemAlloc(sizeof(render::LegendEntryRec)));
        if (!e) {
            *status = kFileTooLong;
            return;
        }
        *e = render::LegendEntryRec{};
        // Linked in before its lines are read, so that an entry whose line fails still belongs to
        // the legend and is freed with it.
        l.entries[i] = e;
        const size_t at = LegendFixed(i);
        if (!ReadEntryLine(v, at, &e->line1, status) || !ReadEntryLine(v, at + 8, &e->line2, status)) return;
    }
}

// The answer tells whether the tag belongs to this group, not whether the read succeeded; failures
// are in the status alone. A tag whose context record is absent also answers true, which keeps
// DispatchRecord from looking further.
bool ChartFileReadChartLevelRecord(render::ChartContextRec& c, int32_t tag, const Bytes& record, int32_t* status) {
    switch (tag) {
        case kTagHeader:
            if (c.header) ChartFileReadChartHeader(*c.header, record, status);
            return true;
        case kTagOptions:
            if (c.options) ChartFileReadOptions(*c.options, record, status);
            return true;
        case kTagTextBlock:
            if (c.textBlock) ChartFileReadTextBlock(*c.textBlock, record, status);
            return true;
        case kTagAnnotations:
            if (c.annotations) ChartFileReadTextItems(*c.annotations, record, status);
            return true;
        case kTagLegend:
            if (c.legend) ChartFileReadLegend(*c.legend, record, status);
            return true;
        default: return false;
    }
}

}  // namespace files
