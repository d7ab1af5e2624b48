// Error-recovery frames: the chain, nesting, throws to the innermost armed frame, the shut-down.
#include "util/error_frame.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "util/hooks.h"

namespace {

using util::ErrorFrame;

// The inner block matters: the frame's destructor takes it off the chain, so the checks behind the
// brace see the state after the destructor has run.
TEST(ErrorFrame, PushAndPopLeaveTheChainEmpty) {
    {
        ErrorFrame frame;
        EXPECT_EQ(ErrorFrame::Head(), &frame);
        EXPECT_EQ(ErrorFrame::Depth(), 1);
        EXPECT_EQ(frame.IsNested(), 0);
    }
    EXPECT_EQ(ErrorFrame::Head(), nullptr);
    EXPECT_EQ(ErrorFrame::Depth(), 0);
}

TEST(ErrorFrame, NestedFrames) {
    {
        // Built first, so inner links in front of it and becomes the head. C++ destroys locals in
        // reverse order, so inner leaves first and the chain unwinds through outer back to null.
        ErrorFrame outer;
        ErrorFrame inner;
        EXPECT_EQ(inner.IsNested(), 1);
        EXPECT_EQ(outer.IsNested(), 0);
        EXPECT_EQ(ErrorFrame::Depth(), 2);
    }
    EXPECT_EQ(ErrorFrame::Head(), nullptr);
    // A heap frame joins the chain just like a local one, but it stays the head until the delete.
    ErrorFrame* heap = ErrorFrame::Create();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(ErrorFrame::Head(), heap);
    delete heap;
    EXPECT_EQ(ErrorFrame::Head(), nullptr);
}

TEST(ErrorFrame, ThrowWithoutAFrameReturnsZero) {
    EXPECT_EQ(util::ErrorThrow(5), 0);
    // This frame is on the chain, yet without Arm() it cannot receive a throw, so the second call
    // returns 0 like the one on the empty chain.
    ErrorFrame unarmed;
    EXPECT_EQ(util::ErrorThrow(5), 0);
}

TEST(ErrorFrame, ThrowResumesInTheInnermostArmedFrame) {
    ErrorFrame outer;
    bool innerCaught = false;
    int16_t innerCode = 0;
    bool afterThrow = false;
    // Both frames are armed when the inner lambda throws. The flags are declared outside because
    // the lambdas must report what happened after they have ended.
    win::CatchResult outerResult = win::Catch(*outer.Arm(), [&] {
        ErrorFrame inner;
        win::CatchResult r = win::Catch(*inner.Arm(), [&] {
            ErrorFrame unarmed;  // skipped by the throw, popped by the unwinding
            util::ErrorThrow(42);
            afterThrow = true;
        });
        innerCaught = r.thrown;
        innerCode = r.code;
        EXPECT_EQ(ErrorFrame::Head(), &outer);  // the thrown-to frame is unlinked at once
        EXPECT_EQ(inner.IsActive(), 0);
    });
    EXPECT_FALSE(outerResult.thrown);
    EXPECT_TRUE(innerCaught);
    EXPECT_EQ(innerCode, 42);
    EXPECT_FALSE(afterThrow);
    EXPECT_EQ(ErrorFrame::Head(), &outer);
    EXPECT_EQ(ErrorFrame::Depth(), 1);  // back to 1 once the inner entry popped its frame
}

TEST(ErrorFrame, ThrowSkipsAFrameWhoseCatchHasReturned) {
    ErrorFrame outer;
    win::CatchResult r = win::Catch(*outer.Arm(), [&] {
        ErrorFrame done;
        win::Catch(*done.Arm(), [] {});  // armed, but its Catch is over
        util::ErrorThrow(0);              // code 0 is still seen as a throw
    });
    EXPECT_TRUE(r.thrown);
    EXPECT_EQ(r.code, 0);
}

TEST(ErrorFrame, OtherExceptionsPassThroughTheCatch) {
    ErrorFrame frame;
    // Only the frame's own throw is turned into a CatchResult; a foreign exception leaves Catch as
    // it came.
    EXPECT_THROW(win::Catch(*frame.Arm(), [] { throw std::runtime_error("x"); }), std::runtime_error);
}

int shutDowns = 0;

TEST(ErrorFrame, GuardedEntryShutsTheGraphicsDownOnError) {
    util::SetGraphicsShutDownOnErrorHook([] { ++shutDowns; });
    int work = 0;
    win::CatchResult ok = util::RunInErrorFrame([&] { work = 1; });
    EXPECT_FALSE(ok.thrown);
    EXPECT_EQ(work, 1);
    EXPECT_EQ(shutDowns, 0);

    // The throw leaves the lambda before work = 2, so work keeps the 1 of the successful run,
    // while the hook count goes from 0 to 1.
    win::CatchResult failed = util::RunInErrorFrame([&] {
        util::ErrorThrow(9);
        work = 2;
    });
    EXPECT_TRUE(failed.thrown);
    EXPECT_EQ(failed.code, 9);
    EXPECT_EQ(work, 1);
    EXPECT_EQ(shutDowns, 1);
    EXPECT_EQ(ErrorFrame::Head(), nullptr);
    EXPECT_EQ(ErrorFrame::Depth(), 0);
    // The hook outlives the test, so it is taken out again before other tests run.
    util::SetGraphicsShutDownOnErrorHook(nullptr);
}

}  // namespace
