// Picture copies: markers hidden or scaled, metafiles and the clipboard.
#include "host/picture_copies_internal.h"

#include <vector>

#include "platform/graphics/attributes.h"
#include "platform/graphics/picture_recording.h"
#include "platform/graphics/searches.h"
#include "platform/graphics/segments.h"
#include "platform/win/clipboard.h"
#include "platform/win/device_context.h"
#include "platform/win/metafile.h"

namespace host {

namespace {

// Prepares chart pictures for output by working on segment trees. A chart is copied to one fixed
// scratch path, its markers and frames are switched off there, and the copy is recorded into a
// metafile and then deleted, so the chart on screen is not altered. The clipboard path builds on
// that result and adds a bitmap played from the same metafile. The tree walks share one pattern:
// list the children, change the open segment, close it, then recurse.
constexpr int32_t kSmallest = 50;
constexpr int32_t kDefaultHeight = 200;

// The direct children of a segment, as full paths.
std::vector<std::string> Children(const std::string& path) {
    std::vector<std::string> children;
    gfx::OpenSegment(path);
    gfx::BeginSegmentSearch("*");
    // Names are gathered into a list so that the search and the segment are closed before a caller
    // recurses and opens segments of its own.
    for (std::string child; gfx::FindSegmentMatch(&child);) children.push_back(child);
    gfx::EndSegmentSearch();
    gfx::CloseSegment();
    return children;
}

std::string LastComponent(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void HideIn(const std::string& path) {
    std::vector<std::string> children = Children(path);
    gfx::OpenSegment(path);
    for (const std::string& child : children) {
        // The children are full paths, so the last part is compared: "/a/chart/markers" matches,
        // "/a/markers/chart" does not.
        if (LastComponent(child) == "markers") gfx::SetVisibilityOf(child, "everything=off");
    }
    std::string frame;
    // Only a frame set on this very segment is switched off; an inherited one is dealt with at the
    // ancestor that sets it.
    if (gfx::IsSetLocally("window frame") && gfx::ShowWindowFrame(&frame) && frame == "on") gfx::SetWindowFrame("off");
    gfx::CloseSegment();
    for (const std::string& child : children) HideIn(child);
}

void ScaleIn(const std::string& path, double factor) {
    std::vector<std::string> children = Children(path);
    gfx::OpenSegment(path);
    double size = 0;
    // Scaling inherited sizes too would multiply them twice. With size 2 and factor 3 the parent
    // becomes 6, and a child that inherits it would then be set to 18.
    if (gfx::IsSetLocally("marker size") && gfx::ShowMarkerSize(&size)) gfx::SetMarkerSize(size * factor);
    gfx::CloseSegment();
    for (const std::string& child : children) ScaleIn(child, factor);
}

}  // namespace

void PictureHideMarkers(const std::string& path) {
    if (gfx::SegmentExists(path)) HideIn(path);
}

void PictureScaleMarkers(const std::string& path, double factor) {
    if (gfx::SegmentExists(path)) ScaleIn(path, factor);
}

// Fits the largest box of the given aspect into 95% of the client area, cutting fractions off. A
// client of 410 x 310 at aspect 1.25 gives 389 x 294, and since 294 * 1.25 = 367 fits, the result
// is 367 x 294. A client of 210 x 310 gives 199 x 294, where 367 is too wide, so the height
// becomes 199 / 1.25 = 159. The aspect is a divisor here and must be positive.
MetafileSizeRec MetafileSize(int32_t clientWidth, int32_t clientHeight, float aspect) {
    MetafileSizeRec r;
    r.width = static_cast<int32_t>(clientWidth * 0.95);
    r.height = static_cast<int32_t>(clientHeight * 0.95);
    const float c = aspect;
    if (r.width < kSmallest || r.height < kSmallest) {
        r.height = kDefaultHeight;
        r.width = static_cast<int32_t>(kDefaultHeight * c);
        r.sized = 0;
        return r;
    }
    if (static_cast<int32_t>(r.height * c) > r.width)
        r.height = static_cast<int32_t>(r.width / c);
    else
        r.width = static_cast<int32_t>(r.height * c);
    return r;
}

void MetafileExtents(const MetafileSizeRec& size, int16_t noExtent, int32_t* xExt, int32_t* yExt) {
    if (noExtent) {
        *xExt = *yExt = 0;
        return;
    }
    // Negative extents tell the reader of the picture that they carry proportions and not a real
    // size.
    if (!size.sized) {
        *xExt = -size.width;
        *yExt = -size.height;
        return;
    }
    // Pixels become hundredths of a millimetre by the screen's own measures: 380 pixels on a
    // screen 1920 pixels and 508 mm wide give 10054. A resolution of 0 yields extent 0 instead of
    // a division by zero.
    int32_t dc = win::GetDC(0);
    int32_t hres = win::GetDeviceCaps(dc, win::HORZRES), vres = win::GetDeviceCaps(dc, win::VERTRES);
    int32_t hsize = win::GetDeviceCaps(dc, win::HORZSIZE), vsize = win::GetDeviceCaps(dc, win::VERTSIZE);
    win::ReleaseDC(0, dc);
    *xExt = hres > 0 ? static_cast<int32_t>(100.0 * size.width * hsize / hres) : 0;
    *yExt = vres > 0 ? static_cast<int32_t>(100.0 * size.height * vsize / vres) : 0;
}

MetafilePictRec ChartTreeToMetafile(const std::string& chartPath, int32_t clientWidth, int32_t clientHeight,
                                    float aspect, int16_t noExtent) {
    MetafilePictRec result;
    int32_t dc = win::CreateMetaFileDC();
    if (dc == 0) return result;
    // The scratch path is shared by every call, so a leftover tree is removed before the copy.
    gfx::DeleteSegment(kMetafileDriverPath);
    if (gfx::SegmentExists(chartPath)) gfx::CopySegment(chartPath, kMetafileDriverPath);
    gfx::OpenSegment(kMetafileDriverPath);
    gfx::SetWindow(-1, 1, -1, 1);
    gfx::SetWindowFrame("off");
    gfx::CloseSegment();
    PictureHideMarkers(kMetafileDriverPath);
    MetafileSizeRec size = MetafileSize(clientWidth, clientHeight, aspect);
    // Must come after the markers are hidden and before the copy is deleted, since the recording
    // reads that tree.
    win::RecordIntoMetaFileDC(dc, gfx::RecordDriverPicture(kMetafileDriverPath, size.width, size.height));
    gfx::DeleteSegment(kMetafileDriverPath);
    win::MetafilePict pict;
    MetafileExtents(size, noExtent, &pict.xExt, &pict.yExt);
    // Closing the context yields the finished metafile, so nothing can be recorded after this.
    pict.hMF = win::CloseMetaFile(dc);
    result.picture = win::AllocMetafilePict(pict);
    result.width = static_cast<int16_t>(size.width);
    result.height = static_cast<int16_t>(size.height);
    result.sized = size.sized;
    return result;
}

MetafilePictRec ChartTreeToClipboard(int32_t owner, const std::string& chartPath, int32_t clientWidth,
                                     int32_t clientHeight, float aspect) {
    MetafilePictRec r = ChartTreeToMetafile(chartPath, clientWidth, clientHeight, aspect, 0);
    if (r.picture == 0 || !win::OpenClipboard(owner)) return r;
    win::EmptyClipboard();
    // The bitmap is made before the block is offered, because a handle that the clipboard accepts
    // belongs to the clipboard from then on.
    const win::MetafilePict* pict = win::GetMetafilePict(r.picture);
    int32_t bitmap = pict ? win::PlayMetaFileToBitmap(pict->hMF, r.width, r.height) : 0;
    if (!win::SetClipboardData(win::CF_METAFILEPICT, r.picture)) win::FreeMetafilePict(r.picture);
    if (bitmap != 0 && !win::SetClipboardData(win::CF_BITMAP, bitmap)) win::DeleteBitmap(bitmap);
    win::CloseClipboard();
    return r;
}

}  // namespace host
