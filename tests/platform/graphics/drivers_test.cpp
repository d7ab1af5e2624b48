// Drivers: metafile dumps, printer pages and bands, text extents, the memory
// hooks and the reset.
#include "segment_fixture.h"

#include "platform/graphics/png_reader_internal.h"

#include <fstream>
#include <iterator>
#include <regex>

namespace gfx::testing {
namespace {

using DriverTest = SegmentTreeTest;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(DriverTest, MetafileOptionsWriteTheDumpAtTheUpdate) {
    std::string dir = OutputDir();
    SetMetafileDirectory(dir);
    std::remove((dir + "/dump.hmf").c_str());
    OpenSegment("/driver/msw/vorn51");
    SetVisibility("markers=off");
    OpenSegment("chart");
    InsertText(1, 2, 0, "Title");
    CloseSegment();
    CloseSegment();
    SetMetafileOptions("/driver/msw/vorn51", "write, name='dump'");
    EXPECT_EQ(ShowMetafileOptions("/driver/msw/vorn51"), "write,name='dump'");
    ASSERT_TRUE(UpdateDisplay()) << FirstError();
    EXPECT_EQ(ReadFile(dir + "/dump.hmf"), DumpTree("/driver/msw/vorn51"));
    UnsetMetafileOptions("/driver/msw/vorn51");
    // A name that would leave the folder is refused.
    SetMetafileOptions("/driver/msw/vorn51", "write, name='../../escape'");
    EXPECT_NE(FirstError().find("plain file name"), std::string::npos);
    EXPECT_EQ(ShowMetafileOptions("/driver/msw/vorn51"), "");
    SetMetafileDirectory("");
}

TEST_F(DriverTest, PrinterPagesAndBands) {
    std::string pdf = OutputDir() + "/pages.pdf";
    int32_t out = OpenPrinterOutput(pdf, 300, 200);
    ASSERT_NE(out, 0);
    ASSERT_TRUE(BindPrinterDriver("/driver/msw/printer", out));
    OpenSegment("/driver/msw/printer");
    SetColorByIndex("faces", 2);
    InsertPolygon({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
    CloseSegment();
    // Page 1 in two bands, page 2 in one update.
    BeginBandedOutput("/driver/msw/printer");
    SetPrinterBand("/driver/msw/printer", -1, 1, 0, 1);
    ASSERT_TRUE(UpdateDisplay());
    SetPrinterBand("/driver/msw/printer", -1, 1, -1, 0);
    ASSERT_TRUE(UpdateDisplay());
    EndPrinterPage(out);
    ASSERT_TRUE(UpdateDisplay());
    EndPrinterPage(out);
    SetPrinterBand("/driver/msw/printer", 1, -1, 0, 1);  // banding ended with the page
    EXPECT_NE(FirstError().find("banded output has not begun"), std::string::npos);
    ASSERT_TRUE(ClosePrinterOutput(out));
    EXPECT_FALSE(IsDriverBound("/driver/msw/printer"));
    std::string text = ReadFile(pdf);
    std::smatch count;
    ASSERT_TRUE(std::regex_search(text, count, std::regex("/Type /Pages[^>]*/Count (\\d+)")));
    EXPECT_EQ(count[1], "2");
    EXPECT_FALSE(ClosePrinterOutput(out));
    EXPECT_FALSE(BindPrinterDriver("/driver/msw/printer", out));
}

TEST_F(DriverTest, DriversLieUnderTheDriverSegmentAndNeedASize) {
    EXPECT_FALSE(BindImageDriver("/elsewhere", OutputDir() + "/x.png", 10, 10));
    EXPECT_FALSE(BindImageDriver("/driver/image/x", OutputDir() + "/x.png", 0, 10));
    EXPECT_FALSE(BindMetafileDriver("/driver/msw/metafile", OutputDir() + "/x.svg", -1, 10));
    EXPECT_TRUE(BindImageDriver("/driver/image/x", OutputDir() + "/x.png", 10, 10));
    EXPECT_TRUE(IsDriverBound("/driver/image/x"));
    DeleteSegment("/driver/image/x");
    EXPECT_FALSE(IsDriverBound("/driver/image/x"));
    // An output that cannot be written makes the update answer false.
    EXPECT_TRUE(BindImageDriver("/driver/image/y", "/nonexistent-folder/y.png", 10, 10));
    EXPECT_FALSE(UpdateDisplay());
}

TEST_F(DriverTest, TextExtentsAreFractionsOfTheWindowFromTheDrawingMetrics) {
    ASSERT_TRUE(BindImageDriver("/driver/image/t", OutputDir() + "/t.png", 1000, 500, 96));
    OpenSegment("/driver/image/t/chart");
    SetTextFont("name=sans serif, size = 24 pt");
    double w = 0, h = 0;
    ASSERT_TRUE(ComputeTextExtent(".", "Sample", &w, &h));
    FontSpec font;
    font.size = 24 * 96 / 72.0;
    TextExtent metrics = MeasureTextExtent("Sample", font);
    EXPECT_NEAR(w, metrics.width / 1000, 1e-9);
    EXPECT_NEAR(h, (metrics.ascent + metrics.descent) / 500, 1e-9);
    // In a sub-window half as wide the same text takes twice the fraction.
    OpenSegment("half");
    SetWindow(-1, 0, -1, 1);
    double hw = 0, hh = 0;
    ComputeTextExtent(".", "Sample", &hw, &hh);
    EXPECT_NEAR(hw, 2 * w, 1e-9);
    EXPECT_NEAR(hh, h, 1e-9);
    // A vertical path swaps the box.
    SetTextFont("rotation=follow path");
    SetTextPath(0, -1, 0);
    double vw = 0, vh = 0;
    ComputeTextExtent(".", "Sample", &vw, &vh);
    EXPECT_NEAR(vw, hh, 1e-9);
    EXPECT_NEAR(vh, hw, 1e-9);
    CloseSegment();
    EXPECT_FALSE(ComputeTextExtent(".", "", &w, &h));
    CloseSegment();
    // Windows-1252 text is measured as the characters it stands for.
    OpenSegment("/driver/image/t/chart");
    double euro = 0, e = 0;
    ComputeTextExtent(".", "\x80", &euro, &e);
    EXPECT_NEAR(euro * 1000, MeasureTextExtent("\xE2\x82\xAC", font).width, 1e-6);
    CloseSegment();
    EXPECT_EQ(ShowFontInfo("/driver/image/t", "sans serif", "exists"), "yes");
    EXPECT_EQ(ShowFontInfo("/driver/image/t", "brooktondale", "exists"), "no");
    EXPECT_EQ(ShowFontInfo("/driver/image/t", "Arial", "rotatable"), "yes");
}

// A view of one segment answers as the one-off queries do, for every text and point it is asked.
TEST_F(DriverTest, ASegmentViewAnswersAsTheOneOffQueries) {
    ASSERT_TRUE(BindImageDriver("/driver/image/v", OutputDir() + "/v.png", 640, 480, 96));
    OpenSegment("/driver/image/v/chart");
    CameraSpec camera;
    camera.position = {3, 4, 10};
    camera.width = camera.height = 6;
    SetCamera(camera);
    OpenSegment("turned");
    SetWindow(-0.5, 1, -1, 0.25);
    SetTextFont("name=sans serif, size = 11 pt");
    RotateObject(10, 30, 0);
    CloseSegment();
    CloseSegment();
    const std::string path = "/driver/image/v/chart/turned";
    const SegmentView view(path);
    double w = 0, h = 0, vw = 0, vh = 0;
    Point corner;
    ASSERT_TRUE(ComputeCoordinates(path, "local window", {1, -1, 0}, "local pixels", &corner));
    ASSERT_TRUE(view.WindowPixels(&w, &h));
    EXPECT_EQ(w, corner.x);
    EXPECT_EQ(h, corner.y);
    for (const char* text : {"X", "A longer label", "\x80 12.5"}) {
        ASSERT_TRUE(ComputeTextExtent(path, text, &w, &h));
        ASSERT_TRUE(view.TextExtent(text, &vw, &vh));
        EXPECT_EQ(vw, w) << text;
        EXPECT_EQ(vh, h) << text;
    }
    EXPECT_FALSE(view.TextExtent("", &vw, &vh));
    for (const Point& p : {Point{0, 0, 0}, Point{1.5f, -2, 3}, Point{-4, 0.25f, -1}}) {
        Point one, many;
        ASSERT_TRUE(ComputeCoordinates(path, "object", p, "local pixels", &one));
        ASSERT_TRUE(view.ObjectToPixels(p, &many));
        EXPECT_EQ(many.x, one.x);
        EXPECT_EQ(many.y, one.y);
        EXPECT_EQ(many.z, one.z);
    }
    const SegmentView unknown("/driver/image/v/none");
    Point out;
    EXPECT_FALSE(unknown.TextExtent("X", &vw, &vh));
    EXPECT_FALSE(unknown.ObjectToPixels({0, 0, 0}, &out));
    EXPECT_FALSE(unknown.WindowPixels(&vw, &vh));
}

TEST_F(DriverTest, HiddenSurfacesDrawTheFurthestFirst) {
    std::string png = OutputDir() + "/depth.png";
    ASSERT_TRUE(BindImageDriver("/driver/image/d", png, 100, 100));
    OpenSegment("/driver/image/d");
    SetCameraByVolume("stretched", 0, 100, 0, 100);
    OpenSegment("sorted");
    SetWindow(-1, 0, -1, 1);
    SetHeuristics("hidden surfaces");
    SetColorByIndex("faces", 3);  // green, nearest, inserted first
    InsertPolygon({{10, 10, 100}, {90, 10, 100}, {90, 90, 100}, {10, 90, 100}});
    OpenSegment("");
    SetColorByIndex("faces", 2);  // red, further back
    InsertPolygon({{10, 10, 500}, {90, 10, 500}, {90, 90, 500}, {10, 90, 500}});
    CloseSegment();
    CloseSegment();
    OpenSegment("tree order");
    SetWindow(0, 1, -1, 1);
    SetHeuristics("no hidden surfaces");
    SetColorByIndex("faces", 3);
    InsertPolygon({{10, 10, 100}, {90, 10, 100}, {90, 90, 100}, {10, 90, 100}});
    OpenSegment("");
    SetColorByIndex("faces", 2);
    InsertPolygon({{10, 10, 500}, {90, 10, 500}, {90, 90, 500}, {10, 90, 500}});
    CloseSegment();
    CloseSegment();
    CloseSegment();
    ASSERT_TRUE(UpdateDisplay());
    RgbImage image;
    ASSERT_TRUE(ReadPngFile(png, image));
    EXPECT_EQ(image.At(25, 50), (RgbPixel{0, 255, 0}));  // sorted: the near green face on top
    EXPECT_EQ(image.At(75, 50), (RgbPixel{255, 0, 0}));  // tree order: the red face drawn last
}

// A marker is a point of its window: one centred on the window's edge is drawn whole, one
// centred outside is not drawn at all.
TEST_F(DriverTest, MarkersAreClippedByTheirCentres) {
    std::string png = OutputDir() + "/markers.png";
    ASSERT_TRUE(BindImageDriver("/driver/image/m", png, 100, 100));
    OpenSegment("/driver/image/m");
    SetCameraByVolume("stretched", 0, 100, 0, 100);
    OpenSegment("plot");
    SetWindow(-0.5, 0.5, -0.5, 0.5);  // pixels 25..75
    SetCameraByVolume("stretched", 0, 100, 0, 100);
    SetColorByIndex("markers", 2);
    SetMarkerSymbol("(*)");
    SetMarkerSize(10);
    InsertMarker(0, 50, 0);    // on the left edge
    InsertMarker(100, 50, 0);  // on the right edge
    InsertMarker(50, -20, 0);  // below the window
    CloseSegment();
    CloseSegment();
    ASSERT_TRUE(UpdateDisplay());
    RgbImage image;
    ASSERT_TRUE(ReadPngFile(png, image));
    auto inked = [&](int x0, int x1, int y0, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (image.At(x, y).g < 128) return true;
        return false;
    };
    EXPECT_TRUE(inked(19, 23, 46, 54));   // the outer half of the left marker
    EXPECT_TRUE(inked(77, 81, 46, 54));   // the outer half of the right marker
    EXPECT_FALSE(inked(40, 60, 76, 99));  // nothing of the one outside
}

// A filled face too thin for its edge (under 3 pixels on an image, under a point on SVG) has
// its edge drawn in its own fill colour, so that the fill shows; a wider face keeps its edge.
TEST_F(DriverTest, AFaceTooThinForItsEdgeIsEdgedInItsFillColour) {
    auto faces = [](const std::string& driver) {
        OpenSegment(driver);
        SetCameraByVolume("stretched", 0, 100, 0, 100);
        SetColorByIndex("faces", 2);  // red
        SetColorByIndex("edges", 1);  // black
        SetVisibility("edges=on, faces=on");
        InsertPolygon({{10, 10, 0}, {11, 10, 0}, {11, 90, 0}, {10, 90, 0}});  // one pixel wide
        InsertPolygon({{40, 10, 0}, {80, 10, 0}, {80, 90, 0}, {40, 90, 0}});
        CloseSegment();
    };
    const std::string png = OutputDir() + "/thin.png";
    ASSERT_TRUE(BindImageDriver("/driver/image/thin", png, 100, 100));
    faces("/driver/image/thin");
    ASSERT_TRUE(UpdateDisplay());
    RgbImage image;
    ASSERT_TRUE(ReadPngFile(png, image));
    for (int x = 9; x <= 12; ++x) EXPECT_GT(image.At(x, 50).r, 200) << x;  // red or white, never black
    EXPECT_EQ(image.At(60, 50), (RgbPixel{255, 0, 0}));
    EXPECT_EQ(image.At(40, 50), (RgbPixel{0, 0, 0}));  // the wide face's edge

    ResetSystem();
    const std::string svg = OutputDir() + "/thin.svg";
    ASSERT_TRUE(BindMetafileDriver("/driver/metafile/thin", svg, 75, 75));
    OpenSegment("/driver/metafile/thin");
    SetCameraByVolume("stretched", 0, 100, 0, 100);
    SetColorByIndex("faces", 2);
    SetColorByIndex("edges", 1);
    SetVisibility("edges=on, faces=on");
    InsertPolygon({{10, 10, 0}, {11, 10, 0}, {11, 90, 0}, {10, 90, 0}});  // 0.75 points wide
    CloseSegment();
    ASSERT_TRUE(UpdateDisplay());
    const std::string text = ReadFile(svg);
    EXPECT_EQ(text.find("rgb(0%, 0%, 0%)"), std::string::npos) << text;
    EXPECT_EQ(text.find("rgb(0%,0%,0%)"), std::string::npos) << text;
}

TEST_F(DriverTest, TheTreeTakesItsMemoryFromTheHooksAndTheResetGivesItBack) {
    static int64_t taken = 0;
    auto counting = [](size_t bytes) -> void* {
        ++taken;
        return std::malloc(bytes);
    };
    int64_t before = LiveBlockCount();
    SetMemoryHooks(counting, &std::free);
    OpenSegment("/driver/image/m");
    for (int i = 0; i < 100; ++i) InsertPolyline({{float(i), float(i), 0}, {float(i + 1), float(i), 0}});
    CloseSegment();
    SetMemoryHooks(nullptr, nullptr);  // blocks taken before go back through the hook that gave them
    EXPECT_GT(taken, 100);
    EXPECT_GT(LiveBlockCount(), before);
    ResetSystem();
    EXPECT_LE(LiveBlockCount(), before + 4);  // the new root and its registry
    EXPECT_EQ(Dump(), "segment \"/\"\n");
}

}  // namespace
}  // namespace gfx::testing
