// The steps of the category pass driver that other parts of the engine provide.
#include "charts/category/category_slots.h"

#include "charts/category/boxplot_setup.h"
#include "charts/category/category_body.h"

namespace charts::category {

namespace {

CategorySlots& Slots() {
    static CategorySlots slots = DefaultCategorySlots();
    return slots;
}

}  // namespace

const CategorySlots& GetCategorySlots() { return Slots(); }

void SetCategorySlots(const CategorySlots& slots) { Slots() = slots; }

CategorySlots DefaultCategorySlots() {
    CategorySlots slots;
    slots.setUpBoxplot = PopSetUpBoxplot;
    slots.boxDataRange = PopBoxDataRange;
    slots.setMedianStyles = PopSetMedianStyles;
    slots.drawBody = PopDrawBody;
    return slots;
}

}  // namespace charts::category
