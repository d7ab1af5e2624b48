// A sample picture drawn through the Canvas (faces, hatches, line patterns and
// weights, texts, markers), shared by the driver tests.
#pragma once

#include "platform/graphics/canvas_internal.h"

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace gfx::testing {

// A fresh path under the build tree for an output file of the tests.
inline std::string OutPath(const std::string& name) {
    std::filesystem::path dir = std::filesystem::path(CE_BINARY_DIR) / "test-output" / "graphics";
    // Creates missing parent folders too and does nothing when the folder exists, so each call can
    // repeat it.
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The fields not named here keep the defaults of FillStyle; a background is added by the caller.
inline FillStyle Fill(Rgb color, FacePattern pattern = FacePattern::Solid) {
    FillStyle fill;
    fill.color = color;
    fill.pattern = pattern;
    return fill;
}

// The width is passed on in device units. A caller that means points scales it first; with the
// default, a line is 1 unit wide at any scale.
inline StrokeStyle Stroke(Rgb color, double width = 1, LinePattern pattern = LinePattern::Solid) {
    StrokeStyle stroke;
    stroke.color = color;
    stroke.width = width;
    stroke.pattern = pattern;
    return stroke;
}

// The corners run around the rectangle from the top left, with y growing downwards. The first is
// not repeated, so an outline has to be drawn as a closed line.
inline std::vector<DevicePoint> Rect(double left, double top, double right, double bottom) {
    return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

// A few marker symbols in unit coordinates.
inline MarkerShape SquareMarker() { return {{{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, true, false}}}; }

// 24 points, 15 degrees apart, ending at 345 degrees; a point at 360 would repeat the first.
inline MarkerShape CircleMarker(bool filled) {
    MarkerPart circle;
    for (int i = 0; i < 24; ++i) {
        double a = i * 2 * std::numbers::pi / 24;
        circle.points.push_back({std::cos(a), std::sin(a)});
    }
    circle.filled = filled;
    return {{circle}};
}

// Two parts of one stroke each, so that no line joins the end of one to the start of the other.
inline MarkerShape PlusMarker() {
    return {{{{{-1, 0}, {1, 0}}, false, false}, {{{0, -1}, {0, 1}}, false, false}}};
}

// The part with a single point puts a dot at the centre of the square.
inline MarkerShape DottedSquareMarker() {
    MarkerShape shape = SquareMarker();
    shape.parts.push_back({{{0, 0}}, false, false});
    return shape;
}

inline MarkerShape TriangleMarker(bool filled) { return {{{{{0, -1}, {1, 1}, {-1, 1}}, true, filled}}}; }

// Draws the sample picture on a canvas of `scale` device units per point
// (480 x 360 points).
inline void DrawSampleScene(Canvas& c, double scale) {
    // Positions below are in points and pass through this, so the picture keeps its layout at any
    // resolution.
    auto s = [scale](double v) { return v * scale; };
    const Rgb black{0, 0, 0};
    const FacePattern hatches[] = {FacePattern::Solid,    FacePattern::Horizontal, FacePattern::Vertical,
                                   FacePattern::Slant45,  FacePattern::Slant135,   FacePattern::Cross,
                                   FacePattern::Diamond,  FacePattern::Dots,       FacePattern::Checker,
                                   FacePattern::Hollow};
    const Rgb colors[] = {{0.8, 0.1, 0.1}, {0.1, 0.5, 0.1}, {0.1, 0.2, 0.8}, {0.6, 0.2, 0.6}, {0.0, 0.5, 0.5}};
    for (int i = 0; i < 10; ++i) {
        // Faces are 36 points wide and start every 44, leaving gaps of 8: the first spans 20 to
        // 56, the last 416 to 452 of the 480.
        auto face = Rect(s(20 + i * 44), s(20), s(56 + i * 44), s(80));
        FillStyle fill = Fill(colors[i % 5], hatches[i]);
        // Index 4 is the Slant135 hatch, the one face drawn over a background colour.
        if (i == 4) {
            fill.hasBackground = true;
            fill.background = {1, 1, 0.6};
        }
        // Filled first, so that the outline lies on top of the fill.
        c.FillPolygon(face, fill);
        c.StrokePolyline(face, Stroke(black), true);
    }
    const LinePattern patterns[] = {LinePattern::Solid,      LinePattern::Dashed,   LinePattern::Dotted,
                                    LinePattern::DashDot,    LinePattern::DashDotDot, LinePattern::LongDash};
    const double weights[] = {1, 3, 5, 7};
    // One row per pattern and one column per weight. Within a row each column sits 4 points lower
    // than the one before, and the halved weights give lines of 0.5, 1.5, 2.5 and 3.5 points.
    for (int p = 0; p < 6; ++p) {
        for (int w = 0; w < 4; ++w) {
            double y = s(100 + p * 18 + w * 4);
            double x0 = s(20 + w * 110);
            c.StrokePolyline({{x0, y}, {x0 + s(100), y}}, Stroke(colors[p % 5], s(weights[w] * 0.5), patterns[p]),
                             false);
        }
    }
    // A curve.
    std::vector<DevicePoint> curve;
    // 101 points from x = 20 to 220, swinging 20 points either side of y = 240.
    for (int i = 0; i <= 100; ++i) {
        curve.push_back({s(20 + i * 2.0), s(240 - 20 * std::sin(i * 0.12))});
    }
    c.StrokePolyline(curve, Stroke({0.1, 0.2, 0.8}, s(1.5)), false);

    // A fan of hairlines.
    for (int i = 0; i <= 12; ++i) {
        // Steps of 7.5 degrees, so the 13 lines sweep from horizontal to vertical. The sine is
        // subtracted because y grows downwards.
        double a = i * std::numbers::pi / 24;
        c.StrokePolyline({{s(300), s(340)}, {s(300) + s(60) * std::cos(a), s(340) - s(60) * std::sin(a)}},
                         Stroke({0, 0, 0}, s(0.75)), false);
    }
    std::vector<DevicePoint> thinCurve;
    for (int i = 0; i <= 60; ++i) thinCurve.push_back({s(380 + i * 1.5), s(300 - 25 * std::sin(i * 0.2))});
    c.StrokePolyline(thinCurve, Stroke({0.8, 0.1, 0.1}, s(0.75), LinePattern::Dashed), false);

    FontSpec font;
    font.size = s(11);
    c.DrawText("Sans serif text", {s(240), s(225)}, 0, font, black);
    // Copied from the first font to keep its scaled size.
    FontSpec serif = font;
    serif.family = "serif";
    serif.bold = true;
    c.DrawText("Bold serif", {s(240), s(242)}, 0, serif, {0.6, 0, 0});
    FontSpec mono = font;
    mono.family = "typewriter";
    mono.italic = true;
    c.DrawText("Mono italic", {s(360), s(242)}, 0, mono, {0, 0, 0.6});
    // The same text at 0, 30, 60 and 90 degrees, all from one anchor point.
    for (int a = 0; a < 4; ++a) {
        c.DrawText("rotated", {s(440), s(340)}, a * 30.0, font, black);
    }
    // Markers.
    const MarkerShape shapes[] = {SquareMarker(), CircleMarker(false), CircleMarker(true), PlusMarker(),
                                  DottedSquareMarker(), TriangleMarker(true)};
    // One row of eight for each shape, with all its centres handed over in a single call.
    for (int m = 0; m < 6; ++m) {
        std::vector<DevicePoint> centres;
        for (int i = 0; i < 8; ++i) centres.push_back({s(30 + i * 16), s(270 + m * 14)});
        c.DrawMarkerStamps(centres, s(8), shapes[m], Stroke(colors[m % 5], s(0.75)));
    }
    // A clipped face.
    c.PushClip({s(200), s(270), s(280), s(340)});
    // All three corners lie outside the clip rectangle, so the clip has to cut the triangle at
    // each of them.
    c.FillPolygon({{s(180), s(260)}, {s(320), s(300)}, {s(220), s(350)}}, Fill({0.9, 0.5, 0.1}));
    // Balances the push, so the caller gets the canvas back without this clip.
    c.PopClip();
}

}  // namespace gfx::testing
