// The 3-D scatterplot's builder: triples and groups, ranges, the isotropic cube, titles, the
// cube's layout and the pass errors.
#include <cmath>

#include "scatter3d_fixture.h"
#include "charts/scatter/scatter3d_cursor_internal.h"
#include "render/axis_scaling.h"

namespace charts::scatter::testing {
namespace {

using Build = Scatter3dFixture;

// Each triple takes three columns in x, y, z order. Column c is a ramp starting at c + 1 and is
// named V1, V2 and so on, so Triples(1, 6) gives columns running 1 to 6, 2 to 7 and 3 to 8.
MatrixSpec Triples(int triples, int cases) {
    MatrixSpec s;
    for (int c = 0; c < 3 * triples; ++c) {
        s.columns.push_back(Ramp(cases, 1 + c, 1));
        s.names.push_back("V" + std::to_string(c + 1));
    }
    return s;
}

TEST_F(Build, FiveDimensionsFormOneTripleWithTheVariableNamesAsTitles) {
    MatrixSpec s = Triples(1, 6);
    // These ramps start at 100 and 200, far above the first column's 1 to 6, so reading either one
    // into the x axis would push its maximum past the bound checked at the end.
    s.columns.push_back(Ramp(6, 100, 1));
    s.columns.push_back(Ramp(6, 200, 1));
    s.names = {"Girth", "Height", "Crown", "Unused", "Unused too"};
    Load(s);
    Compute();
    ASSERT_EQ(context->header->errorCode, 0);
    EXPECT_EQ(context->extra->tripleCount, 1);
    EXPECT_EQ(block().groupCount, 1);
    // There is one record more than there are groups: slot 0 is set aside for the whole population
    // and the groups count from slot 1.
    EXPECT_EQ(block().recordCount, 2);
    const char* titles[3] = {"Girth", "Height", "Crown"};
    // The title is taken by its stored length, so the check does not depend on a terminator.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(std::string(axis(k).ttltext, axis(k).ttllen), titles[k]);
    EXPECT_LT(axis(0).datamax, 100);  // the fourth and fifth variables are not read
}

TEST_F(Build, SeveralTriplesGiveEmptyTitlesAndOneGroupEach) {
    Load(Triples(3, 5));
    Compute();
    ASSERT_EQ(context->header->errorCode, 0);
    EXPECT_EQ(block().groupCount, 3);
    EXPECT_EQ(block().recordCount, 4);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(axis(k).ttllen, 0);
}

TEST_F(Build, TitlesKeepAtMostEightyCharacters) {
    MatrixSpec s = Triples(1, 4);
    s.names[0] = std::string(120, 'N');
    Load(s);
    Compute();
    EXPECT_EQ(axis(0).ttllen, kScatter3dTitleLength);
}

TEST_F(Build, AnAllMissingAxisRangesFromZeroToOne) {
    MatrixSpec s = Triples(1, 4);
    // -99 is the fixture's missing value, so the z column has no valid case to take a range from.
    s.columns[2] = {-99, -99, -99, -99};
    Load(s);
    Compute();
    ASSERT_EQ(context->header->errorCode, 0);
    EXPECT_EQ(block().zDataMin, 0);
    EXPECT_EQ(block().zDataMax, 1);
    EXPECT_EQ(axis(2).datamin, 0);
    EXPECT_EQ(axis(2).datamax, 1);
}

TEST_F(Build, TheIsotropicCubeGivesTheAxesOneScaleThreePercentWider) {
    MatrixSpec s = Triples(1, 3);
    // The three columns together run from -10 to 40. That span of 50 widened by 3 percent at each
    // end gives -11.5 to 41.5, which is then rounded to a nice scale that all three axes must
    // share.
    s.columns = {{0, 5, 10}, {20, 30, 40}, {-10, 0, 10}};
    Load(s);
    context->options->isotropicFlag = 1;
    Compute();
    ASSERT_EQ(context->header->errorCode, 0);
    float lo = 0, hi = 0, inc = 0;
    int32_t decimals = 0;
    render::ScaleNiceRange(-10 - 50 * 0.03, 40 + 50 * 0.03, &lo, &hi, &inc, &decimals);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(axis(k).smin, lo) << k;
        EXPECT_EQ(axis(k).smax, hi) << k;
        EXPECT_EQ(axis(k).sinc, inc) << k;
        EXPECT_EQ(axis(k).sminor, inc) << k;
    }
}

TEST_F(Build, ALogAxisSkipsCasesOfZeroAndBelow) {
    MatrixSpec s = Triples(1, 4);
    // Only 10 and 1000 have a logarithm. The cursor hands back base-10 logs, hence the expected 1
    // and 3, and passes over 0 and -5 without ending the group.
    s.columns[1] = {10, 0, -5, 1000};
    Load(s);
    Compute();
    render::ChartContextRec& c = *context;
    // The scale type is set after the compute pass and before the seek, because the cursor works
    // from the context's extra record.
    c.extra->yScaleType = kScatter3dLogScale;
    int32_t status = 0;
    Plot3dScatterSeekGroup(c, 1, 0, &status);
    ASSERT_EQ(status, 0);
    std::vector<double> ys;
    // Four cases need at most five calls. The limit of ten ends the loop even if the end flag is
    // never raised.
    for (int guard = 0; guard < 10; ++guard) {
        double x = 0, y = 0, z = 0;
        int32_t end = 0;
        ASSERT_EQ(Plot3dScatterNextPoint(c, &x, &y, &z, &end), 0);
        if (end) break;
        ys.push_back(y);
    }
    EXPECT_EQ(ys, (std::vector<double>{1, 3}));
}

TEST_F(Build, AControlVariableMakesOneGroupPerCategoryAfterTheWholePopulation) {
    MatrixSpec s = Triples(1, 6);
    // Each of the three categories occurs twice. The group count covers the categories alone,
    // while the record count of 4 includes the whole population's slot.
    s.control = {0, 1, 2, 0, 1, 2};
    s.categories = 3;
    Load(s);
    Compute();
    ASSERT_EQ(context->header->errorCode, 0);
    EXPECT_EQ(context->extra->grouped, 1);
    EXPECT_EQ(block().groupCount, 3);
    EXPECT_EQ(block().recordCount, 4);
}

TEST_F(Build, AFlushLeftPlotGetsFiveHundredMoreAndTheBoxIsACube) {
    render::PlotLayoutRec l{};
    // The area is 12500 wide but only 7800 - 750 = 7050 high, so the height sets the cube's side.
    // With the right edge kept at 12500, the left edge moves in to 5450.
    l.winX0 = 0, l.winX1 = 16667, l.plotX0 = 0, l.plotX1 = 12500, l.plotY0 = 750, l.plotY1 = 7800;
    // A value other than the expected 0 shows that the layout writes the low end itself.
    l.plot3dLow = -20;
    Plot3dScatterLayOutCube(l);
    EXPECT_FLOAT_EQ(l.plotY0, 750);
    EXPECT_FLOAT_EQ(l.plotY1 - l.plotY0, 7050);
    EXPECT_FLOAT_EQ(l.plotX1 - l.plotX0, 7050);
    EXPECT_FLOAT_EQ(l.plotX1, 12500);  // the legend column starts at the area's right edge
    EXPECT_FLOAT_EQ(l.plot3dLow, 0);
    EXPECT_FLOAT_EQ(l.plot3dHigh, 7050);
}

TEST_F(Build, AnUnknownPassReports8000) {
    Load(Triples(1, 3));
    Pass(9);
    EXPECT_EQ(Reported(), (std::vector<int32_t>{kScatter3dUnknownPass}));
}

TEST_F(Build, NoDimensionsGiveError9AndReport2) {
    MatrixSpec s;
    s.columns = {{1, 2}, {3, 4}};  // two variables: no triple
    Load(s);
    Compute();
    // The context's error code and the reported code are separate values, and a failed build has
    // to set both.
    EXPECT_EQ(context->header->errorCode, kScatter3dChartError);
    EXPECT_EQ(Reported(), (std::vector<int32_t>{kScatter3dDataError}));
}

}  // namespace
}  // namespace charts::scatter::testing
