// The steps of the category pass driver that other parts of the engine provide.
#include "charts/category/category_slots.h"

namespace charts::category {

namespace {

CategorySlots& Slots() {
    static CategorySlots slots = DefaultCategorySlots();
    return slots;
}

}  // namespace

const CategorySlots& GetCategorySlots() { return Slots(); }

void SetCategorySlots(const CategorySlots& slots) { Slots() = slots; }

CategorySlots DefaultCategorySlots() { return CategorySlots{}; }

}  // namespace charts::category
