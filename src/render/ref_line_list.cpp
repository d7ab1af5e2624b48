// The reference lines of an axis: a circular doubly linked list of
// RefLineItemRec held by the axis record's refhead and refcount cells.
#include "render/ref_line_list.h"

#include "platform/graphics/segments.h"
#include "util/memory.h"

namespace render {

namespace {
constexpr int32_t kNoMemoryStatus = 9;
constexpr StyleItemRec kDefaultLineStyle = MakeStyleItem(1, 0, 0, 1, 1);
}  // namespace

// Leaves the links and reflabel unset. The caller must set reflabel before the item can reach
// Free, which releases it.
void RefLineItem::Init(RefLineItemRec* item) {
    item->refshown = 0;
    item->refitemstyle = kDefaultLineStyle;
    item->refitemsid = 0;
    item->refid = 0;
    item->refvalue = 0.0;
    // State 1 is what NeedsRedraw looks for, so a new line asks for drawing until SetState changes
    // it.
    item->refitemstate = 1;
    item->reflablen = 0;
}

void RefLineItem::DeleteSegment(RefLineItemRec* item) {
    if (item->refitemsid != 0) gfx::DeleteByKey(item->refitemsid);
}

// When memory runs out, the status is 9 and the list is left as it was.
void RefLineItemList::AddItem(RefLineItemRec** head, int32_t* count, const StyleItemRec& style, double value,
                              int32_t id, int32_t* status) {
    *status = 0;
    auto* item = static_cast<RefLineItemRec*>(util::MemAlloc(sizeof(RefLineItemRec)));
    if (!item) {
        *status = kNoMemoryStatus;
        return;
    }
    RefLineItem::Init(item);
    item->refitemstyle = style;
    item->refshown = 1;
    item->refvalue = value;
    item->refid = id;
    item->reflabel = nullptr;
    item->reflablen = 0;
    Append(head, item, count);
}

// The count decides whether the list is empty; with a count of 0 the old head pointer is ignored.
RefLineItemRec* RefLineItemList::Append(RefLineItemRec** head, RefLineItemRec* item, int32_t* count) {
    RefLineItemRec* first = *count > 0 ? *head : nullptr;
    if (!first) {
        item->refnext = item;
        item->refprev = item;
        *head = item;
        *count = 1;
        return item;
    }
    item->refnext = first;
    // The old last item is reachable only through the first item's refprev, so it is read before
    // being overwritten. Adding C to A, B links B to C and C to A, and the head stays A.
    item->refprev = first->refprev;
    first->refprev->refnext = item;
    first->refprev = item;
    *count += 1;
    return item;
}

// The item must belong to this list, which is not checked. It is neither freed nor is its segment
// deleted; both remain with the caller.
void RefLineItemList::Unlink(RefLineItemRec** head, RefLineItemRec* item, int32_t* count) {
    if (*count <= 0 || !*head || !item) return;
    item->refprev->refnext = item->refnext;
    item->refnext->refprev = item->refprev;
    if (*head == item) *head = item->refnext;
    *count -= 1;
    // A single item is its own successor, so the head still points at it until cleared here.
    if (*count == 0) *head = nullptr;
}

// The ring has no null end, so the count ends the walk. Call this before Free, which discards the
// segment keys without deleting the segments.
void RefLineItemList::DeleteSegments(RefLineItemRec* const* head, const int32_t* count) {
    RefLineItemRec* item = *head;
    for (int32_t i = 0; i < *count && item; ++i, item = item->refnext) RefLineItem::DeleteSegment(item);
}

void RefLineItemList::SetState(RefLineItemRec* head, int32_t count, int32_t state) {
    RefLineItemRec* item = head;
    for (int32_t i = 0; i < count && item; ++i, item = item->refnext) item->refitemstate = state;
}

int32_t RefLineItemList::NeedsRedraw(const RefLineItemRec* head, int32_t count) {
    const RefLineItemRec* item = head;
    for (int32_t i = 0; i < count && item; ++i, item = item->refnext)
        if (item->refitemstate == 1) return 1;
    return 0;
}

void RefLineItemList::Free(RefLineItemRec** head, int32_t* count) {
    RefLineItemRec* item = *head;
    while (*count > 0 && item) {
        // Read before the item is freed. After the last item it points at the freed first one, but
        // the count is then 0 and ends the loop.
        RefLineItemRec* next = item->refnext;
        util::MemFree(item->reflabel);
        item->reflabel = nullptr;
        util::MemFree(item);
        item = next;
        *count -= 1;
    }
    *count = 0;
    *head = nullptr;
}

}  // namespace render
