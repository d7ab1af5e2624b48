// Lookups of short keys in tables of fixed-size entries.
#pragma once

#include <cstdint>

namespace util {

// 8-character keys: -1, 0, 1 by the first difference (unsigned); the 1-based index of the first
// equal entry of a table of count entries 8 bytes apart (0 when absent); the lookup stores that
// index through result and answers 1 when found.
int32_t KeyCompare8(const char* a, const char* b);
int32_t KeyFind8(const char* key, const char* table, int32_t count);
int16_t KeyLookup8(const char* key, const char* table, int32_t count, int32_t* result);
// The same on the first three characters of the key and of the entries (still 8 bytes apart).
int16_t KeyEqual3(const char* a, const char* b);
int32_t KeyFind3(const char* key, const char* table, int32_t count);
int16_t KeyLookup3(const char* key, const char* table, int32_t count, int32_t* result);
// The first entry (entries 4 x stride bytes apart) whose first keyLength characters equal the
// key's; the key length is cut to the entry size. 0 when absent.
int32_t KeyFindN(const char* key, const void* table, int32_t keyLength, int32_t stride, int32_t count);

}  // namespace util
