// The settings folder: where the application's INI and the WIN.INI stand-in live.
#include "platform/hostsvc/settings_folder.h"

#include <cstdlib>

namespace hostsvc {

namespace {
std::string& Folder() {
    static std::string folder = DefaultSettingsFolder();
    return folder;
}
}  // namespace

std::string DefaultSettingsFolder() {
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
