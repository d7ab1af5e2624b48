// Records 108 and 114.
#include "files/category_block_file_internal.h"

#include "charts/category/population_table.h"
#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/record_layout_internal.h"
#include "render/chart_type.h"

namespace files {

namespace {

using render::CategoryTypeBlockRec;
using render::PopulationRec;
using render::StyleItemRec;

// This offset and the next have names because ChartFileTakeCategoryBlock reads both before the
// layout runs; the layout uses the same names, so the two cannot drift apart.
constexpr size_t kStoredCountAt = 272;
constexpr size_t kLineOptionAt = 361;
// The defaults a rebuilt table takes: those of the mixed chart, which has every display type.

// The fields of record 108 in their file order (369 bytes).
template <class IO, class Rec>
void CategoryBlockLayout(IO& io, Rec& b, int32_t& storedCount) {
    // Stands in for a style flag that has no field of its own: Pack writes kUnreadValue from it,
    // and Unpack drops the stored flag into it.
    int32_t notRead = kUnreadValue;
    io.Long(0, b.popCount);
    io.Long(4, b.barEffect);
    io.Long(8, b.barMode);
    io.Long(12, b.blockOrientation);
    io.Attr(16, b.originStyle, b.originShown);
    io.Float(40, b.originValue);
    io.Long(44, b.barMargin);
    io.Long(48, b.interBarSpace);
    io.Long(52, b.interGroupSpace);
    io.StyleText(56, b.barLabelTextStyle, b.valuesInBars1);
    io.Long(128, b.scaleToPercent);
    io.Long(132, b.percentFlag2);
    io.Attr(136, b.bodyStyle, b.valuesInBars2);
    io.Long(160, b.barDepth);
    io.Long(164, b.barDepthSide);
    io.StyleText(168, b.labelColumnStyle, b.labelColumnFlag);
    io.Attr(240, b.bodyStyle2, notRead);
    io.Long(264, b.outliersShown);
    io.Long(268, b.extremesShown);
    // The block has no field for the number of stored populations, so the caller passes it. It may
    // be larger than the popCount at 0, but not smaller.
    io.Long(kStoredCountAt, storedCount);
    io.Raw(276, b.byteField21, sizeof b.byteField21);
    io.Attr(297, b.projectionLineStyle, b.projectionLineShown);
    io.Long(321, b.projectionOn);
    io.Long(325, b.projectionStart);
    io.Attr(329, b.dropLineStyle, b.dropLinesShown);
    io.Long(353, b.derivedAxisFlag);
    io.Long(357, b.projectedLineOption);
    io.Long(kLineOptionAt, b.lineOption);
    io.Long(365, b.stackedFlag);
}

// What record 114 holds of the cells a population points to.
struct PopulationSides {
    // A population holds pointers to these cells while the layout needs plain values, so copies
    // stand between the two. A cell without a pointer is written with the default value it has
    // here.
    StyleItemRec line{}, marker{}, area{}, bar{}, barSide{}, barTop{}, projLine{}, projMarker{};
    render::LineSpecRec lineSettings{};
    int32_t order = 0;
};

template <class T>
void Take(T& to, const T* from) {
    if (from) to = *from;
}
template <class T>
void Give(T* to, const T& from) {
    if (to) *to = from;
}

PopulationSides GatherSides(const PopulationRec& p) {
    PopulationSides s;
    Take(s.line, p.lnatpt);
    Take(s.marker, p.lnmapt);
    Take(s.area, p.lnaapt);
    Take(s.bar, p.bratpt);
    Take(s.barSide, p.brsapt);
    Take(s.barTop, p.brtapt);
    Take(s.projLine, p.plnatpt);
    Take(s.projMarker, p.pmkatpt);
    Take(s.lineSettings, p.lnsppt);
    Take(s.order, p.dispt);
    return s;
}

// The reverse of GatherSides, for reading: the pointers stay and only the cells behind them
// change. A value whose pointer is null is dropped.
void ScatterSides(const PopulationSides& s, PopulationRec& p) {
    Give(p.lnatpt, s.line);
    Give(p.lnmapt, s.marker);
    Give(p.lnaapt, s.area);
    Give(p.bratpt, s.bar);
    Give(p.brsapt, s.barSide);
    Give(p.brtapt, s.barTop);
    Give(p.plnatpt, s.projLine);
    Give(p.pmkatpt, s.projMarker);
    Give(p.lnsppt, s.lineSettings);
    Give(p.dispt, s.order);
}

// The fields of record 114 in their file order (276 bytes; 40 to 55 reserved, left zero).
template <class IO, class Rec>
void PopulationLayout(IO& io, Rec& p, PopulationSides& s) {
    int32_t notRead = kUnreadValue;
    io.Attr(0, s.line, notRead);
    io.Long(24, s.lineSettings.interpolation);
    for (size_t i = 0; i < 3; ++i) io.Long(28 + 4 * i, s.lineSettings.param[i]);
    io.Long(56, p.mrktyp);
    io.Long(60, p.mrksize);
    io.Attr(64, s.marker, p.qlnmrkon);
    io.Attr(88, s.area, p.qarmrkon);
    io.Long(112, p.dtype);
    io.Long(116, s.order);
    io.Long(120, p.index);
    io.Long(124, p.sclnum);
    io.Attr(128, s.bar, notRead);
    io.Attr(152, s.barSide, notRead);
    io.Attr(176, s.barTop, notRead);
    io.Long(200, p.org_id);
    io.Long(204, p.org_id2);
    io.Long(208, p.org_id3);
    io.Long(212, p.org_id4);
    io.Long(216, p.org_id5);
    io.Attr(220, s.projLine, notRead);
    io.Long(244, p.pmrktyp);
    io.Long(248, p.pmrksize);
    io.Attr(252, s.projMarker, p.qplnmrkon);
}

}  // namespace

void ChartFileWriteCategoryItem(const PopulationRec& population, int32_t* status) {
    RecordPacker p(kTagPopulation, kPopulationFixed, false);
    Pack io{p};
    PopulationSides sides = GatherSides(population);
    PopulationLayout(io, population, sides);
    ChartFileWritePacked(p, status);
}

void ChartFileWriteCategoryBlock(const CategoryTypeBlockRec& block, int32_t* status) {
    *status = kFileOk;
    // The allocated size of the table, not popCount, gives the number of records 114, so
    // populations past popCount are kept in the file too.
    const int32_t n = charts::category::PopAllocated(block);
    RecordPacker p(kTagCategoryBlock, kCategoryBlockFixed, false);
    Pack io{p};
    // A copy, since the layout takes the count by a changeable reference for the reader's sake.
    int32_t count = n;
    CategoryBlockLayout(io, block, count);
    ChartFileWritePacked(p, status);
    for (int32_t i = 0; i < n && *status == kFileOk; ++i) ChartFileWriteCategoryItem(block.popTable[i], status);
}

void ChartFileReadCategoryItem(PopulationRec& population, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kPopulationFixed);
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    Unpack io{v};
    PopulationSides sides;
    PopulationLayout(io, population, sides);
    // The population must already point to its cells, because the values go through those pointers
    // and nothing is allocated here.
    ScatterSides(sides, population);
}

// Answers the number of records 114 that follow, or -1 on failure, and leaves them unread, so that
// a caller can pass its own item reader to ChartFileReadCategoryItems.
int32_t ChartFileTakeCategoryBlock(CategoryTypeBlockRec& block, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kCategoryBlockFixed);
    const int32_t stored = v.FixedFits() ? v.Long(kStoredCountAt) : -1;
    // With 4 stored populations a popCount of 3 passes and one of 5 is refused. A short record
    // gives stored = -1, which ends the test before the field at 0 is read.
    if (stored < 0 || v.Long(0) < 0 || v.Long(0) > stored) {
        *status = kFileTooLong;
        return -1;
    }
    // Set ahead of the rebuild, which is handed the block; the layout below stores it once more.
    block.lineOption = v.Long(kLineOptionAt);
    // A table that already has the stored size is kept, and the item reads then overwrite its
    // populations in place.
    if (charts::category::PopAllocated(block) != stored) {
        charts::category::PopTableRebuild(block, stored, render::ChartType::Mixed, status);
        if (*status != kFileOk) return -1;
    }
    Unpack io{v};
    int32_t count = 0;
    // Runs after the rebuild, so that the file's values are the last ones stored in these fields.
    CategoryBlockLayout(io, block, count);
    // The stored populations carry the chart's own styles and markers: the prepare pass that
    // follows keeps them instead of handing out the default cycles.
    block.barStylesKept = block.sideStylesKept = block.topStylesKept = 1;
    block.lineStylesKept = block.markerStylesKept = block.markerChoiceKept = 1;
    return stored;
}

void ChartFileReadCategoryItems(CategoryTypeBlockRec& block, int32_t stored, PopulationReadFn read, int32_t* status) {
    const int32_t n = charts::category::PopAllocated(block);
    Bytes follower;
    // The status is not reset here, so nothing is read unless it is kFileOk on entry.
    for (int32_t i = 0; i < stored && *status == kFileOk; ++i) {
        if (!ChartFileReadFollower(kTagPopulation, &follower, status)) return;
        // With 6 stored records and a table of 4, the last two are read and dropped, so that the
        // stream ends up behind the block's own records.
        if (i < n) read(block.popTable[i], follower, status);
    }
}

void ChartFileReadCategoryBlock(CategoryTypeBlockRec& block, const Bytes& record, int32_t* status) {
    const int32_t stored = ChartFileTakeCategoryBlock(block, record, status);
    // The answer -1 skips the items, since the table may not match the record then.
    if (stored >= 0) ChartFileReadCategoryItems(block, stored, ChartFileReadCategoryItem, status);
}

}  // namespace files
