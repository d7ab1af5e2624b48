// Record streams: memory blocks, spilling to the file, write-out, seeking and rewinding.
#include "model/host_data_stream_internal.h"

#include <numeric>
#include <vector>

#include "host_data_fixture.h"
#include "model/host_data_list_internal.h"

namespace model::testing {
namespace {

using StreamTest = HostDataTest;

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + i / 256);
    return v;
}

std::vector<uint16_t> Fills(const HdfStreamRec* s) {
    std::vector<uint16_t> fills;
    if (!s->blocks) return fills;
    for (const HdfListNode* n = s->blocks->first; n; n = n->next)
        fills.push_back(static_cast<const HdfBlockRec*>(n->payload)->fill);
    return fills;
}

std::vector<uint8_t> ReadAll(HdfStreamRec* s, int32_t n) {
    std::vector<uint8_t> out(static_cast<size_t>(n) + 16);
    int32_t got = HdfStreamRead(s, out.data(), n + 16);
    out.resize(static_cast<size_t>(got));
    return out;
}

TEST_F(StreamTest, SpillKeepsOneBlockAndWritesTheRestToTheFile) {
    HdfStreamRec* s = HdfStreamCreate(nullptr, kStreamMemoryOrFile);
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> data = Pattern(3000);
    EXPECT_EQ(HdfStreamWrite(s, data.data(), 3000, 1), 3000);
    ASSERT_NE(s->name, nullptr);
    EXPECT_EQ(s->fresh, 0);
    EXPECT_EQ(std::filesystem::file_size(s->name), 2048u);
    EXPECT_EQ(Fills(s), std::vector<uint16_t>{952});
    EXPECT_EQ(HdfStreamLength(s), 3000);

    HdfStreamRewind(s);
    EXPECT_EQ(s->medium, kMediumFile);
    EXPECT_EQ(ReadAll(s, 3000), data);
    EXPECT_EQ(Status(), kHdfGood);
    HdfStreamClose(s, 1);
}

TEST_F(StreamTest, WithoutSpillTheMemoryPartGrowsAndNoFileIsMade) {
    HdfStreamRec* s = HdfStreamCreate(nullptr, kStreamMemory);
    ASSERT_NE(s, nullptr);
    std::vector<uint8_t> data = Pattern(3000);
    EXPECT_EQ(HdfStreamWrite(s, data.data(), 3000, 0), 3000);
    EXPECT_EQ(s->name, nullptr);
    EXPECT_EQ(s->file, nullptr);
    EXPECT_EQ(Fills(s), (std::vector<uint16_t>{1024, 1024, 952}));
    EXPECT_TRUE(WorkFiles().empty());

    HdfStreamRewind(s);
    EXPECT_EQ(ReadAll(s, 3000), data);  // reads stop at the fill of the last block
    HdfStreamClose(s, 1);
}

TEST_F(StreamTest, WriteOutStoresEveryFilledByteWhereverThePositionIs) {
    HdfStreamRec* s = HdfStreamCreate(nullptr, kStreamMemory);
    std::vector<uint8_t> data = Pattern(2500);
    HdfStreamWrite(s, data.data(), 2500, 0);
    HdfStreamRewind(s);  // positions back to 0: the fill must still be written
    uint8_t few[10];
    HdfStreamRead(s, few, 10);
    EXPECT_EQ(HdfStreamWriteOut(s), 1);
    EXPECT_EQ(s->blocks, nullptr);
    EXPECT_EQ(s->file, nullptr);
    EXPECT_EQ(s->home, kMediumFile);
    EXPECT_EQ(support::ReadBytes(s->name), data);

    HdfStreamRewind(s);  // opens the file again
    EXPECT_NE(s->file, nullptr);
    EXPECT_EQ(ReadAll(s, 2500), data);
    HdfStreamClose(s, 1);
}

TEST_F(StreamTest, SeekingAcrossTheFileAndMemoryParts) {
    HdfStreamRec* s = HdfStreamCreate(nullptr, kStreamMemoryOrFile);
    std::vector<uint8_t> data = Pattern(3000);
    HdfStreamWrite(s, data.data(), 3000, 1);
    struct Case {
        int32_t offset;
        int16_t whence;
        int32_t expectAt;  // -1: refused
    };
    const Case cases[] = {
        {0, 0, 0},         {100, 0, 100},      {2047, 0, 2047}, {2048, 0, 2048}, {2999, 0, 2999},
        {3000, 0, 3000},   {3001, 0, -1},      {-1, 0, -1},     {0, 2, 3000},    {-16, 2, 2984},
        {-1000, 2, 2000},  {-3000, 2, 0},      {-3001, 2, -1},  {1, 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "offset " << c.offset << " whence " << c.whence);
        int32_t answer = HdfStreamSeek(s, c.offset, c.whence);
        if (c.expectAt < 0) {
            EXPECT_NE(answer, 0);
            continue;
        }
        ASSERT_EQ(answer, 0);
        std::vector<uint8_t> rest = ReadAll(s, 3000);
        EXPECT_EQ(rest, std::vector<uint8_t>(data.begin() + c.expectAt, data.end()));
    }
    HdfStreamSeek(s, 1000, 0);
    EXPECT_EQ(HdfStreamSeek(s, 1500, 1), 0);  // from the file part on into the memory part
    EXPECT_EQ(s->medium, kMediumMemory);
    EXPECT_EQ(ReadAll(s, 3000), std::vector<uint8_t>(data.begin() + 2500, data.end()));
    EXPECT_EQ(HdfStreamSeek(s, -2900, 1), 0);
    EXPECT_EQ(s->medium, kMediumFile);
    EXPECT_EQ(ReadAll(s, 3000), std::vector<uint8_t>(data.begin() + 100, data.end()));
    HdfStreamClose(s, 1);
}

TEST_F(StreamTest, MemoryOnlySeeksFromTheEndIntoEarlierBlocks) {
    HdfStreamRec* s = HdfStreamCreate(nullptr, kStreamMemory);
    std::vector<uint8_t> data = Pattern(2100);
    HdfStreamWrite(s, data.data(), 2100, 0);
    ASSERT_EQ(HdfStreamSeek(s, -1100, 2), 0);
    EXPECT_EQ(ReadAll(s, 2100), std::vector<uint8_t>(data.begin() + 1000, data.end()));
    ASSERT_EQ(HdfStreamSeek(s, 1024, 0), 0);
    EXPECT_EQ(ReadAll(s, 2100), std::vector<uint8_t>(data.begin() + 1024, data.end()));
    HdfStreamClose(s, 1);
}

TEST_F(StreamTest, FileStreamsAndTheirErrors) {
    HdfStreamRec* file = HdfStreamCreate(nullptr, kStreamFile);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->home, kMediumFile);
    std::vector<uint8_t> data = Pattern(40000);  // more than one 32767-byte chunk
    EXPECT_EQ(HdfStreamWrite(file, data.data(), 40000, 1), 40000);
    HdfStreamRewind(file);
    EXPECT_EQ(ReadAll(file, 40000), data);
    std::string name = file->name;
    HdfStreamClose(file, 1);
    EXPECT_FALSE(std::filesystem::exists(name));

    EXPECT_EQ(HdfStreamOpenFile((WorkDir() + "/missing").c_str(), "rb"), nullptr);
    EXPECT_EQ(Error(), kHdfErrOpen);

    HdfResetStatus();
    HdfStreamRec* written = HdfStreamCreate(nullptr, kStreamMemory);
    HdfStreamWrite(written, data.data(), 10, 0);
    HdfStreamWriteOut(written);
    uint8_t byte = 1;
    EXPECT_EQ(HdfStreamWrite(written, &byte, 1, 0), 0);  // file medium, file closed
    EXPECT_EQ(Error(), kHdfErrNoOpenFile);
    HdfStreamClose(written, 1);

    HdfResetStatus();
    HdfStreamRec* bare = HdfStreamCreate(nullptr, kStreamMemory);
    HdfStreamWrite(bare, data.data(), 10, 0);
    HdfStreamWriteOut(bare);
    HdfStreamClose(bare, 1);
    EXPECT_EQ(Status(), kHdfGood);
}

// A read window shows the buffered bytes of one range from the position on; the bytes a reader
// passes in it count as read at the stream's next call, whichever call that is. A window never
// reaches past its range or the buffer, nor opens on a stream that is not kept in place.
TEST_F(StreamTest, AReadWindowsPassedBytesCountAsReadAtTheNextCall) {
    std::vector<uint8_t> source = Pattern(150000);
    std::string path = Write(source);
    HdfStreamRec* s = HdfStreamOpenFile(path.c_str(), "rb");
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(HdfStreamOpenWindow(s));  // nothing buffered before the first read
    uint8_t four[4];
    ASSERT_EQ(HdfStreamRead(s, four, 4), 4);
    ASSERT_TRUE(HdfStreamOpenWindow(s));
    HdfReadWindow& w = s->window;
    EXPECT_EQ(w.end - w.next, 65536 - 4);  // the rest of the buffer's first fill
    EXPECT_EQ(*w.next, source[4]);
    w.next += 10;
    EXPECT_EQ(HdfWindowFileOffset(w), 14);
    EXPECT_EQ(HdfStreamFileTell(s), 14);
    EXPECT_EQ(w.next, w.end);  // the call closed the window
    ASSERT_EQ(HdfStreamRead(s, four, 4), 4);
    EXPECT_EQ(std::vector<uint8_t>(four, four + 4), std::vector<uint8_t>(source.begin() + 14, source.begin() + 18));

    ASSERT_TRUE(HdfStreamOpenWindow(s));
    s->window.next = s->window.end;  // to the buffer's end: the next read fills it again
    ASSERT_EQ(HdfStreamRead(s, four, 4), 4);
    EXPECT_EQ(std::vector<uint8_t>(four, four + 4), std::vector<uint8_t>(source.begin() + 65536, source.begin() + 65540));
    ASSERT_TRUE(HdfStreamOpenWindow(s));
    s->window.next += 100;
    ASSERT_EQ(HdfStreamSeek(s, 1, 1), 0);  // from the bytes passed
    EXPECT_EQ(HdfStreamFileTell(s), 65641);
    HdfStreamRewind(s);
    EXPECT_EQ(HdfStreamFileTell(s), 0);
    HdfStreamClose(s, 0);

    // A kept data set's window ends with its range of the source; its own bytes are read apart.
    std::string own = WorkDir() + "/own";
    HdfStreamRec* kept = HdfStreamCreateInPlace(own.c_str(), path.c_str());
    HdfStreamAppendSource(kept, 100, 20);
    const uint8_t tail[3] = {7, 8, 9};
    HdfStreamWrite(kept, tail, 3, 0);
    HdfStreamRewind(kept);
    ASSERT_EQ(HdfStreamRead(kept, four, 4), 4);
    ASSERT_TRUE(HdfStreamOpenWindow(kept));
    EXPECT_EQ(kept->window.end - kept->window.next, 16);
    EXPECT_EQ(HdfWindowFileOffset(kept->window), -1);  // no offset of a file of its own
    kept->window.next = kept->window.end;
    EXPECT_FALSE(HdfStreamOpenWindow(kept));  // at its own bytes
    ASSERT_EQ(HdfStreamRead(kept, four, 3), 3);
    EXPECT_EQ(std::vector<uint8_t>(four, four + 3), std::vector<uint8_t>(tail, tail + 3));
    HdfStreamClose(kept, 1);
    HdfStreamRec* memory = HdfStreamCreate(nullptr, kStreamMemory);
    EXPECT_FALSE(HdfStreamOpenWindow(memory));
    HdfStreamClose(memory, 1);
    EXPECT_EQ(Status(), kHdfGood);
}

// A stream kept in place reads ranges of its source and its own bytes in the order given, seeks
// across them, and its write-out copies them to its own file: then it is a file stream.
TEST_F(StreamTest, InPlaceStreamsReadTheirSourceWhereItLies) {
    std::vector<uint8_t> source = Pattern(100000);
    std::string path = Write(source);
    std::string own = WorkDir() + "/own";
    HdfStreamRec* s = HdfStreamCreateInPlace(own.c_str(), path.c_str());
    ASSERT_NE(s, nullptr);
    const uint8_t head[3] = {1, 2, 3};
    EXPECT_EQ(HdfStreamWrite(s, head, 3, 0), 3);
    EXPECT_TRUE(HdfStreamAppendSource(s, 10, 5));
    EXPECT_TRUE(HdfStreamAppendSource(s, 15, 70000));  // joins the range before it
    EXPECT_TRUE(HdfStreamAppendSource(s, 5, 2));
    EXPECT_EQ(HdfStreamWrite(s, head, 2, 0), 2);
    EXPECT_EQ(s->blocks, nullptr);
    EXPECT_FALSE(std::filesystem::exists(own));  // nothing is written before the write-out

    std::vector<uint8_t> expected(head, head + 3);
    expected.insert(expected.end(), source.begin() + 10, source.begin() + 70015);
    expected.insert(expected.end(), source.begin() + 5, source.begin() + 7);
    expected.insert(expected.end(), head, head + 2);
    const int32_t length = static_cast<int32_t>(expected.size());
    EXPECT_EQ(HdfStreamLength(s), length);
    HdfStreamRewind(s);
    EXPECT_EQ(ReadAll(s, length), expected);
    for (int32_t at : {0, 2, 3, 70008, 70009, length - 1, length}) {
        SCOPED_TRACE(at);
        ASSERT_EQ(HdfStreamSeek(s, at - length, 2), 0);
        EXPECT_EQ(ReadAll(s, length), std::vector<uint8_t>(expected.begin() + at, expected.end()));
    }
    EXPECT_NE(HdfStreamSeek(s, 1, 2), 0);
    ASSERT_EQ(HdfStreamSeek(s, 1, 0), 0);
    EXPECT_EQ(HdfStreamSeek(s, 70000, 1), 0);
    EXPECT_EQ(ReadAll(s, length), std::vector<uint8_t>(expected.begin() + 70001, expected.end()));

    EXPECT_EQ(HdfStreamWriteOut(s), 1);
    EXPECT_EQ(s->inPlace, nullptr);
    EXPECT_EQ(s->home, kMediumFile);
    EXPECT_EQ(support::ReadBytes(own), expected);
    HdfStreamRewind(s);
    EXPECT_EQ(ReadAll(s, length), expected);
    EXPECT_EQ(Status(), kHdfGood);
    HdfStreamClose(s, 1);
    EXPECT_FALSE(std::filesystem::exists(own));

    // A source that has gone reads short and cannot be written out; the stream stays in place.
    HdfStreamRec* gone = HdfStreamCreateInPlace(own.c_str(), (WorkDir() + "/missing").c_str());
    HdfStreamAppendSource(gone, 0, 10);
    uint8_t b[10];
    EXPECT_EQ(HdfStreamRead(gone, b, 10), 0);
    EXPECT_EQ(HdfStreamWriteOut(gone), 0);
    EXPECT_NE(gone->inPlace, nullptr);
    EXPECT_EQ(std::filesystem::file_size(own), 0u);
    HdfStreamClose(gone, 1);
    HdfStreamRec* memory = HdfStreamCreate(nullptr, kStreamMemory);
    EXPECT_FALSE(HdfStreamAppendSource(memory, 0, 1));  // only a stream kept in place takes ranges
    HdfStreamClose(memory, 1);
}

TEST_F(StreamTest, NullStreamsDoNothing) {
    uint8_t b[4] = {};
    EXPECT_EQ(HdfStreamRead(nullptr, b, 4), 0);
    EXPECT_EQ(HdfStreamWrite(nullptr, b, 4, 0), 0);
    EXPECT_EQ(HdfStreamWriteOut(nullptr), 0);
    EXPECT_FALSE(HdfStreamFailed(nullptr));
    HdfStreamRewind(nullptr);
    HdfStreamClose(nullptr, 1);
    EXPECT_EQ(Status(), kHdfGood);
}

TEST_F(StreamTest, BlockSizeLimits) {
    EXPECT_EQ(HdfSetBlockSize(65534), 1);
    EXPECT_EQ(HdfSetBlockSize(65535), 0);
    EXPECT_EQ(HdfSetBlockSize(0), 0);
    EXPECT_EQ(HdfSetBlockSize(16), 1);
    HdfStreamRec* s = HdfStreamCreate(nullptr, kStreamMemory);
    std::vector<uint8_t> data = Pattern(40);
    HdfStreamWrite(s, data.data(), 40, 0);
    EXPECT_EQ(Fills(s), (std::vector<uint16_t>{16, 16, 8}));
    HdfStreamClose(s, 1);
    EXPECT_EQ(HdfAlloc(65001), nullptr);
    void* p = HdfAlloc(65000);
    EXPECT_NE(p, nullptr);
    HdfFree(p);
    HdfFree(nullptr);
}

}  // namespace
}  // namespace model::testing
