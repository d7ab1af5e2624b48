// Records 119 and 120.
#include "files/bar3d_block_file_internal.h"

#include <algorithm>

#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "util/block_limit.h"

namespace files {

namespace {

using render::Bar3dFaceGroupRec;
using render::Bar3dTypeBlockRec;

constexpr int32_t kFirstBar3dVersion = 4;
constexpr int kFaceLists = 3;

// The face lists in file order: the third, the first, the second.
template <class Block, class Group>
void ListsInFileOrder(Block& b, Group* (&out)[kFaceLists]) {
    // Writer and reader both take the order from here; the template lets the groups be const for
    // writing and changeable for reading.
    out[0] = &b.bottomTop;
    out[1] = &b.frontBack;
    out[2] = &b.sides;
}

int32_t StylesHeld(const Bar3dFaceGroupRec& g) { return g.styles ? std::max(g.styleCount, 0) : 0; }

}  // namespace

void ChartFileWriteFaceStyle(const render::StyleItemRec& style, int32_t* status) {
    RecordPacker p(kTagBarFace, kFaceStyleFixed, false);
    p.Style(0, style);
    ChartFileWritePacked(p, status);
}

void ChartFileWriteBar3dBlock(const Bar3dTypeBlockRec& b, int32_t* status) {
    *status = kFileOk;
    const int32_t n = StylesHeld(b.frontBack);
    RecordPacker p(kTagBar3dBlock, kBar3dBlockFixed, false);
    p.Float(0, b.origin);
    p.Long(4, b.originFlag);
    p.Float(8, b.gapFraction);
    p.Long(12, n);
    ChartFileWritePacked(p, status);
    const Bar3dFaceGroupRec* lists[kFaceLists];
    ListsInFileOrder(b, lists);
    // With n = 3 and a third list of 2 styles, that list writes its 2 and one default style, so
    // nine records 120 go out in all.
    for (const Bar3dFaceGroupRec* g : lists)
        for (int32_t i = 0; i < n && *status == kFileOk; ++i)
            ChartFileWriteFaceStyle(i < StylesHeld(*g) ? g->styles[i] : render::StyleItemRec{}, status);
}

void ChartFileReadFaceStyle(render::StyleItemRec& style, const Bytes& record, int32_t* status) {
    *status = kFileOk;
    const RecordView v(record, kFaceStyleFixed);
    if (!v.FixedFits()) {
        *status = kFileTooLong;
        return;
    }
    style = v.Style(0);
}

void ChartFileReadBar3dBlockByVersion(Bar3dTypeBlockRec& b, const Bytes& record, int32_t version, int32_t* status) {
    *status = kFileOk;
    const bool old = version == kFirstBar3dVersion;
    const RecordView v(record, old ? kBar3dBlockOldFixed : kBar3dBlockFixed);
    // A record too short for its version gives -1, so the one test below refuses it together with
    // a negative count.
    const int32_t n = v.FixedFits() ? v.Long(old ? 24 : 12) : -1;
    // The product is made in 64 bits, so that 3n cannot wrap for a huge n.
    if (n < 0 || !util::FitsInBlock(static_cast<int64_t>(kFaceLists) * n, kRecordFrameSize + kFaceStyleFixed)) {
        *status = kFileTooLong;
        return;
    }
    if (old) {
        b.gapFraction = v.Float(16);
    } else {
        b.origin = v.Float(0);
        b.originFlag = v.Long(4);
        b.gapFraction = v.Float(8);
    }
    Bar3dFaceGroupRec* lists[kFaceLists];
    ListsInFileOrder(b, lists);
    // The counts are settled before the styles are read, so after a broken stream a list may have
    // the count n while its later styles are still the old ones. No array is resized: a list of 5
    // with n = 3 just counts 3.
    for (Bar3dFaceGroupRec* g : lists)
        if (StylesHeld(*g) >= n) g->styleCount = n;
    Bytes follower;
    for (Bar3dFaceGroupRec* g : lists) {
        for (int32_t i = 0; i < n; ++i) {
            if (!ChartFileReadFollower(kTagBarFace, &follower, status)) return;
            // A local takes the record first, so that the record is used up even when the list has
            // no slot i for it.
            render::StyleItemRec style{};
            ChartFileReadFaceStyle(style, follower, status);
            if (*status != kFileOk) return;
            if (i < StylesHeld(*g)) g->styles[i] = style;
        }
    }
}

void ChartFileReadBar3dBlock(Bar3dTypeBlockRec& b, const Bytes& record, int32_t* status) {
    ChartFileReadBar3dBlockByVersion(b, record, kChartFileVersion, status);
}

}  // namespace files
