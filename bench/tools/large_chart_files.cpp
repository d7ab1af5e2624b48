// Writes the large charts that `chartengine render` is measured on, one host data file each:
//   large_chart_files DIR   writes DIR/scatter_100k.hdf, scatter_1m.hdf, scatter3d_100k.hdf,
//                           bars3d_26x26.hdf, lines_12x3000.hdf, lines_400x2500.hdf (a million
//                           points; drawn at 2000x1200 its lines are 2 pixels wide) and
//                           histogram_1m.hdf
#include <cstdio>
#include <string>

#include "support/host_data_writer.h"
#include "support/large_data_sets.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: large_chart_files DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    struct Chart {
        const char* name;
        support::DataSet (*make)();
    };
    const Chart charts[] = {
        {"scatter_100k", [] { return support::LargeScatter(100000); }},
        {"scatter_1m", [] { return support::LargeScatter(1000000); }},
        {"scatter3d_100k", [] { return support::LargeScatter3d(100000); }},
        {"bars3d_26x26", [] { return support::LargeBars3d(26, 26); }},
        {"lines_12x3000", [] { return support::LargeLines(12, 3000); }},
        {"lines_400x2500", [] { return support::LargeLines(400, 2500); }},
        {"histogram_1m", [] { return support::LargeHistogram(1000000); }},
    };
    for (const Chart& c : charts) {
        const std::string path = dir + "/" + c.name + ".hdf";
        if (!support::HostDataFile().AddDataSet(c.make()).Write(path)) {
            std::fprintf(stderr, "large_chart_files: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
