// Host data files: the format's constants, the reader state with its status and error
// codes, the reader's allocation and the temporary file names of the working directory.
#pragma once

#include <cstdint>

namespace model {

struct DataSetStreamRec;

// File layout: a 16-byte header {magic, version, 3, 0}, records of a 12-byte header
// {tag, data-set id, payload length} and payload, and a 16-byte trailer record.
inline constexpr int32_t kHdfMagic = 30000;
inline constexpr int32_t kHdfVersion = 3;
inline constexpr int32_t kHdfHeaderSize = 16;
inline constexpr int32_t kHdfRecordHeaderSize = 12;
inline constexpr int32_t kHdfTrailerSize = 16;
inline constexpr int32_t kHdfSizesRecordSize = 24;
inline constexpr int32_t kHdfMaxPayload = 65000;   // a longer payload is refused (191)
inline constexpr int32_t kHdfMaxDataSets = 999;    // the trailer's count lies in 0..999
inline constexpr int32_t kHdfTitleSize = 72;       // a listed title: 71 characters and a NUL
// The cells (rows x columns) that the sizing of a data set may ask for whatever it holds: a
// sparse table's cells need no records of their own. Beyond this a data set may ask for
// kHdfCellsPerByte cells for each byte of its records (a point record of 32 bytes fills three
// cells; a grouped record one series' values of a row of many series); a larger matrix comes
// only from a damaged row or series count, and is refused (351) before anything is allocated.
inline constexpr int64_t kHdfMaxCells = int64_t{1} << 20;
inline constexpr int64_t kHdfCellsPerByte = 16;

// Framing tags.
inline constexpr int32_t kTagTitle = 130;
inline constexpr int32_t kTagEndOfDataSet = 190;
inline constexpr int32_t kTagHidden = 210;
inline constexpr int32_t kTagTrailer = 220;
inline constexpr int32_t kTagSizes = 610;

// Reader status.
inline constexpr int16_t kHdfGood = 6;
inline constexpr int16_t kHdfFailed = 5;

// Error codes of the last failure: where the reading stopped.
enum HdfError : int16_t {
    kHdfErrFileError = 111,        // the file's error indicator after reading header, trailer or sizes
    kHdfErrBadMagic = 121,         // the first long is not 30000
    kHdfErrBadVersion = 131,       // the second long is not 3
    kHdfErrBadTrailer = 141,       // the last 16 bytes are not {220, 0, 4, n} (or the file is shorter)
    kHdfErrBadCount = 151,         // the trailer's count lies outside 0..999
    kHdfErrNoDataSetMemory = 171,  // no memory for a data-set stream
    kHdfErrShortRead = 181,        // a record could not be read whole, or none came where one was due
    kHdfErrNoRecordMemory = 191,   // no memory for a record or payload, or a payload above 65000
    kHdfErrSkipHeader = 211,       // the position could not be moved past the header
    kHdfErrSplitList = 221,        // a data-set stream could not be added to the split list
    kHdfErrOpen = 231,             // a stream's file could not be opened
    kHdfErrNoOpenFile = 241,       // a write in the file medium without an open file
    kHdfErrRewind = 251,           // rewinding a stream with a memory part and a file failed
    kHdfErrWrite = 261,            // bytes could not be written to a stream's file
    kHdfErrBlockSize = 271,        // the block size was refused
    kHdfErrNoNameMemory = 281,     // no memory (or no free name) for a stream or data-set name
    kHdfErrWriteHeader = 301,      // the header could not be written to a new data-set stream
    kHdfErrCreateDataSet = 311,    // a data-set stream could not be created
    kHdfErrNoListMemory = 321,     // no memory for the list of data-set streams
    kHdfErrCannotRewind = 331,     // a stream with neither a memory part nor a file
    kHdfErrStoreFailed = 351,      // a matrix or template store failed while loading (also a
                                   // payload shorter than its tag's layout, a bad record number)
};

// The process-wide reader state.
struct HdfReaderState {
    int16_t status = kHdfGood;
    int16_t errorCode = kHdfGood;
    int16_t dataSetCount = 0;                   // of the last file opened
    DataSetStreamRec* currentDataSet = nullptr;  // the data set kept by the split, or null
    uint16_t blockSize = 1024;
    const char* spillTemplate = "dbXXXXXX";      // spill files of streams made without a name
    const char* dataSetTemplate = "jeXXXXXX";    // data-set files of the split
    const char* directoryTemplate = "jhXXXXXX";  // names of a data-set directory (not honoured)
};

HdfReaderState& HdfState();

// Status 6 and error code 6; called at the start of each public entry.
void HdfResetStatus();
// Status 5 and the code.
void HdfSetError(int16_t code);
inline bool HdfStatusGood() { return HdfState().status == kHdfGood; }

// The size of new memory blocks: 1 when accepted (1 to 65534 bytes), 0 when refused.
int16_t HdfSetBlockSize(int32_t size);

// The reader's allocations on the engine pool "KQ": null for n below 0 or above 65000, or
// without memory. HdfFree of null does nothing.
void* HdfAlloc(int64_t n);
void HdfFree(void* p);
// An owned copy of a text (null for a null text, an over-long one or no memory).
char* HdfCopyText(const char* text);

// A new, unique file name in the application's working directory from a template ending in
// six X; the file is created empty (mkstemp) so the name stays taken. An owned copy, or null.
// Every name made is remembered until its file is removed (HdfRemoveFile) or HdfCleanUp.
char* HdfMakeTempName(const char* templ);
// Deletes the file and forgets the name; answers the C library's result.
int HdfRemoveFile(const char* name);
// Whether the name is one of the temporary names made and not yet removed.
bool HdfIsTempName(const char* name);
// The temporary files made and not yet removed.
int32_t HdfTempFileCount();

// Shut-down: frees the current data-set stream and deletes every temporary file still made
// by the reader (spooled data sets of earlier listings included).
void HdfCleanUp();

}  // namespace model
