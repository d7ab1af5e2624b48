// The data-set list of a host data file.
#include "model/host_data_set_list.h"

#include <algorithm>
#include <cstring>

#include "model/host_data_list.h"
#include "model/host_data_record.h"
#include "model/host_data_set.h"
#include "model/host_data_split.h"

namespace model {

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
