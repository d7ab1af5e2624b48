// The boxplot from a grouped host data set: set-up, default styles, data range, and the box,
// whiskers, median, outliers and extremes of a category at their depth orders.
#include "charts/category/boxplot_engine_internal.h"

#include "charts/category/bar_geometry_internal.h"
#include "charts/category/body_routines_internal.h"
#include "charts/category/boxplot_setup_internal.h"
#include "charts/category/category_codes_internal.h"
#include "draw_fixture.h"

namespace charts::category::testing {
namespace {

// The statistics of one box: whisker ends, box edges, median (kMissing where there is none).
using Stats = std::array<double, 5>;

// The groups loaded together must have the same number of boxes, because the category count is
// taken from the first group and used to index the others.
struct BoxGroup {
    std::string name;
    std::vector<Stats> boxes;  // one per category
};

struct Record {
    int32_t category, group;  // 0-based
    int32_t kind;             // 1 outlier, 2 extreme
    double value;
    std::string label;
};

// The data takes the full route through a host data file and the loader before the boxplot engine
// sees it. LoadBoxes must therefore come before Compute or Draw, and the tests then read
// populations, scale and dumped segments.
class BoxplotTest : public CategoryDrawTest {
protected:
    // Writes the groups as a grouped host data set of boxplot kind and loads it.
    void LoadBoxes(const std::vector<BoxGroup>& groups, const std::vector<Record>& records, int32_t perGroup = 5) {
        namespace rec = support::rec;
        const int32_t n = static_cast<int32_t>(groups.size());
        const int32_t categories = static_cast<int32_t>(groups[0].boxes.size());
        std::vector<support::Record> r = {rec::ChartKind(6),        rec::SeriesCount(n), rec::RowCount(categories),
                                          rec::GroupedLayout(1),    rec::ValuesPerSeries(perGroup),
                                          rec::SystemMissing(kSystemMissing), rec::XScaleSetting(0),
                                          rec::RowTitle("Groups"),  rec::ColumnTitle("Classes")};
        for (int32_t g = 0; g < n; ++g) {
            r.push_back(rec::ColumnLabel(g + 1, groups[g].name));
            r.push_back(rec::MemberLabel(g + 1, 1, groups[g].name));
        }
        for (int32_t c = 0; c < categories; ++c) {
            r.push_back(rec::RowLabel(c + 1, "k" + std::to_string(c)));
            for (int32_t g = 0; g < n; ++g) {
                // The row starts out as system missing in every layer, and a NaN statistic leaves
                // its layer that way. Since five statistics are written, perGroup must be at least
                // 5; layers beyond the fifth stay missing.
                std::vector<double> v(perGroup, kSystemMissing);
                for (int k = 0; k < 5; ++k)
                    if (!std::isnan(groups[g].boxes[c][k])) v[k] = groups[g].boxes[c][k];
                r.push_back(rec::Values(c + 1, g + 1, v));
            }
        }
        // Categories and groups count from 0 in the tests and from 1 in the host records, hence
        // the added 1 in both places.
        for (const Record& o : records)
            r.push_back(rec::Outlier(o.category + 1, o.group + 1, o.kind, o.value, o.label));
        r.push_back(rec::EndOfDataSet());
        std::string path = files_.File("boxes.hdf");
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, r}).Write(path));
        // The previous matrix is released before the new file becomes the current one, so a test
        // may load more than once.
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), model::kHdfGood);
    }

    std::vector<std::string> Shapes(int32_t key, const char* kind) {
        return Geometry(WithoutHandles(DumpOf(key)), kind);
    }
    support::ScratchFolder files_;
};

TEST_F(BoxplotTest, SetUpMakesOneBoxPopulationPerGroupWithItsDefaults) {
    LoadBoxes({{"north", {{1, 9, 3, 7, 5}, {2, 8, 4, 6, 5}}}, {"south", {{0, 10, 2, 8, 4}, {1, 9, 3, 7, 6}}}}, {});
    Compute(render::ChartType::Boxplot);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().popAllocCount, 2);
    // Each group takes five consecutive columns of the matrix: 0 to 4 for the first, and 5 onwards
    // for the second.
    EXPECT_EQ(Pop(0).org_id, 0);
    EXPECT_EQ(Pop(0).org_id5, 4);
    EXPECT_EQ(Pop(1).org_id, 5);
    EXPECT_EQ(EntryLine(0, 1), "north");
    EXPECT_EQ(EntryLine(1, 1), "south");
    EXPECT_EQ(B().labelColumnFlag, 1);
    EXPECT_EQ(B().outliersShown, 1);
    EXPECT_EQ(B().extremesShown, 1);
    EXPECT_EQ(B().valuesInBars1, 1);
    EXPECT_EQ(B().barLabelTextStyle.textSize, 6);
    EXPECT_EQ(Pop(0).mrktyp, 9);   // extremes
    EXPECT_EQ(Pop(0).pmrktyp, 1);  // outliers
    // Fill colours start at 2 and go up by one for each population, so the second group has 3.
    EXPECT_EQ(Pop(1).bratpt->fillColor, 3);
    EXPECT_EQ(Pop(0).brsapt->weight, 2);
    EXPECT_EQ(Pop(0).brtapt->color, 1);
    EXPECT_EQ(Legend().shown, 1);
    // The statistics run from 0 to 10, and the axis must cover both ends.
    EXPECT_LE(Scale().smin, 0);
    EXPECT_GE(Scale().smax, 10);
}

TEST_F(BoxplotTest, ABoxItsWhiskersMedianOutliersAndExtremesAtTheirDepths) {
    LoadBoxes({{"only", {{1, 9, 3, 7, 5}, {2, 8, 4, 6, 5}}}},
              {{0, 0, kRecordOutlier, 12, "o1"}, {0, 0, kRecordExtreme, 15, "x1"}});
    Draw(render::ChartType::Boxplot);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().barMode, kBarModeSingle);
    const double pitch = 1 + B().interBarSpace / 100.0;
    const std::vector<std::string> boxes = Shapes(*Pop(0).brsgpt, "polygon");
    ASSERT_EQ(boxes.size(), 2u);
    const double zb = DepthOf(kOrderBox);
    // The polygon starts at the upper left corner and goes down the left side: the edges 3 and 7
    // bound the box, which is one bar width wide.
    EXPECT_EQ(Points(boxes[0]), (std::vector<std::vector<double>>{{0, 7, zb}, {0, 3, zb}, {1, 3, zb}, {1, 7, zb}}));
    EXPECT_NEAR(Points(boxes[1])[0][0], pitch, 1e-5);
    // Whiskers: the stem from the box edge to the end and the end tick, for both ends.
    const std::vector<std::string> whiskers = Shapes(*Pop(0).brtspt, "polyline");
    // Two boxes with two whisker ends each, and a stem and a tick for each end, make 2 x 2 x 2 = 8
    // lines.
    ASSERT_EQ(whiskers.size(), 8u);
    EXPECT_EQ(Points(whiskers[0]), (std::vector<std::vector<double>>{{0.5, 3, zb}, {0.5, 1, zb}}));
    // The tick is centred on the stem at 0.5 and spans 0.7 of the box width, from 0.15 to 0.85.
    EXPECT_EQ(Points(whiskers[1]), (std::vector<std::vector<double>>{{0.85, 1, zb}, {0.15, 1, zb}}));
    EXPECT_EQ(Points(whiskers[2]), (std::vector<std::vector<double>>{{0.5, 7, zb}, {0.5, 9, zb}}));
    const std::vector<std::string> medians = Shapes(*Pop(0).brsspt, "polyline");
    ASSERT_EQ(medians.size(), 2u);
    const double zm = DepthOf(kOrderMedian);
    // The median crosses the whole box, from 0 to 1, and has a depth order of its own, separate
    // from that of the box.
    EXPECT_EQ(Points(medians[0]), (std::vector<std::vector<double>>{{0, 5, zm}, {1, 5, zm}}));
    // The outlier and the extreme of the first category, in plot coordinates.
    const std::vector<std::string> outliers = Shapes(Pop(0).pmksid, "marker");
    const std::vector<std::string> extremes = Shapes(Pop(0).mrksid, "marker");
    ASSERT_EQ(outliers.size(), 1u);
    ASSERT_EQ(extremes.size(), 1u);
    EXPECT_EQ(Points(outliers[0])[0][2], DepthOf(kOrderOutliers));
    // Outliers and extremes lie in separate segments, and the outlier at 12 must appear below the
    // extreme at 15.
    EXPECT_LT(Points(outliers[0])[0][1], Points(extremes[0])[0][1]);
    const render::PlotLayoutRec& l = *C().layout;
    // Unlike the boxes, markers are drawn in plot coordinates, so the value 12 is carried over
    // linearly from the data window to the plot window before it is compared.
    const double expectedY = l.plotY0 + (12 - l.dataY0) * (l.plotY1 - l.plotY0) / (l.dataY1 - l.dataY0);
    EXPECT_NEAR(Points(outliers[0])[0][1], expectedY, 0.5);
    const std::string labels = DumpOf(B().bodyKey1);
    EXPECT_NE(labels.find("\"o1\""), std::string::npos) << labels;
    EXPECT_NE(labels.find("\"x1\""), std::string::npos);
    const size_t at = labels.find("text \"o1\" (");
    ASSERT_NE(at, std::string::npos);
    // Only the text line of this label is cut out of the dump, so that the depth read from it
    // cannot come from another label.
    const std::string line = labels.substr(at, labels.find('\n', at) - at);
    EXPECT_EQ(Points(line)[0][2], DepthOf(kOrderOutlierLabels)) << line;
}

TEST_F(BoxplotTest, MissingStatisticsLeaveOutTheirPartsAndMissingEdgesTheWholeBox) {
    LoadBoxes({{"gaps", {{kMissing, 9, 3, 7, 5}, {2, 8, kMissing, 6, 5}, {1, 9, 3, 7, kMissing}}}},
              {{1, 0, kRecordOutlier, 12, "o"}});
    Draw(render::ChartType::Boxplot);
    ASSERT_EQ(H().errorCode, 0);
    // A box needs both of its edges. Without one, the whole category is left out, including
    // whiskers, median and outlier, although its other statistics are present.
    EXPECT_EQ(Shapes(*Pop(0).brsgpt, "polygon").size(), 2u);    // the second category has no box
    // The first category keeps its upper whisker with 2 lines, the second has none and the third
    // has both whiskers with 4, which makes 6.
    EXPECT_EQ(Shapes(*Pop(0).brtspt, "polyline").size(), 6u);   // nor has the first its first whisker
    EXPECT_EQ(Shapes(*Pop(0).brsspt, "polyline").size(), 1u);   // the third has no median
    EXPECT_TRUE(Shapes(Pop(0).pmksid, "marker").empty());      // the outlier of the skipped box
}

TEST_F(BoxplotTest, HiddenOutliersNeitherShowNorWidenTheScale) {
    LoadBoxes({{"one", {{1, 9, 3, 7, 5}}}}, {{0, 0, kRecordOutlier, 40, "far"}, {0, 0, kRecordExtreme, 20, "x"}});
    Compute(render::ChartType::Boxplot);
    double lo = 0, hi = 0;
    ASSERT_EQ(PopBoxDataRange(16, B(), &lo, &hi), 0);
    EXPECT_EQ(lo, 1);
    // With everything shown the outlier at 40 sets the upper end. Hiding the outliers leaves the
    // extreme at 20, and hiding the extremes too leaves the whisker end at 9.
    EXPECT_EQ(hi, 40);
    B().outliersShown = 0;
    ASSERT_EQ(PopBoxDataRange(16, B(), &lo, &hi), 0);
    EXPECT_EQ(hi, 20);
    B().extremesShown = 0;
    ASSERT_EQ(PopBoxDataRange(16, B(), &lo, &hi), 0);
    EXPECT_EQ(hi, 9);
    // Changing the flags directly does not mark anything for drawing, so both states are set
    // before the redraw that has to remove the markers.
    B().outliersState = B().extremesState = render::kStateToDraw;
    DrawAgain();
    EXPECT_TRUE(Shapes(Pop(0).pmksid, "marker").empty());
    EXPECT_TRUE(Shapes(Pop(0).mrksid, "marker").empty());
}

TEST_F(BoxplotTest, AGroupOfMoreThanFiveLayersUsesItsFirstFive) {
    LoadBoxes({{"a", {{1, 9, 3, 7, 5}}}, {"b", {{2, 8, 4, 6, 5}}}}, {}, 6);
    // The number of columns in a group is set to match the six values written for each series in
    // the file.
    ASSERT_EQ(model::DmSetSeriesPerGroup(6), 6);
    Compute(render::ChartType::Boxplot);
    ASSERT_EQ(H().errorCode, 0);
    ASSERT_EQ(B().popAllocCount, 2);
    EXPECT_EQ(Pop(0).org_id5, 4);
    // The second group starts at column 6, after all six columns of the first, and ends at 6 + 4 =
    // 10. The sixth column of each group, 5 and 11, is not used.
    EXPECT_EQ(Pop(1).org_id, 6);
    EXPECT_EQ(Pop(1).org_id5, 10);
}

TEST(BoxStyles, FillsCycleColoursOrHatchPatterns) {
    std::vector<render::StyleItemRec> items(18);
    // In colour mode the fill colours count up from 2, the outline keeps colour 1 and the pattern
    // stays at 1 for the populations 0 to 15.
    PopSetBoxFillStylesInMode(18, items.data(), true);
    EXPECT_EQ(items[0].fillPattern, 1);
    EXPECT_EQ(items[0].fillColor, 2);
    EXPECT_EQ(items[1].fillColor, 3);
    EXPECT_EQ(items[0].color, 1);
    EXPECT_EQ(items[15].fillPattern, 1);
    EXPECT_EQ(items[16].fillPattern, 2);  // the pattern changes every 16 populations
    // The same items are used again, so pattern mode must overwrite what colour mode left in them.
    // Its patterns run from 2 to 7 and then repeat, with fill colour 1 and outline colour 0.
    PopSetBoxFillStylesInMode(8, items.data(), false);
    std::vector<int32_t> patterns;
    for (int i = 0; i < 8; ++i) patterns.push_back(items[i].fillPattern);
    EXPECT_EQ(patterns, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 2, 3}));
    EXPECT_EQ(items[0].color, 0);
    EXPECT_EQ(items[0].fillColor, 1);
}

}  // namespace
}  // namespace charts::category::testing
