// The data-set loader: one data set of a host data file becomes the current data matrix and
// items of the data template.
#pragma once

#include <cstdint>

namespace model {

struct DataMatrix;
struct DataSetStreamRec;

// Loads the data set of that name: the current data set (kept by the listing, read in place of
// its host data file) or a file holding exactly one data set. 6 when loaded and its matrix made
// current; 5 otherwise, with the reader's error code telling why (351 for a failed store, a
// payload shorter than its tag's layout, a text without its NUL inside the payload, or a record
// number outside the matrix; 181 for a data set without its 190 record). A data set kept by the
// listing is written out to its file at its first load (all of it, whatever the load gave), so
// that later loads find it by name and load the same.
int16_t HdfLoadDataSet(const char* name);

// Creates a matrix of the data set's sizes: for the data set kept by the listing those the
// split's scan left (DataSetStreamReadSizes), else those of a sizing scan of the whole data set (its
// scan fields cleared first; error 181 without a 190 record); error 351 when it cannot be created
// or would pass the bound of kHdfMaxCells and kHdfCellsPerByte; null on failure.
DataMatrix* HdfSizeDataSet(DataSetStreamRec* dataSet);
// The fill pass over the records of a sized data set, from the stream's position.
void HdfFillDataSet(DataSetStreamRec* dataSet, DataMatrix* matrix);
// The item types of record 280; answers 6.
int16_t HdfApplyItemType(DataMatrix* matrix, const DataSetStreamRec* dataSet, int32_t type);

}  // namespace model
