// The chart file reader under damaged input: the corpus (tests/fuzz/corpus: the seeds the fixture
// writer makes, and every input that ever failed) and a seeded, deterministic mutation loop over
// it, in shards, all through the fuzz entry. A crash, a sanitizer report or a hang fails the shard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "fuzz/chart_file_fuzz.h"
#include "fuzz/fuzz_seeds.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(CE_SOURCE_DIR) / "tests/fuzz/corpus";
// Cases in each shard and shards in all: about 20,000 cases.
constexpr int kCasesPerShard = 2500;
constexpr int kShards = 8;

fuzz::Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return fuzz::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The corpus files in name order (sorted, so that every run mutates the same inputs).
std::vector<fuzz::Seed> Corpus() {
    std::vector<fuzz::Seed> out;
    if (fs::is_directory(kCorpus))
        for (const auto& e : fs::directory_iterator(kCorpus))
            if (e.is_regular_file()) out.push_back({e.path().filename().string(), ReadAll(e.path())});
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return out;
}

// CE_WRITE_FUZZ_CORPUS=1 writes the seeds into the corpus folder (the files are kept in git).
TEST(ChartFileFuzz, CorpusHoldsEverySeed) {
    const std::vector<fuzz::Seed> seeds = fuzz::ChartFileSeeds();
    if (const char* write = std::getenv("CE_WRITE_FUZZ_CORPUS"); write && *write) {
        fs::create_directories(kCorpus);
        for (const fuzz::Seed& s : seeds) std::ofstream(kCorpus / (s.name + ".cht"), std::ios::binary)
            .write(reinterpret_cast<const char*>(s.bytes.data()), static_cast<std::streamsize>(s.bytes.size()));
    }
    for (const fuzz::Seed& s : seeds) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(ReadAll(kCorpus / (s.name + ".cht")), s.bytes) << "the corpus differs from the fixture writer";
    }
}

// The seeds are what they say: the sound ones read with status 0, the broken ones do not.
TEST(ChartFileFuzz, SoundSeedsReadAndBrokenOnesStop) {
    for (const fuzz::Seed& s : fuzz::ChartFileSeeds()) {
        SCOPED_TRACE(s.name);
        const int32_t status = fuzz::ChartFileFuzzOne(s.bytes.data(), s.bytes.size());
        if (s.name.rfind("broken", 0) == 0)
            EXPECT_NE(status, 0);
        else
            EXPECT_EQ(status, 0);
    }
}

TEST(ChartFileFuzz, EveryCorpusFileReadsWithoutHarm) {
    const std::vector<fuzz::Seed> corpus = Corpus();
    ASSERT_FALSE(corpus.empty());
    for (const fuzz::Seed& s : corpus) fuzz::ChartFileFuzzOne(s.bytes.data(), s.bytes.size());
}

class ChartFileFuzzShard : public ::testing::TestWithParam<int> {};

TEST_P(ChartFileFuzzShard, MutatedFilesReadWithoutHarm) {
    const std::vector<fuzz::Seed> corpus = Corpus();
    ASSERT_FALSE(corpus.empty());
    std::mt19937 random(20261226u + static_cast<unsigned>(GetParam()));
    for (int i = 0; i < kCasesPerShard; ++i) {
        const fuzz::Bytes& input = corpus[random() % corpus.size()].bytes;
        const fuzz::Bytes& other = corpus[random() % corpus.size()].bytes;
        const fuzz::Bytes mutated = fuzz::Mutate(input, other, random);
        fuzz::ChartFileFuzzOne(mutated.data(), mutated.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, ChartFileFuzzShard, ::testing::Range(0, kShards));

}  // namespace
