// Host data files in the stand-in host: listing a file's data sets and explaining reader errors.
#include "data_sets.h"

#include <cstdio>

#include "host/chart_factory.h"
#include "host/host_loop.h"
#include "model/current_matrix.h"
#include "model/host_data_file.h"

namespace app {

namespace {

// Lists a host data file's data sets, words the reader's failures and ends a session that used
// such data. The reader leaves its last error code in the state HdfState() gives; ReaderErrorText
// takes it from there and ErrorMeaning turns it into words. ListDataSets uses that text when a
// load fails, and HostDataSession::End gives up the windows and data at the close.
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
        // Takes every code without a case above, so the caller gets a printable literal and never
        // null.
        default: return "no reader failure";
    }
}

}  // namespace

// The code is read at the moment of the call, not kept from the failure, so call this before
// another reader operation can change the shared state.
std::string ReaderErrorText() {
    int16_t code = model::HdfState().errorCode;
    return "reader error " + std::to_string(code) + " (" + ErrorMeaning(code) + ")";
}

bool ListDataSets(const std::string& command, const std::string& file, model::DataSetEntryRec** head) {
    int16_t status = model::DataSetList::Load(file.c_str(), head);
    int n = 0;
    for (const model::DataSetEntryRec* e = *head; e; e = e->next) std::printf("%d: %s\n", ++n, e->title);
    if (status == model::kHdfGood) return true;
    std::fprintf(stderr, "chartengine %s: cannot list '%s': %s\n", command.c_str(), file.c_str(),
                 ReaderErrorText().c_str());
    return false;
}

// Goes from the users of the data down to the data: windows close first, so none is still open
// when the current matrix is released, and the reader's own clean-up comes last. Keep that order
// when adding a step.
void HostDataSession::End() {
    host::HostCloseWindows();
    host::ChartSourceKeepLoaded(nullptr);
    model::DmReleaseCurrent();
    model::HdfCleanUp();
}

}  // namespace app
