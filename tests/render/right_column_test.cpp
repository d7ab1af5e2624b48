// The legend column: off, its title and entries, the histogram's statistics and the scatter fit
// text samples, and the item map rebuilt for the category charts.
#include "render/right_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "platform/graphics/segments.h"
#include "platform/toolkit/resource_strings.h"
#include "render/chart_type.h"
#include "render/text_primitives.h"
#include "util/memory.h"

namespace render {
namespace {

// Compares the width that LayoutRightColumnWidth gives the legend column with text widths measured
// by the fixture itself. Each test fills the chart's records, asks for the width and expects the
// widest text plus a fixed margin, or zero when the legend is off. For category charts the same
// call also rebuilds the legend's item map, which lives on the heap, so TearDown frees it and
// clears the pointer before the base fixture goes.
class RightColumn : public testing::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        Lay();
    }
    void TearDown() override {
        util::MemFree(f.legend.itemMap);
        f.legend.itemMap = nullptr;
        LayoutTest::TearDown();
    }
    float Width(const std::string& text, int32_t size) {
        float w = 0, h = 0;
        int32_t d = 0;
        gfx::SegmentScope scratch("measure");
        TextStyleRec s = testing::StyleOfSize(size);
        TextApplyStyle(s, f.options);
        TextExtent(text.c_str(), static_cast<int32_t>(text.size()), &w, &d, &h, f.layout);
        return w;
    }
};

TEST_F(RightColumn, LegendOffGivesNoColumn) {
    f.header.chartType = render::ChartType::Histogram;
    // The statistics are switched on although the legend is off, which shows that the legend flag
    // decides alone.
    f.typeBlock.hist.showStats = 1;
    EXPECT_EQ(LayoutRightColumnWidth(f.context), 0);
    f.header.chartType = render::ChartType::Scatterplot;
    f.typeBlock.scatter.showRSquare = 1;
    EXPECT_EQ(LayoutRightColumnWidth(f.context), 0);
}

TEST_F(RightColumn, TitleEntriesAndSamples) {
    f.legend.shown = 1;
    f.legend.titleText = Keep("Legend title");
    f.legend.titleLength = 6;  // only "Legend" is the title
    EXPECT_FLOAT_EQ(LayoutRightColumnWidth(f.context), Width("Legend", 10) + 200);
    EXPECT_FALSE(gfx::SegmentExists("/chart/temp"));  // the scratch segment is gone

    f.header.chartType = render::ChartType::Histogram;
    f.typeBlock.hist.showStats = 1;
    f.typeBlock.hist.statsStyle = testing::StyleOfSize(10);
    // Two labelled statistics compete, each with the same sample number, and the wider line
    // counts; the title then competes with it under the same margin of 200.
    const float stats = std::max(Width(toolkit::ResStringText(7189) + " +8.8E+88", 10),
                                 Width(toolkit::ResStringText(7190) + " +8.8E+88", 10));
    EXPECT_FLOAT_EQ(LayoutRightColumnWidth(f.context), std::max(stats, Width("Legend", 10)) + 200);

    f.header.chartType = render::ChartType::Scatterplot;
    f.typeBlock = ChartTypeBlockRec{};
    f.typeBlock.scatter.showRSquare = 1;
    EXPECT_FLOAT_EQ(LayoutRightColumnWidth(f.context), Width(toolkit::ResStringText(7193) + "8888.88", 8) + 725);
}

TEST_F(RightColumn, CategoryEntriesRebuildTheItemMap) {
    // An entry can carry its text in either pointer: the widest one sits in the second, and the
    // last entry has none.
    LegendEntryRec entries[4] = {{Keep("a"), nullptr}, {Keep("bb"), nullptr}, {nullptr, Keep("ccc")}, {}};
    LegendEntryRec* table[4] = {&entries[0], &entries[1], &entries[2], &entries[3]};
    f.legend.shown = 1;
    f.legend.entryCount = 4;
    f.legend.entries = table;
    // Each population points at its order, so the swapped orders 1 and 0 become the map {1, 0}.
    int32_t orders[2] = {1, 0};
    PopulationRec pops[2] = {};
    pops[0].dispt = &orders[0];
    pops[1].dispt = &orders[1];
    f.typeBlock.category.popCount = 2;
    f.typeBlock.category.popTable = pops;
    EXPECT_FLOAT_EQ(LayoutRightColumnWidth(f.context), Width("ccc", 8) + 825 + 100);  // and the entries' inset
    ASSERT_EQ(f.legend.itemMapCount, 2);
    EXPECT_EQ(f.legend.itemMap[0], 1);
    EXPECT_EQ(f.legend.itemMap[1], 0);

    f.header.chartType = render::ChartType::Type24;  // I-beams: two entries each
    LayoutRightColumnWidth(f.context);
    ASSERT_EQ(f.legend.itemMapCount, 4);
    // With two entries each, order k covers entries 2k and 2k + 1: order 1 gives 2 and 3, order 0
    // gives 0 and 1.
    EXPECT_EQ(std::vector<int32_t>(f.legend.itemMap, f.legend.itemMap + 4), (std::vector<int32_t>{2, 3, 0, 1}));
    // The entries are local to this test, so the record lets go of them before TearDown.
    f.legend.entries = nullptr;
    f.legend.entryCount = 0;
}

}  // namespace
}  // namespace render
