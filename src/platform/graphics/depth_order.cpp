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

// Least significant digit first (11 bits a digit, so six passes at most); each pass is stable, so
// equal keys keep their places' order. Digits that every key shares are skipped.
void OrderByRadix(const std::vector<double>& depths, std::vector<size_t>* order) {
    constexpr int kDigitBits = 11;
    constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
    constexpr uint64_t kMask = (uint64_t{1} << kDigitBits) - 1;
    struct Item {
        uint64_t key;
        size_t place;
    };
    std::vector<std::array<size_t, kMask + 1>> counts(kDigits);
    std::vector<Item> items(depths.size()), spare(depths.size());
    for (size_t i = 0; i < depths.size(); ++i) {
        const uint64_t key = FurthestFirstKey(depths[i]);
        items[i] = {key, i};
        for (int d = 0; d < kDigits; ++d) ++counts[d][(key >> (kDigitBits * d)) & kMask];
    }
    for (int d = 0; d < kDigits; ++d) {
        auto& count = counts[d];
        if (std::find(count.begin(), count.end(), depths.size()) != count.end()) continue;
        size_t start = 0;
        for (size_t& c : count) start += std::exchange(c, start);
        for (const Item& item : items) spare[count[(item.key >> (kDigitBits * d)) & kMask]++] = item;
        items.swap(spare);
    }
    order->resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) (*order)[i] = items[i].place;
}

}  // namespace

void OrderFurthestFirst(const std::vector<double>& depths, std::vector<size_t>* order) {
    order->clear();
    if (depths.size() >= kRadixFrom) {
        OrderByRadix(depths, order);
        return;
    }
    std::vector<uint64_t> keys(depths.size());
    std::transform(depths.begin(), depths.end(), keys.begin(), FurthestFirstKey);
    order->resize(depths.size());
    for (size_t i = 0; i < order->size(); ++i) (*order)[i] = i;
    std::stable_sort(order->begin(), order->end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
}

}  // namespace gfx::detail
