// Bound properties: writes only on change, the change mark, codes and stored texts.
#include "util/bound_property.h"

#include "platform/hostsvc/heap.h"
#include "util/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using util::BoundDouble;
using util::BoundFlag;
using util::BoundInt;
using util::BoundLong;
using util::BoundString;

// Checks property objects that hold no value themselves but point to a cell and a change mark
// owned by the test. Set compares with the cell first, and only on a difference writes it and
// stores the property's own number in the mark. The tests put the mark back to kUnmarked between
// steps, so that a later mark can only come from the step under test. The string property also
// keeps a length cell and takes its text from a heap pool, which the fixture resets around each
// test.
constexpr int32_t kUnmarked = 0;

TEST(BoundProperty, FlagStoresZeroOrOneAndMarksOnlyChanges) {
    int32_t cell = 1, change = kUnmarked;
    BoundFlag p(&cell, &change, 3);
    // 7 counts as 1, which the cell already holds, so nothing is marked.
    p.Set(7);
    EXPECT_EQ(cell, 1);
    EXPECT_EQ(change, kUnmarked);
    p.Set(0);
    EXPECT_EQ(cell, 0);
    EXPECT_EQ(change, 3);
    EXPECT_EQ(p.Get(), 0);
    // Written past the property: Get turns a stored value other than 0 into 1 as well.
    cell = 5;
    EXPECT_EQ(p.Get(), 1);
}

TEST(BoundProperty, DoubleAndLongCompareExactly) {
    double d = 2.5;
    int32_t l = 0x10000, change = kUnmarked;
    // Both properties share one mark, so the later change replaces the earlier number: 1 after pd,
    // then 3 after pl.
    BoundDouble pd(&d, &change, 1);
    BoundLong pl(&l, &change, 3);
    pd.Set(2.5);
    pl.Set(0x10000);
    EXPECT_EQ(change, kUnmarked);
    // This is the next double above 2.5, so a comparison with even the smallest tolerance would
    // miss the change.
    pd.Set(2.5000000000000004);
    EXPECT_EQ(d, 2.5000000000000004);
    EXPECT_EQ(change, 1);
    pl.Set(0x20000);   // differs only above the low 16 bits
    EXPECT_EQ(pl.Get(), 0x20000);
    EXPECT_EQ(change, 3);
}

TEST(BoundProperty, IntStoresLabelOrientationCodes) {
    int32_t cell = 4, change = kUnmarked;
    BoundInt p(&cell, &change, 1);
    EXPECT_EQ(p.Get(), 0);    // stored 4 is dialog value 0
    p.Set(5);                 // dialog value 5 stores code 1
    EXPECT_EQ(cell, 1);
    EXPECT_EQ(change, 1);
    // Dialog values 1 and 5 both store code 1. The comparison is made on the stored code, so going
    // from 5 to 1 is no change, and Get can only answer 1 for either.
    change = kUnmarked;
    p.Set(1);                 // the same code: nothing
    EXPECT_EQ(change, kUnmarked);
    EXPECT_EQ(p.Get(), 1);
    p.Set(4);
    EXPECT_EQ(cell, 5);
    cell = 0x70005;           // only the low 16 bits are read
    EXPECT_EQ(p.Get(), 4);
}

TEST(BoundProperty, CopiesShareTheCells) {
    int32_t a = 0, b = 0, changeA = kUnmarked, changeB = kUnmarked;
    BoundLong pa(&a, &changeA, 1);
    BoundLong pb(&b, &changeB, 3);
    BoundLong copy(pa);
    copy.Set(9);
    EXPECT_EQ(a, 9);
    EXPECT_EQ(changeA, 1);
    // Assignment makes the copy point to pb's cells and writes no value: a still holds 9 when it
    // is read at the end.
    copy = pb;
    copy.Set(4);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(changeB, 3);
    std::unique_ptr<BoundLong> heap(new BoundLong(&a, &changeA, 1));
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap->Get(), 9);
}

// Owns the three cells behind a BoundString: text pointer, change mark and length. Set allocates
// the text and the test must free it, as the property going out of scope leaves text_ in place.
class BoundStringTest : public ::testing::Test {
protected:
    void SetUp() override { util::MemResetForTesting(); }
    // The text goes back before the pools are reset, and the failure setting is lifted so that it
    // cannot reach the next test. text_ can be null here, after a Set that failed.
    void TearDown() override {
        util::MemFree(text_);
        hostsvc::HeapSetAllocFailAfter(-1);
        util::MemResetForTesting();
    }
    BoundString Property() { return BoundString(&text_, &change_, &length_, 1); }

    char* text_ = nullptr;
    int32_t change_ = kUnmarked;
    int32_t length_ = 0;
};

TEST_F(BoundStringTest, StoresACopyOnThePoolAndSkipsEqualTexts) {
    BoundString p = Property();
    p.Set("North");
    ASSERT_NE(text_, nullptr);
    EXPECT_STREQ(text_, "North");
    EXPECT_EQ(length_, 5);
    EXPECT_EQ(change_, 1);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("KQ")), 1);
    char* held = text_;
    change_ = kUnmarked;
    p.Set("North");
    EXPECT_EQ(text_, held);   // no release, no allocation
    EXPECT_EQ(change_, kUnmarked);
    // The longer text takes a new block and the old one is released: the pool still counts one
    // block.
    p.Set("South-east");
    EXPECT_STREQ(p.Raw(), "South-east");
    EXPECT_EQ(length_, 10);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("KQ")), 1);
}

TEST_F(BoundStringTest, NullStoresAnEmptyText) {
    BoundString p = Property();
    p.Set("North");
    change_ = kUnmarked;
    p.Set(nullptr);
    ASSERT_NE(text_, nullptr);
    EXPECT_STREQ(text_, "");
    EXPECT_EQ(length_, 0);
    EXPECT_EQ(change_, 1);
    change_ = kUnmarked;
    p.Set(nullptr);   // a null text is never compared: stored again
    EXPECT_EQ(change_, 1);
}

TEST_F(BoundStringTest, PresenceIsKeptApartFromTheText) {
    BoundString p = Property();
    p.Set("Seventh");
    change_ = kUnmarked;
    // Not set is recorded as length -1, while the text itself stays stored.
    p.SetPresent(0);
    EXPECT_EQ(p.IsSet(), 0);
    EXPECT_EQ(length_, -1);
    p.Set("Other");
    EXPECT_EQ(length_, -1);   // a text that is not set keeps -1
    p.Set("Seventh");
    // The length comes back from the stored text, 7 for "Seventh", and the mark stays untouched
    // because the text did not change.
    change_ = kUnmarked;
    p.SetPresent(1);
    EXPECT_EQ(length_, 7);
    EXPECT_EQ(change_, kUnmarked);
    p.SetPresent(5);          // already set
    EXPECT_EQ(length_, 7);
}

TEST_F(BoundStringTest, ATextThatCannotBeStoredLeavesNoTextAndNotSet) {
    BoundString p = Property();
    // 64999 characters and the terminator make 65000 bytes, the largest text that is stored.
    std::string longest(util::kBoundStringMaxLength, 'x');
    p.Set(longest.c_str());
    ASSERT_NE(text_, nullptr);
    EXPECT_EQ(length_, 64999);

    std::string tooLong(util::kBoundStringMaxLength + 1, 'y');
    // The old text is released even though the new one is refused, so the pool ends with no block,
    // and the loss counts as a change.
    change_ = kUnmarked;
    p.Set(tooLong.c_str());
    EXPECT_EQ(text_, nullptr);
    EXPECT_EQ(length_, -1);
    EXPECT_EQ(change_, 1);
    EXPECT_EQ(hostsvc::HeapPoolBlocks(hostsvc::HeapFindPool("KQ")), 0);

    // Makes the property count as set again, so that the -1 below can only come from the failed
    // Set.
    length_ = 0;
    hostsvc::HeapSetAllocFailAfter(0);
    p.Set("no memory");
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(text_, nullptr);
    EXPECT_EQ(length_, -1);
    // Filled beforehand to show that Get writes an empty text when there is none stored.
    char buffer[4] = "abc";
    p.Get(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
}

TEST_F(BoundStringTest, GetCutsToTheBuffer) {
    BoundString p = Property();
    p.Set("Category");
    char big[32];
    p.Get(big, sizeof big);
    EXPECT_STREQ(big, "Category");
    // Four bytes hold three characters and the terminator, so "Category" is cut to "Cat".
    char small[4] = "zzz";
    p.Get(small, sizeof small);
    EXPECT_STREQ(small, "Cat");
    p.Get(small, 0);          // nothing written
    EXPECT_STREQ(small, "Cat");
    // A null buffer is ignored even with a size given; the test passes by returning.
    p.Get(nullptr, 10);
}

}  // namespace
