// The single way the engine opens, renames, deletes and tests files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace util {

// File names pass through unchanged: the file system is case-sensitive and keeps its own
// character set, so nothing is upper-cased or converted. A null name fails like a missing file.

// Copies the name into the buffer (size bytes, 256 for the engine's name buffers) and answers
// 1; answers 0 with the empty text when it does not fit (a cut name would name another file).
int16_t FileNameToOem(const char* name, char* buffer, size_t size);
// fopen, rename, remove and access with the C library's results (null FILE, -1).
FILE* FileOpen(const char* name, const char* mode);
// As FileOpen(name, "w+b"), but a file that is already empty is not truncated again: truncating
// an empty file marks it on some file systems (ext4) to be written to disk at its close, which
// makes closing and deleting a short-lived file many times slower.
FILE* FileOpenEmptied(const char* name);
int16_t FileRename(const char* oldName, const char* newName);
int16_t FileDelete(const char* name);
int16_t FileAccess(const char* name, int16_t mode);
// Creates and opens ("w+b") a new file of a unique name folder/prefixXXXXXX, storing the name
// into the buffer; null (and the empty text) when it cannot be made or its name does not fit.
FILE* FileCreateTemp(const char* folder, const char* prefix, char* nameBuffer, size_t size);

}  // namespace util
