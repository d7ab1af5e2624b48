// The order of items by depth, furthest first, ties in their own order.
#include "platform/graphics/depth_order_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <random>

namespace gfx::detail {
namespace {

// The order as a plain stable comparison sort gives it.
std::vector<size_t> Expected(const std::vector<double>& depths) {
    auto depth = [&depths](size_t i) {
        const double d = depths[i];
        return std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
    };
    std::vector<size_t> order(depths.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth(a) > depth(b); });
    return order;
}

// Runs short and long (the long ones take the radix path) of depths with many ties, both zeros,
// infinities, NaN, negatives and values that differ only in their last bits.
TEST(DepthOrderTest, MatchesAStableSortFromTheFurthest) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<double> specials{0.0, -0.0, inf, -inf, nan, -1.5, 1.5, std::nextafter(1.5, 2.0),
                                       std::numeric_limits<double>::denorm_min(), -1e300, 1e300};
    std::mt19937 random(51);
    for (size_t n : {0, 1, 2, 7, 63, 64, 65, 1000, 20000}) {
        std::vector<double> depths(n);
        for (double& d : depths) {
            const unsigned pick = random() % 4;
            if (pick == 0) d = specials[random() % specials.size()];
            else if (pick == 1) d = static_cast<double>(random() % 5);  // ties
            else d = std::ldexp(static_cast<double>(random()) - 2147483648.0, static_cast<int>(random() % 40) - 20);
        }
        std::vector<DepthItem> items;
        for (size_t i = 0; i < n; ++i) items.push_back(DepthItemOf(depths[i], i));
        OrderFurthestFirst(&items);
        std::vector<size_t> order;
        for (const DepthItem& item : items) order.push_back(item.place);
        EXPECT_EQ(order, Expected(depths)) << n << " depths";
    }
}

}  // namespace
}  // namespace gfx::detail
