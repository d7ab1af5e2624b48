// The legend element: its dialog through the scripted runner, its block and its take-over.
#include "scene/legend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/attr_set.h"
#include "parts_fixture.h"
#include "render/legend_record.h"

namespace scene {
namespace {

// These tests fill the legend record of a parts chart, run the legend dialog through the scripted
// runner and read the outcome back from the record or the legend element. A script must be set
// before the dialog is opened, and its function edits the request as a user would before the
// scripted answer is returned. Other tests pass the legend through an export block or an exchange
// record and check what it keeps of its own.
class LegendTest : public testing::PartsTest {
protected:
    void SetUp() override {
        PartsTest::SetUp();
        MakePartsChart();
    }
    render::LegendRec& Rec() { return *Context().legend; }
    // n legend items, item i on entry i with the given first lines and no second line.
    void SetItems(const std::vector<std::string>& names) {
        render::LegendRec& l = Rec();
        const int32_t n = static_cast<int32_t>(names.size());
        // The arrays, the entries and their texts come from the engine pool, because they become
        // part of the chart's record and are not released here.
        l.entries = static_cast<render::LegendEntryRec**>(util::MemAlloc(sizeof(render::LegendEntryRec*) * n));
        l.itemMap = static_cast<int32_t*>(util::MemAlloc(sizeof(int32_t) * n));
        for (int32_t i = 0; i < n; ++i) {
            l.entries[i] = static_cast<render::LegendEntryRec*>(util::MemAlloc(sizeof(render::LegendEntryRec)));
            l.entries[i]->line1 = PoolText(names[i]);
            l.entries[i]->line2 = nullptr;
            l.itemMap[i] = i;
        }
        // The three counts must agree with the arrays just filled. With two names all of them are
        // 2 and the map is 0, 1.
        l.entryCount = l.itemMapCount = l.shownItems = n;
    }
    // An entry may have no first line, and a std::string must not be built from a null pointer.
    std::string Line1(int i) { return Rec().entries[i]->line1 ? Rec().entries[i]->line1 : ""; }
};

// Both scripts answer 0, which is cancel. EditLegend still answers 1, so its result does not tell
// whether the user confirmed, and the chart stays unmodified.
TEST_F(LegendTest, WithoutItemsTheDialogIs7190AndWithItems7117) {
    runner.Script(kLegendDialogEmpty, 0);
    runner.Script(kLegendDialog, 0);
    EXPECT_EQ(chart->legend->EditLegend(), 1);
    SetItems({"North", "South"});
    chart->legend->Edit();
    EXPECT_EQ(runner.Asked(), (std::vector<int32_t>{kLegendDialogEmpty, kLegendDialog}));
    EXPECT_EQ(chart->IsModified(), 0);
}

// The 25 characters of the first name reach the dialog as 20, and OK stores the cut name in the
// record. Two pairs are added to the three items, but just three are written back, as the entry
// array has room for no more.
TEST_F(LegendTest, ItemsReachTheDialogCutTo20AndOkWritesNoMorePairsThanItems) {
    SetItems({std::string(25, 'N'), "South", "East"});
    runner.Script(kLegendDialog, 1, [](DialogRequest& r) {
        auto& legend = static_cast<LegendDialogRequest&>(r);
        // A failed ASSERT leaves this function and not the test, so the checks after EditLegend
        // still run.
        ASSERT_EQ(legend.names.Count(), 3);
        EXPECT_EQ(std::string(legend.names.At(0)->first), std::string(20, 'N'));
        for (const char* extra : {"Extra 1", "Extra 2"}) {
            model::LegendNameListIter it(legend.names);
            it.Last();
            it.InsertAfter(new model::NamePairRec(extra, nullptr));
        }
        // The text is copied into a fixed buffer of the pair, so it has to stay within the 20
        // characters a name may have.
        std::strcpy(legend.names.At(1)->first, "Southwest");
        std::strcpy(legend.title, "Regions");
        legend.justify = 2;
    });
    chart->legend->EditLegend();
    EXPECT_EQ(Line1(0), std::string(20, 'N'));
    EXPECT_EQ(Line1(1), "Southwest");
    EXPECT_EQ(Line1(2), "East");
    char title[32];
    chart->legend->GetTitle(title, sizeof title);
    EXPECT_STREQ(title, "Regions");
    EXPECT_EQ(chart->legend->GetTitleElement()->GetJustify(), 2);
    EXPECT_EQ(Rec().entriesState, 1);
    EXPECT_EQ(chart->IsModified(), 1);
    EXPECT_EQ(chart->draws, 1);
}

// The title has 90 characters, more than kLegendTitleMax. OK without an edit must not write a
// shortened copy over the record, while the exported block holds exactly kLegendTitleMax
// characters.
TEST_F(LegendTest, ALongTitleSurvivesOkUnchangedAndIsCutInTheBlock) {
    const std::string longTitle(90, 'R');
    chart->legend->SetTitle(longTitle.c_str());
    runner.Script(kLegendDialogEmpty, 1);
    chart->legend->EditLegend();
    EXPECT_STREQ(Rec().titleText, longTitle.c_str());
    model::LegendBlock block;
    chart->legend->Export(block);
    EXPECT_EQ(std::strlen(block.title), kLegendTitleMax);
}

TEST_F(LegendTest, ExportThenImportChangesNothing) {
    SetItems({"North", "South"});
    chart->legend->SetTitle("Regions");
    chart->legend->SetShown(1);
    chart->legend->GetItemsElement()->SetColor(4);
    // Set after the setters above, which may mark the record as changed. If a state is still 2
    // after the import, equal values marked nothing.
    Rec().entriesState = Rec().legendState = 2;
    model::LegendBlock block;
    chart->legend->Export(block);
    EXPECT_EQ(block.itemNames.Count(), 2);
    chart->legend->Import(block);
    EXPECT_EQ(Line1(0), "North");
    EXPECT_EQ(Line1(1), "South");
    EXPECT_EQ(Rec().legendState, 2);
    EXPECT_EQ(chart->legend->IsShown(), 1);
    EXPECT_EQ(chart->legend->GetItemsElement()->GetColor(), 4);
    char title[32];
    chart->legend->GetTitle(title, sizeof title);
    EXPECT_STREQ(title, "Regions");
}

// A record of family 3 leaves the shown flag at 1, while one of family 0 and subfamily 4 switches
// it to 0. The title "Mine" stands against "Theirs".
TEST_F(LegendTest, TakeOverKeepsTheFlagFromAnotherFamilyAndNeverReplacesATitle) {
    chart->legend->SetShown(1);
    chart->legend->SetTitle("Mine");
    LegendExchangeRec pie;
    pie.shown = 0;
    pie.family = 3;
    pie.title.Assign("Theirs");
    chart->legend->TakeOver(pie);
    EXPECT_EQ(chart->legend->IsShown(), 1);
    char title[32];
    chart->legend->GetTitle(title, sizeof title);
    EXPECT_STREQ(title, "Mine");

    LegendExchangeRec category;
    category.shown = 0;
    category.family = 0;
    category.subfamily = 4;
    // Code 1 in the title style arrives as justification 1 on the title element.
    category.titleStyle.callerCode = 1;
    chart->legend->TakeOver(category);
    EXPECT_EQ(chart->legend->IsShown(), 0);
    EXPECT_EQ(chart->legend->GetTitleElement()->GetJustify(), 1);

    chart->legend->SetTitle("");
    // The same record that left "Mine" alone now supplies its title, so the outcome depends on
    // what the legend holds and not on the record.
    chart->legend->TakeOver(pie);
    chart->legend->GetTitle(title, sizeof title);
    EXPECT_STREQ(title, "Theirs");
}

}  // namespace
}  // namespace scene
