// Painting of the engine's window classes through the graphics layer: each window owns a driver
// segment bound to it ("use window ID = handle"), and a paint builds the picture there in the
// window's pixel coordinates (x right, y down, from the client area's top left) with the
// primitives the classes use: rectangles and rounded rectangles with a pen and a brush, lines,
// one-character texts, the dotted focus rectangle and monochrome bitmaps drawn in a brush colour.
// Each primitive is a nameless segment of its own, drawn in order, so that the tree dump reads
// as the list of what was drawn. At the end of a paint the window's picture buffer is drawn.
//
// Colours are in the Windows byte order (red in bits 0 to 7, blue in bits 16 to 23).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/bitmap_resources.h"
#include "platform/toolkit/window_model.h"

namespace controls {

// The system colours by their Windows numbers; fixed values stand for the named ones.
inline constexpr int16_t COLOR_WINDOW = 5;
inline constexpr int16_t COLOR_WINDOWFRAME = 6;
inline constexpr int16_t COLOR_WINDOWTEXT = 8;
inline constexpr int16_t COLOR_BTNFACE = 15;
inline constexpr int16_t COLOR_BTNSHADOW = 16;
inline constexpr int16_t COLOR_GRAYTEXT = 17;
inline constexpr int16_t COLOR_BTNTEXT = 18;
// 0 for an unknown number.
uint32_t GetSysColor(int16_t index);
// Test switch: another value for a system colour; ResetSysColors puts the fixed ones back.
void SetSysColor(int16_t index, uint32_t color);
void ResetSysColors();

inline constexpr uint32_t kWhite = 0x00FFFFFF;
inline constexpr uint32_t kBlack = 0x00000000;

struct Pen {
    enum class Style { Solid, InsideFrame, None };
    Style style = Style::Solid;
    int32_t width = 1;
    uint32_t color = kBlack;
};

struct Brush {
    // Hatch: lines in `color` over `background` in one of the six hatch styles (0 horizontal,
    // 1 vertical, 2 forward diagonal, 3 backward diagonal, 4 cross, 5 diagonal cross). Pattern:
    // the 8 x 8 grey checkerboard in `color` over `background`.
    enum class Kind { Hollow, Solid, Hatch, Pattern };
    Kind kind = Kind::Solid;
    uint32_t color = kWhite;
    int16_t hatch = 0;
    uint32_t background = kWhite;
};

// The driver segment of a window ("/driver/controls/w12").
std::string WindowPicturePath(toolkit::WindowId window);
// Deletes the window's segment (its picture buffer stays as it was).
void ForgetWindowPicture(toolkit::WindowId window);

class PaintContext {
public:
    // `paint` true: a paint of the whole window, which starts from its background; false: a device
    // context of the window, which draws over what is there.
    PaintContext(toolkit::WindowId window, bool paint);
    // Draws the picture into the window's picture buffer.
    ~PaintContext();
    PaintContext(const PaintContext&) = delete;
    PaintContext& operator=(const PaintContext&) = delete;

    void Rectangle(const toolkit::WinRect& rect, const Pen& pen, const Brush& brush);
    void RoundRect(const toolkit::WinRect& rect, int32_t ellipseWidth, int32_t ellipseHeight, const Pen& pen,
                   const Brush& brush);
    // A line through the points (at least two).
    void Polyline(const std::vector<std::pair<int32_t, int32_t>>& points, const Pen& pen);
    // One character with its bottom left at (x, y).
    void Text(int32_t x, int32_t y, char c, uint32_t color);
    void FocusRect(const toolkit::WinRect& rect);
    // Black pixels take the colour, white ones leave what is there: copied centred in the area,
    // or stretched over it.
    void Bitmap(const toolkit::MonoBitmap& bitmap, const toolkit::WinRect& area, uint32_t color, bool stretch);
    // A primitive of the caller's own: `build` sets attributes and inserts geometry (in the
    // window's pixel coordinates) in a nameless segment of its own.
    void Custom(const std::function<void()>& build);

private:
    void Begin();
    float Y(double y) const;

    toolkit::WindowId window_;
    int32_t height_ = 0;
    bool open_ = false;
};

}  // namespace controls
