// The fixture writer's own layouts, checked by hand against the format.
#include <gtest/gtest.h>

#include "support/chart_file_fixture.h"

namespace {

namespace cf = support::chartfile;

// Builds records and a data block in memory and compares single bytes and longs with offsets
// worked out by hand, so that the tests that read fixture files rest on checked layouts. LongAt
// joins four bytes, lowest first; the top one is widened to unsigned before the shift, so that
// negative values such as -5 come out right. Offsets within the fields need 8 added for the
// record's length and tag.
int32_t LongAt(const cf::Bytes& b, size_t i) {
    return static_cast<int32_t>(b[i] | b[i + 1] << 8 | b[i + 2] << 16 | static_cast<uint32_t>(b[i + 3]) << 24);
}

TEST(ChartFileFixture, VersionOneCategoryBlockHoldsItsPopulations) {
    cf::Record r(108, 1);
    r.Inline(0, cf::Bytes(244, 0xA1)).Inline(1, cf::Bytes(244, 0xB2));
    const cf::Bytes b = r.Build();
    EXPECT_EQ(b.size(), 8u + 301 + 2 * 244);
    EXPECT_EQ(LongAt(b, 0), 8 + 301 + 2 * 244);
    // The populations start behind 301 bytes of fields, and the second one at 301 + 244 = 545;
    // byte 544 is the last of the first.
    EXPECT_EQ(b[8 + 301], 0xA1);
    EXPECT_EQ(b[8 + 545], 0xB2);
    EXPECT_EQ(b[8 + 544], 0xA1);
}

TEST(ChartFileFixture, VersionOneCategoryAxisHoldsItsLabels) {
    cf::Record r(109, 1);
    r.Long("m", 3).InlineCounted(0, "abcd").InlineCounted(1, "").InlineCounted(2, "efghijk");
    EXPECT_EQ(r.PoolStart(), 349);
    const cf::Bytes b = r.Build();
    const size_t payload = 8;
    // Each label has a length and an offset, 8 bytes a pair from 325 on, so the texts begin at 325
    // + 3 * 8 = 349. The third label starts at 4, behind "abcd" and the empty one.
    EXPECT_EQ(LongAt(b, payload + 325), 4);
    EXPECT_EQ(LongAt(b, payload + 329), 0);
    EXPECT_EQ(LongAt(b, payload + 333), 0);
    EXPECT_EQ(LongAt(b, payload + 341), 7);
    EXPECT_EQ(LongAt(b, payload + 345), 4);
    EXPECT_EQ(std::string(b.begin() + payload + 349, b.begin() + payload + 349 + 11), "abcdefghijk");
    EXPECT_EQ(b.size(), payload + 349 + 11 + 1);
}

TEST(ChartFileFixture, OlderScaleAxisLayoutsMoveTheirFields) {
    EXPECT_EQ(cf::Layout(103, 1).fixed, 354);
    EXPECT_EQ(cf::Record(103, 2).OffsetOf("scaleType"), 96);
    EXPECT_EQ(cf::Record(103, 3).OffsetOf("refPosition"), 334);
    EXPECT_EQ(cf::Layout(103, 5).fixed, 382);
    EXPECT_EQ(cf::Record(103, 9).OffsetOf("refCount"), 362);
    EXPECT_EQ(cf::Record(105, 1).OffsetOf("skipped"), 282);
    EXPECT_EQ(cf::Record(105, 2).OffsetOf("refPosition"), 282);
    EXPECT_EQ(cf::Layout(119, 4).fixed, 28);
    EXPECT_EQ(cf::Record(119, 4).OffsetOf("n"), 24);
    EXPECT_EQ(cf::Record(119, 9).OffsetOf("n"), 12);
}

TEST(ChartFileFixture, DescriptorsAndFrames) {
    cf::Record r(102);
    r.Text("line1", "hello", -5, 1, {7}).Text("line2", "", 0).Text("line3", "ab", 2);
    const cf::Bytes b = r.Build();
    // Five descriptors of 72 bytes make 360; "hello" and "ab" add 7, and a closing zero byte 1.
    EXPECT_EQ(LongAt(b, 0), 8 + 360 + 7 + 1);
    EXPECT_EQ(LongAt(b, 4), 102);
    EXPECT_EQ(LongAt(b, 8), -5);
    EXPECT_EQ(LongAt(b, 12), 0);
    EXPECT_EQ(LongAt(b, 16), 7);
    EXPECT_EQ(LongAt(b, 8 + 72), 0);
    EXPECT_EQ(LongAt(b, 8 + 144 + 4), 5);
    EXPECT_EQ(b.back(), 0);
}

TEST(ChartFileFixture, MinimalDataBlock) {
    const cf::Bytes b = cf::MinimalDataBlock(3, 2);
    EXPECT_EQ(b.size(), 724u);
    EXPECT_EQ(LongAt(b, 4), 724);
    EXPECT_EQ(LongAt(b, 8), 555);
    EXPECT_EQ(LongAt(b, 720), 3020);
}

}  // namespace
