// Picture files written beside their names and renamed into place when whole.
#include "platform/graphics/picture_file_internal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace gfx {

namespace {

// The mode a new file gets from fopen: 0666 less the process's umask.
mode_t NewFileMode() {
    // The mask can be read only by setting it, so it is set to 0 for a moment and put back; a mask
    // of 022 gives 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

std::unique_ptr<PictureFile> PictureFile::Open(const std::string& path) {
    struct stat st {};
    // Renaming onto a device or pipe would replace it with a plain file, so it is opened directly,
    // with an empty temporary name. A path that does not exist yet fails stat and takes the
    // temporary route.
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        std::FILE* direct = std::fopen(path.c_str(), "wb");
        if (!direct) return nullptr;
        return std::unique_ptr<PictureFile>(new PictureFile(direct, path, ""));
    }
    std::string temporary = path + ".XXXXXX";
    // mkstemp fills in the X's in place and makes the file readable by its owner only, hence the
    // change of mode that follows.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return nullptr;
    ::fchmod(fd, NewFileMode());
    std::FILE* stream = ::fdopen(fd, "wb");
    if (!stream) {
        // Closing and unlinking may change errno, and the caller needs the one from fdopen.
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        errno = error;
        return nullptr;
    }
    return std::unique_ptr<PictureFile>(new PictureFile(stream, path, temporary));
}

PictureFile::PictureFile(std::FILE* stream, std::string path, std::string temporary)
    : stream_(stream), path_(std::move(path)), temporary_(std::move(temporary)) {}

PictureFile::~PictureFile() { Discard(); }

bool PictureFile::Commit() {
    if (!stream_) return false;
    // Buffered bytes are flushed here, so a full disk may show only now. The stream is gone even
    // after a failure, so the pointer is cleared in either case.
    const bool closed = std::fclose(stream_) == 0;
    int failed = errno;
    stream_ = nullptr;
    if (temporary_.empty()) return closed;
    if (closed && ::rename(temporary_.c_str(), path_.c_str()) == 0) {
        // With the name cleared, the destructor's Discard has nothing to remove.
        temporary_.clear();
        return true;
    }
    // After a good close the failure is the rename's; otherwise the errno saved after fclose
    // stands.
    if (closed) failed = errno;
    ::unlink(temporary_.c_str());
    temporary_.clear();
    errno = failed;
    return false;
}

bool PictureFile::End(bool whole) {
    if (whole) return Commit();
    const int error = errno;
    Discard();
    errno = error;
    return false;
}

void PictureFile::Discard() {
    // After a Commit or an earlier Discard both members are empty, so a further call does nothing.
    if (stream_) std::fclose(stream_);
    stream_ = nullptr;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace gfx
