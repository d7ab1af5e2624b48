// Lines 2 to 16 pixels wide from the image canvas's own plotter against the general stroke.
#include "platform/graphics/png_wide_line_internal.h"

#include "platform/graphics/cairo_canvas_internal.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

namespace gfx {
namespace {

// Both pictures of a comparison have this one size, so they can be walked pixel by pixel with the
// same coordinates. Each set of lines is drawn twice on white, once through CairoCanvas and once
// through DrawWidePolyline, and the test bounds the number of differing pixels. Which lines
// WidePlotterFits accepts is checked apart from the drawing.
constexpr int kWidth = 300, kHeight = 200;

// Owns its surface from construction to destruction. A copy would destroy the same surface a
// second time, so Compare keeps its two pictures as locals and passes only the PixelTarget view,
// which must not outlive them.
struct Picture {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    Picture() {
        cairo_t* cr = cairo_create(surface);
        // White is what the ink count in Compare takes for untouched: a pixel with any channel
        // other than 255 counts as inked.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    ~Picture() { cairo_surface_destroy(surface); }
    PixelTarget Target() {
        // Cairo requires a flush before its pixel memory is accessed directly, or pending drawing
        // could be missing from it.
        cairo_surface_flush(surface);
        return {cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface), kWidth, kHeight};
    }
};

struct Line {
    std::vector<DevicePoint> points;
    bool closed = false;
    LinePattern pattern = LinePattern::Solid;
    Rgb color{0, 0, 0};
};

// The pixels whose channels differ by more than the pictures' tolerance (16), and the pixels the
// general stroke inks.
struct Difference {
    int differing = 0, inked = 0;
};

Difference Compare(const std::vector<Line>& lines, double width, const PixelBox& clip) {
    Picture general, own;
    {
        // The inner scope ends the canvas before the pixels of its surface are read.
        CairoCanvas canvas(general.surface, 96.0 / 72, true);
        canvas.PushClip({static_cast<double>(clip.x0), static_cast<double>(clip.y0), static_cast<double>(clip.x1),
                         static_cast<double>(clip.y1)});
        for (const Line& l : lines) canvas.StrokePolyline(l.points, {l.color, width, l.pattern}, l.closed);
        canvas.PopClip();
    }
    const PixelTarget target = own.Target();
    for (const Line& l : lines) {
        std::vector<DevicePoint> placed;
        // The plotter takes points already placed, while the canvas above was given the raw ones.
        // The fourth argument is true for odd widths such as 3 and 7; the cast is there because %
        // needs integers.
        PlacePoints(l.points, l.closed, true, static_cast<int>(width) % 2 == 1, &placed);
        DrawWidePolyline(target, clip, placed, l.closed, width,
                         DashPattern({l.color, width, l.pattern}, width, 96.0 / 72, true), InkOf(l.color));
    }
    // The plotter wrote straight into the memory, so cairo has to be told before the surface is
    // used through it again.
    cairo_surface_mark_dirty(own.surface);
    const PixelTarget a = general.Target(), b = own.Target();
    Difference d;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const uint8_t* p = a.at(x, y);
            const uint8_t* q = b.at(x, y);
            bool differs = false;
            // Only three of the four bytes count, as the last one is unused in RGB24. A difference
            // of exactly 16 still passes, and a pixel counts once however many channels differ.
            for (int c = 0; c < 3; ++c) differs = differs || std::abs(p[c] - q[c]) > 16;
            d.differing += differs;
            d.inked += p[0] != 255 || p[1] != 255 || p[2] != 255;
        }
    }
    return d;
}

// Data lines as a chart draws them: many short segments, noisy, across the plot.
std::vector<Line> DataLines(int count, int points, double noise) {
    std::vector<Line> lines;
    // The fixed seed gives the same points on every call, so the lines drawn and those handed to
    // WidePlotterFits are identical. It runs on from line to line, giving each its own noise.
    uint32_t seed = 3;
    for (int k = 0; k < count; ++k) {
        Line l;
        l.color = {0.1 * (k % 8), 0.4, 1 - 0.1 * (k % 8)};
        for (int i = 0; i < points; ++i) {
            seed = seed * 1664525u + 1013904223u;
            // Runs from 10 to 290, so 900 points lie about 0.31 pixels apart. At least two points
            // are needed, or the divisor is zero.
            const double x = 10 + 280.0 * i / (points - 1);
            // The shifted seed is a 24-bit number, scaled to [0, 1) and centred: a noise of 6
            // moves y by -3 up to just under 3.
            const double y = 100 + 60 * std::sin(i * 0.05 + k) + noise * ((seed >> 8) / 16777216.0 - 0.5);
            l.points.push_back({x, y});
        }
        lines.push_back(l);
    }
    return lines;
}

TEST(WideLines, MatchTheGeneralStrokeWithinThePicturesTolerance) {
    const PixelBox whole{0, 0, kWidth, kHeight};
    const std::vector<Line> shapes = {
        {{{20.3, 30.7}, {280.6, 40.2}}},                                          // shallow
        {{{40.5, 10.25}, {60.75, 190.5}}},                                        // steep
        {{{30, 150}, {150, 50}, {270, 150}}},                                     // a sharp turn
        {{{50, 60}, {250, 60}, {250, 140}, {50, 140}}, true},                     // a closed frame
        {{{10, 100}, {100, 102}, {190, 98}, {290, 180}}, false, LinePattern::Dashed},
        {{{10, 20}, {290, 190}}, false, LinePattern::DashDot},
        {{{100, 20}, {120, 180}, {140, 20}}},                                     // a narrow spike
    };
    for (double width : {2.0, 3.0, 4.0, 6.0, 7.0, 10.0, 14.0, 16.0}) {
        SCOPED_TRACE(width);
        for (size_t i = 0; i < shapes.size(); ++i) {
            const Difference d = Compare({shapes[i]}, width, whole);
            // Without this, two blank pictures would agree and pass.
            EXPECT_GT(d.inked, 0) << i;
            // Two percent of the inked pixels, rounded down: 1000 inked allow 20 differing.
            EXPECT_LE(d.differing, d.inked / 50) << i << ": " << d.differing << " of " << d.inked;
        }
        for (size_t i = 0; i < shapes.size(); ++i)
            EXPECT_TRUE(WidePlotterFits(shapes[i].points, shapes[i].closed, width)) << i;
        // Smooth data lines of many short segments fit the exact area fill; a noisy zigzag, whose
        // outline overlaps itself inside pixels, is filled by the nonzero rule.
        for (double noise : {0.0, 6.0}) {
            // The clip cuts off both ends of the lines, which run from x 10 to 290, so clipping is
            // compared too. The limit is 300 pixels.
            const Difference d = Compare(DataLines(6, 900, noise), width, {20, 15, 280, 185});
            EXPECT_LE(d.differing, kWidth * kHeight / 200) << noise << ": " << d.differing;
        }
        for (const Line& l : DataLines(6, 900, 0)) EXPECT_TRUE(WidePlotterFits(l.points, false, width));
        for (const Line& l : DataLines(6, 900, 6)) EXPECT_FALSE(WidePlotterFits(l.points, false, width));
    }
}

}  // namespace
}  // namespace gfx
