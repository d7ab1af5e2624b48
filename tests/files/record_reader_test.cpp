// The version-9 record reader against fixture files: statuses, texts, skipped and repeated
// records, sequencing rules and records that reach past their own length.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "files_test_support.h"
#include "util/font_table.h"

namespace {

using namespace filetest;

// A table of small chart files drives one parameterized test. Each case holds a function that
// builds the bytes, the status to expect and, where the contents matter, a check of the context.
// The test writes the bytes to a scratch folder, reads them into a fresh context, compares either
// the record status or the header status, and then runs the check, even after a failed read, to
// see what was or was not stored. The helpers build records, font entries and raw bytes for the
// table or look values up for its checks.
struct ReaderCase {
    const char* name;
    std::function<cf::Bytes()> file;
    int32_t status;                                       // record status (or the header status)
    std::function<void(render::ChartContextRec&)> check;  // what the context holds afterwards
    bool headerStatus = false;                            // `status` is the header's
};

// The length is passed apart from the text because its sign matters: 5 is a counted text, -5 a
// zero-terminated one of five characters.
cf::Record Titles(const std::string& text, int32_t length) { return cf::Record(102).Text("line1", text, length); }

// The font entries are not part of this record. A file with a positive count needs that many
// behind it, which WithFonts adds.
cf::Record Options(int32_t fonts) { return cf::Record(101).Long("fontCount", fonts).Long("innerKey", 77); }

// The entries are appended raw behind the last record, so that must be the 101 they belong to.
// Their ids start at 40 in every call, which makes a renumbering from 0 visible. The file is taken
// by value, so the caller's stays without the fonts.
cf::Bytes WithFonts(cf::ChartFile f, std::initializer_list<const char*> faces) {
    int32_t id = 40;
    for (const char* face : faces) f.Raw(cf::FontEntry(face, id++));
    return f.Build();
}

// An id that is not in the table gives an empty string, so a missing font fails the comparison
// with its name.
std::string Face(const render::ChartContextRec& c, int32_t id) {
    util::FontEntryRec e;
    return util::FontTableFindById(&c.options->fontTable, &e, id) ? e.faceName : "";
}

// A record with an unknown tag of the given total length.
cf::Bytes Unknown(int32_t tag, int32_t length) {
    cf::Bytes r(static_cast<size_t>(length), 0);
    // Low byte first. The casts to unsigned keep the shifts free of sign bits.
    for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
    for (int i = 0; i < 4; ++i) r[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(tag) >> (8 * i));
    return r;
}

// A null text becomes a word of its own, so that it differs from an allocated empty string and no
// std::string is made from a null pointer.
std::string Line1(const render::ChartContextRec& c) { return c.textBlock->text[0] ? c.textBlock->text[0] : "(none)"; }

// Among the record statuses, 9 stands for lengths, counts or descriptors that do not fit, 1 for a
// file that ends while more is required, 2 for a wrong record in a required place and 3 for a
// newer version.
const ReaderCase kCases[] = {
    {"zero-terminated text keeps length cell -1", [] { return FileWith(render::ChartType::Bars, {Titles("abcde", -5)}).Build(); }, 0,
     [](render::ChartContextRec& c) {
         EXPECT_EQ(Line1(c), "abcde");
         // The stored -5 is not kept: after the read the cell just says zero-terminated.
         EXPECT_EQ(c.textBlock->line[0].length, -1);
     }},
    {"counted text keeps its length", [] { return FileWith(render::ChartType::Bars, {Titles("abcde", 5)}).Build(); }, 0,
     [](render::ChartContextRec& c) {
         EXPECT_EQ(Line1(c), "abcde");
         EXPECT_EQ(c.textBlock->line[0].length, 5);
     }},
    {"no text gives an allocated empty string", [] { return FileWith(render::ChartType::Bars, {Titles("", 0)}).Build(); }, 0,
     [](render::ChartContextRec& c) {
         // A record without text still allocates, whereas a file with no 102 leaves the pointer
         // null.
         ASSERT_NE(c.textBlock->text[0], nullptr);
         EXPECT_STREQ(c.textBlock->text[0], "");
         EXPECT_EQ(c.textBlock->line[0].length, 0);
     }},
    {"a foreign header text reads",
     [] {
         cf::ChartFile f;
         f.Header(6, 9, 1111, "someone else's text").Data(cf::MinimalDataBlock(2, 1)).Section().Add(Titles("t", 1));
         return f.Build();
     },
     0, [](render::ChartContextRec& c) { EXPECT_EQ(Line1(c), "t"); }},
    {"a file that ends after the section header keeps the defaults", [] { return FileWith(render::ChartType::Bars, {}).Build(); }, 0,
     [](render::ChartContextRec& c) { EXPECT_EQ(c.textBlock->text[0], nullptr); }},
    {"a file that ends before the section header", [] { return FileWith(render::ChartType::Bars, {}).Truncated(93 + 4); }, -3, nullptr},
    {"version 10 reads nothing", [] { return FileWith(render::ChartType::Bars, {Titles("t", 1)}, 10).Build(); }, 3,
     [](render::ChartContextRec& c) { EXPECT_EQ(c.textBlock->text[0], nullptr); }},
    {"bad magic",
     [] {
         cf::ChartFile f;
         return f.Header(6, 9, 30000).Build();
     },
     4, nullptr, true},
    {"short header",
     [] {
         cf::ChartFile f;
         // At 92 bytes the header itself is incomplete, so the header status is the one compared.
         return f.Header(6).Truncated(92);
     },
     1, nullptr, true},
    {"a record of 65000 bytes is read",
     [] {
         cf::ChartFile f = FileWith(render::ChartType::Bars, {});
         // Length and tag take 8 bytes, the fixed part 360, the title 1 and one more byte follows,
         // which leaves 64630 to reach exactly 65000. One byte more is refused in the next case.
         return f.Add(Titles("t", 1).Trailing(cf::Bytes(65000 - 8 - 360 - 1 - 1, 0))).Build();
     },
     0, [](render::ChartContextRec& c) { EXPECT_EQ(Line1(c), "t"); }},
    {"a record of 65001 bytes", [] { return FileWith(render::ChartType::Bars, {}).Raw(Unknown(130, 65001)).Build(); }, 9, nullptr},
    {"a record of 7 bytes", [] { return FileWith(render::ChartType::Bars, {Titles("t", 1).DeclaredLength(7)}).Build(); }, 9, nullptr},
    {"a record of 0 bytes", [] { return FileWith(render::ChartType::Bars, {Titles("t", 1).DeclaredLength(0)}).Build(); }, 9, nullptr},
    {"a record of -5 bytes", [] { return FileWith(render::ChartType::Bars, {Titles("t", 1).DeclaredLength(-5)}).Build(); }, 9, nullptr},
    {"tag 130 between two records is skipped",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(100).Long("chartType", 6)}).Raw(Unknown(130, 20)).Add(Titles("t", 1)).Build(); },
     0, [](render::ChartContextRec& c) { EXPECT_EQ(Line1(c), "t"); }},
    {"a truncated last record ends the stream",
     [] {
         cf::ChartFile f = FileWith(render::ChartType::Bars, {Titles("t", 1)});
         cf::Bytes cut = cf::Record(102).Text("line1", "later", 5).Build();
         // The record still declares its full length but lacks its last 3 bytes. It is dropped as
         // a whole and without an error, so the title stays "t" and does not become "later".
         cut.resize(cut.size() - 3);
         return f.Raw(cut).Build();
     },
     0, [](render::ChartContextRec& c) { EXPECT_EQ(Line1(c), "t"); }},
    {"the second record 101 keeps its fonts, renumbered",
     [] {
         cf::ChartFile f = FileWith(render::ChartType::Bars, {Options(2)});
         cf::Bytes first = WithFonts(f, {"Old One", "Old Two"});
         cf::ChartFile g;
         // WithFonts returns finished bytes, so a second record can follow the first fonts only by
         // putting those bytes into a new file object.
         g.Raw(first).Add(Options(3));
         return WithFonts(g, {"Alpha", "Beta", "Gamma"});
     },
     0,
     [](render::ChartContextRec& c) {
         // The second record replaces the first one's fonts, giving 3 and not 5, and the ids 40 to
         // 42 become 0 to 2.
         EXPECT_EQ(c.options->fontTable.count, 3);
         EXPECT_EQ(Face(c, 0), "Alpha");
         EXPECT_EQ(Face(c, 2), "Gamma");
         EXPECT_EQ(c.options->innerFrameKey, 0);
     }},
    {"font entries cut short", [] { return WithFonts(FileWith(render::ChartType::Bars, {Options(3)}), {"Alpha"}); }, 1, nullptr},
    {"a negative font count", [] { return FileWith(render::ChartType::Bars, {Options(-1)}).Build(); }, 9, nullptr},
    {"a bar chart whose 108 is the last record",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(100).Long("chartType", 6), cf::Record(108)}).Build(); }, 1, nullptr},
    {"a bar chart whose 108 is followed by 109",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(100).Long("chartType", 6), cf::Record(108), cf::Record(109)}).Build(); }, 2,
     nullptr},
    {"a bar chart's 108 with its 103 fills the derived axis",
     [] {
         // For bars a 108 must be followed directly by its 103; the two cases above leave it out
         // or put a 109 there, and the pie below needs none.
         return FileWith(render::ChartType::Bars, {cf::Record(100).Long("chartType", 6), cf::Record(108),
                             cf::Record(103).Float("max", 77).Attr("refItem", {}, -1)})
             .Build();
     },
     0,
     [](render::ChartContextRec& c) {
         // The 77 lands in the derived axis, and the chart's own scale axis must stay at 0.
         EXPECT_EQ(c.axes3d[1].smax, 77.0f);
         EXPECT_EQ(c.axes3d[1].rangestate, 3);
         EXPECT_EQ(c.scaleAxis->smax, 0.0f);
     }},
    {"a pie chart's 108 needs no 103",
     [] { return FileWith(render::ChartType::Pie, {cf::Record(100).Long("chartType", 12), cf::Record(108)}).Build(); }, 0, nullptr},
    {"a descriptor past its record stores nothing",
     [] {
         // The first descriptor is good, the second asks for 5 characters from offset 1 of a
         // 3-character text. Since line1 is not stored either, the descriptors are checked before
         // anything is copied.
         return FileWith(render::ChartType::Bars, {cf::Record(102).Text("line1", "abc", 3).RawDescriptor("line2", 5, 1)}).Build();
     },
     9, [](render::ChartContextRec& c) { EXPECT_EQ(c.textBlock->text[0], nullptr); }},
    {"a descriptor whose length overflows",
     [] {
         // A negative length is turned positive to get the size, and the smallest 32-bit value has
         // no positive counterpart.
         return FileWith(render::ChartType::Bars, {cf::Record(102).RawDescriptor("line1", std::numeric_limits<int32_t>::min(), 0)}).Build();
     },
     9, nullptr},
    {"a legend whose entries pass its record",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(112).Long("n", 5)}).Build(); }, 9,
     [](render::ChartContextRec& c) { EXPECT_EQ(c.legend->entryCount, 0); }},
    {"a legend with a negative count", [] { return FileWith(render::ChartType::Bars, {cf::Record(112).Long("n", -1)}).Build(); }, 9,
     nullptr},
    {"a record shorter than its fixed part",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(103).DeclaredLength(100), Titles("t", 1)}).Build(); }, 9,
     [](render::ChartContextRec& c) { EXPECT_EQ(c.textBlock->text[0], nullptr); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReaderCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ReaderCase& tc, std::ostream* os) { *os << tc.name; }

class RecordReader : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(RecordReader, ReadsAsTheFormatSays) {
    const ReaderCase& tc = GetParam();
    support::ScratchFolder dir;
    ASSERT_TRUE(cf::WriteFile(dir.File("x.cht"), tc.file()));
    Context c;
    // No case expects -1 from the header, so a read that never sets it fails the header cases.
    int32_t header = -1;
    const int32_t status = ReadChartFile(dir.File("x.cht"), *c, &header);
    EXPECT_EQ(tc.headerStatus ? header : status, tc.status) << tc.name;
    // A case with nullptr has no check. An ASSERT inside a check leaves just that lambda.
    if (tc.check) tc.check(*c);
}

// GoogleTest takes letters, digits and underscores in test names, so "bad magic" runs as
// bad_magic. Two case names must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Cases, RecordReader, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

}  // namespace
