// 32-bit handles of data matrices.
#include "model/matrix_handles.h"

#include <unordered_map>

#include "model/current_matrix.h"

namespace model {

namespace {

// Hands out integers that stand for DataMatrix pointers and turns them back. The one shared
// Registry holds every pair twice, once per direction, so a change must touch both maps. A
// destroyed matrix has to reach MatrixHandleForget, or its handle would go on giving the dead
// pointer.
struct Registry {
    std::unordered_map<int32_t, DataMatrix*> byHandle;
    std::unordered_map<const DataMatrix*, int32_t> byMatrix;
    int32_t next = 1;
};

Registry& Handles() {
    static Registry registry;
    return registry;
}

}  // namespace

int32_t MatrixHandleOf(DataMatrix* matrix) {
    if (!matrix) return 0;
    Registry& r = Handles();
    auto found = r.byMatrix.find(matrix);
    if (found != r.byMatrix.end()) return found->second;
    const int32_t handle = r.next;
    // Wraps before the signed overflow; starting again at 1 keeps 0 free for a null matrix.
    r.next = r.next == INT32_MAX ? 1 : r.next + 1;
    r.byHandle[handle] = matrix;
    r.byMatrix[matrix] = handle;
    return handle;
}

DataMatrix* MatrixFromHandle(int32_t handle) {
    if (handle == 0) return nullptr;
    Registry& r = Handles();
    auto found = r.byHandle.find(handle);
    return found == r.byHandle.end() ? nullptr : found->second;
}

int32_t DmGetCurrentMatrixHandle() { return MatrixHandleOf(DmGetCurrentMatrix()); }

void DmSetCurrentMatrixHandle(int32_t handle) {
    if (DataMatrix* matrix = MatrixFromHandle(handle)) DmSetCurrentMatrix(matrix);
}

void MatrixHandleForget(const DataMatrix* matrix) {
    Registry& r = Handles();
    auto found = r.byMatrix.find(matrix);
    if (found == r.byMatrix.end()) return;
    // byHandle goes first, since erasing from byMatrix ends the iterator that holds the handle.
    r.byHandle.erase(found->second);
    r.byMatrix.erase(found);
}

}  // namespace model
