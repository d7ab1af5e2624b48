// The palettes' button pictures.
#include "dialogs/palette_pictures_internal.h"

#include <string>

#include "controls/window_painter.h"
#include "platform/graphics/graphics.h"
#include "platform/toolkit/window_class.h"
#include "render/geometry_points.h"
#include "render/style_apply.h"
#include "util/code_tables.h"

namespace dialogs {

namespace {

using controls::Brush;
using controls::PaintContext;
using controls::Pen;

// Draws a small sample on each palette button, so the user picks by appearance.
// PaintPaletteButtons walks a run of consecutive control ids, and PaintPaletteButton opens a paint
// context on one control and picks the helper for the glyph. Pattern, line and marker samples turn
// the button's value into the engine's own text or factor and draw it through the graphics layer.
// Bar samples are built mainly from plain rectangles.
constexpr uint32_t kInk = controls::kBlack, kBarColor = 0x00A05000, kShadow = 0x00808080;

float F(double v) { return static_cast<float>(v); }

void FillPattern(PaintContext& dc, const toolkit::WinRect& r, int16_t value) {
    // Stored pattern 0 is hollow: the face is not filled.
    const int16_t stored = util::CodeToStored(util::kFillPatternCodes, value);
    const std::string pattern = stored == 0 ? std::string() : std::string(render::FillPatternText(stored));
    // The margins are 6 at the sides and 4 above and below: a 40 by 30 button leaves a 28 by 22
    // box.
    const toolkit::WinRect box{r.left + 6, r.top + 4, r.right - 6, r.bottom - 4};
    dc.Custom([&] {
        gfx::SetColorByValue("faces, edges", {0, 0, 0});
        gfx::SetColorByValue("face contrast", {1, 1, 1});
        if (pattern.empty()) gfx::SetVisibility("faces=off");
        else gfx::SetFacePattern(pattern);
        // The half-pixel offsets put the corners on the centres of the box's outermost pixels.
        gfx::InsertPolygon({{F(box.left + 0.5), F(box.top + 0.5), 0}, {F(box.right - 0.5), F(box.top + 0.5), 0},
                            {F(box.right - 0.5), F(box.bottom - 0.5), 0}, {F(box.left + 0.5), F(box.bottom - 0.5), 0}});
    });
}

void Line(PaintContext& dc, const toolkit::WinRect& r, const std::string& pattern, double weight) {
    // The integer division picks a pixel row and 0.5 moves to its centre: a height of 21 from top
    // 0 gives 10.5.
    const float y = F(r.top + r.Height() / 2 + 0.5);
    dc.Custom([&] {
        gfx::SetColorByValue("lines", {0, 0, 0});
        gfx::SetLinePattern(pattern);
        gfx::SetLineWeight(weight);
        gfx::InsertLine(r.left + 8, y, 0, r.right - 8, y, 0);
    });
}

void Marker(PaintContext& dc, const toolkit::WinRect& r, const std::string& symbol, double share) {
    // A marker of size 1 is 3% of the window's height across.
    dc.Custom([&] {
        gfx::SetVisibility("markers=on");
        gfx::SetColorByValue("markers", {0, 0, 0});
        gfx::SetMarkerSymbol(symbol);
        // The share is the wanted part of the button's height, so 0.55 becomes a size of about
        // 18.3.
        gfx::SetMarkerSize(share / 0.03);
        gfx::InsertMarker(r.left + r.Width() / 2.0, r.top + r.Height() / 2.0, 0);
    });
}

// Three bars of a small bar chart across the button.
void Bar(PaintContext& dc, const toolkit::WinRect& r, int16_t effect, int16_t label) {
    // At a width of 64 the bars are 8 wide with gaps of 4, so the group takes 32 and starts 16
    // from the left.
    const int32_t w = std::max(6, r.Width() / 8), gap = w / 2, d = 4;
    const int32_t first = r.left + (r.Width() - 3 * w - 2 * gap) / 2, bottom = r.bottom - 3;
    // Room above the bars for their labels.
    const int32_t room = label == 2 ? 12 : 0;
    // At a height of 30 these are 15, 22 and 20, or 9, 10 and 8 with labels above the bars.
    const int32_t heights[3] = {r.Height() / 2 - room / 2, r.Height() - 8 - room, r.Height() * 2 / 3 - room};
    for (int k = 0; k < 3; ++k) {
        // The top stays at least 3 below the button's edge. Effect 1 lowers it by d more, as the
        // slanted top face rises that far above the front.
        const int32_t left = first + k * (w + gap), top = std::max(r.top + 3, bottom - heights[k]) + (effect == 1 ? d : 0);
        // Drawn before the bar, which then covers all but a strip 3 wide on its right.
        if (effect == 2)
            dc.Rectangle({left + 3, top + 3, left + w + 3, bottom}, {Pen::Style::None}, {Brush::Kind::Solid, kShadow});
        if (effect == 1) {
            dc.Custom([&] {
                gfx::SetColorByValue("faces", {0, 0.2, 0.4});  // the bar's colour, darker
                gfx::SetColorByValue("edges", {0, 0, 0});
                // The first polygon is the bar's top face, the second its right side; both share
                // edges with the front rectangle drawn afterwards.
                gfx::InsertPolygon({{F(left), F(top), 0}, {F(left + d), F(top - d), 0},
                                    {F(left + w + d), F(top - d), 0}, {F(left + w), F(top), 0}});
                gfx::InsertPolygon({{F(left + w), F(top), 0}, {F(left + w + d), F(top - d), 0},
                                    {F(left + w + d), F(bottom - d), 0}, {F(left + w), F(bottom), 0}});
            });
        }
        dc.Rectangle({left, top, left + w, bottom}, Pen{}, {Brush::Kind::Solid, kBarColor});
        if (label == 1) dc.Text(left + w / 2 - 3, bottom - 2, '5', controls::kWhite);
        if (label == 2) dc.Text(left + w / 2 - 3, top - 1, '5', kInk);
    }
}

}  // namespace

void PaintPaletteButton(toolkit::WindowId control, PaletteGlyph glyph, int16_t value) {
    // Lets PaintPaletteButtons pass on the result of GetDlgItem without testing it.
    if (!toolkit::WindowExists(control)) return;
    PaintContext dc(control, true);
    const toolkit::WinRect r = toolkit::GetClientRect(control);
    switch (glyph) {
        case PaletteGlyph::FillPattern: FillPattern(dc, r, value); return;
        case PaletteGlyph::LineStyle:
            // Line style samples share the weight 2 and differ in pattern; the weight samples
            // below share one pattern and differ in weight.
            Line(dc, r, std::string(render::LinePatternText(util::CodeToStored(util::kLineStyleCodes, value))), 2);
            return;
        case PaletteGlyph::LineWeight:
            Line(dc, r, "----", render::WeightValue(util::CodeToStored(util::kLineWeightCodes, value)));
            return;
        case PaletteGlyph::MarkerSymbol: Marker(dc, r, std::string(render::MarkerSymbolText(value)), 0.55); return;
        case PaletteGlyph::MarkerSize:
            Marker(dc, r, "[]", 0.7 * render::MarkerSizeFactor(util::MarkerSizeToStored(value)));
            return;
        // Only the effect varies here and only the label in the next case; the other argument
        // stays 0.
        case PaletteGlyph::BarEffect: Bar(dc, r, value, 0); return;
        case PaletteGlyph::BarLabel: Bar(dc, r, 0, value); return;
    }
}

void PaintPaletteButtons(const controls::Dialog& dialog, int16_t first, int16_t count, PaletteGlyph glyph) {
    for (int16_t k = 0; k < count; ++k)
        PaintPaletteButton(toolkit::GetDlgItem(dialog.Window(), static_cast<int16_t>(first + k)), glyph, k);
}

}  // namespace dialogs
