// The data-set list: a host data file split into one stream per data set, and its data sets
// listed by title, for the carousel.
#pragma once

#include <cstdint>

#include "model/host_data_file.h"

namespace model {

struct DataSetStreamRec;
struct HdfList;

// Splits the data-set stream of a whole file (which it frees, closing but not deleting the
// file): an HdfList of DataSetStreamRec keyed by the low 16 bits of the data-set ids, in the
// order the data sets first appear. The first data set is kept when no data set is current (in
// place of the file: its records are read from the file where they lie, see DataSetStreamCreate);
// every other one is spooled to its file and complete when its 190 record came.
// Records with data-set id 0 go to no data set. On any failure (errors 321, 281, 311, 221,
// 301, 261 and those of the reader) every file the split made is deleted and null answered.
HdfList* HdfSplit(DataSetStreamRec* whole);
// HdfOpen, HdfWrapStream and HdfSplit; null when any of them fails.
HdfList* HdfOpenAndSplit(const char* name);

// Frees every data-set stream of a split list (del 1 deletes their files) and the list.
void HdfFreeSplitList(HdfList* list, int16_t del);

struct DataSetEntryRec {
    char* name;                  // the data set's file name, owned
    char title[kHdfTitleSize];   // at most 71 characters and a NUL
    int16_t flag;                // 1 when made (the carousel's own use)
    DataSetEntryRec* next;
};

namespace DataSetList {

// Lists the data sets of a file into *head (null first), in file order; answers the status,
// 6 or 5. The file is split: the first data set is kept in place of the file as the current
// data set (when none is current), the others are spooled to files named in their entries. Hidden data
// sets (record 210) are not listed and leave no file. A data set whose records end before a
// title record ends the listing with 5, keeping the entries made before it; the data sets not
// listed leave no file. A title record without payload lists an empty title.
int16_t Load(const char* name, DataSetEntryRec** head);
// Frees every entry and its name (not the data sets' files); null is ignored.
void Free(DataSetEntryRec* first);

}  // namespace DataSetList

}  // namespace model
