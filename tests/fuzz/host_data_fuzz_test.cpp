// The host data file reader and the data-set loader under damaged input: the corpus
// (tests/fuzz/host-data-corpus: the sample host data file, each of its data sets alone and every
// input that ever failed), every systematic damage of each single data set (cuts at the record
// boundaries, lengths and counts set to edge values) and a seeded random loop. Each input is
// listed and every data set loaded; a sample of them is also built into a chart through a hidden
// picture window. A crash, a sanitizer report, a changed input file, a temporary file left behind
// or a refusal without an error code fails the test.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "fuzz/fuzz_corpus.h"
#include "fuzz/host_data_fuzz.h"
#include "fuzz/host_data_seeds.h"
#include "host/host_fixture.h"
#include "host/window_exports.h"
#include "model/host_data_file.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/workdir.h"
#include "support/sample_host_data.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(CE_SOURCE_DIR) / "tests/fuzz/host-data-corpus";
// Every how many-th damaged input also goes through the chart road (a chart build costs much
// more than a load), and the random cases. CE_FUZZ_DEEP=1 takes every input through the road and
// twenty times the random cases, for a longer search by hand.
bool Deep() {
    const char* deep = std::getenv("CE_FUZZ_DEEP");
    return deep && *deep && *deep != '0';
}
const size_t kRoadEvery = Deep() ? 1 : 23;
const int kRandomCases = Deep() ? 30000 : 1500;
// A deep run of the random cases stops after CE_FUZZ_SECONDS (no bound when unset).
double DeepSeconds() {
    const char* s = std::getenv("CE_FUZZ_SECONDS");
    return Deep() && s && *s ? std::atof(s) : 0;
}

// A status a person can be told: listed, or refused with the reader's error code.
void ExpectClearOutcome(const fuzz::HostDataOutcome& o) {
    if (o.listStatus == model::kHdfGood) return;
    EXPECT_EQ(o.listStatus, model::kHdfFailed);
    EXPECT_NE(o.listError, model::kHdfGood) << "refused without an error code";
    EXPECT_LE(o.loaded, o.listed);
}

class HostDataFuzzTest : public hosttest::HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        hostsvc::SetHostOptionDefaultByName(100, "NoAdjustSVGA", "1");
        hostsvc::SetWorkDir(work_.Path());
        model::HdfResetStatus();
        host::_INIT_GRAPHICS();
    }
    void TearDown() override {
        host::_CLEANUP_GRAPHICS();
        model::HdfCleanUp();
        hostsvc::SetWorkDir("");
        HostTest::TearDown();
    }
    // One input: loaded always, built through the chart road when `road`.
    static fuzz::HostDataOutcome Run(const fuzz::Bytes& b, bool road) {
        fuzz::HostDataOutcome o = fuzz::HostDataFuzzOne(b.data(), b.size(), road ? fuzz::ChartWindowRoad : nullptr);
        ExpectClearOutcome(o);
        return o;
    }
    support::ScratchFolder work_;
};

TEST_F(HostDataFuzzTest, CorpusHoldsEverySeed) { fuzz::ExpectCorpusHoldsSeeds(kCorpus, fuzz::HostDataSeeds(), ".hdf"); }

// The sound seeds list and load every data set and build a chart of each; the broken ones are
// refused or lose the data set they damage, each with a clear status.
TEST_F(HostDataFuzzTest, SoundSeedsLoadAndBuildAndBrokenOnesStop) {
    for (const fuzz::Seed& s : fuzz::HostDataSeeds()) {
        SCOPED_TRACE(s.name);
        const fuzz::HostDataOutcome o = Run(s.bytes, true);
        if (s.name.rfind("broken", 0) == 0) {
            EXPECT_TRUE(o.listStatus != model::kHdfGood || o.loaded < o.listed);
        } else {
            EXPECT_EQ(o.listStatus, model::kHdfGood);
            EXPECT_GT(o.listed, 0);
            EXPECT_EQ(o.loaded, o.listed);
            EXPECT_EQ(o.built, o.listed);
        }
    }
}

// Every corpus file, the whole sample cut at each of its record boundaries among them.
TEST_F(HostDataFuzzTest, CorpusAndEveryCutOfTheSampleReadWithoutHarm) {
    for (const fuzz::Seed& s : fuzz::ReadCorpus(kCorpus)) Run(s.bytes, true);
    const fuzz::Bytes sample = fuzz::HostDataSeeds().front().bytes;
    size_t n = 0;
    for (size_t at : fuzz::HostRecordOffsets(sample)) Run(fuzz::Bytes(sample.begin(), sample.begin() + at), ++n % kRoadEvery == 0);
}

class HostDataEdgeShard : public HostDataFuzzTest, public ::testing::WithParamInterface<size_t> {};

// The systematic damages of one data set of the sample, alone in its file.
TEST_P(HostDataEdgeShard, EveryEdgeDamageReadsWithoutHarm) {
    const std::vector<fuzz::Seed> seeds = fuzz::HostDataSeeds();
    ASSERT_LT(GetParam(), seeds.size());
    const fuzz::Seed& seed = seeds[GetParam()];
    SCOPED_TRACE(seed.name);
    size_t n = 0;
    for (const fuzz::Bytes& b : fuzz::HostDataEdgeCases(seed.bytes)) Run(b, ++n % kRoadEvery == 0);
}

// The single data sets: seeds 1 on (seed 0 is the whole sample).
INSTANTIATE_TEST_SUITE_P(DataSets, HostDataEdgeShard, ::testing::Range<size_t>(1, support::SampleDataSets().size() + 1));

TEST_F(HostDataFuzzTest, RandomDamageReadsWithoutHarm) {
    const std::vector<fuzz::Seed> seeds = fuzz::HostDataSeeds();
    std::mt19937 random(20261227u);
    const auto start = std::chrono::steady_clock::now();
    const double budget = DeepSeconds();
    for (int i = 0; i < kRandomCases; ++i) {
        if (budget > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > budget) {
            std::printf("[ fuzz ] host data random cases: %d within %.0f s\n", i, budget);
            break;
        }
        const fuzz::Bytes mutated = fuzz::MutateHostData(seeds[random() % seeds.size()].bytes, random);
        Run(mutated, static_cast<size_t>(i) % kRoadEvery == 0);
    }
}

}  // namespace
