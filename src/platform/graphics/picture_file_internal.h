// A picture file written beside its name and put in place only when whole, so that a failed or
// cut-short drawing leaves no fragment and keeps an earlier picture of that name. Internal to
// platform/graphics.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace gfx {

class PictureFile {
public:
    // A new file beside `path` (the same folder, so that the rename stays on one file system);
    // a path that names a device or a pipe is written directly. Null with errno set when it
    // cannot be made.
    static std::unique_ptr<PictureFile> Open(const std::string& path);
    ~PictureFile();  // discards the file unless it was committed
    PictureFile(const PictureFile&) = delete;
    PictureFile& operator=(const PictureFile&) = delete;

    std::FILE* stream() const { return stream_; }
    // Closes the file and renames it onto the path; false (the file removed, errno set) when the
    // close or the rename fails.
    bool Commit();
    // Closes and removes the file; the path keeps what it held.
    void Discard();
    // Commit when the picture is whole, else Discard with errno kept; whether it was committed.
    bool End(bool whole);

private:
    PictureFile(std::FILE* stream, std::string path, std::string temporary);
    std::FILE* stream_;
    std::string path_;
    std::string temporary_;  // empty when written directly
};

}  // namespace gfx
