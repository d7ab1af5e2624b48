// Settings files read once per change.
#include "platform/hostsvc/ini_cache.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <cstring>
#include <map>
#include <mutex>
#include <sys/stat.h>

namespace hostsvc {

namespace {

// What tells one state of a file from another without reading it.
struct Identity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{}, changed{};
    bool operator==(const Identity& o) const {
        return device == o.device && inode == o.inode && size == o.size && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && changed.tv_sec == o.changed.tv_sec &&
               changed.tv_nsec == o.changed.tv_nsec;
    }
};

// A file changed within this long before it was read may change again unseen, within the
// coarse clock of the file system's times: such an entry is read again at the next lookup.
constexpr int64_t kRacyNanoseconds = 50'000'000;

struct Entry {
    Identity identity;
    std::shared_ptr<const IniFile> ini;
    bool racy = false;
};

int64_t Nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

Entry MakeEntry(const Identity& identity, std::shared_ptr<const IniFile> ini) {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const int64_t latest = std::max(Nanoseconds(identity.modified), Nanoseconds(identity.changed));
    return Entry{identity, std::move(ini), latest + kRacyNanoseconds >= Nanoseconds(now)};
}

struct Cache {
    std::mutex mutex;
    std::map<std::string, Entry> entries;
    std::string refusal;
    bool inMemory = false;
    std::map<std::string, std::shared_ptr<const IniFile>> saved;  // what the run saved, in memory only
};

Cache& TheCache() {
    static Cache* cache = new Cache;
    return *cache;
}

// The file's identity; false when there is no file (or it cannot be looked at).
bool IdentityOf(const std::string& path, Identity* out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    *out = Identity{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

}  // namespace

std::shared_ptr<const IniFile> ReadIniCached(const std::string& path) {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    if (auto kept = c.saved.find(path); kept != c.saved.end()) return kept->second;
    Identity now;
    const bool exists = IdentityOf(path, &now);
    auto found = c.entries.find(path);
    if (exists && found != c.entries.end() && !found->second.racy && found->second.identity == now)
        return found->second.ini;
    auto ini = std::make_shared<IniFile>();
    if (!ini->Load(path)) {
        if (c.inMemory) return std::make_shared<IniFile>();
        c.refusal = path + ": " + ini->LoadError();
        c.entries.erase(path);
        return nullptr;
    }
    if (c.refusal.compare(0, path.size() + 1, path + ":") == 0) c.refusal.clear();
    // A missing file is not remembered: it reads as empty until it is made.
    if (exists) c.entries[path] = MakeEntry(now, ini);
    else c.entries.erase(path);
    return ini;
}

bool SaveIniCached(const IniFile& ini, const std::string& path) {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.entries.erase(path);
    if (c.inMemory) {
        c.saved[path] = std::make_shared<IniFile>(ini);
        return true;
    }
    if (!ini.Save(path)) {
        c.refusal = path + ": it could not be written (" + std::strerror(errno != 0 ? errno : EIO) + ")";
        return false;
    }
    Identity now;
    if (IdentityOf(path, &now)) c.entries[path] = MakeEntry(now, std::make_shared<IniFile>(ini));
    return true;
}

void KeepIniInMemory() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    c.inMemory = true;
}

bool IniInMemory() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> lock(c.mutex);
    return c.inMemory;
}

const std::string& IniRefusal() { return TheCache().refusal; }

}  // namespace hostsvc
