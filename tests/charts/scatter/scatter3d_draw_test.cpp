// The 3-D scatterplot's drawing: markers, spikes and case labels with their handles, points
// outside fixed ranges, the spike cut at the box walls, the centroid and the warnings.
#include <cmath>

#include "scatter3d_fixture.h"
#include "charts/scatter/scatter3d_clip_internal.h"
#include "platform/graphics/geometry.h"

namespace charts::scatter::testing {
namespace {

using Draw = Scatter3dFixture;

MatrixSpec OneTriple(int cases) {
    MatrixSpec s;
    s.columns = {Ramp(cases, 1, 1), Ramp(cases, 2, 1), Ramp(cases, 3, 1)};
    s.names = {"X", "Y", "Z"};
    return s;
}

TEST_F(Draw, TheFirstTenMarkersAndSpikesOfAGroupCarryHandles) {
    int32_t handles[2][2] = {};
    for (int cases : {10, 12}) {
        Load(OneTriple(cases));
        ComputeWithSpikes(kSpikesFloor);
        PrepareAndDraw();
        ASSERT_EQ(context->header->errorCode, 0);
        const render::ScatterSubgroupRec& g = block().groups[1];
        EXPECT_EQ(Count(g.markersKey, "marker"), cases);
        EXPECT_EQ(Count(g.spikesKey, "line"), cases);
        handles[cases == 12][0] = Handles(g.markersKey);
        handles[cases == 12][1] = Handles(g.spikesKey);
        scatter::ScatterFreeSubgroups(block());
        gfx::CloseSegment();
        gfx::DeleteSegment("/chart");
        gfx::OpenSegment("/chart");
    }
    EXPECT_GT(handles[0][0], 0);
    EXPECT_GT(handles[0][1], 0);
    EXPECT_EQ(handles[1][0], handles[0][0]);  // markers 11 and 12 have none
    EXPECT_EQ(handles[1][1], handles[0][1]);
}

TEST_F(Draw, OnlyTheFirstTenCaseLabelsOfTheChartAreSelectable) {
    MatrixSpec s = OneTriple(14);
    s.columns[1] = std::vector<double>(14, 5);  // low enough that every lifted label stays in the box
    s.columns[1][0] = 100;
    for (int i = 0; i < 14; ++i) s.caseNames.push_back("Case " + std::to_string(i + 1));
    Load(s);
    Compute();
    axis(1).smin = 0, axis(1).smax = 100;  // the first case at the top of the box
    PrepareAndDraw();
    ASSERT_EQ(context->header->errorCode, 0);
    ASSERT_NE(block().labelsKey, 0);
    // The case at the top of the box loses its label to the lift.
    EXPECT_EQ(Count(block().labelsKey, "text"), 13);
    // Four handles around each of the first ten labels, none around the other three.
    EXPECT_EQ(Handles(block().labelsKey), 4 * kScatter3dHandleLimit);
}

TEST_F(Draw, PointsOutsideFixedRangesGetNoMarkerSpikeOrLabel) {
    MatrixSpec s = OneTriple(6);
    for (int i = 0; i < 6; ++i) s.caseNames.push_back("C" + std::to_string(i));
    Load(s);
    ComputeWithSpikes(kSpikesFloor);
    axis(0).smin = 2.5f, axis(0).smax = 4.5f;  // x 3 and 4 remain
    axis(1).smin = 0, axis(1).smax = 100;
    PrepareAndDraw();
    ASSERT_EQ(context->header->errorCode, 0);
    EXPECT_EQ(Count(block().groups[1].markersKey, "marker"), 2);
    EXPECT_EQ(Count(block().groups[1].spikesKey, "line"), 2);
    EXPECT_EQ(Count(block().labelsKey, "text"), 2);
}

TEST_F(Draw, OriginSpikesOnALogAxisWarn1015AndDrawNone) {
    Load(OneTriple(5));
    ComputeWithSpikes(kSpikesOrigin);
    axis(1).scaletype = kScatter3dLogScale;
    axis(1).smin = 1, axis(1).smax = 10;
    PrepareAndDraw();
    EXPECT_EQ(context->header->noticeCode, kScatter3dWarnOriginLog);
    EXPECT_EQ(Count(block().groups[1].spikesKey, "line"), 0);
}

TEST_F(Draw, ACentroidMeanAtZeroOnALogAxisWarns1014) {
    MatrixSpec s = OneTriple(4);
    s.columns[2] = {-2, -1, 1, 2};  // mean 0
    Load(s);
    ComputeWithSpikes(kSpikesCentroid);
    axis(2).scaletype = kScatter3dLogScale;
    axis(2).smin = 0.1f, axis(2).smax = 10;
    PrepareAndDraw();
    EXPECT_EQ(context->header->noticeCode, kScatter3dWarnCentroidLog);
    EXPECT_EQ(Count(block().groups[1].spikesKey, "line"), 0);
}

TEST_F(Draw, CentroidSpikesOfEveryTripleGoToTheFirstTriplesCentroid) {
    MatrixSpec s;
    s.columns = {{0, 10}, {0, 10}, {0, 10}, {2, 8}, {3, 7}, {4, 6}};
    Load(s);
    ComputeWithSpikes(kSpikesCentroid);
    for (int k = 0; k < 3; ++k) axis(k).smin = -1, axis(k).smax = 11;
    PrepareAndDraw();
    ASSERT_EQ(context->header->errorCode, 0);
    const gfx::Vec3 centre = Plot3dScatterToModel(*context, 5, 5, 5);
    for (int g = 1; g <= 2; ++g) {
        const std::string path = gfx::FullPathOf(block().groups[g].spikesKey);
        gfx::BeginContentsSearch(path, "line");
        std::string type;
        gfx::Key key = 0;
        int lines = 0;
        while (gfx::FindContentsMatch(&type, &key)) {
            std::vector<gfx::Point> points;
            ASSERT_TRUE(gfx::ShowGeometryPoints(key, &points));
            ASSERT_EQ(points.size(), 2u);
            EXPECT_NEAR(points[1].x, centre.x, 0.5) << g;
            EXPECT_NEAR(points[1].y, centre.y, 0.5) << g;
            EXPECT_NEAR(points[1].z, centre.z, 0.5) << g;
            ++lines;
        }
        gfx::EndContentsSearch();
        EXPECT_EQ(lines, 2) << g;
    }
}

// The end points of every line in the segment, in order.
std::vector<gfx::Point> LinePoints(gfx::Key segment) {
    std::vector<gfx::Point> all;
    gfx::BeginContentsSearch(gfx::FullPathOf(segment), "line");
    std::string type;
    gfx::Key key = 0;
    while (gfx::FindContentsMatch(&type, &key)) {
        std::vector<gfx::Point> points;
        gfx::ShowGeometryPoints(key, &points);
        all.insert(all.end(), points.begin(), points.end());
    }
    gfx::EndContentsSearch();
    return all;
}

// The spikes drawn with the markers come from the points the markers pass kept; redrawn alone
// they are read from the data again, and must come out the same, the cursor left alike.
TEST_F(Draw, SpikesFromTheKeptPointsEqualSpikesReadAgain) {
    MatrixSpec twoTriples;
    twoTriples.columns = {{1, -99, 3, 4}, {2, 5, -99, 1}, {3, 1, 2, 4}, {4, 3, 2, 1}, {1, 1, 5, 2}, {2, 4, 3, 3}};
    MatrixSpec groups = OneTriple(9);
    groups.control = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    groups.categories = 3;
    for (const MatrixSpec* s : {&twoTriples, &groups}) {
        for (int32_t mode : {kSpikesFloor, kSpikesOrigin, kSpikesCentroid}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (s == &groups ? " groups" : " triples"));
            // Each case on a fresh context.
            scatter::ScatterFreeSubgroups(block());
            render::ChartContextFree(context);
            context = render::ChartContextAlloc(0);
            ASSERT_NE(context, nullptr);
            context->header->chartType = render::ChartType::Scatter3d;
            Load(*s);
            ComputeWithSpikes(mode);
            PrepareAndDraw();
            ASSERT_EQ(context->header->errorCode, 0);
            std::vector<std::vector<gfx::Point>> withMarkers;
            for (int32_t g = 0; g < block().recordCount; ++g)
                withMarkers.push_back(LinePoints(block().groups[g].spikesKey));
            const render::ChartExtraRec cursor = *context->extra;
            block().linesState = render::kStateToDraw;  // the markers stay as drawn
            Plot3dScatterDraw(*context);
            ASSERT_EQ(context->header->errorCode, 0);
            size_t lines = 0;
            for (int32_t g = 0; g < block().recordCount; ++g) {
                const std::vector<gfx::Point> alone = LinePoints(block().groups[g].spikesKey);
                ASSERT_EQ(alone.size(), withMarkers[size_t(g)].size()) << g;
                for (size_t i = 0; i < alone.size(); ++i) {
                    EXPECT_EQ(alone[i].x, withMarkers[size_t(g)][i].x);
                    EXPECT_EQ(alone[i].y, withMarkers[size_t(g)][i].y);
                    EXPECT_EQ(alone[i].z, withMarkers[size_t(g)][i].z);
                }
                lines += alone.size() / 2;
            }
            EXPECT_GT(lines, 0u);
            EXPECT_EQ(context->extra->currentCategory, cursor.currentCategory);
            EXPECT_EQ(context->extra->tripleNumber, cursor.tripleNumber);
            EXPECT_EQ(context->extra->allGroups, cursor.allGroups);
            EXPECT_EQ(context->extra->zColumn, cursor.zColumn);
            scatter::ScatterFreeSubgroups(block());
            gfx::CloseSegment();
            gfx::DeleteSegment("/chart");
            gfx::OpenSegment("/chart");
        }
    }
}

TEST(Scatter3dCentroid, NoUsableWeightLeavesTheMeansAndAsksForNoSpikes) {
    double x = 7, y = 7, z = 7;
    // No matrix: no cases, no weight.
    EXPECT_FALSE(Plot3dScatterCentroid(0, 1, 2, 0, &x, &y, &z));
    EXPECT_EQ(x, 7);
}

// The box 0..100 in each direction.
plot3d::Box3d UnitBox() {
    plot3d::Box3d b;
    b.x0 = 0, b.x1 = 100, b.y0 = 0, b.y1 = 100, b.z1 = 0, b.z0 = 100;
    return b;
}

TEST(Scatter3dClip, ATargetInsideTheBoxIsNotCut) {
    const gfx::Vec3 t = Plot3dClipToBox(UnitBox(), {50, 50, 50}, {10, 90, 20});
    EXPECT_DOUBLE_EQ(t.x, 10);
    EXPECT_DOUBLE_EQ(t.y, 90);
    EXPECT_DOUBLE_EQ(t.z, 20);
}

TEST(Scatter3dClip, ASpikeThroughAFaceEndsOnThatWall) {
    const gfx::Vec3 t = Plot3dClipToBox(UnitBox(), {50, 50, 50}, {-50, 50, 50});
    EXPECT_NEAR(t.x, 0, 1e-9);
    EXPECT_NEAR(t.y, 50, 1e-9);
    EXPECT_NEAR(t.z, 50, 1e-9);
    // The origin outside a box that starts at 20 on every axis.
    plot3d::Box3d b = UnitBox();
    b.x0 = b.y0 = b.z1 = 20;
    const gfx::Vec3 o = Plot3dClipToBox(b, {60, 30, 80}, {0, 0, 0});
    EXPECT_TRUE(Plot3dInBox(b, o));
    EXPECT_NEAR(o.y, 20, 1e-9);  // the floor is the wall it crosses first
}

TEST(Scatter3dClip, ASpikeLeavingThroughAnEdgeOrACornerEndsOnTheBox) {
    for (const gfx::Vec3& target : {gfx::Vec3{-50, -50, 50}, gfx::Vec3{-50, -50, -50}, gfx::Vec3{150, 50, -50},
                                    gfx::Vec3{150, -100, 300}}) {
        const gfx::Vec3 p{50, 50, 50};
        const gfx::Vec3 t = Plot3dClipToBox(UnitBox(), p, target);
        EXPECT_TRUE(Plot3dInBox(UnitBox(), t)) << target.x << " " << target.y << " " << target.z;
        // Still on the line from P to the target.
        const double s = (t.x - p.x) / (target.x - p.x);
        EXPECT_NEAR(p.y + s * (target.y - p.y), t.y, 1e-6);
        EXPECT_NEAR(p.z + s * (target.z - p.z), t.z, 1e-6);
    }
}

TEST(Scatter3dClip, ARectangleExitIgnoresEdgesParallelToTheLine) {
    Point2d out;
    int32_t edge = -1;
    // A horizontal line leaves through the right edge; the bottom and top edges are parallel.
    ASSERT_EQ(Plot3dClipToRect({5, 0}, {20, 0}, 0, 0, 10, 10, &out, &edge), 1);
    EXPECT_EQ(edge, 1);
    EXPECT_DOUBLE_EQ(out.x, 10);
    EXPECT_DOUBLE_EQ(out.y, 0);
    ASSERT_EQ(Plot3dClipToRect({5, 5}, {5, -5}, 0, 0, 10, 10, &out, &edge), 1);
    EXPECT_EQ(edge, 0);
    EXPECT_DOUBLE_EQ(out.x, 5);
    EXPECT_EQ(Plot3dClipToRect({5, 5}, {6, 6}, 0, 0, 10, 10, &out, &edge), 0);
}

}  // namespace
}  // namespace charts::scatter::testing
