// Error-recovery frames: a chain of armed catch buffers that a fatal error unwinds to.
#pragma once

#include <new>

#include <cstdint>

#include "platform/win/catch_throw.h"
#include "util/toolkit_new.h"

namespace util {

// A frame lives on the stack of an entry that the host or the toolkit calls deeply. Constructing
// it pushes it on the process-wide chain; destroying it pops it. Frames are neither copied nor
// moved (the chain points at them).
class ErrorFrame : public ToolkitAllocated {
public:
    ErrorFrame();
    virtual ~ErrorFrame();
    ErrorFrame(const ErrorFrame&) = delete;
    ErrorFrame& operator=(const ErrorFrame&) = delete;

    // The frame on the heap (the null-object form of construction); null without memory.
    static ErrorFrame* Create() { return new ErrorFrame; }

    // Marks the frame armed and answers its catch buffer, for win::Catch.
    win::CatchBuf* Arm();
    // 1 when another frame was open when this one was pushed.
    int16_t IsNested() const { return savedDepth_ != 0 ? 1 : 0; }
    int16_t IsActive() const { return active_; }

    // Unwinds to the innermost armed frame whose Catch is waiting; answers 0 when there is none.
    static int16_t Throw(int16_t code);

    // The chain's state: its innermost frame (null when none) and the count of open frames.
    static ErrorFrame* Head();
    static int32_t Depth();

private:
    int16_t active_ = 0;
    win::CatchBuf catchBuf_;
    ErrorFrame* previous_ = nullptr;
    int32_t savedDepth_ = 0;
};

// The program-wide way to throw: ErrorFrame::Throw.
int16_t ErrorThrow(int16_t code);

// The shut-down step of a guarded entry after an error was caught: GraphicsShutDownOnError.
void ErrorFrameCaught();
// The step of a guarded entry that ran to its end: a shut-down that a failed graphics block
// asked for is carried out now, outside the graphics calls (MemShutDownIfPending).
void ErrorFrameEnded();

// The code a guarded entry answers when memory ran out under it (std::bad_alloc).
inline constexpr int16_t kErrorOutOfMemory = -1;

// The pattern of a guarded entry: runs body inside a new armed frame; when an error is thrown to
// the frame, or memory runs out under it, shuts the graphics down and answers what was caught
// (thrown and its code).
template <class Body>
win::CatchResult RunInErrorFrame(Body&& body) {
    ErrorFrame frame;
    win::CatchResult result;
    try {
        result = win::Catch(*frame.Arm(), body);
    } catch (const std::bad_alloc&) {
        result = win::CatchResult{true, kErrorOutOfMemory};
    }
    if (result) ErrorFrameCaught();
    else ErrorFrameEnded();
    return result;
}

}  // namespace util
