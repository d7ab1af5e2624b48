// Profile files: the application's INI and the WIN.INI stand-in, read and written by section and key.
#include "platform/win/profile.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/hostsvc/ini_cache.h"
#include "platform/hostsvc/settings_folder.h"

namespace win {

namespace {

// The file as it is now; a file that cannot be read reads as empty.
std::shared_ptr<const hostsvc::IniFile> Load(const char* file) {
    auto ini = hostsvc::ReadIniCached(hostsvc::SettingsPath(file ? file : kWinIni));
    // A failed read becomes an empty file object, so callers can use the answer without a null
    // check.
    return ini ? ini : std::make_shared<const hostsvc::IniFile>();
}

// Needs a size of at least 1, which the caller checks; at 0 the size - 1 would turn into a huge
// count. With size 4, "ABCDEF" leaves "ABC" and a NUL, and the answer is 3.
int16_t CopyText(const std::string& text, char* buffer, int16_t size) {
    size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int16_t>(n);
}

// Names one after the other, each ended by a NUL, the list by a second NUL.
int16_t CopyNames(const std::vector<std::string>& names, char* buffer, int16_t size) {
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    size_t room = static_cast<size_t>(size) - 1;  // the closing NUL always fits
    size_t used = 0;
    for (const std::string& name : names) {
        // One byte is held back for the name's own NUL. With size 7 the room is 6: "ab" takes 3
        // bytes, then "cde" is cut to "cd" and takes the other 3. The closing NUL lands in the
        // last byte and the answer is 6.
        size_t n = std::min(name.size(), room - used - 1);
        std::memcpy(buffer + used, name.data(), n);
        used += n;
        buffer[used++] = '\0';
        // Stops while there is no space for another NUL; going on would make room - used - 1 wrap
        // to a huge unsigned number.
        if (used + 1 > room) break;
    }
    buffer[used] = '\0';
    return static_cast<int16_t>(used);
}

}  // namespace

int16_t GetPrivateProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                                int16_t size, const char* file) {
    if (!buffer || size < 1) return 0;
    auto ini = Load(file);
    // The section is tested before the key, so a null section lists the sections even when a key
    // is given.
    if (!section) return CopyNames(ini->SectionNames(), buffer, size);
    if (!key) return CopyNames(ini->KeyNames(section), buffer, size);
    std::optional<std::string> value = ini->Get(section, key);
    return CopyText(value ? *value : std::string(defaultText ? defaultText : ""), buffer, size);
}

int32_t GetPrivateProfileInt(const char* section, const char* key, int32_t defaultValue, const char* file) {
    if (!section || !key) return defaultValue;
    std::optional<std::string> value = Load(file)->Get(section, key);
    if (!value) return defaultValue;
    const char* p = value->c_str();
    while (*p == ' ' || *p == '\t') ++p;
    int32_t result = 0;
    // Capping at each digit keeps the product far inside 32 bits however long the number is:
    // "70000" runs 7, 70, 700, 7000 and then 65535, and more digits leave it there.
    for (; *p >= '0' && *p <= '9'; ++p) result = std::min<int32_t>(result * 10 + (*p - '0'), 65535);
    return result;
}

int16_t WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!section) return 0;
    std::string path = hostsvc::SettingsPath(file ? file : kWinIni);
    // Load is not used here because it hides a failed read behind an empty file, and saving that
    // would lose the other sections.
    auto read = hostsvc::ReadIniCached(path);
    if (!read) return 0;  // never overwrite a file that could not be read
    // The file that was read is shared and const, so the edit is made on a copy; when Set refuses
    // the value, nothing is saved.
    hostsvc::IniFile ini = *read;
    if (!key) {
        ini.RemoveSection(section);
    } else if (!value) {
        ini.RemoveKey(section, key);
    } else if (!ini.Set(section, key, value)) {
        return 0;
    }
    return hostsvc::SaveIniCached(ini, path) ? 1 : 0;
}

int16_t GetProfileString(const char* section, const char* key, const char* defaultText, char* buffer, int16_t size) {
    return GetPrivateProfileString(section, key, defaultText, buffer, size, kWinIni);
}

int32_t GetProfileInt(const char* section, const char* key, int32_t defaultValue) {
    return GetPrivateProfileInt(section, key, defaultValue, kWinIni);
}

int16_t WriteProfileString(const char* section, const char* key, const char* value) {
    return WritePrivateProfileString(section, key, value, kWinIni);
}

}  // namespace win
