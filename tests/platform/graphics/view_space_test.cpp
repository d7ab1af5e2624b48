// Renames in place under the owner, the camera field in effect as the window shows it, and
// hidden surfaces sorted by depth in view space, after the camera and the modelling matrix.
#include "segment_fixture.h"

#include "platform/graphics/png_reader_internal.h"

namespace gfx::testing {
namespace {

using ViewSpaceTest = SegmentTreeTest;

TEST_F(ViewSpaceTest, RenameInPlaceKeepsTheOwnerAndTheKey) {
    Key inner = CreateSegment("/a/b/markers");
    Key outer = CreateSegment("/a/markers");
    RenameSegmentInPlace(inner, "mark");
    RenameSegmentInPlace(outer, "mark");
    EXPECT_EQ(ErrorCount(), 0) << FirstError();
    EXPECT_EQ(FullPathOf(inner), "/a/b/mark");
    EXPECT_EQ(FullPathOf(outer), "/a/mark");
    // A taken name, a name with a path and an unknown key are refused and change nothing.
    OpenSegment("/a/b/other");
    CloseSegment();
    RenameSegmentInPlace(KeyOfSegment("/a/b/other"), "mark");
    RenameSegmentInPlace(inner, "x/y");
    RenameSegmentInPlace(987654, "mark");
    EXPECT_EQ(ErrorCount(), 3);
    EXPECT_EQ(FullPathOf(inner), "/a/b/mark");
    EXPECT_TRUE(SegmentExists("/a/b/other"));
}

TEST_F(ViewSpaceTest, CameraFieldIsWidenedToTheWindowAspect) {
    ASSERT_TRUE(BindImageDriver("/driver/image/field", OutputDir() + "/field.png", 400, 200));
    OpenSegment("/driver/image/field");
    CameraSpec camera;
    camera.position = {0, 0, 10};
    camera.width = camera.height = 4;
    SetCamera(camera);
    double w = 0, h = 0;
    ASSERT_TRUE(ShowNetCameraField(&w, &h));
    EXPECT_DOUBLE_EQ(w, 8);
    EXPECT_DOUBLE_EQ(h, 4);
    OpenSegment("narrow");
    SetWindow(-1, -0.5, -1, 1);  // 100 x 200 pixels
    ASSERT_TRUE(ShowNetCameraField(&w, &h));
    EXPECT_DOUBLE_EQ(w, 4);
    EXPECT_DOUBLE_EQ(h, 8);
    SetCameraByVolume("stretched", 0, 10, 0, 1);
    ASSERT_TRUE(ShowNetCameraField(&w, &h));
    EXPECT_DOUBLE_EQ(w, 10);
    EXPECT_DOUBLE_EQ(h, 1);
    CloseSegment();
    CloseSegment();
}

// Two faces of a box seen through a camera on +z, with hidden surfaces on: turned about the box
// centre from every side, the face nearer the viewer is drawn last, whichever was inserted first.
TEST_F(ViewSpaceTest, HiddenSurfacesSortByDepthAfterTheModellingMatrix) {
    const std::string png = OutputDir() + "/view_depth.png";
    for (double turn : {0.0, 30.0, 60.0, 120.0, 150.0, 180.0, 210.0, 240.0, 300.0, 330.0}) {
        ResetSystem();
        ASSERT_TRUE(BindImageDriver("/driver/image/depth", png, 100, 100));
        OpenSegment("/driver/image/depth");
        CameraSpec camera;
        camera.position = {50, 50, 1000};
        camera.target = {50, 50, 50};
        camera.width = camera.height = 100;
        SetCamera(camera);
        SetHandedness("right");
        SetHeuristics("hidden surfaces");
        SetRenderingOptions("hsr algorithm=Z-sort only");
        const Matrix4 m = ComputeRotationAboutCentre(turn / 6, turn, 0, 50, 50, 50);
        SetModellingMatrix(m);
        const bool greenNearer = TransformPoint(m, {50, 50, 60}).z > TransformPoint(m, {50, 50, 40}).z;
        OpenSegment("");
        SetColorByIndex("faces", 2);  // red, the back face at z = 40
        InsertPolygon({{0, 0, 40}, {100, 0, 40}, {100, 100, 40}, {0, 100, 40}});
        CloseSegment();
        OpenSegment("");
        SetColorByIndex("faces", 3);  // green, the front face at z = 60
        InsertPolygon({{0, 0, 60}, {100, 0, 60}, {100, 100, 60}, {0, 100, 60}});
        CloseSegment();
        CloseSegment();
        ASSERT_TRUE(UpdateDisplay());
        RgbImage image;
        ASSERT_TRUE(ReadPngFile(png, image));
        EXPECT_EQ(image.At(50, 50), greenNearer ? (RgbPixel{0, 255, 0}) : (RgbPixel{255, 0, 0})) << turn;
    }
}

}  // namespace
}  // namespace gfx::testing
