// The chart context: clearing, and the copies to and from the current-chart records.
#include "render/chart_context.h"

#include <cmath>
#include <cstring>
#include <type_traits>

#include "platform/graphics/attributes.h"
#include "render/category_axis_draw.h"
#include "render/chart_text_items.h"
#include "render/horiz_axis_draw.h"
#include "render/legend_record.h"
#include "render/scale_axis_draw.h"
#include "render/title_block.h"
#include "render/family_record_hooks.h"
#include "render/window_hooks.h"
#include "util/font_table.h"
#include "util/memory.h"

namespace render {

namespace {

// Keeps the records that describe one chart, either in allocated contexts or in the one current
// context, whose records are static. Clearing, loading, saving and freeing share one paired walk
// over the record slots, with the type block handled apart. Loading copies a context into the
// current records and saving copies them back. The copies are bytewise, so both sides share the
// arrays their records point to. A scope object rescales the text size factor for outer texts and
// undoes it.
template <typename T>
void ZeroRecord(T* record, size_t count = 1) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (record) std::memset(static_cast<void*>(record), 0, sizeof(T) * count);
}

template <typename T>
void CopyRecord(T* to, const T* from, size_t count = 1) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (to && from && to != from) std::memcpy(static_cast<void*>(to), from, sizeof(T) * count);
}

// Visits the records that the current-chart copies cover, paired slot by slot.
template <typename Fn>
void ForEachCopiedRecord(ChartContextRec& a, const ChartContextRec& b, Fn fn) {
    // The type block is left out, so callers handle it themselves. Clearing and freeing pass the
    // same context twice and use only the first pointer; a record added here joins all four
    // operations.
    fn(a.header, b.header, 1);
    fn(a.options, b.options, 1);
    fn(a.textBlock, b.textBlock, 1);
    fn(a.categoryAxis, b.categoryAxis, 1);
    fn(a.scaleAxis, b.scaleAxis, 1);
    fn(a.horizAxis, b.horizAxis, 1);
    fn(a.histAxis, b.histAxis, 1);
    fn(a.legend, b.legend, 1);
    fn(a.auxParts, b.auxParts, 1);
    fn(a.annotations, b.annotations, 1);
    fn(a.layout, b.layout, 1);
    fn(a.extra, b.extra, 1);
    fn(a.categoryAxis8, b.categoryAxis8, 1);
    fn(a.categoryAxis9, b.categoryAxis9, 1);
    // One block holds all three axes: clearing and copying need the count, while freeing ignores
    // it.
    fn(a.axes3d, b.axes3d, 3);
}

struct CurrentRecords {
    ChartHeaderRec header;
    ChartOptionsRec options;
    TextBlockRec textBlock;
    CategoryAxisRec categoryAxis;
    ScaleAxisRec scaleAxis;
    HorizAxisRec horizAxis;
    HistAxisRec histAxis;
    LegendRec legend;
    AuxPartsRec auxParts;
    AnnotationsRec annotations;
    PlotLayoutRec layout;
    CategoryAxisRec categoryAxis8;
    CategoryAxisRec categoryAxis9;
    ChartExtraRec extra;
    ScaleAxisRec axes3d[3];
};

CurrentRecords currentRecords{};

// Allocates a record (or an array of them) and clears it at once, so that a context freed after a
// failed allocation holds no stray pointers.
template <typename T>
bool AllocRecord(T*& slot, size_t count = 1) {
    slot = static_cast<T*>(util::MemAlloc(sizeof(T) * count));
    ZeroRecord(slot, count);
    return slot != nullptr;
}

template <typename Rec, typename Fn>
void FreeArrays(Fn* step, Rec* record) {
    if (step && record) step(*record);
}

}  // namespace

ChartContextRec& CurrentChartContext() {
    // The initializers are positional and must follow the slots of ChartContextRec, not the order
    // of CurrentRecords. The members left out keep their defaults, including a text share of 1.
    static ChartContextRec context{
        nullptr,
        &currentRecords.header,
        &currentRecords.options,
        &currentRecords.textBlock,
        &currentRecords.categoryAxis,
        &currentRecords.scaleAxis,
        &currentRecords.horizAxis,
        &currentRecords.histAxis,
        &currentRecords.legend,
        &currentRecords.auxParts,
        &currentRecords.annotations,
        &currentRecords.layout,
        &currentRecords.categoryAxis8,
        &currentRecords.categoryAxis9,
        nullptr,
        0,
        &currentRecords.extra,
        currentRecords.axes3d,
        0,
    };
    return context;
}

ChartContextRec* ChartContextAlloc(int32_t dataMatrix) {
    auto* c = static_cast<ChartContextRec*>(util::MemAlloc(sizeof(ChartContextRec)));
    if (!c) return nullptr;
    *c = ChartContextRec{};
    c->dataMatrix = dataMatrix;
    // The chain stops at the first failure. Later slots are still null from the value-initialized
    // context, so ChartContextFree skips them.
    const bool ok = AllocRecord(c->header) && AllocRecord(c->options) && AllocRecord(c->textBlock) &&
                    AllocRecord(c->categoryAxis) && AllocRecord(c->scaleAxis) && AllocRecord(c->horizAxis) &&
                    AllocRecord(c->histAxis) && AllocRecord(c->legend) && AllocRecord(c->auxParts) &&
                    AllocRecord(c->categoryAxis8) && AllocRecord(c->categoryAxis9) && AllocRecord(c->annotations) &&
                    AllocRecord(c->layout) && AllocRecord(c->extra) && AllocRecord(c->axes3d, 3) &&
                    AllocRecord(c->typeBlock);
    if (!ok) {
        ChartContextFree(c);
        return nullptr;
    }
    ChartContextClear(*c);
    return c;
}

// Pass only contexts from ChartContextAlloc: the current context and its records are static, not
// pool blocks. Arrays go before the records that hold their pointers.
void ChartContextFree(ChartContextRec* c) {
    if (!c) return;
    FreeArrays(&TextBlockFreeTexts, c->textBlock);
    FreeArrays(GetFamilyRecordHooks().histFreeAxisItems, c->histAxis);
    FreeArrays(&LegendRecFree, c->legend);
    FreeArrays(&ScaleAxisRecFree, c->scaleAxis);
    FreeArrays(&HorizAxisRecFree, c->horizAxis);
    if (c->axes3d) {
        for (int i = 0; i < 3; ++i) FreeArrays(&ScaleAxisRecFree, &c->axes3d[i]);
    }
    FreeArrays(&CategoryAxisRecFree, c->categoryAxis);
    FreeArrays(&CategoryAxisRecFree, c->categoryAxis8);
    FreeArrays(&CategoryAxisRecFree, c->categoryAxis9);
    FreeArrays(&AnnotationsFreeTexts, c->annotations);
    if (c->options) util::FontTableFree(&c->options->fontTable);
    ForEachCopiedRecord(*c, *c, [](auto* record, auto*, size_t) { ChartContextFreeBlock(record); });
    ChartContextFreeBlock(c->typeBlock);
    ChartContextFreeBlock(c);
}

void ChartContextFreeBlock(void* block) {
    if (block) util::MemFree(block);
}

// Array pointers inside the records are zeroed without being freed, so what they own must already
// be released or held elsewhere.
void ChartContextClear(ChartContextRec& c) {
    ForEachCopiedRecord(c, c, [](auto* record, auto*, size_t count) { ZeroRecord(record, count); });
    ZeroRecord(c.typeBlock);
    if (c.layout) c.layout->aspectRatio = GetChartAspectRatio();
}

void ChartContextLoad(const ChartContextRec& context) {
    ChartContextRec& current = CurrentChartContext();
    ForEachCopiedRecord(current, context, [](auto* to, const auto* from, size_t count) { CopyRecord(to, from, count); });
    current.dataMatrix = context.dataMatrix;
    // Lets an OuterTextScale on the current context use the loaded chart's share; saving does not
    // copy it back.
    current.plotTextShare = context.plotTextShare;
}

OuterTextScale::OuterTextScale(ChartContextRec& c) {
    const float share = c.plotTextShare;
    // A share of 0 would divide by zero below. Returning early leaves options_ null, which tells
    // the destructor to undo nothing.
    if (!c.options || !std::isfinite(share) || !(share > 0) || share == 1.0f) return;
    options_ = c.options;
    saved_ = options_->textSizeFactor;
    // With a factor of 0.75 and a share of 0.75, the outer texts get 1.0, the whole scale.
    options_->textSizeFactor = saved_ / share;
    font_ = gfx::ShowTextFont();
    // Only a value set on this segment itself is kept, so restoring does not make an inherited one
    // local.
    hasPoints_ = gfx::IsSetLocally("user value") && gfx::ShowUserValue(&points_);
}

OuterTextScale::~OuterTextScale() {
    if (!options_) return;
    options_->textSizeFactor = saved_;
    // These calls act on the open segment, so it must be the one open at construction. Unsetting
    // first leaves no value behind where none was saved.
    gfx::UnsetTextFont();
    if (!font_.empty()) gfx::SetTextFont(font_);
    gfx::UnsetUserValue();
    if (hasPoints_) gfx::SetUserValue(points_);
}

void ChartContextSave(ChartContextRec& context) {
    ForEachCopiedRecord(context, CurrentChartContext(),
                        [](auto* to, const auto* from, size_t count) { CopyRecord(to, from, count); });
}

}  // namespace render
