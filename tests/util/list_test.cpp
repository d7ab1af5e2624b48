// The generic list, its iterator and the typed pattern: links, ends, removal and assignment.
#include "util/list_internal.h"
#include "util/typed_list.h"

#include "platform/toolkit/memory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using util::List;
using util::ListIter;

// Only the addresses serve as list elements; the values are not used.
int items[8];

// Checks count, both ends and the links both ways against the expected elements.
void ExpectList(const List& l, const std::vector<int*>& expected) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(l.Count(), static_cast<int32_t>(expected.size()));
    EXPECT_EQ(l.IsEmpty(), expected.empty() ? 1 : 0);
    const util::ListNodeRec* n = l.FirstNode();
    const util::ListNodeRec* prev = nullptr;
    // Comparing the back link with the node just left checks both directions in one walk.
    // Afterwards prev is the last node reached, or null for an empty list, which is what LastNode
    // must return.
    for (int* e : expected) {
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->element, e);
        EXPECT_EQ(n->previous, prev);
        prev = n;
        n = n->next;
    }
    EXPECT_EQ(n, nullptr);
    EXPECT_EQ(l.LastNode(), prev);
}

List MakeList(int count) {
    List l;
    ListIter it(l);
    // InsertAfter moves the iterator onto the new element, so the elements end up in index order.
    for (int i = 0; i < count; ++i) it.InsertAfter(&items[i]);
    return l;
}

TEST(List, InsertAfterOnANewIteratorOfAnEmptyListAppends) {
    List l;
    ListIter it(l);
    EXPECT_EQ(it.AtEnd(), 1);
    EXPECT_EQ(it.InsertAfter(&items[0]), util::kListDone);
    ExpectList(l, {&items[0]});
    EXPECT_EQ(it.Current(), &items[0]);
    EXPECT_EQ(it.AtFirst(), 1);
    EXPECT_EQ(it.AtLast(), 1);
}

TEST(List, InsertGoesBeforeTheCurrentNodeOrAtTheEnd) {
    List l = MakeList(3);                  // 0 1 2
    // The start index counts from 0, so the iterator stands on element 1, and the new element goes
    // in front of it and becomes current.
    ListIter it(l, 1);
    EXPECT_EQ(it.Insert(&items[4]), 0);    // 0 4 1 2
    EXPECT_EQ(it.Current(), &items[4]);
    it.First();
    EXPECT_EQ(it.Insert(&items[5]), 0);    // 5 0 4 1 2
    // Next from the last element leads past the end, where there is no node to insert before.
    it.Last();
    it.Next();
    EXPECT_EQ(it.Insert(&items[6]), 0);    // past the end: appended
    ExpectList(l, {&items[5], &items[0], &items[4], &items[1], &items[2], &items[6]});
    it.Last();
    EXPECT_EQ(it.InsertAfter(&items[7]), 0);  // behind the last node
    EXPECT_EQ(l.At(6), &items[7]);
}

TEST(List, NullElementsAndMissingMemoryChangeNothing) {
    List l = MakeList(2);
    ListIter it(l, 1);
    // Both inserts refuse null with a code of its own, which fits with null being what the
    // iterator returns when there is no element.
    EXPECT_EQ(it.Insert(nullptr), util::kListNullElement);
    EXPECT_EQ(it.InsertAfter(nullptr), util::kListNullElement);
    EXPECT_EQ(it.Current(), &items[1]);
    // Lets the next toolkit allocation fail until -1 lifts it. The node has to be obtained before
    // links or position change, or the list would not survive the failure intact.
    toolkit::SetObjectAllocFailAfter(0);
    EXPECT_EQ(it.Insert(&items[5]), util::kListNoMemory);
    EXPECT_EQ(it.InsertAfter(&items[5]), util::kListNoMemory);
    toolkit::SetObjectAllocFailAfter(-1);
    EXPECT_EQ(it.Current(), &items[1]);
    ExpectList(l, {&items[0], &items[1]});
}

TEST(List, WalkingStopsAtBothEnds) {
    List l = MakeList(3);
    ListIter it(l, 5);                      // moved past the end early
    EXPECT_EQ(it.AtEnd(), 1);
    EXPECT_EQ(it.Current(), nullptr);
    EXPECT_EQ(it.Next(), nullptr);          // stays past the end
    EXPECT_EQ(it.AtFirst(), 0);
    EXPECT_EQ(it.AtLast(), 0);
    EXPECT_EQ(it.Prev(), &items[2]);        // past the end: to the last
    EXPECT_EQ(it.AtLast(), 1);
    EXPECT_EQ(it.Prev(), &items[1]);
    EXPECT_EQ(it.Prev(), &items[0]);
    // The ends differ: Next can step past the last element, but Prev does not step off the first.
    // A backward loop must therefore stop on the null returned, since Current still gives an
    // element.
    EXPECT_EQ(it.Prev(), nullptr);          // at the first: stays
    EXPECT_EQ(it.Current(), &items[0]);
    EXPECT_EQ(it.AtFirst(), 1);
    // The copy takes over the position and then moves on its own.
    ListIter copy(it);
    EXPECT_EQ(copy.Next(), &items[1]);
    EXPECT_EQ(it.Current(), &items[0]);
}

TEST(List, RemoveLeavesTheIteratorOnTheFollowingElement) {
    // Covers the places where different links change: the only node, the head, a middle node and
    // the tail.
    struct Case { int size; int at; std::vector<int> left; bool endAfter; };
    const Case cases[] = {
        {1, 0, {}, true},          // the only element
        {3, 0, {1, 2}, false},     // the first
        {3, 1, {0, 2}, false},     // a middle node
        {3, 2, {0, 1}, true},      // the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + "/" + std::to_string(c.at));
        List l = MakeList(c.size);
        ListIter it(l, c.at);
        EXPECT_EQ(it.Remove(), &items[c.at]);
        std::vector<int*> left;
        for (int i : c.left) left.push_back(&items[i]);
        ExpectList(l, left);
        EXPECT_EQ(it.AtEnd(), c.endAfter ? 1 : 0);
        if (!c.endAfter) {
            // The elements lie in index order, so the follower of the removed one has the next
            // index: removing 1 from 0, 1, 2 leaves the iterator on 2.
            EXPECT_EQ(it.Current(), &items[c.at + 1]);
        }
    }
    List empty;
    ListIter it(empty);
    EXPECT_EQ(it.Remove(), nullptr);
}

TEST(List, AtCountsFromZero) {
    List l = MakeList(3);
    EXPECT_EQ(l.At(0), &items[0]);
    EXPECT_EQ(l.At(2), &items[2]);
    EXPECT_EQ(l.At(3), nullptr);
    // A negative index is treated as 0, while one past the end gives null.
    EXPECT_EQ(l.At(-4), &items[0]);
    EXPECT_EQ(List().At(0), nullptr);
}

TEST(List, AssignAndAppendShareTheElements) {
    List a = MakeList(3);
    List b = MakeList(1);
    // Replaces the one element b held and does not add to it.
    b = a;
    ExpectList(b, {&items[0], &items[1], &items[2]});
    // The argument is a temporary that is gone after this statement, so b needs nodes of its own;
    // only the element pointers are shared.
    b.AppendAll(MakeList(2));
    ExpectList(b, {&items[0], &items[1], &items[2], &items[0], &items[1]});
    List c(a);
    ExpectList(c, {&items[0], &items[1], &items[2]});
    ExpectList(a, {&items[0], &items[1], &items[2]});
}

TEST(List, AssigningAListToItselfKeepsIt) {
    List a = MakeList(3);
    List& same = a;
    // Emptying the target before copying would also empty the source, so both forms of assignment
    // must notice that they are the same list.
    a = same;
    EXPECT_EQ(a.Assign(same), 0);
    ExpectList(a, {&items[0], &items[1], &items[2]});
}

TEST(List, AppendingAListToItselfDoublesItOnce) {
    List a = MakeList(2);
    // The copy has to stop at what was the end before the call; following the growing list would
    // never finish.
    EXPECT_EQ(a.AppendAll(a), 0);
    ExpectList(a, {&items[0], &items[1], &items[0], &items[1]});
}

TEST(List, AssignStopsWhenMemoryRunsOut) {
    List a = MakeList(4);
    List b;
    // Two nodes can be made and the third fails. The part copied so far stays in the target, so a
    // caller has to look at the result and not at whether the list is empty.
    toolkit::SetObjectAllocFailAfter(2);
    EXPECT_EQ(b.Assign(a), util::kListNoMemory);
    toolkit::SetObjectAllocFailAfter(-1);
    ExpectList(b, {&items[0], &items[1]});
}

std::vector<int*> visited;
void Visit(void* e) { visited.push_back(static_cast<int*>(e)); }

TEST(List, ForEachEmptiesTheListInOrder) {
    List a = MakeList(3);
    visited.clear();
    // Afterwards the list is empty but the elements still exist: ForEach drops the nodes and
    // leaves the elements to the callback.
    a.ForEach(&Visit);
    EXPECT_EQ(visited, (std::vector<int*>{&items[0], &items[1], &items[2]}));
    ExpectList(a, {});
    a.ForEach(nullptr);
}

TEST(List, ListsAndNodesLiveInTheToolkitMemory) {
    // Other blocks may be alive already, so the checks compare with this count and not with zero.
    int32_t before = toolkit::ObjectLiveBlocks();
    {
        std::unique_ptr<List> l(new List);
        ASSERT_NE(l, nullptr);
        ListIter it(*l);
        it.InsertAfter(&items[0]);
        it.InsertAfter(&items[1]);
        // Three blocks: the list object itself and a node for each of the two elements.
        EXPECT_EQ(toolkit::ObjectLiveBlocks(), before + 3);
        // Destroying it in place (storage kept) releases the nodes only.
        l->~List();
        EXPECT_EQ(toolkit::ObjectLiveBlocks(), before + 1);
        // The unique_ptr will destroy the list again at the end of the block, so a live object has
        // to stand in the storage by then.
        new (l.get()) List;
    }
    EXPECT_EQ(toolkit::ObjectLiveBlocks(), before);
    toolkit::SetObjectAllocFailAfter(0);
    // A failed new gives null here and does not throw, so code that creates lists this way has to
    // check the pointer.
    List* none = new List;
    toolkit::SetObjectAllocFailAfter(-1);
    EXPECT_EQ(none, nullptr);
}

// The base class puts these objects into the counted toolkit memory, so a forgotten element shows
// in the block count at the end of the test.
struct Owned : util::ToolkitAllocated {
    explicit Owned(int v) : value(v) {}
    int value;
};

TEST(TypedList, ForwardsWithTheElementType) {
    using OwnedList = util::TypedList<Owned>;
    using OwnedListIter = util::TypedListIter<Owned>;
    int32_t before = toolkit::ObjectLiveBlocks();
    {
        OwnedList l;
        OwnedListIter it(l);
        for (int v : {1, 2, 3}) it.InsertAfter(new Owned(v));
        EXPECT_EQ(l.At(1)->value, 2);
        EXPECT_EQ(it.First()->value, 1);
        EXPECT_EQ(it.Next()->value, 2);
        EXPECT_EQ(it.Last()->value, 3);
        EXPECT_EQ(it.Prev()->value, 2);
        // Remove only unlinks and hands the element back, so deleting it is up to the caller.
        delete it.Remove();
        EXPECT_EQ(it.Current()->value, 3);
        OwnedList copy(l);
        // Without a callback ForEach just empties the copy. Deleting the elements through it would
        // leave l with dangling pointers, as both lists point to the same objects.
        copy.ForEach(nullptr);       // the elements stay with their owner
        EXPECT_EQ(l.Count(), 2);
        l.DeleteAll();               // the owner deletes them
        EXPECT_EQ(l.Count(), 0);
    }
    // Back at the starting count: the elements are gone as well as the nodes of both lists.
    EXPECT_EQ(toolkit::ObjectLiveBlocks(), before);

    char label[] = "North";
    util::StringList strings;
    util::StringListIter sit(strings);
    sit.InsertAfter(label);
    EXPECT_STREQ(strings.At(0), "North");
}

}  // namespace
