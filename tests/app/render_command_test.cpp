// `chartengine render`, `chartengine pick` and the demo's pictures: the sample file's category
// charts against the reference pictures under tests/golden/, the SVG and PDF outputs, and the
// refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/attr_presets.h"
#include "model/attr_set.h"
#include "platform/graphics/png_reader_internal.h"
#include "support/app_run.h"
#include "support/classic_data_sets.h"
#include "support/picture_compare.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"
#include "support/table_data_set.h"

namespace {


class RenderCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(here_.File("work"));
        std::filesystem::create_directories(here_.File("settings"));
        // The charts are drawn in colour (application option 131).
        support::WriteBytes(here_.File("settings/VOZAVER.INI"), ToBytes("[Options 100]\n131=1\n"));
        support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    }
    static support::Bytes ToBytes(const std::string& s) { return support::Bytes(s.begin(), s.end()); }
    support::AppRun Run(const std::string& args) {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir work --settings settings " + args, "cd '" + here_.Path() + "' && ");
    }
    // The picture NAME.png of the scratch folder against its reference under tests/golden/; one
    // that differs (in more than 0.5% of its pixels) is written beside the build as NAME.actual.png.
    void ExpectReferencePicture(const std::string& name, int width = 1000, int height = 600) {
        const std::string out = name + ".png";
        gfx::RgbImage actual, expected;
        ASSERT_TRUE(gfx::ReadPngFile(here_.File(out), actual));
        EXPECT_EQ(actual.width, width);
        EXPECT_EQ(actual.height, height);
        const std::string golden = std::string(CE_SOURCE_DIR) + "/tests/golden/" + out;
        std::string error;
        const bool have = gfx::ReadPngFile(golden, expected, &error);
        const bool same = have && expected.width == actual.width && expected.height == actual.height &&
                          support::CountDifferentPixels(actual, expected) <= actual.width * actual.height / 200;
        if (!same) {
            std::filesystem::copy_file(here_.File(out), std::string(CE_BINARY_DIR) + "/" + name + ".actual.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_TRUE(same) << golden << " " << error;
    }
    support::ScratchFolder here_;
};

// The charts of the sample that the reference pictures show: bars, stacked bars, a line with
// markers, a boxplot, areas, paired lines with their band, range bars, two I-beam charts, and the
// scatterplots: two subgroups with their legend, three subgroups with a regression line of the
// whole population, and sunflowers.
TEST_F(RenderCommand, SampleChartsMatchTheirReferencePictures) {
    struct Case {
        int dataSet;
        const char* name;
    } cases[] = {{1, "category_bars"},          {10, "category_stacked_bars"}, {11, "category_line_markers"},
                 {12, "category_boxplot"},        {5, "category_areas"},         {6, "category_paired_lines"},
                 {7, "category_range_bars"},      {8, "category_ibeams"},        {9, "category_ibeams_close"},
                 {3, "scatter_subgroups"},        {13, "scatter_regression_line"}, {14, "scatter_sunflowers"},
                 {15, "pie_budget"},             {4, "hist_exam_scores"},     {16, "matrix_sites"},
                 {17, "hist_reaction_times"}, {19, "bar3d"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = std::string(c.name) + ".png";
        support::AppRun r = Run("render sample.hdf " + std::to_string(c.dataSet) + " -o " + out);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("wrote " + out), std::string::npos) << r.out;
        ExpectReferencePicture(c.name);
    }
}

// Classic public data sets as a reader takes them in: a pie of 48 slices, bars over 70 named
// categories, a long title over its subtitle, a 4 x 4 scatterplot matrix, 3-D bars of 7 x 5
// named cells, a one-group 3-D scatterplot and paired lines with their band.
TEST_F(RenderCommand, TheClassicDataSetsMatchTheirReferencePictures) {
    support::HostDataFile file;
    for (const support::DataSet& d : support::ClassicDataSets()) file.AddDataSet(d);
    support::WriteBytes(here_.File("classic.hdf"), file.Build());
    const char* names[] = {"classic_islands_pie", "classic_precipitation_bars", "classic_virginia_deaths",
                           "classic_cars_matrix", "classic_telephones_bar3d", "classic_cars_scatter3d",
                           "classic_lung_deaths_pairs"};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(names[n - 1]);
        const std::string out = std::string(names[n - 1]) + ".png";
        ASSERT_EQ(Run("render classic.hdf " + std::to_string(n) + " -o " + out).status, 0);
        ExpectReferencePicture(names[n - 1]);
    }
}

// The real data sets that crowd a picture, as a reader takes them in: 12 subgroups in a legend,
// a 6 x 6 matrix with a 16-character name, 300 months of bars, 1,860 trading days of lines, 3-D
// bars of 4 series, a pie of 60 slices, 72 months of paired lines and a histogram's statistics.
TEST_F(RenderCommand, TheRealDataSetsMatchTheirReferencePictures) {
    support::HostDataFile file;
    for (const support::DataSet& d : support::MoreClassicDataSets()) file.AddDataSet(d);
    support::WriteBytes(here_.File("real.hdf"), file.Build());
    const char* names[] = {"real_rock_scatter",     "real_swiss_matrix",      "real_co2_bars",
                           "real_stocks_lines",     "real_virginia_bar3d",    "real_precipitation_pie",
                           "real_lung_deaths_pairs", "real_eruptions_hist"};
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(names[n - 1]);
        ASSERT_EQ(Run("render real.hdf " + std::to_string(n) + " -o " + names[n - 1] + ".png").status, 0);
        ExpectReferencePicture(names[n - 1]);
    }
}

// The 3-D bars turned a quarter about the screen's vertical, as 18 presses of the palette turn
// them: the box leans sideways and the axes stand on other edges.
TEST_F(RenderCommand, TheTurnedThreeDBarsMatchTheirReferencePicture) {
    for (const char* out : {"bar3d_turned.png", "bar3d_turned.svg", "bar3d_turned.pdf"}) {
        support::AppRun r = Run(std::string("render sample.hdf 19 --turn 0,90,0 -o ") + out);
        ASSERT_EQ(r.status, 0) << r.out;
    }
    EXPECT_EQ(here_.Read("bar3d_turned.pdf").substr(0, 5), "%PDF-");
    EXPECT_NE(here_.Read("bar3d_turned.svg").find("<svg"), std::string::npos);
    ExpectReferencePicture("bar3d_turned");
    EXPECT_EQ(Run("render sample.hdf 19 --turn 0,90 -o x.png").status, 2);  // usage
    // Left turning: the bars as edges, without faces or texts.
    ASSERT_EQ(Run("render sample.hdf 19 --turn 0,90,0 --rotating -o rotating.png").status, 0);
    gfx::RgbImage rest, turning;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("bar3d_turned.png"), rest));
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("rotating.png"), turning));
    EXPECT_GT(support::CountDifferentPixels(rest, turning), rest.width * rest.height / 50);
}

// A saved 3-D bar chart is drawn again from its file with its titles and its view.
TEST_F(RenderCommand, TheThreeDBarsFromTheirChartFile) {
    ASSERT_EQ(Run("save sample.hdf 19 -o bars.cht").status, 0);
    ASSERT_EQ(Run("render bars.cht -o bar3d.png").status, 0);
    ExpectReferencePicture("bar3d");
}

// Twelve series: the legend's twelve entries and its title are drawn smaller to fit beside the
// plot, none of them cut off at the top.
TEST_F(RenderCommand, ALegendOfTwelveSeriesFitsBesideThePlot) {
    support::DataSet d{1, {support::rec::DataSetTitle("Twelve series"), support::rec::ChartKind(2),
                           support::rec::SeriesCount(12), support::rec::RowCount(3), support::rec::SystemMissing(-99),
                           support::rec::XScaleSetting(0), support::rec::Title1("Sales by branch"),
                           support::rec::Title2("in three years"), support::rec::Foot1("Sample data"),
                           support::rec::ColumnTitle("Branch"), support::rec::YAxisTitle("Sales")}};
    for (int32_t s = 1; s <= 12; ++s) {
        d.records.push_back(support::rec::ColumnLabel(s, "Branch " + std::to_string(s)));
        d.records.push_back(support::rec::SeriesDescriptor(s, 1));
    }
    for (int32_t row = 1; row <= 3; ++row) {
        d.records.push_back(support::rec::RowLabel(row, "Year " + std::to_string(row)));
        for (int32_t s = 1; s <= 12; ++s) d.records.push_back(support::rec::Cell(row, s, 5 + (s * 7 + row * 3) % 11));
    }
    d.records.push_back(support::rec::EndOfDataSet());
    support::HostDataFile file;
    file.AddDataSet(d);
    support::WriteBytes(here_.File("twelve.hdf"), file.Build());
    support::AppRun r = Run("render twelve.hdf 1 -o category_bars_twelve_series.png");
    ASSERT_EQ(r.status, 0) << r.out;
    ExpectReferencePicture("category_bars_twelve_series");
}

// The bar chart and the boxplot at five sizes and shapes: texts keep the proportions of the
// 1000 x 600 picture, whole and apart.
TEST_F(RenderCommand, ChartsAtEverySizeMatchTheirReferencePictures) {
    struct Size {
        int w, h;
    } sizes[] = {{400, 300}, {1000, 600}, {1600, 600}, {1920, 1080}, {600, 900}};
    for (int dataSet : {1, 12})
        for (const Size& s : sizes) {
            const std::string size = std::to_string(s.w) + "x" + std::to_string(s.h);
            // The default size is the sample's own reference picture.
            const std::string base = dataSet == 1 ? "category_bars" : "category_boxplot";
            const std::string name = s.w == 1000 && s.h == 600 ? base : base + "_" + size;
            SCOPED_TRACE(name);
            support::AppRun r = Run("render sample.hdf " + std::to_string(dataSet) + " -o " + name + ".png --size " + size);
            ASSERT_EQ(r.status, 0) << r.out;
            ExpectReferencePicture(name, s.w, s.h);
        }
}

// Dense data at the default size: 12 lines over 1000 categories (every series visible, the
// ticks thinned with the labels) and 3 bar series over 200 categories (bars about a pixel wide
// that still show their colours).
TEST_F(RenderCommand, DenseChartsMatchTheirReferencePictures) {
    struct Case {
        const char* name;
        int32_t hostKind, series, categories, representation;
    } cases[] = {{"category_lines_12x1000", 3, 12, 1000, 3}, {"category_bars_3x200", 2, 3, 200, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::HostDataFile file;
        file.AddDataSet(support::TableDataSet(c.name, c.hostKind, c.series, c.categories, c.representation));
        support::WriteBytes(here_.File("dense.hdf"), file.Build());
        support::AppRun r = Run("render dense.hdf 1 -o " + std::string(c.name) + ".png");
        ASSERT_EQ(r.status, 0) << r.out;
        ExpectReferencePicture(c.name);
    }
}

// Scatterplots of data sets that hold nothing to plot: a picture or a clear error, never a crash.
TEST_F(RenderCommand, ScatterplotsOfEmptyData) {
    namespace rec = support::rec;
    auto points = [](std::vector<support::Record> more) {
        std::vector<support::Record> r = {rec::DataSetTitle("Empty"), rec::ChartKind(4), rec::XScaleSetting(1),
                                          rec::SystemMissing(-99), rec::SeriesCount(2)};
        r.insert(r.end(), more.begin(), more.end());
        r.push_back(rec::EndOfDataSet());
        return r;
    };
    support::HostDataFile file;
    file.AddDataSet({1, points({})});                                                       // no cases
    file.AddDataSet({2, points({rec::Point(1, -99, -99), rec::Point(1, -99, 3)})});          // all missing
    file.AddDataSet({3, points({rec::ItemType(3), rec::ItemType(18), rec::Point(1, 2, 2)})});  // one case
    file.AddDataSet({4, points({rec::ItemType(1), rec::ItemType(3), rec::Point(1, 2, 2), rec::Point(1, 2, 3)})});
    support::WriteBytes(here_.File("empty.hdf"), file.Build());
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string out = "empty" + std::to_string(n) + ".png";
        support::AppRun r = Run("render empty.hdf " + std::to_string(n) + " -o " + out);
        if (r.status == 0) {
            EXPECT_TRUE(std::filesystem::exists(here_.File(out)));
        } else {
            EXPECT_NE(r.out.find("could not be"), std::string::npos) << r.out;
        }
        // A regression line through one distinct point is a fit status, told as a note.
        if (n == 3 || n == 4) {
            EXPECT_NE(r.out.find("note: chart notice 1007 (message 7152: The fit line is not drawn"), std::string::npos)
                << r.out;
        }
    }
}

TEST_F(RenderCommand, SizeAndTheVectorOutputs) {
    support::AppRun png = Run("render sample.hdf 1 -o small.png --size 400x300");
    ASSERT_EQ(png.status, 0) << png.out;
    gfx::RgbImage image;
    ASSERT_TRUE(gfx::ReadPngFile(here_.File("small.png"), image));
    EXPECT_EQ(image.width, 400);
    EXPECT_EQ(image.height, 300);
    support::AppRun svg = Run("render sample.hdf 10 -o chart.svg");
    ASSERT_EQ(svg.status, 0) << svg.out;
    EXPECT_NE(here_.Read("chart.svg").find("<svg"), std::string::npos);
    support::AppRun pdf = Run("render sample.hdf 12 -o chart.pdf");
    ASSERT_EQ(pdf.status, 0) << pdf.out;
    EXPECT_EQ(here_.Read("chart.pdf").substr(0, 5), "%PDF-");
}

TEST_F(RenderCommand, RefusalsAndUsage) {
    support::AppRun missing = Run("render sample.hdf 40 -o x.png");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("has no data set 40 (it has 19)"), std::string::npos) << missing.out;
    EXPECT_EQ(Run("render sample.hdf 1 -o x.gif").status, 1);
    EXPECT_EQ(Run("render sample.hdf 1").status, 2);
    EXPECT_EQ(Run("render sample.hdf 1 -o x.png --size 0x300").status, 2);
    EXPECT_EQ(Run("render sample.hdf one -o x.png").status, 2);
    EXPECT_EQ(Run("render nothing.hdf -o x.png").status, 1);
}

// The 3-D scatterplot of the sample at the chart window's default view and turned by 20 degrees
// about x and 60 about y; both as SVG and PDF too. --turn is refused for the other chart types.
TEST_F(RenderCommand, TheThreeDimensionalScatterplotAndItsTurnedView) {
    for (const char* turn : {"", " --turn 20,60,0"}) {
        const std::string name = *turn ? "scatter3d_turned" : "scatter3d";
        for (const char* kind : {".png", ".svg", ".pdf"}) {
            support::AppRun r = Run("render sample.hdf 18 -o " + name + kind + turn);
            ASSERT_EQ(r.status, 0) << r.out;
        }
        ExpectReferencePicture(name);
        EXPECT_NE(here_.Read(name + ".svg").find("<svg"), std::string::npos);
        EXPECT_EQ(here_.Read(name + ".pdf").substr(0, 5), "%PDF-");
    }
    support::AppRun rotating = Run("render sample.hdf 18 -o rotating.png --rotating");
    EXPECT_EQ(rotating.status, 0) << rotating.out;
    support::AppRun flat = Run("render sample.hdf 1 -o flat.png --turn 10,0,0");
    EXPECT_EQ(flat.status, 1);
    EXPECT_NE(flat.out.find("--turn and --rotating need a 3-D chart"), std::string::npos) << flat.out;
    EXPECT_EQ(Run("render sample.hdf 18 -o x.png --turn 10,0").status, 2);
    EXPECT_EQ(Run("render sample.hdf 18 -o x.png --turn 10,0,400").status, 2);
}

// A turned 3-D scatterplot saved as a chart file keeps its view: drawn again from the file it is
// the turned picture, and a further turn starts from the saved view.
TEST_F(RenderCommand, AChartFileKeepsTheThreeDimensionalScatterplotsView) {
    ASSERT_EQ(Run("save sample.hdf 18 -o turned.cht --turn 20,60,0").status, 0);
    support::AppRun again = Run("render turned.cht -o scatter3d_turned.png");
    ASSERT_EQ(again.status, 0) << again.out;
    ExpectReferencePicture("scatter3d_turned");
    ASSERT_EQ(Run("save sample.hdf 18 -o half.cht --turn 20,0,0").status, 0);
    ASSERT_EQ(Run("render half.cht -o scatter3d_turned.png --turn 0,60,0").status, 0);
    ExpectReferencePicture("scatter3d_turned");
}

TEST_F(RenderCommand, TheDemoDrawsEveryChartOfTheSample) {
    support::AppRun r = Run("");
    ASSERT_EQ(r.status, 0) << r.out;
    for (int n = 1; n <= 19; ++n) {
        const std::string file = "sample-" + std::to_string(n) + ".png";
        EXPECT_NE(r.out.find("drew data set " + std::to_string(n) + " into " + file), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::exists(here_.File(file))) << file;
    }
}

TEST_F(RenderCommand, APieDrawnTwiceGivesTheSameBytes) {
    ASSERT_EQ(Run("render sample.hdf 13 -o first.png").status, 0);
    ASSERT_EQ(Run("render sample.hdf 13 -o second.png").status, 0);
    EXPECT_EQ(here_.Read("first.png"), here_.Read("second.png"));
}

TEST_F(RenderCommand, PiesThatCannotBeDrawnFailAndWriteNoPicture) {
    struct Case {
        const char* name;
        std::vector<double> values;
        const char* message;
    } cases[] = {{"both signs", {4, -1, 3}, "chart error 4000 (message 7181: A pie cannot show values of both signs."},
                 {"all zeros", {0, 0, 0}, "chart error 4001 (message 7182: The pie has no value"},
                 {"3249 cases", std::vector<double>(3249, 1.0),
                  "chart error 9 (message 7144: The chart cannot be drawn"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::WriteBytes(here_.File("pie.hdf"), support::PieHostDataFile(c.values));
        support::AppRun r = Run("render pie.hdf -o refused.png");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(std::filesystem::exists(here_.File("refused.png")));
    }
}

// `chartengine change` on the paired-line, range-bar, I-beam and boxplot chart classes.
TEST_F(RenderCommand, ChangeRunsTheRangeChartsBothWays) {
    struct Case {
        const char* args;
        const char* out;
        int status;  // 1 when a type change is refused
    } cases[] = {
        {"change sample.hdf 7 1:2 1:0 0:1",
         "build: type 9 family 1 subtype 1 series 0\ndialog 7148 ok\n1:2 new type 3 family 1 subtype 2 series 0\n"
         "dialog 7149 ok\n1:0 new type 9 family 1 subtype 0 series 0\n0:1 new type 6 family 0 subtype 1 series 2\n",
         0},
        // The old selection is back after the cancel: both groups become series.
        {"change sample.hdf 7 1:2 0:1 --cancel 7148",
         "dialog 7148 cancel\n1:2 none\n0:1 new type 6 family 0 subtype 1 series 4\n", 0},
        {"change sample.hdf 1 1:0", "dialog 7149 ok\n1:0 new type 9 family 1 subtype 0 series 0\n", 0},
        {"change sample.hdf 1 1:2", "dialog 7148 ok\n1:2 new type 3 family 1 subtype 2 series 0\n", 0},
        {"change sample.hdf 1 1:3", "dialog 7142 ok\n1:3 new type 25 family 1 subtype 3 series 0\n", 0},
        {"change sample.hdf 7 1:1 0:3",
         "1:1 same type 9 family 1 subtype 1 series 0\n"
         "chartengine change: cannot change a range-bar chart into 0:3\n0:3 none\n",
         1},
        {"change sample.hdf 9 1:4",
         "build: type 25 family 1 subtype 3 series 0\nchartengine change: cannot change a range chart into 1:4\n1:4 none\n",
         1},
        {"change sample.hdf 8 0:3",
         "build: type 24 family 1 subtype 4 series 0\nchartengine change: cannot change a range chart into 0:3\n0:3 none\n",
         1},
        {"change sample.hdf 12 0:1",
         "build: type 23 family 1 subtype 5 series 0\nchartengine change: cannot change a boxplot chart into 0:1\n"
         "0:1 same type 23 family 1 subtype 5",
         1},
        {"change sample.hdf 6 T", "build: type 3 family 1 subtype 2 series 0\ndialog 7148 ok\nT same type 3", 0},
    };
    for (const Case& c : cases) {
        support::AppRun r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.out), std::string::npos) << c.args << ": " << r.out;
    }
}

TEST_F(RenderCommand, ChangeWritesTheRangeChartsExportMasks) {
    struct Case {
        int32_t dataSet;
        std::vector<const char*> lines;
    } cases[] = {
        {6, {"y SERIESATTR\n", "n BAREFFECT\n", "y XTITLECONTENTS\n", "n XLABELCONTENTS\n"}},
        {7, {"y XSHOWTITLE\n", "n YSHOWTITLE\n", "n YLABELORIENT\n", "y CATANNOT\n", "n WEIGHT\n", "y BAREFFECT\n",
             "y BARDEPTH\n", "y SERIESATTR\n", "y DROPSHADOWATTR\n", "n STACKED\n", "n BARMARGIN\n"}},
        {12, {"y OUTLIERS\n", "y WHISKERATTR\n", "y POINTNAME\n", "y SHOWPOINTNAMES\n", "n Y3DJUST\n", "n YLOGLINEAR\n",
              "y BARMARGIN\n", "y INTERBARSPACE\n", "y INTERGROUPSPACE\n", "y LEGENDITEM\n", "n STACKED\n"}},
        {8, {"y CATEGORYCOUNTS\n", "n YLOGLINEAR\n", "y BREAKATMISSING\n"}},
        {9, {"n INTERBARSPACE\n", "n SHOWLEGEND\n"}},
    };
    for (const Case& c : cases) {
        support::AppRun r = Run("change sample.hdf " + std::to_string(c.dataSet) + " --mask mask.txt");
        ASSERT_EQ(r.status, 0) << r.out;
        const support::Bytes bytes = support::ReadBytes(here_.File("mask.txt"));
        const std::string text(bytes.begin(), bytes.end());
        for (const char* line : c.lines) EXPECT_NE(text.find(line), std::string::npos) << c.dataSet << ": " << line;
    }
}

TEST_F(RenderCommand, ChangeDrawsTheRangeConversionsAndTheBoxplotPatterns) {
    struct Case {
        const char* args;
        const char* name;
    } cases[] = {{"7 1:2", "change_paired_lines"}, {"1 1:0", "change_range_bars"}, {"12 P", "change_boxplot_patterns"}};
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("change sample.hdf ") + c.args + " -o " + c.name + ".png");
        ASSERT_EQ(r.status, 0) << r.out;
        ExpectReferencePicture(c.name);
    }
    // A click on a box picks its box group.
    support::AppRun pick = Run("pick sample.hdf 12 175 275");
    EXPECT_NE(pick.out.find("1: BoxplotBox 1 box group\n"), std::string::npos) << pick.out;
}

// Each conversion of the chains passes the attributes under its pair's transfer mask.
TEST_F(RenderCommand, TheRangeConversionsMergeUnderTheirPairsMasks) {
    using model::AttrCategoryClass;
    struct Case {
        const char* args;
        std::vector<std::pair<AttrCategoryClass, AttrCategoryClass>> pairs;
    } cases[] = {
        {"7 1:2 1:0 0:1",
         {{AttrCategoryClass::Type9, AttrCategoryClass::Type3},
          {AttrCategoryClass::Type3, AttrCategoryClass::Type9},
          {AttrCategoryClass::Type9, AttrCategoryClass::Category}}},
        {"1 1:3", {{AttrCategoryClass::Category, AttrCategoryClass::Type2425}}},
        {"9 0:1", {{AttrCategoryClass::Type2425, AttrCategoryClass::Category}}},
    };
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("change sample.hdf ") + c.args + " --vecs v");
        ASSERT_EQ(r.status, 0) << r.out;
        for (size_t k = 0; k < c.pairs.size(); ++k) {
            SCOPED_TRACE(std::string(c.args) + " merge " + std::to_string(k + 1));
            model::AttrSet source, target;
            model::AttrMask mask = model::AttrMask::Default();
            ASSERT_EQ(model::AttrCategoryConversionMask(c.pairs[k].first, c.pairs[k].second, source, target, mask,
                                                        nullptr),
                      1);
            ASSERT_EQ(mask.WriteText(here_.File("want.vec").c_str()), 0);
            const support::Bytes got = support::ReadBytes(here_.File("v-" + std::to_string(k + 1) + ".vec"));
            EXPECT_FALSE(got.empty());
            EXPECT_TRUE(got == support::ReadBytes(here_.File("want.vec")));
        }
    }
}

}  // namespace

// `chartengine pick`: the title of the sample's bar chart, recoloured and highlighted.
TEST_F(RenderCommand, PickFindsTheTitleRecoloursAndHighlightsIt) {
    support::AppRun title = Run("pick sample.hdf 1 250 25");
    EXPECT_EQ(title.status, 0) << title.out;
    EXPECT_NE(title.out.find("1: TextElement title 1\nstyle: color 1,"), std::string::npos) << title.out;
    support::AppRun recoloured = Run("pick sample.hdf 1 250 25 --color 5 -o pick_title.png");
    EXPECT_EQ(recoloured.status, 0) << recoloured.out;
    EXPECT_NE(recoloured.out.find("style: color 5,"), std::string::npos) << recoloured.out;
    ExpectReferencePicture("pick_title");
    EXPECT_TRUE(std::filesystem::is_empty(here_.File("work")));
}

TEST_F(RenderCommand, PickLandsOnTheAxesAndTheLegend) {
    struct Case {
        const char* at;
        const char* answer;
    } cases[] = {{"396 495", "1: CategoryAxis labels\n"},
                 {"170 527", "1: CategoryAxis title\n"},
                 {"80 300", "1: ScaleAxisKind1 labels\n"},
                 {"930 320", "1: Legend title\n"},
                 {"930 410", "1: Legend items\n"},
                 {"165 400", "1: BarSeriesElement 1 bar group\n"},
                 {"215 440", "1: BarSeriesElement 2 bar group\n"}};
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("pick sample.hdf 1 ") + c.at);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find(c.answer), std::string::npos) << c.at << ": " << r.out;
    }
}

// Every chart class picks: the families without named parts report the chain of classes.
TEST_F(RenderCommand, PickNamesThePartsOfEveryFamily) {
    struct Case {
        const char* args;
        const char* answer;
    } cases[] = {{"15 500 300", "1: PiePlot > PieSector "},
                 {"3 500 300", "1: ScatterPlot > ScatterSubgroupElement "},
                 {"4 500 300", "1: HistPlot > HistBarsElement > FillElement "},
                 {"7 500 300", "1: Type9Plot > BarSeriesElement 2 > SelectionGroup\n"},
                 {"19 625 380", "1: Bar3dFrame side faces 1\n"},
                 {"19 418 515", "1: Bar3dLabelList > TextElement3d "},
                 {"19 100 20", "1: TextElement title 1\n"},
                 {"12 220 200", "1: BoxplotBox 2 box group\n"},
                 {"12 180 120", "1: BoxplotPlot outlier labels\n"},
                 {"12 100 120", "1: ScaleAxis labels\n"},
                 {"18 500 300", "1: "}};
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("pick sample.hdf ") + c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.answer), std::string::npos) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find("style: "), std::string::npos) << c.args << ": " << r.out;
    }
}

// `chartengine change` drives the pie, scatter and 3-D classes too.
TEST_F(RenderCommand, ChangeDrivesEveryFamily) {
    struct Case {
        const char* args;
        const char* answer;
    } cases[] = {{"15 0:1", "dialog 7141 ok\n0:1 new type 6 family 0 subtype 0"},
                 {"3 4:0", "dialog 7140 ok\n4:0 new type 11 family 4 subtype 11"},
                 {"16 V", "dialog 7145 ok\nV same type 22"},
                 {"19 1:2", "dialog 7148 ok\n1:2 new type 3 family 1 subtype 2"},
                 {"18 C", "build: type 27 family 2 subtype 27 series 1\nC same type 27"}};
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("change sample.hdf ") + c.args);
        EXPECT_EQ(r.status, 0) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.answer), std::string::npos) << c.args << ": " << r.out;
    }
}

// Into the 3-D scatterplot from the scatterplot matrix, the scatterplot and the histogram: the
// new chart's variables dialog opens and, answered OK, the 3-D scatterplot is drawn. A data set
// of fewer than three variables cannot fill the dialog, and the change is refused.
TEST_F(RenderCommand, ChangeIntoThe3dScatterplot) {
    struct Case {
        const char* args;
        const char* answer;
        int status;
    } cases[] = {{"16 2:3", "dialog 7146 ok\n2:3 new type 27 family 2 subtype 27 series 1\n", 0},
                 {"18 2:0 2:3", "dialog 7146 ok\n2:3 new type 27 family 2 subtype 27 series 1\n", 0},
                 {"18 4:0 2:3", "4:0 new type 11 family 4 subtype 11 series 1\ndialog 7146 ok\n2:3 new type 27", 0},
                 {"13 2:3", "dialog 7146 ok\ndialog 7146: fewer than three variables to choose from\n", 1},
                 {"4 2:3", "dialog 7146 ok\ndialog 7146: fewer than three variables to choose from\n", 1}};
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("change sample.hdf ") + c.args + " -o scatter3d.png");
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.out;
        EXPECT_NE(r.out.find(c.answer), std::string::npos) << c.args << ": " << r.out;
        if (c.status != 0) {
            EXPECT_NE(r.out.find("2:3 none\n"), std::string::npos) << c.args << ": " << r.out;
        }
    }
}

TEST_F(RenderCommand, PickMissesAndRefusals) {
    support::AppRun miss = Run("pick sample.hdf 1 5 595");
    EXPECT_EQ(miss.status, 0);
    EXPECT_NE(miss.out.find("0: nothing selected\n"), std::string::npos) << miss.out;
    EXPECT_EQ(miss.out.find("Element"), std::string::npos) << miss.out;
    EXPECT_EQ(Run("pick sample.hdf 250").status, 2);
    EXPECT_EQ(Run("pick sample.hdf 1 250 x").status, 2);
    EXPECT_EQ(Run("pick sample.hdf 1 250 25 --color 16").status, 2);
    EXPECT_EQ(Run("pick sample.hdf 1 250 25 -o x.svg").status, 2);
    EXPECT_EQ(Run("pick sample.hdf 1 250 25 --bogus").status, 2);
}

// `chartengine change`: the sample's bar chart through its chart class, step by step.
TEST_F(RenderCommand, ChangeRunsTheStepsAndPrintsEachChart) {
    support::AppRun r = Run("change sample.hdf 1 0:2 0:5 0:6 0:1 0:4 0:7");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find(
                  "build: type 6 family 0 subtype 1 series 3\n"
              "0:2 same type 7 family 0 subtype 2 series 3\n"
              "0:5 same type 0 family 0 subtype 5 series 3\n"
              "0:6 same type 0 family 0 subtype 6 series 3\n"
              "0:1 same type 6 family 0 subtype 1 series 3\n"
              "dialog 7141 ok\n"
              "0:4 same type 0 family 0 subtype 4 series 1\n"
              "0:7 same type 1 family 0 subtype 7 series 1\n"),
              std::string::npos)
        << r.out;
    support::AppRun refused = Run("change sample.hdf 2 0:2 0:8 0:1 3:0");
    EXPECT_NE(refused.out.find(
                  "build: type 0 family 0 subtype 5 series 2\n"
              "message 7145: A stack mixes positive and negative values. Choose series whose values have one sign, "
              "or show them side by side.\n0:2 none\n"
              "message 7146: An area series holds a negative value. Choose series whose values are 0 or more.\n"
              "0:8 none\n"
              "0:1 same type 6 family 0 subtype 1 series 2\n"
              "dialog 7147 ok\nmessage 7181: "),  // temperatures below 0 make no pie
              std::string::npos)
        << refused.out;
    EXPECT_NE(refused.out.find("all positive or all negative.\n3:0 none\n"), std::string::npos) << refused.out;
    EXPECT_EQ(refused.status, 1);  // the refused changes fail the command
    // The bar chart becomes a pie of its first series through the pie's own class.
    support::AppRun pie = Run("change sample.hdf 1 3:0");
    EXPECT_NE(pie.out.find("dialog 7147 ok\n3:0 new type 12 family 3 subtype 0 series 1\n"), std::string::npos)
        << pie.out;
    support::AppRun cancelled = Run("change sample.hdf 1 0:4 --cancel 7141");
    EXPECT_NE(cancelled.out.find("build: type 6 family 0 subtype 1 series 3\ndialog 7141 cancel\n0:4 none\n"),
              std::string::npos)
        << cancelled.out;
    // Into the 3-D bars and back, through the bars' own class.
    support::AppRun bars = Run("change sample.hdf 1 0:3 0:3 0:1 -o bars.png");
    ASSERT_EQ(bars.status, 0) << bars.out;
    EXPECT_NE(bars.out.find("0:3 new type 20 family 0 subtype 3 series 3\n0:3 same type 20 family 0 subtype 3 series 3\n"
                            "0:1 new type 6 family 0 subtype 1 series 3\n"),
              std::string::npos)
        << bars.out;
}

TEST_F(RenderCommand, ChangeDrawsTheStackedBarsAndTheDropLines) {
    struct Case {
        const char* step;
        const char* name;
    } cases[] = {{"0:2", "change_stacked"}, {"0:6", "change_drop_lines"}};
    for (const Case& c : cases) {
        support::AppRun r = Run(std::string("change sample.hdf 1 ") + c.step + " -o " + c.name + ".png");
        ASSERT_EQ(r.status, 0) << r.out;
        ExpectReferencePicture(c.name);
    }
    // Without steps the chart class draws what the direct engine road draws.
    support::AppRun same = Run("change sample.hdf 1 -o category_bars.png");
    ASSERT_EQ(same.status, 0) << same.out;
    ExpectReferencePicture("category_bars");
}

namespace {

// Every change of the gallery from one family into another (families 0 to 4, each subtype),
// from a chart of each class of the sample, through the engine's chart-class table: what the
// change printed after the build (its dialogs, messages and the chart it answered), against the
// table in tests/golden/family_changes.txt. A table that differs is written beside the build as
// family_changes.actual.txt.
TEST_F(RenderCommand, EveryFamilyChangeOfTheGallery) {
    const struct {
        int dataSet;
        const char* chart;
    } sources[] = {{1, "bars"},       {7, "range bars"}, {6, "paired lines"}, {8, "I-beams"},
                   {15, "pie"},       {4, "histogram"},  {13, "scatterplot"}, {16, "matrix"},
                   {19, "3-D bars"},  {18, "3-D scatterplot"}};
    const char* targets[] = {"0:0", "0:1", "0:2", "0:3", "0:4", "0:5", "0:6", "0:7", "0:8", "0:9", "1:0", "1:1",
                             "1:2", "1:3", "1:6", "2:0", "2:1", "2:2", "2:3", "3:0", "3:3", "4:0", "4:1"};
    std::string table;
    for (const auto& s : sources) {
        for (const char* t : targets) {
            const support::AppRun r = Run("change sample.hdf " + std::to_string(s.dataSet) + " " + t);
            table += std::string(s.chart) + " " + t + " (status " + std::to_string(r.status) + "):";
            std::istringstream lines(r.out);
            bool built = false;
            for (std::string line; std::getline(lines, line);) {
                if (line.rfind("build:", 0) == 0) built = true;
                else if (built) table += " | " + line;
            }
            table += "\n";
        }
    }
    const std::string golden = std::string(CE_SOURCE_DIR) + "/tests/golden/family_changes.txt";
    std::ifstream in(golden);
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() != table) std::ofstream(std::string(CE_BINARY_DIR) + "/family_changes.actual.txt") << table;
    EXPECT_EQ(expected.str(), table) << golden;
}

// "--" ends the options, so that a source whose name begins with "-" is drawn, printed, saved,
// shown and carouselled; before "--" such a name is an unknown option.
TEST_F(RenderCommand, TwoDashesEndTheOptionsBeforeASourceThatBeginsWithADash) {
    std::filesystem::copy_file(here_.File("sample.hdf"), here_.File("-sample.hdf"));
    const char* commands[] = {"render -o out.png -- -sample.hdf 2", "save -o out.cht -- -sample.hdf",
                              "print -o out.pdf -- -sample.hdf", "view --screenshot out.png -- -sample.hdf",
                              "carousel --batch . -- -sample.hdf", "-- render -o out.png -- -sample.hdf"};
    for (const char* args : commands) {
        SCOPED_TRACE(args);
        const support::AppRun r = Run(args);
        EXPECT_EQ(r.status, 0) << r.out;
    }
    const support::AppRun before = Run("render -sample.hdf -o out.png");
    EXPECT_EQ(before.status, 2) << before.out;
}

}  // namespace

