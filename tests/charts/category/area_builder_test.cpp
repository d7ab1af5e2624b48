// The areas: stacking by absolute value, percent stacking, the band down to the area before,
// markers, and the thinning and clamp of a curve.
#include "charts/category/area_builder_internal.h"

#include <cmath>
#include <vector>

#include "band_dump.h"
#include "draw_fixture.h"
#include "charts/category/category_memory_internal.h"
#include "charts/category/pass_driver.h"
#include "charts/category/population_table.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"

namespace charts::category::testing {
namespace {

// An area chart through the passes and the category body.
class Areas : public CategoryDrawTest {
protected:
    void Draw(const TableSpec& t, bool percent = false) {
        Load(t);
        Compute(render::ChartType::Area);
        ASSERT_EQ(H().errorCode, 0);
        if (percent) {  // as the plot options set it: the scale follows in the prepare pass
            B().percentFlag2 = B().scaleToPercent = 1;
            B().percentState = render::kStateRecompute;
        }
        DrawAgain();
    }
    // The top edge of an area: the points of its polygons from their start to the end point.
    std::vector<float> TopOf(int32_t p) {
        std::vector<float> out;
        for (const Poly& poly : PolygonsOf(Pop(p).aresid)) {
            out.push_back(poly[0].y);
            for (size_t i = 1; i + 1 < poly.size() && poly[i].x > poly[i - 1].x; ++i) out.push_back(poly[i].y);
        }
        return out;
    }
};

TEST_F(Areas, ASingleAreaIsFilledDownToTheBottomOfTheValueRange) {
    Draw(Table({{"a", 22, {1, 3, 2}}}));
    ASSERT_EQ(H().errorCode, 0);
    const Polys polys = PolygonsOf(Pop(0).aresid);
    ASSERT_EQ(polys.size(), 1u);
    const float bottom = C().layout->dataY0;
    EXPECT_EQ(polys[0].front(), (Pt{0, 1}));
    EXPECT_EQ(polys[0].back(), (Pt{0, bottom}));
    EXPECT_EQ(TopOf(0), (std::vector<float>{1, 3, 2}));
    EXPECT_EQ(Pop(0).linsid, 0);  // the body deletes an area's line segment
}

TEST_F(Areas, AHorizontalAreaIsTurnedAndFilledDownToTheValueAxisStart) {
    Load(Table({{"a", 22, {1, 3, 2}}}));
    Compute(render::ChartType::Area);
    H().orientation = 1;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    const Polys polys = PolygonsOf(Pop(0).aresid);
    ASSERT_EQ(polys.size(), 1u);
    // The value runs across: the layout's data window is turned, its x0 is the value bottom.
    EXPECT_EQ(polys[0].front(), (Pt{1, 0}));
    EXPECT_EQ(polys[0][1], (Pt{3, -1}));
    EXPECT_EQ(polys[0].back(), (Pt{C().layout->dataX0, 0}));
}

TEST_F(Areas, AreasLieOnTheAreaBeforeThem) {
    Draw(Table({{"a", 22, {1, 2, 3}}, {"b", 22, {2, 1, 1}}}));
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(TopOf(1), (std::vector<float>{3, 3, 4}));
    // The second area's polygon runs back along the first one's top.
    EXPECT_EQ(PolygonsOf(Pop(1).aresid), (Polys{{{0, 3}, {1, 3}, {2, 4}, {2, 3.5f}, {2, 3}, {1, 2}, {0, 1}}}));
}

TEST_F(Areas, NegativeValuesStackByTheirAbsoluteValues) {
    // The set-up refuses negative area values (error 10, warning 2014); the builder takes them
    // from the data step as they come.
    Draw(Table({{"a", 22, {1, 2, 3}}, {"b", 22, {2, 1, 1}}}));
    ASSERT_EQ(H().errorCode, 0);
    DrawPassWorkRec work{};
    work.counts.areas = 2;
    work.areaWork1 = PopAllocArray<float>(3, 4);
    work.areaWork2 = PopAllocArray<float>(3, 4);
    B().plotPartState2 = render::kStateToDraw;
    std::vector<float> x{0, 1, 2}, sums(3);
    std::vector<std::vector<float>> values = {{1, 2, 3}, {-2, 1, -1}};
    gfx::OpenSegment("/again");
    for (int32_t p = 0; p < 2; ++p) {
        std::vector<float> copy = values[p];
        PopBuildArea(C(), p, x.data(), values[p].data(), copy.data(), sums.data(), work);
    }
    gfx::CloseSegment();
    EXPECT_EQ(H().errorCode, 0);
    EXPECT_EQ(values[1], (std::vector<float>{3, 3, 4}));
    EXPECT_EQ(sums, (std::vector<float>{3, 3, 4}));
    EXPECT_EQ(TopOf(1), (std::vector<float>{3, 3, 4}));
    PopFreeCell(work.areaWork1);
    PopFreeCell(work.areaWork2);
}

TEST_F(Areas, PercentAreasEndAt100WhereTheCategoryTotalIsAboveZero) {
    Draw(Table({{"a", 22, {1, 2, 0}}, {"b", 22, {3, 2, 0}}, {"c", 22, {4, 4, 0}}}), true);
    ASSERT_EQ(H().errorCode, 0);
    const std::vector<float> first = TopOf(0), last = TopOf(2);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_FLOAT_EQ(first[0], 12.5f);
    EXPECT_FLOAT_EQ(first[1], 25);
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[0], 100);
    EXPECT_EQ(last[1], 100);
    // The category whose total is 0 keeps its raw value.
    EXPECT_EQ(first[2], 0);
}

TEST_F(Areas, LongAreasAreThinnedFrom1200Categories) {
    // One piece: its start, the top, the end point and the base back to the start.
    for (int32_t n : {1199, 1200}) {
        std::vector<double> values;
        for (int32_t i = 0; i < n; ++i) values.push_back(5 + std::sin(i / 50.0));
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        Draw(Table({{"a", 22, values}}));
        ASSERT_EQ(H().errorCode, 0);
        const Polys polys = PolygonsOf(Pop(0).aresid);
        ASSERT_EQ(polys.size(), 1u) << n;
        // 1199 points each way; thinned to 1 + 1200 + 1 points, the top's repeated first point
        // passed over where the piece starts.
        EXPECT_EQ(polys[0].size(), n == 1199 ? 1 + 1198 + 1 + 1199 : 1 + 1200 + 1 + 1202u) << n;
    }
}

TEST_F(Areas, WithBarsTheAreaPointsStandAtTheBarCentres) {
    Load(Table({{"bars", 23, {4, 5, 6}}, {"area", 22, {1, 2, 3}}}));
    Compute(render::ChartType::Mixed);
    ASSERT_EQ(H().errorCode, 0);
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    const float step = 1 + B().interBarSpace / 100.0f;
    const Polys polys = PolygonsOf(Pop(1).aresid);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0][0], (Pt{0.5f, 1}));
    EXPECT_EQ(polys[0][1], (Pt{0.5f + step, 2}));
    EXPECT_EQ(polys[0][2], (Pt{0.5f + 2 * step, 3}));
}

TEST_F(Areas, MarkersStandAtTheTopsWhenTheAreaAsksForThem) {
    Load(Table({{"a", 22, {1, 3, 2}}}));
    Compute(render::ChartType::Area);
    Pop(0).qarmrkon = 1;
    B().markerChoiceKept = 1;  // the prepare pass keeps the marker choice
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(ItemsOf(Pop(0).mrksid, "marker").size(), 3u);
    // Without the flag there is no marker segment.
    Pop(0).qarmrkon = 0;
    B().plotPartState3 = render::kStateToDraw;
    DrawAgain();
    EXPECT_EQ(Pop(0).mrksid, 0);
}

TEST_F(Areas, AnEarlierErrorIsKeptAndNothingIsDrawn) {
    Load(Table({{"a", 22, {1, 3, 2}}}));
    Compute(render::ChartType::Area);
    H().errorCode = 2012;
    std::vector<float> x{0, 1, 2}, y{1, 3, 2}, copy = y, sums(3);
    DrawPassWorkRec work{};
    PopBuildArea(C(), 0, x.data(), y.data(), copy.data(), sums.data(), work);
    EXPECT_EQ(H().errorCode, 2012);
    EXPECT_EQ(Pop(0).aresid, 0);
}

TEST_F(Areas, NoTopArrayIsError6) {
    Load(Table({{"a", 22, {1, 3, 2}}}));
    Compute(render::ChartType::Area);
    std::vector<float> x{0, 1, 2}, y{1, 3, 2}, copy = y, sums(3);
    DrawPassWorkRec work{};
    hostsvc::HeapSetAllocFailAfter(0);
    PopBuildArea(C(), 0, x.data(), y.data(), copy.data(), sums.data(), work);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(H().errorCode, 6);
}

TEST(CurveThinning, From1200PointsOnInGroupsBetweenTheTwoEnds) {
    struct Case {
        int32_t n, expected;
    } cases[] = {{1199, 1199}, {1200, 1202}, {2400, 1202}, {2401, 803}};
    for (const Case& c : cases) {
        float* x = PopAllocArray<float>(c.n, 4);
        float* y = PopAllocArray<float>(c.n, 4);
        for (int32_t i = 0; i < c.n; ++i) {
            x[i] = static_cast<float>(i);
            y[i] = static_cast<float>(2 * i);
        }
        int32_t count = c.n;
        EXPECT_EQ(PopThinCurve(&x, &y, &count), 0);
        EXPECT_EQ(count, c.expected) << c.n;
        EXPECT_EQ(x[0], 0);
        EXPECT_EQ(x[count - 1], c.n - 1);
        if (c.n == 2400) {
            EXPECT_EQ(x[1], 0.5f);  // the mean of the first group of two
        }
        if (c.n == 1200) {
            EXPECT_EQ(x[1], 0);  // one point a group: every point kept
        }
        PopFreeCell(x);
        PopFreeCell(y);
    }
    // No room for the thinned curve: -1 and the curve as it was.
    float* x = PopAllocArray<float>(1300, 4);
    float* y = PopAllocArray<float>(1300, 4);
    int32_t count = 1300;
    hostsvc::HeapSetAllocFailAfter(1);
    EXPECT_EQ(PopThinCurve(&x, &y, &count), -1);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(count, 1300);
    PopFreeCell(x);
    PopFreeCell(y);
}

TEST(CurveClamp, ValuesOutsideTheRangeAreCut) {
    std::vector<float> v{-5, 0, 5, 15};
    PopClampValues(v.data(), 4, 0, 10);
    EXPECT_EQ(v, (std::vector<float>{0, 0, 5, 10}));
    PopClampValues(v.data(), 0, 100, 200);
    EXPECT_EQ(v[0], 0);
}

}  // namespace
}  // namespace charts::category::testing
