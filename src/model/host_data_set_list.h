// The data-set list: the data sets of a host data file by title, for the carousel.
#pragma once

#include <cstdint>

#include "model/host_data_file.h"

namespace model {

struct DataSetEntryRec {
    char* name;                  // the data set's file name, owned
    char title[kHdfTitleSize];   // at most 71 characters and a NUL
    int16_t flag;                // 1 when made (the carousel's own use)
    DataSetEntryRec* next;
};

namespace DataSetList {

// Lists the data sets of a file into *head (null first), in file order; answers the status,
// 6 or 5. The file is split: the first data set is kept in memory as the current data set
// (when none is current), the others are spooled to files named in their entries. Hidden data
// sets (record 210) are not listed and leave no file. A data set whose records end before a
// title record ends the listing with 5, keeping the entries made before it; the data sets not
// listed leave no file. A title record without payload lists an empty title.
int16_t Load(const char* name, DataSetEntryRec** head);
// Frees every entry and its name (not the data sets' files); null is ignored.
void Free(DataSetEntryRec* first);

}  // namespace DataSetList

}  // namespace model
