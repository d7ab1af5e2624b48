// The category axis: defaults, states, labels fitted by size and rotation, ticks, grids,
// reference lines, the 3-D copies, release and freeing, through the graphics dump.
#include "render/category_axis_draw.h"
#include "render/chart_type.h"
#include "render/plot_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "axis_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/layout_measure.h"
#include "render/ref_line_list.h"
#include "render/slot_positions_internal.h"

namespace render {
namespace {

class CategoryAxis : public testing::AxisTest {
protected:
    void SetUp() override {
        AxisTest::SetUp();
        CategoryAxisRecSetDefaults(axis());
        f.header.chartType = render::ChartType::Bars;
        f.typeBlock.category.barMargin = 20;
    }
    void TearDown() override {
        CategoryAxisRecFree(axis());
        AxisTest::TearDown();
    }
    CategoryAxisRec& axis() { return f.categoryAxis; }
    void SetLabels(const std::vector<std::string>& labels) {
        util::MemFree(axis().labtext);
        axis().labtext = testing::PoolLabels(labels);
        axis().labcount = static_cast<int32_t>(labels.size());
    }
    // n labels, "Week k" at every step-th category (from the first), the others empty.
    void SetWeeks(int n, int step, const std::string& prefix = "Week ") {
        std::vector<std::string> labels;
        for (int i = 0; i < n; ++i) labels.push_back(i % step == 0 ? prefix + std::to_string(i + 1) : "");
        SetLabels(labels);
    }
    void Draw() {
        f.header.chartState = 1;
        CategoryAxisDraw(axis(), f.header, f.layout, &f.typeBlock, &f.header.errorCode, f.options, &f.annotations);
    }
    // The slot positions the axis uses along the plot's width (or height).
    std::vector<float> Slots(int32_t n, bool horizontal = false) {
        std::vector<float> p(n + 1);
        ScaleSlotPositions(&n, horizontal ? 1 : 0, kSlotsInside, p.data(), f.header.chartType,
                           horizontal ? f.layout.plotY0 : f.layout.plotX0,
                           horizontal ? f.layout.plotY1 : f.layout.plotX1, &f.typeBlock);
        return p;
    }
    void AddRefLine(int32_t category) {
        int32_t status = 0;
        RefLineItemList::AddItem(&axis().refhead, &axis().refcount, MakeStyleItem(2, 1, 0, 1, 1), 0, category,
                                 &status);
    }
};

TEST_F(CategoryAxis, Defaults) {
    const CategoryAxisRec& a = axis();
    EXPECT_EQ(a.ttlstyle.textSize, 10);
    EXPECT_EQ(a.ttlstyle.long24, 8);
    EXPECT_EQ(a.labstyle.textSize, 8);
    EXPECT_EQ(a.labstyle.long24, 0);
    EXPECT_EQ(a.labstyle.long52, 175);
    EXPECT_EQ(a.tickstyle.weight, 2);
    EXPECT_EQ(a.laborient, 4);
    EXPECT_EQ(a.tickmode, 2);
    EXPECT_EQ(a.labevery, 1);
    EXPECT_EQ(a.refflag, -1);
    EXPECT_EQ(a.keptopts[0], 1);
    EXPECT_EQ(a.localopts[4], 1);
    EXPECT_EQ(a.leadch, ' ');
    EXPECT_EQ(a.labstate, 3);
    EXPECT_EQ(a.labcontent, 3);
    EXPECT_EQ(a.labredraw, 1);
    EXPECT_EQ(a.qgrid, 0);  // option 133 not set
}

TEST_F(CategoryAxis, ThirtyCategoriesFittedAndTickedEveryThird) {
    SetWeeks(30, 3, "Calendar week ");
    axis().labevery = 3;
    axis().tickmode = 4;
    axis().labstyle.fittingMode = 1;
    axis().labstyle.textSize = 10;
    f.layout.bottomLabelOrient = 4;  // the layout left the orientation to the fitting
    Draw();
    EXPECT_EQ(f.header.errorCode, 0);
    EXPECT_EQ(axis().axpos, 1);
    const std::vector<float> slots = Slots(30);
    const auto labels = Texts(DumpOf(axis().labsid));
    ASSERT_EQ(labels.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(labels[k].text, "Calendar week " + std::to_string(3 * k + 1));
        EXPECT_FLOAT_EQ(labels[k].x, slots[3 * k]);
        EXPECT_EQ(labels[k].y, f.layout.bottomLabelsY);
        EXPECT_EQ(labels[k].z, (26000 - 23700) * 10);
    }
    // Too long to stand flat side by side: turned upright (and shrunk until they end in reach).
    gfx::SegmentScope segment(axis().labsid);
    EXPECT_EQ(gfx::ShowNetTextPath().y, 1);
    EXPECT_LT(axis().labstyle.fittedSize, 10);
    EXPECT_GT(axis().labstyle.fittedSize, 1);
    EXPECT_TRUE(gfx::IsSetLocally("window"));
    const auto ticks = Lines(DumpOf(axis().ticksid));
    ASSERT_EQ(ticks.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_FLOAT_EQ(ticks[k].x0, slots[3 * k]);
        EXPECT_EQ(ticks[k].y0, f.layout.plotY0 + 50);
        EXPECT_EQ(ticks[k].y1, f.layout.plotY0 - 75);
    }
    EXPECT_EQ(axis().labstate, 2);
    EXPECT_EQ(axis().labredraw, 2);
    EXPECT_EQ(axis().tickcontent, 2);
}

TEST_F(CategoryAxis, FlatLabelsShrinkDownToSizeOne) {
    std::vector<std::string> labels(30, "A very long category");
    SetLabels(labels);
    axis().laborient = 1;
    axis().labstyle.fittingMode = 1;
    Draw();
    EXPECT_EQ(axis().labstyle.fittedSize, 1);  // still overlapping at size 1: drawn at size 1
    gfx::SegmentScope segment(axis().labsid);
    EXPECT_EQ(gfx::ShowNetTextPath().y, 0);
    // Without fitting mode 1 the size stays.
    axis().labstyle.fittingMode = 2;
    axis().labstate = 1;
    Draw();
    EXPECT_EQ(axis().labstyle.fittedSize, -1);
}

// A thousand categories cannot all be labelled: every n-th label is drawn, n the smallest step
// at which no drawn label runs into the one before it, measured as drawn (a turned label by its
// line's thickness across the row, not its length); the fewer labels still fit flat or turned.
TEST_F(CategoryAxis, CrowdedLabelsDrawEveryNthCategory) {
    for (int32_t orient : {1, 2, 3}) {
        SCOPED_TRACE(orient);
        SetWeeks(1000, 1, "c");
        axis().laborient = orient;
        axis().labstate = 1;
        Draw();
        const auto labels = Texts(DumpOf(axis().labsid));
        ASSERT_GT(labels.size(), 3u);
        ASSERT_LT(labels.size(), 200u);
        const int n = std::stoi(labels[1].text.substr(1)) - 1;
        for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(labels[k].text, "c" + std::to_string(1 + k * n));
        const LabelSettings flat = LabelSettingsOfKind(kLabelsHorizontal);
        const TextBox a = MeasureLabel(labels[0].text, labels[0].x, labels[0].y, flat, axis().labstyle, f.layout, f.options);
        const TextBox b = MeasureLabel(labels[1].text, labels[1].x, labels[1].y, flat, axis().labstyle, f.layout, f.options);
        if (orient == 1) {
            EXPECT_LE(std::max({a.x[0], a.x[1], a.x[2], a.x[3]}), std::min({b.x[0], b.x[1], b.x[2], b.x[3]}));
            continue;
        }
        // Turned labels stand parallel: the distance across them holds a drawn line (a fifth
        // taller than measured) and a gap.
        const float height = std::max({a.y[0], a.y[1], a.y[2], a.y[3]}) - std::min({a.y[0], a.y[1], a.y[2], a.y[3]});
        const float across = (labels[1].x - labels[0].x) * (orient == 3 ? 0.7071f : 1);
        EXPECT_GE(across, 1.2f * 1.35f * height);
        EXPECT_LT(across, 1.2f * 1.35f * height * (n + 1) / n) << "the least step that clears";
    }
    // Labels that stand clear of each other are all drawn.
    SetWeeks(4, 1, "c");
    axis().laborient = 1;
    axis().labstate = 1;
    Draw();
    EXPECT_EQ(Texts(DumpOf(axis().labsid)).size(), 4u);
}

TEST_F(CategoryAxis, StaggeredLabelsAlternateRowsOverTheDrawnOnes) {
    SetLabels({"One", "", "Three", "Four", "", "", "Seven", "Eight"});
    axis().laborient = 5;
    Draw();
    const auto labels = Texts(DumpOf(axis().labsid));
    ASSERT_EQ(labels.size(), 5u);
    const float row1 = f.layout.bottomLabelsY, row2 = f.layout.bottomLabelsRow2Y;
    const float rows[5] = {row1, row2, row1, row2, row1};
    for (int k = 0; k < 5; ++k) EXPECT_EQ(labels[k].y, rows[k]) << labels[k].text;
}

TEST_F(CategoryAxis, HorizontalChartListsTheFirstCategoryAtTheTop) {
    f.header.orientation = 1;
    SetLabels({"North", "East", "South", "West"});
    axis().laborient = 2;  // a left axis never turns its labels
    axis().labstyle.fittingMode = 1;
    Draw();
    EXPECT_EQ(axis().axpos, 2);
    const std::vector<float> slots = Slots(4, true);
    const auto labels = Texts(Dump(gfx::FullPathOf(axis().labsid)));
    ASSERT_EQ(labels.size(), 4u);
    const char* topDown[4] = {"West", "South", "East", "North"};  // in position order, bottom up
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(labels[k].text, topDown[k]);
        EXPECT_FLOAT_EQ(labels[k].y, slots[k]);
        EXPECT_EQ(labels[k].x, f.layout.leftLabelsX);
    }
    {
        gfx::SegmentScope segment(axis().labsid);
        EXPECT_EQ(gfx::ShowNetTextAlignment(), ">*");
        EXPECT_EQ(gfx::ShowNetTextPath().y, 0);
    }
    const auto ticks = Lines(DumpOf(axis().ticksid));
    ASSERT_EQ(ticks.size(), 4u);
    EXPECT_EQ(ticks[0].x0, f.layout.plotX0 + 50);
    EXPECT_EQ(ticks[0].x1, f.layout.plotX0 - 75);
    EXPECT_EQ(ticks[0].z0, (26000 - 350) * 10);
}

TEST_F(CategoryAxis, GridBetweenTheBarsOrAtTheCategories) {
    SetWeeks(30, 1);
    axis().qgrid = 1;
    Draw();
    const std::vector<float> slots = Slots(30);
    auto grid = Lines(DumpOf(axis().gridsid));
    ASSERT_EQ(grid.size(), 29u);
    EXPECT_FLOAT_EQ(grid[0].x0, (slots[0] + slots[1]) / 2);
    EXPECT_EQ(grid[0].y0, f.layout.plotY0);
    EXPECT_EQ(grid[0].y1, f.layout.plotY1);
    EXPECT_EQ(grid[0].z0, (26000 - 600) * 10);

    f.header.chartType = render::ChartType::Line;  // a line chart: a line at every category
    axis().gridstate = 1;
    Draw();
    EXPECT_EQ(Lines(DumpOf(axis().gridsid)).size(), 30u);

    // A mixed chart is a bar chart by either word of its block: the grid goes between the bars
    // it places in slots, for bars side by side (the extent word) as for stacked ones.
    f.header.chartType = render::ChartType::Mixed;
    for (const auto& [extent, stacked, between] : {std::tuple{0, 0, false}, {3, 0, true}, {0, 2, true}}) {
        f.typeBlock.category.barExtent = extent;
        f.typeBlock.category.mixedBarWord = stacked;
        axis().gridstate = 1;
        Draw();
        EXPECT_EQ(Lines(DumpOf(axis().gridsid)).size(), between ? 29u : 30u) << extent << ", " << stacked;
    }
    f.typeBlock.category.barExtent = f.typeBlock.category.mixedBarWord = 0;

    f.header.chartType = render::ChartType::Bars;  // a single bar: no grid line
    SetLabels({"Only"});
    axis().gridstate = 1;
    Draw();
    EXPECT_EQ(Lines(DumpOf(axis().gridsid)).size(), 0u);
}

TEST_F(CategoryAxis, ReferenceLinesOnCategoryBoundaries) {
    testing::CategoryMatrix matrix(40);  // more categories in the matrix than labels on the axis
    SetWeeks(30, 1);
    AddRefLine(3);
    AddRefLine(29);  // the last category of a bar chart
    AddRefLine(35);  // beyond the axis's categories: no position, not drawn
    AddRefLine(77);  // not in the matrix
    Draw();
    const std::vector<float> slots = Slots(30);
    RefLineItemRec* item = axis().refhead;
    std::vector<std::vector<testing::AxisTest::Line>> lines;
    for (int k = 0; k < 4; ++k, item = item->refnext) {
        EXPECT_EQ(item->refitemstate, 2);
        lines.push_back(Lines(DumpOf(item->refitemsid)));
    }
    ASSERT_EQ(lines[0].size(), 1u);
    EXPECT_FLOAT_EQ(lines[0][0].x0, (slots[3] + slots[4]) / 2);
    EXPECT_EQ(lines[0][0].z0, (26000 - 22850) * 10);
    ASSERT_EQ(lines[1].size(), 1u);
    const float width = f.layout.plotX1 - f.layout.plotX0;
    EXPECT_FLOAT_EQ(lines[1][0].x0, f.layout.plotX1 - width * 0.1f);  // a tenth inside the right end
    EXPECT_TRUE(lines[2].empty());
    EXPECT_TRUE(lines[3].empty());

    // A line chart puts them on the categories; a horizontal bar chart counts from the top.
    f.header.chartType = render::ChartType::Line;
    axis().refstate = 1;
    Draw();
    EXPECT_FLOAT_EQ(Lines(DumpOf(axis().refhead->refitemsid))[0].x0, Slots(30)[3]);
    f.header.chartType = render::ChartType::Bars;
    f.header.orientation = 1;
    axis().refstate = 1;
    Draw();
    const std::vector<float> rows = Slots(30, true);
    const auto across = Lines(DumpOf(axis().refhead->refitemsid));
    ASSERT_EQ(across.size(), 1u);
    EXPECT_FLOAT_EQ(across[0].y0, (rows[30 - 3 - 2] + rows[30 - 3 - 1]) / 2);
    EXPECT_EQ(across[0].x0, f.layout.plotX0);
    EXPECT_EQ(across[0].x1, f.layout.plotX1);
}

TEST_F(CategoryAxis, HiddenPartsLoseTheirSegments) {
    SetWeeks(5, 1);
    Draw();
    ASSERT_NE(axis().axlsid, 0);
    EXPECT_EQ(Lines(DumpOf(axis().axlsid)).size(), 1u);
    axis().qaxline = 0;
    axis().qticks = 0;
    axis().axlstate = 1;
    axis().tickstate = 1;
    Draw();
    EXPECT_EQ(axis().axlsid, 0);
    EXPECT_EQ(axis().ticksid, 0);
    EXPECT_EQ(axis().axlstate, 2);
    EXPECT_EQ(axis().tickstate, 2);
    // Nothing in state 1: nothing is redrawn.
    const int32_t labels = axis().labsid;
    f.header.chartState = 2;
    CategoryAxisDrawBody(axis(), &f.typeBlock, f.layout, f.header, &f.header.errorCode, f.options);
    EXPECT_EQ(axis().labsid, labels);
}

TEST_F(CategoryAxis, TitleBoxedUnderOrFramedBeside) {
    SetWeeks(5, 1);
    axis().ttltext = testing::PoolText("Region");
    axis().ttllen = 6;
    Draw();
    auto title = Texts(DumpOf(axis().ttlsid));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].y, f.layout.bottomTitleY);
    f.header.orientation = 1;
    f.header.layoutFlag = 0;
    axis().ttlstate = 1;
    Draw();
    title = Texts(DumpOf(axis().ttlsid));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].x, f.layout.plotX0 - 1600);
    // A title longer than 81 characters is drawn from a copy of 81, the last an ellipsis.
    util::MemFree(axis().ttltext);
    axis().ttltext = testing::PoolText(std::string(100, 'y'));
    axis().ttllen = 100;
    axis().ttlstate = 1;
    Draw();
    EXPECT_EQ(TextsOnly(DumpOf(axis().ttlsid)), std::vector<std::string>{std::string(80, 'y') + "\x85"});
}

TEST_F(CategoryAxis, SyncStatesAndRelease) {
    SetWeeks(5, 1);
    AddRefLine(1);
    Draw();
    EXPECT_EQ(axis().refhead->refitemstate, 2);
    axis().labredraw = 1;
    f.annotations.itemsPresent = 0;
    CategoryAxisSyncStates(2, 2, axis(), &f.annotations);
    EXPECT_EQ(axis().labstate, 1);
    EXPECT_EQ(axis().tickstate, 1);
    EXPECT_EQ(axis().gridstate, 2);
    axis().refstate = 1;
    CategoryAxisSyncStates(2, 2, axis(), nullptr);
    EXPECT_EQ(axis().refhead->refitemstate, 1);

    CategoryAxisReleaseSegments(axis());
    for (int32_t key : {axis().ttlsid, axis().axlsid, axis().labsid, axis().gridsid, axis().ticksid, axis().refsid})
        EXPECT_EQ(key, 0);
    for (int32_t state : {axis().ttlstate, axis().axlstate, axis().labstate, axis().gridstate, axis().tickstate})
        EXPECT_EQ(state, 1);
}

TEST_F(CategoryAxis, PositionArrayBeyondOneBlockIsError9) {
    axis().labcount = 20000;  // 20001 floats do not fit in 64 KB
    Draw();
    EXPECT_EQ(f.header.errorCode, 9);
}

TEST_F(CategoryAxis, ThreeDimensionalCopiesBackAndFront) {
    f.header.chartType = render::ChartType::Bars3d;
    f.typeBlock = ChartTypeBlockRec{};
    f.typeBlock.bar3d.gapFraction = 0.5f;
    f.typeBlock.bar3d.widthCount = 3;
    f.layout.plot3dLow = 1000;
    f.layout.plot3dHigh = 4000;
    axis().axpos = 1;
    SetLabels({"A", "B", "C"});
    axis().qgrid = 1;
    Draw();
    float p[4] = {};
    ASSERT_EQ(CategoryPositions3d(1, &f.typeBlock, f.layout, p, 4), 3);
    const float w = (f.layout.plotX1 - f.layout.plotX0) / (3 * 1.5f);
    EXPECT_FLOAT_EQ(p[0], f.layout.plotX0 + w / 2 + 0.25f * w);
    EXPECT_FLOAT_EQ(p[1], p[0] + w * 1.5f);
    EXPECT_FLOAT_EQ(p[2], f.layout.plotX1 - w / 2 - 0.25f * w);
    const std::string labels = Dump(gfx::FullPathOf(axis().labsid));
    const auto back = Texts(Dump(gfx::FullPathOf(axis().labsid) + "/Back"));
    const auto front = Texts(Dump(gfx::FullPathOf(axis().labsid) + "/Front"));
    ASSERT_EQ(back.size(), 3u);
    ASSERT_EQ(front.size(), 3u);
    EXPECT_EQ(back[1].z, 1000);
    EXPECT_EQ(front[1].z, 4000);
    EXPECT_FLOAT_EQ(back[1].x, p[1]);
    // Narrow labels stand in one row below the floor edge.
    EXPECT_LT(FloorLabelRow(f.layout), f.layout.plotY0);
    for (const auto& t : back) EXPECT_FLOAT_EQ(t.y, FloorLabelRow(f.layout));
    EXPECT_EQ(Lines(Dump(gfx::FullPathOf(axis().ticksid) + "/Front")).size(), 3u);
    const auto grid = Lines(DumpOf(axis().gridsid));
    ASSERT_EQ(grid.size(), 2u);  // between the categories, along the floor
    EXPECT_EQ(grid[0].z0, 1000);
    EXPECT_EQ(grid[0].z1, 4000);
    EXPECT_EQ(Lines(DumpOf(axis().axlsid)).size(), 0u);  // the 3-D walls draw the axis itself
}

TEST_F(CategoryAxis, ThreeDimensionalTitlesBelowTheLabels) {
    f.header.chartType = render::ChartType::Bars3d;
    f.typeBlock = ChartTypeBlockRec{};
    f.typeBlock.bar3d.widthCount = 2;
    f.typeBlock.bar3d.depthCount = 2;
    f.layout.plot3dLow = 1000;
    f.layout.plot3dHigh = 4000;
    SetLabels({"First label", "Second"});
    axis().ttltext = testing::PoolText("Width");
    axis().ttllen = 5;
    axis().axpos = 1;
    Draw();
    float rowHeight = 0;
    FloorLabelStep(axis(), &f.typeBlock, f.layout, f.options, &rowHeight);
    ASSERT_GT(rowHeight, 0);
    const std::string path = gfx::FullPathOf(axis().ttlsid);
    const auto back = Texts(Dump(path + "/Back")), front = Texts(Dump(path + "/Front"));
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_FLOAT_EQ(back[0].x, (f.layout.plotX0 + f.layout.plotX1) / 2);
    // Below the row of labels, measured on the screen.
    EXPECT_LT(back[0].y, FloorLabelRow(f.layout) - rowHeight / LayoutBar3dScreenScale(f.layout));
    EXPECT_EQ(back[0].z, 1000);
    EXPECT_EQ(front[0].z, 4000);
    // Along the depth the copies stand at the plot's two sides; the height axis has no title.
    axis().axpos = 3;
    axis().ttlstate = 1;
    Draw();
    const std::string depth = gfx::FullPathOf(axis().ttlsid);
    const auto side = Texts(Dump(depth + "/Front"));
    ASSERT_EQ(side.size(), 1u);
    EXPECT_EQ(side[0].x, f.layout.plotX1);
    EXPECT_EQ(side[0].z, 2500);
    axis().axpos = 2;
    axis().ttlstate = 1;
    Draw();
    EXPECT_EQ(axis().ttlsid, 0);
}

// Floor labels wider than their spacing on the usual view count a step above 1 for the row's
// estimate; the drawing still draws every one of them in the one row, in axis order, for the view
// to draw smaller or thin as it shows them.
TEST_F(CategoryAxis, WideFloorLabelsAreAllDrawnInAxisOrder) {
    f.header.chartType = render::ChartType::Bars3d;
    f.typeBlock = ChartTypeBlockRec{};
    f.typeBlock.bar3d.widthCount = 6;
    f.typeBlock.bar3d.gapFraction = 0.25f;
    f.layout.plot3dLow = 1000;
    f.layout.plot3dHigh = 4000;
    axis().axpos = 1;
    float rowHeight = 0;
    SetLabels({"A", "B", "C", "D", "E", "F"});
    EXPECT_EQ(FloorLabelStep(axis(), &f.typeBlock, f.layout, f.options, &rowHeight), 1);
    const std::vector<std::string> names = {"A long first label", "A long second one", "Third of them",
                                            "Fourth of them", "Fifth", "Sixth"};
    SetLabels(names);
    EXPECT_GE(FloorLabelStep(axis(), &f.typeBlock, f.layout, f.options, &rowHeight), 2);
    Draw();
    const auto back = Texts(Dump(gfx::FullPathOf(axis().labsid) + "/Back"));
    ASSERT_EQ(back.size(), names.size());
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].text, names[i]);
        EXPECT_FLOAT_EQ(back[i].y, back[0].y);
        if (i > 0) {
            EXPECT_GT(back[i].x, back[i - 1].x);
        }
    }
}

TEST_F(CategoryAxis, OrdinalOfACategory) {
    EXPECT_EQ(CategoryOrdinalOf(0), -1);  // no current matrix
    testing::CategoryMatrix matrix(5);
    EXPECT_EQ(CategoryOrdinalOf(0), 0);
    EXPECT_EQ(CategoryOrdinalOf(4), 4);
    EXPECT_EQ(CategoryOrdinalOf(5), -1);
}

TEST(CategoryLabelFit, SideBySideAndStacked) {
    PlotLayoutRec l{};
    testing::FillLayout(l);
    auto box = [](float x0, float x1, float y0, float y1) {
        TextBox b;
        b.x[0] = b.x[1] = x0, b.x[2] = b.x[3] = x1, b.y[0] = b.y[3] = y0, b.y[1] = b.y[2] = y1;
        return b;
    };
    struct Case {
        int32_t kind;
        TextBox prev, cur;
        int32_t fits;
    } cases[] = {
        {1, box(1000, 1400, 1800, 2000), box(1500, 1900, 1800, 2000), 1},
        {1, box(1000, 1600, 1800, 2000), box(1500, 1900, 1800, 2000), 0},  // overlap
        {1, box(1000, 1400, 900, 2000), box(1500, 1900, 1800, 2000), 0},   // below plotY0 - 1225
        {1, box(-10, 400, 1800, 2000), box(1500, 1900, 1800, 2000), 0},    // left of the window
        {1, box(1000, 1400, 1800, 2000), box(1500, 17000, 1800, 2000), 0}, // right of it
        {2, box(1000, 1100, 1200, 2000), box(1150, 1250, 1200, 2000), 1},
        {2, box(1000, 1200, 1200, 2000), box(1150, 1250, 1200, 2000), 0},  // turned labels overlap
        {3, box(1000, 1500, 1200, 2000), box(1600, 2100, 1200, 2000), 0},  // slanted: rise 800 over run 600
        {3, box(1000, 1500, 1500, 2000), box(1600, 2100, 1500, 2000), 1},  // rise 500 over run 600
        {3, box(1000, 1500, 1700, 2000), box(1900, 2400, 1700, 2000), 1},
    };
    for (const Case& c : cases) {
        int32_t fits = -1;
        AxisLabelRectFits(l, c.prev.x, c.prev.y, c.cur.x, c.cur.y, c.kind, &fits);
        EXPECT_EQ(fits, c.fits) << c.kind << " " << c.prev.x[0] << " " << c.cur.x[0];
    }
    struct Stack {
        TextBox prev, cur;
        int32_t fits;
    } stacks[] = {
        {box(1000, 2000, 3000, 3200), box(1000, 2000, 3300, 3500), 1},
        {box(1000, 2000, 3000, 3400), box(1000, 2000, 3300, 3500), 0},   // overlap
        {box(500, 2000, 3000, 3200), box(1000, 2000, 3300, 3500), 0},    // left of plotX0 - 1475
        {box(1000, 2000, 3000, 3200), box(1000, 2000, 9900, 10100), 0},  // above the window
    };
    for (const Stack& s : stacks) {
        int32_t fits = -1;
        TextClipToFrame(l, s.prev.x, s.prev.y, s.cur.x, s.cur.y, &fits);
        EXPECT_EQ(fits, s.fits) << s.prev.x[0] << " " << s.cur.y[0];
    }
}

}  // namespace
}  // namespace render
