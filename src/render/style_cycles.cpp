// Default style cycles of the series.
#include "render/style_cycles.h"

#include "util/settings.h"

namespace render {

namespace {
// Builds style items from the series number alone. The mode sets a period of 16 or 1, and line or
// fill patterns advance only once a period is used up. The entry points without a mode argument
// read the option once per call, so one array never mixes modes.
int32_t CycleColor(int32_t i, bool colorMode) { return colorMode ? DefaultCycleColor(i) : 1; }
int32_t Period(bool colorMode) { return colorMode ? 16 : 1; }
bool ColorMode() { return util::OptionFlag131Off() == 0; }
}  // namespace

int32_t DefaultCycleColor(int32_t i) {
    // The added 16 keeps negative i in range. 0 gives 2, 13 gives 15, 14 comes to 0 and so becomes
    // 1, and 15 gives 1 directly.
    const int32_t color = ((i % 16) + 16 + 2) % 16;
    return color == 0 ? 1 : color;
}

void AssignLineStylesInMode(int32_t n, StyleItemRec* items, bool colorMode) {
    if (!items) return;
    const int32_t m = Period(colorMode);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t step = i / m;
        // In colour mode i = 16 is step 1, pattern 1 at weight 1; i = 64 is step 4, pattern 0
        // again at weight 2.
        items[i] = StyleItemRec{CycleColor(i, colorMode), step % 4, 0, 0, (step / 4) % 4 + 1};
    }
}

void AssignSolidStylesInMode(int32_t n, StyleItemRec* items, bool colorMode) {
    if (!items) return;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t color = CycleColor(i, colorMode);
        items[i] = StyleItemRec{color, 0, 1, color, 1};
    }
}

void AssignFillStylesInMode(int32_t n, StyleItemRec* items, bool colorMode) {
    if (!items) return;
    const int32_t m = Period(colorMode);
    int32_t s = 0;
    for (int32_t i = 0; i < n; ++i, ++s) {
        // In colour mode s starts at 16; after 112 items it reaches 128, which is pattern 0 again,
        // and jumps to 144. Patterns thus stay within 1..7.
        if ((s / m) % 8 == 0) s += m;  // fill pattern 0 (no fill) is skipped
        items[i] = StyleItemRec{colorMode ? 1 : 0, 0, (s / m) % 8, CycleColor(i, colorMode), 1};
    }
}

void AssignFillStyles(int32_t n, StyleItemRec* items) { AssignFillStylesInMode(n, items, ColorMode()); }
void AssignFillStylesFwd(int32_t n, StyleItemRec* items) { AssignFillStylesInMode(n, items, ColorMode()); }
void AssignLineStyles(int32_t n, StyleItemRec* items) { AssignLineStylesInMode(n, items, ColorMode()); }
void AssignSolidStyles(int32_t n, StyleItemRec* items) { AssignSolidStylesInMode(n, items, ColorMode()); }

}  // namespace render
