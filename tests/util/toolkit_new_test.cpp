// Object storage from the toolkit: the size rule, the null answer and the new-handler retry.
#include "util/toolkit_new.h"

#include "platform/toolkit/memory.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Objects get their storage from the toolkit's heap through an inherited operator new that answers
// null instead of throwing. The constructor count shows whether construction took place, and a
// simulated failure drives both the null answer and the retry through the new-handler.
struct Counted : util::ToolkitAllocated {
    Counted() { ++constructed; }
    static int constructed;
    char payload[24];
};
int Counted::constructed = 0;

int handlerCalls = 0;
// Lifting the failure lets the retry succeed. A handler that changed nothing would be called again
// without end.
void FreeTheToolkit() {
    ++handlerCalls;
    toolkit::SetObjectAllocFailAfter(-1);
}

TEST(ToolkitNew, ZeroBytesBecomeOne) {
    size_t before = toolkit::ObjectLiveBytes();
    void* block = util::ToolkitNew(0);
    ASSERT_NE(block, nullptr);
    // Measured against the earlier total, since other toolkit objects may be alive.
    EXPECT_EQ(toolkit::ObjectLiveBytes(), before + 1);
    util::ToolkitDelete(block);
    util::ToolkitDelete(nullptr);
    EXPECT_EQ(toolkit::ObjectLiveBytes(), before);
}

TEST(ToolkitNew, WithoutMemoryNewAnswersNullAndConstructsNothing) {
    Counted::constructed = 0;
    toolkit::SetObjectAllocFailAfter(0);
    // The constructor is skipped on null only because this operator new is declared as not
    // throwing.
    Counted* none = new Counted;
    toolkit::SetObjectAllocFailAfter(-1);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Counted::constructed, 0);
    Counted* some = new Counted;
    ASSERT_NE(some, nullptr);
    EXPECT_EQ(Counted::constructed, 1);
    delete some;
}

TEST(ToolkitNew, AnInstalledNewHandlerIsCalledUntilMemoryComes) {
    handlerCalls = 0;
    std::new_handler old = std::set_new_handler(&FreeTheToolkit);
    toolkit::SetObjectAllocFailAfter(0);
    void* block = util::ToolkitNew(8);
    // The handler is process-wide, so it is put back before the checks.
    std::set_new_handler(old);
    EXPECT_NE(block, nullptr);
    EXPECT_EQ(handlerCalls, 1);
    util::ToolkitDelete(block);
}

}  // namespace
