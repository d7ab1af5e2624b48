// Host data files on the direct engine path: reader errors in words, the session's release.
#include "host/host_data_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>

#include "files/chart_file_format.h"
#include "host/chart_factory_internal.h"
#include "host/host_loop.h"
#include "host/problem_report.h"
#include "model/current_matrix.h"
#include "model/data_template.h"
#include "model/host_data_file.h"
#include "model/host_data_loader.h"
#include "platform/hostsvc/heap.h"
#include "platform/hostsvc/terminal_text.h"
#include "platform/toolkit/resource_strings.h"

namespace host {

namespace {

// Puts failures of the host data reader into words, loads single data sets and releases what a
// session holds. The reader's last error code is shared state in model::HdfState(), so a message
// has to be built before another reader call can change it. SourceProblem first asks the system
// about the file and turns to the reader's code only when the file opens; a refused magic leads to
// NotOurFormat, which looks at the first bytes, and other codes go through ReaderErrorText to this
// table. HostDataSession::End comes last and closes the windows before the data goes.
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
// Ties the two spelled-out byte strings to the real constants: 0x7530 stored low byte first is 30
// 75 00 00. A changed magic stops the build until its text is changed too.
static_assert(model::kHdfMagic == 0x7530 && files::kChartFileMagic == 0x457);
// The page that describes the host data file for users, in docs/ and installed beside the resources.
constexpr const char* kHostDataFormatPage = "host-data-file.md";

// The first bytes of the file, at most `most`.
std::string FirstBytes(const std::string& file, size_t most) {
    // The buffer is made at full size for fread and cut afterwards to what was read, so a short
    // file gives a short string and a file that does not open gives an empty one.
    std::string bytes(most, '\0');
    size_t count = 0;
    if (std::FILE* f = std::fopen(file.c_str(), "rb")) {
        count = std::fread(bytes.data(), 1, most, f);
        std::fclose(f);
    }
    bytes.resize(count);
    return bytes;
}

// The first four bytes in hex ("89 50 4e 47"); fewer when there are fewer.
std::string HexOfFirstFour(const std::string& bytes) {
    std::string text;
    // Two digits and the terminator fit.
    char hex[4];
    for (size_t i = 0; i < bytes.size() && i < 4; ++i) {
        // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed:
        // 0x89 would otherwise print as ffffff89 and be cut to "fff".
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(bytes[i]));
        text += (i ? " " : "") + std::string(hex);
    }
    return text;
}

// What the first bytes of a file look like: "it looks like text", "it is empty", ...
std::string WhatItLooksLike(const std::string& bytes) {
    if (bytes.empty()) return "it is empty";
    // Shorter files are answered here, as the signatures below take four bytes: one byte gives "it
    // holds only 1 byte", three give "3 bytes".
    if (bytes.size() < 4) return "it holds only " + std::to_string(bytes.size()) + " byte" + (bytes.size() == 1 ? "" : "s");
    if (bytes.compare(0, 4, "\x89PNG") == 0) return "it looks like a PNG picture";
    if (bytes.compare(0, 4, "%PDF") == 0) return "it looks like a PDF document";
    if (bytes.compare(0, 4, "PK\x03\x04") == 0) return "it looks like a zip archive, as a spreadsheet's file is";
    for (const char c : bytes) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Control characters other than tab, line feed, carriage return and form feed mark binary
        // data. Bytes from 0x80 up pass, so accented text in UTF-8 still counts as text, while a
        // zero byte does not.
        if (u < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') return "it is binary data of another kind";
    }
    return "it looks like text";
}

// "'F' is not a host data file or a chart file (it looks like text); the host data file format is
// described in PAGE. It begins ..., where ..." (without the chart file when `chartFileToo` is false).
std::string NotOurFormat(const std::string& file, bool chartFileToo) {
    const std::string bytes = FirstBytes(file, 512);
    const std::string hex = HexOfFirstFour(bytes);
    // Reached with a chart file's bytes only where the chart-file reader has not been tried; when
    // it has refused the file as well, the longer text below is used.
    if (!chartFileToo && hex == kChartFileBytes) return "'" + file + "' is a chart file, not a host data file";
    std::string text = "'" + file + (chartFileToo ? "' is not a host data file or a chart file (" : "' is not a host data file (") +
                       WhatItLooksLike(bytes) + "); the host data file format is described in " + HostDataFormatPage();
    // With fewer than four bytes there is no whole magic to set against the expected ones, and
    // WhatItLooksLike has already told the size.
    if (bytes.size() < 4) return text + ".";
    text += ". It begins " + hex + ", where a host data file begins " + kHostDataBytes;
    return chartFileToo ? text + " and a chart file " + kChartFileBytes : text;
}

}  // namespace

std::string HostDataFormatPage() {
    namespace fs = std::filesystem;
    const fs::path resources = toolkit::DefaultResourceFolder();
    // The source tree's place is tried first. For the installed one, two steps up from a resource
    // folder PREFIX/share/X/Y is PREFIX/share, where doc/chartengine lies.
    for (const fs::path& page : {resources / ".." / "docs" / kHostDataFormatPage,
                                 resources / ".." / ".." / "doc" / "chartengine" / kHostDataFormatPage}) {
        // With an error code the test does not throw, so a folder that is missing or cannot be
        // read just leads to the next place. The canonical form then takes the ".." steps out of
        // the path shown.
        std::error_code error;
        if (fs::is_regular_file(page, error)) return fs::weakly_canonical(page, error).string();
    }
    return std::string("docs/") + kHostDataFormatPage + " of the chart engine's sources";
}

std::string SourceProblem(const std::string& file, bool chartFileToo) {
    const std::string shown = hostsvc::TerminalName(file);
    const std::string code = "(reader error " + std::to_string(model::HdfState().errorCode) + ")";
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) return "cannot open '" + shown + "': " + std::strerror(errno) + " " + code;
    // Tested before the open, because on Linux fopen for reading succeeds on a folder and the
    // message would then blame the reader.
    if (S_ISDIR(st.st_mode)) {
        return "'" + shown + "' is a folder, not a " + (chartFileToo ? "host data file or chart file " : "host data file ") +
               code;
    }
    // A file that stat finds may still refuse to open, for want of read permission for instance;
    // this trial open gets the system's reason for that.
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
    // A code that ErrorMeaning does not list is still shown by number, with "no reader failure"
    // beside it.
    return "reader error " + std::to_string(code) + " (" + ErrorMeaning(code) + ")";
}

bool LoadDataSetNamed(const std::string& command, const std::string& file, int32_t n, const char* name) {
    // The counter is compared with its value from before the load, so that a memory report from
    // earlier work is not taken for the cause of this failure.
    const int32_t memoryBefore = hostsvc::HeapOutOfMemoryReports();
    // The data template has to exist before the load, which is not tried when DtCreate fails.
    // Nothing is released here after a failure; that is left to the session's End.
    if (model::DtCreate() == model::kStatusDone && model::HdfLoadDataSet(name) == model::kHdfGood) return true;
    const bool memory = hostsvc::HeapOutOfMemoryReports() != memoryBefore;
    ReportProblem(command, "data set " + std::to_string(n) + " of '" + file + "' could not be loaded: " +
                               (memory ? std::string("there is not enough memory") : ReaderErrorText()));
    return false;
}

void PrintNoDataSet(const std::string& command, const std::string& file, int32_t n, int32_t count) {
    // Zero and negative numbers get the counting rule. A positive n is reported as missing without
    // being compared with count, so the caller must have found that out first.
    if (n < 1) {
        ReportProblem(command, "data set " + std::to_string(n) + ": data sets count from 1; '" + file + "' has " +
                                   std::to_string(count));
        return;
    }
    ReportProblem(command, "'" + file + "' has no data set " + std::to_string(n) + " (it has " +
                               std::to_string(count) + ")");
}

void HostDataSession::End() {
    // The windows go first, since their charts let go of their data as they close; only then may
    // the kept data set, the current matrix and the reader's files be released. The destructor
    // calls End as well, so after an explicit call these steps run a second time.
    HostCloseWindows();
    ChartSourceKeepLoaded(nullptr);
    model::DmReleaseCurrent();
    model::HdfCleanUp();
}

}  // namespace host
