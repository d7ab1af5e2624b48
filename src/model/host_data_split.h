// Splitting a host data file into one single-data-set stream per data set.
#pragma once

#include <cstdint>

namespace model {

struct DataSetStreamRec;
struct HdfList;

// Splits the data-set stream of a whole file (which it frees, closing but not deleting the
// file): an HdfList of DataSetStreamRec keyed by the low 16 bits of the data-set ids, in the
// order the data sets first appear. The first data set is kept in memory when no data set is
// current; every other one is spooled to its file and complete when its 190 record came.
// Records with data-set id 0 go to no data set. On any failure (errors 321, 281, 311, 221,
// 301, 261 and those of the reader) every file the split made is deleted and null answered.
HdfList* HdfSplit(DataSetStreamRec* whole);
// HdfOpen, HdfWrapStream and HdfSplit; null when any of them fails.
HdfList* HdfOpenAndSplit(const char* name);

// Frees every data-set stream of a split list (del 1 deletes their files) and the list.
void HdfFreeSplitList(HdfList* list, int16_t del);

}  // namespace model
