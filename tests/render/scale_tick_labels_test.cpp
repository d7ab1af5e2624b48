// Tests of the tick label builders and the logarithmic tick positions.
#include "render/scale_tick_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/axis_records.h"
#include "render/chart_records.h"
#include "util/memory.h"

namespace render {
namespace {

// The labels of a block as trimmed texts.
std::vector<std::string> Texts(const char* block, int32_t count) {
    // Entries lie back to back at a fixed width with no terminator between them, so entry i starts
    // at i * kTickLabelWidth. A count of 0 or below reads nothing, which lets a null block
    // through.
    std::vector<std::string> out;
    for (int32_t i = 0; i < count; ++i) {
        std::string t(block + i * kTickLabelWidth, kTickLabelWidth);
        // An entry of blanks alone gives npos, and npos + 1 wraps to 0, so the whole text is
        // erased and the label reads as "". The logarithmic tests rely on this for ticks without a
        // text.
        t.erase(t.find_last_not_of(' ') + 1);
        out.push_back(t);
    }
    return out;
}

// Owns the block that a label builder allocates and releases it with util::MemFree, also when a
// test fails early. The count starts at -1, so a count of 0 in a test shows that the builder wrote
// it.
struct Labels {
    char* block = nullptr;
    int32_t size = 0;
    int32_t count = -1;
    ~Labels() { util::MemFree(block); }
    // The qualification is needed because this member hides the free function of the same name.
    std::vector<std::string> Texts() const { return render::Texts(block, count); }
};

using Strings = std::vector<std::string>;

// The last label is the upper end itself, not the last multiple: 0..1 by 0.3 has three whole
// steps, and the fourth label reads 1.0 instead of .9. Fractions lose their leading zero while
// zero keeps it. Type10 counts down to the lower end and up again, so three values give five
// labels.
TEST(ScaleLinearLabels, EndsExactAndCountsOfTheRules) {
    const struct {
        double lo, hi, inc;
        int32_t decimals;
        render::ChartType chartType;
        Strings texts;
    } cases[] = {
        {0, 100, 20, 0, render::ChartType::Line, {"0", "20", "40", "60", "80", "100"}},
        {0, 1, 0.3, 1, render::ChartType::Line, {"0.0", ".3", ".6", "1.0"}},
        {0, 10, 5, 0, render::ChartType::Type10, {"10", "5", "0", "5", "10"}},
        {-1, 1, 0.5, 1, render::ChartType::Line, {"-1.0", "-.5", "0.0", ".5", "1.0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi << " by " << c.inc);
        Labels l;
        int32_t error = 0;
        ScaleLinearLabels(c.lo, c.hi, c.inc, c.decimals, &l.block, &l.size, &l.count, c.chartType, &error, 1.0, 1,
                          ' ', ' ');
        EXPECT_EQ(error, 0);
        EXPECT_EQ(l.Texts(), c.texts);
        // The size covers the fixed-width entries plus one closing zero byte, which the next check
        // finds at the last index.
        EXPECT_EQ(l.size, l.count * kTickLabelWidth + 1);
        EXPECT_EQ(l.block[l.size - 1], '\0');
    }
}

TEST(ScaleLinearLabels, NoLabelsForUnusableIncrementsAndTooManyRefused) {
    // NaN has its own case because every ordered comparison with it is false, so a plain test for
    // inc <= 0 would let it pass. All three increments give an empty result without an error.
    for (double inc : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN()}) {
        Labels l;
        int32_t error = 0;
        ScaleLinearLabels(0, 10, inc, 0, &l.block, &l.size, &l.count, render::ChartType::Line, &error, 1.0, 1, ' ', ' ');
        EXPECT_EQ(l.count, 0);
        EXPECT_EQ(error, 0);
        EXPECT_EQ(l.block, nullptr);
    }
    Labels l;
    int32_t error = 0;
    // This range would need 1,000,001 labels. The refusal reports error 9 and leaves the block
    // null with a count of 0, so a caller has nothing to draw or free.
    ScaleLinearLabels(0, 1e6, 1, 0, &l.block, &l.size, &l.count, render::ChartType::Line, &error, 1.0, 1, ' ', ' ');
    EXPECT_EQ(error, 9);
    EXPECT_EQ(l.count, 0);
    EXPECT_EQ(l.block, nullptr);
    // The largest block holds 3249 labels.
    Labels most;
    // Both ends count, so 0..3248 by 1 gives exactly 3249 labels, the highest count that is still
    // accepted.
    ScaleLinearLabels(0, 3248, 1, 0, &most.block, &most.size, &most.count, render::ChartType::Line, &error, 1.0, 1, ' ', ' ');
    EXPECT_EQ(most.count, 3249);
}

TEST(ScaleTickLabels, FormatsAndReportsThroughItsStatus) {
    Labels l;
    int32_t status = -1;
    // Values are divided by the factor of 1000 before formatting, so 3000 becomes 3, and the lead
    // character goes directly before the digits. The blank trail character disappears in the
    // trimming.
    EXPECT_EQ(ScaleTickLabels(0, 3000, 1000, 0, '$', ' ', 1000, 2, &l.block, &l.size, &l.count, &status), 0);
    EXPECT_EQ(l.Texts(), (Strings{"$0", "$1", "$2", "$3"}));
    // Too many labels come back here as 1001 in the return value, where ScaleLinearLabels sets
    // error 9. The pointer still held the block of the first call and must be null afterwards, or
    // the destructor would free a stale address.
    EXPECT_EQ(ScaleTickLabels(0, 1e7, 1, 0, ' ', ' ', 1, 1, &l.block, &l.size, &l.count, &status), 1001);
    EXPECT_EQ(l.block, nullptr);
}

TEST(ScaleLogLabels, ThinningOfTheRules) {
    // 1..100: 19 ticks, each takes an entry; mantissas 1, 2, 4, 6 and 8 get texts.
    Labels l;
    int32_t error = 0;
    // The four leading numbers are mantissa and exponent of the start, then of the end: 1e0 to
    // 1e2. An unlabelled tick still takes a blank entry, so entry i stays with tick i.
    ScaleLogLabels(1, 0, 1, 2, &l.block, &l.size, &l.count, &error, 1.0, 1, ' ', ' ', render::ChartType::Line);
    EXPECT_EQ(l.Texts(), (Strings{"1", "2", "", "4", "", "6", "", "8", "", "10", "20", "", "40", "", "60", "",
                                  "80", "", "100"}));
    // 1..1000: 28 ticks, only mantissas 1 to 5 take entries, all with texts.
    Labels k;
    // Three decades with five entries each and the closing 1000 make 3 x 5 + 1 = 16. Index 4 is
    // therefore the last entry of the first decade and index 15 the upper end.
    ScaleLogLabels(1, 0, 1, 3, &k.block, &k.size, &k.count, &error, 1.0, 1, ' ', ' ', render::ChartType::Line);
    EXPECT_EQ(k.count, 16);
    EXPECT_EQ(k.Texts()[4], "5");
    EXPECT_EQ(k.Texts()[15], "1000");
    // Negative exponents show their decimals; chart type 22 labels every entry.
    Labels m;
    // From 5e-2 to 2e-1 there are five ticks in the first decade and two in the next. Both ends
    // lie inside a decade, so the walk must start and stop at the given mantissas.
    ScaleLogLabels(5, -2, 2, -1, &m.block, &m.size, &m.count, &error, 1.0, 1, ' ', ' ', render::ChartType::ScatterMatrix);
    EXPECT_EQ(m.Texts(), (Strings{".05", ".06", ".07", ".08", ".09", ".1", ".2"}));
    EXPECT_EQ(error, 0);
}

TEST(ScaleLogLabelFilter, ByTickCount) {
    // The counts sit on both sides of each change: all mantissas up to 12 ticks, 1 2 4 6 8 up to
    // 19, 1 to 5 up to 39, 1 and 5 up to 59, and then 1 alone.
    const struct {
        int32_t count;
        Strings accepted;
    } cases[] = {{12, {"123456789"}}, {13, {"12468"}}, {19, {"12468"}}, {20, {"12345"}}, {39, {"12345"}},
                 {40, {"15"}},        {59, {"15"}},    {60, {"1"}}};
    for (const auto& c : cases) {
        std::string got;
        for (int32_t m = 1; m <= 9; ++m)
            if (ScaleLogLabelFilter(m, c.count, render::ChartType::Line)) got += static_cast<char>('0' + m);
        EXPECT_EQ(got, c.accepted[0]) << c.count;
        // Mantissa 7 is a telling probe: the Line chart accepts it only at 12 ticks, while
        // ScatterMatrix must accept it at every count in the table.
        EXPECT_EQ(ScaleLogLabelFilter(7, c.count, render::ChartType::ScatterMatrix), 1);
    }
}

TEST(ScaleLogTickCount, LabelledTicks) {
    // The counts equal the entries that ScaleLogLabels makes for the same ranges. The 19 ticks of
    // 1..100 count in full, blank ones included, while 1..1000 has 28 and counts only mantissas 1
    // to 5.
    EXPECT_EQ(ScaleLogTickCount(1, 100), 19);
    EXPECT_EQ(ScaleLogTickCount(1, 1000), 16);
    EXPECT_EQ(ScaleLogTickCount(0.5, 80), 22);  // 0.5 .. 80: 5 + 9 + 8 ticks, below 28: all
    EXPECT_EQ(ScaleLogTickCount(0, -5), 10);    // an unusable range counts as 1..10
}

TEST(ScaleLabelsMirror, FromTheMiddleToBothSides) {
    Labels l;
    int32_t error = 0, status = -1;
    ScaleLinearLabels(0, 2, 1, 0, &l.block, &l.size, &l.count, render::ChartType::Line, &error, 1.0, 1, ' ', ' ');
    // The first label becomes the shared middle, so n labels turn into 2n - 1: three give five,
    // and the size is 5 x 20 + 1 = 101. Block, size and count go in by address because all three
    // change.
    ScaleLabelsMirror(&l.block, &l.size, &l.count, kTickLabelWidth, &status, &error);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(l.Texts(), (Strings{"2", "1", "0", "1", "2"}));
    EXPECT_EQ(l.size, 101);
    // 1700 labels would mirror into more than a block holds: the old labels stay.
    Labels big;
    // Mirroring would give 2 x 1700 - 1 = 3399 labels, above the limit of 3249.
    ScaleLinearLabels(0, 1699, 1, 0, &big.block, &big.size, &big.count, render::ChartType::Line, &error, 1.0, 1, ' ', ' ');
    // Comparing addresses shows that the refused call did not replace the block, so the old labels
    // remain valid and are still freed once.
    char* old = big.block;
    ScaleLabelsMirror(&big.block, &big.size, &big.count, kTickLabelWidth, &status, &error);
    EXPECT_EQ(error, 9);
    EXPECT_EQ(big.block, old);
    EXPECT_EQ(big.count, 1700);
}

TEST(ScaleBuildTicks, StoresTheLabelsInTheRecord) {
    ScaleAxisRec axis{};
    axis.scaletype = 1;
    axis.smin = 0;
    axis.smax = 10;
    axis.sinc = 2.5f;
    axis.labfmt1 = 1;
    axis.labfmt2 = 1;
    axis.scalefactor = 1;
    axis.leadch = axis.trailch = ' ';
    // A start value other than 1 makes the state written by the build visible.
    axis.labstate = 3;
    int32_t error = 0;
    EXPECT_EQ(ScaleBuildTicks(&axis, render::ChartType::Line, &error), 0);
    EXPECT_EQ(axis.labstate, 1);
    EXPECT_EQ(Texts(axis.labtext, axis.labcount), (Strings{"0.0", "2.5", "5.0", "7.5", "10.0"}));
    EXPECT_EQ(axis.labbytes, 101);
    // Logarithmic.
    axis.scaletype = 2;
    // The same record is built again with the other scale type. The increment of 2.5 stays set but
    // has no effect on the 16 logarithmic entries.
    axis.smin = 1;
    axis.smax = 1000;
    EXPECT_EQ(ScaleBuildTicks(&axis, render::ChartType::Line, &error), 0);
    EXPECT_EQ(axis.labcount, 16);
    // Too many linear labels: error 9 and no labels.
    axis.scaletype = 1;
    // The range is still 1..1000, so this step asks for nearly ten million labels.
    axis.sinc = 0.0001f;
    EXPECT_EQ(ScaleBuildTicks(&axis, render::ChartType::Line, &error), 9);
    EXPECT_EQ(axis.labcount, 0);
    util::MemFree(axis.labtext);
}

TEST(HorizAxisBuildTicks, OwnLeadAndTrail) {
    HorizAxisRec axis{};
    axis.scaletype = 1;
    axis.smin = 0;
    axis.smax = 4;
    axis.sinc = 2;
    // labfmt1 stays 0 from the initialisation, which gives labels without decimals. Lead and trail
    // characters enclose each number inside its entry.
    axis.labfmt2 = 1;
    axis.scalefactor = 1;
    axis.leadch = '<';
    axis.trailch = '>';
    int32_t error = 0;
    EXPECT_EQ(HorizAxisBuildTicks(&axis, render::ChartType::Scatterplot, &error), 0);
    EXPECT_EQ(Texts(axis.labtext, axis.labcount), (Strings{"<0>", "<2>", "<4>"}));
    util::MemFree(axis.labtext);
}

TEST(ScaleDerivedLogLabels, MappedValues) {
    ScaleAxisRec axis{};
    axis.smin = 1;
    axis.smax = 10;
    axis.scalefactor = 1;
    axis.labfmt2 = 1;
    axis.leadch = axis.trailch = ' ';
    axis.derived[0] = 1;
    axis.derived[1] = 2;  // v' = 2 v + 0
    // The ten ticks of 1..10 are few enough for all to get a text, and each shows the mapped value
    // instead of its own: tick 1 reads 2 and tick 10 reads 20.
    EXPECT_EQ(ScaleDerivedLogLabels(&axis), 0);
    EXPECT_EQ(Texts(axis.labtext, axis.labcount),
              (Strings{"2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}));
    // The factor of 2 stays in derived[1], so the label 10 at the last tick proves that a unit of
    // 0 switches the mapping off.
    axis.derived[0] = 0;  // no unit: one to one
    EXPECT_EQ(ScaleDerivedLogLabels(&axis), 0);
    EXPECT_EQ(Texts(axis.labtext, axis.labcount)[9], "10");
    util::MemFree(axis.labtext);
}

TEST(ScaleLogTickLabels, PositionsAlongThePlot) {
    PlotLayoutRec layout{};
    layout.plotX0 = 1000;
    layout.plotX1 = 2000;
    layout.plotY0 = 500;
    layout.plotY1 = 900;
    float positions[40];
    int32_t count = 0;
    // Positions follow the logarithm: tick 2 lies at 1000 + 1000 x log10(2) / 2 = 1150.515, and
    // tick 10, at index 9, halfway at 1500. The flag 1 selects x and 0 selects y.
    ScaleLogTickLabels(&layout, &count, 1, positions, 40, 1, 100);
    ASSERT_EQ(count, 19);
    EXPECT_FLOAT_EQ(positions[0], 1000);
    EXPECT_NEAR(positions[1], 1150.515, 0.01);
    EXPECT_NEAR(positions[9], 1500, 0.01);
    EXPECT_FLOAT_EQ(positions[18], 2000);
    // Along y, only the room the caller has.
    ScaleLogTickLabels(&layout, &count, 0, positions, 5, 1, 100);
    EXPECT_EQ(count, 5);
    EXPECT_FLOAT_EQ(positions[0], 500);
    // One tick only: at the start, no division by zero.
    ScaleLogTickLabels(&layout, &count, 1, positions, 40, 10, 10);
    ASSERT_EQ(count, 1);
    EXPECT_FLOAT_EQ(positions[0], 1000);
}

}  // namespace
}  // namespace render
