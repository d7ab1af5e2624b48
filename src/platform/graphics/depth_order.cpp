// Items ordered by depth: a stable radix sort on the depths' bits, with a
// comparison sort for short runs.
#include "platform/graphics/depth_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace gfx::detail {
namespace {

constexpr size_t kRadixFrom = 64;  // shorter runs are sorted by comparison

// Least significant digit first (11 bits a digit, so six passes at most); each pass is stable, so
// equal keys keep their order. Digits that every key shares are skipped.
void OrderByRadix(std::vector<DepthItem>* items) {
    constexpr int kDigitBits = 11;
    constexpr int kDigits = (64 + kDigitBits - 1) / kDigitBits;
    constexpr uint64_t kMask = (uint64_t{1} << kDigitBits) - 1;
    std::vector<std::array<size_t, kMask + 1>> counts(kDigits);
    for (const DepthItem& item : *items) {
        for (int d = 0; d < kDigits; ++d) ++counts[d][(item.key >> (kDigitBits * d)) & kMask];
    }
    std::vector<DepthItem> spare(items->size());
    for (int d = 0; d < kDigits; ++d) {
        auto& count = counts[d];
        if (std::find(count.begin(), count.end(), items->size()) != count.end()) continue;
        size_t start = 0;
        for (size_t& c : count) start += std::exchange(c, start);
        for (const DepthItem& item : *items) spare[count[(item.key >> (kDigitBits * d)) & kMask]++] = item;
        items->swap(spare);
    }
}

}  // namespace

DepthItem DepthItemOf(double depth, size_t place) {
    if (std::isnan(depth)) depth = std::numeric_limits<double>::infinity();
    if (depth == 0) depth = 0;  // -0 sorts with 0
    const auto bits = std::bit_cast<uint64_t>(depth);
    const uint64_t ascending = (bits >> 63) != 0 ? ~bits : bits | (uint64_t{1} << 63);
    return {~ascending, place};
}

void OrderFurthestFirst(std::vector<DepthItem>* items) {
    if (items->size() >= kRadixFrom) {
        OrderByRadix(items);
        return;
    }
    std::stable_sort(items->begin(), items->end(), [](const DepthItem& a, const DepthItem& b) { return a.key < b.key; });
}

}  // namespace gfx::detail
