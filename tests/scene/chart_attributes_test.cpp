// The chart's font table, font normalisation, header records and the gallery template copy.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/attr_set.h"
#include "platform/hostsvc/workdir.h"
#include "scene/text_element.h"
#include "scene_fixture.h"
#include "support/scratch_folder.h"
#include "util/element_texts.h"
#include "util/settings.h"

namespace scene {
namespace {

// Checks how a chart keeps its fonts, header colours, titles and common attributes, and how it
// makes a copy of itself by way of a template file. The fixture builds a new chart before a test
// and deletes it before the scene beneath is torn down. The tests change the chart through its
// calls or directly through its context, then read the outcome back by another route. The template
// test also installs global file hooks and a work folder, which it has to take back itself.
class ChartAttributesTest : public testing::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        chart = NewChart();
        ASSERT_NE(chart, nullptr);
    }
    void TearDown() override {
        delete chart;
        SceneTest::TearDown();
    }
    static util::FontEntryRec Face(const char* name) {
        util::FontEntryRec entry{};
        // The entry starts zeroed and the last byte is never written, so a name that is too long
        // is cut but still ends in a null.
        std::strncpy(entry.faceName, name, sizeof entry.faceName - 1);
        return entry;
    }
    int32_t Register(const char* name) {
        util::FontEntryRec entry = Face(name);
        return chart->RegisterFont(entry);
    }
    testing::TestChart* chart = nullptr;
};

TEST_F(ChartAttributesTest, AKnownFaceAnswersItsIdAndFacesCompareExactly) {
    EXPECT_EQ(Register("Serif Face"), 0);
    EXPECT_EQ(Register("Mono Face"), 1);
    EXPECT_EQ(Register("Serif Face"), 0);
    // Case counts, so this is a new face. It gets id 2 and not 3, because the repeated "Serif
    // Face" above used up no id.
    EXPECT_EQ(Register("serif face"), 2);
    util::FontEntryRec out{};
    EXPECT_EQ(chart->GetFontEntry(out, 1), 1);
    EXPECT_STREQ(out.faceName, "Mono Face");
    EXPECT_EQ(chart->GetFontEntry(out, 9), 0);
    // A failed lookup answers 0 but still writes the id it was asked for into the record, so the
    // answer must be tested, not the id.
    EXPECT_EQ(out.fontId, 9);
}

TEST_F(ChartAttributesTest, NormalizeFontsPutsTheDefaultFirstAndTextsKeepTheirFaces) {
    Register("Serif Face");
    Register("Mono Face");
    Register("Wide Face");
    TextElement* title = chart->GetTitleBlock()->Line(0);
    // Id 2 is "Wide Face", the third face registered in this test.
    title->SetFont(2);
    chart->NormalizeFonts();
    util::FontEntryRec out{};
    ASSERT_EQ(chart->GetFontEntry(out, 0), 1);
    util::FontEntryRec def{};
    util::OptionGetFontDefaults(&def);
    EXPECT_STREQ(out.faceName, def.faceName);
    // Look the face up by the title's new id: the number may change, the face may not.
    ASSERT_EQ(chart->GetFontEntry(out, title->GetFont()), 1);
    EXPECT_STREQ(out.faceName, "Wide Face");
    // The default face took id 0 and pushed the three others up by one, so the title's 2 became 3.
    EXPECT_EQ(title->GetFont(), 3);
}

TEST_F(ChartAttributesTest, AppliedHeaderColoursAreWhatTheHeaderAnswers) {
    ChartHeaderExchangeRec record;
    // Fill the record from the chart first, so that the fields this test does not set go back with
    // the values they had.
    chart->GetHeaderRecord(record);
    // Sixteen different values, from 0 up to 0x0F0F0F, so that swapped or lost entries show in the
    // comparison.
    for (int i = 0; i < 16; ++i) record.colors[i] = 0x010101 * i;
    record.orientation = 1;
    chart->ApplyHeaderRecord(record);
    ChartHeaderExchangeRec after;
    chart->GetHeaderRecord(after);
    EXPECT_EQ(std::memcmp(after.colors, record.colors, sizeof record.colors), 0);
    EXPECT_EQ(after.orientation, 1);
    EXPECT_EQ(after.innerFrame.callerWord, record.innerFrame.callerWord);
}

TEST_F(ChartAttributesTest, TakeOverBringsTheOtherChartsTitles) {
    testing::TestChart* other = NewChart("other");
    ASSERT_NE(other, nullptr);
    render::TextBlockRec& b = *other->GetContext()->textBlock;
    // The call answers the pointer to use from now on, so it must be stored back in the slot. The
    // line's length is passed along by address.
    b.text[0] = util::StrReplaceAllocated(b.text[0], "Their title", &b.line[0].length, 72);
    chart->TakeOverAttributes(*other, 1);
    EXPECT_STREQ(chart->GetContext()->textBlock->text[0], "Their title");
    delete other;
}

TEST_F(ChartAttributesTest, ACommonSetImportedBackTogglesNothing) {
    render::TextBlockRec& b = *chart->GetContext()->textBlock;
    b.text[1] = util::StrReplaceAllocated(b.text[1], "Second", &b.line[1].length, 72);
    // Set in the options directly, which gives the export a known value to carry: it comes out as
    // callerWord 1.
    chart->GetContext()->options->innerFrameShown = 1;
    model::AttrSet set;
    chart->ExportCommon(set);
    EXPECT_STREQ(set.titleLines[1], "Second");
    EXPECT_EQ(set.innerFrame.callerWord, 1);
    // Clear the flag here, so that a set flag further down can come only from the import.
    chart->ClearChanged();
    // The set equals the chart's state. An import that toggled the frame without comparing first
    // would turn it from 1 to 0 and mark the chart as modified.
    chart->ImportCommon(set);
    EXPECT_EQ(chart->IsModified(), 0);
    EXPECT_EQ(chart->IsInnerFrameShown(), 1);
    EXPECT_STREQ(b.text[1], "Second");
}

TEST_F(ChartAttributesTest, RemapFontWithoutTheIdKeepsTheFont) {
    TextElement* title = chart->GetTitleBlock()->Line(0);
    title->SetFont(4);
    ChartHeaderExchangeRec record;
    // The record knows only id 0 while the title uses 4, so there is no entry to map from and the
    // title keeps its number.
    record.AddFont(Face("Serif Face"));  // id 0
    title->RemapFont(record);
    EXPECT_EQ(title->GetFont(), 4);
}

// Fakes of the chart files: the save writes the file, the creation checks that it is there.
int32_t g_saves = 0;
// Written by FakeCreate, read by the test: true only if the file existed at the moment of creation
// and the build mode was 1.
bool g_fileSeen = false;
// Leaves a real file behind, so that the empty folder checked later proves that the template was
// removed.
int32_t FakeSave(const char* name, render::ChartContextRec&) {
    ++g_saves;
    std::ofstream(name) << "chart";
    return 0;
}
// The new chart belongs to whoever asked for the copy; the test deletes it.
Chart* FakeCreate(int32_t, const char* source, char*, const int32_t*, int16_t buildMode) {
    g_fileSeen = std::filesystem::exists(source) && buildMode == 1;
    return MakeChart<testing::TestChart>("copy");
}

TEST_F(ChartAttributesTest, GalleryTemplateKeepsTheModifiedFlagAndLeavesNoFile) {
    support::ScratchFolder work;
    hostsvc::SetWorkDir(work.Path());
    SetChartTemplateSaveHook(FakeSave);
    SetChartCreateFromSourceHook(FakeCreate);
    // Both states are tried, because a save could just as well set the flag as clear it.
    for (int16_t modified : {1, 0}) {
        if (modified) chart->SetChanged(); else chart->ClearChanged();
        Chart* copy = chart->ApplyGalleryTemplate(8);
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(g_fileSeen);
        EXPECT_EQ(chart->IsModified(), modified);
        EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
        delete copy;
    }
    EXPECT_EQ(g_saves, 2);
    // Without a save hook the save itself fails, while the creation hook is still in place.
    SetChartTemplateSaveHook(nullptr);
    EXPECT_EQ(chart->ApplyGalleryTemplate(8), nullptr);  // the save fails: no copy, no file
    EXPECT_TRUE(std::filesystem::is_empty(work.Path()));
    // The hooks are global and would otherwise stay in force for later tests.
    SetChartCreateFromSourceHook(nullptr);
    hostsvc::SetWorkDir("");
}

}  // namespace
}  // namespace scene
