// The table of chart-type block readers and writers.
#include "files/type_block_table_internal.h"

#include "files/bar3d_block_file_internal.h"
#include "files/category_block_file_internal.h"
#include "files/chart_file_format.h"
#include "files/hist_block_file_internal.h"
#include "files/matrix_block_file_internal.h"
#include "files/pie_block_file_internal.h"
#include "files/scatter_block_file_internal.h"

namespace files {

namespace {

// Finds the reader and writer for a chart type's block record from its tag. A tag's position in
// kBlockTags is its slot in both function arrays, which are filled when the table is first used.
// The small adapters pick the member of typeBlock that a family's file functions work on. Reading
// depends on shared state: the adapters do nothing unless the chart type set through
// SetTypeBlockChartType has the record's tag, so that call must come first. Writers need no such
// test, being looked up from the chart type itself.
constexpr int32_t kBlockTags[] = {kTagHistBlock,      kTagScatterBlock, kTagCategoryBlock, kTagMatrixBlock,
                                  kTagScatter3dBlock, kTagPieBlock,     kTagBar3dBlock};
constexpr int kBlockCount = sizeof kBlockTags / sizeof kBlockTags[0];

// The -1 for an unknown tag must be tested before it is used as an index.
int SlotOfTag(int32_t tag) {
    for (int i = 0; i < kBlockCount; ++i)
        if (kBlockTags[i] == tag) return i;
    return -1;
}

// Holds one value for the whole process. While it is empty, the built-in readers skip their
// records.
std::optional<render::ChartType> g_builtType;

// A skipped record leaves both the block and the status untouched, so the caller sees no error.
void ReadCategory(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagCategoryBlock)) ChartFileReadCategoryBlock(c.typeBlock->category, record, status);
}

void WriteCategory(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteCategoryBlock(c.typeBlock->category, status);
}

void ReadPie(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagPieBlock)) ChartFileReadPieBlock(c.typeBlock->pie, record, status);
}

void WritePie(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWritePieBlock(c.typeBlock->pie, status);
}

void ReadScatter(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagScatterBlock)) ChartFileReadScatterBlock(c.typeBlock->scatter, record, status);
}

// Shares the scatter member and its reader with ReadScatter; only the tag tested differs, so a 3-D
// record is not read into a block built for the flat chart.
void ReadScatter3d(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagScatter3dBlock))
        ChartFileReadScatterBlock(c.typeBlock->scatter, record, status);
}

// The flat and 3-D writers differ only in the tag they pass, which becomes the record's tag.
void WriteScatter(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteScatterBlock(c.typeBlock->scatter, kTagScatterBlock, status);
}

void WriteScatter3d(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteScatterBlock(c.typeBlock->scatter, kTagScatter3dBlock, status);
}

void ReadHistogram(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagHistBlock)) ChartFileReadHistogramBlock(c.typeBlock->hist, record, status);
}

void WriteHistogram(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteHistogramBlock(c.typeBlock->hist, status);
}

void ReadMatrix(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagMatrixBlock)) ChartFileReadMatrixBlock(c.typeBlock->smatrix, record, status);
}

void WriteMatrix(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteMatrixBlock(c.typeBlock->smatrix, status);
}

void ReadBar3d(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && TypeBlockBuiltFor(kTagBar3dBlock)) ChartFileReadBar3dBlock(c.typeBlock->bar3d, record, status);
}

void WriteBar3d(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteBar3dBlock(c.typeBlock->bar3d, status);
}

// Every family's block, by block tag; a slot stays replaceable through SetTypeBlockReader.
struct Table {
    // Slots start null, and the constructor then fills one for each entry of kBlockTags. A tag
    // added to the list without a Fill call would look up as null.
    TypeBlockReadFn readers[kBlockCount] = {};
    TypeBlockWriteFn writers[kBlockCount] = {};
    Table() {
        Fill(kTagCategoryBlock, ReadCategory, WriteCategory);
        Fill(kTagPieBlock, ReadPie, WritePie);
        Fill(kTagScatterBlock, ReadScatter, WriteScatter);
        Fill(kTagScatter3dBlock, ReadScatter3d, WriteScatter3d);
        Fill(kTagHistBlock, ReadHistogram, WriteHistogram);
        Fill(kTagMatrixBlock, ReadMatrix, WriteMatrix);
        Fill(kTagBar3dBlock, ReadBar3d, WriteBar3d);
    }
    // The slot is used without a test, so the tag must be one listed in kBlockTags.
    void Fill(int32_t tag, TypeBlockReadFn read, TypeBlockWriteFn write) {
        readers[SlotOfTag(tag)] = read;
        writers[SlotOfTag(tag)] = write;
    }
};

Table& TheTable() {
    // Built on the first call, so a lookup made while other static objects are being initialized
    // still finds a filled table.
    static Table table;
    return table;
}

}  // namespace

// Null for an unknown tag, and also for a slot whose reader was set to null, so callers test the
// answer before calling it.
TypeBlockReadFn TypeBlockReader(int32_t tag) {
    const int slot = SlotOfTag(tag);
    return slot < 0 ? nullptr : TheTable().readers[slot];
}

TypeBlockWriteFn TypeBlockWriter(render::ChartType chartType) {
    // Goes from chart type to tag to slot; a chart type whose tag is not listed has no writer and
    // gets null.
    const int slot = SlotOfTag(render::TraitsOf(chartType).typeBlockTag);
    return slot < 0 ? nullptr : TheTable().writers[slot];
}

// Replaces the reader for all later lookups and leaves the writer alone. An unknown tag is ignored
// without notice.
void SetTypeBlockReader(int32_t tag, TypeBlockReadFn fn) {
    const int slot = SlotOfTag(tag);
    if (slot >= 0) TheTable().readers[slot] = fn;
}

// Looks only at the tag list, so the answer stays true even when the slot's reader has been set to
// null.
bool IsTypeBlockTag(int32_t tag) { return SlotOfTag(tag) >= 0; }

void SetTypeBlockChartType(std::optional<render::ChartType> chartType) { g_builtType = chartType; }
std::optional<render::ChartType> TypeBlockChartType() { return g_builtType; }

// Compares tags rather than chart types, so whichever chart type has this tag in its traits
// passes. With no type set the answer is false, and the empty optional is not dereferenced.
bool TypeBlockBuiltFor(int32_t tag) { return g_builtType && render::TraitsOf(*g_builtType).typeBlockTag == tag; }

}  // namespace files
