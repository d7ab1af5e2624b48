// The chart file reader under damaged input: the corpus (tests/fuzz/corpus: the seeds the fixture
// writer makes, and every input that ever failed) and a seeded, deterministic mutation loop over
// it, in shards, all through the fuzz entry. A crash, a sanitizer report or a hang fails the shard.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>

#include "fuzz/chart_file_fields.h"
#include "fuzz/chart_file_fuzz.h"
#include "fuzz/data_block_fields.h"
#include "fuzz/fuzz_corpus.h"
#include "fuzz/fuzz_seeds.h"

namespace {

namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(CE_SOURCE_DIR) / "tests/fuzz/corpus";
// Cases in each shard and shards in all: about 20,000 cases.
constexpr int kCasesPerShard = 2500;
constexpr int kShards = 8;

// The corpus files in name order.
std::vector<fuzz::Seed> Corpus() { return fuzz::ReadCorpus(kCorpus); }

TEST(ChartFileFuzz, CorpusHoldsEverySeed) { fuzz::ExpectCorpusHoldsSeeds(kCorpus, fuzz::ChartFileSeeds(), ".cht"); }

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

// The record walk steps over the font entries behind record 101, so that the field edits reach
// every record of a file; each edit changes one field (at most 8 bytes) of one record or of one
// item of the data-matrix block, and the records and the block items of one file are all
// reached; some of the edited files are read, without harm.
TEST(ChartFileFuzz, FieldEditsReachEveryRecordAndBlockItemOfTheSeeds) {
    std::mt19937 random(20261228u);
    for (const fuzz::Seed& s : fuzz::ChartFileSeeds()) {
        if (s.name.rfind("broken", 0) == 0 || s.name.rfind("cut", 0) == 0) continue;
        SCOPED_TRACE(s.name);
        std::set<int32_t> tags, edited;
        std::set<size_t> items, editedItems;
        for (size_t at : fuzz::RecordOffsets(s.bytes)) tags.insert(static_cast<int32_t>(s.bytes[at + 4] | s.bytes[at + 5] << 8));
        for (const fuzz::BlockItem& item : fuzz::DataBlockItems(s.bytes)) items.insert(item.at);
        EXPECT_TRUE(tags.count(100)) << "the walk found no record 100";
        EXPECT_TRUE(items.size() >= 12) << "the block walk found " << items.size() << " items";
        for (int i = 0; i < 400; ++i) {
            fuzz::FieldEdit edit;
            const fuzz::Bytes b = fuzz::WithFieldAtEdge(s.bytes, random, &edit);
            ASSERT_EQ(b.size(), s.bytes.size());
            size_t changed = 0, first = b.size(), last = 0;
            for (size_t k = 0; k < b.size(); ++k) {
                if (b[k] == s.bytes[k]) continue;
                ++changed, first = std::min(first, k), last = k;
            }
            if (changed > 0) {
                EXPECT_LE(last - first, 7u) << edit.part;
                EXPECT_GE(first, edit.at) << edit.part;
            }
            if (edit.block)
                editedItems.insert(edit.at - static_cast<size_t>(edit.offset));
            else
                edited.insert(edit.tag);
            if (i % 40 == 0) fuzz::ChartFileFuzzOne(b.data(), b.size());
        }
        EXPECT_EQ(edited, tags);
        EXPECT_EQ(editedItems, items);
    }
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
