// The table of chart-type block readers and writers.
#include "files/type_block_table.h"

#include "files/bar3d_block_file.h"
#include "files/category_block_file.h"
#include "files/chart_file_format.h"
#include "files/hist_block_file.h"
#include "files/matrix_block_file.h"
#include "files/pie_block_file.h"
#include "files/scatter_block_file.h"

namespace files {

namespace {

// The chart types whose block is record 108.
constexpr int32_t kCategoryTypes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 23, 24, 25, 26};

constexpr int32_t kBlockTags[] = {kTagHistBlock,      kTagScatterBlock, kTagCategoryBlock, kTagMatrixBlock,
                                  kTagScatter3dBlock, kTagPieBlock,     kTagBar3dBlock};
constexpr int kBlockCount = sizeof kBlockTags / sizeof kBlockTags[0];

int SlotOfTag(int32_t tag) {
    for (int i = 0; i < kBlockCount; ++i)
        if (kBlockTags[i] == tag) return i;
    return -1;
}

int32_t g_builtType = -1;

void ReadCategory(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && IsCategoryBlockType(g_builtType)) ChartFileReadCategoryBlock(c.typeBlock->category, record, status);
}

void WriteCategory(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteCategoryBlock(c.typeBlock->category, status);
}

void ReadPie(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && g_builtType == kPieBlockType) ChartFileReadPieBlock(c.typeBlock->pie, record, status);
}

void WritePie(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWritePieBlock(c.typeBlock->pie, status);
}

void ReadScatter(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && g_builtType == kScatterBlockType) ChartFileReadScatterBlock(c.typeBlock->scatter, record, status);
}

void ReadScatter3d(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && g_builtType == kScatter3dBlockType)
        ChartFileReadScatterBlock(c.typeBlock->scatter, record, status);
}

void WriteScatter(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteScatterBlock(c.typeBlock->scatter, kTagScatterBlock, status);
}

void WriteScatter3d(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteScatterBlock(c.typeBlock->scatter, kTagScatter3dBlock, status);
}

void ReadHistogram(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && g_builtType == kHistBlockType) ChartFileReadHistogramBlock(c.typeBlock->hist, record, status);
}

void WriteHistogram(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteHistogramBlock(c.typeBlock->hist, status);
}

void ReadMatrix(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && g_builtType == kMatrixBlockType) ChartFileReadMatrixBlock(c.typeBlock->smatrix, record, status);
}

void WriteMatrix(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteMatrixBlock(c.typeBlock->smatrix, status);
}

void ReadBar3d(render::ChartContextRec& c, const Bytes& record, int32_t* status) {
    if (c.typeBlock && g_builtType == kBar3dBlockType) ChartFileReadBar3dBlock(c.typeBlock->bar3d, record, status);
}

void WriteBar3d(const render::ChartContextRec& c, int32_t* status) {
    if (c.typeBlock) ChartFileWriteBar3dBlock(c.typeBlock->bar3d, status);
}

// Every family's block; a slot stays replaceable through SetTypeBlockReader and -Writer.
struct Table {
    TypeBlockReadFn readers[kBlockCount] = {};
    TypeBlockWriteFn writers[render::kChartTypeCount] = {};
    Table() {
        readers[SlotOfTag(kTagCategoryBlock)] = ReadCategory;
        for (int32_t type : kCategoryTypes) writers[type] = WriteCategory;
        readers[SlotOfTag(kTagPieBlock)] = ReadPie;
        writers[kPieBlockType] = WritePie;
        readers[SlotOfTag(kTagScatterBlock)] = ReadScatter;
        readers[SlotOfTag(kTagScatter3dBlock)] = ReadScatter3d;
        writers[kScatterBlockType] = WriteScatter;
        writers[kScatter3dBlockType] = WriteScatter3d;
        readers[SlotOfTag(kTagHistBlock)] = ReadHistogram;
        writers[kHistBlockType] = WriteHistogram;
        readers[SlotOfTag(kTagMatrixBlock)] = ReadMatrix;
        writers[kMatrixBlockType] = WriteMatrix;
        readers[SlotOfTag(kTagBar3dBlock)] = ReadBar3d;
        writers[kBar3dBlockType] = WriteBar3d;
    }
};

Table& TheTable() {
    static Table table;
    return table;
}

bool TypeInRange(int32_t type) { return type >= 0 && type < render::kChartTypeCount; }

}  // namespace

TypeBlockReadFn TypeBlockReader(int32_t tag) {
    const int slot = SlotOfTag(tag);
    return slot < 0 ? nullptr : TheTable().readers[slot];
}

TypeBlockWriteFn TypeBlockWriter(int32_t chartType) {
    return TypeInRange(chartType) ? TheTable().writers[chartType] : nullptr;
}

void SetTypeBlockReader(int32_t tag, TypeBlockReadFn fn) {
    const int slot = SlotOfTag(tag);
    if (slot >= 0) TheTable().readers[slot] = fn;
}

void SetTypeBlockWriter(int32_t chartType, TypeBlockWriteFn fn) {
    if (TypeInRange(chartType)) TheTable().writers[chartType] = fn;
}

bool IsTypeBlockTag(int32_t tag) { return SlotOfTag(tag) >= 0; }

void SetTypeBlockChartType(int32_t chartType) { g_builtType = chartType; }
int32_t TypeBlockChartType() { return g_builtType; }

bool IsCategoryBlockType(int32_t chartType) {
    for (int32_t type : kCategoryTypes)
        if (type == chartType) return true;
    return false;
}

}  // namespace files
