// The category chart's export masks in their text form, import and take-over.
#include <cstring>
#include <fstream>
#include <sstream>

#include "chart_class_fixture.h"
#include "model/attr_set.h"
#include "scene/annotations.h"
#include "scene/category_options_record.h"
#include "scene/data_spec_saver.h"
#include "scene/legend.h"
#include "util/font_table.h"

namespace charts::category::testing {
namespace {

// Shared by the export tests below: the mask is turned into text, and each test looks for whole
// lines made of y or n, a space and an attribute name. The scratch folder lives as long as the
// test object.
class Exchange : public ChartClassTest {
protected:
    // The exported mask in its text form.
    std::string MaskText() {
        // A new set for each call, so the text reflects the chart as it is at that moment and
        // nothing from an earlier export.
        model::AttrSet set;
        chart->ExportAttributes(set);
        const std::string path = masks_.File("mask.txt");
        // A non-fatal check, because ASSERT macros can be used only in functions that return void.
        EXPECT_EQ(set.mask.WriteText(path.c_str()), 0);
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static bool Has(const std::string& text, const std::string& line) {
        // The added newline makes the name end its line, so a longer attribute name that begins
        // the same way does not match.
        return text.find(line + "\n") != std::string::npos;
    }
    support::ScratchFolder masks_;
};

// The drop line entry depends on the number of series: it is y for two lines and n once the chart
// is rebuilt with one.
TEST_F(Exchange, LineSeriesMasks) {
    BuildChart(Series(kLine, 2, 4), render::ChartType::Line);
    std::string text = MaskText();
    for (const char* line : {"n STACKED", "n BARMARGIN", "y SHOWPROJECTION", "y SHOWDROPLINE", "y BREAKATMISSING",
                             "n SCALETOPERCENT", "n BAREFFECT"})
        EXPECT_TRUE(Has(text, line)) << line << "\n" << text;
    BuildChart(Series(kLine, 1, 4), render::ChartType::Line);
    EXPECT_TRUE(Has(MaskText(), "n SHOWDROPLINE"));
}

// Stacking is switched on after the build and the mask is read without a draw in between, so the
// export must look at the plot's present state.
TEST_F(Exchange, StackedBarsMask) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::StackedBars);
    Plot().SetStacked(1);
    const std::string text = MaskText();
    EXPECT_TRUE(Has(text, "y STACKED")) << text;
    EXPECT_TRUE(Has(text, "n INTERGROUPSPACE")) << text;
    EXPECT_TRUE(Has(text, "n SHOWPROJECTION")) << text;
}

TEST_F(Exchange, LogLinearFollowsTheDataMinimum) {
    BuildSample(1, render::ChartType::Bars);
    EXPECT_TRUE(Has(MaskText(), "y YLOGLINEAR")) << MaskText();
    BuildSample(2, render::ChartType::Line);
    EXPECT_TRUE(Has(MaskText(), "n YLOGLINEAR")) << MaskText();
}

TEST_F(Exchange, OrientationOneClearsLabelOrientOnBothAxes) {
    BuildChart(Series(kBar, 2, 4), render::ChartType::Bars);
    std::string text = MaskText();
    EXPECT_TRUE(Has(text, "y XLABELORIENT")) << text;
    // The entry was y just before, so the n that follows comes from the orientation alone. No
    // rebuild is needed for the mask to change.
    chart->SetOrientation(1);
    text = MaskText();
    EXPECT_TRUE(Has(text, "n XLABELORIENT")) << text;
    EXPECT_TRUE(Has(text, "n YLABELORIENT")) << text;
}

TEST_F(Exchange, ImportEmptiesTheFontTableAndIgnoresDamagedSpacings) {
    BuildChart(Series(kBar, 2, 4), render::ChartType::Bars);
    model::AttrSet set;
    chart->ExportAttributes(set);
    // Makes the later null check meaningful: the set holds fonts before the import, so finding
    // none afterwards shows that the import emptied it.
    ASSERT_NE(set.fontTable.first, nullptr);
    const int32_t margin = Plot().GetBarMargin();
    // NaN and 1e20 have no 32-bit integer value, and converting them would be undefined behaviour
    // in C++. The bar margin must keep its old value, while the valid 30 beside them is still
    // taken over.
    set.barMargin = std::nanf("");
    set.interBarSpace = 1e20f;
    set.interGroupSpace = 30.0f;
    chart->ImportAttributes(set);
    EXPECT_EQ(set.fontTable.first, nullptr);  // the set holds no fonts afterwards
    EXPECT_EQ(Plot().GetBarMargin(), margin);
    EXPECT_EQ(Plot().GetInterGroupSpace(), 30);
}

// One annotation is carried through three data sets by export and import. It starts on c1 at index
// 1, moves to index 2 when the labels are reversed, and disappears when no category has its label.
TEST_F(Exchange, AnAnnotationFollowsItsCategoryByLabel) {
    BuildChart(Table({{"s", kBar, {1, 2, 3, 4}}}), render::ChartType::Bars);
    ASSERT_NE(chart->GetAnnotations(), nullptr);
    scene::AnnotationDlgItemList items;
    auto* item = new scene::AnnotationDlgItemRec;
    item->index = -1;
    std::strcpy(item->text, "at c1");
    item->category = 1;
    item->y = 2.0f;
    // The list is still empty here. Going to the last position and inserting after it appends the
    // item, which was allocated with new for the list.
    scene::AnnotationDlgItemIter it(items);
    it.Last();
    it.InsertAfter(item);
    chart->GetAnnotations()->ImportFromDialog(items);
    // The dialog list is emptied before the export, so the annotation counted below has to live in
    // the chart and not in this list.
    items.DeleteAll();
    model::AttrSet set;
    chart->ExportAttributes(set);
    ASSERT_EQ(set.annotations.Count(), 1);

    TableSpec reordered = Table({{"s", kBar, {4, 3, 2, 1}}});
    reordered.categories = {"c3", "c2", "c1", "c0"};
    BuildChart(reordered, render::ChartType::Bars);
    // The attribute set is what brings the annotation over to the newly built chart. The label
    // decides the place, because index 1 now belongs to c2.
    chart->ImportAttributes(set);
    model::AttrSet again;
    chart->ExportAttributes(again);
    ASSERT_EQ(again.annotations.Count(), 1);
    EXPECT_EQ(again.annotations.At(0)->category, 2);

    TableSpec without = Table({{"s", kBar, {3, 2}}});
    without.categories = {"x", "y"};
    BuildChart(without, render::ChartType::Bars);
    // The second export is imported here, with the annotation at index 2. These data have neither
    // its label nor a category at that index, and it must be dropped rather than attached to x or
    // y.
    chart->ImportAttributes(again);
    model::AttrSet last;
    chart->ExportAttributes(last);
    EXPECT_EQ(last.annotations.Count(), 0);
}

// The record is filled from the chart as it stands after SetStacked, with one style per series, so
// three here. The availability entries checked as 0 belong to the stacked state.
TEST_F(Exchange, TheCategoryOptionsRecord) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::StackedBars);
    Plot().SetStacked(1);
    scene::CategoryOptionsExchangeRec r;
    ASSERT_EQ(chart->GetCategoryOptionsRecord(r), 1);
    EXPECT_EQ(r.stacked, 1);
    EXPECT_EQ(r.seriesStyles.Count(), 3);
    EXPECT_EQ(r.availability[0], 1);
    EXPECT_EQ(r.availability[2], 0);  // stacked
    EXPECT_EQ(r.availability[5], 0);
    EXPECT_EQ(r.projectionStartName[0], '\0');  // the projection is off
}

TEST_F(Exchange, TheDataSelectionSaverRestoresOnlyWhenAsked) {
    BuildChart(Series(kBar, 3, 4), render::ChartType::Bars);
    for (int16_t restore : {0, 1}) {
        SCOPED_TRACE(restore);
        // Selects everything again on each pass, because the pass with restore 0 ends with one
        // series and would leave nothing to tell apart in the next.
        chart->SelectAllVariablesAsSeries(0);
        const int32_t before = chart->CountSeries();
        {
            // The saver acts when its scope closes. The selection is cut to one series inside the
            // block, and the count is read after the closing brace, once the destructor has either
            // put the old selection back or left the cut one.
            scene::DataSpecSaver saver(*chart);
            chart->KeepFirstSeries();
            ASSERT_EQ(chart->CountSeries(), 1);
            saver.SetRestore(restore);
        }
        EXPECT_EQ(chart->CountSeries(), restore ? before : 1);
    }
}

}  // namespace
}  // namespace charts::category::testing
