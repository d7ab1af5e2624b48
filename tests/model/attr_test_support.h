// Helpers of the attribute-set tests: bit lists of mask groups, and masks with every bit set.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/attr_mask.h"
#include "util/bit_set.h"

namespace attr_test {

// The numbers of the set bits of a group, in order.
inline std::vector<int> Bits(const util::BitSet& group) {
    std::vector<int> bits;
    for (int32_t i = 0; i < group.Size(); ++i)
        if (group.Test(i)) bits.push_back(i);
    return bits;
}

inline std::vector<int> AllBits(int count) {
    std::vector<int> bits;
    for (int i = 0; i < count; ++i) bits.push_back(i);
    return bits;
}

// Every bit of `count` but the listed ones.
inline std::vector<int> AllBut(int count, std::initializer_list<int> excluded) {
    std::vector<int> bits;
    for (int i = 0; i < count; ++i) {
        bool out = false;
        for (int e : excluded) out = out || e == i;
        if (!out) bits.push_back(i);
    }
    return bits;
}

inline std::vector<int> Only(std::initializer_list<int> bits) {
    std::vector<int> sorted(bits);
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

inline model::AttrMask FullMask() { return model::AttrMask(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1); }

// A mask with every bit of every group set, the derived-scale group included.
inline model::AttrMask EveryBitMask() {
    model::AttrMask mask = FullMask();
    mask.derivedScaleGroup.SetAll(1);
    return mask;
}

}  // namespace attr_test
