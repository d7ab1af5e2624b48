// The application's working directory: where the engine keeps its temporary files.
#include "platform/hostsvc/workdir.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "platform/hostsvc/workdir_cleanup_internal.h"

namespace hostsvc {

namespace {

std::string chosen;
std::string privateFolder;

void RemovePrivateFolder() {
    if (!privateFolder.empty()) ::rmdir(privateFolder.c_str());  // only when empty
}

const std::string& PrivateFolder() {
    // The folder is made once and then reused. A failed mkdtemp leaves the name empty, so the next
    // call tries again.
    if (!privateFolder.empty()) return privateFolder;
    const char* tmp = std::getenv("TMPDIR");
    const std::string parent = tmp && *tmp ? tmp : "/tmp";
    RemoveStaleWorkFolders(parent);
    std::string pattern = PrivateFolderPattern(parent, static_cast<long>(::getpid()));
    // mkdtemp writes the final name over the X's in pattern, so the name is kept and registered
    // for removal only after it succeeds.
    if (::mkdtemp(pattern.data())) {
        privateFolder = pattern;
        std::atexit(RemovePrivateFolder);
        RemoveFolderOnSignals(privateFolder);
    }
    return privateFolder;
}

}  // namespace

// A private folder already made is kept, so going back to the default gives the same one.
void SetWorkDir(const std::string& folder) { chosen = folder; }

const std::string& WorkDir() { return chosen.empty() ? PrivateFolder() : chosen; }

int16_t GetWorkDir(char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    const std::string& folder = WorkDir();
    // The terminator needs room too: with size 256 a path of 255 characters fits, one of 256 does
    // not.
    if (folder.empty() || folder.size() >= size) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return 1;
}

}  // namespace hostsvc
