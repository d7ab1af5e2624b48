// The layer-group chart classes on a data set opened again.
#include "class_road.h"

#include <algorithm>

#include "chart_source.h"
#include "charts/category/category_slots.h"
#include "charts/category/range_chart_classes.h"
#include "model/current_matrix.h"
#include "render/chart_context.h"
#include "render/chart_fonts.h"
#include "render/data_pass.h"
#include "scene/chart.h"

namespace app {

// The matrix current at this moment is remembered before the open can replace it, so construct
// this while the drawn chart's matrix is still current.
ClassRoad::ClassRoad(const std::string& file, int32_t dataSet, const std::string& command)
    : drawnMatrix_(model::DmGetCurrentMatrix()) {
    ChartSource source;
    opened_ = OpenChartSource(file, dataSet, command, &source);
    // Only the data is wanted here; a chart file's records are left unread.
    CloseChartSource(source);
    // A failed open may already have made another matrix current. That one is released, while the
    // comparison keeps the drawn chart's matrix from being released in its place.
    if (!opened_ && model::DmGetCurrentMatrix() != drawnMatrix_) model::DmReleaseCurrent();
    if (!opened_) model::DmSetCurrentMatrix(drawnMatrix_);
}

ClassRoad::~ClassRoad() {
    // After a failed open the constructor has already put the drawn matrix back.
    if (!opened_) return;
    model::DmReleaseCurrent();
    model::DmSetCurrentMatrix(drawnMatrix_);
}

scene::Chart* ClassRoad::Build(const render::ChartContextRec& drawn, int32_t window, const char* name) {
    const int32_t type = drawn.header->chartType;
    if (!opened_ || !charts::category::IsRangeChartType(type)) return nullptr;
    render::ChartContextRec* context = render::ChartContextAlloc(0);
    if (!context) return nullptr;
    // The look is copied into the new context before the chart is made on it; the drawn chart's
    // context is only read.
    std::copy(drawn.options->colorTable, drawn.options->colorTable + 16, context->options->colorTable);
    render::FontTableFindOrAddDefault(&context->options->fontTable);
    context->options->textSizeFactor = drawn.options->textSizeFactor;
    scene::Chart* chart = charts::category::MakeRangeChartOn(context, type, window, name);
    if (!chart) {
        // The context is freed here only when no chart was made on it.
        render::ChartContextFree(context);
        return nullptr;
    }
    // A new chart takes the data set's settings in its first compute.
    charts::category::CategorySlots slots = charts::category::GetCategorySlots();
    // The slots are shared by all category charts, so the data pass is put in for this one build
    // and the earlier set is restored right after it. Build() has to stay between the two calls.
    const charts::category::CategorySlots before = slots;
    slots.chartDataPass = [](render::ChartContextRec& c) { render::ChartDataPass(c); };
    charts::category::SetCategorySlots(slots);
    chart->Build();
    charts::category::SetCategorySlots(before);
    return chart;
}

}  // namespace app
