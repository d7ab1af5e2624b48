// The sources a chart is drawn from: host data sets and chart files.
#include "host/chart_source_internal.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/chart_file_stream.h"
#include "files/data_block.h"
#include "files/record_codec.h"
#include "host/host_data_files.h"
#include "host/problem_report.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_set_list.h"
#include "platform/hostsvc/terminal_text.h"

namespace host {

namespace {

// Finds out which kind of source a file is and loads it. OpenChartSource first lists the file as
// host data; a good listing goes to LoadHostDataSet, and only a wrong magic sends the file on to
// OpenChartFile. The matrix and the data template that get loaded are shared state outside the
// ChartSource, so a source that was opened is given back through CloseChartSource unless its data
// is to stay loaded. Failures are reported under the command's name where they are found.
bool LoadHostDataSet(const std::string& file, int32_t n, const std::string& command, model::DataSetEntryRec* head,
                     std::string& name) {
    const model::DataSetEntryRec* entry = head;
    int32_t count = 0;
    // Counted only for the message about a data set that is not there.
    for (const model::DataSetEntryRec* e = head; e; e = e->next) ++count;
    // Past the end of the list the entry becomes null, but an n below 1 leaves it at the head,
    // which is why n is tested separately. With 3 sets, n = 4 gives null and n = 0 the first
    // entry.
    for (int32_t i = 1; entry && i < n; ++i) entry = entry->next;
    if (entry) name = entry->name;
    if (!entry || n < 1) {
        PrintNoDataSet(command, file, n, count);
        return false;
    }
    return LoadDataSetNamed(command, file, n, entry->name);
}

bool OpenChartFile(const std::string& file, int32_t n, const std::string& command, ChartSource* source) {
    render::ChartType type = render::ChartType::Line;
    int32_t status = files::kFileOk;
    int16_t fromFile = 0;
    FILE* f = files::ChartFileOpenRead(file.c_str(), &type, &fromFile, &status);
    if (!f) {
        ReportProblem(command, SourceProblem(file, true));
        return false;
    }
    // The file is open even when its header was refused, so this branch must close it. The saved
    // header bytes tell a file cut short from one of another kind; the magic is compared low byte
    // first.
    if (status != files::kFileOk) {
        // A chart file's magic with too few bytes behind it is a chart file cut short.
        if (status == files::kFileEnded && files::ChartFileLastHeader()[0] == (files::kChartFileMagic & 0xff) &&
            files::ChartFileLastHeader()[1] == (files::kChartFileMagic >> 8))
            ReportProblem(command, "the chart file '" + file + "' is cut short: it ends inside its " +
                                       std::to_string(files::kChartFileHeaderSize) + "-byte header");
        else if (status == files::kFileTooLong)
            ReportProblem(command, "the chart file '" + file + "' is damaged: its header names chart type " +
                                       std::to_string(files::LoadLong(files::ChartFileLastHeader() + files::kHeaderChartTypeAt)) +
                                       ", not 0 to 27");
        else
            ReportProblem(command, SourceProblem(file, true));
        files::ChartFileCloseRead(f);
        return false;
    }
    if (n != 1) {
        ReportProblem(command, "'" + file + "' is a chart file, which holds one chart");
        files::ChartFileCloseRead(f);
        return false;
    }
    // This read also moves the stream past the data block, so the file handed over stands at what
    // follows it.
    if (files::ChartDataBlockRead(f) != model::kStatusDone) {
        ReportProblem(command, "the data of the chart file '" + file + "' cannot be read: " + files::ChartDataBlockProblem());
        files::ChartFileCloseRead(f);
        return false;
    }
    // The source is filled in only after every check, so a refused chart file leaves it without a
    // stream and fromFile() stays false.
    source->chartType = type;
    source->chartFile = f;
    source->name = file;
    return true;
}

}  // namespace

bool OpenChartSource(const std::string& file, int32_t n, const std::string& command, ChartSource* source) {
    *source = ChartSource{};
    model::DataSetEntryRec* head = nullptr;
    const int16_t listed = model::DataSetList::Load(file.c_str(), &head);
    if (listed == model::kHdfGood) {
        const bool loaded = LoadHostDataSet(file, n, command, head, source->name);
        model::DataSetList::Free(head);
        // The chart type comes from the data template, which holds this data set's value only once
        // the load succeeded.
        if (loaded) source->chartType = render::ChartTypeOfHostKind(model::DtGetChartType());
        return loaded;
    }
    model::DataSetList::Free(head);
    // Any other reader error means the file was host data or could not be read, and trying it as a
    // chart file would hide the real cause.
    if (model::HdfState().errorCode == model::kHdfErrBadMagic) return OpenChartFile(file, n, command, source);
    ReportProblem(command, SourceProblem(file, true));
    return false;
}

void CloseChartSource(ChartSource& source) {
    files::ChartFileCloseRead(source.chartFile);
    // From here fromFile() answers false, so a caller that needs the kind of source must ask
    // before closing. The name and the chart type stay.
    source.chartFile = nullptr;
    model::DmReleaseCurrent();
    model::DtFree();
}

}  // namespace host
