// Error-recovery frames: the process-wide chain, push, pop and throw.
#include "util/error_frame.h"

#include "util/hooks.h"
#include "util/memory.h"

namespace util {

namespace {
ErrorFrame* chainHead = nullptr;
int32_t depth = 0;
}  // namespace

ErrorFrame::ErrorFrame() : previous_(chainHead), savedDepth_(depth) {
    chainHead = this;
    ++depth;
}

ErrorFrame::~ErrorFrame() {
    if (chainHead == this) chainHead = previous_;
    depth = savedDepth_;
}

win::CatchBuf* ErrorFrame::Arm() {
    active_ = 1;
    return &catchBuf_;
}

int16_t ErrorFrame::Throw(int16_t code) {
    ErrorFrame* frame = chainHead;
    // A frame counts as armed only while its Catch is waiting: an armed frame whose Catch has
    // returned cannot be resumed.
    while (frame && !(frame->active_ && win::IsWaiting(frame->catchBuf_))) frame = frame->previous_;
    if (!frame) return 0;
    frame->active_ = 0;
    chainHead = frame->previous_;
    depth = frame->savedDepth_ + 1;
    win::Throw(frame->catchBuf_, code);
}

ErrorFrame* ErrorFrame::Head() { return chainHead; }
int32_t ErrorFrame::Depth() { return depth; }

int16_t ErrorThrow(int16_t code) { return ErrorFrame::Throw(code); }

void ErrorFrameCaught() {
    MemForgetPendingShutDown();
    GraphicsShutDownOnError();
}

void ErrorFrameEnded() { MemShutDownIfPending(); }

}  // namespace util
