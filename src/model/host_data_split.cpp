// Splitting a host data file into single-data-set streams.
#include "model/host_data_split.h"

#include <cstdio>

#include "model/host_data_file.h"
#include "model/host_data_list.h"
#include "model/host_data_record.h"
#include "model/host_data_set.h"
#include "model/host_data_stream.h"
#include "util/file_io.h"

namespace model {

namespace {

// A new data-set stream for the first record of a data set, appended to the split list with
// its header written and its name taken on disk.
DataSetStreamRec* StartDataSet(HdfList* list, const HdfRecordRec& record, int16_t key, int16_t inMemory) {
    DataSetStreamRec* dataSet = DataSetStreamCreate(record.dataSetId, inMemory);
    if (!dataSet) return nullptr;
    if (!HdfListAppend(list, key, dataSet)) {
        HdfSetError(kHdfErrSplitList);
        // The list did not take the data set, so nobody else would free it.
        DataSetStreamFree(dataSet, 1);
        return nullptr;
    }
    // The list now owns the data set, so a failure only returns null; HdfSplit sees the error and
    // frees it with the list.
    if (!DataSetStreamWriteHeader(dataSet, 0)) {
        HdfSetError(kHdfErrWriteHeader);
        return nullptr;
    }
    if (!dataSet->stream->file) {
        FILE* reserve = util::FileOpenEmptied(dataSet->name);
        if (reserve) std::fclose(reserve);
    }
    return dataSet;
}

// The closing steps of a data set at its 190 record: sizes, trailer and, when spooled, the
// write-out that completes its file.
void FinishDataSet(DataSetStreamRec* dataSet) {
    DataSetStreamComputeSizes(dataSet);
    // The order matters: the sizes record is looked up just ahead of the trailer. A failed step
    // skips those after it.
    bool ok = DataSetStreamWriteSizes(dataSet, 0) && DataSetStreamWriteTrailer(dataSet, 0);
    if (ok && !dataSet->inMemory) ok = DataSetStreamWriteOut(dataSet) == 1;
    // An error already set by a failing step is kept, being more specific than the general write
    // error.
    if (!ok && HdfStatusGood()) HdfSetError(kHdfErrWrite);
}

}  // namespace

void HdfFreeSplitList(HdfList* list, int16_t del) {
    if (!list) return;
    for (HdfListNode* node = list->first; node; node = node->next)
        DataSetStreamFree(static_cast<DataSetStreamRec*>(node->payload), del);
    HdfListFree(list);
}

HdfList* HdfSplit(DataSetStreamRec* whole) {
    if (!whole) return nullptr;
    HdfList* list = HdfListCreate();
    if (!list) {
        HdfSetError(kHdfErrNoListMemory);
        // The whole-file stream is given up on failure as well, so the caller must not use it
        // after the call.
        DataSetStreamFree(whole, 0);
        return nullptr;
    }
    // HdfOpen has read the trailer, so without this the loop would start at the end of the file.
    DataSetStreamRewind(whole);
    bool firstMade = false;
    while (HdfStatusGood()) {
        HdfRecordRec* record = HdfNextRecord(whole);
        if (!record) break;
        // Ids that agree in their low 16 bits share a data set: 65537 gives key 1, like id 1. Id
        // 65536 gives 0 and is dropped like id 0.
        int16_t key = static_cast<int16_t>(record->dataSetId & 0xFFFF);
        DataSetStreamRec* dataSet = nullptr;
        if (key != 0) {
            dataSet = static_cast<DataSetStreamRec*>(HdfListFind(list, key));
            if (!dataSet) {
                int16_t inMemory = !firstMade && !HdfGetCurrentDataSet() ? 1 : 0;
                firstMade = true;
                dataSet = StartDataSet(list, *record, key, inMemory);
            }
        }
        if (dataSet && HdfStatusGood()) {
            // The scan comes before the finish below, which computes the sizes from its totals.
            DataSetStreamScan(dataSet, record);
            if (!DataSetStreamWriteRecord(dataSet, record) && HdfStatusGood()) HdfSetError(kHdfErrWrite);
            // The 190 record itself is already written here, so sizes and trailer follow it.
            if (record->tag == kTagEndOfDataSet && HdfStatusGood()) FinishDataSet(dataSet);
        }
        // Freed for dropped records too, since neither the scan nor the write takes ownership.
        HdfFreeRecord(record);
    }
    DataSetStreamFree(whole, 0);
    if (HdfStatusGood()) return list;
    // Deletes the files of data sets already finished as well, so a failed split leaves no partial
    // result.
    HdfFreeSplitList(list, 1);
    return nullptr;
}

HdfList* HdfOpenAndSplit(const char* name) {
    HdfStreamRec* stream = HdfOpen(name);
    if (!stream) return nullptr;
    DataSetStreamRec* whole = HdfWrapStream(stream);
    if (!whole) {
        // The failed wrap did not take the stream over, so it is closed here; after a good wrap
        // HdfSplit frees it.
        HdfStreamClose(stream, 0);
        return nullptr;
    }
    return HdfSplit(whole);
}

}  // namespace model
