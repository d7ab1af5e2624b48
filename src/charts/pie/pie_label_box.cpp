// Label texts and label boxes of a pie.
#include "charts/pie/pie_label_box_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/segments.h"
#include "render/text_primitives.h"

namespace charts::pie {

namespace {

// Picks a slice label's texts out of fixed-width slot arrays, measures them and works out the
// turned box they fill. A combination code selects the groups, the trimmed texts become up to
// three lines, and the lines are measured one by one and stacked into the box. Measuring happens
// in a scratch child segment, so the text attributes it needs do not stay behind in the caller's
// segment. The row height takes the same path with filler text, so it agrees with the box heights.
constexpr double kBoxPi = 3.14159;
constexpr float kLineSpacing = 1.5f;

// The slots lie back to back, so slot 2 starts at 2 * kSlotWidth. A full slot is copied whole, so
// out needs room for kSlotWidth + 1 characters.
void SlotText(const char* slots, int32_t count, int32_t index, char* out, int32_t* length) {
    out[0] = '\0';
    *length = 0;
    if (!slots || index < 0 || index >= count) return;
    const char* slot = slots + static_cast<size_t>(index) * kSlotWidth;
    int32_t n = kSlotWidth;
    while (n > 0 && slot[n - 1] == ' ') --n;
    std::memcpy(out, slot, n);
    out[n] = '\0';
    *length = n;
}

// A nameless child of the open segment that holds the measuring styles, deleted afterwards.
class ScratchSegment {
public:
    ScratchSegment() : key_(gfx::OpenSegment("")) {}
    // The segment is closed before it is deleted, so anything opened inside it must already be
    // closed here.
    ~ScratchSegment() {
        gfx::CloseSegment();
        if (key_ != 0) gfx::DeleteByKey(key_);
    }
    // A copy would close and delete the same segment a second time.
    ScratchSegment(const ScratchSegment&) = delete;
    ScratchSegment& operator=(const ScratchSegment&) = delete;

private:
    gfx::Key key_;
};

}  // namespace

bool PieCodeHasGroup(int32_t code, int32_t group) {
    // Codes 1 to 3 are the single groups, 4 is A with B, 5 is A with C, 6 is B with C and 7 is all
    // three.
    switch (group) {
        case kGroupA: return code == 1 || code == 4 || code == 5 || code == 7;
        case kGroupB: return code == 2 || code == 4 || code == 6 || code == 7;
        case kGroupC: return code == 3 || code == 5 || code == 6 || code == 7;
        default: return false;
    }
}

void PieLabelTexts(const PieTypeBlockRec& b, int32_t code, int32_t entry, PieLabelTextsRec* t) {
    // Names and B texts are stored by slice, C texts by visible entry. With visible_slices {0, 2,
    // 3}, entry 1 takes name 2 but value text 1.
    const int32_t slice = b.draw_list.visible_slices && entry >= 0 && entry < b.draw_list.visible_count
                              ? b.draw_list.visible_slices[entry]
                              : -1;
    // A hidden group passes a null array and so comes out empty, which keeps it out of lineCount
    // as well.
    SlotText(PieCodeHasGroup(code, kGroupA) ? b.slice_names : nullptr, b.name_count, slice, t->text[kGroupA],
             &t->length[kGroupA]);
    SlotText(PieCodeHasGroup(code, kGroupB) ? b.label_b_texts : nullptr, b.label_b_count, slice, t->text[kGroupB],
             &t->length[kGroupB]);
    SlotText(PieCodeHasGroup(code, kGroupC) ? b.value_texts : nullptr, b.share_count, entry, t->text[kGroupC],
             &t->length[kGroupC]);
    t->lineCount = 0;
    for (int32_t g = 0; g < 3; ++g) t->lineCount += t->length[g] > 0;
}

void PieCopyLabelStyles(const PieTypeBlockRec& b, render::TextStyleRec* styles) {
    styles[kGroupA] = b.label_a_style;
    styles[kGroupB] = b.label_b_style;
    styles[kGroupC] = b.label_c_style;
}

void PieMeasureText(const PlotLayoutRec& l, const render::ChartOptionsRec& o, const char* text, int32_t length,
                    render::TextStyleRec& style, float* width, float* height) {
    *width = *height = 0;
    if (!text || length <= 0) return;
    ScratchSegment scratch;
    // The style has to be set first, because the extent depends on the text attributes in force.
    render::TextApplyStyle(style, o);
    int32_t descent = 0;
    render::TextExtent(text, length, width, &descent, height, l);
}

void PieLabelBox(const PlotLayoutRec& l, const render::ChartOptionsRec& o, int32_t lineCount,
                 const PieLabelLine* lines, double ax, double ay, int32_t alignment, double rotation, PieBoxRec* box) {
    float w = 0, h = 0;
    for (int32_t k = 0; k < lineCount; ++k) {
        float lw = 0, lh = 0;
        PieMeasureText(l, o, lines[k].text, lines[k].length, *lines[k].style, &lw, &lh);
        w = std::max(w, lw);
        // Line heights of 200 and 100 give a box 450 high.
        h += kLineSpacing * lh;
    }
    double left = ax;
    // Alignment 8 at (1000, 1000) with w = 600 and h = 300 gives left 400 and, as 8 % 3 is 2,
    // bottom 850.
    if (alignment >= 4 && alignment <= 6) left = ax - w / 2.0;
    if (alignment >= 7 && alignment <= 9) left = ax - w;
    double bottom = ay;
    if (alignment % 3 == 0) bottom = ay - h;
    if (alignment % 3 == 2) bottom = ay - h / 2.0;
    box->left = static_cast<float>(left);
    box->right = static_cast<float>(left + w);
    box->bottom = static_cast<float>(bottom);
    box->top = static_cast<float>(bottom + h);
    // PieDrawLeader relies on this corner order: 0 and 1 form the left edge, 2 and 3 the right
    // one.
    const double xs[4] = {box->left, box->left, box->right, box->right};
    const double ys[4] = {box->bottom, box->top, box->top, box->bottom};
    const double theta = rotation * kBoxPi / 180.0;
    const double c = std::cos(theta), s = std::sin(theta);
    for (int k = 0; k < 4; ++k) {
        // A positive angle turns counterclockwise; at 90 degrees a corner 100 to the right of the
        // anchor ends up about 100 above it.
        box->cornerX[k] = static_cast<float>(ax + (xs[k] - ax) * c - (ys[k] - ay) * s);
        box->cornerY[k] = static_cast<float>(ay + (xs[k] - ax) * s + (ys[k] - ay) * c);
    }
}

void PieLabelBoxForGroups(const PlotLayoutRec& l, const render::ChartOptionsRec& o, int32_t code,
                          const PieLabelTextsRec& t, render::TextStyleRec* styles, int32_t alignment, double ax,
                          double ay, double rotation, PieBoxRec* box) {
    PieLabelLine lines[3];
    int32_t n = 0;
    for (int32_t g = 0; g < 3; ++g)
        if (PieCodeHasGroup(code, g)) lines[n++] = {t.text[g], t.length[g], &styles[g]};
    PieLabelBox(l, o, n, lines, ax, ay, alignment, rotation, box);
}

float PieLabelRowHeight(const PlotLayoutRec& l, const render::ChartOptionsRec& o, int32_t code,
                        const PieTypeBlockRec& b, render::TextStyleRec* styles) {
    PieLabelTextsRec t{};
    PieLabelTexts(b, code, 0, &t);
    for (int32_t g = 0; g < 3; ++g) {
        if (!PieCodeHasGroup(code, g) || t.length[g] > 0) continue;
        // The filler gives a blank row a height; otherwise it would count as 0.
        std::strcpy(t.text[g], "Og");
        t.length[g] = 2;
    }
    PieBoxRec box{};
    // Alignment 3 at the origin puts the top at 0 and the bottom at minus the height.
    PieLabelBoxForGroups(l, o, code, t, styles, 3, 0, 0, 0, &box);
    return box.top - box.bottom;
}

}  // namespace charts::pie
