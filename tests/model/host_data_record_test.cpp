// The record reader and the opening checks: the reader's status and error codes.
#include "model/host_data_record_internal.h"

#include "host_data_fixture.h"
#include "model/host_data_set.h"
#include "model/host_data_stream_internal.h"

namespace model::testing {
namespace {

using support::Bytes;
using support::HostDataFile;
using support::Payload;
using support::WithLength;
namespace corrupt = support::corrupt;
namespace rec = support::rec;

// Builds small host data files in memory, opens them and reads them record by record, to pin down
// what the reader answers and which code each failure leaves. Open runs the opening checks and
// puts the stream back at its start; Tags then reads on until the trailer or a null record. Status
// and error are shared by all streams, and a failure stops later reads until HdfResetStatus is
// called. The tests free the records they read and close the stream with 0, which leaves its file
// on disk.
class RecordTest : public HostDataTest {
protected:
    // The bytes opened as a checked host data file and rewound, or null.
    HdfStreamRec* Open(const Bytes& bytes) {
        // The opening checks look at both ends of the file, so only the rewind makes the first
        // read start at byte 0. That read meets the file header first and passes over it as an
        // unlisted record.
        HdfStreamRec* s = HdfOpen(Write(bytes).c_str());
        if (s) HdfStreamRewind(s);
        return s;
    }
    // Reads every record up to the trailer: the tags and the status at the end.
    std::vector<int32_t> Tags(const Bytes& bytes) {
        std::vector<int32_t> tags;
        HdfStreamRec* s = Open(bytes);
        // A file that does not open gives an empty list, so a comparison with expected tags fails
        // without a null stream being read.
        if (!s) return tags;
        while (HdfRecordRec* r = HdfReadRecord(s)) {
            tags.push_back(r->tag);
            // The tag is noted before the record is freed. Stopping at the trailer matters: one
            // more read would run into the end of the file and turn the status to failed.
            bool end = r->tag == kTagTrailer;
            HdfFreeRecord(r);
            if (end) break;
        }
        HdfStreamClose(s, 0);
        return tags;
    }
};

TEST_F(RecordTest, HeaderAndTrailerOnly) {
    HdfStreamRec* s = Open(HostDataFile().Trailer(0).Build());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(HdfState().dataSetCount, 0);
    HdfRecordRec* r = HdfReadRecord(s);  // meets 30000, skips 4 bytes, answers the trailer
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tag, kTagTrailer);
    EXPECT_EQ(r->dataSetId, 0);
    EXPECT_EQ(r->length, 4);
    int32_t count = -1;
    EXPECT_TRUE(HdfPayloadLong(*r, 0, &count));
    EXPECT_EQ(count, 0);
    HdfFreeRecord(r);
    // The end of the file has no code of its own: a read after the trailer is a short read like
    // any other.
    EXPECT_EQ(HdfReadRecord(s), nullptr);
    EXPECT_EQ(Error(), kHdfErrShortRead);
    HdfStreamClose(s, 0);
}

TEST_F(RecordTest, UnlistedTagsAreSkippedWhole) {
    HostDataFile f;
    f.Add(1, rec::ChartKind(5))
        .Add(1, rec::Raw(888, Payload().Fill(40, 0xAB)))
        .Add(1, rec::Sizes(1, 2, 3))  // 610 is not listed either
        .Add(1, rec::Raw(-7, Payload().Long(20).Long(1).Long(4)))  // a payload that looks like a record
        .Add(1, rec::EndOfDataSet());
    // The -7 record's payload spells out a header with tag 20, id 1 and length 4. If the reader
    // skipped only the 12 header bytes and not the payload, a second 20 would turn up in this
    // list.
    EXPECT_EQ(Tags(f.Trailer(1).Build()), (std::vector<int32_t>{20, 190, 220}));
    EXPECT_EQ(Status(), kHdfGood);
}

TEST_F(RecordTest, PayloadLengthsOfZeroOrLessGiveNoPayload) {
    HostDataFile f;
    f.Add(1, WithLength(rec::Raw(130), 0)).Add(1, WithLength(rec::Raw(10), -5)).Add(1, rec::ChartKind(7));
    // Used as a distance, -100 would move the position back into records already read; the 190
    // expected as the fourth record shows that it stays put.
    f.Add(1, WithLength(rec::Raw(888), -100));  // skipped as length 0
    f.Add(1, rec::EndOfDataSet());
    HdfStreamRec* s = Open(f.Build());
    ASSERT_NE(s, nullptr);
    HdfRecordRec* a = HdfReadRecord(s);
    HdfRecordRec* b = HdfReadRecord(s);
    HdfRecordRec* c = HdfReadRecord(s);
    HdfRecordRec* d = HdfReadRecord(s);
    ASSERT_TRUE(a && b && c && d);
    EXPECT_EQ(a->tag, 130);
    EXPECT_EQ(a->payload, nullptr);
    EXPECT_EQ(b->tag, 10);
    // The length is reported as it was stored, so a caller has to go by HdfPayloadSize, which
    // answers 0 here, and not by the field.
    EXPECT_EQ(b->length, -5);
    EXPECT_EQ(b->payload, nullptr);
    EXPECT_EQ(HdfPayloadSize(*b), 0);
    EXPECT_EQ(c->tag, 20);  // the next header starts right after the 12 bytes
    int32_t kind = 0;
    EXPECT_TRUE(HdfPayloadLong(*c, 0, &kind));
    EXPECT_EQ(kind, 7);
    EXPECT_EQ(d->tag, 190);
    for (HdfRecordRec* r : {a, b, c, d}) HdfFreeRecord(r);
    HdfStreamClose(s, 0);
}

TEST_F(RecordTest, BoundedPayloadFields) {
    // The record and its payload live on the stack, so this one must not go to HdfFreeRecord.
    HdfRecordRec r{150, 1, 0, nullptr};
    uint8_t bytes[] = {5, 0, 0, 0, 'a', 'b', 0, 'c'};
    r.payload = bytes;
    r.length = sizeof bytes;
    int32_t v = 0;
    double d = 0;
    EXPECT_TRUE(HdfPayloadLong(r, 0, &v));
    EXPECT_EQ(v, 5);
    EXPECT_TRUE(HdfPayloadLong(r, 4, &v));
    // A long takes 4 bytes of the 8: offset 4 ends exactly at 8 and passes, offset 5 would end at
    // 9. In the same way a double fits at offset 0 only.
    EXPECT_FALSE(HdfPayloadLong(r, 5, &v));
    EXPECT_FALSE(HdfPayloadLong(r, -1, &v));
    EXPECT_TRUE(HdfPayloadDouble(r, 0, &d));
    EXPECT_FALSE(HdfPayloadDouble(r, 1, &d));
    EXPECT_STREQ(HdfPayloadText(r, 4), "ab");
    EXPECT_EQ(HdfPayloadText(r, 7), nullptr);  // no NUL before the end
    EXPECT_EQ(HdfPayloadText(r, 8), nullptr);
    // The payload pointer is still set, yet nothing can be read: the length alone sets the bound,
    // and a negative one counts as 0.
    r.length = -3;
    EXPECT_FALSE(HdfPayloadLong(r, 0, &v));
}

// Every check and every reader failure, with the code it leaves.
TEST_F(RecordTest, StatusAndErrorCodes) {
    Bytes good = HostDataFile()
                     .AddDataSet({1, {rec::DataSetTitle("T"), rec::ChartKind(6), rec::EndOfDataSet()}})
                     .Build();
    // One byte over the largest payload, 65000. The length is refused before any payload is read,
    // so the code is the memory one, although the file is also far too short for it.
    Bytes longPayload = HostDataFile()
                            .Add(1, WithLength(rec::Raw(20, Payload().Long(1)), 65001))
                            .Trailer(1)
                            .Build();
    Bytes maxPayload = HostDataFile().Add(1, rec::Raw(20, Payload().Fill(65000))).Trailer(1).Build();
    // The length claims 50 bytes, but only the text and the 16-byte trailer follow. Opening
    // succeeds because the trailer is intact at the end of the file; the read then runs through it
    // and falls short.
    Bytes cutPayload = HostDataFile().Add(1, WithLength(rec::Raw(130, Payload().Text("ab")), 50)).Build();
    Bytes skipPastEnd = HostDataFile().Add(1, WithLength(rec::Raw(888), 1000)).Build();
    // Six bytes of a record header before the trailer: the reader takes the trailer's first
    // bytes for the rest of that header and then finds too few bytes for another one.
    Bytes cutHeader = HostDataFile().NoTrailer().Build();
    // The first header takes 12 of these 22 bytes: tag 20, id 1 + 220 * 65536 = 14417921, length
    // 0. The 10 bytes left are too few for another header.
    cutHeader.insert(cutHeader.end(), {20, 0, 0, 0, 1, 0, 220, 0, 0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0});
    struct Case {
        const char* what;
        Bytes bytes;
        bool opens;
        int16_t error;  // after opening, or after reading every record
    };
    // The shortened files show the order of the checks: magic, then version, then trailer, each
    // failing with its own code when its bytes are missing. Trailer counts from 0 to 999 pass.
    const Case cases[] = {
        {"a good file", good, true, kHdfErrShortRead /* reading on past the trailer */},
        {"bad magic", corrupt::BadMagic(good), false, kHdfErrBadMagic},
        {"bad version", corrupt::BadVersion(good), false, kHdfErrBadVersion},
        {"bad trailer tag", corrupt::BadTrailer(good), false, kHdfErrBadTrailer},
        {"no trailer", HostDataFile().AddDataSet({1, {rec::EndOfDataSet()}}).NoTrailer().Build(), false,
         kHdfErrBadTrailer},
        {"trailer count 1000", corrupt::TrailerCount(good, 1000), false, kHdfErrBadCount},
        {"trailer count -1", corrupt::TrailerCount(good, -1), false, kHdfErrBadCount},
        {"trailer count 999", corrupt::TrailerCount(good, 999), true, kHdfErrShortRead},
        {"a 12-byte file", corrupt::Truncate(good, 12), false, kHdfErrBadTrailer},
        {"a 6-byte file", corrupt::Truncate(good, 6), false, kHdfErrBadVersion},
        {"a 2-byte file", corrupt::Truncate(good, 2), false, kHdfErrBadMagic},
        {"an empty file", Bytes(), false, kHdfErrBadMagic},
        {"payload length 65001", longPayload, true, kHdfErrNoRecordMemory},
        {"payload length 65000", maxPayload, true, kHdfErrShortRead},
        {"cut inside a payload", cutPayload, true, kHdfErrShortRead},
        {"skipping past the end", skipPastEnd, true, kHdfErrShortRead},
        {"cut inside a record header", cutHeader, true, kHdfErrShortRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The status outlives a stream, so without this the failure of one case would carry over
        // into the next.
        HdfResetStatus();
        HdfStreamRec* s = Open(c.bytes);
        EXPECT_EQ(s != nullptr, c.opens);
        if (s) {
            EXPECT_EQ(Status(), kHdfGood);
            int reads = 0;
            while (HdfRecordRec* r = HdfReadRecord(s)) {
                HdfFreeRecord(r);
                // Stops a reader that no longer moves forward; the files here hold far fewer than
                // ten records.
                ASSERT_LT(++reads, 10);
            }
            HdfStreamClose(s, 0);
        }
        // This holds for the good file too, since the loop above reads on until a read fails.
        EXPECT_EQ(Status(), kHdfFailed);
        EXPECT_EQ(Error(), c.error);
    }
    HdfResetStatus();
    EXPECT_EQ(HdfOpen((WorkDir() + "/no-such-file").c_str()), nullptr);
    EXPECT_EQ(Error(), kHdfErrOpen);
}

TEST_F(RecordTest, NothingIsReadAfterAFailure) {
    HdfStreamRec* s = Open(HostDataFile().AddDataSet({1, {rec::ChartKind(1), rec::EndOfDataSet()}}).Build());
    ASSERT_NE(s, nullptr);
    HdfSetError(kHdfErrStoreFailed);
    EXPECT_EQ(HdfReadRecord(s), nullptr);
    EXPECT_EQ(Error(), kHdfErrStoreFailed);
    HdfResetStatus();
    EXPECT_EQ(Status(), kHdfGood);
    EXPECT_EQ(Error(), kHdfGood);
    // The refused read did not move the position: after the reset the first record, tag 20, is
    // still the next one.
    HdfRecordRec* r = HdfReadRecord(s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tag, 20);
    HdfFreeRecord(r);
    HdfStreamClose(s, 0);
}

}  // namespace
}  // namespace model::testing
