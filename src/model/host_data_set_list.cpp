// Splitting a host data file into single-data-set streams, and the data-set list.
#include "model/host_data_set_list.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "model/host_data_file.h"
#include "model/host_data_list_internal.h"
#include "model/host_data_record_internal.h"
#include "model/host_data_set.h"
#include "model/host_data_stream_internal.h"
#include "util/file_io.h"

namespace model {

namespace {

// A new data-set stream for the first record of a data set, appended to the split list with
// its header written and its name taken on disk.
DataSetStreamRec* StartDataSet(HdfList* list, const HdfRecordRec& record, int16_t key, const char* source) {
    DataSetStreamRec* dataSet = DataSetStreamCreate(record.dataSetId, source);
    if (!dataSet) return nullptr;
    if (!HdfListAppend(list, key, dataSet)) {
        HdfSetError(kHdfErrSplitList);
        DataSetStreamFree(dataSet, 1);
        return nullptr;
    }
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
    bool ok = DataSetStreamWriteSizes(dataSet, 0) && DataSetStreamWriteTrailer(dataSet, 0);
    if (ok && !dataSet->inMemory) ok = DataSetStreamWriteOut(dataSet) == 1;
    if (!ok && HdfStatusGood()) HdfSetError(kHdfErrWrite);
}

// Records that lie one after another in the file and go to one data set kept in place, taken as
// one range of it when the run ends (before anything else is written to that data set).
struct PendingRange {
    DataSetStreamRec* dataSet = nullptr;
    int64_t at = 0;
    int64_t length = 0;

    void Flush() {
        if (dataSet && !HdfStreamAppendSource(dataSet->stream, at, length) && HdfStatusGood()) HdfSetError(kHdfErrWrite);
        dataSet = nullptr;
    }
    void FlushFor(const DataSetStreamRec* d) {
        if (dataSet == d) Flush();
    }
    // Takes the record into the run when it can; false when it must be written itself.
    bool Take(DataSetStreamRec* d, const HdfRecordRec& record) {
        if (!d->inMemory || record.offset < 0) return false;
        const int64_t size = kHdfRecordHeaderSize + HdfPayloadSize(record);
        if (dataSet == d && at + length == record.offset) {
            length += size;
            return true;
        }
        Flush();
        *this = PendingRange{d, record.offset, size};
        return true;
    }
};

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
        DataSetStreamFree(whole, 0);
        return nullptr;
    }
    DataSetStreamRewind(whole);
    bool firstMade = false;
    PendingRange pending;
    int16_t lastKey = 0;  // the key of the record before and its data set (most records follow one of theirs)
    DataSetStreamRec* lastDataSet = nullptr;
    while (HdfStatusGood()) {
        // Most records are read where they lie in the stream's window; the rest, and the trailer, as
        // HdfNextRecord gives them.
        HdfRecordRec view{0, 0, 0, nullptr};
        const bool viewed = HdfViewRecord(whole->stream, &view) && view.tag != kTagTrailer;
        HdfRecordRec* record = viewed ? &view : HdfNextRecord(whole);
        if (!record) break;
        int16_t key = static_cast<int16_t>(record->dataSetId & 0xFFFF);
        DataSetStreamRec* dataSet = nullptr;
        if (key != 0 && key == lastKey) {
            dataSet = lastDataSet;
        } else if (key != 0) {
            dataSet = static_cast<DataSetStreamRec*>(HdfListFind(list, key));
            if (!dataSet) {
                const bool kept = !firstMade && !HdfGetCurrentDataSet();
                firstMade = true;
                dataSet = StartDataSet(list, *record, key, kept ? whole->stream->name : nullptr);
            }
            lastKey = dataSet ? key : 0;
            lastDataSet = dataSet;
        }
        if (dataSet && HdfStatusGood()) {
            DataSetStreamScan(dataSet, record);
            if (!pending.Take(dataSet, *record)) {
                pending.FlushFor(dataSet);
                if (!DataSetStreamWriteRecord(dataSet, record) && HdfStatusGood()) HdfSetError(kHdfErrWrite);
            }
            if (record->tag == kTagEndOfDataSet && HdfStatusGood()) {
                pending.FlushFor(dataSet);
                FinishDataSet(dataSet);
            }
        }
        if (viewed)
            HdfPassRecord(whole->stream, view);
        else
            HdfFreeRecord(record);
    }
    if (HdfStatusGood()) pending.Flush();
    DataSetStreamFree(whole, 0);
    if (HdfStatusGood()) return list;
    HdfFreeSplitList(list, 1);
    return nullptr;
}

HdfList* HdfOpenAndSplit(const char* name) {
    HdfStreamRec* stream = HdfOpen(name);
    if (!stream) return nullptr;
    DataSetStreamRec* whole = HdfWrapStream(stream);
    if (!whole) {
        HdfStreamClose(stream, 0);
        return nullptr;
    }
    return HdfSplit(whole);
}


namespace {

// The title of a record 130: the payload's text up to its NUL or its end, at most 71
// characters; empty without payload.
void CopyTitle(const HdfRecordRec& record, char* title) {
    int32_t size = HdfPayloadSize(record);
    size_t n = 0;
    if (size > 0) {
        const void* nul = std::memchr(record.payload, 0, static_cast<size_t>(size));
        n = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - record.payload)
                : static_cast<size_t>(size);
    }
    n = std::min(n, static_cast<size_t>(kHdfTitleSize - 1));
    std::memcpy(title, record.payload ? record.payload : reinterpret_cast<const uint8_t*>(""), n);
    title[n] = '\0';
}

bool AppendEntry(DataSetEntryRec** head, const char* name, const HdfRecordRec& record) {
    DataSetEntryRec* entry = static_cast<DataSetEntryRec*>(HdfAlloc(sizeof(DataSetEntryRec)));
    char* copy = HdfCopyText(name);
    if (!entry || !copy) {
        HdfFree(entry);
        HdfFree(copy);
        HdfSetError(kHdfErrNoNameMemory);
        return false;
    }
    entry->name = copy;
    CopyTitle(record, entry->title);
    entry->flag = 1;
    entry->next = nullptr;
    DataSetEntryRec** link = head;
    while (*link) link = &(*link)->next;
    *link = entry;
    return true;
}

// Reads the title of the data set of that name and appends its entry; 6, or 5 when the data
// set cannot be found, fails to read, or ends before a title record (error 181: the title
// record that was due never came).
int16_t ReadTitle(const char* name, DataSetEntryRec** head) {
    HdfResetStatus();
    DataSetStreamRec* dataSet = HdfFindDataSet(name);
    if (!dataSet) return kHdfFailed;
    DataSetStreamRewind(dataSet);
    HdfRecordRec* record = nullptr;
    while (HdfStatusGood()) {
        record = HdfNextRecord(dataSet);
        if (!record) {
            if (HdfStatusGood()) HdfSetError(kHdfErrShortRead);
            break;
        }
        if (record->tag == kTagTitle || record->tag == kTagEndOfDataSet) break;
        HdfFreeRecord(record);
        record = nullptr;
    }
    int16_t answer = kHdfFailed;
    if (HdfStatusGood() && record && record->tag == kTagEndOfDataSet) HdfSetError(kHdfErrShortRead);
    if (HdfStatusGood() && record && AppendEntry(head, name, *record)) answer = kHdfGood;
    HdfFreeRecord(record);
    HdfReleaseFoundDataSet(dataSet);
    return answer;
}

}  // namespace

namespace DataSetList {

int16_t Load(const char* name, DataSetEntryRec** head) {
    HdfResetStatus();
    if (!HdfSetBlockSize(1024)) HdfSetError(kHdfErrBlockSize);
    if (!head) return kHdfFailed;
    *head = nullptr;
    HdfList* list = HdfStatusGood() ? HdfOpenAndSplit(name) : nullptr;
    if (!list) return kHdfFailed;
    for (HdfListNode* node = list->first; node; node = node->next) {
        DataSetStreamRec* dataSet = static_cast<DataSetStreamRec*>(node->payload);
        if (!HdfStatusGood() || dataSet->hidden) {
            DataSetStreamFree(dataSet, 1);
            continue;
        }
        if (dataSet->inMemory) HdfSetCurrentDataSet(dataSet);
        int16_t answer = ReadTitle(dataSet->name, head);
        if (answer != kHdfGood) HdfState().status = kHdfFailed;
        if (answer != kHdfGood || !dataSet->inMemory) DataSetStreamFree(dataSet, answer == kHdfGood ? 0 : 1);
    }
    HdfListFree(list);
    return HdfState().status;
}

void Free(DataSetEntryRec* first) {
    while (first) {
        DataSetEntryRec* next = first->next;
        HdfFree(first->name);
        HdfFree(first);
        first = next;
    }
}

}  // namespace DataSetList

}  // namespace model
