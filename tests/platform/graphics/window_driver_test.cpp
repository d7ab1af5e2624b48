// Window drivers: a driver segment naming a toolkit window draws into its picture buffer at the
// window's client size; one naming no window draws nothing.
#include <gtest/gtest.h>

#include "platform/graphics/attributes.h"
#include "platform/graphics/drivers.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/segments.h"
#include "platform/graphics/view_queries.h"
#include "platform/graphics/window_driver.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/toolkit/window_model.h"
#include "platform/toolkit/window_paint.h"

namespace {

class WindowDriver : public ::testing::Test {
protected:
    void SetUp() override {
        gfx::ResetSystem();
        toolkit::ResetWindowModel();
    }
    void TearDown() override {
        gfx::ResetSystem();
        toolkit::ResetWindowModel();
    }
};

TEST_F(WindowDriver, DrawsIntoTheNamedWindowAtItsClientSize) {
    toolkit::WindowInit init;
    init.rect = {0, 0, 40, 30};
    const toolkit::WindowId w = toolkit::CreateWindow(init);
    gfx::SetDriverOptionsOf("/driver/msw/a", "use window ID = " + std::to_string(w) + ", disable input");
    {
        gfx::SegmentScope open("/driver/msw/a");
        gfx::SetColor("lines=black");
        gfx::InsertLine(-1, 0, 0, 1, 0, 0);
    }
    ASSERT_TRUE(gfx::UpdateDisplay());
    const toolkit::PictureBuffer& p = toolkit::FindWindow(w)->picture;
    EXPECT_EQ(p.width, 40);
    EXPECT_EQ(p.height, 30);
    EXPECT_EQ(p.updates, 1);
    // White everywhere but the horizontal line through the middle.
    auto pixel = [&](int x, int y) { return *reinterpret_cast<const uint32_t*>(&p.pixels[y * p.stride + 4 * x]) & 0xFFFFFF; };
    EXPECT_EQ(pixel(20, 2), 0xFFFFFFu);
    EXPECT_NE(pixel(20, 15) & 0xFFFFFF, 0xFFFFFFu);
    toolkit::MoveWindow(w, {0, 0, 60, 20});
    ASSERT_TRUE(gfx::UpdateDisplay());
    EXPECT_EQ(toolkit::FindWindow(w)->picture.width, 60);
    EXPECT_EQ(toolkit::FindWindow(w)->picture.updates, 2);
}

// A text measured in a window's driver segment is measured at the window's size as it is now:
// before the window's first update and after a resize that no update has followed yet.
TEST_F(WindowDriver, QueriesSeeTheWindowsClientSizeBeforeAnUpdate) {
    toolkit::WindowInit init;
    init.rect = {0, 0, 400, 200};
    const toolkit::WindowId w = toolkit::CreateWindow(init);
    gfx::SetDriverOptionsOf("/driver/msw/a", "use window ID = " + std::to_string(w) + ", disable input");
    {
        gfx::SegmentScope open("/driver/msw/a");
        gfx::SetTextFont("size = 12 pt");
    }
    auto width = [] {
        double x = 0, y = 0;
        EXPECT_TRUE(gfx::ComputeTextExtent("/driver/msw/a", "XXXX", &x, &y));
        return x;
    };
    const double narrow = width();
    ASSERT_TRUE(gfx::UpdateDisplay());
    EXPECT_DOUBLE_EQ(width(), narrow);
    toolkit::MoveWindow(w, {0, 0, 800, 200});
    EXPECT_NEAR(width(), narrow / 2, narrow * 0.01);
}

TEST_F(WindowDriver, OptionsNamingNoWindowDrawNothing) {
    EXPECT_EQ(gfx::WindowIdOfDriverOptions("use window ID = 12, disable input"), 12);
    EXPECT_EQ(gfx::WindowIdOfDriverOptions("use window ID 2 = 12"), 0);
    EXPECT_EQ(gfx::WindowIdOfDriverOptions("use window ID = x"), 0);
    gfx::SetDriverOptionsOf("/driver/msw/b", "use window ID = 999");
    EXPECT_TRUE(gfx::UpdateDisplay());
    EXPECT_FALSE(gfx::WriteWindowPicture(999, ::testing::TempDir() + "/none.png"));
}

// The window tree's picture: the window's own picture, its children over it, then the dialogs at
// their places on the screen (a dialog that nothing drew shows a plain face; one a presenter
// drew, with its windows in it, is taken as it is).
TEST_F(WindowDriver, TheTreePictureStacksTheDialogsOverTheWindowAtTheirScreenPlaces) {
    toolkit::WindowInit top;
    top.type = toolkit::WindowType::Document;
    top.rect = {100, 50, 200, 130};
    const toolkit::WindowId window = toolkit::CreateWindow(top);
    toolkit::DrawClientRect(window, toolkit::kStdBrushBlack, toolkit::kStdPenHollow);
    toolkit::WindowInit d;
    d.type = toolkit::WindowType::ModelessDialog;
    d.rect = {150, 90, 170, 110};  // at (50, 40) of the window's client area
    const toolkit::WindowId dialog = toolkit::CreateWindow(d);
    toolkit::WindowInit inner;
    inner.parent = dialog;
    inner.rect = {0, 0, 5, 5};
    const toolkit::WindowId control = toolkit::CreateWindow(inner);
    toolkit::DrawClientRect(control, toolkit::kStdBrushWhite, toolkit::kStdPenHollow);
    const std::string file = ::testing::TempDir() + "/tree.png";
    auto colorAt = [&](int x, int y) {
        gfx::RgbImage image;
        EXPECT_TRUE(gfx::ReadPngFile(file, image));
        const gfx::RgbPixel p = image.At(x, y);
        return (p.r << 16) | (p.g << 8) | p.b;
    };
    ASSERT_TRUE(gfx::WriteWindowTreePicture(window, file));
    EXPECT_EQ(colorAt(10, 10), 0x000000);   // the window's own picture
    EXPECT_EQ(colorAt(60, 50), 0xF6F5F4);   // the dialog's face
    EXPECT_EQ(colorAt(52, 42), 0xFFFFFF);   // its control
    EXPECT_EQ(colorAt(75, 50), 0x000000);   // beside the dialog

    // A presenter's picture of the dialog holds its control: the control is not drawn again.
    toolkit::SetPresentedPictureHook([] {
        for (toolkit::WindowId id : toolkit::DialogStack()) {
            toolkit::DrawClientRect(id, toolkit::kStdBrushBlack, toolkit::kStdPenHollow);
            toolkit::FindWindow(id)->picture.withChildren = true;
        }
    });
    ASSERT_TRUE(gfx::WriteWindowTreePicture(window, file));
    toolkit::SetPresentedPictureHook(nullptr);
    EXPECT_EQ(colorAt(52, 42), 0x000000);
    // A hidden dialog is not in the picture.
    toolkit::DrawClientRect(window, toolkit::kStdBrushWhite, toolkit::kStdPenHollow);
    toolkit::ShowWindow(dialog, false);
    ASSERT_TRUE(gfx::WriteWindowTreePicture(window, file));
    EXPECT_EQ(colorAt(60, 50), 0xFFFFFF);
}

}  // namespace
