// Points, sizes and rectangles in 16-bit window coordinates.
#pragma once

#include <cstdint>

namespace util {

// Sums of coordinates wrap around in 16 bits, as the window coordinates do.
inline int16_t Add16(int16_t a, int16_t b) { return static_cast<int16_t>(a + b); }

struct ShortPair {
    int16_t first = 0;
    int16_t second = 0;
    ShortPair() = default;
    ShortPair(int16_t a, int16_t b) : first(a), second(b) {}
    int16_t& First() { return first; }
    int16_t& Second() { return second; }
};

struct Point {
    int16_t x = 0;
    int16_t y = 0;
    Point() = default;
    Point(int16_t px, int16_t py) : x(px), y(py) {}
    int16_t& X() { return x; }
    int16_t& Y() { return y; }
};

struct Size {
    int16_t width = 0;
    int16_t height = 0;
    Size() = default;
    Size(int16_t w, int16_t h) : width(w), height(h) {}
    static Size Make(int16_t w, int16_t h) { return Size(w, h); }
    int16_t& Width() { return width; }
    int16_t& Height() { return height; }
};

// Left and top in the first point, right and bottom in the second.
struct Rect {
    Point first;
    Point second;
    Rect() = default;
    Rect(Point a, Point b) : first(a), second(b) {}
    static Rect FromCornerSize(Point corner, Size size) {
        return Rect(corner, Point(Add16(corner.x, size.width), Add16(corner.y, size.height)));
    }
    static Rect FromValues(int16_t left, int16_t top, int16_t right, int16_t bottom) {
        return Rect(Point(left, top), Point(right, bottom));
    }
    int16_t& Left() { return first.x; }
    int16_t& Top() { return first.y; }
    int16_t& Right() { return second.x; }
    int16_t& Bottom() { return second.y; }
    // The second point becomes the first point plus the size.
    void SetSize(Size size) { second = Point(Add16(first.x, size.width), Add16(first.y, size.height)); }
    // moveBy set: both points move by the point; clear: the first point becomes the point and
    // the rectangle keeps its size.
    void Offset(Point point, int16_t moveBy);
    // 1 when the rectangle has no width or no height.
    int16_t IsEmpty() const { return (first.x == second.x || first.y == second.y) ? 1 : 0; }
};

inline void Rect::Offset(Point point, int16_t moveBy) {
    if (moveBy) {
        first = Point(Add16(first.x, point.x), Add16(first.y, point.y));
        second = Point(Add16(second.x, point.x), Add16(second.y, point.y));
        return;
    }
    Size size(static_cast<int16_t>(second.x - first.x), static_cast<int16_t>(second.y - first.y));
    first = point;
    SetSize(size);
}

}  // namespace util
