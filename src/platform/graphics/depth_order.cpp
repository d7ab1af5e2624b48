// Items ordered by depth: a stable radix sort on the depths' bits, with a
// comparison sort for short runs.
#include "platform/graphics/depth_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace gfx::detail {
namespace {

constexpr size_t kRadixFrom = 64;  // shorter runs are sorted by comparison

// A key whose unsigned order is the order from the furthest depth to the nearest.
uint64_t FurthestFirstKey(double depth) {
    if (std::isnan(depth)) depth = std::numeric_limits<double>::infinity();
    if (depth == 0) depth = 0;  // -0 sorts with 0
    const auto bits = std::bit_cast<uint64_t>(depth);
    const uint64_t ascending = (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
    return ~ascending;
}

void OrderByComparison(const std::vector<uint64_t>& keys, std::vector<size_t>* order) {
    std::stable_sort(order->begin(), order->end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
}

// Least significant byte first; each pass is stable, so equal keys keep their places' order.
// Bytes that every key shares are skipped.
void OrderByRadix(const std::vector<uint64_t>& keys, std::vector<size_t>* order) {
    std::array<std::array<size_t, 256>, 8> counts{};
    for (const uint64_t key : keys) {
        for (int b = 0; b < 8; ++b) ++counts[b][(key >> (8 * b)) & 0xff];
    }
    std::vector<size_t> spare(order->size());
    for (int b = 0; b < 8; ++b) {
        auto& count = counts[b];
        if (std::find(count.begin(), count.end(), keys.size()) != count.end()) continue;
        size_t start = 0;
        for (size_t& c : count) start += std::exchange(c, start);
        for (const size_t place : *order) spare[count[(keys[place] >> (8 * b)) & 0xff]++] = place;
        order->swap(spare);
    }
}

}  // namespace

void OrderFurthestFirst(const std::vector<double>& depths, std::vector<size_t>* order) {
    order->clear();
    std::vector<uint64_t> keys(depths.size());
    std::transform(depths.begin(), depths.end(), keys.begin(), FurthestFirstKey);
    order->resize(depths.size());
    for (size_t i = 0; i < order->size(); ++i) (*order)[i] = i;
    if (depths.size() < kRadixFrom) {
        OrderByComparison(keys, order);
        return;
    }
    OrderByRadix(keys, order);
}

}  // namespace gfx::detail
