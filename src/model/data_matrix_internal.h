// Helpers that the data matrix's own files share (internal to src/model).
#pragma once

#include <cstdint>

#include "model/data_matrix.h"

namespace model::detail {

// The stored case weight of a row whatever the transpose status; false when absent.
bool ReadStoredCaseWeight(const DataMatrix& matrix, int32_t row, double* out);
// Stores a case weight whatever the transpose status (allocating the blocks first).
bool StoreCaseWeight(DataMatrix& matrix, int32_t row, double weight);

// Copies every slot of one variable list into another (growing it), with its count.
enum class VarList { X, Y, Z };
bool CopyVarList(const DataMatrix& from, DataMatrix& to, VarList list);


inline bool IsTransposed(const DataMatrix& matrix) { return matrix.transposeStatus == kTransposed; }

}  // namespace model::detail
