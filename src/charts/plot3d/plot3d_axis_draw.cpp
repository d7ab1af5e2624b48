// The parts of a 3-D axis in all their placements, and the axis's 3-D defaults.
#include "charts/plot3d/plot3d_axis_draw.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "charts/plot3d/plot3d_axis_ticks_internal.h"
#include "charts/plot3d/plot3d_box.h"
#include "charts/plot3d/plot3d_highlight_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/axis_label_fit.h"
#include "render/chart_context.h"
#include "render/family_record_hooks.h"
#include "render/geometry_inserts.h"
#include "render/layout_measure.h"
#include "render/scale_tick_labels.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "render/title_block.h"
#include "scene/chart_window_hooks.h"
#include "util/block_limit.h"
#include "util/settings.h"

namespace charts::plot3d {

namespace {

using render::kStateDrawn;
using render::kStateToDraw;
using render::PlotLayoutRec;
using render::ScaleAxisRec;

using render::kKeepDepth;
// Draws one 3-D axis as a set of segments, each deleted and made anew when the state of its part
// asks for it. Plot3dAxisDraw resolves the states, then DrawAxis fills an AxisPass from the
// current chart and hands it to the part functions in turn. The title goes first because it
// measures w8, which sets the end of the spin axis. ComputePositions has to run before labels,
// ticks and grids, which read the tick positions and label fields it leaves in the pass.
constexpr int32_t kNoMemory = 9;
// Caps the minor steps of one major interval, so that a tiny minor increment cannot ask for an
// unbounded number of lines.
constexpr int32_t kMaxMinorSteps = 1000;
// Added to x1 for the labels at Y3 and Y4 only; the ticks at these edges stay on the box.
constexpr double kVerticalLabelEdgeShift = 300;
// The order matters: title places, box edges and grid walls are indexed by the same k. Y1 is the
// corner (x0, z1), Y2 (x0, z0), Y3 (x1, z0) and Y4 (x1, z1); grid wall k starts at corner k.
constexpr const char* kEdges[4] = {"Y1", "Y2", "Y3", "Y4"};
constexpr const char* kEverythingOff = "everything=off";
constexpr const char* kCreatedOff = "everything = off";

bool ToDraw(int32_t state) { return state == kStateToDraw; }
// Also accepts a recompute mark. Only the resolving of states uses this test; the part functions
// react to ToDraw alone.
bool Changed(int32_t state) { return state == kStateToDraw || state == render::kStateRecompute; }

// What one drawing of an axis knows.
struct AxisPass {
    // DrawAxis fills this struct by position, so a new or moved field needs the same change in its
    // initializer.
    ScaleAxisRec& axis;
    const PlotLayoutRec& layout;
    const render::ChartOptionsRec& options;
    Box3d box;
    double w8 = 0;              // width of "WWWWWWWW" in the title's font, 0 without a title
    std::vector<float> p;       // tick positions
    std::string labels;         // n label fields, blank beyond the ones the record's block holds
    int32_t n = 0;
    bool log = false;
    int32_t minorSteps = 0;     // M
    double minorStep = 0;       // L
    bool floor() const { return axis.axpos3d == 1 || axis.axpos3d == 3; }
};

// Deletes the part's segment, marks it drawn and, when shown, makes a new one for `fill`.
template <typename Fill>
void Part(int32_t* key, int32_t* state, bool shown, Fill fill) {
    // The old segment goes even when the part is hidden; that is how switching a part off removes
    // it from the picture.
    render::SegDeleteByKey(key);
    *state = kStateDrawn;
    if (!shown) return;
    render::SegCreateChild(key);
    gfx::SegmentScope open(*key);
    fill();
}

void Line(const gfx::Vec3& a, const gfx::Vec3& b) { render::GeoInsertLine(a.x, a.y, a.z, b.x, b.y, b.z, kKeepDepth); }

std::string TitleText(const ScaleAxisRec& a) { return render::TitleTextCopy(a.ttltext, a.ttllen); }

// The outer end of the spin axis: the box centre with one coordinate moved to half of w8 past a
// box face. With x1 = 1000 and w8 = 400, position 1 gives x = 1200; without a title w8 is 0 and
// the point lies on the face. The default case serves position 3, since position 4 has no spin
// axis.
gfx::Vec3 SpinPoint(const AxisPass& s) {
    const Box3d& b = s.box;
    switch (s.axis.axpos3d) {
    case 1: return {b.x1 + s.w8 / 2.0, b.cy(), b.cz()};
    case 2: return {b.cx(), b.y1 + s.w8 / 2.0, b.cz()};
    default: return {b.cx(), b.cy(), b.z0 + s.w8 / 2.0};
    }
}

void SpinTitle(const AxisPass& s, const std::string& title) {
    gfx::SegmentScope spin("Spin");
    render::TextSetAlignment(5);
    gfx::SetTextPath(1, 0, 0);
    // With cube type 0 the "Spin" segment still exists but holds no text.
    if (s.axis.qaxline2 == 0) return;
    const gfx::Vec3 at = SpinPoint(s);
    render::TextInsertInSegment(at.x, at.y, at.z, title.c_str(), 0, kKeepDepth, 5);
}

// Measures with the text attributes in force, so the title style has to be applied before the
// call.
void MeasureW8(AxisPass& s) {
    float w = 0, h = 0;
    render::TextExtentSimple("WWWWWWWW", 8, &w, nullptr, &h);
    s.w8 = w;
}

// The label fields that the record's block really holds (never more than its tick count).
int32_t HeldLabels(const ScaleAxisRec& a) {
    if (!a.labtext) return 0;
    return std::max(0, std::min(a.labcount, (a.labbytes - 1) / render::kTickLabelWidth));
}

// Measures the labels stored in the record, not the copy in the pass, because the title is drawn
// before ComputePositions fills that copy.
float LabelBlockMeasure(AxisPass& s, int32_t alignment) {
    float m = 0;
    render::LayoutMeasureTextItem(HeldLabels(s.axis), s.axis.labtext, s.axis.labstyle, 0, alignment, &m, s.layout,
                                  s.options);
    return m;
}

// Fits the title to the stretch from start to end, the length of the axis; an empty title is left
// alone.
void FitTitle(AxisPass& s, double start, double end) {
    const std::string title = TitleText(s.axis);
    if (title.empty()) return;
    const float left = float(start), right = float(end);
    render::TextFitLinesToWidthSans(title.c_str(), 1, static_cast<int32_t>(title.size()), 1, s.axis.ttlstyle, &right,
                                    &left, 1);
}

void DrawFloorTitle(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    const Box3d& b = s.box;
    const int32_t j = a.ttlstyle.justification;
    render::TextSetAlignment(j == 1 ? 4 : j == 2 ? 7 : 1);
    double start = 0, end = 0;
    Plot3dAxisExtent(a, s.layout, &start, &end);
    const double m = start + (end - start) / 2.0;
    // Puts the title below the floor, clear of the tick labels: a label measure of 200 gives 1.25
    // * 200 + 150 = 400 below y0.
    const double yT = b.y0 - (1.25 * LabelBlockMeasure(s, 4) + 150.0);
    render::TextSetAlignment(4);
    FitTitle(s, start, end);
    Part(&a.ttlsid, &a.ttlstate, true, [&] {
        render::TextApplyStyleDefaultFont(a.ttlstyle);
        render::TextSetAlignment(5);
        const std::string title = TitleText(a);
        MeasureW8(s);
        // Position 3 runs along z, so m is a z value and the two copies sit at x0 and x1. Position
        // 1 runs along x, so m is an x value and the copies sit at z1 and z0.
        const bool z = a.axpos3d == 3;
        {
            gfx::SegmentScope back("Back");
            render::TextInsertInSegment(z ? b.x0 : m, yT, z ? m : b.z1, title.c_str(), 0, kKeepDepth, 5);
        }
        {
            gfx::SegmentScope front("Front");
            render::TextInsertInSegment(z ? b.x1 : m, yT, z ? m : b.z0, title.c_str(), 0, kKeepDepth, 5);
        }
        SpinTitle(s, title);
    });
}

void DrawVerticalTitle(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    const Box3d& b = s.box;
    const int32_t j = a.ttlstyle.justification;
    if (j == 3 || j == 1 || j == 2) render::TextSetAlignment(j == 3 ? 1 : j == 1 ? 4 : 7);
    const double m = b.y0 + (b.y1 - b.y0) / 2.0;
    FitTitle(s, b.y0, b.y1);
    Part(&a.ttlsid, &a.ttlstate, true, [&] {
        render::TextSetAlignment(5);
        const std::string title = TitleText(a);
        const double w = LabelBlockMeasure(s, 5);
        // Applied after the label measure, which works with the label style, and before MeasureW8,
        // which needs the title's font.
        render::TextApplyStyleDefaultFont(a.ttlstyle);
        MeasureW8(s);
        // Distance of the title from its box edge, growing with the labels: w = 100 gives (150 +
        // 150) * 1.732 = 519.6.
        const double v = (1.5 * w + 150.0) * 1.732;
        // Position 4 has a single placement: one title turned by 90 degrees at the left, with no
        // edge segments and no spin copy.
        if (a.axpos3d == 4) {
            render::TextInsertRotated(b.x0 - v, m, b.z1, title.c_str(), 90, kKeepDepth);
            return;
        }
        const gfx::Vec3 at[4] = {{b.x0 - v, m, b.z1}, {b.x0 - v, m, b.z0}, {b.x1 + v, m, b.z0}, {b.x1 + v, m, b.z1}};
        for (int k = 0; k < 4; ++k) {
            gfx::SegmentScope edge(kEdges[k]);
            // Each edge copy starts hidden and stays so until its visibility is changed by segment
            // name.
            gfx::SetVisibility(kEverythingOff);
            render::TextInsertInSegment(at[k].x, at[k].y, at[k].z, title.c_str(), 0, kKeepDepth, 5);
        }
        SpinTitle(s, title);
    });
}

void DrawTitle(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    if (!ToDraw(a.ttlstate)) return;
    if (a.ttllen <= 0 || !a.ttltext) {
        // Without a text the old title segment is still deleted and the state settled; w8 stays 0
        // for the axis line.
        Part(&a.ttlsid, &a.ttlstate, false, [] {});
        return;
    }
    if (s.floor()) {
        DrawFloorTitle(s);
    } else {
        DrawVerticalTitle(s);
    }
}

// The box edges of one placement by the cube type (second-line flag).
void FloorEdges(const AxisPass& s, bool front) {
    const Box3d& b = s.box;
    const int32_t flag = s.axis.qaxline2;
    if (s.axis.axpos3d == 1) {
        // Edges parallel to x. Cube type 0 draws one bottom edge, type 1 both bottom edges and one
        // top edge on the side away from the viewer's variant, type 2 all four.
        auto edge = [&](double y, double z) { Line({b.x0, y, z}, {b.x1, y, z}); };
        if (flag == 0) edge(b.y0, front ? b.z0 : b.z1);
        if (flag == 1 && !front) edge(b.y0, b.z1), edge(b.y0, b.z0), edge(b.y1, b.z0);
        if (flag == 1 && front) edge(b.y0, b.z0), edge(b.y0, b.z1), edge(b.y1, b.z1);
        if (flag == 2) edge(b.y0, b.z1), edge(b.y0, b.z0), edge(b.y1, b.z1), edge(b.y1, b.z0);
        return;
    }
    // The same scheme for edges parallel to z, with x taking the part that z has above.
    auto edge = [&](double x, double y) { Line({x, y, b.z1}, {x, y, b.z0}); };
    if (flag == 0) edge(front ? b.x1 : b.x0, b.y0);
    if (flag == 1 && !front) edge(b.x0, b.y0), edge(b.x1, b.y0), edge(b.x1, b.y1);
    if (flag == 1 && front) edge(b.x1, b.y0), edge(b.x0, b.y0), edge(b.x0, b.y1);
    if (flag == 2) edge(b.x0, b.y0), edge(b.x1, b.y0), edge(b.x1, b.y1), edge(b.x0, b.y1);
}

void VerticalEdges(const AxisPass& s) {
    const Box3d& b = s.box;
    const gfx::Vec3 feet[4] = {{b.x0, b.y0, b.z1}, {b.x0, b.y0, b.z0}, {b.x1, b.y0, b.z0}, {b.x1, b.y0, b.z1}};
    auto edge = [&](const gfx::Vec3& f) { Line(f, {f.x, b.y1, f.z}); };
    // The single placement of position 4 stands on the corner (x0, z0), whatever the cube type.
    if (s.axis.axpos3d == 4) {
        edge(feet[1]);
        return;
    }
    const int32_t flag = s.axis.qaxline2;
    if (flag < 0 || flag > 2) return;
    for (int k = 0; k < 4; ++k) {
        gfx::SegmentScope sub(kEdges[k]);
        gfx::SetVisibility(kEverythingOff);
        // Cube type 2 repeats all four edges in every sub-segment, so whichever one is shown has
        // the full set; types 0 and 1 give each sub-segment only its own edge.
        if (flag == 2) {
            for (const gfx::Vec3& f : feet) edge(f);
        } else {
            edge(feet[k]);
        }
    }
}

// One state, axlstate, governs two segments: the box edges under key3d1 and the spin axis under
// key3d2. Switching qaxline off hides the edges only.
void DrawAxisLine(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    if (!ToDraw(a.axlstate)) return;
    Part(&a.key3d1, &a.axlstate, a.qaxline != 0, [&] {
        render::StyleApply(a.axlstyle);
        if (!s.floor()) {
            VerticalEdges(s);
            return;
        }
        if (a.qaxline2 < 0 || a.qaxline2 > 2) return;
        for (const char* variant : {"Back", "Front"}) {
            gfx::SegmentScope sub(variant);
            FloorEdges(s, variant[0] == 'F');
        }
    });
    if (a.axpos3d == 4) return;
    // The record has no state used for the spin axis here, so a local one satisfies Part and is
    // then dropped.
    int32_t spinState = kStateToDraw;
    Part(&a.key3d2, &spinState, true, [&] {
        render::StyleApply(a.auxstyle);
        Line(s.box.centre(), SpinPoint(s));
    });
}

// The tick positions for the parts that need them; false (builder status 9) when the array
// cannot be had.
bool ComputePositions(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    s.n = a.labcount;
    s.log = a.scaletype == 2;
    // The sum is taken in 64 bits so that a count near the int32 limit cannot wrap before the size
    // test.
    if (!util::FitsInBlock(int64_t(s.n) + 1, 4) || s.n < 0) {
        Plot3dBuilderStatus() = kNoMemory;
        return false;
    }
    s.p.assign(static_cast<size_t>(s.n) + 1, 0.0f);
    if (s.log) {
        // A log scale settles its own number of ticks. The new count goes back to the record
        // before HeldLabels reads it below, so the copied labels and the positions go by the same
        // count.
        s.n = Plot3dAxisLogTicks(a, s.layout, s.n, s.p.data(), a.smin, a.smax);
        a.labcount = s.n;
    } else {
        Plot3dAxisLinearTicks(a, s.layout, s.n, s.p.data());
    }
    const size_t copied = static_cast<size_t>(std::min(HeldLabels(a), s.n)) * render::kTickLabelWidth;
    // Filled with blanks first, so a field the record does not hold reads as an empty label. With
    // 6 ticks, 4 held labels and a width of 20, 80 characters are copied and 41 stay blank.
    s.labels.assign(static_cast<size_t>(s.n) * render::kTickLabelWidth + 1, ' ');
    if (copied > 0) s.labels.replace(0, copied, a.labtext, copied);
    const double major = a.sinc, minor = a.sminor;
    // On these early returns minorSteps stays 0, which means no linear minor grid. The test is
    // written as !(minor > 0) so that NaN is caught too.
    if (s.log || s.n < 2 || !(minor > 0) || !std::isfinite(minor) || !std::isfinite(major)) return true;
    // Rounds to the nearest whole number of steps: a major increment of 10 and a minor one of 2.5
    // give trunc(4.5) = 4.
    const double steps = std::trunc(major / minor + 0.5);
    if (!(steps >= 1)) return true;
    // The cap is applied while the value is still a double, so the conversion to int32 cannot
    // overflow.
    s.minorSteps = static_cast<int32_t>(std::min<double>(steps, kMaxMinorSteps));
    // Converts the minor increment from scale units to plot units by the first interval: 2.5 / 10
    // of a 400 wide interval is 100.
    s.minorStep = minor / major * (s.p[1] - s.p[0]);
    return true;
}

// Each placement sub-segment with its start point (floor) or edge (vertical).
struct Placement {
    const char* name;
    double x, z;
    bool createdOff;
};
// Positions other than 1, 3 and 4 get the four vertical edges. For labels all four start hidden;
// for ticks only Y3 and Y4 do, so Y1 and Y2 keep the visibility they inherit.
std::vector<Placement> PlacementsOf(const AxisPass& s, bool labels) {
    const Box3d& b = s.box;
    if (s.axis.axpos3d == 1) return {{"Back", b.x0, b.z1, true}, {"Front", b.x0, b.z0, true}};
    if (s.axis.axpos3d == 3) return {{"Back", b.x0, b.z1, true}, {"Front", b.x1, b.z1, true}};
    if (s.axis.axpos3d == 4) return {{"", b.x0, b.z0, false}};
    const double right = labels ? b.x1 + kVerticalLabelEdgeShift : b.x1;
    return {{"Y1", b.x0, b.z1, labels}, {"Y2", b.x0, b.z0, labels}, {"Y3", right, b.z0, true}, {"Y4", right, b.z1, true}};
}

template <typename F>
void InPlacements(const AxisPass& s, bool labels, F f) {
    for (const Placement& place : PlacementsOf(s, labels)) {
        // An empty name means there is nothing to choose between, so the part is drawn straight
        // into its own segment.
        if (place.name[0] == '\0') {
            f(place);
            continue;
        }
        gfx::SegmentScope sub(place.name);
        if (place.createdOff) gfx::SetVisibility(kCreatedOff);
        f(place);
    }
}

void DrawLabels(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    // A changed label content redraws the labels even when labstate itself is not marked. DrawAxis
    // repeats this condition to decide whether positions are needed; the two have to stay alike.
    const bool flag = (a.qlabels != 0 && ToDraw(a.labstate)) || ToDraw(a.labcontent);
    // Hidden labels lose their segment on every pass, marked or not.
    if (a.qlabels == 0 || ToDraw(a.labstate) || flag) render::SegDeleteByKey(&a.labsid);
    a.labstate = kStateDrawn;
    if (!flag || a.qlabels == 0 || s.n <= 0) return;
    render::SegCreateChild(&a.labsid);
    gfx::SegmentScope open(a.labsid);
    render::TextApplyStyleDefaultFont(a.labstyle);
    InPlacements(s, true, [&](const Placement& place) {
        if (s.floor()) {
            // The coordinate that is fixed along the axis: x for position 3, z for position 1.
            const double cross = a.axpos3d == 3 ? place.x : place.z;
            Plot3dAxisFloorLabels(a, s.layout, s.options, cross, s.n, s.labels.c_str(), s.p.data(), a.labstyle);
        } else {
            Plot3dAxisVerticalLabels(a, s.layout, s.options, place.x, place.z, s.n, s.labels.c_str(), s.p.data(),
                                     a.labstyle);
        }
    });
}

void DrawTicks(AxisPass& s, bool major) {
    ScaleAxisRec& a = s.axis;
    int32_t* key = major ? &a.ticksid : &a.minticksid;
    int32_t* state = major ? &a.tickstate : &a.mintickstate;
    if (!ToDraw(*state)) return;
    // The count n is 0 when DrawAxis skipped ComputePositions, so no tick is drawn without
    // positions.
    const bool shown = (major ? a.qticks : a.qminticks) != 0 && s.n > 0;
    Part(key, state, shown, [&] {
        render::StyleApply(major ? a.tickstyle : a.mintickstyle);
        Plot3dTickMarks marks;
        marks.positions = s.p.data();
        marks.n = s.n;
        marks.labels = s.labels.c_str();
        marks.logarithmic = s.log;
        marks.major = major;
        // Major ticks of a log scale get a kind of their own; all other ticks, minor log ticks
        // included, use 2.
        marks.kind = major && s.log ? 4 : 2;
        marks.minorSteps = s.minorSteps;
        marks.minorStep = s.minorStep;
        InPlacements(s, false, [&](const Placement& place) {
            if (s.floor()) {
                Plot3dAxisFloorTicks(a, s.layout, marks, place.x, place.z);
            } else {
                Plot3dAxisVerticalTicks(a, s.layout, marks, place.x, place.z);
            }
        });
    });
}

// One grid line at each position, on the floor or on the walls of the vertical axis.
void GridLines(const AxisPass& s, const std::vector<double>& at) {
    const Box3d& b = s.box;
    switch (s.axis.axpos3d) {
    case 1:
        for (double p : at) Line({p, b.y0, b.z1}, {p, b.y0, b.z0});
        return;
    case 3:
        for (double p : at) Line({b.x0, b.y0, p}, {b.x1, b.y0, p});
        return;
    case 4:
        for (double p : at) Line({b.x0, p, b.z0}, {b.x1, p, b.z0});
        return;
    default: break;
    }
    // Each row is a wall's start x and z, then its end x and z. A line keeps its height p and runs
    // from the start to the end.
    const double walls[4][4] = {{b.x0, b.z1, b.x0, b.z0}, {b.x0, b.z0, b.x1, b.z0}, {b.x1, b.z0, b.x1, b.z1},
                                {b.x1, b.z1, b.x0, b.z1}};
    for (int k = 0; k < 4; ++k) {
        gfx::SegmentScope wall(kEdges[k]);
        gfx::SetVisibility(kEverythingOff);
        for (double p : at) Line({walls[k][0], p, walls[k][1]}, {walls[k][2], p, walls[k][3]});
    }
}

void DrawMajorGrid(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    if (!ToDraw(a.gridstate)) return;
    Part(&a.gridsid, &a.gridstate, a.qgrid != 0 && s.n > 0, [&] {
        render::StyleApply(a.gridstyle);
        // With a cube type other than 0 the first and last positions are left out: 6 ticks give
        // lines at 1 to 4 instead of 0 to 5, and 2 ticks give none.
        const int32_t i0 = a.qaxline2 != 0 ? 1 : 0, i1 = a.qaxline2 != 0 ? s.n - 2 : s.n - 1;
        std::vector<double> at;
        for (int32_t i = i0; i <= i1; ++i) {
            // On a log scale only labelled ticks get a major line; the minor grid draws at all
            // positions.
            if (s.log && render::LabelFieldText(s.labels.c_str(), s.n, i).empty()) continue;
            at.push_back(s.p[static_cast<size_t>(i)]);
        }
        GridLines(s, at);
    });
}

void DrawMinorGrid(AxisPass& s) {
    ScaleAxisRec& a = s.axis;
    if (!ToDraw(a.mingridstate)) return;
    Part(&a.mingridsid, &a.mingridstate, a.qmingrid != 0 && s.n > 0, [&] {
        render::StyleApply(a.mingridstyle);
        std::vector<double> at;
        if (s.log) {
            at.assign(s.p.begin(), s.p.begin() + s.n);
        } else if (s.n >= 2 && s.minorSteps >= 1) {
            // Step 0 of an interval lies on the major line, so it is left out while the major grid
            // is shown. For positions 0, 400, 800 and 4 steps of 100 this gives 100, 200, 300,
            // 500, 600, 700; without a major grid 0 and 400 come in here and 800 is added after
            // the loop.
            const int32_t first = a.qgrid != 0 ? 1 : 0;
            for (int32_t i = 0; i + 1 < s.n; ++i) {
                for (int32_t k = first; k < s.minorSteps; ++k) at.push_back(s.p[size_t(i)] + k * s.minorStep);
            }
            if (a.qgrid == 0) at.push_back(s.p[size_t(s.n - 1)]);
        }
        GridLines(s, at);
    });
}

void DrawAxis(ScaleAxisRec& axis) {
    render::ChartContextRec& c = render::CurrentChartContext();
    if (!c.layout || !c.options) return;
    AxisPass s{axis, *c.layout, *c.options, BoxOf(*c.layout), 0, {}, {}, 0, false, 0, 0};
    DrawTitle(s);
    DrawAxisLine(s);
    const bool labels = (axis.qlabels != 0 && ToDraw(axis.labstate)) || ToDraw(axis.labcontent);
    // Has to cover every part that is shown and marked, because a part left out here would find n
    // = 0 and be deleted without being redrawn. Hidden parts need no positions and are still
    // cleaned up below.
    const bool any = labels || (axis.qgrid != 0 && ToDraw(axis.gridstate)) ||
                     (axis.qticks != 0 && ToDraw(axis.tickstate)) || (axis.qmingrid != 0 && ToDraw(axis.mingridstate)) ||
                     (axis.qminticks != 0 && ToDraw(axis.mintickstate));
    if (any && !ComputePositions(s)) return;
    DrawLabels(s);
    DrawTicks(s, true);
    DrawMajorGrid(s);
    DrawTicks(s, false);
    DrawMinorGrid(s);
}

// Drops the status to fit the hook's signature; it remains readable through Plot3dBuilderStatus.
void SlotDraw(ScaleAxisRec& axis) { Plot3dAxisDraw(axis); }

}  // namespace

// Works from the general to the particular, so one pass is enough: a layout mark raises the range,
// and the range then raises the parts. A type change leaves the axis line alone, while a range
// change redraws it too.
void Plot3dAxisResolveStates(ScaleAxisRec& a, const render::ChartHeaderRec& header) {
    if (header.layoutState == kStateToDraw) a.rangestate = kStateToDraw;
    if (header.chartState == kStateToDraw) {
        for (int32_t* s : {&a.ttlstate, &a.axlstate, &a.labstate, &a.gridstate, &a.tickstate, &a.mingridstate,
                           &a.mintickstate, &a.refstate}) {
            *s = kStateToDraw;
        }
    }
    if (Changed(a.typestate)) {
        a.typestate = kStateToDraw;
        for (int32_t* s : {&a.labstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate, &a.refstate}) {
            *s = kStateToDraw;
        }
    }
    if (Changed(a.rangestate)) {
        a.rangestate = kStateToDraw;
        for (int32_t* s : {&a.axlstate, &a.labstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate,
                           &a.refstate}) {
            *s = kStateToDraw;
        }
    }
    if (Changed(a.labcontent)) a.labstate = kStateToDraw;
    // The minor grid follows the major one because DrawMinorGrid chooses its positions by whether
    // the major grid is shown.
    if (Changed(a.gridstate)) {
        a.gridstate = kStateToDraw;
        a.mingridstate = kStateToDraw;
    }
}

// Same drawing as the vertical entry, since the record's position decides the layout. Both skip
// the resolving of states and the closing of the scale states that Plot3dAxisDraw does.
void Plot3dAxisDrawFloor(ScaleAxisRec& axis) { DrawAxis(axis); }
void Plot3dAxisDrawVertical(ScaleAxisRec& axis) { DrawAxis(axis); }

int32_t Plot3dAxisDraw(ScaleAxisRec& a) {
    render::ChartContextRec& c = render::CurrentChartContext();
    if (c.header) Plot3dAxisResolveStates(a, *c.header);
    if (a.axpos3d >= 1 && a.axpos3d <= 4) DrawAxis(a);
    // Settled even when the position draws nothing or the tick positions failed.
    for (int32_t* s : {&a.rangestate, &a.typestate, &a.tickvalstate, &a.labcontent, &a.labvalstate}) *s = kStateDrawn;
    return Plot3dBuilderStatus();
}

void Plot3dAxisTextStyleDefaults(ScaleAxisRec& a) {
    a.ttlstyle = render::MakeTextStyle({1, 0, 1, 1, 1, 0, 8, 1, 0, 10, 100, 1, -1, 175, 2});
    a.labstyle = render::MakeTextStyle({1, 0, 1, 1, 1, 0, 0, 1, 0, 8, 100, 3, -1, 175, 2});
}

// Only assigns values: no text is released and no segment key is touched, unlike Plot3dAxisReset.
void Plot3dAxisSetDefaults(ScaleAxisRec& a) {
    Plot3dAxisTextStyleDefaults(a);
    for (int32_t* s : {&a.ttlstate, &a.rangestate, &a.typestate, &a.axlstate, &a.labstate, &a.tickvalstate,
                       &a.labcontent, &a.labvalstate, &a.gridstate, &a.tickstate, &a.mingridstate, &a.mintickstate,
                       &a.refstate}) {
        *s = kStateToDraw;
    }
    a.scaletype = 1;
    a.qaxline = 0;
    a.axlstyle = render::MakeStyleItem(1, 0, 1, 1, 1);
    a.qlabels = 1;
    a.labfmt1 = 0;
    a.labspare = 0;
    a.scalefactor = 1.0f;
    a.laborient = 4;
    a.labfmt2 = 1;
    // Read once here; a later change of the option does not reach an axis that already has its
    // defaults.
    a.qgrid = util::OptionGet132();
    a.gridstyle = render::MakeStyleItem(1, 0, 1, 1, 1);
    a.qticks = 1;
    a.tickstyle = render::MakeStyleItem(1, 0, 1, 1, 2);
    a.qmingrid = 0;
    a.mingridstyle = render::MakeStyleItem(1, 2, 1, 1, 1);
    a.qminticks = 0;
    a.mintickstyle = render::MakeStyleItem(1, 0, 1, 1, 1);
    a.refflag = 0;
    a.refstyle = render::MakeStyleItem(1, 0, 1, 1, 1);
    a.leadch = ' ';
    a.trailch = ' ';
    // Three box edges per floor variant, and major grid lines without the first and last position.
    a.qaxline2 = 1;
    a.auxstyle = render::MakeStyleItem(1, 0, 1, 1, 1);
}

void InstallThreedHooks() {
    // Starts from the hooks already installed, so the entries of other components survive when the
    // record is written back.
    render::FamilyRecordHooks records = render::GetFamilyRecordHooks();
    records.plot3dAxisSetDefaults = &Plot3dAxisSetDefaults;
    records.plot3dAxisDraw = &SlotDraw;
    render::SetFamilyRecordHooks(records);
    scene::SetPlot3dViewHighlightHook(&Plot3dViewHighlight);
}

}  // namespace charts::plot3d
