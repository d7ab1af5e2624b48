// The system cursors and the current cursor.
#include "platform/win/cursors.h"

namespace win {

namespace {

int32_t current = IDC_ARROW;
int32_t loads = 0;

}  // namespace

int32_t LoadCursor(int32_t instance, int32_t cursorId) {
    if (instance != 0 || (cursorId != IDC_ARROW && cursorId != IDC_WAIT)) return 0;
    ++loads;
    return cursorId;  // a system cursor's handle is its id
}

int32_t SetCursor(int32_t cursor) {
    const int32_t old = current;
    current = cursor;
    return old;
}

int32_t GetCursor() { return current; }
int32_t CursorLoads() { return loads; }

void ResetCursors() {
    current = IDC_ARROW;
    loads = 0;
}

}  // namespace win
