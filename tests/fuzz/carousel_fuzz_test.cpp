// The carousel's input under damage: host data files of the sample's data sets, damaged as the
// host data fuzz loop damages them, handed to _BUILD_CAROUSEL_WINDOW: as the file a carousel
// opens with, and as the file of event 1015 to a carousel already showing charts. Each file is
// taken (and deleted); an unreadable one shows message 7450, a data set that gives no chart
// message 7451, a carousel left without charts closes, and the charts already waiting stay.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fuzz/fuzz_seeds.h"
#include "fuzz/host_data_seeds.h"
#include "host/carousel_fixture.h"
#include "host/carousel_window.h"
#include "host/engine_state.h"
#include "support/host_data_writer.h"
#include "support/sample_host_data.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kUnreadable = 7450;
// A data set listed but damaged past making a chart: the carousel's view names it.
constexpr int32_t kNoChart = 7451;

// A damaged data set whose cells are all missing has nothing to draw; one with values beyond
// what an axis holds stops with the data error.
constexpr int32_t kNothingToDraw = 7184;
constexpr int32_t kDataError = 7144;

bool Expected(int32_t id) { return id == kUnreadable || id == kNoChart || id == kNothingToDraw || id == kDataError; }
// Damaged files of each kind the test hands over.
constexpr int kCases = 60;

class CarouselFuzzTest : public hosttest::CarouselTest {
protected:
    void TearDown() override {
        Close();
        CarouselTest::TearDown();
    }
    // A host data file of the sample's data sets first..first+count-1.
    static support::Bytes SampleFile(size_t first, size_t count) {
        support::HostDataFile file;
        const std::vector<support::DataSet> sets = support::SampleDataSets();
        for (size_t i = first; i < first + count && i < sets.size(); ++i) file.AddDataSet(sets[i]);
        return file.Build();
    }
    // Hands the bytes to the carousel as the host does; the carousel, if one is open afterwards.
    host::CarouselWindow* Hand(const support::Bytes& bytes) {
        const std::string path = scratch_.File("in.hdf");
        support::WriteBytes(path, bytes);
        host::_BUILD_CAROUSEL_WINDOW(path.c_str(), 0, 0, 0, 0, 0);
        toolkit::DispatchPendingEvents();
        EXPECT_FALSE(fs::exists(path)) << "the carousel did not take its file";
        return dynamic_cast<host::CarouselWindow*>(host::Engine().carousel);
    }
    // The files in the working directory that no waiting chart names: left behind by a refusal.
    std::vector<std::string> StrayFiles(host::CarouselWindow* c) const {
        std::vector<std::string> waiting, stray;
        if (c) {
            host::CarouselEntryListIter it(c->Model().entries());
            for (host::CarouselEntryRec* e = it.First(); e != nullptr; e = it.Next()) waiting.push_back(e->fileName);
        }
        for (const auto& f : fs::directory_iterator(work_.Path()))
            if (std::find(waiting.begin(), waiting.end(), f.path().string()) == waiting.end())
                stray.push_back(f.path().string());
        return stray;
    }
    // Closes an open carousel, its waiting charts discarded.
    void Close() {
        auto* c = dynamic_cast<host::CarouselWindow*>(host::Engine().carousel);
        if (!c) return;
        messages_.answer = 0;
        toolkit::Event e;
        e.type = toolkit::E_CLOSE;
        e.data[0] = 1;
        toolkit::DeliverEvent(c->GetXvtWindow(), e);
        c->Close();
        toolkit::DispatchPendingEvents();
    }
    // Message ids shown since `from`.
    std::vector<int32_t> MessagesSince(size_t from) const {
        const std::vector<int32_t> ids = MessageIds();
        return std::vector<int32_t>(ids.begin() + static_cast<ptrdiff_t>(std::min(from, ids.size())), ids.end());
    }
};

// Damaged files of two data sets each: every twelfth systematic damage, and random ones.
std::vector<support::Bytes> DamagedFiles(const support::Bytes& file) {
    std::vector<support::Bytes> out;
    const std::vector<support::Bytes> edges = fuzz::HostDataEdgeCases(file);
    for (size_t i = 0; i < edges.size() && out.size() < kCases; i += 12) out.push_back(edges[i]);
    std::mt19937 random(20261227u);
    for (int i = 0; i < kCases; ++i) out.push_back(fuzz::MutateHostData(file, random));
    return out;
}

// A listing that stops after two data sets: the file is refused (7450) and the two data sets'
// spooled files go with it; a carousel already open keeps its charts.
TEST_F(CarouselFuzzTest, AListingThatStopsPartWayLeavesNoFiles) {
    const std::vector<fuzz::Seed> seeds = fuzz::HostDataSeeds();
    const auto broken = std::find_if(seeds.begin(), seeds.end(), [](const fuzz::Seed& s) { return s.name == "broken-untitled-data-set"; });
    ASSERT_NE(broken, seeds.end());
    EXPECT_EQ(Hand(broken->bytes), nullptr);
    EXPECT_EQ(MessageIds(), std::vector<int32_t>{kUnreadable});
    EXPECT_EQ(StrayFiles(nullptr), std::vector<std::string>{});
    host::CarouselWindow* c = Hand(SampleFile(2, 2));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Hand(broken->bytes), c);
    EXPECT_EQ(c->Model().count(), 2);
    EXPECT_EQ(StrayFiles(c), std::vector<std::string>{});
}

// A damaged file that opens the carousel: it shows the charts it could take, or closes.
TEST_F(CarouselFuzzTest, ADamagedFirstFileShowsItsChartsOrCloses) {
    for (const support::Bytes& bytes : DamagedFiles(SampleFile(0, 2))) {
        const size_t before = MessageIds().size();
        host::CarouselWindow* c = Hand(bytes);
        const std::vector<int32_t> shown = MessagesSince(before);
        for (int32_t id : shown) EXPECT_PRED1(Expected, id);
        EXPECT_EQ(StrayFiles(c), std::vector<std::string>{});
        if (c) {
            EXPECT_GT(c->Model().count(), 0) << "a carousel without charts stayed open";
            Close();
        }
    }
}

// Event 1015 with a damaged file to a carousel showing charts: the charts waiting stay, the
// readable data sets are added.
TEST_F(CarouselFuzzTest, ADamagedFileAddedToAnOpenCarouselKeepsItsCharts) {
    host::CarouselWindow* c = Hand(SampleFile(2, 2));
    ASSERT_NE(c, nullptr);
    for (const support::Bytes& bytes : DamagedFiles(SampleFile(0, 2))) {
        const int16_t count = c->Model().count();
        const size_t before = MessageIds().size();
        ASSERT_EQ(Hand(bytes), c) << "the carousel closed";
        EXPECT_GE(c->Model().count(), count);
        for (int32_t id : MessagesSince(before)) EXPECT_PRED1(Expected, id);
        EXPECT_EQ(StrayFiles(c), std::vector<std::string>{});
    }
    // Every chart waiting is still there to be shown.
    for (int16_t i = 0; i < c->Model().count(); ++i) c->Model().ShowAt(i);
}

}  // namespace
