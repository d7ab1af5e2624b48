// The application events between the palettes and the active chart window, declared once for
// both sides: their ids, and for each event with data a small struct with one encoder and one
// decoder. The data is little-endian shorts (a matrix as 16 little-endian floats, a face name as
// a field of 32 bytes). A decoder answers false, and leaves the struct as it was, for a
// message of another id or one too short for its layout; bytes beyond the layout are ignored.
#pragma once

#include <cstdint>

#include "platform/graphics/matrix4.h"
#include "platform/toolkit/event_message.h"

namespace controls {

// Events to the active chart window.
inline constexpr int16_t kEventFillPattern = 1001, kEventLineStyle = 1002, kEventMarker = 1003,
                         kEventBarStyle = 1004, kEventBarLabel = 1005, kEventColors = 1006,
                         kEventColorTable = 1007, kEventRotation = 1008, kEventFont = 1009,
                         kEventInterpolation = 1012, kEventInterpolationAll = 1013, kEventMarkerAll = 1019,
                         kEventPrinterFonts = 1020, kEventResetRotation = 1021;
// The first and last id of the attribute events (the window ignores them while the chart turns).
inline constexpr int16_t kFirstPaletteEvent = kEventFillPattern, kLastPaletteEvent = kEventMarkerAll;
// From the chart window into the rotation palette: the view to show.
inline constexpr int16_t kEventShowView = 8000;

inline constexpr uint16_t kFaceNameBytes = 32;
inline constexpr uint16_t kRotationEventLength = 74, kShowViewEventLength = 70, kFontEventLength = 36;

// 1001: the fill pattern.
struct FillPatternEvent {
    int16_t pattern = 0;
};
// 1002: the line style and weight.
struct LineStyleEvent {
    int16_t style = 0, weight = 0;
};
// 1003, or 1019 for the selection and all its descendants: -1 leaves a value as it is.
struct MarkerEvent {
    int16_t symbol = -1, size = -1;
    bool all = false;
};
// 1004: the bar effect and depth.
struct BarStyleEvent {
    int16_t effect = 0, depth = 0;
};
// 1005: the bar label style.
struct BarLabelEvent {
    int16_t style = 0;
};
// 1006: the face colour and the border colour (-1: none) as indexes of the colour table.
struct ColorsEvent {
    int16_t face = 0, border = -1;
};
// 1008: the view to apply.
struct RotationEvent {
    int16_t x = 0, y = 0, z = 0, spinAxes = 0, word = 1;
    gfx::Matrix4 matrix{};
};
// 1009: the face name, its font attribute and the point size. The name fills at most the 32
// bytes of its field (the palette's end in NUL; a name without one is cut at 32).
struct FontEvent {
    char face[kFaceNameBytes + 1] = {};
    int16_t attribute = 0, size = 0;
};
// 1012, or 1013 for the selection and all its descendants: the interpolation 0..10 and
// whether the markers show.
struct InterpolationEvent {
    int16_t choice = 0, markersShown = 1;
    bool all = false;
};
// 1020: whether the text palette lists the printer's fonts.
struct PrinterFontsEvent {
    int16_t flag = 0;
};
// 8000: the view the rotation palette shows (note the order: y, x, z).
struct ShowViewEvent {
    int16_t y = 0, x = 0, z = 0;
    gfx::Matrix4 matrix{};
};

toolkit::EventMessage Encode(const FillPatternEvent& e);
toolkit::EventMessage Encode(const LineStyleEvent& e);
toolkit::EventMessage Encode(const MarkerEvent& e);
toolkit::EventMessage Encode(const BarStyleEvent& e);
toolkit::EventMessage Encode(const BarLabelEvent& e);
toolkit::EventMessage Encode(const ColorsEvent& e);
toolkit::EventMessage Encode(const RotationEvent& e);
toolkit::EventMessage Encode(const FontEvent& e);
toolkit::EventMessage Encode(const InterpolationEvent& e);
toolkit::EventMessage Encode(const PrinterFontsEvent& e);
toolkit::EventMessage Encode(const ShowViewEvent& e);
// The events without data (1007, 1021).
toolkit::EventMessage EncodeBare(int16_t id);

bool Decode(const toolkit::EventMessage& m, FillPatternEvent* e);
bool Decode(const toolkit::EventMessage& m, LineStyleEvent* e);
bool Decode(const toolkit::EventMessage& m, MarkerEvent* e);
bool Decode(const toolkit::EventMessage& m, BarStyleEvent* e);
bool Decode(const toolkit::EventMessage& m, BarLabelEvent* e);
bool Decode(const toolkit::EventMessage& m, ColorsEvent* e);
bool Decode(const toolkit::EventMessage& m, RotationEvent* e);
bool Decode(const toolkit::EventMessage& m, FontEvent* e);
bool Decode(const toolkit::EventMessage& m, InterpolationEvent* e);
bool Decode(const toolkit::EventMessage& m, PrinterFontsEvent* e);
bool Decode(const toolkit::EventMessage& m, ShowViewEvent* e);

}  // namespace controls
