// The chart file container: header, data-matrix block, section header and the record stream,
// read by version and written in version 9.
//
// A file is read in two calls with the file open in between: ChartFileOpenRead (header) and
// ChartDataBlockRead (the data, made current) before the chart is built for the header's chart
// type, then ChartFileReadByVersion into the built chart's context; the caller closes the file
// with ChartFileCloseRead. Statuses are those of chart_file_format.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "files/record_codec.h"
#include "render/chart_context.h"

namespace files {

// Sets the from-file flag to 1 and opens the file for binary reading. A file that does not open
// answers null and leaves the status alone. Otherwise the 93-byte header is read: fewer bytes set
// status 1, a magic other than 1111 status 4, else the chart type is the header's (the header
// text is not compared, the version not checked here). The file is answered open in every case.
// What a status of the chart-file readers and writers means, in a few words; for any other value,
// the C library's text of that error number.
std::string ChartFileStatusText(int32_t status);

FILE* ChartFileOpenRead(const char* name, render::ChartType* chartType, int16_t* fromFile, int32_t* status);
// Closes a file that ChartFileOpenRead answered and forgets it; null is ignored.
void ChartFileCloseRead(FILE* file);
// Reads the 12-byte section header: answers 1 when nothing could be read (status 0); a first long
// other than 1000 sets status 2 (answer 0).
int16_t ChartFileCheckSection(int32_t* status);
// The section header and the record stream of the open file, each record handed to `dispatch`
// (which sets the status): status 1 (kFileEnded) for a file that ends before the section header,
// 2 for a wrong one, else the stream stops at the first record that leaves a non-zero status or
// at the end of the file (status 0).
void ChartFileReadSection(FILE* file, int32_t* status, const std::function<void(const Bytes& record)>& dispatch);
// The records of the open file into the context by the version of its header: 9 is read here,
// 1 to 8 by the reader of older files (old_version_reader_internal.h); any other version reads nothing
// with status 3.
void ChartFileReadByVersion(FILE* file, render::ChartContextRec& context, int32_t* status);
// After a read that ended without an error: whether the records stopped before the file's end
// (the end of the file fell inside a record, or a version-9 file ends before its type's block).
// The read itself treats both as the end of the records.
bool ChartFileStoppedEarly(const render::ChartContextRec& context);
// The section header and the records of version 9. Status 1 for a file that ends before the
// section header, 2 for a wrong one, else the first non-zero status of a record (the records
// read before stay in the context); the end of the file ends the stream with status 0. Records
// whose context record is absent, followers on their own and unknown tags are skipped.
void ChartFileReadV9(FILE* file, render::ChartContextRec& context, int32_t* status);

// The reader of versions 1 to 8 with their fix-ups (by version); tests may put another in its
// place, null reads nothing with status 3.
using OldVersionReadFn = void (*)(FILE* file, int32_t version, render::ChartContextRec& context, int32_t* status);
void SetOldVersionReader(OldVersionReadFn fn);

// Writes the 93-byte header of version 9 with the chart type: magic, the blank-padded header
// text, 9, the type. A short write sets the C library's error number.
void ChartFileWriteHeader(FILE* file, render::ChartType chartType, int32_t* status);
// Opens the file for binary writing (truncating it) and writes the header: null with the error
// number when it does not open; a header that does not complete sets the error number but the
// file is still answered.
FILE* ChartFileCreate(const char* name, render::ChartType chartType, int32_t* status);
// The section header (1000, 0, 1) and every record of the context in version 9's order,
// stopping at the first record whose writer leaves a non-zero status.
void ChartFileWriteRecords(FILE* file, const render::ChartContextRec& context, int32_t* status);

}  // namespace files
