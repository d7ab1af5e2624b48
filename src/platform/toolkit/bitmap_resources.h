// Bitmap resources: one-bit pictures by resource id, one plain PBM file each in the bitmaps folder
// of the resources ("7300.pbm"), loaded into bitmap objects that the loader hands out by a
// 32-bit handle and deletes again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace toolkit {

// A one-bit picture: `width` x `height` pixels, row by row, 1 for black, 0 for white.
struct MonoBitmap {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;
    bool Black(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y) * width + x] != 0; }
};

inline constexpr int32_t kBitmapSideMax = 1024;

// Parses a PBM text ("P1", width, height, then one 0 or 1 a pixel; "#" comments); false with the
// reason for a bad header, a side outside 1 to kBitmapSideMax, a stray character or too few pixels.
bool ParsePbm(const std::string& text, MonoBitmap* out, std::string* error);

// The folder of the bitmap files: set by tests; "" means the bitmaps folder of
// DefaultResourceFolder().
void SetBitmapFolder(const std::string& folder);
std::string BitmapFolder();

// Loads the bitmap of the resource id as a new object and answers its handle; 0 when the id has
// no file or the file is bad.
int32_t LoadBitmap(int32_t resourceId);
// The text a button shows in place of the bitmap of the resource id when it has no picture (no
// file, or a bad one): the picture's own description when the file gives one, else "#id".
std::string BitmapLabel(int32_t resourceId);
// Deletes the object; an unknown handle is ignored.
void DeleteBitmap(int32_t handle);
// The object of a handle, null for an unknown one.
const MonoBitmap* BitmapOf(int32_t handle);
// Live bitmap objects and how many loads have been made (for tests).
int32_t LiveBitmapCount();
int32_t BitmapLoadCount();

}  // namespace toolkit
