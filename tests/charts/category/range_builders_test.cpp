// The builders of the range kinds through the passes: range bars from the low to the high value
// with a label at each end, and I-beams as three polylines with their third values.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "band_dump.h"
#include "charts/category/category_body_internal.h"
#include "charts/category/category_codes_internal.h"
#include "charts/category/ibeam_builder_internal.h"
#include "group_fixture.h"

namespace charts::category::testing {
namespace {

// Range bars and I-beams through the passes and the category body.
class RangeBuilders : public GroupChartTest {
protected:
    // The texts the segments of the keys hold, key by key in the order each holds them.
    std::vector<std::string> TextsOf(std::initializer_list<int32_t> keys) {
        std::vector<std::string> out;
        for (int32_t key : keys) {
            if (key == 0) continue;
            const std::string dump = DumpOf(key);
            size_t at = 0;
            while ((at = dump.find("text \"", at)) != std::string::npos) {
                const size_t end = dump.find('"', at + 6);
                out.push_back(dump.substr(at + 6, end - at - 6));
                at = end;
            }
        }
        return out;
    }
    // The texts of the label column as drawn: its heading, then the entries left to right.
    std::vector<std::string> ColumnTexts() { return TextsOf({B().labelColumnKey}); }
    // The texts of the value labels, in the order the label segments hold them.
    std::vector<std::string> LabelTexts() { return TextsOf({B().bodyKey1, B().bodyKey2}); }
};

TEST_F(RangeBuilders, RangeBarsRunFromTheLowToTheHighValueWithTwoLabels) {
    // High first in the second category: the same bar as low first.
    LoadGroups(11, {TwoLayers("r", {2, 7, kMissing}, {5, 3, 4})}, Categories(3));
    Compute(render::ChartType::RangeBars);
    ASSERT_EQ(H().errorCode, 0);
    B().valuesInBars1 = 1;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    const double step = 1 + B().interBarSpace / 100.0;
    const float x1 = static_cast<float>(step);
    const Polys faces = PolygonsOf(*Pop(0).brsgpt);
    ASSERT_EQ(faces.size(), 2u);  // the category with a missing value draws nothing
    EXPECT_EQ(faces[0], (Poly{{0, 2}, {0, 5}, {1, 5}, {1, 2}}));
    EXPECT_EQ(faces[1], (Poly{{x1, 3}, {x1, 7}, {x1 + 1, 7}, {x1 + 1, 3}}));
    // Two labels a bar: the smaller at the low end, the larger at the high end.
    std::vector<std::string> texts = LabelTexts();
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"2", "3", "5", "7"})) << DumpOf(B().bodyKey1) << DumpOf(B().bodyKey2);
}

TEST_F(RangeBuilders, MoreThanTenVisibleBarsKeepHandlesOnEveryFewOnly) {
    // Ten visible bars all carry handles; of twelve, every second one.
    size_t handles[2] = {};
    for (int32_t n : {10, 12}) {
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        LoadGroups(11, {TwoLayers("r", std::vector<double>(n, 2), std::vector<double>(n, 5))}, Categories(n));
        Draw(render::ChartType::RangeBars);
        ASSERT_EQ(H().errorCode, 0);
        const std::string dump = DumpOf(*Pop(0).brsgpt);
        size_t count = 0;
        for (size_t at = 0; (at = dump.find("marker (", at)) != std::string::npos; ++at) ++count;
        handles[n == 12] = count;
    }
    ASSERT_GT(handles[0], 0u);
    EXPECT_EQ(handles[1] * 10, handles[0] * 6);
}

TEST_F(RangeBuilders, HorizontalRangeBarsAreTurned) {
    LoadGroups(11, {TwoLayers("r", {2}, {5})}, Categories(1));
    Compute(render::ChartType::RangeBars);
    H().orientation = 1;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    EXPECT_EQ(PolygonsOf(*Pop(0).brsgpt), (Polys{{{2, 0}, {5, 0}, {5, -1}, {2, -1}}}));
}

TEST_F(RangeBuilders, IBeamsAreThreePolylinesAtOrder21800) {
    LoadGroups(15, {{"g", {"lo", "hi", "mid"}, {{1, 2, kMissing}, {5, 6, 3}, {3, kMissing, 4}}}}, Categories(3));
    Compute(render::ChartType::Type24);
    ASSERT_EQ(H().errorCode, 0);
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    const std::vector<DumpItem> beams = ItemsOf(*Pop(0).brtspt, "polyline");
    ASSERT_EQ(beams.size(), 6u);  // two I-beams: the third category has no first value
    for (const DumpItem& line : beams) EXPECT_EQ(line.z, (26000 - 21800) * 10);
    EXPECT_EQ(beams[0].points, (Poly{{0, 1}, {1, 1}}));
    EXPECT_EQ(beams[1].points, (Poly{{0.5f, 1}, {0.5f, 5}}));
    EXPECT_EQ(beams[2].points, (Poly{{0, 5}, {1, 5}}));
    const float x1 = static_cast<float>(1 + B().interBarSpace / 100.0);
    EXPECT_EQ(beams[4].points, (Poly{{x1 + 0.5f, 2}, {x1 + 0.5f, 6}}));
    // The third values are markers (interpolation 8: no line) at the centres of their slots.
    EXPECT_EQ(ItemsOf(Pop(0).mrksid, "marker").size(), 2u);
    EXPECT_EQ(Pop(0).linsid, 0);
    // Kind 24 puts one label-column entry under each third value: the weight of its cell (1 where
    // the data set gives none), after the column's heading.
    EXPECT_EQ(ColumnTexts(), (std::vector<std::string>{"Values", "1", "1"}));
}

TEST_F(RangeBuilders, ASingleThirdValueIsAMarkerAndHorizontalIBeamsAreTurned) {
    LoadGroups(8, {{"g", {"lo", "hi", "mid"}, {{1, 2}, {5, 6}, {3, kMissing}}}}, Categories(2));
    Compute(render::ChartType::Type25);
    H().orientation = 1;
    DrawAgain();
    ASSERT_EQ(H().errorCode, 0);
    // The prepare pass keeps the set-up's I-beam line styles and the markers of the third values.
    EXPECT_EQ(Pop(0).brtapt->fillPattern, 0);
    EXPECT_NE(Pop(0).brtapt->color, 0);
    EXPECT_EQ(Pop(0).qlnmrkon, 1);
    const Polys beams = PointsOf(*Pop(0).brtspt, "polyline");
    ASSERT_EQ(beams.size(), 6u);
    EXPECT_EQ(beams[1], (Poly{{1, -0.5f}, {5, -0.5f}}));
    EXPECT_EQ(ItemsOf(Pop(0).mrksid, "marker").size(), 1u);
    EXPECT_TRUE(ColumnTexts().empty());  // kind 25: no label column
}

}  // namespace
}  // namespace charts::category::testing
