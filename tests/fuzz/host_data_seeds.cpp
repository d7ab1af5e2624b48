// Seeds and damage of the host data fuzz loop.
#include "fuzz/host_data_seeds.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <set>

#include "support/host_data_writer.h"
#include "support/sample_host_data.h"

namespace fuzz {

namespace {

constexpr size_t kFileHeader = 16, kRecordHeader = 12;
constexpr int32_t kEdgeValues[] = {0, -1, 0x7fff, 0xffff, INT32_MAX};
// Payload longs set to each edge value: the counts, numbers and row and column indices lead the
// payloads.
constexpr size_t kPayloadLongs = 4;
// Tags a changed record takes: their layouts differ, so a payload is read as another's.
constexpr int32_t kTags[] = {20,  50,  60,  130, 140, 150, 160, 162, 170, 180, 190, 200, 210, 280, 330,
                             340, 370, 405, 408, 420, 430, 470, 480, 490, 535, 550, 560, 570, 580, 610};

int32_t GetLong(const Bytes& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | b[at + static_cast<size_t>(i)];
    return static_cast<int32_t>(v);
}

void PutLong(Bytes& b, size_t at, int32_t v) {
    if (at + 4 <= b.size()) support::corrupt::SetLong(b, at, v);
}

// The record's bytes: header and the payload its length gives.
size_t RecordSize(const Bytes& b, size_t at) {
    const int32_t length = GetLong(b, at + 8);
    return kRecordHeader + static_cast<size_t>(std::max(length, 0));
}

std::string TwoDigits(size_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::vector<Seed> HostDataSeeds() {
    std::vector<Seed> seeds;
    seeds.push_back({"sample", support::SampleHostDataFile()});
    const std::vector<support::DataSet> sets = support::SampleDataSets();
    for (size_t i = 0; i < sets.size(); ++i)
        seeds.push_back({"set-" + TwoDigits(i + 1), support::HostDataFile().AddDataSet(sets[i]).Build()});
    // Three data sets record by record, as a host may write them.
    seeds.push_back({"interleaved", support::HostDataFile().Interleave({sets[0], sets[3], sets[14]}).Build()});
    // Two sound data sets and a record of a third that never has its title: the listing stops
    // after the two (the carousel once kept their spooled files).
    seeds.push_back({"broken-untitled-data-set",
                     support::HostDataFile().AddDataSet(sets[0]).AddDataSet(sets[1]).Add(77, support::rec::RowLabel(1, "x")).Build()});
    return seeds;
}

std::vector<size_t> HostRecordOffsets(const Bytes& file) {
    std::vector<size_t> offsets;
    for (size_t at = kFileHeader; at + kRecordHeader <= file.size();) {
        const size_t size = RecordSize(file, at);
        if (size > file.size() - at) break;
        offsets.push_back(at);
        at += size;
    }
    return offsets;
}

size_t HostDataSetCount(const Bytes& file) {
    constexpr int32_t kTitleTag = 130;
    std::set<int32_t> titled;
    for (size_t at : HostRecordOffsets(file))
        if (GetLong(file, at) == kTitleTag) titled.insert(GetLong(file, at + 4));
    return titled.size();
}

std::vector<Bytes> HostDataEdgeCases(const Bytes& file) {
    std::vector<Bytes> cases;
    const std::vector<size_t> offsets = HostRecordOffsets(file);
    for (size_t at : offsets) {
        cases.emplace_back(file.begin(), file.begin() + static_cast<ptrdiff_t>(at));
        cases.emplace_back(file.begin(), file.begin() + static_cast<ptrdiff_t>(at + 1));
    }
    // Values go into the first and the last record of each tag: records of one tag are read
    // alike, and a data set of many cells would otherwise give thousands of cases.
    std::map<int32_t, std::pair<size_t, size_t>> byTag;
    for (size_t at : offsets) {
        auto [it, fresh] = byTag.try_emplace(GetLong(file, at), at, at);
        if (!fresh) it->second.second = at;
    }
    std::set<size_t> damaged;
    for (const auto& [tag, ends] : byTag) damaged.insert({ends.first, ends.second});
    for (size_t at : damaged) {
        const size_t payload = RecordSize(file, at) - kRecordHeader;
        for (int32_t v : kEdgeValues) {
            Bytes b = file;
            PutLong(b, at + 8, v);
            cases.push_back(std::move(b));
            for (size_t i = 0; i < kPayloadLongs && 4 * i + 4 <= payload; ++i) {
                Bytes p = file;
                PutLong(p, at + kRecordHeader + 4 * i, v);
                cases.push_back(std::move(p));
            }
        }
    }
    return cases;
}

Bytes MutateHostData(const Bytes& input, std::mt19937& random) {
    Bytes b = input;
    const int rounds = 1 + static_cast<int>(random() % 3);
    for (int round = 0; round < rounds && !b.empty(); ++round) {
        const std::vector<size_t> offsets = HostRecordOffsets(b);
        const size_t record = offsets.empty() ? 0 : offsets[random() % offsets.size()];
        switch (random() % 6) {
            case 0:  // flips in a few bytes
                for (int i = 0, n = 1 + static_cast<int>(random() % 4); i < n; ++i)
                    b[random() % b.size()] ^= static_cast<uint8_t>(1u << (random() % 8));
                break;
            case 1: {  // a long of a record's header or payload set to an edge value
                if (offsets.empty()) break;
                const size_t span = std::min<size_t>(RecordSize(b, record), 40);
                PutLong(b, record + 4 * (random() % (span / 4)), kEdgeValues[random() % std::size(kEdgeValues)]);
                break;
            }
            case 2:  // another tag
                if (!offsets.empty()) PutLong(b, record, kTags[random() % std::size(kTags)]);
                break;
            case 3:  // a record dropped
                if (!offsets.empty())
                    b.erase(b.begin() + static_cast<ptrdiff_t>(record),
                            b.begin() + static_cast<ptrdiff_t>(record + RecordSize(b, record)));
                break;
            case 4: {  // a record doubled
                if (offsets.empty()) break;
                const Bytes copy(b.begin() + static_cast<ptrdiff_t>(record),
                                 b.begin() + static_cast<ptrdiff_t>(record + RecordSize(b, record)));
                b.insert(b.begin() + static_cast<ptrdiff_t>(record), copy.begin(), copy.end());
                break;
            }
            default:  // a cut anywhere
                b.resize(random() % b.size());
                break;
        }
    }
    return b;
}

}  // namespace fuzz
