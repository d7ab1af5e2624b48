// Chart files of versions 1 to 8 against fixture files written from the format's layout tables
// (there are no files of earlier releases to read): the tags each version knows, the followers
// by version, the older axis and category-block layouts, the conversions after the file.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "charts/category/population_table.h"
#include "files/old_category_block_internal.h"
#include "model/current_matrix.h"
#include "files_test_support.h"
#include "render/chart_type.h"
#include "util/font_table.h"

namespace {

using namespace filetest;

// One row of the table below. The file is a function, so its bytes are built when the test runs
// and not during static initialization. The status is the plain number: in these cases 0 for a
// complete read, 1 when the file ends before a needed follower, 2 when another record stands
// there, 9 for a damaged record. The check is null where the status says enough.
struct OldCase {
    const char* name;
    std::function<cf::Bytes()> file;
    int32_t status;
    std::function<void(render::ChartContextRec&)> check;
};

// A record that only its tag and length make (the layouts without named fields).
cf::Bytes Bare(int32_t tag, int32_t length) {
    // The length comes first and the tag second, both with the low byte first: a 119 of 24 bytes
    // starts 24, 0, 0, 0, 119, 0, 0, 0. The length counts these eight bytes too, so it must be at
    // least 8.
    cf::Bytes r(static_cast<size_t>(length), 0);
    for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
    for (int i = 0; i < 4; ++i) r[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(tag) >> (8 * i));
    return r;
}

// Gives the context its chart type. ReadChartFile drops the type it finds in the file's own
// header, so a case that depends on the type needs this record in front.
cf::Record Header(int32_t type, int32_t version) { return cf::Record(100, version).Long("chartType", type); }

// Record 103 of the version with one single reference line.
cf::Record ScaleWithLine(int32_t version, int32_t flag, float position) {
    // The first of the five style values is the colour, 4, and the flag is the line's state.
    return cf::Record(103, version).Attr("refItem", {4, 0, 1, 4, 2}, flag).Float("refPosition", position);
}

// The order is stored as an org_id, not as an index; the reader turns one into the other once the
// populations are known.
cf::Bytes Population(int32_t version, int32_t order, int32_t orgId) {
    return cf::Record(114, version).Long("order", order).Long("orgId", orgId).Build();
}

// A version-1 population inside record 108: mrktyp at 40, the display-order slot at 100, org_id at 184.
cf::Bytes InlinePopulation(int32_t mrktyp) {
    // All but mrktyp is zero, so two of these differ only by the value given and the tests can
    // tell which slot each one came from.
    cf::Bytes b(244, 0);
    for (int i = 0; i < 4; ++i) b[40 + i] = static_cast<uint8_t>(static_cast<uint32_t>(mrktyp) >> (8 * i));
    return b;
}

const render::CategoryTypeBlockRec& Block(const render::ChartContextRec& c) { return c.typeBlock->category; }

// Each case pins down one difference between versions. Many differ from a neighbour only in the
// version or in one follower, so that a changed rule breaks one of the pair.
const OldCase kCases[] = {
    {"a v3 file's 119 is skipped and the records behind it are top-level",
     [] {
         // The 119 is a bare frame, since version 3 does not know the tag and passes over it by
         // its length.
         return FileWith(render::ChartType::Bars3d, {Header(20, 3)}, 3)
             .Raw(Bare(119, 24))
             .Add(cf::Record(103, 3).Float("max", 5))
             .Add(cf::Record(109, 3).Long("long168", 2))
             .Add(cf::Record(109, 3).Long("long168", 3))
             .Build();
     },
     0,
     [](render::ChartContextRec& c) {
         EXPECT_EQ(c.scaleAxis->smax, 5.0f);
         // Both 109s go to the one category axis, and the later one wins: 3, not 2.
         EXPECT_EQ(c.categoryAxis->laborient, 3);
     }},
    {"a v4 file's 119 needs its 103, 109 and 109",
     [] { return FileWith(render::ChartType::Bars3d, {Header(20, 4), cf::Record(119, 4), cf::Record(103, 4)}, 4).Build(); }, 1, nullptr},
    {"a v5 bar chart's 103 after 108 is the main scale axis",
     [] { return FileWith(render::ChartType::Bars, {Header(6, 5), cf::Record(108, 5), cf::Record(103, 5).Float("max", 77)}, 5).Build(); },
     0,
     [](render::ChartContextRec& c) {
         EXPECT_EQ(c.scaleAxis->smax, 77.0f);
         // The derived axis stays empty, because in version 5 a 108 has no 103 of its own.
         EXPECT_EQ(c.axes3d[1].smax, 0.0f);
     }},
    {"a v6 bar chart's 103 after 108 is the derived axis",
     [] { return FileWith(render::ChartType::Bars, {Header(6, 6), cf::Record(108, 6), cf::Record(103, 6).Float("max", 77)}, 6).Build(); },
     0,
     [](render::ChartContextRec& c) {
         // The records are those of the case before with version 6: the 103 now belongs to the 108
         // and no longer reaches the main axis.
         EXPECT_EQ(c.axes3d[1].smax, 77.0f);
         EXPECT_EQ(c.axes3d[1].rangestate, 3);
         EXPECT_EQ(c.scaleAxis->smax, 0.0f);
     }},
    {"a v6 line chart ending at 108", [] { return FileWith(render::ChartType::Line, {Header(0, 6), cf::Record(108, 6)}, 6).Build(); }, 1,
     nullptr},
    {"a v1 113 with two 103s",
     [] { return FileWith(render::ChartType::Scatter3d, {cf::Record(113, 1), cf::Record(103, 1), cf::Record(103, 1)}, 1).Build(); }, 1,
     nullptr},
    {"a v1 113 with 103, 103, 109",
     [] {
         // A 113 needs three 103s. Here the third follower is a 109, a wrong tag with status 2,
         // while the case above just ends and gives 1.
         return FileWith(render::ChartType::Scatter3d, {cf::Record(113, 1), cf::Record(103, 1), cf::Record(103, 1), cf::Record(109, 1)}, 1)
             .Build();
     },
     2, nullptr},
    {"a v5 single reference line becomes a list entry",
     [] { return FileWith(render::ChartType::Bars, {ScaleWithLine(5, 7, 12.5f)}, 5).Build(); }, 0,
     [](render::ChartContextRec& c) {
         // After the read, the single line with flag 7 at 12.5 has become one list entry with the
         // same position and colour, and the axis flag turns to -1.
         ASSERT_EQ(c.scaleAxis->refcount, 1);
         EXPECT_EQ(c.scaleAxis->refhead->refvalue, 12.5);
         EXPECT_EQ(c.scaleAxis->refhead->refitemstyle.color, 4);
         EXPECT_EQ(c.scaleAxis->refflag, -1);
     }},
    {"a v5 single line behind 113 stays single",
     [] {
         return FileWith(render::ChartType::Scatter3d, {cf::Record(113, 5), ScaleWithLine(5, 7, 12.5f), cf::Record(103, 5), cf::Record(103, 5)},
                         5)
             .Build();
     },
     0,
     [](render::ChartContextRec& c) {
         // The same line on an axis that belongs to a 113 is not converted: flag and position stay
         // in the axis's own fields and no list gains an entry, the main axis's included.
         EXPECT_EQ(c.axes3d[0].refflag, 7);
         EXPECT_EQ(c.axes3d[0].manualvalue, 12.5f);
         EXPECT_EQ(c.axes3d[0].refcount, 0);
         EXPECT_EQ(c.scaleAxis->refcount, 0);
     }},
    {"a v2 single line at its old place",
     [] { return FileWith(render::ChartType::Bars, {ScaleWithLine(2, 1, 4.5f)}, 2).Build(); }, 0,
     [](render::ChartContextRec& c) {
         // The same outcome as for version 5, though the position is stored elsewhere in the
         // record; a read from the later place would miss 4.5.
         ASSERT_EQ(c.scaleAxis->refcount, 1);
         EXPECT_EQ(c.scaleAxis->refhead->refvalue, 4.5);
     }},
    {"a v6 line flagged -1 reads no 121",
     [] {
         return FileWith(render::ChartType::Bars, {ScaleWithLine(6, -1, 3.0f), cf::Record(121),
                             cf::Record(102, 6).Text("line1", "after", 5)},
                         6)
             .Build();
     },
     0,
     [](render::ChartContextRec& c) {
         // A flag of -1 makes neither a list entry nor a demand for a follower here. The 121 is
         // passed over, and the title text shows that the reader then goes on with the next
         // record.
         EXPECT_EQ(c.scaleAxis->refcount, 0);
         EXPECT_STREQ(c.textBlock->text[0], "after");
     }},
    {"a converted line does not hide a damaged record",
     [] { return FileWith(render::ChartType::Bars, {ScaleWithLine(5, 7, 12.5f)}, 5).Raw(Bare(102, 65001)).Build(); }, 9,
     [](render::ChartContextRec& c) { EXPECT_EQ(c.scaleAxis->refcount, 1); }},
    {"a v7 line reads as today's",
     [] { return FileWith(render::ChartType::Bars, {ScaleWithLine(7, 1, 2.0f)}, 7).Build(); }, 0,
     [](render::ChartContextRec& c) {
         ASSERT_EQ(c.scaleAxis->refcount, 1);
         EXPECT_EQ(c.scaleAxis->refhead->refvalue, 2.0);
     }},
    {"a v2 109 without labels has its pool at 325",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(109, 2).Text("title", "Months", 6)}, 2).Build(); }, 0,
     [](render::ChartContextRec& c) {
         // The title comes out whole only if its text is looked up from the right pool start.
         EXPECT_STREQ(c.categoryAxis->ttltext, "Months");
         EXPECT_EQ(c.categoryAxis->labfullcount, 0);
     }},
    {"a v1 109 with labels of 4, 0 and 7 bytes",
     [] {
         return FileWith(render::ChartType::Bars, {cf::Record(109, 1).Long("m", 3).InlineCounted(0, "abcd").InlineCounted(1, "")
                                 .InlineCounted(2, "efghijk").Text("title", "T", 1)},
                         1)
             .Build();
     },
     0,
     [](render::ChartContextRec& c) {
         ASSERT_EQ(c.categoryAxis->labfullcount, 3);
         // Lengths of 4, 0 and 7 show that each label is stepped over by its own length and that
         // an empty one is kept as an empty string, not dropped. The title checks that the texts
         // behind the labels are still found.
         EXPECT_STREQ(c.categoryAxis->labfull[0], "abcd");
         EXPECT_STREQ(c.categoryAxis->labfull[1], "");
         EXPECT_STREQ(c.categoryAxis->labfull[2], "efghijk");
         EXPECT_STREQ(c.categoryAxis->ttltext, "T");
     }},
    {"a v2 109 keeps the text of its labels' descriptor and its last long",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(109, 2).Text("labels", "Regions", 7).Long("long301", 41)}, 2).Build(); },
     0,
     [](render::ChartContextRec& c) {
         // Version 2 still loads this text and its length; the version-4 case below, with the same
         // text in its record, must leave the pointer null.
         EXPECT_STREQ(c.categoryAxis->labdesctext, "Regions");
         EXPECT_EQ(c.categoryAxis->labdesclen, 7);
         EXPECT_EQ(c.categoryAxis->keptlast, 41);
     }},
    {"a v4 109 reads only the style and value of its labels' descriptor",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(109, 4).Text("labels", "Regions", 7)}, 4).Build(); }, 0,
     [](render::ChartContextRec& c) { EXPECT_EQ(c.categoryAxis->labdesctext, nullptr); }},
    {"v1 labels past their record",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(109, 1).Long("m", 3).InlineCounted(0, "abcd")}, 1).Build(); }, 9,
     nullptr},
    {"a v1 109 with a negative label count",
     [] { return FileWith(render::ChartType::Bars, {cf::Record(109, 1).Long("m", -1)}, 1).Build(); }, 9, nullptr},
    {"a v1 record 105 keeps the position the axis held",
     [] { return FileWith(render::ChartType::Histogram, {cf::Record(105, 1).Attr("refItem", {2, 0, 0, 0, 1}, 3)}, 1).Build(); }, 0,
     [](render::ChartContextRec& c) {
         ASSERT_EQ(c.histAxis->refcount, 1);
         // The record stores no position, so the list entry takes what the axis already had. The
         // check compares with that field instead of a fixed number.
         EXPECT_EQ(c.histAxis->refhead->refvalue, c.histAxis->refvalue);
     }},
};

// Found by GoogleTest through the namespace of OldCase, so a failure shows the case's name instead
// of the bytes of the struct. It has to stay in that namespace.
void PrintTo(const OldCase& tc, std::ostream* os) { *os << tc.name; }

class OldVersion : public ::testing::TestWithParam<OldCase> {};

TEST_P(OldVersion, ReadsAsTheFormatTablesSay) {
    const OldCase& tc = GetParam();
    support::ScratchFolder dir;
    ASSERT_TRUE(cf::WriteFile(dir.File("x.cht"), tc.file()));
    CurrentMatrix m(4, 2);
    Context c;
    // An expectation, not an assertion: after a wrong status the test still has to reach the free
    // at its end.
    EXPECT_EQ(ReadChartFile(dir.File("x.cht"), *c), tc.status) << tc.name;
    // Runs after a failed read as well, because a case can ask what a damaged file left behind. An
    // assertion that fails inside the check leaves only the check, not this test.
    if (tc.check) tc.check(*c);
    // The population table is released while the context that holds it is still alive.
    charts::category::PopTableFree(&c->typeBlock->category);
}

INSTANTIATE_TEST_SUITE_P(Cases, OldVersion, ::testing::ValuesIn(kCases), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so all else becomes an underscore.
    // Two case names that differ only in such characters would clash.
    std::string n = info.param.name;
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
});

// The category block of older files, read into a line chart's context.
class OldCategoryBlock : public ::testing::Test {
protected:
    // Reads into the fixture's context as it stands, so whatever a test put there before, such as
    // a population table, is what the reader meets.
    int32_t Read(const cf::ChartFile& f) {
        EXPECT_TRUE(cf::WriteFile(dir_.File("x.cht"), f.Build()));
        return ReadChartFile(dir_.File("x.cht"), *c_);
    }
    void TearDown() override { charts::category::PopTableFree(&c_->typeBlock->category); }
    // Follows each population's own pointer to its display order; the table must hold at least
    // popCount entries with that pointer set.
    std::vector<int32_t> Orders() const {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < Block(*c_).popCount; ++i) out.push_back(*Block(*c_).popTable[i].dispt);
        return out;
    }
    support::ScratchFolder dir_;
    CurrentMatrix matrix_{4, 3};
    Context c_;
};

// The org_ids are 10, 11 and 12, the stored orders 12, 10 and lastOrder. The count in the 108 says
// how many 114 records must follow it.
cf::ChartFile ThreePopulations(int32_t version, int32_t lastOrder) {
    return FileWith(render::ChartType::Type2, {cf::Record(108, version).Long("popCount", 3).Long("storedCount", 3)}, version)
        .Raw(Population(version, 12, 10))
        .Raw(Population(version, 10, 11))
        .Raw(Population(version, lastOrder, 12));
}

TEST_F(OldCategoryBlock, DisplayOrderOfOrgIdsBecomesIndices) {
    ASSERT_EQ(Read(ThreePopulations(3, 11)), 0);
    // 12 is the org_id at index 2, 10 the one at index 0 and 11 the one at index 1.
    EXPECT_EQ(Orders(), (std::vector<int32_t>{2, 0, 1}));
}

TEST_F(OldCategoryBlock, AnUnknownIdChangesNothing) {
    ASSERT_EQ(Read(ThreePopulations(3, 99)), 0);
    // All or nothing: 12 and 10 would have an index, but one unknown id leaves the three as they
    // were stored, so ids and indices never mix in one table.
    EXPECT_EQ(Orders(), (std::vector<int32_t>{12, 10, 99}));
    for (int i = 0; i < 3; ++i) {
        const render::PopulationRec& p = Block(*c_).popTable[i];
        EXPECT_EQ(p.org_id2, -1);
        EXPECT_EQ(p.org_id5, -1);
    }
}

TEST_F(OldCategoryBlock, StackedFlagFromBarModeUntilVersionEight) {
    struct Case {
        int32_t version, barMode, stored, expected;
    };
    // Up to version 7 the flag follows the bar mode, 1 for mode 3 and 0 for mode 2. Version 8
    // stores it, and the stored value wins both ways: 1 with mode 2, 0 with mode 3.
    for (const Case k : {Case{7, 3, 0, 1}, Case{7, 2, 0, 0}, Case{8, 2, 1, 1}, Case{8, 3, 0, 0}, Case{4, 3, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << "version " << k.version << " bar mode " << k.barMode);
        Context c;
        c->header->chartType = render::ChartType::Type2;
        c->typeBlock->category.stackedFlag = 0;
        cf::Record block = cf::Record(108, k.version).Long("barMode", k.barMode);
        // The field is set for version 8 only; in the earlier versions the expected flag must come
        // from the bar mode alone.
        if (k.version == 8) block.Long("stacked", k.stored);
        ASSERT_TRUE(cf::WriteFile(dir_.File("s.cht"), FileWith(render::ChartType::Type2, {block}, k.version).Build()));
        ASSERT_EQ(ReadChartFile(dir_.File("s.cht"), *c), 0);
        EXPECT_EQ(c->typeBlock->category.stackedFlag, k.expected);
    }
}

TEST_F(OldCategoryBlock, AMatchingCountKeepsTheTable) {
    int32_t error = 0;
    // The table is made with two populations before the read, the same number as in the file.
    charts::category::PopTableRebuild(c_->typeBlock->category, 2, render::ChartType::Mixed, &error);
    ASSERT_EQ(error, 0);
    const render::PopulationRec* table = Block(*c_).popTable;
    cf::ChartFile f = FileWith(render::ChartType::Type2, {cf::Record(108, 2).Long("popCount", 2).Long("storedCount", 2)}, 2);
    f.Raw(Population(2, -1, 0)).Raw(Population(2, -1, 1));
    ASSERT_EQ(Read(f), 0);
    // The same pointer as before: with a matching count the reader fills the table in place and
    // allocates no new one.
    EXPECT_EQ(Block(*c_).popTable, table);
    // An order of -1 is no org_id to look up and stays -1.
    EXPECT_EQ(Orders(), (std::vector<int32_t>{-1, -1}));
}

TEST_F(OldCategoryBlock, VersionOneHoldsItsPopulationsInside) {
    cf::Record block = cf::Record(108, 1).Long("popCount", 2).Long("storedCount", 2);
    // Slots 0 and 1 of the record itself; the two mrktyp values show that both were read, in
    // order.
    block.Inline(0, InlinePopulation(5)).Inline(1, InlinePopulation(6));
    cf::ChartFile f = FileWith(render::ChartType::Type2, {block}, 1);
    f.Raw(Population(2, 0, 0));  // a 114 is no record version 1 knows: skipped
    ASSERT_EQ(Read(f), 0);
    ASSERT_EQ(charts::category::PopAllocated(Block(*c_)), 2);
    EXPECT_EQ(Block(*c_).popTable[0].mrktyp, 5);
    EXPECT_EQ(Block(*c_).popTable[1].mrktyp, 6);
}

TEST_F(OldCategoryBlock, VersionOnePopulationsPastTheRecord) {
    cf::Record block = cf::Record(108, 1).Long("popCount", 2).Long("storedCount", 2);
    // The record counts two populations but holds one, so the second would lie beyond its end.
    block.Inline(0, InlinePopulation(5));
    EXPECT_EQ(Read(FileWith(render::ChartType::Type2, {block}, 1)), files::kFileTooLong);
    // The refusal leaves no table behind, not even one with the population that did fit.
    EXPECT_EQ(charts::category::PopAllocated(Block(*c_)), 0);
}

TEST_F(OldCategoryBlock, VersionThreeProjectionStartSwitchesTheProjectionOn) {
    ASSERT_EQ(Read(FileWith(render::ChartType::Line, {cf::Record(108, 3).Long("projectionStart", 2)}, 3)), 0);
    // The file gives only the start, 2. The switch and the part state are set from it by the
    // reader.
    EXPECT_EQ(Block(*c_).projectionOn, 1);
    EXPECT_EQ(Block(*c_).plotPartState7, 3);
}

// Record 101 is read alike in every version.
TEST(OldVersionFonts, EveryVersionGetsTheFontTableOfVersionNine) {
    support::ScratchFolder dir;
    // Writes, reads and looks up in one step, using the same file name for each version, so the
    // calls must follow one another.
    auto fontsOf = [&](int32_t version) {
        cf::ChartFile f = FileWith(render::ChartType::Type15, {cf::Record(101, version).Long("fontCount", 2)}, version);
        // Two entries behind the 101, as many as its fontCount says.
        f.Raw(cf::FontEntry("Alpha", 40)).Raw(cf::FontEntry("Beta", 41));
        EXPECT_TRUE(cf::WriteFile(dir.File("f.cht"), f.Build()));
        Context c;
        EXPECT_EQ(ReadChartFile(dir.File("f.cht"), *c), 0);
        std::vector<std::string> faces;
        for (int32_t id : {0, 1}) {
            util::FontEntryRec e;
            // An id that is not found gives an empty name, so a lost entry shows as a difference
            // in the list.
            faces.push_back(util::FontTableFindById(&c->options->fontTable, &e, id) ? e.faceName : "");
        }
        return faces;
    };
    const std::vector<std::string> nine = fontsOf(9);
    // Version 9 is first held against the known names; otherwise nine versions that are wrong in
    // the same way would agree.
    EXPECT_EQ(nine, (std::vector<std::string>{"Alpha", "Beta"}));
    for (int32_t v = 1; v <= 8; ++v) EXPECT_EQ(fontsOf(v), nine) << "version " << v;
}

}  // namespace

namespace {

// The extra layer ids from the current matrix's layer groups.
class LayerIds : public ::testing::Test {
protected:
    void SetUp() override {
        int32_t error = 0;
        charts::category::PopTableRebuild(c_->typeBlock->category, 3, render::ChartType::Mixed, &error);
        ASSERT_EQ(error, 0);
        // The filling of layer ids is called directly here with no file read, so the count and the
        // org_ids it works from are set by hand.
        c_->typeBlock->category.popCount = 3;
        for (int i = 0; i < 3; ++i) c_->typeBlock->category.popTable[i].org_id = 3 + i;  // 3, 4, 5
    }
    void TearDown() override { charts::category::PopTableFree(&c_->typeBlock->category); }
    void Layers(std::initializer_list<int32_t> layers, int16_t perGroup) {
        // The layer list belongs to the current matrix and each call adds to it, so it is emptied
        // first. The variables then form consecutive groups of perGroup.
        model::DmClearZList();
        for (int32_t v : layers) model::DmAddZVariable(v);
        model::DmSetSeriesPerGroup(perGroup);
    }
    // Takes an index into the table, not an org_id: index 1 is the population with org_id 4.
    std::vector<int32_t> Extra(int i) const {
        const render::PopulationRec& p = c_->typeBlock->category.popTable[i];
        return {p.org_id2, p.org_id3, p.org_id4, p.org_id5};
    }
    // Twelve columns, since the tests name variables 0 to 11 as layers.
    filetest::CurrentMatrix matrix_{4, 12};
    filetest::Context c_;
};

TEST_F(LayerIds, GroupsOfTwoGiveTheSecondLayer) {
    Layers({4, 7, 5, 8}, 2);
    files::ChartFileFillLayerIds(c_->typeBlock->category);
    // The groups are 4, 7 and 5, 8. The first layer of a group finds the population by its org_id,
    // the second goes into org_id2, and the ids with no layer hold -1.
    EXPECT_EQ(Extra(1), (std::vector<int32_t>{7, -1, -1, -1}));
    EXPECT_EQ(Extra(2), (std::vector<int32_t>{8, -1, -1, -1}));
}

// Past five layers a group has more values than a population has ids: the extra ones are taken
// from the sequence and dropped, so that the next group still starts at its own first layer.
TEST_F(LayerIds, LayersPastTheFifthAreDropped) {
    Layers({4, 1, 2, 6, 9, 10, 5, 11, 0, 7, 8, 3}, 6);
    files::ChartFileFillLayerIds(c_->typeBlock->category);
    // The group 4, 1, 2, 6, 9, 10 has 4 as its first layer and fills the four further ids with 1,
    // 2, 6 and 9. The 10 is passed over; if it stayed in the sequence, the next group would begin
    // with it and not with 5.
    EXPECT_EQ(Extra(1), (std::vector<int32_t>{1, 2, 6, 9}));
    EXPECT_EQ(Extra(2), (std::vector<int32_t>{11, 0, 7, 8}));
}

}  // namespace
