// The band between two polylines of a category plot, filled piece by piece: cut where the two
// lines meet or part, each piece in the style of the line that runs on top of it.
#pragma once

#include <cstdint>

#include "render/chart_records.h"
#include "render/style_records.h"

namespace charts::category {

// Band status: 0 filled, 1 no memory, -2 more pieces than the piece tables hold.
inline constexpr int32_t kBandOk = 0;
inline constexpr int32_t kBandNoMemory = 1;
inline constexpr int32_t kBandTooManyPieces = -2;
// Piece codes: which polyline runs on top in the piece (0 ends the search).
inline constexpr int32_t kPieceNone = 0;
inline constexpr int32_t kPieceFirstOnTop = 1;
inline constexpr int32_t kPieceSecondOnTop = 2;
// Bands whose piece tables would need more entries than this are not filled (no error).
inline constexpr int32_t kBandMostPieces = 1400;
// Depth order of the band polygons.
inline constexpr int32_t kBandOrder = 1700;

struct BandPoint {
    float x, y;
};

// One polyline: x ascending.
struct BandLine {
    const float* x;
    const float* y;
    int32_t count;
    BandPoint At(int32_t i) const { return {x[i], y[i]}; }
};

// The tolerances of one band: x, y and relative slope.
struct BandTolerances {
    float ex, ey, erel;
};

// The tolerances for two polylines of n1 and n2 points over the category count and the scale.
BandTolerances BandTolerancesFor(int32_t categoryCount, int32_t n1, int32_t n2, double scaleMin, double scaleMax);

// Fills the band between polylines 1 and 2 under the open segment: clears both key cells, then
// makes one sub-segment per polyline (keys into key1 and key2) holding the pieces where that
// polyline is on top, each sub-segment with the plot's data transform. Nothing at all (cells and
// status untouched) when either polyline has fewer than 2 points in the common x range; nothing
// drawn and status 0 when the piece tables would pass 1400 entries. *status 1 when memory runs
// out (the pieces inserted so far stay), -2 when the pieces overflow the tables (nothing drawn).
// The answer is always 0.
int32_t PopFillBand(const render::PlotLayoutRec& layout, const float* x1, const float* y1, int32_t count1,
                    const float* x2, const float* y2, int32_t count2, const render::StyleItemRec& style1,
                    const render::StyleItemRec& style2, int32_t* key1, int32_t* key2, int32_t categoryCount,
                    int32_t orientation, double scaleMin, double scaleMax, int32_t* status);
// The area form: only the pieces where polyline 1 lies above polyline 2 stay, in one
// sub-segment whose key goes to the key cell. 0; 9 with *status 1 when the band failed.
int32_t PopFillArea(const render::PlotLayoutRec& layout, const float* x1, const float* y1, int32_t count1,
                    const float* x2, const float* y2, int32_t count2, const render::StyleItemRec& style,
                    int32_t* key, int32_t orientation, double scaleMin, double scaleMax, int32_t categoryCount,
                    int32_t* status);

// The indices of the polyline inside [a, b]: *lo the first x not below a (n - 1 when none), *hi
// down from n - 1 while above *lo and its x above b.
void BandIndexRange(int32_t* lo, int32_t* hi, const float* x, int32_t n, float a, float b);
// 1 when P lies on the segment AB within the tolerances.
int32_t BandPointOnSegment(BandPoint p, BandPoint a, BandPoint b, const BandTolerances& tol);
// 1 when the segments cross or touch.
int32_t BandSegmentsTouch(BandPoint a1, BandPoint b1, BandPoint a2, BandPoint b2, const BandTolerances& tol);
// The meeting point of two segments that touch; *where 1 when it is A1, 2 when it is A2, else 0.
void BandSegmentMeet(BandPoint* c, BandPoint a1, BandPoint b1, BandPoint a2, BandPoint b2, const BandTolerances& tol,
                     int32_t* where);
// From the common point S and the current indices, the point C where the polylines part, the
// piece code (0 when one polyline ends first) and the first indices j1, j2 after C.
int32_t BandFindPieceStart(BandPoint s, const BandLine& line1, int32_t i1, const BandLine& line2, int32_t i2,
                           const BandTolerances& tol, BandPoint* c, int32_t* j1, int32_t* j2);
// The end E of the piece that starts at S, and the last indices e1, e2 before E.
void BandFindPieceEnd(BandPoint s, const BandLine& line1, int32_t j1, const BandLine& line2, int32_t j2,
                      const BandTolerances& tol, BandPoint* e, int32_t* e1, int32_t* e2);
// Inserts the piece S, the n1 points of polyline 1, E, the n2 points of polyline 2 backwards as
// one polygon into the open segment (turned for the horizontal orientation). Skipped below 3
// points; *status 1 and nothing inserted when its arrays cannot be had.
void BandFillPiece(BandPoint s, BandPoint e, const float* x1, const float* y1, int32_t n1, const float* x2,
                   const float* y2, int32_t n2, int32_t orientation, int32_t* status);

}  // namespace charts::category
