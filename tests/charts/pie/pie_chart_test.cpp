// The pie chart class: build and draw against the builder's own passes, the plot's option
// setters, explosion, the colour and pattern cycles, the attribute exchange, the variable choice
// and the type changes.
#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "model/attr_set.h"
#include "model/matrix_handles.h"
#include "pie_chart_fixture.h"
#include "platform/hostsvc/heap.h"
#include "scene/busy_guard.h"
#include "scene/chart_classes.h"

namespace charts::pie::testing {
namespace {

// The values add up to 100, so each is also its own percentage. At a threshold of 5 percent the
// last two would be grouped.
const std::vector<double> kBudget = {35, 20, 14, 9, 8, 7, 4, 3};
// Matched to the values by position, so both lists must keep the same length and order.
const std::vector<std::string> kBudgetNames = {"Housing", "Food",    "Transport", "Health",
                                               "Leisure", "Savings", "Clothing",  "Gifts"};

// The state words a plot setter may mark.
std::vector<int32_t> States(const PieTypeBlockRec& b) {
    // Ten words in one vector, so that a single comparison before and after a call shows whether
    // any of them was marked.
    return {b.start_state, b.group_state, b.format_state, b.layout_state, b.label_kind_state,
            b.leader_state, b.label_box_state, b.label_frame_state, b.data_state, b.pie_state};
}

TEST_F(PieClassTest, BuildAndDrawGiveTheBuildersPicture) {
    Load(kBudget, kBudgetNames);
    // The builder's passes draw first, without the chart class, and their picture is kept as the
    // model for the class.
    Draw();
    const std::string direct = ChartDump();
    ASSERT_NE(direct.find("polygon"), std::string::npos);
    // Both drawings go into the same segment, so the first has to be removed or the second dump
    // would hold two pies.
    ClearChartSegment();
    Pie();
    EXPECT_EQ(pie_->GetFamily(), kPieFamily);
    EXPECT_EQ(PB().slice_count, 8);
    // The dump leaves out segment keys, so the comparison rests on what was drawn and not on the
    // identity of the segments.
    EXPECT_EQ(ChartDump(), direct);
    // Eight slices and the combined one, which has a sector even while nothing is grouped.
    EXPECT_EQ(Plot().SectorCount(), 9);
}

// Each setter against the block field it writes and the state word it marks.
TEST_F(PieClassTest, EachSetterWritesThePlotAndTheBlockAndMarksItsState) {
    Load(kBudget, kBudgetNames);
    Pie();
    struct Case {
        const char* name;
        std::function<int16_t(PiePlot&)> set;
        std::function<bool(const PieTypeBlockRec&)> stored;
        // A pointer to a member lets one loop reset and check a different state word for each
        // case.
        int32_t PieTypeBlockRec::*state;
    } cases[] = {
        {"start hour", [](PiePlot& p) { return p.SetStartHour(3); },
         [](const PieTypeBlockRec& b) { return b.start_hour == 3; }, &PieTypeBlockRec::start_state},
        {"threshold", [](PiePlot& p) { return p.SetThresholdPercent(7); },
         [](const PieTypeBlockRec& b) { return std::abs(b.group_threshold - 0.07) < 1e-6; }, &PieTypeBlockRec::group_state},
        {"decimals", [](PiePlot& p) { return p.SetDecimals(2); },
         [](const PieTypeBlockRec& b) { return b.label_decimals == 2; }, &PieTypeBlockRec::format_state},
        {"number format", [](PiePlot& p) { return p.SetNumberFormat(1); },
         [](const PieTypeBlockRec& b) { return b.number_format == 2; }, &PieTypeBlockRec::format_state},
        {"label layout", [](PiePlot& p) { return p.SetLabelLayout(1); },
         [](const PieTypeBlockRec& b) { return b.label_layout == kLayoutOutside; }, &PieTypeBlockRec::layout_state},
        {"values", [](PiePlot& p) { return p.SetFlag(kBitValues, 1); },
         [](const PieTypeBlockRec& b) { return b.labels_shown == 1; }, &PieTypeBlockRec::label_kind_state},
    };
    // The flags with a state word, each turned to its other state.
    const struct {
        int bit;
        int32_t PieTypeBlockRec::*field, PieTypeBlockRec::*state;
    } flags[] = {{kBitLeaders, &PieTypeBlockRec::show_leaders, &PieTypeBlockRec::leader_state},
                 {kBitArrows, &PieTypeBlockRec::show_arrows, &PieTypeBlockRec::leader_state},
                 {kBitLabelBoxes, &PieTypeBlockRec::show_label_boxes, &PieTypeBlockRec::label_box_state},
                 {kBitLabelFrame, &PieTypeBlockRec::show_label_frame, &PieTypeBlockRec::label_frame_state}};
    // The arrow bit reads as 0 in the column layout, so reading it back in the loop below would
    // fail there. Layout 2 shows it.
    Plot().SetLabelLayout(2);
    for (const auto& f : flags) {
        SCOPED_TRACE(f.bit);
        // Some flags share a state word, as leaders and arrows do. Resetting it before each call
        // keeps the mark of one from passing for that of the next.
        PB().*f.state = render::kStateToDraw;
        // A flag set to the state it already has answers 0 and marks nothing, so the loop turns
        // whatever it finds.
        const int16_t turned = Plot().GetFlag(f.bit) == 0 ? 1 : 0;
        EXPECT_EQ(Plot().SetFlag(f.bit, turned), 1);
        EXPECT_EQ(PB().*f.field, turned);
        EXPECT_EQ(Plot().GetFlag(f.bit), turned);
        EXPECT_EQ(PB().*f.state, render::kStateRecompute);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Decimals and number format share format_state, so it is reset here for the same reason
        // as in the loop above.
        PB().*c.state = render::kStateToDraw;
        EXPECT_EQ(c.set(Plot()), 1);
        EXPECT_TRUE(c.stored(PB()));
        EXPECT_EQ(PB().*c.state, render::kStateRecompute);
    }
    // The percentage is a whole number for the dialog, while the block and GetThreshold hold the
    // fraction: 7 against 0.07.
    EXPECT_EQ(Plot().GetThresholdPercent(), 7);
    EXPECT_FLOAT_EQ(Plot().GetThreshold(), 0.07f);
    // The two flags without a state word still reach the block.
    EXPECT_EQ(Plot().SetFlag(kBitGroupSmall, 1), 1);
    EXPECT_EQ(PB().group_small, 1);
    const int16_t labelA = Plot().GetFlag(kBitLabelA) == 0 ? 1 : 0;
    EXPECT_EQ(Plot().SetFlag(kBitLabelA, labelA), 1);
    EXPECT_EQ(PB().show_label_a, labelA);
}

TEST_F(PieClassTest, AFlagSetToItsStateAnswers0AndMarksNothing) {
    Load(kBudget, kBudgetNames);
    Pie();
    for (int bit = 0; bit < kPieOptionBitCount; ++bit) {
        SCOPED_TRACE(bit);
        const std::vector<int32_t> before = States(PB());
        // Taken from the flag word itself and not from GetFlag, which hides the arrow bit in the
        // column layout. A hidden bit that is set would then be turned and not left alone.
        const int16_t now = static_cast<int16_t>((Plot().GetFlags() >> bit) & 1);
        EXPECT_EQ(Plot().SetFlag(bit, now), 0);
        EXPECT_EQ(States(PB()), before);
    }
}

TEST_F(PieClassTest, TheValueAndPercentBitsGiveTheLabelKind) {
    Load(kBudget, kBudgetNames);
    Pie();
    const struct {
        int16_t values, percents;
        int32_t kind, shown;
    } cases[] = {{1, 0, kLabelValue, 1}, {0, 1, kLabelPercent, 1}, {1, 1, kLabelValueAndPercent, 1}, {0, 0, kLabelNone, 0}};
    // Both bits are set in every row, so a row does not depend on the one before. The last row
    // turns both off and takes the labels away.
    for (const auto& c : cases) {
        Plot().SetFlag(kBitValues, c.values);
        Plot().SetFlag(kBitPercents, c.percents);
        EXPECT_EQ(PB().label_kind, c.kind);
        EXPECT_EQ(PB().labels_shown, c.shown);
    }
}

TEST_F(PieClassTest, TheArrowBitIsAnsweredOnlyOutsideTheColumnLayout) {
    Load(kBudget, kBudgetNames);
    Pie();
    Plot().SetLabelLayout(0);
    Plot().SetFlag(kBitArrows, 1);
    // The bit is kept although it is not answered: the next change of layout brings it back
    // without another SetFlag.
    EXPECT_EQ(Plot().GetFlag(kBitArrows), 0);
    Plot().SetLabelLayout(2);
    EXPECT_EQ(Plot().GetFlag(kBitArrows), 1);
}

// The next draw shows a change: the chart's picture equals the builder's with the same option.
TEST_F(PieClassTest, TheNextDrawShowsEachChange) {
    // The values add up to 100, and the six from 3 down lie below 5 percent. Grouping at 5
    // therefore combines them to 11 and visibly changes the picture.
    const std::vector<double> small = {40, 25, 18, 6, 3, 2.5, 2, 1.5, 1, 1};
    const struct {
        const char* name;
        std::function<void(PiePlot&)> set;
        std::function<void(PieTypeBlockRec&)> direct;
        int32_t PieTypeBlockRec::*state;
    } cases[] = {
        {"threshold", [](PiePlot& p) { p.SetFlag(kBitGroupSmall, 1); p.SetThresholdPercent(5); },
         [](PieTypeBlockRec& b) { b.group_small = 1; b.group_threshold = 0.05f; }, &PieTypeBlockRec::group_state},
        {"layout", [](PiePlot& p) { p.SetLabelLayout(1); },
         [](PieTypeBlockRec& b) { b.label_layout = kLayoutOutside; }, &PieTypeBlockRec::layout_state},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load(small);
        Draw();
        // The model picture: the option goes straight into the block, its state word is marked and
        // the builder draws again, with no chart class involved.
        SetOption(c.direct, c.state);
        Redraw();
        const std::string direct = ChartDump();
        ClearChartSegment();
        Pie();
        // Kept to show that the setter changes the picture at all. Without it a case whose option
        // had no visible effect would pass.
        const std::string before = ChartDump();
        c.set(Plot());
        pie_->Draw();
        const std::string after = ChartDump();
        EXPECT_NE(after, before);
        // Compared as a plain truth value, so a failure does not print two whole dumps.
        EXPECT_TRUE(after == direct);
        ClearChartSegment();
        // Each case starts on a new context, or the option set straight into the block would still
        // hold for the next one. The colour table, the default font and the text size factor are
        // filled in by hand, as the builder draws with this context directly.
        ReleaseChart();
        context_ = render::ChartContextAlloc(0);
        std::copy(render::kDefaultColorTable, render::kDefaultColorTable + 16, context_->options->colorTable);
        render::FontTableFindOrAddDefault(&context_->options->fontTable);
        context_->options->textSizeFactor = 1;
    }
}

TEST_F(PieClassTest, ExplodingNeedsASelectedSector) {
    Load(kBudget, kBudgetNames);
    Pie();
    // Nothing was picked, so the answer is 0 and no flag changes. The call does not fall back to
    // the whole pie.
    EXPECT_EQ(pie_->ExplodeSelected(1), 0);
    EXPECT_EQ(Plot().Sector(0)->IsSelectedSector(), 0);
    for (int32_t i = 0; i < PB().explode_count; ++i) EXPECT_EQ(PB().explode_flags[i], 0);
}

TEST_F(PieClassTest, APickedSectorExplodes) {
    support::ScratchFolder folder;
    // The pick is given in points of the window, so the driver segment gets a real image of 1000
    // by 600, whose middle is at 500, 300.
    ASSERT_TRUE(gfx::BindImageDriver(kPieDriver, folder.File("pick.png"), 1000, 600));
    Load(kBudget, kBudgetNames);
    Pie();
    // The largest slice runs clockwise from twelve o'clock, right of the centre.
    ASSERT_EQ(pie_->SelectAt(600, 300), 1);
    EXPECT_EQ(pie_->IsSelectedSector(), 1);
    EXPECT_EQ(Plot().Sector(0)->IsSelectedSector(), 1);
    // Picking selects and does not explode. The flag, and with it the modified mark, follows from
    // the next call.
    EXPECT_EQ(pie_->IsExploded(), 0);
    EXPECT_EQ(pie_->ExplodeSelected(1), 1);
    EXPECT_EQ(PB().explode_flags[0], 1);
    EXPECT_EQ(pie_->IsExploded(), 1);
    EXPECT_EQ(pie_->IsModified(), 1);
    for (int32_t i = 1; i < PB().explode_count; ++i) EXPECT_EQ(PB().explode_flags[i], 0) << i;
}

TEST_F(PieClassTest, ExplodeAllMovesEveryApex) {
    Load(kBudget, kBudgetNames);
    Pie();
    std::vector<std::vector<double>> apexes;
    // The first point of a wedge's polygon is its apex. The points are copied before anything
    // moves, and at() throws if a slice has no polygon, so an empty drawing cannot pass.
    for (int32_t s = 0; s < 8; ++s) apexes.push_back(WedgeOf(s).at(0));
    Plot().ExplodeAll(1);
    EXPECT_EQ(Plot().Sector(3)->IsExploded(), 1);
    // ExplodeAll changes the flags, and the wedges move with the next draw. The slice keys are
    // read again after it.
    pie_->Draw();
    for (int32_t s = 0; s < 8; ++s) EXPECT_NE(WedgeOf(s).at(0), apexes[s]) << s;
}

TEST_F(PieClassTest, TheExplodeModeSetsTheSubtypeAndARebuildKeepsIt) {
    Load(kBudget, kBudgetNames);
    Pie();
    // Family 3 is the pie's own, so the change happens in place and answers the same chart.
    EXPECT_EQ(pie_->ChangeType(3, 3), pie_.get());
    EXPECT_EQ(pie_->GetSubfamily(), kPieSubtypeExploded);
    // The builder's compute pass clears the explode flags. That they are all 1 afterwards shows
    // that the rebuild sets them again from the subtype.
    pie_->Build();
    pie_->Draw();
    for (int32_t i = 0; i < PB().explode_count; ++i) EXPECT_EQ(PB().explode_flags[i], 1) << i;
    EXPECT_EQ(pie_->ChangeType(3, 0), pie_.get());
    EXPECT_EQ(pie_->GetSubfamily(), 0);
    for (int32_t i = 0; i < PB().explode_count; ++i) EXPECT_EQ(PB().explode_flags[i], 0) << i;
    // A family the pie has no conversion for answers null, which is how a caller tells it from a
    // change in place.
    EXPECT_EQ(pie_->ChangeType(5, 0), nullptr);
}

TEST_F(PieClassTest, TheColourCycleRunsInGroupsOfFifteen) {
    // Nineteen values and the combined slice make 20 sectors, enough to get past the first turn of
    // the cycle.
    std::vector<double> values(19);
    for (size_t i = 0; i < values.size(); ++i) values[i] = 1 + static_cast<double>(i);
    Load(values);
    Pie();
    ASSERT_EQ(Plot().SectorCount(), 20);
    Plot().CycleColors();
    for (int32_t i = 0; i < 20; ++i) {
        scene::StyleRec s;
        Plot().Sector(i)->GetStyle(s);
        // Sectors 0 to 13 take colours 2 to 15 with pattern 0. Sector 14 starts again at colour 1
        // with pattern 2, so sector 15 has the colour of sector 0 but another pattern. Colour 0 is
        // not handed out.
        EXPECT_EQ(s.color, i < 14 ? i + 2 : i - 13) << i;
        EXPECT_EQ(s.fillPattern, i < 14 ? 0 : 2) << i;
        EXPECT_EQ(s.borderColor, 1) << i;
    }
}

TEST_F(PieClassTest, ThePatternCycleSkipsPatternOne) {
    Load({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Pie();
    ASSERT_EQ(Plot().SectorCount(), 10);
    Plot().CyclePatterns();
    // The cycle has seven steps, 0 and then 2 to 7, so sector 7 starts again with 0. The colour
    // stays at 1 throughout, and the patterns alone tell the slices apart.
    const int16_t expected[] = {0, 2, 3, 4, 5, 6, 7, 0, 2, 3};
    for (int32_t i = 0; i < 10; ++i) {
        scene::StyleRec s;
        Plot().Sector(i)->GetStyle(s);
        EXPECT_EQ(s.fillPattern, expected[i]) << i;
        EXPECT_EQ(s.color, 1) << i;
        EXPECT_EQ(s.borderColor, 1) << i;  // outlined, so that no hatched slice merges with the paper
    }
}

TEST_F(PieClassTest, StyleDefaultsPickTheCycleByTheColourWord) {
    Load({1, 2, 3});
    Pie();
    scene::StyleDefaultsRec defaults{-1, 1, 0};
    Plot().ApplyStyleDefaults(defaults);
    scene::StyleRec s;
    Plot().Sector(1)->GetStyle(s);
    // The colour cycle: sector 1 gets 1 + 2 = 3.
    EXPECT_EQ(s.color, 3);
    defaults.useColours = 0;
    Plot().ApplyStyleDefaults(defaults);
    Plot().Sector(1)->GetStyle(s);
    // With useColours at 0 the same sector goes through the pattern cycle, which gives colour 1
    // and its second pattern, 2.
    EXPECT_EQ(s.color, 1);
    EXPECT_EQ(s.fillPattern, 2);
}

TEST_F(PieClassTest, ExportAndImportCarryTheOptionsStylesAndSlices) {
    Load(kBudget, kBudgetNames);
    Pie();
    // The options are moved away from what a new chart starts with, such as hour 4 in place of 12,
    // so an import that did nothing could not pass.
    Plot().SetStartHour(4);
    Plot().SetThresholdPercent(6);
    Plot().SetDecimals(1);
    Plot().SetLabelLayout(2);
    Plot().SetNumberFormat(1);
    for (int bit : {kBitGroupSmall, kBitValues, kBitLeaders, kBitArrows, kBitLabelFrame}) Plot().SetFlag(bit, 1);
    Plot().SetFlag(kBitLabelA, 0);
    // Sector 2 alone gets its own colour and is exploded, which shows later whether the slice
    // styles reach the right sector.
    Plot().Sector(2)->SetColor(9);
    Plot().Sector(2)->SetExploded(1);
    scene::StyleRec frame;
    // Read, changed and written back, so that the rest of the part's style stays as it was.
    Plot().GetPartStyle(4, frame);
    frame.color = 5;
    Plot().SetPartStyle(4, frame);
    model::AttrSet set;
    pie_->ExportAttributes(set);
    EXPECT_EQ(set.family, kPieFamily);

    std::unique_ptr<PieChart, ChartDeleter> fresh(MakePieChart(0, kPieWindow, "other"));
    // Built over the same data before the import, so it has sectors with the same slice names for
    // the styles to be matched with.
    fresh->Build();
    fresh->ImportAttributes(set);
    PiePlot& p = *fresh->GetPlot();
    EXPECT_EQ(p.GetFlags(), Plot().GetFlags());
    EXPECT_EQ(p.GetStartHour(), 4);
    EXPECT_EQ(p.GetThresholdPercent(), 6);
    EXPECT_EQ(p.GetDecimals(), 1);
    EXPECT_EQ(p.GetLabelLayout(), 2);
    EXPECT_EQ(p.GetNumberFormat(), 1);
    for (int part = 0; part < kPieStyleCount; ++part) {
        scene::StyleRec a, b;
        Plot().GetPartStyle(part, a);
        p.GetPartStyle(part, b);
        EXPECT_EQ(a, b) << part;
    }
    scene::StyleRec s;
    p.Sector(2)->GetStyle(s);
    EXPECT_EQ(s.color, 9);
    EXPECT_EQ(p.Sector(2)->IsExploded(), 1);
    // The neighbour stays in place: the explosion travels with its slice and not with the pie as a
    // whole.
    EXPECT_EQ(p.Sector(1)->IsExploded(), 0);
}

TEST_F(PieClassTest, TheExportedMaskKeepsOnlyWhatAPieHas) {
    Load(kBudget, kBudgetNames);
    Pie();
    model::AttrSet set;
    pie_->ExportAttributes(set);
    support::ScratchFolder folder;
    const std::string path = folder.File("mask.txt");
    // The mask is written as text and read back, so its entries can be checked by name as well as
    // bit by bit.
    ASSERT_EQ(set.mask.WriteText(path.c_str()), 0);
    std::ifstream in(path);
    std::set<std::string> xOn, frameOff;
    for (std::string line; std::getline(in, line);) {
        // A line starts with y or n and a blank. The names of the x axis begin with X, so "y
        // XLABELATTR" is kept as "LABELATTR".
        if (line.rfind("y X", 0) == 0) xOn.insert(line.substr(3));
        if (line.rfind("n ", 0) == 0) frameOff.insert(line.substr(2));
    }
    EXPECT_EQ(xOn.count("LABELATTR"), 1u);
    EXPECT_EQ(xOn, (std::set<std::string>{"LABELATTR"}));
    for (const char* k : {"INNER", "ANNOT", "VERTICALCHART", "CATANNOT"}) EXPECT_EQ(frameOff.count(k), 1u) << k;
    // The same rule by bits: every bit of the pie group is on, the x axis keeps its label
    // attributes, and the y axis and the legend keep nothing.
    for (int32_t bit = 0; bit < model::kAttrPieBits; ++bit) EXPECT_TRUE(set.mask.pieGroup.Test(bit)) << bit;
    for (int32_t bit = 0; bit < model::kAttrAxisBits; ++bit) {
        EXPECT_EQ(set.mask.xAxisGroup.Test(bit), bit == model::attr_axis::LABELATTR ? 1 : 0) << bit;
        EXPECT_EQ(set.mask.yAxisGroup.Test(bit), 0) << bit;
    }
    for (int32_t bit = 0; bit < model::kAttrLegendBits; ++bit) EXPECT_EQ(set.mask.legendGroup.Test(bit), 0);
}

TEST_F(PieClassTest, SliceNamesThatMatchNoCategoryChangeNoSector) {
    Load(kBudget, kBudgetNames);
    Pie();
    model::AttrSet set;
    pie_->ExportAttributes(set);
    for (const util::ListNodeRec* n = set.pieSlices.FirstNode(); n; n = n->next) {
        auto* rec = static_cast<model::PieSliceStyleRec*>(n->element);
        // One changed letter is enough: "Housing" becomes "xousing" and matches no category of the
        // chart.
        rec->name[0] = 'x';
        // By the default cycle the nine sectors have fills 2 to 10, so a 12 could come only from
        // these records.
        rec->style.color = 12;
        rec->flags = 1;
    }
    Plot().ImportSliceStyles(set.pieSlices);
    for (int32_t i = 0; i < Plot().SectorCount(); ++i) {
        EXPECT_NE(Plot().Sector(i)->GetColor(), 12) << i;
        EXPECT_EQ(Plot().Sector(i)->IsExploded(), 0) << i;
    }
}

TEST_F(PieClassTest, TheOptionsDialogPassesEachChangedValueOn) {
    Load(kBudget, kBudgetNames);
    Pie();
    std::vector<std::string> offered;
    dialogs_.Script(scene::kPieOptionsDialog, 1, [&offered](scene::DialogRequest& r) {
        auto& o = static_cast<scene::PieOptionsDialogRequest&>(r);
        offered = o.names;
        // Bit 1 turns on the grouping and bit 8 the values in the labels. They are added to the
        // flags offered, so the other options stay.
        o.flags = static_cast<int16_t>(o.flags | 1 | 8);
        o.thresholdPercent = 9;
        o.otherPercent = 3;
        o.labelLayout = 2;
        o.names[1] = "Groceries";
        o.otherName = "Rest";
    });
    EXPECT_EQ(pie_->EditPlotOptions(), 1);
    // The dialog gets the names of the eight slices. The combined slice's name travels on its own
    // in otherName.
    EXPECT_EQ(offered, kBudgetNames);
    // With the grouping on, thresholdPercent is the one taken, and the 3 in otherPercent is passed
    // over.
    EXPECT_EQ(Plot().GetThresholdPercent(), 9);
    EXPECT_EQ(PB().group_small, 1);
    EXPECT_EQ(PB().labels_shown, 1);
    EXPECT_EQ(PB().label_layout, kLayoutInside);
    // The new name is written into slot 1 of the block and padded: 9 letters and 11 blanks fill
    // the 20 characters. No zero ends it, so the string is made with a length.
    EXPECT_EQ(std::string(PB().slice_names + kSlotWidth, kSlotWidth), "Groceries" + std::string(11, ' '));
    // The combined slice's name is in the last slot, whatever the number of slices.
    EXPECT_EQ(std::string(PB().slice_names + kSlotWidth * (PB().name_count - 1), 4), "Rest");
    EXPECT_STREQ(Plot().GetOtherName(), "Rest");
    EXPECT_EQ(pie_->IsModified(), 1);
    // The grouping box unchecked hands back the other percent.
    dialogs_.Script(scene::kPieOptionsDialog, 1, [](scene::DialogRequest& r) {
        auto& o = static_cast<scene::PieOptionsDialogRequest&>(r);
        // Clears the grouping bit alone. The threshold then comes from otherPercent and is 4,
        // although the grouping is off.
        o.flags = static_cast<int16_t>(o.flags & ~1);
        o.otherPercent = 4;
    });
    EXPECT_EQ(pie_->EditPlotOptions(), 1);
    EXPECT_EQ(Plot().GetThresholdPercent(), 4);
    EXPECT_EQ(PB().group_small, 0);
    // A dialog closed without OK: the answer 0 passes through to the caller.
    dialogs_.Script(scene::kPieOptionsDialog, 0);
    EXPECT_EQ(pie_->EditPlotOptions(), 0);
}

// A chart of another family that exports the given pie options.
class ForeignChart : public scene::ChartExchange {
public:
    explicit ForeignChart(int16_t family) : family_(family) {}
    void ExportAttributes(model::AttrSet& set) override {
        set.family = family_;
        // Pie options from a chart that is not a pie. The test below sees to it that they do not
        // reach the pie.
        set.pieOption1 = 9;
        set.pieOption2 = 12;
    }

private:
    int16_t family_;
};

TEST_F(PieClassTest, TakeOverFollowsTheSourcesFamily) {
    Load(kBudget, kBudgetNames);
    Pie();
    Plot().SetStartHour(2);
    ForeignChart far(5);
    pie_->TakeOverAttributes(far, 0);
    // The source is of family 5, so the pie keeps its own hour. Its data is still marked to be
    // computed again.
    EXPECT_EQ(Plot().GetStartHour(), 2);
    EXPECT_EQ(PB().data_state, render::kStateRecompute);

    std::unique_ptr<PieChart, ChartDeleter> other(MakePieChart(0, kPieWindow, "source"));
    other->Build();
    other->GetPlot()->SetStartHour(7);
    other->GetPlot()->SetThresholdPercent(8);
    other->GetPlot()->SetFlag(kBitLabelFrame, 1);
    // The source is a pie this time, and its hour, threshold and label frame replace those set
    // before.
    pie_->TakeOverAttributes(*other, 1);
    EXPECT_EQ(Plot().GetStartHour(), 7);
    EXPECT_EQ(Plot().GetThresholdPercent(), 8);
    EXPECT_EQ(Plot().GetFlag(kBitLabelFrame), 1);
}

// ---- the variable choice

void ChooseSeries(scene::DialogRequest& r, int16_t id) {
    auto& v = static_cast<scene::VariableListDialogRequest&>(r);
    // The offered choice is replaced and not added to. The new item carries an id and no name,
    // since the id names the series.
    v.firstList.Clear();
    auto* item = new scene::DataItemRec;
    item->id = id;
    v.firstList.Append(item);
}

TEST_F(PieClassTest, ASeriesChangeReadsTheDataAgain) {
    LoadTwo({1, 2, 3, 4}, {8, 7, 6, 5});
    Pie();
    ASSERT_FLOAT_EQ(PB().slice_values[0], 1);
    // Ids count from 0, so 1 is the second series, whose first value is 8.
    dialogs_.Script(scene::kVariableListDialog, 1, [](scene::DialogRequest& r) { ChooseSeries(r, 1); });
    EXPECT_EQ(pie_->EditVariables(), 1);
    EXPECT_FLOAT_EQ(PB().slice_values[0], 8);
    EXPECT_EQ(pie_->IsModified(), 1);
}

TEST_F(PieClassTest, ACategoryChangeOnlyRegroups) {
    LoadTwo({1, 2, 3, 4}, {8, 7, 6, 5});
    Pie();
    // The address of the array is kept, not a copy of its values. Finding the same one afterwards
    // shows that the block was not built anew for a mere change of categories.
    const float* values = PB().slice_values;
    dialogs_.Script(scene::kVariableListDialog, 1, [](scene::DialogRequest& r) {
        auto& v = static_cast<scene::VariableListDialogRequest&>(r);
        // Drops case 0: the item is freed first, then its node is taken from the front of the list
        // before anything reads the list again.
        delete v.categories.At(0);
        util::ListIter(v.categories).Remove();
    });
    EXPECT_EQ(pie_->EditVariables(), 1);
    EXPECT_EQ(PB().slice_values, values);
    const render::PieDrawListRec& d = PB().draw_list;
    // Checked before the vector is made, since the range below would otherwise start at a null
    // pointer.
    ASSERT_NE(d.visible_slices, nullptr);
    EXPECT_EQ(std::vector<int32_t>(d.visible_slices, d.visible_slices + d.visible_count), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(PieClassTest, ARefusedChoiceShowsItsMessageAndKeepsTheSelection) {
    const struct {
        std::vector<double> second;
        // The first series has a positive and a negative value and is refused with 7181. The
        // second has zeros and a missing value, nothing a slice could show, and is refused with
        // 7182.
        int32_t message;
    } cases[] = {{{1, -2, 3, 4}, 7181}, {{0, kNoValue, 0, 0}, 7182}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        LoadTwo({1, 2, 3, 4}, c.second);
        Pie();
        // Emptied after the build, so that what is found later comes from the dialog's choice.
        Messages() = {};
        dialogs_.Script(scene::kVariableListDialog, 1, [](scene::DialogRequest& r) { ChooseSeries(r, 1); });
        EXPECT_EQ(pie_->EditVariables(), 0);
        EXPECT_EQ(Messages().shown, (std::vector<int32_t>{c.message}));
        scene::DataItemList series, rest;
        // Reads the selection back from the chart: series 0 is still the chosen one, and the check
        // still accepts it.
        pie_->SplitSeries(series, rest);
        ASSERT_NE(series.At(0), nullptr);
        EXPECT_EQ(series.At(0)->id, 0);
        EXPECT_EQ(pie_->CheckData(0), 1);
    }
}

TEST_F(PieClassTest, CheckSelectionSkipsMissingAndZeroValues) {
    LoadTwo({1, 2, 3}, {0, kNoValue, -4});
    scene::DataItemRec series;
    series.id = 1;
    scene::DataItemList categories;
    for (int16_t i = 0; i < 3; ++i) {
        auto* c = new scene::DataItemRec;
        c->id = i;
        categories.Append(c);
    }
    // The zero and the missing value are passed over, which leaves -4. One negative value alone is
    // no mixture of signs. The answer 0 means no objection here, while CheckData answers 1 when it
    // accepts.
    EXPECT_EQ(PieCheckSelection(model::DmGetCurrentMatrixHandle(), series, categories), 0);
    series.id = 0;
    EXPECT_EQ(PieCheckSelection(model::DmGetCurrentMatrixHandle(), series, categories), 0);
}

// ---- type changes over fake category charts

struct ConversionLog {
    // Empty until a target is made, and variant stays at -1 until a target is asked. The two show
    // how far a conversion got.
    std::optional<render::ChartType> type;
    int16_t variant = -1;
    bool asked = false;  // Respecify (the dialog) rather than CheckData
    bool refuse = false;
};
ConversionLog& Log() {
    // One log for all targets, since a refused target is gone by the time the test looks. It keeps
    // its entries until a test assigns a fresh one.
    static ConversionLog log;
    return log;
}

// A chart class of the category family as the table makes it: it logs what the pie asked of it.
class FakeTarget : public scene::Chart {
public:
    FakeTarget(render::ChartContextRec* context, render::ChartType type, int32_t window, const char* name)
        : Chart(type, window, context, name) {
        // Logged in the constructor, so the type is known even when the target refuses later.
        Log().type = type;
    }
    int16_t Respecify(int16_t variant) override { return Answer(variant, true); }
    int16_t CheckData(int16_t variant) override { return Answer(variant, false); }

private:
    static int16_t Answer(int16_t variant, bool asked) {
        Log().variant = variant;
        Log().asked = asked;
        // The entries are made before the answer, so a refusal shows in the log too.
        return Log().refuse ? 0 : 1;
    }
};

using T = render::ChartType;
// The chart types the pie converts to in these tests. One left out would have no class, and its
// conversion would answer null.
constexpr render::ChartType kTargetTypes[] = {T::Line, T::Area, T::PairedLines, T::Bars,
                                              T::StackedBars, T::RangeBars, T::Type25, T::Mixed};

class PieConversion : public PieClassTest {
public:
    void SetUp() override {
        PieClassTest::SetUp();
        // The log is shared by all tests, so it starts empty here.
        Log() = {};
        for (render::ChartType t : kTargetTypes)
            scene::RegisterChartClass(t, [](render::ChartType type, int32_t window, const char* name) -> scene::Chart* {
                return scene::MakeChart<FakeTarget>(type, window, name);
            });
    }
    void TearDown() override {
        // Taken out again, because the test of conversions without category charts depends on an
        // empty table.
        for (render::ChartType t : kTargetTypes) scene::RegisterChartClass(t, nullptr);
        PieClassTest::TearDown();
    }
};

TEST_F(PieConversion, TheVariantGivesTheCategoryChartTypeAndWhetherItAsks) {
    // The position is the variant, 0 to 10. Several variants share a type, and so the target is
    // told the variant as well.
    const render::ChartType expected[] = {T::Bars, T::Bars, T::StackedBars, T::Bars, T::Line, T::Line,
                                          T::Line, T::Area,  T::Area,        T::Mixed, T::Bars};
    for (int16_t v = 0; v <= 10; ++v) EXPECT_EQ(PieConvertTypeMap(v), expected[v]) << v;
    Load(kBudget, kBudgetNames);
    Pie();
    for (int16_t variant : {3, 0, 4, 7, 9}) {
        SCOPED_TRACE(variant);
        Log() = {};
        // The new chart belongs to the caller and is deleted at the end of the round, while the
        // pie stays for the next variant.
        std::unique_ptr<scene::Chart, ChartDeleter> made(pie_->ChangeType(0, variant));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Log().type, PieConvertTypeMap(variant));
        EXPECT_EQ(Log().variant, variant);
        // Variants 0, 4 and 7 go through CheckData without a dialog. Variants 3 and 9 go through
        // Respecify, which asks.
        EXPECT_EQ(Log().asked, variant != 0 && variant != 4 && variant != 7);
        // The converted chart takes over the pie's segment and is not given one of its own.
        EXPECT_EQ(made->GetSegment(), pie_->GetSegment());
    }
}

TEST_F(PieConversion, TheRangeChartsByVariant) {
    Load(kBudget, kBudgetNames);
    Pie();
    const struct {
        int16_t variant;
        render::ChartType type;
    } cases[] = {{0, T::RangeBars}, {1, T::RangeBars}, {2, T::PairedLines}, {3, T::Type25}, {6, T::Type25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variant);
        Log() = {};
        std::unique_ptr<scene::Chart, ChartDeleter> made(pie_->ChangeType(1, c.variant));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(Log().type, c.type);
        // Every range variant goes through Respecify, unlike the category variants above, some of
        // which do without the dialog.
        EXPECT_TRUE(Log().asked);
    }
}

TEST_F(PieConversion, ARefusedConversionAnswersNone) {
    Load(kBudget, kBudgetNames);
    Pie();
    Log().refuse = true;
    EXPECT_EQ(pie_->ChangeType(0, 1), nullptr);
    EXPECT_EQ(pie_->ChangeType(1, 0), nullptr);
    // The first conversion logged variant 1. The 0 shows that the second one also reached its
    // target and was refused there.
    EXPECT_EQ(Log().variant, 0);
    // A fresh log, which also ends the refusal, so the next null cannot come from a target that
    // said no.
    Log() = {};
    // A variant without a range chart never asks.
    EXPECT_EQ(pie_->ChangeType(1, 4), nullptr);
    EXPECT_EQ(Log().variant, -1);
}

TEST_F(PieClassTest, WithoutTheCategoryChartsAConversionAnswersNone) {
    Load(kBudget, kBudgetNames);
    Pie();
    // This fixture registers no category classes, so null comes from the empty table before
    // anything is asked.
    EXPECT_EQ(pie_->ChangeType(0, 3), nullptr);
    EXPECT_EQ(pie_->ChangeType(1, 0), nullptr);
}

TEST_F(PieClassTest, AnotherChartBecomesAPieThroughItsConversionOperations) {
    LoadTwo({1, 2, 3, 4}, {8, 7, 6, 5});
    pie_.reset(MakePieChart(0, kPieWindow, "converted"));
    ASSERT_NE(pie_, nullptr);
    // The chart was made but not built. An accepted check does the building, which is why the plot
    // exists on the next line.
    EXPECT_EQ(pie_->CheckData(kPieSubtypeExploded), 1);  // and built, exploded
    ASSERT_NE(pie_->GetPlot(), nullptr);
    EXPECT_EQ(pie_->GetSubtype(), kPieSubtypeExploded);
    dialogs_.Script(scene::kVariableListDialog, 1, [](scene::DialogRequest& r) {
        auto& v = static_cast<scene::VariableListDialogRequest&>(r);
        // A failed ASSERT leaves this lambda alone. The dialog must be offered a series before
        // ChooseSeries replaces it.
        ASSERT_NE(v.FirstOfFirstList(), nullptr);
        ChooseSeries(r, 1);
    });
    EXPECT_EQ(pie_->Respecify(0), 1);
    ASSERT_NE(pie_->GetPlot(), nullptr);
    EXPECT_EQ(pie_->GetSubtype(), 0);
    // Series 1 starts with 8, so Respecify has read the data again with the new choice.
    EXPECT_FLOAT_EQ(PB().slice_values[0], 8);
    std::unique_ptr<scene::Chart, ChartDeleter> other(scene::MakeBaseChart(6, kPieWindow, "bar"));
    // The base chart has no conversion of its own and refuses both ways with 0.
    EXPECT_EQ(other->Respecify(0), 0);
    EXPECT_EQ(other->CheckData(0), 0);
}

// ---- a failed build

TEST_F(PieClassTest, ABuildThatFailsDrawsNothingAndShowsItsErrorOnce) {
    // One case more than the label arrays hold, so the compute pass fails.
    Load(std::vector<double>(3249, 1.0));
    Pie();
    // A second draw after the one in Pie. The error must not be put in the window's list again.
    pie_->Draw();
    EXPECT_EQ(pie_->HasPendingValueA(), 1);
    EXPECT_EQ(Messages().pending, (std::vector<int32_t>{7144}));
    EXPECT_EQ(gfx::KeyOfSegment(chartPath_ + "/Plot"), 0);
    // A failed build may leave a count without the array behind it. The sectors may not exceed the
    // smaller of the two, and a negative count is taken as 0.
    const int32_t held = std::min(PB().style_count, PB().slice_key_capacity);
    EXPECT_LE(Plot().SectorCount(), std::max(held, 0));
    Plot().ExplodeAll(1);
    // The name is written into the block's last slot, so the setter succeeds only if the name
    // array exists.
    EXPECT_EQ(Plot().SetOtherName("Other"), PB().slice_names ? 1 : 0);
    size_t offered = 99;
    dialogs_.Script(scene::kPieOptionsDialog, 1, [&offered](scene::DialogRequest& r) {
        offered = static_cast<scene::PieOptionsDialogRequest&>(r).names.size();
    });
    pie_->EditPlotOptions();
    // The dialog is opened on the failed pie as well and may offer no more names than there are
    // slots.
    EXPECT_LE(offered, static_cast<size_t>(std::max(PB().name_count, 0)));
}

TEST_F(PieClassTest, ABuildWithoutMemoryForANewContextKeepsTheOldOne) {
    Load(kBudget, kBudgetNames);
    Pie();
    render::ChartContextRec* before = pie_->GetContext();
    PiePlot* plot = pie_->GetPlot();
    // From here on every allocation fails. The limit is lifted right after the build, so the
    // checks can allocate again.
    hostsvc::HeapSetAllocFailAfter(0);
    pie_->Build();
    hostsvc::HeapSetAllocFailAfter(-1);
    // The same addresses as before: the old context and plot are given up only once a new context
    // exists, so the pie can still be drawn.
    EXPECT_EQ(pie_->GetContext(), before);
    EXPECT_EQ(pie_->GetPlot(), plot);
    EXPECT_EQ(PB().slice_count, 8);
    EXPECT_EQ(pie_->HasPendingValueA(), 1);
    EXPECT_EQ(Messages().pending, (std::vector<int32_t>{7144}));
    pie_->Build();
    // A build that succeeds also takes back the pending state the failed one left.
    EXPECT_EQ(pie_->HasPendingValueA(), 0);
    EXPECT_NE(pie_->GetPlot(), nullptr);
}

}  // namespace
}  // namespace charts::pie::testing
