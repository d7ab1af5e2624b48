// Safe copies of chart files and the names of the carousel's saves.
#include "host/carousel_files_internal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "platform/toolkit/mdi_manager.h"
#include "util/file_io.h"

namespace host {

namespace {

// Copies chart files so that a target is replaced only by a complete copy, and works out the names
// for saving and keeping them. A copy goes through one buffer into a temporary file in the
// target's folder, is closed, and is then renamed into place; a failure along the way deletes the
// temporary file. KeepAsNextFreeName first tries a hard link and falls back on this copy across
// file systems.
constexpr size_t kBufferFirst = 16384;
constexpr size_t kBufferLeast = 256;
constexpr int16_t kRetryQuestion = 2;
constexpr int32_t kNoBuffer = 7142, kNoSource = 7138, kNoTarget = 7139, kReadError = 7140, kWriteShort = 7177;

CarouselCopyFaults faults;

// Halves the request from 16384 down to 256 bytes until one is granted, seven tries at most; the
// size is set only on success.
std::unique_ptr<char[]> CopyBuffer(size_t* size) {
    for (size_t n = kBufferFirst; n >= kBufferLeast && !faults.noBuffer; n /= 2) {
        std::unique_ptr<char[]> buffer(new (std::nothrow) char[n]);
        if (buffer) {
            *size = n;
            return buffer;
        }
    }
    return nullptr;
}

// "/x/a.cht" gives "/x", "/a.cht" gives "/" and "a.cht" gives ".".
std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool ReadFailed(std::FILE* f) {
    if (faults.readErrors > 0) {
        --faults.readErrors;
        return true;
    }
    return std::ferror(f) != 0;
}

// Copies every byte; answers 0 done, else the message that ends the copy (-1: given up quietly).
int32_t CopyBytes(std::FILE* in, std::FILE* out, char* buffer, size_t size) {
    long done = 0;
    for (;;) {
        size_t got = std::fread(buffer, 1, size, in);
        if (ReadFailed(in)) {
            if (toolkit::ManagerMessageBox(kReadError, kRetryQuestion, nullptr) == 1) return -1;
            std::clearerr(in);
            // Both files go back to the end of the last block copied, since a failed read may have
            // moved the source and its bytes were not written.
            if (std::fseek(in, done, SEEK_SET) != 0 || std::fseek(out, done, SEEK_SET) != 0) return -1;
            continue;
        }
        size_t put = faults.shortWrite ? got / 2 : std::fwrite(buffer, 1, got, out);
        if (put < got) return kWriteShort;
        done += static_cast<long>(got);
        // Read errors are ruled out above, so a short read means the end of the file. With the
        // largest buffer, a file of exactly 16384 bytes takes a second pass that reads and writes
        // nothing.
        if (got < size) return 0;
    }
}

}  // namespace

void SetCarouselCopyFaults(const CarouselCopyFaults& f) { faults = f; }

bool SameFile(const char* a, const char* b) {
    if (a == nullptr || b == nullptr) return false;
    if (std::strcmp(a, b) == 0) return true;
    struct stat sa, sb;
    // stat follows symbolic links, so a link and its target count as one file.
    return stat(a, &sa) == 0 && stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int16_t CarouselCopyFile(const char* from, const char* to) {
    if (from == nullptr || to == nullptr) return 0;
    if (SameFile(from, to)) return 1;
    size_t size = 0;
    std::unique_ptr<char[]> buffer = CopyBuffer(&size);
    if (!buffer) {
        toolkit::ManagerMessageBox(kNoBuffer, 0, nullptr);
        return 0;
    }
    std::FILE* in = util::FileOpen(from, "rb");
    if (in == nullptr) {
        toolkit::ManagerMessageBox(kNoSource, 0, nullptr);
        return 0;
    }
    char temporary[4096];
    // Made in the target's folder because a rename works only within one file system.
    std::FILE* out = faults.noTemporary ? nullptr
                                        : util::FileCreateTemp(FolderOf(to).c_str(), ".cht-copy-", temporary,
                                                               sizeof temporary);
    if (out == nullptr) {
        std::fclose(in);
        toolkit::ManagerMessageBox(kNoTarget, 0, to);
        return 0;
    }
    int32_t result = CopyBytes(in, out, buffer.get(), size);
    std::fclose(in);
    // Closing flushes buffered bytes, so a full disk may show only here; it must come before the
    // rename.
    if (std::fclose(out) != 0 && result == 0) result = kWriteShort;
    if (result == 0 && util::FileRename(temporary, to) != 0) result = kNoTarget;
    if (result == 0) return 1;
    util::FileDelete(temporary);
    const std::string shortWrite = std::string("'") + to + "': not every byte of the copy could be written";
    // A result of -1 stays silent: the user gave up at the retry question, or the seek back
    // failed.
    if (result > 0) toolkit::ManagerMessageBox(result, 0, result == kNoTarget ? to : result == kWriteShort ? shortWrite.c_str() : nullptr);
    return 0;
}

std::string FilterSaveAllPrefix(const std::string& typed, int32_t* dropped) {
    std::string kept;
    int32_t last = 0;
    for (size_t i = 0; i < typed.size(); ++i) {
        // Unsigned, so bytes above 127 pass the '!' test, while spaces and control characters do
        // not. "a/bcdefg" keeps "abcde" and reports 2, for letters past the fifth are cut without
        // counting as dropped.
        unsigned char c = static_cast<unsigned char>(typed[i]);
        bool allowed = c >= '!' && c != '/' && c != ':' && c != '.' && c != '\\';
        if (!allowed)
            last = static_cast<int32_t>(i + 1);
        else if (kept.size() < 5)
            kept += static_cast<char>(c);
    }
    if (dropped) *dropped = last;
    return kept;
}

std::string SaveAllFileName(const std::string& directory, const std::string& prefix, int32_t n) {
    std::string name = directory;
    if (!name.empty() && name.back() != '/') name += '/';
    return name + prefix + std::to_string(n) + ".cht";
}

bool SaveAllNamesTaken(const std::string& directory, const std::string& prefix) {
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (dir == nullptr) return false;
    bool taken = false;
    while (dirent* e = readdir(dir)) {
        std::string name = e->d_name;
        // The length test keeps prefix and extension from overlapping, and the second compare's
        // start from going below zero.
        if (name.size() >= prefix.size() + 4 && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - 4, 4, ".cht") == 0) {
            taken = true;
            break;
        }
    }
    closedir(dir);
    return taken;
}

std::string ElideDirectory(const std::string& directory, int32_t width, int32_t (*measure)(const std::string&)) {
    if (measure == nullptr || measure(directory) <= width) return directory;
    size_t first = directory.find('/');
    if (first == std::string::npos) return directory;
    size_t next = directory.find('/', first + 1);
    if (next == std::string::npos) return directory;
    std::string head = directory.substr(0, first + 1) + "...";
    std::string rest = directory.substr(next);  // begins with '/'
    // "/home/user/charts" becomes "/.../user/charts", then "/.../charts"; the last part stays even
    // if it is still too wide.
    while (measure(head + rest) > width) {
        size_t after = rest.find('/', 1);
        if (after == std::string::npos) break;
        rest = rest.substr(after);
    }
    return head + rest;
}

std::string KeepAsNextFreeName(const char* file, const std::string& folder, int32_t* counter) {
    if (file == nullptr) return {};
    for (; *counter < INT32_MAX; ++*counter) {
        std::string name = folder + "/chfil" + std::to_string(*counter) + ".cht";
        // link fails when the name exists, so testing and taking the name are one step and no file
        // is replaced. The old name is removed only afterwards.
        if (link(file, name.c_str()) == 0) {
            ++*counter;
            util::FileDelete(file);
            return name;
        }
        if (errno == EEXIST) continue;
        // Another file system: copy, unless the name is taken meanwhile.
        struct stat st;
        if (errno != EXDEV || lstat(name.c_str(), &st) == 0) return {};
        if (CarouselCopyFile(file, name.c_str()) != 1) return {};
        ++*counter;
        util::FileDelete(file);
        return name;
    }
    return {};
}

}  // namespace host
