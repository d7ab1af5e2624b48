// Typed lists and iterators: the generic ones with the element type filled in.
#pragma once

#include "util/list_internal.h"

namespace util {

// A list of T (elements owned elsewhere). A kind of element declares its pair once, e.g.
//   using StringList = TypedList<char>;  using StringListIter = TypedListIter<char>;
template <class T>
class TypedList : public List {
public:
    TypedList() = default;
    TypedList(const TypedList& source) = default;
    TypedList& operator=(const TypedList& source) = default;

    T* At(int32_t index) const { return static_cast<T*>(List::At(index)); }
    // Removes the elements from the first to the last and calls `fn` with each (null: none).
    void ForEach(void (*fn)(T* element)) {
        ListIter it(*this);
        while (!it.AtEnd()) {
            T* element = static_cast<T*>(it.Remove());
            if (fn) fn(element);
        }
    }
    // For holders that own their elements: removes each element and deletes it.
    void DeleteAll() {
        ListIter it(*this);
        while (!it.AtEnd()) delete static_cast<T*>(it.Remove());
    }
};

template <class T>
class TypedListIter : public ListIter {
public:
    explicit TypedListIter(TypedList<T>& list, int32_t n = 0) : ListIter(list, n) {}

    T* First() { return static_cast<T*>(ListIter::First()); }
    T* Next() { return static_cast<T*>(ListIter::Next()); }
    T* Prev() { return static_cast<T*>(ListIter::Prev()); }
    T* Last() { return static_cast<T*>(ListIter::Last()); }
    T* Current() const { return static_cast<T*>(ListIter::Current()); }
    int16_t Insert(T* element) { return ListIter::Insert(element); }
    int16_t InsertAfter(T* element) { return ListIter::InsertAfter(element); }
    T* Remove() { return static_cast<T*>(ListIter::Remove()); }
};

// Label strings (NUL-terminated texts) of the axis and pie dialogs and the attribute set.
using StringList = TypedList<char>;
using StringListIter = TypedListIter<char>;

}  // namespace util
