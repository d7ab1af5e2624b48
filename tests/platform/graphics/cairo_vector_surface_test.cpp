// The SVG metafile and the PDF printer outputs: files made, same bytes each time.
#include "platform/graphics/canvas_internal.h"

#include "platform/graphics/cairo_test_scene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>

namespace gfx {
namespace {

using testing::DrawSampleScene;
using testing::OutPath;

// The file is read in binary, so comparisons see the exact bytes on disk. A file that cannot be
// opened gives an empty string, which then fails the searches made on it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The search resumes one byte after the start of each hit, so overlapping matches count too: "aa"
// is found twice in "aaa".
size_t CountOf(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

using Factory = std::function<std::unique_ptr<Surface>(const std::string&)>;

// The file is read only after Finish, when the whole document has been written. A function that
// returns a value cannot use the ASSERT macros, so a surface that was not made is recorded as a
// failure and answered with an empty string.
std::string Draw(const Factory& make, const std::string& name, const std::function<void(Canvas&)>& draw) {
    std::string path = OutPath(name);
    auto surface = make(path);
    EXPECT_TRUE(surface);
    if (!surface) return {};
    draw(surface->canvas());
    EXPECT_TRUE(surface->Finish());
    return ReadFile(path);
}

// Both factories fix the page at 480 by 360, and the tests below lean on it: the SVG width of
// 480pt and the bands that cover a height of 360.
const Factory kSvg = [](const std::string& path) { return CreateSvgSurface(path, 480, 360); };
const Factory kPdf = [](const std::string& path) { return CreatePdfSurface(path, 480, 360); };

TEST(SvgSurface, SampleIsAnSvgDocumentDrawnTheSameEachTime) {
    std::string first = Draw(kSvg, "sample-a.svg", [](Canvas& c) { DrawSampleScene(c, 1); });
    std::string second = Draw(kSvg, "sample-b.svg", [](Canvas& c) { DrawSampleScene(c, 1); });
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test.
    EXPECT_EQ(first.rfind("<?xml", 0), 0u);
    EXPECT_NE(first.find("<svg"), std::string::npos);
    EXPECT_NE(first.find("width=\"480pt\""), std::string::npos);
    // A floor on the size tells a drawn scene from a document that holds little more than its
    // header.
    EXPECT_GT(first.size(), 2000u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing both documents in full, as
    // EXPECT_EQ would.
    EXPECT_TRUE(first == second) << "the same picture gave different SVG bytes";
}

// SOURCE_DATE_EPOCH set for the life of a scope, and unset again.
class ScopedSourceDate {
public:
    // The last argument makes setenv replace a value that is already there. The destructor removes
    // the variable and does not bring back an earlier value, so these scopes must not be nested.
    explicit ScopedSourceDate(const char* seconds) { setenv("SOURCE_DATE_EPOCH", seconds, 1); }
    ~ScopedSourceDate() { unsetenv("SOURCE_DATE_EPOCH"); }
};

TEST(PdfSurface, SampleIsAPdfDrawnTheSameEachTime) {
    // The date must stay fixed over both draws, or files written in different seconds would differ
    // in their creation date.
    const ScopedSourceDate date("946684800");  // 2000-01-01, 00:00 UTC
    std::string first = Draw(kPdf, "sample-a.pdf", [](Canvas& c) { DrawSampleScene(c, 1); });
    std::string second = Draw(kPdf, "sample-b.pdf", [](Canvas& c) { DrawSampleScene(c, 1); });
    EXPECT_EQ(first.rfind("%PDF-", 0), 0u);
    EXPECT_NE(first.find("20000101000000"), std::string::npos);  // the date the variable gives
    // The character after the name matters: it keeps the page tree's "/Type /Pages" out of the
    // count, so only page objects are counted.
    EXPECT_EQ(CountOf(first, "/Type /Page\n") + CountOf(first, "/Type /Page "), 1u);
    EXPECT_TRUE(first == second) << "the same picture gave different PDF bytes";
}

// Without the variable (or with one that is no number of seconds) the date is the time of writing.
TEST(PdfSurface, TheCreationDateIsTodayUnlessTheSourceDateIsSet) {
    // Eight digits and the closing zero fit easily. The date is built in UTC, since a local date
    // could be a day off from the one in the file.
    char today[16];
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::strftime(today, sizeof today, "%Y%m%d", &utc);
    // A value inherited from the environment of the test run would otherwise decide the date.
    unsetenv("SOURCE_DATE_EPOCH");
    const std::string real = Draw(kPdf, "today.pdf", [](Canvas& c) { DrawSampleScene(c, 1); });
    EXPECT_NE(real.find(std::string("/CreationDate (") + today), std::string::npos) << today;
    EXPECT_EQ(real.find("20000101000000"), std::string::npos);
    {
        // A value that is no number falls back to the clock. The inner scope ends before the next
        // date is set, so its destructor cannot unset that one.
        const ScopedSourceDate date("yesterday");
        EXPECT_NE(Draw(kPdf, "bad-date.pdf", [](Canvas& c) { DrawSampleScene(c, 1); }).find(today), std::string::npos);
    }
    const ScopedSourceDate date("1000000000");  // 2001-09-09, 01:46:40 UTC
    EXPECT_NE(Draw(kPdf, "epoch.pdf", [](Canvas& c) { DrawSampleScene(c, 1); }).find("/CreationDate (20010909014640"),
              std::string::npos);
}

TEST(PdfSurface, NewPageStartsAnotherPageAndBandsDraw) {
    std::string pdf = Draw(kPdf, "pages.pdf", [](Canvas& c) {
        DrawSampleScene(c, 1);
        c.NewPage();
        // The clips run from 0 to 90, 90 to 180, 180 to 270 and 270 to 360. The whole scene is
        // drawn for each, and each clip is popped before the next, since nested clips would leave
        // nothing visible.
        for (int band = 0; band < 360; band += 90) {  // a banded page
            c.PushClip({0, static_cast<double>(band), 480, band + 90.0});
            DrawSampleScene(c, 1);
            c.PopClip();
        }
        c.NewPage();
        c.DrawText("third", {10, 10}, 0, FontSpec{}, {0, 0, 0});
    });
    // Two NewPage calls after the first page make three; the four banded draws must not add pages
    // of their own.
    EXPECT_NE(pdf.find("/Count 3"), std::string::npos);
}

TEST(VectorSurfaces, CreationRefusesBadSizesAndPaths) {
    // NaN compares false with every number, so a plain test for a size of zero or less would let
    // it through.
    const double nan = std::nan("");
    for (const auto& make : {&CreateSvgSurface, &CreatePdfSurface}) {
        EXPECT_FALSE(make(OutPath("bad.out"), 0, 10));
        EXPECT_FALSE(make(OutPath("bad.out"), 10, -5));
        EXPECT_FALSE(make(OutPath("bad.out"), nan, 10));
        EXPECT_FALSE(make(OutPath("bad.out"), 10, 1e9));
        EXPECT_FALSE(make(OutPath("no-such-folder/x.out"), 10, 10));
        // A good size in the same folder succeeds, which shows that the refusals of "bad.out" come
        // from the sizes and not from the folder.
        auto made = make(OutPath("ok.out"), 10, 10);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->dpi(), 72);
        EXPECT_EQ(made->width(), 10);
    }
}

TEST(VectorSurfaces, DroppedUnfinishedStillWritesTheFile) {
    {
        // Finish is never called here. The end of the block destroys both surfaces, and the files
        // are read only after that, when their closing marks must be present.
        auto svg = CreateSvgSurface(OutPath("dropped.svg"), 50, 50);
        auto pdf = CreatePdfSurface(OutPath("dropped.pdf"), 50, 50);
        svg->canvas().StrokePolyline({{0, 0}, {50, 50}}, testing::Stroke({0, 0, 0}), false);
        pdf->canvas().StrokePolyline({{0, 0}, {50, 50}}, testing::Stroke({0, 0, 0}), false);
    }
    EXPECT_NE(ReadFile(OutPath("dropped.svg")).find("</svg>"), std::string::npos);
    EXPECT_NE(ReadFile(OutPath("dropped.pdf")).find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace gfx
