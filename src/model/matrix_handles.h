// 32-bit handles of data matrices: what chart contexts keep in place of a matrix pointer.
#pragma once

#include <cstdint>

#include "model/data_matrix.h"

namespace model {

// The handle of a matrix, handed out on first asking and kept until the matrix is destroyed;
// never 0. A null matrix answers 0.
int32_t MatrixHandleOf(DataMatrix* matrix);
// The matrix of a handle; null for 0, an unknown handle or a matrix destroyed since.
DataMatrix* MatrixFromHandle(int32_t handle);
// The handle of the current matrix (0 when there is none).
int32_t DmGetCurrentMatrixHandle();
// Makes the matrix of the handle current; 0 or an unknown handle leaves the current matrix as it
// is. This is the matrix selection the category driver's hook takes.
void DmSetCurrentMatrixHandle(int32_t handle);
// Called by DataMatrix::Destroy: the matrix's handle gives null from now on.
void MatrixHandleForget(const DataMatrix* matrix);

}  // namespace model
