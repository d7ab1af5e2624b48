// The event message: inline and own data, copies, wrapped requests and control words.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/toolkit/event_message.h"
#include "platform/toolkit/memory.h"

namespace {

using toolkit::EventMessage;

// Builds messages from an id and a run of bytes and checks where the bytes live: inside the record
// when short, in a block of their own when longer, or with the sender when a request is wrapped.
// Several tests note the live-block count, work in an inner scope and compare the count
// afterwards, which shows that the destructor frees what the message owns. The last test covers
// the control messages, whose codes are written by builders and read back by queries.
TEST(EventMessage, HundredBytesStayInlineAndOneMoreTakesAndFreesABlock) {
    std::vector<uint8_t> data(101, 7);
    const int32_t before = toolkit::ObjectLiveBlocks();
    {
        EventMessage inlineOne(1, data.data(), 100);
        EXPECT_FALSE(inlineOne.OwnsBlock());
        EXPECT_EQ(toolkit::ObjectLiveBlocks(), before + 1);  // the record only
        EventMessage own(2, data.data(), 101);
        EXPECT_TRUE(own.OwnsBlock());
        // Three blocks: the first message's record, then the second's record and its 101 bytes.
        EXPECT_EQ(toolkit::ObjectLiveBlocks(), before + 3);
        EXPECT_EQ(std::memcmp(own.Data(), data.data(), 101), 0);
    }
    EXPECT_EQ(toolkit::ObjectLiveBlocks(), before);
}

TEST(EventMessage, NullSourceGivesZeroWordsAndLengthZeroGivesNoData) {
    // The 14 bytes are filled with zeros, and a notification code of zero reads as a text change,
    // not as a double click.
    EventMessage zeros(5, nullptr, 14);
    EXPECT_TRUE(zeros.IsTextChange());
    EXPECT_FALSE(zeros.IsDoubleClick());
    EXPECT_EQ(zeros.ScrollPosition(), 0);
    // Length zero wins over a source that isn't null.
    EventMessage empty(6, "x", 0);
    EXPECT_EQ(empty.Data(), nullptr);
    EXPECT_EQ(empty.Length(), 0);
}

TEST(EventMessage, AssignmentMovesBetweenInlineAndOwnBlocks) {
    std::vector<uint8_t> big(200, 1), small(20, 2);
    const int32_t before = toolkit::ObjectLiveBlocks();
    {
        EventMessage a(1, big.data(), 200), b(2, small.data(), 20);
        a = b;
        EXPECT_FALSE(a.OwnsBlock());
        EXPECT_EQ(a.Id(), 2);
        EXPECT_EQ(static_cast<uint8_t*>(a.Data())[19], 2);
        // Before the assignment there were three blocks: two records and a's 200 bytes. Taking on
        // b's 20 inline bytes must free a's block, which leaves the two records.
        EXPECT_EQ(toolkit::ObjectLiveBlocks(), before + 2);
        EventMessage c(3, small.data(), 20);
        void* area = c.Data();
        c = b;
        EXPECT_EQ(c.Data(), area);  // equal lengths: copied in place
    }
    EXPECT_EQ(toolkit::ObjectLiveBlocks(), before);
}

TEST(EventMessage, AWrappedRequestNeverFreesTheSendersData) {
    std::vector<uint8_t> hostData(200, 9);
    toolkit::RequestRec request{48, 200, hostData.data()};
    const int32_t before = toolkit::ObjectLiveBlocks();
    {
        // 200 bytes are past the inline limit, yet nothing is copied: the message points at the
        // sender's data, which must therefore outlive it.
        EventMessage m = EventMessage::FromRequest(request);
        EXPECT_EQ(m.Id(), 48);
        EXPECT_EQ(m.Length(), 200);
        EXPECT_EQ(m.Data(), hostData.data());
        EXPECT_FALSE(m.OwnsBlock());
    }
    EXPECT_EQ(toolkit::ObjectLiveBlocks(), before);
    EXPECT_EQ(hostData[199], 9);
}

TEST(EventMessage, ControlNotificationsMapTheirCodesBothWays) {
    for (int16_t action = 0; action <= 5; ++action) {
        EventMessage m = EventMessage::Scroll(3, action, 42);
        EXPECT_EQ(m.ScrollAction(), action);
        EXPECT_EQ(m.ScrollPosition(), 42);
    }
    // An action outside 0 to 5 falls back to 0.
    EXPECT_EQ(EventMessage::Scroll(3, 9, 0).ScrollAction(), 0);
    EXPECT_TRUE(EventMessage::ListNotify(4, 1).IsDoubleClick());
    // The two edit messages differ only in their last argument, which tells focus gained from
    // editing done.
    EXPECT_TRUE(EventMessage::Edit(5, 1, 1).IsFocusGained());
    EXPECT_TRUE(EventMessage::Edit(5, 1, 0).IsEditDone());
}

}  // namespace
