// Seeds and mutations of the chart file fuzz loop.
#include "fuzz/fuzz_seeds.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace fuzz {

namespace {

namespace cf = support::chartfile;

// Builds whole chart files in memory, sound and broken, and damages copies of them by a caller's
// random generator. ChartFileSeeds opens most files with Start and appends records in the form
// their version uses. Mutate sends a copy of its input through MutateOnce, which calls
// RecordOffsets afresh each round, because the round before may have moved or removed records.
// RecordOffsets holds the view of the format the rest relies on: after the section marker come
// frames of a little-endian length and tag, the length counting the eight bytes of the frame too.
// Nothing is kept between calls but the generator's state.
constexpr size_t kHeaderSize = 93;
constexpr size_t kHeaderVersionAt = 85;
constexpr size_t kHeaderTypeAt = 89;
constexpr int32_t kTagOptions = 100;
constexpr int32_t kTagFonts = 101;
constexpr size_t kFontCountAt = 168;
constexpr size_t kFontEntrySize = 76;
constexpr int32_t kMostFonts = 1000;
constexpr int32_t kEdgeValues[] = {0, -1, 7, 8, 65000, 65001, std::numeric_limits<int32_t>::max()};
// Payload offsets where the records keep counts, lengths and pool offsets (text descriptors at
// 0, 72, 96, 148; the counts of 101, 103, 105, 108, 109, 112; the single line's count or place).
constexpr size_t kCountPlaces[] = {0,   4,   72,  76,  96,  100, 144, 148, 152, 168, 196, 224,
                                   244, 269, 272, 294, 321, 325, 329, 333, 341, 345, 362};

// Interval bounds as the pool of record 106 holds them: floats, low and high end by interval.
Bytes Bounds(std::initializer_list<float> values) {
    Bytes out;
    for (float v : values) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
    }
    return out;
}

cf::ChartFile Start(int32_t type, int32_t version) {
    cf::ChartFile f;
    f.Header(type, version).Data(cf::MinimalDataBlock(3, 2)).Section();
    f.Add(cf::Record(100, version).Long("chartType", type));
    return f;
}

// The records every version knows, with texts, fonts, labels and a reference line.
void AddCommon(cf::ChartFile& f, int32_t version) {
    f.Add(cf::Record(101, version).Long("fontCount", 2));
    f.Raw(cf::FontEntry("Alpha", 0)).Raw(cf::FontEntry("Beta", 1));
    f.Add(cf::Record(102, version).Text("line1", "Title", 5).Text("line2", "Sub", -3));
    cf::Record scale(103, version);
    scale.Text("title", "Values", 6).Long("n", 2).Text("labels", std::string(40, 'x'), 40);
    // From version 7 record 103 holds just -1 and 1.0, and the record 121 right after it carries
    // the line's position, 4.0; before that, 103 holds 3 and 2.5 itself.
    scale.Attr("refItem", {1, 0, 0, 1, 1}, version >= 7 ? -1 : 3).Float("refPosition", version >= 7 ? 1.0f : 2.5f);
    f.Add(scale);
    if (version >= 7) f.Add(cf::Record(121).Attr("line", {1, 0, 0, 1, 1}, 1).Double("position", 4.0));
    f.Add(cf::Record(104, version).Text("title", "Second", 6));
    f.Add(cf::Record(105, version).Text("title", "Intervals", 9));
    cf::Record axis(109, version);
    axis.Text("title", "Months", 6);
    // Up to version 2 the two labels lie inside record 109; from version 3 each is a record 116
    // behind it, in label order. Both forms match m = 2.
    if (version <= 2) {
        axis.Long("m", 2).InlineCounted(0, "Jan").InlineCounted(1, "Feb");
        f.Add(axis);
    } else {
        axis.Long("m", 2);
        f.Add(axis);
        f.Add(cf::Record(116, version).Text("label", "Jan", 3)).Add(cf::Record(116, version).Text("label", "Feb", 3));
    }
    f.Add(cf::Record(111, version).Text("text0", "note", 4));
    f.Add(cf::Record(112, version).Text("title", "Legend", 6));
}

cf::Record Population(int32_t version) {
    cf::Record p(114, version);
    p.Long("mrktyp", 2).Long("orgId", 0).Long("order", 0);
    return p;
}

// A category block with two populations in the version's form, its derived axis where due.
void AddCategoryBlock(cf::ChartFile& f, int32_t type, int32_t version) {
    cf::Record block(108, version);
    block.Long("popCount", 2).Long("storedCount", 2).Long("barMode", 3).Long("projectionStart", 1);
    // Version 1 keeps the two populations as 244-byte pieces inside record 108, filled with 0 and
    // 1 so that they differ; later versions put two records 114 after it. Both forms match
    // popCount 2.
    if (version == 1) {
        block.Inline(0, Bytes(244, 0)).Inline(1, Bytes(244, 1));
        f.Add(block);
    } else {
        f.Add(block).Add(Population(version)).Add(Population(version));
    }
    const bool lineType = type == 0 || type == 1 || type == 5 || type == 6 || type == 7 || type == 26;
    if (version >= 6 && lineType) f.Add(cf::Record(103, version).Attr("refItem", {}, version >= 7 ? -1 : 0));
}

// The length field takes the value as given, while the buffer has at least the eight frame bytes,
// so a frame can misstate its size: Bare(102, 4) is eight bytes long but claims four.
Bytes Bare(int32_t tag, int32_t length) {
    Bytes r(static_cast<size_t>(std::max(length, 8)), 0);
    for (int i = 0; i < 4; ++i) r[i] = static_cast<uint8_t>(static_cast<uint32_t>(length) >> (8 * i));
    for (int i = 0; i < 4; ++i) r[4 + i] = static_cast<uint8_t>(static_cast<uint32_t>(tag) >> (8 * i));
    return r;
}

// A scatter block with two subgroups: inside the record in version 1, as records 115 later.
void AddScatterBlock(cf::ChartFile& f, int32_t tag, int32_t version) {
    constexpr int32_t kSubgroups = 2;
    cf::Record block(tag, version);
    block.Long("subgroups", kSubgroups).Long("smoother", 1);
    if (version == 1) {
        for (int32_t i = 0; i < kSubgroups; ++i) block.Inline(i, Bytes(72, static_cast<uint8_t>(i + 1)));
        f.Add(block);
        return;
    }
    f.Add(block);
    for (int32_t i = 0; i < kSubgroups; ++i)
        f.Add(cf::Record(115, version).Attr("style2", {i + 1, 0, 1, 1, 1}, 1).Long("long24", 6));
}

// Does nothing when the four bytes do not all fit, so callers may aim at offsets that a short file
// lacks. GetLong has no such check; its callers test the size first.
void PutLong(Bytes& b, size_t at, int32_t v) {
    if (at + 4 > b.size()) return;
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

int32_t GetLong(const Bytes& b, size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(b[at + i]) << (8 * i);
    return static_cast<int32_t>(v);
}

size_t Pick(std::mt19937& random, size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(random); }

// The record [begin, end) of the file at the record index, or the whole tail when out of range.
std::pair<size_t, size_t> RecordSpan(const Bytes& b, const std::vector<size_t>& offsets, size_t i) {
    // The index must be valid. A record before the last ends where the next begins, so the span of
    // a record 101 takes in its font entries; the last record ends by its own length, capped at
    // the file size.
    const size_t begin = offsets[i];
    const size_t end = i + 1 < offsets.size() ? offsets[i + 1] : std::min(b.size(), begin + static_cast<size_t>(std::max(8, GetLong(b, begin))));
    return {begin, std::max(begin, end)};
}

// Picks one of eight kinds with equal chance. A kind that applies returns; one that finds too few
// records or too short a span breaks out to the byte inversion at the end. An empty file stays as
// it is, since it has no byte to pick.
void MutateOnce(Bytes& b, const Bytes& other, std::mt19937& random) {
    if (b.empty()) return;
    const std::vector<size_t> offsets = RecordOffsets(b);
    switch (Pick(random, 8)) {
        case 0: {  // bit flips
            for (size_t n = 1 + Pick(random, 4); n > 0; --n) b[Pick(random, b.size())] ^= static_cast<uint8_t>(1u << Pick(random, 8));
            return;
        }
        case 1: {  // a record's length or tag to an edge value
            if (offsets.empty()) break;
            const size_t at = offsets[Pick(random, offsets.size())] + 4 * Pick(random, 2);
            PutLong(b, at, kEdgeValues[Pick(random, std::size(kEdgeValues))]);
            return;
        }
        case 2: {  // a long inside a record's payload (a count, offset or length) to an edge value
            if (offsets.empty()) break;
            const auto [begin, end] = RecordSpan(b, offsets, Pick(random, offsets.size()));
            if (end <= begin + 12) break;
            // The long may start at any byte, not just on a multiple of four, but stays inside the
            // record: 20 bytes give 9 choices, and the last, begin + 16, ends exactly at the
            // record's end.
            PutLong(b, begin + 8 + Pick(random, end - begin - 11), kEdgeValues[Pick(random, std::size(kEdgeValues))]);
            return;
        }
        case 6: {  // a count, length or offset at one of the places records keep them
            if (offsets.empty()) break;
            const auto [begin, end] = RecordSpan(b, offsets, Pick(random, offsets.size()));
            const size_t at = begin + 8 + kCountPlaces[Pick(random, std::size(kCountPlaces))];
            // The places belong to different records, so a short one may lack the place picked:
            // 362 needs a record of 8 + 362 + 4 = 374 bytes.
            if (at + 4 > end) break;
            PutLong(b, at, kEdgeValues[Pick(random, std::size(kEdgeValues))]);
            return;
        }
        case 3:  // cut short
            // The new size is 0 to size - 1, so at least one byte goes; when all go, the later
            // rounds of Mutate do nothing.
            b.resize(Pick(random, b.size()));
            return;
        case 4: {  // a record twice
            if (offsets.empty()) break;
            const auto [begin, end] = RecordSpan(b, offsets, Pick(random, offsets.size()));
            // Copied out first, because insert must not be given iterators into the vector it
            // grows.
            const Bytes copy(b.begin() + static_cast<std::ptrdiff_t>(begin), b.begin() + static_cast<std::ptrdiff_t>(end));
            b.insert(b.begin() + static_cast<std::ptrdiff_t>(end), copy.begin(), copy.end());
            return;
        }
        case 5: {  // two neighbouring records swapped
            if (offsets.size() < 2) break;
            const size_t i = Pick(random, offsets.size() - 1);
            const auto [a0, a1] = RecordSpan(b, offsets, i);
            const auto [b0, b1] = RecordSpan(b, offsets, i + 1);
            if (a1 != b0 || b1 > b.size()) break;
            // The second record, then the first, goes back over the same stretch: 20 and 52 bytes
            // trade places within the same 72, so nothing behind them moves.
            Bytes swapped(b.begin() + static_cast<std::ptrdiff_t>(b0), b.begin() + static_cast<std::ptrdiff_t>(b1));
            swapped.insert(swapped.end(), b.begin() + static_cast<std::ptrdiff_t>(a0), b.begin() + static_cast<std::ptrdiff_t>(a1));
            std::copy(swapped.begin(), swapped.end(), b.begin() + static_cast<std::ptrdiff_t>(a0));
            return;
        }
        default: {  // this file's start with the other's records
            const std::vector<size_t> theirs = RecordOffsets(other);
            if (offsets.empty() || theirs.empty()) break;
            // The cut falls on a record start, so the header, the data block and the records
            // before it stay whole; the other file's records follow, from a random one to its end.
            b.resize(offsets[Pick(random, offsets.size())]);
            b.insert(b.end(), other.begin() + static_cast<std::ptrdiff_t>(theirs[Pick(random, theirs.size())]), other.end());
            return;
        }
    }
    // Inverting all eight bits changes the byte whatever its value, so a kind that could not apply
    // still damages the file.
    b[Pick(random, b.size())] ^= 0xFF;
}

}  // namespace

// Each version gives six files, one more from version 3 and another from version 4: 54 + 7 + 6 =
// 67, then ten damaged ones. The order matters, as the first, v1-line, is the base that several
// broken seeds are cut or patched from.
std::vector<Seed> ChartFileSeeds() {
    std::vector<Seed> seeds;
    for (int32_t v = 1; v <= 9; ++v) {
        cf::ChartFile line = Start(0, v);
        AddCommon(line, v);
        AddCategoryBlock(line, 0, v);
        seeds.push_back({"v" + std::to_string(v) + "-line", line.Build()});
        cf::ChartFile bars = Start(2, v);
        AddCategoryBlock(bars, 2, v);
        seeds.push_back({"v" + std::to_string(v) + "-bars", bars.Build()});
        cf::ChartFile scatter3d = Start(27, v);
        AddScatterBlock(scatter3d, 113, v);
        scatter3d.Add(cf::Record(103, v)).Add(cf::Record(103, v)).Add(cf::Record(103, v));
        seeds.push_back({"v" + std::to_string(v) + "-113", scatter3d.Build()});
        if (v >= 4) {
            cf::ChartFile bar3d = Start(20, v);
            // Two styles in each of the three face lists.
            bar3d.Add(cf::Record(119, v).Long("n", 2));
            for (int32_t i = 0; i < 6; ++i) bar3d.Add(cf::Record(120, v).BlockBytes("style", std::string(20, static_cast<char>(i + 1))));
            bar3d.Add(cf::Record(103, v)).Add(cf::Record(109, v)).Add(cf::Record(109, v));
            seeds.push_back({"v" + std::to_string(v) + "-119", bar3d.Build()});
        }
        if (v >= 3) {
            cf::ChartFile pie = Start(12, v);
            // Three slice indices with their labels, exploded flags and fill styles.
            pie.Add(cf::Record(117, v).Long("last", 2).Long("packed", 35).Text("labels", std::string(60, 'p'), 60));
            for (int32_t i = 0; i < 3; ++i)
                pie.Add(cf::Record(118, v).Attr("fill", {i + 1, 0, 1, i + 2, 1}, 1).Long("exploded", i % 2));
            seeds.push_back({"v" + std::to_string(v) + "-117", pie.Build()});
        }
        cf::ChartFile hist = Start(11, v);
        // Two intervals of bounds in the pool.
        cf::Record histBlock(106, v);
        histBlock.Long("n", 2).Long("triState", 2).PoolBytes(Bounds({0, 1, 1, 2}));
        hist.Add(histBlock).Add(cf::Record(105, v));
        seeds.push_back({"v" + std::to_string(v) + "-106", hist.Build()});
        cf::ChartFile scatter = Start(14, v);
        AddScatterBlock(scatter, 107, v);
        seeds.push_back({"v" + std::to_string(v) + "-107", scatter.Build()});
        cf::ChartFile matrix = Start(22, v);
        // Two variables shared by the rows and columns: two names, two axes of each kind, four
        // panels with a subgroup each.
        cf::Record block(110, v);
        block.Long("shared", 1).Long("r", 2).Long("c", 2).Long("panels", 4);
        block.InlineCounted(0, "height").InlineCounted(1, "weight").InlineCounted(2, "").InlineCounted(3, "");
        matrix.Add(block);
        for (int32_t i = 0; i < 2; ++i) matrix.Add(cf::Record(103, v).Text("title", "X", 1));
        for (int32_t i = 0; i < 2; ++i) matrix.Add(cf::Record(104, v).Text("title", "Y", 1));
        // One block for each of the 2 x 2 panels: four records in version 1, but twelve from
        // version 2 on, as each block is then followed by its two records 115.
        for (int32_t i = 0; i < 4; ++i) AddScatterBlock(matrix, 107, v);
        seeds.push_back({"v" + std::to_string(v) + "-110", matrix.Build()});
    }
    // A copy and not a reference, since the push_backs below may move the seeds.
    const Bytes good = seeds.front().bytes;
    seeds.push_back({"broken-short-header", Bytes(good.begin(), good.begin() + 50)});
    Bytes magic = good;
    PutLong(magic, 0, 1112);
    seeds.push_back({"broken-magic", magic});
    Bytes version = good;
    PutLong(version, 85, 10);
    seeds.push_back({"broken-version", version});
    seeds.push_back({"broken-section", cf::ChartFile().Header(0).Data(cf::MinimalDataBlock(2, 1)).Section(1001).Build()});
    seeds.push_back({"broken-long-record", Start(0, 9).Raw(Bare(102, 65001)).Build()});
    seeds.push_back({"broken-frame", Start(0, 9).Raw(Bare(102, 4)).Build()});
    seeds.push_back({"cut-last-record", Bytes(good.begin(), good.end() - 30)});
    seeds.push_back({"broken-missing-follower", Start(0, 9).Add(cf::Record(108)).Build()});
    seeds.push_back({"broken-wrong-follower", Start(27, 9).Add(cf::Record(113)).Add(cf::Record(109)).Build()});
    seeds.push_back({"broken-data-block", cf::ChartFile().Header(0).Data(cf::DataBlock(2, 1).ForceLength(7).Build()).Build()});
    return seeds;
}

std::vector<size_t> RecordOffsets(const Bytes& b) {
    std::vector<size_t> out;
    size_t at = kHeaderSize;
    // Tries every byte, as the marker's place depends on the data before it. Without a match the
    // loop stops with at + 12 past the end, so adding 12 keeps the walk below from starting and
    // the result is empty.
    for (; at + 12 <= b.size(); ++at)
        if (GetLong(b, at) == 1000 && GetLong(b, at + 4) == 0 && GetLong(b, at + 8) == 1) break;
    at += 12;
    while (at + 8 <= b.size()) {
        const int32_t length = GetLong(b, at);
        // The minimum of 8 also makes sure that the walk moves forward; comparing with the bytes
        // left avoids a sum that could overflow.
        if (length < 8 || static_cast<size_t>(length) > b.size() - at) break;
        out.push_back(at);
        // Record 101 is followed by its font entries, which have no frame of their own.
        const bool fontRecord = GetLong(b, at + 4) == kTagFonts && static_cast<size_t>(length) >= 8 + kFontCountAt + 4;
        // The count is read only from a record long enough to hold it: 8 + 168 + 4 = 180 bytes.
        const int32_t fonts = fontRecord ? GetLong(b, at + 8 + kFontCountAt) : 0;
        at += static_cast<size_t>(length);
        // Two fonts skip 2 x 76 = 152 bytes. For a count outside 1 to 1000 nothing is skipped and
        // the walk goes on right behind the record; a skip beyond the file ends it.
        if (fonts > 0 && fonts <= kMostFonts) at += static_cast<size_t>(fonts) * kFontEntrySize;
    }
    return out;
}

int32_t HeaderChartType(const Bytes& file) { return file.size() < kHeaderSize ? -1 : GetLong(file, kHeaderTypeAt); }
int32_t HeaderVersion(const Bytes& file) { return file.size() < kHeaderSize ? -1 : GetLong(file, kHeaderVersionAt); }

Bytes Retyped(const Bytes& file, int32_t type) {
    Bytes b = file;
    PutLong(b, kHeaderTypeAt, type);
    // Every record 100 that the walk reaches is changed, not just the first. The header write
    // above ends before byte 93, where the search for the marker starts, so it cannot disturb the
    // walk.
    for (size_t at : RecordOffsets(b))
        if (GetLong(b, at + 4) == kTagOptions) PutLong(b, at + 8, type);
    return b;
}

Bytes Mutate(const Bytes& input, const Bytes& other, std::mt19937& random) {
    // Working on a separate copy lets input and other be the same file: a splice then reads from
    // bytes that do not move while b grows.
    Bytes b = input;
    for (size_t n = 1 + Pick(random, 3); n > 0; --n) MutateOnce(b, other, random);
    return b;
}

}  // namespace fuzz
