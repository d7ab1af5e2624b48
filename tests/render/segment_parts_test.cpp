// Part segments: creation under the open segment, deletion by key, and the release steps.
#include "render/segment_parts.h"

#include <gtest/gtest.h>

#include "context_fixture.h"
#include "graphics_fixture.h"
#include "platform/graphics/segments.h"
#include "render/chart_type.h"
#include "render/component_passes.h"

namespace render {
namespace {

class SegmentParts : public testing::GraphicsTest {};

TEST_F(SegmentParts, ChildrenAreCreatedClosedAndDeletedByKey) {
    gfx::OpenSegment("/chart");
    int32_t key = 0;
    // The new part belongs to the segment that is open at the call and is closed again at once, so
    // the chart is still the open segment and further parts become its siblings.
    SegCreateChild(&key);
    EXPECT_NE(key, 0);
    EXPECT_EQ(gfx::OwnerOf(key), gfx::KeyOfSegment("/chart"));
    EXPECT_EQ(gfx::OpenSegmentKey(), gfx::KeyOfSegment("/chart"));
    gfx::CloseSegment();
    // The key is cleared through the pointer, which is what makes a second delete with the same
    // variable harmless.
    SegDeleteByKey(&key);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(Dump("/chart"), "segment \"chart\"\n");
    SegDeleteByKey(&key);  // a key of 0 deletes nothing
}

TEST_F(SegmentParts, ReleaseDeletesThePartsAndMarksThemToDraw) {
    testing::ContextFixture f;
    gfx::OpenSegment("/chart");
    // The parts are spread over five different records, so a record left out by the release shows
    // up in the dump.
    SegCreateChild(&f.scaleAxis.gridsid);
    SegCreateChild(&f.horizAxis.refsid);
    SegCreateChild(&f.textBlock.line[2].key);
    SegCreateChild(&f.auxParts.parts[7].key);
    SegCreateChild(&f.options.outerFrameKey);
    gfx::CloseSegment();
    // State 2 differs from the expected 1, so the checks below see a real change.
    f.scaleAxis.gridstate = 2;
    f.scaleAxis.tickstate = 2;  // key 0: nothing deleted, the state still becomes 1
    f.textBlock.line[2].state = 2;
    f.header.chartType = render::ChartType::Type15;  // release visits every record whatever the type
    EXPECT_EQ(PassRelease(f.context), 0);
    EXPECT_EQ(Dump("/chart"), "segment \"chart\"\n");
    EXPECT_EQ(f.scaleAxis.gridsid, 0);
    EXPECT_EQ(f.scaleAxis.gridstate, 1);
    EXPECT_EQ(f.scaleAxis.tickstate, 1);
    EXPECT_EQ(f.horizAxis.refstate, 1);
    EXPECT_EQ(f.textBlock.line[2].state, 1);
    EXPECT_EQ(f.auxParts.parts[7].state, 1);
    EXPECT_EQ(f.options.outerFrameState, 1);

    HistAxisRec axis{};
    HistTypeBlockRec block{};
    gfx::OpenSegment("/chart");
    SegCreateChild(&axis.ticksid);
    SegCreateChild(&block.statsKey);
    gfx::CloseSegment();
    // These two records are not part of the context used above, so their own release functions are
    // called directly.
    HistAxisReleaseSegments(axis);
    HistTypeBlockReleaseSegments(block);
    EXPECT_EQ(axis.ticksid, 0);
    EXPECT_EQ(axis.tickstate, 1);
    // No reference segment was created here: the state is set to 1 for a key of 0 as well, as with
    // labelBoxState below.
    EXPECT_EQ(axis.refstate, 1);
    EXPECT_EQ(block.statsState, 1);
    EXPECT_EQ(block.labelBoxState, 1);
    EXPECT_EQ(Dump("/chart"), "segment \"chart\"\n");
}

}  // namespace
}  // namespace render
