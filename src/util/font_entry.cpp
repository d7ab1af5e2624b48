// One entry of a chart's font table, and its 76-byte form in chart files.
#include "util/font_entry.h"

#include <cstring>

namespace util {

namespace {
// Converts a font entry to and from a fixed byte layout, placing every value at an explicit offset
// and numbers byte by byte, so that neither struct padding nor the machine's byte order reaches
// the file. The parts adjoin: 6 + 33 = 39, 39 + 33 = 72.
constexpr size_t kCharsetAt = 4, kFaceAt = 6, kActualAt = 39, kIdAt = 72, kFaceSize = 33;
}  // namespace

void FontEntryWrite(const FontEntryRec& entry, unsigned char out[kFontEntryFileSize]) {
    // Nothing below writes bytes 0 to 3, so this is what makes the link slot 0.
    std::memset(out, 0, kFontEntryFileSize);
    out[kCharsetAt] = static_cast<unsigned char>(entry.charsetPitch & 0xFF);
    out[kCharsetAt + 1] = static_cast<unsigned char>(entry.charsetPitch >> 8);
    std::memcpy(out + kFaceAt, entry.faceName, kFaceSize);
    std::memcpy(out + kActualAt, entry.actualFace, kFaceSize);
    uint32_t id = static_cast<uint32_t>(entry.fontId);
    for (size_t i = 0; i < 4; ++i) out[kIdAt + i] = static_cast<unsigned char>(id >> (8 * i));
}

FontEntryRec FontEntryRead(const unsigned char in[kFontEntryFileSize]) {
    FontEntryRec entry;
    entry.charsetPitch = static_cast<uint16_t>(in[kCharsetAt] | (in[kCharsetAt + 1] << 8));
    std::memcpy(entry.faceName, in + kFaceAt, kFaceSize);
    std::memcpy(entry.actualFace, in + kActualAt, kFaceSize);
    // Needed for input whose 33 bytes hold no NUL, which would leave the name without an end.
    entry.faceName[kFaceSize - 1] = '\0';
    entry.actualFace[kFaceSize - 1] = '\0';
    uint32_t id = 0;
    for (size_t i = 0; i < 4; ++i) id |= static_cast<uint32_t>(in[kIdAt + i]) << (8 * i);
    entry.fontId = static_cast<int32_t>(id);
    return entry;
}

}  // namespace util
