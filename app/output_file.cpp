// Files that a command writes: the target before the work, the file after it.
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/graphics/segments.h"
#include "platform/hostsvc/heap.h"
#include "platform/hostsvc/terminal_text.h"

namespace app {

namespace {

// Checks an output path before a command's work and the file itself afterwards. CheckTarget notes
// the file's identity, size and time and the count of memory failures; CheckWritten compares
// against these, so both calls belong on the same object in that order. WithOutputFiles stops at
// the first refused target, but after the work it looks at every file. Reasons come from errno and
// must be fetched before another call changes it.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // "/a.png" gives "/" and "out/a.png" gives "out"; without the special case the first would
    // give an empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool Refuse(const std::string& command, const std::string& path, const std::string& reason) {
    std::fprintf(stderr, "chartengine %s: cannot write '%s': %s\n", command.c_str(), hostsvc::TerminalName(path).c_str(), reason.c_str());
    // The fixed false lets a caller report and fail in one return statement.
    return false;
}

// Whether the folder takes a new file: one is made there and removed again.
bool FolderTakesFiles(const std::string& folder) {
    std::string probe = folder + "/.chartengine-probe-XXXXXX";
    // mkstemp writes the name it chose over the six X letters, so the string must be writable and
    // then serves for the unlink.
    const int fd = mkstemp(probe.data());
    if (fd < 0) return false;
    close(fd);
    unlink(probe.c_str());
    return true;
}

}  // namespace

std::string SystemReason() { return std::strerror(errno); }

int64_t MemoryFailuresSoFar() {
    // The three counts are added because only a change of the total matters, not which of them
    // moved.
    return static_cast<int64_t>(hostsvc::HeapOutOfMemoryReports()) + hostsvc::HeapRefusedAllocations() +
           gfx::MemoryFailureCount();
}

OutputFile::OutputFile(std::string path) : path_(std::move(path)), memoryReports_(MemoryFailuresSoFar()) {}

bool CheckFolder(const std::string& folder, const std::string& command) {
    struct stat st {};
    std::string reason;
    if (stat(folder.c_str(), &st) != 0)
        reason = SystemReason();
    else if (!S_ISDIR(st.st_mode))
        reason = std::strerror(ENOTDIR);
    else if (!FolderTakesFiles(folder))
        reason = SystemReason();
    if (reason.empty()) return true;
    std::fprintf(stderr, "chartengine %s: cannot write into '%s': %s\n", command.c_str(), hostsvc::TerminalName(folder).c_str(),
                 reason.c_str());
    return false;
}

bool OutputFile::CheckTarget(const std::string& command) {
    // Counted anew, so failures between construction and this check are not blamed on the work.
    memoryReports_ = MemoryFailuresSoFar();
    if (path_.empty()) return Refuse(command, path_, std::strerror(ENOENT));
    struct stat st {};
    existed_ = stat(path_.c_str(), &st) == 0;
    if (existed_) {
        if (S_ISDIR(st.st_mode)) return Refuse(command, path_, std::strerror(EISDIR));
        device_ = st.st_dev;
        inode_ = st.st_ino;
        size_ = st.st_size;
        modified_ = st.st_mtim;
        // Opened for writing without changing it: its own permission, a read-only file system.
        const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return Refuse(command, path_, SystemReason());
        close(fd);
        if (!S_ISREG(st.st_mode)) return true;  // a device or pipe: its own business
    }
    const std::string folder = FolderOf(path_);
    struct stat fs {};
    if (stat(folder.c_str(), &fs) != 0) return Refuse(command, path_, SystemReason());
    if (!S_ISDIR(fs.st_mode)) return Refuse(command, path_, std::strerror(ENOTDIR));
    // A save renames the old file and writes a new one: the folder must take files either way.
    if (!FolderTakesFiles(folder)) return Refuse(command, path_, SystemReason());
    return true;
}

bool OutputFile::MemoryRanOut() const { return MemoryFailuresSoFar() != memoryReports_; }

bool OutputFile::CheckWritten(const std::string& command) const {
    // Tested first because a drawing cut short by lack of memory can still leave a changed,
    // non-empty file.
    if (MemoryRanOut()) {
        std::fprintf(stderr, "chartengine %s: '%s' was not written: the engine ran out of memory while drawing\n",
                     command.c_str(), hostsvc::TerminalName(path_).c_str());
        if (!existed_) unlink(path_.c_str());
        return false;
    }
    struct stat st {};
    if (stat(path_.c_str(), &st) != 0) {
        std::fprintf(stderr, "chartengine %s: '%s' was not written: %s\n", command.c_str(), hostsvc::TerminalName(path_).c_str(),
                     SystemReason().c_str());
        return false;
    }
    if (S_ISREG(st.st_mode) && st.st_size == 0) {
        std::fprintf(stderr, "chartengine %s: '%s' was not written: the file is empty\n", command.c_str(),
                     hostsvc::TerminalName(path_).c_str());
        if (!existed_) unlink(path_.c_str());
        return false;
    }
    // A file replaced by a rename shows another inode even at the same size, and one rewritten in
    // place shows a new time. Only when all of these agree does it count as untouched.
    const bool unchanged = existed_ && st.st_dev == device_ && st.st_ino == inode_ && st.st_size == size_ &&
                           st.st_mtim.tv_sec == modified_.tv_sec && st.st_mtim.tv_nsec == modified_.tv_nsec;
    if (unchanged && S_ISREG(st.st_mode)) {
        std::fprintf(stderr, "chartengine %s: '%s' was not written: the file is as it was\n", command.c_str(),
                     hostsvc::TerminalName(path_).c_str());
        return false;
    }
    return true;
}

int WithOutputFiles(const std::vector<std::string>& paths, const std::string& command,
                    const std::function<int()>& work) {
    std::vector<OutputFile> files;
    for (const std::string& path : paths) {
        files.emplace_back(path);
        if (!files.back().CheckTarget(command)) return 1;
    }
    const int status = work();
    // Memory that ran out fails the command with the memory message, whatever else was said.
    bool ranOut = false;
    for (const OutputFile& file : files) ranOut = file.MemoryRanOut() || ranOut;
    if (ranOut) {
        // The answers are ignored here; the calls are made for their messages and for removing new
        // files.
        for (const OutputFile& file : files) file.CheckWritten(command);
        return 1;
    }
    // A failed command keeps its own status, and its files are not checked.
    if (status != 0) return status;
    bool written = true;
    // The check stands left of the && so that it runs for every file even after one has failed.
    for (const OutputFile& file : files) written = file.CheckWritten(command) && written;
    return written ? 0 : 1;
}

}  // namespace app
