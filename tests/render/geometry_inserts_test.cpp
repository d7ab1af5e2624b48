// Geometry and text inserts with their hidden selection handles, through the graphics dump.
#include "render/geometry_inserts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "graphics_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "render/chart_context.h"
#include "render/text_primitives.h"

namespace render {
namespace {

// Inserts lines, polygons, polylines, markers and texts into one open segment, "/part", and
// compares the text dump of that segment. The base fixture starts from a reset graphics system, so
// the segment is opened after the base SetUp and closed before the base TearDown resets the tree
// again. The handle helpers pull marker coordinates out of such a dump. The segment stays open for
// the whole test, so tests with several inserts flush the contents in between, or earlier items
// would still show up.
class GeometryInserts : public testing::GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        gfx::OpenSegment("/part");
    }
    void TearDown() override {
        gfx::CloseSegment();
        GraphicsTest::TearDown();
    }
    static std::string Part() { return Dump("/part"); }
    // The handle markers of the part, as "x y z" lines.
    static std::vector<std::string> Handles(const std::string& path = "/part/markers") {
        return HandlesOf(Dump(path));
    }
    // The open parenthesis belongs to the search text, so attribute lines such as "marker size:
    // 0.5" are passed over.
    static std::vector<std::string> HandlesOf(const std::string& dump) {
        std::vector<std::string> out;
        size_t at = 0;
        while ((at = dump.find("marker (", at)) != std::string::npos) {
            const size_t end = dump.find(')', at);
            out.push_back(dump.substr(at + 8, end - at - 8));
            at = end;
        }
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(GeometryInserts, LineAtOrder1000WithItsHiddenHandles) {
    // Order 1000 replaces the given z of 5: the line lies at (26000 - 1000) * 10 = 250000, while
    // its handles lie at z 0.
    GeoInsertLine(10, 20, 5, 300, 400, 5, 1000);
    EXPECT_EQ(Part(),
              "segment \"part\"\n"
              "  line (10 20 250000) (300 400 250000)\n"
              "  segment \"markers\"\n"
              "    visibility: markers=off\n"
              "    color: markers=black\n"
              "    marker size: 0.5\n"
              "    marker symbol: \"[*]\"\n"
              "    marker (10 20 0)\n"
              "    marker (300 400 0)\n");
}

TEST_F(GeometryInserts, OrderMinusOneKeepsTheDepths) {
    // Order -1 leaves z alone, so the line and its handles both keep 30 and 60.
    GeoInsertLine(1, 2, 30, 4, 5, 60, -1);
    EXPECT_NE(Part().find("line (1 2 30) (4 5 60)"), std::string::npos);
    EXPECT_EQ(Handles(), (Lines{"1 2 30", "4 5 60"}));
    gfx::FlushContents(".", "everything");
    // The last argument 0 leaves out the markers segment, and order 100 gives the depth (26000 -
    // 100) * 10 = 259000.
    GeoInsertLineOptHandles(1, 2, 3, 4, 5, 6, 100, 0);
    EXPECT_EQ(Part(), "segment \"part\"\n  line (1 2 259000) (4 5 259000)\n");
}

TEST_F(GeometryInserts, PolylineAndPolygonHandles) {
    std::vector<GeoPoint> p;
    // x and z both carry the point's index, so a handle shows which point it came from and whether
    // it kept that point's z.
    for (int i = 0; i < 25; ++i) p.push_back(GeoPoint{float(i), 0, float(i)});
    GeoInsertPolygon(25, p.data(), 5);
    EXPECT_EQ(Handles(), (Lines{"0 0 0", "3 0 0", "6 0 0", "9 0 0", "12 0 0", "15 0 0", "18 0 0", "21 0 0", "24 0 0"}));
    gfx::FlushContents(".", "everything");
    GeoInsertPolyline(7, p.data(), -1);
    // Seven points give the second, the fifth and the last as handles; order -1 keeps their own z.
    EXPECT_EQ(Handles(), (Lines{"1 0 1", "4 0 4", "6 0 6"}));
    gfx::FlushContents(".", "everything");
    GeoInsertPolyline(1, p.data(), 100);  // one point: no second point is read
    EXPECT_EQ(Handles(), Lines{});
    gfx::FlushContents(".", "everything");
    GeoInsertPolylinePlain(3, p.data(), 26000);
    EXPECT_EQ(Part(), "segment \"part\"\n  polyline (0 0 0) (1 0 0) (2 0 0)\n");
}

TEST_F(GeometryInserts, MarkerWithFourHandles) {
    gfx::SetCameraByVolume("stretched", 0, 10000, 0, 10000);
    gfx::SetMarkerSize(0.25);
    GeoInsertMarker(1000, 2000, 7, 1);
    // The handles lie 37.5 to either side of the marker in x and y, for example 1000 + 37.5 and
    // 2000 + 37.5 for the first, and keep its z of 7.
    EXPECT_EQ(Handles(), (Lines{"1037.5 2037.5 7", "962.5 2037.5 7", "1037.5 1962.5 7", "962.5 1962.5 7"}));
    EXPECT_NE(Dump("/part/markers").find("marker size: 0.5"), std::string::npos);
}

TEST_F(GeometryInserts, MarkerSymbolsCanBeReadBack) {
    for (int32_t i = -1; i <= 30; ++i) {
        MarkerSymbolSet(i);
        std::string value;
        ASSERT_TRUE(gfx::ShowOneUserOption("omrksymbol", &value)) << i;
        EXPECT_EQ(value, MarkerSymbolText(i)) << i;
        std::string symbol;
        ASSERT_TRUE(gfx::ShowMarkerSymbol(&symbol));
        EXPECT_EQ(symbol, MarkerSymbolText(i));
    }
    StyleSetMarkers(8, 150, 4);
    // The size 150 becomes the factor 0.75 of the marker size table.
    EXPECT_NE(Part().find("marker size: 0.75"), std::string::npos);
    EXPECT_NE(Part().find("markers=on"), std::string::npos);
    EXPECT_NE(Part().find("markers=index 4"), std::string::npos);
}

TEST_F(GeometryInserts, TextsAndTheirHandles) {
    PlotLayoutRec& layout = *CurrentChartContext().layout;
    layout.winX1 = 16666.667f;
    layout.winY1 = 10000;
    gfx::SetCameraByVolume("stretched", 0, 16666.667, 0, 10000);
    TextSetAlignment(5);
    TextInsertTransformed(layout, 1000, 1000, 0, "", 0, 24150);
    EXPECT_EQ(Handles(), Lines{});  // an empty text gets no handles
    // Order 24150 puts the text at (26000 - 24150) * 10 = 18500.
    TextInsertTransformed(layout, 1000, 1000, 0, "Title", 0, 24150);
    EXPECT_EQ(Handles().size(), 4u);
    EXPECT_NE(Part().find("text \"Title\" (1000 1000 18500)"), std::string::npos);

    gfx::FlushContents(".", "everything");
    TextInsertTransformed(layout, 500, 600, 0, "Turned", 90, 24000);  // order 24000: no handles
    const std::string dump = Part();
    EXPECT_NE(dump.find("text font: transforms=on"), std::string::npos);
    EXPECT_EQ(dump.find("markers"), std::string::npos);
    EXPECT_NE(dump.find("modelling matrix"), std::string::npos);

    gfx::FlushContents(".", "everything");
    // The slant shows up as a text path here, where the text turned by 90 above got a modelling
    // matrix.
    TextInsertInSegment(200, 300, 0, "Slanted", 45, 23700, 9);
    EXPECT_NE(Part().find("text alignment: \"<^\""), std::string::npos);
    EXPECT_NE(Part().find("text path"), std::string::npos);
    // The layout is a reference into the current chart context, so the extents set above are
    // cleared here. The checks in this test are all EXPECT, so a failing one still reaches this
    // line.
    layout = PlotLayoutRec{};
}

// A text turned by a transform has its handles around its box in its own coordinates: scaled by
// 5000 and turned with the text they cover the text's upright extent, laid along the turned axes
// of a camera that stretches x and y unequally (800 x 600 pixels over 16666.667 x 10000), and
// placed by the alignment; the translation to the anchor gives them the text's depth less 20.
TEST_F(GeometryInserts, TurnedTextHandlesCoverItsBox) {
    struct Case {
        int32_t alignment;
        double x0, y0;  // the box's first corner as a share of its width and height
    } cases[] = {{1, 0, 0}, {5, -0.5, -0.5}, {9, -1, -1}};
    for (const Case& c : cases) {
        gfx::FlushContents(".", "everything");
        gfx::SetCameraByVolume("stretched", 0, 16666.667, 0, 10000);
        gfx::SetTextFont("size = 20 pt");
        double fx = 0, fy = 0;
        ASSERT_TRUE(gfx::ComputeTextExtent(".", "Turned", &fx, &fy));
        // The extents are shares of the 800 x 600 pixel window. Turned by 90 degrees, the text
        // runs along y, so its pixel width is scaled by the camera units per pixel in y: a share
        // of 0.1 is 80 pixels, or 80 * 16.667 = 1333.3 units. Its height runs along x and takes
        // the x scale in the same way.
        const double along = fx * 800 * (10000.0 / 600), across = fy * 600 * (16666.667 / 800);
        TextSetAlignment(c.alignment);
        TextInsertTransformed(*CurrentChartContext().layout, 3000, 4000, 0, "Turned", 90, 1000);
        const std::vector<std::string> handles = HandlesOf(Part());
        ASSERT_EQ(handles.size(), 4u) << c.alignment;
        float x[4], y[4], z[4];
        for (int i = 0; i < 4; ++i) std::sscanf(handles[i].c_str(), "%f %f %f", &x[i], &y[i], &z[i]);
        // Corners 0 and 1 span the box's width and corners 1 and 2 its height; 5000 undoes the
        // scaling of the text's own coordinates.
        EXPECT_NEAR((x[1] - x[0]) * 5000, along, 0.001 * along) << c.alignment;
        EXPECT_NEAR((y[2] - y[1]) * 5000, across, 0.001 * across) << c.alignment;
        // Dividing by the width leaves the share that the alignment moves the box, for example
        // -0.5 when centred.
        EXPECT_NEAR(x[0] / (x[1] - x[0]), c.x0, 1e-4) << c.alignment;
        EXPECT_NEAR(y[0] / (y[2] - y[1]), c.y0, 1e-4) << c.alignment;
        for (float depth : z) EXPECT_EQ(depth, -20) << c.alignment;
    }
}

}  // namespace
}  // namespace render
