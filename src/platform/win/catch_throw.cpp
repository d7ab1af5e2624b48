// Catch and Throw: the throwing side.
#include "platform/win/catch_throw.h"

#include <cassert>

namespace win {

void Throw(const CatchBuf& buf, int16_t code) {
    assert(buf.waiting && "Throw aimed at a buffer without a waiting Catch");
    throw ThrowSignal{&buf, code};
}

}  // namespace win
