// Catch and Throw: a non-local exit to an armed catch buffer, carried by a C++ exception.
#pragma once

#include <cstdint>

namespace win {

// The buffer that a Catch arms and a Throw aims at. It records whether a Catch is waiting on it,
// so that a throw can never be aimed at a buffer whose Catch has already returned.
struct CatchBuf {
    bool waiting = false;
};

// What a Catch saw: thrown is false when the body ran to its end, true when a Throw aimed at this
// buffer ended it early; code is the thrown code (any value, 0 included).
struct CatchResult {
    bool thrown = false;
    int16_t code = 0;
    explicit operator bool() const { return thrown; }
};

// The exception that carries a throw up to its Catch. It is not a std::exception, so handlers for
// those let it pass; code between a Throw and its Catch must not swallow it with catch (...).
struct ThrowSignal {
    const CatchBuf* target;
    int16_t code;
};

// True while a Catch on the buffer is running its body.
inline bool IsWaiting(const CatchBuf& buf) { return buf.waiting; }

// Runs body with the buffer armed. A Throw aimed at this buffer from inside the body unwinds the
// stack (running destructors) back to here; throws aimed at other buffers pass through.
template <class Body>
CatchResult Catch(CatchBuf& buf, Body&& body) {
    struct Waiting {
        CatchBuf& b;
        bool saved;
        explicit Waiting(CatchBuf& buffer) : b(buffer), saved(buffer.waiting) { b.waiting = true; }
        ~Waiting() { b.waiting = saved; }
    } waiting(buf);
    try {
        body();
    } catch (const ThrowSignal& signal) {
        if (signal.target != &buf) throw;
        return CatchResult{true, signal.code};
    }
    return CatchResult{};
}

// Unwinds to the Catch waiting on the buffer, which answers the code. The buffer must have a
// waiting Catch (IsWaiting); callers check that first.
[[noreturn]] void Throw(const CatchBuf& buf, int16_t code);

}  // namespace win
