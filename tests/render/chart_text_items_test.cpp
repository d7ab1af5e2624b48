// Chart text items: defaults, the three segments of a drawn annotation, anchors by chart type,
// release and freeing.
#include "render/chart_text_items.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context_fixture.h"
#include "graphics_fixture.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"
#include "render/chart_type.h"
#include "util/memory.h"

namespace render {
namespace {

// Prepares, draws, places, releases and frees the text annotations of a chart. Preparing allocates
// the items and styles, drawing turns a shown annotation into a text segment, a box segment and,
// if framed, a frame inside the box, and their keys are stored in the record for the next redraw
// or release. Placement maps an annotation's values to layout coordinates by chart type and
// returns a negative code when it falls outside. The fixture is a scatterplot; other types are set
// in the tests that need them. This value marks an unset coordinate.
constexpr double kMissing = -1e300;

// Owns one context and an empty /chart segment for each test. Setup prepares the annotations
// first, because Put and the tests write into arrays that this step allocates.
class ChartTextItems : public testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        PlotLayoutRec& l = f.layout;
        l.winX0 = 0, l.winX1 = 16000, l.winY0 = 0, l.winY1 = 10000;
        // Round numbers keep the anchors easy to check: x values 0..100 cover 2000..12000, so one
        // unit is 100, and y values 0..50 cover 1000..9000, so one unit is 160.
        l.plotX0 = 2000, l.plotX1 = 12000, l.plotY0 = 1000, l.plotY1 = 9000;
        l.dataX0 = 0, l.dataX1 = 100, l.dataY0 = 0, l.dataY1 = 50;
        f.scaleAxis.smin = 0, f.scaleAxis.smax = 100;
        f.horizAxis.smin = 0, f.horizAxis.smax = 50;
        f.header.chartType = render::ChartType::Scatterplot;
        int32_t status = 0;
        AnnotationsPrepareTexts(f.annotations, kMissing, &status);
        ASSERT_EQ(status, 0);
        gfx::CreateSegment("/chart");
    }
    void TearDown() override {
        // Also runs after tests that have already freed the texts, so freeing must accept a
        // cleared record.
        AnnotationsFreeTexts(f.annotations);
        // Drops the matrix that the category test makes current, so no later test sees it.
        model::DmReleaseCurrent();
        GraphicsTest::TearDown();
    }
    // Annotation i with its text, shown, at (x, y).
    void Put(int i, const char* text, double x, double y, bool framed) {
        AnnotationsRec& a = f.annotations;
        // Frees the text of an earlier Put, so that one index can be filled repeatedly.
        util::MemFree(a.text[i]);
        const size_t n = std::strlen(text);
        // Comes from the tracked allocator because the record owns the text and its release goes
        // through the same one. The extra byte holds the terminator, which textLength leaves out.
        a.text[i] = static_cast<char*>(util::MemAlloc(n + 1));
        std::memcpy(a.text[i], text, n + 1);
        a.textLength[i] = static_cast<int32_t>(n);
        a.shown[i] = 1;
        a.framed[i] = framed ? 1 : 0;
        a.x[i] = x;
        a.y[i] = y;
    }
    // The new segments go below whichever segment is open, so /chart is opened around the call.
    void Draw() {
        gfx::SegmentScope chart("/chart");
        AnnotationsDraw(f.context);
    }
    // Returns the first text found in the segment with this key, or an empty string if there is
    // none. The search is ended before returning so that it does not stay open for the next one.
    static std::string TextIn(int32_t key) {
        gfx::BeginContentsSearch(gfx::FullPathOf(key), "text");
        std::string type, text;
        gfx::Key item = 0;
        gfx::Point p{};
        if (gfx::FindContentsMatch(&type, &item)) gfx::ShowText(item, &p, &text);
        gfx::EndContentsSearch();
        return text;
    }
    // Returns 0 when the annotation is placed, -1 when its first coordinate, category or index is
    // unusable and -2 when its value is out of range.
    int32_t Anchor(int i, float* x, float* y) { return AnnotationAnchor(f.context, x, y, i); }

    testing::ContextFixture f;
};

TEST_F(ChartTextItems, DefaultsOfTheComputePass) {
    const AnnotationsRec& a = f.annotations;
    ASSERT_NE(a.items, nullptr);
    EXPECT_EQ(a.itemsPresent, 1);
    for (int i = 0; i < kAnnotationCount; ++i) {
        const AnnotationItemRec& item = a.items[i];
        EXPECT_EQ(item.textState, 1);
        EXPECT_EQ(item.textKey, 0);
        EXPECT_EQ(item.extraState[0] + item.extraState[1] + item.extraState[2], 6);
        EXPECT_EQ(item.frameState, 1);
        EXPECT_EQ(item.extraState2[0] + item.extraState2[1], 4);
        // The per-annotation pointers point into the one item array, so they hold only as long as
        // that array does.
        EXPECT_EQ(a.item[i], &a.items[i]);
        EXPECT_EQ(a.category[i], -1);
        EXPECT_EQ(a.limit[i], 32);
        EXPECT_EQ(a.x[i], kMissing);
        EXPECT_EQ(a.y[i], kMissing);
        EXPECT_EQ(a.textStyle[i]->textSize, 8);
        EXPECT_EQ(a.textStyle[i]->justification, 1);
        EXPECT_EQ(a.textStyle[i]->fittedSize, -1);
        EXPECT_EQ(a.textStyle[i]->long52, 175);
        EXPECT_EQ(a.frameStyle[i]->fillPattern, 1);
        EXPECT_EQ(a.frameStyle[i]->fillColor, 0);
    }
    EXPECT_EQ(std::string(a.labelFields), std::string(400, ' '));
}

// Preparing again drops text, visibility and frame style and resets the item states, but a text
// size chosen earlier survives. The record here is fully prepared and filled, unlike in the setup
// call.
TEST_F(ChartTextItems, ASecondComputePassKeepsTheTextStylesOnly) {
    AnnotationsRec& a = f.annotations;
    Put(2, "note", 50, 25, true);
    a.textStyles[2].textSize = 14;
    a.frameStyles[2].fillColor = 5;
    a.items[2].textState = 2;
    int32_t status = 0;
    AnnotationsPrepareTexts(a, 7.5, &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(a.text[2], nullptr);
    EXPECT_EQ(a.textLength[2], 0);
    EXPECT_EQ(a.shown[2], 0);
    EXPECT_EQ(a.textStyles[2].textSize, 14);
    EXPECT_EQ(a.frameStyles[2].fillColor, 0);
    EXPECT_EQ(a.items[2].textState, 1);
    EXPECT_EQ(a.x[2], 7.5);
}

TEST_F(ChartTextItems, ItemArrayThatCannotBeHadIsError4) {
    AnnotationsRec fresh{};
    int32_t status = 0;
    // A count of 0 makes the very next allocation fail, and -1 turns the failing off again. It is
    // turned off right after the call so that the checks and the teardown can allocate.
    hostsvc::HeapSetAllocFailAfter(0);
    AnnotationsPrepareTexts(fresh, 0, &status);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(status, 4);
    EXPECT_EQ(fresh.items, nullptr);
    // The text styles failing after the items: status 4 as well.
    status = 0;
    // Lets one allocation through: the items succeed and the text styles are the first to fail.
    hostsvc::HeapSetAllocFailAfter(1);
    AnnotationsPrepareTexts(fresh, 0, &status);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(status, 4);
    // The items stay in the record after the failure, so the caller still has to free a
    // half-prepared record.
    EXPECT_NE(fresh.items, nullptr);
    EXPECT_EQ(fresh.textStyles, nullptr);
    AnnotationsFreeTexts(fresh);
}

TEST_F(ChartTextItems, FrameStylesThatCannotBeHadClearTheBoxKeys) {
    AnnotationsRec& a = f.annotations;
    // A made-up key with no segment behind it, there to show that the keys are cleared even when
    // the styles are not to be had.
    a.boxKey[4] = 99;
    int32_t status = 0;
    hostsvc::HeapSetAllocFailAfter(0);  // the items and text styles exist: the frame styles fail
    AnnotationsPrepareTexts(a, 0, &status);
    hostsvc::HeapSetAllocFailAfter(-1);
    // Missing frame styles are not an error, unlike missing items or text styles: the annotation
    // can still be drawn.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(a.boxKey[4], 0);
    EXPECT_EQ(a.frameStyles, nullptr);
    EXPECT_EQ(a.frameStyle[4], nullptr);
    // Drawing a framed annotation without frame styles draws it without its frame.
    AnnotationsPrepareTexts(a, 0, &status);
    // The preceding call allocated the styles again, so they are freed and the pointer cleared to
    // get back to a record without them.
    util::MemFree(a.frameStyles);
    a.frameStyles = nullptr;
    Put(0, "plain", 50, 25, true);
    Draw();
    EXPECT_NE(a.items[0].textKey, 0);
    EXPECT_EQ(a.items[0].frameKey, 0);
}

TEST_F(ChartTextItems, AFramedAnnotationHasThreeSegments) {
    // The value (50, 25) is the middle of both axes, which puts the anchor in the middle of the
    // plot.
    Put(0, "peak", 50, 25, true);
    Draw();
    const AnnotationsRec& a = f.annotations;
    const AnnotationItemRec& item = a.items[0];
    EXPECT_EQ(item.textState, 2);
    EXPECT_EQ(item.frameState, 2);
    // The keys are asserted first because the lookups below need segments that exist.
    ASSERT_NE(item.textKey, 0);
    ASSERT_NE(item.frameKey, 0);
    ASSERT_NE(a.boxKey[0], 0);
    EXPECT_EQ(gfx::OwnerOf(item.textKey), gfx::KeyOfSegment("/chart"));
    EXPECT_EQ(gfx::OwnerOf(a.boxKey[0]), gfx::KeyOfSegment("/chart"));
    EXPECT_EQ(gfx::OwnerOf(item.frameKey), a.boxKey[0]);  // the frame lies in the box
    EXPECT_EQ(TextIn(item.textKey), "peak");
    // The text stands at the anchor: x 2000 + 10000 x 0.5, y 1000 + 8000 x 0.5, depth of 24150.
    gfx::BeginContentsSearch(gfx::FullPathOf(item.textKey), "text");
    std::string type;
    gfx::Key key = 0;
    ASSERT_TRUE(gfx::FindContentsMatch(&type, &key));
    gfx::EndContentsSearch();
    gfx::Point p{};
    std::string text;
    gfx::ShowText(key, &p, &text);
    EXPECT_FLOAT_EQ(p.x, 7000);
    EXPECT_FLOAT_EQ(p.y, 5000);
    // Depth is counted down from 26000 and scaled by ten: 1850 x 10 = 18500.
    EXPECT_FLOAT_EQ(p.z, (26000 - 24150) * 10.0f);
    // The box's sub-window is wider than the text's (margin 0.5 against 0.25 of the height).
    double tl, tr, tb, tt, bl, br, bb, bt;
    {
        // Attributes are read from the open segment, so each segment is opened in its own block
        // and closed before the next.
        gfx::SegmentScope open(item.textKey);
        ASSERT_TRUE(gfx::ShowWindow(&tl, &tr, &tb, &tt));
    }
    {
        gfx::SegmentScope open(a.boxKey[0]);
        ASSERT_TRUE(gfx::ShowWindow(&bl, &br, &bb, &bt));
        std::string pattern;
        ASSERT_TRUE(gfx::ShowWindowPattern(&pattern));
        EXPECT_EQ(pattern, "SOLID");  // the frame style's fill
    }
    EXPECT_LT(bl, tl);
    EXPECT_GT(br, tr);
    EXPECT_LT(bb, tb);
    EXPECT_GT(bt, tt);
    // No segment called temp may be left under the chart once the draw is done.
    EXPECT_FALSE(gfx::SegmentExists("/chart/temp"));
    // The frame: a closed outline at 26000 with its markers at 1.5.
    {
        gfx::SegmentScope frame(item.frameKey);
        gfx::SegmentScope markers("markers");
        double size = 0;
        ASSERT_TRUE(gfx::ShowMarkerSize(&size));
        EXPECT_EQ(size, 1.5);
    }
}

// Without a frame the box segment is still made, but its window is clear instead of filled and no
// frame key is set.
TEST_F(ChartTextItems, UnframedAnnotationsHaveTwoSegments) {
    Put(1, "flat", 50, 25, false);
    Draw();
    const AnnotationsRec& a = f.annotations;
    EXPECT_NE(a.items[1].textKey, 0);
    EXPECT_NE(a.boxKey[1], 0);
    EXPECT_EQ(a.items[1].frameKey, 0);
    gfx::SegmentScope open(a.boxKey[1]);
    std::string pattern;
    ASSERT_TRUE(gfx::ShowWindowPattern(&pattern));
    EXPECT_EQ(pattern, "clear");
}

// Three reasons not to draw: not shown, an x of 150 beyond the axis maximum of 100, and an empty
// text.
TEST_F(ChartTextItems, HiddenOrUnplacedAnnotationsAreNotDrawn) {
    AnnotationsRec& a = f.annotations;
    Put(0, "hidden", 50, 25, true);
    a.shown[0] = 0;
    Put(1, "outside", 150, 25, true);
    Put(2, "", 50, 25, false);
    Draw();
    for (int i = 0; i < 3; ++i) {
        // The state moves to 2 even though nothing was drawn, so it says that the item was dealt
        // with, not that a segment exists. The keys tell that.
        EXPECT_EQ(a.items[i].textState, 2) << i;
        EXPECT_EQ(a.items[i].textKey, 0) << i;
        EXPECT_EQ(a.boxKey[i], 0) << i;
    }
    EXPECT_EQ(Dump("/chart"), "segment \"chart\"\n");
}

TEST_F(ChartTextItems, LongTextsAreCutTo43Characters) {
    // Longer than the limit by 17 characters, which must be missing from the drawn text.
    const std::string text(60, 'x');
    Put(0, text.c_str(), 50, 25, false);
    Draw();
    EXPECT_EQ(TextIn(f.annotations.items[0].textKey), std::string(43, 'x'));
}

TEST_F(ChartTextItems, RedrawReplacesTheSegmentsAndReleaseDeletesThem) {
    Put(0, "once", 50, 25, true);
    Draw();
    AnnotationsRec& a = f.annotations;
    // Kept to look up afterwards; a key whose segment was deleted has an empty path.
    const int32_t oldText = a.items[0].textKey, oldBox = a.boxKey[0];
    // State 1 asks for the item to be drawn again; the first draw had left it at 2.
    a.items[0].textState = 1;
    Draw();
    EXPECT_NE(a.items[0].textKey, oldText);
    EXPECT_TRUE(gfx::FullPathOf(oldText).empty());
    EXPECT_TRUE(gfx::FullPathOf(oldBox).empty());
    // Beyond deleting the segments, release zeroes the keys and returns the states to 1, so the
    // next draw builds everything anew.
    AnnotationsReleaseSegments(a);
    EXPECT_EQ(a.items[0].textKey, 0);
    EXPECT_EQ(a.items[0].frameKey, 0);
    EXPECT_EQ(a.boxKey[0], 0);
    EXPECT_EQ(a.items[0].textState, 1);
    EXPECT_EQ(a.items[0].frameState, 1);
    EXPECT_EQ(Dump("/chart"), "segment \"chart\"\n");
}

TEST_F(ChartTextItems, AlignmentFollowsTheJustification) {
    struct Case { int32_t justification; const char* alignment; };
    // 1 centres the text, 2 and 3 select the two sides, and 7 stands for a value outside that
    // range, which is treated like 3.
    for (const Case c : {Case{1, "**"}, Case{2, ">*"}, Case{3, "<*"}, Case{7, "<*"}}) {
        f.annotations.textStyles[0].justification = c.justification;
        // The same annotation is reused for each case, and without this the later draws could keep
        // the segment of the first.
        f.annotations.items[0].textState = 1;
        Put(0, "a", 50, 25, false);
        Draw();
        gfx::SegmentScope open(f.annotations.items[0].textKey);
        std::string alignment;
        ASSERT_TRUE(gfx::ShowTextAlignment(&alignment));
        EXPECT_EQ(alignment, c.alignment) << c.justification;
    }
}

// The first coordinate is checked against scaleAxis and the second against horizAxis. A value
// equal to an end of the axis still counts as inside.
TEST_F(ChartTextItems, ScatterAnchorsOnBothScaleAxes) {
    AnnotationsRec& a = f.annotations;
    float x = 0, y = 0;
    a.x[0] = 0, a.y[0] = 0;
    ASSERT_EQ(Anchor(0, &x, &y), 0);
    EXPECT_FLOAT_EQ(x, 2000);  // the minimum lies on the lower edges
    EXPECT_FLOAT_EQ(y, 1000);
    // Just past the maximum of 100, while y is valid, so the -1 comes from x alone.
    a.x[1] = 100.5, a.y[1] = 10;
    EXPECT_EQ(Anchor(1, &x, &y), -1);
    // Here x is valid and y lies just below the minimum of 0, which gives the other code.
    a.x[2] = 10, a.y[2] = -0.01;
    EXPECT_EQ(Anchor(2, &x, &y), -2);
    // Indexes on either side of the arrays are refused before anything is read from them.
    EXPECT_EQ(Anchor(20, &x, &y), -1);
    EXPECT_EQ(Anchor(-1, &x, &y), -1);
    // A logarithmic x axis 1..1000 over a data window of log10 units 0..3.
    f.scaleAxis.scaletype = 2;
    f.scaleAxis.smin = 1, f.scaleAxis.smax = 1000;
    f.layout.dataX0 = 0, f.layout.dataX1 = 3;
    // The logarithm of 100 is 2, two thirds of the way through 0..3, so x is about 8666.67. The y
    // of 50 is the axis maximum and falls on the upper edge.
    a.x[3] = 100, a.y[3] = 50;
    ASSERT_EQ(Anchor(3, &x, &y), 0);
    EXPECT_FLOAT_EQ(x, 2000 + 10000 * 2.0f / 3);
    EXPECT_FLOAT_EQ(y, 9000);
}

// The first coordinate runs along the interval axis from lowend to highend and the second along
// scaleAxis, so y is measured against 0..100 here and not 0..50.
TEST_F(ChartTextItems, HistogramAnchorsOnTheIntervalAxis) {
    f.header.chartType = render::ChartType::Histogram;
    f.histAxis.lowend = 10, f.histAxis.highend = 20;
    AnnotationsRec& a = f.annotations;
    a.x[0] = 15, a.y[0] = 25;
    float x = 0, y = 0;
    ASSERT_EQ(Anchor(0, &x, &y), 0);
    // 15 is halfway between 10 and 20, giving 2000 + 10000 x 0.5.
    EXPECT_FLOAT_EQ(x, 7000);
    EXPECT_FLOAT_EQ(y, 1000 + 8000 * 0.25f);
    f.header.orientation = 1;  // horizontal: the interval minimum maps to the top
    // The roles swap: 100 on the scale axis goes to the right edge at 12000, and the interval
    // value 10 sets y to 9000.
    a.x[0] = 10, a.y[0] = 100;
    ASSERT_EQ(Anchor(0, &x, &y), 0);
    EXPECT_FLOAT_EQ(x, 12000);
    EXPECT_FLOAT_EQ(y, 9000);
    // Below lowend. The code stays -1 although this value now runs vertically: it follows the
    // annotation's coordinate, not the screen direction.
    a.x[0] = 9;
    EXPECT_EQ(Anchor(0, &x, &y), -1);
    a.x[0] = 12, a.y[0] = 101;
    EXPECT_EQ(Anchor(0, &x, &y), -2);
}

TEST_F(ChartTextItems, CategoryAnchorsOnTheCategorySlots) {
    model::DataMatrix* m = model::DataMatrix::Create(4, 10);
    ASSERT_NE(m, nullptr);
    // Placement finds categories through the current matrix, so it has to be set before variables
    // are added to it.
    model::DmSetCurrentMatrix(m);
    // The order of adding gives the ordinals: variable 3 is 0, 5 is 1 and 7 is 2.
    for (int32_t c : {3, 5, 7}) model::DmAddCategoryVariable(c);
    f.header.chartType = render::ChartType::Line;
    f.categoryAxis.labcount = 3;
    AnnotationsRec& a = f.annotations;
    a.category[0] = 5, a.y[0] = 0;
    float x = 0, y = 0;
    ASSERT_EQ(Anchor(0, &x, &y), 0);
    // Three slots stand at 2000, 7000 and 12000, and ordinal 1 takes the second.
    EXPECT_FLOAT_EQ(x, 7000);  // the middle of three slots on the ends of 2000..12000
    EXPECT_FLOAT_EQ(y, 1000);  // on the lower plot edge
    // The default after preparing: no category chosen, so there is no place on the axis.
    a.category[1] = -1;
    EXPECT_EQ(Anchor(1, &x, &y), -1);
    a.category[2] = 4;  // not among the categories
    EXPECT_EQ(Anchor(2, &x, &y), -1);
    // The category is valid and the value is just above the scale maximum of 100, so the value's
    // code is returned.
    a.category[3] = 3, a.y[3] = 100.01;
    EXPECT_EQ(Anchor(3, &x, &y), -2);
    // The ordinal of category 7 is 2: beyond the axis's two labels it is not placed.
    f.categoryAxis.labcount = 2;
    a.category[4] = 7, a.y[4] = 50;
    EXPECT_EQ(Anchor(4, &x, &y), -1);
    // An annotation that cannot be placed is reported by the return value and leaves no error in
    // the chart header.
    EXPECT_EQ(f.header.errorCode, 0);
    // Horizontal: the first category stands at the top.
    f.categoryAxis.labcount = 3;
    f.header.orientation = 1;
    // Ordinal 0 now sets y, and the value 50, half of the scale axis, sets x to 7000.
    a.category[5] = 3, a.y[5] = 50;
    ASSERT_EQ(Anchor(5, &x, &y), 0);
    EXPECT_FLOAT_EQ(y, 9000);
    EXPECT_FLOAT_EQ(x, 7000);
}

// Each array pointer and the per-annotation pointers into them must be null afterwards, because
// later calls judge by null whether there is anything to work on.
TEST_F(ChartTextItems, FreeingClearsEveryPointer) {
    Put(0, "gone", 1, 1, false);
    AnnotationsFreeTexts(f.annotations);
    const AnnotationsRec& a = f.annotations;
    EXPECT_EQ(a.text[0], nullptr);
    EXPECT_EQ(a.items, nullptr);
    EXPECT_EQ(a.textStyles, nullptr);
    EXPECT_EQ(a.frameStyles, nullptr);
    EXPECT_EQ(a.labelFields, nullptr);
    EXPECT_EQ(a.item[0], nullptr);
    AnnotationsReleaseSegments(f.annotations);  // nothing to release without items
    // Drawing must likewise return without touching the freed arrays; the test passes by getting
    // through both calls.
    AnnotationsDraw(f.context);
}

}  // namespace
}  // namespace render
