// Writes the charts that bench/compare_gnuplot times, each twice: as a host data file for
// `chartengine render` and as a CSV file of the same numbers for other plotting programs.
//   table_chart_files DIR [POINTS...]
// writes DIR/category_lines_12x1000, category_bars_3x200 (the names of their reference pictures),
// pie_12, histogram_100000, scatter3d_10000, and scatter_N and histogram_N for each N of POINTS
// (default 100000), each as .hdf and .csv. A table's CSV row is a category: its label, then one
// value a series; a pie's a slice: label and value; a histogram's one value; a scatterplot's x,y;
// a 3-D scatterplot's group,x,y,z. The CSV numbers are the shortest that read back as the same
// doubles, so that a reader parses no more digits than the values need.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/host_data_writer.h"
#include "support/point_noise.h"
#include "support/table_data_set.h"

namespace {

namespace rec = support::rec;

struct Table {
    const char* name;
    int32_t hostKind, series, categories, representation;
};

using Noise = support::PointNoise;

// One chart's two files: the host data set and the CSV lines.
struct Written {
    support::DataSet dataSet;
    std::string csv;
};

// Appends the numbers, comma-separated, and a line end.
void AppendCsv(std::string& csv, const std::vector<double>& values) {
    bool first = true;
    for (double v : values) {
        char number[32];
        const std::to_chars_result r = std::to_chars(number, number + sizeof number, v);
        if (!first) csv += ',';
        csv.append(number, r.ptr);
        first = false;
    }
    csv += '\n';
}

Written TableChart(const Table& t) {
    Written w{support::TableDataSet(t.name, t.hostKind, t.series, t.categories, t.representation), "category"};
    for (int32_t s = 1; s <= t.series; ++s) w.csv += ",series " + std::to_string(s);
    w.csv += "\n";
    for (int32_t k = 1; k <= t.categories; ++k) {
        w.csv += "c" + std::to_string(k);
        w.csv += ',';
        std::vector<double> row;
        for (int32_t s = 1; s <= t.series; ++s) row.push_back(support::TableValue(k, s));
        AppendCsv(w.csv, row);
    }
    return w;
}

Written PieChart(int32_t slices) {
    Written w{{1, {rec::DataSetTitle("pie"), rec::ChartKind(1), rec::SeriesCount(1), rec::RowCount(slices),
                   rec::SystemMissing(-99), rec::XScaleSetting(0), rec::Title1("Twelve slices"),
                   rec::SeriesDescriptor(1, 1), rec::ColumnLabel(1, "Value")}},
              ""};
    for (int32_t c = 1; c <= slices; ++c) {
        w.dataSet.records.push_back(rec::RowLabel(c, "slice " + std::to_string(c)));
        w.dataSet.records.push_back(rec::Cell(c, 1, 1 + c % 7));
        w.csv += "\"slice " + std::to_string(c) + "\"," + std::to_string(1 + c % 7) + "\n";
    }
    w.dataSet.records.push_back(rec::EndOfDataSet());
    return w;
}

Written Histogram(int32_t values) {
    Written w{{1, {rec::DataSetTitle("Histogram"), rec::ChartKind(5), rec::XScaleSetting(1), rec::SystemMissing(-99),
                   rec::Title1("Histogram"), rec::RowTitle("x"), rec::ItemType(8)}},
              ""};
    Noise noise;
    for (int32_t i = 0; i < values; ++i) {
        const double x = 100 * (noise.Next() + noise.Next() + noise.Next());
        w.dataSet.records.push_back(rec::Point(1, x, 0));
        AppendCsv(w.csv, {x});
    }
    w.dataSet.records.push_back(rec::EndOfDataSet());
    return w;
}

Written Scatter(int32_t points) {
    Written w{{1, {rec::DataSetTitle("Scatter"), rec::ChartKind(4), rec::XScaleSetting(1), rec::SystemMissing(-99),
                   rec::SeriesCount(2), rec::ItemType(3), rec::Title1("Scatter"), rec::RowTitle("x"),
                   rec::YAxisTitle("y")}},
              ""};
    Noise noise;
    for (int32_t i = 0; i < points; ++i) {
        const double x = 100 * (noise.Next() + noise.Next() + noise.Next());
        const double y = 0.6 * x + 40 * noise.Next();
        w.dataSet.records.push_back(rec::Point(1, x, y));
        AppendCsv(w.csv, {x, y});
    }
    w.dataSet.records.push_back(rec::EndOfDataSet());
    return w;
}

Written Scatter3d(int32_t points) {
    Written w{{1, {rec::DataSetTitle("Cloud"), rec::ChartKind(19), rec::XScaleSetting(1), rec::GroupedLayout(1),
                   rec::ValuesPerSeries(3), rec::SeriesCount(3), rec::SystemMissing(-99), rec::ItemType(1),
                   rec::Title1("Cloud")}},
              ""};
    for (int32_t g = 1; g <= 3; ++g) w.dataSet.records.push_back(rec::ColumnLabel(g, "Group " + std::to_string(g)));
    Noise noise;
    for (int32_t i = 0; i < points; ++i) {
        const double x = 100 * noise.Next(), y = 50 * noise.Next() + 0.3 * x, z = 80 * noise.Next();
        w.dataSet.records.push_back(rec::Values(i + 1, i % 3 + 1, {x, y, z}));
        AppendCsv(w.csv, {i % 3 + 1.0, x, y, z});
    }
    w.dataSet.records.push_back(rec::Variables(1, 2, 3));
    w.dataSet.records.push_back(rec::EndOfDataSet());
    return w;
}

bool WriteBoth(const std::string& dir, const std::string& name, const Written& w) {
    const std::string base = dir + "/" + name;
    support::HostDataFile().AddDataSet(w.dataSet).Write(base + ".hdf");
    std::FILE* f = std::fopen((base + ".csv").c_str(), "w");
    const bool ok = f && std::fwrite(w.csv.data(), 1, w.csv.size(), f) == w.csv.size();
    if (f && std::fclose(f) != 0) return false;
    if (!ok) std::fprintf(stderr, "table_chart_files: cannot write %s.csv\n", base.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: table_chart_files DIR [POINTS...]\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<int32_t> scatterSizes;
    for (int i = 2; i < argc; ++i) scatterSizes.push_back(static_cast<int32_t>(std::atol(argv[i])));
    if (scatterSizes.empty()) scatterSizes.push_back(100000);
    bool ok = true;
    for (const Table& t : {Table{"category_lines_12x1000", 3, 12, 1000, 3}, Table{"category_bars_3x200", 2, 3, 200, 1}})
        ok = WriteBoth(dir, t.name, TableChart(t)) && ok;
    ok = WriteBoth(dir, "pie_12", PieChart(12)) && ok;
    ok = WriteBoth(dir, "histogram_100000", Histogram(100000)) && ok;
    ok = WriteBoth(dir, "scatter3d_10000", Scatter3d(10000)) && ok;
    for (int32_t n : scatterSizes) {
        if (n > 0) ok = WriteBoth(dir, "scatter_" + std::to_string(n), Scatter(n)) && ok;
        if (n > 0 && n != 100000) ok = WriteBoth(dir, "histogram_" + std::to_string(n), Histogram(n)) && ok;
    }
    return ok ? 0 : 1;
}
