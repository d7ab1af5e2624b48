// The growable string: growth steps, the buffer rules, equality and its limits.
#include "util/dyn_string.h"

#include "platform/toolkit/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using util::DynString;

// Checks a growable string whose changing calls answer 0 on success and kDynStringNoMemory on
// failure, with the old text kept in that case. A buffer first appears with a text that is not
// empty, and later assignments reuse it while the text and its terminator fit. Sources that point
// into the string's own buffer, lengths near the limit and failed allocations get tests of their
// own. The allocation failure setting is shared by the program, so the test that sets it also puts
// it back to -1.
TEST(DynString, ANewStringHasNoBuffer) {
    DynString s;
    EXPECT_EQ(s.GetText(), nullptr);
    EXPECT_EQ(s.Capacity(), 0u);
    EXPECT_EQ(s.EqualsCStr(""), 1);
    EXPECT_EQ(s.EqualsCStr(nullptr), 1);
    EXPECT_EQ(s.EqualsCStr("a"), 0);
    EXPECT_EQ(s.Assign(""), 0);   // the empty text needs no buffer
    EXPECT_EQ(s.Assign(nullptr), 0);
    EXPECT_EQ(s.GetText(), nullptr);
}

TEST(DynString, GrowsToTheNeededLengthPlusTen) {
    struct Step { const char* text; uint32_t capacity; bool sameBuffer; };
    // Capacity counts the terminator: 3 + 10 gives 13, which 12 characters fill exactly. 13
    // characters need 14 bytes, so the buffer grows to 13 + 10 = 23.
    const Step steps[] = {
        {"abc", 13, false},
        {"abcdefghijkl", 13, true},     // 12 characters fit
        {"abcdefghijklm", 23, false},   // 13 do not
        {"x", 23, true},                // shorter texts reuse the buffer
    };
    DynString s;
    const char* buffer = nullptr;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.text);
        EXPECT_EQ(s.Assign(st.text), 0);
        EXPECT_EQ(s.Capacity(), st.capacity);
        EXPECT_EQ(s.Length(), std::strlen(st.text));
        EXPECT_STREQ(s.GetText(), st.text);
        // Only reuse is checked by address, because an allocator may hand out a freed address
        // again for the grown buffer.
        if (st.sameBuffer) {
            EXPECT_EQ(s.GetText(), buffer);
        }
        buffer = s.GetText();
    }
}

TEST(DynString, AssigningTheEmptyTextKeepsAnEmptyBuffer) {
    DynString s("abc");
    EXPECT_EQ(s.Assign(""), 0);
    EXPECT_EQ(s.Length(), 0u);
    // Unlike a new string, one that has held text keeps its buffer and answers "" instead of null.
    ASSERT_NE(s.GetText(), nullptr);
    EXPECT_STREQ(s.GetText(), "");
    EXPECT_EQ(s.EqualsCStr(""), 1);
    EXPECT_EQ(s.EqualsCStr(nullptr), 1);
}

TEST(DynString, AppendPutsTheTextBehind) {
    DynString s("abc");
    const std::string twenty = "01234567890123456789";
    EXPECT_EQ(s.Append(twenty.c_str()), 0);
    EXPECT_EQ(s.Length(), 23u);
    EXPECT_EQ(std::string(s.GetText()), "abc" + twenty);
    EXPECT_EQ(s.AppendChar('!'), 0);
    EXPECT_EQ(s.Append(nullptr), 0);
    EXPECT_EQ(std::string(s.GetText()), "abc" + twenty + "!");
    EXPECT_EQ(s.AssignChar('z'), 0);
    EXPECT_STREQ(s.GetText(), "z");
    EXPECT_EQ(s.EqualsChar('z'), 1);
    EXPECT_EQ(s.AssignChar('\0'), 0);   // a NUL character is the empty text
    EXPECT_EQ(s.Length(), 0u);
    DynString e;
    EXPECT_EQ(e.AppendChar('q'), 0);    // on an empty string Append is Assign
    EXPECT_EQ(e.Capacity(), 11u);
    EXPECT_STREQ(e.GetText(), "q");
}

TEST(DynString, WorksOnItsOwnText) {
    DynString s("abcdefgh");   // capacity 18: doubling needs a new buffer
    // Source and target are one buffer. The length must be taken before copying, since the first
    // character appended overwrites the terminator that ends the source.
    EXPECT_EQ(s.AppendString(s), 0);
    EXPECT_STREQ(s.GetText(), "abcdefghabcdefgh");
    // 16 + 4 characters and the terminator need 21 bytes, more than 18. The source points into the
    // old buffer, which must stay alive until its text is copied.
    EXPECT_EQ(s.Append(s.GetText() + 12), 0);
    EXPECT_STREQ(s.GetText(), "abcdefghabcdefghefgh");
    // The source starts four characters into the target, so the copy has to allow for overlap.
    EXPECT_EQ(s.Assign(s.GetText() + 4), 0);
    EXPECT_STREQ(s.GetText(), "efghabcdefghefgh");
    // Self-assignment must not release or clear the text before reading it.
    s = s;
    EXPECT_STREQ(s.GetText(), "efghabcdefghefgh");
}

TEST(DynString, CopiesAndComparisons) {
    DynString a("North");
    DynString b(a);
    EXPECT_NE(a.GetText(), b.GetText());
    EXPECT_EQ(a.Equals(b), 1);
    DynString c;
    c = a;
    EXPECT_EQ(c.EqualsCStr("North"), 1);
    EXPECT_EQ(c.EqualsCStr("Nort"), 0);
    EXPECT_EQ(c.EqualsCStr("North "), 0);
    EXPECT_EQ(DynString().Equals(DynString()), 1);
    EXPECT_EQ(a.Equals(DynString()), 0);
}

TEST(DynString, ReserveBeyondTheLimitFailsWithoutWrapping) {
    DynString s("keep");
    const uint32_t capacity = s.Capacity();
    // In 32 bits 0xFFFFFFF6 + 10 wraps to 0, and so does 0xFFFFFFFF + 1. The limit must be checked
    // before adding, or a huge request would look small enough.
    for (uint32_t n : {util::kDynStringMaxLength + 1, 0xFFFFFFF6u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s.Reserve(n), util::kDynStringNoMemory);
        EXPECT_EQ(s.Capacity(), capacity);
        EXPECT_STREQ(s.GetText(), "keep");
    }
    EXPECT_EQ(s.Reserve(util::kDynStringMaxLength), 0);
    EXPECT_EQ(s.Capacity(), 65535u);
    EXPECT_STREQ(s.GetText(), "keep");

    std::string longest(util::kDynStringMaxLength, 'x');
    DynString t;
    EXPECT_EQ(t.Assign(longest.c_str()), 0);
    // At the limit even one more character is refused, and the full text stays.
    EXPECT_EQ(t.AppendChar('y'), util::kDynStringNoMemory);
    EXPECT_EQ(t.Length(), util::kDynStringMaxLength);
    std::string tooLong(util::kDynStringMaxLength + 1, 'x');
    DynString u("old");
    EXPECT_EQ(u.Assign(tooLong.c_str()), util::kDynStringNoMemory);
    EXPECT_STREQ(u.GetText(), "old");
}

TEST(DynString, NoMemoryKeepsTheOldText) {
    DynString s("abc");
    toolkit::SetObjectAllocFailAfter(0);
    // Both long texts need more than the 13 bytes at hand, so each asks for a buffer and fails
    // without touching "abc".
    EXPECT_EQ(s.Assign("a text too long for the buffer"), util::kDynStringNoMemory);
    EXPECT_EQ(s.Append(" and more than thirteen"), util::kDynStringNoMemory);
    EXPECT_EQ(s.Append("xyz"), 0);   // fits without a new buffer
    // This relies on new answering null when the object allocation fails, rather than throwing;
    // the constructor is then not run.
    DynString* none = new DynString("x");
    toolkit::SetObjectAllocFailAfter(-1);
    EXPECT_EQ(none, nullptr);
    EXPECT_STREQ(s.GetText(), "abcxyz");
    EXPECT_EQ(s.Length(), 6u);
}

}  // namespace
