// The band between two polylines of a category plot, filled piece by piece.
#include "charts/category/area_band_internal.h"

#include <algorithm>
#include <cmath>

#include "charts/category/category_codes_internal.h"
#include "charts/category/category_memory_internal.h"
#include "platform/graphics/segments.h"
#include "render/chart_frame.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"

namespace charts::category {

namespace {

constexpr float kRelativeSlopeTolerance = 0.0001f;
constexpr float kFlatSlopeTolerance = 0.0004f;
constexpr int32_t kPieceTableSlack = 50;

// Bytes the limit counts for a float and for a point of three floats.
constexpr int64_t kFloatBytes = 4;
constexpr int64_t kPointBytes = 12;

// The flat limit is an absolute slope, 0.0004, but shrinks with ey when the value scale has almost
// no range.
float FlatTolerance(const BandTolerances& tol) {
    return tol.ey < 1e-7f ? kFlatSlopeTolerance * tol.ey : kFlatSlopeTolerance;
}

bool Between(float v, float lo, float hi) { return v >= lo && v <= hi; }

// Orientation of P against the line through A and B.
float Orient(BandPoint a, BandPoint b, BandPoint p) { return (b.y - a.y) * (p.x - a.x) - (b.x - a.x) * (p.y - a.y); }

// The nine parallel piece tables; codes and indices are kept as floats and truncated on reading.
struct PieceTables {
    // The order must match the row array built in PopFillBand, which is copied by column number.
    enum Column { kCode, kStartX, kStartY, kStart1, kStart2, kEndX, kEndY, kEnd1, kEnd2, kColumns };
    float* column[kColumns] = {};

    // Stops at the first failed column; the later ones stay null, and the destructor hands all
    // nine to PopFreeCell either way.
    bool Alloc(int32_t m) {
        for (float*& c : column) {
            c = PopAllocArray<float>(m, kFloatBytes);
            if (!c) return false;
        }
        return true;
    }
    ~PieceTables() {
        for (float*& c : column) PopFreeCell(c);
    }
    // A float holds whole numbers exactly up to 16,777,216, so indices in that range come back
    // unchanged.
    int32_t Int(Column c, int32_t k) const { return static_cast<int32_t>(column[c][k]); }
    BandPoint Start(int32_t k) const { return {column[kStartX][k], column[kStartY][k]}; }
    BandPoint End(int32_t k) const { return {column[kEndX][k], column[kEndY][k]}; }
};

// The pieces of one code into a new sub-segment of the open segment; false when memory ran out.
bool FillPieces(const render::PlotLayoutRec& layout, const PieceTables& pieces, int32_t count, int32_t code,
                const BandLine& line1, const BandLine& line2, const render::StyleItemRec& style, int32_t* key,
                int32_t orientation, int32_t* status) {
    // The sub-segment is created even when no piece has this code, so the key then names one
    // without polygons.
    render::SegCreateChild(key);
    gfx::OpenSegmentByKey(*key);
    const render::StyleItemRec copy = style;
    render::StyleApply(copy);
    for (int32_t k = 0; k < count; ++k) {
        if (pieces.Int(PieceTables::kCode, k) != code) continue;
        const int32_t s1 = pieces.Int(PieceTables::kStart1, k), s2 = pieces.Int(PieceTables::kStart2, k);
        const int32_t e1 = pieces.Int(PieceTables::kEnd1, k), e2 = pieces.Int(PieceTables::kEnd2, k);
        // The vertex count may be 0: a piece that ends before its first vertex on a line has start
        // index 3 and end index 2, giving 2 - 3 + 1 = 0.
        BandFillPiece(pieces.Start(k), pieces.End(k), line1.x + s1, line1.y + s1, e1 - s1 + 1, line2.x + s2,
                      line2.y + s2, e2 - s2 + 1, orientation, status);
        // The segment must be closed here too, or the caller would go on inside it. Polygons
        // already inserted stay.
        if (*status != kBandOk) {
            gfx::CloseSegment();
            return false;
        }
    }
    gfx::CloseSegment();
    gfx::OpenSegmentByKey(*key);
    render::LayoutSetDataTransform(layout);
    gfx::CloseSegment();
    return true;
}

}  // namespace

// ex follows the category count while the lines have more points than categories: 12 categories
// and 200 points give 0.012. Otherwise, or once that reaches 1, it follows the longer line: 12
// categories and 12 points give 0.0012. ey is a thousandth of the scale range.
BandTolerances BandTolerancesFor(int32_t categoryCount, int32_t n1, int32_t n2, double scaleMin, double scaleMax) {
    const int32_t most = std::max(n1, n2);
    float ex = 0.001f * static_cast<float>(categoryCount);
    if (categoryCount >= most || ex >= 1.0f) ex = 0.0001f * static_cast<float>(most);
    const float ey = 0.001f * static_cast<float>(scaleMax - scaleMin);
    return {ex, ey, kRelativeSlopeTolerance};
}

// Expects x ascending and n at least 1. For x = 1, 2, 3, 4 with a = 2 and b = 3.5 it gives indices
// 1 and 2. The range is never empty: if all points lie below a, both indices are the last one.
void BandIndexRange(int32_t* lo, int32_t* hi, const float* x, int32_t n, float a, float b) {
    int32_t i = 0;
    while (i < n && x[i] < a) ++i;
    *lo = i < n ? i : n - 1;
    *hi = n - 1;
    while (*hi > *lo && x[*hi] > b) --*hi;
}

// Compares the slope from A to P with the slope from A to B, after handling the cases where a
// slope would divide by a difference near zero.
int32_t BandPointOnSegment(BandPoint p, BandPoint a, BandPoint b, const BandTolerances& tol) {
    if (std::fabs(a.x - b.x) < tol.ex) {
        // Between is false when its limits are reversed, so both orders of A and B are tried.
        return std::fabs(a.x - p.x) < tol.ex && std::fabs(b.x - p.x) < tol.ex &&
               (Between(p.y, a.y - tol.ey, b.y + tol.ey) || Between(p.y, b.y - tol.ey, a.y + tol.ey));
    }
    // P is level with A in x, so only the heights can be compared.
    if (std::fabs(a.x - p.x) < tol.ex) return std::fabs(a.y - p.y) < tol.ey;
    const float s = (b.y - a.y) / (b.x - a.x);
    const float t = (p.y - a.y) / (p.x - a.x);
    const bool inWindow = Between(p.x, std::min(a.x, b.x) - tol.ex, std::max(a.x, b.x) + tol.ex);
    const float flat = FlatTolerance(tol);
    // A relative tolerance shrinks to nothing as the slope nears zero, so two flat slopes count as
    // equal.
    if (std::fabs(s) <= flat) return std::fabs(t) <= flat && inWindow;
    // A slope of 2 accepts slopes within 0.0002 of it.
    return std::fabs(s - t) <= std::fabs(s) * tol.erel && inWindow;
}

int32_t BandSegmentsTouch(BandPoint a1, BandPoint b1, BandPoint a2, BandPoint b2, const BandTolerances& tol) {
    // Strictly opposite signs on both tests mean a true crossing. Contact at an end gives a
    // product near zero and is left to the tolerance tests that follow.
    if (Orient(a1, b1, a2) * Orient(a1, b1, b2) < 0 && Orient(a2, b2, a1) * Orient(a2, b2, b1) < 0) return 1;
    return BandPointOnSegment(a1, a2, b2, tol) || BandPointOnSegment(b1, a2, b2, tol) ||
           BandPointOnSegment(a2, a1, b1, tol) || BandPointOnSegment(b2, a1, b1, tol);
}

// Expects segments that touch or nearly do. Ends lying on the other segment are taken first, in a
// fixed order. where is 1 or 2 when the meeting point is the start of that segment, else 0;
// BandFindPieceEnd needs this to avoid counting a vertex twice.
void BandSegmentMeet(BandPoint* c, BandPoint a1, BandPoint b1, BandPoint a2, BandPoint b2, const BandTolerances& tol,
                     int32_t* where) {
    if (BandPointOnSegment(a1, a2, b2, tol)) {
        *c = a1;
        *where = 1;
        return;
    }
    if (BandPointOnSegment(a2, a1, b1, tol)) {
        *c = a2;
        *where = 2;
        return;
    }
    *where = 0;
    if (BandPointOnSegment(b1, a2, b2, tol)) {
        *c = b1;
        return;
    }
    if (BandPointOnSegment(b2, a1, b1, tol)) {
        *c = b2;
        return;
    }
    // Signed and proportional to the distance from the line through segment 2, zero on it.
    auto f = [&](BandPoint p) { return (p.x - a2.x) * (b2.y - a2.y) - (p.y - a2.y) * (b2.x - a2.x); };
    const float fa = f(a1), fb = f(b1);
    const float stop = tol.erel * std::max(std::fabs(fa), std::fabs(fb));
    // The search walks one coordinate of segment 1; the other follows the segment.
    const bool vertical = std::fabs(b1.x - a1.x) < tol.ex;
    auto pointAt = [&](float v) -> BandPoint {
        // Interpolating over x would divide by almost zero here, so x is fixed at the middle and y
        // is searched.
        if (vertical) return {(a1.x + b1.x) / 2, v};
        return {v, a1.y + (v - a1.x) * (b1.y - a1.y) / (b1.x - a1.x)};
    };
    if (fa * fb < 0) {
        float lo = vertical ? a1.y : a1.x, hi = vertical ? b1.y : b1.x, flo = fa;
        // Ten halvings narrow the search to 1/1024 of the segment. With segment 1 from (0,0) to
        // (1,1) and segment 2 level at 0.75, the first middle 0.5 is still on the start's side,
        // and the second, 0.75, is the answer.
        for (int32_t halving = 0; halving < 10; ++halving) {
            const float mid = (lo + hi) / 2;
            *c = pointAt(mid);
            const float fc = f(*c);
            if (std::fabs(fc) <= stop) return;
            // flo keeps the sign of the lower end, so the crossing stays between lo and hi.
            if (flo * fc >= 0) {
                lo = mid;
                flo = fc;
            } else {
                hi = mid;
            }
        }
        return;
    }
    if (std::fabs(fb) < std::fabs(fa)) {
        *c = b1;
        return;
    }
    *c = a1;
    *where = 1;
}

// Walks both lines from S while they run together and stops when each line's next vertex is off
// the other's current segment. i1 and i2 must be valid indices. j1 and j2 receive the first
// vertices after the parting point; a line that runs out first means there is no further piece.
int32_t BandFindPieceStart(BandPoint s, const BandLine& line1, int32_t i1, const BandLine& line2, int32_t i2,
                           const BandTolerances& tol, BandPoint* c, int32_t* j1, int32_t* j2) {
    BandPoint prev1 = s, prev2 = s, p1 = line1.At(i1), p2 = line2.At(i2);
    int32_t k1 = i1, k2 = i2;
    bool off1 = false, off2 = false;
    for (;;) {
        off1 = !BandPointOnSegment(p1, prev2, p2, tol);
        if (off1 && off2) break;
        if (!off1) {
            if (k1 + 1 >= line1.count) return kPieceNone;
            prev1 = p1;
            p1 = line1.At(++k1);
            off2 = false;
            continue;
        }
        for (;;) {
            off2 = !BandPointOnSegment(p2, prev1, p1, tol);
            if (off2) break;
            if (k2 + 1 >= line2.count) return kPieceNone;
            prev2 = p2;
            p2 = line2.At(++k2);
            off1 = false;
        }
        if (off1 && off2) break;
    }
    int32_t where = 0;
    BandSegmentMeet(c, prev1, p1, prev2, p2, tol, &where);
    *j1 = k1;
    *j2 = k2;
    if (std::fabs(prev1.x - p1.x) > tol.ex) {
        const float side = (p1.y - prev1.y) * (p2.x - prev1.x) - (p1.x - prev1.x) * (p2.y - prev1.y);
        return side < 0 ? kPieceSecondOnTop : kPieceFirstOnTop;
    }
    return p1.y > prev1.y ? kPieceFirstOnTop : kPieceSecondOnTop;
}

void BandFindPieceEnd(BandPoint s, const BandLine& line1, int32_t j1, const BandLine& line2, int32_t j2,
                      const BandTolerances& tol, BandPoint* e, int32_t* e1, int32_t* e2) {
    // Without a further contact the piece takes all remaining vertices. Last points (10,4) and
    // (9,6) end it at (10,5).
    auto endCase = [&] {
        const int32_t n1 = line1.count, n2 = line2.count;
        e->x = std::max(line1.x[n1 - 1], line2.x[n2 - 1]);
        e->y = (line1.y[n1 - 1] + line2.y[n2 - 1]) / 2;
        *e1 = n1 - 1;
        *e2 = n2 - 1;
    };
    if (j2 + 1 >= line2.count) {
        endCase();
        return;
    }
    // Segment k of a polyline runs from point k to k + 1; the one before the piece's first
    // index starts at S instead.
    auto segment = [&s](const BandLine& line, int32_t first, int32_t k, BandPoint* a, BandPoint* b) {
        *a = k < first ? s : line.At(k);
        *b = line.At(k + 1);
    };
    int32_t k1 = j1 - 1, k2 = j2;
    int32_t restart = j2 - 1, overlapped = -1;
    bool firstSegment = true;
    for (;;) {
        BandPoint a1, b1, a2, b2;
        segment(line1, j1, k1, &a1, &b1);
        segment(line2, j2, k2, &a2, &b2);
        const float lo1 = std::min(a1.x, b1.x), hi1 = std::max(a1.x, b1.x);
        const float lo2 = std::min(a2.x, b2.x), hi2 = std::max(a2.x, b2.x);
        bool nextFirst = false;
        if (hi1 < lo2 || hi2 < lo1) {
            nextFirst = hi1 < lo2;
        } else {
            if (overlapped < 0) overlapped = k2;
            if (BandSegmentsTouch(a1, b1, a2, b2, tol)) {
                int32_t where = 0;
                // Segment k starts at vertex k, the last one before the contact. If the contact is
                // that vertex itself, the index steps back by one so that the polygon doesn't
                // contain it twice.
                BandSegmentMeet(e, a1, b1, a2, b2, tol, &where);
                *e1 = where == 1 ? k1 - 1 : k1;
                *e2 = where == 2 ? k2 - 1 : k2;
                return;
            }
        }
        if (!nextFirst && k2 + 2 < line2.count) {
            ++k2;
            continue;
        }
        if (k1 + 2 >= line1.count) {
            endCase();
            return;
        }
        ++k1;
        if (firstSegment) {
            firstSegment = false;
        } else if (overlapped >= 0) {
            restart = overlapped;
        }
        overlapped = -1;
        k2 = restart;
    }
}

void BandFillPiece(BandPoint s, BandPoint e, const float* x1, const float* y1, int32_t n1, const float* x2,
                   const float* y2, int32_t n2, int32_t orientation, int32_t* status) {
    n1 = std::max(n1, 0);
    n2 = std::max(n2, 0);
    const int32_t points = n1 + n2 + 2;
    // S and E alone enclose nothing; status is left as it was.
    if (points < 3) return;
    float* px = PopAllocArray<float>(points, kFloatBytes);
    float* py = PopAllocArray<float>(points, kFloatBytes);
    render::GeoPoint* polygon = PopAllocArray<render::GeoPoint>(points + 3, kPointBytes);
    if (!px || !py || !polygon) {
        *status = kBandNoMemory;
    } else {
        int32_t k = 0;
        auto add = [&](float x, float y) {
            px[k] = x;
            py[k] = y;
            ++k;
        };
        add(s.x, s.y);
        for (int32_t i = 0; i < n1; ++i) add(x1[i], y1[i]);
        add(e.x, e.y);
        for (int32_t i = n2 - 1; i >= 0; --i) add(x2[i], y2[i]);
        // A nonzero orientation turns the picture a quarter clockwise: (2,5) becomes (5,-2).
        for (int32_t i = 0; i < points; ++i)
            polygon[i] = orientation ? render::GeoPoint{py[i], -px[i], 0} : render::GeoPoint{px[i], py[i], 0};
        render::GeoInsertPolygon(points, polygon, kBandOrder);
    }
    PopFreeCell(polygon);
    PopFreeCell(py);
    PopFreeCell(px);
}

// The return value is 0 on every path; the outcome is in status and the keys. Lines with fewer
// than two usable points return before these are written, so they keep the caller's values.
int32_t PopFillBand(const render::PlotLayoutRec& layout, const float* x1, const float* y1, int32_t count1,
                    const float* x2, const float* y2, int32_t count2, const render::StyleItemRec& style1,
                    const render::StyleItemRec& style2, int32_t* key1, int32_t* key2, int32_t categoryCount,
                    int32_t orientation, double scaleMin, double scaleMax, int32_t* status) {
    if (count1 < 1 || count2 < 1) return 0;
    const float lo = std::min(x1[0], x2[0]);
    const float hi = std::min(x1[count1 - 1], x2[count2 - 1]);
    int32_t lo1, hi1, lo2, hi2;
    BandIndexRange(&lo1, &hi1, x1, count1, lo, hi);
    BandIndexRange(&lo2, &hi2, x2, count2, lo, hi);
    const BandLine line1{x1 + lo1, y1 + lo1, hi1 - lo1 + 1};
    const BandLine line2{x2 + lo2, y2 + lo2, hi2 - lo2 + 1};
    if (line1.count < 2 || line2.count < 2) return 0;

    *status = kBandOk;
    const BandTolerances tol = BandTolerancesFor(categoryCount, line1.count, line2.count, scaleMin, scaleMax);
    *key1 = 0;
    *key2 = 0;
    const int32_t m = std::max(line1.count, line2.count) + kPieceTableSlack;
    if (m > kBandMostPieces) return 0;
    PieceTables pieces;
    if (!pieces.Alloc(m)) {
        *status = kBandNoMemory;
        return 0;
    }

    const bool firstStartsFirst = line1.x[0] <= line2.x[0];
    BandPoint s{std::min(line1.x[0], line2.x[0]), firstStartsFirst ? line1.y[0] : line2.y[0]};
    // A line that already passes through S continues from vertex 1. A line starting further right
    // keeps vertex 0 and is treated as joined to S.
    int32_t i1 = BandPointOnSegment(s, line1.At(0), line1.At(1), tol) ? 1 : 0;
    int32_t i2 = BandPointOnSegment(s, line2.At(0), line2.At(1), tol) ? 1 : 0;
    int32_t k = 0;
    while (i1 < line1.count && i2 < line2.count && k < m) {
        BandPoint c, e;
        int32_t j1 = 0, j2 = 0, e1 = 0, e2 = 0;
        const int32_t code = BandFindPieceStart(s, line1, i1, line2, i2, tol, &c, &j1, &j2);
        if (code == kPieceNone) break;
        s = c;
        BandFindPieceEnd(s, line1, j1, line2, j2, tol, &e, &e1, &e2);
        const float row[PieceTables::kColumns] = {static_cast<float>(code), c.x, c.y, static_cast<float>(j1),
                                                  static_cast<float>(j2), e.x, e.y, static_cast<float>(e1),
                                                  static_cast<float>(e2)};
        for (int32_t col = 0; col < PieceTables::kColumns; ++col) pieces.column[col][k] = row[col];
        ++k;
        s = e;
        // The next search begins after the last vertex used. A piece that ran to the end sets the
        // index to the count, which ends the loop.
        i1 = e1 + 1;
        i2 = e2 + 1;
    }
    // A full table counts as too many pieces, even if the last row completed the band, and nothing
    // is drawn.
    if (k >= m) {
        *status = kBandTooManyPieces;
        return 0;
    }
    // The second group is drawn only if the first succeeded; otherwise key2 stays 0.
    if (FillPieces(layout, pieces, k, kPieceFirstOnTop, line1, line2, style1, key1, orientation, status))
        FillPieces(layout, pieces, k, kPieceSecondOnTop, line1, line2, style2, key2, orientation, status);
    return 0;
}

int32_t PopFillArea(const render::PlotLayoutRec& layout, const float* x1, const float* y1, int32_t count1,
                    const float* x2, const float* y2, int32_t count2, const render::StyleItemRec& style,
                    int32_t* key, int32_t orientation, double scaleMin, double scaleMax, int32_t categoryCount,
                    int32_t* status) {
    int32_t below = 0;
    PopFillBand(layout, x1, y1, count1, x2, y2, count2, style, style, key, &below, categoryCount, orientation,
                scaleMin, scaleMax, status);
    // Callers see one kind of failure: too many pieces is also reported as lack of memory.
    if (*status != kBandOk) {
        *status = kBandNoMemory;
        return kErrorNoMemory;
    }
    render::SegDeleteByKey(&below);
    return 0;
}

}  // namespace charts::category
