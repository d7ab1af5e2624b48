// The host's application options: integers and texts by (section, key) in the application's INI.
#include "platform/hostsvc/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/hostsvc/ini_cache.h"
#include "platform/hostsvc/settings_folder.h"

namespace hostsvc {

namespace {

std::string SectionName(int16_t section) { return "Options " + std::to_string(section); }

// The function-local static exists from its first use, whatever the start-up order of the callers.
// Numeric keys and key names have separate maps: a default set for key 5 is not found under the
// name "5", though both read the same INI line.
std::map<std::pair<int16_t, int16_t>, std::string>& HostDefaults() {
    static std::map<std::pair<int16_t, int16_t>, std::string> defaults;
    return defaults;
}

std::optional<std::string> HostDefault(int16_t section, int16_t key) {
    auto it = HostDefaults().find({section, key});
    if (it == HostDefaults().end()) return std::nullopt;
    return it->second;
}

std::map<std::pair<int16_t, std::string>, std::string>& NamedDefaults() {
    static std::map<std::pair<int16_t, std::string>, std::string> defaults;
    return defaults;
}

// The INI comes first; when it gives no text, the default installed under the same section and
// name is used.
std::optional<std::string> ReadNamed(int16_t section, const std::string& name) {
    std::optional<std::string> text;
    if (auto ini = ReadIniCached(SettingsPath(kApplicationIni))) text = ini->Get(SectionName(section), name);
    if (text) return text;
    auto it = NamedDefaults().find({section, name});
    if (it == NamedDefaults().end()) return std::nullopt;
    return it->second;
}

int16_t ToInt(const std::optional<std::string>& text, int16_t defaultValue) {
    // strtol turns an empty text into 0 without reporting an error, so it has to be caught here.
    if (!text || text->empty()) return defaultValue;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text->c_str(), &end, 10);
    // The whole text must be one number in the 16-bit range: "12a" stops at the "a" and "40000"
    // exceeds 32767, so both give defaultValue. errno is cleared above because strtol sets it on
    // overflow but does not reset it.
    if (errno != 0 || *end != '\0' || value < INT16_MIN || value > INT16_MAX) return defaultValue;
    return static_cast<int16_t>(value);
}

// A key found with an empty text hides the host's default; ToInt then gives the caller's default,
// while OptionGetText gives the empty text.
std::optional<std::string> Read(int16_t section, int16_t key) {
    auto ini = ReadIniCached(SettingsPath(kApplicationIni));
    if (!ini) return HostDefault(section, key);
    std::optional<std::string> text = ini->Get(SectionName(section), std::to_string(key));
    return text ? text : HostDefault(section, key);
}

bool Write(int16_t section, int16_t key, const char* text) {
    std::string path = SettingsPath(kApplicationIni);
    auto read = ReadIniCached(path);
    if (!read) return false;  // never overwrite a file that could not be read
    // The edit is made on a copy, so a refused Set returns with nothing saved and the read result
    // unchanged.
    IniFile ini = *read;
    if (!text) {
        // When there is no key to remove, the wanted state already holds, so this succeeds without
        // a save.
        if (!ini.RemoveKey(SectionName(section), std::to_string(key))) return true;
    } else if (!ini.Set(SectionName(section), std::to_string(key), text)) {
        return false;
    }
    return SaveIniCached(ini, path);
}

}  // namespace

int16_t OptionGetInt(int16_t section, int16_t key, int16_t defaultValue) {
    return ToInt(Read(section, key), defaultValue);
}

int16_t OptionGetIntByName(int16_t section, const char* name, int16_t defaultValue) {
    return name ? ToInt(ReadNamed(section, name), defaultValue) : defaultValue;
}

void SetHostOptionDefaultByName(int16_t section, const char* name, const char* text) {
    if (!name) return;
    if (!text) {
        NamedDefaults().erase({section, name});
        return;
    }
    NamedDefaults()[{section, name}] = text;
}

int16_t OptionGetText(int16_t section, int16_t key, char* buffer, int16_t size, const char* defaultText) {
    if (!buffer || size < 1) return 0;
    std::optional<std::string> text = Read(section, key);
    std::string value = text ? *text : std::string(defaultText ? defaultText : "");
    // One byte is kept for the terminator: with size 5, "Letter" is cut to "Lett" and 4 is
    // returned. The check above keeps size - 1 from going negative and becoming a huge size_t.
    size_t n = std::min(value.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, value.data(), n);
    buffer[n] = '\0';
    return static_cast<int16_t>(n);
}

bool OptionSetInt(int16_t section, int16_t key, int16_t value) {
    return Write(section, key, std::to_string(value).c_str());
}

bool OptionSetText(int16_t section, int16_t key, const char* text) { return Write(section, key, text); }

void SetHostOptionDefault(int16_t section, int16_t key, const char* text) {
    if (!text) {
        HostDefaults().erase({section, key});
        return;
    }
    HostDefaults()[{section, key}] = text;
}

void ClearHostOptionDefaults() {
    HostDefaults().clear();
    NamedDefaults().clear();
}

}  // namespace hostsvc
