// The mouse cursor as Windows code sets it: the system cursors by id, and the one current cursor
// of the process (the arrow at first). A presenter may show it; headless it is state to read.
#pragma once

#include <cstdint>

namespace win {

inline constexpr int32_t IDC_ARROW = 32512;
inline constexpr int32_t IDC_WAIT = 32514;

// The handle of a system cursor (instance 0); 0 for another instance or an unknown id.
int32_t LoadCursor(int32_t instance, int32_t cursorId);
// Makes the cursor current and answers the one it replaces.
int32_t SetCursor(int32_t cursor);
int32_t GetCursor();
// How many times a cursor was loaded, and the current cursor back to the arrow (for tests).
int32_t CursorLoads();
void ResetCursors();

}  // namespace win
