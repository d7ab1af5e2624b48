// Set-up steps shared by the category and range kinds.
#include "charts/category/setup_steps_internal.h"

#include <cstring>

#include "charts/category/category_codes_internal.h"
#include "model/current_matrix.h"
#include "render/axis_scaling.h"
#include "render/data_pass.h"
#include "render/scale_tick_labels.h"
#include "util/memory.h"

namespace charts::category {

namespace {

// Fills a chart's count, scale, label, title and legend fields from the current matrix and the
// scaling helpers. PopScaleFromTemplate sets the range, increment and decimals that
// PopScaleTickLabels reads, so a new scale has to be set before its labels are built. Nothing is
// kept between calls: results go into the context or axis passed in.
constexpr int16_t kTemplateAxisY = 14;

}  // namespace

int32_t PopSetUpCounts(render::ChartContextRec& context) {
    int32_t cells = model::DmCellCount();
    int32_t categories = model::DmCategoryCount();
    // Both counts are tested before either is stored, so a failure leaves the block and the axis
    // with their former counts.
    if (cells == -1 || categories == -1) {
        context.header->errorCode = kErrorNoData;
        return kErrorNoData;
    }
    render::CategoryTypeBlockRec& block = context.typeBlock->category;
    block.popCount = block.seriesCount = cells;
    block.categoryCount = context.categoryAxis->labcount = categories;
    return 0;
}

int32_t PopScaleTickLabels(render::ScaleAxisRec& a, int32_t* errorCell) {
    int32_t status = 0;
    render::ScaleTickLabels(a.smin, a.smax, a.sinc, a.labfmt1, a.leadch, a.trailch, a.scalefactor, a.labfmt2,
                            &a.labtext, &a.labbytes, &a.labcount, &status);
    // Written on failure only, so a success does not wipe an error already in the cell.
    if (status != 0) *errorCell = status;
    return status;
}

int32_t PopScaleFromTemplate(double lo, double hi, render::ScaleAxisRec& a) {
    render::ScaleFromBounds(kTemplateAxisY, lo, hi, &a.smin, &a.smax, &a.sinc);
    // The decimals depend on the range and increment that ScaleFromBounds has just written.
    a.labfmt1 = render::ScaleDefaultDecimals(a.smin, a.smax, a.sinc);
    a.sminor = a.sinc;
    return a.labfmt1;
}

void ScaleAxisTitleClear(render::ScaleAxisRec& a) {
    util::MemFree(a.ttltext);
    a.ttltext = nullptr;
    a.ttllen = 0;
}

void ScaleAxisTitleFromSeries(render::ScaleAxisRec& a) {
    if (model::DmSeriesCount() != 1) {
        ScaleAxisTitleClear(a);
        return;
    }
    // An existing title wins over the series name.
    if (a.ttltext) return;
    model::DmResetSeriesCursor();
    int32_t series = model::DmNextSeries();
    char* name = series != -1 ? model::DmGetVariableNameConverted(series) : nullptr;
    // The axis owns this text from here on; ScaleAxisTitleClear frees it.
    a.ttltext = name;
    a.ttllen = name ? static_cast<int32_t>(std::strlen(name)) : 0;
}

void ScaleAxisTitleUpdate(render::ScaleAxisRec& axis) { ScaleAxisTitleFromSeries(axis); }

int32_t PopLegendAlwaysShown() { return 1; }

int32_t PopLegendShownForCells() { return model::DmCellCount() != 1 ? 1 : 0; }

void PopTakeTemplateSettings(render::ChartContextRec& c) {
    if (c.takesTemplate != 0) render::ChartDataPass(c);
}

}  // namespace charts::category
