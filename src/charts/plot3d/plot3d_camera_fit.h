// Fitting a 3-D chart's camera to what its view shows: the pixels its box and texts cover in the
// plot's window, and the zoom and shift of the camera's field that bring them inside and fill it.
#pragma once

#include <string>
#include <vector>

#include "charts/plot3d/plot3d_box.h"
#include "platform/graphics/graphics_types.h"

namespace charts::plot3d {

// How the fit moves a camera: its field grown by `zoom`, its target moved by (x, y) across the
// line of sight.
struct CameraFit {
    double zoom = 1, x = 0, y = 0;
};

// The rounds of fitting a view takes at the most.
inline constexpr int32_t kCameraFitRounds = 3;

// The pixels (left, top, right, bottom) that the texts of the segments (and their sub-segments;
// with shownOnly, only those whose texts are visible) and the box's corners cover in the window
// of the segment of `path`; false when the view shows nothing of them.
bool CoveredPixels(const std::string& path, const std::vector<gfx::Key>& texts, const Box3d& box, bool shownOnly,
                   double* left, double* top, double* right, double* bottom);

// Where what the view shows leaves the window of the segment of `path`, or leaves much of it
// empty, the fit's zoom and shift change so that it comes inside, a margin from the window's
// edges, and fills it; the field of fieldWidth x fieldHeight units (at the fit's zoom) stands in
// the window at its shorter fit. False when it fills the window already or shows nothing.
bool RefitCamera(const std::string& path, const std::vector<gfx::Key>& texts, const Box3d& box, bool shownOnly,
                 double fieldWidth, double fieldHeight, CameraFit* fit);

}  // namespace charts::plot3d
