// Tests of the masked merge of attribute sets and of the colour-table transfer.
#include "model/attr_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/attr_hooks.h"
#include "model/attr_keywords.h"
#include "model/attr_mask_dump.h"
#include "model/attr_test_support.h"
#include "render/style_apply.h"
#include "render/window_hooks.h"
#include "support/scratch_folder.h"

namespace {

using model::AttrMask;
using model::AttrSet;
using model::StyleRec;
namespace kw_axis = model::attr_axis;
namespace kw_text = model::attr_axis_text;

// Gives each field set here the same value, so a comparison of whole records shows which side each
// field came from. Tests that expect a mixed result start from Style(1) or Style(2) and then
// overwrite callerWord or callerCode.
StyleRec Style(int16_t v) {
    StyleRec s;
    s.callerWord = v;
    s.color = v;
    s.borderColor = v;
    s.textSize = v;
    s.fillPattern = v;
    s.lineStyle = v;
    s.lineWeight = v;
    s.markerSymbol = v;
    s.markerSize = v;
    s.interpolation = v;
    s.fontId = v;
    s.callerCode = v;
    return s;
}

// The entry is a local that ends with this call, so the helper relies on the table storing a copy.
// strncpy stops one byte short of the field, so for a face name that fills it the terminator has
// to come from the record's initial state.
void AppendFont(AttrSet& set, const char* face) {
    util::FontEntryRec entry;
    std::strncpy(entry.faceName, face, sizeof entry.faceName - 1);
    util::FontTableAppend(&set.fontTable, &entry);
}

// Follows the links up to the null one and ignores the table's stored count, so a test can check
// the chain and the count independently.
std::vector<std::string> FontFaces(const AttrSet& set) {
    std::vector<std::string> faces;
    for (const util::FontEntryRec* e = set.fontTable.first; e; e = e->link) faces.push_back(e->faceName);
    return faces;
}

// Each record goes in after the current last one, so the list ends up in the order of the values.
// The records come from new and are not deleted here; they are left to the list.
void AppendStyles(model::StyleRecList& list, std::initializer_list<int16_t> values) {
    for (int16_t v : values) {
        StyleRec* s = new StyleRec(Style(v));
        model::StyleRecIter it(list);
        it.Last();
        it.InsertAfter(s);
    }
}

// The colour alone identifies a record, because Style() writes its value into that field as well
// as the others.
std::vector<int16_t> Colors(model::StyleRecList& list) {
    std::vector<int16_t> colors;
    for (int32_t i = 0; i < list.Count(); ++i) colors.push_back(list.At(i)->color);
    return colors;
}

// Inserts the caller's pointer itself after the last element. Callers pass freshly allocated
// elements and do not free them afterwards.
template <class T>
void Append(util::TypedList<T>& list, T* element) {
    util::TypedListIter<T> it(list);
    it.Last();
    it.InsertAfter(element);
}

model::DataItemRec* Category(const char* name) {
    auto* item = new model::DataItemRec;
    std::strncpy(item->name, name, sizeof item->name - 1);
    return item;
}

// The category is a zero-based position in the axis's own category list, not a name. It therefore
// has meaning only next to the axis that holds the line.
model::RefLineExportRec* RefLine(int16_t category, double value) {
    auto* line = new model::RefLineExportRec;
    line->categoryId = category;
    line->value = value;
    return line;
}

// Two sets with distinct contents and all-set own masks.
struct MergeFixture : ::testing::Test {
    void SetUp() override {
        // With both own masks full, the mask passed to the merge alone decides what gets through,
        // unless a test clears bits in one of the sets.
        source.mask.Copy(attr_test::EveryBitMask());
        target.mask.Copy(attr_test::EveryBitMask());
        for (int i = 0; i < model::kAttrColorCount; ++i) {
            // The ranges do not overlap, 100 to 115 against 200 to 215, so any single entry tells
            // which table it came from.
            source.colorTable[i] = 100 + i;
            target.colorTable[i] = 200 + i;
        }
        AppendFont(source, "Serif");
        AppendFont(source, "Mono");
        AppendFont(target, "Sans");
        for (int i = 0; i < 2; ++i) {
            source.footnoteStyles[i] = Style(1);
            target.footnoteStyles[i] = Style(2);
        }
        for (int i = 0; i < 3; ++i) {
            source.titleStyles[i] = Style(1);
            target.titleStyles[i] = Style(2);
        }
        source.footnoteJustify = 1;
        source.titleJustify[0] = source.titleJustify[1] = 1;
        std::strcpy(source.titleLines[0], "Source title");
        std::strcpy(source.titleLines[2], "Source subtitle");
        std::strcpy(source.footnoteLines[1], "Source footnote 2");
        std::strcpy(target.titleLines[0], "Target title");
        std::strcpy(target.titleLines[1], "Target title 2");
        source.innerFrame = Style(1);
        target.innerFrame = Style(2);
        source.outerFrame = Style(1);
        target.outerFrame = Style(2);
        source.autoAdjust = 1;
        target.autoAdjust = 2;
    }

    AttrSet source;
    AttrSet target;
};

TEST_F(MergeFixture, AnAllClearMaskStillCopiesFontsColoursStylesAndJustifications) {
    AttrMask none = AttrMask::Clear();
    // This group is zeroed by its own call, so the test does not depend on what Clear() leaves in
    // it. A bit left on here could let the source's title lines through and upset the last check.
    none.textLineGroup.SetAll(0);
    AttrSet::MergeMasked(target, source, none);

    // The target's own "Sans" is gone: the font table is replaced, not extended.
    EXPECT_EQ(FontFaces(target), (std::vector<std::string>{"Serif", "Mono"}));
    EXPECT_EQ(target.fontTable.count, 2);
    EXPECT_EQ(target.colorTable[0], 100);
    EXPECT_EQ(target.colorTable[15], 115);
    EXPECT_EQ(target.footnoteStyles[1], Style(1));
    EXPECT_EQ(target.titleStyles[2], Style(1));
    EXPECT_EQ(target.footnoteJustify, 1);
    EXPECT_EQ(target.titleJustify[1], 1);
    // Nothing that a bit carries.
    EXPECT_EQ(target.innerFrame, Style(2));
    EXPECT_EQ(target.autoAdjust, 2);
    EXPECT_STREQ(target.titleLines[0], "Target title");
}

TEST_F(MergeFixture, NothingPassesThatEitherOwnMaskLacks) {
    // A bit must be set in the source's mask, the target's mask and the argument. Here INNER is
    // missing from the first and OUTER from the second, so both frames keep Style(2) although the
    // argument has every bit. The auto-adjust setting is blocked by none of the three and changes
    // from 2 to 1.
    source.mask.frameGroup.Set(model::attr_frame::INNER, 0);
    target.mask.frameGroup.Set(model::attr_frame::OUTER, 0);
    AttrSet::MergeMasked(target, source, attr_test::EveryBitMask());
    EXPECT_EQ(target.innerFrame, Style(2));
    EXPECT_EQ(target.outerFrame, Style(2));
    EXPECT_EQ(target.autoAdjust, 1);
}

TEST_F(MergeFixture, OnlyNonEmptySourceLinesReplaceTheTargets) {
    AttrSet::MergeMasked(target, source, attr_test::EveryBitMask());
    EXPECT_STREQ(target.titleLines[0], "Source title");
    EXPECT_STREQ(target.titleLines[1], "Target title 2");
    EXPECT_STREQ(target.titleLines[2], "Source subtitle");
    EXPECT_STREQ(target.footnoteLines[0], "");
    EXPECT_STREQ(target.footnoteLines[1], "Source footnote 2");
}

// A shown flag sits in the first word of the style record it belongs to, callerWord, so two bits
// share one record. The style bit must leave that word alone, and the flag bit must change nothing
// else.
TEST_F(MergeFixture, ShownFlagsAndStylesPassSeparately) {
    struct Case {
        model::AttrGroup group;
        int16_t bit;
        StyleRec AttrSet::*field;
        bool wholeButFirstWord;  // false: the first word alone
    };
    using G = model::AttrGroup;
    namespace sc = model::attr_scatter;
    namespace hi = model::attr_hist;
    namespace ba = model::attr_bar;
    // The two halves of a record need not belong to the same group: the first word of statStyle
    // goes with a histogram bit, the rest of it with a legend bit.
    const Case cases[] = {
        {G::Scatter, sc::POINTNAME, &AttrSet::pointNameStyle, true},
        {G::Scatter, sc::SHOWPOINTNAMES, &AttrSet::pointNameStyle, false},
        {G::Scatter, sc::DIAGONALATTR, &AttrSet::diagonalStyle, true},
        {G::Scatter, sc::SHOWDIAGONAL, &AttrSet::diagonalStyle, false},
        {G::Hist, hi::NORMALCURVEATTR, &AttrSet::normalCurveStyle, true},
        {G::Hist, hi::SHOWNORMALCURVE, &AttrSet::normalCurveStyle, false},
        {G::Hist, hi::SHOWSTAT, &AttrSet::statStyle, false},
        {G::Legend, model::attr_legend::LEGENDITEMATTR, &AttrSet::statStyle, true},
        {G::Bar, ba::DROPLINEATTR, &AttrSet::dropLineStyle, true},
        {G::Bar, ba::SHOWDROPLINE, &AttrSet::dropLineStyle, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bit);
        // Both sides are reset on each pass, because neighbouring rows use the same field and the
        // previous merge left a mixture in the target.
        source.*c.field = Style(1);
        target.*c.field = Style(2);
        AttrMask only = AttrMask::Clear();
        only.Group(c.group).Set(c.bit, 1);
        AttrSet::MergeMasked(target, source, only);
        // For POINTNAME the result is Style(1) with callerWord still 2; for SHOWPOINTNAMES it is
        // Style(2) with callerWord 1.
        StyleRec expected = c.wholeButFirstWord ? Style(1) : Style(2);
        expected.callerWord = c.wholeButFirstWord ? 2 : 1;
        EXPECT_EQ(target.*c.field, expected);
    }
}

// The axis title splits at another field than the styles above: callerCode holds the justification
// and passes with JUST3D, while TITLEATTR carries the rest of the record.
TEST_F(MergeFixture, AxisTitleStyleAndJustificationPassSeparately) {
    source.axes[1].titleStyle = Style(1);
    target.axes[1].titleStyle = Style(2);
    AttrMask mask = AttrMask::Clear();
    mask.yAxisGroup.Set(kw_axis::TITLEATTR, 1);
    AttrSet::MergeMasked(target, source, mask);
    StyleRec expected = Style(1);
    expected.callerCode = 2;
    EXPECT_EQ(target.axes[1].titleStyle, expected);

    // TITLEATTR has to be cleared and the target style reset before the second half. Otherwise the
    // rest of the record would already be 1 and the check could not show that JUST3D moves
    // callerCode alone.
    mask.yAxisGroup.SetAll(0);
    mask.yAxisGroup.Set(kw_axis::JUST3D, 1);
    target.axes[1].titleStyle = Style(2);
    AttrSet::MergeMasked(target, source, mask);
    expected = Style(2);
    expected.callerCode = 1;
    EXPECT_EQ(target.axes[1].titleStyle, expected);
}

TEST_F(MergeFixture, StyleListsAreCopiedPairwiseUpToTheShorterList) {
    AppendStyles(source.subgroupLineStyles, {1, 2, 3});
    AppendStyles(target.subgroupLineStyles, {10, 20, 30, 40, 50});
    AppendStyles(source.boxStyles, {1, 2, 3, 4, 5});
    AppendStyles(target.boxStyles, {10, 20, 30});
    AttrSet::MergeMasked(target, source, attr_test::EveryBitMask());
    // Three source styles over five targets change the first three and leave 40 and 50. In the
    // other direction, source styles 4 and 5 have no partner and are dropped, so the target's
    // length does not change in either case.
    EXPECT_EQ(Colors(target.subgroupLineStyles), (std::vector<int16_t>{1, 2, 3, 40, 50}));
    EXPECT_EQ(Colors(target.boxStyles), (std::vector<int16_t>{1, 2, 3}));

    // Series styles walk the same way.
    for (int16_t k : {1, 2}) {
        auto* s = new model::SeriesStyleRec;
        s->kind = k;
        Append(source.seriesStyles, s);
    }
    for (int16_t k : {7, 8, 9}) {
        auto* s = new model::SeriesStyleRec;
        s->kind = k;
        Append(target.seriesStyles, s);
    }
    AttrSet::MergeMasked(target, source, attr_test::EveryBitMask());
    ASSERT_EQ(target.seriesStyles.Count(), 3);
    EXPECT_EQ(target.seriesStyles.At(0)->kind, 1);
    EXPECT_EQ(target.seriesStyles.At(1)->kind, 2);
    EXPECT_EQ(target.seriesStyles.At(2)->kind, 9);
}

// One merge shows two different list rules. The target's annotation 9 stays first and the source's
// 1 and 2 follow it, whereas the two old legend names give way to the single source name.
TEST_F(MergeFixture, AnnotationsAreAppendedAndLegendNamesReplaced) {
    for (int16_t i : {1, 2}) {
        auto* a = new model::AnnotationExchangeRec;
        a->index = i;
        Append(source.annotations, a);
    }
    auto* own = new model::AnnotationExchangeRec;
    own->index = 9;
    Append(target.annotations, own);
    Append(source.legend.itemNames, new model::NamePairRec("Alpha", "a"));
    Append(target.legend.itemNames, new model::NamePairRec("Old 1", nullptr));
    Append(target.legend.itemNames, new model::NamePairRec("Old 2", nullptr));

    AttrMask mask = AttrMask::Clear();
    mask.frameGroup.Set(model::attr_frame::CATANNOT, 1);
    mask.legendGroup.Set(model::attr_legend::LEGENDITEM, 1);
    AttrSet::MergeMasked(target, source, mask);
    ASSERT_EQ(target.annotations.Count(), 3);
    EXPECT_EQ(target.annotations.At(0)->index, 9);
    EXPECT_EQ(target.annotations.At(2)->index, 2);
    ASSERT_EQ(target.legend.itemNames.Count(), 1);
    EXPECT_STREQ(target.legend.itemNames.At(0)->first, "Alpha");
}

TEST_F(MergeFixture, ReferenceLinesFollowTheirCategoryByName) {
    model::AxisBlockRec& from = source.axes[0];
    model::AxisBlockRec& to = target.axes[0];
    Append(from.categories, Category("A"));
    Append(from.categories, Category("B"));
    Append(to.categories, Category("b"));
    Append(to.categories, Category("a"));
    // Position 1 in the source is "B", which matches "b" at position 0 in the target, so the
    // copied line gets category 0. Names are compared without regard to case, and the number is
    // translated, not copied.
    Append(from.refLines, RefLine(1, 1.0));   // on "B"
    Append(from.refLines, RefLine(5, 2.0));   // on no category: its name is empty
    AttrMask mask = AttrMask::Clear();
    mask.xAxisGroup.Set(kw_axis::REFATTR, 1);
    AttrSet::MergeMasked(target, source, mask);
    ASSERT_EQ(to.refLines.Count(), 1);
    EXPECT_EQ(to.refLines.At(0)->categoryId, 0);
    EXPECT_EQ(to.refLines.At(0)->value, 1.0);

    // A line on a category the target lacks is dropped; the target's lines stay.
    to.categories.ForEach(&model::AttrElementFree<model::DataItemRec>);
    // Neither "A" nor "B" has a match now, so the count below stays at the one line added by the
    // first merge.
    Append(to.categories, Category("C"));
    AttrSet::MergeMasked(target, source, mask);
    EXPECT_EQ(to.refLines.Count(), 1);

    // Without target categories every line is appended as it is.
    model::AxisBlockRec& scaleTo = target.axes[1];
    // The second axis has no categories on the target side, so there is nothing to translate and
    // the number 3 is kept.
    Append(source.axes[1].refLines, RefLine(3, 4.5));
    mask.yAxisGroup.Set(kw_axis::REFATTR, 1);
    AttrSet::MergeMasked(target, source, mask);
    ASSERT_EQ(scaleTo.refLines.Count(), 1);
    EXPECT_EQ(scaleTo.refLines.At(0)->categoryId, 3);
}

TEST_F(MergeFixture, LabelsAreReplacedAndCutToTwentyCharacters) {
    // The label has 25 letters, and the merged copy keeps the first 20, A to T. The target's two
    // old labels are replaced by this one, not added to.
    Append(source.axes[0].labels, model::AttrStringCopy("ABCDEFGHIJKLMNOPQRSTUVWXY", 100));
    Append(target.axes[0].labels, model::AttrStringCopy("old", 20));
    Append(target.axes[0].labels, model::AttrStringCopy("older", 20));
    source.axes[0].title.Assign("Source axis");
    AttrMask mask = AttrMask::Clear();
    model::AttrGroupSet(mask.xAxisTextGroup, {kw_text::LABELCONTENTS, kw_text::TITLECONTENTS});
    AttrSet::MergeMasked(target, source, mask);
    ASSERT_EQ(target.axes[0].labels.Count(), 1);
    EXPECT_STREQ(target.axes[0].labels.At(0), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(target.axes[0].title.GetText(), "Source axis");
}

// Slices are paired by name without regard to case, not by position. "North" passes its style and
// flags to "NORTH", "West" has no partner and keeps its own, and "South" and "East" are not added,
// so the count stays 2.
TEST_F(MergeFixture, PieSlicesPassByName) {
    const char* sourceNames[] = {"North", "South", "East"};
    const char* targetNames[] = {"NORTH", "West"};
    for (int i = 0; i < 3; ++i) {
        auto* s = new model::PieSliceStyleRec;
        std::strcpy(s->name, sourceNames[i]);
        s->style = Style(1);
        s->flags = 1;
        Append(source.pieSlices, s);
    }
    for (int i = 0; i < 2; ++i) {
        auto* s = new model::PieSliceStyleRec;
        std::strcpy(s->name, targetNames[i]);
        s->style = Style(2);
        Append(target.pieSlices, s);
    }
    AttrSet::MergeMasked(target, source, attr_test::EveryBitMask());
    EXPECT_EQ(target.pieSlices.At(0)->style, Style(1));
    EXPECT_EQ(target.pieSlices.At(0)->flags, 1);
    EXPECT_EQ(target.pieSlices.At(1)->style, Style(2));
    EXPECT_EQ(target.pieSlices.Count(), 2);
}

TEST_F(MergeFixture, BarBitsCarryTheOriginLineToo) {
    source.stacked = 1;
    source.originLineShown = 1;
    source.originLineValue = 2.5f;
    source.plotLineStyles[1] = Style(1);
    AttrMask mask = AttrMask::Clear();
    mask.barGroup.Set(model::attr_bar::STACKED, 1);
    // Only STACKED is set, yet the origin line's shown flag passes too. Its value does not: 0 is
    // what the target started with, and 2.5 arrives only when the origin line group is set.
    AttrSet::MergeMasked(target, source, mask);
    EXPECT_EQ(target.stacked, 1);
    EXPECT_EQ(target.originLineShown, 1);
    EXPECT_EQ(target.originLineValue, 0.0f);
    // The bar group is cleared first, so the value and the line style checked next can only have
    // come through the origin line group.
    mask.barGroup.SetAll(0);
    mask.originLineGroup.SetAll(1);
    AttrSet::MergeMasked(target, source, mask);
    EXPECT_EQ(target.originLineValue, 2.5f);
    EXPECT_EQ(target.plotLineStyles[1], Style(1));
}

// The merge replaces the target's font table. When both arguments are the same set, emptying the
// target before reading the source would lose the faces.
TEST_F(MergeFixture, MergingASetIntoItselfKeepsIt) {
    AttrSet::MergeMasked(source, source, attr_test::EveryBitMask());
    EXPECT_EQ(FontFaces(source), (std::vector<std::string>{"Serif", "Mono"}));
}

// The rendering core's functions install as the hooks as they are.
static_assert(std::is_same_v<decltype(&render::ColorMapWrite), model::ColorMapWriteFn>);
// The types must be identical, not merely convertible, so a changed signature on the rendering
// side stops the build here.
static_assert(std::is_same_v<decltype(&render::WinGetDriverPath), model::WinGetDriverPathFn>);

// The colour map reaches the window's chart segment through the hooks.
std::string lastPath;
// The hooks are plain functions without captured state, so the fake writer leaves what it received
// in these variables for the test to read.
int32_t lastFirstColour = 0;
// Window 7 is the only one with a driver path, which makes any other number the case without a
// segment.
std::string FakeDriverPath(int32_t window) { return window == 7 ? "/driver/window/7" : ""; }
void FakeColorMapWrite(std::string_view path, const int32_t* table) {
    // The view is turned into a string of its own, because the characters behind it may not
    // outlive the call.
    lastPath = std::string(path);
    lastFirstColour = table[0];
}

TEST(AttrSetColours, ApplyColorTableWritesTheChartSegmentsColourMap) {
    AttrSet set;
    int32_t table[16];
    // Each byte grows at its own rate without carrying into the next: entry 15 is 0x0F1E2D.
    // Entries are therefore distinct, and swapped bytes would show.
    for (int i = 0; i < 16; ++i) table[i] = 0x010203 * i;
    set.PutColorTable(table);
    int32_t chart[16] = {};
    model::SetWinGetDriverPathHook(&FakeDriverPath);
    model::SetColorMapWriteHook(&FakeColorMapWrite);
    lastPath.clear();
    set.ApplyColorTable(7, chart);
    EXPECT_EQ(chart[15], 0x010203 * 15);
    // The path reported for the window gets "/chart" added before the writer sees it.
    EXPECT_EQ(lastPath, "/driver/window/7/chart");
    EXPECT_EQ(lastFirstColour, 0);

    // A window without a driver segment gets its table, but no colour map is written.
    lastPath.clear();
    set.ApplyColorTable(8, chart);
    EXPECT_EQ(lastPath, "");
    // The hooks are shared by the whole process, so they are taken out again to keep the fakes
    // from being called by later tests.
    model::SetWinGetDriverPathHook(nullptr);
    model::SetColorMapWriteHook(nullptr);
}

// The mask dump of a merge, switched on by DUMPVECS.
const char* promptAnswer = "";
// Returns 1 for both answers, so a difference between the two runs comes from the file name alone.
// snprintf cuts an overlong answer to the buffer and terminates it.
int16_t FakePrompt(const char* prompt, char* buffer, size_t size) {
    EXPECT_STREQ(prompt, "Dump to: ");
    std::snprintf(buffer, size, "%s", promptAnswer);
    return 1;
}

TEST(AttrSetDump, DumpVecsWritesFourMaskFilesInTheCurrentFolderOnly) {
    support::ScratchFolder folder;
    // The merge runs one level below the scratch folder, so a file written to "../escape" would
    // still land inside the scratch folder, where the test can look for it.
    std::filesystem::create_directory(folder.File("work"));
    // The current folder, the environment variable and the prompt hook belong to the process, not
    // to the test, so each is put back or cleared after the merges.
    const std::filesystem::path kept = std::filesystem::current_path();
    std::filesystem::current_path(folder.File("work"));
    ::setenv("DUMPVECS", "1", 1);
    model::SetStringPromptHook(&FakePrompt);
    AttrSet a;
    AttrSet b;

    promptAnswer = "../escape";
    AttrSet::MergeMasked(b, a, AttrMask::Default());
    EXPECT_FALSE(std::filesystem::exists(folder.File("escape.frm")));
    EXPECT_FALSE(std::filesystem::exists(folder.File("work/..frm")));

    promptAnswer = "merge";
    AttrSet::MergeMasked(b, a, AttrMask::Default());
    for (const char* suffix : {".frm", ".to", ".vec", ".net"})
        EXPECT_TRUE(std::filesystem::exists(folder.File(std::string("work/merge") + suffix))) << suffix;

    ::unsetenv("DUMPVECS");
    model::SetStringPromptHook(nullptr);
    // The scratch folder object is destroyed at the end of the test, so the process leaves that
    // folder first.
    std::filesystem::current_path(kept);

    char name[16];
    EXPECT_EQ(model::AttrDumpFileName("..", ".vec", name, sizeof name), 0);
    EXPECT_EQ(model::AttrDumpFileName("", ".vec", name, sizeof name), 0);
    // Fifteen letters, four for the suffix and the terminator need 20 bytes, but the buffer has
    // 16. The name is refused with 0, not shortened; "chart.net" needs 10 and is accepted.
    EXPECT_EQ(model::AttrDumpFileName("abcdefghijklmno", ".vec", name, sizeof name), 0);
    EXPECT_EQ(model::AttrDumpFileName("chart", ".net", name, sizeof name), 1);
    EXPECT_STREQ(name, "chart.net");
}

}  // namespace
