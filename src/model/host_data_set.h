// Data-set streams: one data set on its way through the engine, the opening and checking of
// host data files, the sizing scan and the single-data-set file a data set is written to.
#pragma once

#include <cstdint>

namespace model {

struct HdfStreamRec;
struct HdfRecordRec;

struct DataSetStreamRec {
    HdfStreamRec* stream;      // owned
    char* name;                // the data set's file name, owned; null for a wrapped file
    int32_t dataSetId;         // 0 for a stream wrapped round a whole file
    int32_t rowCount;          // counted by the sizing scan
    int32_t rows;              // computed at the end of the data set
    int32_t columns;
    int32_t xScaleSetting;     // record 420; non-zero makes a point data set
    int16_t nameVariable;      // record 280 with value 2
    int32_t seriesCount;       // record 50
    int32_t groupedLayout;     // record 340 (only tested for non-zero)
    int32_t valuesPerSeries;   // record 550
    int16_t controlVariable;   // record 280 with value 1
    int16_t hidden;            // record 210
    int16_t inMemory;          // 1 kept (in place of the host data file, written with spill 0),
                               // 0 spooled to its file
    int64_t recordBytes;       // of the records scanned, headers included
};

// The checked host data file as a stream, or null with the error set (231 no file, 111 the
// file's error indicator, 121 magic, 131 version, 141 no trailer (files under 16 bytes
// included), 151 count). Leaves the data-set count in the reader state. Does not reset the
// status.
HdfStreamRec* HdfOpen(const char* name);
// A data-set stream round a stream (id 0, everything else zero); null and error 171 without
// memory (the stream is then the caller's).
DataSetStreamRec* HdfWrapStream(HdfStreamRec* stream);
// The next record of the data set, or null at the trailer (freed), at the end or on failure.
HdfRecordRec* HdfNextRecord(DataSetStreamRec* dataSet);
void DataSetStreamRewind(DataSetStreamRec* dataSet);

// A new data-set stream with a new name: kept in place of the host data file `source` (in-memory
// 1: its records are read from that file where they lie, never copied until its write-out), or,
// for a null source, a stream that spills to its file (0); null with error 281 (no name) or 311.
DataSetStreamRec* DataSetStreamCreate(int32_t id, const char* source);
// Closes and frees the stream (del 1 deletes its file), the name and the record; the current
// data set is forgotten when it is this one. Null is ignored.
void DataSetStreamFree(DataSetStreamRec* dataSet, int16_t del);

// The sizing scan of one record; answers 1. Fields are read only from payloads that hold them.
int16_t DataSetStreamScan(DataSetStreamRec* dataSet, const HdfRecordRec* record);
// Clears everything the sizing scan sets, before a new scan.
void DataSetStreamResetScan(DataSetStreamRec* dataSet);
// Rows and columns from the scan; a column count beyond 32 bits becomes -1.
void DataSetStreamComputeSizes(DataSetStreamRec* dataSet);

// Appends to the data set's stream (spill = 1 - in-memory; a data set kept in place takes the
// record's range of the file it was read from); true when every byte was written.
bool DataSetStreamWriteRecord(DataSetStreamRec* dataSet, const HdfRecordRec* record);
bool DataSetStreamWriteHeader(DataSetStreamRec* dataSet, int32_t id);
bool DataSetStreamWriteTrailer(DataSetStreamRec* dataSet, int32_t id);
// Written only when rows and columns are both above 0 (true otherwise too).
bool DataSetStreamWriteSizes(DataSetStreamRec* dataSet, int32_t id);
// The sizes stored with the data set: the record's own for a data set kept, else the sizes
// record 40 bytes before the end of its stream; false when there is none.
bool DataSetStreamReadSizes(DataSetStreamRec* dataSet, int32_t* rows, int32_t* columns, int32_t* series);
int16_t DataSetStreamWriteOut(DataSetStreamRec* dataSet);

// A new temporary name from "jeXXXXXX"; null and error 281 when none can be made.
char* HdfDataSetName(int32_t id);

void HdfSetCurrentDataSet(DataSetStreamRec* dataSet);
DataSetStreamRec* HdfGetCurrentDataSet();

// The data set of a name: the current data set when its name equals the name, else the file
// opened and wrapped when it holds exactly one data set; null otherwise.
DataSetStreamRec* HdfFindDataSet(const char* name);
// Frees what HdfFindDataSet gave unless it is the current data set.
void HdfReleaseFoundDataSet(DataSetStreamRec* dataSet);

}  // namespace model
