// The dialogs the histogram, scatterplot and matrix open from their parts: which dialog a part
// reaches and what its answers change.
#include <gtest/gtest.h>

#include <cstring>

#include "charts/scatter/hist_chart_internal.h"
#include "charts/scatter/scatter_chart_internal.h"
#include "charts/scatter/smatrix_chart_internal.h"
#include "class_fixture.h"
#include "scene/annotations.h"
#include "scene/axis.h"
#include "scene/category_dialog_requests.h"
#include "scene/scatter_dialog_requests.h"
#include "scene/text_element.h"

namespace charts::scatter::testing {
namespace {

using ClassDialogs = ClassTest;

// Two dialogs are answered in turn. The answer to the first decides which second one opens, and
// the values given in the second must come back through the axis object's getters.
TEST_F(ClassDialogs, HistogramIntervalAxisDialogSetsAFixedCount) {
    LoadSample(17);
    HistogramChart* c = Keep(MakeHistogramChart(kClassWindow, "histogram"));
    c->Build();
    c->Draw();
    // Choice 2 leads on to the interval axis dialog. Asked() below holds both ids in the order
    // they were opened, so a detour through another dialog would fail too.
    dialogs_.Script(scene::kAxisChoiceDialog, 1, [](scene::DialogRequest& r) {
        static_cast<scene::AxisChoiceDialogRequest&>(r).choice = 2;
    });
    dialogs_.Script(scene::kIntervalAxisDialog, 1, [](scene::DialogRequest& r) {
        auto& a = static_cast<scene::IntervalAxisDialogRequest&>(r);
        // The mode and the count work together: choice 1 has to come back both as interval mode 1
        // and as fixed count choice 1, and 8 as the interval count.
        a.intervalChoice = 1;
        a.intervalCount = 8;
        std::strcpy(a.title, "Time");
    });
    EXPECT_EQ(c->EditAxis(), 1);
    EXPECT_EQ(dialogs_.Asked(), (std::vector<int32_t>{scene::kAxisChoiceDialog, scene::kIntervalAxisDialog}));
    HistIntervalAxis& axis = *c->GetIntervalAxis();
    EXPECT_EQ(axis.GetIntervalMode(), 1);
    EXPECT_EQ(axis.GetFixedCountChoice(), 1);
    EXPECT_EQ(axis.GetIntervalCount(), 8);
    char title[80];
    axis.GetTitle(title);
    EXPECT_STREQ(title, "Time");
    EXPECT_EQ(c->IsModified(), 1);
    EXPECT_EQ(c->HasPendingValueA(), 0);
}

TEST_F(ClassDialogs, ScatterAnnotationDialogAddsAnAnnotationInsideTheAxisRanges) {
    LoadSample(13);
    ScatterChart* c = Keep(MakeScatterChart(kClassWindow, "scatter"));
    c->Build();
    c->Draw();
    // The ranges are copied out of the request, so that they can still be compared after the
    // dialog has closed.
    float xMin = 0, xMax = 0;
    dialogs_.Script(scene::kNamedRangeListDialog, 1, [&](scene::DialogRequest& r) {
        auto& n = static_cast<scene::NamedRangeListDialogRequest&>(r);
        xMin = n.xMin;
        xMax = n.xMax;
        // The item is made with new because it has to outlive this lambda: the request's list
        // still holds it when the answer is read.
        auto* item = new scene::AnnotationDlgItemRec;
        item->index = -1;
        std::strcpy(item->text, "Vans");
        // Midpoints lie inside the ranges whatever the sample holds: a range of 0 to 10 gives 5.
        item->x = (n.xMin + n.xMax) / 2;
        item->y = (n.yMin + n.yMax) / 2;
        // Last() moves to the end of the list first, so InsertAfter appends the item behind those
        // already there.
        util::TypedListIter<scene::AnnotationDlgItemRec> it(n.items);
        it.Last();
        it.InsertAfter(item);
    });
    EXPECT_EQ(c->EditAnnotations(), 1);
    EXPECT_LT(xMin, xMax);
    EXPECT_EQ(c->GetAnnotations()->At(0)->IsShown(), 1);
    EXPECT_NE(ChartDump().find("Vans"), std::string::npos);
}

TEST_F(ClassDialogs, EveryMatrixAxisPartOpensTheMatrixAxisDialog) {
    LoadSample(16);
    ScatterMatrixChart* c = Keep(MakeScatterMatrixChart(kClassWindow, "matrix"));
    scene::DataItemList all;
    c->ListVariables(all);
    // The variables are chosen before Build, so that the axis groups have their axes by the time
    // they are indexed; index 2 below needs at least three of them.
    c->SelectMatrixVariables(all);
    c->Build();
    c->Draw();
    SmatrixAxes& axes = *c->GetAxes();
    // Four routes lead to one dialog: the axes as a whole, one group, an axis title and a single
    // axis. No answers are scripted, yet each request is still recorded.
    axes.Edit();
    axes.YGroup().Edit();
    axes.XGroup().Axes()[1]->GetTitleElement()->Edit();
    axes.YGroup().Axes()[2]->Edit();
    // The parentheses matter: they make four copies of the id, while braces would make a list of
    // the two numbers 4 and the id.
    EXPECT_EQ(dialogs_.Asked(), std::vector<int32_t>(4, scene::kSmatrixAxisDialog));
}

TEST_F(ClassDialogs, ScatterOptionsDialogAppliesFitAndSunflowerChoices) {
    LoadSample(14);
    ScatterChart* c = Keep(MakeScatterChart(kClassWindow, "scatter"));
    c->Build();
    c->Draw();
    dialogs_.Script(scene::kScatterOptionsDialog, 1, [](scene::DialogRequest& r) {
        auto& o = static_cast<scene::ScatterOptionsDialogRequest&>(r);
        o.fitType = kFitQuadratic;
        // The band word carries the mean and constant bits and no other, so below the mean band
        // reads 1, the prediction band 0 and the fit does not go through the origin.
        o.bandWord = scene::kBandMean | scene::kBandConstant;
        o.confidence = 90.0f;
        // The new bits are or-ed into the word the dialog was opened with, which leaves its other
        // options as they were. The cast brings the int result back to 16 bits.
        o.optionWord = static_cast<int16_t>(o.optionWord | 32 | 256);
        o.sunflowerType = 1;
    });
    EXPECT_EQ(c->EditPlotOptions(), 1);
    ScatterPlot& p = *c->GetPlot();
    EXPECT_EQ(p.GetFitType(), kFitQuadratic);
    EXPECT_EQ(p.GetMeanBand(), 1);
    EXPECT_EQ(p.GetPredictionBand(), 0);
    EXPECT_EQ(p.GetThroughOrigin(), 0);
    EXPECT_EQ(p.GetFitWhole(), 1);
    EXPECT_EQ(p.GetSunflowerType(), 1);
    // The level is stored in tenths of a percent: 90.0 becomes 900.
    EXPECT_EQ(c->GetContext()->typeBlock->scatter.fitOptions->ciPercent, 900);
    EXPECT_EQ(c->HasPendingValueA(), 0);
}

}  // namespace
}  // namespace charts::scatter::testing
