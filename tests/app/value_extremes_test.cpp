// Data at the edges of what a chart can show, through `chartengine`: values no axis holds, data
// sets without a value, NaN and infinities among the cases, a one-case 3-D scatterplot, a data
// set of more cells than the reader's fixed guard, and chart files cut short anywhere.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "files/chart_file_format.h"
#include "support/app_run.h"
#include "support/host_data_writer.h"
#include "support/large_data_sets.h"
#include "support/sample_host_data.h"
#include "support/scratch_folder.h"

namespace {

namespace rec = support::rec;
using support::DataSet;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Bars of two series over three categories: cell (r, s) = value * (r + s), or every cell the
// value when `same`; no cell records at all when `cells` is false.
DataSet Bars(double value, bool same = false, bool cells = true) {
    DataSet d{1, {rec::DataSetTitle("bars"), rec::ChartKind(2), rec::SeriesCount(2), rec::RowCount(3),
                  rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1("Bars")}};
    for (int32_t s = 1; s <= 2; ++s) {
        d.records.push_back(rec::ColumnLabel(s, "s" + std::to_string(s)));
        d.records.push_back(rec::SeriesDescriptor(s, 1));
    }
    for (int32_t r = 1; r <= 3; ++r) {
        d.records.push_back(rec::RowLabel(r, "r" + std::to_string(r)));
        for (int32_t s = 1; s <= 2 && cells; ++s) d.records.push_back(rec::Cell(r, s, same ? value : value * (r + s)));
    }
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A scatterplot with a regression line of the points, and the extra cases after them.
DataSet Scatter(const std::vector<std::pair<double, double>>& extra, bool points = true) {
    DataSet d{1, {rec::DataSetTitle("scatter"), rec::ChartKind(4), rec::XScaleSetting(1), rec::SystemMissing(-99),
                  rec::SeriesCount(2), rec::ItemType(3), rec::Title1("Fit")}};
    for (int32_t i = 0; i < 20 && points; ++i) d.records.push_back(rec::Point(1, i, 2 * i + i % 3));
    for (const auto& [x, y] : extra) d.records.push_back(rec::Point(1, x, y));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A histogram with its normal curve of nine values and the extra ones.
DataSet Histogram(const std::vector<double>& extra, bool values = true) {
    DataSet d{1, {rec::DataSetTitle("histogram"), rec::ChartKind(5), rec::XScaleSetting(1), rec::SystemMissing(-99),
                  rec::Title1("Values"), rec::ItemType(8)}};
    for (int32_t i = 1; i <= 9 && values; ++i) d.records.push_back(rec::Point(1, i * 1.5, 0));
    for (double v : extra) d.records.push_back(rec::Point(1, v, 0));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

// A 3-D scatterplot of the given cases (three values each).
DataSet Scatter3d(const std::vector<std::vector<double>>& cases) {
    DataSet d{1, {rec::DataSetTitle("cloud"), rec::ChartKind(19), rec::XScaleSetting(1), rec::GroupedLayout(1),
                  rec::ValuesPerSeries(3), rec::SeriesCount(1), rec::SystemMissing(-99), rec::Title1("Cloud")}};
    for (size_t i = 0; i < cases.size(); ++i)
        d.records.push_back(rec::Values(static_cast<int32_t>(i + 1), 1, cases[i]));
    d.records.push_back(rec::Variables(1, 2, 3));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

class ValueExtremes : public ::testing::Test {
protected:
    support::AppRun Run(const std::string& args) {
        return support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                               "--workdir work --settings settings " + args,
                               "cd '" + here_.Path() + "' && mkdir -p work settings && ");
    }
    support::AppRun Render(const DataSet& d, const std::string& out) {
        support::HostDataFile().AddDataSet(d).Write(here_.File(out + ".hdf"));
        return Run("render " + out + ".hdf -o " + out);
    }
    support::ScratchFolder here_;
};

// Values beyond the axis's records and data sets without a value fail with the chart's error and
// its message, and write no picture.
TEST_F(ValueExtremes, ChartsThatCannotBeScaledFailWithTheirError) {
    const std::vector<double> someCells = {1e300, 1.0, 5};
    struct Case {
        const char* name;
        DataSet data;
        const char* error;
    } cases[] = {
        {"e300.png", Bars(1e300), "chart error 10 (message 7144"},
        {"e308.png", Bars(std::numeric_limits<double>::max() / 5), "chart error 10 (message 7144"},
        {"e-300.png", Bars(1e-300), "chart error 10 (message 7144"},
        {"all-missing.png", Bars(-99, true), "chart error 2015 (message 7184"},
        {"no-cells.png", Bars(0, false, false), "chart error 2015 (message 7184"},
        {"scatter-missing.png", Scatter({{-99, -99}, {kNaN, kInf}}, false), "chart error 1018 (message 7184"},
        {"scatter-e300.png", Scatter({{1e300, 2}}), "chart error 1002"},
        {"hist-missing.png", Histogram({-99, kNaN}, false), "chart error 10 (message 7144"},
        {"hist-e300.png", Histogram({1e300}), "chart error 10 (message 7144"},
        {"cloud-missing.png", Scatter3d({{-99, -99, -99}, {kNaN, -99, kInf}}), "chart error 1018 (message 7184"},
        {"cloud-e300.png", Scatter3d({someCells, {2, 2, 2}}), "chart error 9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const support::AppRun r = Render(c.data, c.name);
        EXPECT_EQ(r.status, 1) << r.out;
        EXPECT_NE(r.out.find(c.error), std::string::npos) << r.out;
        EXPECT_FALSE(std::filesystem::exists(here_.File(c.name)));
    }
    // The largest values a float axis holds still draw.
    EXPECT_EQ(Render(Bars(1e30), "e30.png").status, 0);
}

// NaN and the infinities are missing values in the scatter family and the histogram: a chart with
// them draws as the chart without them (its fit line and its statistics unchanged).
TEST_F(ValueExtremes, NaNAndInfinitiesDrawAsMissing) {
    struct Case {
        const char* name;
        DataSet plain, spoiled;
    } cases[] = {
        {"scatter", Scatter({}), Scatter({{kNaN, 5}, {3, kInf}, {-kInf, kNaN}})},
        {"histogram", Histogram({}), Histogram({kNaN, kInf, -kInf})},
        {"cloud", Scatter3d({{1, 2, 3}, {2, 3, 1}, {3, 1, 2}}), Scatter3d({{1, 2, 3}, {kNaN, 1, 1}, {2, 3, 1}, {3, 1, 2}, {1, kInf, 1}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plain = std::string(c.name) + ".png", spoiled = std::string(c.name) + "-nan.png";
        ASSERT_EQ(Render(c.plain, plain).status, 0);
        const support::AppRun r = Render(c.spoiled, spoiled);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(here_.Read(plain), here_.Read(spoiled));
    }
}

TEST_F(ValueExtremes, AOneCase3dScatterplotDrawsItsPoint) {
    const support::AppRun r = Render(Scatter3d({{1, 2, 3}}), "one.png");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("wrote one.png"), std::string::npos) << r.out;
}

// More cells than the reader's fixed guard of 2^20, all of them in the file's records.
TEST_F(ValueExtremes, ADataSetOfMoreThanAMillionCellsLoads) {
    support::HostDataFile().AddDataSet(support::LargeScatter(400000)).Write(here_.File("large.hdf"));
    const support::AppRun r = Run("load large.hdf");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("(400000 rows, 3 columns)"), std::string::npos) << r.out;
}

// A chart file cut at every 97th byte: each cut either fails with an error or draws what was read
// after the warning; none draws silently.
TEST_F(ValueExtremes, AChartFileCutAnywhereWarnsOrFails) {
    support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    ASSERT_EQ(Run("save sample.hdf 1 -o whole.cht").status, 0);
    const std::string whole = here_.Read("whole.cht");
    for (size_t keep = 97; keep < whole.size(); keep += 97) {
        SCOPED_TRACE(keep);
        here_.Write("cut.cht", whole.substr(0, keep));
        const support::AppRun r = Run("render cut.cht -o cut.png");
        if (r.status == 0) EXPECT_NE(r.out.find("chart file read stopped: status "), std::string::npos) << r.out;
        else EXPECT_EQ(r.out.find("wrote"), std::string::npos) << r.out;
    }
}

// A chart file whose header names a chart type outside 0..27 is refused as damaged, by the number.
TEST_F(ValueExtremes, AChartFileWithATypeOutsideTheTableIsDamaged) {
    support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    ASSERT_EQ(Run("save sample.hdf 1 -o whole.cht").status, 0);
    std::string bytes = here_.Read("whole.cht");
    for (int k = 0; k < 4; ++k) bytes[files::kHeaderChartTypeAt + k] = k == 0 ? 99 : 0;
    here_.Write("typed.cht", bytes);
    const support::AppRun r = Run("render typed.cht -o typed.png");
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("the chart file '"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("is damaged: its header names chart type 99, not 0 to 27"), std::string::npos) << r.out;
}

// The sample's scatterplot saved with a LOWESS fit line, its iteration count set in the saved
// file: a count past the dialog's 99 (one from a field of NULs replaced among them) draws as 99
// does, so it costs no more than 99 passes over the points.
TEST_F(ValueExtremes, AChartFilesLowessIterationsAreHeldToTheDialogsRange) {
    support::WriteBytes(here_.File("sample.hdf"), support::SampleHostDataFile());
    ASSERT_EQ(Run("save sample.hdf 3 -o scatter.cht").status, 0);
    const std::string saved = here_.Read("scatter.cht");
    auto longAt = [](const std::string& b, size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
        return static_cast<int32_t>(v);
    };
    auto putLong = [](std::string& b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (8 * i));
    };
    // Record 107: its frame, then the fit of the whole population at 8, the smoother at 192, the
    // iterations at 204 and the fit line's switch at 236.
    size_t block = 0;
    for (size_t at = files::kChartFileHeaderSize; at + 8 + 268 <= saved.size() && block == 0; ++at)
        if (longAt(saved, at + 4) == 107 && longAt(saved, at) >= 8 + 268) block = at + 8;
    ASSERT_NE(block, 0u);
    auto withIterations = [&](int32_t n) {
        std::string b = saved;
        putLong(b, block + 8, 1);
        putLong(b, block + 192, 1);
        putLong(b, block + 204, n);
        putLong(b, block + 236, 1);
        return b;
    };
    here_.Write("held.cht", withIterations(99));
    ASSERT_EQ(Run("render held.cht -o held.png").status, 0);
    for (int32_t n : {1000000000, 1090519040, 2147483647}) {
        SCOPED_TRACE(n);
        here_.Write("many.cht", withIterations(n));
        const support::AppRun r = Run("render many.cht -o many.png");
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(here_.Read("many.png"), here_.Read("held.png"));
    }
}

}  // namespace

