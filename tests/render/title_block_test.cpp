// The five title and footnote lines: defaults, states, size caps, placement and drawing.
#include "render/title_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "axis_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"

namespace render {
namespace {

// Draws the five title and footnote lines of a chart and compares the segments and records that
// result with expected places, sizes and marks. SetUp gives the block the bar chart's defaults, a
// test then stores texts with SetLine, changes sizes, fitting modes or states, and calls Draw.
// Drawing leaves a segment key in each line's record, and LineText and DrawnSize read the picture
// back through that key, so they need a drawn line. A line at state 1 is drawn anew, while one at
// state 2 keeps its segment unless another change forces it.
class TitleBlock : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        TextBlockInitDefaults(block(), render::ChartType::Bars);
    }
    // The texts are freed while the base fixture that holds the block is still up.
    void TearDown() override {
        TextBlockFreeTexts(block());
        AxisTest::TearDown();
    }
    TextBlockRec& block() { return f.textBlock; }
    // The old text is freed first, so a line can be set again and again. The state is left alone:
    // a test that changes a line already drawn must put it back to 1 itself.
    void SetLine(int i, const std::string& text) {
        util::MemFree(block().text[i]);
        block().text[i] = testing::PoolText(text);
        block().line[i].length = static_cast<int32_t>(text.size());
    }
    void Draw(int32_t placement = 1, render::ChartType type = render::ChartType::Bars) {
        TextBlockDraw(block(), type, 0, placement, f.layout, f.options);
    }
    // The text of a line's segment with its position.
    Placed LineText(int i) {
        const auto texts = Texts(DumpOf(block().line[i].key));
        return texts.size() == 1 ? texts[0] : Placed{"<none>"};
    }
    // The fitted size the line was drawn with (the segment's user value).
    int64_t DrawnSize(int i) {
        // ShowUserValue reads from the open segment, so the scope has to stay alive until the size
        // is read.
        gfx::SegmentScope s(block().line[i].key);
        int64_t size = 0;
        gfx::ShowUserValue(&size);
        return size;
    }
};

TEST_F(TitleBlock, DefaultsOfTheFiveLines) {
    const TextLineRec* l = block().line;
    EXPECT_EQ(l[0].style.textSize, 14);
    EXPECT_EQ(l[0].style.long24, 45);
    EXPECT_EQ(l[1].style.long52, 100);
    EXPECT_EQ(l[2].style.textSize, 12);
    EXPECT_EQ(l[2].style.long24, 2);
    EXPECT_EQ(l[2].style.long52, 175);
    EXPECT_EQ(l[3].style.item.fillPattern, 0);
    EXPECT_EQ(l[4].style.item.fillPattern, 1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l[i].style.justification, 3);
        EXPECT_EQ(l[i].style.fittedSize, -1);
        EXPECT_EQ(l[i].style.fittingMode, 2);
        EXPECT_EQ(l[i].style.rotationMode, 1);
        EXPECT_EQ(l[i].state, 1);
    }
    EXPECT_EQ(l[3].style.textSize, 8);
    // The justification depends on the chart type: bars give 3, these three types give 1. The
    // defaults are set again on the same block, so each type has to overwrite the values before
    // it.
    for (render::ChartType type : {render::ChartType::Type8, render::ChartType::Pie, render::ChartType::Type13}) {
        TextBlockSetDefaults(block(), type);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(block().line[i].style.justification, 1) << type;
    }
}

TEST_F(TitleBlock, FiveLinesInTheirSubWindowsWithTheCapsRestored) {
    const char* texts[5] = {"Title one", "Title two", "Subtitle", "Footnote four", "Footnote five"};
    for (int i = 0; i < 5; ++i) {
        SetLine(i, texts[i]);
        block().line[i].style.fittingMode = 1;
        // A size of 30 lies above all five caps below, so with fitting mode 1 every line has to
        // shrink.
        block().line[i].style.textSize = 30;
    }
    Draw();
    const float y[5] = {9300, 8900, 8400, 370, 180};
    // These are the expected depths, for example (26000 - 24400) * 10 = 16000 for the first line
    // and 15000 for the second.
    const float z[5] = {(26000 - 24400) * 10, (26000 - 24500) * 10, (26000 - 24300) * 10, (26000 - 23600) * 10,
                        (26000 - 23650) * 10};
    // These caps hold with all five lines present; a line on its own gets a larger one, as
    // CapsOfLonelyLines shows.
    const int32_t caps[5] = {21, 21, 14, 9, 9};
    for (int i = 0; i < 5; ++i) {
        const TextLineRec& line = block().line[i];
        EXPECT_EQ(line.state, 2) << i;
        EXPECT_EQ(line.style.textSize, 30) << i;  // the caps never stay in the record
        EXPECT_LE(line.style.fittedSize, caps[i]) << i;
        EXPECT_LE(DrawnSize(i), caps[i]) << i;
        const Placed p = LineText(i);
        EXPECT_EQ(p.text, texts[i]);
        EXPECT_EQ(p.x, f.layout.plotX0);  // left-justified at the plot's left edge
        EXPECT_EQ(p.y, y[i]);
        EXPECT_EQ(p.z, z[i]);
        gfx::SegmentScope s(line.key);
        double l = 0, r = 0, b = 0, t = 0;
        ASSERT_TRUE(gfx::ShowWindow(&l, &r, &b, &t)) << i;
        // Window bounds run from -1 to 1, so a chart coordinate x becomes 2 * x / winX1 - 1: 0
        // gives -1, the middle gives 0 and winX1 gives 1. The 1e-6 allows for rounding.
        EXPECT_LE(l, 2 * f.layout.plotX0 / f.layout.winX1 - 1 + 1e-6);  // at least the plot's width
        EXPECT_GE(r, 2 * f.layout.plotX1 / f.layout.winX1 - 1 - 1e-6);
        EXPECT_LT(b, 2 * y[i] / f.layout.winY1 - 1);
        EXPECT_GT(t, 2 * y[i] / f.layout.winY1 - 1);
        std::string pattern;
        ASSERT_TRUE(gfx::ShowWindowPattern(&pattern));
        EXPECT_EQ(pattern, "clear");
    }
}

// The hidden handles of a line in its small sub-window hug the drawn text: its tight extent in the
// units of the line's own camera.
TEST_F(TitleBlock, HandlesHugTheTextInItsSubWindow) {
    SetLine(0, "Title one");
    SetLine(3, "A footnote");
    Draw();
    for (int i : {0, 3}) {
        gfx::SegmentScope s(block().line[i].key);
        std::string projection;
        double x0 = 0, x1 = 0, y0 = 0, y1 = 0, fx = 0, fy = 0, gx = 0, gy = 0;
        gfx::ShowNetCameraVolume(&projection, &x0, &x1, &y0, &y1);
        gfx::ComputeTextExtent(".", i == 0 ? "Title one" : "A footnote", &fx, &fy);
        gfx::ComputeTextExtent(".", "X", &gx, &gy);
        // An extent is a share of the window, so it is multiplied by the camera's size, after half
        // an X is taken off. With a camera 4 units wide, a text of 0.5 and an X of 0.1, w is 4 *
        // (0.5 - 0.05) = 1.8.
        const double w = (x1 - x0) * (fx - 0.5 * gx), h = (y1 - y0) * (fy - 0.5 * gy);
        float lx = 1e9f, hx = -1e9f, ly = 1e9f, hy = -1e9f;
        const std::string dump = DumpOf(block().line[i].key);
        int markers = 0;
        // The search goes on one character after the last hit so that it moves forward, and the 8
        // skips "marker (" to reach the coordinates.
        for (size_t at = dump.find("marker ("); at != std::string::npos; at = dump.find("marker (", at + 1)) {
            float x = 0, y = 0;
            std::sscanf(dump.c_str() + at + 8, "%f %f", &x, &y);
            lx = std::min(lx, x), hx = std::max(hx, x), ly = std::min(ly, y), hy = std::max(hy, y);
            ++markers;
        }
        ASSERT_EQ(markers, 4) << i;
        EXPECT_NEAR(hx - lx, w, 0.01 * w) << i;
        EXPECT_NEAR(hy - ly, h, 0.01 * h) << i;
        // Handles set around the whole sub-window instead of the text would fail here.
        EXPECT_LT(hy - ly, y1 - y0) << i;  // inside the line's window
    }
}

TEST_F(TitleBlock, CapsOfLonelyLines) {
    struct Case {
        int line;
        // The last column is the size expected in the picture, the smaller of the asked size and
        // the line's cap: 60 becomes 46 on a title, while 12 stays 12 on a footnote whose cap is
        // 18.
        int32_t size, cap;
    } cases[] = {{0, 60, 46}, {1, 60, 46}, {2, 120, 96}, {3, 30, 18}, {4, 30, 18}, {4, 12, 12}};
    for (const Case& c : cases) {
        TextBlockFreeTexts(block());
        // The lengths of all lines go to 0 as well, so that the line of the case before does not
        // count as present and lower the cap.
        for (TextLineRec& line : block().line) line.length = 0;
        SetLine(c.line, "A");
        block().line[c.line].style.fittingMode = 1;
        block().line[c.line].style.textSize = c.size;
        block().line[c.line].state = 1;
        Draw();
        EXPECT_EQ(DrawnSize(c.line), c.cap) << c.line;  // a short text fits at the cap
        EXPECT_EQ(block().line[c.line].style.textSize, c.size);
    }
    // Without fitting mode 1 nothing is capped.
    block().line[4].style.fittingMode = 2;
    block().line[4].style.textSize = 30;
    block().line[4].state = 1;
    Draw();
    EXPECT_EQ(DrawnSize(4), 30);
}

TEST_F(TitleBlock, FixedPlacementAndRedraws) {
    SetLine(0, "First");
    Draw(0);
    // Placement 0 measures from the window's top edge instead of the plot: a title alone sits 1100
    // below it.
    EXPECT_EQ(LineText(0).y, f.layout.winY1 - 1100);
    const int32_t firstKey = block().line[0].key;
    Draw(0);  // nothing to draw: the segment stays
    EXPECT_EQ(block().line[0].key, firstKey);

    SetLine(1, "Second");
    block().line[1].state = 1;  // a redrawn line 2 redraws line 1
    Draw(0);
    EXPECT_NE(block().line[0].key, firstKey);
    // The second title takes the place 1100 below the top, and the first moves up by 400 to make
    // room.
    EXPECT_EQ(LineText(0).y, f.layout.winY1 - 1100 + 400);
    EXPECT_EQ(LineText(1).y, f.layout.winY1 - 1100);
    TextBlockDraw(block(), render::ChartType::Type10, 1, 0, f.layout, f.options);  // all lines again; type 10 lifts titles by 300
    EXPECT_EQ(LineText(0).y, f.layout.winY1 - 1100 + 400 + 300);

    block().line[1].length = 0;  // an emptied line loses its segment
    block().line[1].state = 1;
    Draw(0);
    EXPECT_EQ(block().line[1].key, 0);
}

TEST_F(TitleBlock, CentredPieTitlesAndLongTexts) {
    TextBlockInitDefaults(block(), render::ChartType::Pie);
    SetLine(2, std::string(100, 'x'));
    Draw(1, render::ChartType::Pie);
    const Placed p = LineText(2);
    EXPECT_EQ(p.text, std::string(80, 'x') + "\x85");  // cut to 81 characters, the last an ellipsis
    // Both plot edges are cut to whole units before they are halved and added. With winX1 = 1000
    // and fractions 0.1234 and 0.7506 that is 61.5 + 375 = 436.5, not 437.
    EXPECT_FLOAT_EQ(p.x, std::trunc(f.layout.winX1 * f.layout.plotFracX0) / 2 +
                             std::trunc(f.layout.winX1 * f.layout.plotFracX1) / 2);
    gfx::SegmentScope s(block().line[2].key);
    EXPECT_EQ(gfx::ShowNetTextAlignment(), "*v");
}

// A field padded with blanks past 81 characters is no longer text: it is not marked as cut.
TEST_F(TitleBlock, APaddedFieldIsNotMarkedAsCut) {
    EXPECT_EQ(TitleTextCopy("Short     ", 10), "Short     ");
    // The text ends at character 5 and just blanks are lost, so 5 + 76 = 81 characters remain
    // without a mark.
    EXPECT_EQ(TitleTextCopy((std::string("Short") + std::string(95, ' ')).c_str(), 100),
              "Short" + std::string(76, ' '));
    // Here "yz" lies past the cut, so the mark is due. The blanks before it are dropped, which
    // leaves 79 characters and the ellipsis.
    EXPECT_EQ(TitleTextCopy((std::string(79, 'x') + "  yz").c_str(), 83), std::string(79, 'x') + "\x85");
    EXPECT_EQ(TitleTextCopy(std::string(81, 'x').c_str(), 81), std::string(81, 'x'));
}

// The range keeps a margin of 200 from the outer edges 0 and 16666.667. Code 4 spreads evenly
// around x up to the nearer margin: x = 3000 has 2800 to its left, so it runs from 200 to 5800.
TEST_F(TitleBlock, FitRangeOfALine) {
    struct Case {
        int32_t code;
        float x;
        float left, right;
    } cases[] = {
        {1, 2200, 2200, 16466.667f},
        {7, 14466.667f, 200, 14466.667f},
        {4, 15000, 15000 - 1666.667f + 200, 16466.667f},  // near the right edge: 2 x 1666.667 - 400 wide
        {4, 3000, 200, 5800},
        {5, 3000, -1, -2},  // other codes leave the bounds
    };
    for (const Case& c : cases) {
        // The values -1 and -2 match no real range, so code 5 proves that the bounds were not
        // written. All four go in by address and are therefore set afresh for each case.
        float left = -1, right = -2, m = 200, x = c.x;
        TextLineFitRange(&left, &right, &m, &x, c.code, 2200, 14466.667, 0, 16666.667);
        EXPECT_NEAR(left, c.left, 0.01) << c.code << " " << c.x;
        EXPECT_NEAR(right, c.right, 0.01) << c.code << " " << c.x;
    }
}

TEST_F(TitleBlock, FreeTextsClearsThePointers) {
    for (int i = 0; i < 5; ++i) SetLine(i, "t");
    TextBlockFreeTexts(block());
    // TearDown frees the texts once more, so a pointer left behind would be freed twice.
    for (char* text : block().text) EXPECT_EQ(text, nullptr);
}

}  // namespace
}  // namespace render
