// The settings folder: where the application's INI and the WIN.INI stand-in live.
#include "platform/hostsvc/settings_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace hostsvc {

namespace {
// The default is worked out once, at first use; later changes of the environment count only after
// SetSettingsFolder is called with an empty name.
std::string& Folder() {
    static std::string folder = DefaultSettingsFolder();
    return folder;
}
std::string Unusable(const std::string& folder, const std::string& reason) {
    return "the settings folder '" + folder + "' " + reason +
           "; the run goes on with the default settings and saves none; choose another folder with --settings DIR "
           "or the CHARTENGINE_HOME variable";
}

// The folder that holds the path: "." for a bare name.
std::string ParentOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // A slash at the very start is the root itself: "/a" gives "/", where substr would give an
    // empty name.
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string SettingsFolderProblem() {
    const std::string& folder = Folder();
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return Unusable(folder, "is a file, not a folder");
        // Opening files inside a folder takes search permission (X_OK) besides read permission.
        if (::access(folder.c_str(), R_OK | X_OK) != 0)
            return Unusable(folder, std::string("cannot be read: ") + std::strerror(errno));
        if (::access(folder.c_str(), W_OK) != 0)
            return Unusable(folder, std::string("cannot be written: ") + std::strerror(errno));
        return "";
    }
    // errno is still that of the failed stat. Only a missing folder (ENOENT) goes on to the search
    // below, since it may yet be made.
    if (errno == ENOTDIR) return Unusable(folder, "cannot be made: a folder of its path is a file");
    if (errno != ENOENT) return Unusable(folder, std::string("cannot be read: ") + std::strerror(errno));
    std::string parent = folder;
    // Climbs to the nearest ancestor that exists: for a/b/c with only a there, a/b is tried first,
    // then a ends the loop. "." and "/" are the last stops, as ParentOf gets no higher. The checks
    // after the loop use the st filled in here.
    do {
        parent = ParentOf(parent);
        if (::stat(parent.c_str(), &st) == 0) break;
        if (errno != ENOENT) return Unusable(folder, std::string("cannot be made: ") + std::strerror(errno));
    } while (parent != "." && parent != "/");
    if (!S_ISDIR(st.st_mode)) return Unusable(folder, "cannot be made: '" + parent + "' is a file, not a folder");
    if (::access(parent.c_str(), W_OK | X_OK) != 0)
        return Unusable(folder, std::string("cannot be made: ") + std::strerror(errno));
    return "";
}

std::string DefaultSettingsFolder() {
    // A variable set to the empty text counts as unset. CHARTENGINE_HOME names the settings folder
    // itself, while HOME has a subfolder added.
    if (const char* home = std::getenv("CHARTENGINE_HOME"); home && *home) return home;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.config/chartengine";
    return ".chartengine";
}

void SetSettingsFolder(const std::string& folder) { Folder() = folder.empty() ? DefaultSettingsFolder() : folder; }

const std::string& SettingsFolder() { return Folder(); }

std::string SettingsPath(const std::string& name) {
    if (name.find('/') != std::string::npos) return name;
    return Folder() + "/" + name;
}

}  // namespace hostsvc
