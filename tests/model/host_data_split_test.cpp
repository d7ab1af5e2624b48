// Splitting a host data file into single-data-set files, with the sizing scan.
#include "model/host_data_set_list.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "host_data_fixture.h"
#include "model/host_data_list_internal.h"
#include "model/host_data_record_internal.h"
#include "model/host_data_set.h"
#include "model/host_data_stream_internal.h"

namespace model::testing {
namespace {

using support::Bytes;
using support::DataSet;
using support::HostDataFile;
using support::Payload;
namespace rec = support::rec;

using SplitTest = HostDataTest;

// Splits host data files with HdfOpenAndSplit and checks the stream made for each data set: where
// its records are held, its size in rows and columns, and the bytes of its file. TableSet and
// PointSet build the two kinds of data set, which are sized by different rules. With no data set
// current, the first one is kept in memory and the later ones go to files; a kept one gets its
// bytes on disk through DataSetStreamWriteOut. HdfFreeSplitList with 1 gives back the list and
// removes its files.
DataSet TableSet(int32_t id, const std::string& title) {
    return {id,
            {rec::DataSetTitle(title), rec::ChartKind(6), rec::SeriesCount(2), rec::RowCount(3),
             rec::Cell(1, 1, 1.5), rec::Cell(2, 2, 2.5), rec::Cell(3, 1, -4), rec::EndOfDataSet()}};
}

// Sized as 3 rows, one for each point record, and 3 columns. With no series count among the
// records, the stored series number is 0.
DataSet PointSet(int32_t id, const std::string& title) {
    return {id,
            {rec::DataSetTitle(title), rec::XScaleSetting(1), rec::ItemType(1), rec::Point(1, 0.5, 1.5),
             rec::Point(2, 2.5, 3.5), rec::NamedPoint(1, 4, 5, "x"), rec::EndOfDataSet()}};
}

// A null list gives an empty vector, so the size checks in the tests fail cleanly. The pointers
// are borrowed and are good only until the list's data sets are freed.
std::vector<DataSetStreamRec*> Streams(HdfList* list) {
    std::vector<DataSetStreamRec*> v;
    for (HdfListNode* n = list ? list->first : nullptr; n; n = n->next)
        v.push_back(static_cast<DataSetStreamRec*>(n->payload));
    return v;
}

TEST_F(SplitTest, InterleavedDataSetsBecomeSingleDataSetFiles) {
    DataSet a = TableSet(1, "first");
    DataSet b = PointSet(2, "second");
    HostDataFile f;
    f.Add(0, rec::Title1("for the whole file"));  // id 0: copied to no data set
    f.Interleave({a, b});
    HdfList* list = HdfOpenAndSplit(Write(f.Build()).c_str());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Status(), kHdfGood);
    std::vector<DataSetStreamRec*> sets = Streams(list);
    ASSERT_EQ(sets.size(), 2u);
    // The list is keyed by data set id and keeps the order in which the ids first appear.
    EXPECT_EQ(list->first->key, 1);
    EXPECT_EQ(list->last->key, 2);

    DataSetStreamRec* first = sets[0];
    EXPECT_EQ(first->inMemory, 1);
    EXPECT_EQ(first->stream->blocks, nullptr);  // kept in place of the file: no copy of its records
    EXPECT_NE(first->stream->inPlace, nullptr);
    EXPECT_EQ(first->rows, 3);
    EXPECT_EQ(first->columns, 2);
    ASSERT_TRUE(std::filesystem::exists(first->name));
    EXPECT_EQ(std::filesystem::file_size(first->name), 0u);  // reserved, filled at the first load

    DataSetStreamRec* second = sets[1];
    EXPECT_EQ(second->inMemory, 0);
    EXPECT_EQ(second->stream->blocks, nullptr);
    EXPECT_EQ(support::ReadBytes(second->name), support::SingleDataSetFile(b, 3, 3, 0));
    // The series number starts at -1, so that the 0 expected below can only have come from the
    // file.
    int32_t rows = 0, columns = 0, series = -1;
    EXPECT_TRUE(DataSetStreamReadSizes(second, &rows, &columns, &series));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 3);
    EXPECT_EQ(series, 0);

    // The reserved file is empty up to here; the write-out gives it the same layout as a spooled
    // one, with 3 rows, 2 columns and 2 series.
    EXPECT_EQ(DataSetStreamWriteOut(first), 1);
    EXPECT_EQ(support::ReadBytes(first->name), support::SingleDataSetFile(a, 3, 2, 2));
    HdfFreeSplitList(list, 1);
    EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(SplitTest, LowSixteenBitsTellDataSetsApart) {
    HostDataFile f;
    // 65537 is 65536 + 1, so its low 16 bits are 1 and it joins data set 1. 65536 leaves 0, the id
    // of records meant for the whole file.
    f.Add(1, rec::DataSetTitle("one")).Add(65537, rec::ChartKind(3)).Add(65536, rec::ChartKind(9));
    f.Add(1, rec::EndOfDataSet()).Trailer(1);
    HdfList* list = HdfOpenAndSplit(Write(f.Build()).c_str());
    ASSERT_EQ(Streams(list).size(), 1u);
    DataSetStreamRec* only = Streams(list)[0];
    DataSetStreamRewind(only);
    std::vector<std::pair<int32_t, int32_t>> seen;
    // The loop ends with the data set's own records; the trailer of the source file is not among
    // them.
    while (HdfRecordRec* r = HdfNextRecord(only)) {
        seen.emplace_back(r->tag, r->dataSetId);
        HdfFreeRecord(r);
    }
    // Ids stay as they came; the 65536 record (low bits 0) went nowhere.
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{130, 1}, {20, 65537}, {190, 1}}));
    HdfFreeSplitList(list, 1);
}

TEST_F(SplitTest, WithADataSetCurrentEveryDataSetIsSpooled) {
    HdfList* held = HdfOpenAndSplit(Write(HostDataFile().AddDataSet(TableSet(1, "held")).Build(), "a").c_str());
    ASSERT_EQ(Streams(held).size(), 1u);
    // Made current before the list is freed, since that is what keeps the data set alive.
    HdfSetCurrentDataSet(Streams(held)[0]);
    HdfListFree(held);  // the current data set stays; HdfCleanUp frees it

    // Written under another name than the held file: a data set kept in memory reads its records
    // from its source, which therefore has to stay as it is.
    HdfList* list = HdfOpenAndSplit(Write(HostDataFile().Interleave({TableSet(4, "x"), PointSet(5, "y")}).Build(), "b").c_str());
    ASSERT_EQ(Streams(list).size(), 2u);
    for (DataSetStreamRec* d : Streams(list)) {
        // The one place in memory is taken, so even the first data set goes to a file.
        EXPECT_EQ(d->inMemory, 0);
        EXPECT_GT(std::filesystem::file_size(d->name), 40u);
    }
    HdfFreeSplitList(list, 1);
}

TEST_F(SplitTest, SizingScan) {
    struct Case {
        const char* what;
        std::vector<support::Record> records;
        int32_t rows, columns;
    };
    // A table takes its rows from the row count and its columns from the series count, or, when
    // grouped, from series times values: 4 x 5 = 20. A 420 record makes it a point set: each later
    // point adds a row, to any row count given before, so 9 + 1 = 10, and the later 100 is
    // ignored. Plain points have 2 columns, and the control and name columns make 4; grouped
    // points take the values per series, 6. A 2-byte series count is too short for a long, so the
    // columns stay 0.
    const Case cases[] = {
        {"table: series count", {rec::SeriesCount(3), rec::RowCount(7)}, 7, 3},
        {"table: grouped, series x values", {rec::SeriesCount(4), rec::GroupedLayout(1), rec::ValuesPerSeries(5), rec::RowCount(2)}, 2, 20},
        {"point: control and name columns", {rec::XScaleSetting(1), rec::ItemType(1), rec::ItemType(2), rec::Point(1, 0, 0),
                                             rec::NamedPoint(1, 0, 0, "n"), rec::Values(1, 1, {})}, 3, 4},
        {"point: grouped", {rec::GroupedLayout(1), rec::ValuesPerSeries(6), rec::XScaleSetting(2), rec::Values(1, 1, {}),
                            rec::Values(2, 1, {})}, 2, 6},
        {"570 before 420 is not a point", {rec::Values(1, 1, {}), rec::XScaleSetting(1), rec::Point(1, 0, 0)}, 1, 2},
        {"60 before 420 counts, after it not", {rec::RowCount(9), rec::XScaleSetting(1), rec::RowCount(100), rec::Point(1, 0, 0)}, 10, 2},
        {"short payloads are not read", {rec::Raw(50, Payload().Short(4)), rec::RowCount(1)}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet d{1, c.records};
        // Sizing takes place when the 190 record arrives; without it rows and columns would stay
        // 0.
        d.records.push_back(rec::EndOfDataSet());
        HdfResetStatus();
        HdfList* list = HdfOpenAndSplit(Write(HostDataFile().AddDataSet(d).Build()).c_str());
        ASSERT_EQ(Streams(list).size(), 1u);
        EXPECT_EQ(Streams(list)[0]->rows, c.rows);
        EXPECT_EQ(Streams(list)[0]->columns, c.columns);
        HdfFreeSplitList(list, 1);
    }
}

TEST_F(SplitTest, HiddenFlagAndDataSetsWithoutEnd) {
    DataSet hidden = TableSet(2, "hidden");
    hidden.records.insert(hidden.records.begin() + 1, rec::Hidden());
    DataSet open{3, {rec::DataSetTitle("never closed"), rec::ChartKind(1)}};
    HdfList* list = HdfOpenAndSplit(Write(HostDataFile().Interleave({TableSet(1, "a"), hidden, open}).Build()).c_str());
    std::vector<DataSetStreamRec*> sets = Streams(list);
    // The split only marks a hidden data set and still answers a stream for it. A data set that is
    // never closed is also kept, unsized.
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(sets[0]->hidden, 0);
    EXPECT_EQ(sets[1]->hidden, 1);
    EXPECT_EQ(sets[2]->rows, 0);  // never sized: no 190 record came
    HdfFreeSplitList(list, 1);
}

TEST_F(SplitTest, ACorruptFileMakesNoFiles) {
    Bytes good = HostDataFile().Interleave({TableSet(1, "a"), PointSet(2, "b")}).Build();
    // Taking 30 bytes off the end removes the 16-byte trailer and part of the record before it, so
    // all three files fail the opening checks.
    for (const Bytes& bad : {support::corrupt::BadMagic(good), support::corrupt::TrailerCount(good, 1000),
                             support::corrupt::Truncate(good, good.size() - 30)}) {
        HdfResetStatus();
        EXPECT_EQ(HdfOpenAndSplit(Write(bad).c_str()), nullptr);
        EXPECT_EQ(Status(), kHdfFailed);
        EXPECT_TRUE(WorkFiles().empty());
    }
    // Cut inside a payload after the trailer check passed: the split fails on the way.
    Bytes cut = HostDataFile().Add(1, rec::DataSetTitle("a")).Add(2, support::WithLength(rec::Raw(150), 5000)).Trailer(2).Build();
    HdfResetStatus();
    // Data set 1 has already been started when the 5000-byte payload falls short, so the split has
    // to undo its work as well as answer null.
    EXPECT_EQ(HdfOpenAndSplit(Write(cut).c_str()), nullptr);
    EXPECT_EQ(Error(), kHdfErrShortRead);
    EXPECT_TRUE(WorkFiles().empty());
}

// A write that fails while a spooled data set goes to its file (the file-size limit of the
// process stands in for a full disk) fails the split and leaves no file behind.
TEST_F(SplitTest, AFailedWriteFailsTheSplitAndRemovesItsFiles) {
    // The 12-byte headers of 400 cells alone take 4800 bytes, more than the 4096 the child process
    // may write to a file.
    DataSet big{2, {rec::DataSetTitle("big")}};
    for (int i = 1; i <= 400; ++i) big.records.push_back(rec::Cell(i, 1, i));
    big.records.push_back(rec::EndOfDataSet());
    // Written before the limit is set, so only the split's own files can run into it. The small
    // data set comes first and stays in memory, which leaves the big one to be spooled.
    std::string path = Write(HostDataFile().Interleave({TableSet(1, "small"), big}).Build());
    // The limit is set in a child process because a lowered hard limit cannot be raised again
    // without privileges and would hamper the tests that follow.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal ends the process; ignored, it lets the write return an error that
        // the split can report.
        signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        HdfList* list = HdfOpenAndSplit(path.c_str());
        int code = list ? 1 : Error() != kHdfErrWrite ? 2 : !WorkFiles().empty() ? 3 : HdfTempFileCount() != 0 ? 4 : 0;
        // Leaves at once, without the exit handlers and buffered output copied from the parent, so
        // the child does not act as a second test run. The code names the first check that failed.
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Not true if a signal ended the child, in which case there is no exit code to compare.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: split answered a list, 2: wrong error, 3/4: files left";
}

}  // namespace
}  // namespace model::testing
