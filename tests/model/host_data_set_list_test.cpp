// The data-set list: titles in file order, hidden data sets, missing titles, clean-up.
#include "model/host_data_set_list.h"

#include "host_data_fixture.h"
#include "model/host_data_set.h"
#include "model/host_data_stream_internal.h"

namespace model::testing {
namespace {

using support::Bytes;
using support::DataSet;
using support::HostDataFile;
using support::Payload;
namespace rec = support::rec;

// Loads host data files through DataSetList::Load and checks the entries it answers, the current
// data set it leaves and the work files on disk. The fixture owns one list at a time in head_:
// Load frees the old list before it asks for a new one, and TearDown frees the last. Titles
// follows the next links, so it also checks the order. A failed load can still hand over entries,
// which are freed in the same way.
class DataSetListTest : public HostDataTest {
protected:
    // The list goes first, while the base fixture is still set up.
    void TearDown() override {
        DataSetList::Free(head_);
        HostDataTest::TearDown();
    }
    int16_t Load(const Bytes& bytes) {
        DataSetList::Free(head_);
        // Cleared so that a load that answers no list cannot leave the freed one here, to be freed
        // again by the next Load or by TearDown. The first call passes null to Free.
        head_ = nullptr;
        return DataSetList::Load(Write(bytes).c_str(), &head_);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> v;
        for (DataSetEntryRec* e = head_; e; e = e->next) v.push_back(e->title);
        return v;
    }
    DataSetEntryRec* head_ = nullptr;
};

// A table of one series and one row, holding the value 3. Extra records such as the hidden mark go
// in before the cell, and the end record comes last so that the data set gets sized.
DataSet Titled(int32_t id, const std::string& title, std::vector<support::Record> more = {}) {
    DataSet d{id, {rec::ChartKind(1), rec::DataSetTitle(title), rec::SeriesCount(1), rec::RowCount(1)}};
    d.records.insert(d.records.end(), more.begin(), more.end());
    d.records.push_back(rec::Cell(1, 1, 3));
    d.records.push_back(rec::EndOfDataSet());
    return d;
}

TEST_F(DataSetListTest, TwoInterleavedDataSetsListTwoTitles) {
    EXPECT_EQ(Load(HostDataFile().Interleave({Titled(1, "Sales by region"), Titled(2, "Costs")}).Build()), kHdfGood);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Sales by region", "Costs"}));
    ASSERT_NE(HdfGetCurrentDataSet(), nullptr);
    // The first data set stays in memory and becomes the current one; entry and data set are
    // matched by file name.
    EXPECT_STREQ(HdfGetCurrentDataSet()->name, head_->name);
    EXPECT_EQ(head_->flag, 1);
    EXPECT_EQ(HdfGetCurrentDataSet()->inMemory, 1);
    // The second data set has its own file, with its sizes stored along with its records: 1 row, 1
    // column, 1 series.
    EXPECT_EQ(support::ReadBytes(head_->next->name), support::SingleDataSetFile(Titled(2, "Costs"), 1, 1, 1));
    EXPECT_EQ(WorkFiles().size(), 2u);
}

TEST_F(DataSetListTest, HiddenDataSetsAreNotListedAndLeaveNoFile) {
    Bytes bytes = HostDataFile()
                      .Interleave({Titled(1, "hidden first", {rec::Hidden()}), Titled(2, "shown"),
                                   Titled(3, "hidden later", {rec::Hidden()}), Titled(4, "last")})
                      .Build();
    EXPECT_EQ(Load(bytes), kHdfGood);
    // Hiding works wherever the data set stands: 1 and 3 drop out, 2 and 4 keep their order, and
    // two of four files remain.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"shown", "last"}));
    EXPECT_EQ(HdfGetCurrentDataSet(), nullptr);  // the one kept in memory was hidden
    EXPECT_EQ(WorkFiles().size(), 2u);
}

TEST_F(DataSetListTest, ADataSetWithoutTitleEndsTheListing) {
    DataSet untitled{2, {rec::ChartKind(1), rec::EndOfDataSet()}};
    Bytes bytes = HostDataFile().AddDataSet(Titled(1, "a")).AddDataSet(untitled).AddDataSet(Titled(3, "c")).Build();
    // The result is a failure, yet the entries made before it stay in the list, so a caller has to
    // free the list in this case too. The third data set is not reached, although it has a title.
    EXPECT_EQ(Load(bytes), kHdfFailed);
    EXPECT_EQ(Error(), kHdfErrShortRead);
    EXPECT_EQ(Titles(), std::vector<std::string>{"a"});
    EXPECT_EQ(WorkFiles().size(), 1u);  // only the listed data set keeps its file
}

TEST_F(DataSetListTest, TitlesAreCutAndBoundByTheirPayload) {
    std::string hundred(100, 'T');
    DataSet noPayload{2, {support::WithLength(rec::Raw(130), 0), rec::EndOfDataSet()}};
    DataSet noNul{3, {rec::Raw(130, Payload().Raw("open ended")), rec::EndOfDataSet()}};
    DataSet seventyOne{4, {rec::DataSetTitle(std::string(71, 'x')), rec::EndOfDataSet()}};
    Bytes bytes = HostDataFile().AddDataSet(Titled(1, hundred)).AddDataSet(noPayload).AddDataSet(noNul).AddDataSet(seventyOne).Build();
    EXPECT_EQ(Load(bytes), kHdfGood);
    // Titles hold at most 71 characters: 100 are cut to 71, while 71 pass whole. A title without
    // payload becomes empty, and one without a NUL ends where its payload ends.
    EXPECT_EQ(Titles(), (std::vector<std::string>{std::string(71, 'T'), "", "open ended", std::string(71, 'x')}));
}

TEST_F(DataSetListTest, DamagedFilesListNothing) {
    Bytes good = HostDataFile().Interleave({Titled(1, "a"), Titled(2, "b")}).Build();
    struct Case {
        Bytes bytes;
        int16_t error;
    };
    const Case cases[] = {
        {support::corrupt::BadMagic(good), kHdfErrBadMagic},
        {support::corrupt::BadVersion(good), kHdfErrBadVersion},
        {support::corrupt::BadTrailer(good), kHdfErrBadTrailer},
        {support::corrupt::TrailerCount(good, 1000), kHdfErrBadCount},
        {support::corrupt::Truncate(good, 10), kHdfErrBadTrailer},
        {HostDataFile().Add(1, support::WithLength(rec::Raw(130), 65001)).Trailer(1).Build(), kHdfErrNoRecordMemory},
    };
    // The status is not reset between these loads. Each still reports its own error, and the good
    // load after the loop succeeds, so a failed load does not spoil the next.
    for (const Case& c : cases) {
        EXPECT_EQ(Load(c.bytes), kHdfFailed);
        EXPECT_EQ(Error(), c.error);
        EXPECT_EQ(head_, nullptr);
        EXPECT_TRUE(WorkFiles().empty());
    }
    EXPECT_EQ(Load(HostDataFile().Trailer(0).Build()), kHdfGood);  // count 0 is accepted
    // An empty list is no sign of failure; only the answer of Load tells the two apart.
    EXPECT_EQ(head_, nullptr);
}

TEST_F(DataSetListTest, CleanUpRemovesListedFilesAndTheCurrentDataSet) {
    EXPECT_EQ(Load(HostDataFile().Interleave({Titled(1, "a"), Titled(2, "b"), Titled(3, "c")}).Build()), kHdfGood);
    EXPECT_EQ(WorkFiles().size(), 3u);
    EXPECT_EQ(HdfTempFileCount(), 3);
    // Removes the files and the current data set but not the entries: head_ still points to them,
    // and TearDown frees them afterwards.
    HdfCleanUp();
    EXPECT_EQ(HdfGetCurrentDataSet(), nullptr);
    EXPECT_TRUE(WorkFiles().empty());
    EXPECT_EQ(HdfTempFileCount(), 0);
}

}  // namespace
}  // namespace model::testing
