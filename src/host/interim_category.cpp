// The interim class of the range and boxplot kinds (3, 9, 23, 24, 25): the category engine's
// passes in one go.
#include "host/interim_chart.h"

#include "charts/category/pass_driver.h"
#include "charts/category/population_table.h"
#include "host/chart_file_fill.h"
#include "render/chart_segment.h"

namespace host {

namespace {

int32_t DrawCategoryKind(render::ChartContextRec& c, int32_t window, scene::Chart** /*extra*/) {
    OpenInterimPicture(c, c.header->chartType, window);
    charts::category::PassCategoryCompute(c);
    ReadChartFileRecords(FactoryChartFile(), c);
    charts::category::PassCategoryPrepareDraw(c);
    render::SegFinishChart(c);
    return c.header->errorCode;
}

void ReleaseCategoryKind(render::ChartContextRec& c) {
    if (c.typeBlock) charts::category::PopTableFree(&c.typeBlock->category);
}

}  // namespace

InterimPasses RangeAndBoxplotPasses() { return {&DrawCategoryKind, &ReleaseCategoryKind}; }

}  // namespace host
