// Tick positions, marks and labels of the 3-D axes.
#include "charts/plot3d/plot3d_axis_ticks_internal.h"

#include <string>
#include <vector>

#include "charts/plot3d/plot3d_box.h"
#include "render/axis_label_fit.h"
#include "render/axis_scaling.h"
#include "render/geometry_inserts.h"
#include "render/text_primitives.h"
#include "util/number_locale.h"

namespace charts::plot3d {

namespace {

using render::PlotLayoutRec;
using render::ScaleAxisRec;

using render::kKeepDepth;
// Floor marks have this one length, major or minor; vertical marks choose between the two lengths
// below.
constexpr double kFloorMark = 75;
constexpr double kVerticalMajorMark = 150;
constexpr double kVerticalMinorMark = 75;
constexpr double kLabelGap = 150;
constexpr int32_t kVerticalLabelAlignment = 8;  // ">*"
// log10(m / (m - 1)) for m = 2..9 and log10(10 / 9) for m = 1, to five decimals.
constexpr double kLogStep[10] = {0, 0.04576, 0.30103, 0.17609, 0.12494, 0.09691, 0.07918, 0.06695, 0.05799, 0.05115};

bool Blank(const char* labels, int32_t n, int32_t i) { return render::LabelFieldText(labels, n, i).empty(); }

// The heights or positions of the minor marks: every position of a logarithmic axis; on a
// linear one M marks per interval from its start, then the last position.
std::vector<double> MinorPositions(const Plot3dTickMarks& m) {
    std::vector<double> out;
    if (m.logarithmic) {
        for (int32_t i = 0; i < m.n; ++i) out.push_back(m.positions[i]);
        return out;
    }
    if (m.n < 2 || m.minorSteps < 1) return out;
    for (int32_t i = 0; i + 1 < m.n; ++i) {
        for (int32_t k = 0; k < m.minorSteps; ++k) out.push_back(m.positions[i] + k * m.minorStep);
    }
    out.push_back(m.positions[m.n - 1]);
    return out;
}

// Labels and kind filter major marks only; minor marks never look at them.
std::vector<double> MarkPositions(const Plot3dTickMarks& m) {
    if (!m.major) return MinorPositions(m);
    std::vector<double> out;
    for (int32_t i = 0; i < m.n; ++i) {
        if (Plot3dAxisTickShown(m.labels, m.n, i, m.kind)) out.push_back(m.positions[i]);
    }
    return out;
}

// The label of tick i as drawn: trimmed, in the configured decimal and thousands characters.
std::string DrawnLabel(const char* labels, int32_t n, int32_t i) {
    std::string text = render::LabelFieldText(labels, n, i);
    if (text.empty()) return text;
    std::vector<char> buffer(text.begin(), text.end());
    // The converter gets a bare pointer and works in place, so the room for longer text must be
    // there beforehand: 5 characters get 12 bytes, zero-filled so that the text stays terminated.
    buffer.resize(text.size() * 2 + 2, '\0');
    util::NumberToLocale(buffer.data());
    return std::string(buffer.data());
}

// Label 0 and blank labels are kept, so an index in the row is also the tick's index.
render::LabelRow RowOf(const char* labels, int32_t n, const float* positions, double fixed, bool vertical) {
    render::LabelRow row;
    row.vertical = vertical;
    for (int32_t i = 0; i < n; ++i) {
        row.texts.push_back(render::LabelFieldText(labels, n, i));
        row.x.push_back(vertical ? float(fixed) : positions[i]);
        row.y.push_back(vertical ? positions[i] : float(fixed));
    }
    return row;
}

// Fitting runs for more than one label with the style's fitting 1; an automatic size of 1 or
// less (0 included) is already as small as fitting goes, so it ends at once.
bool Fits(int32_t n, const render::TextStyleRec& style) {
    // Both callers return early for n <= 0, so n != 1 here means at least two labels.
    return n != 1 && style.fittingMode == 1 && style.textSize > 1;
}

}  // namespace

void Plot3dAxisExtent(const ScaleAxisRec& axis, const PlotLayoutRec& l, double* start, double* end) {
    const Box3d b = BoxOf(l);
    switch (axis.axpos3d) {
    case 2:
    case 4: *start = b.y0, *end = b.y1; return;
    // Runs from back to front, the direction in which Plot3dDataToBox maps rising z values, so
    // tick 0 lies on the back face.
    case 3: *start = b.z1, *end = b.z0; return;
    default: *start = b.x0, *end = b.x1; return;
    }
}

void Plot3dAxisLinearTicks(const ScaleAxisRec& axis, const PlotLayoutRec& l, int32_t n, float* p) {
    if (n <= 0 || !p) return;
    double start = 0, end = 0;
    Plot3dAxisExtent(axis, l, &start, &end);
    // Both ends are stored directly rather than computed from the step, so they carry no
    // accumulated rounding. The return for n = 1 also keeps n - 1 from being a zero divisor.
    p[n - 1] = float(end);
    if (n == 1) return;
    p[0] = float(start);
    const double step = (end - start) / (n - 1);
    for (int32_t i = 1; i + 1 < n; ++i) p[i] = float(start + i * step);
}

int32_t Plot3dAxisLogTicks(const ScaleAxisRec& axis, const PlotLayoutRec& l, int32_t capacity, float* p, double lo,
                           double hi) {
    float flo = float(lo), fhi = float(hi);
    int32_t mlo = 1, elo = 0, mhi = 1, ehi = 0;
    render::ScaleLogDecades(&flo, &fhi, &mlo, &elo, &mhi, &ehi);
    // The mantissas index kLogStep and bound the walk, so anything outside 1..9 ends here with no
    // position written.
    if (mlo < 1 || mlo > 9 || mhi < 1 || mhi > 9) return 0;
    const int32_t decades = std::max(0, ehi - elo - 1);
    // The labelling test needs the tick count before the walk is summed. From 2 to 30 it is (10 -
    // 2) + 0 + 3 = 11: mantissas 2..9, then 1, 2, 3.
    const int32_t total = elo >= ehi ? mhi - mlo + 1 : (10 - mlo) + 9 * decades + mhi;
    std::vector<int32_t> walk;
    if (elo >= ehi) {
        for (int32_t m = mlo; m <= mhi; ++m) walk.push_back(m);
    } else {
        for (int32_t m = mlo; m <= 9; ++m) walk.push_back(m);
        for (int32_t d = 0; d < decades; ++d) {
            for (int32_t m = 1; m <= 9; ++m) walk.push_back(m);
        }
        for (int32_t m = 1; m <= mhi; ++m) walk.push_back(m);
    }
    // Starting one step below zero makes the first addition land exactly on 0, so s is the log
    // distance from the snapped minimum.
    double s = -kLogStep[mlo];
    int32_t kept = 0;
    for (int32_t m : walk) {
        s += kLogStep[m];
        // Skipped ticks have already advanced s. The walk also goes on once capacity is reached,
        // because the final s is the full log length that the last loop divides by.
        if (!render::ScaleLogTickLabelled(m, total)) continue;
        if (kept < capacity && p) p[kept] = float(s);
        ++kept;
    }
    const int32_t stored = std::min(kept, capacity);
    double start = 0, end = 0;
    Plot3dAxisExtent(axis, l, &start, &end);
    // Until here p holds log distances. From 2 to 30 the full length is about 1.176, so a tick at
    // 10 (0.699) lands at about 0.594 of the edge. A single-tick scale has length 0 and goes to
    // the start.
    for (int32_t i = 0; i < stored; ++i) p[i] = float(s == 0 ? start : start + p[i] * (end - start) / s);
    return stored;
}

bool Plot3dAxisTickShown(const char* labels, int32_t n, int32_t i, int32_t kind) {
    // Labels are read for kind 4 alone, so the other kinds don't depend on them.
    if (kind == 2 || kind == 3) return true;
    return kind == 4 && !Blank(labels, n, i);
}

void Plot3dAxisFloorTicks(const ScaleAxisRec& axis, const PlotLayoutRec& l, const Plot3dTickMarks& m, double sx,
                          double sz) {
    if (!m.positions || m.n <= 0) return;
    const double y0 = l.plotY0;
    for (double p : MarkPositions(m)) {
        // Position 3 takes its x from sx and ignores sz; other positions take z from sz and ignore
        // sx.
        if (axis.axpos3d == 3) {
            render::GeoInsertLine(sx, y0, p, sx, y0 - kFloorMark, p, kKeepDepth);
        } else {
            render::GeoInsertLine(p, y0, sz, p, y0 - kFloorMark, sz, kKeepDepth);
        }
    }
}

void Plot3dAxisVerticalTicks(const ScaleAxisRec&, const PlotLayoutRec&, const Plot3dTickMarks& m, double ex,
                             double ez) {
    if (!m.positions || m.n <= 0) return;
    const double length = m.major ? kVerticalMajorMark : kVerticalMinorMark;
    for (double h : MarkPositions(m)) render::GeoInsertLine(ex, h, ez, ex - length, h, ez, kKeepDepth);
}

int32_t Plot3dAxisFloorLabels(const ScaleAxisRec& axis, const PlotLayoutRec& l, const render::ChartOptionsRec& options,
                              double cross, int32_t n, const char* labels, const float* positions,
                              render::TextStyleRec& style) {
    if (n <= 0 || !positions) return 1;
    // Reset on every call, so a size fitted earlier doesn't carry over when fitting is skipped
    // this time.
    style.fittedSize = style.textSize;
    const int32_t orientation = axis.laborient;
    // Orientation 4 starts out horizontal and can turn only through the fit below, so the kind
    // answered may differ from the record's.
    const int32_t kind = orientation == 2 || orientation == 3 ? orientation : render::kLabelsHorizontal;
    render::LabelSettings settings = render::LabelSettingsOfKind(kind);
    // With the floor at 1000, marks end at 925 and labels are anchored at 850.
    const double y = l.plotY0 - kLabelGap;
    if (Fits(n, style)) {
        const render::LabelRow row = RowOf(labels, n, positions, y, false);
        settings = render::FitLabelRow(row, settings, orientation == 4 ? render::FitRetry::Turn : render::FitRetry::Shrink,
                                       style, l, options);
    }
    // Tick 0 gets no label, so n = 1 draws none.
    for (int32_t i = 1; i < n; ++i) {
        const std::string text = DrawnLabel(labels, n, i);
        if (text.empty()) continue;
        render::TextSetAlignment(settings.alignment);
        if (axis.axpos3d == 3) {
            render::TextInsertInSegment(cross, y, positions[i], text.c_str(), settings.angle, kKeepDepth, settings.alignment);
        } else {
            render::TextInsertInSegment(positions[i], y, cross, text.c_str(), settings.angle, kKeepDepth, settings.alignment);
        }
    }
    return settings.kind;
}

void Plot3dAxisVerticalLabels(const ScaleAxisRec& axis, const PlotLayoutRec& l, const render::ChartOptionsRec& options,
                              double ex, double ez, int32_t n, const char* labels, const float* positions,
                              render::TextStyleRec& style) {
    if (n <= 0 || !positions) return;
    style.fittedSize = style.textSize;
    // The gap equals the length of a major mark, so the text is anchored level with the mark's
    // outer end.
    const double x = ex - kLabelGap;
    if (Fits(n, style)) {
        render::LabelSettings settings{render::kLabelsHorizontal, 0, kVerticalLabelAlignment};
        // The returned settings are dropped: these labels keep angle 0 and the fixed alignment
        // whatever the fit answers.
        render::FitLabelRow(RowOf(labels, n, positions, x, true), settings, render::FitRetry::Shrink, style, l, options);
    }
    for (int32_t i = 1; i < n; ++i) {
        const std::string text = DrawnLabel(labels, n, i);
        if (text.empty()) continue;
        if (axis.axpos3d == 4) {
            // The rotated insert takes no alignment argument, so it has to be set beforehand; the
            // other branch passes it along.
            render::TextSetAlignment(kVerticalLabelAlignment);
            render::TextInsertRotated(x, positions[i], l.plot3dHigh, text.c_str(), 0, kKeepDepth);
        } else {
            render::TextInsertInSegment(x, positions[i], ez, text.c_str(), 0, kKeepDepth, kVerticalLabelAlignment);
        }
    }
}

}  // namespace charts::plot3d
