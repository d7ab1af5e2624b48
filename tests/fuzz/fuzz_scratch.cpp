// Scratch files of the fuzz entries.
#include "fuzz/fuzz_scratch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>

namespace fuzz {

namespace {

// Keeps one temporary file per stem for the life of the process: ScratchPath makes it on first use
// and remembers its path in the shared map, and WriteScratch overwrites it.
std::map<std::string, std::string>& Paths() {
    static std::map<std::string, std::string> paths;
    return paths;
}

void RemoveAll() {
    for (const auto& [stem, path] : Paths()) std::remove(path.c_str());
}

}  // namespace

const std::string& ScratchPath(const std::string& stem) {
    auto it = Paths().find(stem);
    if (it != Paths().end()) return it->second;
    const char* dir = std::getenv("TMPDIR");
    std::string p = std::string(dir && *dir ? dir : "/tmp") + "/" + stem + "_XXXXXX";
    const int fd = mkstemp(p.data());
    if (fd >= 0) close(fd);
    // Tested before the emplace, so the handler is registered once; the map already exists by
    // then, so RemoveAll runs before the map is destroyed.
    if (Paths().empty()) std::atexit(RemoveAll);
    return Paths().emplace(stem, p).first->second;
}

bool WriteScratch(const std::string& stem, const uint8_t* data, size_t size) {
    FILE* f = std::fopen(ScratchPath(stem).c_str(), "wb");
    if (!f) return false;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace fuzz
