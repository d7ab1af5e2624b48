// The vector level of the PNG encoder.
#include "platform/graphics/png_vectors_internal.h"

#include <algorithm>
#include <atomic>

namespace gfx {

namespace {

VectorLevel ProcessorLevel() {
#if defined(__x86_64__)
    if (__builtin_cpu_supports("avx2")) return VectorLevel::Avx2;
    if (__builtin_cpu_supports("ssse3")) return VectorLevel::Ssse3;
    return VectorLevel::Sse2;  // every x86-64 processor has it
#else
    return VectorLevel::Plain;
#endif
}

std::atomic<VectorLevel> limit{VectorLevel::Avx2};

}  // namespace

VectorLevel PngVectorLevel() {
    static const VectorLevel processor = ProcessorLevel();
    return std::min(processor, limit.load(std::memory_order_relaxed));
}

VectorLevel LimitPngVectorLevel(VectorLevel level) { return limit.exchange(level); }

}  // namespace gfx
