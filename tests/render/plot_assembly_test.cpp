// Plot segment assembly: the legend column, the plot's layers and their order, tick strips,
// hidden-surface settings by chart type and the annotations drawn last.
#include "render/plot_assembly.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_fixture.h"
#include "golden_dump.h"
#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/settings_folder.h"
#include "render/chart_type.h"
#include "support/scratch_folder.h"

namespace render {
namespace {

using testing::ExpectGolden;

// The tests build small labelled segments under "/chart", store their keys in the chart context,
// run the assembly and read the resulting segment tree back. The fixture owns the context and the
// records it points to, so they stay valid through repeated assemblies. A test must create its
// parts and fill the records before it assembles, because the assembly finds parts only through
// those keys. Results are compared as an indented outline, as a full dump, or as single attributes
// and windows of a segment.
class PlotAssembly : public testing::GraphicsTest {
protected:
    // The base set-up runs first, since the graphics calls below depend on it. The settings folder
    // is redirected to a scratch folder so that ini files on the machine cannot change the
    // results.
    void SetUp() override {
        GraphicsTest::SetUp();
        hostsvc::SetSettingsFolder(settings.Path());
        PlotLayoutRec& l = f.layout;
        l.winX0 = 0, l.winX1 = 16000, l.winY0 = 0, l.winY1 = 10000;
        // The plot is 10000 by 7500 layout units for data of 10 by 100, so one data unit is 1000
        // units across and 75 up. The marker test computes with these numbers.
        l.plotX0 = 2000, l.plotX1 = 12000, l.plotY0 = 1500, l.plotY1 = 9000;
        l.dataX0 = 0, l.dataX1 = 10, l.dataY0 = 0, l.dataY1 = 100;
        l.rightColumnX = 12800;
        // The context only points at the population array; popCount, set by each test, says how
        // many entries count.
        f.typeBlock.category.popTable = pops;
        // Must exist before any part is made, because Part opens it by path.
        gfx::CreateSegment("/chart");
    }
    // Undoes the set-up in reverse order, with the base class last.
    void TearDown() override {
        hostsvc::SetSettingsFolder("");
        GraphicsTest::TearDown();
    }

    // A nameless part segment of the chart holding one text with its name.
    static int32_t Part(const char* name) {
        gfx::SegmentScope chart("/chart");
        // An empty name makes a new nameless segment on each call, so parts never collide and can
        // be reached only by key.
        const gfx::Key key = gfx::OpenSegment("");
        // The text serves as the part's label: TextOf reads it back, which lets an outline
        // identify a nameless segment after it has moved.
        gfx::InsertText(0, 0, 0, name);
        gfx::CloseSegment();
        return key;
    }
    // A part with a marker in its "markers" sub-segment.
    static int32_t PartWithMarker(const char* name, float x, float y) {
        const int32_t key = Part(name);
        // Part has already closed the segment, so it is reopened by key; the relative name
        // "markers" then lands inside it.
        gfx::SegmentScope part(key);
        gfx::SegmentScope markers("markers");
        gfx::InsertMarker(x, y, 0);
        return key;
    }
    void Assemble() {
        // SegAssemblePlot works on the segment that is open, so the chart has to be open around
        // the call.
        gfx::SegmentScope chart("/chart");
        SegAssemblePlot(f.context);
    }
    // The names of the parts, layers and strips under the path, in drawing order, one a line,
    // indented by depth: a nameless part shows as its text.
    static std::string Outline(const std::string& path) {
        std::string out;
        // The walk starts with the children of the path; the segment at the path itself is not
        // listed.
        Walk(path, 0, &out);
        return out;
    }
    static void Walk(const std::string& path, int depth, std::string* out) {
        // Matches are collected and the search is ended before any recursion, because each deeper
        // level, and TextOf, begins a search of its own.
        std::vector<std::pair<std::string, gfx::Key>> children;
        gfx::BeginContentsSearch(path, "segment, text");
        std::string type;
        gfx::Key key = 0;
        while (gfx::FindContentsMatch(&type, &key)) children.push_back({type, key});
        gfx::EndContentsSearch();
        for (const auto& [kind, child] : children) {
            // Texts are not listed on their own; they appear only as the bracketed name of the
            // segment that holds them.
            if (kind == "text") continue;
            const std::string full = gfx::FullPathOf(child);
            std::string name = full.substr(full.rfind('/') + 1);
            // A nameless segment's path ends in a part starting with "@", which differs from run
            // to run of keys, so its text is shown instead.
            if (name.empty() || name[0] == '@') name = "[" + TextOf(full) + "]";
            // The continue comes before the recursion, so a nameless segment without a text is
            // left out together with everything beneath it, and so are marker segments.
            if (name == "[]" || name == "markers") continue;
            *out += std::string(depth * 2, ' ') + name + "\n";
            Walk(full, depth + 1, out);
        }
    }
    static std::string TextOf(const std::string& path) {
        gfx::BeginContentsSearch(path, "text");
        std::string type, text;
        gfx::Key key = 0;
        // Only the first match is read. Without a text the result stays empty, which the caller
        // turns into "[]" and skips.
        if (gfx::FindContentsMatch(&type, &key)) {
            gfx::Point p{};
            gfx::ShowText(key, &p, &text);
        }
        gfx::EndContentsSearch();
        return text;
    }
    // The sub-window of the segment, given as layout units of the 16000 x 10000 window.
    static void ExpectWindow(const std::string& path, double x0, double x1, double y0, double y1) {
        double l = 0, r = 0, b = 0, t = 0;
        gfx::SegmentScope open(path);
        // A fatal assertion in a helper leaves only the helper: the test carries on, but the
        // checks below do not run on unset numbers.
        ASSERT_TRUE(gfx::ShowWindow(&l, &r, &b, &t)) << path;
        // Window coordinates run from -1 to 1 across the parent. For x0 = 2000 the expected value
        // is 2000 / 16000 x 2 - 1 = -0.75.
        EXPECT_NEAR(l, x0 / 16000 * 2 - 1, 1e-6) << path;
        EXPECT_NEAR(r, x1 / 16000 * 2 - 1, 1e-6) << path;
        EXPECT_NEAR(b, y0 / 10000 * 2 - 1, 1e-6) << path;
        EXPECT_NEAR(t, y1 / 10000 * 2 - 1, 1e-6) << path;
    }
    // Takes one of the attribute queries as a function pointer and calls it while the segment is
    // open, since those queries take no path.
    static std::string Local(const std::string& path, std::string (*show)()) {
        gfx::SegmentScope open(path);
        return show();
    }

    // A line chart of type 0 with an area population and a line population, its axes, reference
    // lines, legend and two annotations.
    void LineChart() {
        f.header.chartType = render::ChartType::Line;
        f.options.innerFrameShown = 1;
        f.options.innerFrameStyle = MakeStyleItem(1, 0, 1, 7, 1);
        f.options.innerFrameKey = Part("inner frame");
        // This marker sits at the corner of the data area as a counterexample: the axis line is
        // not in a layer that pulls markers inside.
        f.scaleAxis.axlsid = PartWithMarker("scale axis line", 0, 0);
        f.scaleAxis.gridsid = Part("scale grid");
        f.scaleAxis.mingridsid = Part("scale minor grid");
        f.scaleAxis.ticksid = Part("scale ticks");
        f.scaleAxis.minticksid = Part("scale minor ticks");
        f.categoryAxis.axlsid = Part("category axis line");
        f.categoryAxis.gridsid = Part("category grid");
        f.categoryAxis.ticksid = Part("category ticks");
        AddRefLine(&f.scaleAxis.refhead, &f.scaleAxis.refcount, scaleRef, "scale ref");
        AddRefLine(&f.categoryAxis.refhead, &f.categoryAxis.refcount, categoryRef, "category ref");
        f.typeBlock.category.popCount = 2;
        // Type 3 sends the line and marks of this population to AREALINES and AREAMARKS, whereas
        // those of type 1 below go to LINES and LINEMARKS.
        pops[0].dtype = 3;
        // x = 10 is exactly the right data edge and y = 50 is mid-height, so only x has to be
        // corrected.
        pops[0].aresid = PartWithMarker("area 0", 10, 50);
        pops[0].linsid = Part("area line 0");
        pops[0].mrksid = Part("area marks 0");
        pops[0].lgasid = Part("legend swatch 0");
        pops[1].dtype = 1;
        pops[1].linsid = Part("line 1");
        pops[1].mrksid = Part("marks 1");
        pops[1].lglsid = Part("legend line 1");
        pops[1].lgmsid = Part("legend mark 1");
        // The bar pointers are valid but their cells hold 0. This covers the zero-key form of an
        // absent part; the bar chart test covers null pointers.
        for (int i = 0; i < 2; ++i) {
            pops[i].brsgpt = &barKeys[i][0];
            pops[i].brsspt = &barKeys[i][1];
            pops[i].brtspt = &barKeys[i][2];
            pops[i].brsgp2 = &barKeys[i][3];
        }
        f.typeBlock.category.dropLineKey = Part("drop lines");
        f.typeBlock.category.projectionLineKey = Part("projection");
        f.legend.shown = 1;
        f.legend.entriesKey = Part("legend entries");
        f.legend.titleKey = Part("legend title");
        f.axes3d[1].axlsid = Part("right axis line");
        f.axes3d[1].ticksid = Part("right axis ticks");
        annotation.textKey = Part("annotation 0 text");
        f.annotations.items = items;
        // The record is copied, so its text key has to be set before this line.
        items[0] = annotation;
        // Item 3 has a text and a box but its shown flag stays 0. The expected outline has its box
        // brought forward while the text stays where it was made.
        items[3].textKey = Part("annotation 3 text (hidden)");
        f.annotations.shown[0] = 1;
        f.annotations.boxKey[0] = Part("annotation 0 box");
        f.annotations.boxKey[3] = Part("annotation 3 box");
    }
    // Builds a list of one item. The list is circular, so the item is its own successor and
    // predecessor, and it must outlive the assembly because only its address is stored.
    static void AddRefLine(RefLineItemRec** head, int32_t* count, RefLineItemRec& item, const char* name) {
        item.refitemsid = Part(name);
        item.refnext = item.refprev = &item;
        *head = &item;
        *count = 1;
    }

    testing::ContextFixture f;
    support::ScratchFolder settings;
    // Zeroed at the start, so every key or pointer a test does not set counts as absent.
    PopulationRec pops[2]{};
    // One row per population, one cell for each of its four bar key pointers.
    int32_t barKeys[2][4]{};
    RefLineItemRec scaleRef{}, categoryRef{};
    AnnotationItemRec annotation{}, items[kAnnotationCount]{};
};

// Empty layers such as WISKERS, BOX and MEDIAN are expected as well: for this chart type the
// layers are made whether or not a part goes into them.
TEST_F(PlotAssembly, LineChartLayersInTheirOrder) {
    LineChart();
    Assemble();
    // The hidden annotation's text keeps the place where it was made; the legend column comes
    // before the tick strips; the category axis line is brought forward after the value axis's
    // reference lines; each annotation's box, then its shown text, is brought forward last.
    EXPECT_EQ(Outline("/chart"),
              "[annotation 3 text (hidden)]\n"
              "Right\n"
              "  [legend entries]\n"
              "  [legend title]\n"
              "  [legend swatch 0]\n"
              "  [legend line 1]\n"
              "  [legend mark 1]\n"
              "vtick\n"
              "  [scale ticks]\n"
              "  [scale minor ticks]\n"
              "htick\n"
              "  [category ticks]\n"
              "vtickr\n"
              "  [right axis ticks]\n"
              "Plot\n"
              "  [inner frame]\n"
              "  [scale minor grid]\n"
              "  [scale grid]\n"
              "  [category grid]\n"
              "  AREAS\n"
              "    [area 0]\n"
              "  AREALINES\n"
              "    [area line 0]\n"
              "  AREAMARKS\n"
              "    [area marks 0]\n"
              "  WISKERS\n"
              "  BOX\n"
              "  MEDIAN\n"
              "  LINES\n"
              "    [line 1]\n"
              "  [drop lines]\n"
              "  LINEMARKS\n"
              "    [marks 1]\n"
              "  [scale axis line]\n"
              "  [right axis line]\n"
              "  OA1REFLINES\n"
              "    [scale ref]\n"
              "  [category axis line]\n"
              "  CATREFLINES\n"
              "    [category ref]\n"
              "  [projection]\n"
              "[annotation 0 box]\n"
              "[annotation 0 text]\n"
              "[annotation 3 box]\n");
    // The outline shows names and order only, so the whole dump is also compared with a stored
    // text.
    ExpectGolden(Dump("/chart"), "assembly_line_chart.txt");
}

TEST_F(PlotAssembly, MarkersAtTheDataEdgeArePulledInside) {
    LineChart();
    // h = 7500 x 0.25 x 0.03 / 2 = 28.125; rx = h x 10 / 10000, ry = h x 100 / 7500.
    {
        // The path is looked up by key here and again after the assembly, because the part moves
        // from the chart into the AREAS layer in between.
        gfx::SegmentScope markers(gfx::FullPathOf(pops[0].aresid) + "/markers");
        gfx::InsertMarker(5, 0, 0);
    }
    Assemble();
    gfx::BeginContentsSearch(gfx::FullPathOf(pops[0].aresid) + "/markers", "marker");
    std::string type;
    gfx::Key key = 0;
    ASSERT_TRUE(gfx::FindContentsMatch(&type, &key));
    gfx::EndContentsSearch();
    gfx::Point p{};
    ASSERT_TRUE(gfx::ShowMarker(key, &p));
    // With these numbers rx is 0.028125 and ry is 0.375, so the markers end up at x = 9.96484375
    // and y = 0.46875, each 1.25 radii inside its edge.
    const double rx = 28.125 * 10 / 10000, ry = 28.125 * 100 / 7500;
    EXPECT_FLOAT_EQ(p.x, static_cast<float>(10 - 1.25 * rx));
    EXPECT_FLOAT_EQ(p.y, 50);  // inside in y: not moved
    gfx::BeginContentsSearch(gfx::FullPathOf(pops[0].aresid) + "/markers", "marker");
    ASSERT_TRUE(gfx::FindContentsMatch(&type, &key));
    // The search is begun anew and advanced twice; the second call overwrites the key with that of
    // the marker inserted at (5, 0).
    ASSERT_TRUE(gfx::FindContentsMatch(&type, &key));  // the moved one was inserted again last
    gfx::EndContentsSearch();
    ASSERT_TRUE(gfx::ShowMarker(key, &p));
    EXPECT_FLOAT_EQ(p.x, 5);
    EXPECT_FLOAT_EQ(p.y, static_cast<float>(1.25 * ry));
    // The axis line's marker at the corner is not in a layer that keeps markers inside.
    gfx::BeginContentsSearch(gfx::FullPathOf(f.scaleAxis.axlsid) + "/markers", "marker");
    ASSERT_TRUE(gfx::FindContentsMatch(&type, &key));
    gfx::EndContentsSearch();
    ASSERT_TRUE(gfx::ShowMarker(key, &p));
    EXPECT_FLOAT_EQ(p.x, 0);
}

// The first assembly must really create the column, otherwise its absence after the second would
// prove nothing.
TEST_F(PlotAssembly, LegendHiddenLeavesNoRightColumn) {
    LineChart();
    Assemble();
    ASSERT_TRUE(gfx::SegmentExists("/chart/Right"));
    f.legend.shown = 0;
    Assemble();
    EXPECT_FALSE(gfx::SegmentExists("/chart/Right"));
    // The record still holds the old number, but the key no longer resolves to a path. Later
    // assemblies therefore have to cope with stale keys.
    EXPECT_TRUE(gfx::FullPathOf(f.legend.entriesKey).empty());  // went with the old column
}

// The plot sub-window lets what lies under it show through unless a shown inner frame gives it
// its own background; a plot that the assembly makes itself is no opaque default window.
TEST_F(PlotAssembly, PlotWindowIsClearWithoutAnInnerFrame) {
    LineChart();
    f.options.innerFrameShown = 0;
    Assemble();
    std::string pattern;
    {
        // The inner braces close the plot before the next assembly works on it again.
        gfx::SegmentScope plot("/chart/Plot");
        ASSERT_TRUE(gfx::ShowWindowPattern(&pattern));
    }
    EXPECT_EQ(pattern, "clear");
    f.options.innerFrameShown = 1;  // the frame's fill pattern 1: a solid background
    Assemble();
    gfx::SegmentScope plot("/chart/Plot");
    ASSERT_TRUE(gfx::ShowWindowPattern(&pattern));
    EXPECT_EQ(pattern, "SOLID");
}

// On the second run the parts already lie in their layers. They must be found by key and put back
// in the same order, without leftovers or duplicates.
TEST_F(PlotAssembly, AssemblingTwiceGivesTheSameTree) {
    LineChart();
    Assemble();
    const std::string once = Dump("/chart");
    Assemble();
    EXPECT_EQ(Dump("/chart"), once);
}

// Bar charts have no named layers: parts go straight into the plot, and depth sorting decides what
// covers what.
TEST_F(PlotAssembly, BarChartsSortByDepthInThePlot) {
    f.header.chartType = render::ChartType::Bars;
    f.typeBlock.category.popCount = 1;
    pops[0].dtype = 6;
    barKeys[0][0] = Part("bar");
    barKeys[0][1] = Part("side");
    pops[0].brsgpt = &barKeys[0][0];
    pops[0].brsspt = &barKeys[0][1];  // brtspt and brsgp2 stay null: absent
    pops[0].linsid = Part("line");
    f.typeBlock.category.bodyKey1 = Part("value labels");
    f.typeBlock.category.labelColumnKey = Part("label column");
    f.scaleAxis.axlsid = Part("scale axis line");
    f.categoryAxis.axlsid = Part("category axis line");
    Assemble();
    EXPECT_EQ(Outline("/chart/Plot"),
              "[value labels]\n"
              "[line]\n"
              "[bar]\n"
              "[side]\n"
              "[scale axis line]\n"
              "[category axis line]\n");
    // Hidden-surface removal is switched on at the chart, while the algorithm is chosen on the
    // plot segment below it.
    EXPECT_EQ(Local("/chart", &gfx::ShowHeuristics), "Hidden surfaces=on");
    EXPECT_EQ(Local("/chart/Plot", &gfx::ShowRenderingOptions), "hsr algorithm=Z-sort only");
    // Searching backwards from position 0 is a prefix test: the label column must still be a
    // nameless child of the chart itself.
    EXPECT_EQ(gfx::FullPathOf(f.typeBlock.category.labelColumnKey).rfind("/chart/@", 0), 0u);  // stays outside
}

// With orientation 1 the scale axis runs across, so its ticks go to htick, and the category and
// histogram ticks share vtick.
TEST_F(PlotAssembly, HorizontalChartsSwapTheTickStrips) {
    f.header.chartType = render::ChartType::StackedBars;
    f.header.orientation = 1;
    f.scaleAxis.ticksid = Part("scale ticks");
    f.categoryAxis.ticksid = Part("category ticks");
    f.histAxis.ticksid = Part("histogram ticks");
    f.axes3d[1].ticksid = Part("right ticks");
    Assemble();
    EXPECT_EQ(Outline("/chart"),
              "[right ticks]\n"  // the derived axis's strip is for vertical charts only
              "Plot\n"
              "htick\n"
              "  [scale ticks]\n"
              "vtick\n"
              "  [category ticks]\n"
              "  [histogram ticks]\n");
    // The strip spans the plot's width and is 75 units high, ending at the plot's lower edge of
    // 1500.
    ExpectWindow("/chart/htick", 2000, 12000, 1425, 1500);
    // A strip whose ticks went away is deleted at the next assembly.
    gfx::DeleteByKey(f.histAxis.ticksid);
    gfx::DeleteByKey(f.categoryAxis.ticksid);
    // Both keys are cleared because either one would keep the shared vtick strip alive; htick
    // still has the scale ticks.
    f.histAxis.ticksid = f.categoryAxis.ticksid = 0;
    Assemble();
    EXPECT_FALSE(gfx::SegmentExists("/chart/vtick"));
    EXPECT_TRUE(gfx::SegmentExists("/chart/htick"));
}

TEST_F(PlotAssembly, ScatterSubgroupsFillTheSevenLayers) {
    f.header.chartType = render::ChartType::Scatterplot;
    // The context stores only a pointer to this local array, which lives until the end of the test
    // and so outlasts the assembly.
    ScatterSubgroupRec groups[2]{};
    f.typeBlock.scatter.recordCount = 2;
    f.typeBlock.scatter.groups = groups;
    f.typeBlock.scatter.labelsKey = Part("body");
    // Each kind of part has a fixed layer: lines go to BTF0, markers to BTF2 and bands to BTF6.
    // Parts of different subgroups therefore mix within a layer, in subgroup order.
    groups[0].lineKey = Part("line 0");
    groups[0].markersKey = Part("points 0");
    groups[1].markersKey = Part("points 1");
    groups[1].bandsKey = Part("bands 1");
    // A subgroup's legend marker leaves the plot and follows the legend in the right column.
    groups[1].legendMarkerKey = Part("legend mark 1");
    f.typeBlock.scatter.legendKey = Part("scatter legend");
    f.legend.shown = 1;
    // The horizontal axis record supplies OA2REFLINES; OA1REFLINES is still made, though empty.
    AddRefLine(&f.horizAxis.refhead, &f.horizAxis.refcount, scaleRef, "y ref");
    f.scaleAxis.ticksid = Part("x ticks");
    f.horizAxis.ticksid = Part("y ticks");
    f.horizAxis.axlsid = Part("y axis line");
    Assemble();
    EXPECT_EQ(Outline("/chart"),
              "Right\n"
              "  [scatter legend]\n"
              "  [legend mark 1]\n"
              "htick\n"
              "  [x ticks]\n"
              "vtick\n"
              "  [y ticks]\n"
              "Plot\n"
              "  BTF0\n"
              "    [line 0]\n"
              "  BTF1\n"
              "  BTF2\n"
              "    [points 0]\n"
              "    [points 1]\n"
              "  BTF3\n"
              "  BTF4\n"
              "  BTF5\n"
              "  BTF6\n"
              "    [bands 1]\n"
              "  OA1REFLINES\n"
              "  OA2REFLINES\n"
              "    [y ref]\n"
              "  [y axis line]\n"
              "  [body]\n");
    EXPECT_EQ(Local("/chart", &gfx::ShowHeuristics), "Hidden surfaces=off");
}

TEST_F(PlotAssembly, Scatter3dFollowsTheIniSettings) {
    f.header.chartType = render::ChartType::Scatter3d;
    // These fractions deliberately disagree with plotX0 to plotY1: 0.1 x 16000 is 1600, not 2000.
    // The window check below can thus tell which of the two was used.
    f.layout.plotFracX0 = 0.1f, f.layout.plotFracX1 = 0.7f, f.layout.plotFracY0 = 0.2f, f.layout.plotFracY1 = 0.9f;
    ScatterSubgroupRec group{};
    group.markersKey = Part("points");
    group.spikesKey = Part("spikes");
    f.typeBlock.scatter.recordCount = 1;
    f.typeBlock.scatter.groups = &group;
    f.typeBlock.scatter.labelsKey = Part("body");
    f.axes3d[0].ttlsid = Part("x title");
    f.axes3d[2].mingridsid = Part("z minor grid");
    gfx::CreateSegment("/chart/scat3d");  // an old one at the chart level goes
    Assemble();
    EXPECT_FALSE(gfx::SegmentExists("/chart/scat3d"));
    // The segment is listed as "Scat3d" but queried below as "scat3d", so path lookup must ignore
    // case.
    EXPECT_EQ(Outline("/chart/Plot"), "Scat3d\n  [x title]\n  [z minor grid]\n  [body]\n  [points]\n  [spikes]\n");
    // These are the results without an ini file, the baseline for the second half of the test.
    EXPECT_EQ(Local("/chart", &gfx::ShowDriverOptions), "double-buffering");
    EXPECT_EQ(Local("/chart/Plot/scat3d", &gfx::ShowRenderingOptions), "hsr algorithm=Z-sort only");
    EXPECT_EQ(Local("/chart/Plot/scat3d", &gfx::ShowHeuristics), "Hidden surfaces=on");
    ExpectWindow("/chart/Plot", 0.1f * 16000, 0.7f * 16000, 0.2f * 10000, 0.9f * 10000);  // from the fractions

    settings.Write(hostsvc::kApplicationIni, "[HOOPS]\nNoDoubleBuffering=1\n[VOZAVER]\nPSZSLOW=1\n");
    // Removes the attributes set by the first assembly. It also deletes every part, so the keys
    // still held by the records are stale and count as absent.
    gfx::DeleteSegment("/chart");
    gfx::CreateSegment("/chart");
    Assemble();
    EXPECT_EQ(Local("/chart", &gfx::ShowDriverOptions), "");
    EXPECT_EQ(Local("/chart/Plot/scat3d", &gfx::ShowRenderingOptions), "hsr algorithm=hardware z-buffer");
}

TEST_F(PlotAssembly, Bars3dGoIntoBlock3d) {
    f.header.chartType = render::ChartType::Bars3d;
    // One row per face group and one column per bar; 0 marks a face that bar 1 does not have. A
    // braced list is evaluated left to right, so the parts are created in the written order.
    int32_t faces[3][2] = {{Part("bt 0"), Part("bt 1")}, {Part("fb 0"), 0}, {Part("side 0"), Part("side 1")}};
    render::Bar3dFaceGroupRec* groups[3] = {&f.typeBlock.bar3d.bottomTop, &f.typeBlock.bar3d.frontBack,
                                            &f.typeBlock.bar3d.sides};
    // The count covers cells, including the zero one, so a missing face does not shift the keys
    // after it.
    for (int k = 0; k < 3; ++k) groups[k]->keys = faces[k], groups[k]->keyCount = 2;
    f.scaleAxis.key3d1 = Part("box edges");
    f.categoryAxis9.refsid = Part("depth refs");
    f.categoryAxis8.boxedgekey = Part("width box edge");
    Assemble();
    // The faces come out bar by bar, not group by group: all faces of bar 0, then those of bar 1,
    // then the box edges and reference lines.
    EXPECT_EQ(Outline("/chart/Plot/Block3d"),
              "[bt 0]\n[fb 0]\n[side 0]\n[bt 1]\n[side 1]\n[box edges]\n[width box edge]\n[depth refs]\n");
    std::string handedness;
    gfx::SegmentScope block("/chart/Plot/Block3d");
    ASSERT_TRUE(gfx::ShowHandedness(&handedness));
    EXPECT_EQ(handedness, "right");
}

TEST_F(PlotAssembly, PieSlicesInTheirLayer) {
    f.header.chartType = render::ChartType::Pie;
    render::PieTypeBlockRec& pie = f.typeBlock.pie;
    pie.label_a_key = Part("group a");
    pie.label_c_key = Part("group c");
    pie.leader_key = Part("leaders");
    pie.label_box_key = Part("boxes");
    pie.label_frame_key = Part("frame");
    int32_t slices[3] = {Part("slice 0"), Part("slice 1"), Part("combined")};
    // The count is 2 but there are three keys: the combined slice sits behind the counted ones and
    // is still expected in the layer, so the capacity has to cover it.
    pie.slice_count = 2;
    pie.slice_keys = slices;
    pie.slice_key_capacity = 3;
    Assemble();
    EXPECT_EQ(Outline("/chart/Plot"),
              "[frame]\nPIESECTORS\n  [slice 0]\n  [slice 1]\n  [combined]\n[leaders]\n[boxes]\n[group c]\n"
              "[group a]\n");
    ExpectWindow("/chart/Plot", 1750, 12250, 1250, 9000);  // widened by 250 but at the top
}

// The grid is drawn after the bars and the curve. The statistics part is missing from the expected
// list, as it does not belong in the plot segment.
TEST_F(PlotAssembly, HistogramParts) {
    f.header.chartType = render::ChartType::Histogram;
    f.typeBlock.hist.barKey = Part("bars");
    f.typeBlock.hist.curveKey = Part("curve");
    f.typeBlock.hist.statsKey = Part("statistics");
    f.histAxis.axlsid = Part("interval axis line");
    f.histAxis.gridsid = Part("interval grid");
    f.scaleAxis.axlsid = Part("scale axis line");
    Assemble();
    EXPECT_EQ(Outline("/chart/Plot"),
              "[bars]\n[curve]\n[interval grid]\n[scale axis line]\n[interval axis line]\n");
}

TEST_F(PlotAssembly, UnassembledTypesAndAbsentRecordsAreLeftAlone) {
    // These types must leave the tree untouched: the dump is taken after the part is added and has
    // to be identical after the assembly.
    for (render::ChartType type : {render::ChartType::ScatterMatrix, render::ChartType::Type15}) {
        f.header.chartType = type;
        Part("part");
        const std::string before = Dump("/chart");
        Assemble();
        EXPECT_EQ(Dump("/chart"), before) << type;
    }
    // A context with nothing but its header and layout: nothing to move, no crash.
    ChartHeaderRec header{};
    header.chartType = render::ChartType::Line;
    PlotLayoutRec layout = f.layout;
    // All other pointers stay null, so each record must be tested before its keys are read. Both a
    // line and a bar chart are run because they take different paths.
    ChartContextRec bare{};
    bare.header = &header;
    bare.layout = &layout;
    // These calls bypass the Assemble helper, so the chart has to be opened here.
    gfx::SegmentScope chart("/chart");
    SegAssemblePlot(bare);
    header.chartType = render::ChartType::Bars;
    SegAssemblePlot(bare);
    // Here even the header is null, so the chart type cannot be read either.
    ChartContextRec empty{};
    SegAssemblePlot(empty);
    // The plot segment is made even when there is nothing to put into it.
    EXPECT_TRUE(gfx::SegmentExists("/chart/Plot"));
}

TEST_F(PlotAssembly, NullKeyCellsAndUnknownKeysCountAsAbsent) {
    // Called before any segment is opened here, so the null check has to come before any work on
    // the open segment.
    SegMoveIntoOpen(nullptr);
    const int32_t zero = 0, unknown = 987654;
    gfx::SegmentScope chart("/chart");
    SegMoveIntoOpen(&zero);
    SegMoveIntoOpen(&unknown);
    SegFindMarkers(f.layout, nullptr);
    SegFindMarkers(f.layout, &unknown);
    // The chart must still be empty: an absent key may not leave a stray segment behind.
    EXPECT_EQ(Dump("/chart"), "segment \"chart\"\n");
}

}  // namespace
}  // namespace render
