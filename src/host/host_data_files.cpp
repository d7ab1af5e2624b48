// Host data files on the direct engine path: reader errors in words, the session's release.
#include "host/host_data_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "files/chart_file_format.h"
#include "host/chart_factory.h"
#include "host/host_loop.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "platform/hostsvc/heap.h"
#include "platform/hostsvc/terminal_text.h"

namespace host {

namespace {

const char* ErrorMeaning(int16_t code) {
    switch (code) {
        case model::kHdfErrFileError: return "the file could not be read";
        case model::kHdfErrBadMagic: return "not a host data file";
        case model::kHdfErrBadVersion: return "not a host data file of version 3";
        case model::kHdfErrBadTrailer: return "the file does not end in a trailer record";
        case model::kHdfErrBadCount: return "the trailer's data-set count is outside 0 to 999";
        case model::kHdfErrNoDataSetMemory: return "no memory for a data set";
        case model::kHdfErrShortRead: return "a record is cut off or missing";
        case model::kHdfErrNoRecordMemory: return "a record is too long or there is no memory for it";
        case model::kHdfErrSkipHeader: return "the file header could not be passed";
        case model::kHdfErrSplitList: return "a data set could not be added to the list";
        case model::kHdfErrOpen: return "a file could not be opened";
        case model::kHdfErrNoOpenFile: return "a write to a stream without an open file";
        case model::kHdfErrRewind: return "a stream could not be rewound";
        case model::kHdfErrWrite: return "a data-set file could not be written";
        case model::kHdfErrBlockSize: return "the block size was refused";
        case model::kHdfErrNoNameMemory: return "no name could be made for a data-set file";
        case model::kHdfErrWriteHeader: return "a data-set file header could not be written";
        case model::kHdfErrCreateDataSet: return "a data-set stream could not be made";
        case model::kHdfErrNoListMemory: return "no memory for the list of data sets";
        case model::kHdfErrCannotRewind: return "a stream with neither memory nor file";
        case model::kHdfErrStoreFailed: return "a record does not fit its data set";
        default: return "no reader failure";
    }
}

// The first bytes of a host data file and of a chart file: their magic longs, little-endian.
constexpr const char* kHostDataBytes = "30 75 00 00";
constexpr const char* kChartFileBytes = "57 04 00 00";
static_assert(model::kHdfMagic == 0x7530 && files::kChartFileMagic == 0x457);

// The first four bytes of the file in hex ("89 50 4e 47"); fewer when the file is shorter.
std::string FirstBytes(const std::string& file, size_t* count) {
    unsigned char bytes[4] = {};
    *count = 0;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        *count = std::fread(bytes, 1, sizeof bytes, f);
        std::fclose(f);
    }
    std::string text;
    char hex[4];
    for (size_t i = 0; i < *count; ++i) {
        std::snprintf(hex, sizeof hex, "%02x", bytes[i]);
        text += (i ? " " : "") + std::string(hex);
    }
    return text;
}

// "'F' is neither a host data file nor a chart file: it begins ..., where ..." (without the chart
// file when `chartFileToo` is false).
std::string NotOurFormat(const std::string& file, bool chartFileToo) {
    size_t count = 0;
    const std::string bytes = FirstBytes(file, &count);
    const std::string shown = hostsvc::TerminalName(file);
    std::string text = "'" + shown + (chartFileToo ? "' is neither a host data file nor a chart file: "
                                                  : "' is not a host data file: ");
    if (count == 0) return text + "it is empty";
    if (count < 4) return text + "it holds only " + std::to_string(count) + " byte" + (count == 1 ? "" : "s");
    if (!chartFileToo && bytes == kChartFileBytes) return "'" + shown + "' is a chart file, not a host data file";
    text += "it begins " + bytes + ", where a host data file begins " + kHostDataBytes;
    return chartFileToo ? text + " and a chart file " + kChartFileBytes : text;
}

}  // namespace

std::string SourceProblem(const std::string& file, bool chartFileToo) {
    const std::string shown = hostsvc::TerminalName(file);
    const std::string code = "(reader error " + std::to_string(model::HdfState().errorCode) + ")";
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "cannot open '" + shown + "': " + std::strerror(errno) + " " + code;
    if (S_ISDIR(st.st_mode)) {
        return "'" + shown + "' is a folder, not a " + (chartFileToo ? "host data file or chart file " : "host data file ") +
               code;
    }
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        std::fclose(f);
    } else {
        return "cannot open '" + shown + "': " + std::strerror(errno) + " " + code;
    }
    if (model::HdfState().errorCode == model::kHdfErrBadMagic) return NotOurFormat(file, chartFileToo) + " " + code;
    return "cannot read '" + shown + "': " + ReaderErrorText();
}

std::string ReaderErrorText() {
    int16_t code = model::HdfState().errorCode;
    return "reader error " + std::to_string(code) + " (" + ErrorMeaning(code) + ")";
}

bool LoadDataSetNamed(const std::string& command, const std::string& file, int32_t n, const char* name) {
    const int32_t memoryBefore = hostsvc::HeapOutOfMemoryReports();
    if (model::DtCreate() == model::kStatusDone && model::HdfLoadDataSet(name) == model::kHdfGood) return true;
    const bool memory = hostsvc::HeapOutOfMemoryReports() != memoryBefore;
    std::fprintf(stderr, "chartengine %s: data set %d of '%s' could not be loaded: %s\n", command.c_str(), n,
                 hostsvc::TerminalName(file).c_str(), memory ? "there is not enough memory" : ReaderErrorText().c_str());
    return false;
}

void PrintNoDataSet(const std::string& command, const std::string& file, int32_t n, int32_t count) {
    if (n < 1) {
        std::fprintf(stderr, "chartengine %s: data set %d: data sets count from 1; '%s' has %d\n", command.c_str(), n,
                     hostsvc::TerminalName(file).c_str(), count);
        return;
    }
    std::fprintf(stderr, "chartengine %s: '%s' has no data set %d (it has %d)\n", command.c_str(), hostsvc::TerminalName(file).c_str(), n,
                 count);
}

void HostDataSession::End() {
    HostCloseWindows();
    ChartSourceKeepLoaded(nullptr);
    model::DmReleaseCurrent();
    model::HdfCleanUp();
}

}  // namespace host
