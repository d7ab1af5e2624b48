// `chartengine render` and the demo's pictures: the sample file's category charts against the
// reference pictures under tests/golden/, the SVG and PDF outputs, and the refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/graphics/png_reader.h"
#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

// The pixels of two pictures of one size that differ by more than a little in any channel.
int64_t CountDifferent(const gfx::RgbImage& a, const gfx::RgbImage& b) {
    int64_t n = 0;
    for (size_t i = 0; i + 2 < a.rgb.size() && i + 2 < b.rgb.size(); i += 3) {
        bool differs = false;
        for (size_t k = 0; k < 3; ++k) differs = differs || std::abs(a.rgb[i + k] - b.rgb[i + k]) > 16;
        n += differs;
    }
    return n;
}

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
    void ExpectReferencePicture(const std::string& name) {
        const std::string out = name + ".png";
        gfx::RgbImage actual, expected;
        ASSERT_TRUE(gfx::ReadPngFile(here_.File(out), actual));
        EXPECT_EQ(actual.width, 1000);
        EXPECT_EQ(actual.height, 600);
        const std::string golden = std::string(CE_SOURCE_DIR) + "/tests/golden/" + out;
        std::string error;
        const bool have = gfx::ReadPngFile(golden, expected, &error);
        const bool same = have && expected.width == actual.width && expected.height == actual.height &&
                          CountDifferent(actual, expected) <= actual.width * actual.height / 200;
        if (!same) {
            std::filesystem::copy_file(here_.File(out), std::string(CE_BINARY_DIR) + "/" + name + ".actual.png",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_TRUE(same) << golden << " " << error;
    }
    support::ScratchFolder here_;
};

// The charts of the sample that the reference pictures show: bars, stacked bars, a line with
// markers, a boxplot, areas, paired lines with their band, range bars and two I-beam charts.
TEST_F(RenderCommand, SampleChartsMatchTheirReferencePictures) {
    struct Case {
        int dataSet;
        const char* name;
    } cases[] = {{1, "category_bars"},          {10, "category_stacked_bars"}, {11, "category_line_markers"},
                 {12, "category_boxplot"},        {5, "category_areas"},         {6, "category_paired_lines"},
                 {7, "category_range_bars"},      {8, "category_ibeams"},        {9, "category_ibeams_close"},
                 {13, "pie_budget"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = std::string(c.name) + ".png";
        support::AppRun r = Run("render sample.hdf " + std::to_string(c.dataSet) + " -o " + out);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("wrote " + out), std::string::npos) << r.out;
        ExpectReferencePicture(c.name);
    }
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
    support::AppRun scatter = Run("render sample.hdf 3 -o x.png");
    EXPECT_EQ(scatter.status, 1);
    EXPECT_NE(scatter.out.find("data set 3 is a scatterplot chart (chart type 14), which cannot be drawn yet"),
              std::string::npos)
        << scatter.out;
    EXPECT_FALSE(std::filesystem::exists(here_.File("x.png")));
    support::AppRun missing = Run("render sample.hdf 40 -o x.png");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("has no data set 40 (it has 13)"), std::string::npos) << missing.out;
    EXPECT_EQ(Run("render sample.hdf 1 -o x.gif").status, 1);
    EXPECT_EQ(Run("render sample.hdf 1").status, 2);
    EXPECT_EQ(Run("render sample.hdf 1 -o x.png --size 0x300").status, 2);
    EXPECT_EQ(Run("render sample.hdf one -o x.png").status, 2);
    EXPECT_EQ(Run("render nothing.hdf -o x.png").status, 1);
}

TEST_F(RenderCommand, TheDemoDrawsTheCategoryChartsOfTheSample) {
    support::AppRun r = Run("");
    ASSERT_EQ(r.status, 0) << r.out;
    for (int n : {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
        const std::string file = "sample-" + std::to_string(n) + ".png";
        EXPECT_NE(r.out.find("drew data set " + std::to_string(n) + " into " + file), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::exists(here_.File(file))) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(here_.File("sample-3.png")));  // the scatterplot is not drawn yet
}

// A pie data set of one series over the cases.
support::Bytes PieFile(const std::vector<double>& values) {
    namespace rec = support::rec;
    const int32_t n = static_cast<int32_t>(values.size());
    support::DataSet d{1, {rec::DataSetTitle("Pie"), rec::ChartKind(1), rec::SeriesCount(1), rec::RowCount(n),
                           rec::SystemMissing(-99), rec::XScaleSetting(0), rec::SeriesDescriptor(1, 1),
                           rec::ColumnLabel(1, "Value")}};
    for (int32_t i = 0; i < n; ++i) {
        d.records.push_back(rec::RowLabel(i + 1, "case " + std::to_string(i + 1)));
        d.records.push_back(rec::Cell(i + 1, 1, values[i]));
    }
    d.records.push_back(rec::EndOfDataSet());
    support::HostDataFile file;
    file.AddDataSet(d);
    return file.Build();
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
    } cases[] = {{"both signs", {4, -1, 3}, "chart error 4000 (message 7181)"},
                 {"all zeros", {0, 0, 0}, "chart error 4001 (message 7182)"},
                 {"3249 cases", std::vector<double>(3249, 1.0), "chart error 9 (message 7144)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::WriteBytes(here_.File("pie.hdf"), PieFile(c.values));
        support::AppRun r = Run("render pie.hdf -o refused.png");
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_FALSE(std::filesystem::exists(here_.File("refused.png")));
    }
}

}  // namespace
