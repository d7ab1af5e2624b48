// The index sort: a quicksort with an explicit range stack, finished by insertion sort.
#include "render/index_sort_internal.h"

#include <cmath>
#include <utility>

namespace render {

namespace {

constexpr int32_t kInsertionRange = 10;  // ranges of at most this many elements
// Pushing the larger part of each split and going on with the smaller keeps the stack at most
// log2 of the element count deep: enough for every 32-bit count.
constexpr int kStackSize = 32;

// The order of (key, index): strict and total, since no two elements share an index.
struct KeyOrder {
    const float* keys;
    bool operator()(int32_t a, int32_t b) const {
        const float ka = keys[a - 1], kb = keys[b - 1];
        const bool nanA = std::isnan(ka), nanB = std::isnan(kb);
        if (nanA != nanB) return nanB;
        if (!nanA && ka != kb) return ka < kb;
        return a < b;
    }
};

int32_t MedianOfThree(int32_t a, int32_t b, int32_t c, const KeyOrder& less) {
    if (less(a, b)) {
        if (less(b, c)) return b;
        return less(a, c) ? c : a;
    }
    if (less(a, c)) return a;
    return less(b, c) ? c : b;
}

int32_t MedianOfFive(const int32_t* v, const KeyOrder& less) {
    int32_t w[5] = {v[0], v[1], v[2], v[3], v[4]};
    for (int i = 1; i < 5; ++i)
        for (int j = i; j > 0 && less(w[j], w[j - 1]); --j) std::swap(w[j], w[j - 1]);
    return w[2];
}

// The pivot of the range lo..hi: the median of its first, middle and last element, the middle one
// itself the median of the 3 (over 100 elements) or 5 (over 500) middle elements.
int32_t ChoosePivot(const int32_t* v, int32_t lo, int32_t hi, const KeyOrder& less) {
    const int32_t size = hi - lo + 1, mid = lo + (hi - lo) / 2;
    int32_t middle = v[mid];
    if (size > 500) {
        middle = MedianOfFive(v + mid - 2, less);
    } else if (size > 100) {
        middle = MedianOfThree(v[mid - 1], v[mid], v[mid + 1], less);
    }
    return MedianOfThree(v[lo], middle, v[hi], less);
}

void InsertionSort(int32_t* v, int32_t lo, int32_t hi, const KeyOrder& less) {
    for (int32_t i = lo + 1; i <= hi; ++i) {
        const int32_t x = v[i];
        int32_t j = i;
        for (; j > lo && less(x, v[j - 1]); --j) v[j] = v[j - 1];
        v[j] = x;
    }
}

}  // namespace

void SortIndexByKeys(int32_t n, const float* keys, int32_t* indexes) {
    if (n <= 0 || !keys || !indexes) return;
    for (int32_t i = 0; i < n; ++i) indexes[i] = i + 1;
    const KeyOrder less{keys};
    struct Range {
        int32_t lo, hi;
    };
    Range stack[kStackSize];
    int depth = 0;
    int32_t lo = 0, hi = n - 1;
    for (;;) {
        while (hi - lo + 1 > kInsertionRange) {
            const int32_t pivot = ChoosePivot(indexes, lo, hi, less);
            int32_t i = lo, j = hi;
            while (i <= j) {
                while (less(indexes[i], pivot)) ++i;
                while (less(pivot, indexes[j])) --j;
                if (i <= j) std::swap(indexes[i++], indexes[j--]);
            }
            if (j - lo > hi - i) {
                stack[depth++] = {lo, j};
                lo = i;
            } else {
                stack[depth++] = {i, hi};
                hi = j;
            }
        }
        InsertionSort(indexes, lo, hi, less);
        if (depth == 0) return;
        --depth;
        lo = stack[depth].lo;
        hi = stack[depth].hi;
    }
}

}  // namespace render
