// The data pass over data sets loaded from host data files: titles, axis titles, reference lines,
// legend entries and switches, each group as a dump of the records it fills.
#include "render/data_pass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "context_fixture.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "platform/hostsvc/workdir.h"
#include "render/chart_type.h"
#include "render/ref_line_list.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"
#include "util/memory.h"

namespace render {
namespace {

namespace rec = support::rec;
using support::Record;

// A negative length is counted as 0 before the cast to size_t; otherwise the -7 that SetUp stores
// in untouched lines would turn into a huge bound. strnlen also stops at a NUL, so a length larger
// than the text does not read past its end. A null pointer prints as (null), which keeps it apart
// from a text that is present but has length 0.
std::string Text(const char* text, int32_t length) {
    if (!text) return "(null)";
    return std::string(text, strnlen(text, static_cast<size_t>(length < 0 ? 0 : length)));
}
// The quotes tell an empty string, printed as "", from a null pointer, printed as (null). The
// legend checks rely on that difference.
std::string Text(const char* text) { return text ? std::string("\"") + text + "\"" : "(null)"; }

// Walks the list until either the count or the chain of refnext runs out, so a count that is too
// high cannot follow a null link. With ids set it prints refid, otherwise the first six characters
// of the value: 12.5 becomes "12.500000" and then "12.500", while 7 becomes "7.0000". Each item
// brings its own leading space, so an empty list adds nothing to the dump.
std::string RefLines(const RefLineItemRec* head, int32_t count, bool ids) {
    std::string out;
    const RefLineItemRec* item = head;
    for (int32_t k = 0; k < count && item; ++k, item = item->refnext) {
        out += " " + (ids ? std::to_string(item->refid) : std::to_string(item->refvalue).substr(0, 6));
        // The expected strings hold no "(hidden)", so they also check that each listed line has
        // both refshown and refitemstate at 1.
        if (item->refshown != 1 || item->refitemstate != 1) out += "(hidden)";
    }
    return out;
}

// Works on the fields shared by the axis records, so one format serves the scale axis and the
// horizontal axis. In the pairs the number after the slash is the state kept beside the value;
// "1/0" for the labels means qlabels 1 with labstate 0. A changed value and a changed state
// therefore both show up in a comparison.
std::string AxisDump(const ScaleAxisFields& a) {
    return "title " + Text(a.ttltext, a.ttllen) + " len " + std::to_string(a.ttllen) + " state " +
           std::to_string(a.ttlstate) + "; labels " + std::to_string(a.qlabels) + "/" + std::to_string(a.labstate) +
           " ticks " + std::to_string(a.qticks) + "/" + std::to_string(a.tickstate) + "; type " +
           std::to_string(a.scaletype) + "/" + std::to_string(a.typestate) + "; refs" +
           RefLines(a.refhead, a.refcount, false) + "\n";
}

// Links a context to population, style and legend records owned by the fixture, so that the pass
// writes into arrays the tests can read directly. A test presets some fields, calls Load with the
// records of a data set, and compares a dump. The context is not reset between two Loads of one
// test: what the first pass wrote is the starting state of the second, and several tests depend on
// that.
class DataPass : public ::testing::Test {
protected:
    void SetUp() override {
        hostsvc::SetWorkDir(work.Path());
        model::HdfResetStatus();
        // The pass reaches the populations through this table, and their styles through the
        // pointers set in the loop below. Both must be in place before Load runs.
        f.typeBlock.category.popTable = pops;
        for (int i = 0; i < 3; ++i) {
            pops[i].lnatpt = &lineStyles[i];
            pops[i].lnmapt = &markerStyles[i];
            pops[i].bratpt = &barStyles[i];
            pops[i].lnsppt = &lineSpecs[i];
            entryPointers[i] = &entries[i];
        }
        // The loop above covers the three populations, while the legend table has six entries, so
        // the other three pointers are set here.
        entryPointers[3] = &entries[3];
        entryPointers[4] = &entries[4];
        entryPointers[5] = &entries[5];
        f.legend.entries = entryPointers;
        f.legend.entryCount = 6;
        f.legend.shown = 1;
        // -7 is a length no pass is expected to write. A line that still has it was never visited,
        // whereas a visited line without a text gets length 0.
        for (int k = 0; k < 5; ++k) f.textBlock.line[k].length = -7;  // untouched lines show it
    }
    // Releases the texts and lists that the pass, or a test itself, hung on the records. The
    // records are members of the fixture and are not freed. A test that frees one of these
    // pointers early must set it to null, or it would be freed twice here.
    void TearDown() override {
        for (char* t : f.textBlock.text) util::MemFree(t);
        // The casts give the elements of the braced list a single type, which the range-for needs
        // to deduce it. Of the axes3d records only element 1 is listed, the one the derived-axis
        // test reads its title from.
        for (ScaleAxisFields* a : {static_cast<ScaleAxisFields*>(&f.scaleAxis), static_cast<ScaleAxisFields*>(&f.horizAxis),
                                   static_cast<ScaleAxisFields*>(&f.axes3d[1])}) {
            util::MemFree(a->ttltext);
            RefLineItemList::Free(&a->refhead, &a->refcount);
        }
        // Only the reference list of the category axis is released; the tests read no title from
        // this axis.
        RefLineItemList::Free(&f.categoryAxis.refhead, &f.categoryAxis.refcount);
        for (LegendEntryRec& e : entries) {
            util::MemFree(e.line1);
            util::MemFree(e.line2);
        }
        util::MemFree(f.legend.titleText);
        model::DmReleaseCurrent();
        model::HdfCleanUp();
        hostsvc::SetWorkDir("");
    }

    // Loads a table data set of three series over two rows with the given records, then runs the
    // data pass for the chart type.
    void Load(std::vector<Record> records, render::ChartType chartType, bool table = true) {
        // The default table header comes first and the test's own records follow, so a test can
        // give a second record for something the header already describes, as the line chart test
        // does with the descriptor of series 2. With table set to false the test must supply the
        // chart kind and the counts itself.
        std::vector<Record> all;
        if (table) {
            all = {rec::ChartKind(2), rec::SeriesCount(3), rec::RowCount(2)};
            for (int32_t s = 1; s <= 3; ++s) all.push_back(rec::SeriesDescriptor(s, 1));
        }
        all.insert(all.end(), records.begin(), records.end());
        all.push_back(rec::EndOfDataSet());
        // Each Load writes the same file name again, so the file holds just the data set of the
        // latest call.
        const std::string path = files.File("set.hdf");
        // A failing ASSERT leaves Load only, not the test that called it. The checks after the
        // call still run, on records the pass has not filled, so the first failure reported is the
        // one to look at.
        ASSERT_TRUE(support::HostDataFile().AddDataSet({1, all}).Write(path));
        // A test may call Load several times; the matrix of the previous data set is released
        // before the next one is loaded.
        model::DmReleaseCurrent();
        ASSERT_EQ(model::HdfLoadDataSet(path.c_str()), 6);
        ASSERT_NE(model::DtGetTemplate(), nullptr);
        // The chart type must be set before the pass runs, because it decides which records are
        // used and which axis they land on.
        f.header.chartType = chartType;
        ChartDataPass(f.context);
        // The template serves a single pass. Running the pass again needs a new Load, or it finds
        // no template and does nothing.
        EXPECT_EQ(model::DtGetTemplate(), nullptr);  // freed by the pass
    }

    // Prints each text cut to its stored length, followed by that length. A text that is still
    // allocated but has length 0 shows as empty rather than as (null).
    std::string Titles() const {
        std::string out;
        for (int k = 0; k < 5; ++k) {
            out += "line " + std::to_string(k + 1) + ": " + Text(f.textBlock.text[k], f.textBlock.line[k].length) +
                   " (" + std::to_string(f.textBlock.line[k].length) + ")\n";
        }
        return out;
    }
    std::string Legend() const {
        std::string out = "shown " + std::to_string(f.legend.shown) + " title " +
                          Text(f.legend.titleText, f.legend.titleLength) + "\n";
        // Lists all six entries and not just entryCount of them, so that a write beyond a
        // shortened table would be visible.
        for (int i = 0; i < 6; ++i) out += std::to_string(i) + ": " + Text(entries[i].line1) + " " + Text(entries[i].line2) + "\n";
        return out;
    }
    // Combines the fields of the population with those of the style records it points to, so one
    // line shows where every attribute of a series ended up.
    std::string Populations() const {
        std::string out;
        for (int i = 0; i < 3; ++i) {
            const PopulationRec& p = pops[i];
            out += std::to_string(i) + ": colour " + std::to_string(lineStyles[i].color) + " pattern " +
                   std::to_string(lineStyles[i].linePattern) + " weight " + std::to_string(lineStyles[i].weight) +
                   " marker " + std::to_string(p.mrktyp) + "/" + std::to_string(p.mrksize) + " on " +
                   std::to_string(p.qlnmrkon) + " interp " + std::to_string(lineSpecs[i].interpolation) + " fill " +
                   std::to_string(barStyles[i].fillPattern) + "/" + std::to_string(barStyles[i].fillColor) +
                   " markcolour " + std::to_string(markerStyles[i].color) + "\n";
        }
        return out;
    }

    // The work folder is handed to the host services in SetUp; the data set files are written to
    // the other one.
    support::ScratchFolder work, files;
    testing::ContextFixture f;
    // These arrays are members because f keeps pointers into them from SetUp until TearDown;
    // locals of SetUp would be gone by the time the pass ran.
    PopulationRec pops[3]{};
    StyleItemRec lineStyles[3]{}, markerStyles[3]{}, barStyles[3]{};
    LineSpecRec lineSpecs[3]{};
    LegendEntryRec entries[6]{};
    LegendEntryRec* entryPointers[6]{};
};

TEST_F(DataPass, TitleAndFootnoteLines) {
    Load({rec::Title1("Quarterly sales"), rec::Title2("by region"), rec::Text(40, "a subtitle"),
          rec::SplitFileHeader("split: region = north"), rec::Foot1("Source: sample"), rec::Foot2("2024")}, render::ChartType::Bars);
    EXPECT_EQ(Titles(),
              "line 1: Quarterly sales (15)\n"
              "line 2: by region (9)\n"
              "line 3: split: region = north (21)\n"
              "line 4: Source: sample (14)\n"
              "line 5: 2024 (4)\n");
    Load({rec::Title1("Only"), rec::Text(40, "a subtitle")}, render::ChartType::Bars);
    EXPECT_EQ(Titles(),
              "line 1: Only (4)\n"
              "line 2: (null) (0)\n"
              "line 3: a subtitle (10)\n"
              "line 4: (null) (0)\n"
              "line 5: (null) (0)\n");
    Load({}, render::ChartType::Pie);  // line 3 keeps its text but has no length
    EXPECT_EQ(Titles().substr(0, 40), "line 1: (null) (0)\nline 2: (null) (0)\nli");
    EXPECT_NE(f.textBlock.text[2], nullptr);
    EXPECT_EQ(f.textBlock.line[2].length, 0);
}

TEST_F(DataPass, AxisTitlesByChartType) {
    Load({rec::YAxisTitle("Sales"), rec::DerivedTitle(1, "Dollars"), rec::DerivedUnits(1, 1, 1.1),
          rec::DerivedPoints(1, 0, 5), rec::Increments(1, 10, 2), rec::ItemType(21)},
         render::ChartType::Bars);
    // The derived title does not replace the ordinary one: "Sales" stays on the scale axis, and
    // "Dollars" goes to axes3d[1].
    EXPECT_EQ(AxisDump(f.scaleAxis), "title Sales len 5 state 0; labels 0/0 ticks 0/0; type 0/0; refs\n");
    const ScaleAxisRec& d = f.axes3d[1];
    EXPECT_EQ(Text(d.ttltext, d.ttllen), "Dollars");
    EXPECT_EQ(d.ttllen, 7);
    EXPECT_EQ(d.derived[1], 1.1);
    EXPECT_EQ(d.derived[3], 5);
    EXPECT_EQ(d.derivstate, 3);
    EXPECT_FLOAT_EQ(d.sinc, 10);
    EXPECT_FLOAT_EQ(d.sminor, 2);
    EXPECT_EQ(d.rangestate, 3);
    EXPECT_EQ(f.typeBlock.category.valuesInBars1, 1);
    EXPECT_EQ(f.typeBlock.category.valuesInBars2, 1);
    EXPECT_EQ(f.typeBlock.category.derivedAxisFlag, 1);

    // The line chart with a projection (5) takes no item 100; the scatterplot its x title (101)
    // and its legend title (510).
    util::MemFree(f.scaleAxis.ttltext);
    // After the free the pointer must be null, both for TearDown and for the check below: a title
    // that is still null after the projected line chart proves that the pass wrote none.
    f.scaleAxis.ttltext = nullptr;
    f.scaleAxis.ttllen = 0;
    Load({rec::YAxisTitle("Sales")}, render::ChartType::ProjectedLine);
    EXPECT_EQ(f.scaleAxis.ttltext, nullptr);
    Load({rec::ChartKind(4), rec::XScaleSetting(1), rec::SeriesCount(2), rec::ItemType(1), rec::RowTitle("Height"),
          rec::YAxisTitle("Weight"), rec::ColumnTitle("Group"), rec::Point(1, 160, 55), rec::Point(2, 180, 80)},
         render::ChartType::Scatterplot, false);
    // The x scale setting of a point data set is the scatterplot's scale type.
    EXPECT_EQ(AxisDump(f.scaleAxis), "title Height len 6 state 0; labels 0/0 ticks 0/0; type 1/3; refs\n");
    // The y title "Weight" was in the data set, yet the horizontal axis gets no title from it.
    EXPECT_EQ(f.horizAxis.ttltext, nullptr);
}

TEST_F(DataPass, AxesSwitchedOffByTheirCodes) {
    // Labels and ticks start at 1, so that switching them off is a visible change. A record left
    // at 0 would pass without the pass doing anything.
    f.scaleAxis.qlabels = f.scaleAxis.qticks = 1;
    f.horizAxis.qlabels = f.horizAxis.qticks = 1;
    Load({rec::YAxisTitle("Kept"), rec::ItemType(19)}, render::ChartType::Line);  // the x axis off: not the category chart's scale axis
    EXPECT_EQ(AxisDump(f.scaleAxis), "title Kept len 4 state 0; labels 1/0 ticks 1/0; type 0/0; refs\n");
    Load({rec::ItemType(20)}, render::ChartType::Line);
    // Item 20 does more than turn labels and ticks from 1 to 0: the title "Kept" of the previous
    // load is gone too, and all three states become 1.
    EXPECT_EQ(AxisDump(f.scaleAxis), "title (null) len 0 state 1; labels 0/1 ticks 0/1; type 0/0; refs\n");
    EXPECT_EQ(AxisDump(f.horizAxis), "title (null) len 0 state 0; labels 1/0 ticks 1/0; type 0/0; refs\n");
    // The previous load switched the scale axis off, so it is turned on again. The horizontal axis
    // was not touched and still has its ones.
    f.scaleAxis.qlabels = f.scaleAxis.qticks = 1;
    Load({rec::ChartKind(4), rec::XScaleSetting(1), rec::SeriesCount(1), rec::ItemType(19), rec::ItemType(20),
          rec::Point(1, 1, 2)},
         render::ChartType::Scatterplot, false);
    // For the scatterplot items 19 and 20 together switch off both axes. The scale type 1/3 comes
    // from the x scale setting and is independent of the switches.
    EXPECT_EQ(AxisDump(f.scaleAxis), "title (null) len 0 state 1; labels 0/1 ticks 0/1; type 1/3; refs\n");
    EXPECT_EQ(AxisDump(f.horizAxis), "title (null) len 0 state 1; labels 0/1 ticks 0/1; type 0/0; refs\n");
}

TEST_F(DataPass, ReferenceLinesAndScaleTypes) {
    // Preset to a type other than the 2 in the data set, so the 2/3 in the dump shows that the
    // setting replaced it and marked the state.
    f.scaleAxis.scaletype = 1;
    Load({rec::AxisItem(240, 3, 12.5), rec::AxisItem(240, 3, 40), rec::AxisItem(230, 3, 7), rec::RefPoint(3, 2),
          rec::RefPoint(3, 1), rec::YScaleSetting(2)},
         render::ChartType::Bars);
    EXPECT_EQ(AxisDump(f.scaleAxis), "title (null) len 0 state 0; labels 0/0 ticks 0/0; type 2/3; refs 12.500 40.000\n");
    // Reference points are stored as ids one below the number in the record and keep the order of
    // the records: 2 and 1 become 1 and 0.
    EXPECT_EQ(RefLines(f.categoryAxis.refhead, f.categoryAxis.refcount, true), " 1 0");
    EXPECT_EQ(f.horizAxis.refcount, 0);  // the x lines are for the scatterplot only

    // Both lists are emptied so that the dumps below can only show lines added by the second load.
    RefLineItemList::Free(&f.scaleAxis.refhead, &f.scaleAxis.refcount);
    RefLineItemList::Free(&f.categoryAxis.refhead, &f.categoryAxis.refcount);
    // The axis already has the type that the y scale setting asks for. The dump expects 2/0, so
    // the state is not marked here, unlike the change from 1 to 2 above, which gave state 3.
    f.horizAxis.scaletype = 2;
    Load({rec::ChartKind(4), rec::XScaleSetting(1), rec::SeriesCount(1), rec::AxisItem(230, 3, 7), rec::AxisItem(240, 3, 9),
          rec::YScaleSetting(2), rec::RefPoint(3, 4), rec::Point(1, 1, 2)},
         render::ChartType::Scatterplot, false);
    // For the scatterplot the lines change places compared with the bars: item 230 goes to the
    // scale axis and item 240 to the horizontal axis.
    EXPECT_EQ(RefLines(f.scaleAxis.refhead, f.scaleAxis.refcount, false), " 7.0000");
    EXPECT_EQ(AxisDump(f.horizAxis), "title (null) len 0 state 0; labels 0/0 ticks 0/0; type 2/0; refs 9.0000\n");
    EXPECT_EQ(f.categoryAxis.refcount, 0);  // reference points are for the category family
}

TEST_F(DataPass, LegendEntriesFromTheTemplate) {
    // A label for column n belongs to entry n - 1. Column 2 has none, so entry 1 stays null and
    // the third label does not move up. The long label is cut after exactly 20 characters, which
    // leaves the space at the start of the second line.
    Load({rec::GroupedLayout(1), rec::ValuesPerSeries(1), rec::ColumnLabel(1, "North"),
          rec::ColumnLabel(3, "A region with a long name")},
         render::ChartType::Line);
    EXPECT_EQ(Legend(),
              "shown 1 title (null)\n"
              "0: \"North\" (null)\n"
              "1: (null) (null)\n"
              "2: \"A region with a long\" \" name\"\n"
              "3: (null) (null)\n"
              "4: (null) (null)\n"
              "5: (null) (null)\n");
}

TEST_F(DataPass, LegendEntriesFromTheGroupLabels) {
    // Range I-beams (24): every group fills the second entry of its pair; the first is emptied.
    entries[0].line1 = static_cast<char*>(util::MemAlloc(4));
    // Four bytes hold "old" and its NUL. The text comes from util::MemAlloc because the legend
    // texts are released with util::MemFree.
    std::strcpy(entries[0].line1, "old");
    // Counting groups from 0, group g lands in entry 2g + 1, so g1, g2 and g3 fill entries 1, 3
    // and 5.
    Load({rec::ChartKind(6), rec::SeriesCount(3), rec::GroupedLayout(1), rec::ValuesPerSeries(5), rec::RowCount(1),
          rec::ColumnLabel(1, "g1"), rec::ColumnLabel(2, "g2"), rec::ColumnLabel(3, "g3")},
         render::ChartType::Type24, false);
    EXPECT_EQ(Legend(),
              "shown 1 title (null)\n"
              "0: (null) (null)\n"
              "1: \"g1\" (null)\n"
              "2: (null) (null)\n"
              "3: \"g2\" (null)\n"
              "4: (null) (null)\n"
              "5: \"g3\" (null)\n");
    // Range bars (9): one entry per group; groups past the entry table are dropped.
    f.legend.entryCount = 2;
    Load({rec::ChartKind(6), rec::SeriesCount(3), rec::GroupedLayout(1), rec::ValuesPerSeries(5), rec::RowCount(1),
          rec::ColumnLabel(1, "g1"), rec::ColumnLabel(2, "g2"), rec::ColumnLabel(3, "g3")},
         render::ChartType::RangeBars, false);
    // The 44 characters end after the first line of entry 1. Entry 1 held "g1" from the I-beam
    // load and must now read "g2", as range bars use one entry per group.
    EXPECT_EQ(Legend().substr(0, 44), "shown 1 title (null)\n0: \"g1\" (null)\n1: \"g2\" ");
    // "g3" is what the first load left in entry 5. The shortened table ends after entry 1, so the
    // second load must not touch it.
    EXPECT_EQ(Text(entries[5].line1), "\"g3\"");  // beyond the table: left as it was
}

TEST_F(DataPass, GroupsWithoutALabelLeaveTheirEntryAlone) {
    // Groups of five layers over six columns: the second group starts at column 5, which no
    // group label names.
    entries[1].line1 = static_cast<char*>(util::MemAlloc(4));
    // Here the old text has to survive, in contrast to the I-beam test, where the same preset is
    // emptied.
    std::strcpy(entries[1].line1, "old");
    Load({rec::ChartKind(6), rec::SeriesCount(3), rec::GroupedLayout(1), rec::ValuesPerSeries(2), rec::RowCount(1),
          rec::ColumnLabel(1, "g1"), rec::ColumnLabel(2, "g2"), rec::ColumnLabel(3, "g3")},
         render::ChartType::RangeBars, false);
    const std::string legend = Legend();
    // Compares only the part before entry 2, that is, the title line and the entries of the two
    // groups.
    EXPECT_EQ(legend.substr(0, legend.find("2: ")), "shown 1 title (null)\n0: \"g1\" (null)\n1: \"old\" (null)\n");
}

TEST_F(DataPass, ScatterLegendFromTheOverlayRecords) {
    entries[0].line1 = static_cast<char*>(util::MemAlloc(4));
    std::strcpy(entries[0].line1, "old");
    // These records are locals of the test while f.typeBlock points to them, so TearDown must not
    // follow that pointer.
    ScatterSubgroupRec groups[2]{};
    StyleItemRec styles[2]{};
    groups[0].lineStyle = &styles[0];
    groups[1].lineStyle = &styles[1];
    f.typeBlock.scatter.recordCount = 2;
    f.typeBlock.scatter.groups = groups;
    // The overlay records are given in reverse order; their number, less one, picks the entry. The
    // attribute record for series 5 has no group, since recordCount is 2, and must be skipped
    // without a write beyond the array.
    Load({rec::ChartKind(4), rec::XScaleSetting(1), rec::SeriesCount(2), rec::ColumnTitle("Group"),
          rec::OverlayLegend(2, "A rather long overlay legend"), rec::OverlayLegend(1, "Fit"),
          rec::AttrRecord(2, 1, 9, 1, 1), rec::AttrRecord(2, 13, 0, 0, 1), rec::AttrRecord(1, 4, 2, 0, 1),
          rec::AttrRecord(5, 1, 3, 0, 1), rec::Point(1, 1, 2)},
         render::ChartType::Scatterplot, false);
    EXPECT_EQ(Legend(),
              "shown 1 title Group\n"
              "0: \"Fit\" (null)\n"
              "1: \"A rather long overla\" \"y legend\"\n"
              "2: (null) (null)\n"
              "3: (null) (null)\n"
              "4: (null) (null)\n"
              "5: (null) (null)\n");
    EXPECT_EQ(styles[1].color, 9);  // cycle 1 is not tested for the scatterplot
    // The value of attribute 13 works the other way round from the flag: 0 turns the markers on,
    // and in the population test below 1 turns them off.
    EXPECT_EQ(groups[1].markersShown, 1);
    EXPECT_EQ(styles[0].linePattern, 2);
}

TEST_F(DataPass, ScatterRegressionLineAndSunflowerMean) {
    // SetUp has already put the population table into the type block; clearing it gives the
    // scatter fields below a known starting point.
    f.typeBlock = ChartTypeBlockRec{};
    ScatterFitOptionsRec fit{};
    // The smoother, the degree, fitGroups and petalMode start at values that differ from the
    // expected ones, so the checks prove that the pass resets an earlier fit by smoother or by
    // group to one straight line through all points.
    fit.smoother = 5;
    fit.degree = 3;
    f.typeBlock.scatter.fitOptions = &fit;
    f.typeBlock.scatter.fitGroups = 1;
    f.typeBlock.scatter.petalMode = 10;
    Load({rec::ChartKind(4), rec::XScaleSetting(1), rec::SeriesCount(2), rec::ItemType(3), rec::ItemType(18),
          rec::Point(1, 1, 2)},
         render::ChartType::Scatterplot, false);
    const ScatterTypeBlockRec& s = f.typeBlock.scatter;
    EXPECT_EQ(s.fitsState, 1);
    EXPECT_EQ(s.fitLineOn, 1);
    EXPECT_EQ(s.optionsState, 1);
    EXPECT_EQ(s.fitWhole, 1);
    EXPECT_EQ(s.fitGroups, 0);
    EXPECT_EQ(fit.smoother, 0);
    EXPECT_EQ(fit.polyFit, 1);
    EXPECT_EQ(fit.degree, 1);
    EXPECT_EQ(s.pointsState, 1);
    EXPECT_EQ(s.sunflowerMode, 1);
    EXPECT_EQ(s.petalPlacement, 2);
    EXPECT_EQ(s.petalMode, 0);  // automatic petals
}

TEST_F(DataPass, ChartWideSwitches) {
    Load({rec::PlotOrientation(1), rec::ItemType(16), rec::ItemType(17), rec::BarOrigin(2.5), rec::LabelEvery(3, 1),
          rec::InterBarSpacing(40), rec::ItemType(6), rec::ItemType(7), rec::ItemType(12), rec::ItemType(5)},
         render::ChartType::Bars);
    const CategoryTypeBlockRec& b = f.typeBlock.category;
    EXPECT_EQ(f.header.orientation, 1);
    EXPECT_EQ(f.header.chartState, 3);
    // The legend was shown in SetUp, so 0 here is a real change and not a default.
    EXPECT_EQ(f.legend.shown, 0);
    EXPECT_EQ(f.options.isotropicFlag, 1);
    EXPECT_FLOAT_EQ(b.originValue, 2.5f);
    EXPECT_EQ(b.originShown, 1);
    EXPECT_EQ(b.originState, 3);
    EXPECT_EQ(f.categoryAxis.labevery, 3);
    EXPECT_EQ(f.categoryAxis.tickmode, 1);
    EXPECT_EQ(b.interBarSpace, 40);
    EXPECT_EQ(b.blockState, 3);
    EXPECT_EQ(b.stackedFlag, 0);  // the cluster wins over the stack
    EXPECT_EQ(b.dropLinesShown, 1);
    EXPECT_EQ(b.dropLineState, 1);

    // The bar settings stay out of a type block of another layout.
    ChartTypeBlockRec before = f.typeBlock;
    // Bar origin and bar spacing are sent to a histogram on purpose. The only fields of the type
    // block that may change are the two of the normal curve.
    Load({rec::BarOrigin(2.5), rec::InterBarSpacing(40), rec::ItemType(8)}, render::ChartType::Histogram);
    EXPECT_EQ(f.typeBlock.hist.showNormalCurve, 1);
    EXPECT_EQ(f.typeBlock.hist.curveState, 1);
    // The two permitted changes are put back from the copy, so the byte comparison below fails if
    // the pass wrote anywhere else in the block.
    f.typeBlock.hist.showNormalCurve = before.hist.showNormalCurve;
    f.typeBlock.hist.curveState = before.hist.curveState;
    EXPECT_EQ(std::memcmp(&before, &f.typeBlock, sizeof before), 0);
}

TEST_F(DataPass, AttributeRecordsOnThePopulations) {
    // Populations 0 and 2 are made line populations and start with markers off, while population 1
    // is not one and starts with markers on. The dump then shows the switch turning on the first
    // two, while the record for attribute 13 turns the other off.
    pops[0].dtype = 1;
    pops[2].dtype = 1;
    pops[1].qlnmrkon = 1;
    f.typeBlock.category.popCount = 3;
    // Series n writes to population n - 1. The record for series 4 has no population and that of
    // attribute 15 leaves no trace in the dump; neither may disturb the others.
    Load({rec::AttrRecord(1, 1, 4, 0, 1), rec::AttrRecord(1, 2, 7, 0, 1), rec::AttrRecord(1, 3, 150, 0, 1),
          rec::AttrRecord(2, 9, 3, 0, 1), rec::AttrRecord(2, 10, 2, 0, 1), rec::AttrRecord(2, 13, 1, 0, 1),
          rec::AttrRecord(3, 6, 12, 0, 1), rec::AttrRecord(3, 12, 5, 0, 1), rec::AttrRecord(3, 11, 6, 0, 1),
          rec::AttrRecord(3, 14, 8, 0, 1), rec::AttrRecord(3, 1, 9, 1, 1), rec::AttrRecord(4, 1, 9, 0, 1),
          rec::AttrRecord(1, 15, 9, 0, 1), rec::ItemType(5)},
         render::ChartType::Line);
    // Option 131 is not set: records of cycle 1 are ignored. Markers go on by the template's
    // switch only for line populations, after the records.
    EXPECT_EQ(Populations(),
              "0: colour 4 pattern 0 weight 0 marker 7/150 on 1 interp 0 fill 0/0 markcolour 0\n"
              "1: colour 0 pattern 3 weight 2 marker 0/0 on 0 interp 0 fill 0/0 markcolour 0\n"
              "2: colour 0 pattern 0 weight 0 marker 0/0 on 1 interp 12 fill 5/6 markcolour 8\n");
    // The style groups the host set keep its choices through the new chart's first prepare pass.
    const render::CategoryTypeBlockRec& b = f.typeBlock.category;
    EXPECT_EQ(b.lineStylesKept, 1);
    EXPECT_EQ(b.markerChoiceKept, 1);
    EXPECT_EQ(b.barStylesKept, 1);
    EXPECT_EQ(b.markerStylesKept, 1);
    // A series shown as a line of display type 25 is drawn with straight lines.
    Load({rec::SeriesDescriptor(2, 0), rec::AttrRecord(2, 6, 12, 0, 1)}, render::ChartType::Line);
    // The record asks for interpolation 12, the value series 3 kept in the load above. With its
    // descriptor changed, series 2 gets 8 instead.
    EXPECT_EQ(lineSpecs[1].interpolation, 8);
}

TEST_F(DataPass, NothingWithoutATemplate) {
    f.header.chartType = render::ChartType::Bars;
    f.legend.shown = 1;
    // The check guards the precondition: a template left over from an earlier test would make the
    // pass run its steps.
    ASSERT_EQ(model::DtGetTemplate(), nullptr);
    ChartDataPass(f.context);
    // Still -7, so the pass returned before the title step; with an empty template the length
    // would have become 0.
    EXPECT_EQ(f.textBlock.line[0].length, -7);
    EXPECT_EQ(f.legend.shown, 1);
    // A context without records skips every step.
    ASSERT_EQ(model::DtCreate(), 6);
    // The title and the legend switch give the pass something to store although the context has no
    // record to take it. The template must still be released.
    model::DtSetString(model::kDtTitle1, "t");
    model::DtSetLegendOff(1);
    ChartContextRec bare{};
    ChartDataPass(bare);
    EXPECT_EQ(model::DtGetTemplate(), nullptr);
}

// The cut goes by count and not by word: the 24 characters of the third case become 20 and 4, in
// the middle of "characters".
TEST(LegendEntrySetText, SplitsAtTwentyCharacters) {
    struct Case { const char* text; const char* line1; const char* line2; };
    const Case cases[] = {{"short", "short", nullptr},
                          {"exactly twenty chars", "exactly twenty chars", nullptr},
                          {"twenty five characters!!", "twenty five characte", "rs!!"},
                          {"", nullptr, nullptr}};
    for (const Case& c : cases) {
        // The text is a heap copy that the test does not free after the call, so the call is
        // treated as taking it over.
        char* text = static_cast<char*>(util::MemAlloc(std::strlen(c.text) + 1));
        std::strcpy(text, c.text);
        // line1 starts as a block with unset contents, standing for an older entry. The call must
        // replace it without reading it, and for an empty text it has to leave null.
        char* line1 = static_cast<char*>(util::MemAlloc(2));
        char* line2 = nullptr;
        LegendEntrySetText(&line1, &line2, text);
        EXPECT_EQ(Text(line1), Text(c.line1)) << c.text;
        EXPECT_EQ(Text(line2), Text(c.line2)) << c.text;
        util::MemFree(line1);
        util::MemFree(line2);
    }
    char* line1 = nullptr;
    char* line2 = nullptr;
    LegendEntrySetText(&line1, &line2, nullptr);
    EXPECT_EQ(line1, nullptr);
}

TEST(TextCopyPrefix, CopiesAndRefuses) {
    // The copy holds the three characters and a NUL and belongs to the caller, who frees it.
    char* copy = TextCopyPrefix("abcdef", 3);
    EXPECT_STREQ(copy, "abc");
    util::MemFree(copy);
    EXPECT_EQ(TextCopyPrefix("abc", -1), nullptr);
    // The refusal follows from the length asked for, not from the text, which has only three
    // characters.
    EXPECT_EQ(TextCopyPrefix("abc", 65000), nullptr);  // 65001 bytes with the NUL
}

}  // namespace
}  // namespace render
