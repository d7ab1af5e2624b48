// The sources a chart is drawn from: host data sets and chart files.
#include "chart_source.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "chart_render.h"
#include "data_sets.h"
#include "files/chart_file.h"
#include "files/chart_file_format.h"
#include "files/data_block.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "model/host_data_set_list.h"

namespace app {

namespace {

// Walks the list twice: once to count the entries for the error text, once to step to entry n.
// With n = 3 and two entries, the second loop reaches the second entry at i = 1 and null at i = 2,
// so the message says "it has 2".
bool LoadHostDataSet(const std::string& file, int32_t n, const std::string& command, model::DataSetEntryRec* head) {
    const model::DataSetEntryRec* entry = head;
    int32_t count = 0;
    for (const model::DataSetEntryRec* e = head; e; e = e->next) ++count;
    for (int32_t i = 1; entry && i < n; ++i) entry = entry->next;
    if (!entry) {
        std::fprintf(stderr, "chartengine %s: '%s' has no data set %d (it has %d)\n", command.c_str(), file.c_str(), n,
                     count);
        return false;
    }
    // The data template is made before the load, and a failure of either step gives the same
    // message. The load goes by the entry's name, so the caller must keep the list alive until
    // this returns.
    if (model::DtCreate() != model::kStatusDone || model::HdfLoadDataSet(entry->name) != model::kHdfGood) {
        std::fprintf(stderr, "chartengine %s: data set %d of '%s' could not be loaded: %s\n", command.c_str(), n,
                     file.c_str(), ReaderErrorText().c_str());
        return false;
    }
    return true;
}

const char* HeaderProblem(int32_t status) {
    // Every status other than the bad magic is worded as a short header, so call this only for a
    // status that is not kFileOk.
    return status == files::kFileBadMagic ? "bad magic" : "shorter than a chart file header";
}

// On success the open stream passes to the source, standing just after the data block, where
// ReadChartFileRecords goes on. Each failure after the open closes it here and leaves the source
// untouched.
bool OpenChartFile(const std::string& file, int32_t n, const std::string& command, ChartSource* source) {
    int32_t type = -1, status = files::kFileOk;
    int16_t fromFile = 0;
    FILE* f = files::ChartFileOpenRead(file.c_str(), &type, &fromFile, &status);
    if (!f) {
        std::fprintf(stderr, "chartengine %s: cannot open '%s'\n", command.c_str(), file.c_str());
        return false;
    }
    // The open can hand back a stream together with a bad status, so the stream has to be closed
    // on this path too.
    if (status != files::kFileOk) {
        std::fprintf(stderr, "chartengine %s: '%s' is not a host data file or chart file: %s\n", command.c_str(),
                     file.c_str(), HeaderProblem(status));
        files::ChartFileCloseRead(f);
        return false;
    }
    if (n != 1) {
        std::fprintf(stderr, "chartengine %s: '%s' is a chart file, which holds one chart\n", command.c_str(),
                     file.c_str());
        files::ChartFileCloseRead(f);
        return false;
    }
    if (files::ChartDataBlockRead(f) != model::kStatusDone) {
        std::fprintf(stderr, "chartengine %s: the data of the chart file '%s' cannot be read\n", command.c_str(),
                     file.c_str());
        files::ChartFileCloseRead(f);
        return false;
    }
    // An empty DATADMP counts as not set.
    if (const char* dump = std::getenv("DATADMP"); dump && *dump) model::DataMatrix::Dump(model::DmGetCurrentMatrix());
    source->chartType = type;
    source->chartFile = f;
    return true;
}

}  // namespace

// The host data reader gets the first try. The source is reset before anything can fail, so after
// a false answer it holds no stream and CloseChartSource may still be called on it.
bool OpenChartSource(const std::string& file, int32_t n, const std::string& command, ChartSource* source) {
    *source = ChartSource{};
    model::DataSetEntryRec* head = nullptr;
    const int16_t listed = model::DataSetList::Load(file.c_str(), &head);
    if (listed == model::kHdfGood) {
        const bool loaded = LoadHostDataSet(file, n, command, head);
        // The list is freed only after the load, which reads the entry's name out of it.
        model::DataSetList::Free(head);
        // The type comes from the data template, which the load has just filled; a chart file
        // brings its type in its header instead.
        if (loaded) source->chartType = ChartTypeOfKind(model::DtGetChartType());
        return loaded;
    }
    model::DataSetList::Free(head);
    // Only a bad magic leads on to the chart file reader. Any other listing error is reported as
    // it is.
    if (model::HdfState().errorCode == model::kHdfErrBadMagic) return OpenChartFile(file, n, command, source);
    std::fprintf(stderr, "chartengine %s: cannot list '%s': %s\n", command.c_str(), file.c_str(),
                 ReaderErrorText().c_str());
    return false;
}

void ReadChartFileRecords(ChartSource& source, render::ChartContextRec& c) {
    if (!source.chartFile) return;
    // Both records are copied by value before the read, because the read writes into the same
    // context.
    const render::ChartHeaderRec header = *c.header;
    const render::ChartOptionsRec options = *c.options;
    int32_t status = files::kFileOk;
    files::ChartFileReadByVersion(source.chartFile, c, &status);
    // The stream is closed whether or not the read succeeded. After a stopped read the steps below
    // still run, so the chart keeps its own drawing state in either case.
    CloseChartSource(source);
    // The chart windows draw what was read; the stand-in host says where reading stopped.
    if (status != files::kFileOk) std::fprintf(stderr, "chart file read stopped: status %d\n", status);
    // The header is restored the other way round from the options: the new chart's header goes
    // back whole, and only the orientation and the reserved bytes of the file survive. They must
    // be taken out before the assignment overwrites them.
    const int32_t orientation = c.header->orientation;
    uint8_t reserved[sizeof header.reserved];
    std::copy(std::begin(c.header->reserved), std::end(c.header->reserved), reserved);
    *c.header = header;
    c.header->orientation = orientation;
    std::copy(std::begin(reserved), std::end(reserved), c.header->reserved);
    // The options stay as the file gave them, except for these seven fields.
    c.options->frameState = options.frameState;
    c.options->innerFrameState = options.innerFrameState;
    c.options->outerFrameState = options.outerFrameState;
    c.options->innerFrameKey = options.innerFrameKey;
    c.options->outerFrameKey = options.outerFrameKey;
    c.options->plotExtraKey = options.plotExtraKey;
    c.options->textSizeFactor = options.textSizeFactor;
}

namespace {
// Not owned: the source set here must outlive the run that reads from it, or be replaced by null
// first.
ChartSource* g_recordSource = nullptr;
}  // namespace

void SetRecordSource(ChartSource* source) { g_recordSource = source; }

void ReadSourceRecords(render::ChartContextRec& c) {
    // The first call closes the stream, so a second one with the same source reads nothing.
    if (g_recordSource) ReadChartFileRecords(*g_recordSource, c);
}

void CloseChartSource(ChartSource& source) {
    files::ChartFileCloseRead(source.chartFile);
    // Clearing the pointer makes fromFile() false and a later ReadChartFileRecords return at once.
    source.chartFile = nullptr;
}

}  // namespace app
