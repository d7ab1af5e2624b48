// Replacing a file whole through a file that gets its name only when it is complete.
#include "util/file_replace.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <vector>

namespace util {

namespace {

constexpr int kMaxLinks = 40;
constexpr const char* kTempPrefix = ".save-";

std::atomic<int64_t> writeFaultAt{-1};
std::atomic<int64_t> bytesWritten{0};

int32_t Errno() { return errno != 0 ? errno : EIO; }

std::string BaseOfName(const std::string& name) {
    const size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

std::string ReplacementTempStem(const std::string& target) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : BaseOfName(target)) h = (h ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return std::string(kTempPrefix) + hex + "-";
}

namespace {

// A fresh temporary name for the target in its folder: stem, this process's id, a random part.
std::string TempName(const std::string& target) {
    static std::mt19937_64 random{std::random_device{}() ^ static_cast<uint64_t>(::getpid())};
    char tail[48];
    std::snprintf(tail, sizeof tail, "%d-%016llx", static_cast<int>(::getpid()),
                  static_cast<unsigned long long>(random()));
    return FolderOfName(target) + "/" + ReplacementTempStem(target) + tail;
}

// Removes the temporary files that replacements of the target left when their process was
// killed: those whose maker no longer runs.
void RemoveLeftovers(const std::string& target) {
    const std::string folder = FolderOfName(target), stem = ReplacementTempStem(target);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strncmp(name, stem.c_str(), stem.size()) != 0) continue;
        char* end = nullptr;
        const long pid = std::strtol(name + stem.size(), &end, 10);
        if (end == name + stem.size() || *end != '-' || pid <= 0 || pid == ::getpid()) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

// Gives the open file without a name the name: through /proc where it is mounted, else by
// the descriptor itself.
bool LinkUnnamed(int fd, const std::string& name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno == EEXIST) return false;
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0;
}

void SyncFolder(const std::string& name) {
    const int fd = ::open(FolderOfName(name).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The stream's writes go to the descriptor, which the stream does not own.
ssize_t CookieWrite(void* cookie, const char* data, size_t size) {
    const int fd = *static_cast<int*>(cookie);
    size_t done = 0;
    while (done < size) {
        size_t n = size - done;
        const int64_t fault = writeFaultAt.load();
        if (fault >= 0) {
            const int64_t room = fault - bytesWritten.load();
            if (room <= 0) {
                errno = ENOSPC;
                return done > 0 ? static_cast<ssize_t>(done) : -1;
            }
            n = std::min<size_t>(n, static_cast<size_t>(room));
        }
        const ssize_t w = ::write(fd, data + done, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return done > 0 ? static_cast<ssize_t>(done) : -1;
        done += static_cast<size_t>(w);
        bytesWritten += w;
    }
    return static_cast<ssize_t>(done);
}

ssize_t CookieRead(void* cookie, char* data, size_t size) { return ::read(*static_cast<int*>(cookie), data, size); }

int CookieSeek(void* cookie, off64_t* offset, int whence) {
    const off_t at = ::lseek(*static_cast<int*>(cookie), *offset, whence);
    if (at < 0) return -1;
    *offset = at;
    return 0;
}

int CookieClose(void* cookie) {
    delete static_cast<int*>(cookie);
    return 0;
}

// Copies the file's bytes into the stream; 0 or the error number.
int32_t CopyInto(const std::string& from, FILE* to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) return Errno();
    char buffer[65536];
    int32_t error = 0;
    for (;;) {
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) error = Errno();
        if (n <= 0) break;
        if (std::fwrite(buffer, 1, static_cast<size_t>(n), to) != static_cast<size_t>(n)) {
            error = Errno();
            break;
        }
    }
    ::close(in);
    return error;
}

}  // namespace

std::string FolderOfName(const std::string& name) {
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : name.substr(0, slash);
}

std::string ReplaceTargetOf(const std::string& name) {
    std::string path = name;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::vector<char> link(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 2);
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size() - 1);
        if (n < 0) return path;
        const std::string to(link.data(), static_cast<size_t>(n));
        path = to.empty() || to[0] == '/' || path.find('/') == std::string::npos ? to : FolderOfName(path) + "/" + to;
    }
    errno = ELOOP;
    return "";
}

bool UserMayWriteMode(const struct stat& st) {
    const uid_t uid = ::geteuid();
    if (uid == 0) return (st.st_mode & 0222) != 0;
    if (st.st_uid == uid) return (st.st_mode & S_IWUSR) != 0;
    bool inGroup = st.st_gid == ::getegid();
    if (!inGroup) {
        const int n = ::getgroups(0, nullptr);
        std::vector<gid_t> groups(static_cast<size_t>(n > 0 ? n : 0));
        const int got = n > 0 ? ::getgroups(n, groups.data()) : 0;
        for (int i = 0; i < got && !inGroup; ++i) inGroup = groups[size_t(i)] == st.st_gid;
    }
    return (st.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

int32_t ReplaceRefusal(const std::string& target) {
    if (target.empty()) return ELOOP;
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : Errno();
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return EINVAL;
    if (!UserMayWriteMode(st) || ::access(target.c_str(), W_OK) != 0) return EACCES;
    return 0;
}

ReplacementFile::~ReplacementFile() {
    if (!named_.empty()) ::unlink(named_.c_str());
    if (fd_ >= 0) ::close(fd_);
}

bool ReplacementFile::Open(const std::string& target, mode_t mode) {
    target_ = target;
    RemoveLeftovers(target);
    fd_ = ::open(FolderOfName(target).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        // No files without a name here: a hidden name, removed again unless committed.
        for (int tries = 0; fd_ < 0 && tries < 100; ++tries) {
            named_ = TempName(target);
            fd_ = ::open(named_.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const int32_t error = Errno();
            named_.clear();
            errno = error;
            return false;
        }
    }
    // The file it replaces keeps its owner and group where the system lets this user give them
    // (the superuser, or a group of the user's own); the mode after, since a change of owner
    // clears the set-id bits.
    struct stat was {};
    if (::stat(target.c_str(), &was) == 0 && ::fchown(fd_, was.st_uid, was.st_gid) != 0 && errno == EPERM)
        (void)::fchown(fd_, static_cast<uid_t>(-1), was.st_gid);
    if (::fchmod(fd_, mode) != 0) {
        const int32_t error = Errno();
        if (!named_.empty()) ::unlink(named_.c_str());
        named_.clear();
        ::close(fd_);
        fd_ = -1;
        errno = error;
        return false;
    }
    return true;
}

FILE* ReplacementFile::Stream() {
    if (fd_ < 0) return nullptr;
    cookie_io_functions_t io{&CookieRead, &CookieWrite, &CookieSeek, &CookieClose};
    int* cookie = new int(fd_);
    FILE* f = ::fopencookie(cookie, "w+b", io);
    if (!f) delete cookie;
    return f;
}

int32_t ReplacementFile::Commit(const std::string& backup) {
    if (fd_ < 0) return EBADF;
    if (::fsync(fd_) != 0) return Errno();
    for (int tries = 0; named_.empty() && tries < 100; ++tries) {
        const std::string name = TempName(target_);
        if (LinkUnnamed(fd_, name)) named_ = name;
        else if (errno != EEXIST) return Errno();
    }
    if (named_.empty()) return EEXIST;
    // The backup first: once the new file is in place, nothing may fail any more.
    struct stat st {};
    if (!backup.empty() && backup != target_ && ::stat(target_.c_str(), &st) == 0) {
        if (const int32_t error = ReplaceBackup(target_, backup)) return error;
    }
    if (::rename(named_.c_str(), target_.c_str()) != 0) return Errno();
    named_.clear();
    SyncFolder(target_);
    return 0;
}

int32_t ReplaceBackup(const std::string& file, const std::string& backup) {
    errno = 0;
    std::string staged;
    for (int tries = 0; staged.empty() && tries < 100; ++tries) {
        const std::string name = TempName(file);
        if (::link(file.c_str(), name.c_str()) == 0) staged = name;
        else if (errno != EEXIST) break;
    }
    if (staged.empty()) {
        // No hard links here: a copy, made whole before it takes the backup's name.
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) return Errno();
        ReplacementFile copy;
        if (!copy.Open(backup, st.st_mode & 07777)) return Errno();
        FILE* f = copy.Stream();
        if (!f) return Errno();
        int32_t error = CopyInto(file, f);
        if (std::fclose(f) != 0 && error == 0) error = Errno();
        return error != 0 ? error : copy.Commit("");
    }
    if (::rename(staged.c_str(), backup.c_str()) == 0) {
        // Where the backup already was a name of these very bytes the rename leaves both names.
        ::unlink(staged.c_str());
        return 0;
    }
    const int32_t error = Errno();
    ::unlink(staged.c_str());
    return error;
}

void SetReplacementWriteFault(int64_t bytes) {
    bytesWritten = 0;
    writeFaultAt = bytes;
}

}  // namespace util
