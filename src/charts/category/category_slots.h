// The steps of the category pass driver that the kinds' own set-ups, the boxplot and the
// category body provide. A slot left null is skipped (a set-up or the body) or counts as
// failed (the boxplot's data range); tests install fakes with SetCategorySlots.
#pragma once

#include <cstdint>

#include "charts/category/draw_pass_work.h"
#include "render/chart_context.h"

namespace charts::category {

struct CategorySlots {
    // Compute-pass set-ups of the kinds with their own table: 3, 9, 23, and 24 and 25.
    int32_t (*setUpType3)(render::ChartContextRec& context) = nullptr;
    int32_t (*setUpType9)(render::ChartContextRec& context) = nullptr;
    int32_t (*setUpBoxplot)(render::ChartContextRec& context) = nullptr;
    int32_t (*setUpType2425)(render::ChartContextRec& context) = nullptr;
    // The boxplot's value range over its box statistics and shown outliers and extremes: 0 or 10.
    int32_t (*boxDataRange)(int32_t axisFlag, render::CategoryTypeBlockRec& block, double* lo, double* hi) = nullptr;
    // The boxplot's median styles.
    void (*setMedianStyles)(int32_t count, render::StyleItemRec* items) = nullptr;
    // The body of the draw pass.
    void (*drawBody)(render::ChartContextRec& context, DrawPassWorkRec& work) = nullptr;
    // The rendering core's data pass that a new chart's set-up runs last.
    void (*chartDataPass)(render::ChartContextRec& context) = nullptr;
};

// The slots in effect: the engine's own until SetCategorySlots replaces them.
const CategorySlots& GetCategorySlots();
void SetCategorySlots(const CategorySlots& slots);
// The engine's own steps, as built so far.
CategorySlots DefaultCategorySlots();

}  // namespace charts::category
