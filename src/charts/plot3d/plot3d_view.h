// The 3-D view of a chart's box: the orthographic camera, the rotation about the box centre as
// the plot segment's modelling matrix, the full update after a drawing, and the cheap drawing
// while the user turns the box (texts hidden, axis parts hidden or replaced by the spin parts,
// marker symbols hollowed).
//
// Each operation works on the open segment, the chart's plot segment. The context's axes3d are
// the x, y and z axis records; the rotation is 16 floats (row vectors). A context without a
// layout does nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "render/chart_context.h"

namespace charts::plot3d {

// The camera at (cx, cy, 2.5 (x1 - x0)) looking at the box centre, up (0, 1, 0), field
// 2r x 2r with r the distance from the centre to a corner, orthographic; window frame off. The
// 3-D scatterplot widens it to give its axis titles room and, seen through the rotation (when
// given), heightens it where a corner of the box comes near the field's top or bottom.
void Plot3dViewSetCamera(const render::ChartContextRec& context, const float* rotation = nullptr);
// The modelling matrix V = T(-c) x R x T(+c), then the camera.
void Plot3dViewSetRotation(const render::ChartContextRec& context, const float* rotation);
// The view after a drawing: walls and parts for the rotation, matrix and camera, the highlight
// box segment beside the plot segment (emptied).
void Plot3dViewUpdate(const render::ChartContextRec& context, const float* rotation, int32_t rotating);
// One step: while rotating only the axis-part visibility and the modelling matrix change (the
// camera stays); otherwise a full update.
void Plot3dViewRotate(const render::ChartContextRec& context, const float* rotation, int32_t rotating);
// Enters and leaves the cheap drawing of a rotation.
void Plot3dViewBeginRotation(const render::ChartContextRec& context, const float* rotation, int32_t rotating);
void Plot3dViewEndRotation(const render::ChartContextRec& context, const float* rotation);
// The box stands in a smaller part of the window than a flat plot, seen edge on: the 3-D charts
// draw the texts of their plot at this share of the window's text scale, so that the labels along
// its edges stay apart (their titles and footnotes take the whole scale).
inline constexpr float kPlot3dTextShare = 0.6f;

// "text=off" and "text=on" on the five title and footnote line segments.
void Plot3dViewHideTexts(const render::ChartContextRec& context);
void Plot3dViewShowTexts(const render::ChartContextRec& context);

// The settings of the open plot segment around an interactive rotation, for the chart classes:
// entering, "text=off" and "hsr algorithm=Z-sort only"; leaving, "text=on" and "hsr
// algorithm=hardware z-buffer" when [VOZAVER] "PSZSLOW" of the application's settings file is
// not 0, else "hsr algorithm=Z-sort only".
void Plot3dViewEnterRotatingState();
void Plot3dViewLeaveRotatingState();

// The marker symbol that a user option "omrksymbol=..." as the graphics layer answers it holds
// (the symbol alone, or quoted), read from the first 40 characters of the options; false when
// they do not start "omrksymbol=" or hold no symbol or an unterminated quote.
bool Plot3dStoredMarkerSymbol(std::string_view options, std::string* symbol);
// The hollow form of a symbol during rotation: "(*)" becomes "()", any three-character symbol
// loses a middle '*'; other symbols stay.
std::string Plot3dHollowSymbol(std::string_view symbol);

}  // namespace charts::plot3d
