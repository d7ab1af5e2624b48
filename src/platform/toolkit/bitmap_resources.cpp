// Bitmap resources from PBM files.
#include "platform/toolkit/bitmap_resources.h"

#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/toolkit/resource_strings.h"

namespace toolkit {

namespace {

// Turns plain PBM text into one-bit pictures and keeps the loaded ones in a table keyed by handle.
// LoadBitmap reads the file of a resource id, lets ParsePbm check it and stores the result;
// BitmapOf looks it up until DeleteBitmap destroys it. The folder, table and counters are shared
// by all callers without a lock, so calls must not overlap between threads.
std::string bitmapFolder;
std::map<int32_t, std::unique_ptr<MonoBitmap>> bitmaps;
int32_t nextHandle = 1;
int32_t loads = 0;

// The next word of the text, comments skipped; "" at the end.
std::string Word(const std::string& text, size_t* at) {
    size_t& i = *at;
    // A comment can be followed by blanks and another comment, so the skipping repeats until
    // neither is left.
    for (;;) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i < text.size() && text[i] == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        break;
    }
    const size_t start = i;
    while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i])) && text[i] != '#') ++i;
    return text.substr(start, i - start);
}

bool Side(const std::string& word, int32_t* value) {
    // Five digits at most keep std::stoi from overflowing: "99999" still converts and then fails
    // the range test.
    if (word.empty() || word.size() > 5 || word.find_first_not_of("0123456789") != std::string::npos) return false;
    *value = std::stoi(word);
    return *value >= 1 && *value <= kBitmapSideMax;
}

}  // namespace

bool ParsePbm(const std::string& text, MonoBitmap* out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    size_t at = 0;
    if (Word(text, &at) != "P1") return fail("not a plain PBM (P1)");
    // Filled locally, so a failure leaves *out as it was.
    MonoBitmap b;
    if (!Side(Word(text, &at), &b.width) || !Side(Word(text, &at), &b.height))
        return fail("the size must be 1 to " + std::to_string(kBitmapSideMax) + " pixels a side");
    const size_t count = static_cast<size_t>(b.width) * b.height;
    b.pixels.reserve(count);
    while (b.pixels.size() < count) {
        // Pixels are read by character, not with Word, because they may stand together: "0110" is
        // four pixels.
        while (at < text.size() && (std::isspace(static_cast<unsigned char>(text[at])) || text[at] == '#')) {
            if (text[at] == '#')
                while (at < text.size() && text[at] != '\n') ++at;
            else
                ++at;
        }
        if (at >= text.size()) return fail("too few pixels");
        const char c = text[at++];
        if (c != '0' && c != '1') return fail(std::string("a stray character '") + c + "'");
        b.pixels.push_back(c == '1' ? 1 : 0);
    }
    *out = std::move(b);
    return true;
}

void SetBitmapFolder(const std::string& folder) { bitmapFolder = folder; }

std::string BitmapFolder() { return bitmapFolder.empty() ? ResourceFile(DefaultResourceFolder(), "bitmaps") : bitmapFolder; }

int32_t LoadBitmap(int32_t resourceId) {
    if (resourceId <= 0) return 0;
    std::ifstream in(ResourceFile(BitmapFolder(), std::to_string(resourceId) + ".pbm"), std::ios::binary);
    if (!in) return 0;
    std::ostringstream s;
    s << in.rdbuf();
    auto b = std::make_unique<MonoBitmap>();
    if (!ParsePbm(s.str(), b.get(), nullptr)) return 0;
    // A failed load uses up no handle, and counting from 1 leaves 0 to mean failure. Loading one
    // id twice gives two separate objects.
    const int32_t handle = nextHandle++;
    bitmaps[handle] = std::move(b);
    ++loads;
    return handle;
}

std::string BitmapLabel(int32_t resourceId) {
    std::ifstream in(ResourceFile(BitmapFolder(), std::to_string(resourceId) + ".pbm"), std::ios::binary);
    std::string line;
    while (in && std::getline(in, line)) {
        // Drops the '#' and the character after it: "# Save" gives "Save".
        if (line.size() > 2 && line[0] == '#') return line.substr(2);
    }
    return "#" + std::to_string(resourceId);
}

void DeleteBitmap(int32_t handle) { bitmaps.erase(handle); }

const MonoBitmap* BitmapOf(int32_t handle) {
    auto it = bitmaps.find(handle);
    // The pointer stays good while other bitmaps come and go, but not after its own handle is
    // deleted.
    return it == bitmaps.end() ? nullptr : it->second.get();
}

int32_t LiveBitmapCount() { return static_cast<int32_t>(bitmaps.size()); }
int32_t BitmapLoadCount() { return loads; }

}  // namespace toolkit
