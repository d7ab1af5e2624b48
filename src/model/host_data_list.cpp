// The reader's doubly linked list with a cursor.
#include "model/host_data_list_internal.h"

#include "model/host_data_file.h"

namespace model {

namespace {

// A node stored with a null payload looks the same to callers as the end of the list.
void* PayloadOf(const HdfListNode* node) { return node ? node->payload : nullptr; }

}  // namespace

HdfList* HdfListCreate() {
    HdfList* list = static_cast<HdfList*>(HdfAlloc(sizeof(HdfList)));
    if (list) *list = HdfList{nullptr, nullptr, nullptr};
    return list;
}

bool HdfListAppend(HdfList* list, int16_t key, void* payload) {
    if (!list) return false;
    HdfListNode* node = static_cast<HdfListNode*>(HdfAlloc(sizeof(HdfListNode)));
    // The back link takes the old last node, which is null in an empty list, so it must be read
    // before list->last changes.
    if (!node) return false;
    *node = HdfListNode{nullptr, list->last, key, payload};
    if (list->last)
        list->last->next = node;
    else
        list->first = node;
    list->last = node;
    // The cursor now stands on the last node, so HdfListNext would answer null; a walk has to
    // begin with HdfListFirst.
    list->cursor = node;
    return true;
}

void* HdfListFirst(HdfList* list) {
    if (!list) return nullptr;
    list->cursor = list->first;
    return PayloadOf(list->cursor);
}

void* HdfListNext(HdfList* list) {
    // Once the cursor has run off either end, neither HdfListNext nor HdfListPrevious brings it
    // back. Only HdfListFirst, HdfListLast or an append sets it again.
    if (!list || !list->cursor) return nullptr;
    list->cursor = list->cursor->next;
    return PayloadOf(list->cursor);
}

void* HdfListPrevious(HdfList* list) {
    if (!list || !list->cursor) return nullptr;
    list->cursor = list->cursor->previous;
    return PayloadOf(list->cursor);
}

void* HdfListLast(HdfList* list) {
    if (!list) return nullptr;
    list->cursor = list->last;
    return PayloadOf(list->cursor);
}

void* HdfListCurrent(const HdfList* list) { return list ? PayloadOf(list->cursor) : nullptr; }

void* HdfListFind(const HdfList* list, int16_t key) {
    if (!list) return nullptr;
    for (HdfListNode* node = list->first; node; node = node->next)
        if (node->key == key) return node->payload;
    return nullptr;
}

void HdfListFree(HdfList* list) {
    if (!list) return;
    HdfListNode* node = list->first;
    while (node) {
        // The link is read before its node is freed, as it cannot be read afterwards.
        HdfListNode* next = node->next;
        HdfFree(node);
        node = next;
    }
    HdfFree(list);
}

}  // namespace model
