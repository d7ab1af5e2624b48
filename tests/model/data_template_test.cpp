// The data template: the item store's answers, reference-line walks, texts, arrays and
// lists, and the dump.
#include "model/data_template.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "matrix_fixture.h"
#include "platform/hostsvc/heap.h"

namespace {

using namespace model;
using model_test::Take;

// A payload built field by field, little-endian, as a host data file carries it.
class Bytes {
public:
    // Appends four bytes, lowest first, whatever the byte order of the machine. The cast to
    // unsigned comes before the shift, so a negative value gives its two's complement bytes:
    // Long(-7) appends f9 ff ff ff.
    Bytes& Long(int32_t v) {
        for (int k = 0; k < 4; ++k) data_.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xff));
        return *this;
    }
    // Copies the bits of the double into an integer with memcpy, which avoids aliasing trouble,
    // then takes them out by shifts, so the lowest byte comes first on any machine.
    Bytes& Double(double d) {
        uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        for (int k = 0; k < 8; ++k) data_.push_back(static_cast<char>((v >> (8 * k)) & 0xff));
        return *this;
    }
    // The closing NUL is part of the payload and counts in its size: Text("Sales") adds six bytes.
    // A payload that must lack its NUL is built with Long instead.
    Bytes& Text(const std::string& s) {
        data_.insert(data_.end(), s.begin(), s.end());
        data_.push_back('\0');
        return *this;
    }
    // Hands the collected bytes to the item store under the given item code and returns its
    // answer. The builder is left unchanged, and one without fields passes a size of 0.
    int16_t PutAs(int32_t code) const { return DtPutItem(code, data_.data(), static_cast<int32_t>(data_.size())); }
    std::vector<char> data_;
};

// Lays out 20 bytes: two zero longs, the sub-code at offset 8 and the value at offset 12. The
// sub-code picks what the value means for the axis, for example 2 for a maximum and 3 for a
// reference line.
Bytes AxisItem(int32_t subCode, double value) { return Bytes().Long(0).Long(0).Long(subCode).Double(value); }

// The template is global state behind free functions, so it is freed on both sides of each test.
// Tests may rely on starting with no template, and a failed test leaves nothing to the next one.
class DataTemplate : public ::testing::Test {
protected:
    void SetUp() override { DtFree(); }
    void TearDown() override { DtFree(); }
};

// Each axis has its own list and its own read cursor: the X walk reaches its end while the Y line
// is still unread. Code 230 feeds the X axis and 240 the Y axis.
TEST_F(DataTemplate, ReferenceLinesByAxis) {
    EXPECT_EQ(AxisItem(3, 12.5).PutAs(230), kItemStored);
    EXPECT_EQ(AxisItem(3, 7.0).PutAs(240), kItemStored);
    double v = 0;
    ASSERT_EQ(DtNextRefLine(kAxisX, &v), kStatusDone);
    EXPECT_EQ(v, 12.5);
    EXPECT_EQ(DtNextRefLine(kAxisX, &v), kTemplateNotSet);
    ASSERT_EQ(DtNextRefLine(kAxisY, &v), kStatusDone);
    EXPECT_EQ(v, 7.0);
    EXPECT_EQ(DtNextRefLine(kAxisY, &v), kTemplateNotSet);
    // The Z axis has no list of reference lines, so reading is refused outright, which differs
    // from the kTemplateNotSet that an exhausted X or Y list gives.
    EXPECT_EQ(DtNextRefLine(kAxisZ, &v), kStatusRefused);
    // A line appended after the walk passed the end is not read any more.
    EXPECT_EQ(DtAddRefLine(kAxisY, 8.0), kStatusDone);
    EXPECT_EQ(DtNextRefLine(kAxisY, &v), kTemplateNotSet);
    EXPECT_EQ(DtAddRefLine(kAxisZ, 8.0), kStatusRefused);
}

TEST_F(DataTemplate, ReferencePointsEndWithFive) {
    EXPECT_EQ(Bytes().Long(0).Long(0).Long(3).Long(9).PutAs(320), kItemStored);
    EXPECT_EQ(Bytes().Long(0).Long(0).Long(4).Long(9).PutAs(320), kStatusDone);  // other sub-code
    int32_t point = 0;
    ASSERT_EQ(DtNextRefPoint(&point), kStatusDone);
    EXPECT_EQ(point, 9);
    // Only one point comes back, so the item with sub-code 4 was passed over although it was
    // answered with kStatusDone. The end of this list is kStatusRefused, not kTemplateNotSet as
    // for the lines.
    EXPECT_EQ(DtNextRefPoint(&point), kStatusRefused);
}

// Three answers are told apart: kItemStored for an item that was kept, kStatusDone for one passed
// over without harm, and kStatusRefused for a payload that is short, lacks its NUL or does not fit
// the template.
TEST_F(DataTemplate, ItemAnswers) {
    struct Case {
        const char* what;
        int32_t code;
        Bytes payload;
        int16_t answer;
    } cases[] = {
        {"title", 110, Bytes().Text("Sales"), kItemStored},
        {"y-axis title", 100, Bytes().Text("Units"), kItemStored},
        {"Z maximum", 241, AxisItem(2, 100.0), kItemStored},
        {"Z reference line", 241, AxisItem(3, 1.0), kStatusDone},
        {"X sub-code 4", 230, AxisItem(4, 1.0), kStatusDone},
        {"Y lower boundary", 240, AxisItem(10, -5.0), kItemStored},
        {"Y scale setting", 400, Bytes().Long(1), kItemStored},
        {"plot orientation", 440, Bytes().Long(2), kItemStored},
        {"frame type", 460, Bytes().Long(1), kItemStored},
        {"template file", 500, Bytes().Text("t.tpl"), kItemStored},
        {"inter-bar spacing", 532, Bytes().Long(0).Long(30), kItemStored},
        {"bar origin", 533, Bytes().Double(2.5), kItemStored},
        {"label every", 534, Bytes().Long(2).Long(1), kItemStored},
        {"attribute record", 535, Bytes().Long(3).Long(5).Long(6).Long(7).Long(4), kItemStored},
        {"overlay legend", 162, Bytes().Long(0).Long(2).Text("over"), kItemStored},
        {"overlay legend id 0", 162, Bytes().Long(0).Long(0).Text("over"), kStatusRefused},
        {"legend entry without entries", 160, Bytes().Long(1).Text("a"), kStatusRefused},
        {"unknown code", 777, Bytes().Long(1), kStatusDone},
        {"short payload", 230, Bytes().Long(0).Long(0).Long(1), kStatusRefused},
        {"text without its NUL", 120, Bytes().Long(0x41414141), kStatusRefused},
        {"no payload", 400, Bytes(), kStatusRefused},
    };
    // The cases run in table order against one template that is not freed in between, so the
    // checks after the loop see what all of them left behind. Adding or moving a case can change
    // those checks.
    for (const Case& c : cases) EXPECT_EQ(c.payload.PutAs(c.code), c.answer) << c.what;
    EXPECT_EQ(DtPutItem(110, nullptr, 0), kStatusRefused);

    double v = 0;
    EXPECT_EQ(DtGetScaleMax(kAxisZ, &v), kStatusDone);
    // Still 100 from sub-code 2: the Z reference line that followed with the value 1 was passed
    // over and did not overwrite it.
    EXPECT_EQ(v, 100.0);
    EXPECT_EQ(DtGetScaleMax(kAxisX, &v), kTemplateNotSet);
    int16_t s = 0;
    // Item 400 sets the Y axis only, so the X setting stays unset.
    EXPECT_EQ(DtGetScaleSetting(kAxisX, &s), kTemplateNotSet);
    ASSERT_EQ(DtGetScaleSetting(kAxisY, &s), kStatusDone);
    EXPECT_EQ(s, 1);
    int32_t id1 = 0, id2 = 0;
    int16_t type = 0, value = 0, cycle = 0;
    ASSERT_EQ(DtNextAttrRecord(&id1, &id2, &type, &value, &cycle), kStatusDone);
    // The payload was 3, 5, 6, 7, 4. Its first and last longs are the two ids, counted from 1 in
    // the item and from 0 here, so 3 and 4 become 2 and 3. The longs between them arrive
    // unchanged.
    EXPECT_EQ(id1, 2);
    EXPECT_EQ(id2, 3);
    EXPECT_EQ(type, 5);
    EXPECT_EQ(value, 6);
    EXPECT_EQ(cycle, 7);
    EXPECT_EQ(DtNextAttrRecord(&id1, &id2, &type, &value, &cycle), kTemplateNotSet);
    int32_t id = 0;
    EXPECT_EQ(Take(DtNextOverlayLegend(&id)), "over");
    // Overlay ids also count from 1 in the item: 2 is stored as 1, and the item with id 0 was
    // refused because it has no place in that count.
    EXPECT_EQ(id, 1);
    EXPECT_EQ(DtNextOverlayLegend(&id), nullptr);
    // At the end of the list the id is overwritten with -1, so the id of the last entry does not
    // linger.
    EXPECT_EQ(id, -1);
    EXPECT_EQ(Take(DtGetTemplateFileName()), "t.tpl");
    int16_t every = 0, skip = 0;
    ASSERT_EQ(DtGetLabelEvery(&every, &skip), kStatusDone);
    // Folds two values into one check: every 2 and skip 1 give 21.
    EXPECT_EQ(every * 10 + skip, 21);
}

// A setting is known to be set or unset apart from its value, so a reader can tell a missing item
// from one that holds 0.
TEST_F(DataTemplate, ScaleSettingIsUnsetBeforeItsItem) {
    int16_t s = 0;
    EXPECT_EQ(DtGetScaleSetting(kAxisY, &s), kTemplateNotSet);
    EXPECT_EQ(Bytes().Long(1).PutAs(400), kItemStored);
    EXPECT_EQ(DtGetScaleSetting(kAxisY, &s), kStatusDone);
    EXPECT_EQ(s, 1);
}

TEST_F(DataTemplate, Strings) {
    int32_t length = -1;
    EXPECT_EQ(DtGetString(kDtTitle1, &length), nullptr);
    // A missing text sets the length to 0 and does not leave the caller's -1 in place.
    EXPECT_EQ(length, 0);
    EXPECT_EQ(DtSetString(kDtTitle1, "Sales"), kStatusDone);
    EXPECT_EQ(Take(DtGetString(kDtTitle1, &length)), "Sales");
    // The length counts the closing NUL: five letters and one make 6.
    EXPECT_EQ(length, 6);
    EXPECT_EQ(DtSetString(kDtTitle1, nullptr), kStatusRefused);
    // A number that names no text field is refused.
    EXPECT_EQ(DtSetString(77, "x"), kStatusRefused);
    // A text of 65000 bytes with its NUL is refused and leaves the field as it was.
    EXPECT_EQ(DtSetString(kDtTitle1, std::string(64999, 'a').c_str()), kStatusRefused);
    EXPECT_EQ(Take(DtGetString(kDtTitle1, &length)), "Sales");
    // With its NUL this text takes 64999 bytes, one below the refused size, so it is the longest
    // one accepted.
    EXPECT_EQ(DtSetString(kDtTitle1, std::string(64998, 'a').c_str()), kStatusDone);
    EXPECT_FALSE(DtHasDerivedScale(kAxisY));
    EXPECT_EQ(DtSetString(kDtDerivedScaleTitle, "derived"), kStatusDone);
    // Storing the title alone is enough to bring the derived scale into being, without any units
    // or points, and it belongs to the Y axis only.
    EXPECT_TRUE(DtHasDerivedScale(kAxisY));
    EXPECT_FALSE(DtHasDerivedScale(kAxisX));
    EXPECT_EQ(Take(DtGetString(kDtDerivedScaleTitle, &length)), "derived");
}

TEST_F(DataTemplate, NoMemoryIsAFailure) {
    ASSERT_EQ(DtSetString(kDtFoot1, "kept"), kStatusDone);
    // From here on each allocation fails. The setting is global to the process and has to be
    // undone before the texts are read back, since reading hands out copies.
    hostsvc::HeapSetAllocFailAfter(0);
    EXPECT_EQ(DtSetString(kDtFoot1, "lost"), kStatusRefused);
    // The text field constants serve as item codes too, so the same field is tried through the
    // item store and must fail in the same way as through its setter.
    EXPECT_EQ(Bytes().Text("lost").PutAs(kDtFoot1), kStatusRefused);
    EXPECT_EQ(DtAddOverlayLegend(1, "lost"), kStatusRefused);
    EXPECT_EQ(DtAddAttrRecord(1, 1, 1, 1, 1), kStatusRefused);
    hostsvc::HeapSetAllocFailAfter(-1);
    int32_t length = 0;
    // A failed replacement leaves the old text in place, so the new copy has to exist before the
    // old one is given up.
    EXPECT_EQ(Take(DtGetString(kDtFoot1, &length)), "kept");
    int32_t id = 0;
    // The failed add must not leave an empty or half-filled record in the list.
    EXPECT_EQ(DtNextOverlayLegend(&id), nullptr);
}

// Covers the bounds of the entry count (1 to 16250), replacement of the array by a second
// allocation, and the step from entry numbers in items to indexes in calls.
TEST_F(DataTemplate, LegendEntries) {
    EXPECT_EQ(DtAllocLegendEntries(0), kStatusRefused);
    EXPECT_EQ(DtAllocLegendEntries(16251), kStatusRefused);
    ASSERT_EQ(DtAllocLegendEntries(16250), kStatusDone);
    // Replaces the array of 16250 entries by one of 3. The refusal of entry 4 below shows that the
    // smaller count is the one in force.
    ASSERT_EQ(DtAllocLegendEntries(3), kStatusDone);
    // Items number the entries from 1 and the getter from 0, so entry 2 is read back at index 1,
    // while entry 4 would be index 3, past the last one.
    EXPECT_EQ(Bytes().Long(2).Text("second").PutAs(160), kItemStored);
    EXPECT_EQ(Bytes().Long(4).Text("fourth").PutAs(160), kStatusRefused);
    EXPECT_EQ(Take(DtGetLegendEntry(1)), "second");
    EXPECT_EQ(Take(DtGetLegendEntry(0)), "<null>");
    // An index past the end reads the same as an entry that was never set.
    EXPECT_EQ(Take(DtGetLegendEntry(3)), "<null>");

    DataMatrix* m = DataMatrix::Create(2, 2);
    DmSetCurrentMatrix(m);
    ASSERT_EQ(DmSetTransposeStatus(kTransposed), kStatusDone);
    // The entry still holds its text, but none is handed out while the current matrix is
    // transposed.
    EXPECT_EQ(DtGetLegendEntry(1), nullptr);
    // TearDown frees the template only, so the transposed matrix has to be let go here or later
    // tests would run with it as the current one.
    DmReleaseCurrent();
}

// Entries need an allocated array first. The refusal must not create a template as a side effect,
// although setters such as DtSetString do create one when needed.
TEST_F(DataTemplate, LegendEntryCreatesNoTemplate) {
    EXPECT_EQ(DtSetLegendEntry(0, "a"), kStatusRefused);
    EXPECT_EQ(DtGetTemplate(), nullptr);
}

TEST_F(DataTemplate, SeriesDisplayDescriptors) {
    int16_t v = 0;
    // Without an array the answer is kTemplateNotSet. Once there is one, an index outside it gives
    // kStatusRefused, as the last checks show.
    EXPECT_EQ(DtGetSeriesDisplayType(0, &v), kTemplateNotSet);
    EXPECT_EQ(DtAllocSeriesDisplay(10834), kStatusRefused);
    ASSERT_EQ(DtAllocSeriesDisplay(10833), kStatusDone);
    ASSERT_EQ(DtAllocSeriesDisplay(2), kStatusDone);
    ASSERT_EQ(DtGetSeriesDisplayType(1, &v), kStatusDone);
    // A new descriptor starts with display type 25, markers on and marker size 75. The loader's
    // descriptor records change these starting values.
    EXPECT_EQ(v, 25);
    DtGetSeriesMarkersOn(1, &v);
    EXPECT_EQ(v, 1);
    DtGetSeriesMarkerSize(1, &v);
    EXPECT_EQ(v, 75);
    EXPECT_EQ(DtSetSeriesMarkerSize(1, 150), kStatusDone);
    DtGetSeriesMarkerSize(1, &v);
    EXPECT_EQ(v, 150);
    EXPECT_EQ(DtSetSeriesDisplayType(2, 24), kStatusRefused);
    EXPECT_EQ(DtGetSeriesDisplayType(2, &v), kStatusRefused);
}

TEST_F(DataTemplate, DerivedScaleIsForTheYAxisOnly) {
    EXPECT_EQ(DtSetDerivedUnits(kAxisX, 1, 2), kStatusRefused);
    ASSERT_EQ(DtSetDerivedUnits(kAxisY, 2.0, 3.0), kStatusDone);
    double a = 0, b = 0;
    ASSERT_EQ(DtGetDerivedPoints(kAxisY, &a, &b), kStatusDone);
    // Setting the units creates the whole derived scale, so its points can be read at once and are
    // zero. The increments keep their own state and stay unset until they are given.
    EXPECT_EQ(a, 0.0);
    ASSERT_EQ(DtGetDerivedUnits(kAxisY, &a, &b), kStatusDone);
    EXPECT_EQ(a * 10 + b, 23.0);
    EXPECT_EQ(DtGetIncrements(kAxisY, &a, &b), kTemplateNotSet);
    ASSERT_EQ(DtSetIncrements(kAxisY, 5.0, 1.0), kStatusDone);
    ASSERT_EQ(DtGetIncrements(kAxisY, &a, &b), kStatusDone);
    EXPECT_EQ(a, 5.0);
    // For the X axis the setter refuses while the getter answers that nothing is set.
    EXPECT_EQ(DtGetDerivedUnits(kAxisX, &a, &b), kTemplateNotSet);
}

TEST_F(DataTemplate, FlagsAndTemplateFileName) {
    EXPECT_EQ(DtGetChartType(), 0);
    // The flag setters answer with the value now held, not with a status code, so 14 here is the
    // chart type itself.
    EXPECT_EQ(DtSetChartType(14), 14);
    EXPECT_EQ(DtGetChartType(), 14);
    EXPECT_EQ(DtSetNormalCurve(1), 1);
    EXPECT_EQ(DtGetNormalCurve(), 1);
    EXPECT_EQ(DtSetTemplateFileName("a.tpl"), kStatusDone);
    EXPECT_EQ(DtSetTemplateFileName(std::string(65000, 'f').c_str()), kStatusRefused);
    EXPECT_EQ(Take(DtGetTemplateFileName()), "a.tpl");
    // A null name is refused but still clears the stored one, as the next read shows. DtSetString
    // differs: a null there leaves the text as it was.
    EXPECT_EQ(DtSetTemplateFileName(nullptr), kStatusRefused);
    EXPECT_EQ(DtGetTemplateFileName(), nullptr);
}

TEST_F(DataTemplate, DumpOfANewTemplate) {
    // The dump goes to a file of fixed name in the current directory, so the test moves to a
    // scratch folder to keep runs apart.
    model_test::InScratchFolder folder;
    DtDump();
    EXPECT_EQ(folder.Read("datatemp.dmp"), "");  // nothing without a template
    ASSERT_EQ(DtCreate(), kStatusDone);
    DtDump();
    std::string dump = folder.Read("datatemp.dmp");
    EXPECT_NE(dump.find("\tTitle1=(null)\n\tTitle2=(null)\n\tSubtitle=(null)\n"), std::string::npos);
    EXPECT_NE(dump.find("\tDerived scale information: <none>\n"), std::string::npos);
    EXPECT_NE(dump.find("\tNumber of extra legend entries=0\n"
                        "\tNumber of control value descriptor entries=0\n"),
              std::string::npos);
}

TEST_F(DataTemplate, DumpOfAFilledTemplate) {
    model_test::InScratchFolder folder;
    // No DtCreate is needed: the first setter makes the template. The values set below differ from
    // the defaults, so each one can be found again in the expected text.
    DtSetChartType(6);
    DtSetScaleMin(kAxisY, -1.5);
    DtSetMinUpperBoundary(kAxisX, 20.0);
    DtAddRefLine(kAxisY, 3.0);
    DtAddRefLine(kAxisY, 4.0);
    DtAddRefLine(kAxisX, 5.0);
    DtAddRefPoint(2);
    DtAddAttrRecord(1, 2, 3, 4, 5);
    double skipped = 0;
    DtNextRefLine(kAxisY, &skipped);  // the dump prints what the cursor still holds
    DtSetString(kDtTitle1, "Sales");
    DtSetString(kDtLegendTitle, "Region");
    DtSetDerivedUnits(kAxisY, 2.0, 4.0);
    DtSetIncrements(kAxisY, 10.0, 2.0);
    DtAllocLegendEntries(2);
    DtSetLegendEntry(1, "east");
    DtAllocSeriesDisplay(1);
    DtSetScaleSetting(kAxisX, 3);
    DtSetLabelEvery(2, 1);
    DtSetMarkers(1);
    DtAddOverlayLegend(4, "overlay");
    DtDump();
    // Compared as a whole, so a change in the order, wording or number format of the dump fails
    // here. Fields left unset are printed as well, with 0 or (null) and, where they have one,
    // flag=0.
    const std::string expected =
        "\n\n........Dump of the Data Template Structure........\n\n"
        "\tChart type=6\n"
        "\tY scale minimum=-1.500000, flag=1\n"
        "\tY scale maximum=0.000000, flag=0\n"
        "\tX scale minimum=0.000000, flag=0\n"
        "\tX scale maximum=0.000000, flag=0\n"
        "\tZ scale minimum=0.000000, flag=0\n"
        "\tZ scale maximum=0.000000, flag=0\n"
        "\tMinimum X scale upper boundary=20.000000\n"
        "\tY reference line position=4.000000\n"
        "\tX reference line position=5.000000\n"
        "\tY reference line point=2\n"
        "\tAttribute record:  id #1=1, id #2=2, type=3, value=4, cycle=5\n"
        "\tTitle1=Sales\n"
        "\tTitle2=(null)\n"
        "\tSubtitle=(null)\n"
        "\tFoot1=(null)\n"
        "\tFoot2=(null)\n"
        "\tSplit file header=(null)\n"
        "\tY-axis title=(null)\n"
        "\tX-axis title=(null)\n"
        "\tTemplate file=(null)\n"
        "\tLegend title=Region\n"
        "\tDerived scale information: \n"
        "\t\tOriginal y-axis unit=2.000000, equivalent derived scale unit=4.000000\n"
        "\t\tOriginal y-axis point=0.000000, corresponding derived scale point=0.000000\n"
        "\t\tTitle for y-axis derived scale=(null)\n"
        "\t\tMajor increment for derived y-axis scale=10.000000\n"
        "\t\tMinor increment for derived y-axis scale=2.000000\n"
        "\tNumber of extra legend entries=2\n"
        "\t\tEntry 0: (null)\n"
        "\t\tEntry 1: east\n"
        "\tNumber of control value descriptor entries=1\n"
        "\t\tEntry 0:  display type=25, markers on=1, marker size=75\n"
        "\tY scale setting=0, flag=0\n"
        "\tX scale setting=3, flag=1\n"
        "\tFirst point to label=0, interval=0, flag=0\n"
        "\tPlot orientation=0, flag=0\n"
        "\tFrame type=0, flag=0\n"
        "\tInter-bar spacing=0, flag=0\n"
        "\tBar origin=0.000000, flag=0\n"
        "\tLabel every 2, skip ticks not labelled=1\n"
        "\tRegression line=0\n"
        "\tMarkers=1\n"
        "\tStacked bar=0\n"
        "\tCluster=0\n"
        "\tNormal curve=0\n"
        "\tBase line=0\n"
        "\tDrop bar=0\n"
        "\tLegend off=0\n"
        "\tSquare plots=0\n"
        "\tSunflower mean=0\n"
        "\tX-Axis tick/labels/title off=0\n"
        "\tY-Axis tick/labels/title off=0\n"
        "\tDisplay y-values inside of bars=0\n"
        "\tOverlay Legend record:  id=4, text=overlay\n"
        "\n\n........Dump of the Data Template Structure Complete........\n\n";
    EXPECT_EQ(folder.Read("datatemp.dmp"), expected);
    // The dump sets the read cursors back to the start of their lists.
    double v = 0;
    ASSERT_EQ(DtNextRefLine(kAxisY, &v), kStatusDone);
    EXPECT_EQ(v, 3.0);
}

}  // namespace
