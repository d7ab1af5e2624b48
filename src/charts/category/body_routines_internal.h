// Routines that the builders of the category draw pass share: the chart error, the axis of a
// population, float copies, the bar segments with their faces and drop shadows, the marker
// series, the hold of a paired line, the label-column place and the category total.
#pragma once

#include <cstdint>

#include "render/chart_context.h"

namespace charts::category {

using render::CategoryTypeBlockRec;
using render::PlotLayoutRec;
using render::StyleItemRec;

// Depth orders of the bar parts.
inline constexpr int32_t kOrderBarFront = 21800;
inline constexpr int32_t kOrderBarBack = 11780;
inline constexpr int32_t kOrderDropShadow = 1760;
inline constexpr int32_t kOrderLine = 22000;
inline constexpr int32_t kOrderMarkers = 22300;
inline constexpr int32_t kOrderLabelColumn = 23550;

// Stores the code in the error cell unless an earlier error is already there, so that the first
// error of a pass is the one the chart shows.
void PopSetError(int32_t* cell, int32_t code);

// The axis record a population is drawn against (sclnum 2: the second axis) and its scale type.
const render::ScaleAxisFields& PopAxisOf(const CategoryTypeBlockRec& block, const render::ScaleAxisRec& scale,
                                         const render::HorizAxisRec& second, int32_t p);
int32_t PopScaleTypeOf(const CategoryTypeBlockRec& block, const render::ScaleAxisRec& scale,
                       const render::HorizAxisRec& second, int32_t p);

// A copy of n floats from the engine pool; null when n is below 1, n x 4 bytes are refused or no
// memory is left.
float* PopCopyFloats(int32_t n, const float* values);
// Copies n values; on a logarithmic axis (scale type 2) their base-10 logarithms, 0 for a value
// at or below 0.
void PopLogCopy(const int32_t* scaleType, const int32_t* n, const float* source, float* destination);

// The first line of a paired population, kept until its partner arrives.
struct PairHoldRec {
    int32_t count;
    float* positions;
    float* values;
    int32_t population;
};
// Copies of both arrays into the hold: 1, or 0 (nothing kept) when a copy cannot be had.
int32_t PopPairHold(PairHoldRec& hold, int32_t count, const float* positions, const float* values,
                    int32_t population);
void PopPairRelease(PairHoldRec& hold);

// The plot-area x of a label-column entry under a bar whose left edge is v, stored at out[i];
// the layout's left edge when lo equals hi.
void PopMapToPlotX(float* out, int32_t i, double v, double lo, double hi, const PlotLayoutRec& layout);

// The sum, over the populations of display type t in display order, of their values at the
// category (missing values left out); a value whose sign differs from the running sum's is left
// out and sets the warning to 2013.
double PopCategoryTotal(int32_t category, int32_t t, int32_t, const CategoryTypeBlockRec& block, int32_t* warning);

// For every population in display order: deletes its four bar segments and, unless it is a line,
// data-only, area or projected population, makes them anew (the bar style on the front faces,
// and on the back layer under bar effect 2); then renews the drop-shadow segment (bar effect 3).
void PopResetBarSegments(CategoryTypeBlockRec& block);
// Every bar segment of the population (front, side, top and back faces) maps data units onto
// the layout's plot area, the transform set anew.
void PopTransformBarSegments(const render::PopulationRec& pop, const PlotLayoutRec& layout);
// The front face of one bar into the front segment, or into the back layer when bar effect 2
// shows it from behind; with handles when the flag is set.
void PopDrawBarFace(const CategoryTypeBlockRec& block, int32_t p, const float* x, const float* y, int32_t direction,
                    const int32_t* frontKey, const int32_t* backKey, int32_t orientation, int32_t handles);
// The drop shadow of one bar: its corners moved by the depth offsets.
void PopDrawBarShadow(const CategoryTypeBlockRec& block, const float* x, const float* y, double dx, double dy,
                      int32_t orientation, int32_t handles);

// A marker series: the points mapped from the layout's data window onto its plot area (those
// outside are left out) into a new marker segment whose key goes into the cell. Error 6 in the
// cell when the work arrays cannot be had.
void PopDrawMarkers(int32_t n, const float* positions, const float* values, int32_t* keyCell,
                    const StyleItemRec& style, int32_t symbol, int32_t sizeCode, const PlotLayoutRec& layout,
                    int32_t orientation, int32_t order, int32_t* errorCell);
// Markers of the symbol, size and colour of the style on the open segment and one marker per
// point (plot coordinates), each with its hidden handles.
void PopInsertMarkers(const float* x, const float* y, int32_t count, int32_t symbol, const StyleItemRec& style,
                      int32_t sizeCode, int32_t order);

}  // namespace charts::category
