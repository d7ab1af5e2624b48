// Older records from golden hex files written by hand, a comment on every field: they check the
// format tables byte by byte, independently of the fixture writer (not files of earlier releases).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "charts/category/population_table.h"
#include "files_test_support.h"

namespace {

using namespace filetest;

// The bytes of a golden hex file: hex tokens, "zeros N", and comments from "#" to the line's end.
cf::Bytes ReadHex(const std::string& name) {
    std::ifstream in(std::string(CE_SOURCE_DIR) + "/tests/files/golden/" + name);
    EXPECT_TRUE(in.good()) << name;
    cf::Bytes out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line.substr(0, line.find('#')));
        std::string w;
        while (words >> w) {
            if (w == "zeros") {
                size_t n = 0;
                words >> n;
                out.insert(out.end(), n, 0);
            } else {
                out.push_back(static_cast<uint8_t>(std::stoul(w, nullptr, 16)));
            }
        }
    }
    return out;
}

int32_t LongAt(const cf::Bytes& b, size_t at) {
    return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24);
}

class GoldenOldFiles : public ::testing::Test {
protected:
    int32_t Read(render::ChartType type, const cf::Bytes& record) {
        EXPECT_EQ(static_cast<size_t>(LongAt(record, 0)), record.size()) << "the frame counts every byte";
        EXPECT_TRUE(cf::WriteFile(dir_.File("g.cht"), FileWith(type, {}, 1).Raw(record).Build()));
        c_->header->chartType = type;
        return ReadChartFile(dir_.File("g.cht"), *c_);
    }
    void TearDown() override { charts::category::PopTableFree(&c_->typeBlock->category); }
    support::ScratchFolder dir_;
    CurrentMatrix matrix_{4, 2};
    Context c_;
};

TEST_F(GoldenOldFiles, VersionOneCategoryAxisWithLabelsInside) {
    ASSERT_EQ(Read(render::ChartType::Bars, ReadHex("v1_category_axis_labels.hex")), 0);
    const render::CategoryAxisRec& a = *c_->categoryAxis;
    ASSERT_EQ(a.labfullcount, 3);
    EXPECT_STREQ(a.labfull[0], "abcd");
    EXPECT_STREQ(a.labfull[1], "");
    EXPECT_STREQ(a.labfull[2], "efg");
    ASSERT_EQ(a.refcount, 1);
    EXPECT_EQ(a.refhead->refid, 5);
    EXPECT_EQ(a.refhead->refitemstyle.color, 2);
    EXPECT_EQ(a.refflag, -1);
}

TEST_F(GoldenOldFiles, VersionOneCategoryBlockWithPopulationsInside) {
    ASSERT_EQ(Read(render::ChartType::Type2, ReadHex("v1_category_block.hex")), 0);
    const render::CategoryTypeBlockRec& b = c_->typeBlock->category;
    ASSERT_EQ(charts::category::PopAllocated(b), 2);
    EXPECT_EQ(b.popCount, 2);
    EXPECT_EQ(b.barMode, 3);
    EXPECT_EQ(b.stackedFlag, 1);
    EXPECT_EQ(b.projectionStart, 1);
    EXPECT_EQ(b.popTable[0].mrktyp, 5);
    EXPECT_EQ(b.popTable[1].mrktyp, 6);
    EXPECT_EQ(*b.popTable[0].dispt, 1);   // org_id 11 is population 1
    EXPECT_EQ(*b.popTable[1].dispt, -1);
    EXPECT_EQ(b.popTable[0].org_id2, -1);
}

}  // namespace
