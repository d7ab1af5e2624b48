// Writes the two dense charts of the benchmarks twice, as host data files for `chartengine render`
// and as CSV files of the same numbers for other plotting programs:
//   table_chart_files DIR   writes DIR/category_lines_12x1000.{hdf,csv} and DIR/category_bars_3x200.{hdf,csv}
// (the names of their reference pictures). A CSV row is a category: its label, then one value a series.
#include <cstdio>
#include <string>

#include "support/host_data_writer.h"
#include "support/table_data_set.h"

namespace {

struct Chart {
    const char* name;
    int32_t hostKind, series, categories, representation;
};

bool WriteCsv(const std::string& path, const Chart& c) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) return false;
    std::fprintf(f, "category");
    for (int32_t s = 1; s <= c.series; ++s) std::fprintf(f, ",series %d", s);
    std::fprintf(f, "\n");
    for (int32_t k = 1; k <= c.categories; ++k) {
        std::fprintf(f, "c%d", k);
        for (int32_t s = 1; s <= c.series; ++s) std::fprintf(f, ",%.17g", support::TableValue(k, s));
        std::fprintf(f, "\n");
    }
    return std::fclose(f) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: table_chart_files DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    const Chart charts[] = {{"category_lines_12x1000", 3, 12, 1000, 3}, {"category_bars_3x200", 2, 3, 200, 1}};
    for (const Chart& c : charts) {
        const std::string base = dir + "/" + c.name;
        support::HostDataFile().AddDataSet(
            support::TableDataSet(c.name, c.hostKind, c.series, c.categories, c.representation)).Write(base + ".hdf");
        if (!WriteCsv(base + ".csv", c)) {
            std::fprintf(stderr, "table_chart_files: cannot write %s.csv\n", base.c_str());
            return 1;
        }
    }
    return 0;
}
