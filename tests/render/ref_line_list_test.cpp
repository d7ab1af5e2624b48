// Tests of the reference-line item list: circular links, counts, states,
// segments and freeing.
#include "render/ref_line_list.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"
#include "util/memory.h"

namespace render {
namespace {

// Exercises a circular, doubly linked list of reference-line items through its head pointer and
// count, which adding, unlinking and freeing take by address so that both change together. The
// fixture holds that pair, Add appends one item and hands back the new tail, and the destructor
// frees whatever a test leaves linked. A test may therefore release an item by hand only after
// unlinking it. Item states feed the redraw check, and segment keys tie items to the graphics.
class RefLineListTest : public testing::Test {
protected:
    ~RefLineListTest() override { RefLineItemList::Free(&head_, &count_); }
    RefLineItemRec* Add(double value, int32_t id = 0) {
        // Starts nonzero, so the check below passes only if AddItem itself writes the success
        // code.
        int32_t status = -1;
        RefLineItemList::AddItem(&head_, &count_, MakeStyleItem(4, 1, 0, 2, 3), value, id, &status);
        EXPECT_EQ(status, 0);
        // In the circle the head's refprev is the tail, which is the item just appended.
        return head_ ? head_->refprev : nullptr;
    }
    RefLineItemRec* head_ = nullptr;
    int32_t count_ = 0;
};

TEST_F(RefLineListTest, AppendingKeepsTheCircle) {
    RefLineItemRec* first = Add(1);
    RefLineItemRec* second = Add(2);
    RefLineItemRec* third = Add(3, 7);
    EXPECT_EQ(count_, 3);
    EXPECT_EQ(head_, first);
    EXPECT_EQ(first->refprev, third);
    // No link in the ring is null, so a walk has to stop by the count or on meeting the head
    // again.
    EXPECT_EQ(third->refnext, first);
    EXPECT_EQ(first->refnext, second);
    EXPECT_EQ(second->refprev, first);
    EXPECT_EQ(third->refshown, 1);
    EXPECT_EQ(third->refvalue, 3.0);
    EXPECT_EQ(third->refid, 7);
    EXPECT_EQ(third->refitemstate, 1);
    EXPECT_EQ(third->refitemstyle.weight, 3);
    EXPECT_EQ(third->reflabel, nullptr);
    EXPECT_EQ(third->reflablen, 0);
}

TEST_F(RefLineListTest, UnlinkingTheHead) {
    RefLineItemRec* first = Add(1);
    RefLineItemRec* second = Add(2);
    // Unlink takes the item out and moves the head on, but leaves the memory to the caller, who
    // frees it below.
    RefLineItemList::Unlink(&head_, first, &count_);
    EXPECT_EQ(count_, 1);
    EXPECT_EQ(head_, second);
    EXPECT_EQ(second->refnext, second);
    EXPECT_EQ(second->refprev, second);
    util::MemFree(first);
    RefLineItemList::Unlink(&head_, second, &count_);
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(head_, nullptr);
    util::MemFree(second);
    RefLineItemList::Unlink(&head_, second, &count_);  // an empty list: nothing
    EXPECT_EQ(count_, 0);
}

TEST_F(RefLineListTest, StatesDriveTheRedraw) {
    Add(1);
    Add(2);
    RefLineItemList::SetState(head_, count_, 2);
    EXPECT_EQ(RefLineItemList::NeedsRedraw(head_, count_), 0);
    // One item in state 1 among others in state 2 is enough to ask for a redraw.
    head_->refnext->refitemstate = 1;
    EXPECT_EQ(RefLineItemList::NeedsRedraw(head_, count_), 1);
    RefLineItemList::SetState(head_, count_, 1);
    EXPECT_EQ(RefLineItemList::NeedsRedraw(head_, count_), 1);
    EXPECT_EQ(RefLineItemList::NeedsRedraw(head_, 0), 0);
    EXPECT_EQ(RefLineItemList::NeedsRedraw(nullptr, 0), 0);
}

TEST_F(RefLineListTest, FreeReleasesItemsAndLabelsOnce) {
    const int32_t before = util::MemLiveBlocks();
    RefLineItemRec* item = Add(1);
    Add(2);
    // Six bytes hold five characters and the terminator, while reflablen counts only the five.
    item->reflabel = static_cast<char*>(util::MemAlloc(6));
    std::memcpy(item->reflabel, "Limit", 6);
    item->reflablen = 5;
    RefLineItemList::Free(&head_, &count_);
    EXPECT_EQ(head_, nullptr);
    EXPECT_EQ(count_, 0);
    EXPECT_EQ(util::MemLiveBlocks(), before);
    RefLineItemList::Free(&head_, &count_);  // nothing left: nothing happens
}

TEST_F(RefLineListTest, FailedAddAppendsNothing) {
    RefLineItemRec* first = Add(1);
    int32_t status = 0;
    hostsvc::HeapSetAllocFailAfter(0);
    RefLineItemList::AddItem(&head_, &count_, MakeStyleItem(1, 0, 0, 1, 1), 2, 0, &status);
    hostsvc::HeapSetAllocFailAfter(-1);
    // Status 9 reports the failed allocation, and the sole item must still link to itself.
    EXPECT_EQ(status, 9);
    EXPECT_EQ(count_, 1);
    EXPECT_EQ(head_, first);
    EXPECT_EQ(first->refnext, first);
}

TEST_F(RefLineListTest, InitDefaults) {
    RefLineItemRec item;
    // A nonzero fill first proves that Init writes the zero fields rather than finding them zero.
    std::memset(&item, 0x5a, sizeof item);
    RefLineItem::Init(&item);
    EXPECT_EQ(item.refshown, 0);
    EXPECT_EQ(item.refitemstyle.color, 1);
    EXPECT_EQ(item.refitemstyle.linePattern, 0);
    EXPECT_EQ(item.refitemstyle.fillPattern, 0);
    EXPECT_EQ(item.refitemstyle.fillColor, 1);
    EXPECT_EQ(item.refitemstyle.weight, 1);
    EXPECT_EQ(item.refitemsid, 0);
    EXPECT_EQ(item.refvalue, 0.0);
    EXPECT_EQ(item.refitemstate, 1);
    EXPECT_EQ(item.reflablen, 0);
}

TEST_F(RefLineListTest, DeleteSegmentsKeepsTheKeys) {
    RefLineItemRec* a = Add(1);
    RefLineItemRec* b = Add(2);
    {
        gfx::SegmentScope root("/refline_test");
        // Only the first item gets a segment, so the delete call meets a set key and a key of 0.
        a->refitemsid = gfx::CreateSegment("");
    }
    ASSERT_NE(a->refitemsid, 0);
    ASSERT_NE(gfx::FullPathOf(a->refitemsid), "");
    RefLineItemList::DeleteSegments(&head_, &count_);
    EXPECT_EQ(gfx::FullPathOf(a->refitemsid), "");
    EXPECT_NE(a->refitemsid, 0);  // the key cell stays
    EXPECT_EQ(b->refitemsid, 0);
    gfx::DeleteSegment("/refline_test");
}

}  // namespace
}  // namespace render
