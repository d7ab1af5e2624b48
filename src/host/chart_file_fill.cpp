// Chart file records read into a built chart.
#include "host/chart_file_fill_internal.h"

#include <algorithm>
#include <iterator>

#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "host/problem_report.h"

namespace host {

void ReadChartFileRecords(FILE*& chartFile, render::ChartContextRec& c) {
    if (!chartFile) return;
    const render::ChartHeaderRec header = *c.header;
    const render::ChartOptionsRec options = *c.options;
    int32_t status = files::kFileOk;
    files::ChartFileReadByVersion(chartFile, c, &status);
    const bool early = status == files::kFileOk && files::ChartFileStoppedEarly(c);
    files::ChartFileCloseRead(chartFile);
    chartFile = nullptr;
    // Records that stop before the file's end are drawn as read, with the warning of an early end
    // and the status the reader gave (0 for records read whole before the file ended).
    if (status != files::kFileOk)
        ReportProblem("", "chart file read stopped: status " + std::to_string(status) + " (" +
                              files::ChartFileStatusText(status) + ")");
    else if (early)
        ReportProblem("", "chart file read stopped: status " + std::to_string(status) + " (" +
                              files::ChartFileStatusText(files::kFileEnded) + ")");
    const int32_t orientation = c.header->orientation;
    uint8_t reserved[sizeof header.reserved] = {};
    std::copy(std::begin(c.header->reserved), std::end(c.header->reserved), reserved);
    *c.header = header;
    c.header->orientation = orientation;
    std::copy(std::begin(reserved), std::end(reserved), c.header->reserved);
    c.options->frameState = options.frameState;
    c.options->innerFrameState = options.innerFrameState;
    c.options->outerFrameState = options.outerFrameState;
    c.options->innerFrameKey = options.innerFrameKey;
    c.options->outerFrameKey = options.outerFrameKey;
    c.options->plotExtraKey = options.plotExtraKey;
    c.options->textSizeFactor = options.textSizeFactor;
}

}  // namespace host
