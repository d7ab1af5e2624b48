// Which vector instructions the PNG encoder uses: the widest the processor has, or a narrower
// level a test asks for, so that every path stays tested on any machine. Internal to
// platform/graphics.
#pragma once

namespace gfx {

enum class VectorLevel { Plain, Sse2, Ssse3, Avx2 };

// The level the encoder uses now.
VectorLevel PngVectorLevel();

// Makes the encoder use at most `level` (a level the processor lacks stays unused); answers the
// limit it replaces. For tests.
VectorLevel LimitPngVectorLevel(VectorLevel level);

}  // namespace gfx
