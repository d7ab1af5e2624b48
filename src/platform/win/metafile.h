// Metafile device contexts, metafiles and bitmaps: handles onto pictures that the graphics layer
// recorded (its metafile driver's SVG and the same picture played into PNG pixels). The engine
// makes the picture above this layer and hands its bytes in; this layer only keeps and passes
// them on, so that no drawing library is needed here.
#pragma once

#include <cstdint>
#include <string>

namespace win {

// A recording: the metafile driver's SVG document and the picture played into pixels (a PNG of
// width x height). Either may be empty when the graphics layer could not make it.
struct PictureRecording {
    std::string svg;
    std::string png;
    int32_t width = 0;
    int32_t height = 0;
};

// A metafile device context to record into; 0 when none can be made (SetMetafileDcFails).
int32_t CreateMetaFileDC();
// Puts the recording into the device context; false for an unknown or closed context.
bool RecordIntoMetaFileDC(int32_t dc, PictureRecording recording);
// Ends the recording: answers the metafile's handle (0 for an unknown context). The context is
// gone afterwards.
int32_t CloseMetaFile(int32_t dc);
// The recording of a metafile, null for an unknown handle.
const PictureRecording* GetMetaFile(int32_t metafile);
void DeleteMetaFile(int32_t metafile);

// A bitmap of the metafile played into pixels of width x height; 0 when the metafile is unknown,
// has no pixels or the size differs from the recorded one.
int32_t PlayMetaFileToBitmap(int32_t metafile, int32_t width, int32_t height);
// The PNG bytes of a bitmap, null for an unknown handle.
const PictureRecording* GetBitmap(int32_t bitmap);
void DeleteBitmap(int32_t bitmap);

// The METAFILEPICT block: mapping mode, the extents (32-bit: in hundredths of a millimetre a
// 16-bit extent wraps above 327 mm) and the metafile.
inline constexpr int16_t MM_ANISOTROPIC = 8;
struct MetafilePict {
    int16_t mm = MM_ANISOTROPIC;
    int32_t xExt = 0;
    int32_t yExt = 0;
    int32_t hMF = 0;
};
// A global block holding the record; 0 when it cannot be had (SetMetafilePictFails). On that
// failure the metafile is deleted, so that it never leaks.
int32_t AllocMetafilePict(const MetafilePict& pict);
const MetafilePict* GetMetafilePict(int32_t block);
// Frees the block and the metafile it holds.
void FreeMetafilePict(int32_t block);

// Fault injection for tests: the next creations fail while set.
void SetMetafileDcFails(bool fails);
void SetMetafilePictFails(bool fails);
// Number of live metafile contexts, metafiles, bitmaps and blocks (leak checks in tests).
int32_t LivePictureHandles();
// Forgets every handle and fault switch.
void ResetPictureHandles();

}  // namespace win
