// The category axis: label thinning, the label texts through the dialog, the label mode and
// the category reference-line dialog's categories; and the axis pair of the scatterplot matrix.
#include "scene/category_axis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/attr_records.h"
#include "parts_fixture.h"
#include "scene/axis_pair_node.h"

namespace scene {
namespace {

// Tests the category axis: how it thins its labels, what its dialogs receive and store back, and
// which changes mark the record. The charts have as many categories as a test needs, and SetLabels
// puts a label table in the axis record. Dialog answers are scripted before EditAxis or
// EditReferenceLines runs, and the record is checked afterwards. The last test joins two scale
// axes in a pair node and checks that settings captured from the pair can be restored to it.
class CategoryAxisTest : public testing::PartsTest {
protected:
    render::CategoryAxisRec& Rec() { return *Context().categoryAxis; }
    CategoryAxis& Axis() { return *chart->categoryAxis; }
    // Label texts for the first n categories (engine pool, as the passes build them).
    void SetLabels(int32_t n, const std::string& first) {
        render::CategoryAxisRec& a = Rec();
        // The table belongs to the axis record and holds one pointer for each label. The count
        // stored below tells readers where it ends, so both must be set together.
        a.labfull = static_cast<char**>(util::MemAlloc(sizeof(char*) * n));
        for (int32_t i = 0; i < n; ++i) a.labfull[i] = PoolText(i == 0 ? first : "C" + std::to_string(i));
        a.labfullcount = n;
    }
};

TEST_F(CategoryAxisTest, RefreshLabelsThinsTwoHundredFiftyCategoriesToEveryThirteenth) {
    MakeChartWithCategories(250);
    Rec().labevery = 1;
    Rec().tickmode = kLabelModeOn;
    Axis().RefreshLabels();
    // With every 13th label, 250 categories show 20 labels; with every 12th it would be 21. The
    // thinning also switches the label mode off and marks the tick content with 3.
    EXPECT_EQ(Rec().labevery, 13);
    EXPECT_EQ(Rec().tickmode, kLabelModeOff);
    EXPECT_EQ(Rec().tickcontent, 3);
}

TEST_F(CategoryAxisTest, RefreshLabelsLeavesTwentyCategoriesAndCountsIntervalZeroAsOne) {
    MakeChartWithCategories(20);
    // An interval of 0 is treated as 1 but stays stored as 0. Twenty categories need no thinning,
    // so the mode change and its mark do not happen either.
    for (int32_t every : {1, 0}) {
        Rec().labevery = every;
        Rec().tickmode = kLabelModeOn;
        Rec().tickcontent = 2;
        Axis().RefreshLabels();
        EXPECT_EQ(Rec().labevery, every);
        EXPECT_EQ(Rec().tickcontent, 2);
    }
}

TEST_F(CategoryAxisTest, LabelsReachTheDialogCutAndTheCutTextStoredBackReplacesTheLabel) {
    MakeChartWithCategories(3);
    const std::string longLabel(30, 'L');
    SetLabels(3, longLabel);
    Rec().labstate = 2;
    runner.Script(kCategoryAxisDialog, 1, [](DialogRequest& r) {
        auto& request = static_cast<CategoryAxisDialogRequest&>(r);
        EXPECT_FALSE(request.extended);
        ASSERT_EQ(request.labels.Count(), 3);
        // The dialog gets at most 20 characters of the 30 character label. Storing the labels back
        // then replaces the long one with this cut text.
        EXPECT_EQ(std::string(request.labels.At(0)), std::string(20, 'L'));
        EXPECT_STREQ(request.labels.At(1), "C1");
        request.flags = 16;
        request.labelInterval = 2;
    });
    const std::string longTitle(80, 'T');
    // A title of 80 characters comes through the dialog whole as long as nobody edits it, in
    // contrast to the cut label.
    Axis().TitleText().Set(longTitle.c_str());
    Axis().EditAxis();
    EXPECT_STREQ(Rec().ttltext, longTitle.c_str());
    EXPECT_STREQ(Rec().labfull[0], std::string(20, 'L').c_str());
    EXPECT_STREQ(Rec().labfull[1], "C1");
    EXPECT_EQ(Rec().labstate, 3);
    EXPECT_EQ(Rec().labevery, 2);
    EXPECT_EQ(Rec().qlabels, 1);
    EXPECT_EQ(chart->IsModified(), 1);
}

TEST_F(CategoryAxisTest, ACategoryBeyondTheLabelTableHasAnEmptyLabelAndTakesNothing) {
    MakeChartWithCategories(3);
    // The table is one entry shorter than the number of categories, so the third category has no
    // label of its own.
    SetLabels(2, "First");
    util::StringList labels;
    Axis().GetLabelTexts(labels);
    ASSERT_EQ(labels.Count(), 3);
    EXPECT_STREQ(labels.At(2), "");
    std::strcpy(labels.At(2), "");
    // The empty third text is passed over: the table neither grows nor is written past its end.
    Axis().SetLabelTexts(labels);
    EXPECT_EQ(Rec().labfullcount, 2);
    // The strings in the list belong to the caller and are freed one by one.
    labels.ForEach(&model::AttrStringFree);
}

TEST_F(CategoryAxisTest, SettingTheCurrentLabelModeMarksNothing) {
    MakePartsChart();
    Rec().tickmode = kLabelModeOn;
    Rec().tickcontent = 2;
    // The mode is already on, so the call returns without touching the content state; only the
    // real change below sets it to 3.
    Axis().SetLabelMode(1);
    EXPECT_EQ(Rec().tickcontent, 2);
    Axis().SetLabelMode(0);
    EXPECT_EQ(Rec().tickmode, kLabelModeOff);
    EXPECT_EQ(Rec().tickcontent, 3);
}

TEST_F(CategoryAxisTest, TheExchangeRecordCarriesTheSettingsButNoSingleLine) {
    MakePartsChart();
    Rec().qgrid = 1;
    Rec().labevery = 3;
    Axis().GetAxisLineElement()->SetColor(5);
    CategoryAxisExchangeRec record;
    Axis().GetRecord(record);
    // The category axis has no single reference line, so that part of the shared record is
    // reported as off.
    EXPECT_EQ(record.refLine.callerWord, 0);
    Rec().qgrid = 0;
    Rec().labevery = 1;
    Axis().GetAxisLineElement()->SetColor(2);
    // The settings were changed after the capture, so the old values can only come back from the
    // record.
    Axis().SetRecord(record);
    EXPECT_EQ(Rec().qgrid, 1);
    EXPECT_EQ(Rec().labevery, 3);
    EXPECT_EQ(Axis().GetAxisLineElement()->GetColor(), 5);
}

TEST_F(CategoryAxisTest, TheReferenceLineDialogListsTheCategoriesShownFirst) {
    MakeChartWithCategories(3);
    runner.Script(kCategoryRefLineDialog, 1, [](DialogRequest& r) {
        auto& request = static_cast<CategoryRefLineDialogRequest&>(r);
        ASSERT_EQ(request.categories.Count(), 3);
        EXPECT_EQ(request.categories.At(0)->kind, 0);
        auto* added = new RefLineStateRec;
        // A position of -1 marks a line that is not on the axis yet. The list takes over the new
        // item, and after OK its category number becomes the refid of the first line in the
        // record's chain.
        added->position = -1;
        added->categoryId = 2;
        added->shown = 1;
        RefLineStateIter it(request.lines);
        it.InsertAfter(added);
    });
    Axis().EditReferenceLines();
    EXPECT_EQ(Rec().refcount, 1);
    EXPECT_EQ(Rec().refhead->refid, 2);
}

TEST_F(CategoryAxisTest, TheThreeDVariantOpensTheExtendedDialogWithItsAxisNumber) {
    MakeChartWithCategories(3);
    CategoryAxis* series = CategoryAxis::CategoryAxisOnRecord(chart, Context().categoryAxis8, 1);
    ASSERT_NE(series, nullptr);
    // An axis built this way uses the 3D kind of text element for its labels.
    EXPECT_NE(dynamic_cast<TextElement3d*>(series->GetLabelElement()), nullptr);
    runner.Script(kCategoryAxisDialog, 0, [](DialogRequest& r) {
        auto& request = static_cast<CategoryAxisDialogRequest&>(r);
        EXPECT_TRUE(request.extended);
        EXPECT_EQ(request.axisNumber, 1);
        EXPECT_EQ(request.is3d, 1);
    });
    // As with the value axis, the result is 1 although the scripted answer cancels the dialog.
    EXPECT_EQ(series->EditAxis(), 1);
    EXPECT_EQ(runner.Asked(), std::vector<int32_t>{kCategoryAxisDialog});
    // The axis was created for the caller and is not one of the chart's own, so the test deletes
    // it.
    delete series;
}

// ---- the axis pair

TEST_F(CategoryAxisTest, AnAxisPairRestoresWithoutMarksWhenItsAxesAgreeAndHidesBothTitles) {
    MakePartsChart();
    render::ScaleAxisRec& xr = Context().axes3d[0];
    render::HorizAxisRec& yr = *Context().horizAxis;
    // The two records have different types, so they are set through the fields they share. Equal
    // values matter: one settings record serves both axes, and an axis that differed from it would
    // be marked by the restore.
    for (render::ScaleAxisFields* f :
         {static_cast<render::ScaleAxisFields*>(&xr), static_cast<render::ScaleAxisFields*>(&yr)}) {
        f->smax = 10;
        f->scaletype = 1;
        f->labfmt2 = 1;
        f->laborient = 1;
        f->scalefactor = 1;
        // State 2 on both axes makes a mark visible: a restore that changed something would leave
        // another state.
        f->rangestate = f->labvalstate = f->ttlstate = 2;
    }
    xr.leadch = xr.trailch = yr.leadch = yr.trailch = ' ';
    ScaleAxisKind1 x(chart, &xr);
    ScaleAxis2Kind1 y(chart, &yr);
    AxisPairNode node(chart, &x, &y, nullptr);
    AxisSettingsRec* settings = node.CaptureSettings("height");
    ASSERT_NE(settings, nullptr);
    // The node was given no place for a name, so the captured name is empty, while the variable is
    // the text passed in.
    EXPECT_STREQ(settings->name, "");
    EXPECT_STREQ(settings->variable, "height");
    node.RestoreSettings(*settings);
    delete settings;
    EXPECT_EQ(xr.rangestate, 2);
    EXPECT_EQ(yr.labvalstate, 2);
    // Passing 0 hides the titles of both axes in one call.
    node.ApplyToBothAxes(0);
    EXPECT_EQ(x.IsTitleShown(), 0);
    EXPECT_EQ(y.IsTitleShown(), 0);

    char* name = nullptr;
    // The node keeps its name in the caller's pointer. SetName fills it, and the test frees the
    // text at the end.
    AxisPairNode named(chart, &x, &y, &name);
    named.SetName("weight");
    char buffer[AxisSettingsRec::kNameField];
    named.GetName(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "weight");
    util::MemFree(name);
}

}  // namespace
}  // namespace scene
