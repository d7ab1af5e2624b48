// Removal of private working folders on signals and of those that dead runs left.
#include "platform/hostsvc/workdir_cleanup_internal.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace hostsvc {

namespace {

constexpr const char* kPrefix = "chartengine-";
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
// How deep the signal-time removal goes into folders inside the working folder.
constexpr int kDeepest = 8;

char signalFolder[4096];

// The entries of the open folder `fd` removed, folders inside it first, with calls that are safe
// in a signal handler alone (no allocation, no locks).
void RemoveEntriesAt(int fd, int depth) {
    alignas(8) char buffer[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
        if (n <= 0) return;
        bool removed = false;
        for (long at = 0; at < n;) {
            struct Entry {
                uint64_t ino;
                int64_t off;
                unsigned short reclen;
                unsigned char type;
                char name[1];
            };
            const auto* e = reinterpret_cast<const Entry*>(buffer + at);
            at += e->reclen;
            if (std::strcmp(e->name, ".") == 0 || std::strcmp(e->name, "..") == 0) continue;
            if (unlinkat(fd, e->name, 0) == 0) {
                removed = true;
                continue;
            }
            if (depth >= kDeepest) continue;
            const int inner = openat(fd, e->name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (inner < 0) continue;
            RemoveEntriesAt(inner, depth + 1);
            close(inner);
            if (unlinkat(fd, e->name, AT_REMOVEDIR) == 0) removed = true;
        }
        // Entries removed move the rest: read the folder again from its start.
        if (removed) lseek(fd, 0, SEEK_SET);
        else return;
    }
}

void RemoveSignalFolder() {
    if (signalFolder[0] == '\0') return;
    const int fd = open(signalFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        RemoveEntriesAt(fd, 0);
        close(fd);
    }
    rmdir(signalFolder);
}

void OnSignal(int signal) {
    const int saved = errno;
    RemoveSignalFolder();
    // The run ends as the signal would have ended it, so that its caller sees the signal.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    errno = saved;
    raise(signal);
}

// The process number in a private folder's name, or 0 when the name is not one.
long PidOfName(const std::string& name) {
    const size_t prefix = std::strlen(kPrefix);
    if (name.compare(0, prefix, kPrefix) != 0) return 0;
    const size_t dash = name.find('-', prefix);
    if (dash == std::string::npos || dash == prefix || name.size() != dash + 7) return 0;
    long pid = 0;
    for (size_t i = prefix; i < dash; ++i) {
        if (name[i] < '0' || name[i] > '9' || pid > 100000000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

bool Runs(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

}  // namespace

std::string PrivateFolderPattern(const std::string& parent, long pid) {
    return parent + "/" + kPrefix + std::to_string(pid) + "-XXXXXX";
}

void RemoveStaleWorkFolders(const std::string& parent) {
    std::error_code error;
    std::filesystem::directory_iterator it(parent, error);
    if (error) return;
    for (const std::filesystem::directory_entry& entry : it) {
        const long pid = PidOfName(entry.path().filename().string());
        if (pid <= 0 || pid == static_cast<long>(getpid()) || Runs(pid)) continue;
        struct stat st {};
        if (lstat(entry.path().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) continue;
        std::filesystem::remove_all(entry.path(), error);
    }
}

void RemoveFolderOnSignals(const std::string& folder) {
    if (folder.size() >= sizeof signalFolder) return;
    std::memcpy(signalFolder, folder.c_str(), folder.size() + 1);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (int s : kSignals) sigaddset(&action.sa_mask, s);
    for (int s : kSignals) {
        struct sigaction before {};
        // A signal the caller chose to ignore (nohup's SIGHUP) stays ignored.
        if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        sigaction(s, &action, nullptr);
    }
}

}  // namespace hostsvc
