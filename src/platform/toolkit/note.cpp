// The toolkit's note box over the host's message service.
#include "platform/toolkit/note.h"

#include "platform/hostsvc/messages.h"

#include <cstdarg>
#include <cstdio>

namespace toolkit {

void ShowNote(const char* format, ...) {
    char text[1024];
    text[0] = '\0';
    if (format) {
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof text, format, args);
        va_end(args);
    }
    hostsvc::ShowNote(text);
}

}  // namespace toolkit
