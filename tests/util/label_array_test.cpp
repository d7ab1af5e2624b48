// Label blocks and the element text operations on the engine pool.
#include "util/element_texts.h"
#include "util/label_array.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/hostsvc/heap.h"

namespace {

using namespace util;

TEST(LabelArray, AllocReleaseAndRefuse) {
    char* cell = nullptr;
    int32_t size = -1, status = -1;
    // The size is count times length plus a NUL: 3 * 20 + 1 = 61. The texts start out blank.
    LabelArrayAlloc(&cell, &size, 3, 20, &status);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(size, 61);
    EXPECT_EQ(std::string(cell), std::string(60, ' '));

    // The cell must hold null or a block from an earlier call, because the call releases what it
    // finds there before anything else is decided.
    LabelArrayAlloc(&cell, &size, 0, 20, &status);  // only releases
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(status, 0);

    LabelArrayAlloc(&cell, &size, 3249, 20, &status);  // 64981 bytes: fits
    EXPECT_EQ(status, 0);
    EXPECT_EQ(size, 64981);
    LabelArrayAlloc(&cell, &size, 3250, 20, &status);  // 65001 bytes: refused, the old block released
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(status, 1900);
    // The product does not fit in 32 bits, so the size check must not rely on a wrapped result,
    // which could look small enough.
    LabelArrayAlloc(&cell, &size, INT32_MAX, INT32_MAX, &status);  // no overflow
    EXPECT_EQ(status, 1900);

    // A failed allocation gives the same status as a size that is refused.
    hostsvc::HeapSetAllocFailAfter(0);
    LabelArrayAlloc(&cell, &size, 2, 2, &status);
    hostsvc::HeapSetAllocFailAfter(-1);
    EXPECT_EQ(cell, nullptr);
    EXPECT_EQ(status, 1900);
}

TEST(ElementTexts, ListsEqual) {
    char a[] = "one", b[] = "two", a2[] = "one";
    StringList x, y;
    EXPECT_EQ(StrListsEqual(x, y), 1);
    StringListIter(x).InsertAfter(a);
    EXPECT_EQ(StrListsEqual(x, y), 0);
    StringListIter(y).InsertAfter(a2);
    EXPECT_EQ(StrListsEqual(x, y), 1);  // equal texts, different blocks
    StringListIter xi(x);
    xi.InsertAfter(b);
    StringListIter yi(y);
    // A new iterator stands on the first element, so this goes behind it: y now reads one, one and
    // x reads one, two. The counts agree and the second texts decide.
    yi.InsertAfter(a);
    EXPECT_EQ(StrListsEqual(x, y), 0);  // same count, different order
}

TEST(ElementTexts, CopyOrDefaultAndReplace) {
    char buf[6] = "xxxxx";
    StrCopyOrDefault(buf, sizeof buf, nullptr);
    EXPECT_STREQ(buf, "");
    // The size includes the NUL, so 6 bytes keep five characters.
    StrCopyOrDefault(buf, sizeof buf, "title text");
    EXPECT_STREQ(buf, "title");

    int32_t length = -1;
    // The old block goes in and the new one comes back, so the result has to replace the caller's
    // pointer, as in the calls below.
    char* block = StrReplaceAllocated(nullptr, "Axis", &length, 72);
    ASSERT_NE(block, nullptr);
    EXPECT_STREQ(block, "Axis");
    EXPECT_EQ(length, 4);
    // Here the limit counts characters without the NUL: six of them, "A much", are kept and the
    // length is 6.
    block = StrReplaceAllocated(block, "A much longer title", &length, 6);
    EXPECT_STREQ(block, "A much");
    EXPECT_EQ(length, 6);
    block = StrReplaceAllocated(block, nullptr, &length, 72);
    EXPECT_STREQ(block, "");
    EXPECT_EQ(length, 0);
    // A negative limit yields no block at all, unlike a null text, which yields an empty one.
    EXPECT_EQ(StrReplaceAllocated(block, "x", &length, -1), nullptr);
    EXPECT_EQ(length, 0);
}

}  // namespace
