// Copies of a chart window's picture: command 10022 puts the view's chart on the clipboard at the
// size for the view's client area; the printed pages of a view's chart and of a list of chart
// files.
#include <gtest/gtest.h>

#include "chart_window_fixture.h"
#include "host/chart_view_copies.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "controls/dialog.h"
#include "dialogs/print_dialog.h"
#include "dialogs/print_settings.h"
#include "host/chart_palettes_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/tree_dump_internal.h"
#include "platform/graphics/view_queries.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/printing.h"
#include "render/text_options.h"
#include "platform/win/clipboard.h"
#include "platform/win/metafile.h"
#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/dialog_template_internal.h"
#include "platform/toolkit/dialog_user.h"
#include "platform/toolkit/window_model.h"
#include "platform/win/system_metrics.h"

namespace hosttest {
namespace {

class ChartCopyTest : public ChartWindowTest {
protected:
    void TearDown() override {
        win::ResetClipboard();
        ChartWindowTest::TearDown();
    }
    static void SizeView(host::ChartView& v, int32_t width, int32_t height) {
        toolkit::WinRect r;
        r.right = width;
        r.bottom = height;
        v.MoveTo(r);
    }
};

TEST_F(ChartCopyTest, TheCopyCommandPlacesPictureAndBitmapAtTheViewsSize) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    SizeView(*w->View(), 400, 300);
    w->OnCommand(host::kCommandCopy);
    const win::MetafilePict* pict = win::GetMetafilePict(win::GetClipboardData(win::CF_METAFILEPICT));
    const win::PictureRecording* bitmap = win::GetBitmap(win::GetClipboardData(win::CF_BITMAP));
    ASSERT_TRUE(pict && bitmap);
    EXPECT_EQ(win::GetClipboardOwner(), w->View()->GetXvtWindow());
    EXPECT_EQ(bitmap->width, 380);
    EXPECT_EQ(bitmap->height, 228);
    EXPECT_GT(pict->xExt, 0);
    EXPECT_FALSE(bitmap->png.empty());
    EXPECT_NE(win::GetMetaFile(pict->hMF)->svg.find("<svg"), std::string::npos);

    // The user's aspect ratio "1.6667" reaches the window with the host's settings request.
    ASSERT_TRUE(hostsvc::OptionSetText(100, 164, "1.6667"));
    toolkit::EventMessage settings(host::kRequestSettings, nullptr, 0);
    w->OnAppEvent(settings);
    w->OnCommand(host::kCommandCopy);
    bitmap = win::GetBitmap(win::GetClipboardData(win::CF_BITMAP));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 380);
    EXPECT_EQ(bitmap->height, 227);
}

TEST_F(ChartCopyTest, ASmallViewGivesTheDefaultHeightWithNegativeExtents) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    SizeView(*w->View(), 40, 300);
    host::MetafilePictRec r = host::ChartToMetafile(*w->View(), 0);
    const win::MetafilePict* pict = win::GetMetafilePict(r.picture);
    ASSERT_TRUE(pict);
    EXPECT_EQ(r.width, 333);
    EXPECT_EQ(r.height, 200);
    EXPECT_EQ(r.sized, 0);
    EXPECT_EQ(pict->xExt, -333);
    EXPECT_EQ(pict->yExt, -200);
    win::FreeMetafilePict(r.picture);
    const int32_t handle = w->RenderForRequest();
    EXPECT_NE(handle, 0);
    win::FreeMetafilePict(handle);
}

TEST_F(ChartCopyTest, NoMetafileContextPlacesNothing) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    win::SetMetafileDcFails(true);
    EXPECT_EQ(w->CopyToClipboard(), 0);
    win::SetMetafileDcFails(false);
    EXPECT_FALSE(win::IsClipboardFormatAvailable(win::CF_METAFILEPICT));
    EXPECT_FALSE(win::IsClipboardFormatAvailable(win::CF_BITMAP));
}

}  // namespace
}  // namespace hosttest

namespace hosttest {
namespace {

class ChartViewPrintTest : public ChartWindowTest {
protected:
    void SetUp() override {
        ChartWindowTest::SetUp();
        // Charts in colour, as the host has it.
        hostsvc::SetHostOptionDefault(100, 131, "1");
        hostsvc::ResetPrinting();
        printer_.pdfFile = scratch_.File("print.pdf");
        hostsvc::SetPrinter(printer_);
    }
    void TearDown() override {
        hostsvc::ResetPrinting();
        ChartWindowTest::TearDown();
    }
    int Pages() const {
        int pages = 0;
        for (const std::string& line : hostsvc::PrintLog()) pages += line.rfind("page", 0) == 0;
        return pages;
    }
    hostsvc::PrinterSettings printer_;

public:
    static constexpr const char* kTarget = "?include library/test";
};

TEST_F(ChartViewPrintTest, EachCopyIsAPageShowingTheWindowsPicture) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::PrintOptionsRec options;
    options.kind = 1;
    options.aspect = host::GetChartAspectRatio();
    EXPECT_EQ(host::PrintPending(*w->View(), w->PrintTitle().c_str(), 3, &options), 1);
    EXPECT_GT(options.scale, 0.0f);
    EXPECT_EQ(Pages(), 3);
    // The page builder copied the chart: its include segment had a picture to draw.
    host::PrintOptionsRec copy;
    EXPECT_EQ(host::MakePicture(*w->View(), "?include library/test", copy), 1);
    EXPECT_TRUE(gfx::SegmentExists("?include library/test"));
    gfx::DeleteSegment("?include library/test");
}

// The page as the print job lays it out: the printable area on the printer's chart segment
// before the picture is built, then on the include segment that the driver segment includes.
class PrintedPage {
public:
    PrintedPage() {
        host::WinBindSecondWindow(1);
        gfx::SetWindowOf(std::string(host::kPrinterDriverPath) + "/chart", -0.95, 0.95, 0.144, 0.95);
    }
    void Place() {
        gfx::SetWindowOf(ChartViewPrintTest::kTarget, -0.95, 0.95, 0.144, 0.95);
        gfx::SegmentScope driver(host::kPrinterDriverPath);
        gfx::IncludeSegment(ChartViewPrintTest::kTarget);
    }
    ~PrintedPage() {
        gfx::DeleteSegment(host::kPrinterDriverPath);
        gfx::DeleteSegment(ChartViewPrintTest::kTarget);
    }
};

// The size in points of a font option text ("size=12 pt" or "size = 12 pt"); 0 without one.
double FontPoints(const std::string& font) {
    const size_t at = font.find("size");
    if (at == std::string::npos) return 0;
    const size_t number = font.find_first_of("0123456789.", at);
    return number == std::string::npos ? 0 : std::atof(font.c_str() + number);
}

toolkit::UserAction Click(int16_t control) {
    toolkit::UserAction a;
    a.control = control;
    return a;
}

bool HasPatternFill(const std::string& dump) {
    const std::string key = "face pattern: \"";
    for (size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1))
        if (dump.compare(at + key.size(), 6, "SOLID\"") != 0) return true;
    return false;
}

// Every text of the page drawn inside the window that clips it, give or take a sixth of its height
// (a descender or the ink of a rotated text may reach a little beyond).
void ExpectTextsInsideTheirWindows() {
    const std::vector<gfx::DrawnText> texts = gfx::ComputeDrawnTexts(host::kPrinterDriverPath);
    EXPECT_FALSE(texts.empty());
    for (const gfx::DrawnText& t : texts) {
        const double slack = std::min(t.bottom - t.top, t.right - t.left) / 6;
        EXPECT_GE(t.top, t.clipTop - slack) << t.text;
        EXPECT_LE(t.bottom, t.clipBottom + slack) << t.text;
        EXPECT_GE(t.left, t.clipLeft - slack) << t.text;
        EXPECT_LE(t.right, t.clipRight + slack) << t.text;
    }
}

TEST_F(ChartViewPrintTest, TheWindowsPictureHasEveryTextScaledTheTopOneToo) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::PrintOptionsRec options;
    options.kind = 1;
    options.scale = 0.5f;
    ASSERT_EQ(host::MakePicture(*w->View(), kTarget, options), 1);
    int64_t points = 0;
    {
        gfx::SegmentScope top(kTarget);
        ASSERT_TRUE(gfx::IsSetLocally("user value") && gfx::ShowUserValue(&points));
        const double expected = FontPoints(render::FontSizeOptionText(static_cast<int32_t>(points), 0.5f));
        EXPECT_NEAR(FontPoints(gfx::ShowTextFont()), expected, 0.01) << gfx::ShowTextFont();
    }
    gfx::DeleteSegment(kTarget);
}

TEST_F(ChartViewPrintTest, ANewDrawingOfTheViewsChartTakesTheAspectAndColourMode) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    const std::string shown = gfx::DumpTree(w->View()->DriverPath() + "/chart", {false});
    for (int16_t mode : {0, 1, 2}) {
        PrintedPage page;
        host::PrintOptionsRec options;
        options.colorMode = mode;
        options.aspect = 1.25f;
        options.scale = 0.5f;
        ASSERT_EQ(host::PictureFromChartCopy(*w->View(), kTarget, options), 1) << mode;
        EXPECT_FALSE(gfx::SegmentExists(std::string(host::kPrinterDriverPath) + "/chart"));
        page.Place();
        ExpectTextsInsideTheirWindows();
        const std::string dump = gfx::DumpTree(kTarget, {false});
        EXPECT_NE(dump.find("camera: volume stretched 0 12500 0 10000"), std::string::npos) << mode;
        // Monochrome fills its bars in black with patterns; the other modes keep the series' colours.
        EXPECT_EQ(dump.find("faces=index 2") == std::string::npos, mode == 1) << mode;
        EXPECT_EQ(HasPatternFill(dump), mode == 1) << mode;
    }
    // The view's own picture is untouched.
    EXPECT_EQ(gfx::DumpTree(w->View()->DriverPath() + "/chart", {false}), shown);
}

TEST_F(ChartViewPrintTest, ADrawingFromASourceTakesTheTextStyle) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::PrintOptionsRec options;
    options.scale = 0.5f;
    host::CarouselOptionsRec style;
    std::strcpy(style.directory, "DejaVu Serif");
    style.option131 = 1;
    {
        PrintedPage page;
        ASSERT_EQ(host::PictureFromSource(*w->View(), kTarget, options, sources_[1].c_str(), &style), 1);
        page.Place();
        ExpectTextsInsideTheirWindows();
        const std::string dump = gfx::DumpTree(kTarget, {false});
        EXPECT_NE(dump.find("DejaVu Serif"), std::string::npos);
        EXPECT_EQ(dump.find("everything=off"), std::string::npos);
    }
    EXPECT_EQ(host::PictureFromSource(*w->View(), kTarget, options, scratch_.File("none.cht").c_str(), nullptr), 0);
    EXPECT_FALSE(gfx::SegmentExists(kTarget));
    EXPECT_EQ(host::PictureFromSource(*w->View(), kTarget, options, "", nullptr), 0);
    // A page that cannot be built prints empty, without a message.
    EXPECT_TRUE(MessageIds().empty());
}

// Each segment of the chart tree that keeps its text size (its user value, in points) as the
// text's font size at the scale, the chart segment itself and those of its plot and legend (its
// right column) at the plot's scale; answers how many there are at each.
std::pair<int, int> ExpectTextsAtScales(const std::string& path, float scale, float plotScale, size_t set) {
    const std::string dump = gfx::DumpTree(path, {false});
    std::pair<int, int> texts{0, 0};
    size_t plotDepth = std::string::npos;  // the indent of the plot segment while inside it
    for (size_t at = dump.find("segment "); at != std::string::npos;) {
        const size_t next = dump.find("segment ", at + 1);
        const std::string segment = dump.substr(at, next == std::string::npos ? std::string::npos : next - at);
        const size_t depth = at - (dump.rfind('\n', at) == std::string::npos ? 0 : dump.rfind('\n', at) + 1);
        at = next;
        if (plotDepth != std::string::npos && depth <= plotDepth) plotDepth = std::string::npos;
        if (depth == 2 && (segment.starts_with("segment \"plot\"") || segment.starts_with("segment \"Right\"")))
            plotDepth = depth;
        const bool inPlot = plotDepth != std::string::npos || depth == 0;
        const size_t value = segment.find("user value: "), font = segment.find("text font:");
        if (value == std::string::npos || font == std::string::npos) continue;
        const int32_t points = std::atoi(segment.c_str() + value + 12);
        const double expected = FontPoints(render::FontSizeOptionText(points, inPlot ? plotScale : scale));
        EXPECT_NEAR(FontPoints(segment.substr(font, segment.find('\n', font) - font)), expected, 0.01)
            << set << " " << segment.substr(0, segment.find('\n'));
        ++(inPlot ? texts.second : texts.first);
    }
    return texts;
}

// The window's picture printed as shown has every text at the page's scale, the texts of the 3-D
// charts' box and legend at their smaller share of it (without it those texts grow out of the
// places laid out for them): titles and footnotes as the flat charts have them.
TEST_F(ChartViewPrintTest, TheWindowsPictureHasItsTextsAtTheChartsShareOfThePagesScale) {
    for (size_t set : {0u, 17u, 18u}) {
        host::ChartWindow* w = Open(sources_.at(set));
        ASSERT_TRUE(w && w->View()) << set;
        const float share = w->View()->GetChart()->TextShare();
        EXPECT_EQ(share < 1.0f, set != 0) << set;
        host::PrintOptionsRec options;
        options.kind = 1;
        options.scale = 0.55f;
        ASSERT_EQ(host::MakePicture(*w->View(), kTarget, options), 1) << set;
        const std::pair<int, int> texts = ExpectTextsAtScales(kTarget, options.scale, options.scale * share, set);
        EXPECT_GE(texts.first, 2) << set;  // the title lines
        if (share < 1.0f) {
            EXPECT_GT(texts.second, 3) << set;  // the box's labels and titles
        }
        gfx::DeleteSegment(kTarget);
    }
}

// The marker sizes set in a tree, in drawing order.
std::vector<double> MarkerSizes(const std::string& path) {
    const std::string dump = gfx::DumpTree(path, {false});
    const std::string key = "marker size: ";
    std::vector<double> sizes;
    for (size_t at = dump.find(key); at != std::string::npos; at = dump.find(key, at + 1))
        sizes.push_back(std::atof(dump.c_str() + at + key.size()));
    return sizes;
}

// A marker's size is a share of its window's height, and the printed chart's windows stand in
// the proportions of the shown ones: the page's text scale leaves the markers as they are shown,
// in the scatterplot, the line chart with markers, the scatterplot matrix and the 3-D scatterplot.
TEST_F(ChartViewPrintTest, PrintedMarkersKeepTheSizesTheyAreShownAt) {
    for (size_t set : {2u, 10u, 15u, 17u}) {
        host::ChartWindow* w = Open(sources_.at(set));
        ASSERT_TRUE(w && w->View()) << set;
        const std::vector<double> shown = MarkerSizes(w->View()->DriverPath() + "/chart");
        ASSERT_FALSE(shown.empty()) << set;
        for (int16_t kind : {0, 1}) {
            PrintedPage page;
            host::PrintOptionsRec options;
            options.kind = kind;
            options.aspect = host::GetChartAspectRatio();
            options.scale = 0.55f;
            ASSERT_EQ(host::MakePicture(*w->View(), kTarget, options), 1) << set << " kind " << kind;
            EXPECT_EQ(MarkerSizes(kTarget), shown) << set << " kind " << kind;
        }
    }
}

TEST_F(ChartViewPrintTest, AListPrintsEachEntryAsItsOwnPage) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::CarouselEntryList entries;
    host::PrintOptionsRec options;
    host::CarouselOptionsRec style;
    EXPECT_EQ(host::ChartPrintList(*w->View(), "doc", &options, 2, entries, style), 0);
    EXPECT_TRUE(hostsvc::PrintLog().empty());
    host::CarouselEntryRec* a = host::CarouselEntryCreate(sources_[0].c_str(), "1:a");
    host::CarouselEntryRec* b = host::CarouselEntryCreate(sources_[1].c_str(), "2:b");
    {
        host::CarouselEntryListIter it(entries);
        it.InsertAfter(a);
        it.Last();
        it.InsertAfter(b);
    }
    ASSERT_EQ(entries.Count(), 2);
    EXPECT_EQ(host::ChartPrintList(*w->View(), "doc", &options, 2, entries, style), 4);
    EXPECT_EQ(Pages(), 4);
    host::CarouselEntryDestroy(a);
    host::CarouselEntryDestroy(b);
}

TEST_F(ChartViewPrintTest, TheDialogsChoicesReachThePageAndThePalettesComeBack) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w);
    toolkit::SetDialogTemplateFolder(std::string(CE_SOURCE_DIR) + "/resources/dialogs");
    toolkit::SetBitmapFolder(std::string(CE_SOURCE_DIR) + "/resources/bitmaps");
    w->OnCommand(3302);
    const controls::Dialog* palette = host::OpenPalette(7102);
    ASSERT_NE(palette, nullptr);
    dialogs::PrintSettings() = {};
    setenv("PRINTHMF", "1", 1);
    gfx::SetMetafileDirectory(scratch_.Path());
    // Fixed aspect and black and white: the chart is drawn anew at 1.25 with fill patterns.
    toolkit::ScriptDialog(dialogs::kPrintDialogChart, {Click(111), Click(113), Click(1)});
    EXPECT_EQ(w->Print(1), 1);
    unsetenv("PRINTHMF");
    gfx::SetMetafileDirectory("");
    const std::string page = scratch_.Read("incl.hmf");
    EXPECT_NE(page.find("camera: volume stretched 0 12500 0 10000"), std::string::npos);
    EXPECT_TRUE(HasPatternFill(page));
    EXPECT_TRUE(toolkit::FindWindow(palette->Window())->enabled);
    // A cancelled dialog prints nothing and gives the palettes back too.
    toolkit::ScriptDialog(dialogs::kPrintDialogChart, {Click(2)});
    EXPECT_EQ(w->Print(1), 0);
    EXPECT_TRUE(toolkit::FindWindow(palette->Window())->enabled);
    toolkit::ClearDialogScripts();
    host::CloseAllPalettes();
}

TEST_F(ChartViewPrintTest, TheHostsPrintRequestPrintsOneCopyWithoutADialog) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w);
    int16_t answer = 0;
    toolkit::EventMessage m(host::kRequestPrint, &answer, sizeof answer);
    w->OnAppEvent(m);
    int16_t printed = 0;
    std::memcpy(&printed, m.Data(), sizeof printed);
    EXPECT_EQ(printed, 1);
    printer_.present = false;
    hostsvc::SetPrinter(printer_);
    EXPECT_EQ(w->Print(0), 0);
}

}  // namespace
}  // namespace hosttest

namespace hosttest {
namespace {

TEST_F(ChartCopyTest, ADeferredViewLoadsItsChartBeforeTheCopy) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w);
    // A view without owner made inside a minimised window defers its load.
    win::NativeWindowHooks iconic;
    iconic.isIconic = [](int32_t) { return true; };
    win::SetNativeWindowHooks(iconic);
    toolkit::WinRect rect;
    rect.right = 400;
    rect.bottom = 300;
    int32_t colors[16] = {};
    auto* view = new host::ChartView(w, colors, &rect);
    view->LoadChart(sources_[0]);
    win::SetNativeWindowHooks({});
    ASSERT_TRUE(view->IsLoadDeferred());
    EXPECT_EQ(view->GetChart(), nullptr);
    EXPECT_NE(host::ChartCopyToClipboard(*view).picture, 0);
    EXPECT_FALSE(view->IsLoadDeferred());
    EXPECT_NE(view->GetChart(), nullptr);
    delete view;
}

}  // namespace
}  // namespace hosttest

namespace hosttest {
namespace {

TEST_F(ChartCopyTest, TheHostsRenderRequestAnswersAMetafilePictureForFormat3Only) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w);
    for (int16_t format : {int16_t{3}, int16_t{2}}) {
        int16_t request[2] = {format, -1};
        toolkit::EventMessage m(host::kRequestRender, request, sizeof request);
        w->OnAppEvent(m);
        int16_t handle = 0;
        std::memcpy(&handle, static_cast<const char*>(m.Data()) + 2, sizeof handle);
        EXPECT_EQ(handle != 0, format == 3);
        if (handle) {
            EXPECT_NE(win::GetMetafilePict(handle), nullptr);
        }
        win::FreeMetafilePict(handle);
    }
}

}  // namespace
}  // namespace hosttest
