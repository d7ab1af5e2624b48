// The chart file being read and the one being written (one of each at a time), their frames
// and the record transfer that every record reader and writer of chart files goes through.
#pragma once

#include <cstdint>
#include <cstdio>

#include "files/record_codec.h"

namespace files {

// The C library's error number after a failed transfer; EIO when the library set none.
int32_t ChartFileIoError();

// The file that ChartFileOpenRead opened and the 93-byte header it read from it.
FILE* ChartFileReadStream();
void ChartFileSetReadStream(FILE* file);
uint8_t* ChartFileLastHeader();
// The version long of the header last read.
int32_t ChartFileHeaderVersion();

// The file that records are written to (ChartFileWriteRecords remembers it).
FILE* ChartFileWriteStream();
void ChartFileSetWriteStream(FILE* file);

// ChartFileReadRecord: one record of the read stream, frame included. Answers 1 when there is
// none: at the end of the file or for a record cut short by it (status 0), or for a length
// below 8 or above 65000 (status 9). Answers 0 with the record otherwise.
int16_t ChartFileReadRecord(Bytes* record, int32_t* status);
// Whether the read stream ended inside a record (a frame or payload cut short) since it was set.
bool ChartFileRecordCut();
// A follower that must come next with this tag: false with status 1 at the end of the file,
// 2 for another tag, or the status of the record read.
bool ChartFileReadFollower(int32_t tag, Bytes* record, int32_t* status);
// ChartFileWriteRecord: writes the record whole to the write stream; a short write sets the
// status to the C library's error number.
void ChartFileWriteRecord(const Bytes& record, int32_t* status);
// Finishes the packed record and writes it (status 9 and nothing written past 65000 bytes).
void ChartFileWritePacked(const RecordPacker& packer, int32_t* status);

}  // namespace files
