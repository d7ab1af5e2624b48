// The steps of the category pass driver that other parts of the engine provide.
#include "charts/category/category_slots.h"

#include "charts/category/boxplot_setup.h"
#include "charts/category/category_body.h"
#include "charts/category/ibeam_engine.h"
#include "charts/category/paired_lines.h"
#include "charts/category/range_bars.h"

namespace charts::category {

namespace {

// The table is filled from the engine's own steps on the first call, so either accessor may run
// first, and a set before the first get just overwrites those defaults.
CategorySlots& Slots() {
    static CategorySlots slots = DefaultCategorySlots();
    return slots;
}

}  // namespace

// Hands out the live table, so a reference kept across SetCategorySlots sees the new slots.
const CategorySlots& GetCategorySlots() { return Slots(); }

void SetCategorySlots(const CategorySlots& slots) { Slots() = slots; }

// chartDataPass is not assigned here and keeps the null of its member initialiser.
CategorySlots DefaultCategorySlots() {
    CategorySlots slots;
    slots.setUpType3 = PopSetUpType3;
    slots.setUpType9 = PopSetUpType9;
    slots.setUpBoxplot = PopSetUpBoxplot;
    slots.setUpType2425 = PopSetUpType2425;
    slots.boxDataRange = PopBoxDataRange;
    slots.setMedianStyles = PopSetMedianStyles;
    slots.drawBody = PopDrawBody;
    return slots;
}

}  // namespace charts::category
