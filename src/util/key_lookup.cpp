// Lookups of short keys in tables of fixed-size entries.
#include "util/key_lookup_internal.h"

#include <algorithm>

namespace util {

namespace {

// -1, 0 or 1 by the first of n unsigned characters that differ.
int32_t Compare(const char* a, const char* b, int32_t n) {
    // A NUL does not end the comparison: up to n characters are read from both sides, so keys
    // shorter than n must be padded. With n of 0 nothing is read and the keys count as equal.
    for (int32_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

int32_t Find(const char* key, const char* table, int32_t keyLength, int32_t entrySize, int32_t count) {
    if (!key || !table) return 0;
    // Scans from the front, so the first of duplicate entries wins. A match at i = 0 answers 1,
    // which keeps 0 free for "absent"; a count of 0 or below also answers 0.
    for (int32_t i = 0; i < count; ++i)
        if (Compare(key, table + static_cast<size_t>(i) * static_cast<size_t>(entrySize), keyLength) == 0)
            return i + 1;
    return 0;
}

int16_t Lookup(int32_t found, int32_t* result) {
    // Stored on a miss too, so the caller's result becomes 0 and keeps no older index.
    if (result) *result = found;
    return found > 0 ? 1 : 0;
}

}  // namespace

int32_t KeyCompare8(const char* a, const char* b) { return Compare(a, b, 8); }
int32_t KeyFind8(const char* key, const char* table, int32_t count) { return Find(key, table, 8, 8, count); }
int16_t KeyLookup8(const char* key, const char* table, int32_t count, int32_t* result) {
    return Lookup(KeyFind8(key, table, count), result);
}

int16_t KeyEqual3(const char* a, const char* b) { return Compare(a, b, 3) == 0 ? 1 : 0; }
int32_t KeyFind3(const char* key, const char* table, int32_t count) { return Find(key, table, 3, 8, count); }
int16_t KeyLookup3(const char* key, const char* table, int32_t count, int32_t* result) {
    return Lookup(KeyFind3(key, table, count), result);
}

int32_t KeyFindN(const char* key, const void* table, int32_t keyLength, int32_t stride, int32_t count) {
    if (stride < 1) return 0;
    int32_t entrySize = 4 * stride;
    // With stride 2 an entry has 8 bytes, so a key length of 12 is cut to 8 and the comparison
    // cannot run into the next entry. A negative length becomes 0, which matches the first entry.
    return Find(key, static_cast<const char*>(table), std::clamp(keyLength, 0, entrySize), entrySize, count);
}

}  // namespace util
