// The registries of metafile contexts, metafiles, bitmaps and METAFILEPICT blocks.
#include "platform/win/metafile.h"

#include <map>
#include <utility>

namespace win {

namespace {

// Keeps four registries of pictures, numbered from one counter that starts at 1, so 0 can mean
// failure and live handles of different kinds do not collide. A recording is put into a context,
// moves to a metafile when the context closes, and can then be copied into a bitmap or held by a
// METAFILEPICT block, which owns its metafile. Lookups answer pointers into the maps, which are
// valid until that entry is erased or everything is reset.
struct Handles {
    int32_t next = 1;
    std::map<int32_t, PictureRecording> dcs;
    std::map<int32_t, PictureRecording> metafiles;
    std::map<int32_t, PictureRecording> bitmaps;
    std::map<int32_t, MetafilePict> picts;
    bool dcFails = false;
    bool pictFails = false;
};

Handles& H() {
    static Handles h;
    return h;
}

int32_t NextHandle() { return H().next++; }

}  // namespace

int32_t CreateMetaFileDC() {
    if (H().dcFails) return 0;
    int32_t dc = NextHandle();
    H().dcs[dc] = {};
    return dc;
}

bool RecordIntoMetaFileDC(int32_t dc, PictureRecording recording) {
    auto it = H().dcs.find(dc);
    if (it == H().dcs.end()) return false;
    it->second = std::move(recording);
    return true;
}

int32_t CloseMetaFile(int32_t dc) {
    auto it = H().dcs.find(dc);
    if (it == H().dcs.end()) return 0;
    int32_t metafile = NextHandle();
    // The recording moves without a copy, so the context's entry is spent and must go; closing the
    // same context again answers 0.
    H().metafiles[metafile] = std::move(it->second);
    H().dcs.erase(it);
    return metafile;
}

const PictureRecording* GetMetaFile(int32_t metafile) {
    auto it = H().metafiles.find(metafile);
    return it == H().metafiles.end() ? nullptr : &it->second;
}

void DeleteMetaFile(int32_t metafile) { H().metafiles.erase(metafile); }

int32_t PlayMetaFileToBitmap(int32_t metafile, int32_t width, int32_t height) {
    const PictureRecording* mf = GetMetaFile(metafile);
    // Nothing is scaled: a 640 by 480 recording asked for at 320 by 240 answers 0.
    if (mf == nullptr || mf->png.empty() || mf->width != width || mf->height != height) return 0;
    int32_t bitmap = NextHandle();
    PictureRecording pixels;
    // The bitmap has its own copy of the pixels, so it outlives the metafile; its SVG stays empty.
    pixels.png = mf->png;
    pixels.width = width;
    pixels.height = height;
    H().bitmaps[bitmap] = std::move(pixels);
    return bitmap;
}

const PictureRecording* GetBitmap(int32_t bitmap) {
    auto it = H().bitmaps.find(bitmap);
    return it == H().bitmaps.end() ? nullptr : &it->second;
}

void DeleteBitmap(int32_t bitmap) { H().bitmaps.erase(bitmap); }

int32_t AllocMetafilePict(const MetafilePict& pict) {
    if (H().pictFails) {
        DeleteMetaFile(pict.hMF);
        return 0;
    }
    int32_t block = NextHandle();
    H().picts[block] = pict;
    return block;
}

const MetafilePict* GetMetafilePict(int32_t block) {
    auto it = H().picts.find(block);
    return it == H().picts.end() ? nullptr : &it->second;
}

void FreeMetafilePict(int32_t block) {
    auto it = H().picts.find(block);
    if (it == H().picts.end()) return;
    // The metafile goes first, while the entry that names it still exists; after the erase the
    // iterator is no longer valid.
    DeleteMetaFile(it->second.hMF);
    H().picts.erase(it);
}

void SetMetafileDcFails(bool fails) { H().dcFails = fails; }
void SetMetafilePictFails(bool fails) { H().pictFails = fails; }

int32_t LivePictureHandles() {
    return static_cast<int32_t>(H().dcs.size() + H().metafiles.size() + H().bitmaps.size() + H().picts.size());
}

// The counter restarts too, so a handle kept from before the reset may later name a different
// picture.
void ResetPictureHandles() { H() = Handles{}; }

}  // namespace win
