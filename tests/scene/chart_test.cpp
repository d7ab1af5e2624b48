// The chart: forwarding with and without a selection, picking, the matrix use count, message
// codes and part destruction.
#include "scene/chart.h"

#include <gtest/gtest.h>

#include "model/current_matrix.h"
#include "model/matrix_handles.h"
#include "platform/hostsvc/heap.h"
#include "platform/hostsvc/messages.h"
#include "scene/text_element.h"
#include "scene_fixture.h"

namespace scene {
namespace {

using ChartTest = testing::SceneTest;

TEST_F(ChartTest, NothingSelectedAnswersTheEmptySelectionDefaults) {
    testing::TestChart* chart = NewChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetColor(), -1);
    EXPECT_EQ(chart->GetLineWeight(), -1);
    // Bar depth has its own value for an empty selection, -101, so a test for -1 alone would miss
    // it.
    EXPECT_EQ(chart->GetBarDepth(), int32_t{-101});
    EXPECT_EQ(chart->GetFont(), int32_t{-1});
    EXPECT_EQ(chart->SetColor(3), 0);
    // As with an element that has no parent, markers count as shown when nothing is selected.
    EXPECT_EQ(chart->GetMarkersShown(), 1);
    EXPECT_EQ(chart->Edit(), 0);
    delete chart;
}

TEST_F(ChartTest, SelectAtAnswersNothingTheSameOrAnotherElement) {
    testing::TestChart* chart = NewChart();
    ASSERT_NE(chart, nullptr);
    render::TextBlockRec& block = *chart->GetContext()->textBlock;
    // Writing the key of the drawn box into the line record ties the box to the title, so that a
    // click in the box finds that element.
    block.line[0].key = DrawBox(ChartPath(), -0.6f, 0.6f, 0.6f, 0.9f);   // title 1, at the top
    block.line[3].key = DrawBox(ChartPath(), -0.6f, -0.9f, 0.6f, -0.6f); // footnote 1
    TextElement* title = chart->GetTitleBlock()->Line(0);
    // At x = 10 the point lies left of both boxes, so nothing is hit.
    EXPECT_EQ(chart->SelectAt(10, 300), 0);
    EXPECT_EQ(chart->SelectAt(400, 50), 1);
    EXPECT_EQ(chart->GetSelected(), title);
    // 2 means that the click hit what was already selected; 1 means that the selection moved to
    // another element.
    EXPECT_EQ(chart->SelectAt(400, 50), 2);
    EXPECT_EQ(chart->SelectAt(400, 560), 1);
    EXPECT_EQ(chart->GetSelected(), chart->GetFootnoteBlock()->Line(0));
    // The selection gets the palette's choices.
    EXPECT_EQ(chart->SetColor(5), 1);
    EXPECT_EQ(block.line[3].style.item.color, 5);
    delete chart;
}

TEST_F(ChartTest, TwoChartsShareAMatrixAndOnlyTheLastReleasesIt) {
    model::DataMatrix* matrix = model::DataMatrix::Create(2, 2);
    ASSERT_NE(matrix, nullptr);
    model::DmSetCurrentMatrix(matrix);
    // A new chart uses the matrix that is current when it is built, so the handle is noted before
    // the charts are made.
    const int32_t handle = model::DmGetCurrentMatrixHandle();
    testing::TestChart* first = NewChart("one");
    testing::TestChart* second = NewChart("two");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetMatrixHandle(), handle);
    EXPECT_EQ(MatrixUseCount(handle), 2);
    delete first;
    // One of the two uses is gone and the second chart still needs the matrix, so it has to stay.
    EXPECT_EQ(model::MatrixFromHandle(handle), matrix);
    delete second;
    // The last chart took the matrix with it, so the test must not release it again.
    EXPECT_EQ(model::MatrixFromHandle(handle), nullptr);
    EXPECT_EQ(MatrixUseCount(handle), 0);
}

TEST_F(ChartTest, AnErrorCodeIsReportedOnceUntilItIsCleared) {
    testing::TestChart* chart = NewChart();
    ASSERT_NE(chart, nullptr);
    // This only stores the code; the report comes when the pending values are applied.
    chart->SetPendingValueA(9);
    chart->ApplyPendingValues();
    chart->SetPendingValueA(9);
    chart->ApplyPendingValues();
    // The same code was applied twice but gives one message, because the chart remembers what it
    // has reported.
    EXPECT_EQ(testing::PendingMessages(), std::vector<int32_t>{7144});
    // Applying 0 wipes that memory, so the next 9 counts as new and is reported again.
    chart->SetPendingValueA(0);
    chart->ApplyPendingValues();
    chart->SetPendingValueA(9);
    chart->ApplyPendingValues();
    // The list keeps earlier messages, so the first report is in it too.
    EXPECT_EQ(testing::PendingMessages(), (std::vector<int32_t>{7144, 7144}));
    delete chart;
}

TEST_F(ChartTest, DestroyingPartsForgetsASelectionInsideThem) {
    testing::TestChart* chart = NewChart();
    ASSERT_NE(chart, nullptr);
    chart->GetContext()->textBlock->line[0].key = DrawBox(ChartPath(), -0.6f, 0.6f, 0.6f, 0.9f);
    ASSERT_EQ(chart->SelectAt(400, 50), 1);
    // The selected title is one of these parts, so a selection left in place would point to a
    // deleted element.
    chart->DestroyParts();
    EXPECT_EQ(chart->GetSelected(), nullptr);
    chart->Redraw();
    // The same click now finds no element that owns the key.
    EXPECT_EQ(chart->SelectAt(400, 50), 0);
    chart->CreateParts();
    // The key is kept in the text block and not in the part, so the rebuilt title is found with
    // the same click.
    ASSERT_EQ(chart->SelectAt(400, 50), 1);
    chart->CreateParts();  // rebuilding the parts forgets the selection too
    EXPECT_EQ(chart->GetSelected(), nullptr);
    delete chart;
}

TEST_F(ChartTest, ToggledTwiceAFrameIsBackButTheChartStaysChanged) {
    testing::TestChart* chart = NewChart();
    ASSERT_NE(chart, nullptr);
    const int16_t shown = chart->IsInnerFrameShown();
    chart->ToggleInnerFrame();
    chart->ToggleInnerFrame();
    EXPECT_EQ(chart->IsInnerFrameShown(), shown);
    // The flag records that something was done, not that the state differs: two toggles cancel
    // out, the change does not.
    EXPECT_EQ(chart->IsModified(), 1);
    // Taking the flag also clears it, so the second call answers 0.
    EXPECT_EQ(chart->TakeChangedFlag(), 1);
    EXPECT_EQ(chart->TakeChangedFlag(), 0);
    delete chart;
}

TEST_F(ChartTest, TheNameIsCutToOneHundredCharacters) {
    const std::string name(150, 'n');
    testing::TestChart* chart = NewChart(name.c_str());
    ASSERT_NE(chart, nullptr);
    // An overlong name is no error: the chart is built and keeps the first 100 of the 150
    // characters.
    EXPECT_EQ(std::string(chart->GetName()), name.substr(0, 100));
    delete chart;
}

TEST_F(ChartTest, NoContextMeansNoChartAndNoMatrixUse) {
    model::DataMatrix* matrix = model::DataMatrix::Create(2, 2);
    ASSERT_NE(matrix, nullptr);
    model::DmSetCurrentMatrix(matrix);
    const int32_t handle = model::DmGetCurrentMatrixHandle();
    hostsvc::RecordingMessageHandler messages;
    hostsvc::ScopedMessageHandler scoped(messages);
    // Makes allocation fail from the very next request. It is switched off with -1 right after the
    // one call under test, so that nothing else is hit.
    hostsvc::HeapSetAllocFailAfter(0);
    testing::TestChart* chart = MakeChart<testing::TestChart>("none");
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(chart, nullptr);
    EXPECT_EQ(MatrixUseCount(handle), 0);
    // No chart took a use of the matrix, so none will release it and the test has to do so.
    model::DmReleaseCurrent();
}

TEST_F(ChartTest, A3dTextAsksThe3dPlotForItsHighlight) {
    // Static, so that the lambda can write to them without capturing anything. The start value -1
    // differs from any flag passed here and shows whether the hook ran.
    static int32_t seenKey = 0;
    static int16_t seenFlag = -1;
    SetPlot3dViewHighlightHook([](render::ChartContextRec*, int32_t key, int16_t flag) {
        seenKey = key;
        seenFlag = flag;
    });
    int32_t key = 42;
    // Built without a parent: the highlight needs only the key and the hook, not a chart.
    TextElement3d text(&key, nullptr, nullptr, nullptr);
    EXPECT_EQ(text.SetSelected(1), 1);
    EXPECT_EQ(seenKey, 42);
    EXPECT_EQ(seenFlag, 1);
    // The hook is global, so it is taken out again for the tests that follow.
    SetPlot3dViewHighlightHook(nullptr);
}

}  // namespace
}  // namespace scene
