// The error that keeps a drawn chart from being a picture.
#include "host/chart_failure.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "charts/pie/pie_chart.h"
#include "model/matrix_handles.h"
#include "render/chart_context.h"
#include "render/chart_type.h"
#include "scene/chart.h"

namespace host {

namespace {

bool PieNoticeFails(int32_t notice) {
    return notice == charts::pie::kPieWarningMixedSigns || notice == charts::pie::kPieWarningNothingToDraw;
}

// The words of a value no axis holds ("too large", "too small"); null for one that fits.
const char* Beyond(double v) {
    const double size = std::fabs(v);
    if (size > FLT_MAX / 10) return "too large";
    if (size != 0 && size < FLT_MIN) return "too small";
    return nullptr;
}

}  // namespace

int32_t ChartFailure(const scene::Chart* chart) {
    const render::ChartContextRec* c = chart ? chart->GetContext() : nullptr;
    if (!c || !c->header) return -1;
    if (c->header->errorCode != 0) return c->header->errorCode;
    if (render::TraitsOf(c->header->chartType).assembly != render::PlotAssembly::Pie) return 0;
    // A class that hands its notice to the window clears the header's copy.
    if (PieNoticeFails(c->header->noticeCode)) return c->header->noticeCode;
    return PieNoticeFails(chart->GetReportedNotice()) ? chart->GetReportedNotice() : 0;
}

std::string ValueBeyondTheAxes(const scene::Chart* chart) {
    const render::ChartContextRec* c = chart ? chart->GetContext() : nullptr;
    const model::DataMatrix* m = c ? model::MatrixFromHandle(c->dataMatrix) : nullptr;
    if (!m || !c->header) return "";
    double missing = 0;
    model::DataMatrix::GetSystemMissing(m, &missing);
    const bool table = render::HasCategoryBlock(c->header->chartType);
    for (int32_t column = 0; column < m->columns; ++column)
        for (int32_t row = 0; row < m->rows; ++row) {
            double v = 0;
            const bool read = model::DataMatrix::GetValue(m, &v, row, column) == model::kStatusDone;
            if (!read || !std::isfinite(v) || v == missing) continue;
            const char* words = Beyond(v);
            if (!words) continue;
            char text[160];
            std::snprintf(text, sizeof text, "a value is %s to draw: %g in %s %d, %s %d", words, v,
                          table ? "series" : "variable", column + 1, table ? "category" : "case", row + 1);
            return text;
        }
    return "";
}

}  // namespace host
