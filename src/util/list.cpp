// The generic list and its iterator.
#include "util/list_internal.h"

namespace util {

// A constructor has no status to answer, so a copy cut short by lack of memory shows only as a
// smaller Count than the source's.
List::List(const List& source) : ToolkitAllocated() { AppendAll(source); }

List& List::operator=(const List& source) {
    Assign(source);
    return *this;
}

List::~List() { ForEach(nullptr); }

void* List::RemoveFirst() {
    ListIter it(*this);
    return it.Remove();
}

void List::ForEach(void (*fn)(void* element)) {
    while (first_) {
        // The node is unlinked and deleted before fn runs, so fn may release the element. The loop
        // reads first_ anew on each pass, so elements that fn adds to this list are visited as
        // well.
        void* element = RemoveFirst();
        if (fn) fn(element);
    }
}

int16_t List::Assign(const List& source) {
    // Must come before ForEach, which would otherwise empty the source along with the destination.
    if (&source == this) return kListDone;
    ForEach(nullptr);
    return AppendAll(source);
}

int16_t List::AppendAll(const List& source) {
    // Counted first, so that appending a list to itself ends.
    int32_t n = source.count_;
    ListIter to(*this);
    // On an empty list this leaves the iterator past the end, where InsertAfter appends.
    to.Last();
    ListNodeRec* from = source.first_;
    // InsertAfter makes the new node current, so the next element lands behind it and the order is
    // kept. Appending [a, b] to itself takes n = 2 and gives [a, b, a, b]; without n, the walk
    // would run on into the nodes just added.
    for (int32_t i = 0; i < n && from; ++i, from = from->next)
        if (to.InsertAfter(from->element) != kListDone) return kListNoMemory;
    return kListDone;
}

void* List::At(int32_t index) const {
    ListNodeRec* node = first_;
    for (int32_t i = 0; node && i < index; ++i) node = node->next;
    return node ? node->element : nullptr;
}

ListIter::ListIter(List& list, int32_t n) : list_(&list), current_(list.first_) {
    for (int32_t i = 0; i < n && current_; ++i) current_ = current_->next;
}

void* ListIter::First() {
    current_ = list_->first_;
    return Current();
}

void* ListIter::Next() {
    if (current_) current_ = current_->next;
    return Current();
}

void* ListIter::Prev() {
    if (!current_) {
        current_ = list_->last_;
        return Current();
    }
    // Past the end was handled above, so null here means the first node, and current_ stays on it.
    if (!current_->previous) return nullptr;
    current_ = current_->previous;
    return Current();
}

void* ListIter::Last() {
    current_ = list_->last_;
    return Current();
}

void* ListIter::Current() const { return current_ ? current_->element : nullptr; }

int16_t ListIter::AtFirst() const { return current_ && current_ == list_->first_ ? 1 : 0; }

int16_t ListIter::AtLast() const { return current_ && current_ == list_->last_ ? 1 : 0; }

int16_t ListIter::Insert(void* element) {
    if (!element) return kListNullElement;
    auto* node = new ListNodeRec;
    // Tested before any link is changed, so a failure leaves list and iterator as they were.
    if (!node) return kListNoMemory;
    node->element = element;
    List& l = *list_;
    if (!current_) {
        node->next = nullptr;
        node->previous = l.last_;
        if (l.last_)
            l.last_->next = node;
        else
            l.first_ = node;
        l.last_ = node;
    } else {
        // In [a, b] with b current, inserting x gives [a, x, b] and leaves x current. Before the
        // first node there is no previous one, so first_ has to move to the new node.
        node->next = current_;
        node->previous = current_->previous;
        if (current_->previous)
            current_->previous->next = node;
        else
            l.first_ = node;
        current_->previous = node;
    }
    ++l.count_;
    current_ = node;
    return kListDone;
}

int16_t ListIter::InsertAfter(void* element) {
    if (!element) return kListNullElement;
    // Next moves the iterator before the outcome is known, so the old position is kept to be put
    // back when no node can be had. From the last node Next goes past the end, and Insert then
    // appends.
    ListNodeRec* was = current_;
    Next();
    int16_t status = Insert(element);
    if (status != kListDone) current_ = was;
    return status;
}

void* ListIter::Remove() {
    ListNodeRec* node = current_;
    if (!node) return nullptr;
    List& l = *list_;
    // Taken before the node is deleted. Removing the last node leaves the iterator past the end.
    // Another iterator still standing on the removed node must not be used again, since its
    // current_ points to released memory.
    current_ = node->next;
    if (node->next)
        node->next->previous = node->previous;
    else
        l.last_ = node->previous;
    if (node->previous)
        node->previous->next = node->next;
    else
        l.first_ = node->next;
    void* element = node->element;
    delete node;
    --l.count_;
    return element;
}

}  // namespace util
