// Items ordered by depth: a stable radix sort on the depths' bits, with a
// comparison sort for short runs.
#include "platform/graphics/depth_order_internal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <utility>

namespace gfx::detail {
namespace {

constexpr size_t kRadixFrom = 64;  // shorter runs are sorted by comparison

// The keys' high 33 bits by three stable passes of 11 bits (least significant first; a digit that
// every key shares is skipped), then each run of items whose high bits agree by their whole keys
// (seldom more than one item: depths that close are rare). Equal keys keep their order throughout.
void OrderByRadix(std::vector<DepthItem>* items) {
    constexpr int kDigitBits = 11;
    constexpr int kLowBits = 64 - 3 * kDigitBits;
    constexpr uint64_t kMask = (uint64_t{1} << kDigitBits) - 1;
    auto digit = [](uint64_t key, int d) { return (key >> (kLowBits + kDigitBits * d)) & kMask; };
    std::vector<std::array<size_t, kMask + 1>> counts(3);
    for (const DepthItem& item : *items) {
        for (int d = 0; d < 3; ++d) ++counts[d][digit(item.key, d)];
    }
    std::vector<DepthItem> spare(items->size());
    for (int d = 0; d < 3; ++d) {
        auto& count = counts[d];
        if (std::find(count.begin(), count.end(), items->size()) != count.end()) continue;
        size_t start = 0;
        for (size_t& c : count) start += std::exchange(c, start);
        for (const DepthItem& item : *items) spare[count[digit(item.key, d)]++] = item;
        items->swap(spare);
    }
    auto byKey = [](const DepthItem& a, const DepthItem& b) { return a.key < b.key; };
    for (auto run = items->begin(); run != items->end();) {
        auto next = run + 1;
        while (next != items->end() && (next->key >> kLowBits) == (run->key >> kLowBits)) ++next;
        if (next - run > 1) std::stable_sort(run, next, byKey);
        run = next;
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
