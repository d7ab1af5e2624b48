// The data window of a category plot (categories across, values up), the bar base, and the 3-D
// bar depth offsets and face test.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

struct DataWindow {
    double x0, x1, y0, y1;
};

// The data window of population p (-1: of all populations): the bar slots with their margins,
// or the categories 0 .. c - 1; the values of the population's axis (base-10 logarithms on a
// logarithmic axis; a non-positive end is replaced so the window stays finite). Unless p is -1
// the window is stored in the layout record (turned for the horizontal orientation).
void PopDataBounds(int32_t p, const render::CategoryTypeBlockRec& block, const render::ScaleAxisRec& scale,
                   const render::HorizAxisRec& second, render::PlotLayoutRec& layout, int32_t orientation,
                   DataWindow* window, double* clusterOffset, double* margin, double* barBase);
// Offsets of the 3-D bar faces in data units for a bar depth (e, f) in percent of a category
// slot; dy is 0 for an empty window or plot rectangle.
void PopBarDepthOffsets(const render::PlotLayoutRec& layout, double x1, double x0, double y1, double y0, int32_t e,
                        int32_t f, double* dx, double* dy, int32_t orientation);
// 0 when a 3-D face is seen from behind (bar effect 2 only), else 1.
int32_t PopFaceShown(const float* horizontalPair, const float* verticalPair, int32_t k, int32_t barEffect,
                     int32_t orientation);

}  // namespace charts::category
