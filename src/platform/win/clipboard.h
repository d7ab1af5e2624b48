// The clipboard, kept in memory: formats placed by an owner window, readable back and writable to
// files (a metafile picture as SVG, a bitmap as PNG).
#pragma once

#include <cstdint>
#include <string>

namespace win {

inline constexpr uint16_t CF_BITMAP = 2;
inline constexpr uint16_t CF_METAFILEPICT = 3;

// Opens the clipboard for the owner; false when it is already open.
bool OpenClipboard(int32_t owner);
// Frees every format held (the METAFILEPICT block with its metafile, the bitmap); only while open.
bool EmptyClipboard();
// Places a handle in a format (a METAFILEPICT block for CF_METAFILEPICT, a bitmap for CF_BITMAP);
// the clipboard owns it from then on. False when the clipboard is not open, the format is not
// one of these two or the handle is unknown (the handle stays the caller's).
bool SetClipboardData(uint16_t format, int32_t handle);
bool CloseClipboard();
// The handle held in a format, 0 when none.
int32_t GetClipboardData(uint16_t format);
bool IsClipboardFormatAvailable(uint16_t format);
// The owner of the last EmptyClipboard, 0 when none.
int32_t GetClipboardOwner();

// The bytes of a format: CF_METAFILEPICT as its metafile's SVG, CF_BITMAP as PNG. False (nothing
// stored) when the format is empty or its recording has no such bytes.
bool ClipboardFormatBytes(uint16_t format, std::string* bytes);
// Writes a format's bytes to a file; false when there are none or the file cannot be written.
bool WriteClipboardFormat(uint16_t format, const std::string& path);

// Told when the clipboard closes after its contents changed (a presenter offers them to the
// desktop's clipboard then); null for nobody.
using ClipboardObserver = void (*)();
void SetClipboardObserver(ClipboardObserver observer);

// Empties and closes the clipboard: for tests and the end of a run.
void ResetClipboard();

}  // namespace win
