// The error that keeps a drawn chart from being a picture.
#include "host/chart_failure.h"

#include "charts/pie/pie_chart.h"
#include "render/chart_context.h"
#include "scene/chart.h"

namespace host {

namespace {

bool PieNoticeFails(int32_t notice) {
    return notice == charts::pie::kPieWarningMixedSigns || notice == charts::pie::kPieWarningNothingToDraw;
}

}  // namespace

int32_t ChartFailure(const scene::Chart* chart) {
    const render::ChartContextRec* c = chart ? chart->GetContext() : nullptr;
    if (!c || !c->header) return -1;
    if (c->header->errorCode != 0) return c->header->errorCode;
    if (c->header->chartType != render::ChartType::Pie) return 0;
    // A class that hands its notice to the window clears the header's copy.
    if (PieNoticeFails(c->header->noticeCode)) return c->header->noticeCode;
    return PieNoticeFails(chart->GetReportedNotice()) ? chart->GetReportedNotice() : 0;
}

}  // namespace host
