// One entry of a chart's font table, and its 76-byte form in chart files.
#pragma once

#include <cstddef>
#include <cstdint>

namespace util {

// The requested font (Windows font request values and face) and the face the display gave.
struct FontEntryRec {
    FontEntryRec* link = nullptr;  // next entry of the table in memory
    uint16_t charsetPitch = 0;     // character set in the high byte, pitch and family in the low byte
    char faceName[33] = {};        // requested face, NUL-terminated
    char actualFace[33] = {};      // face reported for the request, NUL-terminated
    int32_t fontId = 0;            // the id text styles refer to
};

// The file form: link (a 4-byte slot) at 0, charset and pitch at 4, face name at 6, actual face
// at 39, font id at 72; little-endian.
inline constexpr size_t kFontEntryFileSize = 76;

// Writes the entry's file form (the link slot as 0).
void FontEntryWrite(const FontEntryRec& entry, unsigned char out[kFontEntryFileSize]);
// Reads an entry from its file form; the link is null, and each face name is cut to 32
// characters so that it always ends with a NUL.
FontEntryRec FontEntryRead(const unsigned char in[kFontEntryFileSize]);

}  // namespace util
