// The library's start and exit hooks.
#include "util/library_hooks_internal.h"

namespace util {

namespace {
uint32_t instanceHandle = 0;
}  // namespace

int16_t LibMain(uint32_t instance, uint16_t /*dataSegment*/, uint16_t /*heapSize*/,
                const char* /*commandLine*/) {
    instanceHandle = instance;
    return instance != 0 ? 1 : 0;
}

int16_t WepHook() { return 1; }

uint32_t LibInstance() { return instanceHandle; }

}  // namespace util
