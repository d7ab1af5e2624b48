// The generic list of element pointers that it does not own, and its iterator.
#pragma once

#include <cstdint>

#include "util/toolkit_new.h"

namespace util {

// One node: its element is never null.
struct ListNodeRec : ToolkitAllocated {
    void* element;
    ListNodeRec* next;
    ListNodeRec* previous;
};

// A doubly linked list of elements that its users own: emptying or destroying a list releases
// its nodes only. Lists and iterators live in the toolkit's memory: `new List` answers null
// when there is none.
class List : public ToolkitAllocated {
public:
    List() = default;
    // A list of the same elements (shared, not copied); as many as fit when memory runs out.
    List(const List& source);
    // Empties the list, then appends every element of the source. Assigning a list to itself
    // changes nothing.
    List& operator=(const List& source);
    ~List();

    // Removes the elements one by one from the first to the last and calls `fn` with each
    // (a null fn is the empty function); the list is empty afterwards.
    void ForEach(void (*fn)(void* element));
    // operator=, answering 0 when done, 1 when memory ran out (the elements that fitted stay).
    int16_t Assign(const List& source);
    // Appends every element of the source in order; a list appended to itself is doubled.
    // Answers 0 when done, 1 when memory ran out.
    int16_t AppendAll(const List& source);
    // The element at a 0-based index; the first one for a negative index; null at or past the
    // count.
    void* At(int32_t index) const;
    int32_t Count() const { return count_; }
    int16_t IsEmpty() const { return first_ == nullptr ? 1 : 0; }
    ListNodeRec* FirstNode() const { return first_; }
    ListNodeRec* LastNode() const { return last_; }

private:
    friend class ListIter;
    void* RemoveFirst();

    int32_t count_ = 0;
    ListNodeRec* first_ = nullptr;
    ListNodeRec* last_ = nullptr;
};

// Walks a list; the only way to insert or remove. A null result always means "no element
// there". The list must outlive the iterator.
class ListIter : public ToolkitAllocated {
public:
    // At the first node, then moved forward n times (stopping past the end).
    explicit ListIter(List& list, int32_t n = 0);
    ListIter(const ListIter& other) = default;
    ListIter& operator=(const ListIter& other) = default;

    void* First();
    // Stays past the end once there.
    void* Next();
    // At the first node it stays there and answers null; past the end it moves to the last.
    void* Prev();
    void* Last();
    void* Current() const;
    int16_t AtEnd() const { return current_ == nullptr ? 1 : 0; }
    int16_t AtFirst() const;
    int16_t AtLast() const;
    // Inserts before the current node, or appends past the end; the new node becomes current.
    // Answers 0 done, 1 no memory for the node (nothing changes), 2 null element refused.
    int16_t Insert(void* element);
    // Next, then Insert: the element goes behind the current one and becomes current.
    int16_t InsertAfter(void* element);
    // Unlinks the current node, moves to the one that followed it and answers its element;
    // past the end it changes nothing and answers null.
    void* Remove();

    List& list() const { return *list_; }

private:
    List* list_;
    ListNodeRec* current_;
};

// Status of the list operations that insert.
inline constexpr int16_t kListDone = 0;
inline constexpr int16_t kListNoMemory = 1;
inline constexpr int16_t kListNullElement = 2;

}  // namespace util
