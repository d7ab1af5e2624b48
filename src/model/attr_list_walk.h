// Walks over the elements of a typed list without changing it, and appends to one: the
// attribute set's list helpers, which the chart families' style lists use too.
#pragma once

#include "util/typed_list.h"

namespace model {

template <class T, class Fn>
void AttrListWalk(const util::TypedList<T>& list, Fn fn) {
    for (const util::ListNodeRec* node = list.FirstNode(); node; node = node->next)
        fn(*static_cast<T*>(node->element));
}

// Appends an element; answers false (and leaves the element to the caller) when no node could
// be had.
template <class T>
bool AttrListAppend(util::TypedList<T>& list, T* element) {
    util::TypedListIter<T> it(list);
    it.Last();
    return it.InsertAfter(element) == util::kListDone;
}

}  // namespace model
