// The highlight box around a selected 3-D text: an outline beside the plot segment, in the
// segment "HighlightBox" that shares the plot's camera, drawn where the rotated text appears.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/chart_context.h"

namespace charts::plot3d {

// Width and height of a text on the open segment in layout units: the text's extent as
// fractions of its window times the layout's window extent, the height times 0.7.
// (0, 0) for an empty text.
void Plot3dTextExtent(const render::PlotLayoutRec& layout, std::string_view text, double* width, double* height);

// Draws the box of a text of alignment "<^", ">^", "<v", ">v" (either order), "**" or "*" at
// the text position seen through V, in "../../HighlightBox" of the open segment; the outline
// takes colour index 0 on a window of index 1, else 1. Other alignments draw nothing.
void Plot3dDrawHighlightBox(const render::PlotLayoutRec& layout, double x, double y, double z, double w, double h,
                            double pathX, double pathY, std::string_view alignment, int32_t windowColor,
                            const float* rotation);
// Empties "../../HighlightBox" of the open segment (nothing when it does not exist).
void Plot3dClearHighlightBox();

// Draws (flag 1) or clears (any other flag) the highlight box around the shown texts of the
// 3-D text element of the segment key. A key of 0 or -1, or a context without layout or
// options, does nothing.
void Plot3dViewHighlight(render::ChartContextRec* context, int32_t textKey, int16_t flag);

}  // namespace charts::plot3d
