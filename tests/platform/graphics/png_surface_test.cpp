// The image output: size, pixels of the primitives, markers, clips and bands.
#include "platform/graphics/canvas_internal.h"
#include "platform/graphics/png_reader_internal.h"

#include "platform/graphics/cairo_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <fstream>
#include <functional>

namespace gfx {
namespace {

using testing::DrawSampleScene;
using testing::Fill;
using testing::OutPath;
using testing::Rect;
using testing::Stroke;

constexpr RgbPixel kWhite{255, 255, 255};
constexpr RgbPixel kBlack{0, 0, 0};
constexpr RgbPixel kRed{255, 0, 0};
constexpr RgbPixel kBlue{0, 0, 255};

// Draws through `draw` on a fresh image and reads the written PNG back.
RgbImage Render(const std::string& name, int width, int height, const std::function<void(Canvas&)>& draw,
                double dpi = 96) {
    std::string path = OutPath(name);
    auto surface = CreatePngSurface(path, width, height, dpi);
    EXPECT_TRUE(surface);
    // The ASSERT macros need a function that returns void, so a failed creation is recorded with
    // EXPECT and an empty image is returned before the null surface is used.
    if (!surface) return {};
    draw(surface->canvas());
    // The file must be finished before it is read back; the surface itself lives until the
    // function returns.
    EXPECT_TRUE(surface->Finish());
    RgbImage image;
    std::string error;
    EXPECT_TRUE(ReadPngFile(path, image, &error)) << error;
    return image;
}

// One dark channel is enough, so pure red and pure blue count as ink, while pale antialiased edges
// do not.
bool IsInk(RgbPixel p) { return p.r < 128 || p.g < 128 || p.b < 128; }

struct InkBox {
    // The box starts inside out, so the first inked pixel sets all four sides and a box that never
    // met ink stays empty.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
    bool empty() const { return right < left; }
};

// The search area is half-open, x1 and y1 excluded, and a negative end means the image's own edge.
// The box found is inclusive, so its width is right + 1 - left.
InkBox FindInk(const RgbImage& image, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = image.width;
    if (y1 < 0) y1 = image.height;
    InkBox box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!IsInk(image.At(x, y))) continue;
            box.left = std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.top = std::min(box.top, y);
            box.bottom = std::max(box.bottom, y);
        }
    }
    return box;
}

// The number of pixels whose channels differ by more than `tolerance`.
int CountDifferent(const RgbImage& a, const RgbImage& b, int tolerance = 0) {
    int count = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            RgbPixel p = a.At(x, y);
            RgbPixel q = b.At(x, y);
            bool near = std::abs(p.r - q.r) <= tolerance && std::abs(p.g - q.g) <= tolerance &&
                        std::abs(p.b - q.b) <= tolerance;
            count += near ? 0 : 1;
        }
    }
    return count;
}

TEST(PngSurface, ImageHasItsSizeAndStartsWhite) {
    auto image = Render("blank.png", 123, 45, [](Canvas&) {});
    EXPECT_EQ(image.width, 123);
    EXPECT_EQ(image.height, 45);
    EXPECT_EQ(image.At(0, 0), kWhite);
    EXPECT_EQ(image.At(122, 44), kWhite);
}

TEST(PngSurface, SurfaceAnswersSizeAndDpi) {
    auto surface = CreatePngSurface(OutPath("size.png"), 640, 480, 150);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->width(), 640);
    EXPECT_EQ(surface->height(), 480);
    EXPECT_EQ(surface->dpi(), 150);
}

TEST(PngSurface, FilledRectangleHasCrispEdges) {
    auto image = Render("rect.png", 100, 100, [](Canvas& c) { c.FillPolygon(Rect(10, 20, 60.4, 70), Fill({1, 0, 0})); });
    EXPECT_EQ(image.At(10, 20), kRed);
    EXPECT_EQ(image.At(59, 69), kRed);
    EXPECT_EQ(image.At(35, 45), kRed);
    EXPECT_EQ(image.At(9, 45), kWhite);
    EXPECT_EQ(image.At(60, 45), kWhite);  // the edge at 60.4 is snapped to 60
    EXPECT_EQ(image.At(35, 70), kWhite);
}

TEST(PngSurface, HorizontalHatchDrawsEveryRowOfItsSpacing) {
    // At 96 dpi hatch lines lie 6 pixels apart, one pixel wide, on rows 6k.
    auto image = Render("hatch.png", 100, 100, [](Canvas& c) {
        c.FillPolygon(Rect(10, 10, 90, 90), Fill({0, 0, 1}, FacePattern::Horizontal));
    });
    for (int y : {12, 18, 24, 84}) EXPECT_EQ(image.At(50, y), kBlue) << y;
    for (int y : {13, 15, 17, 83}) EXPECT_EQ(image.At(50, y), kWhite) << y;
    // Row 6 would carry a hatch line, but it lies above the face's top edge at 10.
    EXPECT_EQ(image.At(50, 6), kWhite);  // outside the face
}

TEST(PngSurface, HatchesMixInkAndPaper) {
    const FacePattern hatches[] = {FacePattern::Vertical, FacePattern::Slant45, FacePattern::Slant135,
                                   FacePattern::Cross,    FacePattern::Diamond, FacePattern::Dots,
                                   FacePattern::Checker};
    for (FacePattern hatch : hatches) {
        auto image = Render("hatch-kind.png", 60, 60, [&](Canvas& c) { c.FillPolygon(Rect(0, 0, 60, 60), Fill({0, 0, 0}, hatch)); });
        int ink = 0;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) ink += IsInk(image.At(x, y)) ? 1 : 0;
        }
        // Of 3600 pixels, more than 90 and fewer than 2700 must be ink, which catches a pattern
        // that paints nothing and one that fills the face solid.
        EXPECT_GT(ink, 60 * 60 / 40) << static_cast<int>(hatch);
        EXPECT_LT(ink, 60 * 60 * 3 / 4) << static_cast<int>(hatch);
    }
}

TEST(PngSurface, HatchOverBackgroundAndHollowFaces) {
    auto image = Render("hatch-bg.png", 100, 50, [](Canvas& c) {
        FillStyle fill = Fill({0, 0, 1}, FacePattern::Horizontal);
        fill.hasBackground = true;
        fill.background = {1, 0, 0};
        c.FillPolygon(Rect(0, 0, 50, 50), fill);
        c.FillPolygon(Rect(50, 0, 100, 50), Fill({0, 0, 0}, FacePattern::Hollow));
    });
    // Row 12 is a multiple of 6 and carries a hatch line; row 13 lies between lines and shows the
    // background.
    EXPECT_EQ(image.At(20, 12), kBlue);
    EXPECT_EQ(image.At(20, 13), kRed);
    EXPECT_EQ(image.At(75, 25), kWhite);
}

TEST(PngSurface, DashedLineAlternatesDashesAndGaps) {
    // A one-pixel dashed line: dashes of 6 pixels and gaps of 4, from the start.
    auto image = Render("dashed.png", 100, 20, [](Canvas& c) {
        c.StrokePolyline({{10, 10}, {90, 10}}, Stroke({0, 0, 0}, 1, LinePattern::Dashed), false);
    });
    // One period is 10 pixels: dashes cover columns 10 to 15 and 20 to 25, gaps 16 to 19 and 26 to
    // 29.
    for (int x : {10, 15, 20, 25}) EXPECT_EQ(image.At(x, 10), kBlack) << x;
    for (int x : {16, 19, 26, 29}) EXPECT_EQ(image.At(x, 10), kWhite) << x;
    // y = 10 lies on the border of rows 9 and 10. The line must be snapped onto row 10 whole, not
    // spread as grey over both.
    EXPECT_EQ(image.At(12, 9), kWhite);
    EXPECT_EQ(image.At(12, 11), kWhite);
}

TEST(PngSurface, HairlinesInkOnePixelAcross) {
    auto image = Render("hairlines.png", 100, 100, [](Canvas& c) {
        c.StrokePolyline({{10, 20.5}, {60, 20.5}, {60, 70}}, Stroke({0, 0, 0}), false);  // ends at 60, turns down
        c.StrokePolyline({{20, 30}, {80, 90}}, Stroke({1, 0, 0}), false);                // 45 degrees
    });
    EXPECT_EQ(image.At(10, 20), kBlack);
    EXPECT_EQ(image.At(59, 20), kBlack);
    EXPECT_EQ(image.At(60, 40), kBlack);  // the vertical leg, snapped onto column 60
    EXPECT_EQ(image.At(9, 20), kWhite);
    EXPECT_EQ(image.At(30, 19), kWhite);
    EXPECT_EQ(image.At(30, 21), kWhite);
    // The diagonal inks about 1.4 pixels' worth of red in a column.
    int red = 0;
    // Red ink lowers green from 255 to 0, so 255 - g measures the ink in a pixel. A line one pixel
    // wide at 45 degrees covers a column for sqrt(2) pixels, about 361. Starting at row 25 leaves
    // out the black line on row 20.
    for (int y = 25; y < 100; ++y) red += 255 - image.At(40, y).g;
    EXPECT_GT(red, 300);
    EXPECT_LT(red, 400);
}

TEST(PngSurface, HairlinesKeepInsideTheImageAndTheClip) {
    auto image = Render("hairlines-clip.png", 100, 100, [](Canvas& c) {
        for (double a = 0; a < 6.3; a += 0.3) {
            c.StrokePolyline({{50, 50}, {50 + 300 * std::cos(a), 50 + 300 * std::sin(a)}}, Stroke({0, 0, 1}), false);
        }
        // Clears the bottom ten rows of blue rays, so that row 95 shows only the dotted line.
        c.FillPolygon(Rect(0, 90, 100, 100), Fill({1, 1, 1}));
        c.PushClip({90, 0, 95, 100});
        c.StrokePolyline({{-1e6, 95.5}, {1e6, 95.5}}, Stroke({0, 0, 0}, 1, LinePattern::Dotted), false);
        c.PopClip();
    });
    EXPECT_EQ(image.At(85, 95), kWhite);
    EXPECT_EQ(image.At(96, 95), kWhite);
    int dots = 0;
    // The line starts a million pixels to the left, so where its dots fall within these five
    // columns is left open; one dot is enough.
    for (int x = 90; x < 95; ++x) dots += image.At(x, 95) == kBlack ? 1 : 0;
    EXPECT_GE(dots, 1);
}

TEST(PngSurface, LineWeightsAndInvisibleLines) {
    auto image = Render("weights.png", 100, 60, [](Canvas& c) {
        c.StrokePolyline({{10, 20}, {90, 20}}, Stroke({0, 0, 0}, 5), false);
        c.StrokePolyline({{10, 40}, {90, 40}}, Stroke({0, 0, 0}, 5, LinePattern::Invisible), false);
    });
    InkBox box = FindInk(image);
    // Five rows centred on row 20 are 18 to 22, and the ends are cut flat at 10 and 90. Ink from
    // the invisible line at 40 would push the bottom down.
    EXPECT_EQ(box.top, 18);
    EXPECT_EQ(box.bottom, 22);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.right, 89);
}

TEST(PngSurface, TextInksWhereItIsDrawn) {
    FontSpec font;
    font.size = 20;
    auto image = Render("text.png", 200, 60, [&](Canvas& c) { c.DrawText("Hello", {20, 40}, 0, font, {0, 0, 0}); });
    InkBox box = FindInk(image);
    ASSERT_FALSE(box.empty());
    TextExtent extent = MeasureTextExtent("Hello", font);
    EXPECT_NEAR(box.left, 20, 3);
    EXPECT_LE(box.bottom, 40);           // nothing below the baseline in "Hello"
    EXPECT_GE(box.top, 40 - extent.ascent - 1);
    EXPECT_NEAR(box.right + 1 - box.left, extent.width, 4);  // less the side bearings
}

TEST(PngSurface, MeasuredWidthIsTheDrawnAdvance) {
    // A text drawn at x and again at x + its measured width sits exactly one
    // measured width to the right; and split in two parts at the measured
    // width of the first, it inks as the whole does.
    FontSpec font;
    font.size = 13;
    const std::string text = "Quarterly sales 1994";
    double width = MeasureTextExtent(text, font).width;
    auto image = Render("advance.png", 400, 120, [&](Canvas& c) {
        c.DrawText(text, {10, 30}, 0, font, {0, 0, 0});
        c.DrawText(text, {10 + width, 60}, 0, font, {0, 0, 0});
    });
    // The baselines are at 30 and 60, so rows 0 to 39 hold the first text alone and rows 40 to 69
    // the second.
    InkBox first = FindInk(image, 0, 0, 400, 40);
    InkBox second = FindInk(image, 0, 40, 400, 70);
    EXPECT_NEAR(second.left - first.left, width, 1);
    EXPECT_NEAR(second.right - first.right, width, 1);
    EXPECT_NEAR(first.right + 1 - first.left, width, 2);

    // The first part ends in a blank that inks nothing, so its measured width must still include
    // the blank's advance for "sales" to land in place.
    double head = MeasureTextExtent("Quarterly ", font).width;
    auto whole = Render("split-a.png", 300, 40, [&](Canvas& c) { c.DrawText(text, {10.25, 25}, 0, font, {0, 0, 0}); });
    auto parts = Render("split-b.png", 300, 40, [&](Canvas& c) {
        c.DrawText("Quarterly ", {10.25, 25}, 0, font, {0, 0, 0});
        c.DrawText("sales 1994", {10.25 + head, 25}, 0, font, {0, 0, 0});
    });
    EXPECT_LE(CountDifferent(whole, parts), 4);
}

TEST(PngSurface, RotatedTextTurnsCounterClockwiseAboutItsOrigin) {
    FontSpec font;
    font.size = 16;
    double width = MeasureTextExtent("Upwards", font).width;
    auto image = Render("rotated.png", 100, 200, [&](Canvas& c) { c.DrawText("Upwards", {50, 180}, 90, font, {0, 0, 0}); });
    InkBox box = FindInk(image);
    ASSERT_FALSE(box.empty());
    // The baseline runs up from the origin; the glyphs stand left of it.
    EXPECT_LE(box.bottom, 181);
    EXPECT_NEAR(box.bottom - box.top + 1, width, 4);
    EXPECT_LE(box.right, 51 + MeasureTextExtent("Upwards", font).descent);  // the descender of "p"
    EXPECT_GE(box.left, 50 - MeasureTextExtent("Upwards", font).ascent - 1);
}

TEST(PngSurface, HugeTextIsDrawnAsOutlines) {
    FontSpec font;
    font.size = 1000;
    // With 1000 pixels to the em and the origin at (-50, 900), the stem spans x from 48 to 144 and
    // ends at y = 170. So (96, 195) is inside it, (20, 195) left of it and (96, 150) above it.
    auto image = Render("huge-text.png", 200, 200, [&](Canvas& c) { c.DrawText("I", {-50, 900}, 0, font, {0, 0, 0}); });
    // The stem of the I: 0.098 to 0.194 em right of the origin, up to 0.73 em.
    EXPECT_EQ(image.At(96, 195), kBlack);
    EXPECT_EQ(image.At(20, 195), kWhite);
    EXPECT_EQ(image.At(96, 150), kWhite);
}

TEST(PngSurface, MarkerStampsMatchMarkersDrawnOneByOne) {
    std::vector<DevicePoint> centres;
    // The steps of 9.3 and 11.6 give the centres varying fractions of a pixel, and the last one at
    // x = 372.7 still keeps its marker inside the image.
    for (int i = 0; i < 40; ++i) centres.push_back({10.0 + i * 9.3, 20.0 + (i % 7) * 11.6});
    const MarkerShape shapes[] = {testing::SquareMarker(), testing::CircleMarker(true), testing::PlusMarker(),
                                  testing::TriangleMarker(false), testing::DottedSquareMarker()};
    for (size_t k = 0; k < std::size(shapes); ++k) {
        const MarkerShape& shape = shapes[k];
        StrokeStyle stroke = Stroke({0, 0, 0.8}, 1);
        auto stamped = Render("stamps-a" + std::to_string(k) + ".png", 400, 100, [&](Canvas& c) { c.DrawMarkerStamps(centres, 8, shape, stroke); });
        auto single = Render("stamps-b" + std::to_string(k) + ".png", 400, 100, [&](Canvas& c) {
            std::vector<DevicePoint> rounded;
            // Stamps go onto whole pixels, so the reference needs the same rounding to the pixel's
            // middle: 19.3 becomes 19.5, and 31.6 becomes 31.5.
            for (const DevicePoint& p : centres) rounded.push_back({std::floor(p.x) + 0.5, std::floor(p.y) + 0.5});
            // The qualified call skips virtual dispatch and runs the base class's drawing, the
            // reference for the surface's own version.
            c.Canvas::DrawMarkerStamps(rounded, 8, shape, stroke);
        });
        InkBox a = FindInk(stamped);
        InkBox b = FindInk(single);
        EXPECT_NEAR(a.left, b.left, 1);
        EXPECT_NEAR(a.right, b.right, 1);
        EXPECT_NEAR(a.top, b.top, 1);
        EXPECT_NEAR(a.bottom, b.bottom, 1);
        // The strict check: no pixel may differ by more than 2 levels in any channel.
        EXPECT_LE(CountDifferent(stamped, single, 2), 0) << k;
    }
}

TEST(PngSurface, FilledMarkerInksItsCentreAndStampsKeepToTheClip) {
    auto image = Render("stamp-clip.png", 100, 100, [](Canvas& c) {
        c.PushClip({0, 0, 50, 100});
        // The clip ends at column 50: the second marker lies outside, and the third is centred on
        // the edge, so just its left half shows.
        c.DrawMarkerStamps({{25, 50}, {75, 50}, {50, 20}}, 10, testing::CircleMarker(true), Stroke({1, 0, 0}));
        c.PopClip();
    });
    EXPECT_EQ(image.At(25, 50), kRed);
    EXPECT_EQ(image.At(75, 50), kWhite);
    EXPECT_EQ(image.At(48, 20), kRed);
    EXPECT_EQ(image.At(51, 20), kWhite);
}

TEST(PngSurface, ClipsNestAndPopInOrder) {
    auto image = Render("clips.png", 100, 100, [](Canvas& c) {
        c.PushClip({0, 0, 60, 60});
        c.PushClip({40, 40, 100, 100});
        // Nested clips intersect, so the red face covers just 40 to 60 both ways: (70, 70) is
        // outside the first clip and (30, 50) outside the second.
        c.FillPolygon(Rect(0, 0, 100, 100), Fill({1, 0, 0}));
        c.PopClip();
        c.FillPolygon(Rect(0, 0, 30, 30), Fill({0, 0, 1}));
        c.PopClip();
        c.PopClip();  // one too many: ignored
        // Lies outside both clips, so it appears only if they are gone and the extra pop did no
        // harm.
        c.FillPolygon(Rect(90, 90, 100, 100), Fill({0, 0, 0}));
    });
    EXPECT_EQ(image.At(50, 50), kRed);
    EXPECT_EQ(image.At(70, 70), kWhite);
    EXPECT_EQ(image.At(30, 50), kWhite);
    EXPECT_EQ(image.At(10, 10), kBlue);
    EXPECT_EQ(image.At(95, 95), kBlack);
}

// Solid rectangles of whole pixels are set straight into the pixels; the same faces with a fifth
// corner on an edge go through Cairo's filler, and both give the very same pixels: colours that
// round differently on the way to a byte, fractional and overlapping edges, clips, wide faces and
// bars a few pixels wide.
TEST(PngSurface, RectanglesSetIntoThePixelsMatchCairosFill) {
    // Times 255 these include 127.5, 254.49 and 0.51, close to where a byte rounds one way or the
    // other.
    const Rgb colours[] = {{0.5, 0.25, 0.75}, {0.1234, 0.5678, 0.9012}, {1.0 / 3, 2.0 / 3, 0.998}, {0, 1, 0.002}};
    auto draw = [&](Canvas& c, bool fifthCorner) {
        auto face = [&](double x, double y, double w, double h, const Rgb& colour) {
            std::vector<DevicePoint> points = Rect(x, y, x + w, y + h);
            if (fifthCorner) {
                // The extra point is the middle of the first edge, so the outline is the same
                // while the polygon no longer has four corners.
                points.insert(points.begin() + 1, {(points[0].x + points[1].x) / 2, (points[0].y + points[1].y) / 2});
            }
            c.FillPolygon(points, Fill(colour));
        };
        c.PushClip({5, 7, 190, 93});
        for (int i = 0; i < 12; ++i) face(3 + i * 15.5, 2 + (i % 4) * 21, 20 + i % 3, 30.25, colours[i % 4]);
        // Widths run from 1 to 4 in steps of 0.75, and every second bar starts on half a pixel.
        for (int i = 0; i < 30; ++i) face(2 + i * 6.5, 50 + (i % 3) * 4, 1 + (i % 5) * 0.75, 40, colours[(i + 1) % 4]);
        c.PopClip();
    };
    auto direct = Render("rects-direct.png", 200, 100, [&](Canvas& c) { draw(c, false); });
    auto cairo = Render("rects-cairo.png", 200, 100, [&](Canvas& c) { draw(c, true); });
    EXPECT_EQ(CountDifferent(direct, cairo, 0), 0);
    // Two empty pictures would also match, so one pixel must show that something was drawn.
    EXPECT_NE(direct.At(10, 20), kWhite);
    EXPECT_EQ(direct.At(4, 20), kWhite);  // outside the clip
}

TEST(PngSurface, DrawingInBandsGivesTheSamePicture) {
    auto whole = Render("bands-a.png", 480, 360, [](Canvas& c) { DrawSampleScene(c, 1); });
    auto banded = Render("bands-b.png", 480, 360, [](Canvas& c) {
        // Eight bands of 50 rows; the last runs from 350 to 400, past the image's 360. The whole
        // scene is drawn again in each, with the clip picking the part.
        for (int band = 0; band < 360; band += 50) {
            c.PushClip({0, static_cast<double>(band), 480, band + 50.0});
            DrawSampleScene(c, 1);
            c.PopClip();
        }
    });
    // Cairo may shade a pixel where a face's own clip meets a band's edge
    // a little differently; nothing else may change.
    EXPECT_LE(CountDifferent(whole, banded), 4);
}

TEST(PngSurface, SamplePictureAtTwoResolutions) {
    auto screen = Render("sample-96dpi.png", 640, 480, [](Canvas& c) { DrawSampleScene(c, 96.0 / 72); });
    auto print = Render("sample-72dpi.png", 480, 360, [](Canvas& c) { DrawSampleScene(c, 1); }, 72);
    EXPECT_EQ(screen.width, 640);
    EXPECT_EQ(print.width, 480);
    // The solid red face of the sample and the paper beside it.
    const RgbPixel red{204, 25, 25};  // 0.8, 0.1, 0.1
    // The same point of the scene is tested on both images: (30, 50) times 96 / 72 is (40, 66.7),
    // cut to (40, 66).
    EXPECT_EQ(screen.At(static_cast<int>(30 * 96.0 / 72), static_cast<int>(50 * 96.0 / 72)), red);
    EXPECT_EQ(print.At(30, 50), red);
    EXPECT_EQ(print.At(10, 50), kWhite);
}

TEST(PngSurface, AntialiasingOffGivesPureColours) {
    auto image = Render("aliased.png", 100, 100, [](Canvas& c) {
        c.SetAntialias(false);
        c.FillPolygon({{10, 10}, {90, 30}, {40, 90}}, Fill({0, 0, 0}));
        c.DrawMarkerStamps({{50, 50}}, 30, testing::CircleMarker(false), Stroke({0, 0, 0}, 2));
    });
    // Slanted edges and a circle would give greys with antialiasing on. ASSERT stops at the first
    // grey pixel instead of reporting each one.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            RgbPixel p = image.At(x, y);
            ASSERT_TRUE(p == kWhite || p == kBlack) << x << "," << y;
        }
    }
}

TEST(PngSurface, BadInputDrawsNothingAndSpoilsNothing) {
    auto image = Render("bad-input.png", 100, 100, [](Canvas& c) {
        const double nan = std::nan("");
        const double inf = std::numeric_limits<double>::infinity();
        c.FillPolygon({{nan, 0}, {50, 50}, {0, 50}}, Fill({0, 0, 0}));
        c.FillPolygon({{0, 0}, {1, 1}}, Fill({0, 0, 0}));
        c.StrokePolyline({{0, 0}, {inf, 5}}, Stroke({0, 0, 0}), false);
        c.StrokePolyline({{0, 0}}, Stroke({0, 0, 0}), false);
        c.DrawText("x", {nan, 10}, 0, FontSpec{}, {0, 0, 0});
        c.DrawText("x", {10, 10}, inf, FontSpec{}, {0, 0, 0});
        FontSpec zero;
        zero.size = 0;
        c.DrawText("x", {10, 10}, 0, zero, {0, 0, 0});
        c.DrawText("bad \xFF\xC0\x80 bytes", {10, 10}, 0, FontSpec{}, {nan, 2, -1});
        c.DrawMarkerStamps({{nan, 3}}, 5, testing::SquareMarker(), Stroke({0, 0, 0}));
        c.DrawMarkerStamps({{3, 3}}, nan, testing::SquareMarker(), Stroke({0, 0, 0}));
        // Even a clip with a NaN side is matched by a pop, so clips must stay in balance for the
        // red face below to show.
        c.PushClip({nan, 0, 10, 10});
        c.FillPolygon(Rect(0, 0, 100, 100), Fill({0, 0, 0}));
        c.PopClip();
        c.StrokePolyline({{-1e12, 80}, {1e12, 80}}, Stroke({0, 0, 0}, 1e9), false);  // clamped, not broken
        c.FillPolygon(Rect(60, 60, 70, 70), Fill({1, 0, 0}));  // still draws
    });
    EXPECT_EQ(image.At(65, 65), kRed);
    // The line runs along y = 80, so black at row 5 shows that the clamped width still reaches 75
    // rows up.
    EXPECT_EQ(image.At(5, 5), kBlack);  // the huge line covers the picture
}

TEST(PngSurface, CreationRefusesBadSizesAndPaths) {
    // Each call has one bad value, and creation itself must fail. The missing folder is thus
    // noticed at once, not when the file is finished.
    EXPECT_FALSE(CreatePngSurface(OutPath("bad.png"), 0, 10, 96));
    EXPECT_FALSE(CreatePngSurface(OutPath("bad.png"), 10, -1, 96));
    EXPECT_FALSE(CreatePngSurface(OutPath("bad.png"), 40000, 10, 96));
    EXPECT_FALSE(CreatePngSurface(OutPath("bad.png"), 10, 10, 0));
    EXPECT_FALSE(CreatePngSurface(OutPath("bad.png"), 10, 10, std::nan("")));
    EXPECT_FALSE(CreatePngSurface(OutPath("no-such-folder/x.png"), 10, 10, 96));
}

TEST(PngSurface, FinishWritesOnceAndLaterDrawingIsHarmless) {
    std::string path = OutPath("finish.png");
    auto surface = CreatePngSurface(path, 20, 20, 96);
    ASSERT_TRUE(surface);
    surface->canvas().FillPolygon(Rect(0, 0, 10, 10), Fill({1, 0, 0}));
    EXPECT_TRUE(surface->Finish());
    EXPECT_TRUE(surface->Finish());
    // Covers the whole image in blue, so a later write of the file would turn the white at (15,
    // 15) blue.
    surface->canvas().FillPolygon(Rect(0, 0, 20, 20), Fill({0, 0, 1}));
    surface->canvas().DrawMarkerStamps({{5, 5}}, 4, testing::SquareMarker(), Stroke({0, 0, 0}));
    // Destroyed before the file is read, so that a write by the destructor would show.
    surface.reset();
    RgbImage image;
    ASSERT_TRUE(ReadPngFile(path, image));
    EXPECT_EQ(image.At(5, 5), kRed);
    EXPECT_EQ(image.At(15, 15), kWhite);
}

TEST(PngReader, RefusesMissingAndDamagedFiles) {
    RgbImage image;
    std::string error;
    EXPECT_FALSE(ReadPngFile(OutPath("missing.png"), image, &error));
    EXPECT_FALSE(error.empty());

    auto good = Render("to-damage.png", 50, 50, [](Canvas& c) { DrawSampleScene(c, 0.1); });
    std::ifstream in(OutPath("to-damage.png"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The cut at byte 41 needs a longer file: bytes.size() - 41 is unsigned and would wrap round
    // to a huge length.
    ASSERT_GT(bytes.size(), 60u);
    // The first 8 bytes are the PNG signature. The first 41 also hold the IHDR chunk of 25 bytes
    // and the length and type of the next chunk, so in the last row the damage starts in that
    // chunk's data.
    const std::pair<std::string, std::string> damaged[] = {
        {"truncated.png", bytes.substr(0, bytes.size() / 2)},
        {"header-only.png", bytes.substr(0, 8)},
        {"not-png.png", "hello, this is not a picture"},
        {"bad-data.png", bytes.substr(0, 41) + std::string(bytes.size() - 41, '\x5a')},
    };
    for (const auto& [name, content] : damaged) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read.
        std::ofstream(OutPath(name), std::ios::binary) << content;
        // Without this, a message from the row before would satisfy the check for a new one.
        error.clear();
        EXPECT_FALSE(ReadPngFile(OutPath(name), image, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
        // A failed read must leave the image empty, with no part of a picture.
        EXPECT_EQ(image.width, 0) << name;
    }
}

}  // namespace
}  // namespace gfx
