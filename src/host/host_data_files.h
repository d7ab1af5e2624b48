// Host data files on the direct engine path: what the reader refused in words, and the session
// that releases what the reader and the loader hold.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Says that the file has no data set n: "data set 0: data sets count from 1; 'F' has 19", or
// "'F' has no data set 40 (it has 19)".
void PrintNoDataSet(const std::string& command, const std::string& file, int32_t n, int32_t count);

// Why the host data reader refused the file, naming it: the system's reason when it cannot be
// opened ("cannot open 'F': No such file or directory (reader error 231)"), a folder, a file of
// another format in words (what it looks like, where the host data file is described), then the
// first bytes it has (a chart file is named as such unless `chartFileToo` says the chart-file
// reader refused it too), else the reader's error and what it means.
std::string SourceProblem(const std::string& file, bool chartFileToo);

// Where the page that describes the host data file for users is: the source tree's
// docs/host-data-file.md beside its resources, or the installed one (PREFIX/share/doc/chartengine)
// beside the installed resources; else its place in the sources, in words.
std::string HostDataFormatPage();

// "reader error CODE (what it means)" for the reader's last failure.
std::string ReaderErrorText();

// Loads data set `n` (its stream `name`) of `file` into the current matrix and data template;
// false after saying why: "chartengine COMMAND: data set N of 'F' could not be loaded: " and the
// reader's error, or only that the memory ran out when the engine's memory message came (the
// reader then fails as well, though the file is sound).
bool LoadDataSetNamed(const std::string& command, const std::string& file, int32_t n, const char* name);

// Releases what the reader and the loader hold: the current matrix and data template, the data
// set kept by the listing and every temporary data-set file of the working directory.
class HostDataSession {
public:
    HostDataSession() = default;
    ~HostDataSession() { End(); }
    // Closes the engine's windows (their charts release their data) and releases what the reader
    // and the loader hold; the engine keeps running for the next session of the process.
    void End();
    HostDataSession(const HostDataSession&) = delete;
    HostDataSession& operator=(const HostDataSession&) = delete;
};

}  // namespace host
