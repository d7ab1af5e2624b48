// The reader's doubly linked list with a cursor (block stores, the split's data-set list).
#pragma once

#include <cstdint>

namespace model {

struct HdfListNode {
    HdfListNode* next;
    HdfListNode* previous;
    int16_t key;       // unused where the list is used without keys
    void* payload;     // not owned
};

struct HdfList {
    HdfListNode* first;
    HdfListNode* cursor;
    HdfListNode* last;
};

// A new empty list, or null without memory.
HdfList* HdfListCreate();
// Appends a node (it becomes the cursor); false without memory or for a null list.
bool HdfListAppend(HdfList* list, int16_t key, void* payload);
// Move the cursor and answer its payload; null past either end (the cursor is then null)
// and for an empty or null list.
void* HdfListFirst(HdfList* list);
void* HdfListNext(HdfList* list);
void* HdfListPrevious(HdfList* list);
void* HdfListLast(HdfList* list);
void* HdfListCurrent(const HdfList* list);
// The payload of the first node with the key, or null; the cursor does not move.
void* HdfListFind(const HdfList* list, int16_t key);
// Frees the nodes and the list, not the payloads; null is ignored.
void HdfListFree(HdfList* list);

}  // namespace model
