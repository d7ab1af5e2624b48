// Charts with nothing to draw end with their nothing-to-draw error (message 7184) and leave no
// picture, whatever their source: a point data set of host kind 17 or 18 without its variables
// record (the loader gives those kinds no x and y of their own), and old chart files read in part
// (the records stop before the chart's options and type block).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "support/app_run.h"
#include "support/data_set_generator.h"
#include "support/host_data_writer.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using support::Bytes;

int32_t LongAt(const Bytes& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

// The chart file without its records of the tag (records framed by a length and a tag after the
// section header 1000, 0, 1).
Bytes WithoutRecord(const Bytes& b, int32_t tag) {
    size_t at = 0;
    while (at + 12 <= b.size() && !(LongAt(b, at) == 1000 && LongAt(b, at + 4) == 0 && LongAt(b, at + 8) == 1)) ++at;
    at += 12;
    Bytes out(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(std::min(at, b.size())));
    while (at + 8 <= b.size()) {
        const int32_t length = LongAt(b, at);
        if (length < 8 || static_cast<size_t>(length) > b.size() - at) break;
        const auto from = b.begin() + static_cast<std::ptrdiff_t>(at);
        if (LongAt(b, at + 4) != tag) out.insert(out.end(), from, from + length);
        at += static_cast<size_t>(length);
    }
    out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(std::min(at, b.size())), b.end());
    return out;
}

class NothingToDraw : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(here_.File("work"));
        fs::create_directories(here_.File("settings"));
    }
    // Renders the source and expects the refusal with message 7184 and no picture.
    void ExpectRefused(const std::string& source, const std::string& what) {
        const support::AppRun r = support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                                                  "--workdir work --settings settings render " + source + " -o out.png",
                                                  "cd '" + here_.Path() + "' && ");
        EXPECT_EQ(r.status, 1) << what << "\n" << r.out;
        EXPECT_NE(r.out.find("message 7184"), std::string::npos) << what << "\n" << r.out;
        EXPECT_EQ(r.out.find("wrote"), std::string::npos) << what << "\n" << r.out;
        EXPECT_FALSE(fs::exists(here_.File("out.png"))) << what;
    }
    support::ScratchFolder here_;
};

TEST_F(NothingToDraw, PointDataSetsOfKinds17And18WithoutTheirVariables) {
    for (int32_t kind : {17, 18}) {
        const support::DataSetShape shape{kind, support::DataSetLayout::Point, 2, 12, false, false};
        ASSERT_TRUE(support::WriteBytes(here_.File("points.hdf"), support::GeneratedHostDataFile(shape)));
        ExpectRefused("points.hdf", support::ShapeName(shape));
        // With the variables record the same kind draws its scatterplot.
        const support::DataSetShape named{kind, support::DataSetLayout::PointGrouped, 2, 12, false, false};
        ASSERT_TRUE(support::WriteBytes(here_.File("named.hdf"), support::GeneratedHostDataFile(named)));
        const support::AppRun drawn = support::RunApp(std::string(CE_BINARY_DIR) + "/app/chartengine",
                                                      "--workdir work --settings settings render named.hdf -o named.png",
                                                      "cd '" + here_.Path() + "' && ");
        EXPECT_EQ(drawn.status, 0) << drawn.out;
    }
}

TEST_F(NothingToDraw, OldChartFilesWithoutTheirOptionsRecord) {
    for (int version : {1, 5, 9}) {
        const std::string corpus = std::string(CE_SOURCE_DIR) + "/tests/fuzz/corpus/v" + std::to_string(version) + "-line.cht";
        const Bytes whole = support::ReadBytes(corpus);
        ASSERT_FALSE(whole.empty()) << corpus;
        const Bytes cut = WithoutRecord(whole, 101);
        ASSERT_LT(cut.size(), whole.size());
        ASSERT_TRUE(support::WriteBytes(here_.File("cut.cht"), cut));
        ExpectRefused("cut.cht", "version " + std::to_string(version) + " without record 101");
    }
}

}  // namespace
