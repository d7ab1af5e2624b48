// Drawing the labels of a pie.
#include "charts/pie/pie_label_draw_internal.h"

#include <initializer_list>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "charts/pie/pie_geometry_internal.h"
#include "charts/pie/pie_label_box_internal.h"
#include "charts/pie/pie_layout_internal.h"
#include "platform/graphics/attributes.h"
#include "platform/graphics/segments.h"
#include "render/geometry_inserts.h"
#include "render/segment_parts.h"
#include "render/style_apply.h"
#include "render/text_primitives.h"
#include "util/number_locale.h"

namespace charts::pie {

namespace {

// Draws a pie's labels after deleting the segments of the previous draw. The column layout draws
// leaders first, then C texts, then A texts, and this order matters because each text pass raises
// the shared label_y heights for the next one. The radial and split layouts create their segments
// up front, then take one label at a time: choose the texts, fit their size, measure the box,
// shift it, and draw box, leader and text from the same position. The segment keys live in the pie
// block, and a key of 0 makes the insert helpers do nothing.
constexpr float kFrameInset = 150;
constexpr double kRadialLeaderFactor = 0.93;
constexpr double kSplitLeaderFactor = 0.92;
// Inside texts of large slices are shrunk to at most this part of the radius.
constexpr float kInsideWidthFactor = 0.8f;
// From this share on, an inside text is shrunk to a width; below it the text keeps its size and
// must lie within the slice outline.
constexpr float kLargeShare = 0.124f;
// Slices up to and including this share get no inside label in the radial layouts.
constexpr float kSmallShare = 0.014f;
// Must equal the x of the notch point in the arrow shape of PieDrawArrowHead, since leaders are
// shortened by it.
constexpr double kArrowNotch = 180;
constexpr int32_t kPushRounds = 8;  // a push normally clears the circle at once
// A column text stands this share of its line's height above its leader: the line is about as
// tall as the text's ascent and descent, so a higher text would touch the leader above it.
constexpr float kColumnTextLift = 1.0f / 12;

using render::ChartOptionsRec;
using render::TextStyleRec;

// A group's segment: a nameless child of the open segment with the group's text style.
void OpenPart(int32_t* key, const render::StyleItemRec& style) {
    render::SegCreateChild(key);
    // The scope closes the segment again on return, so callers reopen it by its key before
    // inserting.
    gfx::SegmentScope part(*key);
    render::StyleApply(style);
}

void CreateTextPart(int32_t* key, TextStyleRec& style, const ChartOptionsRec& o) {
    render::SegCreateChild(key);
    gfx::SegmentScope part(*key);
    render::TextApplyStyle(style, o);
    // Merely a default for the group: InsertText sets style and alignment again for its own text.
    render::TextSetAlignment(kAlignBottomLeft);
}

// One text in a nameless sub-segment of the group's segment.
void InsertText(int32_t key, const render::PlotLayoutRec& l, const ChartOptionsRec& o, TextStyleRec& style,
                const char* text, bool numbers, double x, double y, int32_t alignment) {
    if (key == 0) return;
    char buffer[kSlotWidth + 1];
    // The text is copied because the number conversion rewrites its buffer. strncpy writes no
    // terminator after a full slot, hence the explicit one.
    std::strncpy(buffer, text, kSlotWidth);
    buffer[kSlotWidth] = '\0';
    if (numbers) util::NumberToLocale(buffer);
    gfx::SegmentScope group(key);
    // The sub-segment confines this text's style and alignment, so neighbouring texts of the group
    // keep their own.
    gfx::SegmentScope line("");
    render::TextApplyStyle(style, o);
    render::TextSetAlignment(alignment);
    render::TextInsertWithHandles(x, y, 0, buffer, 0, kLabelOrder, alignment, l, 1);
}

void InsertBox(int32_t key, const PieBoxRec& box) {
    if (key == 0) return;
    gfx::SegmentScope part(key);
    render::GeoPoint p[4];
    // The corners go round the box in order, so the polygon does not cross itself.
    for (int k = 0; k < 4; ++k) p[k] = {box.cornerX[k], box.cornerY[k], 0};
    render::GeoInsertPolygon(4, p, kLabelBoxOrder);
}

float TextHeight(const render::PlotLayoutRec& l, const ChartOptionsRec& o, const char* text, int32_t length,
                 TextStyleRec& style) {
    float w = 0, h = 0;
    PieMeasureText(l, o, text, length, style, &w, &h);
    return h;
}

float TextWidth(const render::PlotLayoutRec& l, const ChartOptionsRec& o, const char* text, int32_t length,
                TextStyleRec& style) {
    float w = 0, h = 0;
    PieMeasureText(l, o, text, length, style, &w, &h);
    return w;
}

// Label angles run clockwise from the top, as x uses the sine and y the cosine: 0 is up, 90 is
// right. Both 0 and 180 count as right.
bool RightSide(int32_t angle) { return angle <= 180; }

// ---- Column layout ----

void PieDrawColumnLeaders(PieTypeBlockRec& b, const render::PlotLayoutRec& l) {
    const render::PieGeometryRec& g = b.geometry;
    // Without heights the function returns before creating a segment.
    if (!g.label_y) return;
    OpenPart(&b.leader_key, b.leader_style);
    gfx::SegmentScope part(b.leader_key);
    // A radius of 5000 with a label_shrink of 0.2 gives 4000.
    const double r = b.radius * (1 - b.label_shrink);
    for (int32_t i = 0; i < g.label_count; ++i) {
        if (PieLabelLeftOut(b, i)) continue;
        const int32_t a = PieAngleAt(b, i);
        float x0 = 0, y0 = 0;
        // The rim point is measured from this slice's own apex, not from one centre shared by the
        // whole pie.
        PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
        const float mx = static_cast<float>(x0 + r * std::sin(a * kRadiansPerDegree));
        const float my = static_cast<float>(y0 + r * std::cos(a * kRadiansPerDegree));
        // The same x anchors the column text, so the text stands on the last stretch of its
        // leader.
        const float x = RightSide(a) ? l.plotX1 - kColumnInset : l.plotX0 + kColumnInset;
        const float y = g.label_y[i];
        // At equal heights the vertical stretch would have no length, so a plain line is drawn.
        if (y == my) {
            render::GeoInsertLine(mx, my, 0, x, y, 0, kLabelOrder);
            continue;
        }
        // The leader goes straight up or down from the rim to the label height, then across to the
        // column.
        const render::GeoPoint p[3] = {{mx, my, 0}, {mx, y, 0}, {x, y, 0}};
        render::GeoInsertPolyline(3, p, kLabelOrder);
    }
}

// One column group: every text at its label height plus a lift, the height then raised.
void PieDrawColumnTexts(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o, int32_t group,
                     float* leftWidth, float* rightWidth) {
    render::PieGeometryRec& g = b.geometry;
    if (!g.label_y) return;
    const bool c = group == kGroupC;
    TextStyleRec& style = c ? b.label_c_style : b.label_a_style;
    int32_t* key = c ? &b.label_c_key : &b.label_a_key;
    CreateTextPart(key, style, o);
    // The group is measured alone, so the row height comes from its own style and not from a
    // two-line label.
    const int32_t code = c ? 3 : 1;
    TextStyleRec styles[3];
    PieCopyLabelStyles(b, styles);
    const float rowHeight = PieLabelRowHeight(l, o, code, b, styles);
    // The first text is lifted by the row height's share: a row of 300 gives 25. In the C pass,
    // later texts use the height of the C text drawn before them.
    float lineHeight = rowHeight;
    for (int32_t i = 0; i < g.label_count; ++i) {
        if (PieLabelLeftOut(b, i)) continue;
        PieLabelTextsRec t{};
        PieLabelTexts(b, code, PieEntryAt(b, i), &t);
        const char* text = t.text[group];
        const int32_t length = t.length[group];
        // A blank value leaves label_y as it is, so the name drawn later takes its place right
        // above the leader. A blank name, in contrast, still raises the height by a row.
        if (c && length == 0) continue;
        const int32_t a = PieAngleAt(b, i);
        const bool right = RightSide(a);
        const float x = right ? l.plotX1 - kColumnInset : l.plotX0 + kColumnInset;
        InsertText(*key, l, o, style, text, c, x, g.label_y[i] + lineHeight * kColumnTextLift, right ? kAlignBottomRight : kAlignBottomLeft);
        const float added = c ? 1.5f * TextHeight(l, o, text, length, style) : rowHeight;
        // This stacks the groups: from 1000, a C text 200 high raises the height to 1300, where
        // the A text then stands. The raised values stay in the block, so label_y no longer holds
        // the leader heights afterwards.
        g.label_y[i] += added;
        if (c) lineHeight = added;
        // The widths carry over from the C pass to the A pass, so the frame fits the wider of the
        // two on each side.
        float& widest = right ? *rightWidth : *leftWidth;
        widest = std::max(widest, TextWidth(l, o, text, length, style));
    }
}

void PieDrawLabelFrame(PieTypeBlockRec& b, const render::PlotLayoutRec& l, float leftWidth, float rightWidth) {
    OpenPart(&b.label_frame_key, b.label_frame_style);
    gfx::SegmentScope part(b.label_frame_key);
    gfx::SetVisibility("faces=off");
    auto rectangle = [&](float x0, float x1) {
        // The first point is repeated at the end to close the polyline.
        const render::GeoPoint p[5] = {{x0, l.plotY0, 0}, {x0, l.plotY1, 0}, {x1, l.plotY1, 0}, {x1, l.plotY0, 0},
                                       {x0, l.plotY0, 0}};
        render::GeoInsertPolyline(5, p, kLabelBoxOrder);
    };
    // The texts keep the same distance from the inner side of the frame as from its outer side.
    const float margin = kColumnInset - kFrameInset;
    // With plotX0 = 0 and a text width of 1000, the frame runs from 150 to 1350 around texts from
    // 250 to 1250, leaving 100 on both sides.
    rectangle(l.plotX0 + kFrameInset, l.plotX0 + kColumnInset + leftWidth + margin);
    rectangle(l.plotX1 - kColumnInset - rightWidth - margin, l.plotX1 - kFrameInset);
}

void PieDrawColumns(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o) {
    if (b.show_leaders && (b.show_label_a || b.label_kind != kLabelNone)) PieDrawColumnLeaders(b, l);
    // A side without texts keeps width 0, which still gives a narrow frame from 150 to 350 inside
    // the plot edge.
    float left = 0, right = 0;
    if (b.labels_shown) PieDrawColumnTexts(b, l, o, kGroupC, &left, &right);
    if (b.show_label_a) PieDrawColumnTexts(b, l, o, kGroupA, &left, &right);
    if (b.show_label_frame) PieDrawLabelFrame(b, l, left, right);
}

// ---- Radial and split layouts ----

void PieCreateLabelSegments(PieTypeBlockRec& b, const ChartOptionsRec& o) {
    // Parts that are switched off get no segment here, and the drawing code tests the keys before
    // it inserts.
    if (b.show_label_a) CreateTextPart(&b.label_a_key, b.label_a_style, o);
    if (b.labels_shown) CreateTextPart(&b.label_c_key, b.label_c_style, o);
    if (b.show_leaders) OpenPart(&b.leader_key, b.leader_style);
    if (b.show_label_boxes) OpenPart(&b.label_box_key, b.label_box_style);
    if (b.show_label_frame) OpenPart(&b.label_frame_key, b.label_frame_style);
}

// The code of the groups whose texts are present.
int32_t PieLabelPresence(const PieTypeBlockRec& b, const PieLabelTextsRec& t) {
    // The code follows the texts found, not just the switches: with both groups on, a blank name
    // leaves C alone, which is then placed as a single line. B is passed as 0 because these
    // layouts draw no B text.
    return PieLabelGroupsCode(b.show_label_a && t.length[kGroupA] > 0, 0, b.labels_shown && t.length[kGroupC] > 0);
}

// Shrinks every present group to the width (one line, no lower bound).
void ShrinkToWidth(const PieLabelTextsRec& t, int32_t code, TextStyleRec* styles, float width,
                   const ChartOptionsRec& o, const render::PlotLayoutRec& l) {
    const float right = width, left = 0;
    for (int32_t g : {kGroupA, kGroupC}) {
        if (!PieCodeHasGroup(code, g)) continue;
        char slot[kSlotWidth + 1];
        // The trimmed text is padded back to a full blank-filled slot, since the fit call is given
        // kSlotWidth as the slot length.
        std::memset(slot, ' ', kSlotWidth);
        std::memcpy(slot, t.text[g], t.length[g]);
        slot[kSlotWidth] = '\0';
        // The styles are the caller's copies, so a size fitted for one label does not carry over
        // to the next.
        render::TextFitLinesToWidth(slot, 1, kSlotWidth, 1, styles[g], &right, &left, 1, o, l);
    }
}

// The outside label's fitted sizes, shrunk to the room beside it.
void FitOutside(const PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o,
                const PieLabelTextsRec& t, int32_t code, TextStyleRec* styles, float x) {
    // The nearer window edge decides: in a window from 0 to 30000, x = 23000 leaves 7000, and 7000
    // / 1.15 is about 6087, which is below the limit and causes a shrink.
    const float width = static_cast<float>(std::min(x - l.winX0, l.winX1 - x) / kOutsideFactor);
    const render::PieLabelLayoutRec& f = b.label_layout_rec;
    const int32_t fitted[3] = {f.fitted_size_a, f.fitted_size_b, f.fitted_size_c};
    bool shrink = false;
    for (int32_t g : {kGroupA, kGroupC}) {
        if (!PieCodeHasGroup(code, g)) continue;
        styles[g].fittedSize = fitted[g];
        // A stored size of -1 stands for no fitted size and forces a shrink, even where the room
        // is wide; one such group shrinks both.
        shrink = shrink || fitted[g] == -1;
    }
    if (shrink || width < kLabelWidthLimit) ShrinkToWidth(t, code, styles, width, o, l);
}

// Moves an outside label outward by a sixth (one group) or an eighth of its box's width.
float PieShiftOutsideLabel(int32_t code, int32_t angle, const PieBoxRec& box) {
    const float w = box.right - box.left;
    // A box 1200 wide moves by 200 with one group and by 150 with two.
    const float d = code == 5 ? w / 8 : w / 6;
    return RightSide(angle) ? d : -d;
}

// Edges and corners have to move together, because shifts read the edges while leaders, boxes and
// the circle test read the corners. Label shifts are horizontal, so the y values stay.
void MoveBox(PieBoxRec* box, float dx) {
    box->left += dx;
    box->right += dx;
    for (float& x : box->cornerX) x += dx;
}

// The lines of a label in its groups' segments.
void DrawLines(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o,
               const PieLabelTextsRec& t, int32_t code, TextStyleRec* styles, const PieBoxRec& box, float x, float y,
               int32_t alignment, bool outside) {
    const float hA = PieCodeHasGroup(code, kGroupA) ? TextHeight(l, o, t.text[kGroupA], t.length[kGroupA], styles[kGroupA]) : 0;
    const float hC = PieCodeHasGroup(code, kGroupC) ? TextHeight(l, o, t.text[kGroupC], t.length[kGroupC], styles[kGroupC]) : 0;
    if (PieCodeHasGroup(code, kGroupA)) {
        // The line takes 1.5 * hA of the box, so 0.75 * hA below the top is its middle, which
        // suits the middle alignments used here. The inside factor of 2/3 sets it slightly higher:
        // 133 instead of 150 for a height of 200.
        const float yA = code == 1 ? y : box.top - (outside ? 0.75f : 2.0f / 3.0f) * hA;
        InsertText(b.label_a_key, l, o, styles[kGroupA], t.text[kGroupA], false, x, yA, alignment);
    }
    if (PieCodeHasGroup(code, kGroupC)) {
        float yC = 0;
        if (outside) {
            // With two groups, C sits in the middle of the lower band, counted up from the bottom;
            // alone it takes the anchor height.
            yC = code == 3 ? y : box.bottom + 0.75f * hC;
        } else {
            // The 1.5 * hA steps over the A line. With the top at 1000, hA = 200 and hC = 100, A
            // stands at about 867 and C at about 633.
            yC = code == 3 ? box.top - 2.0f / 3.0f * hC : box.top - 1.5f * hA - 2.0f / 3.0f * hC;
        }
        InsertText(b.label_c_key, l, o, styles[kGroupC], t.text[kGroupC], true, x, yC, alignment);
    }
}

bool PieLabelTooSmall(const PieTypeBlockRec& b, int32_t code, const TextStyleRec* styles) {
    // One group below its minimum is enough to drop the whole label, so a name never appears
    // without its value for lack of size.
    if (PieCodeHasGroup(code, kGroupA) && styles[kGroupA].fittedSize < b.label_a_min_size) return true;
    return PieCodeHasGroup(code, kGroupC) && styles[kGroupC].fittedSize < b.label_c_min_size;
}

bool PieBoxInOutline(const PieTypeBlockRec& b, int32_t i, const PieBoxRec& box, double r) {
    float ox[5], oy[5];
    PieSliceOutline(b, i, ox, oy, r);
    // The box has to pass with all four corners against the five outline points, so a label that
    // sticks out in part is rejected.
    return PieCornersOnOneSide(ox, oy, 5, box.cornerX, box.cornerY, 4) == 1;
}

void PieDrawRadialLabel(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o, int32_t i, double r) {
    const render::PieGeometryRec& g = b.geometry;
    PieLabelTextsRec t{};
    PieLabelTexts(b, PieShownGroupsCode(b), PieEntryAt(b, i), &t);
    const int32_t code = PieLabelPresence(b, t);
    if (code == 0) return;
    TextStyleRec styles[3];
    PieCopyLabelStyles(b, styles);
    float x = g.label_x[i];
    const float y = g.label_y[i];
    const int32_t a = PieAngleAt(b, i);
    float x0 = 0, y0 = 0;
    PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
    // The position decides and not the layout, so one pie can mix inside and outside labels.
    // Comparing squares saves the root.
    const bool outside = (x - x0) * (x - x0) + (y - y0) * (y - y0) > r * r;
    const float v = PieShareAt(b, i);
    int32_t alignment = kAlignCentre;
    PieBoxRec box{};
    if (outside) {
        // The fit comes before the box is measured, because the box, the shift and the leader all
        // depend on the final text size.
        FitOutside(b, l, o, t, code, styles, x);
        alignment = RightSide(a) ? kAlignLeftMiddle : kAlignRightMiddle;
        PieLabelBoxForGroups(l, o, code, t, styles, alignment, x, y, 0, &box);
        const float dx = PieShiftOutsideLabel(code, a, box);
        // The text anchor and the box move by the same amount; the leader below then ends at the
        // shifted box.
        x += dx;
        MoveBox(&box, dx);
        // Outside boxes belong to the frame segment and its switch, inside boxes to the label box
        // segment.
        if (b.show_label_frame) InsertBox(b.label_frame_key, box);
        if (b.show_leaders && b.leader_key != 0) {
            gfx::SegmentScope leader(b.leader_key);
            PieDrawLeader(b, box.cornerX, box.cornerY, alignment, r, kRadialLeaderFactor, a, x0, y0);
        }
    } else {
        if (v <= kSmallShare) return;
        if (v >= kLargeShare) {
            // With a radius of 5000 the text may be 4000 wide. Just this branch can make the text
            // smaller, so the minimum size is tested here.
            ShrinkToWidth(t, code, styles, kInsideWidthFactor * static_cast<float>(r), o, l);
            if (PieLabelTooSmall(b, code, styles)) return;
        }
        PieLabelBoxForGroups(l, o, code, t, styles, alignment, x, y, 0, &box);
        // A share of 0.05 lands here: its text was not shrunk and is left out if its box crosses
        // the slice outline.
        if (v < kLargeShare && !PieBoxInOutline(b, i, box, r)) return;
        if (b.show_label_boxes) InsertBox(b.label_box_key, box);
    }
    DrawLines(b, l, o, t, code, styles, box, x, y, alignment, outside);
}

void PieDrawSplitLabel(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o, int32_t i, double r) {
    const render::PieLabelLayoutRec& f = b.label_layout_rec;
    // The position arrays hold position_count entries, which may be fewer than the labels.
    if (!f.outer_x || !f.inner_x || i >= f.position_count) return;
    PieLabelTextsRec t{};
    PieLabelTexts(b, PieShownGroupsCode(b), PieEntryAt(b, i), &t);
    const bool outerText = b.show_label_a && t.length[kGroupA] > 0;
    bool innerText = b.labels_shown && t.length[kGroupC] > 0;
    if (!outerText && !innerText) return;
    TextStyleRec styles[3];
    PieCopyLabelStyles(b, styles);
    // The stored size must be in place before the first measurement, since the push works on the
    // box that results.
    styles[kGroupA].fittedSize = f.fitted_size_a;
    const int32_t a = PieAngleAt(b, i);
    float x0 = 0, y0 = 0;
    PieSliceApex(b, &x0, &y0, i, kRadiansPerDegree, r);
    const int32_t alignment = RightSide(a) ? kAlignLeftMiddle : kAlignRightMiddle;
    float ox = f.outer_x[i];
    const float oy = f.outer_y[i];
    PieBoxRec outer{};
    if (outerText) {
        PieLabelBoxForGroups(l, o, 1, t, styles, alignment, ox, oy, 0, &outer);
        for (int32_t round = 0; round < kPushRounds; ++round) {
            float moved = ox;
            // A false answer means the box needed no push and ends the loop. Otherwise the box
            // follows the anchor by the difference, without being measured again.
            if (!PiePushOutOfCircle(a, r, outer.cornerX, outer.cornerY, &moved, x0, y0)) break;
            MoveBox(&outer, moved - ox);
            ox = moved;
        }
        // The room to the window edge is known only after the push, so the size is fitted again
        // and the box rebuilt. The edge facing the pie stays at ox, so a narrower text does not
        // slide back towards the circle.
        FitOutside(b, l, o, t, 1, styles, ox);
        PieLabelBoxForGroups(l, o, 1, t, styles, alignment, ox, oy, 0, &outer);
    }
    const float v = PieShareAt(b, i);
    PieBoxRec inner{};
    if (innerText) {
        if (v >= kLargeShare) ShrinkToWidth(t, 3, styles, kInsideWidthFactor * static_cast<float>(r), o, l);
        PieLabelBoxForGroups(l, o, 3, t, styles, kAlignCentre, f.inner_x[i], f.inner_y[i], 0, &inner);
        // A value that does not fit a small slice is dropped while its name outside is still
        // drawn.
        if (v < kLargeShare && !PieBoxInOutline(b, i, inner, r)) innerText = false;
    }
    // The name is shifted only when the value is drawn too, so this has to follow the outline
    // test, which can clear innerText.
    if (outerText && innerText) {
        const float dx = PieShiftOutsideLabel(1, a, outer);
        ox += dx;
        MoveBox(&outer, dx);
    }
    if (innerText && b.show_label_boxes) InsertBox(b.label_box_key, inner);
    if (outerText) {
        if (b.show_label_frame) InsertBox(b.label_frame_key, outer);
        if (b.show_leaders && b.leader_key != 0) {
            gfx::SegmentScope leader(b.leader_key);
            PieDrawLeader(b, outer.cornerX, outer.cornerY, alignment, r, kSplitLeaderFactor, a, x0, y0);
        }
        InsertText(b.label_a_key, l, o, styles[kGroupA], t.text[kGroupA], false, ox, oy, alignment);
    }
    if (innerText)
        InsertText(b.label_c_key, l, o, styles[kGroupC], t.text[kGroupC], true, f.inner_x[i], f.inner_y[i], kAlignCentre);
}

void PieDrawRadialLabels(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o, bool split) {
    const render::PieGeometryRec& g = b.geometry;
    // Tested before the segments are created, so a pie without label positions leaves no empty
    // ones.
    if (!g.label_x || !g.label_y) return;
    PieCreateLabelSegments(b, o);
    const double r = b.radius * (1 - b.label_shrink);
    for (int32_t i = 0; i < g.label_count; ++i) {
        if (split) {
            PieDrawSplitLabel(b, l, o, i, r);
        } else {
            PieDrawRadialLabel(b, l, o, i, r);
        }
    }
}

}  // namespace

void PieDrawLabelGroups(PieTypeBlockRec& b, const render::PlotLayoutRec& l, const ChartOptionsRec& o) {
    // The B key is cleared along with the others, although the layouts below create no segment for
    // it.
    for (int32_t* key : {&b.label_a_key, &b.label_b_key, &b.label_c_key, &b.leader_key, &b.label_box_key,
                         &b.label_frame_key})
        render::SegDeleteByKey(key);
    const bool any = PieShownGroupsCode(b) != 0;
    switch (b.label_layout) {
        // Columns are drawn without the group test, because the column code checks its own
        // switches and can draw a frame with no group shown.
        case kLayoutColumns: PieDrawColumns(b, l, o); break;
        case kLayoutInside:
        case kLayoutOutside:
        case kLayoutFit:
            if (any) PieDrawRadialLabels(b, l, o, false);
            break;
        case kLayoutSplit:
            if (any) PieDrawRadialLabels(b, l, o, true);
            break;
        default: break;
    }
}

double PieDrawArrowHead(double fromX, double fromY, double tipX, double tipY, const render::StyleItemRec& style) {
    const double dx = fromX - tipX, dy = fromY - tipY;
    const double length = std::sqrt(dx * dx + dy * dy);
    // The division below needs a length, and two points this close give no direction.
    if (length < 0.01) return 0;
    // Weight 1 gives a scale of 1, weight 3 a scale of 2.
    const double scale = 0.5 * (1 + style.weight);
    const double c = dx / length, s = dy / length;
    // The head lies along the x axis with its tip at the origin: the barbs are 220 back and 80
    // aside, the notch 180 back. The unit vector (c, s) turns it so that its body lies towards the
    // from point.
    const double shape[4][2] = {{0, 0}, {220, 80}, {180, 0}, {220, -80}};
    render::GeoPoint p[4];
    for (int k = 0; k < 4; ++k) {
        const double x = shape[k][0] * scale, y = shape[k][1] * scale;
        p[k] = {static_cast<float>(tipX + x * c - y * s), static_cast<float>(tipY + x * s + y * c), 0};
    }
    // The filled style stays in this sub-segment and does not reach the leader line, which the
    // caller inserts in the segment around it.
    gfx::SegmentScope head("");
    render::StyleItemRec solid = style;
    // The head is filled in the line's colour, so both look like one piece.
    solid.fillColor = style.color;
    solid.fillPattern = 1;
    solid.linePattern = 0;
    solid.weight = 1;
    render::StyleApply(solid);
    render::GeoInsertPolygon(4, p, kLabelOrder);
    return kArrowNotch * scale;
}

void PieDrawLeader(PieTypeBlockRec& b, const float* cx, const float* cy, int32_t alignment, double r, double factor,
                   int32_t angle, float x0, float y0) {
    // The middle of the box edge that faces the pie.
    const bool leftEdge = alignment == kAlignLeftMiddle;
    // Corners 0 and 3 are the bottom left and bottom right ones, so this is the x of the facing
    // edge; the boxes passed here are not rotated.
    const float ex = leftEdge ? cx[0] : cx[3];
    const float ey = leftEdge ? (cy[0] + cy[1]) / 2 : (cy[2] + cy[3]) / 2;
    const double rad = angle * kRadiansPerDegree;
    // With a factor of 0.93 and a radius of 5000 the line starts 4700 from the apex.
    double sx = x0 + (factor + 0.01) * r * std::sin(rad);
    double sy = y0 + (factor + 0.01) * r * std::cos(rad);
    double kx = ex;
    // The knee is where the ray from the apex through the start reaches the box's middle height: a
    // start at (3000, 4000) and a height of 6000, all from the apex, give 4500. A nearly level ray
    // has no usable crossing, so the knee then stays at the box edge.
    if (std::fabs(sy - y0) >= 1) kx = x0 + (sx - x0) * (ey - y0) / (sy - y0);
    // The knee is held at the box edge, as a flat ray would otherwise carry it into the text and
    // the line would have to double back.
    kx = RightSide(angle) ? std::min<double>(kx, ex) : std::max<double>(kx, ex);
    if (b.show_arrows) {
        const double notch = PieDrawArrowHead(kx, ey, sx, sy, b.leader_style);
        const double dx = kx - sx, dy = ey - sy, d = std::sqrt(dx * dx + dy * dy);
        // A first stretch no longer than the notch is left whole, because shortening it would move
        // the start past the knee. With d = 1000 and a notch of 180, the start moves 180 towards
        // the knee and the line meets the head at its notch.
        if (notch > 0 && d > notch) {
            sx += dx / d * notch;
            sy += dy / d * notch;
        }
    }
    render::StyleApply(b.leader_style);
    // The last stretch is level, from the knee to the box; it has no length when the knee was held
    // at the edge.
    const render::GeoPoint p[3] = {{static_cast<float>(sx), static_cast<float>(sy), 0},
                                   {static_cast<float>(kx), ey, 0},
                                   {ex, ey, 0}};
    render::GeoInsertPolyline(3, p, kLabelOrder);
}

}  // namespace charts::pie
