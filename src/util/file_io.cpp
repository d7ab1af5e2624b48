// The single way the engine opens, renames, deletes and tests files.
#include "util/file_io.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace util {

// Wraps the C library and POSIX file calls behind null checks, so that a null name gives an
// ordinary failure result instead of reaching the system. The functions share no state, and an
// opened FILE belongs to the caller, who must close it.
int16_t FileNameToOem(const char* name, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    size_t n = name ? std::strlen(name) : 0;
    if (!name || n >= size) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, name, n + 1);
    return 1;
}

FILE* FileOpen(const char* name, const char* mode) {
    if (!name || !mode) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(name, mode);
}

FILE* FileOpenEmptied(const char* name) {
    if (!name) {
        errno = ENOENT;
        return nullptr;
    }
    const int fd = ::open(name, O_RDWR | O_CREAT, 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    FILE* f = nullptr;
    // The descriptor passes to the FILE only when fdopen succeeds; after any failure here it is
    // still open and must be closed below.
    if (::fstat(fd, &st) == 0 && (st.st_size == 0 || ::ftruncate(fd, 0) == 0)) f = ::fdopen(fd, "w+b");
    if (!f) {
        // close may change errno, so the cause of the first failure is kept for the caller.
        const int saved = errno;
        ::close(fd);
        errno = saved;
    }
    return f;
}

int16_t FileRename(const char* oldName, const char* newName) {
    if (!oldName || !newName) return -1;
    return static_cast<int16_t>(std::rename(oldName, newName));
}

int16_t FileDelete(const char* name) { return name ? static_cast<int16_t>(std::remove(name)) : -1; }

int16_t FileAccess(const char* name, int16_t mode) {
    return name ? static_cast<int16_t>(::access(name, mode)) : -1;
}

FILE* FileCreateTemp(const char* folder, const char* prefix, char* nameBuffer, size_t size) {
    if (nameBuffer && size) nameBuffer[0] = '\0';
    if (!folder || !prefix || !nameBuffer) return nullptr;
    std::string name = std::string(folder) + "/" + prefix + "XXXXXX";
    // The length is checked before the file is created, so a name that does not fit leaves no file
    // behind. The name needs one byte less than size, for the terminator.
    if (name.size() >= size) return nullptr;
    // mkstemp replaces the six X characters in place, so name holds the real file name afterwards.
    int fd = ::mkstemp(name.data());
    if (fd < 0) return nullptr;
    FILE* f = ::fdopen(fd, "w+b");
    if (!f) {
        ::close(fd);
        ::unlink(name.c_str());
        return nullptr;
    }
    std::memcpy(nameBuffer, name.c_str(), name.size() + 1);
    return f;
}

}  // namespace util
