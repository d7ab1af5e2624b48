// Clearing a chart context and copying it to and from the current-chart records.
#include "render/chart_context.h"

#include <gtest/gtest.h>

#include <cstring>

#include "context_fixture.h"
#include "platform/hostsvc/heap.h"
#include "render/window_hooks.h"
#include "util/font_table.h"
#include "util/memory.h"

namespace render {
namespace {

using testing::ContextFixture;

TEST(ChartContext, ClearZeroesEveryRecordAndSetsTheAspectRatio) {
    ContextFixture f;
    std::memset(&f.header, 0x5a, sizeof f.header);
    f.scaleAxis.smax = 9;
    f.axes3d[2].smin = 4;
    f.typeBlock.category.popCount = 3;
    f.context.dataMatrix = 42;
    WindowHooks hooks;
    hooks.getChartAspectRatio = [] { return 1.5f; };
    SetWindowHooks(hooks);
    ChartContextClear(f.context);
    SetWindowHooks({});
    EXPECT_EQ(f.header.errorCode, 0);
    EXPECT_EQ(f.header.reserved[100], 0);
    EXPECT_EQ(f.scaleAxis.smax, 0);
    EXPECT_EQ(f.axes3d[2].smin, 0);
    EXPECT_EQ(f.typeBlock.category.popCount, 0);
    EXPECT_EQ(f.layout.aspectRatio, 1.5f);
    EXPECT_EQ(f.context.dataMatrix, 42);

    f.context.typeBlock = nullptr;  // a context without a type block clears the rest
    f.legend.shown = 1;
    ChartContextClear(f.context);
    EXPECT_EQ(f.legend.shown, 0);
}

TEST(ChartContext, LoadThenSaveKeepsTheRecords) {
    ContextFixture f;
    f.header.chartType = render::ChartType::Scatterplot;
    f.header.reserved[7] = 3;
    f.layout.plotX0 = 2200;
    f.axes3d[1].sinc = 5;
    f.categoryAxis9.labcount = 6;
    f.extra.yVariable = 2;
    f.typeBlock.pie.slice_count = 4;
    f.context.dataMatrix = 77;
    ContextFixture before = f;

    ChartContextLoad(f.context);
    ChartContextRec& current = CurrentChartContext();
    EXPECT_EQ(current.dataMatrix, 77);
    EXPECT_EQ(current.header->chartType, render::ChartType::Scatterplot);
    EXPECT_EQ(current.axes3d[1].sinc, 5);
    EXPECT_EQ(current.typeBlock, nullptr);  // the type block is not copied
    EXPECT_NE(current.header, &f.header);

    current.header->errorCode = 9;
    current.layout->plotX1 = 14000;
    ChartContextSave(f.context);
    EXPECT_EQ(f.header.errorCode, 9);
    EXPECT_EQ(f.layout.plotX1, 14000);
    current.header->errorCode = 0;
    current.layout->plotX1 = 0;
    ChartContextSave(f.context);
    EXPECT_EQ(std::memcmp(&f.header, &before.header, sizeof f.header), 0);
    EXPECT_EQ(std::memcmp(&f.layout, &before.layout, sizeof f.layout), 0);
    EXPECT_EQ(f.categoryAxis9.labcount, 6);
    EXPECT_EQ(f.extra.yVariable, 2);
    EXPECT_EQ(current.dataMatrix, 77);
}

}  // namespace
}  // namespace render

namespace render {
namespace {

// A tracked block of n bytes, as the records' texts are.
char* Text(size_t n = 8) { return static_cast<char*>(util::MemAlloc(n)); }

TEST(ChartContext, AllocClearsAndFreeReleasesEverything) {
    setenv("TRACKMEM", "1", 1);
    util::MemResetForTesting();
    ASSERT_TRUE(util::MemTrackingOn());

    ChartContextRec* c = ChartContextAlloc(31);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->dataMatrix, 31);
    EXPECT_EQ(c->reserved, nullptr);
    EXPECT_NE(c->typeBlock, nullptr);
    EXPECT_EQ(c->header->chartType, render::ChartType::Line);
    EXPECT_EQ(c->axes3d[2].smax, 0);
    EXPECT_EQ(util::MemLiveBlocks(), 17);  // the context, 15 records and the block of 3-D axes
    util::FontEntryRec entry{};
    util::FontTableAppend(&c->options->fontTable, &entry);  // the options own their font table
    EXPECT_EQ(util::MemLiveBlocks(), 18);
    // The texts the records own go with the context: scale axis, 3-D axes, category axes, text block.
    c->scaleAxis->ttltext = Text();
    for (int i = 0; i < 3; ++i) c->axes3d[i].labtext = Text();
    c->categoryAxis->ttltext = Text(), c->categoryAxis8->labtext = Text(), c->categoryAxis9->ttltext = Text();
    c->textBlock->text[2] = Text();
    EXPECT_EQ(util::MemLiveBlocks(), 18 + 8);
    ChartContextFree(c);
    EXPECT_EQ(util::MemLiveBlocks(), 0);
    ChartContextFree(nullptr);

    // Any failing allocation, the last (the type block) included, frees what was allocated.
    for (int32_t failAfter = 0; failAfter <= 16; ++failAfter) {
        hostsvc::HeapSetAllocFailAfter(failAfter);
        EXPECT_EQ(ChartContextAlloc(1), nullptr) << failAfter;
        hostsvc::HeapSetAllocFailAfter(-1);
        EXPECT_EQ(util::MemLiveBlocks(), 0) << failAfter;
    }
    util::MemResetForTesting();
    unsetenv("TRACKMEM");
}

}  // namespace
}  // namespace render
