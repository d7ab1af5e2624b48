// The data-set loader: table and point layouts, template items, failures, repeated loads.
#include "model/host_data_loader.h"

#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>

#include "host_data_fixture.h"
#include "model/current_matrix.h"
#include "model/data_matrix.h"
#include "model/data_template.h"
#include "model/host_data_set.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/heap.h"
#include "support/sample_host_data.h"
#include "util/memory.h"

namespace model::testing {
namespace {

using support::Bytes;
using support::DataSet;
using support::HostDataFile;
using support::Payload;
using support::Record;
namespace rec = support::rec;

// A copy handed out by the model, as a string ("(none)" for null), released.
std::string Take(char* text) {
    // The text has to be copied before it is released. A null becomes "(none)", so a missing text
    // can be compared like any other string.
    std::string s = text ? text : "(none)";
    util::MemFree(text);
    return s;
}

// Loads data sets in two ways: LoadRecords writes a single one and loads it straight from that
// file, while List splits a file into entries whose names are then passed to the loader. The
// current matrix is global, so M() and the helpers built on it read whatever the last load left.
class LoaderTest : public HostDataTest {
protected:
    // The matrix and the list go first, because the base TearDown cleans up the reader and then
    // expects the working directory to be empty.
    void TearDown() override {
        DmReleaseCurrent();
        DataSetList::Free(head_);
        HostDataTest::TearDown();
    }

    // Loads one data set written as a host file (no sizes record): the loader's answer.
    int16_t LoadRecords(std::vector<Record> records, const std::string& name = "set.hdf") {
        // The end record is added here, so the tests list only the content. A data set that must
        // lack it is built by hand.
        records.push_back(rec::EndOfDataSet());
        // Releases the matrix of an earlier load, so that what M() shows afterwards comes from
        // this load, also when it fails.
        DmReleaseCurrent();
        return HdfLoadDataSet(Write(HostDataFile().AddDataSet({1, records}).Build(), name).c_str());
    }
    int16_t List(const Bytes& bytes) {
        // The old list is freed and the head cleared before Load writes a new one. If the load
        // fails, TearDown then has no freed list to release a second time.
        DataSetList::Free(head_);
        head_ = nullptr;
        return DataSetList::Load(Write(bytes, "list.hdf").c_str(), &head_);
    }
    // Walks i links from the head and gives null past the last entry, which the golden dump test
    // uses to end its loop.
    DataSetEntryRec* Entry(int i) const {
        DataSetEntryRec* e = head_;
        while (e && i-- > 0) e = e->next;
        return e;
    }

    static DataMatrix* M() { return DmGetCurrentMatrix(); }
    static double Value(int32_t row, int32_t column) {
        // A read that stores nothing leaves this odd number in place, so it cannot pass for a cell
        // that holds 0.
        double v = -12345;
        DataMatrix::GetValue(M(), &v, row, column);
        return v;
    }
    static std::string ColumnLabel(int32_t c) { return Take(DataMatrix::GetLabel(M(), c, kKindColumn)); }
    static std::string RowLabel(int32_t r) { return Take(DataMatrix::GetLabel(M(), r, kKindRow)); }
    static std::vector<int32_t> XList() { return List(&DataMatrix::XVariableCount, &DataMatrix::GetXVariable); }
    static std::vector<int32_t> YList() { return List(&DataMatrix::YVariableCount, &DataMatrix::GetYVariable); }
    static std::vector<int32_t> ZList() { return List(&DataMatrix::ZVariableCount, &DataMatrix::GetZVariable); }
    // One walk serves the X, Y and Z lists: the caller passes the matching count and getter
    // functions. There must be a current matrix, because both are called with M().
    static std::vector<int32_t> List(int32_t (*count)(const DataMatrix*), int32_t (*get)(const DataMatrix*, int32_t)) {
        std::vector<int32_t> v;
        for (int32_t i = 0; i < count(M()); ++i) v.push_back(get(M(), i));
        return v;
    }

    // The two dumps the host program writes after a load, read back.
    std::string Dumps() {
        std::string here = std::filesystem::current_path().string();
        // The dumps go to the current directory, which belongs to the whole process. It is changed
        // only around the call and set back afterwards, so relative paths elsewhere keep working.
        EXPECT_EQ(chdir(dumps_.Path().c_str()), 0);
        // Removes the dumps of an earlier call, so a load that writes none cannot be compared with
        // old text by mistake.
        std::filesystem::remove(dumps_.File("datamtrx.dmp"));
        std::filesystem::remove(dumps_.File("datatemp.dmp"));
        DmDumpAll();
        EXPECT_EQ(chdir(here.c_str()), 0);
        // The matrix comes before the template. The golden files hold the two in this order.
        return dumps_.Read("datamtrx.dmp") + dumps_.Read("datatemp.dmp");
    }

    DataSetEntryRec* head_ = nullptr;

private:
    support::ScratchFolder dumps_;
};

TEST_F(LoaderTest, TableDataSetWithoutSizesRecordIsScannedAndFilled) {
    // The file gives no sizes up front, so the three rows and two columns have to be found by
    // scanning the records for the row and series counts.
    ASSERT_EQ(LoadRecords({rec::ChartKind(7), rec::SeriesCount(2), rec::RowCount(3), rec::RowTitle("Regions"),
                           rec::ColumnTitle("Years"), rec::RowLabel(1, "north"), rec::RowLabelValue(2, 2.5),
                           rec::RowLabelLong(3, -7), rec::ColumnLabel(1, "1990"), rec::ColumnLabel(2, "1991"),
                           rec::Cell(1, 1, 10), rec::Cell(3, 2, 32), rec::SystemMissing(-99),
                           rec::Variables(2, 3, 0)}),
              kHdfGood);
    ASSERT_NE(M(), nullptr);
    EXPECT_EQ(M()->rows, 3);
    EXPECT_EQ(M()->columns, 2);
    EXPECT_EQ(M()->controlCategoryCount, 2);
    EXPECT_EQ(Take(DataMatrix::GetTitle(M(), kKindRow)), "Regions");
    EXPECT_EQ(Take(DataMatrix::GetTitle(M(), kKindColumn)), "Years");
    EXPECT_EQ(RowLabel(0), "north");
    // Numeric row labels are turned into text: a double gets six decimals, and a long is written
    // as a plain integer.
    EXPECT_EQ(RowLabel(1), "2.500000");
    EXPECT_EQ(RowLabel(2), "-7");
    EXPECT_EQ(ColumnLabel(0), "1990");
    EXPECT_EQ(ColumnLabel(1), "1991");
    // Rows and columns count from 1 in the records and from 0 in the matrix: cell (1, 1) is read
    // at (0, 0) and cell (3, 2) at (2, 1).
    EXPECT_EQ(Value(0, 0), 10);
    EXPECT_EQ(Value(2, 1), 32);
    EXPECT_EQ(M()->systemMissing, -99);
    // Variable numbers follow the same rule: the record's 2 and 3 become X variable 1 and Y
    // variable 2.
    EXPECT_EQ(XList(), std::vector<int32_t>{1});
    EXPECT_EQ(YList(), std::vector<int32_t>{2});
    EXPECT_EQ(DtGetChartType(), 7);
}

TEST_F(LoaderTest, XScaleSettingZeroClearsEveryCellAndMakesEveryRowACategory) {
    ASSERT_EQ(LoadRecords({rec::SeriesCount(2), rec::RowCount(3), rec::SystemMissing(-1), rec::XScaleSetting(0),
                           rec::Cell(2, 2, 5)}),
              kHdfGood);
    // There is no variables record here, so the setting itself puts all three rows into the Y
    // list.
    EXPECT_EQ(YList(), (std::vector<int32_t>{0, 1, 2}));
    // Only the record's cell (2, 2), found at (1, 1), holds a value of its own. The other five
    // hold the system-missing value -1 given by the data set, not 0.
    for (int32_t r = 0; r < 3; ++r)
        for (int32_t c = 0; c < 2; ++c) EXPECT_EQ(Value(r, c), r == 1 && c == 1 ? 5 : -1) << r << "," << c;
    int16_t setting = -1;
    EXPECT_EQ(DtGetScaleSetting(kAxisX, &setting), kStatusDone);
    EXPECT_EQ(setting, 0);
}

TEST_F(LoaderTest, PointDataSetWithSettingOneLabelsTheFirstTwoColumns) {
    ASSERT_EQ(LoadRecords({rec::XScaleSetting(1), rec::RowTitle("Height"), rec::YAxisTitle("Weight"),
                           rec::Point(1, 1.5, 2.5), rec::Point(1, 3.5, 4.5), rec::ColumnTitle("Legend")}),
              kHdfGood);
    // The rows are counted from the point records, two here, as the data set has no row count.
    // Without item type 1 the category of a point gets no column, which leaves x and y.
    EXPECT_EQ(M()->rows, 2);
    EXPECT_EQ(M()->columns, 2);
    EXPECT_EQ(ColumnLabel(0), "Height");
    EXPECT_EQ(ColumnLabel(1), "Weight");
    int32_t length = 0;
    // The row title does double duty: it labels the x column and is the X-axis title of the
    // template.
    EXPECT_EQ(Take(DtGetString(kDtXAxisTitle, &length)), "Height");
    // In this layout the Y-axis title goes to the label of the second column and the template's
    // field stays unset. A table data set stores the same record in the template.
    EXPECT_EQ(Take(DtGetString(kDtYAxisTitle, &length)), "(none)");
    EXPECT_EQ(Take(DtGetString(kDtLegendTitle, &length)), "Legend");
    EXPECT_EQ(Value(0, 0), 1.5);
    EXPECT_EQ(Value(1, 1), 4.5);
}

TEST_F(LoaderTest, PointsWithAControlColumn) {
    // Item type 1 stands before the points, so each of them also stores its category in a third
    // column. Series 1 has two descriptors, and both have been applied when it is checked.
    ASSERT_EQ(LoadRecords({rec::XScaleSetting(2), rec::ItemType(1), rec::Point(3, 1, 2), rec::Point(1, 5, 6),
                           rec::ColumnLabel(1, "first"), rec::ColumnLabel(3, "third"), rec::MissingIndex(4),
                           rec::SeriesCount(3), rec::PointSeriesDescriptor(1, 3), rec::PointSeriesDescriptor(2, 6),
                           rec::PointSeriesDescriptor(3, 5), rec::PointSeriesDescriptor(1, 4)}),
              kHdfGood);
    EXPECT_EQ(M()->columns, 3);
    EXPECT_EQ(Value(0, 2), 2);  // category 3, stored from 0
    // Category 1 is stored as 0, and the control column, the missing index and the category labels
    // move down by one in the same way.
    EXPECT_EQ(Value(1, 2), 0);
    EXPECT_EQ(M()->controlStatus, 2);
    EXPECT_EQ(DataMatrix::GetControlVariable(M()), 2);
    EXPECT_EQ(M()->missingIndex, 3);
    EXPECT_EQ(Take(DataMatrix::GetControlCategoryLabel(M(), 0)), "first");
    EXPECT_EQ(Take(DataMatrix::GetControlCategoryLabel(M(), 2)), "third");
    EXPECT_EQ(M()->categoryValues[2], 2);
    int16_t type = 0, markers = -1, size = 0;
    EXPECT_EQ(DtGetSeriesDisplayType(0, &type), kStatusDone);
    // Series 1 ends with type 24 and markers off after its codes 3 and 4. Code 6 gives series 2
    // type 27 with markers still on, and code 5 gives series 3 a marker size of 150, twice the
    // starting 75.
    EXPECT_EQ(type, 24);
    DtGetSeriesMarkersOn(0, &markers);
    EXPECT_EQ(markers, 0);
    DtGetSeriesDisplayType(1, &type);
    DtGetSeriesMarkersOn(1, &markers);
    EXPECT_EQ(type, 27);
    EXPECT_EQ(markers, 1);
    DtGetSeriesMarkerSize(2, &size);
    EXPECT_EQ(size, 150);
}

TEST_F(LoaderTest, NamedPointsAndTheNameColumn) {
    // Both item types come before the points, so each row has four columns: x, y, the name at
    // index 2 and the category at index 3.
    ASSERT_EQ(LoadRecords({rec::XScaleSetting(1), rec::ItemType(2), rec::ItemType(1), rec::NamedPoint(2, 1, 2, "Ann"),
                           rec::NamedPoint(1, 3, 4, "Bo"), rec::NameLabel("Names"), rec::ControlLabel("Groups")}),
              kHdfGood);
    EXPECT_EQ(M()->columns, 4);
    // The name column holds character data, so it is read with GetString and not as a number.
    EXPECT_EQ(DataMatrix::GetColumnDataType(M(), 2), kDataTypeCharacter);
    EXPECT_EQ(Take(DataMatrix::GetString(M(), 0, 2)), "Ann");
    EXPECT_EQ(Take(DataMatrix::GetString(M(), 1, 2)), "Bo");
    EXPECT_EQ(Value(0, 3), 1);
    EXPECT_EQ(DataMatrix::GetNameVariable(M()), 2);
    EXPECT_EQ(DataMatrix::GetControlVariable(M()), 3);
    EXPECT_EQ(ColumnLabel(2), "Names");
    EXPECT_EQ(ColumnLabel(3), "Groups");
}

TEST_F(LoaderTest, GroupedTableRecords) {
    // Two series of three values: columns 0-2 and 3-5.
    ASSERT_EQ(LoadRecords({rec::ChartKind(6), rec::SeriesCount(2), rec::GroupedLayout(1), rec::ValuesPerSeries(3),
                           rec::RowCount(2), rec::ColumnLabel(1, "g1"), rec::ColumnLabel(2, "g2"),
                           rec::Values(1, 2, {7, 8, 9}), rec::MemberLabel(2, 3, "s2m3"),
                           rec::CellWeight(2, 2, 0.5), rec::Outlier(1, 2, 2, 99, "far"), rec::CaseWeight(2, 3),
                           rec::CaseWeightLabel(2, "weights")}),
              kHdfGood);
    // Series times values per series: 2 x 3 = 6. A value's column is (series - 1) x 3 + member -
    // 1, and the checks below follow from that.
    EXPECT_EQ(M()->columns, 6);
    EXPECT_EQ(M()->groupFlag, 1);
    // This is not the values-per-series count: with 3 values, chart kind 6 gives 5 here, while
    // kind 8 gives 3 in the descriptor test.
    EXPECT_EQ(M()->seriesPerGroup, 5);
    EXPECT_EQ(ZList(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    // A column label record names a whole group in this layout, and it is found under the group's
    // first column: series 2 starts at (2 - 1) x 3 = 3.
    EXPECT_EQ(Take(DataMatrix::GetGroupLabel(M(), 3)), "g2");
    // The values record names row 1 and series 2, so its 7, 8 and 9 fill columns 3 to 5 of row 0.
    EXPECT_EQ(Value(0, 3), 7);
    EXPECT_EQ(Value(0, 5), 9);
    // Member 3 of series 2: (2 - 1) x 3 + 3 - 1 = 5.
    EXPECT_EQ(ColumnLabel(5), "s2m3");
    double w = 0;
    // The weight was given for row 2 and series 2, which is row 1 and the first column of that
    // series.
    DataMatrix::GetCellWeight(M(), &w, 1, 3);
    EXPECT_EQ(w, 0.5);
    int32_t catnum = 0, grpnum = 0;
    int16_t flag = 0;
    double v = 0;
    char label[kLabelBufferSize];
    EXPECT_EQ(DataMatrix::GetOutlier(M(), 0, &catnum, &grpnum, &flag, &v, label), kStatusDone);
    EXPECT_EQ(catnum, 0);
    // The outlier's group is turned into a column like a series, so group 2 becomes 3. Its row 1
    // becomes 0, and the flag 2 is kept as it is.
    EXPECT_EQ(grpnum, 3);
    EXPECT_EQ(flag, 2);
    EXPECT_STREQ(label, "far");
    DataMatrix::GetCaseWeight(M(), 1, &w);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(M()->caseWeightStatus, 3);
    EXPECT_EQ(Take(DataMatrix::GetCaseWeightLabel(M())), "weights");
}

TEST_F(LoaderTest, PairedLegendEntriesOfChartKind12) {
    ASSERT_EQ(LoadRecords({rec::ChartKind(12), rec::SeriesCount(2), rec::GroupedLayout(1), rec::ValuesPerSeries(1),
                           rec::RowCount(1), rec::ColumnLabel(2, "low"), rec::ColumnLabelSecond(2, "high")}),
              kHdfGood);
    // Chart kind 12 keeps two legend entries per series, a first and a second text, so two series
    // need four.
    EXPECT_EQ(DtGetTemplate()->legendEntryCount, 4);
    // Series 2 owns entries (2 - 1) x 2 = 2 and the one after it. Series 1 was given no labels, so
    // entry 0 stays unset.
    EXPECT_EQ(Take(DtGetLegendEntry(2)), "low");
    EXPECT_EQ(Take(DtGetLegendEntry(3)), "high");
    EXPECT_EQ(Take(DtGetLegendEntry(0)), "(none)");
}

TEST_F(LoaderTest, SeriesDescriptorsOfTables) {
    ASSERT_EQ(LoadRecords({rec::ChartKind(13), rec::SeriesCount(3), rec::RowCount(1), rec::SeriesDescriptor(1, 3),
                           rec::SeriesDescriptor(2, 0), rec::SeriesDescriptor(3, 1)}),
              kHdfGood);
    // With chart kind 13, descriptor code 3 makes a column a line, while 0 and 1 both make it an
    // area.
    EXPECT_EQ(DataMatrix::GetDisplayType(M(), 0, kKindColumn), kDisplayTypeLine);
    EXPECT_EQ(DataMatrix::GetDisplayType(M(), 1, kKindColumn), kDisplayTypeArea);
    EXPECT_EQ(DataMatrix::GetDisplayType(M(), 2, kKindColumn), kDisplayTypeArea);
    EXPECT_EQ(XList(), (std::vector<int32_t>{0, 1, 2}));
    int16_t type = 0;
    EXPECT_EQ(DtGetSeriesDisplayType(1, &type), kStatusDone);
    EXPECT_EQ(type, 25);

    // Grouped range bars (kind 8): members beyond those present are gaps.
    ASSERT_EQ(LoadRecords({rec::ChartKind(8), rec::SeriesCount(2), rec::GroupedLayout(1), rec::ValuesPerSeries(3),
                           rec::RowCount(1), rec::SeriesDescriptor(2, 1, 1)}),
              kHdfGood);
    EXPECT_EQ(M()->seriesPerGroup, 3);
    // The list keeps 2 x 3 = 6 places. The first four name columns, and the two left over hold -2
    // in place of a column number.
    EXPECT_EQ(ZList(), (std::vector<int32_t>{0, 1, 2, 3, -2, -2}));
}

TEST_F(LoaderTest, TemplateItems) {
    // The series and row counts are needed even though only template items matter here, because a
    // load that cannot make its matrix fails. Several records, such as the unused one and the bare
    // code 450, are there to show that they do not stop the load.
    ASSERT_EQ(LoadRecords({rec::SeriesCount(1), rec::RowCount(1), rec::Title1("Main"), rec::Foot2("Note"),
                           rec::AxisItem(230, 3, 12.5), rec::AxisItem(240, 2, 100), rec::YScaleSetting(1),
                           rec::DerivedTitle(1, "Euro"), rec::DerivedUnits(1, 2, 3), rec::DerivedPoints(0, 9, 9),
                           rec::Increments(1, 5, 1, 77), rec::ItemType(3), rec::ItemType(21), rec::ItemType(99),
                           rec::AttrRecord(3, 1, 2, 0, 4), rec::Unused(), rec::Raw(450), rec::Raw(522, Payload().Long(1)),
                           rec::YAxisTitle("Amount")}),
              kHdfGood);
    int32_t length = 0;
    int16_t setting = 0;
    double a = 0, b = 0;
    EXPECT_EQ(Take(DtGetString(kDtTitle1, &length)), "Main");
    EXPECT_EQ(Take(DtGetString(kDtFoot2, &length)), "Note");
    // For a table the Y-axis title is stored in the template, unlike in a point data set with
    // setting 1, where it labels a column.
    EXPECT_EQ(Take(DtGetString(kDtYAxisTitle, &length)), "Amount");
    EXPECT_EQ(Take(DtGetString(kDtDerivedScaleTitle, &length)), "Euro");
    // Code 230 with sub-code 3 adds an X reference line, and code 240 with sub-code 2 sets the Y
    // maximum, the same meaning as when the item store is called directly.
    EXPECT_EQ(DtNextRefLine(kAxisX, &a), kStatusDone);
    EXPECT_EQ(a, 12.5);
    EXPECT_EQ(DtGetScaleMax(kAxisY, &a), kStatusDone);
    EXPECT_EQ(a, 100);
    EXPECT_EQ(DtGetScaleSetting(kAxisY, &setting), kStatusDone);
    EXPECT_EQ(setting, 1);
    EXPECT_EQ(DtGetDerivedUnits(kAxisY, &a, &b), kStatusDone);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(DtGetDerivedPoints(kAxisY, &a, &b), kStatusDone);
    EXPECT_EQ(a, 0);  // flag 0: not set
    EXPECT_EQ(DtGetIncrements(kAxisY, &a, &b), kStatusDone);  // whatever the second long holds
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 1);
    // These two flags are switched on by item type records, which carry no text or value of their
    // own.
    EXPECT_EQ(DtGetRegressionLine(), 1);
    EXPECT_EQ(DtGetValuesInBars(), 1);
    int32_t id1 = 0, id2 = 0;
    int16_t type = 0, value = 0, cycle = 0;
    EXPECT_EQ(DtNextAttrRecord(&id1, &id2, &type, &value, &cycle), kStatusDone);
    // The record's ids 3 and 4 count from 1, so they are read back as 2 and 3.
    EXPECT_EQ(id1, 2);
    EXPECT_EQ(id2, 3);
}

TEST_F(LoaderTest, FirstAndLaterLoadsLoadTheSame) {
    // Record 160 comes before the grouped-layout record 340 and 570 before 550: a load that read
    // the scan fields as they stand at each record would differ between the first load (fields
    // left by the split) and later ones (fields from zero).
    DataSet a{1,
              {rec::DataSetTitle("grouped"), rec::ChartKind(7), rec::SeriesCount(2), rec::RowCount(2),
               rec::ColumnLabel(1, "one"), rec::ColumnLabel(2, "two"), rec::Values(1, 1, {1, 2}),
               rec::GroupedLayout(1), rec::ValuesPerSeries(2), rec::Values(2, 2, {3, 4}), rec::EndOfDataSet()}};
    DataSet b{2,
              {rec::DataSetTitle("points"), rec::Point(1, 1, 2), rec::XScaleSetting(1), rec::ItemType(1),
               rec::Point(2, 3, 4), rec::EndOfDataSet()}};
    // The records of the two data sets alternate in the file, so the split has to sort them by
    // data set number and keep the order within each one.
    ASSERT_EQ(List(HostDataFile().Interleave({a, b}).Build()), kHdfGood);
    std::string first = Entry(0)->name, second = Entry(1)->name;
    // Listing only reserves the file. The records stay with the reader until the first load, which
    // writes them out.
    EXPECT_EQ(std::filesystem::file_size(first), 0u);

    ASSERT_EQ(HdfLoadDataSet(first.c_str()), kHdfGood);
    std::string firstLoad = Dumps();
    // The first load uses up what the split had kept, so the load below has to take the data from
    // the file.
    EXPECT_EQ(HdfGetCurrentDataSet(), nullptr);
    EXPECT_EQ(support::ReadBytes(first), support::SingleDataSetFile(a, 2, 4, 2));  // written out whole
    EXPECT_EQ(DtGetTemplate()->legendEntryCount, 4);
    DmReleaseCurrent();

    ASSERT_EQ(HdfLoadDataSet(first.c_str()), kHdfGood);
    // Comparing the dumps covers the whole matrix and template at once, including fields that no
    // single check here looks at.
    EXPECT_EQ(Dumps(), firstLoad);
    // The first values record came before the grouped layout was announced, yet it lands in the
    // right columns. For row 2 and series 2, the second value is at column (2 - 1) x 2 + 1 = 3.
    EXPECT_EQ(Value(0, 0), 1);
    EXPECT_EQ(Value(1, 3), 4);
    DmReleaseCurrent();

    ASSERT_EQ(HdfLoadDataSet(second.c_str()), kHdfGood);
    EXPECT_EQ(M()->rows, 2);
    EXPECT_EQ(M()->columns, 3);
    EXPECT_EQ(Value(1, 2), 1);  // the second point's category; the first came before item type 1
    EXPECT_EQ(DataMatrix::GetControlVariable(M()), 2);
    std::string pointLoad = Dumps();
    DmReleaseCurrent();
    ASSERT_EQ(HdfLoadDataSet(second.c_str()), kHdfGood);
    // The same comparison for the point layout, whose item type arrives only after the first
    // point.
    EXPECT_EQ(Dumps(), pointLoad);
}

// A point data set many times the reader's buffer: the split reads it through its buffer and
// keeps it in place, the first load reads it there and a later one from its file; every point
// arrives, those on the buffer's edges among them. A record near the end whose length runs past
// the end of the file, or above the largest payload, fails the listing as it always did.
TEST_F(LoaderTest, ALargePointDataSetArrivesWholeFromEveryRead) {
    constexpr int32_t kPoints = 7000;  // 224,000 bytes of point records: several buffer fills
    DataSet points{1, {rec::DataSetTitle("many"), rec::XScaleSetting(1)}};
    // Halves and quarters of this size are exact in binary, so the values can be compared without
    // a tolerance. Each point is unlike the others, so a lost, doubled or shifted one shows up.
    for (int32_t i = 0; i < kPoints; ++i) points.records.push_back(rec::Point(1, i + 0.5, -0.25 * i));
    points.records.push_back(rec::EndOfDataSet());
    ASSERT_EQ(List(HostDataFile().AddDataSet(points).Build()), kHdfGood);
    const std::string name = Entry(0)->name;
    for (const char* load : {"first", "later"}) {
        SCOPED_TRACE(load);
        ASSERT_EQ(HdfLoadDataSet(name.c_str()), kHdfGood);
        ASSERT_EQ(M()->rows, kPoints);
        // Wrong points are counted and checked once, so one shift in the buffer gives a single
        // failure instead of thousands.
        int32_t wrong = 0;
        for (int32_t i = 0; i < kPoints; ++i) wrong += Value(i, 0) != i + 0.5 || Value(i, 1) != -0.25 * i;
        EXPECT_EQ(wrong, 0);
        DmReleaseCurrent();
    }

    // Two records stand before the points, so this index is the last point but one. Only one more
    // point and the end record follow it, far fewer than 60000 bytes.
    const Record last = points.records[kPoints];
    // 60000 is an acceptable size, but the file ends before it, so the read comes up short. 1 <<
    // 30 is above the largest payload, so it fails with the record memory error instead.
    for (auto [length, error] : {std::pair{60000, kHdfErrShortRead}, std::pair{1 << 30, kHdfErrNoRecordMemory}}) {
        // Starts from the saved copy in each round, so the second length is not applied to a
        // record that was already changed.
        points.records[kPoints] = support::WithLength(last, length);
        EXPECT_EQ(List(HostDataFile().AddDataSet(points).Build()), kHdfFailed);
        EXPECT_EQ(Error(), error);
    }
}

// Each data set of the sample file gives the matrix and template of its golden dumps, at the
// first load (kept in memory or spooled) and at a later one (from its file).
TEST_F(LoaderTest, SampleDataSetsLoadToTheirGoldenDumps) {
    ASSERT_EQ(List(support::SampleHostDataFile()), kHdfGood);
    for (int i = 0; Entry(i); ++i) {
        std::string golden = "tests/model/golden/host_data_sample_" + std::to_string(i + 1) + ".dmp";
        SCOPED_TRACE(golden);
        // Opened as binary, so line ends are compared as they stand. A golden file that cannot be
        // opened leaves the expected text empty.
        std::ifstream in(std::string(CE_SOURCE_DIR) + "/" + golden, std::ios::binary);
        std::stringstream expected;
        expected << in.rdbuf();
        for (int load = 0; load < 2; ++load) {
            DmReleaseCurrent();
            ASSERT_EQ(HdfLoadDataSet(Entry(i)->name), kHdfGood);
            std::string actual = Dumps();
            // A dump that differs is written to the build folder, where it can be compared with
            // its golden file.
            if (actual != expected.str())
                std::ofstream(std::string(CE_BINARY_DIR) + "/host_data_sample_" + std::to_string(i + 1) + ".actual.dmp") << actual;
            // Compares inside EXPECT_TRUE, so a failure prints one line and not two complete
            // dumps.
            EXPECT_TRUE(actual == expected.str()) << "load " << load + 1 << " differs from " << golden;
        }
    }
}

TEST_F(LoaderTest, AFailedFirstLoadStillWritesTheWholeDataSet) {
    // The cell names row 5 of a matrix with one row, so the load fails in the middle of the data
    // set, with the end record still to come.
    DataSet bad{1, {rec::DataSetTitle("bad"), rec::SeriesCount(1), rec::RowCount(1), rec::Cell(5, 1, 1), rec::EndOfDataSet()}};
    ASSERT_EQ(List(HostDataFile().AddDataSet(bad).Build()), kHdfGood);
    std::string name = Entry(0)->name;
    EXPECT_EQ(HdfLoadDataSet(name.c_str()), kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrStoreFailed);
    EXPECT_EQ(M(), nullptr);
    // The rest of the records must still be written after the failure. If writing stopped at the
    // bad cell, the next load would find a cut-off file and report a different error.
    EXPECT_EQ(support::ReadBytes(name), support::SingleDataSetFile(bad, 1, 1, 1));
    EXPECT_EQ(HdfLoadDataSet(name.c_str()), kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrStoreFailed);  // the same failure, not a damaged file
}

TEST_F(LoaderTest, NamesThatAreNotASingleDataSet) {
    DataSet one{1, {rec::SeriesCount(1), rec::RowCount(1), rec::EndOfDataSet()}};
    DataSet two{2, {rec::SeriesCount(1), rec::RowCount(1), rec::EndOfDataSet()}};
    // The load is refused by its answer alone and the reader's status stays good, so a caller
    // cannot rely on the status to learn that nothing was loaded.
    EXPECT_EQ(HdfLoadDataSet(Write(HostDataFile().AddDataSet(one).AddDataSet(two).Build()).c_str()), kHdfFailed);
    EXPECT_EQ(Status(), kHdfGood);  // the file is sound, it just holds two data sets
    EXPECT_EQ(HdfLoadDataSet((WorkDir() + "/missing").c_str()), kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrOpen);
    EXPECT_EQ(HdfLoadDataSet(nullptr), kHdfFailed);
    EXPECT_EQ(M(), nullptr);
    // None of the three refused names may leave a template behind, not even an empty one.
    EXPECT_EQ(DtGetTemplate(), nullptr);
}

// Records that are outside the format or do not fit the matrix fail the load with 351 and
// destroy the matrix; template items stored before the failure stay.
TEST_F(LoaderTest, RefusedRecordsFailTheLoad) {
    // Takes the record by value and cuts bytes off the end of its payload. The cases built with it
    // expect a store failure and not a short read: the file can still be read record by record,
    // and only the content is too small.
    auto shortOf = [](Record r, size_t cut) {
        r.payload.resize(r.payload.size() - cut);
        return r;
    };
    struct Case {
        const char* what;
        Record record;
        int16_t error;
    };
    // Numbers count from 1, so row 0 would be index -1, and taking 1 from INT32_MIN does not fit
    // in 32 bits: the range has to be checked without overflow. The matrix has two rows and two
    // columns, so 3 is the first number past the end. Member 3 of series 2 would be column (2 - 1)
    // x 1 + 3 - 1 = 3, while the last is 1.
    const Case cases[] = {
        {"cell payload short by a byte", shortOf(rec::Cell(1, 1, 2), 1), kHdfErrStoreFailed},
        {"point payload short", shortOf(rec::Point(1, 1, 2), 8), kHdfErrStoreFailed},
        {"text without its NUL", shortOf(rec::RowLabel(1, "abc"), 1), kHdfErrStoreFailed},
        {"title text without payload", support::WithLength(rec::Raw(90), 0), kHdfErrStoreFailed},
        {"Y-axis title without payload", support::WithLength(rec::Raw(100), -1), kHdfErrStoreFailed},
        {"template text without payload", support::WithLength(rec::Raw(110), 0), kHdfErrStoreFailed},
        {"scale item short", shortOf(rec::AxisItem(240, 1, 5), 4), kHdfErrStoreFailed},
        {"table descriptor short", rec::PointSeriesDescriptor(1, 3), kHdfErrStoreFailed},
        {"values short of n", shortOf(rec::Values(1, 1, {1}), 1), kHdfErrStoreFailed},
        {"row 0", rec::Cell(0, 1, 1), kHdfErrStoreFailed},
        {"row past the end", rec::Cell(3, 1, 1), kHdfErrStoreFailed},
        {"column past the end", rec::Cell(1, 3, 1), kHdfErrStoreFailed},
        {"row INT32_MIN", rec::Cell(INT32_MIN, 1, 1), kHdfErrStoreFailed},
        {"series past the columns", rec::CellWeight(1, INT32_MAX, 1), kHdfErrStoreFailed},
        {"outlier group beyond 32 bits", rec::Outlier(1, INT32_MIN, 1, 1, "x"), kHdfErrStoreFailed},
        {"member label past the columns", rec::MemberLabel(2, 3, "x"), kHdfErrStoreFailed},
        {"variables past the matrix", rec::Variables(3, 0, 0), kHdfErrStoreFailed},
        {"a text for a numeric column", rec::TextValue(1, "x"), kHdfErrStoreFailed},
        {"case weight of row 9", rec::CaseWeight(9, 1), kHdfErrStoreFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Frees the template of the previous case, so the title found below was stored by this
        // load.
        DtFree();
        // The title stands before the refused record, so it is stored by the time the load fails.
        // The good cell after that record must not turn the failure back into a success.
        EXPECT_EQ(LoadRecords({rec::Title2("kept"), rec::SeriesCount(2), rec::GroupedLayout(1), rec::ValuesPerSeries(1),
                               rec::RowCount(2), c.record, rec::Cell(1, 1, 1)}),
                  kHdfFailed);
        EXPECT_EQ(Error(), c.error);
        EXPECT_EQ(M(), nullptr);
        int32_t length = 0;
        EXPECT_EQ(Take(DtGetString(kDtTitle2, &length)), "kept");
    }
}

TEST_F(LoaderTest, DataSetWithoutEndRecord) {
    // The trailer follows the last record directly, so the reader looks for another record and
    // meets the end of the file.
    Bytes bytes = HostDataFile().Add(1, rec::SeriesCount(1)).Add(1, rec::RowCount(1)).Trailer(1).Build();
    EXPECT_EQ(HdfLoadDataSet(Write(bytes).c_str()), kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrShortRead);
    EXPECT_EQ(M(), nullptr);
}

TEST_F(LoaderTest, EmptySizesCannotMakeAMatrix) {
    // Without row and series counts the sizes stay at zero, and that is a failure, not an empty
    // matrix.
    EXPECT_EQ(LoadRecords({rec::ChartKind(1)}), kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrStoreFailed);
    // 100000 x 100000 is 10,000,000,000 columns, more than 32 bits hold. Cut to 32 bits it would
    // be 1,410,065,408, a plausible count, so the product has to be checked before it is narrowed.
    EXPECT_EQ(LoadRecords({rec::SeriesCount(100000), rec::GroupedLayout(1), rec::ValuesPerSeries(100000), rec::RowCount(1)}),
              kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrStoreFailed);
}

TEST_F(LoaderTest, AMatrixBeyondTheCellLimitIsRefusedBeforeAnyBlockIsMade) {
    struct Case {
        const char* what;
        int32_t series;
        int32_t rows;
    };
    // The limit is on cells, rows times columns. 1024 x 1025 = 1,049,600 is refused, while the
    // 1024 x 1024 = 1,048,576 at the end of the test still loads.
    const Case cases[] = {
        {"the largest row count", 1, INT32_MAX},
        {"many rows of the widest store", 1300, 100000},
        {"just past the limit", 1024, 1025},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The count of out-of-memory reports is compared before and after the load, to show that
        // the refusal comes from a check of the sizes and not from an allocation that failed.
        int32_t reports = hostsvc::HeapOutOfMemoryReports();
        hostsvc::HeapSetAllocFailAfter(100000);  // a damaged count must not get this far
        int16_t answer = LoadRecords({rec::SeriesCount(c.series), rec::RowCount(c.rows)});
        // Set back before the checks, since the limit applies to the whole process and would also
        // hit the cases and tests that follow.
        hostsvc::HeapSetAllocFailAfter(-1);
        EXPECT_EQ(answer, kHdfFailed);
        EXPECT_EQ(Error(), kHdfErrStoreFailed);
        EXPECT_EQ(hostsvc::HeapOutOfMemoryReports(), reports);
    }
    // Exactly at the limit the load succeeds, so the bound itself is allowed.
    EXPECT_EQ(LoadRecords({rec::SeriesCount(1024), rec::RowCount(1024)}), kHdfGood);
}

}  // namespace
}  // namespace model::testing
