// The index sort against a stable sort by key, over the sizes at which its strategy changes.
#include "render/index_sort_internal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

namespace render {
namespace {

std::vector<int32_t> StableOrder(const std::vector<float>& keys) {
    std::vector<int32_t> v(keys.size());
    std::iota(v.begin(), v.end(), 1);
    std::stable_sort(v.begin(), v.end(), [&](int32_t a, int32_t b) {
        const float ka = keys[a - 1], kb = keys[b - 1];
        if (std::isnan(ka) || std::isnan(kb)) return !std::isnan(ka) && std::isnan(kb);
        return ka < kb;
    });
    return v;
}

std::vector<int32_t> Sorted(const std::vector<float>& keys) {
    std::vector<int32_t> v(keys.size(), -7);
    SortIndexByKeys(static_cast<int32_t>(keys.size()), keys.data(), v.data());
    return v;
}

TEST(SortIndexByKeys, SmallCases) {
    EXPECT_EQ(Sorted({3, 1, 2, 1}), (std::vector<int32_t>{2, 4, 3, 1}));
    EXPECT_EQ(Sorted({5}), (std::vector<int32_t>{1}));
    int32_t untouched[2] = {-7, -7};
    const float keys[2] = {2, 1};
    SortIndexByKeys(0, keys, untouched);
    SortIndexByKeys(-3, keys, untouched);
    EXPECT_EQ(untouched[0], -7);
    SortIndexByKeys(2, nullptr, untouched);
    EXPECT_EQ(untouched[0], -7);
}

TEST(SortIndexByKeys, EqualsAStableSortByKey) {
    std::mt19937 random(7);
    // Sizes around the insertion-sort range and the two widened pivot choices, and the largest
    // array the engine allows (65000 bytes of longs).
    for (int32_t n : {2, 9, 10, 11, 12, 99, 100, 101, 102, 499, 500, 501, 502, 1000, 16250}) {
        for (int pattern = 0; pattern < 5; ++pattern) {
            std::vector<float> keys(static_cast<size_t>(n));
            for (int32_t i = 0; i < n; ++i) {
                switch (pattern) {
                    case 0: keys[i] = static_cast<float>(random() % 1000); break;
                    case 1: keys[i] = static_cast<float>(random() % 3); break;   // many equal keys
                    case 2: keys[i] = static_cast<float>(i); break;              // ascending
                    case 3: keys[i] = static_cast<float>(n - i); break;          // descending
                    default: keys[i] = (i % 17 == 0) ? NAN : static_cast<float>(i % 5); break;
                }
            }
            EXPECT_EQ(Sorted(keys), StableOrder(keys)) << "n " << n << " pattern " << pattern;
        }
    }
}

}  // namespace
}  // namespace render
