// A small pseudo-random stream in -0.5..0.5 for the point charts of benchmarks and fixtures: a
// linear congruential sequence, the same numbers on every platform.
#pragma once

#include <cstdint>

namespace support {

class PointNoise {
public:
    explicit PointNoise(uint32_t seed = 12345u) : state_(seed) {}
    double Next() {
        state_ = state_ * 1103515245u + 12345u;
        return ((state_ >> 8) & 0xffff) / 65535.0 - 0.5;
    }

private:
    uint32_t state_;
};

}  // namespace support
