// Picture copies: sizes and extents, hidden markers and frames, scaled markers, the metafile
// picture and its bitmap on the clipboard.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/picture_copies_internal.h"
#include "host_fixture.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/win/clipboard.h"
#include "platform/win/metafile.h"

namespace hosttest {
namespace {

TEST(PictureCopiesTest, SizesForTheClientArea) {
    struct Case {
        int32_t w, h;
        float aspect;
        int32_t width, height;
        int16_t sized;
    };
    // The expected sizes fit 95 percent of the area at the given aspect. At 400x300 the width is
    // 380, and 380 / 1.6667 = 227.99 is cut to 227, while 1.6666666 gives 228. At 1000x300 the
    // height limits: 285 high, 475 wide. A width of 40 is too small, so 333x200 is used and sized
    // is 0.
    const Case cases[] = {{400, 300, 1.6667f, 380, 227, 1},
                          {400, 300, 1.6666666f, 380, 228, 1},
                          {40, 300, 1.6666666f, 333, 200, 0},
                          {1000, 300, 1.6666666f, 475, 285, 1}};
    for (const Case& k : cases) {
        host::MetafileSizeRec r = host::MetafileSize(k.w, k.h, k.aspect);
        EXPECT_EQ(r.width, k.width) << k.w << "x" << k.h;
        EXPECT_EQ(r.height, k.height) << k.w << "x" << k.h;
        EXPECT_EQ(r.sized, k.sized);
    }
    int32_t x = 0, y = 0;
    // An unsized picture gets negative extents, which in a metafile picture give only its
    // proportions; with the flag set to 1, as below, x is 0.
    host::MetafileExtents(host::MetafileSize(40, 300, 1.6666666f), 0, &x, &y);
    EXPECT_EQ(x, -333);
    EXPECT_EQ(y, -200);
    host::MetafileExtents(host::MetafileSize(40, 300, 1.6666666f), 1, &x, &y);
    EXPECT_EQ(x, 0);
    // 1600 pixels at 96 dpi are about 423 mm, or 42333 hundredths, more than a signed 16-bit
    // extent can hold; the result must come back whole and not wrapped.
    host::MetafileSizeRec big{1600, 1200, 1};  // wider than 327 mm at 96 dpi
    host::MetafileExtents(big, 0, &x, &y);
    EXPECT_GT(x, 32767);
}

class PictureTreeTest : public HostTest {
protected:
    // Builds a chart segment with a frame and marker size 2, holding "markers" and "part"; "part"
    // has size 3 and a "markers" of its own. Names opened inside a segment nest below it, so each
    // open needs its close for the paths in the tests to be right.
    void SetUp() override {
        HostTest::SetUp();
        gfx::OpenSegment("/driver/image/view/chart");
        gfx::SetWindowFrame("on");
        gfx::SetMarkerSize(2);
        gfx::InsertPolygon({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}});
        gfx::OpenSegment("markers");
        gfx::InsertPolygon({{-0.9f, -0.9f, 0}, {-0.8f, -0.9f, 0}, {-0.8f, -0.8f, 0}});
        gfx::CloseSegment();
        gfx::OpenSegment("part");
        gfx::SetMarkerSize(3);
        gfx::OpenSegment("markers");
        gfx::CloseSegment();
        gfx::CloseSegment();
        gfx::CloseSegment();
    }
    // The clipboard and the picture handles are not part of the fixture object, so they would
    // carry over into the next test if they were not reset here.
    void TearDown() override {
        win::ResetClipboard();
        win::ResetPictureHandles();
        HostTest::TearDown();
    }
    static constexpr const char* kChart = "/driver/image/view/chart";
};

TEST_F(PictureTreeTest, HiddenMarkersAndFramesAtEveryDepth) {
    host::PictureHideMarkers(kChart);
    const std::string off = "edges=off,faces=off,lines=off,markers=off,text=off,windows=off";
    EXPECT_EQ(gfx::ShowVisibilityOf(std::string(kChart) + "/markers"), off);
    EXPECT_EQ(gfx::ShowVisibilityOf(std::string(kChart) + "/part/markers"), off);
    // Only the segments named "markers" are switched off; their parent "part" gets no visibility
    // setting.
    EXPECT_TRUE(gfx::ShowVisibilityOf(std::string(kChart) + "/part").empty());
    gfx::OpenSegment(kChart);
    std::string frame;
    EXPECT_TRUE(gfx::ShowWindowFrame(&frame));
    EXPECT_EQ(frame, "off");
    gfx::CloseSegment();
    // A path that does not exist must be accepted quietly; the test passes here simply by coming
    // back.
    host::PictureHideMarkers("/no/such/segment");
}

TEST_F(PictureTreeTest, MarkerSizesScaledWhereSet) {
    host::PictureScaleMarkers(kChart, 1.5);
    double size = 0;
    gfx::OpenSegment(std::string(kChart) + "/part");
    ASSERT_TRUE(gfx::ShowMarkerSize(&size));
    // The 3 set on "part" times 1.5.
    EXPECT_DOUBLE_EQ(size, 4.5);
    gfx::CloseSegment();
    gfx::OpenSegment(std::string(kChart) + "/markers");
    EXPECT_FALSE(gfx::ShowMarkerSize(&size));  // inherited, not set here
    gfx::CloseSegment();
}

TEST_F(PictureTreeTest, ClipboardHoldsTheMetafileAndItsBitmap) {
    host::MetafilePictRec r = host::ChartTreeToClipboard(7, kChart, 400, 300, 1.6667f);
    ASSERT_NE(r.picture, 0);
    EXPECT_EQ(r.width, 380);
    EXPECT_EQ(r.height, 227);
    // The copy is drawn through a temporary driver segment, which must be gone afterwards.
    EXPECT_FALSE(gfx::SegmentExists(host::kMetafileDriverPath));
    EXPECT_TRUE(gfx::ShowVisibilityOf(std::string(kChart) + "/markers").empty());  // the view's tree is untouched
    const win::MetafilePict* pict = win::GetMetafilePict(win::GetClipboardData(win::CF_METAFILEPICT));
    ASSERT_NE(pict, nullptr);
    EXPECT_EQ(pict->mm, win::MM_ANISOTROPIC);
    // A positive extent states a real size in hundredths of a millimetre; this picture was sized
    // from its area, unlike the 40-wide one above.
    EXPECT_GT(pict->xExt, 0);
    const win::PictureRecording* bitmap = win::GetBitmap(win::GetClipboardData(win::CF_BITMAP));
    ASSERT_NE(bitmap, nullptr);
    // A PNG file starts with one non-text byte before the letters, hence the offset of 1.
    EXPECT_EQ(bitmap->png.substr(1, 3), "PNG");
    EXPECT_EQ(bitmap->width, 380);
    std::string svg = scratch_.File("copy.svg");
    ASSERT_TRUE(win::WriteClipboardFormat(win::CF_METAFILEPICT, svg));
    std::ifstream in(svg);
    std::stringstream s;
    s << in.rdbuf();
    EXPECT_NE(s.str().find("<svg"), std::string::npos);
}

TEST_F(PictureTreeTest, FailuresLeaveNothingBehind) {
    win::SetMetafileDcFails(true);
    EXPECT_EQ(host::ChartTreeToClipboard(7, kChart, 400, 300, 1.6667f).picture, 0);
    EXPECT_FALSE(win::IsClipboardFormatAvailable(win::CF_METAFILEPICT));
    // The first failure is switched off so that the second run gets past the device context and
    // fails later, at the metafile picture, when there is already a metafile to delete.
    win::SetMetafileDcFails(false);
    win::SetMetafilePictFails(true);
    EXPECT_EQ(host::ChartTreeToMetafile(kChart, 400, 300, 1.6667f, 0).picture, 0);
    EXPECT_EQ(win::LivePictureHandles(), 0);  // the metafile was deleted
}

}  // namespace
}  // namespace hosttest
