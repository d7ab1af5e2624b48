// The "DUMPVECS" debug dump of a merge's four masks.
#include "model/attr_mask_dump.h"

#include <cstdio>
#include <cstring>

#include "model/attr_hooks.h"
#include "util/settings.h"

namespace model {

// Writes four masks to files that share a name typed at a prompt and differ in suffix, but only
// when the environment setting is non-zero. The name is checked and joined with each suffix before
// WriteText gets the path, and WriteText's answer is ignored, so one failure does not stop the
// others.
int16_t AttrDumpNameIsSafe(const char* name) {
    if (!name || name[0] == '\0') return 0;
    if (std::strchr(name, '/') || std::strchr(name, '\\')) return 0;
    if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return 0;
    return 1;
}

int16_t AttrDumpFileName(const char* name, const char* suffix, char* buffer, size_t size) {
    if (!buffer || size == 0) return 0;
    buffer[0] = '\0';
    if (!AttrDumpNameIsSafe(name) || std::strlen(name) > kDumpVecsNameLength) return 0;
    const int n = std::snprintf(buffer, size, "%s%s", name, suffix);
    // snprintf returns the length it wanted, so a value of size or more means the name was cut; it
    // is then emptied.
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = '\0';
        return 0;
    }
    return 1;
}

void AttrDumpMergeMasks(const AttrMask& source, const AttrMask& target, const AttrMask& transfer,
                        const AttrMask& net) {
    if (util::EnvFloatSetting(kDumpVecsVariable, 0.0f) == 0.0f) return;
    char name[kDumpVecsNameLength + 1];
    if (!GetStrResponse(kDumpVecsPrompt, name, sizeof name)) return;
    const struct {
        const AttrMask* mask;
        const char* suffix;
    } files[] = {{&source, ".frm"}, {&target, ".to"}, {&transfer, ".vec"}, {&net, ".net"}};
    // Holds 99 characters, the longest suffix of 4 and the NUL, 104 bytes in all.
    char path[kDumpVecsNameLength + 8];
    for (const auto& f : files)
        if (AttrDumpFileName(name, f.suffix, path, sizeof path)) f.mask->WriteText(path);
}

}  // namespace model
