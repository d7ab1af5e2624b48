// Chart creation: the kinds' chart types, the table of chart classes, sources that give no chart
// and leave nothing behind, and the chart file's records read into the chart built for it.
#include "host/chart_factory_internal.h"

#include <cstdio>
#include <cstring>
#include <fstream>

#include "chart_window_fixture.h"
#include "files/chart_file_format.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "model/matrix_handles.h"
#include "render/style_apply.h"
#include "scene/chart_classes.h"

namespace {

using hosttest::ChartWindowTest;

TEST(ChartKinds, EachKindHasItsTypeAndTheOthersAreScatterplots) {
    using T = render::ChartType;
    // Kinds 4, 17 and 18 share the scatterplot with numbers that name no kind, here 0 and 99, so
    // an unknown kind gives a chart type and not a failure.
    const struct {
        int32_t kind;
        render::ChartType type;
    } cases[] = {{1, T::Pie},          {2, T::Bars},          {3, T::Line},         {5, T::Histogram},
                 {6, T::Boxplot},      {8, T::Type25},        {9, T::Mixed},        {10, T::StackedBars},
                 {11, T::RangeBars},   {12, T::PairedLines},  {13, T::Area},        {14, T::ScatterMatrix},
                 {15, T::Type24},      {16, T::Bars3d},       {19, T::Scatter3d},   {4, T::Scatterplot},
                 {17, T::Scatterplot}, {18, T::Scatterplot},  {99, T::Scatterplot}, {0, T::Scatterplot}};
    for (const auto& c : cases) EXPECT_EQ(render::ChartTypeOfHostKind(c.kind), c.type) << "kind " << c.kind;
}

TEST_F(ChartWindowTest, EveryTypeThatDrawsHasAClassAndTheOthersNone) {
    // The two lists together hold each number from 0 to 27 once. A type that gains a chart class
    // has to move from the second list to the first.
    for (int32_t n : {0, 1, 3, 5, 6, 7, 9, 11, 12, 14, 20, 22, 23, 24, 25, 26, 27})
        EXPECT_NE(scene::ChartClassOf(*render::ChartTypeFromInt(n)), nullptr) << "type " << n;
    for (int32_t n : {2, 4, 8, 10, 13, 15, 16, 17, 18, 19, 21})
        EXPECT_EQ(scene::ChartClassOf(*render::ChartTypeFromInt(n)), nullptr) << "type " << n;
}

TEST_F(ChartWindowTest, ADataSetGivesItsChartWithTheColoursAndTheTemplateSpent) {
    // The name starts as "stale" so that its being emptied by the call can be seen.
    std::string templateName = "stale";
    scene::Chart* chart =
        host::ChartCreateFromSource(0, sources_[0].c_str(), &templateName, render::kDefaultColorTable, 1);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(templateName, "");
    render::ChartContextRec* c = chart->GetContext();
    EXPECT_EQ(c->header->chartType, render::ChartType::Bars);
    EXPECT_EQ(c->header->layoutFlag, 1);
    EXPECT_EQ(std::memcmp(c->options->colorTable, render::kDefaultColorTable, 64), 0);
    EXPECT_NE(c->options->fontTable.first, nullptr);
    // The template and the matrix part ways here: the template is used up by the build, while the
    // matrix stays with the chart, which is its only user. The caller owns the chart and deletes
    // it.
    EXPECT_EQ(model::DtGetTemplate(), nullptr);
    EXPECT_EQ(scene::MatrixUseCount(c->dataMatrix), 1);
    delete chart;
}

// A data set the host loaded to learn its chart type is taken as it stands by the next opening
// of that name: its file is gone, so a second load would fail. Kept once only, and for no
// other name.
TEST_F(ChartWindowTest, ADataSetLeftLoadedOpensWithoutASecondLoad) {
    const char* source = sources_[0].c_str();
    FILE* chartFile = nullptr;
    // The type starts as Line, so reading Bars afterwards proves that the call filled it in.
    render::ChartType type = render::ChartType::Line;
    int16_t fromFile = 0;
    ASSERT_EQ(model::DtCreate(), 6);
    ASSERT_EQ(model::HdfLoadDataSet(source), model::kHdfGood);
    host::ChartSourceKeepLoaded(source);
    // With the file removed, the opening can succeed only from the data already loaded.
    ASSERT_EQ(std::remove(source), 0);
    ASSERT_EQ(host::ChartSourceOpen(source, &chartFile, &type, &fromFile), host::kSourceOpen);
    EXPECT_EQ(type, render::ChartType::Bars);
    EXPECT_EQ(chartFile, nullptr);
    EXPECT_NE(model::DtGetTemplate(), nullptr);
    model::DmReleaseCurrent();
    // The first opening used up the kept data, so the same name now goes to the missing file and
    // fails.
    EXPECT_EQ(host::ChartSourceOpen(source, &chartFile, &type, &fromFile), host::kSourceFailed);

    ASSERT_EQ(model::DtCreate(), 6);
    ASSERT_EQ(model::HdfLoadDataSet(sources_[1].c_str()), model::kHdfGood);
    host::ChartSourceKeepLoaded(sources_[1].c_str());
    // Data kept for the second source must not be handed out for the first, whose file is gone.
    EXPECT_EQ(host::ChartSourceOpen(source, &chartFile, &type, &fromFile), host::kSourceFailed);
    model::DmReleaseCurrent();
}

TEST_F(ChartWindowTest, ASourceThatGivesNoChartLeavesNothingOpen) {
    std::string name;
    // One source exists but has neither format, the other does not exist. Both must give null and
    // leave neither a template nor a current matrix for the next load to find.
    scratch_.Write("junk.txt", "neither a host data file nor a chart file");
    EXPECT_EQ(host::ChartCreateFromSource(0, scratch_.File("junk.txt").c_str(), &name, render::kDefaultColorTable, 1),
              nullptr);
    EXPECT_EQ(host::ChartCreateFromSource(0, scratch_.File("missing").c_str(), &name, render::kDefaultColorTable, 1),
              nullptr);
    EXPECT_EQ(model::DtGetTemplate(), nullptr);
    EXPECT_EQ(model::DmGetCurrentMatrix(), nullptr);
}

TEST_F(ChartWindowTest, AChartFileOfATypeWithoutClassGivesNoChartAndIsClosed) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_NE(w, nullptr);
    const std::string file = scratch_.File("bars.cht");
    ASSERT_EQ(w->View()->SaveChart(file), 0);
    // The same file with chart type 2 in its header.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    const int32_t type = 2;
    // Opening for both reading and writing keeps the file's contents, so only the four bytes of
    // the type change. The stream is closed before the file is read again, or the change might
    // still sit in its buffer.
    f.seekp(files::kHeaderChartTypeAt);
    f.write(reinterpret_cast<const char*>(&type), 4);
    f.close();
    FILE* chartFile = nullptr;
    render::ChartType read = render::ChartType::Line;
    int16_t fromFile = 0;
    ASSERT_EQ(host::ChartSourceOpen(file.c_str(), &chartFile, &read, &fromFile), host::kSourceOpen);
    EXPECT_EQ(read, render::ChartType::Type2);
    EXPECT_EQ(fromFile, 1);
    EXPECT_EQ(model::DtGetTemplate(), nullptr);
    EXPECT_EQ(host::ChartFactory(0, file.c_str(), read, chartFile, render::kDefaultColorTable, fromFile, 1), nullptr);
    // ChartFactory closes the file and clears the caller's pointer even when it makes no chart, so
    // the caller must not close it again.
    EXPECT_EQ(chartFile, nullptr);  // closed
    // Taken step by step, the matrix is released by hand. ChartCreateFromSource, given the same
    // file below, leaves no current matrix of its own accord.
    model::DmReleaseCurrent();
    std::string name;
    EXPECT_EQ(host::ChartCreateFromSource(0, file.c_str(), &name, render::kDefaultColorTable, 1), nullptr);
    EXPECT_EQ(model::DmGetCurrentMatrix(), nullptr);
}

TEST_F(ChartWindowTest, AChartFileFillsTheChartFromItsRecordsNotFromATemplate) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_NE(w, nullptr);
    const std::string file = scratch_.File("bars.cht");
    // The orientation is altered before saving, so finding 1 in the new chart shows that it was
    // read from the file's records.
    w->View()->GetChart()->GetContext()->header->orientation = 1;
    ASSERT_EQ(w->View()->SaveChart(file), 0);
    // A data template left from an earlier load does not decide the branch: the file does.
    ASSERT_EQ(model::DtCreate(), 6);
    std::string name;
    scene::Chart* chart = host::ChartCreateFromSource(0, file.c_str(), &name, render::kDefaultColorTable, 1);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetContext()->header->orientation, 1);
    EXPECT_EQ(model::DtGetTemplate(), nullptr);
    delete chart;
}

}  // namespace

namespace {

using hosttest::ChartWindowTest;

// A data template left for a chart whose build did not take it: the fill gives its settings.
TEST_F(ChartWindowTest, ATemplateLeftAfterTheBuildFillsTheLegendAndTheBarMode) {
    std::string name;
    scene::Chart* chart = host::ChartCreateFromSource(0, sources_[0].c_str(), &name, render::kDefaultColorTable, 1);
    ASSERT_NE(chart, nullptr);
    render::ChartContextRec& c = *chart->GetContext();
    // The chart's own matrix is made current before the template is created, so the fill works on
    // the data this chart draws.
    model::DmSetCurrentMatrixHandle(c.dataMatrix);
    ASSERT_EQ(model::DtCreate(), 6);
    ASSERT_EQ(model::DtAllocLegendEntries(2), 6);
    // The first line of a legend entry takes 20 characters. The first label has exactly 20 and
    // gets no second line, null and not an empty string; the second has 21, so its final "s" moves
    // to line two.
    model::DtSetLegendEntry(0, "twenty characters 20");
    model::DtSetLegendEntry(1, "twenty-one characters");
    model::DtSetStackedBar(1);
    model::DtSetCluster(1);
    FILE* noFile = nullptr;
    // The null file makes the fill take its settings from the template, which is used up in doing
    // so.
    host::ChartFillFromSource(noFile, c);
    // The count is asserted first because the checks below reach into entries 0 and 1.
    ASSERT_GE(c.legend->entryCount, 2);
    EXPECT_STREQ(c.legend->entries[0]->line1, "twenty characters 20");
    EXPECT_EQ(c.legend->entries[0]->line2, nullptr);
    EXPECT_STREQ(c.legend->entries[1]->line1, "twenty-one character");
    EXPECT_STREQ(c.legend->entries[1]->line2, "s");
    EXPECT_EQ(c.typeBlock->category.stackedFlag, 0);  // the cluster wins
    EXPECT_EQ(model::DtGetTemplate(), nullptr);
    delete chart;
}

}  // namespace
