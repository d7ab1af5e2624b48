// Records 107, 113 and 115.
#include "files/scatter_block_file_internal.h"

#include <algorithm>
#include <cstring>

#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/record_layout_internal.h"
#include "files/record_remap_internal.h"
#include "util/block_limit.h"

namespace files {

namespace {

using render::ScatterSubgroupRec;
using render::ScatterTypeBlockRec;

// Writes and reads a scatter block record and the subgroup records that follow it. Each record has
// one layout template naming its offsets once; run with Pack it writes and with Unpack it reads,
// so the two directions cannot drift apart. Values that sit behind pointers, or that a read must
// not put into the block, travel in a sides struct filled before packing and copied out
// selectively after unpacking. Records of versions 1 to 3 are first remapped to the present layout
// and then take the same path. Subgroup records are read from the stream straight after their
// block.
constexpr size_t kSubgroupCountAt = 4;
constexpr size_t kFitOptionsAt = 192;
constexpr size_t kOldFixed1 = 252;   // version 1, then the subgroups
constexpr size_t kOldFixed2 = 260;   // versions 2 and 3
constexpr int32_t kDrawState = 1;

// What a block record holds of the cells the block points to.
struct BlockSides {
    // The counts are read into this struct and go no further, which is how the chart's own counts
    // survive a read.
    render::ScatterFitOptionsRec fit{};
    int32_t groupCount = 0, recordCount = 0, groupsSplit = 0, variableCount = 0;
};

// The fields of records 107 and 113 (268 bytes). The counts and the data-derived fields are
// written as the chart has them; on reading, the chart built on the file's data keeps its own.
template <class IO, class Rec>
void ScatterBlockLayout(IO& io, Rec& b, BlockSides& s) {
    // Rec is deduced const when packing and non-const when unpacking, so one body serves both.
    io.Long(0, s.groupCount);
    io.Long(kSubgroupCountAt, s.recordCount);
    io.Long(8, b.fitWhole);
    io.Long(12, b.fitGroups);
    io.Long(16, b.groupsMerged);
    io.Long(20, b.meanWhole);
    io.Long(24, b.meanGroups);
    io.Long(28, b.sunflowerMode);
    io.Long(32, b.petalPlacement);
    io.Long(36, b.petalThreshold);
    io.Long(40, b.petalMode);
    io.Long(44, b.sunflowerGrid);
    // Each text descriptor takes 72 bytes, 48 to 119 and 120 to 191, which is why the fit options
    // begin at 192. Its length and offset are written as 0 and not looked at on reading.
    io.StyleText(48, b.annotationTextStyle, b.showRSquare);
    io.StyleText(120, b.labelTextStyle, b.showLabels);
    render::ScatterFitOptionsRec& f = s.fit;
    // The order of these pointers is the file order: ten longs from 192 to 231, with the next
    // field at 232.
    int32_t* fit[] = {&f.smoother, &f.curveParam, &f.lowessPercent, &f.lowessIterations, &f.polyFit,
                      &f.throughOrigin, &f.degree, &f.bandKind, &f.ciPercent, &f.bandsShown};
    for (size_t i = 0; i < 10; ++i) io.Long(kFitOptionsAt + 4 * i, *fit[i]);
    io.Long(232, b.bandsOn);
    io.Long(236, b.fitLineOn);
    io.Long(240, b.showSpikes);
    io.Long(244, b.weightMode);
    io.Long(248, b.curveResolution);
    io.Long(252, b.petalsScaled);
    io.Long(256, s.groupsSplit);
    io.Float(260, b.pointsPerPetal);
    io.Long(264, s.variableCount);
}

// What record 115 holds of the styles a subgroup points to.
struct SubgroupSides {
    render::StyleItemRec line{}, marker{};
};

template <class IO, class Rec>
void SubgroupLayout(IO& io, Rec& g, SubgroupSides& s) {
    // The line style's attribute item has a value slot at 20 that no subgroup field uses. Writing
    // puts kUnreadValue there; reading lands in this local and is dropped.
    int32_t notRead = kUnreadValue;
    io.Attr(0, s.line, notRead);
    io.Long(24, g.interpolation);
    io.Long(28, g.stepMode);
    io.Long(32, g.stepRisers);
    io.Attr(36, s.marker, g.markersShown);
    io.Long(60, g.markerSymbol);
    io.Long(64, g.markerSize);
    io.Long(68, g.meanShown);
}

// Record 107 or 113 of versions 1 to 3 in today's layout: no longs at 40 to 47, and in version 1
// none at 260 to 267.
bool RemapOld(const Bytes& record, int32_t version, size_t oldFixed, Bytes* today) {
    // The second move shifts everything from 40 on by 8 bytes, so a long at 240 is found at 248.
    // It covers 212 bytes, 252 less 40, and ends at 260; the 8 bytes from there on stay zero.
    if (version == 1) return RemapRecord(record, oldFixed, kScatterBlockFixed, {{0, 0, 40}, {40, 48, 212}}, today);
    // Here 220 bytes move, 260 less 40, which fills the present layout up to 268.
    return RemapRecord(record, kOldFixed2, kScatterBlockFixed, {{0, 0, 40}, {40, 48, 220}}, today);
}

// The fit options read, held to the ranges the options dialog allows.
render::ScatterFitOptionsRec HeldToDialogRanges(render::ScatterFitOptionsRec f) {
    // The options not named here pass as read.
    f.lowessIterations = std::clamp(f.lowessIterations, render::kLowessLeastIterations, render::kLowessMostIterations);
    f.lowessPercent = std::clamp(f.lowessPercent, render::kLowessLeastPercent, render::kLowessMostPercent);
    f.ciPercent = std::clamp(f.ciPercent, render::kLeastCiPercent, render::kMostCiPercent);
    return f;
}

// A block without a subgroup array counts as having none, whatever its recordCount says.
int32_t GroupsHeld(const ScatterTypeBlockRec& b) { return b.groups ? b.recordCount : 0; }

// The stored subgroups: version 1 inline from 252 on, later ones as records 115.
void ReadSubgroups(ScatterTypeBlockRec& b, const Bytes& record, int32_t version, int32_t stored, int32_t* status) {
    const int32_t held = GroupsHeld(b);
    Bytes one;
    for (int32_t i = 0; i < stored && *status == kFileOk; ++i) {
        if (version == 1) {
            if (i >= held) return;
            // Subgroup 0 lies at payload offset 252 and subgroup 1 at 324. The caller's remap has
            // already checked that the record holds all the stored ones.
            const size_t at = kRecordFrameSize + kOldFixed1 + kSubgroupFixed * static_cast<size_t>(i);
            // The inline payload is given a frame of its own, so ChartFileReadScatterItem can take
            // it like a record from the stream.
            one.assign(kRecordFrameSize + kSubgroupFixed, 0);
            std::memcpy(one.data() + kRecordFrameSize, record.data() + at, kSubgroupFixed);
            StoreLong(one.data(), static_cast<int32_t>(one.size()));
            StoreLong(one.data() + 4, kTagSubgroup);
        } else if (!ChartFileReadFollower(kTagSubgroup, &one, status)) {
            return;
        }
        if (i < held) ChartFileReadScatterItem(b.groups[i], one, status);
    }
    if (held > 0 && stored > 0) {
        // The styles and markers read are the chart's own: the prepare pass does not cycle them.
        b.groups[0].fitState = b.groups[0].markerState = kDrawState;
        b.pointsState = kDrawState;
    }
}

}  // namespace

void ChartFileWriteScatterItem(const ScatterSubgroupRec& g, int32_t* status) {
    RecordPacker p(kTagSubgroup, kSubgroupFixed, false);
    Pack io{p};
    SubgroupSides s;
    // A missing style is written as a default one, keeping the record at its fixed size.
    if (g.lineStyle) s.line = *g.lineStyle;
    if (g.markerStyle) s.marker = *g.markerStyle;
    SubgroupLayout(io, g, s);
    ChartFileWritePacked(p, status);
}

void ChartFileWriteScatterBlock(const ScatterTypeBlockRec& b, int32_t tag, int32_t* status) {
    *status = kFileOk;
    // The same number goes into the block record and bounds the loop below, so the stored count
    // matches the records that follow.
    const int32_t n = GroupsHeld(b);
    RecordPacker p(tag, kScatterBlockFixed, false);
    Pack io{p};
    BlockSides s{b.fitOptions ? *b.fitOptions : render::ScatterFitOptionsRec{}, b.groupCount, n, b.groupsSplit,
                 b.variableCount};
    ScatterBlockLayout(io, b, s);
    ChartFileWritePacked(p, status);
    for (int32_t i = 0; i < n && *status == kFileOk; ++i) ChartFileWriteScatterItem(b.groups[i], status);
}

void ChartFileReadScatterItem(ScatterSubgroupRec& g, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kSubgroupFixed);
    // Tested before unpacking, so a short record leaves the subgroup unchanged.
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    Unpack io{v};
    SubgroupSides s;
    SubgroupLayout(io, g, s);
    // The styles are stored through the subgroup's pointers; where one is null, the style read is
    // dropped.
    if (g.lineStyle) *g.lineStyle = s.line;
    if (g.markerStyle) *g.markerStyle = s.marker;
    g.lineKey = g.markersKey = g.bandsKey = g.fitKey = g.meanKey = 0;
}

void ChartFileReadScatterBlockByVersion(ScatterTypeBlockRec& b, const Bytes& record, int32_t version,
                                        int32_t* status) {
    *status = kFileOk;
    // The subgroup count lies at 4 in every layout, and 252 is the smallest fixed part, so the
    // count can be read before the version matters.
    const RecordView head(record, kOldFixed1);
    const int32_t stored = head.FixedFits() ? head.Long(kSubgroupCountAt) : -1;
    // Bounding the count here also keeps the size computed from it for version 1 within reason.
    if (stored < 0 || !util::FitsInBlock(stored, kRecordFrameSize + kSubgroupFixed)) {
        *status = kFileTooLong;
        return;
    }
    Bytes today;
    bool fits = true;
    if (version == 1) {
        // Inline subgroups are counted as part of the old fixed part: 3 of them make 252 + 216 =
        // 468 bytes. This checks that they are all present and keeps them from being carried over
        // as pool bytes.
        const size_t oldFixed = kOldFixed1 + kSubgroupFixed * static_cast<size_t>(stored);
        fits = RemapOld(record, 1, oldFixed, &today);
    } else if (version <= 3) {
        fits = RemapOld(record, version, kOldFixed2, &today);
    } else {
        today = record;
    }
    const RecordView v(today, kScatterBlockFixed);
    if (!fits || !v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    // The fields an old layout lacks keep what the block holds.
    const ScatterTypeBlockRec kept = b;
    Unpack io{v};
    BlockSides s;
    ScatterBlockLayout(io, b, s);
    // The options were read into the side struct, so the block's own are replaced only here, after
    // clamping.
    if (b.fitOptions) *b.fitOptions = HeldToDialogRanges(s.fit);
    // The remap left zeros at 40 to 47, and the layout has just read them into these two fields.
    if (version <= 3) {
        b.petalMode = kept.petalMode;
        b.sunflowerGrid = kept.sunflowerGrid;
    }
    // In version 1 the float at 260 is such a zero too. The count at 264 needs no restoring, as it
    // went to the side struct.
    if (version == 1) b.pointsPerPetal = kept.pointsPerPetal;
    // Gets the original record, not the remapped one, because the remap does not carry the inline
    // subgroups over.
    ReadSubgroups(b, record, version, stored, status);
}

void ChartFileReadScatterBlock(ScatterTypeBlockRec& b, const Bytes& record, int32_t* status) {
    ChartFileReadScatterBlockByVersion(b, record, kChartFileVersion, status);
}

}  // namespace files
