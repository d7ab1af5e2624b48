// The fuzz entry of the chart file reader.
#include "fuzz/chart_file_fuzz.h"

#include <cstring>

#include "charts/category/population_table.h"
#include "charts/pie/pie_records_internal.h"
#include "charts/scatter/hist_records.h"
#include "charts/scatter/scatter_records_internal.h"
#include "charts/scatter/smatrix_builder_internal.h"
#include "charts/category/bar3d_engine.h"
#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/data_block.h"
#include "files/type_block_table_internal.h"
#include "fuzz/fuzz_scratch.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "render/chart_context.h"
#include "render/family_record_hooks.h"
#include "render/ref_line_list.h"
#include "util/memory.h"

namespace fuzz {

namespace {

// Populations of the table a category chart holds when its records are read, slices of a pie
// (indices 0 to kBuiltSlices) and subgroup records of a scatterplot.
constexpr int32_t kBuiltPopulations = 3;
constexpr int32_t kBuiltSlices = 3;
constexpr int32_t kBuiltSubgroups = 3;
// Bytes set aside for each slice name in the pie's single name buffer.
constexpr int32_t kSlotWidth = 20;
// Intervals of a histogram, styles of each 3-D bar face list and variables of a matrix.
constexpr int32_t kBuiltIntervals = 3;
constexpr int32_t kBuiltFaces = 3;
// Two variables make 2 * 2 = 4 panels, each with subgroup records of its own.
constexpr int32_t kBuiltVariables = 2;

// The per-slice arrays of a built pie.
void BuildPieArrays(render::PieTypeBlockRec& b) {
    // Slices are indexed from 0 to kBuiltSlices inclusive, so the arrays need one entry more than
    // slice_count: 4 entries for 3 slices.
    const int32_t n = kBuiltSlices + 1;
    b.slice_count = kBuiltSlices;
    b.explode_count = b.style_count = b.name_count = n;
    b.explode_flags = charts::pie::PieAllocArray<int32_t>(n);
    b.slice_styles = charts::pie::PieAllocArray<render::StyleItemRec>(n);
    // The names lie in one block of 4 * 20 + 1 = 81 chars. The cast makes the product 64 bits wide
    // before it is passed on.
    b.slice_names = charts::pie::PieAllocArray<char>(static_cast<int64_t>(n) * kSlotWidth + 1);
}

// Allocates n objects of T and clears their bytes without running a constructor, so T must be a
// type for which all zero bytes are a valid start. A null from the allocator is passed on to the
// caller.
template <class T>
T* Zeroed(int64_t n) {
    T* p = static_cast<T*>(util::MemAlloc(static_cast<size_t>(n) * sizeof(T)));
    if (p) std::memset(static_cast<void*>(p), 0, static_cast<size_t>(n) * sizeof(T));
    return p;
}

// The histogram's bounds of kBuiltIntervals intervals.
void BuildHistogramBounds(render::HistTypeBlockRec& b) {
    // Each interval takes two floats, 6 for 3 intervals, while the count and the capacity below
    // are in intervals.
    b.bounds = Zeroed<float>(2 * kBuiltIntervals);
    b.intervalCount = b.boundsCapacity = kBuiltIntervals;
}

// kBuiltFaces styles in each of the 3-D bars' three face lists.
void BuildFaceLists(render::Bar3dTypeBlockRec& b) {
    // The list holds pointers, so the loop fills the block's own three groups and not copies of
    // them.
    for (render::Bar3dFaceGroupRec* g : {&b.frontBack, &b.sides, &b.bottomTop}) {
        g->styles = Zeroed<render::StyleItemRec>(kBuiltFaces);
        g->styleCount = kBuiltFaces;
    }
}

// A square matrix of kBuiltVariables variables: names, axes and panels with their subgroups.
void BuildMatrixArrays(render::SmatrixTypeBlockRec& t, render::ChartHeaderRec& h) {
    const int32_t n = kBuiltVariables;
    t.kind = 1;
    t.xCount = t.yCount = n;
    t.panelCount = t.panelBlockCount = n * n;
    t.xAxes = Zeroed<render::ScaleAxisRec*>(n);
    t.yAxes = Zeroed<render::HorizAxisRec*>(n);
    // Both name pointers share one array, so the loop below fills it through xNames alone, and a
    // release must count it once.
    t.xNames = t.yNames = Zeroed<char*>(n);
    t.panels = Zeroed<render::ChartTypeBlockRec*>(n * n);
    for (int32_t i = 0; i < n; ++i) {
        t.xAxes[i] = Zeroed<render::ScaleAxisRec>(1);
        t.yAxes[i] = Zeroed<render::HorizAxisRec>(1);
        t.xNames[i] = Zeroed<char>(21);
    }
    for (int32_t p = 0; p < n * n; ++p) {
        t.panels[p] = Zeroed<render::ChartTypeBlockRec>(1);
        int32_t failed = 0;
        // Every panel is a whole type block of which the scatter part is set up here, with the
        // same subgroup count as a plain scatterplot.
        charts::scatter::ScatterAllocSubgroups(&kBuiltSubgroups, &failed, t.panels[p]->scatter, h);
        t.panels[p]->scatter.recordCount = kBuiltSubgroups;
    }
}

// The chart family's arrays, as the chart built for the file holds them.
void BuildFamilyArrays(render::ChartContextRec& c, render::ChartType type) {
    // Several chart types share the category block, so this test comes first; the others are
    // matched by exact type. A type that matches no branch gets no arrays.
    if (render::HasCategoryBlock(type)) {
        int32_t error = 0;
        // The table is built as for Mixed, whichever category type the file names.
        charts::category::PopTableRebuild(c.typeBlock->category, kBuiltPopulations, render::ChartType::Mixed, &error);
    } else if (type == render::ChartType::Pie) {
        BuildPieArrays(c.typeBlock->pie);
    } else if (type == render::ChartType::Scatterplot || type == render::ChartType::Scatter3d) {
        int32_t failed = 0;
        charts::scatter::ScatterAllocSubgroups(&kBuiltSubgroups, &failed, c.typeBlock->scatter, *c.header);
        c.typeBlock->scatter.recordCount = kBuiltSubgroups;
        // One group fewer than records: 2 groups for 3 subgroup records.
        c.typeBlock->scatter.groupCount = kBuiltSubgroups - 1;
    } else if (type == render::ChartType::Histogram) {
        BuildHistogramBounds(c.typeBlock->hist);
    } else if (type == render::ChartType::Bars3d) {
        BuildFaceLists(c.typeBlock->bar3d);
    } else if (type == render::ChartType::ScatterMatrix) {
        BuildMatrixArrays(c.typeBlock->smatrix, *c.header);
    }
}

// Mirrors the branches of BuildFamilyArrays and must be given the same type, or the wrong family's
// arrays would be released. It reaches them through the type block, so it has to run before the
// context is freed. A family added to one chain needs its branch in the other.
void FreeFamilyArrays(render::ChartContextRec& c, render::ChartType type) {
    if (render::HasCategoryBlock(type))
        charts::category::PopTableFree(&c.typeBlock->category);
    else if (type == render::ChartType::Pie)
        charts::pie::PieFreeArrays(c.typeBlock->pie, 0, nullptr, 0, nullptr);
    else if (type == render::ChartType::Scatterplot || type == render::ChartType::Scatter3d)
        charts::scatter::ScatterFreeSubgroups(c.typeBlock->scatter);
    else if (type == render::ChartType::Histogram)
        charts::scatter::HistFreeArrays(c.typeBlock->hist);
    else if (type == render::ChartType::Bars3d)
        charts::category::Bar3dBlockFree(c.typeBlock->bar3d);
    else if (type == render::ChartType::ScatterMatrix)
        charts::scatter::SmatrixFree(c.typeBlock->smatrix);
}

constexpr const char* kScratchStem = "chart_file_fuzz";

// The interval axis's texts and lines, while the histogram family (which frees them with the
// context) is not built in.
void FreeIntervalAxis(render::HistAxisRec* a) {
    // With the hook set, the context's own release frees these items, and freeing them here too
    // would be a double free.
    if (!a || render::GetFamilyRecordHooks().histFreeAxisItems) return;
    util::MemFree(a->titletext);
    util::MemFree(a->labtext);
    util::MemFree(a->axislabtext);
    // Cleared because the axis is still reachable from the context, which is freed afterwards.
    a->titletext = a->labtext = a->axislabtext = nullptr;
    render::RefLineItemList::Free(&a->refhead, &a->refcount);
}

}  // namespace

int32_t ChartFileFuzzOne(const uint8_t* data, size_t size) {
    if (!WriteScratch(kScratchStem, data, size)) return -1;
    render::ChartType type = render::ChartType::Line;
    int32_t status = files::kFileOk;
    int16_t fromFile = 0;
    FILE* f = files::ChartFileOpenRead(ScratchPath(kScratchStem).c_str(), &type, &fromFile, &status);
    if (!f) return -1;
    // Taken before the data block is read, since that read can replace the current matrix.
    model::DataMatrix* before = model::DmGetCurrentMatrix();
    // The status is tested first, so the data block is read only behind a good header. The file is
    // open on either failure and must be closed.
    if (status != files::kFileOk ||
        files::ChartDataBlockRead(f) != model::kStatusDone) {
        files::ChartFileCloseRead(f);
        return -1;
    }
    model::DataMatrix* read = model::DmGetCurrentMatrix();
    render::ChartContextRec* c = render::ChartContextAlloc(0);
    if (!c) {
        files::ChartFileCloseRead(f);
        model::DmSetCurrentMatrix(before);
        model::DataMatrix::Destroy(read);
        return -1;
    }
    // The header must carry the file's type before the builders and the record reader are given
    // the context.
    c->header->chartType = type;
    BuildFamilyArrays(*c, type);
    files::ChartFileReadByVersion(f, *c, &status);
    files::ChartFileCloseRead(f);
    // Uses the local type, so the release takes the same branch as the build even if the records
    // changed the header.
    FreeFamilyArrays(*c, type);
    FreeIntervalAxis(c->histAxis);
    render::ChartContextFree(c);
    // The earlier matrix is made current again before the read one is destroyed, so the current
    // pointer does not refer to freed memory.
    model::DmSetCurrentMatrix(before);
    // When both are the same, the matrix belongs to the state before this call and has to survive
    // it.
    if (read != before) model::DataMatrix::Destroy(read);
    return status;
}

}  // namespace fuzz
