// The reference lines of an axis: a circular doubly linked list of
// RefLineItemRec held by the axis record's refhead and refcount cells.
#pragma once

#include <cstdint>

#include "render/axis_records.h"

namespace render {

// Operations on one item.
struct RefLineItem {
    // Not shown, style colour 1 / solid / no fill / fill colour 1 / weight 1,
    // no segment, id and value 0, state 1 (to draw), label length 0. The
    // label pointer and the links are left alone.
    static void Init(RefLineItemRec* item);
    // Deletes the item's segment when its key is not 0; the key stays.
    static void DeleteSegment(RefLineItemRec* item);
};

// Operations on the list. Every walk is driven by the count; a count of 0
// (or a null head) is an empty list.
struct RefLineItemList {
    // Allocates a shown item with the style, value and id and no label, and
    // appends it. *status is 0, or 9 when no item could be allocated; then
    // nothing is appended.
    static void AddItem(RefLineItemRec** head, int32_t* count, const StyleItemRec& style, double value, int32_t id,
                        int32_t* status);
    // Makes the item the last one (just before the head; the head itself of
    // an empty list) and counts it; answers the item.
    static RefLineItemRec* Append(RefLineItemRec** head, RefLineItemRec* item, int32_t* count);
    // Takes the item out of the list (the head moves on when it was the head)
    // without freeing it or deleting its segment; the head cell is cleared
    // when the list becomes empty. Nothing on an empty list.
    static void Unlink(RefLineItemRec** head, RefLineItemRec* item, int32_t* count);
    // RefLineItem::DeleteSegment on each item.
    static void DeleteSegments(RefLineItemRec* const* head, const int32_t* count);
    // Stores the state in every item.
    static void SetState(RefLineItemRec* head, int32_t count, int32_t state);
    // 1 when an item is in state 1 (to draw), else 0.
    static int32_t NeedsRedraw(const RefLineItemRec* head, int32_t count);
    // Frees every item together with its label text (the list owns the
    // labels: each is released exactly once, here), then clears both cells.
    static void Free(RefLineItemRec** head, int32_t* count);
};

}  // namespace render
