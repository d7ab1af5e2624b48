// The toolkit's note box: a formatted text shown through the host's message handler.
#pragma once

namespace toolkit {

// Formats like printf (texts longer than 1023 bytes are cut) and shows the result as a note.
void ShowNote(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace toolkit
