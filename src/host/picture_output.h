// The picture of a hidden picture window written to a file: a PNG, SVG or PDF driver bound to the
// driver segment of the window's view, drawn once when the caller asks. While a view has such an
// output, the updates of its window draw nothing (the picture is written once, at the end), and
// the chart aspect ratio of the drawing is the picture's own.
#pragma once

#include <cstdint>
#include <string>

namespace host {

enum class PictureKind { Png, Svg, Pdf, Unknown };
// By the file's extension, without regard to case.
PictureKind PictureKindOf(const std::string& file);

// Binds the view window's driver segment to the file at that size in pixels (points for SVG and
// PDF at 96 pixels an inch); false, with the graphics' error, when it cannot be bound.
bool BindPictureOutput(int32_t viewWindow, const std::string& file, int32_t width, int32_t height);
// Draws the picture into its file; false when it could not be written.
bool WritePictureOutput(int32_t viewWindow);
// Forgets the window's output; a picture never written leaves no file. Nothing without one.
void ReleasePictureOutput(int32_t viewWindow);
bool HasPictureOutput(int32_t viewWindow);
// The graphics' first error, for the caller's message.
std::string PictureOutputError();

// The update of a window's display (host::WinUpdate) unless the window has a picture output.
void ViewWinUpdate(int32_t window);

// The aspect ratio the charts of a picture window are laid out at (its width over its height),
// 0 for none; while set, it is what the drawing is told instead of the application's.
void SetPictureAspect(float aspect);
// The chart aspect ratio of the drawing: the picture's while one is set, else the application's.
float DrawingAspectRatio();

}  // namespace host
