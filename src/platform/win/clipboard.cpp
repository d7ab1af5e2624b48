// The in-memory clipboard.
#include "platform/win/clipboard.h"

#include <cstdio>
#include <map>

#include "platform/win/metafile.h"

namespace win {

namespace {

// Keeps one process-wide map with at most one handle per format, and owns the handles placed in
// it. A change runs as OpenClipboard, EmptyClipboard, SetClipboardData, CloseClipboard; emptying
// and placing fail while it is closed, but reading a format does not need it open. Closing after a
// change tells the observer. The bytes of a format are found by following its handle into the
// metafile and bitmap registries.
struct Clipboard {
    bool open = false;
    int32_t openedBy = 0;
    int32_t owner = 0;
    std::map<uint16_t, int32_t> formats;
    bool changed = false;  // since it was opened
};

ClipboardObserver observer = nullptr;

Clipboard& C() {
    static Clipboard c;
    return c;
}

// Handles go back to the registry that issued them; for a metafile picture this also deletes the
// metafile its block holds.
void FreeFormat(uint16_t format, int32_t handle) {
    if (format == CF_METAFILEPICT) FreeMetafilePict(handle);
    if (format == CF_BITMAP) DeleteBitmap(handle);
}

void FreeAll() {
    for (const auto& [format, handle] : C().formats) FreeFormat(format, handle);
    C().formats.clear();
}

bool WriteBytes(const std::string& bytes, const std::string& path) {
    if (bytes.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The file is closed even after a short write, and a failed close counts as failure because
    // buffered bytes may be written only then.
    return std::fclose(f) == 0 && ok;
}

}  // namespace

bool OpenClipboard(int32_t owner) {
    if (C().open) return false;
    C().open = true;
    C().openedBy = owner;
    return true;
}

bool EmptyClipboard() {
    if (!C().open) return false;
    FreeAll();
    // The owner changes here and not at opening, so a window that opens the clipboard just to read
    // does not become its owner.
    C().owner = C().openedBy;
    C().changed = true;
    return true;
}

bool SetClipboardData(uint16_t format, int32_t handle) {
    if (!C().open) return false;
    bool known = (format == CF_METAFILEPICT && GetMetafilePict(handle) != nullptr) ||
                 (format == CF_BITMAP && GetBitmap(handle) != nullptr);
    if (!known) return false;
    auto it = C().formats.find(format);
    // Placing the same handle again must not free it, or the map would keep a dead handle; a
    // different one replaces and frees the old.
    if (it != C().formats.end() && it->second != handle) FreeFormat(format, it->second);
    C().formats[format] = handle;
    C().changed = true;
    return true;
}

bool CloseClipboard() {
    if (!C().open) return false;
    C().open = false;
    // The flag is read and cleared before the observer runs, so the observer finds the clipboard
    // closed and may open it again itself.
    const bool changed = C().changed;
    C().changed = false;
    if (changed && observer) observer();
    return true;
}

int32_t GetClipboardData(uint16_t format) {
    auto it = C().formats.find(format);
    return it == C().formats.end() ? 0 : it->second;
}

bool IsClipboardFormatAvailable(uint16_t format) { return GetClipboardData(format) != 0; }

int32_t GetClipboardOwner() { return C().owner; }

bool ClipboardFormatBytes(uint16_t format, std::string* bytes) {
    const int32_t handle = GetClipboardData(format);
    const PictureRecording* recording = nullptr;
    if (format == CF_METAFILEPICT) {
        const MetafilePict* pict = GetMetafilePict(handle);
        recording = pict == nullptr ? nullptr : GetMetaFile(pict->hMF);
    } else if (format == CF_BITMAP) {
        recording = GetBitmap(handle);
    }
    if (recording == nullptr) return false;
    const std::string& found = format == CF_METAFILEPICT ? recording->svg : recording->png;
    if (found.empty()) return false;
    *bytes = found;
    return true;
}

bool WriteClipboardFormat(uint16_t format, const std::string& path) {
    std::string bytes;
    return ClipboardFormatBytes(format, &bytes) && WriteBytes(bytes, path);
}

void SetClipboardObserver(ClipboardObserver o) { observer = o; }

void ResetClipboard() {
    FreeAll();
    C() = Clipboard{};
}

}  // namespace win
