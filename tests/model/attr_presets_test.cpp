// Tests of the conversion presets: take-over table A, the fixed patterns and their
// intersections, the change presets and the text-line rule.
#include "model/attr_presets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "model/attr_keywords.h"
#include "model/attr_test_support.h"

namespace {

using model::AttrCategoryClass;
using model::AttrChange;
using model::AttrMask;
using model::AttrSet;
using model::AttrTakeOverTarget;
using attr_test::AllBits;
using attr_test::AllBut;
using attr_test::Bits;
using attr_test::Only;
namespace ax = model::attr_axis;
namespace tx = model::attr_axis_text;
namespace lg = model::attr_legend;
namespace fr = model::attr_frame;
namespace sc = model::attr_scatter;
namespace v3 = model::attr_view3d;
namespace hi = model::attr_hist;
namespace ba = model::attr_bar;

// --- Take-over table A -------------------------------------------------------------------

// The distinguishing bits of a take-over mask, for sets whose own masks are all set.
struct Probes {
    // Eighteen probes, filled by position in Read and Expected and printed in the same order, so a
    // field must be added or moved in those places together. All but the last stand for one bit of
    // a mask group; bridge is the separate output of AttrTakeOverMask.
    bool xRef, xAxis, zAxis, yTitle, zTitle, zOrient, spacing, showLegend, legendItemAttr,
        legendTitle, weight, iso, aline, rotations, cubeType, pie3, derivedUnits, bridge;
    bool operator==(const Probes&) const = default;
};

// Lets a failed comparison print as one row of digits in field order: the cell "B S R" gives
// 011001001001111110.
std::ostream& operator<<(std::ostream& os, const Probes& p) {
    const bool v[] = {p.xRef, p.xAxis, p.zAxis, p.yTitle, p.zTitle, p.zOrient, p.spacing,
                      p.showLegend, p.legendItemAttr, p.legendTitle, p.weight, p.iso, p.aline,
                      p.rotations, p.cubeType, p.pie3, p.derivedUnits, p.bridge};
    for (bool b : v) os << (b ? '1' : '0');
    return os;
}

Probes Read(const AttrMask& m, int16_t bridge) {
    return {m.xAxisGroup.Test(ax::REFATTR) != 0,       m.xAxisGroup.Test(ax::SHOWAXISLINE) != 0,
            m.zAxisGroup.Test(ax::SHOWAXISLINE) != 0,  m.yAxisTextGroup.Test(tx::TITLECONTENTS) != 0,
            m.zAxisTextGroup.Test(tx::TITLECONTENTS) != 0,
            m.zAxisTextGroup.Test(tx::LABELORIENT) != 0, m.barGroup.Test(ba::BARMARGIN) != 0,
            m.legendGroup.Test(lg::SHOWLEGEND) != 0,   m.legendGroup.Test(lg::LEGENDITEMATTR) != 0,
            m.legendGroup.Test(lg::LEGENDTITLE) != 0,  m.frameGroup.Test(fr::WEIGHT) != 0,
            m.scatterGroup.Test(sc::IsotropicPlot) != 0, m.scatterGroup.Test(sc::ALINE) != 0,
            m.view3dGroup.Test(v3::ROTATIONS) != 0,    m.view3dGroup.Test(v3::CUBETYPE) != 0,
            m.pieGroup.Test(3) != 0,                   m.derivedScaleGroup.Test(0) != 0,
            bridge != 0};
}

// What the steps of a table-A cell (as the table writes them) do to the probes, for two sets
// with all-set own masks, two series each, equal subgroup flags and mode 2.
Probes Expected(const std::string& steps) {
    // The start is a mask that lets everything through, without a bridge; the steps then switch
    // probes off or on.
    Probes p{true, true, true, true, true, true, true, true, true,
             true, true, true, true, true, true, true, true, false};
    std::istringstream in(steps);
    std::string s;
    // Steps run in the written order, and that matters: in "BF L1" the BF clears showLegend and L1
    // sets it again, while the reverse order would leave it cleared.
    while (in >> s) {
        if (s == "F0") {
            // F0 leaves showLegend set because both sets have two series; with one series against
            // three the legend would not pass.
            p.yTitle = p.zTitle = p.spacing = p.legendTitle = p.derivedUnits = false;
        } else if (s == "B" || s == "BF") {
            // B and BF differ in one probe: BF holds back the isotropic setting too.
            p.yTitle = p.zTitle = p.showLegend = p.legendTitle = p.weight = false;
            if (s == "BF") p.iso = false;
        } else if (s == "C1") {
            p.yTitle = p.legendTitle = p.showLegend = p.spacing = false;
        } else if (s == "S") {
            p.spacing = false;
        } else if (s == "R") {
            p.xRef = false;
        } else if (s == "noX" || s == "OX") {
            // Dropping the X axis takes its REFATTR bit along, so an R next to it would change
            // nothing.
            p.xAxis = p.xRef = false;
        } else if (s == "noZ") {
            p.zAxis = p.zTitle = p.zOrient = false;
        } else if (s == "P") {
            // P changes no mask bit. In the table it stands where one of the two charts is a pie,
            // and the bridge it reports is what carries the slice label style to the category
            // labels and back.
            p.bridge = true;
        } else if (s == "L1" || s == "L2" || s == "SHOWLEGEND") {
            // The conditions attached to L1 and L2 are met by the fixture, so here both come down
            // to setting the legend probe.
            p.showLegend = true;
        } else if (s == "legendonly") {
            p.showLegend = p.legendItemAttr = p.legendTitle = false;
        } else if (s == "noALINE") {
            p.aline = false;
        } else if (s == "noROTATIONS") {
            p.rotations = p.cubeType = false;
        } else if (s == "pieown") {
            p.pie3 = false;
        } else if (s != "O") {
            // O is a known step without effect on the probes. A misspelt step is reported and the
            // loop goes on, so one typing error does not hide the remaining cells.
            ADD_FAILURE() << "unknown step " << s;
        }
    }
    return p;
}

struct Source {
    // The pair picks the column of the table. Family 2 has a column for each subtype from 0 to 3,
    // and family 1 has one for subtype 5 and one for subtype 0.
    int16_t family, subtype;
};
// The columns of table A.
const Source kColumns[] = {{0, 0}, {1, 5}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {3, 0}, {4, 0}};

struct TableARow {
    AttrTakeOverTarget target;
    // One cell per entry of kColumns, in the same order; both are indexed by the same loop
    // counter, so they must be changed together.
    const char* cells[9];
};
// In the Boxplot row, "B S SHOWLEGEND" belongs to source {1, 5}: B takes the legend out and the
// last step puts it back, so the expected mask has it set.
const TableARow kTableA[] = {
    {AttrTakeOverTarget::Category,
     {"F0", "B S", "C1", "BF noX noZ", "BF noX noZ", "BF noX noZ", "BF noX noZ", "P O", "B S R"}},
    {AttrTakeOverTarget::RangeCategory,
     {"C1", "B S", "C1", "BF noX noZ", "BF noX noZ", "BF noX noZ", "BF noX noZ", "P O", "B S R"}},
    {AttrTakeOverTarget::Boxplot,
     {"B S", "B S SHOWLEGEND", "B S", "BF noX", "BF noX", "BF noX", "BF noX", "P O", "B S R"}},
    {AttrTakeOverTarget::Histogram,
     {"B S R", "B S R", "B S R", "BF legendonly noX", "BF legendonly noX", "BF legendonly noX",
      "BF noZ noX", "O", "B S"}},
    {AttrTakeOverTarget::Pie,
     {"P O", "P O", "P O", "OX", "OX", "OX", "OX", "pieown", "OX"}},
    {AttrTakeOverTarget::Scatter3d,
     {"BF noX noZ", "BF noX", "BF noX noZ", "BF", "BF", "BF", "BF noROTATIONS L1", "OX",
      "BF noZ noX"}},
    {AttrTakeOverTarget::ScatterMatrix,
     {"BF noX noZ", "BF noX", "BF noX noZ", "BF", "BF", "BF L1", "BF", "OX",
      "BF legendonly noX"}},
    {AttrTakeOverTarget::ScatterSimple,
     {"BF noX noZ", "BF noX", "BF noX noZ", "BF L1", "BF", "BF", "BF", "OX", "BF legendonly noX"}},
    {AttrTakeOverTarget::ScatterOverlay,
     {"BF noX noZ", "BF noX", "BF noX noZ", "BF noALINE", "BF L2", "BF noALINE", "BF noALINE",
      "OX", "BF legendonly noX"}},
};

struct TakeOverFixture : ::testing::Test {
    // A full own mask on both sides means that a bit missing from the result was removed by the
    // preset. Two bar series on each side satisfy the rule that lets the legend pass when both
    // charts have several.
    void SetUp() override {
        for (AttrSet* set : {&source, &target}) {
            set->mask.Copy(attr_test::EveryBitMask());
            set->barSeriesCount = 2;
        }
    }
    AttrSet source;
    AttrSet target;
};

// Runs nine targets against nine sources, 81 cells, and compares each result with what the cell's
// steps do to a full set of probes.
TEST_F(TakeOverFixture, TableA) {
    for (const TableARow& row : kTableA) {
        for (int c = 0; c < 9; ++c) {
            SCOPED_TRACE(std::to_string(static_cast<int>(row.target)) + " column " +
                         std::to_string(c) + ": " + row.cells[c]);
            source.family = kColumns[c].family;
            source.subtype = kColumns[c].subtype;
            AttrMask mask = AttrMask::Default();
            // Starts at -1, which Read would count as a bridge, so the function has to write a 0
            // where the cell has no P.
            int16_t bridge = -1;
            ASSERT_EQ(model::AttrTakeOverMask(row.target, source, target, model::kAttrModeAllLines,
                                              mask, &bridge), 1);
            EXPECT_EQ(Read(mask, bridge), Expected(row.cells[c]));
        }
    }
}

// Families 5 and -1 have no column, nor have subtypes 4 and -1 of family 2. Both functions then
// return 0, and AttrTakeOver leaves the target alone: its autoAdjust stays 0 although the source
// holds 5.
TEST_F(TakeOverFixture, SourcesOutsideTheTableRunNoPreset) {
    AttrMask mask = AttrMask::Default();
    for (Source s : {Source{5, 0}, Source{-1, 0}, Source{2, 4}, Source{2, -1}}) {
        source.family = s.family;
        source.subtype = s.subtype;
        EXPECT_EQ(model::AttrTakeOverMask(AttrTakeOverTarget::Category, source, target, 0, mask,
                                          nullptr), 0);
        source.autoAdjust = 5;
        EXPECT_EQ(model::AttrTakeOver(AttrTakeOverTarget::Pie, source, target, 2), 0);
        EXPECT_EQ(target.autoAdjust, 0);
    }
}

TEST_F(TakeOverFixture, DataBoundTextsNeverPassFromTheBaseMasks) {
    for (const TableARow& row : kTableA) {
        for (int c = 0; c < 9; ++c) {
            const std::string cell = row.cells[c];
            // The O, OX and pieown cells work from the sets' own masks, which are full here, so
            // these texts could pass. The search is for a capital O anywhere, so cells with
            // SHOWLEGEND or noROTATIONS are passed over as well, while noX is not.
            if (cell.find('O') != std::string::npos || cell == "pieown") continue;
            source.family = kColumns[c].family;
            source.subtype = kColumns[c].subtype;
            AttrMask mask = AttrMask::Default();
            model::AttrTakeOverMask(row.target, source, target, 2, mask, nullptr);
            SCOPED_TRACE(cell);
            for (int16_t k = 0; k < 2; ++k)
                for (int16_t bit : {tx::TITLECONTENTS, tx::INCREMENTCONTENT, tx::RANGECONTENT})
                    EXPECT_EQ(mask.AxisTextGroup(k).Test(bit), 0) << "axis " << k << " bit " << bit;
            EXPECT_EQ(mask.xAxisTextGroup.Test(tx::LABELCONTENTS), 0);
        }
    }
}

TEST_F(TakeOverFixture, CategoryLegendPassesWhenBothHaveOneOrBothSeveralSeries) {
    AttrMask mask = AttrMask::Default();
    target.barSeriesCount = 3;
    source.barSeriesCount = 0;
    // The series of the different kinds are added up: 0 + 1 + 1 gives 2 against the target's 3.
    // The totals need not match, as several on both sides is enough.
    source.lineSeriesCount = 1;
    source.areaSeriesCount = 1;
    model::AttrTakeOverMask(AttrTakeOverTarget::Category, source, target, 2, mask, nullptr);
    EXPECT_EQ(mask.legendGroup.Test(lg::SHOWLEGEND), 1);
    // Now one series meets three, so the legend is held back.
    source.areaSeriesCount = 0;
    model::AttrTakeOverMask(AttrTakeOverTarget::Category, source, target, 2, mask, nullptr);
    EXPECT_EQ(mask.legendGroup.Test(lg::SHOWLEGEND), 0);
    EXPECT_EQ(Bits(mask.zAxisTextGroup), Only({tx::LABELORIENT}));
    EXPECT_EQ(Bits(mask.derivedScaleGroup), Only({model::attr_derived::DERIVEDSTATUS}));
    // Mode 1 holds the stacking back as well.
    model::AttrTakeOverMask(AttrTakeOverTarget::Category, source, target, 1, mask, nullptr);
    EXPECT_EQ(mask.barGroup.Test(ba::STACKED), 0);
}

TEST_F(TakeOverFixture, SeriesStylesPassBetweenRangeChartsOfOneKindOnly) {
    struct Case {
        int16_t sourceSubtype, targetFamily, targetSubtype;
        int16_t passes;
    };
    // The subtypes fall into two kinds, 0 and 1 against 3, 4 and 6, and a category chart as the
    // target counts with the first kind. So 3 to 4 passes, as does 1 to a category chart, but 0 to
    // 6 does not.
    const Case cases[] = {
        {0, 0, 0, 1}, {1, 0, 0, 1}, {3, 0, 0, 0}, {4, 0, 0, 0}, {6, 0, 0, 0},
        {3, 1, 4, 1}, {6, 1, 3, 1}, {0, 1, 6, 0},
    };
    for (const Case& c : cases) {
        source.family = 1;
        source.subtype = c.sourceSubtype;
        target.family = c.targetFamily;
        target.subtype = c.targetSubtype;
        AttrMask mask = AttrMask::Default();
        const AttrTakeOverTarget row =
            c.targetFamily == 0 ? AttrTakeOverTarget::Category : AttrTakeOverTarget::RangeCategory;
        model::AttrTakeOverMask(row, source, target, 2, mask, nullptr);
        EXPECT_EQ(mask.barGroup.Test(ba::SERIESATTR), c.passes) << c.sourceSubtype << " " << c.targetSubtype;
    }
}

TEST_F(TakeOverFixture, ScatterplotsDifferingInSubgroupsKeepTheirSubgroupStyles) {
    source.family = 2;
    source.subtype = 1;
    source.hasSubgroups = 1;
    AttrMask mask = AttrMask::Default();
    model::AttrTakeOverMask(AttrTakeOverTarget::ScatterSimple, source, target, 2, mask, nullptr);
    for (int16_t bit : {sc::ALINE, sc::AMARKER, sc::AINTERP}) EXPECT_EQ(mask.scatterGroup.Test(bit), 0);
    EXPECT_EQ(mask.scatterGroup.Test(sc::FITTYPE), 1);
    // L1 needs equal subgroup flags; L2 does not, and neither passes in mode 1.
    source.subtype = 0;
    // This cell is "BF L1": BF clears the legend, and L1 cannot restore it while the subgroup
    // flags differ.
    model::AttrTakeOverMask(AttrTakeOverTarget::ScatterSimple, source, target, 2, mask, nullptr);
    EXPECT_EQ(mask.legendGroup.Test(lg::SHOWLEGEND), 0);
    source.subtype = 1;
    // Here the cell is "BF L2", and the legend comes back in mode 2 despite the differing flags.
    model::AttrTakeOverMask(AttrTakeOverTarget::ScatterOverlay, source, target, 2, mask, nullptr);
    EXPECT_EQ(mask.legendGroup.Test(lg::SHOWLEGEND), 1);
    model::AttrTakeOverMask(AttrTakeOverTarget::ScatterOverlay, source, target, 1, mask, nullptr);
    EXPECT_EQ(mask.legendGroup.Test(lg::SHOWLEGEND), 0);
    EXPECT_EQ(mask.scatterGroup.Test(sc::SHOWSUBPOP), 0);
    EXPECT_EQ(mask.scatterGroup.Test(sc::SHOWPOINTNAMES), 0);
    EXPECT_EQ(mask.histGroup.Test(hi::SHOWNORMALCURVE), 0);
}

TEST_F(TakeOverFixture, TheModeDecidesWhichTextLinesPass) {
    source.family = 4;
    std::strcpy(source.titleLines[0], "New title");
    std::strcpy(source.titleLines[1], "New second line");
    std::strcpy(source.footnoteLines[0], "New footnote");
    struct Case {
        int16_t mode;
        const char* title1;
        const char* title2;
        const char* footnote1;
    };
    // Mode 0 keeps the target's lines, mode 1 fills those that are empty in the target, and mode 2
    // replaces them. The first title line already holds "Old title", so it changes in mode 2
    // alone.
    const Case cases[] = {
        {0, "Old title", "", ""},
        {1, "Old title", "New second line", "New footnote"},
        {2, "New title", "New second line", "New footnote"},
    };
    for (const Case& c : cases) {
        // A new target for each mode, because the merge writes into it and a line filled in one
        // round would no longer be empty in the next.
        AttrSet fresh;
        fresh.mask.Copy(attr_test::EveryBitMask());
        std::strcpy(fresh.titleLines[0], "Old title");
        ASSERT_EQ(model::AttrTakeOver(AttrTakeOverTarget::Category, source, fresh, c.mode), 1);
        EXPECT_STREQ(fresh.titleLines[0], c.title1) << c.mode;
        EXPECT_STREQ(fresh.titleLines[1], c.title2) << c.mode;
        EXPECT_STREQ(fresh.footnoteLines[0], c.footnote1) << c.mode;
    }
    // AttrTakeOverMode turns its argument into one of the modes above, and the numbers cross over:
    // 1 becomes 2, while 7, which is neither 0 nor 1, becomes 1.
    EXPECT_EQ(model::AttrTakeOverMode(0), 0);
    EXPECT_EQ(model::AttrTakeOverMode(1), 2);
    EXPECT_EQ(model::AttrTakeOverMode(7), 1);
}

TEST_F(TakeOverFixture, PieAndCategoryShareTheLabelStyle) {
    source.family = 3;
    source.pieStyles[0].color = 9;
    source.mask.xAxisGroup.SetAll(0);  // a pie has no X axis of its own
    target.family = 0;
    ASSERT_EQ(model::AttrCategoryConvert(AttrCategoryClass::Pie, AttrCategoryClass::Category,
                                         source, target), 1);
    // With the source's X axis bits clear, the ordinary merge of the axis could not bring the 9
    // over. It comes from pieStyles[0] through the bridge between slice labels and category
    // labels.
    EXPECT_EQ(target.axes[0].labelStyle.color, 9);

    // A category chart's label style goes to the slice labels; not without both bits.
    AttrSet pie;
    pie.family = 3;
    pie.mask.Copy(attr_test::EveryBitMask());
    AttrSet chart;
    chart.axes[0].labelStyle.color = 4;
    chart.mask.Copy(attr_test::EveryBitMask());
    chart.mask.pieGroup.SetAll(0);  // nor a category chart pie styles
    // Without LABELATTR the bridge has nothing to carry, and pieStyles[0] keeps its initial -1.
    // Setting the bit again lets the 4 through.
    chart.mask.xAxisGroup.Set(ax::LABELATTR, 0);
    model::AttrTakeOver(AttrTakeOverTarget::Pie, chart, pie, 2);
    EXPECT_EQ(pie.pieStyles[0].color, -1);
    chart.mask.xAxisGroup.Set(ax::LABELATTR, 1);
    model::AttrTakeOver(AttrTakeOverTarget::Pie, chart, pie, 2);
    EXPECT_EQ(pie.pieStyles[0].color, 4);
}

TEST(AttrTextLineRule, ModesClearMarkEmptyOrSetAll) {
    AttrSet target;
    // The two filled lines belong to bits 1 and 3. Mode 1 sets the bits of empty lines and clears
    // the others, which leaves 0, 2 and 4, so text already in the target is not overwritten.
    std::strcpy(target.titleLines[1], "kept");
    std::strcpy(target.footnoteLines[0], "kept");
    util::BitSet group(model::kAttrTextLineBits, 1);
    model::AttrMaskTextLineRule(target, group, 1);
    EXPECT_EQ(Bits(group), Only({0, 2, 4}));
    model::AttrMaskTextLineRule(target, group, 0);
    EXPECT_TRUE(Bits(group).empty());
    model::AttrMaskTextLineRule(target, group, 2);
    EXPECT_EQ(Bits(group), AllBits(5));
    // The group is already full from mode 2, so this shows that mode 3 does not clear it.
    model::AttrMaskTextLineRule(target, group, 3);
    EXPECT_EQ(Bits(group), AllBits(5));
}

// --- The fixed patterns ------------------------------------------------------------------

struct PatternGroups {
    // Filled by position in Read and in each expected pattern, so the order here is binding. The
    // scatter and boxplot groups are left out because ExpectPattern wants them clear whatever the
    // pattern.
    std::vector<int> frame, legend, hist, xAxis, xText, yAxis, yText, zAxis, zText, bar, pie,
        origin, textLine;
};

PatternGroups Read(const AttrMask& m) {
    return {Bits(m.frameGroup), Bits(m.legendGroup),    Bits(m.histGroup),   Bits(m.xAxisGroup),
            Bits(m.xAxisTextGroup), Bits(m.yAxisGroup), Bits(m.yAxisTextGroup), Bits(m.zAxisGroup),
            Bits(m.zAxisTextGroup), Bits(m.barGroup),   Bits(m.pieGroup),    Bits(m.originLineGroup),
            Bits(m.textLineGroup)};
}

// The default mask starts with full frame, legend, X axis and Y axis groups, so a pattern that
// failed to narrow one of them would be caught. Groups that start clear show in turn which bits
// the pattern sets.
void ExpectPattern(void (*pattern)(AttrMask&), const PatternGroups& e) {
    AttrMask mask = AttrMask::Default();
    pattern(mask);
    const PatternGroups got = Read(mask);
    EXPECT_EQ(got.frame, e.frame);
    EXPECT_EQ(got.legend, e.legend);
    EXPECT_EQ(got.hist, e.hist);
    EXPECT_EQ(got.xAxis, e.xAxis);
    EXPECT_EQ(got.xText, e.xText);
    EXPECT_EQ(got.yAxis, e.yAxis);
    EXPECT_EQ(got.yText, e.yText);
    EXPECT_EQ(got.zAxis, e.zAxis);
    EXPECT_EQ(got.zText, e.zText);
    EXPECT_EQ(got.bar, e.bar);
    EXPECT_EQ(got.pie, e.pie);
    EXPECT_EQ(got.origin, e.origin);
    EXPECT_EQ(got.textLine, e.textLine);
    EXPECT_TRUE(Bits(mask.scatterGroup).empty());
    EXPECT_TRUE(Bits(mask.boxplotGroup).empty());
}

const std::vector<int> kNone;

TEST(AttrConvPreset, TheSixPatterns) {
    const std::vector<int> frame = AllBits(7), axis = AllBits(20), lines = AllBits(5);
    {
        SCOPED_TRACE("1, paired lines");
        // Plain numbers in these lists are bit positions, used next to the named ones. LOGLINEAR
        // passes for the Y axis texts but not for the X axis texts.
        ExpectPattern(&model::AttrConvPreset1,
                      {frame, AllBut(5, {lg::LEGENDITEM}), kNone, axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, 11}), axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, tx::LOGLINEAR}), kNone, kNone,
                       kNone, Only({6}), kNone, lines});
    }
    {
        SCOPED_TRACE("2, category chart");
        // Compared with pattern 1, the legend loses SHOWLEGEND and the Y axis its title contents,
        // while histogram and bar bits are added.
        ExpectPattern(&model::AttrConvPreset2,
                      {frame, AllBut(5, {lg::SHOWLEGEND, lg::LEGENDITEM}),
                       Only({hi::BARLABELATTR, hi::FRAMEATTR, 7}), axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, 11}), axis,
                       Only({tx::LABELORIENT, tx::LOGLINEAR}), kNone, kNone,
                       Only({ba::BAREFFECT, ba::BARDEPTH, ba::DROPSHADOWATTR, ba::BREAKATMISSING}),
                       Only({6}), kNone, lines});
    }
    {
        SCOPED_TRACE("3, I-beam charts");
        // Axis texts as in pattern 1, legend as in pattern 2, and of the bar bits just
        // BREAKATMISSING.
        ExpectPattern(&model::AttrConvPreset3,
                      {frame, AllBut(5, {lg::SHOWLEGEND, lg::LEGENDITEM}), kNone, axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, 11}), axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, tx::LOGLINEAR}), kNone, kNone,
                       Only({ba::BREAKATMISSING}), Only({6}), kNone, lines});
    }
    {
        SCOPED_TRACE("4, pie");
        // The axis groups are clear except for LABELATTR on X: the category label style can be
        // shared with the slice labels, so that bit has to stay set.
        ExpectPattern(&model::AttrConvPreset4,
                      {AllBut(7, {fr::ANNOT, fr::VERTICALCHART, fr::CATANNOT}), AllBits(5), kNone,
                       Only({ax::LABELATTR}), kNone, kNone, kNone, kNone, kNone, kNone,
                       AllBits(15), kNone, lines});
    }
    {
        SCOPED_TRACE("5, 3-D bars");
        // The Y list below is this one with the four minor tick and minor grid bits added.
        const std::vector<int> x = Only({ax::SHOWLABELS, ax::SHOWTITLE, ax::SHOWMAJORTICK,
                                         ax::SHOWMAJORGRID, ax::LABELATTR, ax::TITLEATTR,
                                         ax::MAJORTICKATTR, ax::MAJORGRIDATTR});
        const std::vector<int> y = Only({ax::SHOWLABELS, ax::SHOWTITLE, ax::SHOWMAJORTICK,
                                         ax::SHOWMAJORGRID, ax::LABELATTR, ax::TITLEATTR,
                                         ax::MAJORTICKATTR, ax::MAJORGRIDATTR, ax::SHOWMINORTICK,
                                         ax::SHOWMINORGRID, ax::MINORTICKATTR, ax::MINORGRIDATTR});
        // The one pattern of the six with origin-line bits, and the one with a clear legend group.
        ExpectPattern(&model::AttrConvPresetBase,
                      {AllBut(7, {fr::ANNOT, fr::CATANNOT}), kNone, kNone, x,
                       Only({tx::TITLECONTENTS, tx::LABELCONTENTS, 11}), y, Only({tx::LOGLINEAR}),
                       kNone, kNone, kNone, kNone, Only({0, 1}), lines});
    }
    {
        SCOPED_TRACE("6, range bars");
        // Pattern 2 with SHOWLEGEND and the Y title contents let through and BREAKATMISSING taken
        // out.
        ExpectPattern(&model::AttrConvPreset6,
                      {frame, AllBut(5, {lg::LEGENDITEM}),
                       Only({hi::BARLABELATTR, hi::FRAMEATTR, 7}), axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, 11}), axis,
                       Only({tx::TITLECONTENTS, tx::LABELORIENT, tx::LOGLINEAR}), kNone, kNone,
                       Only({ba::BAREFFECT, ba::BARDEPTH, ba::DROPSHADOWATTR}), Only({6}), kNone,
                       lines});
    }
}

// Applies two patterns to separate default masks and keeps the bits common to both, which is the
// mask that a conversion using these two patterns should give. Swapping a and b gives the same
// result.
AttrMask Pair(void (*a)(AttrMask&), void (*b)(AttrMask&)) {
    AttrMask first = AttrMask::Default();
    AttrMask second = AttrMask::Default();
    a(first);
    b(second);
    first.Intersect(second);
    return first;
}

TEST(AttrConvPreset, PairedLinesAndCategoryIntersected) {
    const AttrMask m = Pair(&model::AttrConvPreset1, &model::AttrConvPreset2);
    EXPECT_TRUE(Bits(m.barGroup).empty());  // no "BAREFFECT" anywhere
    EXPECT_EQ(m.xAxisTextGroup.Test(tx::TITLECONTENTS), 1);
    // Pattern 1 lets the Y title contents through and pattern 2 does not; one refusal is enough.
    EXPECT_EQ(m.yAxisTextGroup.Test(tx::TITLECONTENTS), 0);
    EXPECT_EQ(Bits(m.legendGroup), AllBut(5, {lg::SHOWLEGEND, lg::LEGENDITEM}));
    EXPECT_TRUE(Bits(m.histGroup).empty());
    EXPECT_EQ(Bits(m.pieGroup), Only({6}));
}

TEST(AttrConvPreset, CategoryFamilyConversionTable) {
    using C = AttrCategoryClass;
    using P = void (*)(AttrMask&);
    const P p1 = &model::AttrConvPreset1, p2 = &model::AttrConvPreset2,
            p3 = &model::AttrConvPreset3, p4 = &model::AttrConvPreset4,
            p5 = &model::AttrConvPreset5, p6 = &model::AttrConvPreset6;
    struct Cell {
        C from, to;
        P a, b;
    };
    // The pairs are not the same in both directions: Type3 to Type9 uses patterns 3 and 6, but the
    // way back uses 1 and 6; Type3 to Bar3d takes 1 and 5, and back 1 and 2. Type9 and Type2425
    // can also be converted within their own class, with one pattern paired with itself.
    const Cell pairs[] = {
        {C::Category, C::Type3, p1, p2},    {C::Category, C::Type9, p2, p6},
        {C::Category, C::Type2425, p2, p3}, {C::Category, C::Bar3d, p2, p5},
        {C::Type3, C::Category, p1, p2},    {C::Type3, C::Type9, p3, p6},
        {C::Type3, C::Type2425, p1, p3},    {C::Type3, C::Pie, p1, p4},
        {C::Type3, C::Bar3d, p1, p5},       {C::Type9, C::Category, p2, p6},
        {C::Type9, C::Type3, p1, p6},       {C::Type9, C::Type9, p6, p6},
        {C::Type9, C::Type2425, p3, p6},    {C::Type9, C::Pie, p4, p6},
        {C::Type2425, C::Category, p2, p3}, {C::Type2425, C::Type3, p1, p3},
        {C::Type2425, C::Type9, p3, p6},    {C::Type2425, C::Type2425, p3, p3},
        {C::Type2425, C::Pie, p3, p4},      {C::Pie, C::Type3, p1, p4},
        {C::Pie, C::Type9, p4, p6},         {C::Pie, C::Type2425, p1, p3},
        {C::Bar3d, C::Category, p2, p5},    {C::Bar3d, C::Type3, p1, p2},
    };
    AttrSet source;
    AttrSet target;
    for (const Cell& c : pairs) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.from)) + " to " +
                     std::to_string(static_cast<int>(c.to)));
        // Begins clear while Pair begins from the default mask, so agreement shows that the
        // function does not lean on what the mask held before.
        AttrMask mask = AttrMask::Clear();
        int16_t bridge = -1;
        ASSERT_EQ(model::AttrCategoryConversionMask(c.from, c.to, source, target, mask, &bridge), 1);
        EXPECT_EQ(bridge, 0);
        const AttrMask expected = Pair(c.a, c.b);
        EXPECT_EQ(mask.Equals(expected), 1);
        // Equals leaves out the text lines, so they are compared separately.
        EXPECT_EQ(Bits(mask.textLineGroup), Bits(expected.textLineGroup));
    }
    // Pairs without a preset: both functions answer 0. Staying within the class has no preset for
    // Category, Type3, Pie and Bar3d, unlike Type9 and Type2425 above.
    const std::pair<C, C> none[] = {{C::Category, C::Category}, {C::Type3, C::Type3},
                                    {C::Type9, C::Bar3d},       {C::Type2425, C::Bar3d},
                                    {C::Pie, C::Pie},           {C::Pie, C::Bar3d},
                                    {C::Bar3d, C::Type9},       {C::Bar3d, C::Bar3d}};
    for (auto [from, to] : none) {
        AttrMask mask = AttrMask::Default();
        EXPECT_EQ(model::AttrCategoryConversionMask(from, to, source, target, mask, nullptr), 0);
        EXPECT_EQ(model::AttrCategoryConvert(from, to, source, target), 0);
    }
}

TEST(AttrConvPreset, PieConversionsUseTheOwnMasks) {
    AttrSet source;
    AttrSet target;
    source.mask.Copy(attr_test::EveryBitMask());
    // One bit is missing from each set, in different groups, so the result tells which of the two
    // masks was used.
    source.mask.pieGroup.Set(11, 0);
    target.mask.Copy(attr_test::EveryBitMask());
    target.mask.frameGroup.Set(fr::OUTER, 0);
    int16_t bridge = 0;
    AttrMask mask = AttrMask::Clear();
    model::AttrCategoryConversionMask(AttrCategoryClass::Category, AttrCategoryClass::Pie, source,
                                      target, mask, &bridge);
    EXPECT_EQ(bridge, 1);
    // From a category chart to a pie the source's mask is taken as it is; the OUTER bit missing
    // from the target has no effect on it.
    EXPECT_EQ(mask.Equals(source.mask), 1);

    // From the 3-D bar chart: pattern 4 on the target's mask, Base on the source's.
    model::AttrCategoryConversionMask(AttrCategoryClass::Bar3d, AttrCategoryClass::Pie, source,
                                      target, mask, &bridge);
    EXPECT_EQ(bridge, 1);
    // A group that a pattern names takes the pattern's bits; the own masks limit it at the merge.
    EXPECT_EQ(Bits(mask.frameGroup), AllBut(7, {fr::ANNOT, fr::VERTICALCHART, fr::CATANNOT}));
    // The gap at bit 11 comes from the source: Base leaves the pie group as it finds it and
    // pattern 4 fills its own, so the common bits are those of the source.
    EXPECT_EQ(Bits(mask.pieGroup), AllBut(15, {11}));
    EXPECT_EQ(Bits(mask.xAxisGroup), Only({ax::LABELATTR}));
    // Base clears the legend group, so nothing of pattern 4's full one is left after the
    // intersection.
    EXPECT_TRUE(Bits(mask.legendGroup).empty());
}

// --- The change presets ------------------------------------------------------------------

TEST(AttrChangePreset, RowsOfTheChangeTable) {
    struct Row {
        AttrChange change;
        std::vector<int> frame, legend, scatter, xAxis, yAxis, xText, yText;
    };
    const std::vector<int> axis = AllBits(20);
    // Used for X and Y alike when a scatterplot matrix becomes a scatterplot: styles, the axis
    // line switch and JUST pass, but not the switches for labels, title, ticks and grid.
    const std::vector<int> matrixParts = Only({ax::SHOWAXISLINE, ax::AXISLINEATTR, ax::LABELATTR,
                                               ax::TITLEATTR, ax::MAJORTICKATTR, ax::MAJORGRIDATTR,
                                               ax::JUST});
    // Of the legend bits just these two styles pass, while SHOWLEGEND and LEGENDTITLE stay with
    // the target. Eight of the eleven rows use this list.
    const std::vector<int> styles = Only({lg::LEGENDTITLEATTR, lg::LEGENDITEMATTR});
    // Withholds the minor ticks, the minor grid and the midpoint. It serves the X axis in both
    // directions between histogram and scatterplot, where the Y axis passes whole.
    const std::vector<int> histX = AllBut(20, {ax::SHOWMINORTICK, ax::SHOWMINORGRID,
                                               ax::LABELMIDPOINT, ax::MINORTICKATTR,
                                               ax::MINORGRIDATTR});
    // Used for X and Y on the way from a 3-D scatterplot to a simple one. On the way to a
    // histogram it serves Y alone, as X has a shorter list of its own.
    const std::vector<int> from3d = AllBut(20, {ax::SHOWAXISLINE, ax::SHOWTITLE, ax::LABELMIDPOINT,
                                                ax::AXISLINEATTR, ax::REFATTR, ax::JUST});
    const std::vector<int> points3d = Only({sc::POINTNAME, sc::AMARKER, sc::SHOWSUBPOP,
                                            sc::SHOWPOINTNAMES, sc::IsotropicPlot});
    // Shared by both switch rows and by ScatterRespecify1; ScatterRespecify0 withholds just the
    // two diagonal bits.
    const std::vector<int> switchScatter =
        AllBut(28, {sc::ALINE, sc::AMARKER, sc::AINTERP, sc::FITSUBPOP, sc::YMEANSUBPOP,
                    sc::SHOWSUBPOP, sc::AUTOBIN, sc::SUNFLOWERTYPE, sc::SUNFLOWERS, sc::PLACECENTER,
                    sc::POINTSPERPEDAL, sc::DIAGONALATTR, sc::SHOWDIAGONAL});
    // In the last four rows the ending 1 or 0 decides about the texts: ScatterSwitchFrom1 passes
    // the Y label orientation and ScatterSwitchFrom0 does not. ScatterRespecify1 passes the title
    // contents of both axes as well.
    const Row rows[] = {
        {AttrChange::HistToScatter, AllBits(7), styles, kNone, histX, axis, kNone, kNone},
        {AttrChange::ScatterToHist, AllBits(7), styles, kNone, histX, axis, kNone, kNone},
        {AttrChange::HistToScatter3d, AllBut(7, {fr::ANNOT}), styles, kNone,
         AllBut(20, {ax::SHOWAXISLINE, ax::SHOWMINORTICK, ax::SHOWMINORGRID, ax::LABELMIDPOINT,
                     ax::MINORTICKATTR, ax::MINORGRIDATTR, ax::REFATTR}),
         AllBut(20, {ax::SHOWAXISLINE, ax::REFATTR}), kNone, kNone},
        {AttrChange::ScatterMatrixToScatter1, AllBut(7, {fr::INNER, fr::ANNOT}), styles,
         AllBut(28, {sc::ALINE, sc::AMARKER, sc::AINTERP, sc::RSQUARE, sc::RSQUAREATTR,
                     sc::FITSUBPOP, sc::YMEANSUBPOP, sc::SHOWSUBPOP, sc::AUTOBIN,
                     sc::SUNFLOWERTYPE, sc::SUNFLOWERS, sc::POINTSPERPEDAL}),
         matrixParts, matrixParts, kNone, kNone},
        {AttrChange::Scatter3dToScatter0, AllBut(7, {fr::ANNOT}), AllBits(5), points3d, from3d,
         from3d, kNone, kNone},
        {AttrChange::Scatter3dToHist, AllBut(7, {fr::ANNOT}), styles, kNone,
         Only({ax::SHOWLABELS, ax::SHOWMAJORTICK, ax::SHOWMAJORGRID, ax::LABELATTR, ax::TITLEATTR,
               ax::MAJORTICKATTR, ax::MAJORGRIDATTR, ax::JUST3D}),
         from3d, kNone, kNone},
        {AttrChange::Scatter1ToScatterMatrix, AllBut(7, {fr::INNER, fr::ANNOT}), styles,
         Only({sc::POINTNAME, sc::FITTYPE, sc::FITPOP, sc::YMEANPOP, sc::SPIKE,
               sc::FITTHROUGHORIGIN, sc::PREDCI, sc::MEANCI, sc::CIPERCENT, sc::SMOOTHFIT,
               sc::LOWESS, sc::SHOWPOINTNAMES, sc::IsotropicPlot}),
         Only({ax::SHOWAXISLINE, ax::LABELMIDPOINT, ax::AXISLINEATTR, ax::LABELATTR, ax::TITLEATTR,
               ax::MAJORTICKATTR, ax::MAJORGRIDATTR, ax::JUST, ax::JUST3D}),
         Only({ax::SHOWAXISLINE, ax::LABELMIDPOINT, ax::AXISLINEATTR, ax::LABELATTR, ax::TITLEATTR,
               ax::MAJORTICKATTR, ax::MAJORGRIDATTR, ax::JUST, ax::JUST3D}),
         kNone, kNone},
        {AttrChange::ScatterSwitchFrom1, AllBits(7), styles, switchScatter, axis, axis,
         Only({tx::LABELORIENT}), Only({tx::LABELORIENT})},
        {AttrChange::ScatterSwitchFrom0, AllBits(7), styles, switchScatter, axis, axis,
         Only({tx::LABELORIENT}), kNone},
        {AttrChange::ScatterRespecify1, AllBits(7), AllBut(5, {lg::LEGENDITEM}), switchScatter,
         axis, axis, Only({tx::TITLECONTENTS, tx::LABELORIENT}),
         Only({tx::TITLECONTENTS, tx::LABELORIENT})},
        {AttrChange::ScatterRespecify0, AllBits(7), AllBits(5),
         AllBut(28, {sc::DIAGONALATTR, sc::SHOWDIAGONAL}), axis, axis, Only({tx::LABELORIENT}),
         kNone},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.change));
        // The default mask has full frame, legend, X axis and Y axis groups, so a row that expects
        // fewer bits there also proves that the preset clears.
        AttrMask mask = AttrMask::Default();
        model::AttrChangeMask(r.change, mask);
        EXPECT_EQ(Bits(mask.frameGroup), r.frame);
        EXPECT_EQ(Bits(mask.legendGroup), r.legend);
        EXPECT_EQ(Bits(mask.scatterGroup), r.scatter);
        EXPECT_EQ(Bits(mask.xAxisGroup), r.xAxis);
        EXPECT_EQ(Bits(mask.yAxisGroup), r.yAxis);
        EXPECT_EQ(Bits(mask.xAxisTextGroup), r.xText);
        EXPECT_EQ(Bits(mask.yAxisTextGroup), r.yText);
    }
}

TEST(AttrChangePreset, UnnamedGroupsAreClearAndTextLinesPass) {
    // Walks the enumeration by number from 0, so ScatterRespecify0 has to stay its last value for
    // a new change to be covered.
    for (int16_t c = 0; c <= static_cast<int16_t>(AttrChange::ScatterRespecify0); ++c) {
        const AttrChange change = static_cast<AttrChange>(c);
        SCOPED_TRACE(c);
        AttrMask mask = AttrMask::Default();
        model::AttrChangeMask(change, mask);
        EXPECT_EQ(Bits(mask.textLineGroup), AllBits(5));
        // These six groups stay clear whatever the change. The Z axis and histogram groups have
        // one exception each and are checked apart.
        for (const util::BitSet* g : {&mask.barGroup, &mask.pieGroup, &mask.originLineGroup,
                                      &mask.boxplotGroup, &mask.derivedScaleGroup,
                                      &mask.zAxisTextGroup})
            EXPECT_TRUE(Bits(*g).empty());
        const bool z = change == AttrChange::Scatter3dRespecify;
        EXPECT_EQ(Bits(mask.zAxisGroup), z ? AllBits(20) : kNone);
        // The one change that passes histogram bits, four of the group's eight.
        const bool hist = change == AttrChange::HistRespecify;
        EXPECT_EQ(Bits(mask.histGroup),
                  hist ? Only({hi::SHOWSTAT, hi::STATATTR, hi::NORMALCURVEATTR, hi::SHOWNORMALCURVE})
                       : kNone);
    }
    // The merge under a change preset.
    AttrSet source;
    AttrSet target;
    source.mask.Copy(attr_test::EveryBitMask());
    target.mask.Copy(attr_test::EveryBitMask());
    // Both own masks are full, so the preset alone decides between these two settings. The
    // isotropic setting passes from the 3-D scatterplot, while the fit type of 3 is held back and
    // the target keeps its 0.
    source.isotropic = 1;
    source.fitType = 3;
    model::AttrPresetChange(AttrChange::Scatter3dToScatter1, source, target);
    EXPECT_EQ(target.isotropic, 1);
    EXPECT_EQ(target.fitType, 0);
}

}  // namespace
