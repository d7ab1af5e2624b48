// The library's start and exit hooks and the instance cell they keep.
#pragma once

#include <cstdint>

namespace util {

// Called once when the engine is loaded: keeps the instance handle (the data segment needs no
// unlocking here). Answers 1 when the handle is non-zero, else 0.
int16_t LibMain(uint32_t instance, uint16_t dataSegment, uint16_t heapSize, const char* commandLine);
// Called when the engine is unloaded; answers 1.
int16_t WepHook();
// The instance handle LibMain kept (0 before), for the procedure instances of callbacks.
uint32_t LibInstance();

}  // namespace util
