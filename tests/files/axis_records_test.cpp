// The axis records: reference lines in both forms, category labels, tick labels and the label
// room of the writers.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "files/axis_file_records_internal.h"
#include "files_test_support.h"
#include "render/chart_type.h"
#include "render/ref_line_list.h"
#include "util/memory.h"

namespace {

using namespace filetest;

// Writes charts to a scratch folder, reads them back and checks that the scale and category axes
// keep their reference lines, labels and titles. The fixture tests fill one context, save it and
// read the file into a second one, so what they compare has passed through the file. The later
// tests build files record by record instead, to feed the reader the single-line form, unusable
// counts and wrong followers. Reading and writing answer 0 on success and another number on
// failure.
void AddLine(render::RefLineItemRec** head, int32_t* count, double value, int32_t id, int32_t shown) {
    int32_t status = 0;
    render::RefLineItemList::AddItem(head, count, render::MakeStyleItem(2, 1, 0, 2, 3), value, id, &status);
    (*head)->refprev->refshown = shown;
}

// The tags of the records of a file from the section header on.
std::vector<int32_t> RecordTags(const std::string& bytes) {
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
    // Puts four bytes together with the lowest first. The bytes are read as unsigned so that
    // values from 128 up do not spread a sign over the higher bits.
    auto at = [&](size_t i) { return static_cast<int32_t>(p[i] | p[i + 1] << 8 | p[i + 2] << 16 | p[i + 3] << 24); };
    // The start depends on the length stored at 97: a length of 40 would give 93 + 40 + 12 = 145.
    size_t i = 93 + static_cast<size_t>(at(97)) + 12;
    std::vector<int32_t> tags;
    // A record starts with its length and then its tag, and the length counts both, so 8 is the
    // smallest. A record of 20 bytes at 145 puts the next one at 165. Stopping below 8 also keeps
    // a zero length from looping for ever.
    while (i + 8 <= bytes.size() && at(i) >= 8) {
        tags.push_back(at(i + 4));
        i += static_cast<size_t>(at(i));
    }
    return tags;
}

class AxisRecords : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the matrix outlives both contexts.
    CurrentMatrix matrix_{3, 2};
    support::ScratchFolder dir_;
    Context saved_, read_;
    // Saves a bar chart's context and reads it into a fresh one.
    void RoundTrip() {
        saved_->header->chartType = render::ChartType::Bars;
        // A failing ASSERT leaves only this helper; the calling test still runs its own checks.
        ASSERT_EQ(WriteChartFile(dir_.File("a.cht"), *saved_), 0);
        ASSERT_EQ(ReadChartFile(dir_.File("a.cht"), *read_), 0);
    }
};

TEST_F(AxisRecords, ThreeReferenceLinesComeBackInOrder) {
    render::ScaleAxisRec& a = *saved_->scaleAxis;
    AddLine(&a.refhead, &a.refcount, 1.5, 0, 1);
    AddLine(&a.refhead, &a.refcount, 2.5, 0, 0);
    AddLine(&a.refhead, &a.refcount, 3.5, 0, 1);
    render::CategoryAxisRec& k = *saved_->categoryAxis;
    // Lines on the category axis are placed by a category id, here 4 and 7, and lines on the scale
    // axis by a value; the unused one is 0.
    AddLine(&k.refhead, &k.refcount, 0.0, 4, 1);
    AddLine(&k.refhead, &k.refcount, 0.0, 7, 0);
    RoundTrip();
    const render::ScaleAxisRec& b = *read_->scaleAxis;
    ASSERT_EQ(b.refcount, 3);
    EXPECT_EQ(b.refflag, -1);
    const render::RefLineItemRec* item = b.refhead;
    const double values[] = {1.5, 2.5, 3.5};
    const int32_t shown[] = {1, 0, 1};
    for (int i = 0; i < 3; ++i, item = item->refnext) {
        EXPECT_EQ(item->refvalue, values[i]);
        EXPECT_EQ(item->refshown, shown[i]);
        // The 3 is the last argument AddLine gives to MakeStyleItem.
        EXPECT_EQ(item->refitemstyle.weight, 3);
    }
    const render::CategoryAxisRec& l = *read_->categoryAxis;
    ASSERT_EQ(l.refcount, 2);
    EXPECT_EQ(l.refhead->refid, 4);
    EXPECT_EQ(l.refhead->refnext->refid, 7);
    EXPECT_EQ(l.refhead->refnext->refshown, 0);
}

TEST_F(AxisRecords, AnAxisWithoutLinesReadsAnEmptyList) {
    RoundTrip();
    EXPECT_EQ(read_->scaleAxis->refcount, 0);
    EXPECT_EQ(read_->scaleAxis->refhead, nullptr);
}

TEST_F(AxisRecords, TwelveCategoryLabelsFollowTheReferenceLines) {
    render::CategoryAxisRec& k = *saved_->categoryAxis;
    AddLine(&k.refhead, &k.refcount, 0.0, 1, 1);
    k.labfullcount = 12;
    k.labfull = static_cast<char**>(util::MemAlloc(12 * sizeof(char*)));
    for (int i = 0; i < 12; ++i) {
        const std::string label = "Month " + std::to_string(i + 1);
        // The extra byte holds the terminator, which the copy below includes.
        k.labfull[i] = static_cast<char*>(util::MemAlloc(label.size() + 1));
        std::memcpy(k.labfull[i], label.c_str(), label.size() + 1);
    }
    RoundTrip();
    const std::vector<int32_t> tags = RecordTags(dir_.Read("a.cht"));
    std::vector<int32_t> afterAxis;
    bool seen = false;
    // Skips to the category axis record, tag 109, then gathers the 121 and 116 records that follow
    // it and stops at the first other tag. Records of the scale axis come before 109 and are not
    // counted.
    for (int32_t t : tags) {
        if (t == 109) seen = true;
        else if (seen && (t == 116 || t == 121)) afterAxis.push_back(t);
        else if (seen) break;
    }
    // One reference line and then twelve labels; the order matters as much as the counts.
    std::vector<int32_t> expected = {121};
    expected.insert(expected.end(), 12, 116);
    EXPECT_EQ(afterAxis, expected);
    const render::CategoryAxisRec& l = *read_->categoryAxis;
    ASSERT_EQ(l.labfullcount, 12);
    for (int i = 0; i < 12; ++i) EXPECT_STREQ(l.labfull[i], ("Month " + std::to_string(i + 1)).c_str());
}

// The descriptor text an old file brought and the last stored long go out and come back as
// they were read.
TEST_F(AxisRecords, CategoryAxisKeepsItsDescriptorTextAndLastLong) {
    render::CategoryAxisRec& k = *saved_->categoryAxis;
    k.labdesctext = static_cast<char*>(util::MemAlloc(8));
    std::memcpy(k.labdesctext, "Regions", 8);
    // The length leaves out the terminator: 7 for the 8 bytes copied.
    k.labdesclen = 7;
    k.keptlast = -12345;
    RoundTrip();
    const render::CategoryAxisRec& l = *read_->categoryAxis;
    EXPECT_STREQ(l.labdesctext, "Regions");
    EXPECT_EQ(l.labdesclen, 7);
    EXPECT_EQ(l.keptlast, -12345);
}

TEST_F(AxisRecords, NoTickLabelsReadAsAnEmptyText) {
    saved_->scaleAxis->labcount = 0;
    RoundTrip();
    // Without labels the text is still a real, empty string and not null.
    ASSERT_NE(read_->scaleAxis->labtext, nullptr);
    EXPECT_STREQ(read_->scaleAxis->labtext, "");
    EXPECT_EQ(read_->scaleAxis->labcount, 0);
}

TEST_F(AxisRecords, TickLabelsKeepTheirSlots) {
    render::ScaleAxisRec& a = *saved_->scaleAxis;
    // Each label fills a slot of 20 characters padded with blanks, so two labels take 40 and
    // sizeof adds the terminator for 41.
    const char labels[] = "zero                one                 ";
    a.labcount = 2;
    a.labtext = static_cast<char*>(util::MemAlloc(sizeof labels));
    std::memcpy(a.labtext, labels, sizeof labels);
    RoundTrip();
    EXPECT_STREQ(read_->scaleAxis->labtext, labels);
    EXPECT_EQ(read_->scaleAxis->labcount, 2);
}

// The writer's label room: 3129 labels are written, 3130 give 9.
TEST_F(AxisRecords, TheLabelRoomLimitsTheTickLabels) {
    // The two counts stand on either side of the limit: 3129 slots take 62580 characters and 3130
    // take 62600.
    for (int32_t n : {3129, 3130}) {
        render::ScaleAxisRec& a = *saved_->scaleAxis;
        // The second pass replaces the text of the first, which has to be freed before the pointer
        // is overwritten.
        util::MemFree(a.labtext);
        a.labcount = n;
        a.labtext = static_cast<char*>(util::MemAlloc(20 * static_cast<size_t>(n) + 1));
        std::memset(a.labtext, 'x', 20 * static_cast<size_t>(n));
        a.labtext[20 * n] = '\0';
        saved_->header->chartType = render::ChartType::Bars;
        EXPECT_EQ(WriteChartFile(dir_.File("n.cht"), *saved_), n == 3129 ? 0 : 9) << n;
    }
}

TEST_F(AxisRecords, ALongTitleCannotPassTheRecordLimit) {
    render::ScaleAxisRec& a = *saved_->scaleAxis;
    // 3000 labels take 60000 characters and would fit by themselves, being fewer than 3129. The
    // title's 6000 bring the sum to 66000, and the write fails with 9.
    a.labcount = 3000;
    a.labtext = static_cast<char*>(util::MemAlloc(60001));
    std::memset(a.labtext, 'x', 60000);
    a.labtext[60000] = '\0';
    a.ttllen = 6000;
    a.ttltext = static_cast<char*>(util::MemAlloc(6000));
    std::memset(a.ttltext, 't', 6000);
    saved_->header->chartType = render::ChartType::Bars;
    EXPECT_EQ(WriteChartFile(dir_.File("t.cht"), *saved_), 9);
}

// Older files keep one line inside the axis record.
TEST(AxisSingleLineForm, BecomesOneListEntry) {
    support::ScratchFolder dir;
    // The position is stored as a float; 2.5 is exact in binary, so the check for equality with a
    // double holds.
    cf::Record scale = cf::Record(103).Attr("refItem", {3, 0, 0, 3, 2}, 1).Float("refPosition", 2.5f);
    cf::Record category = cf::Record(109).Attr("refItem", {4, 0, 0, 4, 1}, 1).Long("refCategory", 5);
    ASSERT_TRUE(cf::WriteFile(dir.File("s.cht"), FileWith(render::ChartType::Bars, {scale, category}).Build()));
    Context c;
    ASSERT_EQ(ReadChartFile(dir.File("s.cht"), *c), 0);
    const render::ScaleAxisRec& a = *c->scaleAxis;
    ASSERT_EQ(a.refcount, 1);
    // The list flag is -1 after reading this form too, just as after a round trip of several
    // lines.
    EXPECT_EQ(a.refflag, -1);
    EXPECT_EQ(a.refhead->refvalue, 2.5);
    EXPECT_EQ(a.refhead->refid, 0);
    EXPECT_EQ(a.refhead->refitemstyle.color, 3);
    const render::CategoryAxisRec& k = *c->categoryAxis;
    ASSERT_EQ(k.refcount, 1);
    EXPECT_EQ(k.refhead->refvalue, 0.0);
    EXPECT_EQ(k.refhead->refid, 5);
}

TEST(AxisReferenceCount, AnUnusableCountStopsTheRead) {
    // The count is stored as a float, so it can be no number at all, negative, or too large for a
    // 32-bit integer. Each must give 9 and leave the list empty.
    for (float count : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 1.0e12f}) {
        support::ScratchFolder dir;
        cf::Record scale = cf::Record(103).Attr("refItem", {}, -1).Float("refCount", count);
        ASSERT_TRUE(cf::WriteFile(dir.File("c.cht"), FileWith(render::ChartType::Bars, {scale}).Build()));
        Context c;
        EXPECT_EQ(ReadChartFile(dir.File("c.cht"), *c), 9) << count;
        EXPECT_EQ(c->scaleAxis->refcount, 0);
    }
}

TEST(AxisReferenceCount, MissingOrWrongFollowers) {
    support::ScratchFolder dir;
    // The axis announces two lines. With one follower and then the end of the file the read gives
    // 1 and keeps the line it got; with a 116 in the second place it gives 2.
    cf::Record scale = cf::Record(103).Attr("refItem", {}, -1).Float("refCount", 2);
    cf::Record line = cf::Record(121).Attr("line", {}, 1).Double("position", 4.0);
    ASSERT_TRUE(cf::WriteFile(dir.File("one.cht"), FileWith(render::ChartType::Bars, {scale, line}).Build()));
    ASSERT_TRUE(cf::WriteFile(dir.File("tag.cht"), FileWith(render::ChartType::Bars, {scale, line, cf::Record(116)}).Build()));
    Context c, d;
    EXPECT_EQ(ReadChartFile(dir.File("one.cht"), *c), 1);
    EXPECT_EQ(c->scaleAxis->refcount, 1);
    EXPECT_EQ(c->scaleAxis->refhead->refvalue, 4.0);
    EXPECT_EQ(ReadChartFile(dir.File("tag.cht"), *d), 2);
}

}  // namespace
