// A sample tree drawn through every driver: axes, the nine text alignments,
// rotated texts, every marker symbol, solid and hatched polygons, line
// patterns in each weight and a framed sub-window. The PNG is kept under
// tests/golden/ for people to look at; the test checks its size and a few
// pixels, and that the SVG and PDF outputs are written.
#include "segment_fixture.h"

#include "platform/graphics/png_reader_internal.h"

#include <fstream>
#include <iterator>

namespace gfx::testing {
namespace {

constexpr const char* kLibrary = "/include library/sample";

void Rect(double x0, double y0, double x1, double y1, double z = 0) {
    InsertPolygon({{float(x0), float(y0), float(z)},
                   {float(x1), float(y0), float(z)},
                   {float(x1), float(y1), float(z)},
                   {float(x0), float(y1), float(z)}});
}

// The chart, in layout units: 16000 x 12000 over the whole window.
void BuildSample() {
    OpenSegment(kLibrary);
    SetCameraByVolume("stretched", 0, 16000, 0, 12000);
    SetTextFont("name=(sans serif,brooktondale), size = 8 pt, size tolerance = 100%");
    SetColorByIndex("edges,lines,text, markers", 1);

    OpenSegment("title");
    SetTextAlignment("*^");
    SetTextFont("size = 14 pt");
    SetColorByIndex("text", 11);
    InsertText(8000, 11850, DepthForOrder(24000), "Segment layer sample");
    CloseSegment();

    OpenSegment("axes");
    SetLineWeight(3);
    InsertLine(800, 800, DepthForOrder(26000), 15400, 800, DepthForOrder(26000));
    InsertLine(800, 800, DepthForOrder(26000), 800, 11000, DepthForOrder(26000));
    OpenSegment("ticks");
    SetLineWeight(1);
    SetTextAlignment("*^");
    for (int i = 0; i <= 14; ++i) {
        double x = 800 + i * 1000;
        InsertLine(x, 800, 0, x, 620, 0);
        InsertText(x, 560, 0, std::to_string(i));
    }
    CloseSegment();
    CloseSegment();

    // The nine alignments, each around a red "+" at its anchor.
    const char* alignments[9] = {"<v", "<*", "<^", "*v", "**", "*^", ">v", ">*", ">^"};
    for (int i = 0; i < 9; ++i) {
        double x = 2300 + (i / 3) * 2300, y = 10400 - (i % 3) * 800;
        OpenSegment("");
        SetMarkerSymbol("+");
        SetMarkerSize(0.7);
        SetColorByIndex("markers", 2);
        InsertMarker(x, y, 0);
        SetTextAlignment(alignments[i]);
        InsertText(x, y, 0, std::string("align ") + alignments[i]);
        CloseSegment();
    }

    // Rotated texts: one turned by its modelling matrix, one along a vertical path.
    OpenSegment("");
    SetTextFont("transforms=on, size = 10 pt");
    SetTextAlignment("<v");
    SetColorByIndex("text", 12);
    InsertText(0, 0, 0, "turned by 30 degrees");
    RotateObject(0, 0, 30);
    TranslateObject(1400, 6300, 0);
    CloseSegment();
    OpenSegment("");
    SetTextFont("rotation=follow path, size = 10 pt");
    SetTextPath(0, 1, 0);
    SetTextAlignment("*v");
    SetColorByIndex("text", 10);
    InsertText(1200, 1700, 0, "along a path");
    CloseSegment();

    // Every marker symbol, seven a row.
    OpenSegment("markers");
    SetMarkerSize(1);
    SetTextAlignment("*^");
    SetTextFont("size = 6 pt");
    const char* symbols[28] = {"[]",  "()",  "<>",  "/\\", "\\/", "<|",   "|>",  "+",   "x",    "*",
                               "(*)", "[*]", "<*>", "/*\\", "\\*/", "<*|", "|*>", "(())", "[.]", "<.>",
                               "/.\\", "\\./", "<.|", "|.>", "(+)", "[x]", "<+>", "."};
    for (int i = 0; i < 28; ++i) {
        double x = 9200 + (i % 7) * 900, y = 10500 - (i / 7) * 1000;
        OpenSegment("");
        SetMarkerSymbol(symbols[i]);
        SetColorByIndex("markers", i % 2 == 0 ? 5 : 9);
        InsertMarker(x, y, 0);
        InsertText(x, y - 330, 0, symbols[i]);
        CloseSegment();
    }
    CloseSegment();

    // Polygons: solid ones in four colours, then the eight hatches.
    OpenSegment("polygons");
    SetEdgeWeight(1);
    const int solid[4] = {2, 3, 5, 4};
    for (int i = 0; i < 4; ++i) {
        OpenSegment("");
        SetColorByIndex("faces", solid[i]);
        Rect(1900 + i * 1500, 4300, 3100 + i * 1500, 5900);
        CloseSegment();
    }
    const char* hatches[8] = {"\\", "//", "==", "||", "##", "<><>", "::", "[][]"};
    for (int i = 0; i < 8; ++i) {
        OpenSegment("");
        SetColorByIndex("faces", 11);
        SetColor("face contrast=white");
        SetFacePattern(hatches[i]);
        Rect(8000 + i * 900, 4300, 8700 + i * 900, 5900);
        CloseSegment();
    }
    CloseSegment();

    // Line patterns in each weight.
    OpenSegment("lines");
    const char* patterns[4] = {"----", "- - ", "....", "-.-."};
    const double weights[4] = {1, 3, 5, 7};
    for (int p = 0; p < 4; ++p) {
        for (int w = 0; w < 4; ++w) {
            OpenSegment("");
            SetLinePattern(patterns[p]);
            SetLineWeight(weights[w]);
            SetColorByIndex("lines", 9 + p);
            double y = 3800 - (p * 4 + w) * 170;
            InsertLine(2000, y, 0, 8800, y, 0);
            CloseSegment();
        }
    }
    CloseSegment();

    // A framed sub-window with a grey background, a legend of sorts.
    OpenSegment("legend");
    SetWindow(0.25, 0.9, -0.85, -0.35);
    SetColor("windows=light grey, window contrast=black");
    SetWindowFrame("on");
    SetCameraByVolume("stretched", 0, 100, 0, 100);
    SetTextAlignment("<*");
    SetTextFont("size = 9 pt");
    SetColorByIndex("faces", 2);
    Rect(8, 60, 22, 85);
    InsertText(28, 72, 0, "a solid face");
    SetMarkerSymbol("(*)");
    SetColorByIndex("markers", 3);
    SetMarkerSize(3);  // markers are sized by their window
    InsertMarker(15, 30, 0);
    InsertText(28, 30, 0, "a marker in a sub-window");
    CloseSegment();

    CloseSegment();
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using RenderSampleTest = SegmentTreeTest;

TEST_F(RenderSampleTest, DrawsToPngSvgAndPdf) {
    BuildSample();
    ASSERT_EQ(ErrorCount(), 0) << FirstError();
    std::string dir = OutputDir();
    std::string png = dir + "/segment_sample.png", svg = dir + "/segment_sample.svg", pdf = dir + "/segment_sample.pdf";
    ASSERT_TRUE(BindImageDriver("/driver/image/sample", png, 800, 600, 96));
    ASSERT_TRUE(BindMetafileDriver("/driver/msw/metafile", svg, 600, 450));
    int32_t printer = OpenPrinterOutput(pdf, 600, 450);
    ASSERT_NE(printer, 0);
    ASSERT_TRUE(BindPrinterDriver("/driver/msw/printer", printer));
    for (const char* driver : {"/driver/image/sample", "/driver/msw/metafile", "/driver/msw/printer"}) {
        OpenSegment(driver);
        IncludeSegment(kLibrary);
        CloseSegment();
    }
    ASSERT_TRUE(UpdateDisplay()) << FirstError();
    ASSERT_TRUE(ClosePrinterOutput(printer));

    RgbImage image;
    std::string error;
    ASSERT_TRUE(ReadPngFile(png, image, &error)) << error;
    EXPECT_EQ(image.width, 800);
    EXPECT_EQ(image.height, 600);
    // Layout (x, y) lands on pixel (x / 20, 600 - y / 20).
    EXPECT_EQ(image.At(4, 4), (RgbPixel{255, 255, 255}));        // the background
    EXPECT_EQ(image.At(125, 345), (RgbPixel{255, 0, 0}));        // the red solid face
    EXPECT_EQ(image.At(200, 345), (RgbPixel{0, 255, 0}));        // the green one
    EXPECT_EQ(image.At(300, 560), (RgbPixel{0, 0, 0}));          // the horizontal axis, 3 pixels wide
    EXPECT_EQ(image.At(40, 300), (RgbPixel{0, 0, 0}));           // the vertical axis
    EXPECT_EQ(image.At(700, 470), (RgbPixel{191, 191, 191}));    // the legend window's background
    EXPECT_EQ(image.At(600, 405), (RgbPixel{0, 0, 0}));          // the legend window's frame (its top edge)
    EXPECT_EQ(image.At(500, 450), (RgbPixel{0, 0, 0}));          // and its left edge

    std::string svgText = ReadFile(svg);
    EXPECT_NE(svgText.find("<svg"), std::string::npos);
    std::string pdfText = ReadFile(pdf);
    EXPECT_EQ(pdfText.rfind("%PDF", 0), 0u);

    // Drawn twice, the same picture.
    std::string first = ReadFile(png);
    ASSERT_TRUE(UpdateDisplay());
    EXPECT_TRUE(ReadFile(png) == first);
}

}  // namespace
}  // namespace gfx::testing
