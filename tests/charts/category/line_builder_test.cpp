// The line builder through the graphics dump: polylines of at most 2000 points, markers, gaps
// at missing categories, steps, projected lines, and errors that a pass keeps.
#include "charts/category/line_builder_internal.h"

#include <cmath>

#include "charts/category/body_routines_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/projected_line_internal.h"
#include "draw_fixture.h"
#include "render/style_apply.h"
#include "platform/graphics/segments.h"

namespace charts::category::testing {
namespace {

class LineBuilderTest : public CategoryDrawTest {
protected:
    std::vector<std::string> Polylines(int32_t key) { return Geometry(WithoutHandles(DumpOf(key)), "polyline"); }
    std::vector<double> Xs(const std::string& polyline) {
        std::vector<double> out;
        for (const auto& p : Points(polyline)) out.push_back(p[0]);
        return out;
    }
};

// (A chart of 4500 categories is refused by its label block, so the curve is drawn directly.)
TEST_F(LineBuilderTest, LongStraightLineBecomesPolylinesOf2000PointsEachGoingOnFromTheLast) {
    std::vector<float> x(4500), y(4500);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(i), y[i] = static_cast<float>(i % 17);
    gfx::OpenSegment("/line");
    ASSERT_EQ(LineDrawCurve(x.data(), y.data(), 4500, 4500, 6, 0, kOrderLine, 0, 1, 0, nullptr, LineBounds{0, 4499, 1}), 1);
    gfx::CloseSegment();
    const std::vector<std::string> lines = Polylines(gfx::KeyOfSegment("/line"));
    ASSERT_EQ(lines.size(), 3u);
    std::vector<std::vector<double>> p[3] = {Points(lines[0]), Points(lines[1]), Points(lines[2])};
    EXPECT_EQ(p[0].size(), 2000u);
    EXPECT_EQ(p[1].size(), 2000u);
    EXPECT_EQ(p[2].size(), 502u);
    EXPECT_EQ(p[0].back(), p[1].front());
    EXPECT_EQ(p[1].back(), p[2].front());
    EXPECT_EQ(p[2].back()[0], 4499);
    for (const auto& line : p)
        for (const auto& point : line) ASSERT_EQ(point[2], DepthOf(kOrderLine));
}

TEST_F(LineBuilderTest, ALineOfAChartIsOnePolylineAtTheLineOrder) {
    Load(Table({{"short", kCodeLine, {3, 1, 4, 1, 5}}}));
    Draw(render::ChartType::Line);
    ASSERT_EQ(H().errorCode, 0);
    const std::vector<std::string> lines = Polylines(Pop(0).linsid);
    ASSERT_EQ(lines.size(), 1u);
    const auto points = Points(lines[0]);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[2], (std::vector<double>{2, 4, DepthOf(kOrderLine)}));
    EXPECT_NE(DumpOf(Pop(0).linsid).find("modelling matrix"), std::string::npos);  // data units to the plot
}

// The colour index a population's line is drawn in, from the dump of its line segment.
int32_t LineColourIndex(const std::string& dump) {
    const size_t at = dump.find("lines=index ");
    return at == std::string::npos ? -1 : std::atoi(dump.c_str() + at + 12);
}

// Sixteen lines in the default colour cycle: none in the background's colour 0 (series 7 takes
// colour 8, light grey; series 15 black); a line set to colour 0 by hand is drawn in it.
TEST_F(LineBuilderTest, TheDefaultCycleHandsNoSeriesTheBackgroundColour) {
    std::vector<SeriesSpec> series;
    for (int s = 0; s < 16; ++s) series.push_back({"s" + std::to_string(s + 1), kCodeLine, {1.0 + s, 2.0 + s, 3.0}});
    Load(Table(series));
    Compute(render::ChartType::Line);
    B().lineStylesKept = 1;  // the line styles as a host attribute record sets them
    Pop(3).lnatpt->color = 0;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    for (int32_t p = 0; p < 16; ++p) {
        const int32_t colour = LineColourIndex(DumpOf(Pop(p).linsid));
        if (p == 3) {
            EXPECT_EQ(colour, 0);
            continue;
        }
        EXPECT_NE(colour, 0) << "series " << p + 1;
        if (p == 6) {
            EXPECT_EQ(colour, 8);
        }
        if (p == 14) {
            EXPECT_EQ(colour, 1);
        }
    }
    EXPECT_EQ(render::kDefaultColorTable[8], 0xC0C0C0);
}

// A crowded category axis thins its ticks with its labels: 1000 categories draw at most one
// tick for each label drawn, at the labels' categories, never a band of ticks.
TEST_F(LineBuilderTest, TicksOfACrowdedAxisAreThinnedWithItsLabels) {
    std::vector<double> values;
    for (int i = 0; i < 1000; ++i) values.push_back(i % 17);
    Load(Table({{"wave", kCodeLine, values}}));
    Draw(render::ChartType::Line);
    ASSERT_EQ(H().errorCode, 0);
    const render::CategoryAxisRec& axis = *C().categoryAxis;
    // The x of each drawn label ("text "c0" (x y z)") and of each tick.
    std::vector<double> labelX, tickX;
    const std::string dump = DumpOf(axis.labsid);
    for (size_t at = dump.find("text \""); at != std::string::npos; at = dump.find("text \"", at + 1))
        labelX.push_back(std::atof(dump.c_str() + dump.find('(', at) + 1));
    for (const std::string& tick : Geometry(DumpOf(axis.ticksid), "line")) tickX.push_back(Points(tick)[0][0]);
    EXPECT_GT(axis.labelstep, 1);
    EXPECT_GT(labelX.size(), 5u);
    EXPECT_LE(tickX.size(), labelX.size());
    for (size_t i = 0; i < tickX.size() && i < labelX.size(); ++i) EXPECT_NEAR(tickX[i], labelX[i], 0.5) << i;
}

TEST_F(LineBuilderTest, InterpolationType8DrawsMarkersOnlyAndType5NoLine) {
    Load(Table({{"dots", kCodeLine, {1, 4, 2, 5}}}));
    Compute(render::ChartType::Line);
    Pop(0).lnsppt->interpolation = 8;
    Pop(0).qlnmrkon = 1;
    Pop(0).mrktyp = 3;
    B().markerChoiceKept = 1;  // the first prepare pass would give the markers their defaults
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(Pop(0).linsid, 0);
    ASSERT_NE(Pop(0).mrksid, 0);
    const std::string markers = DumpOf(Pop(0).mrksid);
    EXPECT_NE(markers.find("visibility: markers=on"), std::string::npos) << markers;
    const std::vector<std::string> drawn = Geometry(WithoutHandles(markers), "marker");
    ASSERT_EQ(drawn.size(), 4u);
    for (const std::string& m : drawn) EXPECT_EQ(Points(m)[0][2], DepthOf(kOrderMarkers));
    // Markers stand in plot coordinates, left to right across the plot area.
    EXPECT_LT(Points(drawn[0])[0][0], Points(drawn[3])[0][0]);
    EXPECT_NEAR(Points(drawn[0])[0][0], C().layout->plotX0, 1);

    Pop(0).lnsppt->interpolation = 5;
    B().plotPartState2 = render::kStateToDraw;
    DrawAgain();
    ASSERT_NE(Pop(0).linsid, 0);
    EXPECT_TRUE(Polylines(Pop(0).linsid).empty());
}

TEST_F(LineBuilderTest, MissingCategoryBreaksTheLineHalfACategoryAroundItWithTheLineOption) {
    Load(Table({{"gappy", kCodeLine, {1, 2, kMissing, 4, 5}}}));
    Draw(render::ChartType::Line);
    ASSERT_EQ(B().lineOption, 1);
    std::vector<std::string> lines = Polylines(Pop(0).linsid);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Xs(lines[0]), (std::vector<double>{0, 1, 1.5}));
    EXPECT_EQ(Xs(lines[1]), (std::vector<double>{2.5, 3, 4}));
    EXPECT_EQ(Points(lines[0])[2][1], 2.5);  // on the straight line from 2 to 4

    B().lineOption = 0;
    B().plotPartState2 = render::kStateToDraw;
    DrawAgain();
    lines = Polylines(Pop(0).linsid);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(Xs(lines[0]), (std::vector<double>{0, 1, 3, 4}));
}

TEST_F(LineBuilderTest, StepsWithRisersEndAtTheGapsAndAStepAfterRunsToTheNextCategory) {
    Load(Table({{"steps", kCodeLine, {1, 2, kMissing, 4}}}));
    Compute(render::ChartType::Line);
    Pop(0).lnsppt->interpolation = 12;  // each value from its point to the next
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    std::vector<std::string> lines = Polylines(Pop(0).linsid);
    ASSERT_EQ(lines.size(), 1u);  // the piece after the gap has one point until the end
    EXPECT_EQ(Xs(lines[0]), (std::vector<double>{0, 1, 1, 2}));

    Pop(0).lnsppt->interpolation = 7;  // risers half-way
    B().plotPartState2 = render::kStateToDraw;
    DrawAgain();
    lines = Polylines(Pop(0).linsid);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Xs(lines[0]), (std::vector<double>{0, 0.5, 0.5, 1.5}));
    EXPECT_EQ(Xs(lines[1]), (std::vector<double>{2.5, 3}));
}

TEST_F(LineBuilderTest, JumpPiecesOfASinglePointStopAtTheBounds) {
    gfx::OpenSegment("/jumps");
    const float x3[] = {3}, y[] = {7}, x0[] = {0};
    LineBounds bounds{0, 3, 1};
    LineDrawJumps(x3, y, 1, 2, 0, kOrderLine, 1, 0, nullptr, bounds);
    bounds.last = 0;
    LineDrawJumps(x0, y, 1, 2, 0, kOrderLine, 1, 0, nullptr, bounds);
    gfx::CloseSegment();
    gfx::DumpOptions options;
    options.keys = false;
    const std::vector<std::string> pieces = Geometry(WithoutHandles(gfx::DumpTree("/jumps", options)), "line");
    ASSERT_EQ(pieces.size(), 1u);
    const double z = DepthOf(kOrderLine);
    EXPECT_EQ(Points(pieces[0]), (std::vector<std::vector<double>>{{2.5, 7, z}, {3, 7, z}}));
}

TEST_F(LineBuilderTest, CentredJumpsAreCutAtTheGapsAndASinglePointDrawsNoStraightLine) {
    Load(Table({{"jumps", kCodeLine, {1, 2, kMissing, 4}}, {"one", kCodeLine, {kMissing, 3, kMissing, kMissing}}}));
    Compute(render::ChartType::Line);
    Pop(0).lnsppt->interpolation = 9;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    std::vector<std::vector<std::vector<double>>> pieces;
    for (const std::string& line : Geometry(WithoutHandles(DumpOf(Pop(0).linsid)), "line")) pieces.push_back(Points(line));
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0][0][0], 0);
    EXPECT_EQ(pieces[0][1][0], 0.5);
    EXPECT_EQ(pieces[1][0][0], 0.5);
    EXPECT_EQ(pieces[1][1][0], 1.5);  // cut back to the gap's start
    EXPECT_EQ(pieces[2][0][0], 2.5);  // moved up to the gap's end
    EXPECT_EQ(pieces[2][1][0], 3);
    // The second series has one point: no straight line is drawn for it.
    EXPECT_EQ(Pop(1).linsid, 0);
}

TEST_F(LineBuilderTest, LinePointsOfAMixedChartStandAtTheBarCentres) {
    Load(Table({{"bars", kCodeBar, {3, 4, 5}}, {"line", kCodeLine, {1, 2, 3}}}));
    Draw(render::ChartType::Mixed);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().barMode, kBarModeSingle);
    const double pitch = 1 + B().interBarSpace / 100.0;
    const std::vector<std::string> lines = Polylines(Pop(1).linsid);
    ASSERT_EQ(lines.size(), 1u);
    const std::vector<double> xs = Xs(lines[0]);
    ASSERT_EQ(xs.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(xs[i], 0.5 + i * pitch, 1e-5);
}

TEST_F(LineBuilderTest, OneCategoryOfLinesKeepsError2012AndDrawsNothing) {
    Load(Table({{"a", kCodeLine, {1}}, {"b", kCodeLine, {2}}}));
    Draw(render::ChartType::Line);
    EXPECT_EQ(H().errorCode, kErrorOneCategory);
    EXPECT_EQ(Pop(0).linsid, 0);
    EXPECT_EQ(B().bodyState, 0);
}

TEST_F(LineBuilderTest, ProjectedLineSplitsAtTheStartCategoryWithItsOwnStyles) {
    Load(Table({{"trend", kCodeLine, {1, 2, 3, 4, 5}}}));
    Compute(render::ChartType::ProjectedLine);
    ASSERT_EQ(H().errorCode, 0);
    B().projectionOn = 1;
    B().projectionStart = 2;  // matrix index of the third category
    B().projectionLineShown = 1;
    B().plotPartState7 = render::kStateRecompute;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(Pop(0).dtype, kDtypeProjected);
    std::vector<std::string> first = Polylines(Pop(0).linsid), projected = Polylines(Pop(0).plinsid);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(projected.size(), 1u);
    EXPECT_EQ(Xs(first[0]), (std::vector<double>{0, 1, 2}));
    EXPECT_EQ(Xs(projected[0]), (std::vector<double>{2, 3, 4}));
    // The projection line stands at the start category across the scale.
    ASSERT_NE(B().projectionLineKey, 0);
    const std::vector<std::string> marker = Geometry(WithoutHandles(DumpOf(B().projectionLineKey)), "line");
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_EQ(Points(marker[0])[0][0], 2);
    EXPECT_EQ(Points(marker[0])[0][2], DepthOf(kOrderProjectionLine));
    EXPECT_EQ(B().plotPartState7, render::kStateDrawn);
}

}  // namespace
}  // namespace charts::category::testing
