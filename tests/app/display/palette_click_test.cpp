// A palette's choice clicked on a real X server (run through tests/support/with_xvfb): a bar
// clicked in the chart window, the colour palette opened from the strip, a swatch and Apply
// clicked with the X server's own pointer (XTest); the selected bars take the swatch's colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "dialogs/palette_color_text.h"
#include "host/chart_palettes_internal.h"
#include "host/chart_tool_bar.h"
#include "host/chart_view.h"
#include "host/chart_window.h"
#include "host/view_state_fields_internal.h"
#include "platform/graphics/png_reader_internal.h"
#include "platform/toolkit/gtk/gtk_presenter.h"
#include "platform/toolkit/window_class.h"
#include "platform/toolkit/window_model.h"
#include "screen_session.h"

#include "x_user.h"

namespace {

using display::ScreenSession;

// Clicks the point of the screen, then runs GTK and the host until `done` holds (5 s at most).
template <typename Done>
bool ClickScreenUntil(Display* display, int x, int y, Done done) {
    display::ClickScreen(display, x, y);
    for (int i = 0; i < 2500 && !done(); ++i) ScreenSession::Pump(1);
    return done();
}

toolkit::WindowId StripButton(const toolkit::WindowBase& strip, int16_t id) {
    const toolkit::WindowState* s = toolkit::FindWindow(strip.GetXvtWindow());
    if (!s) return 0;
    for (toolkit::WindowId c : s->children)
        if (toolkit::GetControlId(c) == id) return c;
    return 0;
}

TEST(PaletteClick, ASwatchClickedOnTheScreenRecoloursTheSelectedBars) {
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr) << "run through tests/support/with_xvfb";
    int event = 0, error = 0, major = 0, minor = 0;
    ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor));
    ScreenSession session;
    ASSERT_TRUE(session.Start());
    support::ScratchFolder& here = session.here;
    host::ChartWindow* w = session.Open(1, "Bars");
    ASSERT_TRUE(w && w->View() && w->ToolBar());
    const toolkit::WindowId view = w->View()->GetXvtWindow();

    // A bar of the first series, then the strip's colour button.
    ASSERT_TRUE(toolkit::gtk::PresenterClick(view, 185, 400));
    ScreenSession::Pump(20);
    ASSERT_NE(w->ViewState().flags & host::kStateFaceColor, 0);
    const std::string before = here.File("before.png");
    ASSERT_TRUE(toolkit::gtk::PresenterScreenshot(view, before));
    std::filesystem::copy_file(before, std::string(CE_BINARY_DIR) + "/palette_click_before.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(toolkit::gtk::PresenterClickWindow(StripButton(*w->ToolBar(), host::kToolColor)));
    ScreenSession::Pump(60);
    auto* palette = dynamic_cast<dialogs::ColorPalette*>(host::OpenPalette(7102));
    ASSERT_NE(palette, nullptr);

    // Swatch 124 (colour 4 of the table) and Apply, at their places in the palette's layout.
    int px = 0, py = 0;
    bool shown = false;
    for (int i = 0; i < 100 && !(shown = display::FindTopLevel(display, "Colors", &px, &py)); ++i) ScreenSession::Pump(5);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(ClickScreenUntil(display, px + 138 + 15, py + 58 + 15, [&] { return palette->FaceSwatch() == 124; }));
    ASSERT_TRUE(ClickScreenUntil(display, px + 10 + 40, py + 162 + 13, [&] { return w->View()->IsChanged() == 1; }));

    // The palette closed first: the screen then shows all of the view that it lay over.
    host::CloseAllPalettes();
    ScreenSession::Pump(60);
    const std::string after = here.File("after.png");
    ASSERT_TRUE(toolkit::gtk::PresenterScreenshot(view, after));
    std::filesystem::copy_file(after, std::string(CE_BINARY_DIR) + "/palette_click_after.png",
                               std::filesystem::copy_options::overwrite_existing);
    gfx::RgbImage was, is;
    ASSERT_TRUE(gfx::ReadPngFile(before, was));
    ASSERT_TRUE(gfx::ReadPngFile(after, is));
    const int32_t colour = w->Colors()[4];
    const gfx::RgbPixel p = is.At(185, 400), q = was.At(185, 400);
    EXPECT_EQ((p.r << 16) | (p.g << 8) | p.b, colour & 0xFFFFFF);
    EXPECT_NE((q.r << 16) | (q.g << 8) | q.b, colour & 0xFFFFFF);
    // The other bars of the series changed with it (a bar of the same series further right).
    int64_t recoloured = 0;
    for (int y = 0; y < is.height; ++y)
        for (int x = 0; x < is.width; ++x) {
            const gfx::RgbPixel a = is.At(x, y);
            recoloured += ((a.r << 16) | (a.g << 8) | a.b) == (colour & 0xFFFFFF);
        }
    EXPECT_GT(recoloured, 4 * 1000);

    host::CloseAllPalettes();
    XCloseDisplay(display);
}

}  // namespace
