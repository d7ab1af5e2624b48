// Copies of a chart window's picture: command 10022 puts the view's chart on the clipboard at the
// size for the view's client area.
#include <gtest/gtest.h>

#include "chart_window_fixture.h"
#include "host/chart_view_copies.h"
#include <cstring>

#include "platform/graphics/segments.h"
#include "platform/hostsvc/options.h"
#include "platform/hostsvc/printing.h"
#include "platform/win/clipboard.h"
#include "platform/win/metafile.h"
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
        hostsvc::ResetPrinting();
        printer_.pdfFile = scratch_.File("print.pdf");
        hostsvc::SetPrinter(printer_);
    }
    void TearDown() override {
        hostsvc::ResetPrinting();
        ChartWindowTest::TearDown();
    }
    hostsvc::PrinterSettings printer_;
};

TEST_F(ChartViewPrintTest, EachCopyIsAPageShowingTheWindowsPicture) {
    host::ChartWindow* w = Open(sources_[0]);
    ASSERT_TRUE(w && w->View());
    host::PrintOptionsRec options;
    options.kind = 1;
    options.aspect = host::GetChartAspectRatio();
    EXPECT_EQ(host::PrintPending(*w->View(), w->PrintTitle().c_str(), 3, &options), 1);
    EXPECT_GT(options.scale, 0.0f);
    int pages = 0;
    for (const std::string& line : hostsvc::PrintLog()) pages += line.rfind("page", 0) == 0;
    EXPECT_EQ(pages, 3);
    // The page builder copied the chart: its include segment had a picture to draw.
    host::PrintOptionsRec copy;
    EXPECT_EQ(host::MakePicture(*w->View(), "?include library/test", copy), 1);
    EXPECT_TRUE(gfx::SegmentExists("?include library/test"));
    gfx::DeleteSegment("?include library/test");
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
