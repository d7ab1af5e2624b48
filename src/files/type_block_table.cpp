// The table of chart-type block readers and writers.
#include "files/type_block_table.h"

#include "files/chart_file_format.h"

namespace files {

namespace {

constexpr int32_t kBlockTags[] = {kTagHistBlock,      kTagScatterBlock, kTagCategoryBlock, kTagMatrixBlock,
                                  kTagScatter3dBlock, kTagPieBlock,     kTagBar3dBlock};
constexpr int kBlockCount = sizeof kBlockTags / sizeof kBlockTags[0];

struct Table {
    TypeBlockReadFn readers[kBlockCount] = {};
    TypeBlockWriteFn writers[render::kChartTypeCount] = {};
};

Table& TheTable() {
    static Table table;
    return table;
}

int SlotOfTag(int32_t tag) {
    for (int i = 0; i < kBlockCount; ++i)
        if (kBlockTags[i] == tag) return i;
    return -1;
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

}  // namespace files
