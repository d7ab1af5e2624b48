// Data-set streams, opening and checking host data files, the sizing scan.
#include "model/host_data_set.h"

#include <algorithm>
#include <cstring>

#include "model/host_data_file.h"
#include "model/host_data_record_internal.h"
#include "model/host_data_stream_internal.h"

namespace model {

namespace {

// Gives 1 for a spooled data set and 0 for one kept in memory. The value goes to HdfStreamWrite as
// its spill argument, so both writers in this file must get it here to treat a data set alike.
int16_t Spill(const DataSetStreamRec* dataSet) { return static_cast<int16_t>(1 - dataSet->inMemory); }

// Encodes the values into one buffer and writes them in a single call, so a short write shows up
// as one failed comparison. The buffer holds six longs, the size of the sizes record; a longer
// record needs a larger buffer.
bool WriteLongs(DataSetStreamRec* dataSet, const int32_t* values, int32_t count) {
    uint8_t bytes[6 * 4];
    for (int32_t i = 0; i < count; ++i) HdfPutLong(bytes + 4 * i, values[i]);
    return HdfStreamWrite(dataSet->stream, bytes, 4 * count, Spill(dataSet)) == 4 * count;
}

// The check of the trailer: {220, 0, 4, n} with n in 0..999.
void CheckTrailer(HdfStreamRec* stream) {
    // Whence 2 counts from the end of the file, so a file too short to hold a trailer fails in the
    // seek and gets the bad trailer error.
    if (HdfStreamSeek(stream, -kHdfTrailerSize, 2) != 0) {
        HdfSetError(kHdfErrBadTrailer);
        return;
    }
    uint8_t trailer[kHdfTrailerSize];
    int32_t got = HdfStreamRead(stream, trailer, kHdfTrailerSize);
    if (HdfStreamFailed(stream)) {
        HdfSetError(kHdfErrFileError);
        return;
    }
    if (got < kHdfTrailerSize || HdfGetLong(trailer) != kTagTrailer || HdfGetLong(trailer + 4) != 0 ||
        HdfGetLong(trailer + 8) != 4) {
        HdfSetError(kHdfErrBadTrailer);
        return;
    }
    int32_t count = HdfGetLong(trailer + 12);
    if (count < 0 || count > kHdfMaxDataSets) {
        HdfSetError(kHdfErrBadCount);
        return;
    }
    // The range check above makes the narrowing to 16 bits lossless. HdfFindDataSet reads this
    // count right after HdfOpen.
    HdfState().dataSetCount = static_cast<int16_t>(count);
}

}  // namespace

// Checks the first 8 bytes and then the trailer, which leaves the stream positioned at its end. A
// caller that wants records must rewind first, as HdfSplit does.
HdfStreamRec* HdfOpen(const char* name) {
    HdfStreamRec* stream = HdfStreamOpenFile(name, "rb");
    if (!stream) return nullptr;
    uint8_t head[8];
    int32_t got = HdfStreamRead(stream, head, 8);
    // The file error is tested before the byte counts, so that a failed read is not reported as a
    // wrong magic or version.
    if (HdfStreamFailed(stream))
        HdfSetError(kHdfErrFileError);
    else if (got < 4 || HdfGetLong(head) != kHdfMagic)
        HdfSetError(kHdfErrBadMagic);
    else if (got < 8 || HdfGetLong(head + 4) != kHdfVersion)
        HdfSetError(kHdfErrBadVersion);
    else
        CheckTrailer(stream);
    // The status covers earlier errors too: if one was set before the call, even a good file is
    // closed here and null returned.
    if (HdfStatusGood()) return stream;
    HdfStreamClose(stream, 0);
    return nullptr;
}

DataSetStreamRec* HdfWrapStream(HdfStreamRec* stream) {
    DataSetStreamRec* dataSet = static_cast<DataSetStreamRec*>(HdfAlloc(sizeof(DataSetStreamRec)));
    if (!dataSet) {
        HdfSetError(kHdfErrNoDataSetMemory);
        return nullptr;
    }
    *dataSet = DataSetStreamRec{};
    // From here the stream belongs to the data set, and DataSetStreamFree closes it.
    dataSet->stream = stream;
    return dataSet;
}

// Null stands for the trailer, the end and a failure alike; a caller that must tell them apart
// asks HdfStatusGood afterwards.
HdfRecordRec* HdfNextRecord(DataSetStreamRec* dataSet) {
    if (!dataSet) return nullptr;
    HdfRecordRec* record = HdfReadRecord(dataSet->stream);
    if (record && record->tag == kTagTrailer) {
        HdfFreeRecord(record);
        return nullptr;
    }
    return record;
}

void DataSetStreamRewind(DataSetStreamRec* dataSet) {
    if (dataSet) HdfStreamRewind(dataSet->stream);
}

DataSetStreamRec* DataSetStreamCreate(int32_t id, const char* source) {
    DataSetStreamRec* dataSet = static_cast<DataSetStreamRec*>(HdfAlloc(sizeof(DataSetStreamRec)));
    if (!dataSet) {
        HdfSetError(kHdfErrCreateDataSet);
        return nullptr;
    }
    *dataSet = DataSetStreamRec{};
    dataSet->dataSetId = id;
    dataSet->inMemory = source ? 1 : 0;
    dataSet->name = HdfDataSetName(id);
    // HdfDataSetName has already set its error, so only the record is left to give back.
    if (!dataSet->name) {
        HdfFree(dataSet);
        return nullptr;
    }
    dataSet->stream = source ? HdfStreamCreateInPlace(dataSet->name, source)
                             : HdfStreamCreate(dataSet->name, kStreamMemoryOrFile);
    if (!dataSet->stream) {
        HdfSetError(kHdfErrCreateDataSet);
        // The file is removed before the name is freed, because the removal needs the name.
        HdfRemoveFile(dataSet->name);
        HdfFree(dataSet->name);
        HdfFree(dataSet);
        return nullptr;
    }
    return dataSet;
}

void DataSetStreamFree(DataSetStreamRec* dataSet, int16_t del) {
    if (!dataSet) return;
    HdfStreamClose(dataSet->stream, del);
    HdfFree(dataSet->name);
    // Clears the shared pointer before the record goes, so that HdfGetCurrentDataSet cannot hand
    // out freed memory.
    if (HdfState().currentDataSet == dataSet) HdfState().currentDataSet = nullptr;
    HdfFree(dataSet);
}

int16_t DataSetStreamScan(DataSetStreamRec* dataSet, const HdfRecordRec* record) {
    if (!dataSet || !record) return 1;
    // A negative length counts as no payload, so such a record adds just its header. With length 4
    // the sum grows by the 12 header bytes plus 4, that is 16.
    dataSet->recordBytes += kHdfRecordHeaderSize + std::max(record->length, 0);
    if (record->tag == 180 || record->tag == 200) {  // a point: most records of a large data set
        ++dataSet->rowCount;
        return 1;
    }
    int32_t v = 0;
    bool hasLong = HdfPayloadLong(*record, 0, &v);
    switch (record->tag) {
        case 50:
            if (hasLong) dataSet->seriesCount = v;
            break;
        // Depends on record order: the count is taken only while no non-zero 420 record has been
        // scanned. It replaces the rows counted so far, whereas 570 records, counted only after
        // such a 420, add to them.
        case 60:
            if (hasLong && dataSet->xScaleSetting == 0) dataSet->rowCount = v;
            break;
        case 570:
            if (dataSet->xScaleSetting != 0) ++dataSet->rowCount;
            break;
        case kTagHidden:
            dataSet->hidden = 1;
            break;
        // One record sets one flag, so a data set with both variables needs two 280 records.
        case 280:
            if (hasLong && v == 1) dataSet->controlVariable = 1;
            if (hasLong && v == 2) dataSet->nameVariable = 1;
            break;
        case 340:
            if (hasLong) dataSet->groupedLayout = v;
            break;
        case 420:
            if (hasLong) dataSet->xScaleSetting = v;
            break;
        case 550:
            if (hasLong) dataSet->valuesPerSeries = v;
            break;
        default:
            break;
    }
    return 1;
}

// The scan adds to its counters, so a second scan without this would count rows and bytes twice.
// The stream, name, id and in-memory mark stay as they are.
void DataSetStreamResetScan(DataSetStreamRec* dataSet) {
    if (!dataSet) return;
    dataSet->rowCount = dataSet->rows = dataSet->columns = 0;
    dataSet->xScaleSetting = dataSet->seriesCount = dataSet->groupedLayout = dataSet->valuesPerSeries = 0;
    dataSet->nameVariable = dataSet->controlVariable = dataSet->hidden = 0;
    dataSet->recordBytes = 0;
}

void DataSetStreamComputeSizes(DataSetStreamRec* dataSet) {
    if (!dataSet) return;
    int64_t columns = 0;
    // A point data set has two columns, or valuesPerSeries when grouped, plus one for each of the
    // two optional variables. Ungrouped with both variables gives 2 + 1 + 1 = 4.
    if (dataSet->xScaleSetting != 0) {
        columns = dataSet->groupedLayout != 0 ? dataSet->valuesPerSeries : 2;
        columns += dataSet->controlVariable ? 1 : 0;
        columns += dataSet->nameVariable ? 1 : 0;
    } else {
        // Otherwise there is one column per series, or series times values when grouped: 3 series
        // of 4 values give 12. The product is formed in 64 bits, so 70000 times 70000 gives
        // 4900000000 instead of overflowing.
        columns = dataSet->groupedLayout != 0
                      ? static_cast<int64_t>(dataSet->seriesCount) * dataSet->valuesPerSeries
                      : dataSet->seriesCount;
    }
    // The -1 for a count out of range makes DataSetStreamWriteSizes leave out the sizes record.
    dataSet->columns = columns < INT32_MIN || columns > INT32_MAX ? -1 : static_cast<int32_t>(columns);
    if (HdfStatusGood()) dataSet->rows = dataSet->rowCount;
}

bool DataSetStreamWriteRecord(DataSetStreamRec* dataSet, const HdfRecordRec* record) {
    if (!dataSet || !record) return false;
    const int32_t size = HdfPayloadSize(*record);
    // A record with a known place in its source file is first offered as a range of that file,
    // header and payload together. If the stream does not take it, or the offset is negative, the
    // bytes are written out below.
    if (record->offset >= 0 && HdfStreamAppendSource(dataSet->stream, record->offset, kHdfRecordHeaderSize + size))
        return true;
    uint8_t header[kHdfRecordHeaderSize];
    HdfPutLong(header, record->tag);
    HdfPutLong(header + 4, record->dataSetId);
    HdfPutLong(header + 8, record->length);
    int16_t spill = Spill(dataSet);
    if (HdfStreamWrite(dataSet->stream, header, kHdfRecordHeaderSize, spill) != kHdfRecordHeaderSize) return false;
    // A record without payload is complete after its header, so its payload pointer is not
    // touched.
    return size == 0 || HdfStreamWrite(dataSet->stream, record->payload, size, spill) == size;
}

bool DataSetStreamWriteHeader(DataSetStreamRec* dataSet, int32_t) {
    if (!dataSet) return false;
    const int32_t header[] = {kHdfMagic, kHdfVersion, 3, 0};
    return WriteLongs(dataSet, header, 4);
}

bool DataSetStreamWriteTrailer(DataSetStreamRec* dataSet, int32_t id) {
    if (!dataSet) return false;
    // The final 1 is the data-set count, which HdfFindDataSet requires when it opens the file
    // again. CheckTrailer accepts only id 0 here.
    const int32_t trailer[] = {kTagTrailer, id, 4, 1};
    return WriteLongs(dataSet, trailer, 4);
}

bool DataSetStreamWriteSizes(DataSetStreamRec* dataSet, int32_t id) {
    if (!dataSet) return false;
    // Nothing to store counts as success, so the caller goes on to the trailer.
    if (dataSet->rows <= 0 || dataSet->columns <= 0) return true;
    // Must be written directly before the trailer, since DataSetStreamReadSizes finds it by its
    // distance from the end.
    const int32_t sizes[] = {kTagSizes, id, 12, dataSet->rows, dataSet->columns, dataSet->seriesCount};
    return WriteLongs(dataSet, sizes, 6);
}

bool DataSetStreamReadSizes(DataSetStreamRec* dataSet, int32_t* rows, int32_t* columns, int32_t* series) {
    if (!dataSet || !rows || !columns || !series) return false;
    if (dataSet->inMemory) {
        if (dataSet->rows <= 0 || dataSet->columns <= 0) return false;
        *rows = dataSet->rows;
        *columns = dataSet->columns;
        *series = dataSet->seriesCount;
        return true;
    }
    if (HdfStreamSeek(dataSet->stream, -(kHdfSizesRecordSize + kHdfTrailerSize), 2) != 0) return false;
    uint8_t sizes[kHdfSizesRecordSize];
    if (HdfStreamRead(dataSet->stream, sizes, kHdfSizesRecordSize) < kHdfSizesRecordSize) return false;
    if (HdfStreamFailed(dataSet->stream)) {
        HdfSetError(kHdfErrFileError);
        return false;
    }
    // Without a sizes record these bytes are the tail of other records, so tag, id and length must
    // all match before the outputs are set.
    if (HdfGetLong(sizes) != kTagSizes || HdfGetLong(sizes + 4) != 0 || HdfGetLong(sizes + 8) != 12) return false;
    *rows = HdfGetLong(sizes + 12);
    *columns = HdfGetLong(sizes + 16);
    *series = HdfGetLong(sizes + 20);
    return true;
}

// FinishDataSet takes 1 as success, so the 0 for null counts as failure.
int16_t DataSetStreamWriteOut(DataSetStreamRec* dataSet) {
    return dataSet ? HdfStreamWriteOut(dataSet->stream) : 0;
}

// The id plays no part in the name, which comes from the shared template alone.
char* HdfDataSetName(int32_t) {
    char* name = HdfMakeTempName(HdfState().dataSetTemplate);
    if (!name) HdfSetError(kHdfErrNoNameMemory);
    return name;
}

// Stores the pointer only; the data set that was current before is not freed.
void HdfSetCurrentDataSet(DataSetStreamRec* dataSet) { HdfState().currentDataSet = dataSet; }

DataSetStreamRec* HdfGetCurrentDataSet() { return HdfState().currentDataSet; }

DataSetStreamRec* HdfFindDataSet(const char* name) {
    if (!name) return nullptr;
    DataSetStreamRec* current = HdfGetCurrentDataSet();
    // The current data set is returned at whatever position its stream has, so the caller rewinds
    // before reading.
    if (current && current->name && std::strcmp(current->name, name) == 0) return current;
    HdfStreamRec* stream = HdfOpen(name);
    if (!stream) return nullptr;
    DataSetStreamRec* dataSet = nullptr;
    if (HdfState().dataSetCount == 1 && HdfStatusGood()) dataSet = HdfWrapStream(stream);
    // Reached with a count other than 1 or after a failed wrap; in both cases the stream still
    // belongs to this function.
    if (!dataSet) HdfStreamClose(stream, 0);
    return dataSet;
}

void HdfReleaseFoundDataSet(DataSetStreamRec* dataSet) {
    // The current data set was only lent by HdfFindDataSet and must outlive the call. Others are
    // closed with del 0, which keeps their files.
    if (dataSet && dataSet != HdfGetCurrentDataSet()) DataSetStreamFree(dataSet, 0);
}

}  // namespace model
