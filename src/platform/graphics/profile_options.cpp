// The layer's own options from a private profile file.
#include "platform/graphics/profile_options.h"

#include <cctype>
#include <string>

#include "platform/graphics/segments.h"
#include "platform/win/profile.h"

namespace gfx {

namespace {

// Turns one profile entry into the "?picture" alias, but only once a character check has kept the
// name a relative path below "/driver/".
bool PlainDriverName(const std::string& name) {
    if (name.empty() || name == "???" || name.find("..") != std::string::npos || name.front() == '/') return false;
    // The loop variable is unsigned because isalnum is undefined for the negative values that
    // bytes above 127 give a signed char.
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '/' && c != '_' && c != '-' && c != '.') return false;
    return true;
}

}  // namespace

bool ReadProfileOptions(const char* section, const char* file) {
    char value[81];
    win::GetPrivateProfileString(section, "HOOPS_PICTURE", "", value, sizeof value, file);
    const std::string name = value;
    if (!PlainDriverName(name)) return false;
    DefineAlias("?picture", "/driver/" + name);
    return true;
}

}  // namespace gfx
